#pragma once
// The result tables of the ULS and SLS checks, written from a section and a strain plane: the
// one-row result, the effective widths of each part, the strains and stresses of each part, the
// buckling choice read back from the effective-width table, and the trimming of surplus rows.
//
// Units in: lengths and ordinates m (z downwards), curvature 1/m, forces kN, moments kN m,
// stresses of the laws kPa. Units shown: ordinates cm (2 decimals), widths mm (2 decimals),
// strains x1000 (3 decimals), stresses MPa (2 decimals), width ratios 3 decimals, curvature
// 1/km (3 decimals). A cell that cannot be given (a ratio over a zero width, a value that is not
// finite) shows "-"; a result value kSinValor is not given and its cell stays empty.
// Parts are numbered from 1; inactive parts are left to the caller (every check skips them).
// Text fields are 20 characters; "Parte" and "Clase" are integers.

#include <initializer_list>
#include <string_view>

#include "common/tabla.hpp"
#include "ui/dataset.hpp"

class TSeccion;

namespace app {

// A result the check does not give (curvature and depth of the axial checks, for example).
inline constexpr double kSinValor = -99.0;

// Fields of the three tables of a resistance frame: strains and stresses of the parts (ELU2),
// effective widths (ELU3) and the one-row result (ELU4). Each is created empty and opened.
inline constexpr const char* CAMPOS_TENSIONES_PARTES[] = {
    "Parte",           "eps,sup [x1000]", "eps,inf [x1000]", "Sigma,sup [MPa]",
    "Sigma,inf [MPa]", "Material",        "Clase"};
inline constexpr const char* CAMPOS_ANCHOS_EFICACES[] = {
    "Parte",      "zmin [cm]", "zmax [cm]", "Pos. Aboll.?", "b,eff [mm]",
    "b,eff/b",    "c1,eff/c1", "b1,eff/b1", "c2,eff/c2"};
inline constexpr const char* CAMPOS_RESULTADO_RESISTENCIA[] = {
    "NRd (-) [kN]", "1/r [km-1]", "x [cm]", "My [kNm]", "Mz [kNm]", "l0 [m]", "alpha", "ksi"};
void define_tablas_resultado_elu(ui::DataSet& elu2, ui::DataSet& elu3, ui::DataSet& elu4);

// Empties `resultado` and writes one record: "NRd (-) [kN]" = resistencia (whatever the check's
// resistance is, the column is retitled), "1/r [km-1]" = curvatura * 1000, "x [cm]" = x * 100,
// "My [kNm]", "Mz [kNm]", each only when its value is not kSinValor; with `pandeo` also
// "l0 [m]", "alpha" and "ksi".
void escribe_resultado_resistencia(ui::DataSet& resultado, bool pandeo, double resistencia,
                                   double curvatura, double x, double my, double mz, double l0,
                                   double alfa, double ksi);

// Writes the row of part n of the effective-width table (the first record whose "Parte" is n,
// appended when there is none): z limits, and for a thin plate b,eff = e1 + gap + e2 + gap
// + e3 (the gaps are chapa_eint1 and chapa_ancho_libre), the ratios to the gross panels and the
// buckling position (interface text 84 for a compact plate, 83 otherwise). Any other part shows
// "-" in those columns. e1, e2, e3: effective lengths of the first outstand, the internal panel
// and the second outstand (m). Leaves the table unfiltered.
void escribe_anchos_eficaces_parte(const TSeccion& seccion, int n, ui::DataSet& anchos,
                                   double zmin, double zmax, double e1, double e2, double e3);

// Empties `tensiones` and writes one record a part (inactive parts skipped) for the plane
// (neutral-axis ordinate z_neutra m, curvatura 1/m): strains at the top (smaller z) and bottom of
// the part, their stresses by the part's law and the law's name. "Clase" is 1 with `clase_1`,
// else the class of the record of `clases` (the class table, "Parte" a text) for the part, left
// empty when the class table has no such record.
void escribe_tensiones_partes(ui::DataSet& clases, ui::DataSet& tensiones, const TSeccion& seccion,
                              double z_neutra, double curvatura, bool clase_1);
// The same, "Clase" being entry n - 1 of `clases` (from 0) for a thin plate n, 0 for any other
// part or beyond the list.
void escribe_tensiones_partes_clases(const TEnteros& clases, ui::DataSet& tensiones,
                                     const TSeccion& seccion, double z_neutra, double curvatura);

// Whether a buckling position read from a table marks a compact part: its first character is
// that of interface text 84, in either case.
bool es_posicion_compacta(const std::string& posicion);

// Applies record n of the effective-width table to part n: a thin plate is compact when its
// "Pos. Aboll.?" says so (es_posicion_compacta); any other part becomes compact. A thin plate with
// no record n keeps its switch. Changes the section in memory only.
void aplica_posible_abolladura_parte(TSeccion& seccion, int n, ui::DataSet& anchos);

// Applies the whole effective-width table to the section: for each record of a thin plate,
// interface text 83 clears its compact switch and text 84 sets it (any other text changes
// nothing); then writes the section's own file.
void aplica_posible_abolladura_tabla(TSeccion& seccion, ui::DataSet& anchos);

// Delete every record after the first n (the table unfiltered first).
void recorta_tabla_partes(int n, ui::DataSet& tabla);
void recorta_tabla_filas(int n, ui::DataSet& tabla);

// What a result table says of the section it was computed for, forgotten: with no field to keep
// the table is emptied; else every record keeps only the fields named in `conservados` (what the
// user typed there, the forces of a check) and the others become null. A table that is not open
// is left alone.
void olvida_resultados_tabla(ui::DataSet& tabla,
                             std::initializer_list<std::string_view> conservados = {});

// The real in `campo` of the first record of `tabla` (a result row); false when the table is
// empty, has no such field, or the text is not a finite number.
bool lee_primer_real(ui::DataSet& tabla, const char* campo, double& valor);

}  // namespace app
