/*
 * Supplies the shared pieces of the pier dimensions: attribute presets, plane transforms on small
 * point tables, pile extents, the section-cut arrow and a generic horizontal dimension. The arrow
 * is built in its own coordinates, rotated, moved to its place and then written stroke by stroke.
 * Point tables count from 1 and the matrices from 0, and routines that take a point or matrix
 * count check it against the table's limit before touching any element. The drawing routines
 * change the caller's attribute record and leave it changed.
 */
#include "drawings/piers/cotas_pilas.hpp"

#include <cmath>
#include <numbers>

#include "common/errores.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/shell/simbolo_bandera.hpp"

// Sets only the fields listed here; whatever else the caller had in the record is carried into the
// next entities.
void prepara_atributos_cota_pila(Reg_AtribDXF& atrib) {
  atrib.Entero9 = -3;
  atrib.Entero4 = 1;
  fija_color_pilas(atrib, 1);
  atrib.FactorAncho = 1.0;
  atrib.AlturaTexto = kAlturaTextoCotaPilas;
  atrib.AnguloTexto = 0.0;
}

void prepara_atributos_letra_pila(Reg_AtribDXF& atrib) {
  prepara_atributos_cota_pila(atrib);
  // Must follow the dimension preset, which writes its own text height into the same field.
  atrib.AlturaTexto = kAlturaLetraCotaPilas;
}

// ---------------------------------------------------------------------------------------------
// Plane transforms

namespace {

// Only the upper limit is tested. A zero or negative count passes, and the callers' loops then do
// nothing.
void comprueba_cuenta_cotas_pilas(int n, int maximo, const char* que) {
  if (n > maximo)
    throw ErrorRango(std::string(que) + " (" + std::to_string(n) + ") supera el máximo de " +
                     std::to_string(maximo));
}

}  // namespace

// Rotates counterclockwise about the origin, in place: with an angle of pi/2 the point (1, 0)
// becomes (0, 1). The extra point is turned too when `con_extra` is not zero.
void gira_puntos_pila(TablaFija<double, 1, kMaxPuntosSimboloPila>& x,
                      TablaFija<double, 1, kMaxPuntosSimboloPila>& y, int n, double angulo,
                      double& x_extra, double& y_extra, double con_extra) {
  comprueba_cuenta_cotas_pilas(n, kMaxPuntosSimboloPila, "Puntos de símbolo");
  const double c = std::cos(angulo);
  const double s = std::sin(angulo);
  auto gira = [&](double& px, double& py) {
    // Both results are computed before either is stored, because the second still needs the old x.
    const double gx = px * c - py * s;
    const double gy = px * s + py * c;
    px = gx;
    py = gy;
  };
  for (int i = 1; i <= n; ++i) gira(x[i], y[i]);
  if (con_extra != 0.0) gira(x_extra, y_extra);
}

void traslada_puntos_pila(TablaFija<double, 1, kMaxPuntosSimboloPila>& x,
                          TablaFija<double, 1, kMaxPuntosSimboloPila>& y, int n, double dx,
                          double dy, double& x_extra, double& y_extra, double con_extra) {
  comprueba_cuenta_cotas_pilas(n, kMaxPuntosSimboloPila, "Puntos de símbolo");
  for (int i = 1; i <= n; ++i) {
    x[i] += dx;
    y[i] += dy;
  }
  if (con_extra != 0.0) {
    x_extra += dx;
    y_extra += dy;
  }
}

void multiplica_matrices_pila(int filas, int interior, int columnas, const MatrizN3Pila& a,
                              const Matriz32Pila& b, MatrizN2Pila& c) {
  comprueba_cuenta_cotas_pilas(filas, kMaxFilasTransformaPila, "Filas de transformación");
  comprueba_cuenta_cotas_pilas(interior, 3, "Columnas de transformación");
  comprueba_cuenta_cotas_pilas(columnas, 2, "Columnas de transformación");
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) {
      // Accumulated in a local and stored once, so what c held before does not matter.
      double suma = 0.0;
      for (int k = 0; k < interior; ++k) suma += a[i][k] * b[k][j];
      c[i][j] = suma;
    }
}

// Expresses points in a frame with its origin at (x0, y0) and turned by `angulo`, which undoes a
// rotation by that angle followed by a move to (x0, y0). With pi/2 and origin (1, 2), the point
// (1, 5) becomes (3, 0). The `extra` points are those stored right after the first n and are
// transformed with them.
void transforma_puntos_pila(int n, int extra, TablaFija<double, 1, kMaxPuntosSimboloPila>& x,
                            TablaFija<double, 1, kMaxPuntosSimboloPila>& y, double angulo,
                            double x0, double y0) {
  const int filas = n + extra;
  comprueba_cuenta_cotas_pilas(filas, kMaxFilasTransformaPila, "Filas de transformación");
  if (filas <= 0) return;
  const double c = std::cos(angulo);
  const double s = std::sin(angulo);
  MatrizN3Pila a{};
  // The constant 1 in the third column lets the last row of b add the translation in the same
  // product.
  for (int i = 0; i < filas; ++i) a[i] = {x[i + 1], y[i + 1], 1.0};
  const Matriz32Pila b{{{c, -s}, {s, c}, {-x0 * c - y0 * s, x0 * s - y0 * c}}};
  MatrizN2Pila r{};
  multiplica_matrices_pila(filas, 3, 2, a, b, r);
  for (int i = 0; i < filas; ++i) {
    x[i + 1] = r[i][0];
    y[i + 1] = r[i][1];
  }
}

void desplaza_poligono_y(int n, PuntosContornoPilas& puntos, double dy) {
  comprueba_cuenta_cotas_pilas(n, kMaxPuntosContorno, "Puntos de contorno");
  for (int i = 1; i <= n; ++i) puntos[i].y += dy;
}

// Turns a clockwise azimuth in gradians from the y axis into a counterclockwise angle from the x
// axis: 0 gives pi/2, 100 gives 0 and 200 gives -pi/2. The result is not brought into a fixed
// range, so 400 gives -3 pi/2.
double convierte_acimut_a_radianes_pila(double acimut) {
  return (100.0 - acimut) * std::numbers::pi / 200.0;
}

// Index of the first section of span n when sections are numbered on through the spans: with 10
// divisions per span, span 1 starts at 1 and span 3 at 21.
int indice_seccion_pila(int n) { return (n - 1) * lee_divisiones_vano_pilas() + 1; }

void calcula_extremos_pilote(const TablaFija<std::int32_t, 1, kMaxPilotesPila>& pilotes,
                             Reg_ExtremosCotaPila& extremos, int n) {
  const std::int32_t h = pilotes[n];
  // An empty slot leaves the previous extents untouched, so callers go on with the last pile
  // found.
  if (h == 0) return;
  const Reg_SolidoPila& pilote = solido_pila(h);
  // Only the first face is measured, so the extents are those of that face and not of the whole
  // solid.
  const Reg_CaraSolido& cara = pilote.caras[1];
  const int m = cara.num_puntos;
  extremos.pilote.x_min = calcula_x_minima(m, cara.puntos);
  extremos.pilote.y_min = calcula_y_minima(m, cara.puntos);
  extremos.pilote.x_max = calcula_x_maxima(m, cara.puntos);
  extremos.pilote.y_max = calcula_y_maxima(m, cara.puntos);
}

// ---------------------------------------------------------------------------------------------
// Section-cut arrow

namespace {

void carga_flecha_corte_pilas(Reg_SimboloPila& simbolo, bool inferior) {
  simbolo = Reg_SimboloPila{};
  // Seventeen strokes of two points with two coordinates each make 68 values; the drawing routine
  // halves this to get 34 points.
  simbolo.cuenta = 68;
  int k = 1;
  for (int t = 0; t < 17; ++t) {
    // The upper symbol is the section-cut flag; the lower one its mirror, strokes reversed.
    const SegmentoSimbolo& tr = kSegmentosBanderaCorte[inferior ? 16 - t : t];
    // The lower symbol is mirrored about the x axis by changing the sign of y alone, while x is
    // copied as it is.
    const double signo = inferior ? -1.0 : 1.0;
    simbolo.x[k] = tr.x1;
    simbolo.y[k] = signo * tr.y1;
    simbolo.x[k + 1] = tr.x2;
    simbolo.y[k + 1] = signo * tr.y2;
    k += 2;
  }
  // The lower symbol's copy of hatch stroke 6 ends at -0.3559, 0.002 beyond the mirror image of
  // the upper one's end: the lower symbol's own data, kept as drawn.
  if (inferior) simbolo.y[2 * (17 - 6) + 2] = -0.3559;
}

void dibuja_flecha_corte_pilas(TArchivoTexto& f, double x0, double y0, double angulo,
                               Reg_AtribDXF& atrib, bool inferior) {
  Reg_SimboloPila s;
  carga_flecha_corte_pilas(s, inferior);
  fija_color_pilas(atrib, 1);
  atrib.Entero4 = 1;
  const int n = static_cast<int>(std::lround(s.cuenta / 2.0));
  // The rotation has to come before the move: the symbol then turns about its own origin, whereas
  // the other order would swing it round the origin of the sheet.
  gira_puntos_pila(s.x, s.y, n, angulo, s.x_extra, s.y_extra, s.con_extra);
  traslada_puntos_pila(s.x, s.y, n, x0, y0, s.x_extra, s.y_extra, s.con_extra);
  // Points go in pairs, 1-2, 3-4 and so on, each pair a separate stroke with no line joining it to
  // the next.
  for (int i = 1; i + 1 <= n; i += 2) {
    // This colour is what remains in the record on return, and letters written right after the
    // arrow take it.
    fija_color_pilas(atrib, 5);
    atrib.Entero4 = 1;
    escribe_linea_cdl_pilas(f, atrib, s.x[i], s.y[i], 0.0, s.x[i + 1], s.y[i + 1], 0.0);
  }
}

}  // namespace

void carga_flecha_corte_sup(Reg_SimboloPila& simbolo) { carga_flecha_corte_pilas(simbolo, false); }
void carga_flecha_corte_inf(Reg_SimboloPila& simbolo) { carga_flecha_corte_pilas(simbolo, true); }

void dibuja_flecha_corte_sup(TArchivoTexto& f, double x0, double y0, double angulo,
                             Reg_AtribDXF& atrib) {
  dibuja_flecha_corte_pilas(f, x0, y0, angulo, atrib, false);
}
void dibuja_flecha_corte_inf(TArchivoTexto& f, double x0, double y0, double angulo,
                             Reg_AtribDXF& atrib) {
  dibuja_flecha_corte_pilas(f, x0, y0, angulo, atrib, true);
}

// ---------------------------------------------------------------------------------------------
// Generic dimension

void acota_horizontal_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                           double x_derecha, double x_izquierda, double y, int escala) {
  // No preset is loaded here: text height, colour and line type are the caller's, and the width is
  // measured with them. Note that the right end comes before the left one in the parameters.
  const double w = ancho_texto_pilas(atrib, texto);
  const double h = atrib.AlturaTexto;
  // The gap above the line grows with the text: h/3 is 0.06 for a height of 0.18.
  escribe_texto_cdl_pilas(f, texto, atrib, (x_derecha + x_izquierda) / 2.0 - w / 2.0, y + h / 3.0);
  escribe_linea_cdl_pilas(f, atrib, x_izquierda - kProlongacionCotaPilas, y, 0.0,
                          x_derecha + kProlongacionCotaPilas, y, 0.0);
  // The marks come last because they change the colour, so the text and line keep the one the
  // caller set.
  dibuja_marca_cota_geopil(f, atrib, x_derecha, y, std::numbers::pi / 2.0, escala);
  dibuja_marca_cota_geopil(f, atrib, x_izquierda, y, std::numbers::pi / 2.0, escala);
}
