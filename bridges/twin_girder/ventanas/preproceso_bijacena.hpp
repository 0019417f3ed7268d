#pragma once
// The twin-girder pre-processor window, "Preproceso": the five steps of the pre-processor for the
// job open in the main window, all at once ("Ejecutar Todo") or the ones checked, always in the
// order sections, 3D model, load cases, time-dependent effects, envelopes (each step reads what
// the steps before it wrote). "Ejecutar" first reads "**DATOS_GENERALES" (a malformed block stops
// before anything is written) and writes the general data listing, whatever is checked.
//
// The time-dependent step needs the creep forces of a first analysis by the frame program: it and
// "Ejecutar Todo" are offered only while the converted table OUT/MOMENTOS_TrostDiferido.txt of the
// job's folder exists (checked on every showing and after every run of single steps).
//
// Check boxes: checking "Ejecutar Todo" disables the five step boxes and unchecking it enables
// them again; "Ejecutar" is enabled while a box is checked (a step box's click looks at the step
// boxes only). Every box that ran is unchecked, which runs its click handler, so after a run
// "Ejecutar" is disabled again. The boxes keep their states between showings.
//
// The steps report in the main window's status bars (StatusBar2 the step, StatusBar1 the action).

#include <functional>
#include <string>
#include <vector>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace bridges::twin_girder {

// The marker of the time-dependent step: CarpetaKalmor + "/" + NombreObra +
// ".K4P/OUT/MOMENTOS_TrostDiferido.txt".
std::string marcador_diferidos_bj();

// One step of a window of check boxes: its box and what it runs.
struct PasoCasillaBJ {
  ui::CheckBox* casilla;
  std::function<void()> ejecuta;
};
// With `todo` checked, every step in order and then `todo` unchecked (true); otherwise each
// checked step in order, its box unchecked once it has run (false).
bool ejecuta_pasos_marcados_bj(ui::CheckBox& todo, const std::vector<PasoCasillaBJ>& pasos);
// The click rules of such a window. "Ejecutar Todo" clicked: the step boxes enabled only while it
// is unchecked, "Ejecutar" enabled (and focused) while any box is checked. A step box clicked:
// "Ejecutar" enabled (and focused) while a step box is checked.
void pulsa_ejecutar_todo_bj(ui::CheckBox& todo, const std::vector<ui::CheckBox*>& pasos,
                            ui::Button& ejecutar);
void pulsa_casilla_paso_bj(const std::vector<ui::CheckBox*>& pasos, ui::Button& ejecutar);

class TFichaPreproceso : public ui::Form {
 public:
  TFichaPreproceso();

  ui::MainMenu* MainMenu1;
  ui::MenuItem* Archivo1;
  ui::MenuItem* Salir1;
  ui::CheckBox* CheckBox1;  // "Ejecutar Todo"
  ui::CheckBox* CheckBox2;  // "Secciones"
  ui::CheckBox* CheckBox3;  // "Modelo 3D"
  ui::CheckBox* CheckBox4;  // "Hipótesis de carga"
  ui::CheckBox* CheckBox5;  // "Efectos Diferidos"
  ui::CheckBox* CheckBox6;  // "Envolventes"
  ui::Button* Button1;      // "Ejecutar"

  // Offers the time-dependent step and "Ejecutar Todo" by the marker, then shows the window
  // modally; returns when it is closed.
  void Muestra();
  void Button1Click();
  void CheckBox1Click();
  // The click of any of the five step boxes.
  void CheckBoxPasoClick();
  void Salir1Click();
};

// The window's instance (nullptr until it is created at start-up).
extern TFichaPreproceso* FichaPreproceso;

}  // namespace bridges::twin_girder
