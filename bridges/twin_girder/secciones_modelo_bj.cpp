/*
 * Gives bars of the 3D model their named sections, outlines the deck surface and collects bars
 * into named groups, appending everything to m.destino(). A label is built from member, girder and
 * station, looked up in m.barras, and the bar number found there is what gets written, so the
 * listing has to be filled beforehand. escribe_secciones_iniciales_bj chains the three parts and
 * closes the block, while escribe_secciones_modelo_bj also accepts other names through the
 * callbacks of SeccionesBloqueBJ.
 */
#include "bridges/twin_girder/secciones_modelo_bj.hpp"

#include <array>
#include <string>
#include <vector>

#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"

namespace {

std::string tx(int v) { return std::to_string(v); }

void muestra_accion(const ModeloTableroBJ& m, const std::string& texto) {
  muestra_en_salida(m.barra_accion != nullptr ? m.barra_accion : salida_estado_principal(), texto);
}

// The section line of bar `etiqueta`; a bar the listing lacks is reported and not written.
void seccion_barra(const ModeloTableroBJ& m, int etiqueta, std::string_view inicial,
                   std::string_view final_) {
  if (const BarraListadoBJ* b = m.barras.busca_avisando(etiqueta))
    escribe_seccion_barra_bj(m.destino(), inicial, final_, false, b->numero);
}

// The same, silent: only a bar found is named.
void seccion_si_existe(const ModeloTableroBJ& m, int etiqueta, std::string_view inicial,
                       std::string_view final_) {
  if (const BarraListadoBJ* b = m.barras.busca(etiqueta))
    escribe_seccion_barra_bj(m.destino(), inicial, final_, false, b->numero);
}

// Shafts of interior support s.
int fustes(const ModeloTableroBJ& m, int s) {
  // A support number outside 1 .. kMaxApoyosPilas counts as having no shafts, which keeps the
  // index in range and makes the shaft loops run zero times.
  return s >= 1 && s <= kMaxApoyosPilas ? m.num_fustes[s] : 0;
}

bool en_losa_inferior(const ModeloTableroBJ& m, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < m.losa_inferior.size() && m.losa_inferior[k];
}

// The bar numbers of the labels found, in order.
void anade_si_existe(const ModeloTableroBJ& m, int etiqueta, std::vector<std::string>& numeros) {
  // A label that is not found leaves no placeholder, so positions in the list do not correspond to
  // stations.
  if (const BarraListadoBJ* b = m.barras.busca(etiqueta)) numeros.push_back(b->numero);
}

void escribe_grupo(const ModeloTableroBJ& m, const std::string& grupo,
                   const std::vector<std::string>& numeros) {
  m.destino().anade(lineas_grupo_barras_bj(grupo, numeros));
}

}  // namespace

void escribe_secciones_modelo_bj(const ModeloTableroBJ& m, const SeccionesBloqueBJ& nombres) {
  const int N = m.elementos();
  const int n = m.num_vigas;
  const EtiquetasBJ etiquetas = m.etiquetas();
  // Connections.
  muestra_accion(m, "Asignando secciones de Conexiones");
  for (int k = 1; k <= N + 1; ++k) {
    // The vector is indexed by the station itself, counted from 1; stations beyond its end have no
    // connections.
    const int conexiones =
        static_cast<std::size_t>(k) < m.NumeroConexiones.size() ? m.NumeroConexiones[k] : 0;
    for (int j = 1; j <= conexiones; ++j)
      for (int g = 1; g <= n; ++g)
        seccion_barra(m, etiquetas.conexion(j, g, k), "Conexion", "Conexion");
  }
  // Lintels: their labels are sought beyond the lintel's own bars, so silently.
  for (int s = 1; s <= m.vanos - 1; ++s) {
    // With 2 shafts and 2 girders j runs to 4, and the last candidate goes from Seccion4 to
    // Seccion5. The end name of bar j is the start name of bar j + 1, so neighbours meet in the
    // same section.
    muestra_accion(m, "Asignando secciones del dintel " + tx(s));
    for (int j = 1; j <= fustes(m, s) + n; ++j)
      seccion_si_existe(m, EtiquetasBJ::dintel(s, j), "Dintel" + tx(s) + "Seccion" + tx(j),
                        "Dintel" + tx(s) + "Seccion" + tx(j + 1));
  }
  // Pier shafts.
  for (int s = 1; s <= m.vanos - 1; ++s) {
    muestra_accion(m, "Asignando secciones de pila " + tx(s));
    for (int j = 1; j <= fustes(m, s); ++j) {
      const std::string pila = "Pila" + tx(s) + "Fuste" + tx(j);
      seccion_barra(m, EtiquetasBJ::pila(s, j), pila + "Sup", pila + "Inf");
    }
  }
  // Girders: prefix + girder + "Sec" + station, at both ends.
  std::string inicial, final_;
  for (int k = 1; k <= N; ++k) {
    muestra_accion(m, "Asignando secciones de vigas longitudinales en sección " + tx(k));
    // Both ends take the prefix of element k, even where element k + 1 has another one. With the
    // default prefix, girder 2 in element 3 goes from ELST0Viga2Sec3 to ELST0Viga2Sec4.
    const std::string prefijo = nombres.prefijo_viga ? nombres.prefijo_viga(k) : "ELST0Viga";
    const std::string seccion = "Sec" + tx(k), siguiente = "Sec" + tx(k + 1);
    for (int g = 1; g <= n; ++g) {
      const std::string viga = tx(g);
      ((inicial = prefijo) += viga) += seccion;
      ((final_ = prefijo) += viga) += siguiente;
      seccion_barra(m, etiquetas.viga(g, k), inicial, final_);
    }
  }
  // Top slab: the two cantilevers first, then the strips between girders.
  for (int k = 1; k <= N + 1; ++k) {
    muestra_accion(m, "Asignando secciones de losa superior en sección " + tx(k));
    // The callback is tested before the call because an empty std::function throws when invoked;
    // an empty one means not flexible.
    const bool flexible = nombres.losa_superior_flexible && nombres.losa_superior_flexible(k);
    const std::string voladizo = flexible ? kLosaFlexibleBJ : "Voladizo" + tx(k);
    const std::string interior = flexible ? kLosaFlexibleBJ : "VigaTrans" + tx(k);
    seccion_barra(m, etiquetas.losa_superior(1, k), voladizo, voladizo);
    seccion_barra(m, etiquetas.losa_superior(n + 1, k), voladizo, voladizo);
    for (int j = 2; j <= n; ++j)
      seccion_barra(m, etiquetas.losa_superior(j, k), interior, interior);
  }
  // Bottom slab.
  if (m.con_losa_inferior) {
    for (int k = 1; k <= N + 1; ++k) {
      const std::string texto = "Asignando secciones de losa inferior en sección " + tx(k);
      muestra_accion(m, texto);
      const bool todas = nombres.losa_inferior_todas_estaciones;
      // The stretch filter comes before the lookup because seccion_barra would report a missing
      // bar at each station without bottom slab. With todas the filter is off, hence the silent
      // lookup below.
      if (!todas && !en_losa_inferior(m, k)) continue;
      muestra_accion(m, texto);
      const bool flexible = nombres.losa_inferior_flexible && nombres.losa_inferior_flexible(k);
      const std::string nombre = flexible ? kLosaFlexibleBJ : "LosaInferior" + tx(k);
      for (int g = 2; g <= n; ++g) {
        if (todas)
          seccion_si_existe(m, etiquetas.losa_inferior(g, k), nombre, nombre);
        else
          seccion_barra(m, etiquetas.losa_inferior(g, k), nombre, nombre);
      }
    }
  }
  // Diaphragm profiles, at the stations that carry them.
  for (int k = 1; k <= N + 1; ++k)
    for (int p = 1; p <= m.num_perfiles && m.con_diafragmas(k); ++p) {
      muestra_accion(m, "Asignado secciones de perfil " + tx(p) + " de diafragma en sección " +
                            tx(k));
      const std::string nombre = "Diafragma" + tx(p) + "Secc" + tx(k);
      for (int g = 2; g <= n; ++g) seccion_barra(m, etiquetas.diafragma(p, g, k), nombre, nombre);
    }
}

void escribe_superficie_tablero_bj(const ModeloTableroBJ& m) {
  muestra_accion(m, "Creando superficie de tablero");
  const int N = m.elementos();
  const TablaReplanteo& r = *m.replanteo;
  // One level serves the plane and the whole outline, since the depth is read at the last station
  // only: a depth of 0.25 there gives 99.75 at each point.
  const double z = 100.0 - lee_valor_cdg_bj(BaseObra, N + 1, 12);
  std::vector<std::string> lineas = {
      "", linea_plano_tablero_bj(r[1][kReplanteoBordeIzqX], r[1][kReplanteoBordeIzqY], z), ""};
  std::vector<std::array<double, 3>> contorno;
  contorno.reserve(2 * static_cast<std::size_t>(N + 1));
  for (int k = 1; k <= N + 1; ++k)
    contorno.push_back({r[k][kReplanteoBordeDerX], r[k][kReplanteoBordeDerY], z});
  // The left edge is walked backwards so that the outline goes once round the deck; in forward
  // order it would jump from the far end back to the start and cross itself.
  for (int k = N + 1; k >= 1; --k)
    contorno.push_back({r[k][kReplanteoBordeIzqX], r[k][kReplanteoBordeIzqY], z});
  for (std::string& l : lineas_superficie_tablero_bj(contorno)) lineas.push_back(std::move(l));
  m.destino().anade(lineas);
}

void escribe_grupos_barras_bj(const ModeloTableroBJ& m) {
  muestra_accion(m, "Creando subsistemas");
  const int N = m.elementos();
  const int n = m.num_vigas;
  const EtiquetasBJ etiquetas = m.etiquetas();
  // The lambdas and loops below share this buffer, so it is cleared before each group is
  // collected; otherwise a group would also contain the bars of the previous one.
  std::vector<std::string> numeros;
  const auto viga = [&](const std::string& grupo, int g) {
    numeros.clear();
    for (int k = 1; k <= N; ++k) anade_si_existe(m, etiquetas.viga(g, k), numeros);
    escribe_grupo(m, grupo, numeros);
  };
  // Members between girders g - 1 and g, station by station: `etiqueta` (g, k).
  const auto entre_vigas = [&](const std::string& grupo, const auto& etiqueta) {
    numeros.clear();
    for (int k = 1; k <= N + 1; ++k)
      for (int g = 2; g <= n; ++g) anade_si_existe(m, etiqueta(g, k), numeros);
    escribe_grupo(m, grupo, numeros);
  };
  viga("VIGA IZQUIERDA", 1);
  viga("VIGA DERECHA", n);
  // Integer division picks the middle girder for odd n (3 gives 2, 5 gives 3) and, for even n, the
  // one just past the middle (4 gives 3).
  if (n >= 3) viga("VIGA CENTRAL", n / 2 + 1);
  numeros.clear();
  for (int k = 1; k <= N + 1; ++k)
    for (int j = 1; j <= n + 1; ++j) anade_si_existe(m, etiquetas.losa_superior(j, k), numeros);
  escribe_grupo(m, "LOSA SUPERIOR", numeros);
  if (m.con_losa_inferior)
    entre_vigas("LOSA INFERIOR", [&](int g, int k) { return etiquetas.losa_inferior(g, k); });
  // Groups are made for the first two profiles at most, although the section lines cover all
  // num_perfiles.
  for (int p = 1; p <= 2 && p <= m.num_perfiles; ++p)
    entre_vigas("PERFIL " + tx(p) + " DE DIAFRAGMA",
                [&](int g, int k) { return etiquetas.diafragma(p, g, k); });
  numeros.clear();
  for (int s = 1; s <= m.vanos - 1; ++s)
    for (int j = 1; j <= fustes(m, s) + n; ++j)
      anade_si_existe(m, EtiquetasBJ::dintel(s, j), numeros);
  for (int s = 1; s <= m.vanos - 1; ++s)
    for (int j = 1; j <= fustes(m, s); ++j) anade_si_existe(m, EtiquetasBJ::pila(s, j), numeros);
  escribe_grupo(m, "PILAS Y DINTELES", numeros);
  numeros.clear();
  // Support i stands at station (i - 1) * divisiones + 1: with 3 spans of 10 divisions, stations
  // 1, 11, 21 and 31. Only connection 1 of each girder enters the group.
  for (int i = 1; i <= m.vanos + 1; ++i)
    for (int g = 1; g <= n; ++g)
      anade_si_existe(m, etiquetas.conexion(1, g, (i - 1) * m.divisiones + 1), numeros);
  escribe_grupo(m, "APOYOS", numeros);
}

// A default SeccionesBloqueBJ has empty callbacks, which selects the initial names. ENDE has to
// come last, since it closes the block the three calls append to.
void escribe_secciones_iniciales_bj(const ModeloTableroBJ& m) {
  escribe_secciones_modelo_bj(m, SeccionesBloqueBJ{});
  escribe_superficie_tablero_bj(m);
  escribe_grupos_barras_bj(m);
  m.destino().anade(std::vector<std::string>{"", " ", "ENDE"});
}
