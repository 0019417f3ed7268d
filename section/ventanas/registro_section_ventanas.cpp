// The section model's windows in the creation list, and `golt analisis-seccional`.

#include "section/ventanas/analisis_seccion_f.hpp"
#include "section/ventanas/ventana_iz_zeb.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace section_ventanas {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

// The first row needs the keyword class because the type and the object after it share one name,
// and the object would otherwise hide the type.
constexpr registro::FilaCreacion FILAS_SECCION[] = {
    fila_construida<class RURuRarevaviDada, RURuRarevaviDada>("RURuRarevaviDada",
                                                              "RURuRarevaviDada", V),
    fila_construida<TAnalisisSecF, AnalisisSecF>("TAnalisisSecF", "AnalisisSecF", V),
};

// The second text repeats the name in the TAnalisisSecF row above, so a rename must change both.
constexpr registro::ProgramaSuite PROGRAMAS_SECCION[] = {
    {"analisis-seccional", "AnalisisSecF", "Análisis Seccional"},
};

}  // namespace

}  // namespace section_ventanas

namespace registro {

const RegistroBiblioteca& registro_section_ventanas() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const RegistroBiblioteca r{.filas = section_ventanas::FILAS_SECCION,
                                    .programas = section_ventanas::PROGRAMAS_SECCION};
  return r;
}

}  // namespace registro
