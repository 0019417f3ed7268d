// The click of a menu item that holds sub-items, on screen (offscreen): a title of the menu bar
// runs it as its menu opens; an entry of a drop-down menu opens its sub-menu on mere pointing
// without running it, and runs it when the user clicks the entry or opens it by a key, or, when
// the user only pointed at it, just before an item picked inside its sub-menu.

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "desktop/menus_qt.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/controles.hpp"
#include "ui/menu.hpp"

namespace {

// "Sección" > "Crear" > "Parametrizada" > "Sección en I armada" and "Perfil Laminado" beside
// "Parametrizada"; every item notes its click.
class FormSubmenus : public ui::Form {
 public:
  FormSubmenus() {
    Caption = "Submenús";
    SetBounds(50, 50, 500, 300);
    MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
    Menu = MainMenu1;
    Seccion = MainMenu1->Items.Add("Seccin1", "Sección");
    Crear = Seccion->Add("Crear1", "Crear");
    Parametrizada = Crear->Add("Parametrizada1", "Parametrizada");
    IArmada = Parametrizada->Add("SeccinenIArmada1", "Sección en I armada");
    Perfil = Crear->Add("PerfilLaminado1", "Perfil Laminado");
    for (ui::MenuItem* m : {Seccion, Crear, Parametrizada, IArmada, Perfil})
      m->OnClick = [this, m] { clics.push_back(m->Caption); };
    Panel1 = crea<ui::Panel>("Panel1", nullptr, 0, 0, 100, 40);
    Panel1->Align = ui::Alineacion::alClient;
  }
  ui::MainMenu* MainMenu1;
  ui::MenuItem *Seccion, *Crear, *Parametrizada, *IArmada, *Perfil;
  ui::Panel* Panel1;
  std::vector<std::string> clics;
};

class Submenus : public prueba::Escritorio {
 protected:
  void SetUp() override {
    prueba::Escritorio::SetUp();
    ui::Application().CreateForm(f);
    f->Show();
    esc().pasa();
    espera(20);
  }
  // "Sección" opened from the bar, then "Crear" pointed at: the menu that holds "Parametrizada".
  QMenu* abre_crear() {
    auto* barra = dynamic_cast<escritorio::BarraMenusQt*>(
        qobject_cast<QMainWindow*>(escritorio::widget_de(*f))->menuWidget());
    if (barra == nullptr) return nullptr;
    QAction* titulo = accion(barra->filas().front(), "Sección");
    if (titulo == nullptr || titulo->menu() == nullptr) return nullptr;
    titulo->menu()->popup(QPoint(60, 60));
    espera(20);
    QAction* crear = accion(titulo->menu(), "Crear");
    if (crear == nullptr) return nullptr;
    titulo->menu()->setActiveAction(crear);  // what the pointer resting on it does
    espera(20);
    return crear->menu();
  }
  static QAction* accion(const QWidget* w, const std::string& texto) {
    return prueba::accion_de_menu(w, texto);
  }
  static void clic(QMenu* menu, QAction* a) { prueba::clic_en_menu(menu, a); }
  void cierra_menus() {
    while (QWidget* w = QApplication::activePopupWidget()) w->close();
    espera(20);
    f->clics.clear();
  }
  FormSubmenus* f = nullptr;
};

TEST_F(Submenus, SenalarUnaEntradaAbreSuSubmenuSinSuClicQueVaAntesDeLoElegido) {
  QMenu* crear = abre_crear();
  ASSERT_NE(crear, nullptr);
  // The title ran its click as its menu opened; "Crear" was only pointed at.
  EXPECT_EQ(f->clics, std::vector<std::string>{"Sección"});
  EXPECT_TRUE(crear->isVisible());

  QAction* param = accion(crear, "Parametrizada");
  ASSERT_NE(param, nullptr);
  crear->setActiveAction(param);
  espera(20);
  ASSERT_TRUE(param->menu()->isVisible());
  EXPECT_EQ(f->clics, std::vector<std::string>{"Sección"});

  // Pointing elsewhere and back runs nothing either.
  crear->setActiveAction(accion(crear, "Perfil Laminado"));
  espera(20);
  crear->setActiveAction(param);
  espera(20);
  EXPECT_EQ(f->clics, std::vector<std::string>{"Sección"});

  // A pick inside: the entries pointed at, outermost first, then what was picked; once each.
  clic(param->menu(), accion(param->menu(), "Sección en I armada"));
  espera(20);
  EXPECT_EQ(f->clics,
            (std::vector<std::string>{"Sección", "Crear", "Parametrizada", "Sección en I armada"}));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Submenus, UnClicOUnaTeclaSobreLaEntradaEjecutaSuClicUnaVez) {
  struct Caso {
    const char* que;
    bool senalada_antes;  // the sub-menu already on show by pointing
    bool con_tecla;       // Right instead of a click
  };
  for (const Caso& c : {Caso{"clic antes de que se abra", false, false},
                        Caso{"clic con el submenú abierto", true, false},
                        Caso{"tecla con el submenú abierto", true, true}}) {
    SCOPED_TRACE(c.que);
    cierra_menus();
    QMenu* crear = abre_crear();
    ASSERT_NE(crear, nullptr);
    f->clics.clear();
    QAction* param = accion(crear, "Parametrizada");
    ASSERT_NE(param, nullptr);
    if (c.senalada_antes) {
      crear->setActiveAction(param);
      espera(20);
      ASSERT_TRUE(param->menu()->isVisible());
    }
    if (c.con_tecla) {
      QKeyEvent k(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
      QApplication::sendEvent(crear, &k);
    } else {
      clic(crear, param);
    }
    espera(60);
    EXPECT_TRUE(param->menu()->isVisible());
    // "Crear", only pointed at, runs first: its sub-menu holds the entry clicked.
    EXPECT_EQ(f->clics, (std::vector<std::string>{"Crear", "Parametrizada"}));
    // A second click on the open entry runs nothing more.
    clic(crear, param);
    espera(20);
    EXPECT_EQ(f->clics, (std::vector<std::string>{"Crear", "Parametrizada"}));
  }
}

}  // namespace
