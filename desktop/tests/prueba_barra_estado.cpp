// A status bar on screen while a hint is on show: a text the program writes meanwhile waits under
// the hint instead of being drawn through it, and comes back when the hint goes.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

class BarraEstado : public prueba::Escritorio {
 protected:
  // The form on screen with its bar as `prepara` leaves it; the Qt bar and its simple text's label.
  void muestra(const std::function<void(FormBarra&)>& prepara = {}) {
    ui::Application().CreateForm(f);
    if (prepara) prepara(*f);
    f->Show();
    esc().pasa();
    barra = qobject_cast<QStatusBar*>(escritorio::widget_de(*f->Barra));
    ASSERT_NE(barra, nullptr);
    simple = barra->findChild<QLabel*>();
    ASSERT_NE(simple, nullptr);
  }
  FormBarra* f = nullptr;
  QStatusBar* barra = nullptr;
  QLabel* simple = nullptr;
};

TEST_F(BarraEstado, ElTextoNoSeDibujaBajoLaPista) {
  ASSERT_NO_FATAL_FAILURE(muestra());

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

// A run's panels turn into its closing line while the hint of the button that started it is on
// show (the pointer is still on the button): once the hint goes the closing line is what the bar
// shows, and the other way round the panels come back.
TEST_F(BarraEstado, AlCambiarDePanelesATextoBajoLaPistaQuedaLoUltimo) {
  ASSERT_NO_FATAL_FAILURE(muestra([](FormBarra& g) {
    g.Barra->SimplePanel = false;
    g.Barra->Panels = {{"Fase 3 - Iteración 5", 160}, {"", 120}};
  }));
  auto panel_visible = [&] {
    for (QLabel* l : barra->findChildren<QLabel*>())
      if (l != simple && l->isVisible()) return true;
    return false;
  };
  ASSERT_TRUE(panel_visible());

  for (bool a_texto : {true, false}) {
    SCOPED_TRACE(a_texto ? "a texto" : "a paneles");
    barra->showMessage("Cálculo");
    f->Barra->SimplePanel = a_texto;
    f->Barra->SimpleText = a_texto ? "Terminado con convergencia" : "";
    f->Barra->Repaint();
    esc().pasa();
    EXPECT_FALSE(simple->isVisible());
    EXPECT_FALSE(panel_visible());
    barra->clearMessage();
    esc().pasa();
    EXPECT_EQ(simple->isVisible(), a_texto);
    EXPECT_EQ(panel_visible(), !a_texto);
  }
}

// A text longer than its bar (a closing line that names a long folder) ends in "…" inside the bar,
// the whole text in the tooltip; the bar never grows past its window. Wider, the bar shows it
// all.
TEST_F(BarraEstado, UnTextoMasLargoQueLaBarraTerminaEnPuntosSuspensivos) {
  ASSERT_NO_FATAL_FAILURE(muestra());
  const std::string largo =
      "Mensaje: Cálculo ELU+ELS+Contraflechas terminado: archivos en /obras/puente/" +
      std::string(120, 'x') + "/fin";
  f->Barra->muestra_estado(largo);
  esc().pasa();
  espera(20);
  QWidget* ventana = esc().ventana_de(*f);
  EXPECT_LE(barra->width(), ventana->width());
  EXPECT_LE(simple->geometry().right(), barra->width() - 1);
  EXPECT_TRUE(simple->text().endsWith(QChar(0x2026))) << simple->text().toStdString();
  EXPECT_LE(simple->fontMetrics().horizontalAdvance(simple->text()), simple->contentsRect().width());
  EXPECT_EQ(simple->toolTip().toStdString(), largo);
  EXPECT_EQ(f->Barra->SimpleText, largo);

  f->Width = 1500;
  esc().pasa();
  espera(20);
  EXPECT_EQ(simple->text().toStdString(), largo);
  EXPECT_TRUE(simple->toolTip().isEmpty());
}

// A bar of panels shows each one beside the one before it: every panel but the last as wide as it
// was given, the last one over the rest of the bar, no two on the same spot (the handbook's two
// panels of 500, the drawing menu's three of 333), whatever text each holds.
TEST_F(BarraEstado, LosPanelesQuedanUnoTrasOtroConSuAncho) {
  const std::vector<std::vector<int>> casos = {{500, 500}, {333, 333, 333}, {120, 90, 80, 70}};
  for (const std::vector<int>& anchos : casos) {
    SCOPED_TRACE(std::to_string(anchos.size()) + " paneles");
    ASSERT_NO_FATAL_FAILURE(muestra([&anchos](FormBarra& g) {
      g.SetBounds(100, 100, 1000, 200);
      g.Barra->Width = 1000;
      g.Barra->SimplePanel = false;
      for (int a : anchos) g.Barra->Panels.push_back({"Ancho " + std::to_string(a), a});
    }));
    espera(20);
    std::vector<QLabel*> paneles;
    for (QLabel* l : barra->findChildren<QLabel*>())
      if (l != simple && l->isVisible()) paneles.push_back(l);
    ASSERT_EQ(paneles.size(), anchos.size());
    std::sort(paneles.begin(), paneles.end(),
              [](QLabel* a, QLabel* b) { return a->geometry().left() < b->geometry().left(); });
    for (std::size_t i = 0; i < paneles.size(); ++i) {
      const QRect g = paneles[i]->geometry();
      EXPECT_EQ(paneles[i]->text().toStdString(), f->Barra->Panels[i].Text);
      if (i + 1 < paneles.size()) {
        EXPECT_EQ(g.width(), anchos[i]);
        EXPECT_LT(g.right(), paneles[i + 1]->geometry().left());
      } else {
        EXPECT_GT(g.width(), 0);
        EXPECT_LE(g.right(), barra->width() - 1);
      }
    }
    ui::Application().destruye_todo();
    esc().pasa();
  }
}

}  // namespace
