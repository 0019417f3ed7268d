#pragma once
// The result-summing window "Suma KM2": combines frame-program result tables of up to five jobs
// into one table of the same layout. Every input bears the same table name in its own folder:
// the main file (Edit1) and files 2 to 5 (Edit2 … Edit5, each with its operator in RadioGroup1 …
// RadioGroup4: "Nada" not used, "Y" added, "O" larger magnitude). The result is written under
// the same name into the destination folder (Edit6). A folder text is followed directly by the
// table name, so it ends with the separator.
//
// One run (SumaCalculaClick) processes the list's items from the first up to and including the
// selected one; the folders, those items and the operators are then saved in the set-up file of
// the family chosen in RadioGroup5, BaseObra + ".sum" + the family's caption (see
// bridges/composite/suma_tablas_km.hpp for the file and the summing itself). FormShow and
// RadioGroup5Click load that set-up file. The window reads nothing of the deck model.
//
// The fields start empty. The list holds the names of the set-up file; without a set-up file (or
// with one that lists no name) it holds the tables of a known kind found in the main folder, and
// follows that folder as it is typed. "Ejecutar" is enabled once a table is selected and two jobs
// are chosen: the main folder, at least one of files 2 to 5 in use, every file in use with its
// folder, and the destination folder.

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace bridges::composite {

class TFormSumaKM2 : public ui::Form {
 public:
  TFormSumaKM2();

  ui::Label* SumaLabel1;  // "Ruta principal"
  ui::Label* SumaLabel2;  // "Ruta archivo 2"
  ui::Label* SumaLabel3;  // "Ruta archivo 3"
  ui::Label* SumaLabel4;  // "Ruta archivo 4"
  ui::Label* SumaLabel5;  // "Ruta archivo 5"
  ui::Label* SumaLabel6;  // "Ruta archivo destino"
  ui::Label* SumaLabel7;  // "Selecciona archivos"
  ui::Edit* Edit1;        // folder of the main file, always enabled; empty at start
  ui::Edit* Edit2;        // folders of files 2 … 5, enabled while their operator is not "Nada"
  ui::Edit* Edit3;
  ui::Edit* Edit4;
  ui::Edit* Edit5;
  ui::Edit* Edit6;                // destination folder
  ui::RadioGroup* RadioGroup1;    // operator of file 2: "Nada", "Y", "O"
  ui::RadioGroup* RadioGroup2;    // operator of file 3
  ui::RadioGroup* RadioGroup3;    // operator of file 4
  ui::RadioGroup* RadioGroup4;    // operator of file 5
  ui::RadioGroup* RadioGroup5;    // "Archivos tipo": "TI-a", "TI-b", "PL", "PC", "CR"
  ui::ListBox* ListBox1;          // table names, several may be selected
  ui::Button* SumaCalcula;        // "Ejecutar": enabled by actualiza_ejecutar

  void FormShow();
  void RadioGroup5Click();
  void RadioGroup1Click();
  void RadioGroup2Click();
  void RadioGroup3Click();
  void RadioGroup4Click();
  void ListBox1Click();
  void SumaCalculaClick();
  // A path field changed (Edit1 also refreshes a list taken from its folder).
  void EditChange(ui::Edit& campo);
  // "Ejecutar" enabled when a table is selected and the folders of the run are chosen.
  void actualiza_ejecutar();

 private:
  // The list came from the set-up file (true) or from the main folder (false).
  bool lista_de_ajuste_ = false;
  void llena_lista_carpeta();
};

extern TFormSumaKM2* FormSumaKM2;

}  // namespace bridges::composite
