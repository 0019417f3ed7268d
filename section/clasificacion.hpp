#pragma once
// Cross-section classes of steel plates (EN 1993-1-1 Table 5.2) and the strain limits of a class.
//
// Plate panels: a plate part is, along its width from its first end, an outstand `chapa_c1`, a
// gap `chapa_eint1`, an internal panel `chapa_b1`, a gap `chapa_ancho_libre` and an outstand
// `chapa_c2`, all of thickness `chapa_e1` (metres). The slenderness ratio of a panel of width c is
// r = (c / t) / epsilon, epsilon = sqrt(235000 / fy), fy in kN/m2. Every bound is inclusive: a
// ratio equal to a limit takes the better class. A panel of zero width is class 1.
//
// Under a strain plane each panel takes the stress along its own width: a plate lying along the
// neutral axis (the web of an I bent about z) carries none and is class 1, whatever its c/t. The
// plane a search finds is first made to carry the axial force of the action exactly, so that the
// axis lies where the force puts it and not where the search's tolerance left it.
//
// Classes: 0 (not a plate), 1, 2, 3, 4. The classification methods themselves are members of
// TSeccion (ClasificaPlastico, ClasificaElastico, CalculaClase, ClasificaChapa,
// ClasificaPlanoDeformacion, AplicaLimitesClase, ...).

#include "section/registros.hpp"

class TSeccion;

// Slenderness ratio (c / t) / epsilon; 0 for a zero width (|c| <= 1e-8).
double relacion_esbeltez_chapa(double fy, double t, double c);

// Plastic limits (classes 1, 2, else 3).
int clase_voladizo_compresion_plastica(double fy, double t, double c);  // 9, 10
int clase_interna_compresion_plastica(double fy, double t, double c);   // 33, 38
// alpha: compressed fraction of the panel; alpha > 0.5: 396/(13 alpha - 1), 456/(13 alpha - 1);
// otherwise 36/alpha, 41.5/alpha; alpha = 0 gives 1.
int clase_interna_flexion_plastica(double fy, double t, double c, double alpha);
// Tip compressed: 9/alpha, 10/alpha; tip in tension: 9/(alpha sqrt alpha), 10/(alpha sqrt alpha).
int clase_voladizo_flexion_plastica(double fy, double t, double c, double alpha,
                                    bool punta_comprimida);

// Elastic limits (class 3, else 4).
int clase_voladizo_compresion_elastica(double fy, double t, double c);  // 14
int clase_interna_compresion_elastica(double fy, double t, double c);   // 42
// psi: ratio of the end stresses (the less compressed over the more compressed end).
int clase_interna_flexion_elastica(double fy, double t, double c, double psi);
// 21 sqrt(k_sigma), k_sigma = calcula_k_sigma_voladizo(punta_comprimida, psi).
int clase_voladizo_flexion_elastica(double fy, double t, double c, bool punta_comprimida,
                                    double psi);

// Buckling coefficient of an outstand (EN 1993-1-5 Table 4.2) in the ratio form of the class
// limits: psi = stress at the less compressed edge over the stress at the more compressed one
// (-inf < psi <= 1). It is calcula_k_sigma (abolladura.hpp) of an outstand with the maximum
// compression at the tip (punta_comprimida) or at the supported edge.
double calcula_k_sigma_voladizo(bool punta_comprimida, double psi);

// A whole plate in uniform compression: the highest class of its three panels.
int clase_chapa_compresion_plastica(double fy, double t, double c1, double b1, double c2);
int clase_chapa_compresion_elastica(double fy, double t, double c1, double b1, double c2);

// The centroid (metres) of part n alone, as the class table lists each part: its own first moments
// over its own area, whichever way its points run, so that a hole gives the centre of what it
// takes away. False, with yg and zg untouched, for a part that encloses no area (a bar row without
// bars, an outline with none) or a number that is not a part: it has no centroid.
bool centroide_parte(const TSeccion& s, int n, double& yg, double& zg);

// Modulus of a steel law: its own (kPa), 2e8 for a law without one.
double modulo_elastico_ley(const ecuacion_constitutiva& ley);
// Yield strain fy / E of a steel law, E its own modulus: the strain at which the law reaches fy,
// so that a class-3 plate cut there carries fy at its fibre.
double deformacion_elastica_ley(const ecuacion_constitutiva& ley);

// A circular tube: a part marked as one ('T'), its outer diameter in chapa_b1 and its wall in
// chapa_e1. It is classified as a whole by d/t, never cut into effective plates.
bool es_tubo_circular(const parte& p);
// Circular tube (EN 1993-1-1 Table 5.2, sheet 3) of outer diameter d and wall t (any one unit):
// class 1 if d/t <= 50 eps^2, 2 if <= 70 eps^2, 3 if <= 90 eps^2, else 4.
int clase_tubo_circular(double fy, double d, double t);
// Angle in compression (EN 1993-1-1 Table 5.2, sheet 3) of legs h and b and thickness t: class 3
// when h/t <= 15 eps and (b + h)/(2 t) <= 11.5 eps (h the longer leg), else 4.
int clase_angular_compresion(double fy, double h, double b, double t);
// Meridional buckling reduction chi_x of a class-4 circular tube in compression or bending
// (EN 1993-1-6 8.5.2 and D.1.2, a cylinder of medium length, C_x = 1, fabrication quality class B,
// Q = 25): sigma_x,Rcr = 0.605 E t / r with r the radius of the wall's mid-surface,
// lambda_x = sqrt(fy / sigma_x,Rcr), alpha_x = 0.62 / (1 + 1.91 (dw/t)^1.44) with
// dw = t sqrt(r/t) / Q, lambda_x0 0.2, beta 0.6, eta 1, lambda_p = sqrt(alpha_x / (1 - beta)).
// fy and E in one unit, d and t in one unit.
double reduccion_pandeo_tubo(double fy, double E, double d, double t);

// Strain limits of a class (LimitesDeformacionClase): the compressive limit (a magnitude) and the
// tensile limit, the latter no larger than the largest strain of the law. Classes other than 1..4
// take the class 1 limits.
void calcula_deformaciones_limite_clase(int clase, double def_elastica, double def_maxima_ley,
                                        double& def_compresion, double& def_traccion);
