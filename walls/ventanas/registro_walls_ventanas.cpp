// The retaining walls' windows in the creation list, and `golt muros`, which works on the project
// data file given after its name.

#include <string>

#include "common/archivos.hpp"
#include "ventanas_comunes/registro_programas.hpp"
#include "walls/ventanas/ventana_muros.hpp"

namespace walls {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

constexpr registro::FilaCreacion FILAS_MUROS[] = {
    fila_construida<TQVpMurosForm1, QVpMurosForm1>("TQVpMurosForm1", "QVpMurosForm1", V),
    fila_construida<TQVpMurosForm2, QVpMurosForm2>("TQVpMurosForm2", "QVpMurosForm2", V),
};

constexpr registro::ProgramaSuite PROGRAMAS_MUROS[] = {
    {"muros", "QVpMurosForm1", "Programa MUROS."},
};

// The window's own opening of the file (checked again there, with the same result).
void abre_datos_muros_orden(const std::string& archivo) { abre_archivo_datos_muros(archivo); }

constexpr registro::ArchivoDePrograma ARCHIVOS_MUROS[] = {
    {"muros", abre_datos_muros_orden, mensaje_apertura_archivo, false},
};

}  // namespace

}  // namespace walls

namespace registro {

const RegistroBiblioteca& registro_walls_ventanas() {
  static const RegistroBiblioteca r{.filas = walls::FILAS_MUROS,
                                    .programas = walls::PROGRAMAS_MUROS,
                                    .archivos = walls::ARCHIVOS_MUROS};
  return r;
}

}  // namespace registro
