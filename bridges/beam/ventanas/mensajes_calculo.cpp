/*
 * Builds a form with a text area and a status bar, and repaints the text after each appended line.
 */
#include "bridges/beam/ventanas/mensajes_calculo.hpp"

namespace bridges::beam {

// The constructor does not assign this pointer.
TMensajes1* Mensajes1 = nullptr;

TMensajes1::TMensajes1() {
  Name = "Mensajes1";
  Caption = "Mensajes";
  SetBounds(0, 0, 500, 400);
  // Top 381 plus height 19 reaches the 400 set above.
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 381, 500, 19);
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 0, 0, 500, 381);
  RichEdit1->Align = ui::Alineacion::alClient;
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;
}

void TMensajes1::MensajeConRefresh(const std::string& texto) {
  RichEdit1->Lines.Add(texto);
  RichEdit1->Repaint();
}

}  // namespace bridges::beam
