// The drawing suite's menu window on screen after `golt planos` and the intro's "Buscar
// Proyecto": a page with its radio group and a few memo lines, photographed not blank and kept as
// a test artefact in the test's folder.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"

namespace {

class PlanosMenu : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    reinicia_menu_planos();
  }
};

TEST_F(PlanosMenu, ElMenuConSuPaginaSeFotografia) {
  const app::PeticionPrograma peticion = app::interpreta_argumentos({"planos"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* intro = dynamic_cast<TIntroForm1*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(intro, nullptr);
  intro->Show();
  esc().pasa();
  EXPECT_TRUE(prueba::foto_con_dibujo(*intro, carpeta / "intro_planos.png"));

  intro->SpeedButton3->Click();
  ASSERT_NE(FormMenu, nullptr);
  FormMenu->TabControl1->elige(4);
  escribe_mensaje_menu("Leyendo datos de la obra");
  escribe_mensaje_menu("Fin");
  esc().pasa();
  EXPECT_TRUE(FormMenu->RadioGroup[5]->Showing());
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*FormMenu, carpeta / "menu_planos.png"));
}

}  // namespace
