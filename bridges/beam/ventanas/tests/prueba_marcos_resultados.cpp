// The envelope-table frame, the design-moment chart frame and the "Mensajes" window of the
// beam-bridge program.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridges/beam/ventanas/grafico_resultados.hpp"
#include "bridges/beam/ventanas/mensajes_calculo.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/tabla_envolvente.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace bridges::beam {
namespace {

// The grid checks at the end go by column index, so they lean on the field order listed here: 0 to
// 2 are Barra, Seccion and Valor, and 9 is Nombre_Sec. Adding or moving a field means changing
// this list, the count of 17 and those indexes together.
TEST(TablaEnvolvente, CamposEnOrdenYFormatoDeLaRejilla) {
  TTablaEnvolFrame1 marco;
  const std::vector<std::string> campos = {
      "Barra",      "Seccion", "Valor", "N_kN", "Vy_kN",     "Vz_kN", "Mx_kNm",  "My_kNm", "Mz_kNm",
      "Nombre_Sec", "X_m",     "Y_m",   "Z_m",  "TipoBarra", "Vano",  "NumViga", "Grupo"};
  ui::DataSet& t = *marco.ClientDataSetEnvol1;
  ASSERT_EQ(t.FieldCount(), 17);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(t.Fields[i].FieldName(), campos[i]);
  EXPECT_EQ(t.FieldByName("Barra").DataType(), ui::TipoCampo::ftInteger);
  EXPECT_EQ(t.FieldByName("Vano").DataType(), ui::TipoCampo::ftInteger);
  EXPECT_EQ(t.FieldByName("Grupo").Size(), 20);
  EXPECT_EQ(marco.DBGrid1->DataSource(), marco.DataSourceEnvol1);
  EXPECT_EQ(marco.DataSourceEnvol1->DataSet(), &t);

  marco.FormateaDBGrid();
  ASSERT_EQ(marco.DBGrid1->Columns.Count(), 17);
  for (int i = 0; i < 17; ++i) {
    SCOPED_TRACE(campos[i]);
    const ui::Columna& c = marco.DBGrid1->Columns[i];
    EXPECT_EQ(c.Title.Alignment, ui::AlineacionTexto::taCenter);
    // Nombre_Sec, at index 9, is the one wide column. Index 3 (N_kN) is already past the narrow
    // ones and gives 70.
    EXPECT_EQ(c.Width, i < 3 ? 50 : (i == 9 ? 130 : 70));
    EXPECT_EQ(c.Alignment,
              i < 3 ? ui::AlineacionTexto::taCenter : ui::AlineacionTexto::taRightJustify);
  }
}

// The frame is built with the fixture, before SetUp creates the module, so its constructor runs
// without this module. SetUp then publishes the module through the global pointer, fills its table
// and ties the frame's grid to it.
class GraficoMomentos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    modulo_ = std::make_unique<TDUdUveDataModule1>();
    DUdUveDataModule1 = modulo_.get();
    ui::DataSet& t = *modulo_->ClientDataSetELUVigas1;
    // Beam 1 has two rows and beam 2 has three, so the number of points tells which beam is
    // plotted. Beam 2 also carries the odd cells: "abc" as positive moment at x = 4 and an empty
    // negative moment at x = 8.
    const struct {
      int viga;
      double x;
      const char* pos;
      const char* neg;
    } filas[] = {{1, 0.0, "1.00", "-1.00"},
                 {1, 5.0, "2.00", "-2.00"},
                 {2, 0.0, "10.50", "-3.25"},
                 {2, 4.0, "abc", "-4.00"},
                 {2, 8.0, "12.00", ""}};
    for (const auto& f : filas) {
      t.Append();
      t.FieldByName("Viga").SetAsInteger(f.viga);
      t.FieldByName("x [m]").SetAsFloat(f.x);
      t.FieldByName("Md (+) [kNm]").SetAsString(f.pos);
      t.FieldByName("Md (-) [kNm]").SetAsString(f.neg);
      t.FieldByName("Vano").SetAsInteger(1);
      t.Post();
    }
    marco.DBGrid1->SetDataSource(modulo_->DataSourceELUVigas1);
  }
  // The global is cleared while modulo_ still lives. The module itself goes later, with the
  // fixture's members, so the pointer does not dangle between tests.
  void TearDown() override {
    DUdUveDataModule1 = nullptr;
    PruebaConCarpeta::TearDown();
  }
  // Pairs let a whole series be compared at once, order included. The comparison is exact, so
  // expected values should be ones a double holds exactly, such as 10.5 or -3.25.
  static std::vector<std::pair<double, double>> puntos(const ui::Serie& s) {
    std::vector<std::pair<double, double>> r;
    for (const ui::PuntoSerie& p : s.puntos()) r.emplace_back(p.X, p.Y);
    return r;
  }
  // Declared before marco, hence destroyed after it: the grid's data source outlives the frame
  // that uses it.
  std::unique_ptr<TDUdUveDataModule1> modulo_;
  TResTChartFrame1 marco;
};

TEST_F(GraficoMomentos, EstadoInicialYFormato) {
  ui::Chart& g = *marco.Chart1;
  EXPECT_FALSE(g.Visible);
  EXPECT_FALSE(g.View3D);
  EXPECT_EQ(g.Legend.Alignment, ui::Leyenda::Posicion::laBottom);
  EXPECT_EQ(g.BackColor, ui::clWhite);
  ASSERT_EQ(g.SeriesCount(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(g.Series(i)->tipo(), ui::TipoSerie::Linea);
  EXPECT_EQ(g.Series(1)->SeriesColor, ui::clGreen);
  EXPECT_TRUE(g.Series(1)->Pointer.Visible);
  EXPECT_EQ(g.Series(1)->Pointer.Style, ui::Serie::Marcador::Estilo::psCircle);
  EXPECT_EQ(g.Series(1)->Pointer.HorizSize, 2);
  EXPECT_FALSE(g.Series(2)->LinePen.Visible);
  EXPECT_EQ(g.Series(2)->Pointer.Color, ui::clLime);
  EXPECT_EQ(marco.LabeledEdit1->EditLabel.Caption, "Filtro");
  EXPECT_EQ(marco.LabeledEdit1->Text, "1");

  marco.TituloX = "X [m]";
  marco.TituloY = "Momento [kNm]";
  marco.TituloGrafico = "Envolvente de Momentos";
  // One series is switched on first, so that finding the nine inactive shows InicializaGrf turning
  // it off.
  g.Series(4)->Active = true;
  marco.InicializaGrf();
  EXPECT_EQ(g.BottomAxis.Title.Caption, "X [m]");
  EXPECT_EQ(g.LeftAxis.Title.Caption, "Momento [kNm]");
  EXPECT_EQ(g.Title.Text, (ui::Cadenas{"Envolvente de Momentos"}));
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(g.Series(i)->Active);

  marco.FormateaDBGrid();
  ASSERT_EQ(marco.DBGrid1->Columns.Count(), 5);
  for (int i = 0; i < 5; ++i) {
    const ui::Columna& c = marco.DBGrid1->Columns[i];
    EXPECT_EQ(c.Width, i == 0 || i == 4 ? 50 : 90);
    EXPECT_EQ(c.Color, ui::clMenuBar);
    EXPECT_EQ(c.Title.Alignment, ui::AlineacionTexto::taCenter);
  }
}

TEST_F(GraficoMomentos, ElFiltroMuestraLasDosEnvolventesDeLaViga) {
  // Typing is enough: escribe sets off the filtering of the table and the filling of both series
  // with no further call.
  marco.LabeledEdit1->escribe("2");
  const ui::Chart& g = *marco.Chart1;
  EXPECT_TRUE(g.Visible);
  EXPECT_TRUE(g.Series(1)->Active);
  EXPECT_TRUE(g.Series(2)->Active);
  EXPECT_EQ(g.Series(1)->Title, "Env. Md(+)");
  EXPECT_EQ(g.Series(2)->Title, "Env. Md(-)");
  // Cells that are not numbers are plotted as 0.
  using P = std::vector<std::pair<double, double>>;
  EXPECT_EQ(puntos(*g.Series(1)), (P{{0, 10.5}, {4, 0}, {8, 12}}));
  EXPECT_EQ(puntos(*g.Series(2)), (P{{0, -3.25}, {4, -4}, {8, 0}}));
  EXPECT_EQ(modulo_->ClientDataSetELUVigas1->Filter(), "Viga=2");
  // A text that is not a beam number is refused naming the field, which is marked; the filter
  // and the series stay.
  ui::instala_servicios(nullptr);
  const prueba_campos::CampoTecleado viga = prueba_campos::entero_desde("Filtro", 1);
  auto casos = prueba_campos::deslices(viga);
  // This text starts with a valid beam number and, put after "Viga=", would still form a
  // condition. It has to be refused whole: its leading 2 is the beam already shown, so the notice
  // and the mark are what tell a refusal from a partial reading.
  casos.emplace_back("2 or 1=1", prueba_campos::rechazo("Filtro", "2 or 1=1", viga.admite));
  for (const auto& [texto, mensaje] : casos) {
    SCOPED_TRACE(texto);
    ui::servicios_registrados().limpia();
    marco.LabeledEdit1->escribe(texto);
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(*marco.LabeledEdit1));
    EXPECT_EQ(modulo_->ClientDataSetELUVigas1->Filter(), "Viga=2");
    EXPECT_TRUE(modulo_->ClientDataSetELUVigas1->Filtered());
    EXPECT_EQ(g.Series(1)->Count(), 3);
  }
  ui::servicios_registrados().limpia();
  // Blanks around the number are accepted, and a good value after the refusals clears the mark and
  // plots beam 1's two rows.
  marco.LabeledEdit1->escribe(" 1 ");
  EXPECT_FALSE(ui::campo_marcado(*marco.LabeledEdit1));
  EXPECT_EQ(puntos(*g.Series(1)), (P{{0, 1}, {5, 2}}));
  // A beam without rows leaves no series to show, so none enters the legend.
  marco.LabeledEdit1->escribe("9");
  EXPECT_FALSE(g.Series(1)->Active);
  EXPECT_FALSE(g.Series(2)->Active);
}

TEST(Mensajes, CadaMensajeEsUnaLineaNuevaYSeRepinta) {
  TMensajes1 m;
  EXPECT_EQ(m.Caption, "Mensajes");
  EXPECT_EQ(m.RichEdit1->Align, ui::Alineacion::alClient);
  // Repaints are counted from here. At least one more per message is required, so extra repaints
  // do not fail the test.
  const int pintado = m.RichEdit1->version_pintado();
  m.MensajeConRefresh("Hipótesis 1");
  m.MensajeConRefresh("Hipótesis 2");
  EXPECT_EQ(m.RichEdit1->Lines, (ui::Cadenas{"Hipótesis 1", "Hipótesis 2"}));
  EXPECT_GE(m.RichEdit1->version_pintado(), pintado + 2);
}

}  // namespace
}  // namespace bridges::beam
