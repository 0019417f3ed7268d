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
//   <area> <Iy> 1 1 1 1 1 <Iz>
//   1 1 1 1 1 1 1 1 1
//   and, for type "Gen", the primary-data block.
// Every number is written with the point as decimal separator, whatever the locale.

#include <string>

#include "section/registros.hpp"

class TArchivoTexto;

// The plate text of a part line: the six plate values in mm with 3 decimals joined by "-", then
// "-C" (compact plate), "-B" (slender plate) or "-X" (not a plate), six blanks and the legend
// "c1-b1-c2-e1-bt-eInt1-Abolladura".
std::string texto_chapa_golt(const parte& p);

// The primary-data block of a "Gen" section, read only by the sibling program: part 1's outline
// as a box (points 1..4 the exterior corners, 6..9 the interior ones when it has more than 5
// points), the covers and the bars of the faces (parts 2..5 exterior, 6..9 interior), up to
// "**FIN DEL ARCHIVO". Also written by the pier section writer (section/escritores_zeb.hpp).
void escribe_datos_primarios(TArchivoTexto& f, const seccion& d);
