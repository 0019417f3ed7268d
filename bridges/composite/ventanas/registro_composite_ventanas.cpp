// The composite-bridge program's windows in the creation list (the section dialog "Form9" is
// created twice), and the `golt` names of its main window, the result-summing window and the
// graphic results window. `golt zevu <archivo>` opens the job of that data file.

#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"
#include "bridges/composite/ventanas/fase_pc_zevu.hpp"
#include "bridges/composite/ventanas/form3_zevu.hpp"
#include "bridges/composite/ventanas/resultados_graficos_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/suma_km2.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "bridges/composite/ventanas/visor_listados_zevu.hpp"
#include "common/archivos.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace bridges::composite {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

constexpr registro::FilaCreacion FILAS_ZEVU[] = {
    fila_construida<TResRUd2, ResRUd2>("TResRUd2", "ResRUd2", V),
    fila_construida<TFasePCQVp2F, FasePCQVp2F>("TFasePCQVp2F", "FasePCQVp2F", V),
    fila_construida<TQVpZEVU1Form1, QVpZEVU1Form1>("TQVpZEVU1Form1", "QVpZEVU1Form1", V),
    fila_construida<TQVpZEVUForm3, QVpZEVUForm3>("TQVpZEVUForm3", "QVpZEVUForm3", V),
    fila_construida<TQVpZEVUForm6, QVpZEVUForm6>("TQVpZEVUForm6", "QVpZEVUForm6", V),
    fila_construida<TQVpZEVU2Res, QVpZEVU2Res>("TQVpZEVU2Res", "QVpZEVU2Res", V),
    fila_construida<TQVpZEVU8Form8, QVpZEVU8Form8>("TQVpZEVU8Form8", "QVpZEVU8Form8", V),
    fila_construida<TQVpZEVU9Form9, QVpZEVU9Form9>("TQVpZEVU9Form9", "QVpZEVU9Form9", V),
    fila_construida<TQVpZEVU10Form10, QVpZEVU10Form10>("TQVpZEVU10Form10", "QVpZEVU10Form10", V),
    fila_construida<TQVpZEVU11Form11, QVpZEVU11Form11>("TQVpZEVU11Form11", "QVpZEVU11Form11", V),
    fila_construida<TQVpZEVU4Form4, QVpZEVU4Form4>("TQVpZEVU4Form4", "QVpZEVU4Form4", V),
    fila_construida<TQVpZEVU5Form5, QVpZEVU5Form5>("TQVpZEVU5Form5", "QVpZEVU5Form5", V),
    fila_construida<TFormSumaKM2, FormSumaKM2>("TFormSumaKM2", "FormSumaKM2", V),
    fila_construida<TQVpZEVU9Form9, QVpZEVU9Form9>("TQVpZEVU9Form9", "QVpZEVU9Form9", V),
};

constexpr registro::ProgramaSuite PROGRAMAS_ZEVU[] = {
    {"zevu", "QVpZEVU1Form1", "RUd - Cálculo de Puentes - Módulo ZEVU ED1 25.11.2003"},
    {"suma-km2", "FormSumaKM2", "Suma KM2"},
    {"resultados-graficos", "ResRUd2", "ZIR3-V3 - RESULTADOS GRAFICOS"},
};

// The data file is checked when it is given; the window opens it when it is shown.
constexpr registro::ArchivoDePrograma ARCHIVOS_ZEVU[] = {
    {"zevu", fija_obra_inicial_zevu, mensaje_apertura_archivo, false},
};

}  // namespace

}  // namespace bridges::composite

namespace registro {

const RegistroBiblioteca& registro_composite_ventanas() {
  static const RegistroBiblioteca r{.filas = bridges::composite::FILAS_ZEVU,
                                    .programas = bridges::composite::PROGRAMAS_ZEVU,
                                    .archivos = bridges::composite::ARCHIVOS_ZEVU,
                                    .reinicia = bridges::composite::reinicia_obra_inicial_zevu};
  return r;
}

}  // namespace registro
