// Numeric and geometric helpers.

#include "common/numericos.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/listas.hpp"

namespace {

// Computes table lookups, plane intersections, angles, vector products, a cubic's root and
// weighted statistics, keeping no state between calls. The lookups first sort the caller's arrays.
// The interaction factor cuts each side of the diagram with interseccion_segmentos, which leaves
// the final test to punto_en_segmento, and the regression takes its means from media_ponderada.
// Degenerate input mostly yields a fixed value such as 0 or 1e10, while a paired array that is too
// short raises a range error.
constexpr double kPi = std::numbers::pi;

// An array read alongside another of `n` entries must have at least as many.
void comprueba_longitud(std::span<const double> v, std::size_t n) {
  // Span indexing is unchecked, so the statistics call this before their loops. A longer array
  // passes.
  if (v.size() < n)
    lanza_fuera_de_rango(static_cast<long long>(n) - 1, 0, static_cast<long long>(v.size()) - 1);
}

double peso(std::span<const double> pesos, std::size_t i, bool usa_pesos) {
  // With `usa_pesos` clear the weights are not read and may be empty; each entry then weighs 1 and
  // suma_pesos returns n.
  return usa_pesos ? pesos[i] : 1.0;
}

double suma_pesos(std::span<const double> pesos, std::size_t n, bool usa_pesos) {
  double w = 0.0;
  for (std::size_t i = 0; i < n; ++i) w += peso(pesos, i, usa_pesos);
  return w;
}

// Field `campo` of a record of the interaction polyline.
double campo_registro(const std::vector<double>& registro, int campo) {
  // Checked at each access, since every record has its own length.
  if (campo < 0 || static_cast<std::size_t>(campo) >= registro.size())
    lanza_fuera_de_rango(campo, 0, static_cast<long long>(registro.size()) - 1);
  return registro[static_cast<std::size_t>(campo)];
}

// The limits count as inside and may come in either order: 2 lies between 5 and 1.
bool entre(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tables

double interpola_tabla(TReales& x, TReales& y, double xv) {
  // Sorts the caller's own arrays, which come back ascending in x. The end tests and the search
  // below rely on that order.
  ordena_tabla_xy(x, y, false);
  const int n = x.longitud();
  if (n == 0) return 0.0;
  // Outside the table the end value holds, without extrapolation; a table of one point is settled
  // by these two tests.
  if (xv <= x[0]) return y[0];
  if (xv >= x[n - 1]) return y[n - 1];
  // x[0] < xv < x[n-1] and x ascending: the first x at or above xv has a smaller x before it, so
  // the interval has a non-zero width.
  int i = 1;
  while (xv > x[i]) ++i;
  // With x = {0, 10}, y = {100, 200} and xv = 2.5 this gives 100 + 10 · 2.5 = 125.
  return y[i - 1] + (y[i] - y[i - 1]) / (x[i] - x[i - 1]) * (xv - x[i - 1]);
}

double busca_escalon_tabla(TReales& x, TReales& y, double xv) {
  ordena_tabla_xy(x, y, false);
  const int n = x.longitud();
  if (n == 0) return 0.0;
  // A value up to 1e-5 above the first x still counts as being on it.
  if (xv <= x[0] || std::fabs(xv - x[0]) < 1e-5) return y[0];
  if (xv >= x[n - 1]) return y[n - 1];
  int i = 1;
  while (x[i] < xv) ++i;
  // The y of the first x at or above xv, with no interpolation: for x = {1, 2, 4} and xv = 2.5 it
  // is y[2]. The search ends inside the table because xv is below the last x here.
  return y[i];
}

// ---------------------------------------------------------------------------------------------
// Plane geometry

bool punto_en_segmento(double x, double y, double x1, double y1, double x2, double y2) {
  if (std::fabs(y1 - y2) < 1e-5) return entre(x, x1, x2) && std::fabs(y1 - y) < 1e-5;
  if (std::fabs(x2 - x1) < 1e-5) return std::fabs(x1 - x) < 1e-5 && entre(y, y1, y2);
  // For a slanted segment only its bounding box is tested, so the point must already lie on the
  // segment's line, as the points from interseccion_segmentos do.
  return entre(x, x1, x2) && entre(y, y1, y2);
}

// Crosses the two unlimited lines first and then asks whether the point lies on both segments. `x`
// and `y` may be written even when the result is false, so they mean something only after true.
bool interseccion_segmentos(double& x, double& y, double x1, double y1, double x2, double y2,
                            double x3, double y3, double x4, double y4) {
  const bool vertical2 = std::fabs(x4 - x3) <= 1e-5;
  // The 0 avoids dividing by a near-zero width; no branch uses this slope when the second segment
  // is vertical.
  const double s2 = vertical2 ? 0.0 : (y4 - y3) / (x4 - x3);
  const bool vertical1 = std::fabs(x2 - x1) <= 1e-5;
  if (vertical1) {
    x = x2;
    if (vertical2) return false;  // two vertical lines
    y = y3 + s2 * (x2 - x3);
  } else {
    const double s1 = (y2 - y1) / (x2 - x1);
    if (vertical2) {
      x = x3;
      y = y1 + s1 * (x3 - x1);
    } else {
      if (std::fabs(s1 - s2) < 1e-10) return false;  // parallel
      // From y1 + s1 (x - x1) = y3 + s2 (x - x3). The diagonals (0,0)-(2,2) and (0,2)-(2,0) have
      // slopes 1 and -1, so x = 2 / 2 = 1 and y = 1.
      x = (y3 + x1 * s1 - x3 * s2 - y1) / (s1 - s2);
      y = y1 + s1 * (x - x1);
    }
  }
  return punto_en_segmento(x, y, x1, y1, x2, y2) && punto_en_segmento(x, y, x3, y3, x4, y4);
}

// Distance from the origin to the point divided by the distance to the diagram along the same ray:
// (3, 4) with the crossing at (6, 8) gives 5 / 10 = 0.5. The first side hit, in record order,
// decides; 0 means no records or no crossing.
double factor_diagrama_interaccion(int campo_x, int campo_y,
                                   const std::vector<std::vector<double>>& registros, double X,
                                   double Y) {
  if (registros.empty()) return 0.0;
  // A point at the origin has no direction, so a tiny one on the diagonal stands in for it and
  // gives a small factor.
  if (std::hypot(X, Y) < 1e-8) {
    X = 0.001;
    Y = 0.001;
  }
  // A vertex on the ray is where the ray crosses, whatever the rounding of the intersection of
  // the segments that meet there (a point typed from the diagram's own table lies on a vertex).
  const double r = std::hypot(X, Y);
  auto vertice_en_rayo = [&](double x, double y) {
    const double d = std::hypot(x, y);
    // Same reach as the ray, same side of the origin, and a cross product that is zero but for
    // rounding, scaled by both lengths so that the units do not matter.
    return d > 0.0 && d <= 1000.0 * r && X * x + Y * y > 0.0 &&
           std::fabs(X * y - Y * x) <= 1e-12 * r * d;
  };
  double xa = campo_registro(registros[0], campo_x);
  double ya = campo_registro(registros[0], campo_y);
  for (std::size_t k = 1; k < registros.size(); ++k) {
    const double xb = campo_registro(registros[k], campo_x);
    const double yb = campo_registro(registros[k], campo_y);
    double xi = 0.0;
    double yi = 0.0;
    // The ray is a segment from 1000 times the point to the origin, so a diagram farther away than
    // that is not met.
    bool cruza = interseccion_segmentos(xi, yi, xa, ya, xb, yb, 1000.0 * X, 1000.0 * Y, 0.0, 0.0);
    if (!cruza && vertice_en_rayo(xa, ya)) {
      cruza = true;
      xi = xa;
      yi = ya;
    } else if (!cruza && vertice_en_rayo(xb, yb)) {
      cruza = true;
      xi = xb;
      yi = yb;
    }
    if (cruza) {
      const double l = std::hypot(xi, yi);
      // A crossing at the origin leaves no length to divide by; the negated test also catches a
      // NaN.
      if (!(l > 0.0)) return 9999.0;
      return r / l;
    }
    xa = xb;
    ya = yb;
  }
  return 0.0;
}

double distancia_puntos(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double distancia_dos_puntos(double x1, double y1, double x2, double y2) {
  return distancia_puntos(x1, y1, x2, y2);
}

double tangente_segura(double a) {
  const double c = std::cos(a);
  // Next to a right angle the result is a large positive number on either side of it, instead of a
  // division by almost zero.
  if (std::fabs(c) <= 1e-6) return 1e10;
  return std::sin(a) / c;
}

double angulo_vector(double x, double y) {
  // `t` is the acute angle to the x axis and the signs then place it in 0 to 2 pi: (-1, 1) has t =
  // pi/4 and gives 3 pi/4. The zero vector gives 0.
  const double t = x == 0.0 ? 0.0 : std::fabs(std::atan(y / x));
  if (y > 0.0) {
    if (x > 0.0) return t;
    if (x == 0.0) return kPi / 2.0;
    return kPi - t;
  }
  if (y < 0.0) {
    if (x < 0.0) return kPi + t;
    if (x == 0.0) return 3.0 * kPi / 2.0;
    return 2.0 * kPi - t;
  }
  return x >= 0.0 ? 0.0 : kPi;
}

double calcula_angulo_vector(double dx, double dy) {
  if (dy == 0.0) return dx < 0.0 ? kPi : 0.0;
  // Straight down gives -pi/2 here, where angulo_vector gives 3 pi/2; the other downward
  // directions come out between pi and 2 pi.
  if (dx == 0.0) return dy > 0.0 ? kPi / 2.0 : -kPi / 2.0;
  const double t = std::fabs(std::atan(dy / dx));
  if (dx > 0.0) return dy > 0.0 ? t : 2.0 * kPi - t;
  return dy > 0.0 ? kPi - t : kPi + t;
}

// ---------------------------------------------------------------------------------------------
// Three-component vectors

double modulo_vector(double x, double y, double z) {
  const double x2 = x * x;
  const double y2 = y * y;
  const double z2 = z * z;
  // A component of about 1e15 or more in size makes the result the fixed 3e30 instead of a root.
  if (x2 >= 1e30 || y2 >= 1e30 || z2 >= 1e30) return 3e30;
  return std::sqrt(x2 + y2 + z2);
}

double modulo_vector_reales(const TReales& v) { return modulo_vector(v[0], v[1], v[2]); }

void vector_unitario(const TReales& p, TReales& v) {
  const double m = modulo_vector_reales(p);
  // Built apart, so `v` may be the same array as `p`. A zero vector has no direction and leaves
  // three zeros.
  TReales u(3, 0.0);
  if (m != 0.0) {
    u[0] = p[0] / m;
    u[1] = p[1] / m;
    u[2] = p[2] / m;
  }
  v = u;
}

void producto_vectorial(double& x, double& y, double& z, double p1, double p2, double p3,
                        double q1, double q2, double q3) {
  x = p2 * q3 - p3 * q2;
  y = p3 * q1 - p1 * q3;
  z = p1 * q2 - p2 * q1;
}

void producto_vectorial_reales(const TReales& p, const TReales& q, TReales& r) {
  // A separate result lets `r` be one of the operands, whose entries are still needed while the
  // products are formed.
  TReales w(3, 0.0);
  producto_vectorial(w[0], w[1], w[2], p[0], p[1], p[2], q[0], q[1], q[2]);
  r = w;
}

double producto_escalar(double p1, double p2, double p3, double q1, double q2, double q3) {
  return p1 * q1 + p2 * q2 + p3 * q3;
}

double producto_escalar_reales(const TReales& p, const TReales& q) {
  return producto_escalar(p[0], p[1], p[2], q[0], q[1], q[2]);
}

// ---------------------------------------------------------------------------------------------
// Cubic

void raiz_cubica_cardano(double& raiz, bool& encontrada, double c, double b, double a,
                         double cota) {
  // The cubic is t^3 + c t^2 + b t + a; the shift y = t + c/3 removes its square term, hence the -
  // c/3 in the roots below.
  const double p = b - c * c / 3.0;
  const double q = a + (2.0 * c * c * c - 9.0 * c * b) / 27.0;
  raiz = 0.0;
  encontrada = false;

  const double d = q * q / 4.0 + p * p * p / 27.0;
  if (d >= 0.0) {
    // One real root. With the depressed cubic y^3 + p y + q = 0, y = u + v where u^3 and v^3 are
    // -q/2 + sqrt(D) and -q/2 - sqrt(D), and u v = -p/3. The cube root of 0 is 0 (std::cbrt).
    const double w = std::cbrt(q / 2.0 - std::sqrt(d));  // w = -u
    if (w != 0.0) {
      // For t^3 - 1, p = 0 and q = -1, so D = 1/4, w = -1 and the root is 1.
      raiz = p / 3.0 / w - w - c / 3.0;
    } else {
      // u is 0 (p is 0, or too small to show in D): take v, the other Cardano term.
      const double v = std::cbrt(-q / 2.0 - std::sqrt(d));
      // For t^3 + 1, q = 1 and D = 1/4 make w zero; v is then -1 and so is the root.
      raiz = (v != 0.0 ? v - p / 3.0 / v : 0.0) - c / 3.0;
    }
    encontrada = true;
    return;
  }

  // Three real roots: bisection on [0, cota].
  auto f = [&](double t) { return ((t + c) * t + b) * t + a; };
  double inferior = 0.0;
  double superior = cota;
  double f_inferior = f(inferior);
  double f_superior = f(superior);
  // Needs a change of sign between 0 and `cota`. With c = 0, b = -3, a = 1 and cota = 1 the ends
  // give 1 and -1, and the middle 0.5 gives -0.375, so it becomes the upper end. An exact zero
  // also becomes the upper end.
  for (int k = 0; k < 100 && !encontrada; ++k) {
    raiz = (inferior + superior) / 2.0;
    const double f_medio = f(raiz);
    if (f_inferior * f_medio > 0.0) {
      inferior = raiz;
      f_inferior = f_medio;
    } else {
      superior = raiz;
      f_superior = f_medio;
    }
    // Both ends must be close to zero, not just the middle. If 100 halvings do not reach that,
    // `encontrada` stays false and `raiz` is merely the last middle.
    encontrada = std::max(std::fabs(f_inferior), std::fabs(f_superior)) < 1e-5;
  }
}

// ---------------------------------------------------------------------------------------------
// Weighted statistics

double media_ponderada(std::span<const double> valores, std::span<const double> pesos,
                       bool usa_pesos) {
  const std::size_t n = valores.size();
  if (usa_pesos) comprueba_longitud(pesos, n);
  double suma = 0.0;
  for (std::size_t i = 0; i < n; ++i) suma += peso(pesos, i, usa_pesos) * valores[i];
  const double w = suma_pesos(pesos, n, usa_pesos);
  // Empty input or weights that add up to 0 give 0. Values 10 and 20 with weights 1 and 3 give 70
  // / 4 = 17.5.
  return w != 0.0 ? suma / w : 0.0;
}

void calcula_errores_ponderados(std::span<const double> primeros, std::span<const double> segundos,
                                std::span<const double> pesos, double& media, double& desviacion,
                                double& media_cuadratica) {
  const std::size_t n = primeros.size();
  comprueba_longitud(segundos, n);
  comprueba_longitud(pesos, n);
  // Cleared before the weight test, so a zero total weight returns three zeros.
  media = 0.0;
  desviacion = 0.0;
  media_cuadratica = 0.0;
  const double w = suma_pesos(pesos, n, true);
  if (w == 0.0) return;
  double suma = 0.0;
  double suma_cuadrados = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double e = segundos[i] - primeros[i];
    suma += pesos[i] * e;
    suma_cuadrados += pesos[i] * e * e;
  }
  media = suma / w;
  double suma_desvios = 0.0;
  // The spread is taken about the mean and so needs a second pass. Errors 1 and 3 with equal
  // weights give mean 2, deviation 1 and root mean square sqrt(5).
  for (std::size_t i = 0; i < n; ++i) {
    const double e = segundos[i] - primeros[i] - media;
    suma_desvios += pesos[i] * e * e;
  }
  media_cuadratica = std::sqrt(suma_cuadrados / w);
  desviacion = std::sqrt(suma_desvios / w);
}

void regresion_lineal_ponderada(std::span<const double> x, std::span<const double> y,
                                std::span<const double> pesos, double& ordenada,
                                double& pendiente, double& r, bool usa_pesos) {
  const std::size_t n = x.size();
  comprueba_longitud(y, n);
  if (usa_pesos) comprueba_longitud(pesos, n);
  // media_ponderada counts by the values it gets, so a longer `y` is cut to the entries paired
  // with `x`.
  const std::span<const double> ys = y.first(n);
  const double w = suma_pesos(pesos, n, usa_pesos);
  const double xm = media_ponderada(x, pesos, usa_pesos);
  const double ym = media_ponderada(ys, pesos, usa_pesos);
  double sxx = 0.0;
  double syy = 0.0;
  double sxy = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double wi = peso(pesos, i, usa_pesos);
    sxx += wi * x[i] * x[i];
    syy += wi * y[i] * y[i];
    sxy += wi * x[i] * y[i];
  }
  // Turns the raw sums into sums about the means. For x = 1, 2, 3 and y = 2, 4, 6, sxx is 14 - 12
  // = 2 and sxy is 28 - 24 = 4: slope 2, intercept 0.
  sxx -= w * xm * xm;
  syy -= w * ym * ym;
  sxy -= w * xm * ym;
  // Without spread in x or in y there is no correlation to compute and r is 0; a zero sxx also
  // gives slope 0, and the intercept is then the mean of y.
  r = sxx * syy > 0.0 ? sxy / std::sqrt(sxx * syy) : 0.0;
  pendiente = sxx != 0.0 ? sxy / sxx : 0.0;
  ordenada = ym - pendiente * xm;
}

// ---------------------------------------------------------------------------------------------
// Elementary helpers

double maximo_real(double a, double b) { return a > b ? a : b; }
double maximo_real_zir(double a, double b) { return maximo_real(a, b); }
double maximo_de_dos(double a, double b) { return maximo_real(a, b); }
double minimo_real(double a, double b) { return a < b ? a : b; }
double minimo_real_zir(double a, double b) { return minimo_real(a, b); }
double minimo_de_dos(double a, double b) { return minimo_real(a, b); }

// Zero counts as positive, so the result is never 0.
int signo(double x) { return x >= 0.0 ? 1 : -1; }

bool es_par(int n) {
  // Halving an int is exact in double, so only odd numbers keep a fraction, negative ones
  // included: -3 gives -1.5, which truncates to -1.
  const double mitad = n / 2.0;
  return mitad == std::trunc(mitad);
}
