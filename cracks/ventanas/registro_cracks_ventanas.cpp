// The crack-test database's windows in the creation list, and `golt fisuras`.

#include "cracks/ventanas/ventana_fisuras.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace cracks {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

constexpr registro::FilaCreacion FILAS_FISURAS[] = {
    fila_construida<TDBFDataSelect, DBFDataSelect>("TDBFDataSelect", "DBFDataSelect", V),
    fila_construida<TAboutF, AboutF>("TAboutF", "AboutF", V),
};

// The second field repeats the object name of the first row in FILAS_FISURAS, so renaming that
// window means changing both.
constexpr registro::ProgramaSuite PROGRAMAS_FISURAS[] = {
    {"fisuras", "DBFDataSelect", "DBF - Base de Datos de Fisuración - Selección de Datos"},
};

}  // namespace

}  // namespace cracks

namespace registro {

// The static is built on the first call and lives until exit, so callers may keep the reference;
// both tables it takes are compile-time constants.
const RegistroBiblioteca& registro_cracks_ventanas() {
  static const RegistroBiblioteca r{.filas = cracks::FILAS_FISURAS,
                                    .programas = cracks::PROGRAMAS_FISURAS};
  return r;
}

}  // namespace registro
