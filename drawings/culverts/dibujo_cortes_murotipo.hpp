#pragma once
// The drawing steps of a panel entry that follow the bars placed in the views: the horizontal
// interior bars by stirrup level in the front and side views (with their band dimensions, shape
// labels and axis marks "E1".. "E3"), the stirrup bands of the front view, the U bars and the
// vertical interior bars, the section of each stirrup level, the footing bars cut in the side
// view, the transverse bars placed from the span's panel point file, and the entry's titles.
//
// Coordinates are drawing units (metres at the drawing's scale); covers come from the entry's
// reinforcement record in metres and diameters from the cutting schedule in millimetres. The
// bars are read from the cutting schedule BaseObra + "Med" + n + ".des" of the entry; a position
// that is not in it draws nothing (the drawers write their memo line). Before every distributed
// or cut bar drawing the memo receives "Dibujando Barra  :  " followed by the position.
//
// Every step reads the outline globals contorno_vista_1..6 (the front view, the side view, the
// side view from the other face, the sections E and the plan) as the views of the entry left
// them, and writes into the entry's entity file through AtributosDXF. Bars go on the layers
// "Def_Dis_Horizontal_Interior", "Def_Dis_Horizontal_cercos", "Def_Dis_Vertical_Interior",
// "Def_Transversal" and "Def_Longitudinal", band dimensions and labels on "COTAS", axis marks on
// "EJES". The label switches of the entry context flow from call to call as the drawers leave
// them, except `rotulo_simple`: once the first stirrup-level section sets it, it stays set for
// the entry whatever the section drawer does with its argument. The options' FactorTexto is left
// at 1.0. A position missing from the schedule leaves the diameter and spacing last read for the
// rows that use them.

struct EntradaArmaduraMurotipo;

// The horizontal interior bars by stirrup level, the stirrup bands of the front view, the U bars
// and vertical interior bars, and the section of every stirrup level.
void dibuja_bandas_cercos_murotipo(EntradaArmaduraMurotipo& e);

// The footing bars seen cut in the side view. A position 16 with no spacing and no bar count
// skips its two section drawings with a memo line naming it.
void dibuja_barras_zapata_lateral_murotipo(EntradaArmaduraMurotipo& e);

// The transverse bars of the entry from the span's panel point file "PTOSM" + p + "T" + s, read
// in the current folder: its first line is skipped, lines of other entries are skipped, and each
// line of the entry draws six positions cut. A file that does not open shows the warning box and
// ends the request with the I/O error; a malformed line or a wall, span or entry out of range ends
// it with the conversion or range error.
void dibuja_puntos_transversales_murotipo(EntradaArmaduraMurotipo& e);

// The entry's titles under the side view from the other face: "MURO ", "CORTE B<j>-B<j>",
// "ESCALA 1:50" and the dimension note. Leaves the layer "Def_Transversal" and colour 3.
void dibuja_titulos_armadura_murotipo(EntradaArmaduraMurotipo& e);
