#pragma once
// Strain-plane solvers of the composite section and the runs built on them: the strain increment
// for an axial force, the ultimate curvature, the curvature that balances a bending moment, the
// linear and elasto-plastic stress states, the ultimate-bending result, the moment-curvature
// diagram (".MCV", ".MC") and the stress states of the data file (".TEN").
//
// Units inside: kg, kg·cm, cm, kg/cm2, curvatures in 1/cm, strains pure numbers. At the
// interfaces marked so, forces in t and moments in m·t (1 t = 1000 kg, 1 m·t = 100000 kg·cm). A
// curvature κ (1/cm) is shown as κ·100000 "E-03 m-1". Compression is negative; depths run
// downwards from the top fibre; a positive curvature increment compresses the top (sagging).
// Moments "about the top" are taken about depth 0, moments "about the centroid" about the depth
// yG of the active parts.
//
// What changes: each part keeps its own accumulated strain plane (seccion_mixta.hpp). A converged
// calcula_estado_deformacion adds its increment (Δε, Δχ) to every ACTIVE part and stores the
// part's axial force and moment; so successive calls load the section step by step, and
// anula_estado_tensional_seccion returns it to the unloaded state. A failed solve leaves every
// part as it was (planes, forces, state codes and effective limits), and so does the ultimate-
// curvature search, whatever its trials evaluated. The ultimate-bending result and the
// moment-curvature run leave the section loaded at the ultimate curvature they found.
//
// Failures are messages, not exceptions: a message box (muestra_mensaje) or the main window's
// status bar (salida_estado_principal()), and a failure flag or a curvature of 0. A section
// whose active parts have no stiffness (I = 0) ends the request (ErrorCalculo).

#include <array>
#include <string>

#include "bridges/composite/seccion_mixta.hpp"
#include "common/salida_progreso.hpp"

// Regula falsi of the strain increment: it ends when |ΣN − N| < this (kg) after one of the first
// kIntentosMaximosDeformacion trials; otherwise one more trial is made and the solve fails.
inline constexpr double kToleranciaAxilDeformacion = 1.0;
inline constexpr int kIntentosMaximosDeformacion = 100;

// Ultimate-curvature search: first step (1/cm) and the step size below which it stops.
inline constexpr double kPasoInicialCurvatura = 0.0001;
inline constexpr double kPasoMinimoCurvatura = 1e-7;
// Steps of the search before it gives up. Halving from the first step to below the last takes 10
// steps and a real section fails within a few forward steps of 0.0001 1/cm (1/r = 10 m-1), so a
// search this long is a section that never fails or a boundary it cannot bracket: it fails as an
// axial force beyond the section's strength does.
inline constexpr int kPasosMaximosCurvatura = 2000;

// Equilibrium curvature: |residual| below this (kg·cm) ends it, or the iteration count.
inline constexpr double kToleranciaMomentoEquilibrio = 1000.0;
inline constexpr int kIteracionesMaximasEquilibrio = 500;

// Messages.
inline constexpr const char* kMensajeRangoVacio =
    "Estado de deformaciones no admisible .El momento supera el momento último";
inline constexpr const char* kMensajeAxilGrande = "Axil demasiado grande";
inline constexpr const char* kMensajeAgotan = "Los esfuerzos introducidos agotan la sección ! ";
inline constexpr const char* kMensajeAxilAgota = "Axil demasiado grande. Agota la sección !!!";

// The strain increment Δε that, at the curvature increment `incremento_curvatura`, makes the
// active parts carry the axial force `axil` (kg, total: the parts' accumulated state included).
// Returns in `momento` ΣM of the active parts (kg·cm about the top) and in
// `incremento_deformacion` Δε; `fallo` is set when there is no such state:
//  - empty admissible range: message box kMensajeRangoVacio, momento 0, Δε untouched;
//  - `axil` outside the forces at the ends of the range: kMensajeAxilGrande in the main window's
//    status bar, momento 0, then kMensajeAgotan there too, Δε untouched;
//  - no convergence within the trials: kMensajeAgotan, momento and Δε of the last trial.
// On success every active part adds (Δε, Δχ) to its plane and stores its forces.
void calcula_estado_deformacion(seccion_mixta& seccion, double incremento_curvatura, double axil,
                                double& momento, double& incremento_deformacion, bool& fallo);

// The ultimate curvature increment (1/cm; positive for sagging, negative for hogging) under the
// total axial force `axil` (kg): the largest admissible curvature, within kPasoMinimoCurvatura.
// 0, after the message box kMensajeAxilAgota, when the axial force cannot be carried at the
// present curvature or the search reaches kPasosMaximosCurvatura. Shows its progress in the
// search window (ventanas_motor_mixta.hpp). Changes no plane.
double calcula_curvatura_agotamiento(seccion_mixta& seccion, bool flexion_positiva, double axil);

// The curvature that balances the moment `momento` (kg·cm about the centroid) under the axial
// force `axil` (kg), both added to the present state; Newton steps on the elastic stiffness of
// the compressed section. Lines 1 to 10 of `caja` show the iteration; its first 51 lines are
// blanked first. Returns the total Δε and Δχ applied to the parts by the steps that converged
// (the section keeps those steps); `fallo` when a step failed. At most
// kIteracionesMaximasEquilibrio steps. Es·I = 0 ends the request.
void busca_curvatura_equilibrio(seccion_mixta& seccion, SalidaProgreso& caja, double momento,
                                double axil, double& incremento_deformacion,
                                double& incremento_curvatura, bool& fallo);

// Adds the state under `momento` (m·t about the centroid) and `axil` (t) to the section:
// elasto-plastic (LeyHormigon 'P', busca_curvatura_equilibrio) or linear (LeyHormigon 'L', the
// elastic plane added to every active part with its edge stresses; the part forces are not
// recomputed). LeyHormigon stays at the letter set.
void calcula_estado_tensional_mixta(seccion_mixta& seccion, bool elastoplastico,
                                    SalidaProgreso& caja, double momento, double axil);

// The ultimate curvature and moment in one sense under the present state plus `axil` (t): stores
// seccion.momento_ultimo (m·t about the centroid, the present moment included) and writes lines
// 1 to 5 of `caja` (lines 0 to 200 blanked first). The section is left loaded at the ultimate
// curvature; callers that go on from the state before clear it (anula_estado_tensional_seccion).
void escribe_resultado_agotamiento(seccion_mixta& seccion, bool flexion_positiva,
                                   SalidaProgreso& caja, double axil);

// The moment-curvature diagram in one sense under the present state plus `axil` (t), reference
// part `parte_referencia` (1 to 20, ErrorRango otherwise): BaseObra + ".MCV" (21 lines of
// curvature and moment increment) and BaseObra + ".MC" (characteristics and a state listing per
// point), progress in the results window's box; ends with the message box
// "Diagrama Momento-curvatura finalizado". The section is left loaded at the ultimate curvature
// (every point adds its step). Stores seccion.incremento_momento_maximo (kg·cm). An axial force
// the section cannot carry (no ultimate curvature: kMensajeAxilAgota) ends there: neither file is
// created, those of an earlier diagram stay as they were, and nothing says it finished.
void calcula_diagrama_momento_curvatura(int parte_referencia, bool flexion_positiva,
                                        seccion_mixta& seccion, double axil);

// The elasto-plastic stress states of the block "[ESTADO TENSIONAL MXT]" of ArchivoDatos, one after
// the other on the section, into BaseObra + ".TEN", each drawn in the results window and shown in
// the ".VIZ" view. A missing block: its message box and only the head of ".TEN".
void calcula_estado_tensional_archivo(seccion_mixta& seccion, SalidaProgreso& caja);

// What a trial of the resultants writes into the parts (axial force, moment, state code and
// effective limits), kept by guarda and put back by restituye; planes are not touched. Holds no
// heap memory of its own once the state codes (two letters) are copied in.
class EstadoPartesMixta {
 public:
  void guarda(const seccion_mixta& seccion);
  void restituye(seccion_mixta& seccion) const;

 private:
  struct Guardado {
    double axil = 0.0, momento = 0.0, inferior = 0.0, superior = 0.0;
    std::string estado;
  };
  std::array<Guardado, kMaxPartesSeccionMixta> partes_{};
  int n_ = 0;
};
