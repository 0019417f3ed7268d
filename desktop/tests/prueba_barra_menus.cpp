// A main menu with more commands than its window's width holds, on screen (offscreen): the
// commands stand in rows, in their order, each one whole in its row and none behind a "››"
// button; the client area keeps the height the form gives it (the window grows by the rows after
// the first); a wider window, or commands hidden, take fewer rows.

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "desktop/menus_qt.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "desktop/ventana_qt.hpp"
#include "ui/controles.hpp"
#include "ui/menu.hpp"

namespace {

class FormMenus : public ui::Form {
 public:
  FormMenus() {
    Caption = "Menús";
    SetBounds(50, 50, 400, 300);
    MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
    Menu = MainMenu1;
    for (int i = 1; i <= 12; ++i) {
      const std::string n = std::to_string(i);
      ui::MenuItem* m = MainMenu1->Items.Add("Comando" + n, "Comando número " + n);
      m->Add("Sub" + n, "Orden " + n);
    }
    Panel1 = crea<ui::Panel>("Panel1", nullptr, 0, 0, 100, 40);
    Panel1->Align = ui::Alineacion::alClient;
  }
  ui::MainMenu* MainMenu1;
  ui::Panel* Panel1;
};

class BarraMenus : public prueba::Escritorio {
 protected:
  // The commands each row shows, row by row, and whether a row hides any behind its button.
  struct Filas {
    std::vector<std::vector<std::string>> textos;
    bool con_boton = false;
    bool fuera = false;  // a command not whole inside its row
  };
  Filas filas() {
    Filas r;
    auto* barra = dynamic_cast<escritorio::BarraMenusQt*>(ventana()->menuWidget());
    EXPECT_NE(barra, nullptr);
    if (barra == nullptr) return r;
    for (QMenuBar* fila : barra->filas()) {
      std::vector<std::string> t;
      for (QAction* a : fila->actions()) {
        if (!a->isVisible()) continue;
        t.push_back(a->text().toStdString());
        if (!fila->rect().contains(fila->actionGeometry(a))) r.fuera = true;
      }
      r.textos.push_back(t);
      const auto* mas = fila->findChild<QToolButton*>("qt_menubar_ext_button");
      if (mas != nullptr && mas->isVisible()) r.con_boton = true;
    }
    return r;
  }
  QMainWindow* ventana() { return qobject_cast<QMainWindow*>(escritorio::widget_de(*f)); }
  // The commands on show, in the order of the rows.
  static std::vector<std::string> seguidos(const Filas& r) {
    std::vector<std::string> t;
    for (const auto& fila : r.textos) t.insert(t.end(), fila.begin(), fila.end());
    return t;
  }
  std::vector<std::string> visibles() const {
    std::vector<std::string> t;
    for (int i = 0; i < f->MainMenu1->Items.Count(); ++i)
      if (f->MainMenu1->Items.Items(i)->Visible) t.push_back(f->MainMenu1->Items.Items(i)->Caption);
    return t;
  }
  FormMenus* f = nullptr;
};

TEST_F(BarraMenus, LosComandosQueNoCabenPasanALaFilaSiguiente) {
  ui::Application().CreateForm(f);
  f->Show();
  esc().pasa();
  espera(20);
  auto* barra = dynamic_cast<escritorio::BarraMenusQt*>(ventana()->menuWidget());
  ASSERT_NE(barra, nullptr);
  const int fila = barra->alto_fila();

  Filas r = filas();
  const std::size_t filas_todos = r.textos.size();
  EXPECT_GE(filas_todos, 3u);
  EXPECT_EQ(seguidos(r), visibles());
  EXPECT_FALSE(r.con_boton);
  EXPECT_FALSE(r.fuera);
  // The client area is the form's height less the frame and one row; the aligned panel fills it.
  EXPECT_EQ(f->Panel1->Height, 300 - escritorio::kMarcoAlto - fila);
  EXPECT_EQ(f->Height, 300);

  // Wider: one row, and the window as the form says.
  f->Width = 1500;
  esc().pasa();
  espera(20);
  r = filas();
  EXPECT_EQ(r.textos.size(), 1u);
  EXPECT_EQ(seguidos(r), visibles());
  EXPECT_EQ(ventana()->height(), 300 - escritorio::kMarcoAlto);
  EXPECT_EQ(f->Panel1->Height, 300 - escritorio::kMarcoAlto - fila);

  // Narrow again with half of the commands hidden: fewer rows than with all of them.
  f->Width = 400;
  for (int i = 0; i < 12; i += 2) f->MainMenu1->Items.Items(i)->Visible = false;
  esc().pasa();
  espera(20);
  const Filas mitad = filas();
  EXPECT_LT(mitad.textos.size(), filas_todos);
  EXPECT_EQ(seguidos(mitad), visibles());
  EXPECT_FALSE(mitad.con_boton);
  EXPECT_EQ(f->Panel1->Height, 300 - escritorio::kMarcoAlto - fila);

  // A command of a lower row opens its menu and runs its order.
  int ordenes = 0;
  f->MainMenu1->Items.Items(11)->Items(0)->OnClick = [&] { ++ordenes; };
  QMenuBar* ultima = barra->filas().back();
  ASSERT_FALSE(ultima->actions().isEmpty());
  QAction* comando = ultima->actions().back();
  ASSERT_NE(comando->menu(), nullptr);
  comando->menu()->actions().front()->trigger();
  EXPECT_EQ(ordenes, 1);
}

}  // namespace
