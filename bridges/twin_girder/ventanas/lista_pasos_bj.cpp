/*
 * Builds a small dialog with a run-all box, a column of step boxes and a run button, and runs the
 * actions that the ticks select. The constructor sets up only the window and its menu, so
 * crea_pasos must follow before any click handler or ejecuta_pasos uses the boxes. The ticks
 * themselves are the only record of what is chosen, and the handlers derive the button's state
 * from them.
 */
#include "bridges/twin_girder/ventanas/lista_pasos_bj.hpp"

#include <string>

namespace bridges::twin_girder {

TFichaPasosBJ::TFichaPasosBJ(const char* nombre, const char* titulo, int ancho, int alto,
                             int ancho_casillas)
    : ancho_casillas_(ancho_casillas) {
  Name = nombre;
  Caption = titulo;
  SetBounds(0, 0, ancho, alto);
  BorderStyle = ui::BordeVentana::bsSingle;
  Position = ui::PosicionVentana::poScreenCenter;
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Archivo1 = MainMenu1->Items.Add("Archivo1", "Archivo");
  Salir1 = Archivo1->Add("Salir1", "Salir");
  Salir1->OnClick = [this] { Salir1Click(); };
}

ui::CheckBox* TFichaPasosBJ::casilla(const char* nombre, const char* titulo, int y) {
  ui::CheckBox* c = crea<ui::CheckBox>(nombre, nullptr, 24, y, ancho_casillas_, 17);
  c->Caption = titulo;
  return c;
}

// Position ties everything together: the first title becomes CheckBox2, pasos_[0] and later
// acciones[0]. With y = 16 the steps stand at 44, 66, 88. Call it once, since a second call would
// append to pasos_ and repeat the names.
std::vector<ui::CheckBox*> TFichaPasosBJ::crea_pasos(int y,
                                                     std::initializer_list<const char*> titulos,
                                                     int x_boton, int y_boton) {
  CheckBox1 = casilla("CheckBox1", "Ejecutar Todo", y);
  int numero = 2;
  int y_paso = y + 28;
  for (const char* titulo : titulos) {
    const std::string nombre = "CheckBox" + std::to_string(numero++);
    pasos_.push_back(casilla(nombre.c_str(), titulo, y_paso));
    y_paso += 22;
  }
  Button1 = crea<ui::Button>("Button1", nullptr, x_boton, y_boton, 75, 25);
  Button1->Caption = "Ejecutar";
  Button1->Enabled = false;

  CheckBox1->OnClick = [this] { CheckBox1Click(); };
  for (ui::CheckBox* c : pasos_) c->OnClick = [this] { CheckBoxPasoClick(); };
  Button1->OnClick = [this] { Button1Click(); };
  return pasos_;
}

void TFichaPasosBJ::aplica_disponibles() {
  for (ui::CheckBox* c : pasos_) c->Enabled = true;
}

void TFichaPasosBJ::CheckBox1Click() {
  if (CheckBox1->Checked)
    for (ui::CheckBox* c : pasos_) c->Enabled = false;
  else
    aplica_disponibles();
  bool alguna = CheckBox1->Checked;
  // Disabled steps keep their ticks, so clearing the run-all box with one step still ticked leaves
  // the button enabled.
  for (const ui::CheckBox* c : pasos_) alguna = alguna || c->Checked;
  Button1->Enabled = alguna;
  if (alguna) Button1->SetFocus();
}

void TFichaPasosBJ::CheckBoxPasoClick() {
  bool alguna = false;
  for (const ui::CheckBox* c : pasos_) alguna = alguna || c->Checked;
  Button1->Enabled = alguna;
  if (alguna) Button1->SetFocus();
}

void TFichaPasosBJ::Salir1Click() { Close(); }

bool TFichaPasosBJ::ejecuta_pasos(const std::vector<std::function<void()>>& acciones) {
  if (CheckBox1->Checked) {
    for (const std::function<void()>& a : acciones) a();
    // Reached only when every action returned; an exception leaves the box ticked.
    CheckBox1->marca(false);
    return true;
  }
  // A run that stops leaves none of its files (ejecuta_orden_bj): the steps it had done are
  // chosen again, for the next run to do them too.
  std::vector<ui::CheckBox*> hechos;
  try {
    // The shorter list sets the end: with five boxes and three actions, the last two boxes are
    // ignored and keep their ticks.
    for (std::size_t k = 0; k < pasos_.size() && k < acciones.size(); ++k) {
      if (!pasos_[k]->Checked) continue;
      acciones[k]();
      pasos_[k]->marca(false);
      hechos.push_back(pasos_[k]);
    }
  } catch (...) {
    // The step that threw was never unticked, so restoring the earlier ones brings back the whole
    // selection.
    for (ui::CheckBox* c : hechos) c->marca(true);
    throw;
  }
  return false;
}

}  // namespace bridges::twin_girder
