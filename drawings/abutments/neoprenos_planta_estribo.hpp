#pragma once
// The bearings of one abutment in its plan, at their true size, centred on the bearing line that
// the plan sheet stored (points 121 and 122), with the distances between them dimensioned above
// that line in row 1.
//
// What it reads of the sheet record: the entity file, `atributos`, `puntos` (121, 122), `k`, the
// skew of the abutment in `re1.punto[k]` (cos_esvi c, sen_esvi s) and the bearing record
// `apoyos[k]`: the count `numero_apoyos`, the positions d1..dN along the bearing line from point
// 121, `tipo_definitivo` (below 2 an elastomeric pad, 2 or more a catalogue bearing), the pad's
// `largo` (along the line; "0" a circular pad of diameter `ancho`) and `ancho`, and the catalogue
// values `da`, `d0`, `di`, `ls`, `bp`. Sizes are millimetres, drawn in metres.
//
// Kinds of bearing:
//   - rectangular pad: the pad and its bedding 0.05 wider on every side, turned by the skew; only
//     on a square abutment (c exactly 1) the pad is hatched with lines 0.05 apart both ways;
//   - circular pad: its circle, 180 spokes (every 2 degrees) on "CONTORNO OCULTO", the bedding
//     circle 0.05 larger on "CONTORNO" (the layer then stays "CONTORNO" for what follows);
//   - catalogue bearing, square to the plan's axes: the di circle with 720 spokes (every half
//     degree), the d0 and da circles, the base plate, the guide bar, bolt marks at the plate's
//     corners, on the bp square and along the axis, and four ribs 0.015 wide.
//
// Layers: "5" on entry, "1" on return. Points 313 (the centre) to 335 hold the last bearing
// drawn.
//
// A count of 0 or less draws no bearing. Bad data never stops the plan: a count that is not a
// whole number, or is above 50, draws no bearing and writes a memo line naming the abutment; a
// position, a type or a size that is not a number, a pad of no size or a catalogue bearing
// without its catalogue row writes a memo line naming the abutment and the bearing, and that
// bearing is not drawn (its position, when it is a number, still takes part in the dimensions);
// with no position placed there is no dimension at all. A pad so large that its hatch would take
// more than 10000 lines is drawn unhatched, with a memo line.

#include "drawings/abutments/pasos_estribo.hpp"

void dibuja_neoprenos_planta_estribo(datos_hoja_estribo& hoja);
