// The phase dialog of the graphic results window.

#include "bridges/composite/ventanas/fase_pc_zevu.hpp"

#include "bridges/composite/ventanas/resultados_graficos_zevu.hpp"
#include "ui/campos_numericos.hpp"

namespace bridges::composite {

TFasePCQVp2F* FasePCQVp2F = nullptr;

TFasePCQVp2F::TFasePCQVp2F() {
  Name = "FasePCQVp2F";
  Caption = "Fase PC";
  BorderStyle = ui::BordeVentana::bsDialog;
  // Over the graphic results window that shows it.
  Position = ui::PosicionVentana::poOwnerFormCenter;
  SetBounds(0, 0, 200, 120);

  Label1 = crea<ui::Label>("Label1", nullptr, 16, 16, 110, 16);
  Label1->Caption = "¿Nº de la  Fase?";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 130, 12, 41, 21);
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", nullptr, 56, 48, 75, 25);
  BitBtn1->Kind = ui::BitBtn::Clase::bkOK;
  BitBtn1->Caption = "OK";
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TFasePCQVp2F::BitBtn1Click() {
  // Without a results window or phases there is nothing to draw, whatever was typed.
  if (NumFasesGrafico < 1 || ResRUd2 == nullptr) {
    Close();
    return;
  }
  // A phase refused is named and marked, and the dialog stays open for another.
  const int n = ui::lee_campo_entero(*Edit1, ui::nombre_campo(Label1->Caption),
                                     ui::Admite::entero_entre(1, NumFasesGrafico));
  Close();
  dibuja_grafico_fase(*ResRUd2, n);
}

}  // namespace bridges::composite
