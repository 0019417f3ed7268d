// Canvases and charts written to picture files: raster formats at the right size with what was
// drawn, and SVG (the vector picture) as a well-formed document.

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"

namespace {

// The name of the root element of an XML file ("" when it is not well-formed); the text of the
// document in `texto`.
std::string raiz_xml(const std::filesystem::path& p, QString* texto = nullptr) {
  QFile f(QString::fromStdString(p.string()));
  // A file that cannot be opened gives the same empty string as a malformed one, so comparing the
  // result with "svg" fails in both cases.
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray datos = f.readAll();
  if (texto != nullptr) *texto = QString::fromUtf8(datos);
  QXmlStreamReader x(datos);
  std::string raiz;
  // The loop goes on to the end after the root is found: an error further down must still turn the
  // result into an empty string.
  while (!x.atEnd()) {
    x.readNext();
    // Only the first start element is kept; nested ones find `raiz` already filled.
    if (x.isStartElement() && raiz.empty()) raiz = x.name().toString().toStdString();
  }
  return x.hasError() ? std::string() : raiz;
}

class FormGrafico : public ui::Form {
 public:
  FormGrafico() {
    Grafico = crea<ui::Chart>("Grafico", nullptr, 0, 0, 400, 300);
    // The title starts with a line break, so its words stand on the second line; the SVG check
    // below looks for those words alone.
    Grafico->Title.Text.SetText("\r\nDiagrama momento-curvatura");
    Grafico->BottomAxis.Title.Caption = "Curvatura (1/m)";
    Grafico->LeftAxis.Title.Caption = "Momento (kN m)";
    // A logarithmic axis takes only positive values, which both series below respect.
    Grafico->LeftAxis.Logarithmic = true;
    auto* s = Grafico->AddSeries(ui::TipoSerie::Linea, "Serie1");
    s->Title = "Mu";
    s->SeriesColor = ui::clRed;
    s->LinePen.Width = 3;
    // Twenty points, from (0.001, 10) to (0.020, 4000): y grows with the square of i and covers
    // more than two decades.
    for (int i = 1; i <= 20; ++i) s->AddXY(i * 0.001, 10.0 * i * i);
    auto* p = Grafico->AddSeries(ui::TipoSerie::Puntos, "Serie2");
    p->SeriesColor = ui::clBlue;
    // A single blue point within the range of the line, which is at 1000 where x is 0.01.
    p->AddXY(0.01, 500);
  }
  ui::Chart* Grafico;
};

class Exportacion : public prueba::Escritorio {};

TEST_F(Exportacion, UnLienzoSeGuardaEnCadaFormatoConLoQueSeDibujo) {
  ui::Bitmap b;
  b.SetSize(120, 80);
  ui::Canvas& c = *b.Canvas();
  c.Brush.Color = ui::clRed;
  c.FillRect(ui::Rect(10, 10, 50, 40));
  c.Pen.Color = ui::clBlue;
  c.MoveTo(0, 70);
  c.LineTo(119, 70);
  c.Brush.Style = ui::EstiloBrocha::bsClear;
  c.Font.Size = 10;
  c.TextOut(60, 10, "Ø 16");
  // Pixels are read from what is drawn.
  EXPECT_EQ(c.Pixels(30, 20), ui::clRed);
  EXPECT_EQ(c.Pixels(60, 70), ui::clBlue);
  // Nothing was drawn at (5, 5), outside the rectangle: a new bitmap starts white.
  EXPECT_EQ(c.Pixels(5, 5), ui::clWhite);
  EXPECT_GT(c.TextWidth("Ø 16"), 10);

  struct Caso {
    const char* nombre;
    ui::FormatoImagen formato;
  };
  for (const Caso& k :
       {Caso{"lienzo.png", ui::FormatoImagen::PNG}, Caso{"lienzo.bmp", ui::FormatoImagen::BMP},
        Caso{"lienzo.jpg", ui::FormatoImagen::JPEG}}) {
    const auto ruta = carpeta / k.nombre;
    ASSERT_TRUE(ui::servicio_imagenes().guarda(c.dibujo(), ruta, k.formato)) << k.nombre;
    const QImage img(QString::fromStdString(ruta.string()));
    ASSERT_FALSE(img.isNull()) << k.nombre;
    EXPECT_EQ(img.size(), QSize(120, 80)) << k.nombre;
    // Colours are compared with a margin because JPEG is lossy and does not give back exact
    // values.
    const QColor rojo = img.pixelColor(30, 20);
    EXPECT_GT(rojo.red(), 200) << k.nombre;
    EXPECT_LT(rojo.green(), 60) << k.nombre;
    EXPECT_GT(img.pixelColor(5, 5).lightness(), 230) << k.nombre;
  }
  // The bitmap's own saving goes through the same service.
  b.SaveToFile(ruta_sistema(carpeta / "propio.bmp"));
  EXPECT_EQ(QImage(QString::fromStdString((carpeta / "propio.bmp").string())).size(),
            QSize(120, 80));

  const auto svg = carpeta / "lienzo.svg";
  ASSERT_TRUE(ui::servicio_imagenes().guarda(c.dibujo(), svg, ui::FormatoImagen::SVG));
  QString texto;
  EXPECT_EQ(raiz_xml(svg, &texto), "svg");
  // The label must be stored as characters in the SVG; letters turned into outlines would fail
  // here.
  EXPECT_TRUE(texto.contains(QString::fromUtf8("Ø 16")));
}

TEST_F(Exportacion, UnGraficoSeGuardaComoImagenYComoSvg) {
  FormGrafico* f = nullptr;
  ui::Application().CreateForm(f);
  const auto png = carpeta / "grafico.png";
  f->Grafico->exporta(ruta_sistema(png), ui::FormatoImagen::PNG);
  const QImage img(QString::fromStdString(png.string()));
  ASSERT_FALSE(img.isNull());
  // The picture takes the size given to the chart in FormGrafico, 400 by 300.
  EXPECT_EQ(img.size(), QSize(400, 300));
  EXPECT_TRUE(prueba::tiene_dibujo(img, 3));
  // The red series is drawn.
  int rojos = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor q = img.pixelColor(x, y);
      // Low green and blue leave out the white background and the blue point; pale pixels at the
      // line's edges are not counted either.
      if (q.red() > 200 && q.green() < 80 && q.blue() < 80) ++rojos;
    }
  EXPECT_GT(rojos, 50);

  const auto svg = carpeta / "grafico.svg";
  f->Grafico->exporta(ruta_sistema(svg), ui::FormatoImagen::SVG);
  QString texto;
  EXPECT_EQ(raiz_xml(svg, &texto), "svg");
  EXPECT_TRUE(texto.contains("Curvatura (1/m)"));
  EXPECT_TRUE(texto.contains("Diagrama momento-curvatura"));

  // The metafile stands for a vector picture: it is written as SVG.
  const auto wmf = carpeta / "grafico.wmf";
  f->Grafico->SaveToMetafile(ruta_sistema(wmf));
  // The check reads the content, so the .wmf extension plays no part in it.
  EXPECT_EQ(raiz_xml(wmf), "svg");
}

}  // namespace
