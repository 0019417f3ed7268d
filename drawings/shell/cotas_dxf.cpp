/*
 * Draws dimensions into a DXF file: three lines, two tick marks and a text. Each public drawing
 * function reads the suite's settings afresh through lee_medidas_cota, so a change of scale or
 * settings shows in the next dimension. The lines and ticks go first, the text last, placed by L
 * and by an estimate of the text's width. Vertical dimensions run from Y down to Y - L, horizontal
 * ones from X right to X + L. Colour, text height and text angle travel in the attribute record,
 * which is modified and not restored.
 */
#include "drawings/shell/cotas_dxf.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A whole turn, as the drawing programs convert between degrees and radians.
constexpr double kVueltaCotas = 6.283185307179586477;
// The distance between two rows of dimensions, before the scale.
constexpr double kSeparacionFilas = 0.3;
// Below this length the text goes beside the dimension line.
constexpr double kLongitudCorta = 0.5;

// The dimension settings, already multiplied by the drawing scale, for row `fila`.
struct MedidasCota {
  double A0, A1, A2, A3;  // offset, overshoot, tick size, text gap
  // Row 1 lies at the configured distance; later rows lie farther out.
  double R;               // distance of the row from the reference line
  double h;               // text height
  int color_lineas, color_marcas, color_texto;
};

MedidasCota lee_medidas_cota(int fila) {
  const double s = EscalaDibujo;
  const auto real = [](const char* campo) {
    return convierte_real_sistema(AjustesDXF.Texto(campo));
  };
  const auto entero = [](const char* campo) {
    return convierte_entero_sistema(AjustesDXF.Texto(campo));
  };
  MedidasCota m{};
  m.A0 = real("Edit414") * s;
  m.A1 = real("Edit415") * s;
  m.A2 = real("Edit416") * s;
  // The row step is scaled like the settings: row 3 at scale 2 adds 2 * 0.3 * 2 = 1.2 to the
  // configured distance.
  m.R = real("Edit417") * s + (fila - 1) * kSeparacionFilas * s;
  m.A3 = real("Edit418") * s;
  m.h = real("Edit419") * s;
  m.color_lineas = entero("Edit420");
  m.color_marcas = entero("Edit421");
  m.color_texto = entero("Edit422");
  return m;
}

// The value text of a length: metres with two decimals, or whole centimetres (halves to even)
// when "Acotado en centímetros" is ticked.
std::string texto_valor_cota(double L) {
  // 0.125 gives 12.5 and is written "12", the even neighbour.
  if (AjustesDXF.Marcada(1)) return entero_a_texto(redondea_par(L * 100.0));
  return formatea_fijo(L, 2);
}

// The characters of a text, and the same less one when it holds a decimal point.
int caracteres_cota(const std::string& t) { return longitud(t); }
// Used to estimate the width, where the point is taken as having none: "12.50" counts 4. A text
// with several points still loses only one.
int caracteres_sin_punto_cota(const std::string& t) {
  return longitud(t) - (contiene(t, ".") ? 1 : 0);
}

// Direction of the segment from (x1, y1) to (x2, y2) in degrees, 0 to 360.
double angulo_cota_grados(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  // Tested before the division by dx below; two equal points give 0.
  if (dx == 0.0) return dy > 0.0 ? 90.0 : (dy < 0.0 ? 270.0 : 0.0);
  if (dy == 0.0) return dx > 0.0 ? 0.0 : 180.0;
  const double t = std::atan(dy / dx) * 360.0 / kVueltaCotas;
  // The arctangent only covers -90 to 90, so the signs of dx and dy pick the quadrant: (-1, -1)
  // gives 45 + 180 = 225, and (1, -1) gives -45 + 360 = 315.
  if (dx < 0.0) return t + 180.0;
  if (dy < 0.0) return t + 360.0;
  return t;
}

void linea_cota(TArchivoTexto& f, Reg_AtribDXF& a, double x1, double y1, double x2, double y2) {
  escribe_linea_dxf(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

// The lines and ticks of a dimension on the left (lado −1) or the right (lado +1) of X.
void dibuja_cota_vertical(TArchivoTexto& f, Reg_AtribDXF& a, const MedidasCota& m, double L,
                          double X, double Y, double lado) {
  a.Entero2 = m.color_lineas;
  // With X = 10, lado = -1, R = 1, A0 = 0.2 and A1 = 0.1, the extension lines go from 9 to 8.7 and
  // the dimension line stands at 8.8, so they pass it by A1. The dimension line itself passes both
  // ends by the same A1.
  const double xr = X + lado * m.R;
  const double xe = X + lado * (m.R + m.A0 + m.A1);
  const double x = X + lado * (m.R + m.A0);
  linea_cota(f, a, xr, Y, xe, Y);
  linea_cota(f, a, x, Y + m.A1, x, Y - L - m.A1);
  linea_cota(f, a, xr, Y - L, xe, Y - L);
  a.Entero2 = m.color_marcas;
  for (const double y : {Y, Y - L}) {
    // The tick is centred on the crossing at 45 degrees; A2 is its extent along each axis, not its
    // length.
    linea_cota(f, a, x - m.A2 / 2.0, y + m.A2 / 2.0, x + m.A2 / 2.0, y - m.A2 / 2.0);
  }
  // Height and colour are left set for the text, so escribe_texto_cota has to follow with no other
  // change of colour in between.
  a.AlturaTexto = m.h;
  a.Entero2 = m.color_texto;
}

// The lines and ticks of a dimension above (lado +1) or below (lado −1) Y.
void dibuja_cota_horizontal(TArchivoTexto& f, Reg_AtribDXF& a, const MedidasCota& m, double L,
                            double X, double Y, double lado) {
  a.Entero2 = m.color_lineas;
  const double yr = Y + lado * m.R;
  const double ye = Y + lado * (m.R + m.A0 + m.A1);
  const double y = Y + lado * (m.R + m.A0);
  linea_cota(f, a, X, yr, X, ye);
  linea_cota(f, a, X - m.A1, y, X + L + m.A1, y);
  linea_cota(f, a, X + L, yr, X + L, ye);
  a.Entero2 = m.color_marcas;
  for (const double x : {X, X + L}) {
    linea_cota(f, a, x - m.A2 / 2.0, y - m.A2 / 2.0, x + m.A2 / 2.0, y + m.A2 / 2.0);
  }
  a.AlturaTexto = m.h;
  a.Entero2 = m.color_texto;
}

// Writes the text with the angle, height and colour already in the record, then sets the colour
// field to 0 whatever the caller had there. Angle and height keep the values of this dimension.
void escribe_texto_cota(TArchivoTexto& f, Reg_AtribDXF& a, const std::string& t, double x,
                        double y) {
  escribe_texto_dxf(f, t, a, x, y);
  a.Entero2 = 0;
}

void cota_vertical_izq(TArchivoTexto& f, Reg_AtribDXF& a, const std::string& t, double L, double X,
                       double Y, int fila) {
  const MedidasCota m = lee_medidas_cota(fila);
  a.AnguloTexto = 90.0;
  dibuja_cota_vertical(f, a, m, L, X, Y, -1.0);
  const double x0 = X - m.R - m.A0 - m.A3;
  // The limit is compared with L as given and does not follow the drawing scale.
  if (L >= kLongitudCorta) {
    escribe_texto_cota(f, a, t, x0, calcula_posicion_cota_y(Y, L, m.h, t));
  } else {
    a.AnguloTexto = 0.0;
    // The horizontal text is moved left by one text height per character, point included, so that
    // it ends before the dimension line: "0.30" with h = 0.2 moves 0.8.
    escribe_texto_cota(f, a, t, x0 - caracteres_cota(t) * m.h, Y - L / 2.0 - m.h / 2.0);
  }
}

// The text of a dimension below Y when L is short: rotated, lowered by its length.
double y_texto_corto_inferior(double y0, double h, const std::string& t) {
  const int c = caracteres_cota(t);
  double y = y0 - c * h;
  // A single character gets some extra room: with h = 0.2, "7" is lowered 0.2 + 0.09 = 0.29 and
  // "25" is lowered 0.4.
  if (c < 2) y -= 0.45 * h;
  return y;
}

void cota_horizontal_inf(TArchivoTexto& f, Reg_AtribDXF& a, const std::string& t, double L,
                         double X, double Y, int fila, bool siempre_horizontal) {
  const MedidasCota m = lee_medidas_cota(fila);
  a.AnguloTexto = 0.0;
  dibuja_cota_horizontal(f, a, m, L, X, Y, -1.0);
  const double y0 = Y - m.R - m.A0 - m.A3;
  // A caller's own text stays horizontal however short L is; only measured values are turned.
  if (siempre_horizontal || L >= kLongitudCorta) {
    escribe_texto_cota(f, a, t, calcula_posicion_cota_x(X, L, m.h, t), y0 - m.h);
  } else {
    a.AnguloTexto = 90.0;
    escribe_texto_cota(f, a, t, X + L / 2.0 + m.h / 2.0, y_texto_corto_inferior(y0, m.h, t));
  }
}

void cota_horizontal_sup(TArchivoTexto& f, Reg_AtribDXF& a, const std::string& t, double L,
                         double X, double Y, int fila, bool siempre_horizontal) {
  const MedidasCota m = lee_medidas_cota(fila);
  a.AnguloTexto = 0.0;
  dibuja_cota_horizontal(f, a, m, L, X, Y, 1.0);
  const double y0 = Y + m.R + m.A0 + m.A3;
  if (siempre_horizontal || L >= kLongitudCorta) {
    escribe_texto_cota(f, a, t, calcula_posicion_cota_x(X, L, m.h, t), y0);
  } else {
    a.AnguloTexto = 90.0;
    // The turned text runs upwards, away from the line, so unlike the lower dimension its start
    // does not depend on its length.
    escribe_texto_cota(f, a, t, X + L / 2.0 + m.h / 2.0, y0 + m.h / 2.0);
  }
}

}  // namespace

// Centres the text over X to X + L, taking 0.9 h per character without the point. For L = 3, h =
// 0.2 and "3.00" the width is 0.54 and the start X + 1.23. The absolute value keeps the start from
// falling left of X when the text is wider than L.
double calcula_posicion_cota_x(double X, double L, double h, const std::string& texto) {
  const double D = std::fabs(L);
  return X + std::fabs(D - 0.9 * h * caracteres_sin_punto_cota(texto)) / 2.0;
}

double calcula_posicion_cota_y(double Y, double L, double h, const std::string& texto) {
  return (Y - L) + std::fabs(L) / 2.0 - 0.45 * h * caracteres_sin_punto_cota(texto);
}

// The unnamed reals of this and the other public functions have no effect on the drawing.
void acota_vertical_izq(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib, double L, double X,
                        double Y, double, double, int fila) {
  cota_vertical_izq(f, atrib, texto_valor_cota(L), L, X, Y, fila);
}

// L still sets the lines and the place of the text, but the text is written as given and need not
// agree with it.
void acota_vertical_izq_texto(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib,
                              const std::string& texto, double L, double X, double Y, double,
                              double, int fila) {
  cota_vertical_izq(f, atrib, texto, L, X, Y, fila);
}

void acota_vertical_der(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib, double L, double X,
                        double Y, double, double, int fila) {
  const MedidasCota m = lee_medidas_cota(fila);
  atrib.AnguloTexto = 90.0;
  dibuja_cota_vertical(f, atrib, m, L, X, Y, 1.0);
  const std::string t = texto_valor_cota(L);
  // The gap is subtracted here, so the turned text starts on the inner side of the dimension line,
  // towards X.
  const double x0 = X + m.R + m.A0 - m.A3;
  if (L >= kLongitudCorta) {
    escribe_texto_cota(f, atrib, t, x0, calcula_posicion_cota_y(Y, L, m.h, t));
  } else {
    atrib.AnguloTexto = 0.0;
    escribe_texto_cota(f, atrib, t, x0 + m.h, Y - L / 2.0 - m.h / 2.0);
  }
}

void acota_horizontal_sup(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib, double L, double X,
                          double Y, double, double, int fila) {
  cota_horizontal_sup(f, atrib, texto_valor_cota(L), L, X, Y, fila, false);
}

void acota_horizontal_sup_texto(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib,
                                const std::string& texto, double L, double X, double Y, double,
                                double, int fila) {
  cota_horizontal_sup(f, atrib, texto, L, X, Y, fila, true);
}

void acota_horizontal_inf(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib, double L, double X,
                          double Y, double, double, int fila) {
  cota_horizontal_inf(f, atrib, texto_valor_cota(L), L, X, Y, fila, false);
}

void acota_horizontal_inf_texto(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib,
                                const std::string& texto, double L, double X, double Y, double,
                                double, int fila) {
  cota_horizontal_inf(f, atrib, texto, L, X, Y, fila, true);
}

// Works on the shared AtributosDXF instead of a record from the caller, and leaves it changed. The
// dimension is drawn horizontally below y1 and spans the bar's projection, while the text gives L
// itself. The second point only serves to find the slope.
void acota_barra_inclinada(TArchivoTexto& f, double x1, double y1, double x2, double y2, double L,
                           int fila) {
  // Ordering the ends from left to right keeps the direction within 90 degrees of horizontal, so
  // the cosine is not negative and the text does not come out upside down.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  Reg_AtribDXF& a = AtributosDXF;
  const MedidasCota m = lee_medidas_cota(fila);
  a.AnguloTexto = 0.0;
  a.Entero2 = m.color_lineas;
  const double theta = angulo_cota_grados(x1, y1, x2, y2);
  const double k = std::cos(theta * kVueltaCotas / 360.0);
  const double y = y1 - k * (m.R + m.A0);
  // For a bar from (0, 0) to (3, 4) with L = 5, k is 0.6 and the line ends at x = 3, while the
  // text says 5 m.
  const double x_fin = x1 + k * L;
  linea_cota(f, a, x1, y1 - k * m.R, x1, y1 - k * (m.R + m.A0 + m.A1));
  linea_cota(f, a, x1 - k * m.A1, y, x1 + k * (L + m.A1), y);
  linea_cota(f, a, x_fin, y1 - k * m.R, x_fin, y1 - k * (m.R + m.A0 + m.A1));
  a.Entero2 = m.color_marcas;
  for (const double x : {x1, x_fin}) {
    linea_cota(f, a, x - k * m.A2 / 2.0, y - k * m.A2 / 2.0, x + k * m.A2 / 2.0,
               y + k * m.A2 / 2.0);
  }
  a.Entero2 = m.color_texto;
  a.AlturaTexto = m.h;
  const std::string t = texto_valor_cota(L);
  const double y0 = y1 - m.R - m.A0 - m.A3;
  if (L >= kLongitudCorta) {
    a.AnguloTexto = theta;
    escribe_texto_cota(f, a, t, calcula_posicion_cota_x(x1, L, m.h, t), y0 - m.h);
  } else {
    a.AnguloTexto = 90.0;
    escribe_texto_cota(f, a, t, x1 + L / 2.0 + m.h / 2.0, y_texto_corto_inferior(y0, m.h, t));
  }
}
