/*
 * Writes the construction stages and limit-state models of the deck into the structure file, each
 * as a block from a "Bauzustand" header to "ENDE". Steel phases come first, then bottom slab, top
 * slab and three limit-state models. Each block stands for the state after phases 1 to f, so it
 * tests every element against all phases up to f and not only the current one. Inside a block the
 * order is supports, releases, sections and, for steel, deactivations. The two slab stages also
 * append rows to the stage table, which is created just before them.
 */
#include "bridges/twin_girder/fases_modelo_bj.hpp"

#include <memory>
#include <string>
#include <vector>

#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"
#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_modelo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"

namespace {

using FasesBJ = TablaFija<FaseConstructivaBJ, 1, kMaxFasesBJ>;

std::string tx(int v) { return std::to_string(v); }

void muestra_paso(const ModeloTableroBJ& m, const std::string& texto) {
  muestra_en_salida(m.barra_paso, texto);
}

void muestra_accion(const ModeloTableroBJ& m, const std::string& texto) {
  // Without an action bar of its own the model falls back on the main status output; muestra_paso
  // has no such fallback.
  muestra_en_salida(m.barra_accion != nullptr ? m.barra_accion : salida_estado_principal(), texto);
}

// Phases 1 .. f that exist in the table.
int fases_validas(int f) { return f < 0 ? 0 : (f > kMaxFasesBJ ? kMaxFasesBJ : f); }
// Clamps the count to what the block tables hold, so the loops over blocks cannot run past them; a
// negative count gives no blocks.
int bloques_validos(const FaseConstructivaBJ& fase) {
  return fase.num_bloques < 0 ? 0
                              : (fase.num_bloques > kMaxBloquesFaseBJ ? kMaxBloquesFaseBJ
                                                                      : fase.num_bloques);
}

int conexiones(const ModeloTableroBJ& m, int k) {
  // A station outside the vector counts as having no connections; the sign is tested first because
  // the cast would turn a negative k into a huge index.
  return k >= 0 && static_cast<std::size_t>(k) < m.NumeroConexiones.size() ? m.NumeroConexiones[k]
                                                                            : 0;
}

// The connection of girder g at station k that reaches the top slab.
int conexion_superior(const ModeloTableroBJ& m, int g, int k) {
  // Connections are numbered from the lowest, so the count is also the number of the top one. With
  // 3 connections at station 12, girder 2 has label 800000 + 2000 + 12 = 802012 on the short
  // stride.
  return m.etiquetas().conexion(conexiones(m, k), g, k);
}

LibertadesBarra libertades_giro_y() {
  LibertadesBarra l;
  asigna_libertades_bj(true, true, true, true, false, true, l);
  return l;
}

// Rotation about local Y released at the start of the top connection of every girder at station
// k; a connection the listing lacks is reported and not named.
void libera_conexiones_superiores(const ModeloTableroBJ& m, int k) {
  static const LibertadesBarra libertades = libertades_giro_y();
  for (int g = 1; g <= m.num_vigas; ++g)
    if (const BarraListadoBJ* b = m.barras.busca_avisando(conexion_superior(m, g, k)))
      escribe_rotula_barra_bj(m.destino(), libertades, b->numero, 0.0, false);
}

// The same release at both ends of the bottom-slab bar `etiqueta`, when the listing holds it.
void libera_losa_inferior(const ModeloTableroBJ& m, int etiqueta) {
  static const LibertadesBarra libertades = libertades_giro_y();
  // Uses the silent search, unlike the top connections: a station without this bar is passed over
  // with no message.
  if (const BarraListadoBJ* b = m.barras.busca(etiqueta))
    escribe_rotula_barra_bj(m.destino(), libertades, b->numero, 0.0, true);
}

// "T P S <bar>" for the bar `etiqueta`, when the listing holds it.
void desactiva(const ModeloTableroBJ& m, int etiqueta, std::vector<std::string>& lineas) {
  // Callers may loop over more labels than there are bars, since a label the listing lacks adds
  // nothing.
  if (const BarraListadoBJ* b = m.barras.busca(etiqueta))
    lineas.push_back(linea_desactivacion_barra_bj(b->numero));
}

// Steps common to every block: status text, header, supports and bearing releases.
void abre_bloque(const ModeloTableroBJ& m, const std::string& etapa, const std::string& estado) {
  muestra_paso(m, "Ejecutando preproceso Modelo 3D..." + estado);
  // The header goes before the supports and releases so that they fall inside this block.
  m.destino().anade(std::vector<std::string>{"", "*", "", "Bauzustand '" + etapa + "'"});
  // The supports and bearing releases are written anew in each block; the callback may be empty,
  // and then the block has none.
  if (m.escribe_apoyos_y_rotulas) m.escribe_apoyos_y_rotulas();
}

void cierra_bloque(const ModeloTableroBJ& m) { m.destino().anade(std::string("ENDE")); }

// True when a block of the phases 1 .. f ends at element k - 1.
bool estacion_contigua(const FasesBJ& fases, int f, int k) {
  for (int i = 1; i <= fases_validas(f); ++i)
    for (int b = 1; b <= bloques_validos(fases[i]); ++b)
      if (fases[i].barra_final[b] + 1 == k) return true;
  return false;
}

void fase_metal(const ModeloTableroBJ& m, const ProcesoConstructivo& p, int f) {
  const int N = m.elementos();
  const int n = m.num_vigas;
  const EtiquetasBJ etiquetas = m.etiquetas();
  abre_bloque(m, "Fase " + tx(f) + " del metal", "Fase " + tx(f) + " del metal");
  // The top connections are released at every station, whichever elements are erected, and both
  // slabs are declared flexible along the whole deck to match.
  for (int k = 1; k <= N + 1; ++k) libera_conexiones_superiores(m, k);
  if (m.con_losa_inferior)
    for (int k = 1; k <= N + 1; ++k)
      for (int g = 2; g <= n; ++g) libera_losa_inferior(m, etiquetas.losa_inferior(g, k));

  SeccionesBloqueBJ nombres;
  nombres.prefijo_viga = [](int) { return std::string("PC1Viga"); };
  nombres.losa_superior_flexible = [](int) { return true; };
  nombres.losa_inferior_flexible = [](int) { return true; };
  escribe_secciones_modelo_bj(m, nombres);

  std::vector<std::string> lineas;
  // The last steel phase skips this, so its slab bars and top connections stay in the model.
  if (f < p.num_fases_metal) {
    // The slabs are not cast yet: out with them and with the top connections.
    for (int k = 1; k <= N + 1; ++k) {
      for (int j = 1; j <= n + 1; ++j) desactiva(m, etiquetas.losa_superior(j, k), lineas);
      for (int g = 1; g <= n; ++g) desactiva(m, conexion_superior(m, g, k), lineas);
    }
    for (int k = 1; k <= N + 1; ++k)
      for (int j = 1; j <= n + 1; ++j) desactiva(m, etiquetas.losa_inferior(j, k), lineas);
  }
  // What is not yet erected. A station right after the erected part keeps its diaphragms and its
  // lower connections.
  for (int k = 1; k <= N + 1; ++k) {
    // With elements 1 to 10 erected, station 11 loses only its girder bars, while station 12 also
    // loses its diaphragms and lower connections. At k = N + 1 there is no girder element, so that
    // label finds no bar.
    if (elemento_en_fases_bj(p.fases_metal, f, k)) continue;
    for (int g = 1; g <= n; ++g) desactiva(m, etiquetas.viga(g, k), lineas);
    if (estacion_contigua(p.fases_metal, f, k)) continue;
    for (int q = 1; q <= m.num_perfiles; ++q)
      for (int g = 2; g <= n; ++g) desactiva(m, etiquetas.diafragma(q, g, k), lineas);
    for (int g = 1; g <= n; ++g)
      for (int j = 1; j <= conexiones(m, k) - 1; ++j)
        desactiva(m, etiquetas.conexion(j, g, k), lineas);
  }
  // The deactivations are gathered and appended in one go after the sections, just before the
  // block closes.
  m.destino().anade(lineas);
  cierra_bloque(m);
}

// The stage-table rows of a concrete phase: per element the section text of every girder.
void filas_tabla_fases(const ModeloTableroBJ& m, const std::string& encabezado,
                       const std::function<std::string(int)>& texto_elemento) {
  std::vector<std::string> filas{encabezado};
  const int N = m.elementos();
  filas.reserve(1 + static_cast<std::size_t>(N) * static_cast<std::size_t>(m.num_vigas));
  for (int k = 1; k <= N; ++k) {
    // The text is worked out once per element and repeated for each girder, so 40 elements and 2
    // girders give 80 equal-by-pairs rows after the heading. They go to the .FAS table and not to
    // the structure file.
    const std::string fila = entero_tabla_bj(k, 4) + texto_elemento(k);
    for (int g = 1; g <= m.num_vigas; ++g) filas.push_back(fila);
  }
  anade_lineas_k4_bj(BaseObra + ".FAS", filas);
}

void fase_losa_fondo(const ModeloTableroBJ& m, const ProcesoConstructivo& p, int f) {
  const int N = m.elementos();
  const auto& fases = p.fases_losa_fondo;
  const std::string etapa = "Fase " + tx(f) + " de la losa de fondo";
  abre_bloque(m, etapa, etapa);
  // This test and the one in prefijo_viga below must stay the same, or the table would name
  // another section than the model uses.
  filas_tabla_fases(m, "[FASE " + tx(f) + " FONDO]", [&](int k) {
    return elemento_en_fases_bj(fases, f, k) ? std::string(" PC2") : std::string(" PC1");
  });
  for (int k = 1; k <= N + 1; ++k) libera_conexiones_superiores(m, k);
  for (int k = 1; k <= N + 1; ++k)
    if (!estacion_en_fases_bj(fases, f, k))
      for (int g = 2; g <= m.num_vigas; ++g)
        libera_losa_inferior(m, m.etiquetas().losa_inferior(g, k));

  SeccionesBloqueBJ nombres;
  nombres.prefijo_viga = [&](int k) {
    return elemento_en_fases_bj(fases, f, k) ? std::string("PC2Viga") : std::string("PC1Viga");
  };
  nombres.losa_superior_flexible = [](int) { return true; };
  nombres.losa_inferior_flexible = [&](int k) { return !estacion_en_fases_bj(fases, f, k); };
  nombres.losa_inferior_todas_estaciones = true;
  escribe_secciones_modelo_bj(m, nombres);
  cierra_bloque(m);
}

void fase_losa_superior(const ModeloTableroBJ& m, const ProcesoConstructivo& p, int f) {
  const int N = m.elementos();
  const auto& fases = p.fases_losa_superior;
  const std::string etapa = "Fase " + tx(f) + " de la losa superior";
  abre_bloque(m, etapa, etapa);
  // Where the top slab is still missing, the girder already counts the bottom slab if the deck has
  // one (PC2); otherwise it is steel alone (PC1).
  const bool fondo = m.con_losa_inferior;
  filas_tabla_fases(m, "[FASE " + tx(f) + " SUPERIOR]", [&](int k) {
    return elemento_en_fases_bj(fases, f, k) ? std::string(" ELST0")
                                              : std::string(fondo ? " PC2" : " PC1");
  });
  for (int k = 1; k <= N + 1; ++k)
    if (!estacion_en_fases_bj(fases, f, k)) libera_conexiones_superiores(m, k);

  SeccionesBloqueBJ nombres;
  nombres.prefijo_viga = [&](int k) {
    return elemento_en_fases_bj(fases, f, k) ? std::string("ELST0Viga")
                                              : std::string(fondo ? "PC2Viga" : "PC1Viga");
  };
  nombres.losa_superior_flexible = [&](int k) { return !estacion_en_fases_bj(fases, f, k); };
  escribe_secciones_modelo_bj(m, nombres);
  cierra_bloque(m);
}

// Sets only the girder prefix, the same for all elements, and adds no releases or deactivations
// beyond those of abre_bloque.
void modelo_estado_limite(const ModeloTableroBJ& m, const std::string& nombre,
                          const std::string& estado, const std::string& prefijo) {
  abre_bloque(m, nombre, estado);
  SeccionesBloqueBJ nombres;
  nombres.prefijo_viga = [&](int) { return prefijo; };
  escribe_secciones_modelo_bj(m, nombres);
  cierra_bloque(m);
}

}  // namespace

bool elemento_en_fases_bj(const FasesBJ& fases, int f, int k) {
  for (int i = 1; i <= fases_validas(f); ++i)
    for (int b = 1; b <= bloques_validos(fases[i]); ++b)
      if (fases[i].barra_inicial[b] <= k && k <= fases[i].barra_final[b]) return true;
  return false;
}

bool estacion_en_fases_bj(const FasesBJ& fases, int f, int k) {
  for (int i = 1; i <= fases_validas(f); ++i)
    for (int b = 1; b <= bloques_validos(fases[i]); ++b)
      if (fases[i].barra_inicial[b] <= k && k <= fases[i].barra_final[b] + 1) return true;
  return false;
}

void escribe_fases_modelo_bj(const ModeloTableroBJ& m) {
  // A job without construction process has no phase of any kind.
  const auto sin_proceso = std::make_unique<ProcesoConstructivo>();
  const ProcesoConstructivo& p = m.proceso != nullptr ? *m.proceso : *sin_proceso;

  for (int f = 1; f <= fases_validas(p.num_fases_metal); ++f) fase_metal(m, p, f);
  {
    // Created after the steel phases, which write no rows, and before the slab phases, which
    // append to it. The inner scope ends the file object before those appends; if the file did not
    // open, the run goes on.
    TArchivoTexto tabla;
    crea_archivo(tabla, BaseObra + ".FAS");
    if (tabla.abierto()) tabla.cierra();
  }
  for (int f = 1; f <= fases_validas(p.num_fases_losa_fondo); ++f) fase_losa_fondo(m, p, f);
  for (int f = 1; f <= fases_validas(p.num_fases_losa_superior); ++f) fase_losa_superior(m, p, f);

  // These three blocks are written for every job, also for one without any construction phase.
  modelo_estado_limite(m, "Modelo de ELST0", "Modelo de ELS a tiempo cero", "ELST0Viga");
  modelo_estado_limite(m, "Modelo de ELSTINF", "Modelo de ELS a tiempo infinito", "ELSTINFViga");
  modelo_estado_limite(m, "Modelo de ELU", "Modelo de ELU", "ELUViga");

  muestra_accion(m, " ");
  muestra_paso(m, "Preproceso acabado");
}
