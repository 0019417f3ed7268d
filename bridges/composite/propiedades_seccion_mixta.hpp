#pragma once
// Section properties, strain ranges, local buckling of steel plates and part resultants of the
// composite-section engine.
//
// Units: kg, cm, kg/cm2; curvature 1/cm; strains pure numbers. Compressive strains and stresses
// are negative. Depths y are measured DOWNWARDS from the top fibre of the section; moments are
// taken about that fibre (depth 0). The record is the half section (seccion_mixta.hpp).
//
// Strain plane. Each part keeps its accumulated plane (deformacion_inicial ε0 at depth 0,
// curvatura_inicial χ) and its stress-free strain deformacion_referencia εf. For an increment
// (Δε, Δχ) the strain of the part at depth y is (ε0 + Δε) + (χ + Δχ)·y: a positive curvature
// increment shortens the top (sagging). The stress is the part's law (leyes_seccion_mixta.hpp).
//
// Homogenisation: every part counts with n = E/ModuloAcero. "PR" parts never enter the
// properties. A reinforcement layer ("RP") is its area, bar area × number of bars, at its own
// level yo, with no depth (es_capa_armadura, seccion_mixta.hpp): its strain, stress and force are
// those of depth yo, in the properties, the strain ranges, the resultants and the edge stresses.
// Panel length of plate buckling: LongitudPanel (cm); 0 or less stands for a panel without
// transverse stiffeners (infinitely long).
//
// What each routine reads and writes:
//  - calcula_propiedades_seccion_mixta writes seccion.area, .cdg and .inercia_y only;
//  - calcula_esfuerzos_parte writes the part's axil, momento, estado and (webs) both effective
//    limits; calcula_esfuerzos_seccion does so for every active part;
//  - calcula_zona_eficaz_alma writes the two effective limits and estado; calcula_ancho_eficaz_ala
//    writes estado; calcula_tensiones_extremas_parte writes tension_superior/tension_inferior;
//  - the range, buckling-coefficient and shear routines change nothing.
// The accumulated plane of a part is never changed here (the solvers add their increments).
//
// Faults the engine cannot divide by (a plate at 90° from the vertical, a plate of zero thickness
// or depth, a zero modulus) end the request with a message naming the part, through
// comprueba_partes_seccion_mixta at section level and a guard in the plate routines.

#include "bridges/composite/seccion_mixta.hpp"

// Sentinel of an empty admissible range: the upper bound is exactly this (the part range also
// sets the lower bound to +1).
inline constexpr double kRangoVacioSuperior = -1.0;
inline constexpr double kRangoVacioInferior = 1.0;
// Starting bounds of the section range.
inline constexpr double kRangoSeccionInferior = -10.0;
inline constexpr double kRangoSeccionSuperior = 10.0;
// Lower bound of the strain increment of a non-concrete part besides its strain limits.
inline constexpr double kRangoInferiorAcero = -4.0;
// Concrete: the fibre at 3/7 of the depth from the compressed face may not shorten beyond this.
inline constexpr double kDeformacionHormigonTresSeptimos = -0.002;
// A curvature not above this (absolute, 1/cm) counts as zero: compressed-zone restriction of the
// properties, and the yield and neutral-axis depths of the resultants.
inline constexpr double kCurvaturaNulaPropiedades = 1e-8;
inline constexpr double kCurvaturaNulaEsfuerzos = 1e-10;
// Slices: 100 per whole centimetre of a concrete range in the properties, 10 per whole centimetre
// of a concrete part (at least one) in the resultants.
inline constexpr int kRebanadasPorCmPropiedades = 100;
inline constexpr int kRebanadasPorCmEsfuerzos = 10;
// Plate buckling: Euler stress per unit (t/b)² (kg/cm2); kσ of a stocky plate (kinds 0, 3, 6);
// ψ when the compressed edge strain is not above kDeformacionMinimaPsi; the slenderness up to
// which a plate keeps its whole width, 0.5 + 0.5·√0.12 (≈ 0.673).
inline constexpr double kTensionEulerChapa = 1890000.0;
inline constexpr double kCoeficienteAbolladuraRigida = 100000.0;
inline constexpr double kDeformacionMinimaPsi = 1e-4;
inline constexpr double kPsiSinCompresion = -100.0;
inline constexpr double kEsbeltezLimiteChapa = 0.5 + 0.5 * 0.34641016151377546;
// Flange panels: E of the Euler stress 0.9·2100000 and the outstand coefficient 0.43.
inline constexpr double kFactorEulerAla = 0.9 * 2100000.0;
inline constexpr double kCoeficienteAbolladuraVoladizo = 0.43;
// Web shear resistance by the code's method: the plate is taken at the code's modulus
// (210000 N/mm2) with the same fy/E as the part; η 1.2 for steels up to fy = 460 N/mm2 so taken,
// 1 above.
inline constexpr double kModuloAceroNormaNmm2 = 210000.0;
inline constexpr double kEtaCortanteAcero = 1.2;
inline constexpr double kLimiteElasticoEtaCortanteNmm2 = 460.0;

// Admissible range of the strain increment Δε (pure numbers). superior == kRangoVacioSuperior
// flags an empty range.
struct rango_deformacion {
  double inferior = 0.0;
  double superior = 0.0;
};

// Resultants of one part for an increment. For a web ("AE" kind 1) also its yield depths (cm,
// clipped to the plate: cota_fluencia_compresion where the strain less εf reaches the compressive
// yield strain, cota_fluencia_traccion the tensile one; under zero curvature both at the edge the
// whole plate lies beyond, or the compressive one at the top and the tensile one at the bottom
// while it stays elastic) and the depth of its neutral axis (0 when the curvature is zero); 0 for
// other parts.
struct esfuerzos_parte {
  double axil = 0.0;     // kg
  double momento = 0.0;  // kg·cm about depth 0
  double profundidad_neutra = 0.0;
  double cota_fluencia_compresion = 0.0;
  double cota_fluencia_traccion = 0.0;
};

// Resultants of the active parts: ΣN, ΣM, the neutral-axis depth of the last active web and the
// elastic core height of the active webs (the largest tension-yield depth less the smallest
// compression-yield depth; 0 without webs).
struct esfuerzos_seccion {
  double axil = 0.0;     // kg
  double momento = 0.0;  // kg·cm about depth 0
  double profundidad_neutra = 0.0;
  double altura_nucleo_elastico = 0.0;
};

// ---- Properties and ranges ------------------------------------------------------------------------

// Area (cm2), centroid depth (cm) and second moment about the centroid (cm4) of the active parts,
// homogenised to ModuloAcero. With `restringe`, a concrete part keeps only its compressed zone
// for the plane (part plane + Δε, Δχ).
void calcula_propiedades_seccion_mixta(seccion_mixta& seccion, bool restringe,
                                       double incremento_curvatura, double incremento_deformacion);
// The sums behind calcula_propiedades_seccion_mixta, without its checks: area, centroid and
// second moment of the active parts, "PR" parts too when `con_perfiles`, the concrete in
// `rebanadas_por_cm` slices per whole centimetre (at least one). The section drawing takes them
// with the profiles and coarser slices.
void suma_propiedades_partes(seccion_mixta& seccion, bool restringe, double incremento_curvatura,
                             double incremento_deformacion, bool con_perfiles,
                             int rebanadas_por_cm);
// Σ of the stored axial forces (kg), resp. moments (kg·cm), of the active parts.
double suma_axiles_partes(const seccion_mixta& seccion);
double suma_momentos_partes(const seccion_mixta& seccion);
// Bounds of Δε for which the part stays within its strain limits under Δχ; a concrete part also
// keeps its 3/7 fibre within −0.002. Empty: {kRangoVacioInferior, kRangoVacioSuperior}.
rango_deformacion calcula_rango_deformacion_parte(const parte_mixta& parte,
                                                  double incremento_curvatura);
// The intersection over the active parts, from {-10, 10}; empty: superior = -1.
rango_deformacion calcula_rango_deformacion_seccion(const seccion_mixta& seccion,
                                                    double incremento_curvatura);

// ---- Resultants -----------------------------------------------------------------------------------

// N and M of the part for (Δε, Δχ), stored in the part too, with its state code and (webs) its
// effective limits. Concrete in slices; a bar layer as its area at the stress of its level;
// other parts exactly, in linear pieces, less the ineffective zone of a buckled web, times the
// reduction factor of a buckled flange.
esfuerzos_parte calcula_esfuerzos_parte(parte_mixta& parte, double incremento_deformacion,
                                        double incremento_curvatura);
// calcula_esfuerzos_parte over the active parts.
esfuerzos_seccion calcula_esfuerzos_seccion(seccion_mixta& seccion, double incremento_deformacion,
                                            double incremento_curvatura);

// ---- Plate buckling -------------------------------------------------------------------------------

// Effective zone of a web under (Δχ, Δε): writes limite_eficaz_superior/_inferior (the plate
// between them is ineffective; both yo when the web is whole) and estado ("el" or "ab").
void calcula_zona_eficaz_alma(parte_mixta& parte, double incremento_curvatura,
                              double incremento_deformacion);
// Reduction factor ρ of a flange plate for the stress and strain at its top; writes estado ("el"
// or "ab").
double calcula_ancho_eficaz_ala(parte_mixta& parte, double tension, double deformacion);
// Buckling coefficient kσ of a web for the edge ratio ψ (compressed edge 1).
double calcula_coeficiente_abolladura(const parte_mixta& parte, double psi);
// Critical stress of a web, kσ·1890000·(wh/h)²·cos⁴(angle), returned negative (kg/cm2).
double calcula_tension_critica_alma(const parte_mixta& parte, double psi);

// ---- Shear buckling -------------------------------------------------------------------------------
// s = separacion_rigidizadores, the sub-panel depth as a fraction of h (0 or less: the whole
// depth); L = LongitudPanel.

// kτ of the sub-panel: 5.34 + 4·(b/a)² for a/b ≥ 1, 4 + 5.34·(b/a)² below, 5.34 without
// transverse stiffeners (a = L, b = h·s/cos(angle)); no floor.
double calcula_coeficiente_abolladura_cortante(const parte_mixta& parte);
// τcr = kτ·1890000·(wh/(h·s))²·cos⁴(angle) (kg/cm2).
double calcula_tension_critica_cortante(const parte_mixta& parte);
// χw from λw = √(fy/√3/τcr): 1/λw² above 1.25, else min(1, 1 − 0.8·(λw − 0.8)).
double calcula_coeficiente_reduccion_cortante(const parte_mixta& parte);
// τb = χw·fy/√3 (kg/cm2).
double calcula_resistencia_cortante_alma(const parte_mixta& parte);
// χw of the web contribution by the code's table for a non-rigid end post, on the same
// sub-panel and kτ: λw = 0.76·√(fy/τcr) with τcr = kτ·190000·(t/b)² and fy = the part's fy·
// 210000/E (N/mm2), t = wh·cos(angle), b = h·s/cos(angle); χw = η below 0.83/η, else 0.83/λw
// (η = kEtaCortanteAcero, 1 above kLimiteElasticoEtaCortanteNmm2).
double calcula_coeficiente_reduccion_cortante_norma(const parte_mixta& parte);
// Shear force of the part for the shear stress τ: cos(angle)·wh·h·τ/gamma (kg).
double calcula_cortante_parte(const parte_mixta& parte, double tension_tangencial);

// ---- Stress state ---------------------------------------------------------------------------------

// Stores the stresses at the part's top and bottom for its accumulated plane (no increment):
// concrete law for "HO", steel law otherwise.
void calcula_tensiones_extremas_parte(parte_mixta& parte);
// Every part: axil, momento, deformacion_inicial, curvatura_inicial, deformacion_referencia,
// tension_superior and tension_inferior become 0; the section's momento_ultimo and
// incremento_momento_maximo become 0.
void anula_estado_tensional_seccion(seccion_mixta& seccion);
// Swaps a and b.
void intercambia_reales(double& a, double& b);
