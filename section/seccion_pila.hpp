#pragma once
// A pier type section of the bridge data as a full section: concrete shaft, longitudinal bars and
// the pivot fibre, with the material names the section reader looks up.

#include "common/registros_puente.hpp"
#include "section/registros.hpp"

// Fills `s` from the pier type `pila` (kinds 0 circular and 1 rectangular; other kinds set the name
// only). Only the name, type, part count and the parts written are set; everything else keeps what
// the caller put there. The name is TituloObra. The strengths are in kg/cm2: 300 gives "HA-30"
// (law 1), a yield strength of 5100 gives "B-500-S" (law 2); the pivot fibre is "ficticio" (law 3)
// at 4/7 of the depth. Lengths in m, z upwards from the bottom of the shaft, bars 0.05 inside the
// faces (outside the void's), their diameter in `ysup` (0.025 when the type gives none; always
// 0.025 on the void's faces).
//  - Circular, "Cir": part 1 the concrete, centred at (0, D/2): a solid shaft is a circle whose
//    outline takes as many points as the shaft has outer bars (37 with fewer than 4 bars); a
//    hollow one is the ring as one polygon of those sides (the outer circle, then the void run
//    the other way, as the hollow rectangle's outline), which every reader moves with the section.
//    Part 2 the outer bars, part 3 the inner ones (hollow shafts), then the pivot.
//  - Rectangular, "Gen": part 1 the outline from (0, 0) (hollow: 10 points, the void's corners
//    6 to 9); parts 2 to 5 the bottom, left, top and right outer faces, 6 to 9 the inner ones
//    (Nb bars on a width face, corners included, Nh - 2 on a depth face; a single bar on a width
//    face lies at its middle), then the pivot (part 10, or 6 for a solid shaft).
void convierte_seccion_pila(const seccion_pila& pila, seccion& s, double resistencia_hormigon,
                            double limite_elastico);
