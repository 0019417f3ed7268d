// Ultimate-limit-state result tables of the end-plate joints: bolt rows, prying, member parts and
// equilibrium, for single bolt rows and for bolt-row groups.

#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::ResultadosFilasFrontales() {}
void TMiDM1::ResultadosGruposFrontales() {}

}  // namespace joints
