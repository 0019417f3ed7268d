#pragma once
// Step 3 of the twin-girder pre-processor, "Hipótesis de Carga": every load case of the deck as a
// load file of the frame program (cargas_kalmor4_bj.hpp) and the five combination files. The
// self-weight cases by construction phase and the combinations are here; the dead, live, vehicle
// and braking cases in cargas_trafico_bj.hpp; wind, settlements and temperature in
// cargas_viento_bj.hpp. Loads on members are located through the bar listing of step 2; the data
// every case uses and the placement rules they share are in datos_cargas_bj.hpp.

#include <string>

#include "bridges/twin_girder/datos_cargas_bj.hpp"

class SalidaEstado;

// The step. `BarraEstado` is the window's status text (handed to the structure-type reader of
// the temperature case); `barra_paso` and `barra_accion` as in preproceso_secciones_bj.
void preproceso_hipotesis_bj(std::string& BarraEstado, SalidaEstado* barra_paso = nullptr,
                             SalidaEstado* barra_accion = nullptr);
