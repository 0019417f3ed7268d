#pragma once
// The fit of the first proposal's crack spacing
//   s = k_c * c * kc + k_s * s_b + k_3 * X3 + k_0 + k_fi * fi
// to a selection of tests by linear least squares (normal equations), one equation a test, one
// unknown a checked term; the unchecked terms keep the coefficient the caller gives and go to the
// right-hand side. Then the evaluation of the proposal against the spacings of "ModelosSm.DB" and
// the widths of "ModelosWm.DB", and the batch file of the fits of several groups of tests. The
// selection window's fit page drives them (cracks/ventanas/ventana_fisuras.hpp).
//
// Terms, in this order (index from 0): c (the larger of the bottom and side covers, times kc),
// s_b (the clear spacing between the bars of a layer), X3 (fi/rho_eff for the first model, the
// second model's term otherwise), the constant and fi. kg and kc are the strain-gradient factor
// (h - x)/(d - x) of a test in flexure when their boxes are checked, else 1.
//
// Files, in CarpetaBaseDatos + "Analisis\" (Windows-1252, CR LF). The batch file
// "AjustePorLotes.ANA": a header of five lines, then one line a group: its label, then 17 values
// each after a blank in 8 characters with 3 decimals (-1000.000 for a value that cannot be given).
//
// Units: mm and MPa; Es = 200000 MPa.

#include <array>
#include <string>
#include <vector>

#include "cracks/tablas_crack.hpp"

namespace cracks {

inline constexpr int kTerminosAjuste = 5;   // c, s, X3, constant, fi
inline constexpr int kTerminoConstante = 3;  // index of the constant term
// What the fit writes, and the batch file reads, for a value that cannot be given.
inline constexpr double kSinValorAjuste = -1000.0;

// What the fit is asked.
struct OpcionesAjuste {
  std::array<bool, kTerminosAjuste> marcados{};  // the terms fitted
  bool separacion_medida = false;  // the measured spacing is the target, else the one of the width
  bool gradiente = false;                // kg
  bool gradiente_recubrimiento = false;  // kc
  bool modelo1 = false;                  // X3 = fi/rho_eff; else the second model's term
};

// The fitted coefficients of the checked terms, in term order, over the tests of `elementos`
// (list items that begin with the test's number; each read from CarpetaBaseDatos). `fijo` holds the
// coefficients of the unchecked terms (the constant's is never used). A test without a target
// (no steps, a spacing not measured, no step with stress and width) gives no equation; with fewer
// than two tests, or no term checked, every coefficient is 0.
std::vector<double> ajusta_coeficientes_separacion(
    const std::vector<std::string>& elementos, const OpcionesAjuste& o,
    const std::array<double, kTerminosAjuste>& fijo);

// m, y0, R^2, mean error, standard deviation and root-mean-square error of the model (y) against
// the measurements (x).
struct EvaluacionAjuste {
  std::array<double, 6> valor{};
};

// Rewrites "ModelosSm.DB" (one row a test) with the coefficients of the entries and evaluates the
// proposal's spacing (field 11) against the measured one (field 12, or 4 without the measured
// spacing), all rows weighing 1.
EvaluacionAjuste evalua_separaciones_ajuste(const EntradasTablas& e);
// Rewrites "ModelosWm.DB" and evaluates the proposal's width (field 9) against the measured one
// (field 2) with the weights of field 10, rows without data left out.
EvaluacionAjuste evalua_aberturas_ajuste(const EntradasTablas& e);

// The batch file, its head written anew, and one group's line appended to it (the label, then the
// values). A file that cannot be created or opened stops the program after the opener's message.
std::string archivo_ajuste_lotes();
void crea_archivo_ajuste_lotes();
void escribe_linea_ajuste_lotes(const std::string& etiqueta, const std::vector<double>& valores);

}  // namespace cracks
