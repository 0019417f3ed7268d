/*
 * Plots columns of the table bound to the grid as curves along one beam. The window sets the
 * titles and calls InicializaGrf, binds and filters the table, and then calls AgnadeSerie for each
 * curve, which walks the rows the filter lets through. Once the grid is bound, a change in the
 * beam field repeats the filtering and plotting without the window, on the design-moment table of
 * the data module. The order matters because AgnadeSerie knows its table solely through the grid.
 */
#include "bridges/beam/ventanas/grafico_resultados.hpp"

#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "common/lectura_numeros.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"

namespace bridges::beam {

namespace {

// Must stay at 3 or more, as the constructor styles the series of index 1 and 2.
constexpr int kNumSeries = 9;

}  // namespace

TResTChartFrame1::TResTChartFrame1() {
  Name = "ResTChartFrame1";
  SetBounds(0, 0, 800, 600);
  Panel1 = crea<ui::Panel>("Panel1", nullptr, 0, 0, 800, 380);
  Panel1->Align = ui::Alineacion::alTop;
  Panel1->BevelOuter = ui::Panel::Bisel::bvNone;
  Panel2 = crea<ui::Panel>("Panel2", Panel1, 680, 0, 120, 380);
  Panel2->Align = ui::Alineacion::alRight;
  LabeledEdit1 = crea<ui::LabeledEdit>("LabeledEdit1", Panel2, 10, 30, 100, 21);
  LabeledEdit1->EditLabel.Caption = "Filtro";
  LabeledEdit1->Text = "1";
  // The handler is attached after the initial "1" is set, so that text cannot start a plot while
  // Chart1 does not exist yet.
  LabeledEdit1->OnChange = [this] { LabeledEdit1Change(); };
  Chart1 = crea<ui::Chart>("Chart1", Panel1, 0, 0, 680, 380);
  Chart1->Align = ui::Alineacion::alClient;
  Chart1->Visible = false;
  Chart1->Legend.Alignment = ui::Leyenda::Posicion::laBottom;
  Chart1->View3D = false;
  Chart1->Color = ui::clWhite;
  Chart1->BackColor = ui::clWhite;
  for (int i = 0; i < kNumSeries; ++i) {
    // Names count from 1 and indexes from 0: Series(1) is called "Series2".
    ui::Serie* s = Chart1->AddSeries(ui::TipoSerie::Linea, "Series" + std::to_string(i + 1));
    s->Active = false;
  }
  ui::Serie* positiva = Chart1->Series(1);
  positiva->SeriesColor = ui::clGreen;
  positiva->Pointer.Visible = true;
  positiva->Pointer.Style = ui::Serie::Marcador::Estilo::psCircle;
  positiva->Pointer.HorizSize = positiva->Pointer.VertSize = 2;
  ui::Serie* negativa = Chart1->Series(2);
  negativa->SeriesColor = ui::clBlack;
  // The negative envelope is drawn as separate points without a joining line, which tells it from
  // the positive one.
  negativa->LinePen.Visible = false;
  negativa->Pointer.Visible = true;
  negativa->Pointer.Style = ui::Serie::Marcador::Estilo::psCircle;
  negativa->Pointer.Color = ui::clLime;
  Panel3 = crea<ui::Panel>("Panel3", nullptr, 0, 380, 800, 220);
  Panel3->Align = ui::Alineacion::alClient;
  Panel3->BevelOuter = ui::Panel::Bisel::bvNone;
  DBGrid1 = crea<ui::DBGrid>("DBGrid1", Panel3, 0, 0, 800, 220);
  DBGrid1->Align = ui::Alineacion::alClient;
}

// Formats the columns the grid has at the time, so it must be called after the grid is bound to
// its table.
void TResTChartFrame1::FormateaDBGrid() {
  for (int i = 0; i < DBGrid1->Columns.Count(); ++i) {
    ui::Columna& c = DBGrid1->Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.Color = ui::clMenuBar;
    if (i == 0 || i == 4) {
      c.Width = 50;
      c.Alignment = ui::AlineacionTexto::taCenter;
    } else {
      c.Width = 90;
      c.Alignment = ui::AlineacionTexto::taRightJustify;
    }
  }
}

void TResTChartFrame1::InicializaGrf() {
  Chart1->LeftAxis.Title.Caption = TituloY;
  Chart1->BottomAxis.Title.Caption = TituloX;
  Chart1->Title.Text.Clear();
  Chart1->Title.Text.Add(TituloGrafico);
  // Points are kept, just hidden; AgnadeSerie clears its own series before filling it.
  for (int i = 0; i < Chart1->SeriesCount(); ++i) Chart1->Series(i)->Active = false;
  Chart1->Repaint();
}

void TResTChartFrame1::AgnadeSerie(int serie, const std::string& titulo, int columna_x,
                                   int columna_y) {
  if (serie < 0 || serie >= Chart1->SeriesCount()) return;
  ui::Serie* s = Chart1->Series(serie);
  // Emptied before the table is checked, so a call that finds no usable table leaves an empty,
  // inactive series instead of old points.
  s->Clear();
  Chart1->Visible = true;
  s->Title = titulo;
  // A series shows (and enters the legend) only with the points it was given.
  s->Active = false;
  ui::DataSet* tabla =
      DBGrid1->DataSource() != nullptr ? DBGrid1->DataSource()->DataSet() : nullptr;
  if (tabla == nullptr || !tabla->Active()) return;
  if (columna_x < 0 || columna_y < 0 || columna_x >= tabla->FieldCount() ||
      columna_y >= tabla->FieldCount())
    return;
  // A number field is read as its number; a text is read as a real (0 when it is not one).
  auto valor = [](const ui::Campo& campo) {
    if (campo.DataType() != ui::TipoCampo::ftString) return campo.AsFloat();
    double x = 0.0;
    bool ok = false;
    lee_real_defecto(campo.AsString(), x, ok, 0.0);
    return x;
  };
  // The grid is held still while the cursor runs through the rows. Each exit below this point has
  // to go through EnableControls.
  tabla->DisableControls();
  for (tabla->First(); !tabla->Eof(); tabla->Next())
    s->AddXY(valor(tabla->Fields[columna_x]), valor(tabla->Fields[columna_y]));
  // The cursor ends on the first row, not on the one selected before.
  tabla->First();
  tabla->EnableControls();
  // A beam with no rows, say 7 in a bridge of 5, gives no points, and its series stays out of the
  // legend.
  s->Active = s->Count() > 0;
  s->Repaint();
}

int TResTChartFrame1::Viga() {
  return ui::lee_campo_entero(*LabeledEdit1, ui::nombre_campo(LabeledEdit1->EditLabel.Caption),
                              ui::Admite::entero_desde(1));
}

void TResTChartFrame1::LabeledEdit1Change() {
  // The field can change before the data module or its table exists; there is nothing to filter
  // then.
  if (DUdUveDataModule1 == nullptr || DUdUveDataModule1->ClientDataSetELUVigas1 == nullptr) return;
  const int viga = Viga();
  ui::DataSet& tabla = *DUdUveDataModule1->ClientDataSetELUVigas1;
  tabla.SetFiltered(false);
  tabla.SetFilter("Viga=" + entero_a_texto(viga));
  tabla.SetFiltered(true);
  // The points come through DBGrid1, not through `tabla`: until the window has bound the grid,
  // these calls leave both series empty.
  AgnadeSerie(1, "Env. Md(+)", 1, 2);
  AgnadeSerie(2, "Env. Md(-)", 1, 3);
}

}  // namespace bridges::beam
