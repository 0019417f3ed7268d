// Chart series filled from results tables and grids.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"

namespace {

using Puntos = std::vector<std::pair<double, double>>;

// Shared state for the chart tests. Series numbers and field numbers count from 1 here, while the
// chart's own Series() counts from 0, so the tests go through s() to reach a series.
class LlenadoGraficos : public PruebaConCarpeta {
 protected:
  const ConDepuracion depuracion_;  // the header searches are traced

 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // Each entry gets its own colour (entry 2 is 0x020202), so a check on a point's colour also
    // tells which entry of the table was applied.
    for (int j = 1; j <= 30; ++j) colores_[j] = 0x010101 * j;
  }
  void TearDown() override {
    // The global only borrows the window that pantalla_ owns. It is cleared here because the
    // member is destroyed after TearDown and the pointer would be left dangling for the next test.
    PantallaRUd = nullptr;
    PruebaConCarpeta::TearDown();
  }
  // A chart with `n` series named S1, S2 ...
  void series(int n) {
    for (int i = 1; i <= n; ++i) grafico_.AddSeries(ui::TipoSerie::Linea, "S" + std::to_string(i));
  }
  ui::Serie& s(int numero) { return *grafico_.Series(numero - 1); }
  Puntos puntos(int numero) {
    Puntos p;
    for (const ui::PuntoSerie& q : s(numero).puntos()) p.emplace_back(q.X, q.Y);
    return p;
  }
  std::vector<int> activas() {
    std::vector<int> v;
    for (int i = 1; i <= grafico_.SeriesCount(); ++i)
      if (s(i).Active) v.push_back(i);
    return v;
  }
  std::string titulo() { return grafico_.Title.Text[0]; }
  // A results table in the temporary folder: header "RESULTADOS" after one line, then `datos`.
  std::string tabla(const std::string& datos, const std::string& nombre = "TABLA.RES") {
    escribe_bytes(nombre, "Listado de prueba\r\nRESULTADOS  x  y\r\n" + datos);
    return sistema(nombre);
  }
  // The lines of the search log.
  std::vector<std::string> log() {
    std::vector<std::string> v;
    std::string bytes = lee_bytes("QVdc.LOG");
    // Each pass cuts one line and its CR LF from the front, so the loop ends when no line break is
    // left; a tail without a line break is not returned.
    for (std::size_t p; (p = bytes.find("\r\n")) != std::string::npos; bytes.erase(0, p + 2))
      v.push_back(bytes.substr(0, p));
    return v;
  }
  // The results window, with its chart panel collapsed.
  TPantallaRUd& pantalla() {
    pantalla_ = std::make_unique<TPantallaRUd>();
    PantallaRUd = pantalla_.get();
    return *pantalla_;
  }

  ui::Chart grafico_;
  // Pair j plots field x_[j] of a table line against field y_[j]: with 1 and 3, the line "2 20
  // 200" gives the point (2, 200).
  TNumerosCampo x_, y_;
  TColoresSerie colores_;
  std::unique_ptr<TPantallaRUd> pantalla_;
};

TEST_F(LlenadoGraficos, LimpiaSeries) {
  series(2);
  grafico_.RightAxis.Visible = true;
  s(2).VertAxis = ui::EjeVertical::aRightAxis;
  s(1).AddXY(1, 2);
  // Taken after the setup, so that the final comparison proves a repaint made by the clearing
  // itself; it does not fix how many there are.
  const int pintado = grafico_.version_pintado();
  limpia_grafico_series(grafico_);
  EXPECT_FALSE(grafico_.RightAxis.Visible);
  EXPECT_EQ(s(2).VertAxis, ui::EjeVertical::aLeftAxis);
  EXPECT_EQ(s(1).Count(), 0);
  EXPECT_GT(grafico_.version_pintado(), pintado);
}

TEST_F(LlenadoGraficos, SeriesDeArchivoHastaLaLineaVacia) {
  series(3);
  s(2).AddXY(9, 9);
  x_[1] = 1, y_[1] = 2;
  x_[2] = 1, y_[2] = 3;
  const std::string t = tabla("1 10 100|a\r\n2 20 200\r\n3 30 300|2\r\n\r\n4 40 400\r\n");
  // The arguments after the title are the logarithmic X scale, the data lines to skip and the
  // number of pairs; the last one asks for the old points to be cleared. The point (9, 9) put in
  // series 2 must therefore be gone, and the line "4 40 400" stays out because the blank line
  // before it ends the reading.
  llena_series_archivo(t, grafico_, "RESULTADOS", "Flechas", true, 0, 2, x_, y_, colores_,
                       "QVdc.LOG", true);
  EXPECT_EQ(puntos(1), (Puntos{{1, 10}, {2, 20}, {3, 30}}));
  EXPECT_EQ(puntos(2), (Puntos{{1, 100}, {2, 200}, {3, 300}}));  // "100|a" reads 100
  EXPECT_EQ(activas(), (std::vector<int>{1, 2}));
  EXPECT_EQ(s(2).SeriesColor, colores_[2]);
  EXPECT_EQ(s(2).punto(0).Color, colores_[2]);
  EXPECT_EQ(titulo(), "Flechas");
  EXPECT_TRUE(grafico_.TopAxis.Logarithmic && grafico_.BottomAxis.Logarithmic);
  EXPECT_FALSE(grafico_.LeftAxis.Logarithmic);
  // One call makes one header search, hence a single traced line.
  EXPECT_EQ(log(), std::vector<std::string>{"Buscando cabecera RESULTADOS..."});

  // Without clearing, an empty title and a pair left out (X field 0): points are appended.
  x_[2] = 0;
  // With one line skipped, "1 10" is not read again, so series 1 grows from three points to five.
  // Series 2 keeps its three because its pair is left out.
  llena_series_archivo(t, grafico_, "RESULTADOS", "", false, 1, 2, x_, y_, colores_, "QVdc.LOG",
                       false);
  EXPECT_EQ(puntos(1), (Puntos{{1, 10}, {2, 20}, {3, 30}, {2, 20}, {3, 30}}));
  EXPECT_EQ(puntos(2).size(), 3u);
  EXPECT_EQ(titulo(), "Flechas");
  EXPECT_FALSE(grafico_.BottomAxis.Logarithmic);
}

TEST_F(LlenadoGraficos, SeriesDesdeUnaSerieParanTrasLaPrimeraLecturaFallida) {
  series(4);
  x_[1] = 1, y_[1] = 2;
  x_[2] = 1, y_[2] = 3;
  // "100|a" is not a number here: that pair adds no point and the reading stops.
  const std::string t = tabla("1 10 100|a\r\n2 20 200\r\n");
  // The first argument is the series that takes pair 1, so pair 1 goes to series 2 and pair 2 to
  // series 3. The first line adds (1, 10) and then fails on its third field, which is why "2 20
  // 200" is never plotted.
  llena_series_desde_serie(2, t, grafico_, "RESULTADOS", "", false, 0, 2, x_, y_, colores_,
                           "QVdc.LOG", true);
  EXPECT_EQ(puntos(2), (Puntos{{1, 10}}));
  EXPECT_TRUE(puntos(3).empty());
  EXPECT_EQ(activas(), (std::vector<int>{2, 3}));
  // Colours follow the pair and not the series: series 3 holds pair 2 and takes entry 2.
  EXPECT_EQ(s(3).SeriesColor, colores_[2]);
  EXPECT_EQ(titulo(), "");

  // Without clearing the points stay and the new ones are appended; other series keep their
  // state.
  const std::string t2 = tabla("5 50 500\r\n6 60 600\r\n", "OTRA.RES");
  llena_series_desde_serie(2, t2, grafico_, "RESULTADOS", "Dos", false, 0, 2, x_, y_, colores_,
                           "QVdc.LOG", false);
  EXPECT_EQ(puntos(2), (Puntos{{1, 10}, {5, 50}, {6, 60}}));
  EXPECT_EQ(puntos(3), (Puntos{{5, 500}, {6, 600}}));
  EXPECT_EQ(titulo(), "Dos");
}

TEST_F(LlenadoGraficos, SeriesDesdeUnaSerieMuestranElPanelDeGraficos) {
  TPantallaRUd& p = pantalla();
  series(1);
  x_[1] = 1, y_[1] = 2;
  // The panel starts collapsed, so finding it visible afterwards is the work of this call.
  llena_series_desde_serie(1, tabla("1 2\r\n"), grafico_, "RESULTADOS", "", false, 0, 1, x_, y_,
                           colores_, "QVdc.LOG", true);
  EXPECT_TRUE(p.VentanaDeGraficos->Visible);
}

TEST_F(LlenadoGraficos, UnaSerieQueElGraficoNoTieneTerminaConErrorDeRango) {
  series(2);
  x_[1] = 1, y_[1] = 2;
  x_[2] = 1, y_[2] = 2;
  const std::string t = tabla("1 2\r\n");
  // Two pairs starting at series 2 need a series 3, which this chart of two does not have.
  EXPECT_THROW(llena_series_desde_serie(2, t, grafico_, "RESULTADOS", "", false, 0, 2, x_, y_,
                                        colores_, "QVdc.LOG", true),
               ErrorRango);
  EXPECT_THROW(llena_series_archivo(t, grafico_, "RESULTADOS", "", false, 0, 3, x_, y_, colores_,
                                    "QVdc.LOG", true),
               ErrorRango);
  // A field number outside 1..80.
  y_[1] = 81;
  // One pair into series 1 fits the chart, so the field number is the only value out of range in
  // this call.
  EXPECT_THROW(llena_series_desde_serie(1, t, grafico_, "RESULTADOS", "", false, 0, 1, x_, y_,
                                        colores_, "QVdc.LOG", true),
               ErrorRango);
}

TEST_F(LlenadoGraficos, TablaQueFaltaOCabeceraQueFalta) {
  series(1);
  x_[1] = 1, y_[1] = 2;
  // A file that cannot be opened both shows a notice and throws, whereas the missing header below
  // ends in a different exception type. Callers that catch one do not catch the other.
  EXPECT_THROW(llena_series_archivo(sistema("FALTA.RES"), grafico_, "RESULTADOS", "", false, 0, 1,
                                    x_, y_, colores_, "QVdc.LOG", true),
               ErrorES);
  // An ASSERT and not an EXPECT, because the next line indexes the first notice and must not run
  // on an empty list.
  ASSERT_FALSE(avisos().avisos.empty());
  EXPECT_EQ(avisos().avisos[0].tipo, TipoAviso::ErrorOk);

  EXPECT_THROW(llena_series_archivo(tabla("1 2\r\n"), grafico_, "NO ESTA", "", false, 0, 1, x_, y_,
                                    colores_, "QVdc.LOG", true),
               Detencion);
}

TEST_F(LlenadoGraficos, RectaDeAjusteHastaEOD) {
  TPantallaRUd& p = pantalla();
  // The fit line is drawn in series 22 whatever series the data go to, so a chart needs at least
  // 22 of them.
  series(22);
  // Switched on beforehand to show that the call leaves active only the data series and the fit
  // line.
  s(5).Active = true;
  s(22).SeriesColor = ui::clRed;
  x_[1] = 1, y_[1] = 2;
  const std::string t = tabla("3 4\r\n1 2\r\nEOD\r\n5 6\r\n");
  // The last two arguments are the ordinate at the origin and the slope. The "EOD" line stops the
  // reading, so "5 6" neither adds a point nor stretches the fit line.
  llena_series_recta_ajuste(1, t, grafico_, "RESULTADOS", "Ajuste", false, 0, 1, x_, y_, colores_,
                            "QVdc.LOG", 0.5, 0.0125);
  EXPECT_EQ(puntos(1), (Puntos{{3, 4}, {1, 2}}));
  EXPECT_EQ(activas(), (std::vector<int>{1, 22}));
  EXPECT_EQ(s(22).Title, "Corr - y0=0.50 m=1.25E-02");
  // The line runs from the smallest x to the largest, not in reading order: the data come as 3
  // then 1, and the ends are 0.5 + 0.0125 * 1 and 0.5 + 0.0125 * 3.
  EXPECT_EQ(puntos(22), (Puntos{{1, 0.5 + 0.0125}, {3, 0.5 + 0.0375}}));
  EXPECT_EQ(s(22).punto(0).Color, ui::clRed);
  EXPECT_EQ(titulo(), "Ajuste");
  // The results window: chart panel shown in its opened dock, first control at 805 x 500.
  EXPECT_TRUE(p.VentanaDeGraficos->Visible);
  EXPECT_TRUE(p.PPSplitterDer->Visible);
  EXPECT_EQ(p.DockDer->Width, 400);
  EXPECT_EQ(p.PanelPrincipal->Width, 805);
  EXPECT_EQ(p.PanelPrincipal->Height, 500);
  EXPECT_TRUE(p.PanelPrincipal->AutoSize);
}

TEST_F(LlenadoGraficos, RectaDeAjusteSinPuntosVaDeUnMillonAMenosUnMillon) {
  series(22);
  x_[1] = 1, y_[1] = 2;
  llena_series_recta_ajuste(1, tabla("EOD\r\n1 2\r\n"), grafico_, "RESULTADOS", "", false, 0, 1, x_,
                            y_, colores_, "QVdc.LOG", -2, 1.5e-7);
  EXPECT_TRUE(puntos(1).empty());
  // With no x read, the search limits keep their starting values, the minimum at 1e6 and the
  // maximum at -1e6. The slope 1.5e-7 turns them into -2 + 0.15 and -2 - 0.15.
  EXPECT_EQ(puntos(22), (Puntos{{1e6, -2 + 0.15}, {-1e6, -2 - 0.15}}));
  EXPECT_EQ(s(22).Title, "Corr - y0=-2.00 m=1.50E-07");
  // The fit series is not cleared first: a second call adds two more points.
  llena_series_recta_ajuste(1, tabla("EOD\r\n"), grafico_, "RESULTADOS", "", false, 0, 1, x_, y_,
                            colores_, "QVdc.LOG", -2, 0);
  EXPECT_EQ(s(22).Count(), 4);
}

TEST_F(LlenadoGraficos, TitulosDeLaRecta) {
  EXPECT_EQ(titulo_recta_ajuste(0, 0), "Corr - y0=0.00 m=0.00E+00");
  EXPECT_EQ(titulo_recta_ajuste(12.345, -1234.5), "Corr - y0=12.35 m=-1.23E+03");
  // 0.125 is exact in binary, so it is a true tie: 0.13 requires rounding halves away from zero,
  // where rounding to even would give 0.12. The slope shows that the exponent has two digits at
  // least and grows to three when needed.
  EXPECT_EQ(titulo_recta_ajuste(0.125, 1e-100), "Corr - y0=0.13 m=1.00E-100");
}

TEST_F(LlenadoGraficos, RectaFiltradaSinParadaEnEODYSinDatos) {
  TPantallaRUd& p = pantalla();
  series(22);
  x_[1] = 1, y_[1] = 2;
  // A line that carries "EOD" and numbers is plotted here; the no-data x and y are left out.
  const std::string t = tabla("-1 50\r\n2 3\r\n4 -9\r\n6 7 EOD\r\n");
  // The last four arguments are the ordinate at the origin, the slope, and the x and y that mean
  // no data. Here "-1 50" falls by its x and "4 -9" by its y.
  llena_series_recta_filtrada(1, t, grafico_, "RESULTADOS", "", false, 0, 1, x_, y_, colores_,
                              "QVdc.LOG", 1, 2, -1, -9);
  EXPECT_EQ(puntos(1), (Puntos{{2, 3}, {6, 7}}));
  // The ends come from the points kept, x = 2 and x = 6, giving 1 + 2 * 2 = 5 and 1 + 2 * 6 = 13.
  // Had the left-out x of -1 counted, the line would start there.
  EXPECT_EQ(puntos(22), (Puntos{{2, 5}, {6, 13}}));
  EXPECT_EQ(p.PanelPrincipal->Width, 805);  // nothing resized
  EXPECT_FALSE(p.PanelPrincipal->AutoSize);

  // One series short of the 22 that the fit line needs.
  ui::Chart corto;
  for (int i = 0; i < 21; ++i) corto.AddSeries(ui::TipoSerie::Linea);
  EXPECT_THROW(llena_series_recta_filtrada(1, t, corto, "RESULTADOS", "", false, 0, 1, x_, y_,
                                           colores_, "QVdc.LOG", 1, 2, -1, -9),
               ErrorRango);
}

TEST_F(LlenadoGraficos, RangoDeUnaColumna) {
  double maximo = 0, minimo = 0;
  // Lines after the header are read from the first (nothing skipped) to the first that fails.
  calcula_rango_columna(tabla("1 7\r\n2 -3\r\n3 12\r\nfin abc\r\n4 100\r\n"), "RESULTADOS", 2,
                        maximo, minimo, "QVdc.LOG");
  EXPECT_EQ(maximo, 12);
  EXPECT_EQ(minimo, -3);
  // Here the very first line fails. The results of the previous call are overwritten with the
  // starting limits, so a maximum below the minimum tells a caller that nothing was read.
  calcula_rango_columna(tabla("1 x\r\n2 5\r\n"), "RESULTADOS", 2, maximo, minimo, "QVdc.LOG");
  EXPECT_EQ(maximo, -1000000);
  EXPECT_EQ(minimo, 1000000);
}

TEST_F(LlenadoGraficos, SeriesSegmentadasPorClases) {
  series(13);
  x_[1] = 1, y_[1] = 2;
  const std::string t = tabla("1 10 20\r\n2 20 25\r\n3 30 40\r\n4 40 31\r\n");
  // Points go to classes by column 3, from series 2 on, with 10 classes. The values run from 20 to
  // 40, so each class is (40 - 20) / 10 = 2 wide: 25 is 2.5 widths above the minimum, falls in
  // class 2 counting from 0, and lands in series 2 + 2 = 4.
  llena_series_segmentadas(2, 3, "c", t, grafico_, "RESULTADOS", "Clases", false, 0, 10, x_, y_,
                           colores_, "QVdc.LOG");
  EXPECT_EQ(puntos(2), (Puntos{{1, 10}}));
  EXPECT_EQ(s(2).Title, "20<c<22");
  EXPECT_EQ(puntos(4), (Puntos{{2, 20}}));
  EXPECT_EQ(s(4).Title, "24<c<26");
  // The maximum lies exactly 10 widths above the minimum and opens a class past the tenth, which
  // is why n classes need more than n series.
  EXPECT_EQ(puntos(12), (Puntos{{3, 30}}));
  EXPECT_EQ(s(12).Title, "40<c<42");
  EXPECT_EQ(puntos(7), (Puntos{{4, 40}}));
  EXPECT_EQ(s(7).Title, "30<c<32");
  // A class that receives no point gets no title either.
  EXPECT_EQ(s(3).Title, "");
  EXPECT_EQ(s(12).punto(0).Color, colores_[1]);
  std::vector<int> esperadas;
  for (int i = 2; i <= 13; ++i) esperadas.push_back(i);  // n + 2 series from a
  EXPECT_EQ(activas(), esperadas);
  EXPECT_EQ(titulo(), "Clases");
  // The header is searched twice in one call, since the range of column 3 must be known before any
  // point can be given its class.
  EXPECT_EQ(log(), std::vector<std::string>(2, "Buscando cabecera RESULTADOS..."));
}

TEST_F(LlenadoGraficos, SeriesSegmentadasConTodosLosValoresIguales) {
  series(5);
  // Old contents in a series of the range that will receive no point, to show that points and
  // title are wiped all the same.
  s(4).AddXY(0, 0);
  s(4).Title = "viejo";
  x_[1] = 1, y_[1] = 2;
  const std::string t = tabla("1 10 5\r\n2 20 5\r\n");
  llena_series_segmentadas(1, 3, "k", t, grafico_, "RESULTADOS", "", false, 0, 3, x_, y_, colores_,
                           "QVdc.LOG");
  // Equal values make the class width 0. All the points then fall in the first class, whose title
  // has the same number at both ends.
  EXPECT_EQ(puntos(1), (Puntos{{1, 10}, {2, 20}}));
  EXPECT_EQ(s(1).Title, "5<k<5");
  EXPECT_TRUE(puntos(4).empty());
  EXPECT_EQ(s(4).Title, "");

  EXPECT_THROW(llena_series_segmentadas(1, 3, "k", t, grafico_, "RESULTADOS", "", false, 0, 0, x_,
                                        y_, colores_, "QVdc.LOG"),
               ErrorRango);
  // Four classes ask for 4 + 2 = 6 series and the chart has five; with three classes the five were
  // just enough.
  EXPECT_THROW(llena_series_segmentadas(1, 3, "k", t, grafico_, "RESULTADOS", "", false, 0, 4, x_,
                                        y_, colores_, "QVdc.LOG"),
               ErrorRango);
}

TEST_F(LlenadoGraficos, EstructuraUnaBarraPorLinea) {
  TPantallaRUd& p = pantalla();
  series(3);
  s(2).AddXY(7, 7);
  const std::string t = tabla("1 0 0 1 0\r\n2 1 0 1 1\r\n3 a 0 0\r\n");
  // A line holds the bar number and then x and y of both ends. No title is passed, so the header
  // text serves as one.
  dibuja_estructura_grafico(t, grafico_, "RESULTADOS", false, 0, 1, ui::clBlue, "QVdc.LOG");
  EXPECT_EQ(puntos(1), (Puntos{{0, 0}, {1, 0}}));
  EXPECT_EQ(puntos(2), (Puntos{{1, 0}, {1, 1}}));
  // A coordinate that cannot be read becomes -1000: in "3 a 0 0" that is the first x, which is not
  // a number, and the last y, which is absent.
  EXPECT_EQ(puntos(3), (Puntos{{-1000, 0}, {0, -1000}}));
  EXPECT_EQ(s(3).punto(1).Color, ui::clBlue);
  EXPECT_EQ(titulo(), "RESULTADOS");
  EXPECT_EQ(p.PanelPrincipal->Height, 500);
  EXPECT_EQ(p.PanelPrincipal->Width, 805);

  // More bars than series: the request ends with a range error.
  EXPECT_THROW(
      dibuja_estructura_grafico(tabla("1 0 0 1 0\r\n2 0 0 1 0\r\n3 0 0 1 0\r\n4 0 0 1 0\r\n"),
                                grafico_, "RESULTADOS", false, 0, 1, 0, "QVdc.LOG"),
      ErrorRango);
}

TEST_F(LlenadoGraficos, GraficoDesdeRejilla) {
  series(3);
  ui::DataSet ds;
  ds.FieldDefs.Add("X", ui::TipoCampo::ftString);
  ds.FieldDefs.Add("A", ui::TipoCampo::ftFloat);
  ds.FieldDefs.Add("B", ui::TipoCampo::ftFloat);
  ds.FieldDefs.Add("C", ui::TipoCampo::ftString);
  ds.CreateDataSet();
  auto fila = [&ds](const std::string& x, double a, double b, const std::string& c) {
    ds.Append();
    ds.Fields[0].SetAsString(x);
    ds.Fields[1].SetAsFloat(a);
    ds.Fields[2].SetAsFloat(b);
    ds.Fields[3].SetAsString(c);
    ds.Post();
  };
  fila("1.5", 5, 6, "7");
  fila("", 8, 9, "no");
  ui::DBGrid rejilla;
  rejilla.EnlazaConjunto(&ds);
  // Binding the data set gives the grid one column per field; the rest of the test indexes column
  // 3, so it stops here if that fails.
  ASSERT_EQ(rejilla.Columns.Count(), 4);
  rejilla.Columns[3].Title.Caption = "Cortante";
  s(1).AddXY(0, 0);

  // Grid columns and shown series count from 0 here. Column 0 gives x, columns 1 and 3 fill series
  // 1 and 2, and column 200 is ignored because the grid has no such column. The list {0, 5} shows
  // series 1, and its 5 matches nothing in the chart.
  llena_grafico_rejilla(grafico_, rejilla, "Esfuerzos", "x (m)", "kN", true, 0, {1, 3, 200},
                        colores_, {0, 5});
  EXPECT_EQ(puntos(1), (Puntos{{1.5, 5}, {1, 8}}));  // an empty x plots at 1
  EXPECT_EQ(puntos(2), (Puntos{{1.5, 7}, {1, 0}}));  // a y that does not read plots at 0
  EXPECT_TRUE(puntos(3).empty());
  EXPECT_EQ(s(1).Title, "A");
  EXPECT_EQ(s(2).Title, "Cortante");
  EXPECT_EQ(s(2).punto(0).Color, colores_[2]);
  // Series 3 stays on because only the filled series are switched, so series 2 has its points but
  // is hidden.
  EXPECT_EQ(activas(), (std::vector<int>{1, 3}));  // series 2 is not among the shown ones
  EXPECT_EQ(titulo(), "Esfuerzos");
  EXPECT_TRUE(grafico_.BottomAxis.Logarithmic);
  EXPECT_EQ(grafico_.LeftAxis.Title.Caption, "kN");
  EXPECT_EQ(grafico_.BottomAxis.Title.Caption, "x (m)");
  EXPECT_TRUE(grafico_.Legend.Visible);
  EXPECT_FALSE(grafico_.Foot.Visible);
}

}  // namespace
