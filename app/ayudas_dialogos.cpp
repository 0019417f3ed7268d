#include "app/ayudas_dialogos.hpp"

#include <string>

namespace app {

void disena_dialogo(ui::Form& dialogo, std::string_view nombre, int ancho, int alto) {
  dialogo.Name = std::string(nombre);
  dialogo.Visible = false;
  dialogo.BorderStyle = ui::BordeVentana::bsDialog;
  dialogo.Position = ui::PosicionVentana::poScreenCenter;
  dialogo.SetBounds(0, 0, ancho, alto);
}

ui::LabeledEdit* crea_edit_etiquetado(ui::Form& dialogo, std::string_view nombre, int izquierda,
                                      int arriba, int ancho, std::string_view etiqueta,
                                      std::string_view texto) {
  auto* e = dialogo.crea<ui::LabeledEdit>(nombre, nullptr, izquierda, arriba, ancho,
                                          ALTO_EDIT_DIALOGO);
  e->EditLabel.Caption = std::string(etiqueta);
  e->Text = std::string(texto);
  return e;
}

}  // namespace app
