// The drawing suite's menu window on screen after `golt planos` and the intro's "Buscar
// Proyecto": a page with its radio group and a few memo lines, photographed not blank and kept as
// a test artefact in the test's folder; its status bar naming long folders at several widths.

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "desktop/tests/ayuda_planos_escritorio.hpp"

namespace {

class PlanosMenu : public prueba::EscritorioPlanos {};

TEST_F(PlanosMenu, ElMenuConSuPaginaSeFotografia) {
  auto* intro = arranca_planos();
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
  // The tool buttons show their whole texts.
  EXPECT_EQ(prueba::textos_recortados(*FormMenu->Panel1), std::vector<std::string>{});
}

// A long run's memo follows its last line: the lines written are appended and the view ends on
// the last one, also after the memo clears itself and after a clearing by the program.
TEST_F(PlanosMenu, ElMemoSigueSuUltimaLinea) {
  auto* intro = arranca_planos();
  ASSERT_NE(intro, nullptr);
  intro->SpeedButton3->Click();
  ASSERT_NE(FormMenu, nullptr);
  auto* memo = qobject_cast<QPlainTextEdit*>(escritorio::widget_de(*FormMenu->Memo1));
  ASSERT_NE(memo, nullptr);
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    // Past 500 lines the memo clears itself and goes on: a pass right after the clearing.
    for (int i = 1; i <= 620; ++i) {
      escribe_mensaje_menu("Linea " + std::to_string(i));
      if (i % 40 != 0 && i != 510) continue;
      esc().pasa();
      QScrollBar* barra = memo->verticalScrollBar();
      if (i == 510) {
        EXPECT_EQ(barra->value(), barra->maximum()) << vuelta;
      }
    }
    escribe_mensaje_menu("PROCESO CONCLUIDO");
    esc().pasa();
    EXPECT_TRUE(memo->toPlainText().endsWith("Linea 620\nPROCESO CONCLUIDO")) << vuelta;
    EXPECT_EQ(memo->document()->blockCount(), 121) << vuelta;
    EXPECT_GT(memo->verticalScrollBar()->maximum(), 0) << vuelta;
    EXPECT_EQ(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum()) << vuelta;
    borra_memo_menu();
    esc().pasa();
  }
  // A run that starts on an empty memo and shows its lines only at its end (one pass after a
  // clearing) ends on its last line too.
  for (int i = 1; i <= 60; ++i) escribe_mensaje_menu("Paso " + std::to_string(i));
  esc().pasa();
  EXPECT_EQ(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
  EXPECT_GT(memo->verticalScrollBar()->maximum(), 0);
}

// The example's works in a folder of their own, a job chosen and "Abrir Proyecto" pressed: the
// status bar names the current folder, the works folder and the job. At 1280 and 1600 pixels wide
// the three texts show whole, the job's name right after the works folder; narrower, the folders
// lose their middles and keep their ends in sight, and the job's name stays whole.
TEST_F(PlanosMenu, LaBarraDeEstadoMuestraEnterasLasCarpetasSiCaben) {
  namespace fs = std::filesystem;
  const fs::path proyecto = carpeta / "estructuras" / "planos";
  fs::create_directories(proyecto.parent_path());
  fs::copy(fs::path(ruta_host(CarpetaPrograma)) / "ejemplos" / "planos", proyecto,
           fs::copy_options::recursive);
  ASSERT_TRUE(abre_menu_planos());
  ASSERT_NE(QVpdForm2, nullptr);
  QVpdForm2->DirectoryListBox1->elige(ruta_sistema(proyecto));
  esc().pasa();
  TFormMenu& m = *FormMenu;
  const int pilas = m.ComboBox1->Items.IndexOf("PILAS.ZIR");
  ASSERT_GE(pilas, 0);
  m.ComboBox1->elige(pilas);
  m.AbrirProyecto1Click();
  QVpdForm2->Hide();
  esc().pasa();
  std::vector<QString> textos;
  for (const ui::StatusPanel& p : m.StatusBar1->Panels)
    textos.push_back(QString::fromStdString(p.Text));
  ASSERT_EQ(textos.size(), 3u);
  EXPECT_EQ(textos[1].toStdString(), ruta_pantalla(ruta_sistema(proyecto) + "\\"));
  EXPECT_EQ(textos[2], "PILAS");
  // Texts that a third of the bar cuts (the fault seen: folders cut after some 60 characters).
  ASSERT_GT(textos[0].size(), 60);
  ASSERT_GT(textos[1].size(), 60);

  auto* barra = qobject_cast<QStatusBar*>(escritorio::widget_de(*m.StatusBar1));
  ASSERT_NE(barra, nullptr);
  for (const QSize tamano : {QSize(1280, 800), QSize(1600, 1000), QSize(700, 600)}) {
    SCOPED_TRACE(std::to_string(tamano.width()) + "x" + std::to_string(tamano.height()));
    m.WindowState = ui::EstadoVentana::wsNormal;
    m.SetBounds(0, 0, tamano.width(), tamano.height());
    esc().pasa();
    espera(30);
    const std::vector<QLabel*> paneles = prueba::etiquetas_visibles(*barra);
    ASSERT_EQ(paneles.size(), 3u);
    const auto izquierda = [barra](const QLabel* l) { return l->mapTo(barra, QPoint(0, 0)).x(); };
    // The three texts with room for their panels' frames and the gaps between them.
    int necesario = 0;
    for (const QString& t : textos)
      necesario += paneles[0]->fontMetrics().horizontalAdvance(t) + 12;
    const bool caben = necesario <= barra->width();
    // The folders of the test (its own folder, a few dozen characters) fit from 1280 up.
    if (tamano.width() >= 1280) {
      ASSERT_TRUE(caben) << necesario << " en " << barra->width();
    }
    for (std::size_t i = 0; i < 3; ++i) {
      const QLabel* l = paneles[i];
      EXPECT_LE(izquierda(l) + l->width(), barra->width()) << i;
      if (i > 0) {
        EXPECT_GT(izquierda(l), izquierda(paneles[i - 1]) + paneles[i - 1]->width() - 1);
      }
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << i;
      if (caben || i == 2) {
        EXPECT_EQ(l->text(), textos[i]) << i;
      } else {
        EXPECT_TRUE(l->text().contains(QChar(0x2026))) << l->text().toStdString();
        EXPECT_TRUE(l->text().endsWith(textos[i].right(8))) << l->text().toStdString();
      }
    }
    if (caben) {
      EXPECT_LE(izquierda(paneles[2]), izquierda(paneles[1]) + paneles[1]->width() + 4);
    }
  }
  m.SetBounds(0, 0, 1280, 800);
  esc().pasa();
  espera(30);
  EXPECT_TRUE(prueba::foto_con_dibujo(m, carpeta / "menu_planos_1280x800.png"));
}

}  // namespace
