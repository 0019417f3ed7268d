// Bearing, preload and slip tables of the end-plate joints and their serviceability summary.

#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::ResultadosServicioFrontales() {}

}  // namespace joints
