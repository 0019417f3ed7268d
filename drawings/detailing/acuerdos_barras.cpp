#include "drawings/detailing/acuerdos_barras.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

// `x` rounded to 1/`escala` (halves to even).
double redondea_a(double x, double escala) {
  return static_cast<double>(redondea_par(x * escala)) / escala;
}

// The bisector of the corner between the directions b (the first leg seen back from the vertex)
// and a (the second leg) on the side the sense turns to; false for an unknown sense.
bool bisectriz_doblado(double b, double a, const std::string& sentido, double& beta) {
  if (sentido == "+") {
    beta = (b - a <= 0.0) ? a + (360.0 - a + b) / 2.0 : (b + a) / 2.0;
    return true;
  }
  if (sentido == "-") {
    beta = (b - a > 0.0) ? std::fabs(a - (360.0 - a + b) / 2.0) : std::fabs((b + a) / 2.0);
    return true;
  }
  return false;
}

// Signs of a shift of magnitudes (dx, dy) pointing along the bisector β (degrees). A bisector
// outside [0, 360] leaves them as they are.
void orienta_por_bisectriz(double beta, double& dx, double& dy) {
  if (beta > 90.0 && beta <= 180.0) {
    dx = -dx;
  } else if (beta > 180.0 && beta <= 270.0) {
    dx = -dx;
    dy = -dy;
  } else if (beta > 270.0 && beta <= 360.0) {
    dy = -dy;
  }
}

// The tangent point on the leg leaving the vertex P in direction `a`, for the centre O and the
// bisector β: first along the leg, then (for a leg that is not horizontal) the foot of the
// perpendicular from O on it.
void punto_tangencia(double px, double py, double ox, double oy, double a, double beta, double& tx,
                     double& ty) {
  const double r = calcula_distancia_puntos(ox, oy, px, py);
  const double ra = a * kPi / 180.0, rb = beta * kPi / 180.0;
  const double u = std::cos(ra) * std::fabs(std::cos(rb)) * r;
  const double w = std::sin(ra) * std::fabs(std::sin(rb)) * r;
  calcula_punto_polar(tx, ty, std::sqrt(u * u + w * w), px, py, a);
  double angulo = a;
  const double m = redondea_a(calcula_pendiente_angulo(angulo), 100000.0);
  if (m != 0.0) {
    tx = (m * oy + ox - m * py + m * m * px) / (m * m + 1.0);
    ty = ox / m - tx / m + oy;
  }
}

// The vertex shift's turn test tells an acute corner from an obtuse one by the sense of the turn,
// which holds for left turns only: at an obtuse right turn it gives the acute corner's shift and
// the fillet becomes an arc of nearly a whole turn. When the shift (magnitudes) differs from the
// circle tangent to both legs, R/sin(φ/2) along the bisector (φ the angle between the legs), by
// more than a millimetre, the tangent circle's shift is taken. Legs in line or missing keep the
// helper's shift.
void corrige_desplazamiento_acuerdo(double cx, double cy, double p1x, double p1y, double p1x_b,
                                    double p1y_b, double p2x, double p2y, double radio, double& dx,
                                    double& dy) {
  const double lb = calcula_distancia_puntos(p1x, p1y, cx, cy);
  const double la = calcula_distancia_puntos(p1x_b, p1y_b, p2x, p2y);
  if (lb == 0.0 || la == 0.0) return;
  const double ubx = (cx - p1x) / lb, uby = (cy - p1y) / lb;
  const double uax = (p2x - p1x_b) / la, uay = (p2y - p1y_b) / la;
  const double sx = ubx + uax, sy = uby + uay;
  const double s = std::sqrt(sx * sx + sy * sy);
  const double coseno = std::fmax(-1.0, std::fmin(1.0, ubx * uax + uby * uay));
  const double seno_medio = std::sin(std::acos(coseno) / 2.0);
  if (s < 1e-9 || seno_medio < 1e-9) return;
  const double d = radio / seno_medio;
  const double tx = std::fabs(d * sx / s), ty = std::fabs(d * sy / s);
  if (std::fabs(tx - dx) > 0.001 || std::fabs(ty - dy) > 0.001) {
    dx = tx;
    dy = ty;
  }
}

}  // namespace

void calcula_acuerdo_doblado(double cx, double cy, double p1x, double p1y, double p1x_b,
                             double p1y_b, double p2x, double p2y, double& t1x, double& t1y,
                             double& t2x, double& t2y, double& ox, double& oy, double radio,
                             const std::string& sentido, double& angulo_inicio,
                             double& angulo_fin, bool /*no_usado*/) {
  // The first leg is taken back from the vertex to its start, the second from the vertex on.
  const double lb = calcula_distancia_puntos(p1x, p1y, cx, cy);
  const double mb = redondea_a(calcula_pendiente_recta(p1x, p1y, cx, cy), 10000.0);
  const double ab = redondea_a(calcula_angulo_grados(p1x, p1y, cx, cy), 10000.0);
  const double la = calcula_distancia_puntos(p1x_b, p1y_b, p2x, p2y);
  const double ma = redondea_a(calcula_pendiente_recta(p1x_b, p1y_b, p2x, p2y), 10000.0);
  double aa = redondea_a(calcula_angulo_grados(p1x_b, p1y_b, p2x, p2y), 10000.0);

  double dx = 0.0, dy = 0.0;
  calcula_desplazamiento_vertice(dx, dy, lb, mb, ab, la, ma, aa, radio);
  corrige_desplazamiento_acuerdo(cx, cy, p1x, p1y, p1x_b, p1y_b, p2x, p2y, radio, dx, dy);

  double beta = 0.0;
  const bool con_sentido = bisectriz_doblado(ab, aa, sentido, beta);
  if (con_sentido) {
    orienta_por_bisectriz(beta, dx, dy);
    // A missing second leg continues the first; legs in line shift the centre across the bar.
    if (la == 0.0) aa = ab + 180.0;
    if (std::fabs(ab - aa) == 180.0) {
      const double mu = (ab + aa) / 2.0 * kPi / 180.0;
      dx = redondea_a(std::fabs(std::cos(mu)) * dx, 100.0);
      dy = redondea_a(std::fabs(std::sin(mu)) * dy, 100.0);
    }
  }
  ox = p1x + redondea_a(dx, 1000.0);
  oy = p1y + redondea_a(dy, 1000.0);

  angulo_inicio = 0.0;
  angulo_fin = 270.0;
  punto_tangencia(p1x, p1y, ox, oy, ab, beta, t1x, t1y);
  punto_tangencia(p1x, p1y, ox, oy, aa, beta, t2x, t2y);
  if (!con_sentido) return;
  const double a1 = redondea_a(calcula_angulo_grados(ox, oy, t1x, t1y), 1000.0);
  const double a2 = redondea_a(calcula_angulo_grados(ox, oy, t2x, t2y), 1000.0);
  angulo_inicio = (sentido == "+") ? a1 : a2;
  angulo_fin = (sentido == "+") ? a2 : a1;
}

void alarga_tramo_doblado(double& l1, double a1, double& l2, double a2, const std::string& sentido,
                          int i, int j, int diametro) {
  const auto agudo = [](double giro) { return giro > 0.0 && giro < 90.0; };
  if (sentido == "+") {
    const bool alarga_2 = i == 1 && j == 1 && agudo(a1 - a2);
    const bool alarga_1 = j > 1 && agudo(a1 + 180.0 - a2);
    if (!alarga_2 && !alarga_1) return;
    const double e = 1.25 * (lee_radio_doblado(diametro) + diametro / 2000.0);
    if (alarga_2) l2 += e;
    if (alarga_1) l1 += e;
  } else if (sentido == "-") {
    if (agudo(a2 - a1)) l2 += 1.25 * (lee_radio_doblado(diametro) + diametro / 2000.0);
  }
}

void dibuja_corte_fin_tramo(double& p, double q, double x, double y, TArchivoTexto& f,
                            const std::string& sentido) {
  const double l = convierte_real_sistema(AjustesDXF.Texto("Edit461"));
  double ex = l, ey = l;
  double pp = p, qq = q;
  if (pp > 360.0) pp -= 360.0;
  if (qq > 360.0) qq -= 360.0;
  double h = 0.0;
  if (bisectriz_doblado(pp, qq, sentido, h)) {
    // Across the bar: the fillet's rule for legs in line, μ the mean of p and its opposite.
    const double mu = (pp + 90.0) * kPi / 180.0;
    ex = redondea_a(std::fabs(std::cos(mu)) * ex, 100.0);
    ey = redondea_a(std::fabs(std::sin(mu)) * ey, 100.0);
    orienta_por_bisectriz(h, ex, ey);
    // The quadrant of the bisector can point the tick along an inclined bar (a bar at 45° with
    // "+" gives (−, −)); of the two mirror images the one across the bar is drawn.
    const double cp = std::cos(pp * kPi / 180.0), sp = std::sin(pp * kPi / 180.0);
    if (std::fabs(ex * cp - ey * sp) < std::fabs(ex * cp + ey * sp)) ey = -ey;
  }
  escribe_linea_dxf(f, AtributosDXF, x, y, 0.0, x + redondea_a(ex, 1000.0),
                    y + redondea_a(ey, 1000.0), 0.0);
}

void dibuja_corte_inicio_tramo(double& p, double q, double x, double y, TArchivoTexto& f,
                               const std::string& sentido) {
  p += 180.0;
  dibuja_corte_fin_tramo(p, q, x, y, f, sentido);
  p -= 180.0;
}
