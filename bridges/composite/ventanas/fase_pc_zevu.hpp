#pragma once
// The phase dialog of the graphic results window, "Fase PC": the number typed in Edit1 draws that
// construction phase (dibuja_grafico_fase) over what the results window's image holds.

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace bridges::composite {

class TFasePCQVp2F : public ui::Form {
 public:
  TFasePCQVp2F();

  ui::Label* Label1;  // "¿Nº de la  Fase?"
  ui::Edit* Edit1;
  ui::BitBtn* BitBtn1;  // OK

  // A whole number n with 1 ≤ n ≤ NumFasesGrafico (read as every typed number is,
  // ui/campos_numericos) closes the dialog and draws phase n on ResRUd2 without clearing its
  // image; any other text is refused naming the field, which is marked, and the dialog stays open.
  // Without a results window or phases it only closes.
  void BitBtn1Click();
};

// The dialog's one instance (created with the program's windows; nullptr until then).
extern TFasePCQVp2F* FasePCQVp2F;

}  // namespace bridges::composite
