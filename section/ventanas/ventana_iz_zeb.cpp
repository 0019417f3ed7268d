/*
 * Builds a small prompt with a fixed layout; the text typed in Edit1 simply stays there when the
 * window closes, as nothing here converts or stores it.
 */
#include "section/ventanas/ventana_iz_zeb.hpp"

namespace section_ventanas {

class RURuRarevaviDada* RURuRarevaviDada = nullptr;

RURuRarevaviDada::RURuRarevaviDada() {
  Name = "RURuRarevaviDada";
  SetBounds(0, 0, 560, 120);
  Visible = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 8, 8, 540, 16);
  Label1->Caption =
      "El Zeb no incluye la Inercia Iz en el achivo de la sección genérica debe introducirlo a "
      "mano ";
  Label2 = crea<ui::Label>("Label2", nullptr, 8, 44, 60, 16);
  Label2->Caption = "Iz [m4] =";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 72, 40, 120, 21);
  Button1 = crea<ui::Button>("Button1", nullptr, 208, 38, 75, 25);
  Button1->Caption = "OK";
  // The handler keeps this, so it must not outlive the window.
  Button1->OnClick = [this] { Close(); };
}

}  // namespace section_ventanas
