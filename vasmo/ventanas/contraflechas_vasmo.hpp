#pragma once
// Deflection histories of a range of nodes: one file per node and one combined
// table of the vertical deflections of every node of the range through time.
//
// The numbers typed in their fields (nodes, bars, sections, parts and families from 1 and within
// the model read last, times >= 0) are read by campos_vasmo.hpp before any table is written: a
// field typed wrong is refused naming its caption, and no table is written.

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace vasmo_ventanas {

class TVasmoCTFf : public ui::Form {
 public:
  TVasmoCTFf();

  ui::RadioGroup* RadioGroup1;  // "Solo Tiempos de Puesta en Carga", "Todos los Tiempos"
  ui::Label* Label1;
  ui::Label* Label2;
  ui::ComboBox* ComboBox1;  // first node
  ui::Label* Label3;
  ui::ComboBox* ComboBox2;  // last node
  ui::Button* Button1;      // "Ejecutar"

  void Button1Click();
};

extern TVasmoCTFf* VasmoCTFf;

}  // namespace vasmo_ventanas
