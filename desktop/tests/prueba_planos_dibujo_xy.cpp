// The XY plot window on screen after `golt dibujaxy`, with a listing opened and plotted in its
// chart: pictures of the window and of the chart that are not blank, kept as test artefacts in the
// test's folder.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "desktop/arranque.hpp"
#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "drawings/shell/dibujo_xy.hpp"
#include "drawings/shell/ventanas/dibujo_xy_ventana.hpp"

namespace {

namespace fs = std::filesystem;

class PlanosDibujoXY : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    AbreDocumentoCAD = nullptr;
  }
};

TEST_F(PlanosDibujoXY, ElGraficoDelListadoSeFotografia) {
  const fs::path datos =
      fs::path(__FILE__).parent_path().parent_path().parent_path() /
      "drawings/shell/ventanas/tests/data/listado_xy.txt";
  fs::copy_file(datos, carpeta / "listado_xy.txt");

  const app::PeticionPrograma peticion = app::interpreta_argumentos({"dibujaxy"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* ventana = dynamic_cast<TQVpDibujaXYF*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(ventana, nullptr);
  ventana->Show();
  esc().pasa();
  EXPECT_EQ(prueba::textos_recortados(*ventana), std::vector<std::string>{});

  ui::servicios_registrados().archivos.push_back(ruta_sistema(carpeta / "listado_xy.txt"));
  ventana->AbreArchivo1->Click();
  ventana->Edit1->Text = "** FLECHAS **";
  ventana->Edit2->Text = "ColumnaX=2";
  ventana->Edit3->Text = "ColumnaY=3";
  ventana->Button2->Click();
  esc().pasa();
  EXPECT_EQ(ventana->Chart1->Series(0)->Count(), 11);
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*ventana, carpeta / "dibujo_xy.png"));
  EXPECT_TRUE(prueba::foto_con_dibujo(*ventana->Chart1, carpeta / "dibujo_xy_grafico.png"));
}

}  // namespace
