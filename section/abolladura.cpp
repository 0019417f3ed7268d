// Plate buckling and shear buckling of steel plates: coefficients, slenderness and reduction
// factors.

#include "section/abolladura.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Euler stress of a plate per unit (t/b)^2, MPa.
constexpr double kTensionEuler = 190000.0;

}  // namespace

double factor_imperfeccion(const std::string& curva) {
  if (curva.empty()) return 0.34;
  switch (curva[0]) {
    case 'a':
      // Only this curve reads a second character, so "a1" gives 0.21 just as "a" does.
      return curva.size() > 1 && curva[1] == '0' ? 0.13 : 0.21;
    case 'b':
      return 0.34;
    case 'c':
      return 0.49;
    case 'd':
      return 0.76;
    default:
      return 0.34;
  }
}

double calcula_k_tau(double a, double hw) {
  if (!(a > 0.0)) return 5.34;
  const double r = hw / a;
  // The two forms meet at a = hw, where both give 9.34; a = 2 hw gives 5.34 + 4 · 0.25 = 6.34.
  return a / hw >= 1.0 ? 5.34 + 4.0 * r * r : 4.0 + 5.34 * r * r;
}

double calcula_esbeltez_alma(double a, double hw, double tw, double fy) {
  // This is the inverse of hw/tw, so a thinner web lowers the critical stress below and raises the
  // result.
  const double esbeltez = tw / hw;
  return 0.76 * std::sqrt(fy / (calcula_k_tau(a, hw) * kTensionEuler * esbeltez * esbeltez));
}

double calcula_chi_w(bool extremo_rigido, double eta, double a, double hw, double tw, double fy) {
  const double lambda = calcula_esbeltez_alma(a, hw, tw, fy);
  // At lambda = 0.83/eta the last form equals eta, so chi does not jump there.
  if (lambda < 0.83 / eta) return eta;
  if (extremo_rigido && lambda > 1.08) return 1.37 / (0.7 + lambda);
  return 0.83 / lambda;
}

double calcula_resistencia_abolladura_alma(bool extremo_rigido, double eta, double a, double aw,
                                           double hw, double tw, double fy, double gamma_m1) {
  // The length goes from m to mm to match hw; 0 or less keeps its sign and still means no
  // transverse stiffeners.
  const double chi = calcula_chi_w(extremo_rigido, eta, a * 1000.0, hw, tw, fy);
  return chi * fy * 1000.0 * aw / (std::sqrt(3.0) * gamma_m1);
}

double calcula_k_sigma(bool voladizo, bool apoyo_comprimido, double mayor, double menor) {
  if (menor >= 0.0) return 200.0;
  // The return above leaves menor negative, so the division is defined and a tensile mayor makes
  // psi negative: 100 and -100 give -1.
  const double psi = mayor / menor;
  if (!voladizo) {
    if (psi >= 0.0) return 8.2 / (1.05 + psi);
    if (psi >= -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (psi >= -2.0) return 5.98 * (1.0 - psi) * (1.0 - psi);
    // The value the previous form reaches at psi = -2: 5.98 · 9.
    return 53.82;
  }
  if (apoyo_comprimido) {
    if (psi >= 0.0) return 0.578 / (psi + 0.34);
    if (psi >= -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
    return 23.8;
  }
  if (psi > 1.0) return 0.43;
  if (psi >= -3.0) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
  return 1.83;
}

double calcula_esbeltez_chapa(bool voladizo, bool apoyo_comprimido, double mayor, double menor,
                              double b, double t, double fy) {
  const double epsilon = std::sqrt(235.0 / fy);
  const double k = calcula_k_sigma(voladizo, apoyo_comprimido, mayor, menor);
  return (b / t) / (28.4 * epsilon * std::sqrt(k));
}

double calcula_rho_chapa(bool voladizo, bool apoyo_comprimido, double mayor, double menor,
                         double b, double t, double fy) {
  // Leaves menor below zero for the psi division further down, given mayor >= menor.
  if (mayor >= 0.0 && menor >= 0.0) return 1.0;
  const double lambda = calcula_esbeltez_chapa(voladizo, apoyo_comprimido, mayor, menor, b, t, fy);
  if (voladizo)
    return lambda <= 0.748 ? 1.0 : std::min(1.0, (lambda - 0.188) / (lambda * lambda));
  const double psi = mayor / menor;
  // The minimum matters just past the limit: at psi = -1 and lambda = 0.7 the quotient is
  // 0.59/0.49, about 1.2. The maximum stops the subtracted term from turning into an addition
  // below psi = -3.
  return lambda <= 0.673
             ? 1.0
             : std::min(1.0, (lambda - 0.055 * std::max(0.0, 3.0 + psi)) / (lambda * lambda));
}
