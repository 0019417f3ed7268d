// The SLS page: the stress analysis of the active section under N and M, and the
// moment-curvature diagram; and the entries of the two section tool windows.

#include "app/frames_elu.hpp"
#include "app/golt_f1.hpp"

namespace app {

void TGOLTF1::DisenaComprobacionesELS() {}
void TGOLTF1::ELS1Click() {}
void TGOLTF1::ToolButtonELS2Click() {}
void TGOLTF1::ToolButtonELS1Click() {}
void TGOLTF1::AnlisisTensional1Click() {}
void TGOLTF1::ToolButtonELS3Click() {}
void TGOLTF1::ImageELS1MouseMove(int, int) {}
void TGOLTF1::DiagramaM1r1Click() {}
void TGOLTF1::ToolButton6Click() {}
void TGOLTF1::ToolButton65Click() {}
void TGOLTF1::Curvu1Click() {}

}  // namespace app
