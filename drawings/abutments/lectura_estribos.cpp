#include "drawings/abutments/lectura_estribos.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/abutments/apoyos_estribos.hpp"
#include "drawings/abutments/armaduras_estribos.hpp"
#include "drawings/abutments/bloques_estribos.hpp"
#include "drawings/abutments/dimensiones_estribos.hpp"
#include "drawings/abutments/geometria_estribos.hpp"
#include "drawings/abutments/replanteo_estribos.hpp"
#include "drawings/abutments/tablero_estribos.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

Ptos ptos_est;
bool tablero_esviado_est = false;

namespace {

const std::string kLineaAsteriscos(91, '*');

// Where what the run reads comes from, for the message of a run that stops without it.
const char* const kOrigenDatosEst = "es un bloque de los datos de los estribos de la obra";
const char* const kOrigenArmaduraEst =
    "la armadura de los estribos se da en ese bloque de los datos de la obra";
const char* const kOrigenCpaEst = "es un bloque de los datos del proyecto del puente";
const char* const kOrigenReplanteoEst = "lo escribe el replanteo del tablero";
const char* const kOrigenSeccionesEst = "lo escribe la geometría del tablero";

// Ends the run with `texto` in a warning dialog; the run's closing line gives it as the reason.
[[noreturn]] void detiene_estribos(const std::string& texto) {
  muestra_error_ok(texto);
  detiene_programa(texto);
}

// Whether `archivo` holds a line equal to `cabecera`.
bool archivo_tiene_cabecera_est(const std::string& archivo, const std::string& cabecera) {
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) return false;
  bool hay = false;
  while (!hay && !f.fin_archivo()) hay = f.lee_linea() == cabecera;
  f.cierra();
  return hay;
}

// A block of the point file the run cannot go without: missing, the run ends with one message
// naming the block, the file and where the block comes from (the memo has the line of
// comprueba_cabecera_datos before it). The current folder becomes CarpetaProyecto, as the guard
// of the other programs leaves it.
void exige_bloque_datos_est(const std::string& cabecera, const char* origen) {
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
  bool hay = true;
  comprueba_cabecera_datos(cabecera, hay);
  if (!hay)
    detiene_estribos("Error no existe cabecera  " + cabecera + " en " +
                     ruta_pantalla(ArchivoDatos) + ": " + origen);
}

// A block of the bridge project data file ArchivoCpa, likewise.
void exige_bloque_cpa_est(const std::string& cabecera) {
  if (!archivo_tiene_cabecera_est(ArchivoCpa, cabecera))
    detiene_estribos("Error no existe cabecera  " + cabecera + " en " + ruta_pantalla(ArchivoCpa) +
                     ": " + kOrigenCpaEst);
}

// The files of the job the run reads, before anything is read: the point file, the bridge project
// data file it names, the deck setting-out files and the deck section files. The first kind with
// a missing file ends the run with one message ("… (y N más)" for further files of that kind).
void exige_archivos_estribos(const std::string& base_obra) {
  if (!existe_archivo(ArchivoDatos))
    detiene_estribos("Error no existe archivo   " + ruta_pantalla(ArchivoDatos) +
                     ": el archivo de datos de la obra");
  if (!existe_archivo(ArchivoCpa))
    detiene_estribos("Error no existe archivo   " + ruta_pantalla(ArchivoCpa) +
                     ": lo nombra el bloque **OPC de " + ruta_pantalla(ArchivoDatos));
  const std::pair<std::vector<std::string>, const char*> grupos[] = {
      {{".re0", ".re1", ".re3", ".re5", ".re6", ".A03"}, kOrigenReplanteoEst},
      {{".INT", ".RIO"}, kOrigenSeccionesEst}};
  for (const auto& [extensiones, origen] : grupos) {
    std::vector<std::string> faltan;
    for (const std::string& e : extensiones)
      if (!existe_archivo(base_obra + e)) faltan.push_back(ruta_pantalla(base_obra + e));
    if (!faltan.empty())
      detiene_estribos("Error no existe archivo   " +
                       texto_agrupado(faltan.front(), static_cast<int>(faltan.size()) - 1) + ": " +
                       origen);
  }
}

// The wing types the drawings know; another type (or none: a wing line without values, a wing the
// block does not give) ends the run with one message naming each such wing of abutments 1 and 2.
void exige_tipos_aleta_est(const TAletasEstribos& aletas, int numero_estribos) {
  std::string malas;
  for (int k = 1; k <= std::min(numero_estribos, 2); ++k) {
    for (int lado = 0; lado < 2; ++lado) {
      const std::string& tipo = aletas[2 * k - 1 + lado].tipo;
      if (tipo == "ALE" || tipo == "MVL" || tipo == "A+M") continue;
      if (!malas.empty()) malas += "; ";
      malas += "estribo " + std::to_string(k) + ", aleta " + (lado == 0 ? "izquierda" : "derecha") +
               (tipo.empty()  ? std::string(": sin tipo (línea sin valores)")
                : tipo == "0" ? std::string(": no dada")
                              : ": tipo \"" + tipo + "\"");
    }
  }
  if (!malas.empty())
    detiene_estribos("Tipo de aleta no contemplado en **ALETAS de " + ruta_pantalla(ArchivoDatos) +
                     " (" + malas + "); los tipos son ALE, MVL y A+M");
}

// Runs `lector` for a block of the point file; a missing block ends the run.
template <class Lector>
void lee_bloque_datos(const std::string& cabecera, Lector lector) {
  exige_bloque_datos_est(cabecera, kOrigenDatosEst);
  escribe_mensaje_menu("leyendo cabecera " + cabecera);
  lector();
  escribe_mensaje_menu("cabecera " + cabecera + " leida");
}

// Runs `lector` for a setting-out file beside the job (exige_archivos_estribos has found it).
template <class Lector>
void lee_archivo_replanteo(const std::string& etiqueta, Lector lector) {
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
  escribe_mensaje_menu("leyendo " + etiqueta + " ");
  lector();
  escribe_mensaje_menu(etiqueta + "  " + " leidO");
}

// A block of the bridge project data file; a missing block ends the run.
template <class Lector>
void lee_bloque_cpa(const std::string& cabecera, Lector lector) {
  exige_bloque_cpa_est(cabecera);
  escribe_mensaje_menu("leyendo cabecera " + cabecera);
  lector();
  escribe_mensaje_menu("CABECERA  " + cabecera + " leida");
}

// The largest size of an abutment's footing or body (m): past it a value is no abutment's (a size
// typed in millimetres, a stray digit), and its sheets and bars would be drawn at that size.
constexpr double kMaximaDimensionEstribo = 100.0;

// The sizes of abutment k that hold concrete between two faces, with their names in the data:
// the footing (bodies on one of their own) and the body's thicknesses.
std::vector<std::pair<const char*, const std::string*>> espesores_estribo(
    const datos_geometria& g) {
  std::vector<std::pair<const char*, const std::string*>> e;
  if (g.tipo != "EFL") e.insert(e.end(), {{"Lt", &g.Lt}, {"Hz", &g.Hz}, {"Bz", &g.Bz}});
  if (g.tipo == "EC1" || g.tipo == "EC2") e.insert(e.end(), {{"Bi", &g.Bi}, {"Bs", &g.Bs}});
  if (g.tipo == "EC2") e.push_back({"Bm", &g.Bm});
  if (g.tipo == "EAB" || g.tipo == "SAB") e.push_back({"Bs", &g.Bs});
  if (g.tipo == "EAB" || g.tipo == "SAB" || g.tipo == "EFL") e.push_back({"Hc", &g.Hc});
  e.push_back({"Bt", &g.Bt});
  return e;
}

// The other sizes of abutment k's body and of its wings (wings 2k - 1 and 2k, for abutments 1 and
// 2), with their names: only bounded, their sign and zero being the body's and the wing's own.
std::vector<std::pair<std::string, const std::string*>> tamanos_estribo(const DatosEstribos& d,
                                                                        int k) {
  const datos_geometria& g = d.geometria[k];
  std::vector<std::pair<std::string, const std::string*>> t = {
      {"Lp", &g.Lp}, {"Hl", &g.Hl}, {"Hl1", &g.Hl1}, {"Hl2", &g.Hl2}};
  if (k > 2) return t;
  for (int a = 2 * k - 1; a <= 2 * k; ++a) {
    const datos_geometria_aletas& w = d.aletas[a];
    const std::string aleta = "aleta " + std::to_string(a) + " ";
    for (const auto& [nombre, valor] :
         std::initializer_list<std::pair<const char*, const std::string*>>{
             {"Ca", &w.Ca}, {"Cp", &w.Cp}, {"ba", &w.ba}, {"Cf", &w.Cf}, {"p", &w.p},
             {"ly", &w.ly}, {"L", &w.L}})
      t.push_back({aleta + nombre, valor});
  }
  return t;
}

// The footing and body sizes of every abutment, before anything is drawn: each a number greater
// than 0 and not past kMaximaDimensionEstribo (the other sizes of the body and the wings within
// that bound either side of 0); with the reinforcement, a cover greater than 0
// that leaves concrete inside each of them (each greater than twice the cover). Data that cannot
// make a drawing end the run with one message naming each abutment, datum and bound, so the
// drawings and schedules of an earlier run stay as they were.
void exige_dimensiones_estribos(const DatosEstribos& datos, bool con_armadura) {
  std::vector<std::string> faltas;
  const std::string maximo = formatea_general(kMaximaDimensionEstribo) + " m";
  for (int k = 1; k <= std::min(datos.numero_estribos, kMaxEstribos); ++k) {
    const std::string estribo = "estribo " + std::to_string(k) + ", ";
    const double r = datos.armadura[k].recubrimiento;
    const bool recubre = !con_armadura || r > 0.0;
    if (!recubre)
      faltas.push_back(estribo + "recubrimiento = " + formatea_general(r) +
                       " m en **RECUBRIMIENTO: ha de ser mayor que 0");
    for (const auto& [nombre, texto] : espesores_estribo(datos.geometria[k])) {
      double v = 0.0;
      const bool numero = convierte_real(*texto, v);
      const double minimo = con_armadura && recubre ? 2.0 * r : 0.0;
      if (numero && v > minimo && v <= kMaximaDimensionEstribo) continue;
      std::string falta = estribo + nombre + " = " + (numero ? formatea_general(v) + " m" :
                                                                "\"" + *texto + "\"") +
                          ": ha de ser mayor que ";
      falta += minimo > 0.0 ? formatea_general(minimo) + " m (dos recubrimientos de " +
                                  formatea_general(r) + " m)"
                            : std::string("0");
      faltas.push_back(falta + " y no mayor que " + maximo);
    }
    for (const auto& [nombre, texto] : tamanos_estribo(datos, k)) {
      double v = 0.0;
      if (!convierte_real(*texto, v) || std::fabs(v) <= kMaximaDimensionEstribo) continue;
      faltas.push_back(estribo + nombre + " = " + formatea_general(v) + " m: ha de estar entre -" +
                       maximo + " y " + maximo);
    }
  }
  if (faltas.empty()) return;
  std::string texto;
  for (const std::string& f : faltas) texto += (texto.empty() ? "" : "; ") + f;
  detiene_estribos("Dimensiones de estribo que no dan un dibujo en " + ruta_pantalla(ArchivoDatos) +
                   " (**GEOMETRIA_ESTRIBOS_EST, **ALETAS, **RECUBRIMIENTO): " + texto);
}

void fija_tamanos_tablero(int vanos, int divisiones) {
  numero_vanos = vanos;
  divisiones_vano = divisiones;
  numero_soportes = vanos + 1;
  numero_secciones_tablero = vanos * divisiones + 1;
  numero_luces_tablero = vanos;
}

}  // namespace

bool comprueba_archivo_y_cabecera(const std::string& carpeta, const std::string& nombre,
                                  const std::string& cabecera, bool& encontrado) {
  if (!existe_archivo(carpeta + nombre)) {
    muestra_error_ok("Error no existe archivo   " + ruta_pantalla(carpeta + nombre));
    encontrado = false;
    return false;
  }
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
  bool hay_cabecera = true;
  if (!cabecera.empty()) comprueba_cabecera_datos(cabecera, hay_cabecera);
  if (!hay_cabecera) {
    muestra_error_ok("Error no existe cabecera  " + cabecera);
    encontrado = false;
    return false;
  }
  return true;
}

void inicializa_parametros_dibujo_est() {
  numero_vanos = 43;
  divisiones_vano = 30;
  numero_soportes = 44;
  numero_luces_tablero = 43;
  apoyos_por_soporte = 50;
  numero_secciones_dibujar = 50;
  numero_riostra = 25;
  filas_tipologia = 20;
  grupos_tipologia = 6;
  altura_texto_cotas = convierte_real_sistema(AjustesDXF.Texto("Edit410"));
  altura_texto_corte = convierte_real_sistema(AjustesDXF.Texto("Edit411"));
  altura_texto_notas = convierte_real_sistema(AjustesDXF.Texto("Edit412"));
  altura_texto_titulo = convierte_real_sistema(AjustesDXF.Texto("Edit413"));
}

void lee_datos_luces_armadura_est() {
  int vanos = 0;
  int divisiones = 0;
  lee_datos_generales_estribos(vanos, divisiones);
  fija_tamanos_tablero(vanos, divisiones);
  numero_transversal = lee_situacion_arm_transv_est();
  numero_riostra = lee_situacion_arm_riostra_est();
  tablero_esviado_est = comprueba_esviaje_re1_est(BaseObra);
}

void lee_datos_luces_secciones_est() {
  int vanos = 0;
  int divisiones = 0;
  lee_datos_generales_estribos(vanos, divisiones);
  fija_tamanos_tablero(vanos, divisiones);
  numero_secciones_dibujar = lee_secciones_pretensado_est();
  numero_secciones_dibujar = lee_secciones_mixtas_dibujar_est();
}

void inicializa_datos_armadura(TArmadurasEstribos& armadura) {
  const grupo_barras ausente{};
  for (int e = 1; e <= kMaxEstribos; ++e) {
    datos_ARMADURA& a = armadura[e];
    a.tipo_estribo.clear();
    a.tipo_cimentacion.clear();
    a.tipo_aleta_derecha.clear();
    a.tipo_aleta_izquierda.clear();
    a.armadura_zapatas.llena(ausente);
    a.armadura_zapatas_pilotes.llena(ausente);
    a.armadura_muro.llena(ausente);
    a.armadura_mensula.llena(ausente);
    a.armadura_murete.llena(ausente);
    a.armadura_apoyos.llena(ausente);
    a.armadura_aleta_der.llena(ausente);
    a.armadura_aleta_izq.llena(ausente);
    a.armadura_pilotes.llena(ausente);
    a.armadura_cargadero.llena(ausente);
    a.armadura_fuste.llena(ausente);
  }
}

void inicializa_apoyos_est() {
  escribe_mensaje_menu("Inicializar Apoyos");
  // Only the supports table is cleared: no work blocks are set aside for the supports.
  const int soportes = numero_soportes < kMaxSoportesTablero ? numero_soportes
                                                             : kMaxSoportesTablero;
  const int filas = apoyos_por_soporte < kMaxApoyosEstribo ? apoyos_por_soporte
                                                           : kMaxApoyosEstribo;
  for (int s = 1; s <= soportes; ++s) {
    ApoyoTableroEst& apoyo = apoyos_tablero_est[s];
    apoyo.valor = 0.0;
    for (int i = 1; i <= filas; ++i) apoyo.filas[i] = 0.0;
    apoyo.contador = 2;
  }
}

void inicializa_luces_est() {
  escribe_mensaje_menu("Inicializar Luces");
  luces_tablero_est.numero_luces = 0;
  const int luces = numero_luces_tablero < kMaxLucesTablero ? numero_luces_tablero
                                                            : kMaxLucesTablero;
  for (int i = 1; i <= luces; ++i) luces_tablero_est.luz[i] = 0.0;
  luces_tablero_est.longitud_total = 0.0;
}

void inicializa_secciones_est() {
  escribe_mensaje_menu("Inicializar Secciones");
  secciones_tablero_est.numero_secciones = 0;
  secciones_tablero_est.reserva_1 = 0.0;
  secciones_tablero_est.reserva_2 = 0.0;
  const int secciones = numero_secciones_tablero < kMaxSeccionesTablero ? numero_secciones_tablero
                                                                        : kMaxSeccionesTablero;
  for (int i = 1; i <= secciones; ++i) secciones_tablero_est.seccion[i] = SeccionTableroEst{};
}

void inicializa_atributos_est() {
  escribe_mensaje_menu("Inicializar Atributos");
  const std::string capa = AtributosDXF.Capa;
  AtributosDXF = Reg_AtribDXF{};
  AtributosDXF.Capa = capa;
}

void inicializa_extremos_dibujo_est() {
  escribe_mensaje_menu("Inicializar Extremos dibujo");
  extremos_dibujo_est = TExtremosDibujoEst{};
}

void inicializa_simbolos_est() {
  escribe_mensaje_menu("Inicializar Simbolos");
  ptos_est = Ptos{};
}

void inicializa_secciones_dibujar_est() {
  escribe_mensaje_menu("Inicializar Secc.Dibujo");
  secciones_dibujar_est.numero = 0;
  const int secciones = numero_secciones_dibujar < kMaxSeccionesDibujar ? numero_secciones_dibujar
                                                                        : kMaxSeccionesDibujar;
  for (int i = 1; i <= secciones; ++i) secciones_dibujar_est.seccion[i] = SeccionDibujarEst{};
}

void lee_datos_estribos(const std::string& base_obra, bool con_armadura,
                        const std::string& carpeta_trabajo, DatosEstribos& datos,
                        bool& encontrado) {
  const auto a_carpeta_trabajo = [&] {
    if (!carpeta_trabajo.empty()) fija_carpeta_actual(carpeta_trabajo);
  };
  escribe_mensaje_menu(kLineaAsteriscos);
  escribe_mensaje_menu("LECTURA DE DATOS");
  escribe_mensaje_menu(kLineaAsteriscos);
  a_carpeta_trabajo();
  encontrado = true;
  exige_archivos_estribos(base_obra);
  if (VentanaEstribos != nullptr) VentanaEstribos->pon_archivo_datos(ArchivoDatos);

  inicializa_parametros_dibujo_est();
  lee_datos_luces_armadura_est();
  inicializa_datos_armadura(datos.armadura);

  // Blocks of the point file.
  const std::string estribos = "**ESTRIBOS";
  lee_bloque_datos(estribos, [&] {
    int cantidad = 0;
    lee_numero_estribos(cantidad, estribos);
    datos.numero_estribos = cantidad;
  });
  const std::string geometria = "**GEOMETRIA_ESTRIBOS_EST";
  lee_bloque_datos(geometria, [&] {
    lee_geometria_estribos(datos.geometria, geometria, datos.numero_estribos);
  });
  const std::string cimentacion = "**CIMENTACION";
  lee_bloque_datos(cimentacion, [&] {
    lee_cimentacion_estribos(numero_vanos, datos.geometria, cimentacion);
  });
  const std::string entrega_junta = "**ENTREGA_MAS_JUNTA";
  lee_bloque_datos(entrega_junta,
                   [&] { lee_entrega_mas_junta(entrega_junta, datos.geometria); });
  const std::string apoyos = "**APOYOS_DEFINITIVOS";
  lee_bloque_datos(apoyos, [&] {
    lee_numero_apoyos_estribos(datos.numero_apoyos, apoyos, numero_vanos);
  });
  const std::string aletas = "**ALETAS";
  lee_bloque_datos(aletas, [&] { lee_aletas_estribos(datos.aletas, aletas); });
  exige_tipos_aleta_est(datos.aletas, datos.numero_estribos);
  lee_bloque_datos(apoyos,
                   [&] { lee_apoyos_estribos(datos.apoyos, numero_vanos, apoyos); });
  const std::string peralte_losa = "**TIPO_PERALTE_LOSA";
  lee_bloque_datos(peralte_losa,
                   [&] { lee_tipo_peralte_losa(datos.peralte_losa, peralte_losa); });
  const std::string entrega = "**ENTREGA";
  lee_bloque_datos(entrega, [&] { lee_entrega_estribos(entrega, datos.geometria); });
  const std::string recubrimiento = "**RECUBRIMIENTO";
  lee_bloque_datos(recubrimiento, [&] {
    lee_recubrimiento_estribos(datos.numero_estribos, recubrimiento, datos.armadura);
  });

  // Deck setting-out files beside the job.
  lee_archivo_replanteo("re0", [&] {
    lee_replanteo_re0_est(base_obra, numero_vanos, divisiones_vano, datos.re0);
  });
  lee_archivo_replanteo("re1", [&] {
    lee_replanteo_re1_est(base_obra, numero_vanos, divisiones_vano, datos.re1);
  });
  lee_archivo_replanteo("re3", [&] {
    lee_replanteo_re3_est(base_obra, numero_vanos, datos.numero_estribos, datos.numero_apoyos,
                          datos.re3);
  });
  lee_archivo_replanteo("re6",
                        [&] { lee_replanteo_re6_est(base_obra, numero_vanos, datos.re6); });
  lee_archivo_replanteo("re5",
                        [&] { lee_replanteo_re5_est(base_obra, datos.re5); });
  lee_archivo_replanteo("A03", [&] {
    lee_replanteo_A03_est(base_obra, numero_vanos, divisiones_vano, datos.A03);
  });

  // Setting-out tables of the abutments and of their bearings.
  escribe_mensaje_menu("Determinando A1,A2,A3,A4,C0,A00,A0");
  calcula_tabla_replanteo_estribos(datos.re6, datos.geometria, datos.peralte_losa,
                                   datos.numero_apoyos, datos.tabla_estribos, datos.A03, datos.re0,
                                   datos.re3, datos.re5);
  escribe_mensaje_menu("Determinando Replanteo apoyos");
  calcula_tabla_replanteo_apoyos(datos.re3, datos.numero_apoyos, datos.tabla_apoyos);

  // Foundation levels.
  const std::string cotas = "**COTAS_CIMENTACION";
  exige_bloque_datos_est(cotas, kOrigenDatosEst);
  escribe_mensaje_menu("leyendo cabecera " + cotas);
  lee_cotas_cimentacion(datos.cotas, cotas, numero_vanos);
  escribe_mensaje_menu("CABECERA  " + cotas + " leida");

  // Blocks of the bridge project data file.
  const std::string zapata_muro = "**RESGUARDO_ZAPATA_MURO";
  lee_bloque_cpa(zapata_muro, [&] { lee_resguardo_zapata_muro(datos.geometria, zapata_muro); });
  const std::string losa = "**LOSA_DE_TRANSICION";
  lee_bloque_cpa(losa, [&] { lee_losa_de_transicion(datos.geometria, losa); });
  const std::string cajeado = "**RESGUARDO_CAJEADO_ESTRIBOS";
  lee_bloque_cpa(cajeado, [&] { lee_resguardo_cajeado_estribos(datos.geometria, cajeado); });
  const std::string cama = "**CAMA_NEOPRENOS";
  lee_bloque_cpa(cama, [&] { lee_cama_neoprenos(datos.geometria, cama); });
  const std::string neoprenos = "**RESGUARDO_NEOPRENOS";
  lee_bloque_cpa(neoprenos, [&] { lee_resguardo_neoprenos(datos.geometria, neoprenos); });

  // Reinforcement: the bearing counts go to the geometry once the block is there.
  if (con_armadura) {
    const std::string& armaduras = kCabeceraArmadurasEstribos;
    exige_bloque_datos_est(armaduras, kOrigenArmaduraEst);
    escribe_mensaje_menu("leyendo cabecera " + armaduras);
    std::string cabecera = armaduras;
    lee_armaduras_estribos(base_obra, cabecera, datos.armadura, datos.numero_estribos,
                           datos.aletas, datos.geometria);
    escribe_mensaje_menu("CABECERA  " + armaduras + " leida");
    datos.geometria[1].numero_apoyos = datos.numero_apoyos[1];
    datos.geometria[2].numero_apoyos = datos.numero_apoyos[2];
  }

  // Layout of the deck's transverse reinforcement blocks.
  comprueba_tipologia_transversal();
  comprueba_situacion_transversal();
  comprueba_situacion_riostra();

  inicializa_atributos_est();
  inicializa_extremos_dibujo_est();
  inicializa_simbolos_est();

  // Situation and typology tables of the deck's transverse reinforcement.
  int tipologias = filas_tipologia;
  limpia_tablas_estribo(armadura_transversal_est, numero_transversal, numero_riostra, tipologias);
  lee_situacion_secc_int_est(armadura_transversal_est);
  if (numero_riostra != 0) lee_situacion_secc_riostra_est(armadura_transversal_est);
  lee_tipologia_secc_transversal_est(armadura_transversal_est, grupos_tipologia,
                                     armadura_transversal_est.numero_tipologias);

  // Deck tables.
  a_carpeta_trabajo();
  lee_datos_luces_secciones_est();
  a_carpeta_trabajo();
  inicializa_apoyos_est();
  inicializa_secciones_est();
  inicializa_luces_est();
  inicializa_secciones_dibujar_est();
  a_carpeta_trabajo();
  lee_luces_estribos(numero_vanos, divisiones_vano, luces_tablero_est);
  lee_secciones_estribos(numero_vanos, divisiones_vano, secciones_tablero_est);
  escribe_mensaje_menu("leyendo secciones a dibujar");
  asigna_secciones_dibujar_est(secciones_dibujar_est, numero_vanos, divisiones_vano,
                               luces_tablero_est);
  escribe_mensaje_menu("determinando datos: cálculo");
  calcula_dimensiones_estribo(datos.geometria, datos.tabla_estribos, datos.cotas,
                              secciones_tablero_est);
  exige_dimensiones_estribos(datos, con_armadura);

  encontrado = true;
}
