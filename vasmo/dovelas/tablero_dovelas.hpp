#pragma once
// The segment layout of a deck built by balanced cantilevers ([DEFINICION DOVELAS M]), the walk of
// the deck bars of one stretch and the replication of a property from the first T to the rest.
//
// A property that varies along the deck (section parameters, bottom-slab thickness, voids) is
// evaluated on falsework zone E-1 (zona 1), on the left half span of the first T (zona 2) and on
// falsework zone E-2 (zona 3); the right half span of the first T is its mirror and every further
// T a copy of the first, shifted by 2L.

#include <functional>

#include "vasmo/dovelas/registros_dovelas.hpp"

inline constexpr int kZonaCimbra1 = 1;
inline constexpr int kZonaSemivano = 2;
inline constexpr int kZonaCimbra2 = 3;

// Reads [DEFINICION DOVELAS M] of ArchivoVmr. A bad number shows its message and halts
// (Detencion). A first falsework count that is a whole number followed by a second that is not
// (or a negative count) is refused with a message naming the line; a line that does not begin
// with a whole number gives 5 bars on each falsework zone.
void lee_definicion_dovelas(definicion_dovelas& d);

// Walks the bars of one zone (kZonaCimbra1, kZonaSemivano, kZonaCimbra2) from abscissa x0 and
// calls evalua(b, s, x) at the start (s = 1), middle (2) and end (3) section of every bar b.
// Bars of zone 1 are 1..barras_cimbra_1; of zone 2 barras_cimbra_1 + c, c = 1..num_dovelas, from
// the tip (segment num_dovelas) to the pier; of zone 3 the last barras_cimbra_2 bars of the deck.
void recorre_barras_zona(const definicion_dovelas& d, int zona, double x0,
                         const std::function<void(int b, int s, double x)>& evalua);

// Start abscissa of zone 3: long_cimbra_1 + 2 num_pilas L.
double inicio_zona_cimbra_2(const definicion_dovelas& d);

// Mirror the left half span of the first T onto its right half span (start from end, middle from
// middle, end from start), and copy the first T to the Ts of piers 2..num_pilas. The parameter
// routines also set x_inicio and x_centro of the bars they fill (copies shifted by 2tL).
void refleja_parametros_semivano(const definicion_dovelas& d, TablaBarrasTablero& tablero);
void copia_parametros_pilas(const definicion_dovelas& d, TablaBarrasTablero& tablero);
void refleja_espesor_losa_semivano(const definicion_dovelas& d, TablaBarrasTablero& tablero);
void copia_espesor_losa_pilas(const definicion_dovelas& d, TablaBarrasTablero& tablero);
void refleja_aligeramientos_semivano(const definicion_dovelas& d, TablaBarrasTablero& tablero);
void copia_aligeramientos_pilas(const definicion_dovelas& d, TablaBarrasTablero& tablero);
