#pragma once
// The vectors of one step of the plane frame: the displacements the banded system solves for, the
// equivalent node loads and the reactions, shared by the system (banda_vasmo.hpp), the bar
// forces of the step (barras_paso_vasmo.hpp) and the lines written for it (lineas_paso_vasmo.hpp).
// Node q owns the equations 3 (q - 1) + 1..3 (u, v, theta).

#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

inline constexpr int kMaxEcuacionesVasmo = 3 * kMaxNudosVasmo;

// Displacements of the step by equation 3 (q - 1) + d (d 1 u, 2 v, 3 theta), global axes.
extern TablaFija<double, 1, kMaxEcuacionesVasmo> DesplazamientosPaso;
// CargasPaso[d][n]: equivalent node load of the step (1 Fx, 2 Fy, 3 M), before supports.
extern TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3> CargasPaso;
// ReaccionesPaso[d][n]: K x - load of the step; the reaction at a support node.
extern TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3> ReaccionesPaso;

// The three step vectors set to zero.
void anula_vectores_paso();

// Whether node n has no stiffness at this step (NudosInactivos).
bool es_nudo_inactivo(int n);
