#include "joints/marco_uniones.hpp"

#include <string>

#include "joints/modulo_uniones.hpp"

namespace joints {

TFrGoltUniones* FrGoltUniones = nullptr;

TFrGoltUniones::TFrGoltUniones() {
  Name = "FrGoltUniones";
  SetBounds(0, 0, 1000, 700);
}

TFrGoltUniones::~TFrGoltUniones() {
  if (FrGoltUniones == this) FrGoltUniones = nullptr;
}

void TFrGoltUniones::InicializaFrame() {
  if (MiDM1 != nullptr) {
    // The data module stays idle while its tables and lists are being set up.
    MiDM1->UnionCargada = false;
    std::string nombres_perfiles;
    MiDM1->InicializaDatos(nombres_perfiles);
    MiDM1->UnionCargada = true;
  }
  Inicializado = true;
}

}  // namespace joints
