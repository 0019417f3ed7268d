// The joint drawings: the end plate with its service section, the splices and the pinned joint.

#include "joints/marco_uniones.hpp"

namespace joints {

void TFrGoltUniones::DibujaUnion() {}
void TFrGoltUniones::DibujaUnionFrontal() {}
void TFrGoltUniones::DibujaUnionLateral() {}

}  // namespace joints
