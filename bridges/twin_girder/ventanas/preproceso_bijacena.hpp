#pragma once
// The twin-girder pre-processor window, "Preproceso": the five steps of the pre-processor for the
// job open in the main window, all at once ("Ejecutar Todo") or the ones checked, always in the
// order sections, 3D model, load cases, time-dependent effects, envelopes (each step reads what
// the steps before it wrote). "Ejecutar" first reads "**DATOS_GENERALES" (a malformed block stops
// before anything is written) and writes the general data listing, whatever is checked.
//
// The time-dependent step needs the creep forces of a first analysis by the frame program: it and
// "Ejecutar Todo" are offered only while the converted table OUT/MOMENTOS_TrostDiferido.txt of the
// job's folder exists (checked on every showing, after every run and when "Ejecutar Todo" is
// unchecked).
//
// "Ejecutar" runs as every command of the program does (ejecucion_bj.hpp): it first checks the
// files the chosen steps read and the steps before them in the run do not write (the setting-out,
// the section tables, the bar listing of the model, the creep forces, the project file of
// "**OPC") and names the first one missing; a step that refuses its data ends the run there, and
// a run that stops leaves none of its files and says so in StatusBar2.
//
// The check boxes follow the rules of the windows of steps (lista_pasos_bj.hpp); they keep their
// states between showings.
//
// The steps report in the main window's status bars (StatusBar2 the step, StatusBar1 the action).

#include <string>
#include <vector>

#include "bridges/twin_girder/ventanas/ejecucion_bj.hpp"
#include "bridges/twin_girder/ventanas/lista_pasos_bj.hpp"
#include "ui/controles.hpp"

namespace bridges::twin_girder {

// The marker of the time-dependent step: CarpetaKalmor + "/" + NombreObra +
// ".K4P/OUT/MOMENTOS_TrostDiferido.txt".
std::string marcador_diferidos_bj();

// The command's name in its messages and in the closing line of a stop.
inline constexpr const char* kOrdenPreprocesoBJ = "Preproceso";

// The files a run of the steps chosen reads and no step before it in the run writes, in order.
std::vector<ArchivoNecesarioBJ> necesarios_preproceso_bj(bool secciones, bool modelo,
                                                         bool hipotesis, bool diferidos,
                                                         bool envolventes);

class TFichaPreproceso : public TFichaPasosBJ {
 public:
  TFichaPreproceso();

  ui::CheckBox* CheckBox2;  // "Secciones"
  ui::CheckBox* CheckBox3;  // "Modelo 3D"
  ui::CheckBox* CheckBox4;  // "Hipótesis de carga"
  ui::CheckBox* CheckBox5;  // "Efectos Diferidos"
  ui::CheckBox* CheckBox6;  // "Envolventes"

  // Offers the time-dependent step and "Ejecutar Todo" by the marker, then shows the window
  // modally; returns when it is closed.
  void Muestra();
  void Button1Click() override;
  // Enables the step boxes, "Efectos Diferidos" and "Ejecutar Todo" only by the marker.
  void aplica_disponibles() override;

 private:
  // The run itself: the check of the files read, the general data, the listing and the steps.
  void ejecuta_preproceso();
};

// The window's instance (nullptr until it is created at start-up).
extern TFichaPreproceso* FichaPreproceso;

}  // namespace bridges::twin_girder
