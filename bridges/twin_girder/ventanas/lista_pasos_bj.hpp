#pragma once
// The windows of steps of the twin-girder program (the pre-processor and the two checks): a
// fixed-size window centred on the screen, hidden until shown, with the menu "Archivo > Salir"
// (closes it), a box "Ejecutar Todo", one box per step and the button "Ejecutar", which runs every
// step in order or the ones checked. Each window adds what it runs and what it offers.
//
// Check boxes: checking "Ejecutar Todo" disables the step boxes and unchecking it gives them back
// their offer (aplica_disponibles: each window offers a step only while the files it reads exist,
// and "Ejecutar Todo" only while those of every step do); its click enables "Ejecutar" (and gives
// it the focus) while any box is checked, a step box's click while a step box is checked (it does
// not look at "Ejecutar Todo"). Every box that ran is unchecked, which runs its click handler, so
// after a run "Ejecutar" is disabled again; a run that stops (and so leaves none of its files)
// checks again the boxes of the steps it had done.
//
// Boxes stand at x 24, 17 high, as wide as the window says; the steps 28 below "Ejecutar Todo" and
// 22 apart. Controls are created in the order the window asks for them (the tab order).

#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace bridges::twin_girder {

class TFichaPasosBJ : public ui::Form {
 public:
  ui::MainMenu* MainMenu1;
  ui::MenuItem* Archivo1;
  ui::MenuItem* Salir1;
  ui::CheckBox* CheckBox1 = nullptr;  // "Ejecutar Todo"
  ui::Button* Button1 = nullptr;      // "Ejecutar"

  void CheckBox1Click();
  // The click of any step box.
  void CheckBoxPasoClick();
  void Salir1Click();
  virtual void Button1Click() = 0;
  // Enables each step box, and "Ejecutar Todo", by the files they read (never changing what is
  // checked); here every step box is enabled.
  virtual void aplica_disponibles();

 protected:
  // The window `nombre` titled `titulo`, of `ancho` x `alto`, with its menu; its boxes
  // `ancho_casillas` wide.
  TFichaPasosBJ(const char* nombre, const char* titulo, int ancho, int alto, int ancho_casillas);

  // A box at height y.
  ui::CheckBox* casilla(const char* nombre, const char* titulo, int y);
  // "Ejecutar Todo" ("CheckBox1") at height y, then the steps ("CheckBox2", "CheckBox3", … in
  // the order of `titulos`) and "Ejecutar" at (x_boton, y_boton), disabled; the click handlers
  // set. The step boxes, in order.
  std::vector<ui::CheckBox*> crea_pasos(int y, std::initializer_list<const char*> titulos,
                                        int x_boton, int y_boton);
  // With "Ejecutar Todo" checked, every step in order and then "Ejecutar Todo" unchecked (true);
  // otherwise each checked step in order, its box unchecked once it has run (false). `acciones`
  // in the order of the step boxes.
  bool ejecuta_pasos(const std::vector<std::function<void()>>& acciones);

 private:
  int ancho_casillas_;
  std::vector<ui::CheckBox*> pasos_;
};

}  // namespace bridges::twin_girder
