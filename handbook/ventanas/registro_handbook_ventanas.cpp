// The handbook's windows and data modules in the creation list (its main window first: it is the
// application's main form), and its state put back as at program start. `golt` alone opens it.

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/dialogo_proyecto.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/dialogo_aceros.hpp"
#include "handbook/ventanas/materiales/modulo_fuego.hpp"
#include "handbook/ventanas/materiales/resistencia_material.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/eif.hpp"
#include "handbook/ventanas/secciones/herramientas_seccion.hpp"
#include "handbook/ventanas/secciones/pagina_secs_param.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/ventanas_ayuda.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace app {

namespace {

using registro::fila_construida;
// Short names for the two kinds of row, so that the table below keeps its last column narrow: V
// marks a window and M a data module.
constexpr registro::TipoFila V = registro::TipoFila::Ventana;
constexpr registro::TipoFila M = registro::TipoFila::ModuloDatos;

// Each row gives a class and the global pointer of its instance as template arguments, then the
// same two names as text. The text is typed by hand, so a renamed class or global has to be
// changed in both places of its row. The main window's row has to stay at the top when rows are
// added or moved.
constexpr registro::FilaCreacion FILAS_PRONTUARIO[] = {
    fila_construida<TGOLTF1, GOLTF1>("TGOLTF1", "GOLTF1", V),
    fila_construida<TGOLTProjectDialog1, GOLTProjectDialog1>("TGOLTProjectDialog1",
                                                             "GOLTProjectDialog1", V),
    fila_construida<TConfigF, ConfigF>("TConfigF", "ConfigF", V),
    fila_construida<TResistenciaMaterial, ResistenciaMaterial>("TResistenciaMaterial",
                                                               "ResistenciaMaterial", V),
    fila_construida<TTRForm1, TRForm1>("TTRForm1", "TRForm1", V),
    fila_construida<TInputAcerosF1, InputAcerosF1>("TInputAcerosF1", "InputAcerosF1", V),
    fila_construida<TDataModule1, DataModule1>("TDataModule1", "DataModule1", M),
    fila_construida<TEIF, EIF>("TEIF", "EIF", V),
    fila_construida<TDataModuleFuegoF1, DataModuleFuegoF1>("TDataModuleFuegoF1",
                                                           "DataModuleFuegoF1", M),
    fila_construida<TAcercaDe1, AcercaDe1>("TAcercaDe1", "AcercaDe1", V),
    fila_construida<TDMGolt1, DMGolt1>("TDMGolt1", "DMGolt1", M),
    fila_construida<TCreditos1F, Creditos1F>("TCreditos1F", "Creditos1F", V),
    fila_construida<TDepurar1, Depurar1>("TDepurar1", "Depurar1", V),
    fila_construida<TRegistroEdiciones1, RegistroEdiciones1>("TRegistroEdiciones1",
                                                             "RegistroEdiciones1", V),
};

// The handbook's state lives with its windows: a new start finds it as the first did.
void reinicia_prontuario() {
  // These four calls put back state that is kept elsewhere; the assignments after them cover the
  // project globals one by one. A new project global that must not outlive a restart needs its own
  // line here.
  reinicia_estado_golt();
  reinicia_arranque_golt();
  reinicia_pagina_secs_param();
  reinicia_secciones_golt();
  NombreProyecto.clear();
  CarpetaProyectoActual.clear();
  TituloProyecto.clear();
  // ProyectoListo sets this to 1 once a project is open, so it goes back to 0 together with the
  // emptied name, folder and title.
  ProyectoAbierto = 0;
  EtiquetaProyecto = "Proyecto:";
  // The label ends in a blank, and texto_panel_archivo adds one only when it is absent, so the
  // panel reads "Archivo: " and the path with a single blank.
  EtiquetaArchivo = "Archivo: ";
  MensajesUniones.Clear();
}

}  // namespace

}  // namespace app

namespace registro {

// The table and the reset function travel together in one record. It is a local static, built on
// the first call, so the reference returned stays valid for later callers and does not depend on
// the start order of other globals.
const RegistroBiblioteca& registro_handbook_ventanas() {
  static const RegistroBiblioteca r{.filas = app::FILAS_PRONTUARIO,
                                    .reinicia = app::reinicia_prontuario};
  return r;
}

}  // namespace registro
