// The steel pages of the main window: the controls of "Materiales", "Prop. Acero Estr." and
// "Prop. Acero Pasivo", the binding of the law menu items, and the two steel property tabs.

#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/leyes_materiales.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

namespace {

// Five fields at this width make a 600-wide grid, inside the 762 of the grid frames; the eight of
// PropAPClientDataSet2 make 960, so that grid has more columns than its frame shows at once.
constexpr int kAnchoColumnaAceros = 120;

// "Prop. Acero Estr.": the standard panel at the left and the picture pages right of it, up to
// the grade grid's right edge, so that neither covers the other.
constexpr int kIzquierdaPanelAE = 10, kAnchoPanelAE = 300, kAltoPaginasAE = 395;
// The panel's right edge, 10 + 300 = 310, where the picture pages start. Being derived, it follows
// when the panel is moved or widened.
constexpr int kIzquierdaImagenAE = kIzquierdaPanelAE + kAnchoPanelAE;
constexpr int kAnchoRejillaAE = 762;
// 762 - 310 = 452, so the picture pages end exactly where the grade grid does.
constexpr int kAnchoImagenAE = kAnchoRejillaAE - kIzquierdaImagenAE;
// The ductility rows: the requirement's name, then its value.
constexpr int kAnchoNombreDuctilidad = 175;

// Columns of a property grid: centred, 120 wide, read-only, one per field.
void formatea_rejilla(ui::DBGrid& rejilla, ui::DataSet& datos) {
  // This runs when the page is designed and again on each opening from the menu, so the old
  // columns go first; without this every opening would add a second set.
  rejilla.Columns.Clear();
  // Columns come from the data set's fields, in field order, so the callers create the data set
  // before calling this.
  for (int i = 0; i < datos.FieldCount(); ++i) {
    ui::Columna& c = rejilla.Columns.Add();
    c.FieldName = datos.Fields[i].FieldName();
    c.Width = kAnchoColumnaAceros;
    c.ReadOnly = true;
    c.Alignment = ui::AlineacionTexto::taCenter;
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
  }
}

// Declares text fields of size 20. It only adds definitions: the caller has to run CreateDataSet
// afterwards, and the order of the names becomes the order of the grid columns.
void campos_texto(ui::DataSet& d, std::initializer_list<const char*> nombres) {
  for (const char* n : nombres) d.FieldDefs.Add(n, ui::TipoCampo::ftString, 20);
}

}  // namespace

// Builds the controls from the outside in, since each one needs its parent: panel, page control,
// page, then contents. Panel7, DBGrid3EcConst, PropAETabSheet1, PropAPTabSheet1 and the menu items
// are used here but not created, so they must exist before the call. Handlers are connected at the
// end, when every control they name has been assigned.
void TGOLTF1::DisenaPaginasAceros() {
  // --- "Materiales": the law combo and its button in Panel7, the point grid bound to its data.
  ComboBoxEx1 = crea<ui::ComboBoxEx>("ComboBoxEx1", Panel7, 8, 10, 250, 22);
  ToolButton1EcConst = crea<ui::ToolButton>("ToolButton1EcConst", Panel7, 266, 10, 90, 22);
  ToolButton1EcConst->Caption = "Ver Ley";
  // The law generator buttons, shown while a generic law is being typed (EnciendeBotonesGen).
  ui::ToolButton** generadores[] = {&Gen1, &Gen2, &Gen3, &Gen4, &Gen5};
  // Captions in the order of generadores: the title at i goes to the button Gen(i + 1), so the two
  // arrays must stay in step and keep the five entries the loop counts.
  static const char* const kTitulosGen[] = {"Añadir", "Borrar", "Abrir", "Aplicar", "Grabar"};
  for (int i = 0; i < 5; ++i) {
    const std::string nombre = "Gen" + std::to_string(i + 1);
    // A step of 84 is the 80 of the button plus a gap of 4: Gen1 starts at 364, 8 past the end of
    // "Ver Ley" (266 + 90 = 356), and Gen5 at 700, ending at 780.
    ui::ToolButton* b = crea<ui::ToolButton>(nombre, Panel7, 364 + 84 * i, 10, 80, 22);
    b->Caption = kTitulosGen[i];
    b->Visible = false;
    *generadores[i] = b;
  }
  ClientDataSet3EcConst = crea_componente<ui::DataSet>("ClientDataSet3EcConst");
  // The points are numbered from 1 (numera_puntos); the stress and strain texts are read, of either
  // sign, when the law is applied.
  ClientDataSet3EcConst->FieldDefs.Add("Punto", ui::TipoCampo::ftInteger,
                                       ui::Admite::entero_desde(1));
  ClientDataSet3EcConst->FieldDefs.Add("sigma_MPa", ui::TipoCampo::ftString, 20);
  ClientDataSet3EcConst->FieldDefs.Add("eps_pormil", ui::TipoCampo::ftString, 20);
  ClientDataSet3EcConst->CreateDataSet();
  DataSource3EcConst = crea_componente<ui::DataSource>("DataSource3EcConst");
  DataSource3EcConst->SetDataSet(ClientDataSet3EcConst);
  // The grid reaches the points through the data source, a chain of three: data set, source, grid.
  // The other grids of these pages are bound in the same way.
  DBGrid3EcConst->SetDataSource(DataSource3EcConst);

  // --- "Prop. Acero Estr.": standard panel, picture pages, grade grid.
  PropAEPanel1 = crea<ui::Panel>("PropAEPanel1", PropAETabSheet1, kIzquierdaPanelAE, 20,
                                 kAnchoPanelAE, kAltoPaginasAE);
  PropAEPageControl1 = crea<ui::PageControl>("PropAEPageControl1", PropAEPanel1, 0, 0,
                                             kAnchoPanelAE, kAltoPaginasAE);
  PropAETabSheet2 = CreaPagina(PropAEPageControl1, "PropAETabSheet2", "");
  PropAEComboBoxEx1 = crea<ui::ComboBoxEx>("PropAEComboBoxEx1", PropAETabSheet2, 8, 8, 270, 22);
  // The text set here stands as the chosen standard until the user picks another; the grades are
  // looked up by this text, not by the item's position.
  PropAEComboBoxEx1->Text = "EN 10025-2";
  PropAEStaticText5 = crea<ui::Label>("PropAEStaticText5", PropAETabSheet2, 8, 40, 270, 120);
  PropAEStaticText5->WordWrap = true;
  // Each row pairs a requirement's name label with its value label and holds the addresses of the
  // form's pointers, so the loop below can assign the members while it creates the controls. The
  // numbering is crossed: names 5, 6, 7 go with values 2, 3, 4.
  const struct {
    ui::Label** nombre;
    const char* nombre_control;
    const char* texto;
    ui::Label** valor;
    const char* valor_control;
  } ductilidad[] = {
      {&PropAELabel5, "PropAELabel5", "fu/fy ≥", &PropAELabel2, "PropAELabel2"},
      {&PropAELabel6, "PropAELabel6", "Alargamiento de rotura ≥", &PropAELabel3, "PropAELabel3"},
      {&PropAELabel7, "PropAELabel7", "εu/εy ≥", &PropAELabel4, "PropAELabel4"},
  };
  for (int i = 0; i < 3; ++i) {
    // Rows fall at 200, 224 and 248, below the description, which ends at 40 + 120 = 160. The
    // values start at 8 + 175 = 183 and are 270 - 175 = 95 wide, so they end at 278 like the combo
    // above.
    const int arriba = 200 + 24 * i;
    *ductilidad[i].nombre = crea<ui::Label>(ductilidad[i].nombre_control, PropAETabSheet2, 8,
                                            arriba, kAnchoNombreDuctilidad, 13);
    (*ductilidad[i].nombre)->Caption = ductilidad[i].texto;
    *ductilidad[i].valor = crea<ui::Label>(ductilidad[i].valor_control, PropAETabSheet2,
                                           8 + kAnchoNombreDuctilidad, arriba,
                                           270 - kAnchoNombreDuctilidad, 13);
  }
  PropAEPageControl2 = crea<ui::PageControl>("PropAEPageControl2", PropAETabSheet1,
                                             kIzquierdaImagenAE, 0, kAnchoImagenAE,
                                             kAltoPaginasAE);
  PropAETabSheet3 = CreaPagina(PropAEPageControl2, "PropAETabSheet3", "");
  PropAEImage2 =
      crea<ui::Image>("PropAEImage2", PropAETabSheet3, 0, 0, kAnchoImagenAE - 8, 367);
  // Stretch together with Proportional scales the picture to the frame without distorting it.
  PropAEImage2->Stretch = true;
  PropAEImage2->Proportional = true;
  PropAEClientDataSet1 = crea_componente<ui::DataSet>("PropAEClientDataSet1");
  campos_texto(*PropAEClientDataSet1, {"Denom.", "fy40_MPa", "fu40_MPa", "fy80_MPa", "fu80_MPa"});
  PropAEClientDataSet1->CreateDataSet();
  PropAEDataSource1 = crea_componente<ui::DataSource>("PropAEDataSource1");
  PropAEDataSource1->SetDataSet(PropAEClientDataSet1);
  PropAEStaticText1 = crea<ui::Label>("PropAEStaticText1", PropAETabSheet1, 0, 425, 370, 13);
  PropAEDBGrid1 = crea<ui::DBGrid>("PropAEDBGrid1", PropAETabSheet1, 0, 455, 762, 175);
  PropAEDBGrid1->SetDataSource(PropAEDataSource1);
  // Needs the data set already created, because it walks its fields to make the columns.
  formatea_rejilla(*PropAEDBGrid1, *PropAEClientDataSet1);

  // --- "Prop. Acero Pasivo": Eurocode and Spanish reinforcing steels with their pictures.
  PropAPPanel1 = crea<ui::Panel>("PropAPPanel1", PropAPTabSheet1, 10, 20, 762, 395);
  // Two page controls of 381 fill the 762 of the panel, side by side.
  PropAPPageControl1 = crea<ui::PageControl>("PropAPPageControl1", PropAPPanel1, 0, 0, 381, 395);
  PropAPTabSheet2 = CreaPagina(PropAPPageControl1, "PropAPTabSheet2", "");
  PropAPImageEC1 = crea<ui::Image>("PropAPImageEC1", PropAPTabSheet2, 0, 0, 373, 300);
  PropAPImageEHE1 = crea<ui::Image>("PropAPImageEHE1", PropAPTabSheet2, 0, 0, 373, 300);
  PropAPLabel3 = crea<ui::Label>("PropAPLabel3", PropAPTabSheet2, 8, 306, 360, 13);
  PropAPLabel4 = crea<ui::Label>("PropAPLabel4", PropAPTabSheet2, 8, 326, 360, 13);
  PropAPLabel5 = crea<ui::Label>("PropAPLabel5", PropAPTabSheet2, 8, 346, 360, 13);
  PropAPPageControl2 =
      crea<ui::PageControl>("PropAPPageControl2", PropAPPanel1, 381, 0, 381, 395);
  PropAPTabSheet3 = CreaPagina(PropAPPageControl2, "PropAPTabSheet3", "");
  PropAPStaticText1 = crea<ui::Label>("PropAPStaticText1", PropAPTabSheet1, 0, 425, 370, 13);
  PropAPStaticText2 = crea<ui::Label>("PropAPStaticText2", PropAPTabSheet1, 381, 425, 370, 13);
  PropAPStaticText1->Visible = false;
  PropAPStaticText2->Visible = false;
  PropAPClientDataSet1 = crea_componente<ui::DataSet>("PropAPClientDataSet1");
  campos_texto(*PropAPClientDataSet1, {"C1", "C2", "C3", "C4"});
  PropAPClientDataSet1->CreateDataSet();
  PropAPClientDataSet2 = crea_componente<ui::DataSet>("PropAPClientDataSet2");
  campos_texto(*PropAPClientDataSet2, {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"});
  PropAPClientDataSet2->CreateDataSet();
  PropAPDataSource1 = crea_componente<ui::DataSource>("PropAPDataSource1");
  PropAPDataSource1->SetDataSet(PropAPClientDataSet1);
  PropAPDataSource2 = crea_componente<ui::DataSource>("PropAPDataSource2");
  PropAPDataSource2->SetDataSet(PropAPClientDataSet2);
  // Both reinforcement grids take the same rectangle, so only one may be visible at a time;
  // PropiedadesdelAceroparaArmar1Click makes that choice and must run before the page is used.
  PropAPDBGrid1 = crea<ui::DBGrid>("PropAPDBGrid1", PropAPTabSheet1, 0, 445, 762, 175);
  PropAPDBGrid2 = crea<ui::DBGrid>("PropAPDBGrid2", PropAPTabSheet1, 0, 445, 762, 175);
  PropAPDBGrid1->SetDataSource(PropAPDataSource1);
  PropAPDBGrid2->SetDataSource(PropAPDataSource2);
  formatea_rejilla(*PropAPDBGrid1, *PropAPClientDataSet1);
  formatea_rejilla(*PropAPDBGrid2, *PropAPClientDataSet2);

  // --- Menu items, buttons and page changes of these pages.
  AceroEstr1->OnClick = [this] { AceroEstr1Click(); };
  Acero2->OnClick = [this] { Acero2Click(); };
  Sargin1->OnClick = [this] { Sargin1Click(); };
  ParbolaRectngulo1->OnClick = [this] { ParbolaRectngulo1Click(); };
  Genrica1->OnClick = [this] { Genrica1Click(); };
  Bilineal1->OnClick = [this] { Bilineal1Click(); };
  CrearEcConst1->OnClick = [this] { CrearEcConst1Click(); };
  Gen1->OnClick = [this] { Gen1Click(); };
  Gen2->OnClick = [this] { Gen2Click(); };
  Gen3->OnClick = [this] { Gen3Click(); };
  Gen4->OnClick = [this] { Gen4Click(); };
  Gen5->OnClick = [this] { Gen5Click(); };
  EcuacinConstitutiva1->OnClick = [this] { EcuacinConstitutiva1Click(); };
  PropiedadesdelAceroEstructural1->OnClick = [this] { PropiedadesdelAceroEstructural1Click(); };
  PropiedadesdelAceroparaArmar1->OnClick = [this] { PropiedadesdelAceroparaArmar1Click(); };
  ToolButton1EcConst->OnClick = [this] { ToolButton1EcConstClick(); };
  PropAEComboBoxEx1->OnChange = [this] { PropAEComboBoxEx1Change(); };
  PropAEPageControl1->OnChange = [this] { PropAEPageControl1Change(); };
  PropAEPageControl2->OnChange = [this] { PropAEPageControl2Change(); };
  PropAPPageControl1->OnChange = [this] { PropAPPageControl1Change(); };
  PropAPPageControl2->OnChange = [this] { PropAPPageControl2Change(); };
  OfreceMenusInforme({PropAEImage2, PropAPImageEC1, PropAPImageEHE1, PropAEDBGrid1, PropAPDBGrid1,
                      PropAPDBGrid2});
}

// Puts the layout and columns back to the design values, reloads the texts and tables from the
// program folder, and shows the page last, once it is filled. Every opening repeats the whole
// load.
void TGOLTF1::PropiedadesdelAceroEstructural1Click() {
  PropAEPanel1->SetBounds(kIzquierdaPanelAE, 20, kAnchoPanelAE, kAltoPaginasAE);
  PropAEPageControl2->SetBounds(kIzquierdaImagenAE, 0, kAnchoImagenAE, kAltoPaginasAE);
  PropAEDBGrid1->SetBounds(0, 455, kAnchoRejillaAE, 175);
  formatea_rejilla(*PropAEDBGrid1, *PropAEClientDataSet1);
  PropAEStaticText5->Caption = texto_idioma(36);
  std::vector<std::string> ductilidad;
  lee_requisitos_ductilidad(CarpetaPrograma, ductilidad);
  // Forces exactly three entries, so the indices below are valid whatever was read: with two
  // values found the third label shows "x", and any beyond the third are dropped.
  ductilidad.resize(3, "x");
  // The list is taken by position: fu/fy first, then the elongation at rupture, then εu/εy,
  // matching the name labels set in DisenaPaginasAceros.
  PropAELabel2->Caption = ductilidad[0];
  PropAELabel3->Caption = ductilidad[1];
  PropAELabel4->Caption = ductilidad[2];
  // The standards are read into the combo before the grades, because the next call takes the
  // combo's text as its key.
  lee_normas_acero(CarpetaPrograma, *PropAEComboBoxEx1);
  lee_tipos_acero(CarpetaPrograma, PropAEComboBoxEx1->Text, *PropAEClientDataSet1);
  MuestraPagina(*PropAETabSheet1);
  MarcaPestanasPagina(CodigoMarcas::PropAEPageControl1);
  MarcaPestanasPagina(CodigoMarcas::PropAEPageControl2);
}

void TGOLTF1::PropAEComboBoxEx1Change() {
  const int i = PropAEComboBoxEx1->ItemIndex;
  // Items 0 to 6 have descriptions in texts 36 to 42, so item 3 shows text 39. With no item
  // selected, or one past 6, the previous description stays. Texts 44 and 45 belong to the
  // reinforcement page, so a longer list of standards needs more than a wider range here.
  if (i >= 0 && i <= 6) PropAEStaticText5->Caption = texto_idioma(36 + i);
  // Runs outside the range check, so the grades follow the combo's text even when the description
  // does not change.
  lee_tipos_acero(CarpetaPrograma, PropAEComboBoxEx1->Text, *PropAEClientDataSet1);
}

void TGOLTF1::PropiedadesdelAceroparaArmar1Click() {
  // Zero selects the Eurocode; any other value counts as Spanish.
  const bool eurocodigo = CodigoEspanol == 0;
  PropAPPanel1->Visible = eurocodigo;
  PropAPImageEC1->Visible = eurocodigo;
  PropAPImageEHE1->Visible = !eurocodigo;
  PropAPDBGrid1->Visible = eurocodigo;
  PropAPDBGrid2->Visible = !eurocodigo;
  // Both grids are given their columns again, including the hidden one, so either is ready if the
  // code setting differs at the next opening.
  formatea_rejilla(*PropAPDBGrid1, *PropAPClientDataSet1);
  formatea_rejilla(*PropAPDBGrid2, *PropAPClientDataSet2);
  PropAPStaticText1->Caption = texto_idioma(44);
  PropAPStaticText2->Caption = texto_idioma(45);
  PropAPStaticText1->Visible = false;
  PropAPStaticText2->Visible = false;
  PropAPLabel3->Visible = eurocodigo;
  PropAPLabel4->Visible = eurocodigo;
  PropAPLabel5->Visible = eurocodigo;
  if (eurocodigo) {
    std::vector<std::string> valores;
    lee_lista_bloque_aviso(CarpetaPrograma, "[1993-1-1:2005 Table C.2N]", valores);
    // Guarantees that entries 2 to 4 exist. If the block gives only three values, the first label
    // shows the third and the other two stay blank; entries 0 and 1 are not displayed.
    valores.resize(5, "");
    PropAPLabel3->Caption = valores[2];
    PropAPLabel4->Caption = valores[3];
    PropAPLabel5->Caption = valores[4];
  }
  std::vector<std::string> sufijo;
  lee_lista_bloque_aviso(CarpetaPrograma, "[1993-1-1:2005 3.2.2(3)P]", sufijo);
  // Only the first entry of the block is used, and an empty string stands in when there is none,
  // which avoids indexing an empty list. Both data sets are passed whichever code is active, since
  // that choice affects visibility alone.
  lee_propiedades_armaduras(CarpetaPrograma, sufijo.empty() ? std::string() : sufijo[0],
                            *PropAPClientDataSet1, *PropAPClientDataSet2);
  MuestraPagina(*PropAPTabSheet1);
}

// This and the next three handlers pass the newly active page to MarcaPestana with the code of
// their own page control; a control with no active page marks nothing. A handler copied for
// another control needs both names changed.
void TGOLTF1::PropAEPageControl1Change() {
  if (auto* p = PropAEPageControl1->ActivePage())
    MarcaPestana(CodigoMarcas::PropAEPageControl1, *p);
}
void TGOLTF1::PropAEPageControl2Change() {
  if (auto* p = PropAEPageControl2->ActivePage())
    MarcaPestana(CodigoMarcas::PropAEPageControl2, *p);
}
void TGOLTF1::PropAPPageControl1Change() {
  if (auto* p = PropAPPageControl1->ActivePage())
    MarcaPestana(CodigoMarcas::PropAPPageControl1, *p);
}
void TGOLTF1::PropAPPageControl2Change() {
  if (auto* p = PropAPPageControl2->ActivePage())
    MarcaPestana(CodigoMarcas::PropAPPageControl2, *p);
}

// While VentanaInicializada is still 0 the event is ignored and the panel is not touched.
void TGOLTF1::PropAETabSheet1Show() {
  if (VentanaInicializada != 0) PropAEPanel1->Visible = true;
}

// Records which image was activated last, by address and without owning it, so the image must
// outlive its use there. Nothing is recorded while DMGolt1 is null.
void TGOLTF1::PropAEImage2MouseActivate(ui::Image& imagen) {
  if (DMGolt1 != nullptr) DMGolt1->ImagenActiva = &imagen;
}

}  // namespace app
