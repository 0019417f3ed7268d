/*
 * Draws the marks used on deck drawings: dimension brackets with their texts, and symbols kept as
 * tables of line segments. A symbol is copied from its table into the caller's point record,
 * turned and moved there in place, written out as lines and then copied in afresh, so the record
 * ends holding the untransformed shape. Dimension routines write the bracket first, then the end
 * marks, the dimension line and the text. All of them share one attribute record that each helper
 * changes and leaves changed, so colours and text sizes must be set again after a helper that
 * alters them.
 */
#include "drawings/decks/simbolos_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/numericos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/simbolo_bandera.hpp"

namespace {

// The tip lies at the origin, so the point a caller places is the tip, and the body runs back to x
// = -0.4. The horizontal lines fill the head at steps of 0.01 in y, each starting on the sloping
// edge: at y = 0.02 the edge is at -0.02 x 0.4 / 0.0617 = -0.1297.
constexpr SegmentoSimbolo FlechaSimbolo[] = {
    {-0.0001, 0, -0.4, 0},          {-0.1297, 0.02, -0.4, 0.02},  {-0.2593, 0.04, -0.4, 0.04},
    {-0.389, 0.06, -0.4, 0.06},     {-0.1296, -0.02, -0.4, -0.02}, {-0.2593, -0.04, -0.4, -0.04},
    {-0.3889, -0.06, -0.4, -0.06},  {-0.0649, 0.01, -0.4, 0.01},  {-0.1945, 0.03, -0.4, 0.03},
    {-0.3242, 0.05, -0.4, 0.05},    {-0.0648, -0.01, -0.4, -0.01}, {-0.1945, -0.03, -0.4, -0.03},
    {-0.3241, -0.05, -0.4, -0.05},  {-0.4, -0.15, -0.4, 0.15},    {0, 0, -0.4, 0.0617},
    {0, 0, -0.4, -0.0617}};

constexpr SegmentoSimbolo TrazoSimbolo[] = {{0, 0.15, 0, -0.15}};

// The same arrowhead set back by 0.1 to leave room for the circle: the fill line that starts at
// -0.1297 in the plain arrow starts here at -0.2297.
constexpr SegmentoSimbolo FlechaCirculoSimbolo[] = {
    {-0.1, 0, -0.5, -0.0617},       {-0.1, 0, -0.5, 0.0617},      {-0.5, -0.15, -0.5, 0.15},
    {-0.1001, 0, -0.5, 0},          {-0.2297, 0.02, -0.5, 0.02},  {-0.3593, 0.04, -0.5, 0.04},
    {-0.489, 0.06, -0.5, 0.06},     {-0.2296, -0.02, -0.5, -0.02}, {-0.3593, -0.04, -0.5, -0.04},
    {-0.4889, -0.06, -0.5, -0.06},  {-0.1649, 0.01, -0.5, 0.01},  {-0.2945, 0.03, -0.5, 0.03},
    {-0.4242, 0.05, -0.5, 0.05},    {-0.1648, -0.01, -0.5, -0.01}, {-0.2945, -0.03, -0.5, -0.03},
    {-0.4241, -0.05, -0.5, -0.05}};

// Segments 1-30 are the hatch, 31-37 the outline.
constexpr SegmentoSimbolo FlechaGruesaSimbolo[] = {
    {-0.1118, -0.137, -0.4951, 0.2463},   {-0.1436, -0.1759, -0.4977, 0.1781},
    {-0.1754, -0.2149, -0.4977, 0.1074},  {-0.2072, -0.2538, -0.4977, 0.0367},
    {-0.239, -0.2927, -0.4977, -0.034},   {-0.2707, -0.3317, -0.4977, -0.1047},
    {-0.3025, -0.3706, -0.3687, -0.3044}, {-0.4268, -0.2463, -0.4977, -0.1754},
    {-0.3343, -0.4095, -0.3687, -0.3751}, {-0.4975, -0.2463, -0.4977, -0.2461},
    {-0.1277, -0.1565, -0.4977, 0.2135},  {-0.1595, -0.1954, -0.4977, 0.1428},
    {-0.1913, -0.2343, -0.4977, 0.0721},  {-0.2231, -0.2733, -0.4977, 0.0014},
    {-0.2548, -0.3122, -0.4977, -0.0693}, {-0.2866, -0.3511, -0.3687, -0.2691},
    {-0.3915, -0.2463, -0.4977, -0.1401}, {-0.3184, -0.3901, -0.3687, -0.3398},
    {-0.4622, -0.2463, -0.4977, -0.2108}, {-0.3502, -0.429, -0.3687, -0.4105},
    {-0.3661, -0.4485, -0.3687, -0.4458}, {-0.0801, -0.0981, -0.4244, 0.2463},
    {-0.0483, -0.0591, -0.3687, 0.2613},  {-0.0165, -0.0202, -0.3687, 0.332},
    {-0.151, 0.185, -0.3687, 0.4027},     {-0.0959, -0.1175, -0.4598, 0.2463},
    {-0.0642, -0.0786, -0.3891, 0.2463},  {-0.0324, -0.0397, -0.3687, 0.2966},
    {-0.0006, -0.0008, -0.3687, 0.3673},  {-0.3081, 0.3774, -0.3687, 0.438},
    {-0.4977, -0.2463, -0.4977, 0.2463},  {-0.3687, 0.2463, -0.3687, 0.4517},
    {0, 0, -0.3687, -0.4517},             {0, 0, -0.3687, 0.4517},
    {-0.4977, -0.2463, -0.3687, -0.2463}, {-0.3687, -0.4517, -0.3687, -0.2463},
    {-0.4977, 0.2463, -0.3687, 0.2463}};

// The segments at the head of the hatch are drawn in colour 5, the others in colour 1.
constexpr int SegmentosTramaSimbolo = 30;

// Fills the record: points 2k-1 and 2k are segment k, the count twice the number of points.
template <std::size_t N>
void rellena_simbolo(Reg_Simbolos& s, const SegmentoSimbolo (&segmentos)[N], double cx = 0.0,
                     double cy = 0.0, double radio = 0.0) {
  // Indexes points, not segments, and is raised before each store because the record's arrays
  // start at 1. Both arrays must have room for 2N points, which is 74 for the 37 segments of the
  // block arrow.
  int k = 0;
  for (const SegmentoSimbolo& g : segmentos) {
    ++k;
    s.x[k] = g.x1;
    s.y[k] = g.y1;
    ++k;
    s.x[k] = g.x2;
    s.y[k] = g.y2;
  }
  // With 16 segments k ends at 32 and 64 is stored; puntos_simbolo halves that to get the 32
  // points back. The two must change together.
  s.numero_puntos = 2 * k;
  s.centro_x = cx;
  s.centro_y = cy;
  s.radio = radio;
}

int puntos_simbolo(const Reg_Simbolos& s) { return s.numero_puntos / 2; }

// Turns the record by `angulo`, moves it to (x, y) and draws its segments.
void coloca_y_dibuja_simbolo(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& s, double x,
                             double y, double angulo, bool girar, bool color_unico) {
  const int n = puntos_simbolo(s);
  // Turning goes before moving because the turn is about the origin; in the other order the symbol
  // would swing away from (x, y).
  if (girar) gira_puntos_simbolo(s.centro_x, s.centro_y, n, angulo, s.radio, s.x, s.y);
  traslada_puntos_simbolo(s.centro_x, s.centro_y, n, x, y, s.radio, s.x, s.y);
  atrib.Entero4 = 1;
  for (int k = 1; k + 1 <= n; k += 2) {
    // k is the first point of a segment, so (k + 1) / 2 is the segment number: k = 59 gives 30 and
    // colour 5, k = 61 gives 31 and colour 1. The position in the table therefore decides the
    // colour.
    const int color = color_unico ? 6 : ((k + 1) / 2 <= SegmentosTramaSimbolo ? 5 : 1);
    atrib.Entero2 = color;
    atrib.Entero7 = color;
    escribe_linea_cdl(f, atrib, s.x[k], s.y[k], 0.0, s.x[k + 1], s.y[k + 1], 0.0);
  }
}

// The width of a dimension text as the drawings reckon it: characters x height x factor.
double largo_texto_cota(const std::string& texto, const Reg_AtribDXF& atrib) {
  return static_cast<double>(texto.size()) * atrib.AlturaTexto * atrib.FactorAncho;
}

// Must run before largo_texto_cota, which reads the height and the factor from the record, and
// again after dibuja_trazo_cota, which leaves colour 5 behind.
void atributos_texto_cota(Reg_AtribDXF& atrib, double altura) {
  atrib.Entero2 = 1;
  atrib.Entero7 = 1;
  atrib.AlturaTexto = altura;
  atrib.FactorAncho = 1.0;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0.0;
}

// The bracket from xi to xd hanging 0.04 under y, with its two outward ticks.
void dibuja_corchete(TArchivoTexto& f, Reg_AtribDXF& atrib, double xi, double xd, double y) {
  atributos_texto_cota(atrib, 0.2);
  escribe_linea_cdl(f, atrib, xi - 0.05, y, 0.0, xi, y - 0.04, 0.0);
  escribe_linea_cdl(f, atrib, xi, y - 0.04, 0.0, xd, y - 0.04, 0.0);
  escribe_linea_cdl(f, atrib, xd, y - 0.04, 0.0, xd + 0.05, y, 0.0);
}

// Text height and extension of the dimension line by the size code.
double altura_cota(double codigo_tamano) { return codigo_tamano == 2.0 ? 0.1 : 0.2; }

}  // namespace

void dibuja_trazo_cota(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double a,
                       double codigo_tamano) {
  // These are half lengths, since the strokes run to both sides of (x, y): the default mark is 0.6
  // long along the line. The size code is compared exactly, so a value such as 2.5 also gets the
  // default.
  double largo = 0.3;
  double corto = 0.06;
  if (codigo_tamano == 2.0) {
    largo = 0.15;
    corto = 0.03;
  } else if (codigo_tamano == 3.0) {
    largo = 0.075;
    corto = 0.03;
  } else if (codigo_tamano == 4.0) {
    largo = 0.05;
    corto = 0.02;
  } else if (codigo_tamano == 5.0) {
    largo = 0.06;
    corto = 0.012;
  }
  atrib.Entero2 = 1;
  atrib.Entero7 = 1;
  escribe_linea_cdl(f, atrib, x + largo * std::cos(a), y + largo * std::sin(a), 0.0,
                    x - largo * std::cos(a), y - largo * std::sin(a), 0.0);
  // On a horizontal line (a = 0) and on a vertical one (a = pi/2) this gives pi/4, a slanting
  // stroke; at a = pi/4 it gives 0, a horizontal one.
  const double b = std::fabs(std::numbers::pi / 4.0 - a);
  atrib.Entero2 = 5;
  atrib.Entero7 = 5;
  escribe_linea_cdl(f, atrib, x + corto * std::cos(b), y + corto * std::sin(b), 0.0,
                    x - corto * std::cos(b), y - corto * std::sin(b), 0.0);
}

void dibuja_ancho_con_cota(TArchivoTexto& f, Reg_AtribDXF& atrib,
                           const Reg_ExtremosDibujo& extremos, double x, double y, double w,
                           double angulo, double codigo_tamano, bool con_cota) {
  const double xl = x - w / 2.0;
  dibuja_corchete(f, atrib, xl, xl + w, y);
  if (!con_cota) return;
  const double yd = extremos[2] - 0.4;
  dibuja_trazo_cota(f, atrib, xl, yd, angulo, codigo_tamano);
  dibuja_trazo_cota(f, atrib, xl + w, yd, angulo, codigo_tamano);
  // Serves both as text height and as the distance the dimension line runs past the end marks.
  // Only code 2 gives 0.1; codes 3, 4 and 5 shrink the marks but keep 0.2.
  const double e = altura_cota(codigo_tamano);
  atributos_texto_cota(atrib, e);
  const std::string texto = formatea_fijo(w, 2);
  const double lt = largo_texto_cota(texto, atrib);
  // Text as wide as w still counts as fitting. With w = 0.5 and height 0.2, "0.50" measures 4 x
  // 0.2 = 0.8 and does not fit, so the text starts at xl - 1.0 and the line is lengthened to the
  // left to run under it. With w = 1.0 and height 0.1 it measures 0.4 and is centred, starting at
  // xl + 0.3.
  const bool no_cabe = lt > w;
  escribe_linea_cdl(f, atrib, no_cabe ? xl - e - lt : xl - e, yd, 0.0, xl + w + e, yd, 0.0);
  escribe_texto_cdl(f, texto, atrib, no_cabe ? xl - (e + lt) : xl + std::fabs(w - lt) / 2.0,
                    yd + 0.07);
}

void dibuja_dos_anchos_con_cota(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                const Reg_ExtremosDibujo& extremos, double d, double y, double b,
                                double a, double angulo, double codigo_tamano, bool con_cota) {
  dibuja_corchete(f, atrib, d - b, d + a, y);
  if (!con_cota) return;
  const double yd = extremos[2] - 0.4;
  const double e = altura_cota(codigo_tamano);

  // Left width b, from d - b to d.
  dibuja_trazo_cota(f, atrib, d - b, yd, angulo, codigo_tamano);
  dibuja_trazo_cota(f, atrib, d, yd, angulo, codigo_tamano);
  atributos_texto_cota(atrib, e);
  const std::string texto_b = formatea_fijo(b, 2);
  const double lt_b = largo_texto_cota(texto_b, atrib);
  const bool b_no_cabe = lt_b > b;
  // A text that does not fit goes out to the left, away from the right width, so that it stays
  // clear of the other dimension's text.
  escribe_linea_cdl(f, atrib, b_no_cabe ? d - b - e - lt_b : d - b - e, yd, 0.0, d + e, yd, 0.0);
  escribe_texto_cdl(f, texto_b, atrib,
                    b_no_cabe ? (d - b) - (lt_b + e) : d - b + std::fabs(b - lt_b) / 2.0,
                    yd + 0.07);

  // Right width a, from d to d + a.
  dibuja_trazo_cota(f, atrib, d + a, yd, angulo, codigo_tamano);
  dibuja_trazo_cota(f, atrib, d, yd, angulo, codigo_tamano);
  // Needed again because the end marks just drawn left colour 5 in the record.
  atributos_texto_cota(atrib, e);
  const std::string texto_a = formatea_fijo(a, 2);
  const double lt_a = largo_texto_cota(texto_a, atrib);
  const bool a_no_cabe = lt_a > a;
  // Mirrors the left side: the text moves out to the right. For a = 0.5 and height 0.2 it starts
  // at d + 0.7 and ends with the line at d + 1.5. The line then starts at d itself, without the
  // overlap of e to the left.
  if (a_no_cabe) {
    escribe_linea_cdl(f, atrib, d, yd, 0.0, d + a + e + lt_a, yd, 0.0);
  } else {
    escribe_linea_cdl(f, atrib, d - e, yd, 0.0, d + a + e, yd, 0.0);
  }
  escribe_texto_cdl(f, texto_a, atrib, a_no_cabe ? d + a + e : d + std::fabs(a - lt_a) / 2.0,
                    yd + 0.07);
}

double ajusta_factor_ancho_texto(const std::string& texto, Reg_AtribDXF& atrib, double ancho_texto,
                                 double ancho_disponible, double factor, double ancho_caracter) {
  // Characters past the twelfth are left out of the recomputed width, so for a longer text the
  // returned value is that of its first 12.
  const std::size_t caracteres = std::min<std::size_t>(texto.size(), 12);
  if (caracteres == 0) {
    // Nothing to narrow: an empty text has no width, whatever the room.
    atrib.FactorAncho = factor;
    return 0.0;
  }
  // The first test uses the caller's width as given; a text that already fits returns it
  // unchanged. Later widths come from ancho_caracter, so both must be in the same units.
  double t = ancho_texto;
  double f = factor;
  // The small margin keeps a factor that has come down to the floor by steps of 0.01 from
  // taking one step more through rounding.
  while (t >= ancho_disponible - 0.02 && f - 0.01 >= kFactorAnchoMinimoTexto - 1e-9) {
    // Ten characters of width 0.1, starting at width 1.0 and factor 1.0 with 0.955 available, have
    // a limit of 0.935: the factor drops seven times to 0.93, where the width 0.93 is below it.
    f -= 0.01;
    t = static_cast<double>(caracteres) * ancho_caracter * f;
  }
  atrib.FactorAncho = f;
  return t;
}

void define_simbolo_flecha(Reg_Simbolos& simbolos) { rellena_simbolo(simbolos, FlechaSimbolo); }

void define_simbolo_trazo(Reg_Simbolos& simbolos) { rellena_simbolo(simbolos, TrazoSimbolo); }

// The circle spans x from -0.1 to 0, so it touches the insertion point on one side and the arrow
// tip on the other.
void define_simbolo_flecha_circulo(Reg_Simbolos& simbolos) {
  rellena_simbolo(simbolos, FlechaCirculoSimbolo, -0.05, 0.0, 0.05);
}

void define_simbolo_flecha_gruesa(Reg_Simbolos& simbolos) {
  rellena_simbolo(simbolos, FlechaGruesaSimbolo);
}

void define_simbolo_bandera_arriba(Reg_Simbolos& simbolos) {
  rellena_simbolo(simbolos, kSegmentosBanderaCorte);
}

void define_simbolo_bandera_abajo(Reg_Simbolos& simbolos) {
  // The flag up mirrored in the x axis, its segments in the reverse order.
  constexpr std::size_t n = std::size(kSegmentosBanderaCorte);
  SegmentoSimbolo abajo[n];
  for (std::size_t k = 0; k < n; ++k) {
    // Colours go by segment position, so this reversed reading decides which segments of the flag
    // fall among the first 30.
    const SegmentoSimbolo& g = kSegmentosBanderaCorte[n - 1 - k];
    abajo[k] = {g.x1, -g.y1, g.x2, -g.y2};
  }
  rellena_simbolo(simbolos, abajo);
}

void dibuja_simbolo_codigo(TArchivoTexto& f, double angulo, double x, double y,
                           Reg_Simbolos& simbolos, Reg_AtribDXF& atrib, int codigo) {
  // Kept as a pointer because the same definition is loaded twice, before drawing and after it. An
  // unknown code throws before the record is touched or anything is written.
  void (*define)(Reg_Simbolos&) = nullptr;
  switch (codigo) {
    case 1: define = define_simbolo_flecha; break;
    case 2: define = define_simbolo_trazo; break;
    case 5: define = define_simbolo_flecha_circulo; break;
    default:
      throw ErrorRango("Símbolo de código " + std::to_string(codigo) + " desconocido");
  }
  define(simbolos);
  coloca_y_dibuja_simbolo(f, atrib, simbolos, x, y, angulo, true, true);
  // The centre has already been turned and moved with the points, and the circle takes the colour
  // 6 left by the segments. Reloading the definition earlier would put the circle back near the
  // origin.
  if (simbolos.radio != 0.0) {
    atrib.Radio = simbolos.radio;
    escribe_circulo_cdl(f, atrib, simbolos.centro_x, simbolos.centro_y, 0.0);
  }
  define(simbolos);
}

// The record is filled again after drawing because the move changed its points; without that a
// later reader would find them shifted by (x, y).
void dibuja_flecha_gruesa(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos, double x,
                          double y) {
  define_simbolo_flecha_gruesa(simbolos);
  coloca_y_dibuja_simbolo(f, atrib, simbolos, x, y, 0.0, false, false);
  define_simbolo_flecha_gruesa(simbolos);
}

void dibuja_bandera_arriba(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos, double x,
                           double y, double angulo) {
  define_simbolo_bandera_arriba(simbolos);
  coloca_y_dibuja_simbolo(f, atrib, simbolos, x, y, angulo, true, false);
  define_simbolo_bandera_arriba(simbolos);
}

void dibuja_bandera_abajo(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos, double x,
                          double y, double angulo) {
  define_simbolo_bandera_abajo(simbolos);
  coloca_y_dibuja_simbolo(f, atrib, simbolos, x, y, angulo, true, false);
  define_simbolo_bandera_abajo(simbolos);
}

void gira_puntos_simbolo(double& cx, double& cy, int n, double angulo, double radio,
                         TablaFija<double, 1, kMaxPuntosSimbolos>& x,
                         TablaFija<double, 1, kMaxPuntosSimbolos>& y) {
  const auto gira = [angulo](double& px, double& py) {
    // Length and direction are both taken before px is overwritten, since each needs the two old
    // coordinates. A turn of pi/2 takes (-0.4, 0), with r = 0.4 and direction pi, to (0, -0.4).
    const double r = std::hypot(px, py);
    const double g = calcula_angulo_vector(px, py);
    px = r * std::cos(angulo + g);
    py = r * std::sin(angulo + g);
  };
  for (int k = 1; k <= n; ++k) gira(x[k], y[k]);
  if (radio != 0.0) gira(cx, cy);
}

void traslada_puntos_simbolo(double& cx, double& cy, int n, double dx, double dy, double radio,
                             TablaFija<double, 1, kMaxPuntosSimbolos>& x,
                             TablaFija<double, 1, kMaxPuntosSimbolos>& y) {
  for (int k = 1; k <= n; ++k) {
    x[k] += dx;
    y[k] += dy;
  }
  // Radius 0 marks a symbol without a circle, whose centre is then left as it was; the same test
  // guards the turn, so the centre follows both steps or neither.
  if (radio != 0.0) {
    cx += dx;
    cy += dy;
  }
}

void libera_tabla_puntos_seccion(int n, Reg_TablaPuntosSeccion& tabla) {
  for (int i = 1; i <= n; ++i) tabla[i].reset();
}

// The counts must cover the blocks in use: entries beyond them are not reset. Each support's pier
// block is reset once, after its bearings, and a count of 0 skips its loop.
void libera_apoyos_tablero(Reg_ApoyosTablero& apoyos, int num_apoyos, int filas, int apoyos_fila) {
  for (int a = 1; a <= num_apoyos; ++a) {
    for (int f = 1; f <= filas; ++f) {
      for (int b = 1; b <= apoyos_fila; ++b) apoyos.bloques_aparatos[a][f][b].reset();
    }
    apoyos.bloques_pilas[a].reset();
  }
}

// Clears only the two dimensions; other fields of the record keep their values.
void libera_tabla_placas(Reg_PlacasTablero& placas) {
  placas.ancho_placa = 0.0;
  placas.alto_placa = 0.0;
}

// Leaves Entero9 as it was, unlike the attributes for dimension texts, so a value set by an
// earlier dimension carries over.
void fija_atributos_rotulo_tablero(Reg_AtribDXF& atrib, double radio) {
  atrib.Entero2 = 1;
  atrib.Entero4 = 1;
  atrib.Entero7 = 1;
  atrib.AnguloTexto = 0.0;
  atrib.AlturaTexto = 0.1;
  atrib.FactorAncho = 1.0;
  atrib.Radio = radio;
}
