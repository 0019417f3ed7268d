#pragma once
// Design helpers of the handbook's small dialogs (the steel law dialog, the concrete and simple
// steel law dialog, the configuration window). Bounds are in pixels, from the dialog's client
// area; the helpers create through the dialog, which owns what they create.

#include <string_view>

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace app {

// The frame of a modal dialog: named, hidden until shown, with the dialog border, centred on the
// screen and `ancho` by `alto` in size.
void disena_dialogo(ui::Form& dialogo, std::string_view nombre, int ancho, int alto);

// Height of every labelled edit of the dialogs.
inline constexpr int ALTO_EDIT_DIALOGO = 21;

// A labelled edit placed directly on the dialog, with its label and its starting text.
ui::LabeledEdit* crea_edit_etiquetado(ui::Form& dialogo, std::string_view nombre, int izquierda,
                                      int arriba, int ancho, std::string_view etiqueta,
                                      std::string_view texto = {});

}  // namespace app
