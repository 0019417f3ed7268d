/*
 * Builds the section-kind dialog and turns the chosen radio item into one change of the active
 * parts of the shared SeccionMixtaActual. The case numbers in the click handler are positions in
 * kTiposSeccionZevu, so the list and the switch must be changed together.
 */
#include "bridges/composite/ventanas/form3_zevu.hpp"

#include "bridges/composite/leyes_seccion_mixta.hpp"

namespace bridges::composite {

TQVpZEVUForm3* QVpZEVUForm3 = nullptr;

TQVpZEVUForm3::TQVpZEVUForm3() {
  Name = "QVpZEVUForm3";
  // Titled by its command (its design's caption was "RUdZEVUForm3"), over the main window.
  Caption = "Seleccionar sección";
  Position = ui::PosicionVentana::poOwnerFormCenter;
  SetBounds(0, 0, 280, 230);
  Visible = false;
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 16, 12, 240, 137);
  RadioGroup1->Caption = "Tipo de Sección";
  for (const char* tipo : kTiposSeccionZevu) RadioGroup1->Items.Add(tipo);
  Button1 = crea<ui::Button>("Button1", nullptr, 136, 160, 120, 25);
  Button1->Caption = "Seleción Hecha";
  Button1->OnClick = [this] { Button1Click(); };
}

void TQVpZEVUForm3::Button1Click() {
  // A reference, not a copy: the selection must reach the shared section itself.
  seccion_mixta& s = SeccionMixtaActual;
  switch (RadioGroup1->ItemIndex) {
    case 0:
      activa_partes_metalicas(s);
      break;
    case 1:
      activa_partes_sin_losa_superior(s);
      break;
    case 2:
      activa_todas_partes(s);
      break;
    case 3:
      activa_partes_seccion_fisurada(s);
      break;
    case 4:
      pregunta_partes_seccion(s);
      break;
    default:
      break;
  }
}

}  // namespace bridges::composite
