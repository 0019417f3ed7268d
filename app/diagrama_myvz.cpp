// The (My-Vz)|N moment-shear interaction curve of the active section.

#include "app/ayudas_dialogos.hpp"
#include "app/frames_elu.hpp"
#include "app/golt_f1.hpp"

namespace app {

void TGOLTF1::DisenaDiagramaMyVz() {
  ToolBarELU11 = crea_barra_titulada(*this, "ToolBarELU11", TabSheetELU11,
                                     TabSheetELU11->Height - ALTO_BARRA, TabSheetELU11->Width);
  ToolBarELU11->Align = ui::Alineacion::alBottom;
}

void TGOLTF1::Int_MyVzNClick() {}
void TGOLTF1::InteraccinMyVzN1Click() {}
void TGOLTF1::Compresin1Click() {}
void TGOLTF1::Cortante1Click() {}

}  // namespace app
