#pragma once
// The step lists of the bar drawing of an abutment body and of its wing walls, held as data on the
// step record of paso_armadura_est.hpp; dibuja_armadura_estribo runs them after the
// foundation steps: body, then right wing, then left wing.
//
// Positions are those of the cutting schedule: body 21 to 44, 80 and 84; right wing 51 to 63;
// left wing 65 to 77. Points are numbers of the abutment's point table: the body uses the footing
// corners 1016 and 1019 with the heights of 1022 and 1023 above them; the right wing the points 72
// to 94 of its lateral elevation, the left wing 41 to 64 of its own. The four-point drawers get
// r2 = r3 = 1.0 in every step; a step "without points" passes eight zeros and the drawer takes its
// segments from the schedule.
//
// The codes are compared whole and case-sensitively; any other value (the empty text, "EAB",
// "SAB", "ale") gives an empty list.

#include <string>

#include "drawings/abutments/paso_armadura_est.hpp"

// Body steps of the body type `tipo_estribo`: "EC1", "EC2" or "EFL".
PasosArmaduraEst pasos_cuerpo_armadura_est(const std::string& tipo_estribo);

// Wing-wall steps of the right (`derecha`) or left wing of type `tipo_aleta`: "A+M", "ALE" or
// "MVL".
PasosArmaduraEst pasos_aleta_armadura_est(bool derecha, const std::string& tipo_aleta);
