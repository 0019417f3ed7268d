// The small windows of the composite-bridge program's single-section analysis on screen
// (offscreen), opened from the main window's menu after the program's own start-up ("golt zevu"):
// each opens centred over the main window, not at the screen's corner, with its Spanish title.

#include <QWidget>
#include <string>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"
#include "bridges/composite/ventanas/form3_zevu.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace bc = bridges::composite;

class DialogosZevu : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
  }
};

TEST_F(DialogosZevu, SeAbrenCentradosSobreLaVentanaPrincipal) {
  const app::PeticionPrograma peticion = app::interpreta_argumentos({"zevu"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* zevu = dynamic_cast<bc::TQVpZEVU1Form1*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(zevu, nullptr);
  // Away from the screen's corner, so that a dialog placed there cannot pass for centred.
  zevu->SetBounds(300, 200, 800, 600);
  zevu->Show();
  esc().pasa();
  espera(20);
  QWidget* principal = escritorio::widget_de(*zevu);
  ASSERT_NE(principal, nullptr);
  const QPoint centro = principal->frameGeometry().center();

  struct Caso {
    ui::MenuItem* orden;
    ui::Form* dialogo;
    const char* titulo;
  };
  const Caso casos[] = {
      {zevu->IntrroducirSeccin1, bc::QVpZEVU8Form8, "Elegir Sección"},
      {zevu->ClculodelmomentodeagotamientodelaSeccin1, bc::QVpZEVU9Form9,
       "Momento de agotamiento"},
      {zevu->CambioEcConstHormign1, bc::QVpZEVU10Form10, "Cambio Ec. Const. Hormigón"},
      {zevu->DiagramaMomentoCurvatura1, bc::QVpZEVU11Form11,
       "RUd - Diagrama Momento Curvatura - Datos"},
      {zevu->Seleccionarseccin1, bc::QVpZEVUForm3, "Seleccionar sección"},
  };
  for (const Caso& c : casos) {
    ASSERT_NE(c.dialogo, nullptr) << c.titulo;
    SCOPED_TRACE(c.titulo);
    c.orden->Click();
    esc().pasa();
    espera(20);
    QWidget* w = escritorio::widget_de(*c.dialogo);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), c.titulo);
    const QPoint visto = w->frameGeometry().center();
    EXPECT_LE((visto - centro).manhattanLength(), 8)
        << "centro " << visto.x() << "," << visto.y() << " en lugar de " << centro.x() << ","
        << centro.y();
    c.dialogo->Close();
    zevu->Show();
    esc().pasa();
  }
}

}  // namespace
