// The joint templates: a new joint of the chosen kind filled from its section of the joint-template
// file, and the definition area laid out for its kind.

#include "joints/marco_uniones.hpp"

namespace joints {

void TFrGoltUniones::ToolButton1Click() {}
void TFrGoltUniones::ToolButton3Click() {}
void TFrGoltUniones::AdaptaMarcoTipoUnion() {}

}  // namespace joints
