// The bending-shape sketches of the deck bar schedule.
//
// Every sketch is a fixed sequence of elements drawn relative to the origin (x, y): legs (LINE),
// value texts, dimension lines with their two end marks, arcs and circles. The order of the
// elements, and of the two end points of each line, is the order of the script's lines, so each
// routine below lists its elements in drawing order and never reorders them.

#include "drawings/decks/reinforcement/formas_barra_tablero.hpp"

#include <cmath>
#include <iterator>
#include <numbers>

#include "common/numeros.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

constexpr int kColorBarraFormaTablero = 5;   // legs, arcs, circles
constexpr int kColorTextoFormaTablero = 1;   // texts and dimension lines
// Besides the text height, this is the assumed width of one character, so changing it also moves
// every centred or right-aligned value.
constexpr double kAlturaTextoFormaTablero = 0.08;
constexpr double kCodigoTrazoFormaTablero = 3.0;  // size class of the dimension marks
constexpr double kGradosPorRadianFormaTablero = 180.0 / std::numbers::pi;

// One sketch being drawn: the script, the record, the values and the sizes, with the elements as
// calls in the sketch's own coordinates (p, q) = drawing point (x + p, y + q).
class BocetoFormaTablero {
 public:
  // The sketch keeps references to the script, the record and the values, so all three must
  // outlive it. The record is the caller's own, and its colours and text settings are left changed
  // once something is drawn.
  BocetoFormaTablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                     double x, double y, double ancho, double alto)
      : f_(f), at_(atrib), v_(v), x_(x), y_(y), a(ancho), h(alto) {}

  double v(int i) const { return v_[i]; }

  // A leg (also a hook stroke) from (p1, q1) to (p2, q2).
  void pierna(double p1, double q1, double p2, double q2) {
    // The colour is set again for each element, because texts and dimension lines switch the same
    // shared record to theirs.
    color(kColorBarraFormaTablero);
    escribe_linea_cdl(f_, at_, x_ + p1, y_ + q1, 0.0, x_ + p2, y_ + q2, 0.0);
  }

  // A value with its insertion point at (p, q) and the given angle in degrees.
  void texto(double valor, double p, double q, double angulo = 0.0) {
    const std::string t = texto_valor_forma_tablero(valor);
    escribe(t, p, q, angulo);
  }
  // Angle 0, centred on p, baseline q.
  void texto_centrado(double valor, double p, double q) {
    const std::string t = texto_valor_forma_tablero(valor);
    // "12.50" has five characters, so it is taken as 0.40 wide and starts 0.20 to the left of p.
    escribe(t, p - 0.5 * ancho(t), q, 0.0);
  }
  // Angle 0, ending at p (the text stands to the left of p, less `holgura`).
  void texto_hasta(double valor, double p, double q, double holgura = 0.0) {
    const std::string t = texto_valor_forma_tablero(valor);
    escribe(t, p - ancho(t) - holgura, q, 0.0);
  }
  // Angle 90 beside a vertical leg at p, centred on the height q.
  void texto_vertical(double valor, double p, double q) {
    const std::string t = texto_valor_forma_tablero(valor);
    // At 90 degrees the text runs upwards, so its width is taken along the height. The characters
    // extend to the left of p, which is why callers use small negative offsets left of a leg and
    // about 0.1 to its right.
    escribe(t, p, q - 0.5 * ancho(t), 90.0);
  }
  // Along the inclined leg from S to E: centred on it, raised 0.03; a negative angle is given as
  // its turn counter-clockwise (360 less its size) so that every text angle is positive.
  void texto_pierna(double valor, double ps, double qs, double pe, double qe) {
    const std::string t = texto_valor_forma_tablero(valor);
    // The quotient requires a leg that is not vertical, and S must lie to the left of E; with the
    // ends swapped, the offset below would move away from the leg. The calls here pass the left
    // end first.
    const double theta = std::atan((qe - qs) / (pe - ps));
    const double largo = std::hypot(pe - ps, qe - qs);
    // For the leg (0, 0) to (0.5, -0.15) and the text "5.00", the leg measures 0.522 and the text
    // 0.32, so the text starts 0.101 along it, at 343.3 degrees. If the text is longer than the
    // leg, d is negative and the text still stays centred.
    const double d = 0.5 * (largo - ancho(t));
    double grados = theta * kGradosPorRadianFormaTablero;
    if (grados < 0.0) grados = 360.0 - std::fabs(grados);
    escribe(t, ps + d * std::cos(theta), qs + d * std::sin(theta) + 0.03, grados);
  }

  // A dimension line from (p1, q1) to (p2, q2) with its marks at the measured points (m1, m2),
  // angle 0 for a vertical dimension and pi/2 for a horizontal one. The caller writes its value.
  void cota(double p1, double q1, double p2, double q2, double m1p, double m1q, double m2p,
            double m2q, bool horizontal) {
    // The measured points are given apart from the line's ends because the line runs past them;
    // the marks belong at the measured points.
    color(kColorTextoFormaTablero);
    escribe_linea_cdl(f_, at_, x_ + p1, y_ + q1, 0.0, x_ + p2, y_ + q2, 0.0);
    const double angulo = horizontal ? 0.5 * std::numbers::pi : 0.0;
    dibuja_trazo_cota(f_, at_, x_ + m1p, y_ + m1q, angulo, kCodigoTrazoFormaTablero);
    dibuja_trazo_cota(f_, at_, x_ + m2p, y_ + m2q, angulo, kCodigoTrazoFormaTablero);
  }
  // A vertical dimension at p between the heights q1 (top) and q2 (bottom) of its drawn line,
  // extended `ext` beyond the measured heights.
  void cota_vertical(double p, double m1, double m2, double ext) {
    // The sign makes the extension point outwards whichever height comes first. From 0 to -0.15
    // with ext 0.03, the line runs from 0.03 to -0.18 and the marks stay at 0 and -0.15.
    const double s = m2 > m1 ? 1.0 : -1.0;
    cota(p, m1 - s * ext, p, m2 + s * ext, p, m1, p, m2, false);
  }

  void arco(double pc, double qc, double radio, double inicio, double fin) {
    // The record carries radius and angles to the writer, so they must be set before the call.
    // Callers give degrees and keep the end angle above the start, as in 270 to 450 for a right
    // half.
    at_.Radio = radio;
    at_.AnguloInicio = inicio;
    at_.AnguloFin = fin;
    color(kColorBarraFormaTablero);
    escribe_arco_cdl(f_, at_, x_ + pc, y_ + qc, 0.0);
  }
  void circulo(double pc, double qc, double radio) {
    at_.Radio = radio;
    color(kColorBarraFormaTablero);
    escribe_circulo_cdl(f_, at_, x_ + pc, y_ + qc, 0.0);
  }

  // This is an estimate of one text height per character. It counts bytes, which suits the digits,
  // point and sign of the formatted values.
  static double ancho(const std::string& t) {
    return static_cast<double>(t.size()) * kAlturaTextoFormaTablero;
  }

 private:
  void color(int c) {
    // Both colour fields of the record are kept equal; setting just one would leave the other from
    // the previous element.
    at_.Entero2 = c;
    at_.Entero7 = c;
  }
  void escribe(const std::string& t, double p, double q, double angulo) {
    // Every text of a sketch passes through here, so the record's angle, height and width factor
    // are set afresh and nothing left by the caller shows in a value.
    color(kColorTextoFormaTablero);
    at_.AnguloTexto = angulo;
    at_.AlturaTexto = kAlturaTextoFormaTablero;
    at_.FactorAncho = 1.0;
    escribe_texto_cdl(f_, t, at_, x_ + p, y_ + q);
  }

  TArchivoTexto& f_;
  Reg_AtribDXF& at_;
  const ValoresFormaTablero& v_;
  double x_, y_;

 public:
  const double a, h;
};

// ---- Straight bars and bars with end hooks: the bar (0, 0) -> (2a, 0) ----

constexpr double kBajoBarraFormaTablero = -0.17;
// The value goes on the side away from the hooks: above the bar for types 4, 5 and 25, whose hooks
// point down, and below it for the other types drawn with these two constants.
constexpr double kSobreBarraFormaTablero = 0.01;

// The parameter sentido is 1.0 for a hook pointing up and -1.0 for one pointing down. It
// multiplies both the end of the leg and the height of the text, so the value stays beside the
// middle of the hook.
void gancho_inicio_forma(BocetoFormaTablero& b, double sentido, double valor) {
  b.pierna(0.0, 0.0, 0.0, sentido * b.h);
  b.texto_vertical(valor, -0.03, sentido * 0.5 * b.h);
}
// The rotated text reaches 0.08 back towards the leg, so px = 0.09 leaves a gap of 0.01 and px =
// 0.11 a gap of 0.03.
void gancho_fin_forma(BocetoFormaTablero& b, double sentido, double valor, double px) {
  b.pierna(2.0 * b.a, 0.0, 2.0 * b.a, sentido * b.h);
  b.texto_vertical(valor, 2.0 * b.a + px, sentido * 0.5 * b.h);
}
// The drawn length is 2a whatever the value is: the sketch is not to scale, and only the text
// carries the dimension.
void barra_recta_forma(BocetoFormaTablero& b, double valor, double base) {
  b.pierna(0.0, 0.0, 2.0 * b.a, 0.0);
  b.texto_centrado(valor, b.a, base);
}

// ---- Cranked bars: the start hook, the falling leg, the bottom and the rising leg ----

// Steps 1 to 8 of the cranked bars with a hook at the start (types 6 and 7).
void levantada_con_gancho_forma(BocetoFormaTablero& b, double valor_subida) {
  // With a = 0.5 and h = 0.15 the bar passes through (0, 0.15), (0, 0), (0.5, -0.15), (0.75,
  // -0.15) and (1, 0.15). The rising value is a parameter because type 6 adds the anchorage to it,
  // while type 7 adds it to its extra top leg.
  const double a = b.a, h = b.h;
  b.pierna(0.0, 0.0, 0.0, h);
  b.texto_vertical(b.v(2), -0.03, 0.5 * h);
  b.pierna(0.0, 0.0, a, -h);
  b.texto_pierna(b.v(1), 0.0, 0.0, a, -h);
  b.pierna(a, -h, 1.5 * a, -h);
  b.texto_centrado(b.v(3), 1.25 * a, -h - 0.11);
  b.pierna(1.5 * a, -h, 2.0 * a, h);
  b.texto_pierna(valor_subida, 1.5 * a, -h, 2.0 * a, h);
  b.cota_vertical(-0.27, 0.0, -h, 0.03);
  // This text is turned 90 degrees but not centred: it starts just below the lower mark and runs
  // up beside the dimension.
  b.texto(b.v(5), -0.43, -h - 0.03, 90.0);
}
// The right dimension of the total rise at p, its text at p + 0.11.
void cota_subida_forma(BocetoFormaTablero& b, double p) {
  // The measured rise is 2h, from the bottom at -h to the top at h. The place p comes from the
  // caller because type 7 has a top leg to clear.
  b.cota_vertical(p, -b.h, b.h, 0.03);
  b.texto_vertical(b.v(6), p + 0.11, 0.0);
}

// Types 8 and 9: hook at the top of the end, falling leg, bottom, rising leg, the left dimension
// at pl with its text at pt.
void levantada_gancho_final_forma(BocetoFormaTablero& b, double valor_bajada, double pl,
                                  double pt) {
  // Compared with types 6 and 7 the hook sits at the far end and the values of the inclined legs
  // change places: value 1 is on the rising leg, and the falling leg takes what the caller passes,
  // built from value 4.
  const double a = b.a, h = b.h;
  b.pierna(2.0 * a, h, 2.0 * a, 2.0 * h);
  b.texto_vertical(b.v(2), 2.0 * a + 0.11, 1.5 * h + 0.03);
  b.pierna(0.0, 0.0, a, -h);
  b.texto_pierna(valor_bajada, 0.0, 0.0, a, -h);
  b.pierna(a, -h, 1.5 * a, -h);
  b.texto_centrado(b.v(3), 1.25 * a, -h - 0.11);
  b.pierna(1.5 * a, -h, 2.0 * a, h);
  b.texto_pierna(b.v(1), 1.5 * a, -h, 2.0 * a, h);
  // The caller places this dimension because type 9 adds a leg of 0.5a to the left of the origin,
  // which would otherwise run through it.
  b.cota_vertical(pl, 0.0, -h, 0.03);
  b.texto(b.v(5), pt, -h + 0.03, 90.0);
  b.cota_vertical(2.0 * a + 0.16, -h, h, 0.03);
  b.texto_vertical(b.v(6), 2.0 * a + 0.25, 0.0);
}

// ---- Frame shapes ----

enum class PiernaMarcoTablero { Ninguna, Exterior, Interior, InteriorInvertida };

// These switches describe every frame type. The field order matters, since the type list further
// down fills them by position.
struct MarcoFormaTablero {
  PiernaMarcoTablero superior_izquierda;
  // When set, each side drawn leans inwards by h towards the bottom. The height is then value 5
  // and value 4 becomes the horizontal offset; for upright sides value 4 is the height.
  bool inclinado;
  bool fondo;
  bool lado_derecho;
  PiernaMarcoTablero superior_derecha;
};

void dibuja_marco_tablero(BocetoFormaTablero& b, const MarcoFormaTablero& m) {
  const double a = b.a, h = b.h;
  // The frame is a high, with its top fixed at 0.25. For a = 0.5 and h = 0.15 the bottom is at
  // -0.25, the top corners are at 0.05 and 0.85, and the inclined feet are at 0.20 and 0.70.
  const double T = 0.25, B = 0.25 - a;
  const double X1 = 0.5 * a - 0.2, X2 = 1.5 * a + 2.0 * h - 0.2;
  const double altura = m.inclinado ? b.v(5) : b.v(4);
  const double medio = 0.25 - 0.5 * a;
  const double pie_izquierdo = m.inclinado ? X1 + h : X1;
  const double pie_derecho = m.inclinado ? X2 - h : X2;

  // Both variants have a length of 0.5a, since X1 + 0.2 = 0.5a: the outer one ends at the corner,
  // the inner one starts there. On this side the inverted variant is drawn like the plain inner
  // one.
  if (m.superior_izquierda == PiernaMarcoTablero::Exterior) {
    b.pierna(-0.2, T, X1, T);
    b.texto_centrado(b.v(1), 0.5 * (-0.2 + X1), T + 0.03);
  } else if (m.superior_izquierda != PiernaMarcoTablero::Ninguna) {
    b.pierna(X1, T, X1 + 0.5 * a, T);
    b.texto_centrado(b.v(1), X1 + 0.25 * a, T + 0.03);
  }
  // The left side and its height dimension have no switch, so every frame type shows them.
  b.pierna(X1, T, pie_izquierdo, B);
  b.cota_vertical(-0.3, T, B, 0.05);
  b.texto_vertical(altura, -0.41, medio);
  if (m.inclinado) {
    // The offset dimension lies 0.1 below the bottom and spans the lean of the side; its marks are
    // at the corner and at the foot, h apart.
    b.cota(X1 - 0.05, B - 0.1, X1 + h + 0.05, B - 0.1, X1, B - 0.1, X1 + h, B - 0.1, true);
    b.texto_centrado(b.v(4), X1 + 0.5 * h, B - 0.27);
  }
  if (m.fondo) {
    b.pierna(pie_izquierdo, B, pie_derecho, B);
    b.texto_centrado(b.v(2), 0.5 * (pie_izquierdo + pie_derecho), B + 0.03);
  }
  if (m.lado_derecho) {
    b.pierna(pie_derecho, B, X2, T);
    // An outer right leg ends at 2a + 2h - 0.2, so this dimension stands 0.1 beyond it. The place
    // does not change for types without that leg.
    const double p = 2.0 * a + 2.0 * h - 0.1;
    b.cota_vertical(p, T, B, 0.05);
    b.texto_vertical(altura, 2.0 * a + 2.0 * h + 0.01, medio);
    if (m.inclinado) {
      // This mirrors the left offset: it runs from the right foot at X2 - h to the corner at X2
      // and repeats value 4.
      b.cota(X2 - h - 0.05, B - 0.1, X2 + 0.05, B - 0.1, X2 - h, B - 0.1, X2, B - 0.1, true);
      b.texto_centrado(b.v(4), X2 - 0.5 * h, B - 0.27);
    }
  }
  switch (m.superior_derecha) {
    case PiernaMarcoTablero::Exterior:
      b.pierna(X2, T, X2 + 0.5 * a, T);
      b.texto_centrado(b.v(3), X2 + 0.25 * a, T + 0.03);
      break;
    // The plain and inverted inner legs cover the same stroke with the same text. They differ only
    // in which end point is written first, and that order is part of the script's line, so the two
    // cases should not be merged.
    case PiernaMarcoTablero::Interior:
      b.pierna(X2, T, X2 - 0.5 * a, T);
      b.texto_centrado(b.v(3), X2 - 0.25 * a, T + 0.03);
      break;
    case PiernaMarcoTablero::InteriorInvertida:
      b.pierna(X2 - 0.5 * a, T, X2, T);
      b.texto_centrado(b.v(3), X2 - 0.25 * a, T + 0.03);
      break;
    case PiernaMarcoTablero::Ninguna:
      break;
  }
}

void marco_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v, double x,
           double y, double a, double h, const MarcoFormaTablero& m) {
  BocetoFormaTablero b(f, atrib, v, x, y, a, h);
  dibuja_marco_tablero(b, m);
}

using PM = PiernaMarcoTablero;

}  // namespace

// The measured text and the written text both come from here, so the widths used for centring fit
// what is drawn.
std::string texto_valor_forma_tablero(double valor) { return formatea_fijo(valor, 2); }

// The macro relies on the routine naming its parameters exactly f, atrib, v, x, y, a and h. The
// sketch keeps references to the first three, so it must stay local to the routine.
#define BOCETO_FORMA_TABLERO BocetoFormaTablero b(f, atrib, v, x, y, a, h)

// ---- Straight and hooked bars ----

void dibuja_forma_1_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                            double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  gancho_inicio_forma(b, 1.0, v[2]);
  // The anchorage changes the text and not the drawing: a value of 5.00 with an anchorage of 0.30
  // is labelled 5.30 on the same bar of length 2a.
  barra_recta_forma(b, v[1] + anclaje, kBajoBarraFormaTablero);
}
void dibuja_forma_2_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                            double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  // The bar comes before the hook here, the reverse of type 1, so the strokes follow the bar from
  // left to right.
  barra_recta_forma(b, v[1] + anclaje, kBajoBarraFormaTablero);
  gancho_fin_forma(b, 1.0, v[2], 0.09);
}
void dibuja_forma_3_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                            double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  // Neither end has a hook, so the anchorage counts twice: 5.00 with 0.30 gives 5.60.
  barra_recta_forma(b, v[1] + 2.0 * anclaje, kBajoBarraFormaTablero);
}
void dibuja_forma_4_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                            double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  gancho_inicio_forma(b, -1.0, v[2]);
  barra_recta_forma(b, v[1] + anclaje, kSobreBarraFormaTablero);
}
void dibuja_forma_5_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                            double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  barra_recta_forma(b, v[1] + anclaje, kSobreBarraFormaTablero);
  gancho_fin_forma(b, -1.0, v[2], 0.09);
}
void dibuja_forma_10_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  gancho_inicio_forma(b, 1.0, v[2]);
  barra_recta_forma(b, v[1], kBajoBarraFormaTablero);
  // The end hook points down and has its own value 3, while the start hook points up with value 2.
  // The anchorage parameter is unnamed because this type does not add it.
  gancho_fin_forma(b, -1.0, v[3], 0.11);
}
void dibuja_forma_14_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  gancho_inicio_forma(b, 1.0, v[2]);
  barra_recta_forma(b, v[1], kBajoBarraFormaTablero);
  // Both hooks show value 2, as the shape is symmetrical.
  gancho_fin_forma(b, 1.0, v[2], 0.11);
}
void dibuja_forma_19_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  gancho_inicio_forma(b, 1.0, v[2]);
  barra_recta_forma(b, v[3], kBajoBarraFormaTablero);
  // The start hook is bent back by a leg of length h at its top. The values are numbered from the
  // free end: 1 for this leg, 2 for the hook, 3 for the bar.
  b.pierna(0.0, h, h, h);
  b.texto_centrado(v[1], 0.5 * h, h + 0.09);
}
void dibuja_forma_25_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  gancho_inicio_forma(b, -1.0, v[2]);
  // The anchorage is added once although both ends have hooks, unlike type 3, where it is added
  // twice.
  barra_recta_forma(b, v[1] + anclaje, kSobreBarraFormaTablero);
  gancho_fin_forma(b, -1.0, v[2], 0.11);
}

// ---- Cranked bars and bent legs ----

void dibuja_forma_6_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                            double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  // The anchorage goes on the rising leg because that is the end without a hook.
  levantada_con_gancho_forma(b, v[4] + anclaje);
  cota_subida_forma(b, 2.0 * a + 0.1);
}
void dibuja_forma_7_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                            double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  levantada_con_gancho_forma(b, v[4]);
  // The rise dimension moves out to 2.5a + 0.1 so that it clears the top leg, which ends at 2.5a.
  // That leg is now the free end, so it takes the anchorage instead of the rising leg.
  cota_subida_forma(b, 2.5 * a + 0.1);
  b.pierna(2.0 * a, h, 2.5 * a, h);
  b.texto_centrado(v[7] + anclaje, 2.25 * a, h + 0.03);
}
void dibuja_forma_8_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                            double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  levantada_gancho_final_forma(b, v[4] + anclaje, -0.09, -0.2);
}
void dibuja_forma_9_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                            double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  // The left dimension is shifted by 0.5a to stay clear of the leg drawn next, which extends the
  // bar to the left and carries the anchorage.
  levantada_gancho_final_forma(b, v[4], -0.5 * a - 0.09, -0.5 * a - 0.2);
  b.pierna(0.0, 0.0, -0.5 * a, 0.0);
  b.texto_centrado(v[7] + anclaje, -0.25 * a, 0.03);
}
void dibuja_forma_20_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  gancho_inicio_forma(b, 1.0, v[2]);
  b.pierna(0.0, 0.0, a, -h);
  b.texto_pierna(v[1] + anclaje, 0.0, 0.0, a, -h);
  // Value 1 is the length along the slope, with the anchorage added, and value 3 is the vertical
  // drop, which is shown without it.
  b.cota_vertical(-0.27, 0.0, -h, 0.03);
  b.texto(v[3], -0.43, -h - 0.03, 90.0);
}
void dibuja_forma_21_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double anclaje) {
  BOCETO_FORMA_TABLERO;
  // The hook is drawn first, although it stands at the far end of the inclined leg.
  b.pierna(a, h, a, 2.0 * h);
  b.texto_vertical(v[2], a + 0.11, 1.5 * h);
  b.pierna(0.0, 0.0, a, h);
  b.texto_pierna(v[1] + anclaje, 0.0, 0.0, a, h);
  b.cota_vertical(a + 0.24, 0.0, h, 0.03);
  b.texto(v[3], a + 0.43, 0.03, 90.0);
}

// ---- Stirrups, hoops and bars with curved parts (no anchorage added) ----

void dibuja_forma_11_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  // With a = 0.5 the square has a side of 0.25 and runs from -0.16 to 0.09. The four sides carry
  // four separate values: 2 left, 1 top, 4 right and 3 bottom.
  const double s = 0.5 * a, d = -0.16;  // side and lowering
  b.pierna(0.0, d, 0.0, s + d);
  b.texto_vertical(v[2], -0.03, 0.5 * s + d);
  b.pierna(0.0, s + d, s, s + d);
  b.texto_centrado(v[1], 0.5 * s, s - 0.13);
  b.pierna(s, d, s, s + d);
  b.texto_vertical(v[4], s + 0.11, 0.5 * s + d);
  b.pierna(0.0, d, s, d);
  b.texto_centrado(v[3], 0.5 * s, -0.28);
  // The two short parallel strokes at the top right corner are the closing ends of the hoop: for a
  // = 0.5 they go from (0.20, 0.09) to (0.15, 0.04) and from (0.25, 0.04) to (0.20, -0.01).
  b.pierna(s - 0.05, s + d, s - 0.1, s + d - 0.05);
  b.pierna(s, s + d - 0.05, s - 0.05, s + d - 0.1);
}
void dibuja_forma_12_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  const double r = 0.25 * a;
  b.circulo(0.0, 0.0, r);
  b.cota_vertical(r + 0.1, r, -r, 0.05);
  b.texto(v[1], r + 0.14, -0.04);
  // The closing strokes lie at 75 and 105 degrees, that is 15 degrees either side of the top. Each
  // runs 0.05 inwards along the radius, and negating the cosine mirrors the second one.
  const double c = std::cos(75.0 / kGradosPorRadianFormaTablero);
  const double s = std::sin(75.0 / kGradosPorRadianFormaTablero);
  b.pierna(r * c, r * s, (r - 0.05) * c, (r - 0.05) * s);
  b.pierna(-r * c, r * s, -(r - 0.05) * c, (r - 0.05) * s);
  b.texto_centrado(v[2], 0.0, r + 0.08);
}
void dibuja_forma_13_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  barra_recta_forma(b, v[3], -0.11);
  b.pierna(0.0, h, h, h);
  b.texto_hasta(v[1], 0.5 * h, h + 0.11);
  b.pierna(2.0 * a, h, 2.0 * a - h, h);
  b.texto(v[1], 2.0 * a - 0.5 * h, h + 0.11);
  // The half circles of radius 0.5h join the bar at height 0 to the short legs at height h. The
  // right one ends at 450, which is 90 plus a full turn, to keep the end angle above the start.
  b.arco(0.0, 0.5 * h, 0.5 * h, 90.0, 270.0);
  b.arco(2.0 * a, 0.5 * h, 0.5 * h, 270.0, 450.0);
}
void dibuja_forma_15_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  const double t = 0.08;  // the top's level
  b.pierna(0.0, t, a, t);
  b.texto_centrado(v[1], 0.5 * a, 0.11);
  b.pierna(a, t, a, t - a);
  b.texto_vertical(v[1], a + 0.11, t - 0.5 * a);
  b.pierna(a - 0.5 * h, t, a - h, t - h);
  b.pierna(a, t - 0.5 * h, a - 0.5 * h, t - 1.5 * h);
  b.texto_hasta(v[2], a - 0.5 * h, 0.04 - 1.5 * h, 0.03);
  // Centred on the corner (a, t) with radius a, the quarter arc runs from the start of the top leg
  // at (0, t) to the foot of the vertical leg at (a, t - a), closing the shape.
  b.arco(a, t, a, 180.0, 270.0);
}
void dibuja_forma_16_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  const double d = -0.1, s = 0.5 * a;  // lowering and height
  b.pierna(0.0, d, 2.0 * a, d);
  b.texto_centrado(v[1], a, -0.21);
  // Each side leans inwards by h, so the top is 2a - 2h long against 2a at the bottom. Both sides
  // carry value 3.
  b.pierna(2.0 * a, d, 2.0 * a - h, s + d);
  b.texto(v[3], 2.0 * a, 0.25 * a - 0.06);
  b.pierna(2.0 * a - h, s + d, h, s + d);
  b.texto_centrado(v[2], a, s - 0.07);
  b.pierna(0.0, d, h, s + d);
  b.texto_hasta(v[3], 0.0, 0.25 * a - 0.06);
  b.pierna(1.25 * h, s + d, 1.5 * h, s - 0.5 * h + d);
  // The second stroke starts on the left side's direction, somewhat below its middle.
  const double fi = std::atan(0.5 * a / h);
  const double dist = 0.5 * std::sqrt(a * a + h * h) - 0.03;
  const double sp = dist * std::cos(fi), sq = d + dist * std::sin(fi);
  b.pierna(sp, sq, sp + 0.25 * h, sq - 0.5 * h);
  b.texto(v[4], 1.5 * h + 0.03, s - 0.5 * h + d);
}
void dibuja_forma_17_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  const double d = -0.3;  // lowering
  b.pierna(0.0, a + d, 2.0 * a, a + d);
  b.texto_centrado(v[2], a, a - 0.27);
  b.pierna(0.0, d, 2.0 * a, d);
  b.pierna(2.0 * a, 0.5 * h + d, 2.0 * a - 0.5 * h, 1.5 * h + d);
  b.pierna(2.0 * a - 0.5 * h, d, 2.0 * a - h, h + d);
  b.texto_hasta(v[3], 2.0 * a - h, h + d, 0.03);
  b.pierna(2.0 * a, d, 2.0 * a, a + d);
  b.texto(v[1], 2.0 * a + 0.03, 0.5 * a - 0.34);
  // The half circle has the radius 0.5a, half the distance between the two horizontal legs, so it
  // meets both of their left ends. The right side is closed by the vertical leg drawn above.
  b.arco(0.0, 0.5 * a + d, 0.5 * a, 90.0, 270.0);
}
void dibuja_forma_26_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                             double x, double y, double a, double h, double) {
  BOCETO_FORMA_TABLERO;
  // The shape is the square of type 11 with only two values, as opposite sides are equal: 1 for
  // the verticals and 2 for the horizontals. Its lowering follows h instead of being fixed.
  const double s = 0.5 * a, d = -h;  // side and lowering
  b.pierna(0.0, d, 0.0, s + d);
  b.texto_vertical(v[1], -0.03, 0.5 * s + d);
  b.pierna(0.0, s + d, s, s + d);
  b.texto_centrado(v[2], 0.5 * s, s + d + 0.03);
  b.pierna(s, d, s, s + d);
  b.texto_vertical(v[1], s + 0.11, 0.5 * s + d);
  b.pierna(0.0, d, s, d);
  b.texto_centrado(v[2], 0.5 * s, d - 0.12);
  // The closing strokes stand at the top left corner here, where type 11 has them at the top
  // right.
  b.pierna(0.05, s + d, 0.1, s + d - 0.05);
  b.pierna(0.0, s + d - 0.05, 0.05, s + d - 0.1);
}

#undef BOCETO_FORMA_TABLERO

// ---- Frame shapes (no anchorage added) ----

#define MARCO_FORMA_TABLERO(n, ...)                                                           \
  void dibuja_forma_##n##_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib,                     \
                                  const ValoresFormaTablero& v, double x, double y, double a, \
                                  double h, double) {                                         \
    marco_forma(f, atrib, v, x, y, a, h, MarcoFormaTablero{__VA_ARGS__});                          \
  }

// The arguments after the type number are the top left leg, inclined sides, the bottom, the right
// side and the top right leg. Types 18 and 24 differ only in the direction in which the last leg
// is written.
MARCO_FORMA_TABLERO(18, PM::Interior, true, true, true, PM::InteriorInvertida)
MARCO_FORMA_TABLERO(22, PM::Exterior, false, true, true, PM::Exterior)
MARCO_FORMA_TABLERO(23, PM::Interior, false, true, true, PM::Interior)
MARCO_FORMA_TABLERO(24, PM::Interior, true, true, true, PM::Interior)
MARCO_FORMA_TABLERO(27, PM::Interior, true, true, false, PM::Ninguna)
MARCO_FORMA_TABLERO(28, PM::Exterior, true, true, false, PM::Ninguna)
MARCO_FORMA_TABLERO(29, PM::Exterior, false, true, false, PM::Ninguna)
MARCO_FORMA_TABLERO(30, PM::Ninguna, false, true, true, PM::Ninguna)
MARCO_FORMA_TABLERO(31, PM::Ninguna, true, true, true, PM::Ninguna)
MARCO_FORMA_TABLERO(32, PM::Ninguna, false, true, false, PM::Ninguna)
MARCO_FORMA_TABLERO(33, PM::Ninguna, true, true, false, PM::Ninguna)
MARCO_FORMA_TABLERO(34, PM::Exterior, true, false, false, PM::Ninguna)

#undef MARCO_FORMA_TABLERO

// ---- Dispatch ----

void dibuja_forma_barra_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, int tipo, double x,
                                double y, double a, double h, const ValoresFormaTablero& v,
                                double anclaje) {
  using Boceto = void (*)(TArchivoTexto&, Reg_AtribDXF&, const ValoresFormaTablero&, double,
                          double, double, double, double);
  // The order is the contract: type n must stand at index n - 1, so a new shape goes at the end
  // with its number.
  static constexpr Boceto kBocetos[] = {
      dibuja_forma_1_tablero,  dibuja_forma_2_tablero,  dibuja_forma_3_tablero,
      dibuja_forma_4_tablero,  dibuja_forma_5_tablero,  dibuja_forma_6_tablero,
      dibuja_forma_7_tablero,  dibuja_forma_8_tablero,  dibuja_forma_9_tablero,
      dibuja_forma_10_tablero, dibuja_forma_11_tablero, dibuja_forma_12_tablero,
      dibuja_forma_13_tablero, dibuja_forma_14_tablero, dibuja_forma_15_tablero,
      dibuja_forma_16_tablero, dibuja_forma_17_tablero, dibuja_forma_18_tablero,
      dibuja_forma_19_tablero, dibuja_forma_20_tablero, dibuja_forma_21_tablero,
      dibuja_forma_22_tablero, dibuja_forma_23_tablero, dibuja_forma_24_tablero,
      dibuja_forma_25_tablero, dibuja_forma_26_tablero, dibuja_forma_27_tablero,
      dibuja_forma_28_tablero, dibuja_forma_29_tablero, dibuja_forma_30_tablero,
      dibuja_forma_31_tablero, dibuja_forma_32_tablero, dibuja_forma_33_tablero,
      dibuja_forma_34_tablero};
  // This checks the number of entries and not their order; two swapped sketches would still
  // compile.
  static_assert(std::size(kBocetos) == 34);
  // Types 51 and 52 (flange and inclined side) share the sketch of type 34.
  if (tipo == 51 || tipo == 52) tipo = 34;
  // Other types draw nothing and give no message. A bar whose typology did not read arrives as
  // type 0 and leaves its sketch blank.
  if (tipo < 1 || tipo > 34) return;
  kBocetos[tipo - 1](f, atrib, v, x, y, a, h, anclaje);
}
