#pragma once
// The abutment program's auxiliary files window "Archivos Auxiliares" (QVpdForm3): each item opens
// one file of the last run in the suite's text editor window (report/ventanas/editor_texto.hpp),
// the file being BaseObra followed by the item's suffix:
// - "Archivos de Armadura", per abutment k = 1, 2: "medk.tmp1" (bar assignment), "medk.tmp"
//   (setting-out), "medk.des" (cutting schedule), "medk.med" (measurement), "medk.txt" (summary),
//   "_k.pto" (the drawing's points);
// - "Archivos de Datos": the project's point file ArchivoDatos, then the deck setting-out files
//   ".re0" … ".re6" (names match whatever the case, as the deck readers find them);
// - the buttons: "1barra.aux", "2barra.aux", "1.resum", "2.resum".
// A file that is not there gets the editor's message and the editor stays as it was.

#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"

class TQVpdForm3 : public ui::Form {
 public:
  TQVpdForm3();

  ui::RadioGroup* RadioGroup1;  // "Archivos de Armadura"
  ui::RadioGroup* RadioGroup2;  // "Archivos de Datos"
  ui::RadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
  ui::Button* Button1;  // "Continuar"

  void RadioGroup1Click();
  void RadioGroup2Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void Button1Click();

  // The file item `i` (from 0) of each radio group opens ("" when none).
  static std::string archivo_armadura(int i);
  static std::string archivo_datos(int i);

 private:
  void elige_boton(ui::RadioButton* boton, const std::string& sufijo);
};

extern TQVpdForm3* QVpdForm3;
