// Combo, pick-list, grid, dataset and chart helpers, and the dock layout of the results window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"

namespace {

// Gives the list as a vector, so one EXPECT_EQ checks its texts, their order and their count
// together.
std::vector<std::string> items(const ui::Cadenas& c) { return c.lineas(); }

// An entry that merely contains the new text already counts as a repeat, so the order of adding
// matters: "HA-25" after "HA-250" is dropped, and the second "B-500" finds the first.
TEST(AyudasCombos, AnadirSinRepetirCuentaLosTextosContenidos) {
  ui::ComboBox combo;
  combo.Items = {"AB", "HA-250"};
  anade_a_combo_sin_repetir("A", combo);      // inside "AB"
  anade_a_combo_sin_repetir("HA-25", combo);  // inside "HA-250"
  anade_a_combo_sin_repetir("ha-25", combo);  // case counts
  anade_a_combo_sin_repetir("B-500", combo);
  anade_a_combo_sin_repetir("B-500", combo);
  EXPECT_EQ(items(combo.Items), (std::vector<std::string>{"AB", "HA-250", "ha-25", "B-500"}));

  // The pick list of a column follows the same containment rule: "S275" lies inside "Acero S275"
  // and is not added, "S355" is. The grid has columns 0 and 1, so index 2 is the first out of
  // range.
  ui::DBGrid rejilla;
  rejilla.Columns.Add();
  rejilla.Columns.Add().PickList = {"Acero S275"};
  anade_a_lista_columna("S275", 1, rejilla);
  anade_a_lista_columna("S355", 1, rejilla);
  EXPECT_EQ(items(rejilla.Columns[1].PickList), (std::vector<std::string>{"Acero S275", "S355"}));
  EXPECT_EQ(rejilla.Columns[0].PickList.Count(), 0);
  EXPECT_THROW(anade_a_lista_columna("x", 2, rejilla), ErrorRango);
}

// The result is the first entry holding the text at any position, without regard to case: "ha"
// fits both "HA-25" (1) and "ha-30" (3) and gives 1. An empty text gives -1, not the first entry.
TEST(AyudasCombos, IndiceEnComboSinMayusculas) {
  ui::ComboBox combo;
  combo.Items = {"HORMIGON", "HA-25", "acero", "ha-30"};
  EXPECT_EQ(indice_en_combo("ha", combo), 1);  // "HORMIGON" holds no "HA"
  EXPECT_EQ(indice_en_combo("horm", combo), 0);
  EXPECT_EQ(indice_en_combo("a-2", combo), 1);
  EXPECT_EQ(indice_en_combo("ACE", combo), 2);
  EXPECT_EQ(indice_en_combo("madera", combo), -1);
  EXPECT_EQ(indice_en_combo("", combo), -1);
}

// A dataset with an integer "Num" and a text "Nombre" field holding the given names.
std::unique_ptr<ui::DataSet> conjunto(const std::vector<std::string>& nombres,
                                      ui::TipoCampo tipo_primero = ui::TipoCampo::ftInteger) {
  auto ds = std::make_unique<ui::DataSet>();
  ds->FieldDefs.Add("Num", tipo_primero);
  ds->FieldDefs.Add("Nombre", ui::TipoCampo::ftString, 20);
  ds->CreateDataSet();
  // Numbers start at 10 so that a test expecting 1, 2, 3 proves the helper rewrote them.
  int n = 10;
  for (const std::string& nombre : nombres) {
    ds->Append();
    ds->Fields[0].SetAsInteger(n++);
    ds->Fields[1].SetAsString(nombre);
    ds->Post();
  }
  return ds;
}

// Reads each record as "first field:name", as in "1:a", or "3:" when the name is empty. It walks
// from the first record to the end, so the caller's current record is lost.
std::vector<std::string> primer_campo(ui::DataSet& ds) {
  std::vector<std::string> v;
  ds.First();
  for (; !ds.Eof(); ds.Next()) v.push_back(ds.Fields[0].AsString() + ":" + ds.Fields[1].AsString());
  return v;
}

TEST(AyudasCombos, LlenaComboConUnCampo) {
  auto ds = conjunto({"P1", "P2", "P3"});
  ui::ComboBox combo;
  combo.Items = {"viejo"};
  // Starting from the last record shows that the fill goes back to the first one by itself;
  // otherwise P1 and P2 would be missing. The field is also asked for as "nombre" although it is
  // defined as "Nombre".
  ds->Last();
  llena_combo_con_campo("nombre", *ds, combo);
  EXPECT_EQ(items(combo.Items), (std::vector<std::string>{"P1", "P2", "P3"}));
  EXPECT_EQ(combo.ItemIndex, 0);
  EXPECT_EQ(combo.Text, "P1");

  // With no records the combo must still lose its old texts, and the index drops to -1 because
  // there is no first item to select.
  auto vacio = conjunto({});
  llena_combo_con_campo("Nombre", *vacio, combo);
  EXPECT_EQ(combo.Items.Count(), 0);
  EXPECT_EQ(combo.ItemIndex, -1);
  EXPECT_THROW(llena_combo_con_campo("NoEsta", *ds, combo), ui::ErrorDatos);
}

TEST(AyudasDatos, RenumeraBorraElActual) {
  auto vacio = conjunto({});
  renumera_registros(*vacio);
  EXPECT_EQ(vacio->RecordCount(), 0);

  // The records are 10:a, 11:b and 12:c, and First plus Next makes b the current one. The call
  // removes b and numbers the other two from 1, so c goes from 12 to 2. On the empty dataset above
  // there is no current record to delete and nothing changes.
  auto ds = conjunto({"a", "b", "c"});
  ds->First();
  ds->Next();
  renumera_registros(*ds);
  EXPECT_EQ(primer_campo(*ds), (std::vector<std::string>{"1:a", "2:c"}));
}

// The old numbers 10 and 11 become 1 and 2, and the added record takes 3 with no name. The browse
// state shows that the new record is already posted when the helper returns.
TEST(AyudasDatos, AnadeRegistroNumerado) {
  auto ds = conjunto({"a", "b"});
  anade_registro_numerado(*ds);
  EXPECT_EQ(ds->State(), ui::EstadoDataSet::dsBrowse);
  EXPECT_EQ(primer_campo(*ds), (std::vector<std::string>{"1:a", "2:b", "3:"}));
}

// The first field is created as text here because it receives prefix, number and suffix together,
// as in "Pila 1-A".
TEST(AyudasDatos, RenombraRegistrosYDejaUnoNuevoEnInsercion) {
  auto ds = conjunto({"a", "b", "c"}, ui::TipoCampo::ftString);
  renombra_registros_numerados(*ds, "Pila ", "-A");
  EXPECT_EQ(ds->State(), ui::EstadoDataSet::dsInsert);
  EXPECT_EQ(ds->Fields[0].AsString(), "Pila 4-A");
  // The fourth record is still being inserted, so it is posted before primer_campo moves through
  // the dataset.
  ds->Post();
  EXPECT_EQ(primer_campo(*ds),
            (std::vector<std::string>{"Pila 1-A:a", "Pila 2-A:b", "Pila 3-A:c", "Pila 4-A:"}));
}

TEST(AyudasRejillas, ConjuntosDeColumnasHastaLa103) {
  ui::DBGrid rejilla;
  // With 106 columns (0 to 105), columns 104 and 105 do exist, so their staying visible comes from
  // the limit at 103 and not from a missing column. The -1 matches no column and must do no harm.
  for (int i = 0; i < 106; ++i) rejilla.Columns.Add();
  oculta_columnas_rejilla(rejilla, {0, 2, 103, 104, 105, -1});
  std::vector<int> ocultas;
  for (int i = 0; i < rejilla.Columns.Count(); ++i)
    if (!rejilla.Columns[i].Visible) ocultas.push_back(i);
  EXPECT_EQ(ocultas, (std::vector<int>{0, 2, 103}));

  // Showing a set touches only its own columns: 0 was hidden above, is not listed here and stays
  // hidden.
  muestra_columnas_rejilla(rejilla, {2, 103, 104});
  EXPECT_FALSE(rejilla.Columns[0].Visible);
  EXPECT_TRUE(rejilla.Columns[2].Visible);
  EXPECT_TRUE(rejilla.Columns[103].Visible);
}

TEST(AyudasRejillas, ColoreaColumnas) {
  ui::DBGrid rejilla;
  for (int i = 0; i < 4; ++i) rejilla.Columns.Add();
  // The starting colours are read before the call, because column 3 is in neither set and must
  // keep them, and column 0 changes only its letters and keeps its background.
  const ui::TColor color_celda = rejilla.Columns[0].Color;
  const ui::TColor letra = rejilla.Columns[0].Font.Color;
  colorea_columnas_rejilla({0, 2}, {1, 2}, rejilla);
  struct Esperado {
    ui::TColor titulo, letra, fondo;
  };
  // One row per column: 0 is in the first set alone, 1 in the second alone, 2 in both and 3 in
  // neither. Column 2 shows that the second set wins.
  const Esperado esperado[] = {
      {ui::clHotLight, ui::clHotLight, color_celda},
      {ui::clBlack, ui::clBlack, ui::clMenuBar},
      {ui::clBlack, ui::clBlack, ui::clMenuBar},  // in both sets: black on the menu-bar colour
      {letra, letra, color_celda},
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rejilla.Columns[i].Title.Font.Color, esperado[i].titulo) << i;
    EXPECT_EQ(rejilla.Columns[i].Font.Color, esperado[i].letra) << i;
    EXPECT_EQ(rejilla.Columns[i].Color, esperado[i].fondo) << i;
  }
}

// A cleared cell holds one space, not an empty text, and this includes cells that were never
// written.
TEST(AyudasRejillas, LimpiaTodasLasCeldas) {
  ui::StringGrid rejilla;
  rejilla.SetColCount(3);
  rejilla.SetRowCount(2);
  rejilla.Cells(0, 0) = "Título";
  rejilla.Cells(2, 1) = "4.5";
  // Taken after the cells are filled, so that a higher count afterwards can come only from the
  // clearing.
  const int pintado = rejilla.version_pintado();
  limpia_rejilla(rejilla);
  for (int f = 0; f < 2; ++f)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(rejilla.Cells(c, f), " ");
  EXPECT_GT(rejilla.version_pintado(), pintado);
}

// Four line series titled S0 to S3 in a hidden chart: a title left alone can be told from a
// replaced one, and the chart becoming visible is the helper's doing.
class AyudasGraficos : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 4; ++i)
      grafico_.AddSeries(ui::TipoSerie::Linea)->Title = "S" + std::to_string(i);
    grafico_.Visible = false;
  }
  ui::Chart grafico_;
};

TEST_F(AyudasGraficos, ConfiguraTitulosEjesYSeriesVisibles) {
  const TAlfaNum titulos{"Momento", "Cortante"};
  // The indexes are written as 3, 1 on purpose: "Momento" must still go to series 1 and "Cortante"
  // to series 3, whatever order the caller lists them in.
  const TEnteros visibles{3, 1};
  configura_grafico("x (m)", "M (kN m)", "Envolvente", grafico_, titulos, visibles, 7, "ELU",
                    "pie");
  EXPECT_TRUE(grafico_.Visible);
  EXPECT_TRUE(grafico_.Legend.Visible);
  EXPECT_TRUE(grafico_.LeftAxis.Visible);
  EXPECT_EQ(grafico_.LeftAxis.Title.Caption, "M (kN m)");
  EXPECT_EQ(grafico_.BottomAxis.Title.Caption, "x (m)");
  EXPECT_EQ(items(grafico_.Title.Text), std::vector<std::string>{"Envolvente ELU"});
  EXPECT_EQ(items(grafico_.Foot.Text), std::vector<std::string>{"pie"});
  // Titles go to the visible series in the chart's order.
  std::vector<std::string> estado;
  for (int i = 0; i < 4; ++i)
    estado.push_back(grafico_.Series(i)->Title + (grafico_.Series(i)->Active ? "+" : "-"));
  EXPECT_EQ(estado, (std::vector<std::string>{"S0-", "Momento+", "S2-", "Cortante+"}));
}

TEST_F(AyudasGraficos, SinTitulosNiSeriesVisibles) {
  // Empty lists are valid input: the legend goes off and all four series become inactive.
  configura_grafico("", "", "", grafico_, TAlfaNum{}, TEnteros{}, 0, "", "");
  EXPECT_FALSE(grafico_.Legend.Visible);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(grafico_.Series(i)->Active);

  // More visible series than titles: the one without a title keeps its own.
  configura_grafico("", "", "", grafico_, TAlfaNum{"Uno"}, TEnteros{0, 2}, 0, "", "");
  EXPECT_EQ(grafico_.Series(0)->Title, "Uno");
  EXPECT_EQ(grafico_.Series(2)->Title, "S2");
  EXPECT_TRUE(grafico_.Series(2)->Active);
}

// The dock helpers work on the global PantallaRUd, so each test points it at a window of its own.
// The fixture keeps ownership; TearDown clears the global before pantalla_ is destroyed, so it
// never points to a dead window.
class PantallaResultados : public ::testing::Test {
 protected:
  void SetUp() override {
    pantalla_ = std::make_unique<TPantallaRUd>();
    PantallaRUd = pantalla_.get();
  }
  void TearDown() override { PantallaRUd = nullptr; }
  std::unique_ptr<TPantallaRUd> pantalla_;
};

TEST_F(PantallaResultados, ElPrimerControlEsElAreaPrincipal) {
  ASSERT_FALSE(pantalla_->controles_propios().empty());
  // The order of creation matters: a control created before PanelPrincipal would take its place as
  // the first one.
  EXPECT_EQ(pantalla_->controles_propios().front().get(), pantalla_->PanelPrincipal);
  EXPECT_EQ(pantalla_->VentanaDeGraficos->Parent(), pantalla_->DockDer);
  EXPECT_EQ(pantalla_->Grafico->Parent(), pantalla_->VentanaDeGraficos);
  EXPECT_EQ(pantalla_->VentanaDeResultados->Parent(), pantalla_->DockInf);
}

TEST_F(PantallaResultados, MuestraLosPanelesYAbreSusDocks) {
  TPantallaRUd& p = *pantalla_;
  // Four different numbers make the expected positions traceable: the bottom dock opens at 20 +
  // 700 = 720 and the right dock at 10 + 1000 = 1010, the window's corner plus its size.
  p.SetBounds(10, 20, 1000, 700);
  muestra_paneles_acoplados();
  EXPECT_TRUE(p.VentanaDeResultados->Visible);
  EXPECT_TRUE(p.VentanaDeGraficos->Visible);
  EXPECT_TRUE(p.PPSplitterInf->Visible);
  EXPECT_FALSE(p.DockInf->AutoSize);
  EXPECT_EQ(p.DockInf->Height, 250);
  EXPECT_EQ(p.DockInf->Top, 720);
  EXPECT_TRUE(p.PPSplitterDer->Visible);
  EXPECT_EQ(p.DockDer->Width, 400);
  EXPECT_EQ(p.DockDer->Left, 1010);
  EXPECT_FALSE(p.PPSplitterIzq->Visible);  // the left dock was not touched

  // A dock keeps the size the user gave it.
  p.DockInf->Height = 180;
  p.DockDer->Width = 100;  // except the right dock's 100, which opens to 400
  muestra_paneles_acoplados();
  EXPECT_EQ(p.DockInf->Height, 180);
  EXPECT_EQ(p.DockDer->Width, 400);
}

TEST_F(PantallaResultados, UnDockSinNadaVisibleSePliega) {
  TPantallaRUd& p = *pantalla_;
  muestra_paneles_acoplados();
  p.VentanaDeGraficos->Visible = false;
  muestra_panel_acoplado(*p.DockDer);
  EXPECT_FALSE(p.PPSplitterDer->Visible);
  EXPECT_TRUE(p.DockDer->AutoSize);
  EXPECT_EQ(p.DockDer->Width, 0);
  EXPECT_TRUE(todos_ocultos(*p.DockDer));
  EXPECT_FALSE(todos_ocultos(*p.DockInf));

  // The left dock opens at the left edge once something shows in it.
  ui::Panel* arbol = p.crea<ui::Panel>("Arbol", p.DockLeft, 0, 0, 10, 10);
  muestra_panel_acoplado(*p.DockLeft);
  EXPECT_TRUE(p.PPSplitterIzq->Visible);
  EXPECT_EQ(p.DockLeft->Width, 400);
  EXPECT_EQ(p.DockLeft->Left, 0);
  // Hiding the only child is enough to fold the dock again at the next layout call; the child
  // itself remains in it.
  arbol->Visible = false;
  muestra_panel_acoplado(*p.DockLeft);
  EXPECT_EQ(p.DockLeft->Width, 0);

  // A panel that is not a dock of the window is left alone.
  ui::Panel suelto;
  // A width of 7 is neither the 0 of a folded dock nor the 400 of an open one, so either layout
  // would show.
  suelto.Width = 7;
  muestra_panel_acoplado(suelto);
  EXPECT_EQ(suelto.Width, 7);
}

}  // namespace
