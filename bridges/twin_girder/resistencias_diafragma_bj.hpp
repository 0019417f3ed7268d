#pragma once
// Resistances of the welded members of the twin-girder diaphragms: the profiles between the
// girders (three plates, an I or T shape) and the vertical posts over the girder web (up to five
// plates: the stiffener plates on one or both sides and an effective strip of the web).
//
// A member is a stack of rectangular plates (t, b) in integer mm, all centred on one axis: t is
// the plate's dimension in the stacking direction, b its dimension across it. Plate 1 is at the
// top of the stack, the last plate at the bottom, where the height y starts at 0. An empty plate
// (0, 0) adds nothing.
//
// Materials come in the units of "**CARACTERISTICAS_MATERIALES" (kp/cm2): fy,d the yield strength
// of the diaphragms, γM the partial factor and E the modulus of structural steel; 2350 is the
// reference yield strength in those units.
//
// Results: A mm2, yG mm, I and Iz mm4, radius of gyration cm, Mrd m·kN, Nrd kN (negative,
// compression).

#include <array>
#include <span>

#include "bridges/twin_girder/datos_obra_bj.hpp"

// One plate of a stack (mm).
struct ChapaDiafragmaBJ {
  int t = 0;  // in the stacking direction
  int b = 0;  // across it
};

// Section properties of a plate stack. A stack of no area gives all zeros.
struct PropiedadesDiafragmaBJ {
  double area = 0.0;       // A, mm2
  double altura_cdg = 0.0; // yG, height of the centroid above the bottom face, mm
  double inercia = 0.0;    // I about the centroidal axis across the stack, mm4
  double inercia_z = 0.0;  // Iz about the stack axis, mm4
  double altura = 0.0;     // H = Σ t, mm
  // I / c with c = max(yG, H − yG), mm3 (0 for an empty stack).
  double modulo_elastico() const;
};

PropiedadesDiafragmaBJ propiedades_chapas_diafragma_bj(std::span<const ChapaDiafragmaBJ> chapas);

// The three plates of a diaphragm profile: data 1 to 6 of its line, (d1, d2), (d3, d4), (d5, d6).
std::array<ChapaDiafragmaBJ, 3> chapas_perfil_diafragma_bj(const PerfilDiafragma& perfil);

// The five plates of a post: (d1, d2), (d3, d4), the web strip
// (tw, trunc(20·tw·√(2350/fy,d) + d4)), then plates 2 and 1 again when the post is two-sided, otherwise (0, 0) twice. tw in mm.
std::array<ChapaDiafragmaBJ, 5> chapas_montante_bj(int d1, int d2, int d3, int d4, int tw,
                                                   bool dos_caras, double fy_diafragmas);

// Elastic bending resistance Mrd = I / c · 10 / 10^8 · fy,d / γM (m·kN).
double momento_resistente_diafragma_bj(const PropiedadesDiafragmaBJ& p, double fy_diafragmas,
                                       double gamma_acero);

// Least radius of gyration min(√(Iz / A), √(I / A)) / 10 (cm); 0 for an empty stack.
double radio_giro_diafragma_bj(const PropiedadesDiafragmaBJ& p);

// Slenderness of a support post: 0.8 · Lpost / (i / 100), Lpost = h − ts in m, i in cm.
double esbeltez_montante_apoyo_bj(double longitud_montante, double radio_giro);
// Slenderness of an intermediate-diaphragm profile: s · 100 / i, s the girder spacing in m.
double esbeltez_perfil_intermedio_bj(double separacion_vigas, double radio_giro);

// Flexural buckling on curve c (imperfection factor 0.49, plateau 0.2) at slenderness λ.
struct PandeoDiafragmaBJ {
  double esbeltez_reducida = 0.0;  // λ̄ = √(fy,d / σcr), σcr = π²·E / λ²
  double chi = 1.0;                // min(1, 1 / (Φ + √(Φ² − λ̄²)))
};
PandeoDiafragmaBJ pandeo_diafragma_bj(double esbeltez, double fy_diafragmas, double modulo);

// Buckling resistance χ · (−10) · A / 100 · fy,d / 1000 / γM (kN, negative). A in mm2.
double axil_resistente_diafragma_bj(double area, double esbeltez, double fy_diafragmas,
                                    double gamma_acero, double modulo);

// What the diaphragm check takes of one member.
struct ResistenciaDiafragmaBJ {
  PropiedadesDiafragmaBJ seccion;
  double momento_resistente = 0.0;  // Mrd, m·kN
  double radio_giro = 0.0;          // i, cm
};
// Profile and post resistances with the materials of the job (fy_diafragmas, gamma_estructural).
ResistenciaDiafragmaBJ resistencia_perfil_diafragma_bj(const PerfilDiafragma& perfil,
                                                       const MaterialesBJ& materiales);
ResistenciaDiafragmaBJ resistencia_montante_bj(const std::array<ChapaDiafragmaBJ, 5>& chapas,
                                               const MaterialesBJ& materiales);
