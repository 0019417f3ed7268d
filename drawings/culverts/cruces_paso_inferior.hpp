#pragma once
// The crossing points of the underpass: where the three box lines (the centre line and the two
// face lines, parallel to the first lower axis) cross the lateral lines and the two borders of the
// upper road, with the Pk, azimuth and elevation of each crossing on both roads, and their order
// along the lower road.
//
// Conventions:
//   - Lengths in metres, angles in grads, azimuths clockwise from +Y (see datos_paso_inferior.hpp).
//   - The box lines: lower axis 1 at offset 0 (PuntosCentral), at the offset of its lateral line 2
//     (PuntosDerecho) and of its lateral line 3 (PuntosIzquierdo).
//   - Entry layout of a table as the crossings are found, n being the lateral lines of the upper
//     axis: entries 2..n+1 the lateral lines 1..n, entry n+2 the right border, n+3 the left border.
//     Crossings that are not found are then dropped from all three tables at once, so that the
//     three tables hold the same upper lines; the count returned is what stays.
//   - Only one upper axis is supported (the entry numbering above is the one of a single axis);
//     the lower axis 1 needs its three lateral lines (the centre and the two faces).
//
// Refusals and notices go to the menu memo:
//   - "**DEF_EJES_PLANTA_SUP: número de ejes = K, máximo 1" (K > 1) or ", mínimo 1" (K = 0);
//   - "**DEF_EJES_PLANTA_INF: número de ejes = 0, mínimo 1";
//   - "**DEF_EJES_PLANTA_INF: número de líneas del eje 1 = n, mínimo 3";
//   - a lateral line or border that does not cross a box line:
//     "No se encuentra el cruce de la línea lateral b del eje superior 1 con la línea del cajón
//     de desplazamiento d" (or "No se encuentra el cruce del borde derecho con la línea ...",
//     "... del borde izquierdo ..."): that upper line is left out of the three tables.

#include <cstdint>
#include <string>

#include "drawings/culverts/datos_paso_inferior.hpp"

// Why the data cannot be numbered by the crossing step (the refusal lines above), or "" when they
// can: one upper axis, a lower axis 1 with its three lateral lines, vertical alignments for both.
std::string rechazo_datos_cruces_pi(const paso_inferior::TEjesPlantaPi& ejes_sup,
                                    std::int32_t num_sup,
                                    const paso_inferior::TEjesPlantaPi& ejes_inf,
                                    std::int32_t num_inf, std::int32_t num_alzados_sup,
                                    std::int32_t num_alzados_inf);

// The whole computation: the grades of the vertical alignments, the element Pks of the plan axes,
// the crossings of the three box lines and their upper and lower elevations. Writes "Calculando
// los puntos de planta en alzado..." to the memo. Returns the number of points stored in entries
// 2.. of each table (not sorted), or -1 when the data are refused.
std::int32_t calcula_puntos_planta_alzado_pi(
    paso_inferior::TEjesPlantaPi& ejes_sup, std::int32_t num_sup,
    paso_inferior::TEjesPlantaPi& ejes_inf, std::int32_t num_inf,
    paso_inferior::TEjesAlzadoPi& alzados_sup, std::int32_t num_alzados_sup,
    paso_inferior::TEjesAlzadoPi& alzados_inf, std::int32_t num_alzados_inf,
    const paso_inferior::tabla_bordes& borde_derecho,
    const paso_inferior::tabla_bordes& borde_izquierdo, paso_inferior::TPuntosPi& central,
    paso_inferior::TPuntosPi& derecho, paso_inferior::TPuntosPi& izquierdo);

// Which entries of a table the crossing search found (indexed like the table).
using TCrucesEncontradosPi = TablaFija<bool, 1, paso_inferior::kMaxEntradasPuntosPi>;

// The crossings of one box line (lower axis 1 at offset `desplazamiento_inf`) with the lateral
// lines of the upper axis and the two borders, into entries 2..n+3 of `puntos`; `encontrados`
// tells which of them crossed. The element Pks must be computed.
void calcula_puntos_cruce_pi(const paso_inferior::TEjesPlantaPi& ejes_sup, std::int32_t num_sup,
                             const paso_inferior::TEjesPlantaPi& ejes_inf,
                             double desplazamiento_inf,
                             const paso_inferior::tabla_bordes& borde_derecho,
                             const paso_inferior::tabla_bordes& borde_izquierdo,
                             paso_inferior::TPuntosPi& puntos, TCrucesEncontradosPi& encontrados);

// The crossing of a box line with a border: rows r = 1..num_sup name the upper axis whose border
// row is tried (an `eje` below 1 or above num_sup is read as 1); success when the lines cross
// and the upper Pk lies in that row's range. Fills x, y (the mean of the two offset points),
// pk_sup, az_sup, pk_inf, az_inf of `punto` and the row used; false when no row crosses.
bool busca_cruce_borde_pi(const paso_inferior::TEjesPlantaPi& ejes_sup, std::int32_t num_sup,
                          const paso_inferior::TEjesPlantaPi& ejes_inf, double desplazamiento_inf,
                          const paso_inferior::tabla_bordes& bordes,
                          paso_inferior::punto_cruce& punto, std::int32_t& fila);

// The first row r with pk_desde(r) <= pk <= pk_hasta(r); false (fila 0) when none.
bool busca_tramo_borde_pi(const paso_inferior::tabla_bordes& bordes, double pk,
                          std::int32_t& fila);

// Z1 (cota_sup) of the found entries of `puntos`, laid out as above: the lateral lines on the
// upper vertical alignment of the upper axis, the border entries on that of the axis of the
// border row that holds their upper Pk, sides " d" (right) and " i" (left).
void asigna_cotas_superiores_pi(const paso_inferior::TEjesPlantaPi& ejes_sup,
                                std::int32_t num_sup,
                                paso_inferior::TEjesAlzadoPi& alzados_sup,
                                std::int32_t num_alzados_sup, paso_inferior::TPuntosPi& puntos,
                                const TCrucesEncontradosPi& encontrados,
                                const paso_inferior::tabla_bordes& borde_derecho,
                                const paso_inferior::tabla_bordes& borde_izquierdo);
// Z3 (cota_inf) of the found entries of the three tables: each box line on the lower vertical
// alignment of lower axis 1, with the side and cross-fall distance of lateral lines 1, 2 and 3.
void asigna_cotas_inferiores_pi(const paso_inferior::TEjesPlantaPi& ejes_sup,
                                std::int32_t num_sup,
                                const paso_inferior::TEjesPlantaPi& ejes_inf,
                                paso_inferior::TEjesAlzadoPi& alzados_inf,
                                std::int32_t num_alzados_inf, paso_inferior::TPuntosPi& central,
                                paso_inferior::TPuntosPi& derecho,
                                paso_inferior::TPuntosPi& izquierdo,
                                const TCrucesEncontradosPi& encontrados);

// Sorts entries 2..cuenta+1 of `puntos` ascending by pk_inf, by exchanges of neighbours; entries
// of equal pk_inf keep their order (a line and a border crossing at one Pk stay as found).
void ordena_puntos_pk_pi(std::int32_t cuenta, paso_inferior::TPuntosPi& puntos);
// Exchanges two entries (all ten fields).
void intercambia_puntos_pi(paso_inferior::punto_cruce& a, paso_inferior::punto_cruce& b);
