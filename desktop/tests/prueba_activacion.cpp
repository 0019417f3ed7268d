// Activation on screen: two forms and a Qt message box of the services. The box belongs to the
// active form's window and is wide enough for its title; while it is open, and when it closes
// even if another window gets the focus first, no form's OnActivate runs; neither when the
// application gets the focus back from another program's window; bringing the other form's
// window to the front does activate it.

#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "desktop/servicios_qt.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/form.hpp"

namespace {

class Contada : public ui::Form {
 public:
  Contada() {
    OnActivate = [this] { ++activaciones; };
  }
  int activaciones = 0;
};

class Activacion : public prueba::Escritorio {
 protected:
  void SetUp() override {
    prueba::Escritorio::SetUp();
    ui::instala_servicios(&qt_);
  }
  void TearDown() override {
    ui::instala_servicios(nullptr);
    prueba::Escritorio::TearDown();
  }
  // Brings a window to the front as the window manager does, and lets Qt tell the forms.
  void enfoca(QWidget* w) {
    w->activateWindow();
    espera(50);
  }
  escritorio::ServiciosQt qt_;
};

TEST_F(Activacion, SoloElCambioEntreSusFormulariosActivaUnFormulario) {
  Contada* a = nullptr;
  Contada* b = nullptr;
  ui::Application().CreateForm(a);
  ui::Application().CreateForm(b);
  a->SetBounds(10, 10, 400, 300);
  b->SetBounds(450, 10, 400, 300);
  a->Show();
  b->Show();
  espera(50);
  QWidget* va = esc().ventana_de(*a);
  QWidget* vb = esc().ventana_de(*b);
  ASSERT_NE(va, nullptr);
  ASSERT_NE(vb, nullptr);
  ASSERT_EQ(ui::Application().ActiveForm(), b);
  ASSERT_EQ(QApplication::activeWindow(), vb);
  ASSERT_EQ(a->activaciones, 1);
  ASSERT_EQ(b->activaciones, 1);

  // A message of b's handler. While it is open the other form's window gets the focus, and the
  // moment it closes, too, before b's window has it back.
  QWidget* padre = nullptr;
  int ancho_caja = 0, ancho_titulo = 0;
  QTimer::singleShot(50, [&] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (caja == nullptr) return;
    padre = caja->parentWidget();
    ancho_caja = caja->width();
    ancho_titulo = QFontMetrics(QApplication::font()).horizontalAdvance(caja->windowTitle());
    va->activateWindow();
    QCoreApplication::processEvents();
    caja->accept();
    va->activateWindow();
  });
  esc().accion([] { ui::servicios().mensaje("Sin plano de equilibrio"); });
  espera(100);
  EXPECT_EQ(padre, vb);
  EXPECT_GT(ancho_caja, ancho_titulo);
  EXPECT_EQ(a->activaciones, 1);
  EXPECT_EQ(b->activaciones, 1);
  EXPECT_EQ(ui::Application().ActiveForm(), b);
  EXPECT_EQ(QApplication::activeWindow(), vb);

  // Another program's window takes the focus, and then b's window has it again.
  QWidget otro;
  otro.setGeometry(900, 10, 200, 100);
  otro.show();
  enfoca(&otro);
  EXPECT_EQ(QApplication::activeWindow(), &otro);
  enfoca(vb);
  EXPECT_EQ(b->activaciones, 1);
  EXPECT_EQ(ui::Application().ActiveForm(), b);

  // The user goes to a's window and back to b's.
  enfoca(va);
  EXPECT_EQ(ui::Application().ActiveForm(), a);
  EXPECT_EQ(a->activaciones, 2);
  enfoca(vb);
  EXPECT_EQ(ui::Application().ActiveForm(), b);
  EXPECT_EQ(b->activaciones, 2);
}

}  // namespace
