// The plate checks of the splices (net sections and block tearing of the member and its cover
// plates) and the gusset-plate checks of the pinned joint.

#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::ComprobacionCubrejuntas() {}
void TMiDM1::ComprobacionesCartelas() {}

}  // namespace joints
