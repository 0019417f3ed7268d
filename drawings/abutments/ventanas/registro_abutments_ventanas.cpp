// The abutment drawing program: its windows in the creation list, and its run joining the drawing
// suite's menu at start-up.

#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/abutments/ventanas/archivos_estribos_ventana.hpp"
#include "drawings/abutments/ventanas/datos_estribos_ventana.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

constexpr registro::FilaCreacion FILAS_ESTRIBOS[] = {
    fila_construida<TQVpdForm3, QVpdForm3>("TQVpdForm3", "QVpdForm3", V),
    fila_construida<Tform_secc_bmp, form_secc_bmp>("Tform_secc_bmp", "form_secc_bmp", V),
};

}  // namespace

namespace registro {

const RegistroBiblioteca& registro_abutments_ventanas() {
  static const RegistroBiblioteca r{.filas = FILAS_ESTRIBOS, .instala = instala_programa_estribos};
  return r;
}

}  // namespace registro
