#pragma once
// The main window of the time-dependent analysis: the job's data file is opened (or its base
// typed), and the calculation, the age-adjusted run, the input listing, the totals, the export to
// the non-linear matrix analysis and the result series are run from the menu and from the
// "Opciones" group with "Ejecutar".
//
// A calculation (option 0, "Cálculo > Vasmo", "Cálculo > Trost") can be stopped while it runs:
// "Detener" or the window's close box asks, and the run stops at its next time step as a stopped
// run does (its files removed, its status line "<run> detenido (a petición del usuario): …"), the
// window left open (ui/ejecucion_ventana.hpp). As it starts, the result windows forget what they
// show of the job run before and close (olvida_resultados_vasmo); each says in its caption which
// job its results are of.

#include <string>

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace vasmo_ventanas {

// Shown by "Ejecutar" when there is no job base to run.
inline constexpr const char* kMensajeSinTrabajo = "Indique el archivo de datos (Archivo > Abrir).";

class TVasmoForm1 : public ui::Form {
 public:
  TVasmoForm1();

  ui::Label* Label1;    // the data file opened
  ui::Edit* Edit1;      // the job base: the data file's path without extension
  ui::Button* Button1;  // "Ejecutar"
  ui::Button* Detener;  // enabled while a calculation runs
  ui::StatusBar* StatusBar1;
  ui::RadioGroup* RadioGroup1;  // "Opciones", items 0 to 13
  ui::Memo* Memo1;
  ui::RichEdit* RichEdit1;
  ui::OpenDialog* OpenDialog1;

  ui::MainMenu* MainMenu1;
  ui::MenuItem* Archivo1;
  ui::MenuItem* Abrir1;
  ui::MenuItem* Preproceso1;
  ui::MenuItem* PteVoladizos1;
  ui::MenuItem* Clculo1;
  ui::MenuItem* Vasmo1;
  ui::MenuItem* rost1;
  ui::MenuItem* GeneracinarchivosdeDatos1;
  ui::MenuItem* ReaccionesTotales1;
  ui::MenuItem* Esf1;
  ui::MenuItem* ModeloenMatricialNL1;
  ui::MenuItem* Posproceso1;
  ui::MenuItem* Correccinaflechasdenudosincativos1;
  ui::MenuItem* Resultados1;
  ui::MenuItem* N1;  // "?"
  ui::MenuItem* Ayuda2;
  ui::MenuItem* About1;
  ui::MenuItem* RegsitrodeEdiciones1;

  // The help file of the program.
  std::string HelpFile;

  void FormCreate();
  void Abrir1Click();
  void Button1Click();
  void PteVoladizos1Click();
  void Vasmo1Click();
  void rost1Click();
  void GeneracinarchivosdeDatos1Click();
  void ReaccionesTotales1Click();
  void Esf1Click();
  void ModeloenMatricialNL1Click();
  void Correccinaflechasdenudosincativos1Click();
  void Resultados1Click();
  void Ayuda2Click();
  void RegsitrodeEdiciones1Click();

  // Opens the data file `archivo` as the user gave it (the open dialog's result, or a name typed
  // on the command line in either form; a name without a root is taken in the current folder).
  // A file that does not exist gets "No existe el archivo <name>", one that cannot be read the
  // opener's "Error <code> en la apertura del archivo <name>", the name as the user gave it in the
  // host's form; the job stays as it was and the window does not show that name. Otherwise the
  // job is set from the file's full name (fija_trabajo_vasmo) and shown. True when it opened.
  bool abre_archivo_datos(const std::string& archivo);

 private:
  // The opened job in the window: its file in Label1 and Memo1, its base in Edit1, in the host's
  // form; nothing when there is no job.
  void muestra_trabajo();
  bool creada_ = false;  // FormCreate has run: messages can be shown

  friend bool abre_archivo_datos_vasmo(const std::string& archivo);
};

// The window's one instance (created with the program's windows; nullptr until then).
extern TVasmoForm1* VasmoForm1;

// The data file given on the command line, opened as the window's "Abrir" does
// (TVasmoForm1::abre_archivo_datos). It may be called before the program's windows exist: the
// file is checked at once and the job set or left empty at once, and a message about it is shown
// when the window is created. True when the file opened.
bool abre_archivo_datos_vasmo(const std::string& archivo);

}  // namespace vasmo_ventanas
