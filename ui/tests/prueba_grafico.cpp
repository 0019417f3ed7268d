// Charts: series and their points, axes, titles, and the exports through the recording exporter.

#include <gtest/gtest.h>

#include <limits>

#include "common/tests/ayuda_pruebas.hpp"
#include "ui/grafico.hpp"

namespace ui {
namespace {

// Checks a Chart through its public members: points are added to series, axis ranges are worked
// out from them, and exports end as requests that an exporter records. The four tests that need
// data start from the four empty line series built in SetUp, so indexes 0 to 3 are valid before a
// test adds or removes one. The exporter outlives a single test, so SetUp uninstalls any other
// one, drops the recorded requests and sets its result back to success.
class PruebaGrafico : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // A null pointer goes back to the headless exporter, the same object that exportador()
    // returns, so later exports land in its solicitudes list.
    instala_exportador_graficos(nullptr);
    exportador().solicitudes.clear();
    exportador().resultado = true;
    grafico_.Name = "Chart1";
    for (int i = 0; i < 4; ++i) grafico_.AddSeries(TipoSerie::Linea, "Series" + std::to_string(i + 1));
  }
  ExportadorGraficos& exportador() { return exportador_graficos_sin_pantalla(); }
  Chart grafico_;
};

TEST_F(PruebaGrafico, SeriesEnOrdenConPuntosYColores) {
  ASSERT_EQ(grafico_.SeriesCount(), 4);
  Serie* s = grafico_.Series(1);
  EXPECT_EQ(s->Name, "Series2");
  EXPECT_EQ(s->ParentChart(), &grafico_);
  EXPECT_EQ(grafico_.IndexOf(s), 1);
  EXPECT_NE(grafico_.Series(0)->SeriesColor, s->SeriesColor);  // each series its own colour
  EXPECT_THROW(grafico_.Series(4), ErrorRango);
  // Valid indexes run from 0 to 3 here, so both the one just past the end and a negative one
  // throw.
  EXPECT_THROW(grafico_.Series(-1), ErrorRango);

  // Taken before any change, since the check below compares the counter with this value and not
  // with a fixed number.
  const int version = grafico_.version_pintado();
  s->SeriesColor = clBlue;
  // AddXY returns the index of the new point. Points keep the order in which they were added and
  // are not sorted by x: the third has x = -1 and still gets index 2.
  EXPECT_EQ(s->AddXY(1.5, -2, "", clDefault), 0);
  EXPECT_EQ(s->AddXY(3, 4, "b", clLime), 1);
  EXPECT_EQ(s->AddXY(-1, 0.5), 2);
  EXPECT_GT(grafico_.version_pintado(), version);  // a change asks for a repaint
  EXPECT_EQ(s->Count(), 3);
  EXPECT_EQ(s->punto(1), (PuntoSerie{3, 4, "b", clLime}));
  // Point 0 was added with clDefault, so it takes the colour of its series; point 1 brought its
  // own.
  EXPECT_EQ(s->color_punto(0), clBlue);
  EXPECT_EQ(s->color_punto(1), clLime);
  EXPECT_DOUBLE_EQ(s->MinXValue(), -1);
  EXPECT_DOUBLE_EQ(s->MaxXValue(), 3);
  EXPECT_DOUBLE_EQ(s->MinYValue(), -2);
  EXPECT_DOUBLE_EQ(s->MaxYValue(), 4);
  EXPECT_THROW(s->punto(3), ErrorRango);

  // Deleting shifts the later points down: the one with x = 3 moves from index 1 to index 0.
  s->Delete(0);
  EXPECT_DOUBLE_EQ(s->XValue(0), 3);
  EXPECT_THROW(s->Delete(5), ErrorRango);
  s->Clear();
  EXPECT_EQ(s->Count(), 0);
  // An empty series answers 0 for its maximum instead of throwing.
  EXPECT_DOUBLE_EQ(s->MaxYValue(), 0);
  EXPECT_TRUE(s->Active);

  grafico_.RemoveAllSeries();
  EXPECT_EQ(grafico_.SeriesCount(), 0);
}

TEST_F(PruebaGrafico, SeriesDePuntosYDeLineas) {
  // The type picks the starting look: a point series shows its markers and no line, a line series
  // the reverse.
  Serie* puntos = grafico_.AddSeries(TipoSerie::Puntos, "Series5");
  EXPECT_TRUE(puntos->Pointer.Visible);
  EXPECT_FALSE(puntos->LinePen.Visible);
  EXPECT_FALSE(grafico_.Series(0)->Pointer.Visible);
  EXPECT_TRUE(grafico_.Series(0)->LinePen.Visible);
  EXPECT_EQ(grafico_.Series(0)->tipo(), TipoSerie::Linea);
}

TEST_F(PruebaGrafico, RangoDeEjesAutomaticoFijoYLogaritmico) {
  Serie* izq = grafico_.Series(0);
  Serie* der = grafico_.Series(1);
  Serie* apagada = grafico_.Series(2);
  // Only the vertical axis changes; both series go on sharing the bottom axis.
  der->VertAxis = EjeVertical::aRightAxis;
  izq->AddXY(-3, 10);
  izq->AddXY(5, 0.01);
  der->AddXY(100, -7);
  apagada->AddXY(1000, 1000);
  apagada->Active = false;

  double lo = 0, hi = 0;
  // The left axis sees just the values 10 and 0.01. The 1000 belongs to a series that is not
  // active, so it widens no range.
  ASSERT_TRUE(grafico_.rango_eje(grafico_.LeftAxis, lo, hi));
  EXPECT_DOUBLE_EQ(lo, 0.01);
  EXPECT_DOUBLE_EQ(hi, 10);
  ASSERT_TRUE(grafico_.rango_eje(grafico_.RightAxis, lo, hi));
  EXPECT_DOUBLE_EQ(lo, -7);
  // Both active series count here: x values -3, 5 and 100 give the range -3 to 100.
  ASSERT_TRUE(grafico_.rango_eje(grafico_.BottomAxis, lo, hi));
  EXPECT_DOUBLE_EQ(lo, -3);
  EXPECT_DOUBLE_EQ(hi, 100);
  EXPECT_FALSE(grafico_.rango_eje(grafico_.TopAxis, lo, hi));  // no series drawn against it

  // A logarithmic axis leaves out what it cannot show.
  grafico_.BottomAxis.Logarithmic = true;
  grafico_.TopAxis.Logarithmic = true;
  EXPECT_FALSE(grafico_.LeftAxis.Logarithmic);
  ASSERT_TRUE(grafico_.rango_eje(grafico_.BottomAxis, lo, hi));
  // Of -3, 5 and 100 the negative one drops out, so the lower end rises from -3 to 5.
  EXPECT_DOUBLE_EQ(lo, 5);
  EXPECT_DOUBLE_EQ(hi, 100);

  // Fixing the limits switches Automatic off, and from then on the range is -1 to 1 although the
  // data reach 10.
  grafico_.LeftAxis.SetMinMax(-1, 1);
  EXPECT_FALSE(grafico_.LeftAxis.Automatic);
  ASSERT_TRUE(grafico_.rango_eje(grafico_.LeftAxis, lo, hi));
  EXPECT_DOUBLE_EQ(lo, -1);
  EXPECT_DOUBLE_EQ(hi, 1);
}

TEST_F(PruebaGrafico, SoloCuentanLosPuntosQueSePuedenDibujar) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Serie* datos = grafico_.Series(0);
  Serie* sin_numeros = grafico_.Series(1);
  datos->AddXY(1, 2);
  // A point counts whole or not at all: its x is infinite, so its y of 50 must not raise the left
  // axis above 2.
  datos->AddXY(inf, 50);
  datos->AddXY(3, nan);
  datos->AddXY(4, -6);
  sin_numeros->AddXY(nan, 1);
  grafico_.Series(3)->ShowInLegend = false;
  grafico_.Series(3)->AddXY(2, 0);

  double lo = 0, hi = 0;
  ASSERT_TRUE(grafico_.rango_eje(grafico_.BottomAxis, lo, hi));
  EXPECT_DOUBLE_EQ(lo, 1);
  EXPECT_DOUBLE_EQ(hi, 4);
  ASSERT_TRUE(grafico_.rango_eje(grafico_.LeftAxis, lo, hi));
  EXPECT_DOUBLE_EQ(lo, -6);
  EXPECT_DOUBLE_EQ(hi, 2);

  // Only a series with something to draw holds data and has an entry in the legend.
  const bool con_datos[] = {true, false, false, true};
  // Series 1 holds just a NaN point and series 2 is empty, so neither has data. Series 3 has a
  // point but is kept out of the legend by ShowInLegend.
  const bool en_leyenda[] = {true, false, false, false};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(grafico_.con_datos(*grafico_.Series(i)), con_datos[i]) << i;
    EXPECT_EQ(grafico_.en_leyenda(*grafico_.Series(i)), en_leyenda[i]) << i;
  }
  datos->Active = false;
  EXPECT_FALSE(grafico_.en_leyenda(*datos));
  // On a logarithmic axis the point at -6 is not drawn, nor counted on the other axis.
  datos->Active = true;
  grafico_.LeftAxis.Logarithmic = true;
  // The point (2, 0) of series 3 falls out as well, because zero has no logarithm. That leaves (1,
  // 2), so the bottom axis ends at 1.
  ASSERT_TRUE(grafico_.rango_eje(grafico_.BottomAxis, lo, hi));
  EXPECT_DOUBLE_EQ(hi, 1);
}

TEST_F(PruebaGrafico, TituloYPieSonListasDeLineas) {
  ASSERT_EQ(grafico_.Title.Text.Count(), 1);  // the first line always exists
  ASSERT_EQ(grafico_.Foot.Text.Count(), 1);
  grafico_.Title.Text[0] = "DIAGRAMA MOMENTO - CURVATURA N=10.00";
  grafico_.Title.Text.Add("segunda");
  grafico_.Foot.Text[0] = "Sección: S1";
  // Text() closes each line with CR LF, the last one included.
  EXPECT_EQ(grafico_.Title.Text.Text(), "DIAGRAMA MOMENTO - CURVATURA N=10.00\r\nsegunda\r\n");
  EXPECT_EQ(grafico_.Foot.Text[0], "Sección: S1");
  grafico_.LeftAxis.Title.Caption = "Momento [kNm]";
  grafico_.Legend.Visible = false;
  grafico_.Legend.Frame.Visible = false;
  EXPECT_EQ(grafico_.LeftAxis.Title.Caption, "Momento [kNm]");
}

TEST_F(PruebaGrafico, ExportacionesSeRegistranSinPantalla) {
  grafico_.SaveToMetafileEnh("Diagrama.emf");
  grafico_.SaveToBitmapFile(sistema("g.bmp"));
  // The flag picks the enhanced format, recorded below as EMF.
  grafico_.CopyToClipboardMetafile(true);
  grafico_.CopyToClipboardBitmap();
  grafico_.PrintProportional = true;
  grafico_.Print();

  using C = ExportadorGraficos::Solicitud::Clase;
  const auto& s = exportador().solicitudes;
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].clase, C::Archivo);
  EXPECT_EQ(s[0].grafico, "Chart1");
  EXPECT_EQ(s[0].archivo, host("Diagrama.emf"));  // a bare name lies in the current folder
  EXPECT_EQ(s[0].formato, FormatoImagen::EMF);
  EXPECT_EQ(s[1].formato, FormatoImagen::BMP);
  EXPECT_EQ(s[1].archivo, host("g.bmp"));
  EXPECT_EQ(s[2].clase, C::Portapapeles);
  EXPECT_EQ(s[2].formato, FormatoImagen::EMF);
  EXPECT_EQ(s[3].formato, FormatoImagen::BMP);
  EXPECT_EQ(s[4].clase, C::Impresora);
  EXPECT_TRUE(s[4].proporcional);

  // When the exporter answers false, files, printer and clipboard alike report it with
  // ErrorImagen.
  exportador().resultado = false;
  EXPECT_THROW(grafico_.SaveToMetafile("x.wmf"), ErrorImagen);
  EXPECT_THROW(grafico_.Print(), ErrorImagen);
  EXPECT_THROW(grafico_.CopyToClipboardBitmap(), ErrorImagen);
}

TEST_F(PruebaGrafico, ExportadorInstaladoRecibeElGrafico) {
  struct Propio : ExportadorGraficos {
    const Chart* visto = nullptr;
    bool guarda(const Chart& g, const std::filesystem::path&, FormatoImagen) override {
      visto = &g;
      return true;
    }
  } propio;
  instala_exportador_graficos(&propio);
  grafico_.exporta("a.png", FormatoImagen::PNG);
  // Uninstalled before the checks, so no pointer to the local exporter is left when the test ends.
  instala_exportador_graficos(nullptr);
  EXPECT_EQ(propio.visto, &grafico_);
  EXPECT_TRUE(exportador().solicitudes.empty());
  // The headless exporter is back and set to succeed, so the error comes from the missing format.
  EXPECT_THROW(grafico_.exporta("a", FormatoImagen::Ninguno), ErrorImagen);
}

}  // namespace
}  // namespace ui
