// Shear-lag factors of EN 1993-1-5 Table 3.1.

#include "section/ancho_eficaz.hpp"

#include <algorithm>

namespace {

// Up to this κ the whole flange works; above the upper limit the factors take their far forms.
constexpr double kKappaAnchoEnteroEn = 0.02;
constexpr double kKappaFormaLejanaEn = 0.7;

}  // namespace

double beta_ancho_eficaz_vano_en(double k) {
  if (k <= kKappaAnchoEnteroEn) return 1.0;
  if (k <= kKappaFormaLejanaEn) return 1.0 / (1.0 + 6.4 * k * k);
  return 1.0 / (5.9 * k);
}

double beta_ancho_eficaz_apoyo_en(double k) {
  if (k <= kKappaAnchoEnteroEn) return 1.0;
  if (k <= kKappaFormaLejanaEn)
    return 1.0 / (1.0 + 6.0 * (k - 1.0 / (2500.0 * k)) + 1.6 * k * k);
  return 1.0 / (8.6 * k);
}

double beta_ancho_eficaz_extremo_en(double k) {
  const double beta1 = beta_ancho_eficaz_vano_en(k);
  if (k <= kKappaAnchoEnteroEn) return beta1;
  return std::min(beta1, (0.55 + 0.025 / k) * beta1);
}
