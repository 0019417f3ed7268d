#pragma once
// The generic section page "Crear Sec. Gen.": the conversion of its part grid into a part of a
// section, and the helpers that set the state of its grid and buttons.
//
// The part grid is an in-memory dataset of 14 text fields (columns 0 to 13, in the order of
// CAMPOS_REJILLA_PARTE). By part kind its rows hold:
//   'T' one trapezoid a row: b1, b2, h (m) in columns 1, 2, 3 (upper width, lower width, depth);
//   'X' one outline point a row: y, z (m) in columns 1, 2;
//   'P' two rows, the first and the last bar: y, z (m) in columns 1, 2;
//   'D' (thin plate, stored as 'X' with its plate flag) one row: bt, e1, c1, b1, c2, eInt1 in mm,
//       y0, z0 in m, alpha in degrees; eInt2 (mm) is written back by the conversion.
// Lengths in the part record are metres. A part holds at most 10 trapezoids and 500 points or
// bars: a longer grid is refused before anything is written into the part.
//
// Column ranges are texts "a-b": a is the first column (0 when not a number), b the last (the
// grid's last column when not a number, so "1-F" means column 1 to the end).

#include <string>
#include <string_view>

#include "ventanas_comunes/ayudas_controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

class TSeccion;

namespace app {

class TGOLTF1;

// The page's working section: the generic section as built so far, written after every stored
// part into the project's auxiliary folder (nombra_archivo_trabajo, clase_seccion.hpp) as
// "Auxiliar.SEC", read back from there, and saved in the project's sections only under the name
// the user gives it.
inline constexpr const char* kSeccionTrabajoGenerica = "Auxiliar";

// Fields of the part grid, in column order (text, 20 characters each).
inline constexpr const char* CAMPOS_REJILLA_PARTE[] = {
    "Punto",   "b1 [m]",     "b2 [m]", "h [m]",  "bt [mm]",   "e1 [mm]", "c1 [mm]",
    "b1 [mm]", "c2 [mm]",    "eInt1 [mm]", "y0 [m]", "z0 [m]", "alpha [º]", "eInt2 [mm]"};
inline constexpr int kColumnasRejillaParte = 14;

// Fields of the properties grid: "Parte" (text 10), then the reals, then "Grupo" (integer).
inline constexpr const char* CAMPOS_PROPIEDADES_PARTES[] = {
    "Parte",        "E [MPa]",      "n",            "A [cm2]",      "ymin [cm]",
    "zmin [cm]",    "Iy [cm4]",     "Iz [cm4]",     "Wy,sup [cm3]", "Wy,inf [cm3]",
    "Wz,izq [cm3]", "Wz,der [cm3]", "b [cm]",       "h [cm]",       "Grupo"};

// A polygon whose last point lies closer than this to its first one (in y and in z, m) is taken
// as closed: the tolerance of a point read back from a section file.
inline constexpr double kToleranciaCierrePoligono = 1e-10;

// Defines and opens the part grid's and the properties grid's fields.
void crea_campos_rejilla_parte(ui::DataSet& datos);
void crea_campos_propiedades_partes(ui::DataSet& datos);

// Field `campo` (index) of the current record as a real: an empty (or blank) text gives 0 with
// `ok` false; any other text goes through the dataset's own conversion (ok true; a text that is
// not a number ends the request with the conversion error).
double lee_campo_real_rejilla(const ui::DataSet& datos, int campo, bool& ok);

// Converts the grid into part n of the section as kind `tipo` ('T', 'X', 'P' or 'D', either
// case). The caller has set the part's kind letter and plate flag and, for 'P', its number of
// bars and its diameter. `texto_z0` is the text of the Z0 edit (trapezoids): a text that is not
// a number becomes "0.000" and Z0 is 0. Returns true unless a field was empty, a polygon has no
// point, the grid is longer than the part admits or a thin plate's eInt2 is negative. The
// outline points of the part are regenerated at the end in every case but the refusal.
// Thin plates: a field that is not a number takes its default after the warning of interface
// text 250; eInt2 < 0 gives the warning of interface text 251.
bool carga_parte_desde_rejilla(ui::DataSet& rejilla, char16_t tipo, int n, TSeccion& seccion,
                               std::string& texto_z0);

// The bounds of a column range of the grid (see above); b is limited to the last column.
void lee_rango_columnas(std::string_view rango, const ui::DBGrid& rejilla, int& a, int& b);

// Columns of the range editable and white, the editor's part controls enabled, the grid no longer
// read-only; or the columns read-only on the menu-bar colour and the controls disabled.
void activa_columnas_rejilla(TGOLTF1& ventana, ui::DBGrid& rejilla, std::string_view rango);
void protege_columnas_rejilla(TGOLTF1& ventana, ui::DBGrid& rejilla, std::string_view rango);
// Buttons of the editor: before any part, and once a part is stored.
void estado_inicial_botones_gen(TGOLTF1& ventana);
void estado_parte_cargada_gen(TGOLTF1& ventana);
// Every column: title and cells centred, width 90, editable; the columns of the set on the
// menu-bar colour.
void formatea_rejilla_secciones(ui::DBGrid& rejilla, const ConjuntoColumnas& columnas);

// Key codes of the numeric keypad's decimal key and of the comma key.
inline constexpr int kTeclaDecimalTeclado = 110;
inline constexpr int kTeclaComa = 188;
// The keypad's decimal key becomes the comma key when the system's decimal separator is not ".".
void tecla_decimal_teclado(int& tecla);

}  // namespace app
