/*
 * Computes directions, slopes, distances, end points, vertex shifts, axis positions and hook
 * lengths for bars, keeping no state between calls. Slopes double as a classification: exactly 0
 * means horizontal and exactly plus or minus kPendienteVertical means vertical, and the vertex
 * shift picks its formula by comparing with those values. Only the hook length has an effect
 * outside its results, a message to the menu.
 */
#include "drawings/detailing/geometria_barras.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A whole turn, as the chain converts between degrees and radians.
constexpr double kVueltaGeometria = 6.283185307179586477;

double grados_a_radianes(double a) { return a * kVueltaGeometria / 360.0; }

bool es_horizontal(double m) { return m == 0.0; }
bool es_vertical(double m) { return m == kPendienteVertical || m == -kPendienteVertical; }

}  // namespace

// The axis directions are settled first, which also keeps dx = 0 out of the division. The
// arctangent only covers −90 to 90, so the quadrant is restored afterwards: (−1, 1) gives −45 +
// 180 = 135, and (1, −1) gives −45 + 360 = 315.
double calcula_angulo_grados(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (dx == 0.0) return dy > 0.0 ? 90.0 : (dy < 0.0 ? 270.0 : 0.0);
  if (dy == 0.0) return dx > 0.0 ? 0.0 : 180.0;
  const double t = std::atan(dy / dx) * 360.0 / kVueltaGeometria;
  if (dx < 0.0) return t + 180.0;  // second and third quadrants
  if (dy < 0.0) return t + 360.0;  // fourth
  return t;
}

double calcula_pendiente_recta(double x1, double y1, double x2, double y2) {
  // Truncation turns 2/3 into 0.666, and a slope flatter than one thousandth into 0, which then
  // counts as horizontal.
  if (x2 != x1) return static_cast<double>(trunca((y2 - y1) / (x2 - x1) * 1000.0)) / 1000.0;
  if (y2 > y1) return kPendienteVertical;
  if (y2 < y1) return -kPendienteVertical;
  return 0.0;
}

double calcula_pendiente_angulo(double& angulo) {
  while (angulo < 0.0) angulo += 360.0;
  // Both right angles are caught before the tangent, which has no finite value there; −90 arrives
  // here as 270 and gives the falling vertical.
  if (angulo == 90.0) return kPendienteVertical;
  if (angulo == 270.0) return -kPendienteVertical;
  return std::tan(grados_a_radianes(angulo));
}

double calcula_distancia_puntos(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

void calcula_punto_polar(double& x, double& y, double longitud, double x0, double y0,
                         double angulo) {
  const double a = grados_a_radianes(angulo);
  x = x0 + static_cast<double>(redondea_par(longitud * std::cos(a) * 1000.0)) / 1000.0;
  y = y0 + static_cast<double>(redondea_par(longitud * std::sin(a) * 1000.0)) / 1000.0;
}

void calcula_desplazamiento_vertice(double& dx, double& dy, double /*longitud_b*/,
                                    double pendiente_b, double angulo_b, double /*longitud_a*/,
                                    double pendiente_a, double angulo_a, double d) {
  // Which way the polyline turns at the vertex decides the sign inside the inclined shift.
  const bool giro = (angulo_b - angulo_a) <= std::fabs(angulo_b - 180.0 - angulo_a);
  // Since k is the secant of the line's inclination, this is d times the cotangent of half that
  // angle when giro holds, otherwise d times its tangent. With m = 1 and d = 0.05 it gives 0.121
  // or 0.021. Only inclined slopes reach it, so m is not 0.
  const auto f = [&](double m) {
    const double k = std::sqrt(m * m + 1.0);
    return giro ? std::fabs((k * d + d) / m) : std::fabs((d - k * d) / m);
  };
  const bool hb = es_horizontal(pendiente_b), vb = es_vertical(pendiente_b);
  const bool ha = es_horizontal(pendiente_a), va = es_vertical(pendiente_a);
  const bool ib = !hb && !vb, ia = !ha && !va;
  dx = d;
  dy = d;
  if (hb && ha) {
    dx = 0.0;
  } else if (vb && va) {
    dy = 0.0;
  } else if (!ib && !ia) {
    // mixed horizontal and vertical: (d, d)
  } else if (hb && ia) {
    dx = f(pendiente_a);
  } else if (ib && ha) {
    dx = f(pendiente_b);
  } else if (ib && va) {
    // The reciprocal slope measures the inclination from the vertical, as the shift here runs
    // along y.
    dy = f(1.0 / pendiente_b);
  } else if (ib && ia) {
    dx = f(pendiente_a);
    dy = f(1.0 / pendiente_b);
  }
}

double calcula_posicion_eje_barra(int diametro, double c, double x) {
  return x + c / 1000.0 + diametro / 2000.0;
}

double obten_longitud_patilla(int diametro, double predefinida, const std::string& nombre) {
  // The factor jumps at 20 mm: 16 mm gives 0.112 m and 20 mm gives 0.17 m. A predefined length
  // equal to or below this is ignored without a message.
  const double patilla = (diametro < 20 ? 7.0 : 8.5) * diametro / 1000.0;
  if (predefinida <= patilla) return patilla;
  escribe_mensaje_menu("la barra " + nombre + "tiene longitud predefinida :" +
                       formatea_general_sistema(predefinida));
  return predefinida;
}
