#pragma once
// The displacement windows of the time-dependent analysis: the history of one node (from the
// corrected or the plain displacements) and the deflected shape at one time.
//
// The numbers typed in their fields (nodes, bars, sections, parts and families from 1 and within
// the model read last, times >= 0) are read by campos_vasmo.hpp before any table is written: a
// field typed wrong is refused naming its caption, and no table is written.

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace vasmo_ventanas {

// Horizontal displacement history of a node from <job>.des.CORR, in mm against thousands of days.
class TVasmoForm3 : public ui::Form {
 public:
  TVasmoForm3();
  ui::Label* Label1;    // "Número del Nudo -"
  ui::Edit* Edit1;      // node
  ui::Button* Button1;  // "Genera Resultados"
  void Button1Click();
};

// Displacement history of a node from <job>.des, unscaled, in the shared results window.
class TVasmoForm8 : public ui::Form {
 public:
  TVasmoForm8();
  ui::Label* Label1;    // "Número del Nudo -"
  ui::Edit* Edit1;      // node
  ui::Button* Button1;  // "Genera Resultados"
  void Button1Click();
};

// Vertical displacement of every node at one time of <job>.des.corr.
class TVasmoForm4 : public ui::Form {
 public:
  TVasmoForm4();
  ui::Label* Label1;        // "Tiempo"
  ui::ComboBox* ComboBox1;  // time
  ui::Button* Button1;      // "Genera Resultados"
  void Button1Click();
};

extern TVasmoForm3* VasmoForm3;
extern TVasmoForm8* VasmoForm8;
extern TVasmoForm4* VasmoForm4;

}  // namespace vasmo_ventanas
