#pragma once
// A small prompt window for the second moment Iz of a generic section, which the sibling section
// program does not take from the section file. It is created with the other windows at start-up;
// nothing shows it.

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace section_ventanas {

class RURuRarevaviDada : public ui::Form {
 public:
  RURuRarevaviDada();

  ui::Label* Label1;   // the notice
  ui::Label* Label2;   // "Iz [m4] ="
  ui::Edit* Edit1;     // the value
  ui::Button* Button1;  // "OK": closes the window
};

// The window's instance. It has the class's name, which it hides in this namespace: the class
// is then named with its keyword, `class RURuRarevaviDada`.
extern class RURuRarevaviDada* RURuRarevaviDada;

}  // namespace section_ventanas
