// The beam-bridge program's windows and data module in the creation list, and the `golt` names of
// the setting-out calculator and the program, each of which works on the project data file given
// after its name.

#include <string>

#include "bridges/beam/archivo_datos_vigas.hpp"
#include "bridges/beam/ventanas/mensajes_calculo.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_replanteo.hpp"
#include "common/archivos.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace bridges::beam {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila M = registro::TipoFila::ModuloDatos;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

constexpr registro::FilaCreacion FILAS_VIGAS[] = {
    fila_construida<TQVp0RepUTLF, QVp0RepUTLF>("TQVp0RepUTLF", "QVp0RepUTLF", V),
    fila_construida<TDUdUveasF, DUdUveasF>("TDUdUveasF", "DUdUveasF", V),
    fila_construida<TDUdUveDataModule1, DUdUveDataModule1>("TDUdUveDataModule1",
                                                           "DUdUveDataModule1", M),
    fila_construida<TMensajes1, Mensajes1>("TMensajes1", "Mensajes1", V),
};

constexpr registro::ProgramaSuite PROGRAMAS_VIGAS[] = {
    {"replanteo", "QVp0RepUTLF", "DEz0UTL - Cálculo de Datos de Trazado"},
    {"puente-vigas", "DUdUveasF",
     "Módulo DUdUve - Cálculo, Dibujo y Mediciones de Puentes de Vigas"},
};

// The windows' own opening of the file (checked again there, with the same result).
void abre_datos_proyecto_orden(const std::string& archivo) { abre_archivo_datos_proyecto(archivo); }

constexpr registro::ArchivoDePrograma ARCHIVOS_VIGAS[] = {
    {"replanteo", abre_datos_proyecto_orden, mensaje_apertura_archivo, false},
    {"puente-vigas", abre_datos_proyecto_orden, mensaje_apertura_archivo, false},
};

}  // namespace

}  // namespace bridges::beam

namespace registro {

const RegistroBiblioteca& registro_beam_ventanas() {
  static const RegistroBiblioteca r{.filas = bridges::beam::FILAS_VIGAS,
                                    .programas = bridges::beam::PROGRAMAS_VIGAS,
                                    .archivos = bridges::beam::ARCHIVOS_VIGAS};
  return r;
}

}  // namespace registro
