// The joints' data module in the creation list (the handbook's joints page opens their frames).

#include "joints/modulo_uniones.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace joints {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila M = registro::TipoFila::ModuloDatos;

constexpr registro::FilaCreacion FILAS_UNIONES[] = {
    fila_construida<TMiDM1, MiDM1>("TMiDM1", "MiDM1", M),
};

}  // namespace

}  // namespace joints

namespace registro {

const RegistroBiblioteca& registro_joints_ventanas() {
  static const RegistroBiblioteca r{.filas = joints::FILAS_UNIONES};
  return r;
}

}  // namespace registro
