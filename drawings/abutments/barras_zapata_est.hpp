#pragma once
// The footing bars of an abutment on a spread footing: positions 1 to 5 of the bar-definition
// file (main bottom and top bars, bottom and top distribution bars, perimeter bars), drawn from
// the footing outline of the front elevation (points 1036-1039 for EC1 and EC2 bodies, 1016-1019
// otherwise), the wing-wall points on each side (chosen by the wing types) and the plan loop
// 112-115 of `Ptos`. The data lines come from armadura_zapatas[1..5] in that order.

#include <string>

#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/lineas_barras_est.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/detailing/replanteo_barras.hpp"

// True when `tipo` is a wing type the bar families know: "ALE", "MVL" or "A+M".
bool tipo_aleta_conocido_est(const std::string& tipo);

// Whether the bars of abutment n can be generated from its wing types. The foundation and wall
// families pick lines by the wing types, so a body other than EFL needs both to be known; when
// one is not, the memo gets "Estribo <n>: tipo de aleta <lado> \"<tipo>\" no contemplado, no se
// genera su armadura" and the answer is false. EFL bodies always pass.
bool comprueba_tipos_aleta_est(int n, const datos_ARMADURA& armadura);

// Writes the five footing blocks from position 1 (the counter is set to 1 first and left at 6;
// no memo line after the last block). Returns false and writes nothing when a wing type is not
// known (see comprueba_tipos_aleta_est, which the caller runs first).
bool escribe_barras_zapata_est(salida_barras_est& salida, const datos_geometria& geometria,
                               const Ptos& puntos, const datos_ARMADURA& armadura);
