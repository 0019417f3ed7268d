#pragma once
// Constitutive laws created, listed and shown from the main window, the reinforcing-steel grade
// table of the steel dialog, and the ending the law dialogs share when they write their law.
//
// Units. The dialogs take strengths in MPa and strains in % (eps_uk, eps_ud) or per mille (the
// generic law's points); the law records and their ".MAT" files hold stresses in kN/m² (MPa ·
// 1000), strains as plain ratios, unit weights in kN/m³. Compression is negative. Every law is
// written as law 1 of a fresh materials object (log "GOLT.LOG") into the project's folder
// CarpetaProyectoActual + "MATERIALES".
//
// The main window's handlers of this topic (TGOLTF1, region "aceros") live in leyes_materiales.cpp
// (laws) and paginas_aceros.cpp (the two steel property tabs and the tab design).

#include <string>
#include <vector>

#include "section/materiales.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"

namespace ui {
class Form;
}

namespace app {

// Names excluded from the law lists: placeholder materials.
const std::vector<std::string>& materiales_excluidos();

// Points a fresh materials object at the project's materials folder, log "GOLT.LOG".
void prepara_materiales_proyecto(TMateriales& materiales);

// What the law dialogs set on their law besides its name and points. A steel law: strength
// fy (MPa, held in kN/m²), auxiliary factor 1, partial factor `gamma`, unit weight 78.5 kN/m³,
// failure in tension and compression. A concrete law: the two factors given, unit weight
// 25 kN/m³, failure in compression only.
void completa_ley_acero(ecuacion_constitutiva& ley, double fy, double gamma);
void completa_ley_hormigon(ecuacion_constitutiva& ley, double coef_auxiliar,
                           double coef_parcial);
// `nombre` becomes the current law (NombreLeyActual, "" after an error), which the main window
// lists and shows.
void fija_ley_actual(const std::string& nombre);
// The end of a law dialog's create button: law 1 of `materiales` written, the dialog closed and
// the law made the current one.
void termina_ley_dialogo(TMateriales& materiales, ui::Form& dialogo);

// The largest steel strength [MPa] and the largest factor (partial, or fuk/fyk) the law dialogs
// take as typed: far beyond any steel, far below a slip of a few digits.
inline constexpr double kMaxResistenciaAceroLey = 2000.0;
inline constexpr double kMaxCoeficienteLey = 10.0;

// The first blank-separated field of a text ("" for a blank text).
std::string primer_campo_texto(const std::string& texto);

// Law names. Structural steel: "SS-" + the grade's blank-separated fields, each with "/" turned
// into "_", joined by "-", + "-YP" (elasto-plastic) or "-SH" (bilinear): S 355 J2 → SS-S-355-J2-YP.
std::string nombre_ley_acero_estructural(const std::string& grado, bool bilineal);
// Reinforcing steel. Spanish codes: "RS" + "-" and each field of the grade after the first, then
// the suffix. Otherwise "RS-B-" + the first field of the fyk text + the grade + the suffix
// (fyk 500, class B: RS-B-500B-YP).
std::string nombre_ley_armadura(const std::string& grado, const std::string& texto_fyk,
                                bool bilineal, bool codigo_espanol);

// Completes the structural grades of a table with the columns of TDataModule1's grade table:
// eps_uk := k_u · fy_40_MPa / 200000 · 1000 / 10 with two decimals (k_u the third ductility value,
// 15 when it cannot be read; fy_40_MPa 235 when it cannot be read) and pdteRama2 := 100.
void completa_tipos_acero(ui::DataSet& tabla, const std::vector<std::string>& ductilidad);

// Reinforcing grades from "\PropMat\SteelGrades.txt" of the program folder into `datos`
// ("Calidad", "fyk", "k", "epsud", "epsuk"), then their names into `combo`. Flag 0: Eurocode table
// (message 47 when its block is missing); flag 1: Spanish table (message 48). A missing block
// leaves the data set as it was.
void lee_tabla_aceros_armar(ui::DataSet& datos, ui::ComboBox& combo, int espanol);

// Reads law `nombre` from the project's materials, draws it into `grafico` and lists its points in
// `datos` ("Punto", "sigma_MPa", "eps_pormil"): compression from the last point to the first,
// then tension from the first to the last. Shows the grid and the chart.
void muestra_ley_material(const std::string& nombre, ui::DataSet& datos, ui::DBGrid& rejilla,
                          ui::Chart& grafico);

// Writes the generic law `nombre` from the points of `datos` ("sigma_MPa" in MPa, "eps_pormil" in
// per mille, each the whole text a number of either sign, compression negative). False, with
// error box 70 and nothing written, when a value is null or no such number (the page's button
// refuses such a cell by name before it gets here).
bool crea_ley_generica(const std::string& nombre, ui::DataSet& datos);

}  // namespace app
