#pragma once
// The concrete and simple steel law dialog: a Sargin concrete (ToolButton1), a simple
// reinforcing steel (ToolButton2) or a parabola-rectangle concrete (ToolButton3) from the typed
// strength (MPa), partial factor and alpha_cc. The main window's menu handlers prepare it (which
// edits and button show, the caption) and show it modally. The buttons read the edits as typed
// numbers (ui/campos_numericos.hpp) before a law is made: fck above 0 and up to 90 MPa (fy of the
// steel up to 2000), the partial factor above 0, alpha_cc above 0 and up to 1; a refused edit is
// named by its label and no law is written.

#include "ui/aplicacion.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"

namespace app {

class TResistenciaMaterial : public ui::Form {
 public:
  TResistenciaMaterial();

  ui::LabeledEdit* LabeledEdit1;  // "fck [MPa]" (fy for the steel)
  ui::LabeledEdit* LabeledEdit2;  // "gammaC" (gamma for the steel)
  ui::LabeledEdit* LabeledEdit3;  // "alphacc"
  ui::CheckBox* CheckBox1;        // "Tension Stiffening"
  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;  // Sargin
  ui::ToolButton* ToolButton2;  // simple reinforcing steel
  ui::ToolButton* ToolButton3;  // parabola-rectangle

  void ToolButton1Click();
  void ToolButton2Click();
  void ToolButton3Click();
};

extern TResistenciaMaterial* ResistenciaMaterial;

}  // namespace app
