#pragma once
// The cutting schedule of the detailing chain: genera_despiece_des reads the setting-out file
// BaseObra + "Med" + n + ".tmp" of structure n and writes the bar schedule BaseObra + "Med" + n +
// ".des", in which every bar family of every position group gets its data, its point lists, the
// segments of its geometry, its hooks and the cut of each of its bars into pieces of stock length
// (corta_barra_en_piezas) with laps, named by the piece letters below.
//
// Units: lengths and coordinates in m, diameters in mm, directions in degrees counter-clockwise
// from +x. -1000 in a numeric field means "not given". Lengths in the MED records are rounded to
// whole centimetres (redondea_a_centesimas): the hooks take their design length raised to the
// centimetre before the bar is cut, so every segment of a piece is cut in whole centimetres and a
// piece is listed as the sum of its listed segments (a piece of a 12 m stock bar at 12.00).
// A count of bars in a length is decided as every drawing program decides it
// (redondea_cuenta_barras, trunca_cuenta_barras): on the element's own dimensions, not on where
// the job's frame puts its coordinates.
//
// Layout of one family block of Med<n>.des (every line ended by CR LF, Windows-1252):
//    1 "BARRA"
//    2 "#" + position number
//    3 "DATOS"
//    4 titles: "PHI1" (width 5), "S1", "N1", "L", "CAPAS", "SEP_V" (width 20), "INF/SUP"
//      (width 15), "PHI2", "S2", "N2", "VECES", "H" (width 20), one blank between titles
//    5 the bar data line, as read
//    6 "DATOS TRANSVERSALES"               7 the transversal point-list line
//    8 "PTOS LONGITUDINALES INICIALES, REPLANTEO"   9 the initial setting-out line
//   10 "PTOS LONGITUDINALES INICIALES, GEOMETRIA"  11 the initial geometry line
//   12 "DISTANCIAS Y PENDIENTES DEFINIDAS GEOMETRICAMENTE"
//   13 per segment of the initial geometry line: length (20:3), blank, direction (20:3), comma
//   14 "PTOS LONGITUDINALES FINALES, REPLANTEO"    15 the final setting-out line
//   16 "PTOS LONGITUDINALES FINALES, GEOMETRIA"    17 the final geometry line
//   18 "DISTANCIAS Y PENDIENTES DEFINIDAS GEOMETRICAMENTE"   19 as 13 for the final line
//      (a final setting-out line of 1000 m or more stands for the initial one: 15 to 19 repeat it)
//   20 "LONGITUD PATILLA 1", "ANGULO PATILLA 1", "LONGITUD PATILLA 2", "ANGULO PATILLA 2"
//      (width 20, one blank between)
//   21 the hook line, as read
//   22 "MED"
//   23 for each bar b = 0..N and each piece of it: one segment record per segment
//      (position (5) letter (5) pieces (5) b (5) diameter (5) N (5) length (10:3)
//      direction (10:3), one blank between), then the piece record
//      "MED," + position + "," + letter (5) + "," + piece length (10:3)
//   24 per piece k of the last bar: "AEH500        ," + (position + letter) (5) + "," + N (5) +
//      "," + diameter (5) + " ," + mean length of piece k over the N + 1 bars (10:3) + ","
//      (a bar of one piece leaves the letter out)
// A line "0" follows each position group; the file ends with "fin".
//
// A position whose bars would need more than the 74 piece letters is reported ("El despiece
// requiere mas de 26 barras, ...") and that family writes no MED or summary records, so that no
// two pieces share a letter. Family-2 letters follow those family 1 used in the same group.

#include <string>

// Writes Med<n>.des from Med<n>.tmp. Progress goes to the menu memo; a schedule file that cannot
// be created is reported in a dialog ("Error en archivo *.des") and nothing is written; a
// setting-out file that is missing or malformed is reported and leaves no schedule file. A bar
// longer than the cut can hold (100 pieces of 12 m: 1200 m) or a family of more than 5,000 bars
// ends the request the same way, with the memo line and reason "Posición #" + position + ":
// longitud de barra = " + length + " m, máximo 1200 m en " + file (or ": número de barras = " +
// count + ", máximo 5000 en " + file).
void genera_despiece_des(int n);

// The number of piece letters.
inline constexpr int kNumeroLetrasPieza = 74;

// The letter of piece `indice` (1..74): A..Z, Ñ Á É Í Ó Ú Ä Ë Ï Ö Ü, @ $ % # & ç, Â Ê Î Ô Û,
// a..z. Outside 1..74 `letra` is left unchanged.
void obten_letra_pieza(int indice, std::string& letra);
// The index of a one-letter text; `indice` is left unchanged when the text is not a letter.
void obten_numero_letra(int& indice, const std::string& letra);
// The same for the last character of `texto` (a position number followed by its letter).
void obten_numero_ultima_letra(int& indice, const std::string& texto);
// True when `texto` is one of the 74 letters.
bool es_letra_pieza(const std::string& texto);
