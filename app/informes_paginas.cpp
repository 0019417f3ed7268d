// Whole result pages to the report: the SLS stresses, the two interaction pages and the frame
// analysis pages, each piece named after its title and the section or model.

#include "app/golt_f1.hpp"

namespace app {

void TGOLTF1::DisenaInformesPaginas() {}
void TGOLTF1::ToolButton100Click() {}
void TGOLTF1::ToolButton103Click() {}
void TGOLTF1::ToolButton104Click() {}
void TGOLTF1::ToolButton111Click() {}
void TGOLTF1::ToolButton112Click() {}

}  // namespace app
