// The beam-bridge window on screen (offscreen) with an envelope drawn: a deck of three beams with
// result files written by hand, the ultimate moment envelope of "Envol. ELU" computed and drawn,
// and a picture of the window that is not blank, kept as a test artefact in the working folder.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridges/beam/ventanas/listas_archivos_vigas.hpp"
#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/tabla_envolvente.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace fs = std::filesystem;
using namespace bridges::beam;

class VentanaEnvolventesVigas : public prueba::Escritorio {};

// Twelve end forces a bar, little-endian, for `barras` bars.
void escribe_esf(const fs::path& archivo, const std::vector<double>& fuerzas, int barras) {
  std::ofstream f(archivo, std::ios::binary);
  for (int b = 0; b < barras; ++b)
    for (double x : fuerzas) {
      std::uint64_t u = 0;
      std::memcpy(&u, &x, 8);
      for (int k = 0; k < 8; ++k) f.put(static_cast<char>((u >> (8 * k)) & 0xFF));
    }
}

TEST_F(VentanaEnvolventesVigas, LaVentanaConUnaEnvolventeDibujadaSePuedeFotografiar) {
  const fs::path raiz = fs::path(__FILE__).parent_path().parent_path().parent_path();
  const fs::path datos = raiz / "bridges" / "beam" / "ventanas" / "tests" / "data" / "calculo";
  const fs::path proyecto = carpeta / "Obra";
  fs::create_directories(proyecto / "Resultados");
  for (const char* c : {"SECCIONES", "MATERIALES"})
    fs::copy(datos / c, proyecto / c, fs::copy_options::recursive);
  fs::copy(datos / "vigas", proyecto / "DATOS", fs::copy_options::recursive);
  const std::string proyecto_antes = CarpetaProyecto;
  CarpetaProyecto = ruta_sistema(proyecto) + "\\";
  // Self weight and dead load; the other hypotheses of the folder carry nothing.
  for (const char* h : {"1.1", "2.1", "3.1", "4.1", "4.2", "4.3"})
    escribe_esf(proyecto / "Resultados" / (std::string(h) + ".ESF"), std::vector<double>(12, 0.0),
                7);
  escribe_esf(proyecto / "Resultados" / "1.1.ESF", {0, 0, 50, 0, -20, 0, 0, 0, -50, 0, 80, 0}, 7);
  escribe_esf(proyecto / "Resultados" / "3.1.ESF", {0, 0, 10, 0, 30, 0, 0, 0, -10, 0, -40, 0}, 7);

  TDUdUveasF* ventana = nullptr;
  ui::Application().CreateForm(ventana);
  TDUdUveDataModule1* modulo = nullptr;
  ui::Application().CreateForm(modulo);
  ASSERT_NE(ventana, nullptr);
  ventana->LeeEstructuraMemoria(CarpetaProyecto + "DATOS\\", "TableroV.eDAT", ventana->Estructura);
  lista_hipotesis_en_combo(ventana->Estructura->Carpeta, *ventana->ComboBoxEx1, true, "");
  ui::DataSet& def = *ventana->DefCombELU->ClientDataSet1;
  for (int id : {1, 3}) {
    def.Append();
    def.FieldByName("Alt.").SetAsInteger(1);
    def.FieldByName("IdNum").SetAsInteger(id);
    def.FieldByName("PsixGf").SetAsString("1.00");
    def.FieldByName("PsixGd").SetAsString("1.35");
    def.FieldByName("Tipo Carga").SetAsString("Permanente");
    def.Post();
  }
  ventana->DefCombELU->NumEnvolventes = 1;

  ventana->Show();
  auto* hoja = dynamic_cast<ui::TabSheet*>(ventana->FindControl("TabSheetEnvolTImage"));
  ASSERT_NE(hoja, nullptr);
  ventana->PageControl1->SetActivePage(hoja);
  esc().pasa();
  espera(50);
  ventana->FrameEnvolELU->CheckBoxEscala1->Checked = true;
  ventana->ToolButton25Click();
  ASSERT_EQ(ventana->TablaEnvolELU->ClientDataSetEnvol1->RecordCount(), 28);
  esc().pasa();
  espera(50);

  QWidget* w = escritorio::widget_de(*ventana);
  ASSERT_NE(w, nullptr);
  const QImage foto = w->grab().toImage();
  const fs::path archivo = carpeta / "ventana_puente_vigas_envolvente.png";
  ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string())));
  EXPECT_TRUE(prueba::tiene_dibujo(QImage(QString::fromStdString(archivo.string())), 4));
  // The frame's picture holds the bars and the two curves.
  QWidget* imagen = escritorio::widget_de(*ventana->FrameEnvolELU->Image1);
  ASSERT_NE(imagen, nullptr);
  EXPECT_TRUE(prueba::tiene_dibujo(imagen->grab().toImage(), 3));

  CarpetaProyecto = proyecto_antes;
}

}  // namespace
