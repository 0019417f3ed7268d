#pragma once
// The reinforcement of one abutment: its bar-definition files, then the detailing chain on them
// (setting-out, cutting schedule, measurements, listing, bar summary) and the four schedule
// tables drawn into the reinforcement drawing's entity file.

#include "common/archivo_texto.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/detailing/replanteo_barras.hpp"

// Runs the whole chain for abutment k (1..10) on the point table `ptos_est` of its sheets. The
// tables go into `entidades` at origen_x = 300 (cutting schedule, every position) and 400
// (measurements, every position) one below the other from origen_y, then at 600 and 700
// (the foundation positions only) from the same origen_y again; origen_x is left at 700 and
// origen_y where the last table left it. A body other than "EFL" whose wing types are not "ALE",
// "MVL" or "A+M" gets a memo line and nothing else.
void genera_armadura_estribo(TArchivoTexto& entidades, int k, TGeometriaEstribos geometria,
                             TAletasEstribos aletas, double& origen_x, double& origen_y,
                             TArmadurasEstribos& armadura);
