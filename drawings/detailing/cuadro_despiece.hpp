#pragma once
// The bar schedule and the measurement table of a structure, drawn as DXF TEXT and LINE entities
// from its bar listing (BaseObra + "Med" + n + ".txt", or a wall's own listing):
//   "DESPIECE"   one row per position: element name, position, count, diameter, length, total
//                length, the bar's sketch in the FORMA column and an empty Observaciones column;
//   otherwise    (the callers pass "MEDICIONES") one row per position with its total length in
//                the column of its diameter, and at the foot the sums per diameter,
//                the weight per metre (πd²/4 × 0.785/100 kg/m, d in mm), the weight per diameter
//                and the total weight with the steel grade.
// The measurement table has a column 1.0 wide for each of Ø6, Ø8, Ø10, Ø12, Ø16, Ø20, Ø25 and
// Ø32, and one more for every other diameter of the rows it draws (Ø14, Ø40…), the columns in
// increasing diameter; the Observaciones column follows the last. So every drawn row is written in
// a column and summed in the foot, whose totals are the sums of the rows as written.
// A position letter "T" draws every position, "C" only those numbered below 10, anything else
// none. Texts are 0.1 high on a grid of 0.1 character widths; the table grows downwards from the
// origin (x, y), and on return y holds the lower edge of its frame.
//
// Bad input never stops the drawing: a listing that does not open is warned ("Archivo NO
// encontrado :" + file) and the table is closed as a frame stub (a measurement table with a zero
// foot); a field line that cannot be read, a position label without a number, a count of values
// outside 0 … 20 or values missing at the end of the listing write "Formato numerico no valido",
// "En " + the listing to the memo and end the rows there, the table being closed on what was drawn.

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/detailing/formas_barras.hpp"
#include "dxf/entidades_dxf.hpp"

// The kind of the next table, set by the caller: "DESPIECE" or (any other text) the measurement
// table.
extern std::string TipoCuadro;
// The insertion point (drawing units) of the next table, set by the caller before each table.
extern double XOrigenCuadro;
extern double YOrigenCuadro;
// The steel grade of the last table: "B 500 S" when the job's steel yield strength exceeds
// 5000 kp/cm², else "B 400 S".
extern std::string TipoAcero;
// The most diameter columns a measurement table has: the eight and eight more (a listing's
// diameters run from 6 to 40 mm); a row of a diameter past them has no column and no sum.
inline constexpr int kMaximoColumnasDiametro = 16;
// The diameters (mm) of the columns of the last table, in order, and the sums of total length (m)
// of the last measurement table, column k in SumaLongitudDiametro[k + 1].
extern std::vector<int> DiametrosCuadro;
extern TablaFija<double, 1, kMaximoColumnasDiametro> SumaLongitudDiametro;

// The layer of the table rows.
inline constexpr const char* kCapaCuadroDespiece = "CUADRO_DE_DESPIECE";

// Table of structure n from BaseObra + "Med" + n + ".txt".
void genera_cuadro_despiece(int n, double& x, double& y, const std::string& letra,
                            TArchivoTexto& f);
// The same from base + ".txt".
void genera_cuadro_despiece_muro(const std::string& base, int n, double& x, double& y,
                                 const std::string& letra, TArchivoTexto& f);
// The header and rows of the table (no closing lines): `y` comes in as the origin and leaves as
// the y after the last row (unchanged when the listing does not open). The sums are cleared on
// entry, so a missing listing leaves them at zero.
void dibuja_cuadro_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double& y,
                            ValoresForma& v, const std::string& base, int n,
                            const std::string& letra);

// The weight per metre (kg/m) of a bar of `diametro` mm: π·d²/4 × 0.785/100.
double peso_por_metro_cuadro(int diametro);
