#pragma once
// Cracking check of the bar sections: the section-forces restart file "<job>.EST" (the
// accumulated N, V and M of every bar section carried from one run to the next) and the
// cracked-section analysis, which finds the strain plane of a section under N and M with the
// concrete in tension cracked beyond its cracking strain, keeps the uncracked concrete in
// SeccionesFisuradas and appends a trace to "<job>.fis" (created when missing).
//
// Sign convention of the solver: tension positive; the strain at depth y is ε0 + χ·(y - yref).
// The section data are in cm and kp/cm²; the solver works in m and t/m².

#include <string>

#include "vasmo/engine/modelo_vasmo.hpp"

// Reference modulus of the homogenised sums (kp/cm²).
inline constexpr double kModuloReferenciaFisuracion = 3e7;
// Passes of the outer loop and steps of each bisection are counted up to this bound.
inline constexpr int kMaxIteracionesFisuracion = 999;

// With CalculoFisuracion on: adds the forces stored in "<job>.EST" (when it exists) to
// AxilSeccion, CortanteSeccion and MomentoSeccion of every bar section, then writes the totals to
// a new "<job>.EST". Off: does nothing.
// "<job>.EST": one line a bar section, in order: the bar number right-aligned in 5 (the bar's
// first section only; 5 blanks on the others), the section 1 to 3 in 5, then N, V and M with 3
// decimals right-aligned in 10 each; a value that fills its 10 characters gets one blank before
// it, so that every value is a word of its own.
void actualiza_estado_secciones_est();

// Reads N, V and M of section j (1..3) of bar i from the file TituloObra + extension.
void lee_esfuerzos_seccion_est(const std::string& extension, int i, int j, double& N, double& V,
                               double& M);

// While a run goes on (calculo_en_curso), the restart file it last wrote is also kept in memory as
// the values its fields read back as, and both routines above read those instead of the file.
// Forgets that copy (the start and end of a run).
void olvida_copia_est();

// What the strain-plane solver gives back.
struct resultado_plano_fisurado {
  double eps0 = 0.0;  // strain at the reference ordinate
  double chi = 0.0;   // curvature (1/m)
  double x = 0.0;     // depth of the cracking line (m, from the top, yref added)
  bool fisurada = false;
  bool converge = false;
  // Empty when the solver ran to its end; otherwise why it stopped (no concrete, a bisection
  // that cannot bracket its target, a non-finite value).
  std::string motivo;
};

// Strain plane of a section under N (t) and M (m·t): the data in the data file's units, copied and
// converted by the solver. `Ep` the prestressing modulus of the bar section, `ft` the tensile
// strength (kp/cm²), `yref` the reference ordinate (cm), `modulos` the current modulus of each
// concrete part (kp/cm²).
resultado_plano_fisurado resuelve_plano_deformacion_fisurada(
    double N, double M, double Eref, double Ep, double ft, double yref, const seccion_tipo& tipo,
    const seccion_barra& barra, const TablaFija<double, 1, kMaxPartesHormigon>& modulos);

// Forces of one strain plane (ε0, χ in m⁻¹) with the same data and units as the solver: N (t),
// M (m·t) about yref, the depth x of the cracking line (m, yref added; 1000 m and more when
// |χ| <= 1e-15) and whether the line crosses the concrete.
struct esfuerzos_plano_fisurado {
  double N = 0.0;
  double M = 0.0;
  double x = 0.0;
  bool fisurada = false;
};
esfuerzos_plano_fisurado calcula_esfuerzos_seccion_fisurada(
    double eps0, double chi, double Eref, double Ep, double ft, double yref,
    const seccion_tipo& tipo, const seccion_barra& barra,
    const TablaFija<double, 1, kMaxPartesHormigon>& modulos);

// The uncracked concrete of each part for a cut at depth X (the parts' units), χ and ε0.
void recorta_partes_fisuradas(TablaFija<parte_hormigon, 1, kMaxPartesHormigon>& partes,
                              int num_partes, double X, double chi, double eps0);

// Cracked-section analysis of bar section s: reads its forces from "<job>.EST", solves, appends the
// trace to "<job>.fis" and, when cracked, stores the uncracked parts and their properties (about
// OrdenadaReferencia) in SeccionesFisuradas[s]. A section without concrete, or a solver that
// cannot bracket its target, shows its message and leaves `fisurada` false; a solver that ends its
// passes without converging shows the non-convergence message and its last values are used.
void calcula_seccion_fisurada(seccion_barra barra, seccion_tipo tipo, int s, bool& fisurada);
