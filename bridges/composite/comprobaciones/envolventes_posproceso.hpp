#pragma once
// The envelope listings of the frame program's serviceability results that the post-process
// writes at every reading: BaseObra + "FR.HIP" (cracked model, tables of
// CarpetaKalmor + "ZIR.$SG\" + NombreObra + "SVF.$km") and BaseObra + "NR.HIP" (uncracked,
// "SVNF.$km").
//
// Tables read (folder + "\" + name), values in t and m·t:
//   "!LINDI.001"   the combination title: its fourth line from character 30, up to 30 characters
//   "!GINDI.002" .. "!GINDI.005"   the envelopes of N, My, Vz and Mx: 12 head lines, then two lines
//                  per point: the minimum "point value N Vy Vz Mx My Mz" and the maximum
//                  "N Vy Vz Mx My Mz". Component c (1 N, 2 Vy, 3 Vz, 4 Mx, 5 My, 6 Mz) is value
//                  c + 2 of a minimum line and value c of a maximum line.
// Rows of an envelope (1-based): deck rows 1 .. 3·NumeroVanos, per span its start, middle and
// end; then per interior support s = 1 .. NumeroVanos − 1 the pier's top (row
// 3·NumeroVanos + 2s − 1) and bottom (row 3·NumeroVanos + 2s). A table's points are the sections
// of the bars selected for these results: per span its first, middle and last bar, then the link
// bar from the deck to each pier head, two sections a bar (start, end) when DivisionesVano is even
// and three (start, middle, end) when it is odd; lee_tabla_envolvente_kalmor takes each row from
// its point.
//
// Listing, per envelope e (names "N ", "My", "Vz", "Mx"), after "LISTADO ENVOLVENTES  " and two
// empty lines:
//   "ENVOLVENTE : <title> para <name>", "", "1. ESFUERZOS ENVOLVENTES EN EL TABLERO", "", deck head,
//   per deck row: x (6, 2) "   min" six minima (10, 2); "      " "   max" six maxima (10, 2); "";
//   "", "2. ESFUERZOS ENVOLVENTES EN PILAS", "", pier head,
//   per interior support s: s (3) "    sup    min" six minima of its top row (9, 2);
//   "   " "           max" six maxima; s (3) "    inf    min" its bottom row; "   " "           max";
//   a form feed on a line of its own.
// (w, d): fixed notation, d decimals, right-aligned in w characters.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/salida_estado.hpp"
#include "common/tabla.hpp"

// Rows of an envelope record: 3 × 43 deck rows and 2 × 42 pier rows fit.
inline constexpr int kMaxFilasEnvolventeKalmor = 215;

// One component of an envelope table, per row.
struct envolvente_kalmor {
  TablaFija<double, 1, kMaxFilasEnvolventeKalmor> maximos;
  TablaFija<double, 1, kMaxFilasEnvolventeKalmor> minimos;
};

// Status "Generando archivos hipotesis individuales..." (as "Mensaje: <text>" to `estado`, which
// may be nullptr); creates (empties) BaseObra + "FR.HIP" (fisurado) or "NR.HIP" and writes into it
// escribe_listado_envolventes of the model's folder.
void genera_hipotesis_individuales(bool fisurado, SalidaEstado* estado);
// Appends the four envelopes of `carpeta` to `destino` (abre_anadir_zir). Without the table
// `tabla_titulo` + ".001" in the folder, `encontrado` is false and nothing is written; otherwise
// it is true. The envelope tables are `tabla` + ".002" .. ".005"; a missing one halts
// (abre_lectura_zir).
void escribe_listado_envolventes(const std::string& destino, const std::string& carpeta,
                                 const std::string& tabla, bool& encontrado,
                                 const std::string& tabla_titulo);
// Component `componente` (1..6) of the table carpeta + "\" + nombre, per row. A malformed number
// ends the request with the I/O error of the text file; a table that ends before its last row
// halts with "Fin de archivo en <path> leyendo la fila <r> de la envolvente".
void lee_tabla_envolvente_kalmor(int componente, const std::string& carpeta,
                                 const std::string& nombre, envolvente_kalmor& envolvente);
// The combination title of the table carpeta + "\" + nombre: three lines skipped, then of the
// fourth line up to 30 characters from character 30.
std::string lee_titulo_combinacion(const std::string& carpeta, const std::string& nombre);
// The abscissa (m) of deck row `fila`: the lengths of the spans before its span, plus half its
// span for a middle row or the whole span for an end row.
double abscisa_fila_envolvente(int fila);
// The heads of the deck and of the pier table: a separator of 74 "_", the two column lines, the
// separator.
void escribe_cabecera_envolvente_tablero(TArchivoTexto& f);
void escribe_cabecera_envolvente_pilas(TArchivoTexto& f);
