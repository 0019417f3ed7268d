#pragma once
// Resistances of a composite section that complete the engine: the M-N interaction diagram of the
// gross and of the cracked section (".MNB", ".MNF"), the ultimate shear of the webs and of the
// bottom flange plates with a post-critical tension-field share, and the closed cell of the
// torsion checks.
//
// Units: kg, cm, kg/cm2 inside; forces in t at the interfaces (÷ 1000), the listings in Mp (t)
// and m·Mp; the cell in m and m2. The record is half the section: the shear of the webs is that of
// the half section's webs. LongitudPanel (cm) is the panel length L between transverse
// stiffeners; 0 or less is a panel without them, whose webs carry no tension field (Vpost = 0).
// gamma is each part's material factor; the tension field is divided by GammaAcero.
//
// What changes: the interaction run takes the section with its present state and marks (the
// cracked diagram leaves the top slab inactive, as its selection does), the ultimate-curvature
// searches put the parts back; the shear routines work on a copy and leave the caller's record
// as it was. Parts the engine cannot divide by (a plate at 90°, zero thickness or modulus) end
// the request with a message naming the part (comprueba_partes_seccion_mixta).

#include <string>

#include "bridges/composite/geometria_seccion_mixta.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"

// Intervals of the interaction diagram: 11 points per branch.
inline constexpr int kIntervalosInteraccion = 10;
inline constexpr int kPuntosInteraccion = kIntervalosInteraccion + 1;
// Start of the searches for the least shear strength (kg/cm2).
inline constexpr double kTensionCortanteInicial = 1000000.0;

// One branch of the diagram, points 1 to 11: ΔN = N − N0 (kg), Msup = ΣM about the top (kg·cm),
// ΔMcdg = Msup − ΔN·yG − M0 (kg·cm), the elastic core height of the webs and the neutral-axis
// depth (cm).
struct rama_interaccion {
  double incremento_axil[kPuntosInteraccion] = {};
  double momento_superior[kPuntosInteraccion] = {};
  double incremento_momento_cdg[kPuntosInteraccion] = {};
  double altura_nucleo_elastico[kPuntosInteraccion] = {};
  double profundidad_neutra[kPuntosInteraccion] = {};
};

// The M-N diagram under the present state: BaseObra + ".MNB" (gross, every part active) or
// ".MNF" (cracked, activa_partes_sin_losa_superior), concrete by the parabola-rectangle law
// (LeyHormigon becomes 'P'). Points 1 and 11 are the ends of the admissible range at zero
// curvature increment (the squash and the tension loads); points 2 to 10 the ultimate curvature
// at axial forces in ten equal steps between them, first sagging then hogging. Layout (every line
// indented 11 blanks):
//   "Diagrama de interacción M - N" / "" / "Sección bruta" | "Sección fisurada" / ""
//   the characteristics listing / "" / "Cdg: " yG/100 (10:4) "  m desde fibra superior" / ""
//   "Estado previo de la sección" / "" / "Axil                     : " N0/1000 (10:3) " Mp"
//   "Momento en fibra superior: " M0/100000 (10:3) " m.Mp" / ""
//   then the two branches of escribe_diagrama_interaccion.
// Progress texts in the results window's status bar (ventanas_motor_mixta.hpp).
void calcula_diagrama_interaccion(seccion_mixta& seccion, bool fisurada);

// Appends one branch: "Diagrama de interacción para flexión positiva" (or "negativa"), "", the
// two head lines, eleven rows i (5:0) ΔN/1000 (15:3) Msup/100000 (10:3) ΔMcdg/100000 (10:3)
// core/100 (10:3) neutral depth/100 (10:3), and "" — every line indented 11 blanks.
void escribe_diagrama_interaccion(TArchivoTexto& f, bool positiva, const rama_interaccion& rama);

// Ultimate shear of the webs ("AE" kind 1) of the half section: Vcrit at the least τb of the
// webs, plus the tension field when that τb is below fy/gamma/√3 in some web. Out: critical,
// post-critical and ultimate shear (t, per half section); the ultimate shear is
// min(Vcrit + Vpost, calcula_cortante_almas_norma), so it may be below Vcrit + Vpost.
void calcula_cortante_ultimo_alma(const seccion_mixta& seccion, double& critico,
                                  double& postcritico, double& ultimo);
// The code's web contribution of the active parts (kg): Σ cos(angle)·wh·h·χw·fy/√3/gamma with χw
// of calcula_coeficiente_reduccion_cortante_norma (non-rigid end post).
double calcula_cortante_almas_norma(const seccion_mixta& seccion);
// Ultimate shear of the bottom flange plates (kinds 2 to 4) taken as webs across the box (t).
void calcula_cortante_ultimo_ala(const seccion_mixta& seccion, double& critico,
                                 double& postcritico, double& ultimo);
// The least τb (kg/cm2) of the active parts, from kTensionCortanteInicial.
double calcula_tension_cortante_minima(const seccion_mixta& seccion);
// Σ of cos(angle)·wh·h·τ/gamma over the active parts (kg); `postcritico` set when τ is below
// fy/gamma/√3 for one of them.
double calcula_cortante_critico_almas(const seccion_mixta& seccion, double tension_tangencial,
                                      bool& postcritico);
// Tension-field shear of the active webs at τ (kg): φ = ⅔·atan(D/L) with D = Σ h/cos(angle),
// σbb = √(fmin² − τ²·(3 − (1.5·sin 2φ)²)) − 1.5·τ·sin 2φ (fmin the least fy, t the least
// (b/e)·cos(angle)), Vpost = t·0.9·(D·cos φ − L·sin φ)·σbb·sin φ/GammaAcero.
double calcula_cortante_postcritico_alma(const seccion_mixta& seccion, double tension_tangencial);
// The same over a flange width B (cm) with fmin the least fy/gamma and t the least thickness.
double calcula_cortante_postcritico_ala(const seccion_mixta& seccion, double ancho,
                                        double tension_tangencial);

// The closed cell: depth D of the section, the slab thickness ts = h2 of the last "HO" part at the
// top (yo < 0.01), H = D − ts/2; top and bottom widths twice the half widths of
// calcula_anchos_celda_mixta, area (top + bottom half widths)·H. Out in m and m2.
void calcula_celda_torsion(const seccion_mixta& seccion, double& ancho_superior, double& altura,
                           double& ancho_inferior, double& area);

