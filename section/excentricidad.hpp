#pragma once
// Total eccentricity of the axial force in a slender reinforced-concrete column: the first-order
// eccentricity plus the second-order one, by one of two closed-form methods. Pure arithmetic on the
// arguments; no section, material or state is read.

// metodo 0: a curvature from the reinforcement, the axial force and creep (kappa1 + kappa2 =
//   kappa), spread over the buckling length with the curvature-distribution factor c;
// metodo 1: an additional eccentricity from the buckling length, the reinforcement factor and a
//   creep strain of 3 per mille (ratio Ncp/Nk below 0.7) or 4 per mille (otherwise); it leaves
//   kappa1, kappa2 and kappa as they were.
// Any other method writes nothing. e1, nu, Ncp and rho_cp count by their absolute values.
//
// Units: e1, l0, d, d_prima, ic in m; eps_y in per mille; Ncp in kN; Ic in m4; fck in MPa;
// curvatures in 1/m; ea, et in m.
// Arguments that the method cannot use throw ErrorCalculo and leave every output as it was:
// ic not positive (both methods); d + d_prima not positive (method 1); d not above d_prima, Ic, l0,
// eps_y or c not positive, fck + 8 not positive or a curvature kappa1 of zero (method 0); a result
// that is not a finite number.
void calcula_excentricidad_total_soporte(int metodo, double& kappa1, double& kappa2, double e1,
                                         double l0, double eps_y, double nu, double Ncp,
                                         double rho_cp, double beta, double d, double d_prima,
                                         double ic, double Ic, double phi, double fck,
                                         double& kappa, double& ea, double& et, double c);
