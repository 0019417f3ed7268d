// The ULS page: its tool bar, the result tabs with their tool bars and buckling boxes, and the
// handlers of the resistance checks of the active section.

#include <array>
#include <set>
#include <string>

#include "app/ayudas_dialogos.hpp"
#include "app/frames_elu.hpp"
#include "app/golt_f1.hpp"

namespace app {

void TGOLTF1::DisenaComprobacionesELU() {
  // Each result tab keeps a tool bar at its bottom for its check and its report buttons.
  const std::pair<ui::ToolBar**, ui::TabSheet*> barras[] = {
      {&ToolBarELU2, TabSheetELU2}, {&ToolBarELU3, TabSheetELU3}, {&ToolBarELU4, TabSheetELU4},
      {&ToolBarELU5, TabSheetELU5}, {&ToolBarELU6, TabSheetELU6}, {&ToolBarELU7, TabSheetELU7},
      {&ToolBarELU8, TabSheetELU8}, {&ToolBarELU10, TabSheetELU10}};
  for (const auto& [barra, hoja] : barras) {
    *barra = crea_barra_titulada(*this, "ToolBar" + hoja->Name.substr(std::string("TabSheet").size()),
                                 hoja, hoja->Height - ALTO_BARRA, hoja->Width);
    (*barra)->Align = ui::Alineacion::alBottom;
  }
}

void TGOLTF1::ELU1Click() {}
void TGOLTF1::ToolButton82Click() {}
void TGOLTF1::ToolButton73Click() {}
void TGOLTF1::ToolButtonELU4MuPosClick() {}
void TGOLTF1::ToolButtonELU5MuNegClick() {}
void TGOLTF1::ToolButtonELU6MzPosClick() {}
void TGOLTF1::ToolButtonELU7MzNegClick() {}
void TGOLTF1::ToolButton77Click() {}
void TGOLTF1::ToolButton81Click() {}
void TGOLTF1::ToolButton83Click() {}
void TGOLTF1::DeterminaDeformacionesMaxTraccComp(double& eps_t, double& eps_c) {
  eps_t = eps_c = 0.0;
}
void TGOLTF1::DisponeMarcoELU(TFrameELU1&, const std::array<std::string, 3>&, const std::set<int>&,
                              const std::set<int>&, const std::set<int>&) {}
void TGOLTF1::ELU_1Show() {}
void TGOLTF1::ELUTabSheet1Resize() {}
void TGOLTF1::ImageELU1MouseMove(int, int) {}

}  // namespace app
