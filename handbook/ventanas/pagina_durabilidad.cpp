// "Durabilidad": the concrete page (minimum strength, water/cement ratio, cement content and
// cover for the exposure of an element) and the steel page (corrosivity classes, coating
// systems, design details).
//
// The tables shown live in the data module TDataModule1, which the program creates after the
// main window: the grids are bound to them when the page is first shown. Every handler that
// needs them does nothing while the data module does not exist.

#include <cctype>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "section/hormigon.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

// Interface texts.
constexpr int kTextoNotaClasesSeveras = 164;
// Takes the place of the cover value when the calculation returns -1.
constexpr int kTextoRecubrimientoNoValido = 207;
// Also shown in the cover cell, when the calculation raises its not-permitted flag.
constexpr int kTextoCombinacionNoPermitida = 224;
constexpr int kTextoCementoPretensado = 225;
constexpr int kTextoGradoPreparacion = 259;

// Corrosivity classes above this index carry the note.
constexpr int kUltimaClaseSinNota = 2;

// The position in this list is the class index passed to THormigon, while the text itself is
// matched against "Designacion" in the class table, so both order and spelling count.
const std::vector<std::string> kClasesGenerales{"I", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"};
// The first entry means no specific class: the calculation subtracts 1 from the combo index, so "
// -" gives -1, "Qa" gives 0 and "E" gives 5. Its leading space is part of the text used in the
// filter.
const std::vector<std::string> kClasesEspecificas{" -", "Qa", "Qb", "Qc", "H", "F", "E"};
// The order is fixed by use: cemento_pretensado and the cover calculation receive the position,
// not the name. Inserting a cement in the middle would shift the meaning of those after it.
const std::vector<std::string> kCementos{
    "CEM-I",      "CEM II/A-S", "CEM II/B-S", "CEM II/A-D", "CEM II/A-P", "CEM II/B-P",
    "CEM II/A-V", "CEM II/B-V", "CEM II/A-L", "CEM II/A-M", "CEM II/B-M", "CEM III/A",
    "CEM III/B",  "CEM IV/A",   "CEM IV/B",   "CEM V/A"};
// Suggestions only. The calculation reads the combo's text rather than its index, so a strength
// between two entries can be typed.
const std::vector<std::string> kResistencias{"25", "30", "35", "40", "45", "50",
                                             "55", "65", "70", "75", "85", "90"};
// The strongest concrete the cover rules take [MPa].
constexpr double kFckMaximoDurabilidad = 90;
// The severity note depends on position: indexes 0 to 2 (C1 to C3) go without it, and C4 and both
// C5 classes show it. The texts are also the values the "Clase" filters look for.
const std::vector<std::string> kClasesCorrosividad{"C1", "C2", "C3", "C4", "C5 I", "C5 M"};

// Cements a prestressed concrete may take: CEM I, II/A-D, II/A-P, II/A-V, II/A-M.
bool cemento_pretensado(int cemento) {
  // Positions in kCementos, counted from 0: 3 is "CEM II/A-D" and 9 is "CEM II/A-M". An index of
  // -1, with nothing selected, is refused like a cement outside the set.
  return cemento == 0 || cemento == 3 || cemento == 4 || cemento == 6 || cemento == 9;
}

// Surface preparation: the folder of the grade pictures, the rusting grades and the preparation
// grades each admits (the first is the one shown when the rusting grade is chosen).
const std::string kCarpetaPrepSup = "\\BitMaps\\Durabilidad\\PrepSup\\";
const std::vector<std::string> kGradosOxidacion{"A", "B", "C", "D"};
// The spelling matters beyond display: ComboBoxExPrepSup2Change derives the picture name from the
// last character and the letter two places before it.
const std::vector<std::string> kPreparacionA{"Sa 2(1/2)", "Sa 3"};
const std::vector<std::string> kPreparacionBCD{"St 2", "St 3", "Sa 2", "Sa 2(1/2)", "Sa 3"};

// Loads the picture `nombre` of the surface-preparation folder into `imagen` when the program
// folder has it; returns whether it did.
bool carga_imagen_preparacion(ui::Image& imagen, const std::string& nombre) {
  const std::string archivo = CarpetaPrograma + kCarpetaPrepSup + nombre;
  // A missing file leaves the picture already shown in place.
  if (!existe_archivo(archivo)) return false;
  imagen.Picture.LoadFromFile(archivo);
  return true;
}

// Folder of the design-detail pictures and the language id of their names.
const std::string kCarpetaDetalles = "\\BitMaps\\Durabilidad\\DisegnoDetalles";

std::string id_imagenes() {
  const std::string id =
      lee_ini(CarpetaPrograma + "\\IDIOMAS\\textos.txt", "General", "IdImg");
  // An empty language id falls back to "ESP", so picture names always have a prefix.
  return id.empty() ? "ESP" : id;
}

void llena(ui::ComboBoxEx& combo, const std::vector<std::string>& items, int elegido) {
  combo.Items.Clear();
  for (const std::string& s : items) combo.Items.Add(s);
  combo.ItemIndex = elegido;
  // Text is set along with the index because handlers read one or the other. A negative choice
  // clears it; a choice of 0 or more must be below the size of the list, which is not checked
  // here.
  combo.Text = elegido >= 0 ? items[elegido] : std::string();
}

// Returns the group it received so that creation and filling fit in one assignment. It adds to
// Items without clearing them, so it suits a newly created group.
ui::RadioGroup* grupo(ui::RadioGroup* g, const char* titulo, const std::vector<std::string>& items,
                      int elegido) {
  g->Caption = titulo;
  for (const std::string& s : items) g->Items.Add(s);
  g->ItemIndex = elegido;
  return g;
}

// Binds the grid to the table once (its columns then follow the table's fields).
void enlaza(ui::DBGrid& rejilla, ui::DataSet* tabla) {
  if (tabla != nullptr && rejilla.conjunto() != tabla) rejilla.EnlazaConjunto(tabla);
}

void anchos(ui::DBGrid& rejilla, int ancho) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i) rejilla.Columns[i].Width = ancho;
}

void ancho(ui::DBGrid& rejilla, int columna, int valor) {
  // Skipping positions past the last column lets the page setup run on a grid that has not been
  // bound to a table yet.
  if (columna < rejilla.Columns.Count()) rejilla.Columns[columna].Width = valor;
}

void oculta(ui::DBGrid& rejilla, int columna) {
  if (columna < rejilla.Columns.Count()) rejilla.Columns[columna].Visible = false;
}

void filtra(ui::DataSet& tabla, const std::string& filtro) {
  // Filtering is off while the expression changes and goes back on once the new one is complete.
  tabla.SetFiltered(false);
  tabla.SetFilter(filtro);
  tabla.SetFiltered(true);
}

// The result row of the concrete page computed again (nothing without the data module).
void recalcula_durabilidad(TGOLTF1& v) {
  if (DataModule1 != nullptr) v.CalculaDurabHormigon(*DataModule1->DurabClientDataSet1);
}

// An exposure class chosen: `clases` (general or specific) filtered to its designation and the
// result row computed again; an empty class table is left unfiltered and nothing is computed.
void elige_clase_exposicion(TGOLTF1& v, ui::DataSet& clases, const std::string& designacion) {
  // The old filter has to go before the emptiness test. Otherwise a previous designation that
  // matched no row would make a filled table look empty, and the new choice would be ignored.
  clases.SetFiltered(false);
  if (clases.IsEmpty()) return;
  filtra(clases, "Designacion='" + designacion + "'");
  recalcula_durabilidad(v);
}

// "Durabilidad" shown with its inner page `hoja` ("Hormigón" or "Acero"), both tabs marked.
void muestra_pagina_durabilidad(TGOLTF1& v, ui::TabSheet& hoja) {
  // The outer page is activated before the inner one, and the marks follow once both are in place.
  v.PageControl1->SetActivePageIndex(TGOLTF1::IndicePagina::Durabilidad1_);
  v.PageControl5->SetActivePage(&hoja);
  v.MarcaPestana(TGOLTF1::CodigoMarcas::PageControl1, *v.Durabilidad1_);
  v.MarcaPestana(TGOLTF1::CodigoMarcas::PageControl5, hoja);
}

}  // namespace

// Creates the controls of both inner pages and gives them starting values, without touching any
// table. Combos and groups are filled before their events are connected, so no handler runs while
// the page is half built. Members that a handler uses must exist by the time the menu events are
// connected at the end.
void TGOLTF1::DisenaPaginaDurabilidad() {
  PageControl5 = CreaPaginasInternas(Durabilidad1_, "PageControl5");
  Hormign2 = CreaPagina(PageControl5, "Hormign2", "Hormigón");
  Acero4 = CreaPagina(PageControl5, "Acero4", "Acero");
  PageControl5->SetActivePageIndex(0);

  // --- Concrete page: the data on the left, the result row and the class descriptions below.
  RadioGroup4 = grupo(crea<ui::RadioGroup>("RadioGroup4", Hormign2, 8, 8, 185, 81),
                      "Tipo de Hormigón", {"En Masa", "Armado", "Pretensado"}, 1);
  // The index of this group goes straight into the cover calculation as the control level, so the
  // order of its items must not change.
  RadioGroup3 = grupo(crea<ui::RadioGroup>("RadioGroup3", Hormign2, 200, 8, 220, 81),
                      "Nivel de Control",
                      {"Prefabricado - Control Intenso", "In situ - Control Intenso",
                       "Resto de casos"},
                      1);
  // Index 0 is 50 years and index 1 is 100 years; the cover calculation receives the index, not
  // the number of years.
  RadioGroup2 = grupo(crea<ui::RadioGroup>("RadioGroup2", Hormign2, 428, 8, 120, 81), "Vida útil",
                      {"50 años", "100 años"}, 0);

  struct Dato {
    const char* etiqueta;
    const char* texto;
    const char* combo;
    int izquierda;
    int ancho;
  };
  const Dato datos[] = {{"StaticText7", "Clase General", "ComboBoxEx4", 8, 90},
                        {"StaticText3", "Clase Específica", "ComboBoxEx5", 108, 90},
                        {"StaticText4", "Cemento", "ComboBoxEx6", 208, 120},
                        {"StaticText5", "fck [MPa]", "ComboBoxEx7", 338, 60}};
  // Holds the combos in the order of `datos`, so that the loop can create them before they are
  // handed to the named members.
  ui::ComboBoxEx* combos[4] = {};
  for (int i = 0; i < 4; ++i) {
    const Dato& d = datos[i];
    crea<ui::Label>(d.etiqueta, Hormign2, d.izquierda, 100, d.ancho, 13)->Caption = d.texto;
    combos[i] = crea<ui::ComboBoxEx>(d.combo, Hormign2, d.izquierda, 118, d.ancho, 22);
  }
  ComboBoxEx4 = combos[0];
  ComboBoxEx5 = combos[1];
  ComboBoxEx6 = combos[2];
  ComboBoxEx7 = combos[3];
  // Starts on "IIb"; Durabilidad1Click moves the choice to "IIa" whenever it runs.
  llena(*ComboBoxEx4, kClasesGenerales, 2);
  llena(*ComboBoxEx5, kClasesEspecificas, 0);
  llena(*ComboBoxEx6, kCementos, 0);
  llena(*ComboBoxEx7, kResistencias, 0);

  DurabDBGrid1 = crea<ui::DBGrid>("DurabDBGrid1", Hormign2, 8, 150, 420, 40);
  ClaseGenDBGrid1 = crea<ui::DBGrid>("ClaseGenDBGrid1", Hormign2, 8, 200, 760, 120);
  ClaseEspGrid1 = crea<ui::DBGrid>("ClaseEspGrid1", Hormign2, 8, 330, 760, 120);
  // The rows are computed or reference data, so the user may not edit them through the grids.
  for (ui::DBGrid* g : {DurabDBGrid1, ClaseGenDBGrid1, ClaseEspGrid1}) g->ReadOnly = true;

  RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
  RadioGroup3->OnClick = [this] { RadioGroup3Click(); };
  RadioGroup4->OnClick = [this] { RadioGroup4Click(); };
  ComboBoxEx4->OnChange = [this] { ComboBoxEx4Change(); };
  ComboBoxEx5->OnChange = [this] { ComboBoxEx5Change(); };
  ComboBoxEx6->OnChange = [this] { ComboBoxEx6Change(); };
  ComboBoxEx7->OnChange = [this] { ComboBoxEx7Change(); };

  // --- Steel page.
  PageControlDurabAcero1 = CreaPaginasInternas(Acero4, "PageControlDurabAcero1");
  TabSheetDurabAcero1_ = CreaPagina(PageControlDurabAcero1, "TabSheetDurabAcero1_", "Corrosividad");
  TabSheetDurabAcero2_ =
      CreaPagina(PageControlDurabAcero1, "TabSheetDurabAcero2_", "Sistemas de Pintura");
  TabSheetDurabAcero3_ =
      CreaPagina(PageControlDurabAcero1, "TabSheetDurabAcero3_", "Recomendaciones");
  TabSheetDurabAcero4_ =
      CreaPagina(PageControlDurabAcero1, "TabSheetDurabAcero4_", "Preparación Superficial");
  TabSheetDurabAcero5_ = CreaPagina(PageControlDurabAcero1, "TabSheetDurabAcero5_", "Detalles");
  PageControlDurabAcero1->SetActivePageIndex(0);

  DurabComboBoxEx2 = crea<ui::ComboBoxEx>("DurabComboBoxEx2", TabSheetDurabAcero1_, 8, 8, 90, 22);
  llena(*DurabComboBoxEx2, kClasesCorrosividad, 0);
  DurabComboBoxEx2->OnChange = [this] { DurabComboBoxEx2Change(); };
  DurabLabelNota1 = crea<ui::Label>("DurabLabelNota1", TabSheetDurabAcero1_, 110, 12, 600, 13);
  DurabLabelNota1->Font.Color = ui::clRed;
  DurabDBGrid2 = crea<ui::DBGrid>("DurabDBGrid2", TabSheetDurabAcero1_, 0, 40, 760, 120);

  DurabToolBar1 = crea<ui::ToolBar>("DurabToolBar1", TabSheetDurabAcero2_, 0, 0, 760, 26);
  DurabToolBar1->ShowCaptions = true;
  DurabToolButton1 = crea<ui::ToolButton>("DurabToolButton1", DurabToolBar1, 0, 2, 70, 22);
  DurabToolButton1->Caption = "Anterior";
  DurabToolButton2 = crea<ui::ToolButton>("DurabToolButton2", DurabToolBar1, 70, 2, 70, 22);
  DurabToolButton2->Caption = "Siguiente";
  // The page starts at alternative 1, which has none before it.
  DurabToolButton1->Enabled = false;
  DurabDBGrid4 = crea<ui::DBGrid>("DurabDBGrid4", TabSheetDurabAcero2_, 0, 30, 760, 100);
  DurabDBGrid3 = crea<ui::DBGrid>("DurabDBGrid3", TabSheetDurabAcero2_, 0, 140, 760, 220);
  for (ui::DBGrid* g : {DurabDBGrid2, DurabDBGrid3, DurabDBGrid4}) g->ReadOnly = true;
  DurabToolButton1->OnClick = [this] { DurabToolButton1Click(); };
  DurabToolButton2->OnClick = [this] { DurabToolButton2Click(); };

  // Surface preparation: rusting grade on the left half, preparation grade on the right.
  const int ancho4 = TabSheetDurabAcero4_->Width, alto4 = TabSheetDurabAcero4_->Height;
  // The right half takes the odd pixel: a width of 761 gives 380 here and 381 there. This panel is
  // aligned left and the other fills the rest, so resizing needs to adjust only this one.
  PanelPrepSup1 = crea<ui::Panel>("PanelPrepSup1", TabSheetDurabAcero4_, 0, 0, ancho4 / 2, alto4);
  PanelPrepSup1->Align = ui::Alineacion::alLeft;
  PanelPrepSup1->BevelOuter = ui::Panel::Bisel::bvNone;
  auto* panel2 = crea<ui::Panel>("PanelPrepSup2", TabSheetDurabAcero4_, ancho4 / 2, 0,
                                 ancho4 - ancho4 / 2, alto4);
  panel2->Align = ui::Alineacion::alClient;
  panel2->BevelOuter = ui::Panel::Bisel::bvNone;
  crea<ui::Label>("LabelPrepSup1", PanelPrepSup1, 8, 8, 140, 13)->Caption = "Grado de oxidación";
  ComboBoxExPrepSup1 = crea<ui::ComboBoxEx>("ComboBoxExPrepSup1", PanelPrepSup1, 150, 4, 60, 22);
  llena(*ComboBoxExPrepSup1, kGradosOxidacion, 0);
  ImagePrepSup1 = crea<ui::Image>("ImagePrepSup1", PanelPrepSup1, 8, 32, ancho4 / 2 - 16,
                                  alto4 - 40);
  crea<ui::Label>("LabelPrepSup2", panel2, 8, 8, 140, 13)->Caption = "Grado de preparación";
  ComboBoxExPrepSup2 = crea<ui::ComboBoxEx>("ComboBoxExPrepSup2", panel2, 150, 4, 90, 22);
  // Must agree with the rusting grade selected above: index 0 is "A", which admits only the two
  // grades of this list.
  llena(*ComboBoxExPrepSup2, kPreparacionA, 0);
  ImagePrepSup2 = crea<ui::Image>("ImagePrepSup2", panel2, 8, 32, ancho4 - ancho4 / 2 - 16,
                                  alto4 - 40);
  for (ui::Image* im : {ImagePrepSup1, ImagePrepSup2}) {
    // Scaled to the control with the proportions kept and centred, so pictures of different sizes
    // fit the same half.
    im->Stretch = true;
    im->Proportional = true;
    im->Center = true;
  }
  ComboBoxExPrepSup1->OnChange = [this] { ComboBoxExPrepSup1Change(); };
  ComboBoxExPrepSup2->OnChange = [this] { ComboBoxExPrepSup2Change(); };
  TabSheetDurabAcero4_->OnResize = [this] { TabSheetDurabAcero4_Resize(); };

  ToolBarDisegnoDet1 =
      crea<ui::ToolBar>("ToolBarDisegnoDet1", TabSheetDurabAcero5_, 0, 0, 760, 26);
  ToolBarDisegnoDet1->ShowCaptions = true;
  ToolBarDisegnoDet1->Align = ui::Alineacion::alTop;
  ToolButtonDisegnoDet1 =
      crea<ui::ToolButton>("ToolButtonDisegnoDet1", ToolBarDisegnoDet1, 0, 2, 70, 22);
  ToolButtonDisegnoDet1->Caption = "Anterior";
  ToolButtonDisegnoDet2 =
      crea<ui::ToolButton>("ToolButtonDisegnoDet2", ToolBarDisegnoDet1, 70, 2, 70, 22);
  ToolButtonDisegnoDet2->Caption = "Siguiente";
  ToolButtonDisegnoDet1->OnClick = [this] { ToolButtonDisegnoDet1Click(); };
  ToolButtonDisegnoDet2->OnClick = [this] { ToolButtonDisegnoDet2Click(); };
  // The first picture fills the tab below the tool bar; the side panel on the right (half the
  // tab) holds the second picture on its upper half and the third below it.
  const int ancho5 = TabSheetDurabAcero5_->Width, alto5 = TabSheetDurabAcero5_->Height - 30;
  // For a tab 761 wide the side panel starts at 381 and is 380 wide, leaving 381 for the first
  // picture. The 30 pixels at the top are left for the tool bar.
  DisegnoDet2 = crea<ui::Panel>("DisegnoDet2", TabSheetDurabAcero5_, ancho5 - ancho5 / 2, 30,
                                ancho5 / 2, alto5);
  DisegnoDet2->Align = ui::Alineacion::alRight;
  DisegnoDet2->BevelOuter = ui::Panel::Bisel::bvNone;
  DisegnoDet2_1 = crea<ui::Panel>("DisegnoDet2_1", DisegnoDet2, 0, 0, ancho5 / 2, alto5 / 2);
  DisegnoDet2_1->Align = ui::Alineacion::alTop;
  DisegnoDet2_1->BevelOuter = ui::Panel::Bisel::bvNone;
  DisegnoDet2_2 =
      crea<ui::Panel>("DisegnoDet2_2", DisegnoDet2, 0, alto5 / 2, ancho5 / 2, alto5 - alto5 / 2);
  // Fills what the upper panel leaves, so a change of the upper panel's height is enough to move
  // the division between the two.
  DisegnoDet2_2->Align = ui::Alineacion::alClient;
  DisegnoDet2_2->BevelOuter = ui::Panel::Bisel::bvNone;
  ImageDisegnoDet1_1 = crea<ui::Image>("ImageDisegnoDet1_1", TabSheetDurabAcero5_, 0, 30,
                                       ancho5 - ancho5 / 2, alto5);
  ImageDisegnoDet1_1->Align = ui::Alineacion::alClient;
  ImageDisegnoDet2_1 =
      crea<ui::Image>("ImageDisegnoDet2_1", DisegnoDet2_1, 0, 0, ancho5 / 2, alto5 / 2);
  ImageDisegnoDet2_2 = crea<ui::Image>("ImageDisegnoDet2_2", DisegnoDet2_2, 0, 0, ancho5 / 2,
                                       alto5 - alto5 / 2);
  for (ui::Image* im : {ImageDisegnoDet1_1, ImageDisegnoDet2_1, ImageDisegnoDet2_2}) {
    if (im != ImageDisegnoDet1_1) im->Align = ui::Alineacion::alClient;
    im->Stretch = true;
    im->Proportional = true;
    im->Center = true;
  }
  TabSheetDurabAcero5_->OnResize = [this] { TabSheetDurabAcero5_Resize(); };

  // The two surface-preparation pictures are not on this list.
  OfreceMenusInforme({DurabDBGrid1, ClaseGenDBGrid1, ClaseEspGrid1, DurabDBGrid2, DurabDBGrid4,
                      DurabDBGrid3, ImageDisegnoDet1_1, ImageDisegnoDet2_1, ImageDisegnoDet2_2});
  // Connected last, when the controls these handlers use have been created.
  Durabilidad1->OnClick = [this] { Durabilidad1Click(); };
  Homign1->OnClick = [this] { Homign1Click(); };
  Acero3->OnClick = [this] { Acero3Click(); };
}

// ---------------------------------------------------------------------------------------------
// Menu handlers

void TGOLTF1::Durabilidad1Click() {
  // The tab is shown before it is made the active page.
  Durabilidad1_->TabVisible = true;
  PageControl1->SetActivePage(Durabilidad1_);

  // Binding comes before the layout below, because a grid takes its columns from its table and
  // widths can only be given to columns that exist. Without the module the layout steps find
  // nothing to change in unbound grids.
  if (DataModule1 != nullptr) {
    enlaza(*DurabDBGrid1, DataModule1->DurabClientDataSet1);
    enlaza(*ClaseGenDBGrid1, DataModule1->ClaseGenClientDataSet1);
    enlaza(*ClaseEspGrid1, DataModule1->ClaseEspDataSet1);
    enlaza(*DurabDBGrid2, DataModule1->DurabClientDataSet2);
    enlaza(*DurabDBGrid3, DataModule1->DurabClientDataSet3);
    enlaza(*DurabDBGrid4, DataModule1->DurabClientDataSet4);
  }

  // Classes grid.
  anchos(*DurabDBGrid2, 50);
  // Positions follow the field order in TDataModule1: 1 is the class description, and 2 and 3 are
  // the mass and thickness losses of carbon steel.
  ancho(*DurabDBGrid2, 1, 100);
  ancho(*DurabDBGrid2, 2, 150);
  ancho(*DurabDBGrid2, 3, 170);
  // Positions 6 and 7 are the two long texts, "TextoInteriores" and "TextoExteriores", which do
  // not fit in a grid cell.
  oculta(*DurabDBGrid2, 6);
  oculta(*DurabDBGrid2, 7);
  // Coating layers.
  anchos(*DurabDBGrid3, 90);
  for (int i = 0; i < DurabDBGrid3->Columns.Count(); ++i)
    DurabDBGrid3->Columns[i].Title.Alignment = ui::AlineacionTexto::taCenter;
  // Class and alternative are the same in all rows the filter lets through, so they are hidden
  // here.
  oculta(*DurabDBGrid3, 0);
  oculta(*DurabDBGrid3, 1);
  ancho(*DurabDBGrid3, 0, 50);
  ancho(*DurabDBGrid3, 2, 50);
  // Positions 3 and 4, the layer's description and composition, are the fields of up to 50
  // characters and need more room than the figures.
  ancho(*DurabDBGrid3, 3, 200);
  ancho(*DurabDBGrid3, 4, 200);
  // Coating systems.
  anchos(*DurabDBGrid4, 90);
  ancho(*DurabDBGrid4, 0, 50);
  // Position 2 is "Espesor Total [micrometros]", whose heading is longer than the default width
  // suits.
  ancho(*DurabDBGrid4, 2, 180);
  // Exposure classes.
  for (ui::DBGrid* g : {ClaseGenDBGrid1, ClaseEspGrid1}) {
    anchos(*g, 70);
    ancho(*g, 3, 150);
  }
  // Result row.
  anchos(*DurabDBGrid1, 100);
  for (int i = 0; i < DurabDBGrid1->Columns.Count(); ++i) {
    DurabDBGrid1->Columns[i].Title.Font.Bold = true;
    DurabDBGrid1->Columns[i].Font.Bold = true;
  }

  // Called directly to apply the class filters and go back to alternative 1, so opening the page
  // from this menu entry discards an earlier position among the alternatives.
  DurabComboBoxEx2Change();
  // Index and text are set together: the index feeds the calculation and the text feeds the class
  // filter.
  ComboBoxEx4->ItemIndex = 1;
  ComboBoxEx4->Text = kClasesGenerales[1];
  ComboBoxEx5->ItemIndex = 0;
  ComboBoxEx5->Text = kClasesEspecificas[0];
  // These two calls filter the class tables and compute the result row. The general class is
  // handled first; the second call then computes again with both choices applied.
  ComboBoxEx4Change();
  ComboBoxEx5Change();
  // Reloads the pictures for the current rusting grade and puts the preparation grade back to the
  // first one it admits.
  ComboBoxExPrepSup1Change();

  MarcaPestana(CodigoMarcas::PageControl1, *Durabilidad1_);
  MarcaPestana(CodigoMarcas::PageControl5, *PageControl5->ActivePage());
  MarcaPestana(CodigoMarcas::PageControlDurabAcero1, *PageControlDurabAcero1->ActivePage());
}

// Only switches pages; binding the tables and setting the initial classes belong to
// Durabilidad1Click.
void TGOLTF1::Homign1Click() { muestra_pagina_durabilidad(*this, *Hormign2); }

void TGOLTF1::Acero3Click() { muestra_pagina_durabilidad(*this, *Acero4); }

// ---------------------------------------------------------------------------------------------
// Concrete page

void TGOLTF1::RadioGroup2Click() { recalcula_durabilidad(*this); }

// The control level affects only the cover; the other three results do not use it.
void TGOLTF1::RadioGroup3Click() { recalcula_durabilidad(*this); }

// Switching to prestressed may leave a cement it does not admit. It is replaced by CEM-I without a
// message, since the user changed the concrete type and not the cement: "CEM II/A-S", index 1,
// becomes index 0.
void TGOLTF1::RadioGroup4Click() {
  if (TipoHorm() == u'P' && !cemento_pretensado(ComboBoxEx6->ItemIndex)) {
    ComboBoxEx6->ItemIndex = 0;
    ComboBoxEx6->Text = kCementos[0];
  }
  recalcula_durabilidad(*this);
}

// The filter uses the combo's text, so the class grid shows the description of the class the row
// is computed for.
void TGOLTF1::ComboBoxEx4Change() {
  if (DataModule1 != nullptr)
    elige_clase_exposicion(*this, *DataModule1->ClaseGenClientDataSet1, ComboBoxEx4->Text);
}

void TGOLTF1::ComboBoxEx5Change() {
  if (DataModule1 != nullptr)
    elige_clase_exposicion(*this, *DataModule1->ClaseEspDataSet1, ComboBoxEx5->Text);
}

void TGOLTF1::ComboBoxEx6Change() {
  // The same rule as in RadioGroup4Click, but here the user picked the cement, so the refusal is
  // explained before CEM-I is restored. The result row is computed afterwards in either case, with
  // an admitted cement.
  if (TipoHorm() == u'P' && !cemento_pretensado(ComboBoxEx6->ItemIndex)) {
    ui::servicios().dialogo_mensaje(texto_idioma(kTextoCementoPretensado),
                                    ui::TipoMensaje::mtError, ui::mbOK);
    ComboBoxEx6->ItemIndex = 0;
    ComboBoxEx6->Text = kCementos[0];
  }
  recalcula_durabilidad(*this);
}

void TGOLTF1::ComboBoxEx7Change() { recalcula_durabilidad(*this); }

// Gives the letter THormigon expects: M for "En Masa", A for "Armado" and P for "Pretensado". A
// group with nothing selected counts as reinforced.
char16_t TGOLTF1::TipoHorm() const {
  switch (RadioGroup4->ItemIndex) {
    case 0:
      return u'M';
    case 2:
      return u'P';
    default:
      return u'A';
  }
}

// Computes the four requirements from the controls and rewrites the result table as a single
// record. The first three depend only on concrete type and exposure; the cover also needs cement,
// strength, service life and control level, so an unreadable strength empties that cell alone.
void TGOLTF1::CalculaDurabHormigon(ui::DataSet& resultado) {
  const THormigon h;
  const char16_t tipo = TipoHorm();
  const int general = ComboBoxEx4->ItemIndex;
  // Shifts past the " -" entry: "Qa" at index 1 becomes 0, and no specific class becomes -1.
  const int especifica = ComboBoxEx5->ItemIndex - 1;
  // Decimals suit each quantity: one for the strength, two for the water/cement ratio and none for
  // the cement content.
  const std::string fck_min = formatea_fijo(h.CalculaFckMin(tipo, general, especifica), 1);
  const std::string ac_max = formatea_fijo(h.CalculaRelacionACMax(tipo, general, especifica), 2);
  const std::string c_min =
      formatea_fijo(h.CalculaContenidoCementoMin(tipo, general, especifica), 0);

  // The strength as typed (above 0, up to 90 MPa): while the combo holds anything else it is
  // marked and the cover, which depends on it, is left empty (the combo recomputes as the user
  // types, so it says nothing).
  double fck = 0;
  const bool fck_legible =
      ui::interpreta_campo(ComboBoxEx7->Text, ui::Admite::positivo(kFckMaximoDurabilidad), fck) ==
      ui::LecturaCampo::Valida;
  if (fck_legible)
    ui::desmarca_campo(*ComboBoxEx7);
  else
    ui::marca_campo(*ComboBoxEx7);
  // Set by the calculation through its last argument, so it must be declared and false beforehand
  // for the case where the calculation is skipped.
  bool no_permitido = false;
  // The calculation is not called without a valid strength; the 0.0 is only a filler, as the text
  // chosen below then ignores it.
  const double r = fck_legible ? h.CalculaRecubrimientoMinimo(
                                     tipo, ComboBoxEx6->ItemIndex, fck, RadioGroup2->ItemIndex,
                                     general, especifica, RadioGroup3->ItemIndex, no_permitido)
                               : 0.0;
  // The order of the tests decides what is shown: an unreadable strength first, then a forbidden
  // combination, then plain concrete, which shows a dash, and only then the returned value, where
  // -1 is a code and not a length. A result of 35 is written as "35".
  std::string recubrimiento;
  if (!fck_legible)
    recubrimiento.clear();
  else if (no_permitido)
    recubrimiento = texto_idioma(kTextoCombinacionNoPermitida);
  else if (tipo == u'M')
    recubrimiento = "-";
  else if (r == -1)
    recubrimiento = texto_idioma(kTextoRecubrimientoNoValido);
  else
    recubrimiento = formatea_fijo(r, 0);

  // Filter off and rows removed first, so repeated calculations leave one record instead of piling
  // up.
  resultado.SetFiltered(false);
  resultado.EmptyDataSet();
  resultado.Append();
  // The field names, units included, must match those defined in TDataModule1 character by
  // character.
  resultado.FieldByName("fck,Min [MPa]").SetAsString(fck_min);
  resultado.FieldByName("a/c,max").SetAsString(ac_max);
  resultado.FieldByName("c,min [kg/m3]").SetAsString(c_min);
  resultado.FieldByName("r,min [mm]").SetAsString(recubrimiento);
  resultado.Post();
}

// ---------------------------------------------------------------------------------------------
// Steel page

void TGOLTF1::DurabComboBoxEx2Change() {
  if (DataModule1 != nullptr) {
    // For C3 the class table gets "Clase='C3'", and the two coating tables get "Clase='C3' and
    // Alternativa=1".
    const std::string clase = "Clase='" + DurabComboBoxEx2->Text + "'";
    filtra(*DataModule1->DurabClientDataSet2, clase);
    filtra(*DataModule1->DurabClientDataSet4, clase + " and Alternativa=1");
    filtra(*DataModule1->DurabClientDataSet3, clase + " and Alternativa=1");
  }
  DurabLabelNota1->Caption = DurabComboBoxEx2->ItemIndex > kUltimaClaseSinNota
                                 ? texto_idioma(kTextoNotaClasesSeveras)
                                 : std::string();
  // A new class starts again at alternative 1: nothing before it, and "Siguiente" is enabled even
  // if the previous class had run out. The counter and the filters above must agree on that
  // number.
  DurabToolButton1->Enabled = false;
  DurabToolButton2->Enabled = true;
  AlternativaProteccion = 1;
}

// Filters the coating systems and layers of the corrosivity class to alternative `n`.
static void filtra_alternativa(const TGOLTF1& v, int n) {
  // For class C3 and alternative 2 this reads "Clase='C3' and Alternativa=2". The data module is
  // used without a test here, so callers must make sure it exists.
  const std::string filtro =
      "Clase='" + v.DurabComboBoxEx2->Text + "' and Alternativa=" + std::to_string(n);
  filtra(*DataModule1->DurabClientDataSet3, filtro);
  filtra(*DataModule1->DurabClientDataSet4, filtro);
}

// Goes back one alternative and enables "Siguiente", since a later one is now known to exist. At
// alternative 1 the counter stays and the button is disabled; that happens on the click made at 1,
// not on the step from 2 to 1.
void TGOLTF1::DurabToolButton1Click() {
  if (AlternativaProteccion < 2) {
    DurabToolButton1->Enabled = false;
  } else {
    --AlternativaProteccion;
    DurabToolButton2->Enabled = true;
  }
  if (DataModule1 != nullptr) filtra_alternativa(*this, AlternativaProteccion);
}

void TGOLTF1::DurabToolButton2Click() {
  if (DataModule1 == nullptr) return;
  // The number of alternatives is not stored, so the next one is tried by filtering for it and
  // looking for layers. With three alternatives and the counter at 3, the filter for 4 comes out
  // empty, "Siguiente" is disabled and the counter stays at 3.
  filtra_alternativa(*this, AlternativaProteccion + 1);
  if (!DataModule1->DurabClientDataSet3->IsEmpty()) {
    ++AlternativaProteccion;
    DurabToolButton1->Enabled = true;
  } else {
    DurabToolButton2->Enabled = false;
  }
  // Needed after a failed try, when the tables are still filtered to an alternative without rows;
  // after a successful one it repeats the same filter.
  filtra_alternativa(*this, AlternativaProteccion);
}

void TGOLTF1::ComboBoxExPrepSup1Change() {
  const std::string texto = ComboBoxExPrepSup1->Text;
  // The combo can be left blank, and the next line reads the first character.
  if (texto.empty()) return;
  // The cast to unsigned char is required: toupper is undefined for negative values, which
  // accented letters can produce where char is signed.
  const char letra = static_cast<char>(std::toupper(static_cast<unsigned char>(texto[0])));
  // Only the first letter counts, so "b" is taken as B. Anything outside A to D is reported, and
  // the pictures and the list of preparation grades stay as they were.
  if (letra < 'A' || letra > 'D') {
    ui::servicios().dialogo_mensaje(texto_idioma(kTextoGradoPreparacion),
                                    ui::TipoMensaje::mtError, ui::mbOK);
    return;
  }
  // The rusting picture is named by its letter alone, as in "B_.jpg".
  carga_imagen_preparacion(*ImagePrepSup1, std::string(1, letra) + "_.jpg");
  LlenaGradosPreparacion(letra, *ComboBoxExPrepSup2, *ImagePrepSup2);
}

// Refills the preparation grades for a rusting grade and shows the picture of the first one. It
// does not check the letter: whatever is not A gets the longer list.
void TGOLTF1::LlenaGradosPreparacion(char letra, ui::ComboBoxEx& combo, ui::Image& imagen) {
  const char mayuscula = static_cast<char>(std::toupper(static_cast<unsigned char>(letra)));
  const bool a = mayuscula == 'A';
  llena(combo, a ? kPreparacionA : kPreparacionBCD, 0);
  // The suffix must name the first entry of the list just loaded: "Sa 2(1/2)" for A gives
  // "A_Sa2.5.jpg", and "St 2" for C gives "C_St2.jpg".
  carga_imagen_preparacion(imagen, std::string(1, mayuscula) + (a ? "_Sa2.5.jpg" : "_St2.jpg"));
}

void TGOLTF1::ComboBoxExPrepSup2Change() {
  const std::string oxidacion = ComboBoxExPrepSup1->Text;
  const std::string grado = ComboBoxExPrepSup2->Text;
  if (oxidacion.empty() || grado.empty()) return;
  // "Sa 2(1/2)" -> Sa2.5; "Sa 2", "St 3" ... by the letter two places before the digit.
  std::string codigo;
  // The last character tells the cases apart: a closing bracket occurs only in the half grade,
  // while the others end in their digit.
  const char ultimo = grado.back();
  if (ultimo == ')') {
    codigo = "Sa2.5";
  } else if ((ultimo == '2' || ultimo == '3') && grado.size() >= 3) {
    // In "St 3", four characters long, this is position 1, the "t", which gives "St3". Lower case
    // is compared, so "SA 2" also works; the length test before it keeps the position from falling
    // below 0.
    const char tipo =
        static_cast<char>(std::tolower(static_cast<unsigned char>(grado[grado.size() - 3])));
    if (tipo == 'a') codigo = std::string("Sa") + ultimo;
    if (tipo == 't') codigo = std::string("St") + ultimo;
  }
  if (codigo.empty()) return;  // not a preparation grade: the picture stays
  const char letra = static_cast<char>(std::toupper(static_cast<unsigned char>(oxidacion[0])));
  // For grade B with "Sa 2(1/2)" the file is "B_Sa2.5.jpg".
  carga_imagen_preparacion(*ImagePrepSup2, std::string(1, letra) + "_" + codigo + ".jpg");
}

// The halves follow the tab's size.
void TGOLTF1::TabSheetDurabAcero4_Resize() {
  // The right panel is aligned to fill, so it takes the remaining width by itself.
  PanelPrepSup1->Width = TabSheetDurabAcero4_->Width / 2;
}

void TGOLTF1::TabSheetDurabAcero5_Resize() {
  // A width of 0 is kept, so a side panel that has been collapsed does not reappear when the
  // window changes size.
  if (DisegnoDet2->Width != 0) DisegnoDet2->Width = TabSheetDurabAcero5_->Width / 2;
  DisegnoDet2_1->Height = TabSheetDurabAcero5_->Height / 2;
}

// Moves the detail counter one step and wraps at both ends; it loads no picture. Going forward
// from 5 of 5 gives 6 and then 1, and going back from 1 gives 0 and then 5.
void TGOLTF1::CambiaImagenDetalle(bool adelante) {
  TListaTextos imagenes;
  // Counts the first views of the current language, such as "ESP_3_1.GIF", taking one per detail.
  // The count serves as the highest number, so the details must be numbered from 1 without gaps.
  busca_archivos_recursivo(CarpetaPrograma + kCarpetaDetalles, id_imagenes() + "_*_1.GIF",
                           faAnyFile, imagenes, false, true);
  const int n = static_cast<int>(imagenes.size());
  // With no picture or a single one there is nowhere to move, and the counter is left alone.
  if (n <= 1) return;
  DetalleDurabilidad += adelante ? 1 : -1;
  // A counter left outside 1..n (pictures removed since) wraps the same way.
  if (DetalleDurabilidad < 1) DetalleDurabilidad = n;
  if (DetalleDurabilidad > n) DetalleDurabilidad = 1;
}

// Builds the path of one view of a detail: number 3, view 2 in the default language ends in
// "ESP_3_2.GIF". It does not look whether the file exists, and its pattern must match the one
// searched in CambiaImagenDetalle.
std::string TGOLTF1::ArchivoDetalleDurabilidad(int n, int vista) const {
  return CarpetaPrograma + kCarpetaDetalles + "\\" + id_imagenes() + "_" + std::to_string(n) +
         "_" + std::to_string(vista) + ".GIF";
}

}  // namespace app
