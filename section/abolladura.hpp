#pragma once
// Plate buckling and shear buckling of steel plates (EN 1993-1-1 6.3.1.2, EN 1993-1-5 4.4, 5.2,
// 5.3 and Annex A.3): pure functions without state.
//
// Conventions:
// - Edge values (stresses or strains) of a panel are negative in compression and positive in
//   tension; only their ratio and signs count. `mayor` is the algebraically larger of the two,
//   `menor` the smaller, and psi = mayor / menor (1 under uniform compression, < 0 when one edge
//   is in tension).
// - fy in MPa. Widths and thicknesses enter only as ratios (any one length unit), except in
//   `calcula_resistencia_abolladura_alma`: hw and tw in mm, panel length a in m, Aw in m2, result
//   in kN.
// - Outstand cases: `apoyo_comprimido` true when the maximum compression is at the supported edge,
//   false when it is at the free edge. Internal panels ignore it.

#include <string>

// Imperfection factor alpha of a buckling curve by its first character (lower case): "a0" 0.13,
// "a" 0.21, "b" 0.34, "c" 0.49, "d" 0.76; any other text, the empty one included, 0.34.
double factor_imperfeccion(const std::string& curva);

// Shear buckling coefficient of a web panel of length a and depth hw (same unit), without
// longitudinal stiffeners. A length of 0 or less stands for a panel without transverse stiffeners
// (infinitely long): 5.34.
double calcula_k_tau(double a, double hw);
// Web slenderness lambda_w = 0.76 sqrt(fy / (k_tau 190000 (tw/hw)^2)).
double calcula_esbeltez_alma(double a, double hw, double tw, double fy);
// Reduction factor chi_w (EN 1993-1-5 Table 5.1): eta below 0.83/eta, else 0.83/lambda_w, or
// 1.37/(0.7 + lambda_w) above 1.08 with a rigid end post.
double calcula_chi_w(bool extremo_rigido, double eta, double a, double hw, double tw, double fy);
// Web contribution V_bw,Rd [kN] = chi_w fy 1000 Aw / (sqrt 3 gamma_M1); a in m, Aw in m2,
// hw and tw in mm, fy in MPa.
double calcula_resistencia_abolladura_alma(bool extremo_rigido, double eta, double a, double aw,
                                           double hw, double tw, double fy, double gamma_m1);

// Plate buckling coefficient (EN 1993-1-5 Tables 4.1 and 4.2); 200 when nothing is compressed
// (menor >= 0).
double calcula_k_sigma(bool voladizo, bool apoyo_comprimido, double mayor, double menor);
// Plate slenderness lambda_p = (b/t) / (28.4 epsilon sqrt(k_sigma)), epsilon = sqrt(235/fy).
double calcula_esbeltez_chapa(bool voladizo, bool apoyo_comprimido, double mayor, double menor,
                              double b, double t, double fy);
// Reduction factor rho (EN 1993-1-5 4.4(2)); 1 when both edges are in tension or unstressed.
double calcula_rho_chapa(bool voladizo, bool apoyo_comprimido, double mayor, double menor,
                         double b, double t, double fy);
