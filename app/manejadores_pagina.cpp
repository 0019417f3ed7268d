// Small handlers of the main window: forwards to other commands, page changes and their tab
// marks, the UC and HD catalogues, the durability detail pictures and "Datos Gen.".

#include "app/golt_f1.hpp"

namespace app {

void TGOLTF1::DisenaManejadoresPagina() {}
void TGOLTF1::uc1Click() {}
void TGOLTF1::UPE1Click() {}
void TGOLTF1::UPN1Click() {}
void TGOLTF1::ToolButton113Click() {}
void TGOLTF1::ToolButtonDisegnoDet2Click() {}
void TGOLTF1::ToolButtonDisegnoDet1Click() {}
void TGOLTF1::TabSheet6Resize() {}
void TGOLTF1::TabSheet7Show() {}
void TGOLTF1::ToolButton12Click() {}
void TGOLTF1::ToolButton19Click() {}
void TGOLTF1::MuestraDetalleDurabilidad(int) {}
void TGOLTF1::DatosGen1Click() {}
void TGOLTF1::DBGrid3EcConstMouseActivate(ui::DBGrid&) {}
void TGOLTF1::PageControl1Change() {}
void TGOLTF1::PageControl2Change() {}
void TGOLTF1::PageControl3Change() {}
void TGOLTF1::PageControl4Change() {}
void TGOLTF1::PageControl5Change() {}
void TGOLTF1::PageControlDurabAcero1Change() {}
void TGOLTF1::PageControlELU1Change() {}
void TGOLTF1::PageControlFuego1Change() {}

}  // namespace app
