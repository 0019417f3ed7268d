// The post-processor's reading of a composite-bridge job: the deck data, the effective sections
// and their web areas, the bar assignment, the thermal forces, the construction process and the
// phases of the uncracked time-dependent model; then the envelope listings.

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/envolventes_posproceso.hpp"
#include "bridges/composite/lectores_planta_tablero.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "bridges/composite/modelos_vasmo_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/numericos.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

int NumeroSeccionesTablero = 0;
TablaFija<TablaFija<double, 1, 2>, 1, kMaxBarrasProceso> AreaAlmas;
TablaFija<int, 1, kMaxBarrasProceso> SeccionBarraInicio;
TablaFija<int, 1, kMaxBarrasProceso> SeccionBarraFin;
TablaFija<double, 1, kMaxVanosTablero> LongitudPanelVano;
TablaFija<TablaFija<double, 1, 2>, 1, kMaxBarrasProceso> DeformacionTermicaDer;
TablaFija<TablaFija<double, 1, 2>, 1, kMaxBarrasProceso> DeformacionTermicaIzq;
TablaFija<TablaFija<double, 1, 3>, 1, kMaxBarrasProceso> EsfuerzosTermicosDer;
TablaFija<TablaFija<double, 1, 3>, 1, kMaxBarrasProceso> EsfuerzosTermicosIzq;
double TiempoCargasMuertas = 0.0;
double TiempoCalculoVasmo = 0.0;
TablaFija<double, 1, kMaxFasesProceso> TiempoHormigonadoFase;
TablaFija<double, 1, kMaxBarrasProceso> TiempoHormigonadoPunto;
int NumFasesPC = 0;
TablaFija<double, 1, kMaxFasesVasmoPosproceso> TiempoFase;
TablaFija<std::string, 1, kMaxFasesVasmoPosproceso> NombreFase;

namespace {

constexpr const char* kLog = "RUD.LOG";
// The thermal table gives strain and curvature in thousandths.
constexpr double kEscalaTermica = 0.001;
// Each deck-slab phase's hypothesis follows the steel phases, a quarter of a day apart.
constexpr double kPasoFaseMetalica = 0.25;
// Lines of the structure file before the one holding the hypothesis count.
constexpr int kLineasAntesHipotesisMta = 10;
// Lines under **DATOS_GENERALES of the data file before the calculation time.
constexpr int kLineasAntesTiempoCalculo = 7;

void muestra_estado(SalidaEstado* estado, const std::string& texto) {
  if (estado != nullptr) estado->muestra_estado("Mensaje: " + texto);
}

int barras_tablero() { return NumeroVanos * DivisionesVano; }

// "Error al leer archivo: <path>" when the file cannot be read; true when it can.
bool archivo_legible(const std::string& ruta) {
  if (existe_archivo(ruta)) return true;
  muestra_mensaje("Error al leer archivo: " + ruta_pantalla(ruta));
  return false;
}

// The first value of the second line under **TIEMPO of the open data file: the time the model
// adds to every hypothesis time.
double lee_tiempo_inicial_vmr(TArchivoTexto& f) {
  const std::string cab = "**TIEMPO";
  cabecera(cab, f, kLog);
  f.salta_linea();
  const double t1 = lee_real_linea(f);
  comprueba_lectura_zir(cab, f.nombre());
  return t1;
}

// The next hypothesis line of **HIPOTESIS_DE_CARGA: its time and the rest of the line after the
// number (the separator character, then the name); empty lines are passed over. False at the end
// of the block (a line that opens another block, "**…") or of the file. A time that is not a
// number ends the request with the I/O error 106, as any number of the file.
bool lee_linea_hipotesis(TArchivoTexto& f, double& tiempo, std::string& resto) {
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    const std::string campo_y_resto = recorta_izquierda(linea);
    if (campo_y_resto.empty()) continue;
    if (empieza_por(campo_y_resto, "**")) return false;
    std::size_t fin = 0;
    while (fin < campo_y_resto.size() && static_cast<unsigned char>(campo_y_resto[fin]) > ' ')
      ++fin;
    if (!convierte_real(campo_y_resto.substr(0, fin), tiempo)) throw ErrorES(106, f.nombre());
    resto = campo_y_resto.substr(fin);
    return true;
  }
  return false;
}

// One section block of an effective-section file, found from where the file stands or else from
// its start (the blocks are written in order, so each bar's block is usually the next one).
void lee_seccion_eficaz(TArchivoTexto& f, const std::string& ruta, int numero,
                        seccion_mixta& seccion, SalidaEstado* estado) {
  muestra_estado(estado, "Lectura de seccion mixta tipo ");
  const std::string cab = "*SEC_MIX_" + entero_a_texto(numero);
  bool encontrado = false;
  cabecera_opcional(cab, f, encontrado);
  if (!encontrado) {
    abre_lectura_zir(f, ruta);
    cabecera(cab, f, kLog);
  }
  lee_partes_seccion_mixta(seccion, f, cab);
  comprueba_lectura_zir(cab, f.nombre());
}

}  // namespace

void reinicia_datos_posproceso() {
  NumeroSeccionesTablero = 0;
  AreaAlmas.llena({});
  SeccionBarraInicio.llena(0);
  SeccionBarraFin.llena(0);
  LongitudPanelVano.llena(0.0);
  DeformacionTermicaDer.llena({});
  DeformacionTermicaIzq.llena({});
  EsfuerzosTermicosDer.llena({});
  EsfuerzosTermicosIzq.llena({});
  TiempoCargasMuertas = TiempoCalculoVasmo = 0.0;
  TiempoHormigonadoFase.llena(0.0);
  TiempoHormigonadoPunto.llena(0.0);
  NumFasesPC = 0;
  TiempoFase.llena(0.0);
  NombreFase.llena(std::string());
}

void lee_datos_posproceso(SalidaEstado* estado, SalidaProgreso* progreso) {
  lee_datos_generales(TituloProyecto, NumeroVanos, DivisionesVano);
  NumeroSeccionesTablero = NumeroVanos * DivisionesVano + 1;
  lee_codigo_def_secciones();
  lee_caracteristicas_materiales_tablero(progreso);
  lee_modelo_Ec(ModeloEc);
  lee_replanteo_tablero();
  calcula_longitudes_vanos();

  muestra_estado(estado, "Leyendo datos...");
  lee_secciones_eficaces_barras(estado);
  lee_secciones_en_barras();

  muestra_estado(estado, "Variables inicializadas...");
  lee_hiptemp();
  lee_tiempos_vasmo(TiempoCargasMuertas, TiempoCalculoVasmo);
  lee_proceso_constructivo_posproceso(estado);
  lee_fases_vasmo(NumFasesPC, TiempoFase, NombreFase, estado);

  muestra_estado(estado, "Lectura de datos concluida...");
  genera_hipotesis_individuales(true, estado);
  genera_hipotesis_individuales(false, estado);
}

void lee_secciones_eficaces_barras(SalidaEstado* estado) {
  const std::string inicios = CarpetaProyecto + "SECINIEF.MIX";
  const std::string finales = CarpetaProyecto + "SECFINEF.MIX";
  TArchivoTexto fi, ff;
  abre_lectura_zir(fi, inicios);
  abre_lectura_zir(ff, finales);
  for (int b = 1; b <= barras_tablero(); ++b) {
    seccion_mixta inicio;
    lee_seccion_eficaz(fi, inicios, b, inicio, estado);
    calcula_area_almas(b, true, inicio);
    seccion_mixta fin;
    lee_seccion_eficaz(ff, finales, b + 1, fin, estado);
    calcula_area_almas(b, false, fin);
  }
  fi.cierra();
  ff.cierra();
}

void calcula_area_almas(int barra, bool inicio, const seccion_mixta& seccion) {
  double area = 0.0;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    const parte_mixta& p = seccion.partes[i];
    if (p.tipo == "AE" && p.clase == kClaseAlma) area += p.espesor * p.altura;
  }
  AreaAlmas[barra][inicio ? 1 : 2] = area;
}

void lee_secciones_en_barras() {
  for (int b = 1; b <= barras_tablero(); ++b) {
    SeccionBarraInicio[b] = 0;
    SeccionBarraFin[b] = 0;
  }
  lee_secciones_en_barras(
      ArchivoDatos, [](int v, int m, const std::vector<asignacion_secciones>& lineas) {
        LongitudPanelVano[v] = LongitudVano[v] / (m + 1);
        const int primera_barra = (v - 1) * DivisionesVano;
        for (const asignacion_secciones& a : lineas)
          for (int j = a.primera; j <= a.ultima; ++j) {
            SeccionBarraInicio[primera_barra + j] = a.inicio;
            SeccionBarraFin[primera_barra + j] = a.fin;
          }
        for (int j = 1; j <= DivisionesVano; ++j)
          if (SeccionBarraInicio[primera_barra + j] == 0 || SeccionBarraFin[primera_barra + j] == 0)
            detiene_con_mensaje("ERROR: Vano: " + entero_a_texto(v) +
                                "  Barra: " + entero_a_texto(j) + " Sección_tipo no asignada");
      });
}

void lee_hiptemp() {
  const std::string ruta = CarpetaProyecto + "HIPTEMP.RES";
  if (!archivo_legible(ruta)) return;
  TArchivoTexto f;
  abre_lectura_zir(f, ruta);
  f.salta_lineas(2);
  // The numbers are read across line ends, so the empty line after each section line does not
  // count.
  auto lee_lado = [&f](TablaFija<double, 1, 2>& deformacion, TablaFija<double, 1, 3>& esfuerzos) {
    f.lee_entero();  // the bar number
    deformacion[1] = f.lee_real() * kEscalaTermica;
    deformacion[2] = f.lee_real() * kEscalaTermica;
    for (int k = 1; k <= 3; ++k) esfuerzos[k] = f.lee_real();
    f.salta_linea();
  };
  for (int b = 1; b <= barras_tablero(); ++b) {
    lee_lado(DeformacionTermicaDer[b], EsfuerzosTermicosDer[b]);
    lee_lado(DeformacionTermicaIzq[b], EsfuerzosTermicosIzq[b]);
  }
  f.cierra();
}

void lee_tiempos_vasmo(double& cargas_muertas, double& calculo) {
  cargas_muertas = 0.0;
  calculo = 0.0;
  const std::string ruta = base_modelo_vasmo(false) + ".VMR";
  if (!archivo_legible(ruta)) return;
  TArchivoTexto f;
  abre_lectura_zir(f, ruta);
  const std::string generales = "**DATOS_GENERALES";
  cabecera(generales, f, kLog);
  f.salta_lineas(kLineasAntesTiempoCalculo);
  calculo = lee_real_linea(f);
  comprueba_lectura_zir(generales, f.nombre());

  const double t1 = lee_tiempo_inicial_vmr(f);
  const std::string hipotesis = "**HIPOTESIS_DE_CARGA";
  cabecera(hipotesis, f, kLog);
  // The dead-load hypothesis is the first whose name speaks of "muertas"; a block without one
  // ends the search rather than reading on past its end.
  double t = 0.0;
  std::string nombre;
  while (true) {
    if (!lee_linea_hipotesis(f, t, nombre)) {
      muestra_mensaje("No se encontró la hipótesis de cargas muertas en " + ruta_pantalla(ruta));
      break;
    }
    if (contiene(recorta(nombre), "muertas")) {
      cargas_muertas = t + t1;
      break;
    }
  }
  f.cierra();
}

void lee_proceso_constructivo_posproceso(SalidaEstado* estado) {
  TiempoHormigonadoPunto.llena(kSinHormigonarPosproceso);
  muestra_estado(estado, "Lectura de proceso constructivo... ");
  const proceso_constructivo_leido proceso = lee_fases_proceso_constructivo();
  NumeroFasesMetalicas = static_cast<int>(proceso.metalicas.size());
  NumeroFasesLosaInferior = static_cast<int>(proceso.losa_inferior.size());
  NumeroFasesTablero = static_cast<int>(proceso.tablero.size());
  int hormigonadas = 0;
  for (int p = 1; p <= NumeroFasesTablero; ++p) {
    const fase_proceso_leida& fase = proceso.tablero[p - 1];
    TiempoHormigonadoFase[p] = fase.fecha + kPasoFaseMetalica * (NumeroFasesMetalicas + 1);
    for (const auto& [primera, ultima] : fase.bloques) {
      if (!es_par(ultima - primera + 1))
        detiene_con_mensaje("Error de entrada: nº impar de barras en bloque");
      for (int b = primera; b <= ultima; ++b) {
        TiempoHormigonadoPunto[b] = TiempoHormigonadoFase[p];
        ++hormigonadas;
      }
    }
  }
  if (hormigonadas < barras_tablero()) detiene_con_mensaje("Hay barras sin hormigonar");
}

void lee_fases_vasmo(int& numero, TablaFija<double, 1, kMaxFasesVasmoPosproceso>& tiempos,
                     TablaFija<std::string, 1, kMaxFasesVasmoPosproceso>& nombres,
                     SalidaEstado* estado) {
  muestra_estado(estado, "Leyendo fases del proceso constructivo...");
  const std::string estructura = base_modelo_vasmo(false) + ".MTA";
  if (!archivo_legible(estructura)) return;
  {
    TArchivoTexto f;
    abre_lectura_zir(f, estructura);
    f.salta_lineas(kLineasAntesHipotesisMta);
    numero = std::clamp(f.lee_entero(), 0, kMaxFasesVasmoPosproceso);
    f.cierra();
  }
  const std::string datos = base_modelo_vasmo(false) + ".VMR";
  TArchivoTexto f;
  abre_lectura_zir(f, datos);
  const double t1 = lee_tiempo_inicial_vmr(f);
  const std::string hipotesis = "**HIPOTESIS_DE_CARGA";
  cabecera(hipotesis, f, kLog);
  for (int i = 1; i <= numero; ++i) {
    double t = 0.0;
    std::string resto;
    if (!lee_linea_hipotesis(f, t, resto)) {
      muestra_mensaje("No se encontró la hipótesis " + entero_a_texto(i) + " en " +
                      ruta_pantalla(datos));
      numero = i - 1;
      break;
    }
    tiempos[i] = t + t1;
    // The name follows the separator character after the time.
    nombres[i] = copia_desde(resto, 2);
  }
  f.cierra();
}

// ---- What a post-process item needs ----------------------------------------------------------

namespace {

// The steps that write what the post-process reads, in the order of the work.
enum class OrigenEntrada { Datos, Preproceso, VasmoFisurado, VasmoNoFisurado, Porticos,
                           GrupoFlexion, GrupoTensiones };

struct entrada_posproceso {
  OrigenEntrada origen;
  std::string archivo;  // system form
  std::string modelo;   // the frame program's model folder of a table (system form)
};

// The frame program's folder of one of the models of the pre-process (generacion_km.hpp), as the
// pre-process names it on disk, and a table of it as the checks name it.
std::string modelo_porticos(const std::string& sufijo) {
  return CarpetaKalmor + "ZIR.$SG\\" + NombreObra + sufijo;
}
entrada_posproceso tabla_porticos(const std::string& modelo, const std::string& tabla) {
  return {OrigenEntrada::Porticos, modelo_porticos(modelo) + "\\" + tabla, modelo_porticos(modelo)};
}

void anade_vasmo(std::vector<entrada_posproceso>& e, bool fisurado,
                 std::initializer_list<const char*> sufijos) {
  for (const char* s : sufijos)
    e.push_back({fisurado ? OrigenEntrada::VasmoFisurado : OrigenEntrada::VasmoNoFisurado,
                 base_modelo_vasmo(fisurado) + s, ""});
}

// What the reading and each group read of other steps' files (the frame-program tables as
// cabeceras_listados.hpp opens them, the time-dependent results as resultados_vasmo.hpp does).
std::vector<entrada_posproceso> entradas_lectura() {
  std::vector<entrada_posproceso> e;
  for (const char* f : {"SECINIEF.MIX", "SECFINEF.MIX", "HIPTEMP.RES"})
    e.push_back({OrigenEntrada::Preproceso, CarpetaProyecto + f, ""});
  for (const char* s : {".VMR", ".MTA"})
    e.push_back({OrigenEntrada::Preproceso, base_modelo_vasmo(false) + s, ""});
  return e;
}

std::vector<entrada_posproceso> entradas_grupo(GrupoPosproceso g) {
  std::vector<entrada_posproceso> e;
  switch (g) {
    case GrupoPosproceso::Flexion:
      anade_vasmo(e, true, {".ESF"});
      e.push_back(tabla_porticos("tab.$KM", "!GTFLX.005"));
      break;
    case GrupoPosproceso::CortanteTorsion:
      e.push_back({OrigenEntrada::Preproceso, CarpetaProyecto + "Almas.Dat", ""});
      e.push_back({OrigenEntrada::GrupoFlexion, BaseObra + ".FLX", ""});
      for (const char* t : {"!GTCOR.003", "!GINT.003", "!GINT.004", "!GINT.005"})
        e.push_back(tabla_porticos("tab.$KM", t));
      break;
    case GrupoPosproceso::Tensiones:
      anade_vasmo(e, true, {".AES", ".PSV"});
      anade_vasmo(e, false, {".AES", ".ESF", ".PSV", ".SIG"});
      // The serviceability envelopes of both models (tensiones_servicio.hpp).
      for (const char* modelo : {"svf.$KM", "svnf.$KM"})
        for (const char* comb : {"FR", "PP", "CP"}) {
          e.push_back(tabla_porticos(modelo, std::string("!LSV") + comb + ".001"));
          for (const char* sufijo : {".004", ".002"})
            e.push_back(tabla_porticos(modelo, std::string("!GSV") + comb + sufijo));
        }
      break;
    case GrupoPosproceso::Fisuracion:
      // The summed stresses the cracking checks read (fisuracion.hpp).
      for (const char* f : {"HMPPMYN0.RES", "HMPPMYNI.RES", "PVCPMYF0.RES", "PVCPMYFI.RES"})
        e.push_back({OrigenEntrada::GrupoTensiones, CarpetaProyecto + f, ""});
      break;
    case GrupoPosproceso::Deformaciones:
      // The live load (case 2v) and the vehicle (2v + 2S) on every span, both models
      // (flechas.hpp).
      for (const char* modelo : {"svf.$KM", "svnf.$KM"})
        for (int v = 1; v <= NumeroVanos; ++v)
          for (const int caso : {2 * v, 2 * v + 2 * NumeroVanos}) {
            std::string c = std::to_string(caso);
            if (c.size() < 3) c.insert(0, 3 - c.size(), '0');
            e.push_back(tabla_porticos(modelo, "!DDESP." + c));
          }
      break;
    case GrupoPosproceso::Contraflechas:
      anade_vasmo(e, false, {".DES"});
      break;
  }
  return e;
}

// A system path as the user reads it, each level that exists in the case it has on disk.
std::string pantalla_en_disco(const std::string& ruta) {
  return ruta_pantalla(ruta_sistema(ruta_host(ruta)));
}

std::string texto_origen(const entrada_posproceso& e) {
  switch (e.origen) {
    case OrigenEntrada::Preproceso:
      return "el preproceso (Preproceso > Ejecutar)";
    case OrigenEntrada::VasmoFisurado:
    case OrigenEntrada::VasmoNoFisurado: {
      const bool fisurado = e.origen == OrigenEntrada::VasmoFisurado;
      return std::string("el cálculo de Vasmo del modelo ") +
             (fisurado ? "fisurado" : "no fisurado") + " (golt vasmo " +
             pantalla_en_disco(base_modelo_vasmo(fisurado) + ".VMR") + ", Cálculo > Vasmo)";
    }
    case OrigenEntrada::Porticos:
      return "el programa de pórticos con el modelo " + pantalla_en_disco(e.modelo);
    case OrigenEntrada::GrupoFlexion:
      return "Posproceso > ELU > Flexión";
    case OrigenEntrada::GrupoTensiones:
      return "Posproceso > ELS > Plastificaciones locales";
    case OrigenEntrada::Datos:
      break;
  }
  return "";
}

// The group of the sequence that writes what an origin stands for (none for the other steps).
bool escribe_grupo(OrigenEntrada o, GrupoPosproceso g) {
  return (o == OrigenEntrada::GrupoFlexion && g == GrupoPosproceso::Flexion) ||
         (o == OrigenEntrada::GrupoTensiones && g == GrupoPosproceso::Tensiones);
}

}  // namespace

std::vector<std::string> faltas_posproceso(const std::vector<GrupoPosproceso>& grupos) {
  std::vector<std::string> faltas;
  lee_datos_generales(TituloProyecto, NumeroVanos, DivisionesVano);

  // The job's data: the block the pre-process does not read.
  {
    const std::string cab = "**CODIGO_DEF_SECCIONES";
    LecturaArchivo l(ArchivoDatos);
    bool encontrado = false;
    cabecera_opcional(cab, l.f, encontrado);
    if (!encontrado)
      faltas.push_back("falta el bloque " + cab + " en " + ruta_pantalla(ArchivoDatos) +
                       ": añádalo a los datos de la obra (el código de definición de las "
                       "secciones: 1, 2 o 3)");
  }

  // The files, each step's in the order they are asked for.
  std::vector<entrada_posproceso> entradas = entradas_lectura();
  for (std::size_t i = 0; i < grupos.size(); ++i)
    for (const entrada_posproceso& e : entradas_grupo(grupos[i])) {
      const bool escrito_antes =
          std::any_of(grupos.begin(), grupos.begin() + static_cast<std::ptrdiff_t>(i),
                      [&](GrupoPosproceso g) { return escribe_grupo(e.origen, g); });
      if (!escrito_antes) entradas.push_back(e);
    }
  struct falta_paso {
    std::string primero;
    int mas = 0;
  };
  // By step (a frame-program model is a step of its own), in the order of the work.
  std::map<std::pair<OrigenEntrada, std::string>, falta_paso> por_paso;
  std::vector<std::string> vistos;
  for (const entrada_posproceso& e : entradas) {
    if (std::find(vistos.begin(), vistos.end(), e.archivo) != vistos.end()) continue;
    vistos.push_back(e.archivo);
    if (existe_fichero(e.archivo)) continue;
    falta_paso& p = por_paso[{e.origen, e.modelo}];
    if (p.primero.empty())
      p.primero = e.archivo;
    else
      ++p.mas;
  }
  for (const auto& [clave, p] : por_paso) {
    const entrada_posproceso e{clave.first, p.primero, clave.second};
    faltas.push_back("falta " + pantalla_en_disco(p.primero) +
                     (p.mas > 0 ? " (y " + std::to_string(p.mas) + " más): los escribe "
                                : ": lo escribe ") +
                     texto_origen(e));
  }
  return faltas;
}
