// The main window's "Uniones" menu: the bolted-joint frame of the page "Uniones Atorn".

#include "app/golt_f1.hpp"
#include "joints/marco_uniones.hpp"

namespace app {

void TGOLTF1::Uniones1Click() {
  if (joints::FrGoltUniones == nullptr) {
    auto* marco = crea<joints::TFrGoltUniones>("FrGoltUniones", UnionesA, 0, 0, UnionesA->Width,
                                               UnionesA->Height);
    marco->Align = ui::Alineacion::alClient;
    joints::FrGoltUniones = marco;
    marco->InicializaFrame();
  }
  MarcaPestanasPagina(CodigoMarcas::PageControl4);
}

}  // namespace app
