#include "joints/marco_uniones.hpp"

namespace joints {

TFrGoltUniones* FrGoltUniones = nullptr;

TFrGoltUniones::TFrGoltUniones() {
  Name = "FrGoltUniones";
  SetBounds(0, 0, 1000, 700);
}

TFrGoltUniones::~TFrGoltUniones() {
  if (FrGoltUniones == this) FrGoltUniones = nullptr;
}

void TFrGoltUniones::InicializaFrame() { Inicializado = true; }

}  // namespace joints
