// The linear equation system window on screen, with a solved system in its grid: a picture of it
// that is not blank, kept as a test artefact in the working folder.

#include <QWidget>

#include <filesystem>

#include "desktop/tests/ayuda_escritorio.hpp"
#include "frame/ventanas/sistema_ecuaciones_f.hpp"

namespace {

namespace fs = std::filesystem;

class SistemaEcuaciones : public prueba::Escritorio {};

TEST_F(SistemaEcuaciones, LaVentanaResueltaSePuedeFotografiar) {
  frame_ventanas::TSistEcLinF* ventana = nullptr;
  ui::Application().CreateForm(ventana);
  ASSERT_NE(ventana, nullptr);
  ventana->ToolButton1->Click();
  ventana->ToolButton1->Click();
  ui::DataSet& d = *ventana->ClientDataSet1;
  const double filas[2][3] = {{2, 1, 3}, {1, 3, 5}};
  for (int i = 0; i < 2; ++i) {
    d.SetRecNo(i + 1);
    d.Edit();
    d.FieldByName("ai0").SetAsFloat(filas[i][0]);
    d.FieldByName("ai1").SetAsFloat(filas[i][1]);
    d.FieldByName("bi").SetAsFloat(filas[i][2]);
    d.Post();
  }
  ventana->ToolButton3->Click();
  d.First();
  EXPECT_NEAR(d.FieldByName("xi").AsFloat(), 0.8, 1e-12);

  ventana->Show();
  esc().pasa();
  espera(50);
  QWidget* w = escritorio::widget_de(*ventana);
  ASSERT_NE(w, nullptr);
  for (const std::string& t : prueba::textos_recortados(*ventana))
    ADD_FAILURE() << "recortado " << t;

  const QImage foto = w->grab().toImage();
  const fs::path archivo = carpeta / "sistema_ecuaciones.png";
  ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string())));
  const QImage leida(QString::fromStdString(archivo.string()));
  EXPECT_EQ(leida.size(), w->size());
  EXPECT_TRUE(prueba::tiene_dibujo(leida, 4));
}

}  // namespace
