// The beam-bridge window on screen (offscreen) with the small deck model of the beam tests opened
// and drawn: a picture of the window that is not blank, kept as a test artefact in the working
// folder.

#include <QImage>
#include <QWidget>
#include <filesystem>

#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace fs = std::filesystem;
using namespace bridges::beam;

class VentanaPuenteVigas : public prueba::Escritorio {};

TEST_F(VentanaPuenteVigas, LaVentanaConElModeloDibujadoSePuedeFotografiar) {
  const fs::path raiz = fs::path(__FILE__).parent_path().parent_path().parent_path();
  fs::copy(raiz / "bridges" / "beam" / "ventanas" / "tests" / "data" / "puente", carpeta / "Puente",
           fs::copy_options::recursive);
  const std::string proyecto_antes = CarpetaProyecto;
  CarpetaProyecto = ruta_sistema(carpeta / "Puente") + "\\";

  TDUdUveasF* ventana = nullptr;
  ui::Application().CreateForm(ventana);
  TDUdUveDataModule1* modulo = nullptr;
  ui::Application().CreateForm(modulo);
  ASSERT_NE(ventana, nullptr);
  ASSERT_NE(ventana->FrameEsfuerzos, nullptr);  // created with the window
  ui::servicios_registrados().archivos.push_back(
      ruta_sistema(carpeta / "Puente" / "DATOS" / "TableroV.eDAT"));
  ventana->ToolButton1Click();
  ASSERT_TRUE(ventana->Estructura);
  ASSERT_EQ(ventana->ClientDataSetProp1->RecordCount(), 14);

  ventana->Show();
  esc().pasa();
  espera(50);
  QWidget* w = escritorio::widget_de(*ventana);
  ASSERT_NE(w, nullptr);
  const QImage foto = w->grab().toImage();
  const fs::path archivo = carpeta / "ventana_puente_vigas.png";
  ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string())));
  EXPECT_TRUE(prueba::tiene_dibujo(QImage(QString::fromStdString(archivo.string())), 4));
  // The geometry picture itself holds the drawing.
  QWidget* imagen = escritorio::widget_de(*ventana->Image1);
  ASSERT_NE(imagen, nullptr);
  EXPECT_TRUE(prueba::tiene_dibujo(imagen->grab().toImage(), 2));

  CarpetaProyecto = proyecto_antes;
}

}  // namespace
