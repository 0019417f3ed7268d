// The start's own table: the rows of the classes that no library builds yet, so that the order,
// the double creations and the variables hold as they will once they exist.

#include "app/registros.hpp"

namespace app {

namespace {

using registro::fila_pendiente;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;
constexpr registro::TipoFila M = registro::TipoFila::ModuloDatos;

constexpr registro::FilaCreacion FILAS_APP[] = {
    fila_pendiente("TPantallaResTipo", "PantallaResTipo", V),
    fila_pendiente("TQVpdForm6", "QVpdForm6", V),
    fila_pendiente("TQVpdForm4", "QVpdForm4", V),
    fila_pendiente("TSeleccionaSecF", "SeleccionaSecF", V),
    fila_pendiente("TGraficoXYF", "GraficoXYF", V),
    fila_pendiente("TForm1", "Form1", V),
    fila_pendiente("TImageGrande1", "ImageGrande1", V),
    fila_pendiente("TRepPasoInferior1", "RepPasoInferior1", V),
    fila_pendiente("TDataModuleCajF1", "DataModuleCajF1", M),
    fila_pendiente("TFuncionalidades1", "Funcionalidades1", V),
};

}  // namespace

const registro::RegistroBiblioteca& registro_app() {
  static const registro::RegistroBiblioteca r{.filas = FILAS_APP};
  return r;
}

}  // namespace app
