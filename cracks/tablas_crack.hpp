#pragma once
// The model-evaluation tables of the crack database: for the tests of the selection, text tables
// that put the measured mean widths and spacings beside the values of every crack model, with
// derived quantities of each test and step, and appended fit summaries. The charts read them back
// by file and by field number (fields are blank-separated and counted from 1).
//
// Files: CarpetaBaseDatos + "Analisis\" + name (the folder is created when missing), Windows-1252,
// CR LF; rewritten from scratch on every call. Numbers are right-aligned in a fixed width with
// fixed decimals ("w.d"); a number wider than its width widens the field, so fields are always
// separated by a blank. Lengths in mm, stresses in MPa, Es = 200000 MPa.
//
// Each writer reads every test of the selection afresh from disk (test number read back from the
// list item), replaces a SigmaSr of -1000 by the cracking stress with factor 1, and keeps only the
// steps whose stress lies in the window of the limits grid (tension_en_rango). Summaries of fewer
// than two rows, error averages of an empty selection and statistics of no rows are written as 0
// (the running extremes keep their start values), never as NaN.
//
// The nine error entries follow the model order EN1992, MC90, BS8110, MC78, Frosch, mean spacing,
// first proposal, Windisch, second proposal (index 0 to 8).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "cracks/ensayo_crack.hpp"
#include "cracks/modelos_crack.hpp"

namespace cracks {

// Field of ModelosSm.DB that the spacing charts take as the measured spacing: 12 (SepMedMin) when
// "Separación Medida" is checked, else 4 (Esxwm/sigma/TS Min). Set by lee_coeficientes_ajuste.
extern int ColumnaSeparacionEnsayo;

// What the selection window hands to the table writers: the cells they read, the tests of its
// right-hand list, and the window actions a writer asks for (each may be left empty).
struct EntradasTablas {
  // Value column of the grid "Ajuste Propuesto", rows 1 to 5 ("Coef c", "Coef s",
  // "Coef ds/rho,eff", "Coef Smin", "Coef fi"); a cell that is not a number takes its default.
  std::array<std::string, 5> ajuste_propuesto{"2.0", "0.0", "0.10", "0.0", "0.0"};
  bool separacion_medida = false;  // box "Separación Medida"
  // Cells 1 and 2 of the limits grid: "Tensión en Acero [MPa] mayor o igual a" and
  // "... menor o igual a".
  std::string tension_minima = "100";
  std::string tension_maxima = "500";
  bool gradiente = false;                // "Modelo2 Strain Gradient"
  bool gradiente_recubrimiento = false;  // "Modelo3 Strain Gradient on c only"
  bool diferente_ft = true;              // "Modelo Diferente F/T"
  // Items of the right-hand list, in list order ("0007 - Autores - Referencia Denominacion").
  std::vector<std::string> ensayos;

  std::function<void()> muestra_graficos;  // shows the "Gráficos" page
  // Font sizes of the chart: title, axis titles, legend, foot.
  std::function<void(int, int, int, int)> ajusta_fuentes_grafico;
  std::function<void()> borra_pie_grafico;  // clears the chart's foot text
};

// The coefficients and flags of the two proposals, and the measured-spacing choice.
struct CoeficientesAjuste {
  ParametrosModelo modelo;  // k_c 2.0, k_s 0, k_rho 0.1, k_0 0, k_fi 0 for a cell not a number
  bool SeparacionMedida = false;
};

// Reads the grid "Ajuste Propuesto", the three model boxes and the box "Separación Medida"; sets
// ColumnaSeparacionEnsayo.
CoeficientesAjuste lee_coeficientes_ajuste(const EntradasTablas& e);
// Whether both stress limits are numbers and minimum <= sigma <= maximum.
bool tension_en_rango(const EntradasTablas& e, double sigma);

using ErroresModelos = std::array<double, 9>;

// "ModelosWm_c.DB": ratios model width / measured width of the steps above cracking, with the
// summary of each ratio against the cover c.
void escribe_modelos_wm_c(const EntradasTablas& e, int& filas, bool muestra_graficos);
// "ModelosWm_c_Dif.DB": the same rows with the differences model width - measured width.
void escribe_modelos_wm_c_dif(const EntradasTablas& e, int& filas, bool muestra_graficos);
// "ModelosWm.DB": model widths against measured widths, mean and root-mean-square errors.
void escribe_modelos_wm(const EntradasTablas& e, int& filas, ErroresModelos& ErrorMedio,
                        ErroresModelos& ErrorMedioCuadratico, bool muestra_graficos);
// "ModelosSm.DB" and "SeparacionMedida.DB": model spacings against the experimental spacing;
// with `solo_escalon_referencia` one row per test, at its last step with stress and width.
void escribe_modelos_sm(const EntradasTablas& e, int& filas, ErroresModelos& ErrorMedio,
                        ErroresModelos& ErrorMedioCuadratico, bool muestra_graficos,
                        bool solo_escalon_referencia);
// "Analisis1.DB" (41 fields and the sample statistics) and "Sep-c-fi_rhoeff.DB".
void escribe_tabla_analisis_fisuras(const EntradasTablas& e, int& filas);
// "Analisis2.DB": test, wm, sigma, c, fi/rho,eff and weight; no end line.
void escribe_tabla_analisis2(const EntradasTablas& e);

// "ArmaduraMin.EHE" of the preselection: created with its two header lines, then one line per
// examined test. escribe_armadura_minima writes the test's line and returns whether its steel
// reaches the minimum (cm2 in the file; areas in m2 inside).
void crea_tabla_armadura_minima(TArchivoTexto& f);
bool escribe_armadura_minima(TArchivoTexto& f, const TEnsayoCrack& ensayo);

}  // namespace cracks
