// The drawing suite's menu window on screen after `golt planos` and the intro's "Buscar
// Proyecto": a page with its radio group and a few memo lines, photographed not blank and kept as
// a test artefact in the test's folder.

#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <filesystem>
#include <string>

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

}  // namespace
