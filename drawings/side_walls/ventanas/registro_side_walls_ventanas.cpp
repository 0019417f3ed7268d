// The side-wall drawing program: its windows in the creation list, and its run joining the drawing
// suite's menu at start-up.

#include "drawings/side_walls/crea_muros.hpp"
#include "drawings/side_walls/ventanas/archivos_dxf_muros_ventana.hpp"
#include "drawings/side_walls/ventanas/ayuda_muros_ventana.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

constexpr registro::FilaCreacion FILAS_ALETAS[] = {
    fila_construida<TQVpdForm7, QVpdForm7>("TQVpdForm7", "QVpdForm7", V),
    fila_construida<TFormMuro, FormMuro>("TFormMuro", "FormMuro", V),
};

}  // namespace

namespace registro {

const RegistroBiblioteca& registro_side_walls_ventanas() {
  static const RegistroBiblioteca r{
      .filas = FILAS_ALETAS, .programas = {}, .archivos = {}, .instala = instala_programa_muros};
  return r;
}

}  // namespace registro
