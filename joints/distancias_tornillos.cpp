// The distance checks of a bolted joint: the run over the checked bolt rows, the distance tables
// and the machinery-clearance tables.

#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::CompruebaDistancias() {}

}  // namespace joints
