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

// A text longer than its bar ends in "…" inside the bar, or, when it names a file or folder (a
// closing line naming the folder of the files written), loses its middle and keeps its end, the
// name; the whole text is in the tooltip and the bar never grows past its window. Wider, the bar
// shows it all.
TEST_F(BarraEstado, UnTextoMasLargoQueLaBarraSeCortaGuardandoElArchivoQueNombra) {
  struct Caso {
    std::string texto;
    bool guarda_final;
  };
  const std::vector<Caso> casos = {
      {"Mensaje: Cálculo ELU+ELS+Contraflechas terminado: archivos en /obras/puente/" +
           std::string(120, 'x') + "/fin",
       true},
      {"Fase 3 - Iteración 5 de la hipótesis de cargas permanentes y sobrecargas " +
           std::string(60, 'y') + " fin",
       false},
  };
  ASSERT_NO_FATAL_FAILURE(muestra());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    f->Width = 500;
    f->Barra->muestra_estado(c.texto);
    esc().pasa();
    espera(20);
    const QString largo = QString::fromStdString(c.texto);
    const QString visto = simple->text();
    QWidget* ventana = esc().ventana_de(*f);
    EXPECT_LE(barra->width(), ventana->width());
    EXPECT_LE(simple->geometry().right(), barra->width() - 1);
    EXPECT_LE(simple->fontMetrics().horizontalAdvance(visto), simple->contentsRect().width());
    EXPECT_EQ(visto.count(QChar(0x2026)), 1) << visto.toStdString();
    EXPECT_TRUE(largo.startsWith(visto.left(visto.indexOf(QChar(0x2026))))) << visto.toStdString();
    if (c.guarda_final) {
      EXPECT_TRUE(visto.endsWith("xxx/fin")) << visto.toStdString();
    } else {
      EXPECT_TRUE(visto.endsWith(QChar(0x2026))) << visto.toStdString();
    }
    EXPECT_EQ(simple->toolTip(), largo);
    EXPECT_EQ(f->Barra->SimpleText, c.texto);

    f->Width = 1500;
    esc().pasa();
    espera(20);
    EXPECT_EQ(simple->text(), largo);
    EXPECT_TRUE(simple->toolTip().isEmpty());
  }
}

// A bar of panels shows each one beside the one before it: every panel but the last as wide as it
// was given (its text is shorter), the last one over the rest of the bar, no two on the same spot
// (the handbook's two panels of 500, the drawing menu's three of 333).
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
    const std::vector<QLabel*> paneles = prueba::etiquetas_visibles(*barra);
    ASSERT_EQ(paneles.size(), anchos.size());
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

// The drawing menu's bar: three panels given 333 px each, the first two naming long folders, the
// last a job's name. Where the bar holds the three texts each shows whole, the job's panel beside
// the second folder's; in a narrower bar the folders lose their middles, their ends in sight, and
// the job's name stays whole.
TEST_F(BarraEstado, LosPanelesSeRepartenLaBarraPorSusTextos) {
  const std::string actual =
      "/home/proyectista/obras/autovia-del-norte/tramo-3/planos-definitivos/";
  const std::vector<std::string> textos = {actual, actual + "estructuras/", "PILAS"};
  for (int ancho : {1280, 1600, 700}) {
    SCOPED_TRACE("barra de " + std::to_string(ancho));
    ASSERT_NO_FATAL_FAILURE(muestra([&](FormBarra& g) {
      g.SetBounds(0, 0, ancho, 200);
      g.Barra->Width = ancho;
      g.Barra->SimplePanel = false;
      for (const std::string& t : textos) g.Barra->Panels.push_back({t, 333});
    }));
    espera(20);
    const std::vector<QLabel*> paneles = prueba::etiquetas_visibles(*barra);
    ASSERT_EQ(paneles.size(), textos.size());
    int textos_enteros = 0;
    for (const std::string& t : textos)
      textos_enteros += paneles[0]->fontMetrics().horizontalAdvance(QString::fromStdString(t));
    const bool caben = ancho >= 1280;
    // The bars said to hold the texts do hold them, with room for the panels' frames.
    if (caben) {
      ASSERT_LT(textos_enteros + 60, barra->width());
    }
    int derecha_anterior = -1;
    for (std::size_t i = 0; i < paneles.size(); ++i) {
      const QLabel* l = paneles[i];
      const QString texto = QString::fromStdString(textos[i]);
      const int izquierda = l->mapTo(barra, QPoint(0, 0)).x();
      EXPECT_GT(izquierda, derecha_anterior) << i;
      EXPECT_LE(izquierda + l->width(), barra->width()) << i;
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << i;
      derecha_anterior = izquierda + l->width() - 1;
      if (caben || i == 2) {
        EXPECT_EQ(l->text(), texto) << i;
      } else {
        EXPECT_TRUE(l->text().contains(QChar(0x2026))) << l->text().toStdString();
        EXPECT_TRUE(l->text().endsWith(texto.right(8))) << l->text().toStdString();
        EXPECT_EQ(l->toolTip(), texto);
      }
    }
    if (caben) {
      // The job's name right after the second folder, not a third of the bar away.
      const QLabel* segundo = paneles[1];
      EXPECT_LE(paneles[2]->mapTo(barra, QPoint(0, 0)).x(),
                segundo->mapTo(barra, QPoint(0, 0)).x() + segundo->width() + 4);
    }
    ui::Application().destruye_todo();
    esc().pasa();
  }
}

}  // namespace
