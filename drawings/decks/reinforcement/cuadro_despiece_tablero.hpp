#pragma once
// The two tables of the deck bar schedule, drawn into an open CDL script, and the small services
// of the schedule program:
//   - the bar schedule: heading, one row per position (texts; the caller draws the bar's sketch
//     at x = 6.25), the observation cell, the frame;
//   - the measurement table: heading, one row per bar group with its total length in the column
//     of its diameter (Ø6, Ø8, Ø10, Ø12, Ø14, Ø16, Ø20, Ø25, Ø32), the totals per diameter with
//     the weight per metre and the weight, the overall weight, the frame;
//   - the number of shape values of a shape type, the length correction by shape type and one
//     line of the quantity file "<BaseObra>.Med".
//
// Texts are 0.1 high with width factor 1 (one character = 0.1 drawing units), angle 0 and the
// ninth integer -3. Attribute sets (integers 2 and 7): A = 1, 1 for texts and thin lines;
// B = 5, 5 for the schedule's heavy lines; C = A with integer 4 = 1 for row rules; D = 5, 1 for
// the observation text. Every routine leaves in the record the last set it wrote.
//
// The steel designation and the heading of the measurement table's tail come from the global
// TipoAcero (drawings/detailing/cuadro_despiece.hpp), set only by the wall and abutment bar
// schedules: both are empty until one of those tables was drawn in this run. The sums per
// diameter are SumaLongitudDiametroTablero, cleared by the caller before a measurement table.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/detailing/cuadro_despiece.hpp"
#include "drawings/detailing/formas_barras.hpp"
#include "dxf/entidades_dxf.hpp"

// Run state of the schedule program.
// The title of the current pass: "DESPIECE" (schedule) or "MEDICIONES" (measurement table).
extern std::string TituloCuadro;
// The shape values v[1]..v[20] of the current bar.
extern ValoresForma ValoresFormaDespiece;
// The observation text of the current schedule row.
extern std::string ObservacionDespiece;

// The diameters (mm) of the measurement table's columns, in column order k = 0..8. Ø14 has its
// column (the table once had eight, Ø14 left out, and a Ø14 bar was neither placed nor totalled):
// the columns from Ø16 on, the observation column and the table's right edge stand 1.0 further
// right than in that eight-column table.
inline constexpr int kColumnasCuadroTablero = 9;
inline constexpr int kDiametrosCuadroTablero[kColumnasCuadroTablero] = {6,  8,  10, 12, 14,
                                                                        16, 20, 25, 32};
// The total length (m) of each column's diameter, index k + 1 for column k.
extern TablaFija<double, 1, kColumnasCuadroTablero> SumaLongitudDiametroTablero;

// The measurement heading's tail: "                   Long. total (m)  " + TipoAcero + 23 blanks,
// or "" while TipoAcero is empty.
std::string texto_longitud_total();

// The number of shape values of a shape type (0 for an unknown type).
int obten_num_valores_forma(int tipo);
// The length of a bar of shape `tipo` corrected for its bends; other types keep `longitud`.
void corrige_longitud_forma(int tipo, double& longitud, const ValoresForma& v);

// The schedule heading at (0, 0) whatever x and y hold; x = 0, y = -0.17 on return.
void dibuja_cabecera_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x, double& y);
// The measurement heading at (0, y); x = 0, y lowered by 0.5 on return.
void dibuja_cabecera_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x, double& y);
// The measurement table's full-width rule at y - 0.1 (set C); the two are the same.
void dibuja_linea_cabecera_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double y);
void dibuja_linea_fila_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double y);

// The texts of one schedule row at (x, y) and its rule (0 to 5.7 at y - 0.45). A position "-1"
// draws only the label and the rule. A second quantity above 0 draws a second line 0.8 lower
// (position, second quantity, diameter, length, total) and lowers y by 0.8.
void dibuja_fila_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double& y,
                          const std::string& posicion, const std::string& cantidad,
                          const std::string& diametro, const std::string& longitud,
                          const std::string& total, const std::string& etiqueta,
                          const std::string& cantidad2, const std::string& diametro2,
                          const std::string& longitud2, const std::string& total2);
// The observation cell of a schedule row at y: ObservacionDespiece (when not empty) and its rule
// from 7.75 to 10.25 at y - 0.45.
void dibuja_observacion_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double y);
// The schedule's bottom rule at y + 0.35 and its vertical lines from `superior` + 0.2 down to
// it; y = y + 0.35 on return.
void dibuja_marco_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double& y,
                           double superior);

// One measurement row at (x, y): its texts, its total in the column of its diameter (added to
// that diameter's sum) and the full-width rule at y - 0.1.
void dibuja_fila_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                            const std::string& posicion, const std::string& cantidad,
                            const std::string& diametro, const std::string& longitud,
                            const std::string& total);
// A text whose length places a value in the column of `diametro`: "  Long. " and the diameter
// groups of the heading before that column (8 + 10k characters); "" for another diameter.
std::string obten_prefijo_columna_diametro(int diametro);
// Adds a total length to the sum of its diameter; another diameter is not summed.
void acumula_longitud_diametro(int diametro, double longitud_total);
// The totals block at y (sums, weights per metre and weights of the diameters used, the overall
// weight); y lowered by 0.6 on return.
void dibuja_totales_diametro(TArchivoTexto& f, Reg_AtribDXF& atrib, double& y);
// The measurement table's vertical lines, `y` being what the totals block left and `superior`
// the heading's y; y lowered by 0.1 on return.
void dibuja_marco_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double& y, double superior);

// One line of the quantity file: "AEH500        ," + position (5) + "," + quantity (5) + "," +
// diameter (2 decimals, 5) + " ," + length (3 decimals, 10) + ",".
void escribe_linea_med(TArchivoTexto& med, int posicion, int cantidad, double longitud,
                       double diametro);
