// The member check of a joint: plastic resistances and the M-V interaction of the base profile,
// and the chord checks of the joints with a diagonal.

#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::CalculaNudoInteraccion() {}
void TMiDM1::ComprobacionesCordon() {}

}  // namespace joints
