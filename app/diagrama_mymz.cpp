// The (My-Mz)|N interaction curve of the active section, with buckling.

#include "app/ayudas_dialogos.hpp"
#include "app/frames_elu.hpp"
#include "app/golt_f1.hpp"

namespace app {

void TGOLTF1::DisenaDiagramaMyMz() {
  ToolBarELU13 = crea_barra_titulada(*this, "ToolBarELU13", TabSheetELU13,
                                     TabSheetELU13->Height - ALTO_BARRA, TabSheetELU13->Width);
  ToolBarELU13->Align = ui::Alineacion::alBottom;
}

void TGOLTF1::ToolButtonMyMz1Click() {}

}  // namespace app
