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

// The plate text of a part line: the six plate values in mm with 3 decimals joined by "-", then
// "-C" (compact plate), "-B" (slender plate) or "-X" (not a plate), six blanks and the legend
// "c1-b1-c2-e1-bt-eInt1-Abolladura".
std::string texto_chapa_golt(const parte& p);
