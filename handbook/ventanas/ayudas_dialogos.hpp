#pragma once
// Design helpers of the handbook's dialogs, frames and pages (the steel law dialog, the concrete
// and simple steel law dialog, the stiffness dialog, the configuration window, the parametric
// section frame, the section pages of the main window). Bounds are in pixels, from the client
// area of the parent; a null parent is the owner itself. The helpers create through the owner
// (a form or a frame), which owns what they create.

#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace app {

// The frame of a modal dialog: named, hidden until shown, with the dialog border, centred on the
// screen and `ancho` by `alto` in size.
void disena_dialogo(ui::Form& dialogo, std::string_view nombre, int ancho, int alto);

// Height of every labelled edit of the dialogs and pages.
inline constexpr int ALTO_EDIT_DIALOGO = 21;

// A labelled edit on `padre`, ALTO_EDIT_DIALOGO high, with its label and its starting text.
ui::LabeledEdit* crea_edit_etiquetado(ui::Contenedor& dueno, std::string_view nombre,
                                      int izquierda, int arriba, int ancho,
                                      std::string_view etiqueta, std::string_view texto = {},
                                      ui::Control* padre = nullptr);

// A control with its caption (a label, a panel, a button, a check box, a group).
template <class T>
T* crea_con_titulo(ui::Contenedor& dueno, std::string_view nombre, ui::Control* padre,
                   int izquierda, int arriba, int ancho, int alto, std::string_view titulo) {
  T* c = dueno.crea<T>(nombre, padre, izquierda, arriba, ancho, alto);
  c->Caption = std::string(titulo);
  return c;
}

// Height of a tool bar along the top of a dialog or page, and of the buttons on it.
inline constexpr int ALTO_BARRA = 29;
inline constexpr int ALTO_BOTON_BARRA = 22;
// Top of the buttons inside a tool bar of ALTO_BARRA.
inline constexpr int ARRIBA_BOTON_BARRA = 2;

// A tool bar that shows its buttons' captions, at the left edge of `padre`, `arriba` from its
// top, `ancho` by `alto`.
ui::ToolBar* crea_barra_titulada(ui::Contenedor& dueno, std::string_view nombre,
                                 ui::Control* padre, int arriba, int ancho,
                                 int alto = ALTO_BARRA);

// One button of a row of a tool bar: the member that keeps it, its name, caption and width, and
// its hint (none when null; a hint given is shown).
struct BotonBarra {
  ui::ToolButton** boton;
  const char* nombre;
  const char* titulo;
  int ancho;
  const char* consejo = nullptr;
};

// The buttons of `barra`, side by side from its left edge in the order given, each `alto` high
// and `arriba` from the bar's top.
void crea_botones_barra(ui::Contenedor& dueno, ui::ToolBar& barra,
                        std::initializer_list<BotonBarra> botones,
                        int arriba = ARRIBA_BOTON_BARRA, int alto = ALTO_BOTON_BARRA);

}  // namespace app
