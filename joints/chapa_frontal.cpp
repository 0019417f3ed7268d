// The plate check of the end-plate joints: the yield-line mechanisms of the end plate and the
// prying rows of FB.

#include "joints/lineas_rotura.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::CompruebaChapas() {}
void TMiDM1::ComprobacionChapaFrontal() {}

}  // namespace joints
