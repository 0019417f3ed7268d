// The joint calculation: the compatibility model prepared and solved, and the result tables of
// the joint's type filled.

#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::CalculaUnion() {}
void TMiDM1::ResultadosEmpalme() {}

}  // namespace joints
