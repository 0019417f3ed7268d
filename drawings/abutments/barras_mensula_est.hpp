#pragma once
// The corbel and parapet-wall bars of an abutment in the bar-definition files: positions 80 to 87
// for every body type, written through the block writer of definicion_barras_est.hpp.
//
// Items: armadura.armadura_mensula [1] principal (80), [2] h_reparto (81-83, three groups);
// armadura.armadura_murete [1] v (84), [2] h (85-87, three groups). Face "INF" throughout.
// The corbel main bars follow the front of EC1 and EC2 bodies (footing points 1037/1038) or of the
// other bodies (1016/1018); the right wing type shapes the main and parapet vertical bars, the
// left wing type the distribution lines of the horizontal bars.
//
// The counter is set to 80 and left at 88; after each block the memo gets "Generando armadura " +
// counter. The items are not changed. Both wing types must be "ALE", "MVL" or "A+M" (EFL abutments
// past the second have none): otherwise the memo gets "Armadura de ménsula y murete no generada:
// tipo de aleta <lado> \"<tipo>\" no contemplado", nothing is written and the counter is left at
// 88.

#include "drawings/abutments/lineas_barras_est.hpp"

// Writes the corbel and parapet blocks of one abutment (its geometry and reinforcement records)
// into both files of `salida`.
void escribe_barras_mensula_est(salida_barras_est& salida, const datos_geometria& geometria,
                                const Ptos& puntos, datos_ARMADURA& armadura);
