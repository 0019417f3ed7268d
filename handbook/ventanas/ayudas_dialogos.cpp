/*
 * Builds the common pieces of dialogs: the window frame, labelled edits, captioned tool bars and
 * their rows of buttons. Each control is created through the owner passed in, and the pointer
 * handed back is only for setting it further.
 */
#include "handbook/ventanas/ayudas_dialogos.hpp"

#include <string>

namespace app {

void disena_dialogo(ui::Form& dialogo, std::string_view nombre, int ancho, int alto) {
  dialogo.Name = std::string(nombre);
  dialogo.Visible = false;
  dialogo.BorderStyle = ui::BordeVentana::bsDialog;
  dialogo.Position = ui::PosicionVentana::poScreenCenter;
  dialogo.SetBounds(0, 0, ancho, alto);
}

ui::LabeledEdit* crea_edit_etiquetado(ui::Contenedor& dueno, std::string_view nombre,
                                      int izquierda, int arriba, int ancho,
                                      std::string_view etiqueta, std::string_view texto,
                                      ui::Control* padre) {
  auto* e = dueno.crea<ui::LabeledEdit>(nombre, padre, izquierda, arriba, ancho,
                                        ALTO_EDIT_DIALOGO);
  e->EditLabel.Caption = std::string(etiqueta);
  e->Text = std::string(texto);
  return e;
}

ui::ToolBar* crea_barra_titulada(ui::Contenedor& dueno, std::string_view nombre,
                                 ui::Control* padre, int arriba, int ancho, int alto) {
  auto* b = dueno.crea<ui::ToolBar>(nombre, padre, 0, arriba, ancho, alto);
  b->ShowCaptions = true;
  return b;
}

void crea_botones_barra(ui::Contenedor& dueno, ui::ToolBar& barra,
                        std::initializer_list<BotonBarra> botones, int arriba, int alto) {
  // Running left edge, moved on by each button's width: widths 60 and 80 put the buttons at 0 and
  // 60, and a third would start at 140.
  int izquierda = 0;
  for (const BotonBarra& b : botones) {
    // The new button is also stored through b.boton, which is not checked, so each entry must hold
    // the address of a real pointer.
    ui::ToolButton* t =
        crea_con_titulo<ui::ToolButton>(dueno, b.nombre, &barra, izquierda, arriba, b.ancho,
                                        alto, b.titulo);
    // A null hint must not reach the string assignment; such a button keeps its default hint
    // settings.
    if (b.consejo != nullptr) {
      t->Hint = b.consejo;
      t->ShowHint = true;
    }
    *b.boton = t;
    izquierda += b.ancho;
  }
}

}  // namespace app
