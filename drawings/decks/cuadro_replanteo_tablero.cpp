#include "drawings/decks/cuadro_replanteo_tablero.hpp"

// The table is laid out row by row: each cell is as wide as its own text, so the columns of one
// row need not line up with those of another; the heading block takes the widths of the last row.
// The rows are written first, then the rules, the frame and the heading block, which all need the
// widest row or the last row's cells.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr int kColumnasReplanteo = 19;
constexpr double kAnchoCaracterReplanteo = 0.2;  // text height 0.2 x width factor 1.0
constexpr double kPasoFilaReplanteo = 0.5;
constexpr std::size_t kLargoCeldaReplanteo = 17;
constexpr std::size_t kLargoCeldaSeccion = 7;

// Headings of the 19 columns (column 9 has none) and the unit under them.
struct ColumnaReplanteo {
  const char* cabecera;
  const char* unidad;            // nullptr: none
  double desplazamiento_unidad;  // how far left of the heading the unit starts
  bool opcional;
};
constexpr std::array<ColumnaReplanteo, kColumnasReplanteo> kColumnas = {{
    {"SECCION ", nullptr, 0.0, false}, {"X", "(m)", 0.2, false},
    {"Y", "(m)", 0.2, false},          {"Az", "(grad)", 0.4, false},
    {"Or", "(grad)", 0.4, false},      {"Z0", "(m)", 0.2, false},
    {"Z1", "(m)", 0.2, false},         {"Z2", "(m)", 0.2, false},
    {"", nullptr, 0.0, false},         {"CANTOS", nullptr, 0.0, true},
    {"C1", nullptr, 0.0, false},       {"C2", nullptr, 0.0, true},
    {"C3", nullptr, 0.0, true},        {"C4", nullptr, 0.0, true},
    {"ANCHOS", nullptr, 0.0, false},   {"D1", nullptr, 0.0, true},
    {"D2", nullptr, 0.0, true},        {"D3", nullptr, 0.0, true},
    {"D4", nullptr, 0.0, true},
}};

// The table state shared by the drawing steps of one table: which optional columns exist, the
// last row's cells and widths, the widest row.
struct EstadoCuadroReplanteo {
  std::array<bool, kColumnasReplanteo> existe{};
  std::array<std::string, kColumnasReplanteo> celdas;
  std::array<double, kColumnasReplanteo> anchos{};
  double ancho_ultima_fila = 0.0;
  double ancho_tabla = 0.0;
};
EstadoCuadroReplanteo estado_replanteo;

// " value " with three decimals.
std::string celda_real_replanteo(double v) {
  std::string t = " " + formatea_fijo(v, 3) + " ";
  if (t.size() > kLargoCeldaReplanteo) t.resize(kLargoCeldaReplanteo);
  return t;
}

// |cos| of the skew between the section line and the axis (1 for a square section).
double coseno_esviaje_replanteo(const Reg_SeccionTablero& s) {
  return std::abs(std::cos(calcula_angulo_relativo_rad(s.acimut_seccion, s.acimut_eje)));
}

// Which optional columns exist: those whose quantity sums to more than 0 over the deck.
void decide_columnas_replanteo(const Reg_SeccionesTablero& secciones) {
  std::array<double, kColumnasReplanteo> suma{};
  for (int i = 1; i <= secciones.numero_secciones; ++i) {
    const auto& g = secciones.secciones[i].geometria;
    suma[9] += g[5] + g[8];
    suma[11] += g[4] - g[3];
    suma[12] += g[5] - g[4];
    suma[13] += g[8];
    suma[15] += g[1] - g[2];
    suma[16] += g[2] - g[7];
    suma[17] += g[8] * g[9];
    suma[18] += g[7] - 2.0 * g[8] * g[9];
  }
  for (std::size_t k = 0; k < kColumnasReplanteo; ++k)
    estado_replanteo.existe[k] = !kColumnas[k].opcional || suma[k] > 0.0;
}

// The 19 cells of section i (0-based columns); a missing column and column 9 stay empty.
void celdas_seccion_replanteo(const Reg_SeccionesTablero& secciones, int i) {
  const Reg_SeccionTablero& s = secciones.secciones[i];
  const auto& g = s.geometria;
  const double c = coseno_esviaje_replanteo(s);
  std::array<double, kColumnasReplanteo> v{};
  v[1] = s.replanteo[2];
  v[2] = s.replanteo[3];
  v[3] = s.acimut_eje;
  v[4] = s.acimut_seccion;
  v[5] = s.replanteo[4];
  v[6] = s.replanteo[5];
  v[7] = s.replanteo[6];
  v[9] = std::abs(g[5] + g[8]);
  v[10] = std::abs(g[3]);
  v[11] = std::abs(g[4] - g[3]);
  v[12] = std::abs(g[5] - g[4]);
  v[13] = std::abs(g[8]);
  v[14] = std::abs(g[1] / c);
  v[15] = std::abs(g[1] / c - g[2] / c) / 2.0;
  v[16] = std::abs(g[2] / c - g[7] / c) / 2.0;
  v[17] = std::abs(g[8] * g[9]);
  v[18] = std::abs(g[7] / c - 2.0 * g[8] * g[9]);

  auto& celdas = estado_replanteo.celdas;
  celdas[0] = " " + std::to_string(i) + " ";
  if (celdas[0].size() > kLargoCeldaSeccion) celdas[0].resize(kLargoCeldaSeccion);
  for (std::size_t k = 1; k < kColumnasReplanteo; ++k) {
    celdas[k] = (k == 8 || !estado_replanteo.existe[k]) ? "" : celda_real_replanteo(v[k]);
  }
  double ancho = 0.0;
  for (std::size_t k = 0; k < kColumnasReplanteo; ++k) {
    estado_replanteo.anchos[k] = ancho_texto_cuadro(celdas[k], kAnchoCaracterReplanteo);
    ancho += estado_replanteo.anchos[k];
  }
  estado_replanteo.ancho_ultima_fila = ancho;
  estado_replanteo.ancho_tabla = std::max(estado_replanteo.ancho_tabla, ancho);
}

void pon_texto_replanteo(Reg_AtribDXF& atrib) {
  atrib.AnguloTexto = 0.0;
  atrib.AlturaTexto = 0.2;
  atrib.FactorAncho = 1.0;
  atrib.Entero2 = 1;
  atrib.Entero4 = 1;
  atrib.Entero7 = 1;
  atrib.Entero9 = -3;
}

// A text starting where it stands centred between `izquierda` and `izquierda + ancho`.
double centrado_replanteo(const std::string& texto, double izquierda, double ancho) {
  return izquierda + (ancho - ancho_texto_cuadro(texto, kAnchoCaracterReplanteo)) / 2.0;
}

}  // namespace

double ancho_texto_cuadro(const std::string& texto, double ancho_caracter) {
  return static_cast<double>(utf8_a_cp1252(texto).size()) * ancho_caracter;
}

void dibuja_cuadro_replanteo(TArchivoTexto& f, Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib,
                             int vanos, int divisiones) {
  // The count is checked against the table before anything is read or written; computed wide
  // so that absurd counts are refused rather than wrapped.
  const long long numero = std::max(1LL, static_cast<long long>(vanos) * divisiones + 1);
  inicializa_secciones_tablero(
      secciones, static_cast<int>(std::min<long long>(numero, std::numeric_limits<int>::max())));
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
  lee_secciones_tablero(vanos, divisiones, secciones);
  escribe_mensaje_menu("Cuadro Replanteo");
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
  escribe_rem_cdl(f, "CUADRO.REPLANTEO");

  const double x0 = 0.0;
  const double y0 = 0.0;
  const int n = secciones.numero_secciones;
  estado_replanteo = EstadoCuadroReplanteo{};
  atrib.AnguloTexto = 0.0;
  atrib.AlturaTexto = 0.2;
  atrib.FactorAncho = 1.0;
  atrib.Entero9 = -3;

  decide_columnas_replanteo(secciones);

  double y = y0;
  for (int i = 1; i <= n; ++i) {
    celdas_seccion_replanteo(secciones, i);
    atrib.Entero2 = 1;
    atrib.Entero4 = 1;
    atrib.Entero7 = 1;
    double x = x0;
    for (std::size_t k = 0; k < kColumnasReplanteo; ++k) {
      const std::string& celda = estado_replanteo.celdas[k];
      if (!celda.empty()) {
        atrib.Entero9 = -3;
        escribe_texto_cdl(f, celda, atrib, x, y);
      }
      x += estado_replanteo.anchos[k];
    }
    y -= kPasoFilaReplanteo;
  }

  // A rule under every fifth row.
  for (int fila = 5; fila <= n; fila += 5) {
    const double yf = y0 - kPasoFilaReplanteo * (fila - 1) - 0.2;
    escribe_linea_cdl(f, atrib, x0 - 0.5, yf, 0.0, x0 + estado_replanteo.ancho_tabla, yf, 0.0);
  }

  dibuja_marco_replanteo(f, atrib, n, y0, x0 - 0.5);
  dibuja_cabecera_replanteo(f, atrib, n, y0, x0);

  escribe_rem_final_cdl(f, "CUADRO.REPLANTEO");
  libera_secciones_tablero(secciones);
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
}

void dibuja_marco_replanteo(TArchivoTexto& f, const Reg_AtribDXF& atrib, int filas, double y0,
                            double xl) {
  Reg_AtribDXF a = atrib;
  const double xr = xl + 0.5 + estado_replanteo.ancho_tabla;
  const double yb = y0 - filas * kPasoFilaReplanteo;
  const double yt = y0 + 1.5;
  a.Entero2 = 5;
  a.Entero4 = 1;
  a.Entero7 = 5;
  escribe_linea_cdl(f, a, xl, yt, 0.0, xr, yt, 0.0);
  escribe_linea_cdl(f, a, xl, y0 + 0.5, 0.0, xr, y0 + 0.5, 0.0);
  escribe_linea_cdl(f, a, xl, yb, 0.0, xr, yb, 0.0);
  escribe_linea_cdl(f, a, xl, yt, 0.0, xl, yb, 0.0);
  escribe_linea_cdl(f, a, xr, yt, 0.0, xr, yb, 0.0);

  pon_texto_replanteo(a);
  escribe_texto_cdl(
      f, "NOTA: LA ORIENTACION ES EL AZIMUT DE LAS SECCIONES EN LAS QUE SE DEFINE EL REPLANTEO", a,
      xl, yb - 0.5);
}

void dibuja_cabecera_replanteo(TArchivoTexto& f, const Reg_AtribDXF& atrib, int filas, double y0,
                               double x0) {
  Reg_AtribDXF a = atrib;
  const auto& anchos = estado_replanteo.anchos;
  const double abajo = y0 - filas * kPasoFilaReplanteo;
  const double arriba = y0 + 1.5;
  auto texto = [&](const std::string& t, double x, double y) {
    pon_texto_replanteo(a);
    escribe_texto_cdl(f, t, a, x, y);
  };
  auto regla = [&](double x, int color) {
    a.Entero2 = color;
    a.Entero4 = 1;
    a.Entero7 = color;
    escribe_linea_cdl(f, a, x, arriba, 0.0, x, abajo, 0.0);
  };

  const std::string titulo = "CUADRO DE REPLANTEO";
  texto(titulo, centrado_replanteo(titulo, x0 - 0.5, estado_replanteo.ancho_ultima_fila + 0.5),
        y0 + 1.65);
  texto(kColumnas[0].cabecera, centrado_replanteo(kColumnas[0].cabecera, x0 - 0.5, anchos[0] + 0.5),
        y0 + 1.0);
  regla(x0 + anchos[0], 5);

  double izquierda = x0 + anchos[0];
  for (std::size_t k = 1; k < kColumnasReplanteo; ++k) {
    const ColumnaReplanteo& c = kColumnas[k];
    const double derecha = izquierda + anchos[k];
    if (k != 8 && estado_replanteo.existe[k]) {
      const double x = centrado_replanteo(c.cabecera, izquierda, anchos[k]);
      texto(c.cabecera, x, y0 + 1.0);
      if (c.unidad != nullptr) texto(c.unidad, x - c.desplazamiento_unidad, y0 + 0.73);
      if (k + 1 < kColumnasReplanteo) regla(derecha, 3);
    }
    izquierda = derecha;
  }
}
