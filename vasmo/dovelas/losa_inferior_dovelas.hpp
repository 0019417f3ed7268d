#pragma once
// The bottom-slab thickness along the segmental deck ([ESPESOR LOSA INFERIOR M] of ArchivoVmr)
// and its listing ArchivoVmr + ".ESPLi".

#include <string>

#include "vasmo/dovelas/registros_dovelas.hpp"

// One stretch: thickness from e_ini at x_ini to e_fin at x_fin.
struct tramo_espesor {
  double x_ini = 0.0;
  double x_fin = 0.0;
  double e_ini = 0.0;
  double e_fin = 0.0;
};
using TablaTramosEspesor = TablaFija<tramo_espesor, 1, kMaxTramosDovelas>;

// Reads the block, fills espesor_losa of every deck bar (using the x_inicio already set by the
// section parameters) and writes the listing. Bad numbers show their message and halt.
void lee_espesor_losa_inferior(const definicion_dovelas& d, TablaBarrasTablero& tablero);
// Thickness at x from stretches 1..num_tramos (linear, extrapolated outside the stretch).
double interpola_espesor_losa(double x, int num_tramos, const TablaTramosEspesor& tramos);
// The listing: three lines per deck bar.
void escribe_archivo_espli(const std::string& archivo, int num_barras,
                           const TablaBarrasTablero& tablero);
