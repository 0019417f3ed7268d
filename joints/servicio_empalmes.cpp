// The service models of the splices (cover plates of the plain splice, cracked composite section
// of the composite splice) and the splices' bearing and service slip tables.

#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::ModeloServicioEmpalme() {}
void TMiDM1::ResultadosServicioEmpalme() {}

}  // namespace joints
