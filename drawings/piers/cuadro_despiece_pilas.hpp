#pragma once
// The pier's bar schedule ("DESPIECE") and quantities table ("MEDICIONES"), drawn at the end of
// each pier's reinforcement script from the group files ZAPATA.sor, FUSTE.sor, CERCO.sor and, on
// piles, PILOTES.sor of the project folder (written by genera_despieces_pilas). The "MEDICIONES"
// call also writes the quantities file BaseObra + "A" + p + ".Med" (p = support - 1), one line
// per position: "AEH500        ," + position (5) + "," + count (5) + "," + diameter (2 decimals,
// 5) + " ," + length of one bar (3 decimals, 10) + ",".
//
// Counts: a label with a spacing "a" gives round(L / sp) + 1 over the bar's length L; hoops of
// the shaft and of the piles take their spread length from DESCERCO.TMP / CERPILOT.TMP; footing
// bars from the "**ZAPATA_PLANTA" / "**ZAPATA_FRONTAL" / "**ZAPATA_LATERAL" group of the bar data
// file that holds them. Otherwise the count is written before the diameter sign "í" of the label.
// The footing's ring ("**ZAPATA_PLANTA") is cut from 12 m stock bars joined by laps: its layers
// are round((footing depth - 2 covers) / sp) - 1, times the bars of its family in a layer (the
// count before "í" of a spaced label, planta_armadura_pilas.hpp), each row the length of one bar
// and its sketch; its remarks say when the bar is a whole stock bar and the lap of the ring.
// A stirrup or pile hoop cut into n lapped pieces (a spaced label with n before "í") lists one
// piece, sketched from its own records, and counts n a stirrup. Each row's length is its
// segments' sum rounded once (texto_longitud_despiece_pilas, despiece_pilas.hpp). Counts are
// multiplied by the piers of the drawing, shaft bars by the shafts, pile bars by the piles.
// Rounding of halves to even.
//
// Texts are 0.1 high with width factor 1; everything is drawn on layer 5. Refused with a memo line
// naming the pier ("Pila " + p): a group file announcing more positions than a group holds
// (kMaxDespiecesGrupoPilas; the group gets no rows), a diameter without a column in the
// quantities table (its row gets no total; its ".Med" line is written), a spacing of 0 (the
// position counts 0 bars).

#include <array>
#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// The diameters (mm) of the quantities table's columns, in column order. Ø14 has its column and
// its totals like every other diameter (the older eight-column table left it out).
constexpr std::array<int, 9> kDiametrosMedicionesPila = {6, 8, 10, 12, 14, 16, 20, 25, 32};
// The running length (m) per diameter column of the quantities table.
using TotalesMedicionesPila = std::array<double, 9>;

// Draws the table `titulo` ("DESPIECE" or "MEDICIONES") of drawing i, support s, starting at
// row y. On return y holds the lowest y used and x is 0.
void dibuja_cuadro_despiece_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x, int i, int s,
                                 const std::string& titulo, double& y);

// The schedule heading at (0, 0) whatever x and y hold; returns x = 0, y = its second line.
void dibuja_cabecera_despiece_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x, int n,
                                   const std::string& lista, double& y);
// The quantities heading at (0, y); returns x = 0, y - 0.5.
void dibuja_cabecera_mediciones_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x, double& y);
// One schedule row at y (the title only on an element's first row; empty otherwise).
void dibuja_fila_despiece_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double x,
                               const std::string& titulo, const std::string& total,
                               const std::string& longitud, const std::string& diametro,
                               const std::string& cantidad, const std::string& posicion, double y);
// The remarks of a row of the footing's ring: "Barra de 12 m" when its bar is a whole stock bar
// (`entera`), then "solapes de " + the lap (2 decimals) + " m", the lap its bars make with the
// next ones of the ring.
void dibuja_observaciones_anillo_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, bool entera,
                                          double solape, double y);
// The closing rule of a row's remarks cell.
void dibuja_raya_observaciones_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double y);
// The schedule's vertical rules from y_inicio + 0.2 to y + 0.35; returns y + 0.35.
void dibuja_marco_despiece_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y_inicio,
                                double& y);
// One quantities row at y; `total` goes to the column of `diametro` and its length is added
// to that column's running total.
void dibuja_fila_mediciones_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double x,
                                 TotalesMedicionesPila& totales, const std::string& total,
                                 const std::string& longitud, const std::string& diametro,
                                 const std::string& cantidad, const std::string& posicion,
                                 double y);
// A text whose length in characters is the column offset of `diametro` (8, 18 … 88 for the
// nine columns; empty for any other diameter).
std::string columna_diametro_mediciones(double diametro);
// Adds `longitud` to the total of `diametro`; another diameter changes nothing.
void suma_longitud_diametro(double diametro, TotalesMedicionesPila& totales, double longitud);
// The three total lines and the grand total, from y; leaves y at the grand-total line + 0.6.
void dibuja_totales_mediciones_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& y,
                                    const TotalesMedicionesPila& totales);
// The quantities table's vertical rules; returns y - 0.1.
void dibuja_marco_mediciones_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& y,
                                  double y_inicio);
// A full-width rule of the quantities table at y - 0.1.
void dibuja_raya_cuadro_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double y);
void dibuja_raya_fila_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double y);
// One line of the quantities file.
void escribe_linea_med_pila(TArchivoTexto& med, int posicion, int cantidad, double diametro,
                            double longitud);
// Smallest and largest x and y over the P lines of position `posicion` of a group file.
struct ExtremosBarraSor {
  double x_min = 0.0, y_min = 0.0, x_max = 0.0, y_max = 0.0;
};
ExtremosBarraSor lee_extremos_barra_sor(const std::string& archivo, int posicion);
