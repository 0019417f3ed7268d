#pragma once
// Independent arithmetic the crack-database tests check the tables and charts against.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace cracks::prueba {

// The blank-separated pieces of a line.
inline std::vector<std::string> trozos(const std::string& linea) {
  std::istringstream in(linea);
  std::vector<std::string> t;
  for (std::string s; in >> s;) t.push_back(s);
  return t;
}

// A fitted line y = y0 + m x with its correlation factor r (r2 = r · r).
struct Recta {
  double r = 0.0, r2 = 0.0, m = 0.0, y0 = 0.0;
};

// Weighted least squares written out from the centred sums.
inline Recta minimos_cuadrados(const std::vector<double>& x, const std::vector<double>& y,
                               const std::vector<double>& w) {
  double sw = 0, sx = 0, sy = 0;
  for (size_t i = 0; i < x.size(); ++i) sw += w[i], sx += w[i] * x[i], sy += w[i] * y[i];
  const double xm = sx / sw, ym = sy / sw;
  double sxx = 0, syy = 0, sxy = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sxx += w[i] * (x[i] - xm) * (x[i] - xm);
    syy += w[i] * (y[i] - ym) * (y[i] - ym);
    sxy += w[i] * (x[i] - xm) * (y[i] - ym);
  }
  const double m = sxy / sxx;
  const double r = sxy / std::sqrt(sxx * syy);
  return {r, r * r, m, ym - m * xm};
}

}  // namespace cracks::prueba
