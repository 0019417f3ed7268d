/*
 * Gives the shared point table its single definition.
 */
#include "drawings/side_walls/datos_muros.hpp"

// One instance serves every wall, so walls are drawn in turn.
puntos_muro tabla_puntos_muro;
