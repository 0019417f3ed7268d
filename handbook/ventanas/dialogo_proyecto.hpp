#pragma once
// The project dialog: the title of a new project and the button that creates it.

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace app {

class TGOLTProjectDialog1 : public ui::Form {
 public:
  TGOLTProjectDialog1();

  ui::Label* Label1;  // "Título del Proyecto"
  ui::Edit* Edit1;    // the title
  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;  // close
  ui::ToolButton* ToolButton2;  // open (hidden)
  ui::ToolButton* ToolButton3;  // create
  ui::SaveDialog* SaveDialog1;

  // Enter in the title creates the project.
  void Edit1KeyPress(int& tecla);
  void ToolButton1Click();
  // Asks for the project folder and creates the project there; the dialog then closes. An empty
  // (or blank) title is refused, naming the field, before the folder is asked for.
  void ToolButton3Click();
};

extern TGOLTProjectDialog1* GOLTProjectDialog1;

}  // namespace app
