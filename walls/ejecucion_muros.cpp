// The runs of the walls program's options.

#include "walls/ejecucion_muros.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cpa_generales.hpp"
#include "common/cpa_terreno.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "walls/armados_muros.hpp"
#include "walls/datos_muros.hpp"
#include "walls/diseno_muros.hpp"
#include "walls/dxf_muros.hpp"
#include "walls/plano_muro.hpp"
#include "walls/ejes_muros.hpp"
#include "walls/mediciones_muros.hpp"
#include "walls/quarn_muros.hpp"
#include "walls/tramos_muros.hpp"

namespace walls {

// Only the description is returned; the axes and the slope stay in the program's globals, so this
// has to run before the placement, the drawings and the design, which take EjesSuperiores and
// EjesInferiores as already filled.
std::string lee_datos_comunes_muros() {
  TituloObra = ArchivoDatos;
  std::string descripcion;
  lee_titulo_obra(descripcion);

  // Chainages and grades are worked out in this same call, once both groups are read. An elevation
  // axis whose vertex chainages do not strictly increase stops the run here with a message.
  lee_ejes_obra_muros();
  lee_talud_tierras_muro();
  return descripcion;
}

// Pairs the job's folder with a test on file names, made in upper case on both sides so that the
// case on disk does not matter. With no BaseObra there is neither folder nor prefix.
ArchivosCalculo archivos_resultado_muros() {
  namespace fs = std::filesystem;
  std::vector<fs::path> carpetas;
  std::string prefijo;
  if (!BaseObra.empty()) {
    const fs::path base = ruta_host(BaseObra);
    carpetas.push_back(base.parent_path());
    prefijo = mayusculas(base.filename().string());
  }
  // The job's Quarn work files: "OBRAASCI." + the wall's number + the job's name.
  const std::string obra = mayusculas(NombreObra);
  // With the job PUENTE, "OBRAASCI.12PUENTE" leaves "12" between the 9 leading characters and the
  // name, and is accepted; "OBRAASCI.PUENTE" leaves nothing and is not. An empty job name is
  // turned away first, since any text ends with an empty one.
  const auto es_obra_quarn = [obra](const std::string& nombre) {
    if (obra.empty() || !empieza_por(nombre, "OBRAASCI.") || !termina_en(nombre, obra))
      return false;
    const std::string numero = nombre.substr(9, nombre.size() - 9 - obra.size());
    return !numero.empty() && std::all_of(numero.begin(), numero.end(), [](char c) {
      // std::isdigit is undefined for negative values, which a plain char can hold for accented
      // letters, hence the cast.
      return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
  };
  return ArchivosCalculo(carpetas, [prefijo, es_obra_quarn](const fs::path& archivo) {
    const std::string nombre = mayusculas(archivo.filename().string());
    // Without the check for an empty prefix every file would match, since any name starts with an
    // empty text.
    return (!prefijo.empty() && empieza_por(nombre, prefijo)) || es_obra_quarn(nombre);
  });
}

// The data common to the job are read once, then each wall refills the global Muro before it is
// placed, so the walls have to be handled one at a time.
void encaja_muros_obra(const std::string& descripcion, const RegistroProgreso& registro,
                       const AvisoTexto& estado) {
  lee_numero_muros();
  lee_resguardos_muro();
  lee_altura_minima_muro();
  lee_bermas();
  genera_listado_puntos_singulares_alzado(BaseObra, descripcion, estado);
  genera_listado_puntos_singulares_planta(BaseObra, descripcion, registro.anade);
  for (int n = 1; n <= ObraMuros.numero_muros; ++n) {
    lee_prof_cuneta(n);
    lee_tipo_muro(n);
    lee_identificacion_ejes(n);
    encaja_muro(n, Muro, ObraMuros, EjesSuperiores, EjesInferiores, registro, descripcion);
    // Only a stepped wall gets M.EM1. Its axes are resolved from the identification read for this
    // same wall a few lines above.
    if (Muro.escalonado == 1) {
      const EjesMuro ejes = resuelve_ejes_muro(Muro, EjesSuperiores, EjesInferiores);
      genera_archivo_em1(n, Muro.altura_escalon, *ejes.planta_sup, *ejes.planta_inf, descripcion);
    }
  }
}

// Gathers all the missing files before stopping, so that one message names them all. It leaves the
// last wall's type in Muro, which is why the callers read the type again in their own loops.
void exige_encaje_muros() {
  std::vector<std::string> faltan;
  for (int n = 1; n <= ObraMuros.numero_muros; ++n) {
    lee_tipo_muro(n);
    std::vector<const char*> sufijos{"M.LM1", "M.LM2"};
    // A stepped wall's stations are those of its foundation.
    if (Muro.escalonado == 1) sufijos.insert(sufijos.begin(), "M.EM1");
    for (const char* sufijo : sufijos) {
      const std::string archivo = nombre_archivo_muro(n, sufijo);
      if (!existe_archivo(archivo)) faltan.push_back(ruta_pantalla(archivo));
    }
  }
  if (faltan.empty()) return;
  std::string lista;
  // Three files are joined as "a, b y c" and two as "a y b": the first takes no separator and the
  // last takes " y ".
  for (std::size_t i = 0; i < faltan.size(); ++i)
    lista += (i == 0 ? "" : (i + 1 == faltan.size() ? " y " : ", ")) + faltan[i];
  muestra_mensaje((faltan.size() == 1 ? "Falta el archivo " : "Faltan los archivos ") + lista +
                  ", que escribe la opción «Encaje muros»: ejecute antes «Encaje muros».");
  throw Detencion();
}

void genera_dxf_muros_obra(const std::string& descripcion, const AvisoTexto& registro,
                           const AvisoTexto& estado, const OpcionesDibujoMuros& opciones) {
  lee_numero_muros();
  exige_encaje_muros();
  // Type and axes are read again for each wall, because the check above has left Muro on the last
  // one.
  for (int n = 1; n <= ObraMuros.numero_muros; ++n) {
    lee_tipo_muro(n);
    lee_identificacion_ejes(n);
    genera_dxf_muro(n, Muro.sup == 1, registro, estado, Muro.escalonado == 1, descripcion,
                    opciones);
  }
}

namespace {

// What option 2 reads once for every wall.
struct DatosCalculo {
  int num_armados = 0;
  TablaArmados armados;
  UnidadesMedicion unidades;
  double sobreancho = 0.0, talud_excavacion = 0.0;
};

// The stretch's label in every listing line: the wall, "-" and the stretch in two columns.
std::string nombre_tramo(int n, int t) {
  std::string k = entero_a_texto(t);
  // Stretch 3 of wall 2 gives "2- 3" and stretch 12 gives "2-12"; from 100 on the number takes the
  // width it needs.
  if (k.size() < 2) k.insert(0, 2 - k.size(), ' ');
  return entero_a_texto(n) + "-" + k;
}

// One line of M.TRM: the label (10 characters) is skipped, then start and end chainage, type
// height, slope width and terrain type.
void lee_linea_trm(TArchivoTexto& f, double& hmax, double& distmax, int& tipo_terreno) {
  for (int i = 0; i < 10 && !f.fin_linea(); ++i) f.lee_caracter();
  // Both chainages are read only to move past them; calcula_muro takes them from the table of
  // stretches.
  f.lee_real();
  f.lee_real();
  hmax = f.lee_real();
  distmax = f.lee_real();
  tipo_terreno = f.lee_entero();
  f.salta_linea();
}

// The thirteen quantity files of wall n as measurement items, in their two chapters, and the
// wall's Quarn work file.
void escribe_quarn_muro(int n, const std::string& descripcion, const UnidadesMedicion& unidades) {
  auto grupos = std::make_unique<TablaGruposPartidas>();
  // The counts start at 0 and are raised before use, so items, like chapters, are numbered from 1.
  CuentasGruposPartidas cuentas{0};
  NombresGruposPartidas nombres;
  nombres[1] = "ALZADO";
  nombres[2] = "CIMENTACION";
  for (const partida_medicion_muro& p : partidas_alzado_muro)
    define_archivo_medicion((*grupos)[1][++cuentas[1]], nombre_archivo_muro(n, p.sufijo), p.unidad,
                            p.palabra);
  for (const partida_medicion_muro& p : partidas_cimentacion_muro)
    define_archivo_medicion((*grupos)[2][++cuentas[2]], nombre_archivo_muro(n, p.sufijo), p.unidad,
                            p.palabra);
  escribe_obra_quarn(BaseObra, descripcion, kTituloObraQuarn, unidades, entero_a_texto(n) + "-",
                     *grupos, cuentas, nombres, 2, n);
}

// Wall n of option 2; true when it has been designed in full. A wall refused by its division into
// stretches returns false (its message shown); a design that cannot go on throws MuroDetenido.
bool calcula_muro(int n, const std::string& descripcion, const DatosCalculo& c) {
  lee_identificacion_ejes(n);
  lee_definicion_terrenos(n);
  comprueba_terrenos_muro();
  lee_sc_coronacion_muro(n);
  lee_tipo_muro(n);
  const EjesMuro ejes = resuelve_ejes_muro(Muro, EjesSuperiores, EjesInferiores);
  const eje_planta& sup = *ejes.planta_sup;
  const eje_planta& inf = *ejes.planta_inf;
  // These two headings come before the division into stretches, so a wall refused there has
  // already begun files; the caller discards them on the false result.
  escribe_cabecera_geo(n, sup, inf, descripcion);
  escribe_cabecera_diz(n, sup, inf, descripcion);

  int num_tramos = 0;
  auto tramos = std::make_unique<TablaTramosMuro>();
  if (!prepara_tramos_muro(n, Muro, ObraMuros.berma1, ObraMuros.incremento_altura, sup, inf,
                           descripcion, num_tramos, *tramos))
    return false;

  TArchivoTexto trm;
  abre_lectura_zir(trm, nombre_archivo_muro(n, "M.TRM"));
  // Skips the heading of M.TRM up to the line holding a single ".", which leaves the reading at
  // the first stretch.
  while (!trm.fin_archivo() && trm.lee_linea() != ".") {
  }

  TArchivoTexto ser;
  escribe_cabecera_ser(ser, n, sup, inf, descripcion);
  escribe_cabecera_dim(n, sup, inf, descripcion);
  escribe_cabecera_dre(n, sup, inf, descripcion);
  escribe_cabecera_pra(n, sup, inf, descripcion);
  escribe_cabecera_dme(n, sup, inf, descripcion);
  crea_archivos_aeh(n);
  TotalesMedicionMuro totales{};
  crea_archivos_medicion_muro(n, sup, inf, descripcion, c.unidades, totales);

  const bool escalonado = Muro.escalonado == 1;
  auto medidas = std::make_unique<TablaMedidasTramos>();
  // Each pass takes exactly one line of M.TRM, which keeps line t in step with entry t of the
  // table; a pass that skipped the reading would shift all the later stretches.
  for (int t = 1; t <= num_tramos; ++t) {
    double hmax = 0.0, distmax = 0.0;
    int tipo_terreno = 0;
    lee_linea_trm(trm, hmax, distmax, tipo_terreno);
    const std::string tramo = nombre_tramo(n, t);

    lee_geometria_muros_m(tipo_terreno);
    const DisenoMuroTipo d =
        disena_muro_tipo(hmax, distmax, tipo_terreno, ObraMuros, Muro.sc_coronacion, n);
    escribe_linea_geo(nombre_archivo_muro(n, "M.GEO"), tramo, hmax, d.LP, d.LT, d.HZ, d.BS, d.P,
                      tipo_terreno);
    escribe_linea_ser(ser, tramo, valores_servicio_muro(d), ObraMuros.terrenos[tipo_terreno]);
    escribe_linea_diz(nombre_archivo_muro(n, "M.DIZ"), tramo, hmax, d.diseno.s_max, d.diseno.s_min,
                      d.diseno.x, d.puntera.R1d, d.puntera.c1, d.puntera.Td, d.puntera.A1,
                      d.puntera.etiqueta, d.talon.R2d, d.talon.c2, d.talon.Mdt, d.talon.Mdz,
                      d.talon.Md, d.talon.A2, d.talon.etiqueta, d.talon.A_comp);
    escribe_linea_dim(nombre_archivo_muro(n, "M.DIM"), tramo, hmax, d.Md_alzado,
                      d.empuje_alzado.Kah, d.Ehd, d.alzado.A6, d.alzado.etiqueta, d.alzado.A8,
                      d.alzado.A10);
    // The areas feed both listings, and writing the M.PRA line also fills `elegidos`, which the
    // reinforcement quantities need further down.
    AreasArmadoMuro areas{0.0};
    areas_armado_muro(d, areas);
    escribe_linea_dre(nombre_archivo_muro(n, "M.DRE"), tramo, hmax, areas);
    ArmadosMuro elegidos;
    escribe_linea_pra(nombre_archivo_muro(n, "M.PRA"), tramo, hmax, areas, c.num_armados, c.armados,
                      elegidos);

    const double pk0 = (*tramos)[t].pk_inicial;
    // A stretch ends where the next begins, and the last at the wall's end: with starts 0, 12 and
    // 20 and a final chainage of 27.5, stretch 2 runs from 12 to 20 and stretch 3 from 20 to 27.5.
    const double pk1 = t < num_tramos ? (*tramos)[t + 1].pk_inicial : Muro.pk_final;
    double L = 0.0, Hm = 0.0;
    // The design above uses the type height hmax, while the quantities use the length L and height
    // Hm obtained here.
    calcula_altura_media_tramo(n, Muro.sup, escalonado, pk0, pk1, L, Hm);
    escribe_linea_dme(nombre_archivo_muro(n, "M.DME"), tramo, L, Hm);
    escribe_medicion_armaduras(n, t, elegidos, L, Hm, d.LP, d.LT, d.HZ, d.BS, d.P);
    (*medidas)[t] = medidas_tramo_muro{L, Hm, d.LP, d.LT, d.HZ, d.BS, d.P};
  }
  // Waits for the end of the loop because it takes the measures of all the stretches together.
  escribe_mediciones_muro(n, num_tramos, *medidas, c.sobreancho, c.talud_excavacion, totales);
  escribe_quarn_muro(n, descripcion, c.unidades);
  trm.cierra();
  ser.cierra();
  return true;
}

}  // namespace

// Tables, materials and units are read once into `c` and shared by all the walls, while each wall
// reads its own data inside calcula_muro.
void calcula_muros_obra(const std::string& descripcion, std::vector<int>& detenidos) {
  detenidos.clear();
  auto c = std::make_unique<DatosCalculo>();
  inicializa_tabla_armados(c->num_armados, c->armados);
  lee_numero_muros();
  lee_terreno(ArchivoDatos, ObraMuros.num_terrenos, ObraMuros.terrenos);
  lee_bermas();
  lee_incremento_altura_muros();
  lee_coeficientes_materiales_muros();
  lee_unidades_medicion(BaseObra, CarpetaListado, c->unidades);
  lee_excavacion_uni(c->sobreancho, c->talud_excavacion);
  // Stands outside the try below, so a missing placement file halts the whole run and not just one
  // wall.
  exige_encaje_muros();
  for (int n = 1; n <= ObraMuros.numero_muros; ++n) {
    // A wall stopped leaves none of the files it had begun.
    const ArchivosCalculo antes = archivos_resultado_muros();
    // Stays false both when the division refuses the wall and when MuroDetenido is thrown, so the
    // two cases share the clean-up below. Exceptions of other types leave the loop.
    bool calculado = false;
    try {
      calculado = calcula_muro(n, descripcion, *c);
    } catch (const MuroDetenido&) {
      // The wall's message has been shown: the next wall goes on.
    }
    if (calculado) continue;
    // The files were noted just before this wall began, so those finished for earlier walls are
    // kept: if wall 2 stops, wall 1 keeps its results and wall 3 still runs.
    antes.descarta();
    detenidos.push_back(n);
  }
}

}  // namespace walls
