/*
 * Fills the steel-only section tables of the twin-girder deck, one row per station, for the
 * serviceability checks. The run first makes sure that the composite tables of the section step
 * are there, then reads the job and the setting-out, and writes the table heads only after both
 * have succeeded. The station loop then passes the same slab, web-level and section-set objects to
 * the parts calculation and appends a row taken from the resulting sets. Heads must come before
 * rows, because the rows are appended to the files by path.
 */
#include "bridges/twin_girder/secciones_els_bj.hpp"

#include <algorithm>
#include <memory>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/partes_seccion_els_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/paso_tablero_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cpa_generales.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {


// The file is closed once its head is written, because the station loop appends rows by extension
// and not through this handle. If it cannot be created the function just returns, and the caller
// is not told.
void crea_tabla_els(const std::string& extension, int num_vigas) {
  TArchivoTexto f;
  crea_archivo(f, BaseObra + "." + extension);
  if (!f.abierto()) return;  // reported by the opener
  escribe_cabecera_listado(f, TituloProyecto, kModuloListadosBJ, 5);
  f.escribe_linea();
  for (const std::string& l : lineas_cabecera_secciones_els_bj(extension, num_vigas))
    f.escribe_linea(l);
  f.cierra();
}

// The braces fill ValoresSeccionBJ by position, so the order area, centroid, inertia must match
// the order of its fields.
ValoresSeccionBJ valores_els(const SeccionELSBJ& s) { return {s.area, s.centroide, s.inercia}; }

}  // namespace

const char* const kTablasMixtasSeccionesBJ[4] = {"S0F", "S0N", "SFF", "SFN"};

std::string mensaje_falta_tabla_mixta_bj(const std::string& tabla) {
  return "Posproceso ELS: falta el archivo " + ruta_pantalla(tabla) +
         "; lo escribe Preproceso > Secciones.";
}

std::vector<std::string> lineas_cabecera_secciones_els_bj(const std::string& extension,
                                                          int num_vigas) {
  if (extension != "SME" && extension != "SLO")
    return lineas_cabecera_tabla_bj(extension, num_vigas);
  // The steel tables share the rules and columns of the cracked composite table; only the
  // title lines before "[SECCIONES]" differ.
  std::vector<std::string> l;
  if (extension == "SME") {
    l = {"     Características de la sección metálica", "", ""};
  } else {
    l = {"     Características de la sección metálica junto con losa inferior",
         std::string(16, ' ') + "homogeneizadas a acero estructural", ""};
  }
  const std::vector<std::string> mixta = lineas_cabecera_tabla_bj("S0F", num_vigas);
  // The search needs a line equal to "[SECCIONES]" as a whole. If the cracked table's head had no
  // such line, inicio would be the end and the result would hold the title lines alone.
  const auto inicio = std::find(mixta.begin(), mixta.end(), "[SECCIONES]");
  l.insert(l.end(), inicio, mixta.end());
  return l;
}

void calcula_secciones_els_bj(SalidaEstado* barra_accion) {
  // The composite tables are the section step's: without one the checks have nothing to read.
  for (const char* ext : kTablasMixtasSeccionesBJ) {
    const std::string tabla = BaseObra + "." + ext;
    if (!existe_archivo(tabla))
      detiene_con_mensaje(mensaje_falta_tabla_mixta_bj(tabla));
  }

  // 1. The job, in the order of its data.
  const TableroPasoBJ paso = abre_paso_tablero_bj("", nullptr, barra_accion);
  const DatosTablero& tablero = paso.tablero;
  const int num_vigas = paso.num_vigas();
  const int vanos = paso.vanos, divisiones = paso.divisiones;
  auto datos_seccion = std::make_unique<SeccionTableroBJ>();
  lee_seccion_tablero_bj(*datos_seccion);
  const int modelo_ec = datos_seccion->modelo_ec;
  double retraccion = 0.0, fluencia = 0.0, envejecimiento = 0.0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);
  MaterialesBJ materiales;
  lee_materiales_BJ(ArchivoDatos, materiales);

  muestra_en_salida(barra_accion, "Cálculo de las coordenadas de los nudos");
  // Without the setting-out file the reader shows its message; no station has a chainage then,
  // so the tables already written are kept rather than refilled with meaningless values.
  if (!existe_archivo(BaseObra + ".RE1")) {
    // The reader is called here for its message only; the table passed to it is dropped on return.
    auto vacia = std::make_unique<TablaReplanteo>();
    lee_replanteo_planta_bj(BaseObra, vanos, divisiones, *vacia);
    return;
  }
  auto replanteo = std::make_unique<TablaReplanteo>();
  lee_replanteo_planta_bj(BaseObra, vanos, divisiones, *replanteo);

  // 2. The steel tables and their heads.
  const bool con_losa_inferior = datos_seccion->losa_inferior.existe;
  for (const char* ext : {"SME", "SLO"}) {
    // Without a bottom slab the SLO table is neither created nor removed, so a file of that name
    // from an earlier run stays as it is. The row loop below tests the same flag, so no row goes
    // to a table whose head was not written.
    if (std::string(ext) == "SLO" && !con_losa_inferior) continue;
    crea_tabla_els(ext, num_vigas);
  }

  // 3. The stations.
  const FactoresHomogeneizacionBJ factores =
      calcula_factores_homogeneizacion_bj(materiales, modelo_ec, fluencia, envejecimiento);
  const DatosVigasBJ datos = datos_vigas_bj(*datos_seccion);
  // These three objects live outside the loop. Only the slab is reset before each station; the web
  // levels go into the next call as the previous one left them.
  NivelesAlmaBJ niveles;
  auto losa = std::make_unique<LosaSeccionELSBJ>();
  auto conjuntos = std::make_unique<ConjuntosSeccionELSBJ>();
  const int n = num_vigas;
  // Girder 2 stands for the inner girders. With two girders it is the last one, so the row gets
  // the values of girder n twice; with one girder the minimum keeps the index at 1.
  const int central = std::min(2, num_vigas);
  // Divisions share their end stations, hence the extra one: 3 spans of 10 divisions give stations
  // 1 to 31.
  for (int v = 1; v <= vanos * divisiones + 1; ++v) {
    muestra_en_salida(barra_accion,
                      "Calculando características mecánicas en sección " + entero_a_texto(v));
    // A station that no top-slab definition holds keeps its sets empty: its line holds zeros.
    *losa = LosaSeccionELSBJ{};
    calcula_partes_seccion_els_bj(v, vanos, divisiones, *replanteo, tablero,
                                  datos_seccion->losa_superior, datos_seccion->canto, datos,
                                  factores, niveles, *losa, *conjuntos);
    const double pk = (*replanteo)[v][kReplanteoPK];
    // The second argument is a callable from girder number to section, so one lambda serves both
    // steel sets. The values go in as girder 1, girder n, then the central one, which is the order
    // the row builder expects.
    const auto escribe = [&](const std::string& ext, const auto& seccion) {
      anade_fila_tabla_bj(BaseObra, ext,
                          fila_seccion_mixta_bj(v, pk, num_vigas, valores_els(seccion(1)),
                                                valores_els(seccion(n)),
                                                valores_els(seccion(central))));
    };
    const auto fisurada = [&](const AcumuladoresVigasBJ& c) {
      // The inner lambda refers to the set and does not copy it. It is used up within the same
      // iteration, while conjuntos still holds this station's values.
      return [&c](int g) { return seccion_conjunto_els_bj(c[g]); };
    };
    escribe("SME", fisurada(conjuntos->acero));
    if (con_losa_inferior) escribe("SLO", fisurada(conjuntos->acero_losa_inferior));
  }
}
