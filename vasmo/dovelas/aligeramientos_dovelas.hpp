#pragma once
// The voids (cells) of the deck along the segmental deck: the catalogue of void types and the
// voided stretches of **ALIGERAMIENTOS, the void of every deck section and the .ALIG listing.

#include "common/tabla.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"

// One voided stretch of the deck: from xiA (type tipo_inicial) to xfA (type tipo_final).
struct tramo_aligerado {
  double xiA = 0.0;
  double xfA = 0.0;
  int tipo_inicial = 0;
  int tipo_final = 0;
};
using TablaTramosAligerados = TablaFija<tramo_aligerado, 1, kMaxTramosDovelas>;
using TablaAligeramientosTipo = TablaFija<aligeramiento, 1, kMaxAligeramientosTipo>;

// Reads **ALIGERAMIENTOS of ArchivoVmr, fills the void of the three sections of every deck bar
// (the section parameters and bottom-slab thickness must be there already) and writes the
// listing ArchivoVmr + ".ALIG".
void lee_aligeramientos(const definicion_dovelas& d, TablaBarrasTablero& tablero);

// The void of the section at abscissa x from the catalogue (num_tipos types) and the stretches
// 1..m of one group; parametros are the section's P1..P8 and e its bottom-slab thickness. A
// section outside every stretch, or in a stretch naming a type that is not in the catalogue,
// has no void.
void calcula_aligeramiento_seccion(const TablaAligeramientosTipo& tipos, int num_tipos,
                                   const TablaTramosAligerados& tramos, int m, double x,
                                   const ParametrosSeccionDovelas& parametros, double e,
                                   aligeramiento& resultado);

// The listing ArchivoVmr + ".ALIG" of the voids of the num_barras deck bars.
void escribe_archivo_alig(int num_barras, const TablaBarrasTablero& tablero);
