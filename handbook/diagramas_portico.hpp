#pragma once
// The points of the result diagrams of the frame page and the scales proposed for them, as
// routines over the frame model (no window code).
//
// The frame lies in the X-Z plane (X horizontal, Z up, metres). A diagram point is a base point
// (X, Z), the direction of its ordinate (radians from +X, counter-clockwise), a sign (+1 or -1)
// that multiplies its value, and the value.

#include <cstdint>

#include "common/matriz.hpp"
#include "frame/estructura.hpp"

namespace app {

// The points of the diagram of force `componente` (0 N, 2 Vz, 4 My of the bars' Esfuerzos): two
// a bar, in bar order, the first end and then the second end, both with the angle Alfa - pi/2 and
// the sign +1. A bar whose local z is its direction turned clockwise (one running towards -X, not
// vertical) gets the sign -1 for N and My, so that every force is drawn where the same bar drawn
// the other way draws it: N on one side for one value, My on its tension side (away from local
// z, below a beam in sagging), Vz (whose sign follows the bar's direction) as it is. Vertical
// bars, drawn upwards or downwards, keep the sign +1.
void puntos_extremos_barras(const TEstructura& e, int componente, Arreglo<double>& x,
                            Arreglo<double>& z, Arreglo<double>& angulo,
                            Arreglo<std::int32_t>& signo);

// One point a node of the node table, in order. The sign is +1 when the first bar meeting the
// node (lowest index) runs towards +X and +Z (both components >= 0), else -1. The angle is that
// bar's Alfa - pi/2, or with a second bar the mean of both Alfa - pi/2 (a negative Alfa raised by
// 2 pi first); a negative result is raised by 2 pi. A bar whose local z is its direction turned
// clockwise (running towards -X, not vertical) counts here as drawn the other way (its direction
// reversed, its Alfa less pi), so that a node gets the same point whichever way such a bar was
// drawn. A node no bar meets gets the sign +1 and the angle 3 pi/2.
void puntos_nudos_diagrama(const TEstructura& e, Arreglo<double>& x, Arreglo<double>& z,
                           Arreglo<std::int32_t>& signo, Arreglo<double>& angulo);

// Exchange sort, ascending: for each i and each j > i, entries i and j change places when entry j
// is strictly smaller; `indices` (0, 1, 2 ... on entry is what the callers pass) follows.
void ordena_reales_con_indices(Arreglo<double>& valores, Arreglo<std::int32_t>& indices);

// Entry i of `valores` becomes its old entry indices[i].
void permuta_reales(Arreglo<double>& valores, const Arreglo<std::int32_t>& indices);

// The points inside a bar where a force diagram breaks: for each concentrated load of the bar
// (LongitudCargada exactly 0, in the bar's list order) the abscissae a - 0.001, a and a + 0.001,
// plus the two ends when there is any; sorted by abscissa. X, Z follow the bar's axis; the values
// are the bar's internal force `componente` (0 N, 2 Vz, 4 My) there. Returns the count (0 for a bar
// without concentrated loads: its diagram is the straight line between its end values).
int puntos_intermedios_barra(const TBarra& barra, int componente, Arreglo<double>& abscisas,
                             Arreglo<double>& x, Arreglo<double>& z, Arreglo<double>& valores);

// Points a bar of the intermediate-point matrices: at least 20, and 3 a concentrated load + 2 for
// the bar of the model carrying most of them.
int puntos_por_barra_diagrama(const TEstructura& e);

// The diagram scales proposed for a model of larger extent `extension` [m] whose plotted values
// span `rango` (largest - smallest): 0.2 extension / rango when rango > 1e-5, else
// `factor_nulo` · extension; never below 0.001. The displacement diagrams use factor_nulo 0.1,
// the force diagrams 0.001.
double escala_propuesta(double extension, double rango, double factor_nulo);

// The larger of the X and the Z extent of the model's bars.
double extension_modelo(const TEstructura& e);

}  // namespace app
