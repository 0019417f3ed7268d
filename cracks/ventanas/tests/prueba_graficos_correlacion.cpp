// The correlation and class charts of the selection window, driven headlessly on the fixture
// database: the analysis table and its sorted copy on disk, the points, the fitted line and the
// title in the chart, the listing, and the messages of an empty selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/tests/ayuda_fisuras.hpp"
#include "cracks/ventanas/graficos_correlacion.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "ui/servicios.hpp"

namespace cracks {
namespace {

using prueba::minimos_cuadrados;
using prueba::Recta;

using Campos = std::vector<std::string>;

Campos campos_correlacion(const std::string& linea) {
  std::istringstream in(linea);
  Campos f;
  for (std::string s; in >> s;) f.push_back(s);
  return f;
}

double real(const Campos& f, int columna) { return std::stod(f.at(columna - 1)); }

class PruebaGraficosCorrelacion : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(&serv_);
    reinicia_lectura_ensayos();
    CarpetaProyecto = sistema() + "\\";
    CarpetaPrograma = sistema("programa");
    v_ = std::make_unique<TDBFDataSelect>();
  }
  void TearDown() override {
    v_.reset();
    ui::instala_servicios(nullptr);
    reinicia_lectura_ensayos();
    CarpetaPrograma.clear();
    PruebaConCarpeta::TearDown();
  }

  // The fixture database of the engine's tests copied into the temporary folder (with the lines
  // changed), named by the configuration of the program folder, and every test put in the
  // right-hand list.
  void base_de_datos(const Cambios& cambios_ensayo3 = {}) {
    for (int i = 1; i <= 4; ++i)
      copia_fixture(std::string(RAIZ_FUENTES) + "/cracks/tests/data/ensayos/Ensayo-No." +
                        std::to_string(i) + ".DBF",
                    i == 3 ? cambios_ensayo3 : Cambios{});
    escribe_bytes("programa/DBF.CFG", sistema() + "\\\r\n4\r\n");
    ui::Cadenas combo;
    llena_lista_ensayos(v_->ListBox2->Items, combo);
  }

  std::vector<std::string> lineas(const std::string& nombre) const {
    return lineas_host(host("Analisis/" + nombre));
  }
  // Data lines of a table as the chart reads them: after "..", up to "EOD", an empty line or the
  // end.
  std::vector<Campos> filas(const std::string& nombre) const {
    std::vector<Campos> r;
    bool dentro = false;
    for (const std::string& l : lineas(nombre)) {
      if (dentro && (l.empty() || l.find("EOD") != std::string::npos)) break;
      if (dentro) r.push_back(campos_correlacion(l));
      if (l == "..") dentro = true;
    }
    return r;
  }
  // Whether one of the messages of an empty selection was shown.
  bool hay_aviso_sin_ensayos() const {
    return std::ranges::any_of(serv_.avisos(),
                               [](const std::string& a) { return a.starts_with("Ning"); });
  }
  ui::Serie& serie(int numero) const { return *v_->ChartDBF1->Series(numero - 1); }
  std::string titulo() const { return v_->ChartDBF1->Title.Text[0]; }

  // The chart of a correlation member against the files on disk: the points of the sorted copy
  // in its order, and the line and R of a weighted fit computed here on the rows of the unsorted
  // table (without the rows holding -1000 when the member filters them).
  void comprueba_correlacion(const MiembroCorrelacion& c) const {
    SCOPED_TRACE(std::string(c.manejador));
    const std::string tabla(nombre_tabla_analisis(c.tabla));
    const int pesos = c.tabla == 1 ? 34 : 6;
    auto usa = [&](const Campos& f) {
      return !c.filtrada || (real(f, c.columna_x) != -1000.0 && real(f, c.columna_y) != -1000.0);
    };
    std::vector<double> x, y, w;
    for (const Campos& f : filas(tabla)) {
      if (!usa(f)) continue;
      x.push_back(real(f, c.columna_x));
      y.push_back(real(f, c.columna_y));
      w.push_back(real(f, pesos));
    }
    ASSERT_GE(x.size(), 2u);
    const Recta r = minimos_cuadrados(x, y, w);

    const ui::Serie& puntos = serie(10);
    EXPECT_EQ(puntos.Title, c.titulo_serie);
    std::vector<double> px, py;
    for (const Campos& f : filas(tabla + ".ORD")) {
      if (!usa(f)) continue;
      px.push_back(real(f, c.columna_x));
      py.push_back(real(f, c.columna_y));
    }
    ASSERT_EQ(puntos.Count(), static_cast<int>(px.size()));
    for (int i = 0; i < puntos.Count(); ++i) {
      EXPECT_DOUBLE_EQ(puntos.XValue(i), px[i]);
      EXPECT_DOUBLE_EQ(puntos.YValue(i), py[i]);
    }
    const ui::Serie& recta = serie(22);
    ASSERT_EQ(recta.Count(), 2);
    EXPECT_DOUBLE_EQ(recta.XValue(0), *std::min_element(px.begin(), px.end()));
    EXPECT_DOUBLE_EQ(recta.XValue(1), *std::max_element(px.begin(), px.end()));
    for (int i = 0; i < 2; ++i)
      EXPECT_NEAR(recta.YValue(i), r.y0 + r.m * recta.XValue(i), 1e-9 * (1 + std::fabs(r.y0)));
    EXPECT_EQ(titulo(), std::string(c.titulo) + std::string(c.final_titulo) +
                            formatea_fijo(r.r, 3) + " | RxR =" + formatea_fijo(r.r * r.r, 3));
    EXPECT_EQ(v_->ChartDBF1->LeftAxis.Title.Caption, c.titulo_y);
    EXPECT_EQ(v_->ChartDBF1->BottomAxis.Title.Caption, c.titulo_x);
  }

  ui::ServiciosRegistrados serv_;
  std::unique_ptr<TDBFDataSelect> v_;
};

TEST_F(PruebaGraficosCorrelacion, CorrelacionDeExtremoAExtremo) {
  base_de_datos();
  v_->Eswsvsc1Click();

  // The table of every accepted step of the four tests, and its copy sorted by c, largest first,
  // with the end mark and the statistics (no c to sort by) after the rows.
  const auto tabla = lineas("Analisis1.DB");
  const auto copia = lineas("Analisis1.DB.ORD");
  const auto cab = std::find(tabla.begin(), tabla.end(), "..") - tabla.begin();
  ASSERT_LT(cab, static_cast<long>(tabla.size()));
  ASSERT_EQ(copia.size(), tabla.size());
  EXPECT_TRUE(std::equal(tabla.begin(), tabla.begin() + cab + 1, copia.begin()));
  const auto filas_copia = filas("Analisis1.DB.ORD");
  ASSERT_EQ(filas_copia.size(), 7u);
  ASSERT_EQ(filas("Analisis1.DB").size(), 7u);
  for (size_t i = 1; i < filas_copia.size(); ++i)
    EXPECT_GE(real(filas_copia[i - 1], 3), real(filas_copia[i], 3));
  EXPECT_EQ(real(filas_copia.front(), 1), 3);  // c = 40
  EXPECT_EQ(real(filas_copia.back(), 1), 4);   // c = 30
  EXPECT_EQ(std::multiset<std::string>(tabla.begin() + cab + 1, tabla.begin() + cab + 8),
            std::multiset<std::string>(copia.begin() + cab + 1, copia.begin() + cab + 8));
  EXPECT_TRUE(std::equal(tabla.begin() + cab + 8, tabla.end(), copia.begin() + cab + 8));
  EXPECT_EQ(copia[cab + 8], "EOD");

  // The listing, the page, the axes and the fonts.
  // The label names the sorted copy in the host's form.
  EXPECT_EQ(v_->Label1->Caption, host("Analisis/Analisis1.DB.ORD").string());
  EXPECT_EQ(v_->RichEdit1->Lines.Count(), static_cast<int>(copia.size()));
  EXPECT_EQ(v_->RichEdit1->Lines[0], copia[0]);
  EXPECT_EQ(v_->ChartDBF1->Title.Font.Size, 16);
  EXPECT_EQ(v_->ChartDBF1->LeftAxis.Title.Font.Size, 12);
  EXPECT_EQ(v_->ChartDBF1->Legend.Font.Size, 11);
  EXPECT_EQ(v_->ChartDBF1->Foot.Font.Size, 10);
  EXPECT_EQ(serie(10).punto(0).Color, ui::clWhite);
  comprueba_correlacion(miembro_correlacion("Eswsvsc1Click"));
  EXPECT_FALSE(hay_aviso_sin_ensayos());
}

// A chart command run from its menu leaves in the chart only the series it filled, each named (no
// "SeriesN" of the window's defaults): the correlation's points and line, the classes that hold
// tests, a model's points and line, a distribution's sample and its normal.
TEST_F(PruebaGraficosCorrelacion, ElMenuDejaSoloLasSeriesConDatosYConNombre) {
  base_de_datos();
  for (ui::MenuItem* orden : {v_->Eswsvsc1, v_->Segmentadoporc1, v_->MC901, v_->wm1}) {
    SCOPED_TRACE(orden->Caption);
    orden->Click();
    int activas = 0;
    for (int i = 0; i < v_->ChartDBF1->SeriesCount(); ++i) {
      const ui::Serie& s = *v_->ChartDBF1->Series(i);
      if (!s.Active) continue;
      ++activas;
      EXPECT_GT(s.Count(), 0) << s.Name;
      EXPECT_FALSE(s.Title.empty() || s.Title.starts_with("Series")) << s.Name << " " << s.Title;
    }
    EXPECT_GT(activas, 0);
  }
}

// Test 3 without a measured spacing: its row carries -1000 as sm (column 11). The member that
// filters leaves that row out of its line and its plot; the plain one fits its line through it
// (its sort by sm puts the row after the end mark, so it is listed but not plotted).
TEST_F(PruebaGraficosCorrelacion, SoloLosMiembrosFiltradosDejanFueraElMenos1000) {
  base_de_datos({{"200 0.20 110 0.30", "200 0.20 -1000 0.30"}});
  const struct {
    void (TDBFDataSelect::*manejador)();
    std::string_view nombre;
  } casos[] = {
      {&TDBFDataSelect::smvsc1Click, "smvsc1Click"},
      {&TDBFDataSelect::smvsSepBarras2Click, "smvsSepBarras2Click"},
  };
  for (const auto& caso : casos) {
    (v_.get()->*caso.manejador)();
    EXPECT_EQ(serie(10).Count(), 6) << caso.nombre;
    EXPECT_FALSE(std::ranges::any_of(serie(10).puntos(),
                                     [](const ui::PuntoSerie& p) { return p.Y == -1000; }));
    comprueba_correlacion(miembro_correlacion(caso.nombre));
  }
  // The row is in the table and in the listing.
  const auto tabla = filas("Analisis1.DB");
  EXPECT_EQ(std::ranges::count_if(tabla, [](const Campos& f) { return real(f, 11) == -1000; }), 1);
  EXPECT_TRUE(std::ranges::any_of(v_->RichEdit1->Lines.lineas(),
                                  [](const std::string& l) { return l.starts_with("    3 "); }));
}

TEST_F(PruebaGraficosCorrelacion, SeleccionVaciaMuestraElMensajeYDejaElGrafico) {
  base_de_datos();
  v_->Eswsvsc1Click();
  const std::string antes = titulo();
  v_->ListBox2->Items.Clear();

  const struct {
    void (TDBFDataSelect::*manejador)();
    std::string mensaje;
  } casos[] = {
      {&TDBFDataSelect::Dibujasmvsacr1Click, "Ningún ensayo cumple los criterios solicitados"},
      {&TDBFDataSelect::T1Click, "Ningún ensayo cumple con las condiciones solicitadas"},
      {&TDBFDataSelect::Sege1Click, "Ningún ensayo cumple con los requisitos especificados"},
  };
  for (const auto& caso : casos) {
    serv_.limpia();
    (v_.get()->*caso.manejador)();
    EXPECT_EQ(serv_.avisos(), std::vector<std::string>{caso.mensaje});
    EXPECT_EQ(serie(10).Count(), 7);
    EXPECT_EQ(titulo(), antes);
  }
  // The written table stays on disk, without rows.
  EXPECT_TRUE(filas("Analisis1.DB").empty());
  EXPECT_GT(lineas("Analisis1.DB").size(), 3u);

  // The second table has no such test: a chart without points and R = 0.
  serv_.limpia();
  v_->odosenuno1Click();
  EXPECT_TRUE(serv_.avisos().empty());
  EXPECT_EQ(serie(10).Count(), 0);
  EXPECT_EQ(titulo(), "wm vs sigmas | Correlation Factor = 0.000 | RxR =0.000");
}

// Each axis caption names what its column holds: the column titles of the two tables, as the
// table writers put them in the header lines.
TEST_F(PruebaGraficosCorrelacion, CadaMiembroLeeLaColumnaQueNombraSuEje) {
  const std::map<int, std::set<std::string_view>> tabla1 = {
      {2, {"Esxw/sigmas/TS [mm]", "Esxw/sigmas/TS - Min [mm]"}},
      {3, {"c [mm]"}},
      {4, {"acr [mm]"}},
      {5, {"ds/rho,eff [mm]"}},
      {6, {"f(acr) [mm] (BS 8110)"}},
      {7, {"ds [mm]"}},
      {8, {"2c+0.25xds/rho,eff [mm]"}},
      {9, {"1/As [1/mm2]"}},
      {10, {"1/rho,eff [1/mm]"}},
      {11, {"sm [mm]"}},
      {12, {"wm [mm]"}},
      {13, {"wmax [mm]"}},
      {14, {"fcm [MPa]"}},
      {15, {"1/sqrt(rho,eff)"}},
      {16, {"f(acr)+20ds [mm]"}},
      {17, {"rho,eff EC2"}},
      {18, {"rho,eff Bigaj"}},
      {19, {"ds^(3/2)/rho,eff/c^(1/2) [mm]"}},
      {20, {"ds^(5/7)/rho,eff^(3/7) [mm]"}},
      {21, {"(ds/rho,eff)^(1/2)"}},
      {22, {"c^2 [mm]"}},
      {24, {"ds/2/kblim/rho,eff,Eck [mm]"}},
      {29, {"sigmas2 [MPa]"}},
      {30, {"rho,eff MC78"}},
      {31, {"Bar Spacing [mm]"}},
      {32, {"Esxw/sigma/TS [mm]", "Esxw/sigmas/TS Indiv. [mm]"}},
      {33, {"sm - Min [mm]"}},
      {35, {"Goto Cracks [mm]"}},
      {37, {"Exp. TS Factor"}},
      {38, {"1-0.6*sigmasr/sigmas2"}},
      {39, {"1-(sigmasr/sigmas2)^2"}},
  };
  const std::map<int, std::set<std::string_view>> tabla2 = {
      {2, {"wm [mm]"}}, {3, {"sigmas [MPa]"}}, {4, {"cmin"}}, {5, {"ds/rhoeff"}}};
  const std::map<int, std::set<std::string_view>> clases1 = {{3, {"cmin"}}};

  std::set<std::string_view> manejadores;
  int clases = 0;
  for (const MiembroCorrelacion& c : miembros_correlacion()) {
    SCOPED_TRACE(std::string(c.manejador));
    manejadores.insert(c.manejador);
    const auto& columnas = c.tabla == 1 ? tabla1 : tabla2;
    auto nombra = [&](const auto& mapa, int columna, std::string_view titulo) {
      return mapa.contains(columna) && mapa.at(columna).contains(titulo);
    };
    EXPECT_TRUE(nombra(columnas, c.columna_x, c.titulo_x)) << c.columna_x << " " << c.titulo_x;
    EXPECT_TRUE(nombra(columnas, c.columna_y, c.titulo_y)) << c.columna_y << " " << c.titulo_y;
    if (c.columna_clase > 0) {
      ++clases;
      EXPECT_TRUE(nombra(c.tabla == 1 ? clases1 : tabla2, c.columna_clase, c.nombre_clase));
      EXPECT_TRUE(c.final_titulo.empty());
    } else {
      EXPECT_FALSE(c.final_titulo.empty());
    }
    EXPECT_EQ(c.mensaje == 0, c.tabla == 2);
  }
  EXPECT_EQ(manejadores.size(), 40u);
  EXPECT_EQ(clases, 3);
}

// Every handler draws its own entry: its captions on the axes and the points of its table.
TEST_F(PruebaGraficosCorrelacion, CadaManejadorDibujaSuMiembro) {
  base_de_datos();
  using M = TDBFDataSelect;
  const std::map<std::string_view, void (M::*)()> manejadores = {
      {"Dibujasmvsacr1Click", &M::Dibujasmvsacr1Click},
      {"smvsfacr1Click", &M::smvsfacr1Click},
      {"T1Click", &M::T1Click},
      {"odosenuno1Click", &M::odosenuno1Click},
      {"odosenuno2Click", &M::odosenuno2Click},
      {"odosenunocmasfirho1Click", &M::odosenunocmasfirho1Click},
      {"odossmrhoeff1Click", &M::odossmrhoeff1Click},
      {"odossmvsAs1Click", &M::odossmvsAs1Click},
      {"wvswmax1Click", &M::wvswmax1Click},
      {"Eswsvsc1Click", &M::Eswsvsc1Click},
      {"smvsc1Click", &M::smvsc1Click},
      {"smvsfirhoeff1Click", &M::smvsfirhoeff1Click},
      {"Eswsvsfcm1Click", &M::Eswsvsfcm1Click},
      {"Eswsvsh1Click", &M::Eswsvsh1Click},
      {"Eswsvsfacr10ds1Click", &M::Eswsvsfacr10ds1Click},
      {"AceffEC2vsAceff1Click", &M::AceffEC2vsAceff1Click},
      {"smvsfi57rho371Click", &M::smvsfi57rho371Click},
      {"smvsfi1Click", &M::smvsfi1Click},
      {"c051Click", &M::c051Click},
      {"Eswsvsc21Click", &M::Eswsvsc21Click},
      {"ModeloEckfeldl1Click", &M::ModeloEckfeldl1Click},
      {"AceffMC78vsAceffBigaj1Click", &M::AceffMC78vsAceffBigaj1Click},
      {"Eswsvssm2Click", &M::Eswsvssm2Click},
      {"ExpTSvssigmasrsigmas1Click", &M::ExpTSvssigmasrsigmas1Click},
      {"ExpTSvssigmasrsigmas21Click", &M::ExpTSvssigmasrsigmas21Click},
      {"SepAproxMinvsSepMedMin1Click", &M::SepAproxMinvsSepMedMin1Click},
      {"SepAproxvsSepAProxMin1Click", &M::SepAproxvsSepAProxMin1Click},
      {"Eswsindivvsc1Click", &M::Eswsindivvsc1Click},
      {"EswsTSvsSepBarras1Click", &M::EswsTSvsSepBarras1Click},
      {"smvsSepBarras2Click", &M::smvsSepBarras2Click},
      {"vsc1Click", &M::vsc1Click},
      {"vsds1Click", &M::vsds1Click},
      {"vsdsrhoeff1Click", &M::vsdsrhoeff1Click},
      {"vsfcm1Click", &M::vsfcm1Click},
      {"vssigmaS1Click", &M::vssigmaS1Click},
      {"vssm1Click", &M::vssm1Click},
      {"vswm1Click", &M::vswm1Click},
      {"Sege1Click", &M::Sege1Click},
      {"Segmentadoporc1Click", &M::Segmentadoporc1Click},
      {"Segmentadopordsrhoeff1Click", &M::Segmentadopordsrhoeff1Click},
  };
  ASSERT_EQ(manejadores.size(), miembros_correlacion().size());
  for (const MiembroCorrelacion& c : miembros_correlacion()) {
    SCOPED_TRACE(std::string(c.manejador));
    (v_.get()->*manejadores.at(c.manejador))();
    if (c.columna_clase == 0) {
      comprueba_correlacion(c);
    } else {
      EXPECT_EQ(titulo(), c.titulo);
      EXPECT_EQ(v_->ChartDBF1->BottomAxis.Title.Caption, c.titulo_x);
      int puntos = 0;
      for (int s = 10; s <= 20; ++s) puntos += serie(s).Count();
      EXPECT_EQ(puntos,
                static_cast<int>(filas(std::string(nombre_tabla_analisis(c.tabla))).size()));
    }
  }
  EXPECT_FALSE(hay_aviso_sin_ensayos());
}

// A class column whose values are all equal has no class width: every point in the first class.
TEST_F(PruebaGraficosCorrelacion, ClasesIgualesPonenTodoEnUnaClase) {
  base_de_datos();
  v_->ListBox2->Items.Clear();
  v_->ListBox2->Items.Add("0002 - Gómez, C. - Vigas en T T-2");  // c = 35 in both rows
  v_->Segmentadoporc1Click();
  EXPECT_EQ(serie(10).Count(), 2);
  for (int s = 11; s <= 21; ++s) EXPECT_EQ(serie(s).Count(), 0) << s;
  EXPECT_EQ(serie(10).Title.find("nan"), std::string::npos) << serie(10).Title;
  EXPECT_NE(serie(10).Title.find("<cmin<"), std::string::npos) << serie(10).Title;
  EXPECT_EQ(titulo(), "wm vs sigmas");
  EXPECT_EQ(serie(22).Count(), 0);
}

TEST_F(PruebaGraficosCorrelacion, CorrelacionDeUnaTablaConYSinPesos) {
  escribe_bytes("t.DB", "Tabla\r\n[DATOS]\r\n3 30 1\r\n1 12 2\r\n2 18 1\r\nEOD\r\nfin 5\r\n");
  const std::string tabla = sistema("t.DB");
  const std::vector<double> x = {3, 1, 2}, y = {30, 12, 18};
  const struct {
    int pesos;
    std::vector<double> w;
  } casos[] = {{0, {1, 1, 1}}, {3, {1, 2, 1}}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.pesos);
    if (caso.pesos == 0)
      v_->dibuja_correlacion_tabla(v_->ChartDBF1, tabla, "[DATOS]", 1, 2, 3, "x", "y", "s", "T");
    else
      v_->dibuja_correlacion_tabla_pesos(v_->ChartDBF1, tabla, "[DATOS]", 1, 2, 3, 3, "x", "y", "s",
                                         "T");
    const Recta r = minimos_cuadrados(x, y, caso.w);
    EXPECT_EQ(titulo(), "T | Correlation Factor = " + formatea_fijo(r.r, 3) +
                            " | RxR =" + formatea_fijo(r.r * r.r, 3));
    // The copy sorted by x, smallest first, the rest of the table unchanged.
    EXPECT_EQ(lineas_host(host("t.DB.ORD")),
              (std::vector<std::string>{"Tabla", "[DATOS]", "1 12 2", "2 18 1", "3 30 1", "EOD",
                                        "fin 5"}));
    ASSERT_EQ(serie(10).Count(), 3);
    EXPECT_EQ(serie(10).XValue(0), 1);
    EXPECT_EQ(serie(10).Title, "s");
    ASSERT_EQ(serie(22).Count(), 2);
    EXPECT_NEAR(serie(22).YValue(1), r.y0 + 3 * r.m, 1e-9);
    EXPECT_EQ(v_->ChartDBF1->LeftAxis.Title.Caption, "y");
  }
  // No rows: the message, nothing redrawn.
  v_->dibuja_correlacion_tabla(v_->ChartDBF1, tabla, "[DATOS]", 1, 2, 0, "x", "y", "s", "Otro");
  EXPECT_EQ(serv_.avisos(),
            std::vector<std::string>{"Ningún ensayo cumple con las condiciones solicitadas"});
  EXPECT_EQ(titulo().substr(0, 4), "T | ");
}

TEST_F(PruebaGraficosCorrelacion, AjustaFuentesDevuelveLasAnteriores) {
  ui::Chart& g = *v_->ChartDBF1;
  g.Title.Font.Size = 9;
  g.BottomAxis.Title.Font.Size = 8;
  g.Legend.Font.Size = 7;
  g.Foot.Font.Size = 6;
  int t = 0, e = 0, l = 0, p = 0;
  v_->ajusta_fuentes_grafico(&g, 16, 12, 11, 10, t, e, l, p);
  EXPECT_EQ((std::vector<int>{t, e, l, p}), (std::vector<int>{9, 8, 7, 6}));
  EXPECT_EQ((std::vector<int>{g.Title.Font.Size, g.BottomAxis.Title.Font.Size,
                              g.LeftAxis.Title.Font.Size, g.Legend.Font.Size, g.Foot.Font.Size}),
            (std::vector<int>{16, 12, 12, 11, 10}));
}
}  // namespace
}  // namespace cracks
