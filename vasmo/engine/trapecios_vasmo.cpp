// Trapezoid section properties and 3x3 matrix helpers.

#include "vasmo/engine/trapecios_vasmo.hpp"

#include <cmath>

#include "common/errores.hpp"

double calcula_area_trapecio(double b1, double b2, double h) { return (b1 + b2) / 2.0 * h; }

double calcula_centroide_trapecio(double b_sup, double b_inf, double h, double dist) {
  // Tested before the widths, so a trapezoid without height or widths returns dist instead of
  // throwing.
  if (h == 0.0) return dist;
  const double suma = b_sup + b_inf;
  if (suma == 0.0) throw ErrorCalculo("División por cero");
  // With widths 2 above and 4 below, h = 3 and dist = 1, the depth is 1 + 3*10/18 = 2.667, below
  // mid-height because the bottom is wider.
  return dist + h * (2.0 * b_inf + b_sup) / (3.0 * suma);
}

double calcula_momento_estatico_trapecio(double b_sup, double b_inf, double h, double dist) {
  return calcula_area_trapecio(b_sup, b_inf, h) * calcula_centroide_trapecio(b_sup, b_inf, h, dist);
}

// Splits the trapezoid into a rectangle of the narrower width and a triangle for the difference,
// and moves both inertias to the reference axis by the parallel axis theorem. Equal widths make
// the triangle's term 0.
double calcula_inercia_trapecio(double b_sup, double b_inf, double h, double dist) {
  if (h <= 0.0) return 0.0;
  const double h3 = h * h * h;
  double it, ir;
  if (b_sup > b_inf) {
    // Wider at the top: the triangle's centroid lies h/3 below the top.
    const double bt = b_sup - b_inf;
    it = std::pow(dist + h / 3.0, 2) * bt * h / 2.0 + bt * h3 / 36.0;
    ir = std::pow(dist + h / 2.0, 2) * b_inf * h + b_inf * h3 / 12.0;
  } else {
    // Wider at the bottom (or a rectangle): the triangle's centroid lies 2h/3 below the top.
    const double bt = b_inf - b_sup;
    it = std::pow(dist + 2.0 * h / 3.0, 2) * bt * h / 2.0 + bt * h3 / 36.0;
    ir = std::pow(dist + h / 2.0, 2) * b_sup * h + b_sup * h3 / 12.0;
  }
  return it + ir;
}

void multiplica_matrices_3x3(Matriz3x3 a, Matriz3x3 b, Matriz3x3& c) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      double s = 0.0;
      for (int k = 1; k <= 3; ++k) s += a[i][k] * b[k][j];
      c[i][j] = s;
    }
}

void suma_matrices_3x3(Matriz3x3 a, Matriz3x3 b, Matriz3x3& c) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      const double s = a[i][j] + b[i][j];
      // Removes rounding residues: 5e-7 becomes 0 while -2e-6 is kept, so entries that are truly
      // this small are lost too.
      c[i][j] = std::fabs(s) < 1e-6 ? 0.0 : s;
    }
}
