// The report programs' windows in the creation list, and their `golt` names: the text editor
// (which opens the file given after its name), the calibration, the validation, the result
// viewers and the report manager.

#include <string>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "report/ventanas/calibracion.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "report/ventanas/gestor_memorias.hpp"
#include "report/ventanas/visores_resultados.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace report {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

// The class and its instance variable are template arguments, and both are repeated as text. The
// second text is the key by which PROGRAMAS_INFORMES refers to a window, so a renaming must reach
// both tables.
constexpr registro::FilaCreacion FILAS_INFORMES[] = {
    fila_construida<TResultadosRUdC, ResultadosRUdC>("TResultadosRUdC", "ResultadosRUdC", V),
    fila_construida<TResultadosDEz0, ResultadosDEz0>("TResultadosDEz0", "ResultadosDEz0", V),
    fila_construida<TResultadosDEz0Vigas, ResultadosDEz0Vigas>("TResultadosDEz0Vigas",
                                                               "ResultadosDEz0Vigas", V),
    fila_construida<TResRUdC, ResRUdC>("TResRUdC", "ResRUdC", V),
    fila_construida<TResultadpsNumRUd2F, ResultadpsNumRUd2F>("TResultadpsNumRUd2F",
                                                             "ResultadpsNumRUd2F", V),
    fila_construida<TCalibrarForm, CalibrarForm>("TCalibrarForm", "CalibrarForm", V),
    fila_construida<TQVpValidacion, QVpValidacion>("TQVpValidacion", "QVpValidacion", V),
    fila_construida<TMainForm, MainForm>("TMainForm", "MainForm", V),
    fila_construida<TAboutBox, AboutBox>("TAboutBox", "AboutBox", V),
    fila_construida<TGestorDeMemorias, GestorDeMemorias>("TGestorDeMemorias", "GestorDeMemorias",
                                                         V),
};

// The middle text must be spelled exactly as in FILAS_INFORMES: "zuzi" leads to "ResRUdC", and
// "ResultadpsNumRUd2F" keeps its odd spelling in both. AboutBox has a row there but no program
// here.
constexpr registro::ProgramaSuite PROGRAMAS_INFORMES[] = {
    {"editor", "MainForm", "Editor ZOri8"},
    {"calibrar", "CalibrarForm", "Calibrar Archivos"},
    {"validacion", "QVpValidacion", "Validación"},
    {"resultados", "ResultadosRUdC", "RESULTADOS POR PANTALLA"},
    {"resultados-num", "ResultadpsNumRUd2F", "ResultadpsNumRUd2F"},
    {"zuzi", "ResRUdC", "ZUZI - RESULTADOS POR PANTALLA"},
    {"replanteo-vigas", "ResultadosDEz0Vigas", "Resultados Replanteo Puente de Vigas"},
    {"puente-losa", "ResultadosDEz0", "DUV0U3 - RESULTADOS POR PANTALLA - PUENTE LOSA"},
    {"memorias", "GestorDeMemorias", "Gestor de Memorias"},
};

// The editor's message for a file it cannot read.
std::string mensaje_editor(int codigo, const std::string& archivo) {
  // The ErrorES is built for its text and not thrown; the returned string takes its own copy
  // before the temporary is destroyed.
  return ErrorES(codigo, ruta_pantalla(archivo)).what();
}

// Being a plain function, it can stand by address in the constexpr table below. The name is kept
// in a global, so a second call replaces the first one's file.
void fija_archivo_editor(const std::string& archivo) { ArchivoLineaOrdenes = archivo; }

// The first text repeats the program's name from PROGRAMAS_INFORMES; "editor" is the one program
// here that has a row.
constexpr registro::ArchivoDePrograma ARCHIVOS_INFORMES[] = {
    {"editor", fija_archivo_editor, mensaje_editor, true},
};

}  // namespace

}  // namespace report

namespace registro {

// The tables sit in an unnamed namespace, so this function is how other source files reach them.
const RegistroBiblioteca& registro_report_ventanas() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls give the same object. The tables have static storage too. Designated
  // initialisers must follow the order in which RegistroBiblioteca declares its members.
  static const RegistroBiblioteca r{.filas = report::FILAS_INFORMES,
                                    .programas = report::PROGRAMAS_INFORMES,
                                    .archivos = report::ARCHIVOS_INFORMES};
  return r;
}

}  // namespace registro
