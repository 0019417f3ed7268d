#pragma once
// The drawing suite started on screen as `golt planos` starts it, for the tests of its windows;
// each test leaves golt's start-up and the menu as it found them.

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"

namespace prueba {

class EscritorioPlanos : public Escritorio {
 protected:
  void TearDown() override {
    Escritorio::TearDown();
    app::reinicia_arranque();
    reinicia_menu_planos();
  }
  // The intro window of the drawing suite, started through golt's own start-up (nullptr, with a
  // failure, when it does not start).
  TIntroForm1* arranca_planos() {
    const app::PeticionPrograma peticion = app::interpreta_argumentos({"planos"});
    EXPECT_TRUE(peticion.error.empty()) << peticion.error;
    return dynamic_cast<TIntroForm1*>(escritorio::arranca(peticion.programa));
  }
  // The intro shown and its "Buscar Proyecto" pressed: true when the menu window is up.
  bool abre_menu_planos() {
    TIntroForm1* intro = arranca_planos();
    if (intro == nullptr) return false;
    intro->Show();
    intro->SpeedButton3->Click();
    EXPECT_NE(FormMenu, nullptr);
    return FormMenu != nullptr;
  }
};

}  // namespace prueba
