#pragma once
// The messages data module of the handbook, `TDMGolt1`: the message list of the language file
// (section "MessagesUnions", keys "1", "2" … read as an ini section; entry 0 empty) and the
// captions of the data module's menus. In a message "¬¬" stands for a line break.

#include <string>

#include "app/inicio.hpp"
#include "ui/cadenas.hpp"
#include "ui/control.hpp"

namespace app {

// Messages of the current language by number; entry 0 is empty.
extern ui::Cadenas MensajesUniones;

// Message n as shown: every "¬¬" becomes a line break. A number outside the list ends the request
// (range error).
std::string mensaje_uniones(int n);

// Gives every item of the menus (main and popup) of `contenedor` whose HelpContext is not 0 the
// caption MensajesUniones[HelpContext].
void titula_menus(ui::Contenedor& contenedor);

class TDMGolt1 : public ModuloDatos {
 public:
  TDMGolt1();
  // Rebuilds MensajesUniones from the active language file (ArchivoTextos): entry 0 empty, then
  // the values of keys "1", "2" … up to the first empty or missing one.
  void CargaMensajesUniones();
  // Sets the captions of the data module's menu items from MensajesUniones (titula_menus). The
  // data module has no menus yet, so this titles nothing for now.
  void AplicaTitulosMenus();
};

extern TDMGolt1* DMGolt1;

}  // namespace app
