#pragma once
// The type-2 bar definitions of one piece of a side wall, chosen instead of type 1 when the DXF
// settings' check box 4 ("CREAR ARMADO TIPO2") is ticked. They write the same two files as the
// type-1 writers (drawings/side_walls/barras_muro_tipo1.hpp), in the same block format and from
// the same bar families; only the vertical bars of the two faces meet the footing differently.
//
// One value decides it for the whole wall: hse, the maximum wall height without starter bars
// (the settings' field "ALTURA MAXIMA SIN ESPERA", Edit494, metres). A wall whose start-section
// height H = | |Z1| - |Z2| | is at most hse gets vertical bars running down into the footing with
// a foot hook and no starter bars. A taller wall gets starter bars rising from a foot in the
// footing to a starter top E (d(7,8) + hse above the footing bottom, along the face) and vertical
// bars running down from the crest to that same top, each with a hook of one anchorage length.
//
// Positions 1, 2, 3, 4 (Lr > 0), 5 (Z1 - Z2 > hse), 7, 8 (H > hse), 9 to 15; number 6 is never
// written. All comparisons are strict.
//
// Effects besides the files are those of type 1: the memo line of 26 asterisks + t,
// `primer_punto` := contador - 20, `veces` := 2 in the perimeter and skin families of entry t.
// L <= 0 writes nothing. A file that cannot be created gives the type-1 warning and the routine
// returns. A settings text that is not a number skips the piece before anything is written or
// changed, with the memo lines "dato no numérico en ALTURA MAXIMA SIN ESPERA: <text>" and
// "Armadura no generada: muro <n> pieza tipo <t>"; the type-1 frame gives the same last line
// for a type t outside 1..50 or a point count below 20 or above 2000.

#include "drawings/side_walls/datos_muros.hpp"

// Left wall n. `contador` is the point count of `puntos`, `L` the piece length (m), `t` the
// reinforcement type of the piece (entry of `armadura`).
void escribe_barras_muroest_tipo2_izq(int n, MURO_armadura& armadura, int& contador,
                                      int& primer_punto, double& L, puntos_muro& puntos, int& t);
// Right wall n: the mirrored shapes, "SUP" in every position.
void escribe_barras_muroest_tipo2_der(int n, MURO_armadura& armadura, int& contador,
                                      int& primer_punto, double& L, puntos_muro& puntos, int& t);
