// The twin-girder program's windows in the creation list (its main window is created twice), and
// `golt bijacena`, which opens the job file named after it as "Abrir" does.

#include "bridges/twin_girder/ventanas/elegir_seccion_bj.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"
#include "common/archivos.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace bridges::twin_girder {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

constexpr registro::FilaCreacion FILAS_BIJACENA[] = {
    fila_construida<TFichaGeneralDIdOD, FichaGeneralDIdOD>("TFichaGeneralDIdOD",
                                                           "FichaGeneralDIdOD", V),
    fila_construida<TFichaPreproceso, FichaPreproceso>("TFichaPreproceso", "FichaPreproceso", V),
    fila_construida<TFichaELU, FichaELU>("TFichaELU", "FichaELU", V),
    fila_construida<TFichaResultados, FichaResultados>("TFichaResultados", "FichaResultados", V),
    fila_construida<TFichaELS, FichaELS>("TFichaELS", "FichaELS", V),
    fila_construida<TElegirSec, ElegirSec>("TElegirSec", "ElegirSec", V),
    fila_construida<TFichaGeneralDIdOD, FichaGeneralDIdOD>("TFichaGeneralDIdOD",
                                                           "FichaGeneralDIdOD", V),
};

constexpr registro::ProgramaSuite PROGRAMAS_BIJACENA[] = {
    {"bijacena", "FichaGeneralDIdOD", "SISTEMA RUd - ZIZIZODU RApBJ ED 1.03 - Fecha: 25.05.2005"},
};

// A job that cannot be read is told, and the window opens without it (it opens jobs itself).
constexpr registro::ArchivoDePrograma ARCHIVOS_BIJACENA[] = {
    {"bijacena", fija_obra_orden_bj, mensaje_apertura_archivo, true},
};

}  // namespace

}  // namespace bridges::twin_girder

namespace registro {

const RegistroBiblioteca& registro_twin_girder_ventanas() {
  static const RegistroBiblioteca r{.filas = bridges::twin_girder::FILAS_BIJACENA,
                                    .programas = bridges::twin_girder::PROGRAMAS_BIJACENA,
                                    .archivos = bridges::twin_girder::ARCHIVOS_BIJACENA};
  return r;
}

}  // namespace registro
