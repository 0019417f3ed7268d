#pragma once
// The reinforcement pipelines of a precast type wall (mode 101 of crea_muros_tipo). For every
// span the footing pipeline runs once, for the span's first panel entry, and the wall pipeline
// runs for every entry right after. Both write the bar definitions of wall n, set them out and
// run the detailing chain over them (cutting schedule, quantities, listing, schedule table):
//
//   BaseObra + n + "Barra.Aux"      the label file
//   BaseObra + "Med" + n + ".tMp1"  the bar definitions
//   BaseObra + "Med" + n + ".tmp"   the setting-out
//   BaseObra + "Med" + n + ".des"   the cutting schedule every bar drawing reads
//   BaseObra + "Med" + n + ".med"   the quantities
//   BaseObra + "Med" + n + ".txt"   the listing
//
// then draw the schedule table and every bar position into the span's open entity file. The
// files depend only on n, so the wall pipeline overwrites what the footing pipeline wrote.
// The outlines contorno_vista_1..6 and the span setting-out table are the run's globals.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/culverts/datos_murotipo.hpp"

// The wall pipeline of one panel entry: reads the wall reinforcement ("MURO"), runs the chain,
// draws the schedule table at (150, origen_y) and the bars in the entry's views. Errors of the
// callees (input/output, conversion) propagate; the table origin is back at (0, 0) either way.
void crea_armadura_murotipo(TArchivoTexto& entidades, const std::string& nombre_panel,
                            const std::string& nombre_zapata, int n, double& origen_x,
                            double& origen_y, const std::string& archivo_tipo,
                            geometria_panel_prefabricado& geometria,
                            const DATOS_CANT_MURO_PREFABRICADO& muros, int p, int s, int j);

// The footing pipeline of span s of wall p: reads the footing reinforcement ("CIMENTACION") once
// per panel entry of the span, runs the chain, draws the schedule table at
// (250 + the span's total length, origen_y) and the footing bars (in place, sketches beside the
// views, perimeter bars in section, distribution bars in plan).
void crea_armadura_zapata_murotipo(TArchivoTexto& entidades, const std::string& nombre_zapata,
                                   int n, double& origen_x, double& origen_y,
                                   const std::string& archivo_tipo,
                                   geometria_panel_prefabricado& geometria,
                                   const DATOS_CANT_MURO_PREFABRICADO& muros, int p, int s, int j);
