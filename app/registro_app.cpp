// The start's own table: the rows of the classes that no library builds yet, so that the order,
// the double creations and the variables hold as they will once they exist.

#include "app/registros.hpp"

namespace app {

namespace {

using registro::fila_pendiente;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;
constexpr registro::TipoFila M = registro::TipoFila::ModuloDatos;

constexpr registro::FilaCreacion FILAS_APP[] = {
    fila_pendiente(4, "TPantallaResTipo", "PantallaResTipo", V),
    fila_pendiente(36, "TQVpdForm6", "QVpdForm6", V),
    fila_pendiente(37, "TQVpdForm4", "QVpdForm4", V),
    fila_pendiente(63, "TSeleccionaSecF", "SeleccionaSecF", V),
    fila_pendiente(71, "TGraficoXYF", "GraficoXYF", V),
    fila_pendiente(86, "TForm1", "Form1", V),
    fila_pendiente(103, "TImageGrande1", "ImageGrande1", V),
    fila_pendiente(104, "TRepPasoInferior1", "RepPasoInferior1", V),
    fila_pendiente(105, "TDataModuleCajF1", "DataModuleCajF1", M),
    fila_pendiente(106, "TFuncionalidades1", "Funcionalidades1", V),
};

}  // namespace

const registro::RegistroBiblioteca& registro_app() {
  static const registro::RegistroBiblioteca r{.filas = FILAS_APP};
  return r;
}

}  // namespace app
