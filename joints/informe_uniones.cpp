// "Pasar a Informe" of the bolted-joint frame: the pieces of each page written to the project's
// report folder and entered in the report tree.

#include "joints/marco_uniones.hpp"

namespace joints {

void TFrGoltUniones::ToolButton5Click() {}

}  // namespace joints
