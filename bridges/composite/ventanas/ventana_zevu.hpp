#pragma once
// The composite (steel-concrete) bridge program's main window. "Archivo / Abrir" makes a bridge
// data file the job (preproceso_zevu.hpp); "Preproceso / Ejecutar" runs the pre-process on it,
// its progress in the window's status bar and log and in the shared results window. The checks of
// "Posproceso" and the result windows of "Resultados" stand in the menus, not yet enabled.
//
// The pre-process needs a job opened in this window: before one is, "Ejecutar" says so and runs
// nothing. A cancelled open dialog leaves the job that was open.

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace bridges::composite {

// Shown by "Ejecutar" before a job is opened.
inline constexpr const char* kMensajeSinObraZevu =
    "Abra primero el archivo de datos de la obra (Archivo > Abrir).";

class TQVpZEVU1Form1 : public ui::Form {
 public:
  TQVpZEVU1Form1();

  ui::MainMenu* MainMenu1;
  ui::RichEdit* DBRichEdit1;  // the text of the opened data file
  ui::OpenDialog* OpenDialog1;
  ui::SaveDialog* SaveDialog1;
  ui::StatusBar* StatusBar1;
  ui::Label* Label1;        // "Obra: " and the opened file
  ui::CheckBox* CheckBox1;  // "Leer Datos de REJ en lugar de RE1": the setting-out is always ".RE1"
  ui::Label* Label6;
  ui::Label* Label5;
  ui::Label* Label4;
  ui::StatusBar* StatusBar2;  // "Mensaje: " progress texts of the readers and writers
  ui::Memo* Memo1;
  ui::RichEdit* RichEdit1;  // progress log of the deck-model reading

  // "Archivo"
  ui::MenuItem* Archivo1;
  ui::MenuItem* Abrir1;
  // "Preproceso"
  ui::MenuItem* Preproceso1;
  ui::MenuItem* Ejecutar1;
  // "Posproceso"
  ui::MenuItem* Posproceso1;
  ui::MenuItem* Clculo1;  // "Calcular ELU+ELS+Contraflechas"
  ui::MenuItem* ELS1;
  ui::MenuItem* ensiones1;  // "Plastificaciones locales"
  ui::MenuItem* Fisuracin1;
  ui::MenuItem* Deformaciones1;
  ui::MenuItem* DeformacionesdelAlma1;
  ui::MenuItem* Vibraciones1;
  ui::MenuItem* Todo1;  // does nothing
  ui::MenuItem* ELU1;
  ui::MenuItem* Flexin1;
  ui::MenuItem* CortanteyTorsin1;
  ui::MenuItem* Contraflechas1;
  ui::MenuItem* Anlisisdeunaseccin1;
  ui::MenuItem* IntrroducirSeccin1;  // "Elegir Sección"
  ui::MenuItem* N1;                  // "Inicializar Sección"
  ui::MenuItem* Grficodelaseccin1;
  ui::MenuItem* ClculoEstadoTensional1;
  ui::MenuItem* DiagramaMomentoCurvatura1;
  ui::MenuItem* Anularelalma1;
  ui::MenuItem* Seleccionarseccin1;
  ui::MenuItem* SeccinEntera1;
  ui::MenuItem* Cortanteltimo1;
  ui::MenuItem* InteraccinNMy1;
  ui::MenuItem* VisualizareelEstadodelaSeccin1;
  ui::MenuItem* ClculodelmomentodeagotamientodelaSeccin1;
  ui::MenuItem* CambioEcConstHormign1;
  // "Resultados"
  ui::MenuItem* Resultados1;
  ui::MenuItem* ResultadosGrficos1;
  ui::MenuItem* ResultadosNumricos1;

  void Abrir1Click();
  void Ejecutar1Click();

  // Whether a job has been opened in this window.
  bool obra_abierta() const { return obra_abierta_; }

 private:
  bool obra_abierta_ = false;
};

// The window's one instance (created with the program's windows; nullptr until then).
extern TQVpZEVU1Form1* QVpZEVU1Form1;

}  // namespace bridges::composite
