// The structure-drawing frame of the beam-bridge window on screen (offscreen): a deck model with
// the envelope of its bending moments drawn and a value written on it is saved as PNG through the
// desktop's picture service, and the file shows the bars and the diagram on white; the frame's
// captions fit their controls. The design-moment chart shows its green line with markers and the
// lime markers of the series whose line is hidden.

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bridges/beam/ventanas/grafico_resultados.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/tests/ayuda_marcos.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/aplicacion.hpp"

namespace {

namespace fs = std::filesystem;
using namespace bridges::beam;

class FormMarco : public ui::Form {
 public:
  FormMarco() {
    SetBounds(0, 0, 900, 620);
    Marco = crea<TFrameEstr1>("Marco", nullptr, 0, 0, 900, 600);
    Marco->Align = ui::Alineacion::alClient;
  }
  TFrameEstr1* Marco;
};

class MarcoPuenteVigas : public prueba::Escritorio {
 protected:
  void TearDown() override {
    DUdUveasF = nullptr;
    DUdUveDataModule1 = nullptr;
    prueba::Escritorio::TearDown();
  }
};

TEST_F(MarcoPuenteVigas, LaEnvolventeDibujadaSeGuardaComoPngYLosTextosCaben) {
  auto ventana = std::make_unique<TDUdUveasF>();
  auto modulo = std::make_unique<TDUdUveDataModule1>();
  DUdUveasF = ventana.get();
  DUdUveDataModule1 = modulo.get();
  const auto barras = prueba_marcos::tablero(3, 20, 2);
  ventana->Estructura = std::make_unique<TEstructura>();
  prueba_marcos::crea_modelo(*ventana->Estructura, barras);
  ui::DataSet envolvente;
  prueba_marcos::define_resultados(envolvente, true);
  prueba_marcos::llena_resultados(envolvente, barras, true);
  modulo->DataSetDibujado = &envolvente;

  FormMarco* f = nullptr;
  ui::Application().CreateForm(f);
  f->Show();
  esc().pasa();
  TFrameEstr1& m = *f->Marco;
  ASSERT_GT(m.Image1->Width, 100);
  m.CheckListBox1->SetChecked(0, true);
  m.RadioGroup1Click();
  ventana->Estructura->DibujaEnvolvente(*m.Image1, m.Vista(), envolvente, 6, true,
                                        *m.LabeledEditEscala1, m.PuntosMaxX, m.PuntosMaxY,
                                        m.PuntosMinX, m.PuntosMinY, m.PuntosBaseX, m.PuntosBaseY);
  m.DiagramaDibujado = true;
  m.Esfuerzo = 6;
  int px = 0, py = 0;
  ventana->Estructura->ConvierteCoordAPixel(*m.Image1, 'Z', 10.1, -2.0, -1, px, py);
  m.Image1MouseMove(0, px, py);
  EXPECT_FALSE(m.LabeledEditEsf1->Text.empty());
  m.Image1MouseDown(ui::BotonRaton::mbLeft, 0, px, py);
  esc().pasa();

  const fs::path archivo = carpeta / "marco_puente_vigas_envolvente.png";
  fs::remove(archivo);
  m.Image1->Picture.SaveToFile(ruta_sistema(archivo), ui::FormatoImagen::PNG);
  const QImage img(QString::fromStdString(archivo.string()));
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(m.Image1->Width, m.Image1->Height));
  EXPECT_TRUE(prueba::tiene_dibujo(img, 3));  // white ground, black bars, the curves

  EXPECT_EQ(prueba::textos_recortados(*f), std::vector<std::string>{});
}

// Pixels of the picture near the colour.
int cuenta(const QImage& img, const QColor& color) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor q = img.pixelColor(x, y);
      if (std::abs(q.red() - color.red()) < 40 && std::abs(q.green() - color.green()) < 40 &&
          std::abs(q.blue() - color.blue()) < 40)
        ++n;
    }
  return n;
}

TEST_F(MarcoPuenteVigas, ElGraficoDeMomentosMuestraLasMarcasSinLinea) {
  auto modulo = std::make_unique<TDUdUveDataModule1>();
  DUdUveDataModule1 = modulo.get();
  ui::DataSet& t = *modulo->ClientDataSetELUVigas1;
  for (int i = 0; i <= 20; ++i) {
    t.Append();
    t.FieldByName("Viga").SetAsInteger(1);
    t.FieldByName("x [m]").SetAsFloat(i);
    t.FieldByName("Md (+) [kNm]").SetAsString(std::to_string(i * (20 - i)));
    t.FieldByName("Md (-) [kNm]").SetAsString(std::to_string(-i * (20 - i) / 2));
    t.FieldByName("Vano").SetAsInteger(1);
    t.Post();
  }
  TResTChartFrame1 marco;
  marco.Chart1->SetBounds(0, 0, 500, 350);
  marco.DBGrid1->SetDataSource(modulo->DataSourceELUVigas1);
  marco.LabeledEdit1Change();
  const fs::path png = carpeta / "momentos.png";
  marco.Chart1->exporta(ruta_sistema(png), ui::FormatoImagen::PNG);
  const QImage img(QString::fromStdString(png.string()));
  ASSERT_FALSE(img.isNull());
  EXPECT_GT(cuenta(img, QColor(0, 128, 0)), 50);  // the positive envelope
  EXPECT_GT(cuenta(img, QColor(0, 255, 0)), 20);  // the markers of the negative one
}

}  // namespace
