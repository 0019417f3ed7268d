#pragma once
// The data records that the concrete laws in time take for one concrete part of the section type
// in hand (SeccionTipoActual): its composition, its modulus and strength (passed in MPa, the file
// holding kg/cm2), its size and the model's creep and modulus coefficients.

#include "vasmo/engine/leyes_hormigon_vasmo.hpp"

// Creep data of part p seen at age t, loaded at age tapl, in the given humidity (percent).
datos_fluencia datos_fluencia_parte(int p, double t, double tapl, double humedad);
// Shrinkage data of part p at drying age t in the given humidity (percent); the fine aggregate's
// share of all the aggregate in percent.
datos_retraccion datos_retraccion_parte(int p, double t, double humedad);
