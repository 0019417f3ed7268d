// The slenderness limit page of "ELS" on screen after the program's own start-up, with a few
// records in its curvature table: a picture that is not blank, kept as a test artefact in the
// test's folder.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>

#include "app/inicio.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "ui/dataset.hpp"

namespace {

namespace fs = std::filesystem;

class PaginaLimiteEsbeltez : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
  }
};

TEST_F(PaginaLimiteEsbeltez, LaPaginaSeFotografia) {
  auto* principal = dynamic_cast<app::TGOLTF1*>(escritorio::arranca(nullptr));
  ASSERT_NE(principal, nullptr);
  principal->Show();
  esc().pasa();
  principal->Proyecto1Click();
  principal->LimEsbeltez1->Click();
  ASSERT_EQ(principal->PageControlELS1->ActivePage(), principal->TabSheetELS3);

  ui::DataSet& t = *principal->ClientDataSetLimEsb1;
  for (int barra = 1; barra <= 2; ++barra)
    for (int seccion = 1; seccion <= 3; ++seccion) {
      t.Append();
      t.Fields[0].SetAsInteger(barra);
      t.Fields[1].SetAsInteger(seccion);
      for (int i = 2; i < 12; ++i) t.Fields[i].SetAsString("0.12345");
      t.Post();
    }

  esc().pasa();
  espera(50);
  QWidget* w = escritorio::widget_de(*principal);
  ASSERT_NE(w, nullptr);
  const QImage foto = w->grab().toImage();
  const fs::path archivo = carpeta / "limite_esbeltez.png";
  ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string())));
  EXPECT_TRUE(prueba::tiene_dibujo(QImage(QString::fromStdString(archivo.string())), 4));
  // Every control of the page is on screen.
  for (const ui::Control* c : {static_cast<const ui::Control*>(principal->ValueListEditorLimEsb1),
                               static_cast<const ui::Control*>(principal->RadioGroupLimEsb1),
                               static_cast<const ui::Control*>(principal->DBGridEsbLim1),
                               static_cast<const ui::Control*>(principal->ToolBar12)}) {
    QWidget* control = escritorio::widget_de(*c);
    ASSERT_NE(control, nullptr) << c->Name;
    EXPECT_TRUE(control->isVisible()) << c->Name;
  }
}

}  // namespace
