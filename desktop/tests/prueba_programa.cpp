// The program on screen: the start-up (the program's own), the main window shown maximised with
// its title, its menu bar and its pages, and a picture of it that is not blank.

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

#include "app/inicio.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "ui/menu.hpp"

namespace {

class Programa : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
  }
};

TEST_F(Programa, LaVentanaPrincipalSeMuestraConSusMenusYSePuedeFotografiar) {
  auto* principal = dynamic_cast<app::TGOLTF1*>(escritorio::arranca(nullptr));
  ASSERT_NE(principal, nullptr);
  ASSERT_EQ(principal, ui::Application().MainForm());
  principal->Show();
  espera(50);

  auto* ventana = qobject_cast<QMainWindow*>(escritorio::widget_de(*principal));
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_TRUE(ventana->windowState() & Qt::WindowMaximized);
  // The caption comes from the language file of the program folder, with the version text.
  EXPECT_EQ(ventana->windowTitle().toStdString(),
            "GOLT - Prontuario de estructuras de acero y mixtas (09.12.2009 V 1.0.0.5 Beta)");
  // No other window is on screen.
  for (ui::Form* f : ui::Application().formularios()) {
    if (f == principal) continue;
    EXPECT_EQ(escritorio::widget_de(*f), nullptr) << f->Name;
  }

  // The menu bar holds the main menu's titles, hidden ones hidden.
  const ui::MenuItem& items = principal->MainMenu1->Items;
  const QList<QAction*> titulos = ventana->menuWidget()->actions();
  ASSERT_EQ(titulos.size(), items.Count());
  int visibles = 0;
  for (int i = 0; i < items.Count(); ++i) {
    EXPECT_EQ(titulos[i]->text().toStdString(), items.Items(i)->Caption);
    EXPECT_EQ(titulos[i]->isVisible(), items.Items(i)->Visible);
    visibles += items.Items(i)->Visible ? 1 : 0;
  }
  EXPECT_GT(visibles, 3);

  // The picture of the window.
  const QImage foto = ventana->grab().toImage();
  const auto archivo = carpeta / "golt_principal.png";
  ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string())));
  const QImage leida(QString::fromStdString(archivo.string()));
  EXPECT_EQ(leida.size(), ventana->size());
  EXPECT_TRUE(prueba::tiene_dibujo(leida, 4));
}

}  // namespace
