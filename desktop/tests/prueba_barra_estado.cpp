// A status bar on screen while a hint is on show: a text the program writes meanwhile waits under
// the hint instead of being drawn through it, and comes back when the hint goes.

#include <QLabel>
#include <QStatusBar>

#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/controles.hpp"

namespace {

class FormBarra : public ui::Form {
 public:
  FormBarra() {
    Caption = "Barra";
    SetBounds(100, 100, 500, 200);
    Barra = crea<ui::StatusBar>("Barra", nullptr, 0, 0, 500, 18);
    Barra->SimplePanel = true;
  }
  ui::StatusBar* Barra;
};

class BarraEstado : public prueba::Escritorio {};

TEST_F(BarraEstado, ElTextoNoSeDibujaBajoLaPista) {
  FormBarra* f = nullptr;
  ui::Application().CreateForm(f);
  f->Show();
  esc().pasa();
  auto* barra = qobject_cast<QStatusBar*>(escritorio::widget_de(*f->Barra));
  ASSERT_NE(barra, nullptr);
  QLabel* simple = barra->findChild<QLabel*>();
  ASSERT_NE(simple, nullptr);

  barra->showMessage("Preproceso");
  f->Barra->SimpleText = "Acciones de PDC terminado";
  f->Barra->Repaint();
  esc().pasa();
  EXPECT_FALSE(simple->isVisible());
  EXPECT_EQ(simple->text().toStdString(), "Acciones de PDC terminado");

  barra->clearMessage();
  esc().pasa();
  EXPECT_TRUE(simple->isVisible());
  EXPECT_EQ(simple->text().toStdString(), "Acciones de PDC terminado");
}

}  // namespace
