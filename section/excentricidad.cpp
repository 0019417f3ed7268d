// Total eccentricity of slender concrete columns.

#include "section/excentricidad.hpp"

#include <cmath>
#include <string>

#include "common/errores.hpp"

namespace {

// Callers pass only the reason, without a final full stop, since the prefix and the stop are added
// here.
[[noreturn]] void datos_no_validos(const std::string& motivo) {
  throw ErrorCalculo("No se puede calcular la excentricidad total del soporte: " + motivo + ".");
}

bool finitos(double a, double b, double c) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

}  // namespace

// Results are built in locals and copied to the reference parameters only after the last check of
// each branch, which is what keeps the outputs intact when a check throws. A new check belongs
// before those assignments.
void calcula_excentricidad_total_soporte(int metodo, double& kappa1, double& kappa2, double e1,
                                         double l0, double eps_y, double nu, double Ncp,
                                         double rho_cp, double beta, double d, double d_prima,
                                         double ic, double Ic, double phi, double fck,
                                         double& kappa, double& ea, double& et, double c) {
  if (metodo != 0 && metodo != 1) return;
  e1 = std::fabs(e1);
  nu = std::fabs(nu);
  Ncp = std::fabs(Ncp);
  rho_cp = std::fabs(rho_cp);

  // The negated comparison also rejects NaN, which a plain ic <= 0.0 would let through. Both
  // methods divide by ic.
  if (!(ic > 0.0)) datos_no_validos("el radio de giro de la sección debe ser positivo");

  if (metodo == 0) {
    if (!(l0 > 0.0)) datos_no_validos("la longitud de pandeo debe ser positiva");
    if (!(d > d_prima)) datos_no_validos("el canto útil debe ser mayor que el recubrimiento");
    if (!(Ic > 0.0)) datos_no_validos("la inercia de la sección debe ser positiva");
    if (!(eps_y > 0.0))
      datos_no_validos("la deformación de cedencia del acero debe ser positiva");
    if (!(c > 0.0)) datos_no_validos("el factor de distribución de curvaturas debe ser positivo");
    // Keeps the argument of the logarithm in Ec positive.
    if (!(fck + 8.0 > 0.0)) datos_no_validos("la resistencia del hormigón no es válida");
    const double brazo = d - d_prima;
    const double eps = eps_y / 1000.0;
    const double K = 4.0 * beta * (0.1 * l0 * l0 * eps + e1 * brazo) / (brazo * brazo);
    // At nu = 0.3 the last term vanishes and k1 = 2 eps / brazo: eps_y = 2 and brazo = 0.5 give
    // 0.008. Moving nu to either side of 0.3 enlarges the divisor.
    const double k1 =
        (2.0 * eps / brazo) * (1.0 + K * nu) / (1.0 + K * nu + 2.0 * std::fabs(nu - 0.3));
    // F divides by k1, so zero has to be stopped here.
    if (!std::isfinite(k1) || k1 == 0.0) datos_no_validos("la curvatura de la armadura es nula");
    // Concrete modulus in kN/m2 from fck in MPa (cube root through exp and ln).
    const double Ec = 8500.0 * std::exp(std::log(fck + 8.0) / 3.0) * 1000.0;
    // Quasi-permanent axial force over the critical load about l0^2 / (10 Ec Ic).
    const double D = l0 * l0 * Ncp / 10.0 / Ec / Ic;
    // From 1.4 D = 1 upwards the quotient would divide by zero or turn negative, so k2 is fixed at
    // 10: D = 0.5 leaves a divisor of 0.3, D = 0.8 takes the fixed value.
    const double k2 = 1.0 - 1.4 * D > 0.0 ? (8.0 * phi * D / (1.0 - 1.4 * D)) * e1 / (l0 * l0)
                                          : 10.0;
    const double k = k1 + k2;
    const double F = 1.0 + 0.2 * beta / 1000000.0 / (eps * ic * k1);
    const double total = (e1 + l0 * l0 * (1.0 / c) * k) * F;
    if (!finitos(k2, total, F)) datos_no_validos("el resultado no es un número finito");
    kappa1 = k1;
    kappa2 = k2;
    kappa = k;
    et = total;
    // Includes the increase of e1 by F, not just the curvature term.
    ea = total - e1;
    return;
  }

  // Method 1: additional eccentricity with the creep strain.
  const double eps_fluencia = rho_cp < 0.7 ? 3.0 : 4.0;
  const double h = d + d_prima;
  if (!(h > 0.0)) datos_no_validos("el canto de la sección debe ser positivo");
  // With h positive and e1 not negative, the quotient in h and e1 runs from 1 at e1 = 0 towards 2;
  // h = 0.5 and e1 = 0.05 give 1.5.
  const double adicional = l0 * l0 * ((1.0 + 0.12 * beta) * (eps_y + eps_fluencia) / 1000.0) *
                           (h + 20.0 * e1) / (h + 10.0 * e1) / 50.0 / ic;
  // The 0.0 only fills the third argument.
  if (!finitos(adicional, adicional + e1, 0.0))
    datos_no_validos("el resultado no es un número finito");
  ea = adicional;
  et = adicional + e1;
}
