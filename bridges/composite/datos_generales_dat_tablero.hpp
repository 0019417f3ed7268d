#pragma once
// The first general-data listing of the composite bridge, BaseObra + ".DAT", written while the
// deck model is read: the listing header of the composite-box module with the project title
// (TituloProyecto). The full general-data listing of the pre-process creates the file anew.

#include "common/salida_estado.hpp"

void escribe_datos_generales_dat_zevu(SalidaEstado* estado);
