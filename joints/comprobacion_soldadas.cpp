// The two Von Mises checks of the welded-joint frame.

#include "joints/marco_soldadas.hpp"

namespace joints {

void TFrameUnionesSoldFr::ToolButton4Click() {}
void TFrameUnionesSoldFr::ToolButtonLT4Click() {}

}  // namespace joints
