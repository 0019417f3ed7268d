#pragma once
// The handbook's section file writer, TSeccion::EscribeSeccionGolt (declared with the class in
// section/seccion.hpp), writes the common section-file syntax read by TSeccion::LeeArchivoSec, with
// the plate data of every steel part on its part line:
//   GOLT
//   **SECCION
//   <name>
//   <type>
//   <number of parts>
//   per part: <kind> <value> <plate text> / count line / geometry / "<eps> <curv> G|<group>" /
//             <material>
//   <area> <Iy> 1 1 1 1 1 <Iz>          (all three 0 for a section without parts or without
//                                        area, such as the lines of a stress diagram)
//   1 1 1 1 1 1 1 1 1
//   for a section that holds links, the block "[CERCOS mm m]" as the reader takes it: the count,
//   then per link "Valor 1=", "Valor 2=", "Indices=", "Lista 1=", "Lista 2=" (comma lists) and
//   "Marca=" (H or -), the reals in the general format;
//   and, for type "Gen", the primary-data block.
// Every number is written with the point as decimal separator, whatever the locale. The closing
// line's properties are worked out before the file is made: a section whose properties cannot be
// had (a first law without modulus) ends the request and leaves the file as it was.
//
// What is written reads back to the section held: the points go back to the file's coordinates
// first (TSeccion::origen_puntos: a "Gen" or "Cir" section read from its file is turned over
// again, its origin moved back), and the generated parts are written by parameters that give
// their points there (the top of a trapezoid stack and the centre of a circle or an annulus from
// their points), or as polygons "X" of their points when a turn or a mirror has left them beyond
// what their parameters hold. Values are written with the decimals of their layout (3 for a top
// level, 5 for a diameter, 6 for the pre-strains, 4 for a radius, 7 for a top width), more when
// those would lose digits (formatea_sin_perdida). A fibre ("f") is written with its diameter
// (the pivot fibres the suite builds have 0.001), a part "F" with its top level.

#include <string>

#include "section/registros.hpp"

class TArchivoTexto;
class TSeccion;

// Fixed notation with at least `decimales_minimos` decimals and as many more, up to 15, as the
// value needs to read back as itself (within 1e-12 of it, or of 0.001 for a smaller value),
// right-aligned in `ancho` characters. So a value that the layout's decimals hold is written as
// before, and one that they would cut is not.
std::string formatea_sin_perdida(double x, int decimales_minimos, int ancho = 0);

// The section held by `s` as its file gives it: every point and bar in the file's coordinates for
// the section's type, and the parameters of the generated parts matched to them (see above).
seccion seccion_en_archivo(const TSeccion& s);

// The plate text of a part line: the six plate values in mm with 3 decimals joined by "-", then
// "-C" (compact plate), "-B" (slender plate) or "-X" (not a plate), six blanks and the legend
// "c1-b1-c2-e1-bt-eInt1-Abolladura".
std::string texto_chapa_golt(const parte& p);

// The primary-data block of a "Gen" section, read only by the sibling program: part 1's outline
// as a box (points 1..4 the exterior corners, 6..9 the interior ones when it has more than 5
// points), the covers and the bars of the faces (parts 2..5 exterior, 6..9 interior), up to
// "**FIN DEL ARCHIVO". Also written by the pier section writer (section/escritores_zeb.hpp).
void escribe_datos_primarios(TArchivoTexto& f, const seccion& d);
