#pragma once
// The steel law dialog: a structural steel (grade of a standard, thickness table) or a reinforcing
// steel (grade of the reinforcing table) written as an elasto-plastic or bilinear law. The opening
// menu handlers of the main window set the caption and the layout (dispone_dialogo_aceros) and
// fill the combos; the create buttons write the law and show it on "Materiales".
//
// Units: fyk, fuk in MPa; eps_ud, eps_uk in %; k = fuk/fyk. The create buttons read the edits the
// law needs as typed numbers (ui/campos_numericos.hpp) before anything is written: fyk, fuk and
// the partial factor above 0, k from 1, the strains above 0, fuk not below fyk, eps_ud not above
// eps_uk; a refused edit is named by its label and no law is written.

#include "ui/aplicacion.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"

namespace app {

class TInputAcerosF1 : public ui::Form {
 public:
  TInputAcerosF1();

  ui::ComboBoxEx* InputAcerosAPComboBoxEx1;  // reinforcing grades
  ui::ComboBoxEx* InputAcerosAEComboBoxEx1;  // structural grades
  ui::ComboBoxEx* ComboBoxEx1;               // structural standards
  ui::Label* Label1;                         // "Normativa"
  ui::LabeledEdit* LabeledEdit1;             // "fyk [MPa]"
  ui::LabeledEdit* LabeledEdit2;             // "k=fuk/fyk" or "fuk [MPa]"
  ui::LabeledEdit* LabeledEdit3;             // "eps_ud [%]"
  ui::LabeledEdit* LabeledEdit5;             // partial factor
  ui::LabeledEdit* LabeledEdit6;             // "eps_uk [%]"
  ui::RadioGroup* RadioGroup1;               // 0 elasto-plastic, 1 bilinear
  ui::ToolBar* ToolBar1;
  ui::ToolButton* APToolButton1;  // create a reinforcing steel
  ui::ToolButton* AEToolButton1;  // create a structural steel
  // Reinforcing grades: "Calidad" (20), "fyk", "k", "epsud" (reals, each with the range of its
  // edit: fyk above 0 up to 2000 MPa, k from 1 to 10, epsud above 0 up to 100 %), "epsuk" (20).
  ui::DataSet* EcConstAPClientDataSet1;

  void FormActivate();
  void ComboBoxEx1Change();
  void InputAcerosAEComboBoxEx1Change();
  void InputAcerosAPComboBoxEx1Change();
  void RadioGroup1Click();
  void AEToolButton1Click();
  void APToolButton1Click();
};

// Layout of the dialog: `estructural` shows the standard and the structural grades, otherwise the
// reinforcing grades.
void dispone_dialogo_aceros(TInputAcerosF1& dialogo, bool estructural);

// Reads the grades of the standard shown in the dialog's standard combo into the structural
// grade table of the data module, completes eps_uk and pdteRama2 and fills the grade combo with
// their names (first selected).
void lee_grados_estructurales(TInputAcerosF1& dialogo);

extern TInputAcerosF1* InputAcerosF1;

}  // namespace app
