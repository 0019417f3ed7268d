#pragma once
// The foundation bars of an abutment on piles: eight items of the pile cap and the two of the
// piles, written as positions 1 to 11 of the bar-definition files (the cap's stirrups twice,
// at 8 in the lateral view and at 11 in the front view).

#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/lineas_barras_est.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/detailing/replanteo_barras.hpp"

// Writes positions 1 to 11 of abutment n (body type not "EFL", foundation type not "DIR") and
// leaves the counter at 12. The memo gets "Generando armadura <position>" after every block but
// the last (the caller announces position 1).
//
// It reads the points of the front elevation, the wing-wall elevations, the plan and the pile
// drawings in `puntos`, and centres the pile-head rectangles P575-P578 and P585-P588 on the pile
// at the stirrup width (those moves stay in `puntos`). The pile length of abutment n in
// `geometria` is filled from "**TERRENO" of the point file.
//
// An abutment it cannot describe writes nothing, returns false and tells the memo why: a wing
// type other than "ALE", "MVL" and "A+M" (comprueba_tipos_aleta_est), a body type other than
// "EC1", "EC2", "EAB" and "SAB", or a pile diameter that is not a number.
bool escribe_barras_encepado_est(salida_barras_est& salida, int n, TGeometriaEstribos& geometria,
                                 Ptos& puntos, const datos_ARMADURA& armadura);
