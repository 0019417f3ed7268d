#pragma once
// The pavilion bridge window (rib and window members): the names of its forces and sections
// tables and the codes that pick one section and its load cases from them ("Concepto"/"Valor"
// list), the two tables shown as text ("Archivos"), and "Calculo" › "Tensiones una Seccion",
// which reads the section and its load cases (tools/puente_pabellon.hpp). The grid and the list
// of result kinds wait for the stress check, which is not built: the grid stays empty.
//
// Value list rows read (from 1): 1 the forces table, 2 the sections table, 3 the section code,
// 6 the forces code; the other rows are read by nothing.

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace tools {

inline constexpr const char* kTituloPuentePabellon =
    "Puente Pabellón - Comprobación Tensiones de Von Mises Costilla-Ventana";

class TPtePabellonF : public ui::Form {
 public:
  TPtePabellonF();

  ui::MainMenu* MainMenu1;
  ui::MenuItem* Archivos1;
  ui::MenuItem* Calculo1;
  ui::MenuItem* ensionesunaSeccion1;  // "Tensiones una Seccion"
  ui::ValueListEditor* ValueListEditor1;
  ui::RichEdit* RichEdit1;  // the forces table
  ui::RichEdit* RichEdit2;  // the sections table
  ui::StringGrid* StringGrid1;
  ui::CheckListBox* CheckListBox1;
  ui::OpenDialog* OpenDialog1;

  // Shows the text views (the grid hidden) and asks for the forces table, then for the sections
  // table: each name goes into its row (as the user reads it) and its table into its view. A
  // cancelled dialog ends the command there, leaving the row and the view as they were. A table
  // that cannot be read ends it with the file error.
  void Archivos1Click();
  // Shows the grid (the text views hidden) and reads the section of the code of row 3 from the
  // table of row 2 and its load cases of the code of row 6 from the table of row 1.
  void ensionesunaSeccion1Click();
};

extern TPtePabellonF* PtePabellonF;

}  // namespace tools
