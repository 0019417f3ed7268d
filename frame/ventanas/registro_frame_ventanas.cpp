// The frame analysis's windows in the creation list, and the `golt` names of the non-linear
// analysis and its result windows, each of which works on the model file given after its name.

#include <string>

#include "frame/nolineal/trabajo_nl.hpp"
#include "frame/ventanas/matnl_form.hpp"
#include "frame/ventanas/resultados_nl_f.hpp"
#include "frame/ventanas/sistema_ecuaciones_f.hpp"
#include "frame/ventanas/vasmo_envol.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace frame_ventanas {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

// Each row ties a window class to its global variable and repeats both names as text. The second
// text is the key that PROGRAMAS_PORTICO uses, so a renamed window has to change in both tables.
// SistEcLinF has a row here but no program.
constexpr registro::FilaCreacion FILAS_PORTICO[] = {
    fila_construida<TSistEcLinF, SistEcLinF>("TSistEcLinF", "SistEcLinF", V),
    fila_construida<TVasmoEnvol, VasmoEnvol>("TVasmoEnvol", "VasmoEnvol", V),
    fila_construida<TConvergenciaMatF, ConvergenciaMatF>("TConvergenciaMatF", "ConvergenciaMatF",
                                                         V),
    fila_construida<TDeformacionesF, DeformacionesF>("TDeformacionesF", "DeformacionesF", V),
    fila_construida<TMatNLDesplNudo1, MatNLDesplNudo1>("TMatNLDesplNudo1", "MatNLDesplNudo1", V),
    fila_construida<TMatNLForm1, MatNLForm1>("TMatNLForm1", "MatNLForm1", V),
};

// The second text has to match a row of FILAS_PORTICO: "convergencia" leads to "ConvergenciaMatF",
// the third row there.
constexpr registro::ProgramaSuite PROGRAMAS_PORTICO[] = {
    {"matricial-no-lineal", "MatNLForm1", "Matricial No Lineal"},
    {"envolventes-no-lineal", "VasmoEnvol", "VasmoEnvol"},
    {"desplazamientos-nudo", "MatNLDesplNudo1", "Desplazamientos de un nudo"},
    {"convergencia", "ConvergenciaMatF", "ESTUDIO DE LA CONVERGENCIA"},
    {"deformaciones", "DeformacionesF", "Deformaciones"},
};

void abre_modelo_orden(const std::string& archivo) { abre_modelo_nl(archivo); }

// Matched to PROGRAMAS_PORTICO by the command name, so a new program that works on a model needs a
// row in both tables. The five rows share one opener and one message function.
constexpr registro::ArchivoDePrograma ARCHIVOS_PORTICO[] = {
    {"matricial-no-lineal", abre_modelo_orden, mensaje_modelo_nl, false},
    {"envolventes-no-lineal", abre_modelo_orden, mensaje_modelo_nl, false},
    {"desplazamientos-nudo", abre_modelo_orden, mensaje_modelo_nl, false},
    {"convergencia", abre_modelo_orden, mensaje_modelo_nl, false},
    {"deformaciones", abre_modelo_orden, mensaje_modelo_nl, false},
};

}  // namespace

}  // namespace frame_ventanas

namespace registro {

const RegistroBiblioteca& registro_frame_ventanas() {
  // Built on the first call and kept for the rest of the run, so the reference returned stays
  // valid. The three tables have static storage too, and nothing the record refers to can go out
  // of scope.
  static const RegistroBiblioteca r{.filas = frame_ventanas::FILAS_PORTICO,
                                    .programas = frame_ventanas::PROGRAMAS_PORTICO,
                                    .archivos = frame_ventanas::ARCHIVOS_PORTICO};
  return r;
}

}  // namespace registro
