// The N-My interaction diagram of the active section.

#include "app/frames_elu.hpp"
#include "app/golt_f1.hpp"

namespace app {

void TGOLTF1::DisenaDiagramaNMy() {}
void TGOLTF1::ToolButton79Click() {}
void TGOLTF1::Flexincompuesta1Click() {}

}  // namespace app
