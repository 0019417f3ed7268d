// The report buttons of the ULS checks: each check's pictures and tables into the report.

#include "app/frames_elu.hpp"
#include "app/golt_f1.hpp"

namespace app {

void TGOLTF1::DisenaInformesELU() {}
void TGOLTF1::ImprimeELU(TFrameELU1&, const std::string&, const std::string&) {}
void TGOLTF1::ToolButton85Click() {}
void TGOLTF1::ToolButton88Click() {}
void TGOLTF1::ToolButton89Click() {}
void TGOLTF1::ToolButton91Click() {}
void TGOLTF1::ToolButton93Click() {}
void TGOLTF1::ToolButton96Click() {}
void TGOLTF1::ToolButton80Click() {}
void TGOLTF1::ToolButton98Click() {}

}  // namespace app
