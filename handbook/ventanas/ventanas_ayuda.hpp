#pragma once
// The help windows of the handbook: about, credits and the record of editions, each a rich edit
// whose text the main window's activation loads from the language file; and the credits frame
// that the main window shows over its pages until the "Proyecto" menu is first opened.
//
// Credits frame: Label1 (the program's title) in Panel1, which fills the frame; Panel4 at its left
// and Panel5 at its right take a quarter and a third of Panel1's width whenever Panel1 is resized.

#include "ui/aplicacion.hpp"
#include "ui/controles.hpp"

namespace app {

class TAcercaDe1 : public ui::Form {
 public:
  TAcercaDe1();
  ui::RichEdit* RichEdit1;
};

class TCreditos1F : public ui::Form {
 public:
  TCreditos1F();
  ui::RichEdit* RichEdit1;
};

class TRegistroEdiciones1 : public ui::Form {
 public:
  TRegistroEdiciones1();
  ui::RichEdit* RichEdit1;
};

class TFrameCreditos1 : public ui::Frame {
 public:
  TFrameCreditos1();
  ui::Panel* Panel1;
  ui::Panel* Panel4;
  ui::Panel* Panel5;
  ui::Label* Label1;
  // Panel4 width := round(Panel1 width / 4); Panel5 width := round(Panel1 width / 3).
  void Panel1Resize();
};

extern TAcercaDe1* AcercaDe1;
extern TCreditos1F* Creditos1F;
extern TRegistroEdiciones1* RegistroEdiciones1;

}  // namespace app
