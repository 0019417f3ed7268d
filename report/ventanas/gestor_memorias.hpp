#pragma once
// The report manager window: it lists the report configuration of the project, or the
// installation's (report/configuracion_memoria.hpp).

#include <string>

#include "report/configuracion_memoria.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace report {

// The window "Gestor de Memorias": reads the project's configuration, or the installation's, and
// lists it. Only "Indice" > "Leer Archivo" does something: the listing is read-only (nothing could
// save an edit of it), and the other controls, which have no action, stand disabled.
class TGestorDeMemorias : public ui::Form {
 public:
  TGestorDeMemorias();

  ui::MainMenu* MainMenu1;
  ui::MenuItem* Indice1;                  // "Indice"
  ui::MenuItem* LeerArchivo1;             // "Leer Archivo"
  ui::MenuItem* GrabarArchivoModificado1;  // "Grabar Archivo Modificado"
  ui::MenuItem* ApSiguiente1;             // "Ap. Siguiente"
  ui::MenuItem* ApAnterior1;              // "Ap Anterior"
  ui::Memo* Memo1;                        // the listing
  ui::Label* Label1;                      // "Apartado"
  ui::Edit* Edit1;                        // section title
  ui::Label* Label2;                      // "Nivel"
  ui::Edit* Edit2;                        // level
  ui::Label* Label3;                      // "Anejo"
  ui::Edit* Edit3;                        // annex
  ui::CheckBox* CheckBox1;                // "Cálculo con RUd"
  ui::ListBox* ListBox1;                  // files of the section
  ui::ListBox* ListBox2;                  // files available
  ui::SpeedButton* SpeedButton1;          // "<<"
  ui::SpeedButton* SpeedButton2;          // ">>"

  TMemoria Memoria;  // the configuration, refilled by every reading

  // "Leer Archivo": reads the configuration and lists it in Memo1 (a section per line: its dots,
  // a blank and its title; each file on its own line after five blanks).
  void LeerArchivo1Click();
};

// The window's instance. It has the class's name without its "T".
extern TGestorDeMemorias* GestorDeMemorias;

}  // namespace report
