/*
 * Draws the dimension lines, bar labels, numbered marks and small symbols of the pier drawings as
 * CDL records, and holds the helpers that read bar texts and interpolate section points. The
 * dimension routines share one pattern: stroke, then label and mark, then the measured length. The
 * drawing state travels in the caller's atrib: colour, text angle and radius are left as last set,
 * so a caller sets what it needs before drawing on. AlturaTexto is mostly an input that scales the
 * labels, marks and gaps; the title changes it for good and the length text puts it back.
 */
#include "drawings/piers/simbolos_pilas.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "common/numericos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kAlturaLongitudPilas = 0.1;  // height of the measured length of a stretch
constexpr const char* kSignoDiametroPilas = "\u00ED";  // í

// The measured length as drawn: |L| with 2 decimals (ties as the running program rounds them).
std::string texto_longitud_pilas(double largo) {
  // Only exact ties depend on the program: 0.125 gives 0.13 in the geometry program and 0.12 in
  // the other. The absolute value lets callers pass a difference such as x2 - x1 in either order.
  return formatea_fijo(std::fabs(largo), 2, 0,
                       es_geometria_pilas() ? Empate::LejosDeCero : Empate::AlPar);
}

void atributos_tramo_pilas(Reg_AtribDXF& atrib) {
  fija_color_pilas(atrib, 6);
  atrib.Entero4 = 1;
}

// Entero9 stays at -3 after the call; nothing here puts the previous value back.
void atributos_rotulo_pilas(Reg_AtribDXF& atrib) {
  fija_color_pilas(atrib, 1);
  atrib.Entero9 = -3;
}

void linea_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                 double y2) {
  escribe_linea_cdl_pilas(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

// Writes the length |L| at height 0.1 with its start given by `origen` from the text's drawn
// width; the caller's height is put back.
template <class Origen>
void escribe_longitud_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double largo, Origen origen) {
  // The height changes before the width is measured, so origen centres the text with the same
  // attributes it is drawn with.
  const double altura = atrib.AlturaTexto;
  atrib.AlturaTexto = kAlturaLongitudPilas;
  const std::string t = texto_longitud_pilas(largo);
  const auto [x, y] = origen(ancho_texto_pilas(atrib, t));
  escribe_texto_cdl_pilas(f, t, atrib, x, y);
  atrib.AlturaTexto = altura;
}

// The end and the length come separately so that upward and downward dimensions share this code.
// The text is turned by 90 degrees and centred along the stroke: from y = 2 to 5 the middle is
// 3.5, and a text 0.4 wide starts at 3.3. The text angle is still 90 on return.
void acota_vertical_simple(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                           double y_fin, double largo) {
  atributos_tramo_pilas(atrib);
  linea_pilas(f, atrib, x, y, x, y_fin);
  atributos_rotulo_pilas(atrib);
  atrib.AnguloTexto = 90.0;
  const double medio = (y + y_fin) / 2.0;
  escribe_longitud_pilas(f, atrib, largo, [&](double w) {
    return std::array<double, 2>{x - 0.07, medio - w / 2.0};
  });
}

// The label followed by its bar mark at the same point; gives the mark's centre.
void rotulo_con_marca_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero,
                            const std::string& rotulo, double x, double y, double& cx,
                            double& cy) {
  // Both take the label's start point: the mark steps back from it by itself, to the left of a
  // horizontal label or below a turned one, so the two do not overlap.
  escribe_texto_cdl_pilas(f, rotulo, atrib, x, y);
  dibuja_marca_barra_pilas(f, atrib, numero, x, y, cx, cy);
}

struct PuntoSimboloPilas {
  double x;
  double y;
};

// The first direction symbol: 17 strokes, point 2i - 1 to point 2i.
constexpr std::array<PuntoSimboloPilas, 34> kSimboloSentidoPilas = {{
    {0, 0},           {0, 0.8426},      {0, 0.69},        {0.7288, 0.69},   {0.3644, 1.1561},
    {0.3644, 0.2403}, {0.7288, 0.69},   {0.3128, 1.106},  {0.7288, 0.69},   {0.3109, 0.2721},
    {0.7005, 0.69},   {0.3644, 0.3539}, {0.6722, 0.69},   {0.3644, 0.3821}, {0.6439, 0.69},
    {0.3644, 0.4104}, {0.6156, 0.69},   {0.3644, 0.4387}, {0.5873, 0.69},   {0.3644, 0.467},
    {0.559, 0.69},    {0.3644, 0.4953}, {0.5308, 0.69},   {0.3644, 0.5236}, {0.5025, 0.69},
    {0.3644, 0.5519}, {0.4742, 0.69},   {0.3644, 0.5802}, {0.4459, 0.69},   {0.3644, 0.6085},
    {0.4176, 0.69},   {0.3644, 0.6367}, {0.3893, 0.69},   {0.3644, 0.665},
}};

// Turns the symbol by giro radians about its own origin, then moves that origin to (dx, dy). The
// points are pairs of stroke ends, not a chain, so consecutive strokes need not touch.
void dibuja_simbolo_pilas(TArchivoTexto& f, const std::array<PuntoSimboloPilas, 34>& puntos,
                          double giro, double dx, double dy, Reg_AtribDXF& atrib) {
  // The inner assignment sets Entero4 to 1 and passes the same 1 on as the colour.
  fija_color_pilas(atrib, atrib.Entero4 = 1);
  std::array<PuntoSimboloPilas, 34> p{};
  for (std::size_t i = 0; i < puntos.size(); ++i) {
    // Turning in polar form only adds giro to the angle: (0, 0.8426) turned by pi/2 lands at
    // (-0.8426, 0) before the shift. The point (0, 0) has radius 0 and stays on (dx, dy) whatever
    // its angle.
    const double r = std::hypot(puntos[i].x, puntos[i].y);
    const double a = calcula_angulo_vector(puntos[i].x, puntos[i].y) + giro;
    p[i] = {r * std::cos(a) + dx, r * std::sin(a) + dy};
  }
  for (std::size_t i = 0; i < p.size(); i += 2)
    linea_pilas(f, atrib, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
}

// The integer at the start of a text (its leading digits after blanks and a sign); 0 without one.
int entero_inicial_pilas(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  std::size_t fin = i;
  if (fin < t.size() && (t[fin] == '-' || t[fin] == '+')) ++fin;
  while (fin < t.size() && t[fin] >= '0' && t[fin] <= '9') ++fin;
  int valor = 0;
  // Only the blanks are left out of the converted piece, the sign goes with the digits: "  16a20"
  // gives 16. A lone sign does not convert and gives 0.
  return convierte_entero(t.substr(i, fin - i), valor) ? valor : 0;
}

}  // namespace

// Marks a stirrup zone by a horizontal line at its mid height, with a half arrowhead at each end,
// and ticks at its bottom and top. With xi = 0, xd = 4, y = 1 and altura = 2 the line runs at y =
// 2, the circle sits at (2, 2) and the ticks at (2, 1) and (2, 3).
void dibuja_zona_cercos_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double xi, double xd, double y,
                              double altura) {
  const double xm = (xi + xd) / 2.0;
  const double ym = y + altura / 2.0;
  fija_color_pilas(atrib, 6);
  atrib.Entero4 = 1;
  escribe_linea_cdl_pilas(f, atrib, xi, ym, 0.0, xd, ym, 0.0);
  escribe_linea_cdl_pilas(f, atrib, xi, ym, 0.0, xi + 0.07, ym + 0.05, 0.0);
  escribe_linea_cdl_pilas(f, atrib, xd, ym, 0.0, xd - 0.07, ym - 0.05, 0.0);
  atrib.Radio = 0.03;
  escribe_circulo_cdl_pilas(f, atrib, xm, ym, 0.0);
  dibuja_marca_cota_geopil(f, atrib, xm, y, 0.0, 2);
  dibuja_marca_cota_geopil(f, atrib, xm, y + altura, 0.0, 2);
}

// Returns the level at which the note was written, not one below it, so the caller adds its own
// gap. From y = 10 the title goes at 10, the scale at 9.65 and the note at 9.29, which is
// returned. The text height stays at 0.18 afterwards.
double escribe_titulo_vista_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& titulo,
                                  double x, double y) {
  constexpr double kAlturaTitulo = 0.35;
  constexpr double kAlturaTexto = 0.18;
  atrib.Entero9 = -3;
  atrib.Entero4 = 1;
  atrib.FactorAncho = 1.0;
  atrib.AnguloTexto = 0.0;
  atrib.AlturaTexto = kAlturaTitulo;
  fija_color_pilas(atrib, 5);
  escribe_texto_cdl_pilas(f, titulo, atrib, x, y);
  y -= kAlturaTitulo;
  atrib.AlturaTexto = kAlturaTexto;
  fija_color_pilas(atrib, 1);
  escribe_texto_cdl_pilas(f, "ESCALA 1:100", atrib, x, y);
  y -= 2.0 * kAlturaTexto;
  escribe_texto_cdl_pilas(f, "(NOTA: TODAS LAS COTAS ESTAN EN METROS)", atrib, x, y);
  return y;
}

// Draws the bar number inside a circle whose radius is the text height, and gives the circle's
// centre for leaders to start from. atrib.Radio keeps that radius, and callers read it back to end
// their lines on the circle's edge.
void dibuja_marca_barra_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero, double x,
                              double y, double& cx, double& cy) {
  const double h = atrib.AlturaTexto;
  atrib.Radio = h;
  fija_color_pilas(atrib, 1);
  const std::string t = std::to_string(numero);
  const double w = ancho_texto_pilas(atrib, t);
  double tx = 0.0, ty = 0.0;
  // Only an angle of exactly 0 counts as horizontal; any other is laid out as 90 degrees. With h =
  // 0.1 and the label at (2, 1), the centre is (1.85, 1.05) when horizontal and (1.95, 0.85) when
  // turned.
  if (atrib.AnguloTexto == 0.0) {
    cx = x - 1.5 * h;
    cy = y + h / 2.0;
    tx = cx - w / 2.0;
    ty = cy - h / 2.0;
  } else {
    cx = x - h / 2.0;
    cy = y - 1.5 * h;
    // A text turned by 90 degrees rises towards the left, so its start lies half a height to the
    // right of the centre.
    tx = cx + h / 2.0;
    ty = cy - w / 2.0;
  }
  escribe_circulo_cdl_pilas(f, atrib, cx, cy, 0.0);
  escribe_texto_cdl_pilas(f, t, atrib, tx, ty);
}

void acota_vertical_simple_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                                 double largo) {
  acota_vertical_simple(f, atrib, x, y, y + largo, largo);
}

// Only the far end changes sign: from y = 1 with largo = 3 the stroke ends at -2 instead of 4, and
// the text is 3.00 in both cases.
void acota_vertical_simple_inversa_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x,
                                         double y, double largo) {
  acota_vertical_simple(f, atrib, x, y, y - largo, largo);
}

// Ticks at both ends, the length centred 0.07 above the line, and the line itself 0.2 past each
// tick: x1 = 1, x2 = 5 gives a line from 0.8 to 5.2, and swapped ends cover the same stretch.
void acota_horizontal_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double angulo_marca,
                            int clase_marca, double x1, double x2, double y) {
  dibuja_marca_cota_geopil(f, atrib, x1, y, angulo_marca, clase_marca);
  dibuja_marca_cota_geopil(f, atrib, x2, y, angulo_marca, clase_marca);
  fija_color_pilas(atrib, 1);
  atrib.AnguloTexto = 0.0;
  const std::string t = texto_longitud_pilas(x2 - x1);
  escribe_texto_cdl_pilas(f, t, atrib, (x1 + x2) / 2.0 - ancho_texto_pilas(atrib, t) / 2.0,
                          y + 0.07);
  const double e = x1 <= x2 ? 0.2 : -0.2;  // past both ticks whichever end comes first
  linea_pilas(f, atrib, x1 - e, y, x2 + e, y);
}

// The same layout turned upright: the text reads upwards, 0.07 to the left of the line, and stays
// centred whichever of y1 and y2 is larger.
void acota_vertical_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double angulo_marca,
                          int clase_marca, double y1, double y2, double x) {
  dibuja_marca_cota_geopil(f, atrib, x, y1, angulo_marca, clase_marca);
  dibuja_marca_cota_geopil(f, atrib, x, y2, angulo_marca, clase_marca);
  fija_color_pilas(atrib, 1);
  atrib.AnguloTexto = 90.0;
  const std::string t = texto_longitud_pilas(y2 - y1);
  escribe_texto_cdl_pilas(f, t, atrib, x - 0.07,
                          (y1 + y2) / 2.0 - ancho_texto_pilas(atrib, t) / 2.0);
  const double e = y1 <= y2 ? 0.2 : -0.2;
  linea_pilas(f, atrib, x, y1 - e, x, y2 + e);
}

// Draws a bar stretch to the right of x with its length below. With rotula the label and mark are
// drawn twice, over the stretch and near the level yb, and a leader joins the second mark to the
// bar there. sentido picks the side of yb: "S" puts the copy above, other values below. Without
// rotula only the stroke and its length appear.
void acota_barra_horizontal_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero, double x,
                                  double y, double largo, const std::string& rotulo, double yb,
                                  double d, const std::string& sentido, const std::string& vista,
                                  bool rotula) {
  const double medio = x + largo / 2.0;
  atributos_tramo_pilas(atrib);
  linea_pilas(f, atrib, x, y, x + largo, y);
  if (rotula) {
    atributos_rotulo_pilas(atrib);
    atrib.AnguloTexto = 0.0;
    const double h = atrib.AlturaTexto;
    const std::string r = copia(rotulo, 1, 30);
    const double w = ancho_texto_pilas(atrib, r);
    double cx = 0.0, cy = 0.0;
    // The shift of 3h to the right makes room for the mark, whose circle spans from 2.5h to 0.5h
    // before the label's start.
    rotulo_con_marca_pilas(f, atrib, numero, r, medio + 3.0 * h - w / 2.0, y + 0.12, cx, cy);
    // The second copy, near the level yb; the pile labels go past the stretch's end, the
    // "S/PILOTES" rule last.
    double ax = medio + 3.0 * h - w / 2.0;
    double ay = yb - 0.4;
    if (sentido == "S") {
      ay = yb + 0.2;
      if (vista != "PLANTA") ax = x + largo - 2.0 * h;
    }
    // The pile labels drop from the level already chosen by sentido: with yb = 0 and sentido "I"
    // the base is -0.4, an "E/PILOTES" label goes to -1.35 and an "S/PILOTES" one to -1.9, so the
    // two do not collide.
    const double base = ay;
    const bool entrada = contiene(r, "E/PILOTES");
    const bool salida = contiene(r, "S/PILOTES");
    if (entrada) {
      ax = x + largo + 0.5;
      ay = base - 0.95;
    }
    if (salida) {
      ax = x + largo + 0.5;
      ay = base - 1.5;
    }
    // This call overwrites cx and cy with the second mark's centre, which the leader below starts
    // from; the first mark's centre is not used.
    rotulo_con_marca_pilas(f, atrib, numero, r, ax, ay, cx, cy);
    if (sentido != "I") {
      linea_pilas(f, atrib, cx, cy - h, cx, yb - d);
    } else {
      // The leader is vertical unless the label was moved past the stretch's end; then it slants
      // back to a point 0.5 or 0.6 inside the end, so that it still meets the bar.
      double fx = cx;
      if (entrada)
        fx = x + largo - 0.5;
      else if (salida)
        fx = x + largo - 0.6;
      linea_pilas(f, atrib, cx, cy + h, fx, yb + d);
    }
  }
  // Reset outside the label branch because with rotula false the angle may still be 90 from an
  // earlier vertical dimension.
  atrib.AnguloTexto = 0.0;
  escribe_longitud_pilas(f, atrib, largo, [&](double w) {
    return std::array<double, 2>{medio - w / 2.0, y - 0.16};
  });
}

// Mirror of the previous routine for a stretch that runs left from x. The second copy's position
// comes from the caller as x2, so there is no special placing for pile labels, and the label is
// cut to 20 characters instead of 30.
void acota_barra_horizontal_izquierda_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero,
                                            double x, double y, double largo,
                                            const std::string& rotulo, double yb, double d,
                                            const std::string& sentido, double x2, bool rotula) {
  const double medio = x - largo / 2.0;
  atributos_tramo_pilas(atrib);
  linea_pilas(f, atrib, x, y, x - largo, y);
  if (rotula) {
    atributos_rotulo_pilas(atrib);
    atrib.AnguloTexto = 0.0;
    const double h = atrib.AlturaTexto;
    const std::string r = copia(rotulo, 1, 20);
    const double w = ancho_texto_pilas(atrib, r);
    double cx = 0.0, cy = 0.0;
    rotulo_con_marca_pilas(f, atrib, numero, r, medio + 2.0 * h - w / 2.0, y + 0.12, cx, cy);
    rotulo_con_marca_pilas(f, atrib, numero, r, x2, sentido == "S" ? yb + 0.2 : yb - 0.4, cx,
                           cy);
    // The leader starts on the circle's edge, one h from the centre. With h = 0.1, yb = 0 and "I",
    // the label is at -0.4, the centre at -0.35, and the leader climbs from -0.25 to d.
    if (sentido == "I")
      linea_pilas(f, atrib, cx, cy + h, cx, yb + d);
    else
      linea_pilas(f, atrib, cx, cy - h, cx, yb - d);
  }
  atrib.AnguloTexto = 0.0;
  escribe_longitud_pilas(f, atrib, largo, [&](double w) {
    return std::array<double, 2>{medio - w / 2.0, y - 0.16};
  });
}

// Here y is the top of the stretch, which runs down by largo. The first label stands upright
// beside it; the second is horizontal, ends 2h before x2 and is underlined by a line that reaches
// x2.
void acota_barra_vertical_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero, double x,
                                double y, double largo, const std::string& rotulo, double yb,
                                double x2, bool rotula) {
  atributos_tramo_pilas(atrib);
  linea_pilas(f, atrib, x, y, x, y - largo);
  if (rotula) {
    atributos_rotulo_pilas(atrib);
    const double h = atrib.AlturaTexto;
    const std::string r = copia(rotulo, 1, 20);
    const double w = ancho_texto_pilas(atrib, r);
    double cx = 0.0, cy = 0.0;
    atrib.AnguloTexto = 90.0;
    rotulo_con_marca_pilas(f, atrib, numero, r, x - h, y - largo / 2.0 - w / 2.0, cx, cy);
    atrib.AnguloTexto = 0.0;
    const double ax = x2 - w - 2.0 * h;
    // The mark's centre ends up at the middle of a stretch hung from yb. With yb = 5, largo = 2
    // and h = 0.1, ay is 3.95, the centre 4.0, the underline runs at 3.95 and the label sits 0.07
    // above it.
    const double ay = yb - largo / 2.0 - h / 2.0;
    escribe_texto_cdl_pilas(f, r, atrib, ax, ay + 0.07);
    dibuja_marca_barra_pilas(f, atrib, numero, ax, ay, cx, cy);
    linea_pilas(f, atrib, ax, cy - h / 2.0, x2, cy - h / 2.0);
  }
  atrib.AnguloTexto = 90.0;
  escribe_longitud_pilas(f, atrib, largo, [&](double w) {
    // The turned text, 0.1 high, rises to the left from its start, so 0.17 leaves 0.07 between it
    // and the bar.
    return std::array<double, 2>{x + 0.17, y - largo / 2.0 - w / 2.0};
  });
}

// Counterpart with the labels to the right of the stretch and the length to its left. The label is
// not shortened here.
void acota_barra_vertical_derecha_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero,
                                        double x, double y, double largo,
                                        const std::string& rotulo, double yb, double x2,
                                        bool rotula) {
  atributos_tramo_pilas(atrib);
  linea_pilas(f, atrib, x, y, x, y - largo);
  if (rotula) {
    atributos_rotulo_pilas(atrib);
    const double h = atrib.AlturaTexto;
    const double w = ancho_texto_pilas(atrib, rotulo);
    double cx = 0.0, cy = 0.0;
    atrib.AnguloTexto = 90.0;
    rotulo_con_marca_pilas(f, atrib, numero, rotulo, x + 2.0 * h, y - largo / 2.0 - w / 2.0, cx,
                           cy);
    atrib.AnguloTexto = 0.0;
    rotulo_con_marca_pilas(f, atrib, numero, rotulo, x2 + 4.0 * h, yb - largo / 2.0 - h / 2.0, cx,
                           cy);
    // The second mark's centre falls 2.5h to the right of x2, so the leader covers the 1.5h
    // between the circle's edge and x2.
    linea_pilas(f, atrib, cx - atrib.Radio, cy, x2, cy);
  }
  atrib.AnguloTexto = 90.0;
  escribe_longitud_pilas(f, atrib, largo, [&](double w) {
    return std::array<double, 2>{x - 0.05, y - largo / 2.0 - w / 2.0};
  });
}

// Labels a bar at (x, y) and joins its mark to the point (tx, ty). The sign of angulo, in radians,
// picks the side: zero or more puts the label to the right, negative to the left with the mark
// between label and point.
void rotula_barra_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero, double x, double y,
                        double angulo, const std::string& rotulo, double tx, double ty) {
  const double h = atrib.AlturaTexto;
  double lx = x + 2.0 * h, ly = y - h / 2.0;
  double mx = lx, my = ly;
  if (angulo < 0.0) {
    // The mark's radius is the text height (dibuja_marca_barra_pilas).
    lx = x - ancho_texto_pilas(atrib, rotulo) * h;
    ly = y + 0.07;
    mx = x - 2.0 * h;
    my = y - h / 2.0;
  }
  escribe_texto_cdl_pilas(f, rotulo, atrib, lx, ly);
  double cx = 0.0, cy = 0.0;
  dibuja_marca_barra_pilas(f, atrib, numero, mx, my, cx, cy);
  // Read after the mark is drawn, since that call sets the radius. The leader ends on the circle
  // at a right angle to angulo: on top for 0, at the left edge for pi/2, at the right edge for
  // -pi/2.
  const double r = atrib.Radio;
  linea_pilas(f, atrib, tx, ty, cx - r * std::sin(angulo), cy + r * std::cos(angulo));
}

// The two unnamed values are not read.
void dibuja_simbolo_sentido_pilas(TArchivoTexto& f, double, double, double giro, double dx,
                                  double dy, Reg_AtribDXF& atrib) {
  dibuja_simbolo_pilas(f, kSimboloSentidoPilas, giro, dx, dy, atrib);
}

void dibuja_simbolo_sentido_inverso_pilas(TArchivoTexto& f, double, double, double giro,
                                          double dx, double dy, Reg_AtribDXF& atrib) {
  // The first symbol mirrored in y, its strokes in the opposite order; one hatch stroke ends a
  // little lower than the mirror of its counterpart.
  std::array<PuntoSimboloPilas, 34> p{};
  const std::size_t n = kSimboloSentidoPilas.size();
  // The pairs are stored from the back, but each keeps its start and end in order: the first
  // stroke lands in slots 32 and 33, still drawn from start to end.
  for (std::size_t i = 0; i < n; i += 2) {
    p[n - 2 - i] = {kSimboloSentidoPilas[i].x, -kSimboloSentidoPilas[i].y};
    p[n - 1 - i] = {kSimboloSentidoPilas[i + 1].x, -kSimboloSentidoPilas[i + 1].y};
  }
  // Exact comparison of doubles works because these points are plain copies of the table's
  // constants with the sign changed; rotated values would not match.
  for (std::size_t i = 0; i < n; i += 2)
    if (p[i].x == 0.7005 && p[i].y == -0.69) p[i + 1] = {0.3644, -0.3559};
  dibuja_simbolo_pilas(f, p, giro, dx, dy, atrib);
}

// Draws two parallel strokes of 0.08 beside (x1, y1), one starting 0.08 forward along the first
// line, the other 0.08 back along the second, and returns their ends.
FlechasPilas dibuja_flechas_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                                  double x2, double y2, double x3, double y3, double x4,
                                  double y4) {
  const double u = calcula_angulo_vector(x2 - x1, y2 - y1);
  const double v = calcula_angulo_vector(x4 - x3, y4 - y3);
  // Half of the right angle between the strokes.
  const double m = kPi / 4.0;
  // This is the unit vector at v plus 135 degrees. For v = 0 it is (-0.7071, 0.7071), so from the
  // origin the second stroke goes from (-0.08, 0) to about (-0.1366, 0.0566).
  const double dx = -std::cos(m - v), dy = std::sin(m - v);
  FlechasPilas r;
  r.bx1 = x1 + 0.08 * std::cos(u);
  r.by1 = y1 + 0.08 * std::sin(u);
  r.ex1 = r.bx1 + 0.08 * dx;
  r.ey1 = r.by1 + 0.08 * dy;
  r.bx2 = x1 - 0.08 * std::cos(v);
  r.by2 = y1 - 0.08 * std::sin(v);
  r.ex2 = r.bx2 + 0.08 * dx;
  r.ey2 = r.by2 + 0.08 * dy;
  linea_pilas(f, atrib, r.bx1, r.by1, r.ex1, r.ey1);
  linea_pilas(f, atrib, r.bx2, r.by2, r.ex2, r.ey2);
  return r;
}

// "4í16a20" gives 16: the bar count before the sign is skipped and the spacing after the "a" is
// cut off. A text without the sign gives 0.
int diametro_texto_barra(const std::string& texto) {
  const int p = posicion(kSignoDiametroPilas, texto);
  if (p == 0) return 0;
  // The digits between the sign and the "a" that follows it (without one, the next few
  // characters); only the leading digits count, so a text that does not start with the sign, or
  // has an "a" before it, still gives the number written after the sign.
  const int q = posicion_desde("a", texto, p + 1);
  return entero_inicial_pilas(copia(texto, p + 1, q > 0 ? q - p - 1 : p + 2));
}

// Takes up to ten characters after the first "a": "4í16a20" gives 20. Without an "a", or when the
// rest is not a number, the result is 0.
double separacion_texto_barra(const std::string& texto) {
  const int q = posicion("a", texto);
  if (q == 0) return 0.0;
  double valor = 0.0;
  return convierte_real(recorta(copia(texto, q + 1, 10)), valor) ? valor : 0.0;
}

// For tipo 0, k indexes the texts directly, so it is checked against the table's limits first. For
// tipo 1 only 3, 4, 5 and 14 have a text; other numbers and other types give an empty one.
std::string texto_armadura_cimentacion(int k, const RegistroGSC& registro) {
  if (registro.tipo == 0) return k >= 1 && k <= kTextosZapataGSC ? registro.textos_zapata[k] : "";
  if (registro.tipo == 1) {
    switch (k) {
      case 3: return registro.textos_encepado[6];
      case 4: return registro.textos_encepado[7];
      case 5: return registro.textos_encepado[8];
      case 14: return registro.textos_encepado[9];
      default: return "";
    }
  }
  return "";
}

std::string letra_tipo_pilas(int k, const std::string& defecto) {
  if (k < 1 || k > 10) return defecto;
  return std::string(1, static_cast<char>('A' + k - 1));
}

// Mind the argument order: t comes between b1 and b2. With a1 = 2, a2 = 4, b1 = 0, t = 1, b2 = 4
// the result is 2.5. b1 and b2 must differ, and a t outside them extrapolates.
double interpola_pilas(double a1, double a2, double b1, double t, double b2) {
  return a1 + (t - b1) / (b2 - b1) * (a2 - a1);
}

// With a equal to b the midpoint moves squarely to the right of the direction from point 1 to
// point 2: (0, 0) to (4, 0) with 0.5 gives (2, -0.5). On a horizontal segment only b acts, on a
// vertical one only a.
void punto_medio_desplazado_pilas(double& x, double& y, double x1, double y1, double x2, double y2,
                                  double a, double b) {
  const double g = calcula_angulo_vector(x2 - x1, y2 - y1);
  x = (x1 + x2) / 2.0 + a * std::sin(g);
  y = (y1 + y2) / 2.0 - b * std::cos(g);
}

// Overwrites face k with the section at height t, between face k at a and face k2 at b; face k2 is
// only read when the two differ. xs and ys receive the old x and y so the caller can put them
// back; the visible flags are set to 1 without being saved.
void posiciona_puntos_seccion_pilas(int filas, Reg_SolidoPila& solido, int k, int k2, double a,
                                    double t, double b, CoordenadasSeccionPilas& xs,
                                    CoordenadasSeccionPilas& ys) {
  // Checked before the loop, so on this error neither the solid nor the buffers have been touched.
  if (filas > kMaxPuntosSeccionPilas)
    throw ErrorRango("posiciona_puntos_seccion_pilas: " + std::to_string(filas) + " puntos");
  for (int r = 1; r <= filas; ++r) {
    Reg_Punto3d& p = solido.caras[k].puntos[r];
    const Reg_Punto3d& q = solido.caras[k2].puntos[r];
    p.visible = 1;
    xs[r] = p.x;
    ys[r] = p.y;
    p.x = interpola_pilas(p.x, q.x, a, t, b);
    p.y = interpola_pilas(p.y, q.y, a, t, b);
  }
}

// Piles are numbered from 1 row after row: with 4 per row, row 3 starts at pile 9.
int primer_pilote_fila(int apoyo, int k) { return lee_pilotes_x_pilas(apoyo) * (k - 1) + 1; }
