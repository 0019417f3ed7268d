#pragma once
// The window "Section Defined by CS Properties": a section given by its axial stiffness EA (MN)
// and bending stiffness EI (MN m2) becomes a steel rectangle of E = 200000 MPa with those
// stiffnesses, h = sqrt(12 EI / EA) and b = EA / (h E) (m), of material "S-275", written as
// "Auxiliar.SEC" in the project's auxiliary folder and shown on "Secs. Param." of the main
// window. Each run replaces SeccionParametrica by a new section object and makes the page's kind
// the stiffness rectangle (TipoSecParam, pagina_secs_param.hpp).

#include "ui/aplicacion.hpp"
#include "ui/controles.hpp"

class TSeccion;

namespace app {

class TEIF : public ui::Form {
 public:
  TEIF();

  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;    // build the section
  ui::LabeledEdit* LabeledEdit1;  // "EA [MN]", default "25000"
  ui::LabeledEdit* LabeledEdit2;  // "EI [MNm2]", default "520.833"

  // Builds the section from EA and EI (interface texts 78 and 79 for a value that is missing,
  // not a number or not positive; no section then), and refreshes the main window's list of
  // section files in every case.
  void ToolButton1Click();
  // The EI field rewritten with the current decimal separator.
  void FormPaint();
};

extern TEIF* EIF;

// The parts of `s` made the steel rectangle b x h (m) of the window's steel, its outline
// generated (its law read from the section's materials folder).
void rehace_rectangulo_rigidez(TSeccion& s, double b, double h);

}  // namespace app
