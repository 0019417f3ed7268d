// The bolted-joint frame: its controls and their bindings to the joint data module, the set-up,
// the joint kinds, the combo and grid handlers and the page handlers that run the checks.
//
// Joint messages read here (app::MensajesUniones): 34 the first kind's caption (the page's hint),
// 141 and 142 the two distributions of a splice's bolt-row forces (the captions of RadioButton1
// and RadioButton2). A message the language lacks reads as an empty text.

#include "joints/ventanas/marco_uniones.hpp"

#include "ventanas_comunes/ayudas_controles.hpp"

#include <memory>
#include <string>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"

namespace joints {

// The one shared pointer to this frame. The constructor does not set it, so whoever creates the
// frame assigns it; the destructor resets it, but only if it still points to the frame being
// destroyed.
TFrGoltUniones* FrGoltUniones = nullptr;

namespace {

// Virtual keys of the handlers.
constexpr int kTeclaTab = 9;
constexpr int kTeclaIntro = 13;
constexpr int kTeclaAbajo = 40;
// Tab image of the page shown.
constexpr int kImagenPestanaActivaUniones = 40;
// Joint messages.
constexpr int kMensajePrimerTipo = 34;
constexpr int kMensajeRepartoCompatibilidad = 141;
constexpr int kMensajeRepartoElastico = 142;

// Copies the text without its '&' characters, which in a menu caption mark the accelerator key.
// "F&B" becomes "FB"; a doubled "&&" disappears as well, so a title that must show an ampersand
// cannot pass through here.
std::string sin_ampersand(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != '&') r += c;
  return r;
}

// One joint kind as the menu offers it. anade_tipo spreads these fields over a menu item's
// general-purpose properties, and the click handlers read them back from there.
struct TipoMenu {
  const char* nombre;
  // Number of the joint kind: 1xx for the frontal family and 2xx for the lateral one.
  // RadioButton1Click tells the families apart by the first digit of the joint's number, so a new
  // kind must keep to these ranges.
  int tag;
  // Short code. It travels in the menu item's Hint and ends up as the caption of the tool button
  // when the kind is picked.
  const char* codigo;
  const char* titulo;
  int mensaje;  // 0: none
};

// The order must match the array of member pointers in construye_herramientas, which pairs the two
// by index. A kind inserted in one alone would leave the later menu members pointing at the wrong
// items.
constexpr TipoMenu kTiposFrontales[] = {
    {"FB1", 101, "FB", "FB: Recrecidas sobre la cara superior del perfil", 34},
    {"F00B1", 102, "F00B", "F00B: Acotadas a cara superior del perfil", 35},
    {"F01BEstructurametlicapura1", 103, "F01B", "F01B: Estructura metálica \"pura\"", 36},
    {"F00BCParavigasmixtas1", 104, "F00BC", "F00BC: Para vigas mixtas", 37},
    {"F00BC1", 105, "F01BC", "F01BC: Acción mixta", 38},
    {"F10B1", 106, "F10B", "F10B: Acotadas a caras superior e inferior del perfil", 39},
    {"F20B1", 107, "F20B", "F20B: Solicitadas a cortante + tracción + flexión", 40},
};
// Paired by index with the lateral member pointers in construye_herramientas, under the same rule
// as the frontal table.
constexpr TipoMenu kTiposLaterales[] = {
    {"L00B1", 201, "L00B", "L00B: Flexión simple", 41},
    {"L00BCFlexinsimpleparavigasmixtas1", 211, "L00BC", "L00BC: Flexión simple para vigas mixtas",
     116},
    {"P00PArticuladasdegrandesprestaciones1", 251, "P00P",
     "P00P: Articuladas de grandes prestaciones", 0},
};

// Adds one kind to a family's menu and returns the item, so the caller can keep it in its member.
// Hint holds the short code, not a help text, and HelpContext holds the number of the joint
// message, not a help page; FB1Click and L00B1Click rely on the former.
ui::MenuItem* anade_tipo(ui::MenuItem& familia, const TipoMenu& t) {
  ui::MenuItem* m = familia.Add(t.nombre, t.titulo);
  m->Tag = t.tag;
  m->Hint = t.codigo;
  m->HelpContext = t.mensaje;
  return m;
}

// The method's bibliographic references.
const char* const kReferencias[] = {
    "[1] EN 1993-1-8:2005. Eurocódigo 3: Proyecto de estructuras de acero. Parte 1-8: Uniones. "
    "CEN, Bruselas, 2005.",
    "[2] EN 1994-1-1:2004. Eurocódigo 4: Proyecto de estructuras mixtas de acero y hormigón. "
    "Parte 1-1: Reglas generales y reglas para edificios. CEN, Bruselas, 2004.",
};

}  // namespace

// ------------------------------------------------------------------------------------------------
// Construction

TFrGoltUniones::TFrGoltUniones() {
  // The build order matters. The tools step creates the page control and its tabs, which the next
  // three steps use as parents, and the events are bound last because that step dereferences the
  // finished controls and walks the list of grids.
  Name = "FrGoltUniones";
  SetBounds(0, 0, 1000, 700);
  construye_herramientas();
  construye_geometria();
  construye_distancias();
  construye_resultados();
  enlaza_eventos();
  // The data module may be absent. The frame is then built with unbound grids, and the handlers
  // that need the module test for it and do nothing. As the grids take their sources during
  // construction, a module created later does not reach them by itself.
  if (MiDM1 != nullptr) MiDM1->Marco = this;
  EnlazaPresentacion();
}

// Both links are cleared only if they still name this frame, so destroying an old frame after a
// new one has registered does not disconnect the new one.
TFrGoltUniones::~TFrGoltUniones() {
  if (FrGoltUniones == this) FrGoltUniones = nullptr;
  if (MiDM1 != nullptr && MiDM1->Marco == this) MiDM1->Marco = nullptr;
}

// Creates a grid, binds it and records it in rejillas_. That list is what enlaza_eventos walks to
// report the grid the mouse activated, so a grid created without this helper would not become a
// report target. A null source is passed on as it is.
ui::DBGrid* TFrGoltUniones::rejilla(const char* nombre, ui::Control* padre, int l, int t, int w,
                                    int h, ui::DataSource* fuente) {
  ui::DBGrid* g = crea<ui::DBGrid>(nombre, padre, l, t, w, h);
  g->SetDataSource(fuente);
  rejillas_.push_back(g);
  return g;
}

void TFrGoltUniones::construye_herramientas() {
  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Frontales = MainMenu1->Items.Add("Frontales", "Frontales");
  Frontales->Tag = kUnionFB;
  Laterales = MainMenu1->Items.Add("Laterales", "Laterales");
  Laterales->Tag = kUnionL00B;
  // Addresses of the menu members, in the order of kTiposFrontales, so the loop can fill them. The
  // literal 7, like the 3 of the lateral loop, must follow the length of both arrays when a kind
  // is added.
  ui::MenuItem** frontales[] = {
      &FB1, &F00B1, &F01BEstructurametlicapura1, &F00BCParavigasmixtas1, &F00BC1, &F10B1, &F20B1};
  for (int i = 0; i < 7; ++i) *frontales[i] = anade_tipo(*Frontales, kTiposFrontales[i]);
  ui::MenuItem** laterales[] = {&L00B1, &L00BCFlexinsimpleparavigasmixtas1,
                                &P00PArticuladasdegrandesprestaciones1};
  for (int i = 0; i < 3; ++i) *laterales[i] = anade_tipo(*Laterales, kTiposLaterales[i]);

  // The bar takes the lower 60 of the frame's 700 units of height and the page control the 640
  // above it. Their Align values keep that split when the frame is resized.
  Panel1 = crea<ui::Panel>("Panel1", nullptr, 0, 640, 1000, 60);
  Panel1->Align = ui::Alineacion::alBottom;
  ToolBar1 = crea<ui::ToolBar>("ToolBar1", Panel1, 0, 0, 120, 60);
  ToolBar1->Align = ui::Alineacion::alLeft;
  ToolBar1->ShowCaptions = true;
  ToolButton1 = crea<ui::ToolButton>("ToolButton1", ToolBar1, 0, 2, 55, 22);
  ToolButton1->Style = ui::ToolButton::Estilo::tbsDropDown;
  // The drop-down button opens the family's menu, while its own click runs ToolButton1Click. Its
  // tag starts at the family's first kind and FB1Click replaces it when another is picked.
  ToolButton1->MenuItem = Frontales;
  ToolButton1->Tag = kUnionFB;
  ToolButton3 = crea<ui::ToolButton>("ToolButton3", ToolBar1, 60, 2, 55, 22);
  ToolButton3->Style = ui::ToolButton::Estilo::tbsDropDown;
  ToolButton3->MenuItem = Laterales;
  ToolButton3->Tag = kUnionL00B;
  Panel2 = crea<ui::Panel>("Panel2", Panel1, 760, 0, 240, 60);
  Panel2->Align = ui::Alineacion::alRight;
  ToolBar4 = crea<ui::ToolBar>("ToolBar4", Panel1, 120, 0, 150, 60);
  ToolBar4->Align = ui::Alineacion::alLeft;
  ToolBar4->ShowCaptions = true;
  ToolButton5 = crea<ui::ToolButton>("ToolButton5", ToolBar4, 0, 2, 100, 22);
  ToolButton5->Caption = "Pasar a Informe";
  ToolButton6 = crea<ui::ToolButton>("ToolButton6", ToolBar4, 100, 2, 40, 22);
  ToolButton6->Style = ui::ToolButton::Estilo::tbsCheck;  // down: every page to the report
  Memo1 = crea<ui::Memo>("Memo1", Panel1, 270, 0, 490, 60);
  Memo1->Align = ui::Alineacion::alClient;
  Memo1->ReadOnly = true;
  Memo1->ScrollBars = ui::Memo::Barras::ssVertical;
  for (const char* r : kReferencias) Memo1->Lines.Add(r);

  PageControl1 = crea<ui::PageControl>("PageControl1", nullptr, 0, 0, 1000, 640);
  PageControl1->Align = ui::Alineacion::alClient;
  PageControl1->MultiLine = true;
  // The pages start disabled. ActivaDefinicion switches the scroll box and the picture panel
  // inside them, not this control, so enabling the definition area alone is not enough to make it
  // respond.
  PageControl1->Enabled = false;
  auto pagina = [this](const char* nombre, const char* titulo) {
    return crea_pagina(*this, nombre, PageControl1, titulo);
  };
  // Creation order fixes the page order: geometry, distances, node, ELU, ELS, then the two plate
  // pages. AlternaPagina addresses pages by index, so its callers depend on this sequence, which
  // does not follow the numbers in the names.
  TabSheet1 = pagina("TabSheet1", "Geometría");
  TabSheet3 = pagina("TabSheet3", "Distancias");
  TabSheet2 = pagina("TabSheet2", "Nudo");
  ELU = pagina("ELU", "ELU");
  ELS = pagina("ELS", "ELS");
  // Two pages carry the same title: this one shows the end plate and the next the cover plates.
  // Tell them apart by pointer or index, not by caption.
  TabSheet4 = pagina("TabSheet4", "CHAPA");
  CHAPA = pagina("CHAPA", "CHAPA");
  PageControl1->SetActivePageIndex(0);
}

void TFrGoltUniones::construye_geometria() {
  TMiDM1* dm = MiDM1;
  // Picks a data source through a pointer to member, giving null when there is no data module.
  // This lets the grids below be created with the same call in both cases.
  auto fuente = [dm](ui::DataSource* TMiDM1::*f) { return dm != nullptr ? dm->*f : nullptr; };

  ScrollBox1 = crea<ui::ScrollBox>("ScrollBox1", TabSheet1, 0, 0, 380, 632);
  ScrollBox1->Align = ui::Alineacion::alLeft;
  JvRollOut1 = crea<ui::RollOut>("JvRollOut1", ScrollBox1, 0, 0, 360, 1400);
  JvRollOut1->Caption = "DEF. ELEMENTOS";
  // The roll-outs are stacked by hand with a gap of 4: the first starts at 24 and is 360 high, so
  // it ends at 384 and the next starts at 388. Changing one height means moving those after it,
  // and the outer roll-out's 1400 must still hold the last one, which ends at 1394.
  auto rollout = [this](const char* nombre, const char* titulo, int top, int alto) {
    ui::RollOut* r = crea<ui::RollOut>(nombre, JvRollOut1, 4, top, 350, alto);
    r->Caption = titulo;
    return r;
  };
  auto combo = [this](const char* nombre, ui::Control* padre, int l, int t) {
    return crea<ui::ComboBoxEx>(nombre, padre, l, t, 160, 22);
  };
  // Top of the first row inside a roll-out, just below its header. The rows are placed relative to
  // it, so they follow a change of header height.
  const int fila = ui::RollOut::TamanoCabecera + 4;

  JvRollOut2 = rollout("JvRollOut2", "PERFILES", 24, 360);
  ComboBoxEx1 = combo("ComboBoxEx1", JvRollOut2, 4, fila);
  ComboBoxEx2 = combo("ComboBoxEx2", JvRollOut2, 4, fila + 26);
  ComboBoxEx7 = combo("ComboBoxEx7", JvRollOut2, 170, fila + 26);
  DBGrid1 = rejilla("DBGrid1", JvRollOut2, 4, fila + 52, 340, 160, fuente(&TMiDM1::sPerfilbase));
  DBGrid6 = rejilla("DBGrid6", JvRollOut2, 4, fila + 216, 340, 80, fuente(&TMiDM1::sDistPerfil));
  DBGrid8 = rejilla("DBGrid8", JvRollOut2, 4, fila + 300, 340, 30, fuente(&TMiDM1::sRefuerzo));
  // Hidden from the start, though its place in the roll-out is kept: the 360 of height already
  // counts these 30 units.
  DBGrid8->Visible = false;

  JvRollOut4 = rollout("JvRollOut4", "CHAPA FRONTAL", 388, 170);
  ComboBoxEx3 = combo("ComboBoxEx3", JvRollOut4, 4, fila);
  ComboBoxEx8 = combo("ComboBoxEx8", JvRollOut4, 170, fila);
  DBGrid2 = rejilla("DBGrid2", JvRollOut4, 4, fila + 26, 340, 110, fuente(&TMiDM1::sChapaFrontal));

  JvRollOut5 = rollout("JvRollOut5", "TORNILLOS (TR)", 562, 330);
  ComboBoxEx4 = combo("ComboBoxEx4", JvRollOut5, 4, fila);
  DBGrid3 = rejilla("DBGrid3", JvRollOut5, 4, fila + 26, 340, 80, fuente(&TMiDM1::sTornillos));
  Label7 = crea<ui::Label>("Label7", JvRollOut5, 4, fila + 110, 340, 15);
  DBGrid4 = rejilla("DBGrid4", JvRollOut5, 4, fila + 126, 340, 70, fuente(&TMiDM1::sDatosTR));
  Label8 = crea<ui::Label>("Label8", JvRollOut5, 4, fila + 200, 340, 15);
  DBGrid5 = rejilla("DBGrid5", JvRollOut5, 4, fila + 216, 340, 80, fuente(&TMiDM1::sDistTR));

  JvRollOut9 = rollout("JvRollOut9", "ARMADURA PASIVA", 896, 170);
  ComboBoxEx5 = combo("ComboBoxEx5", JvRollOut9, 4, fila);
  DBGrid11 = rejilla("DBGrid11", JvRollOut9, 4, fila + 26, 340, 60, fuente(&TMiDM1::sArmPasiva));
  DBGrid12 = rejilla("DBGrid12", JvRollOut9, 4, fila + 90, 340, 50, fuente(&TMiDM1::sDatosArm));

  JvRollOut10 = rollout("JvRollOut10", "LOSA", 1070, 170);
  ComboBoxEx6 = combo("ComboBoxEx6", JvRollOut10, 4, fila);
  DBGrid13 = rejilla("DBGrid13", JvRollOut10, 4, fila + 26, 340, 60, fuente(&TMiDM1::sLosa));
  DBGrid16 = rejilla("DBGrid16", JvRollOut10, 4, fila + 90, 340, 50, fuente(&TMiDM1::sDatosLosa));

  JvRollOut11 = rollout("JvRollOut11", "SOLICITACIONES", 1244, 150);
  DBGrid14 = rejilla("DBGrid14", JvRollOut11, 4, fila, 340, 50, fuente(&TMiDM1::sSolicitaciones));
  DBGrid15 = rejilla("DBGrid15", JvRollOut11, 4, fila + 54, 340, 60,
                     fuente(&TMiDM1::sSolicitacionesDetalle));
  // The grids of what the joint works out (the bolt's properties, the reinforcement's and the
  // slab's resistances, the design forces derived from "Solicitaciones"): a value typed there
  // would be shown and used by nothing, so they take none; the data are typed in the grids above
  // them.
  for (ui::DBGrid* g : {DBGrid4, DBGrid12, DBGrid15, DBGrid16}) g->ReadOnly = true;

  // The joint's picture with its tables, and the side roll-outs.
  Panel4 = crea<ui::Panel>("Panel4", TabSheet1, 380, 0, 580, 632);
  Panel4->Align = ui::Alineacion::alClient;
  Image2 = crea<ui::Image>("Image2", Panel4, 0, 0, 380, 400);
  DBGrid7 = rejilla("DBGrid7", Panel4, 0, 404, 380, 70, fuente(&TMiDM1::sDistancias2));
  DBGridDistTR = rejilla("DBGridDistTR", Panel4, 0, 478, 380, 80, fuente(&TMiDM1::sDistancias1));
  DBGrid9 = rejilla("DBGrid9", Panel4, 0, 562, 380, 70, fuente(&TMiDM1::sDiscretizacion));
  // Side roll-outs to the right of the picture, in the same hand-made stack: 0 + 190 leaves the
  // next at 194, and 194 + 190 the one after at 388. The left edge 384 plus the width 196 gives
  // the panel's 580.
  auto lateral = [this](const char* nombre, const char* titulo, int top, int alto) {
    ui::RollOut* r = crea<ui::RollOut>(nombre, Panel4, 384, top, 196, alto);
    r->Caption = titulo;
    return r;
  };
  JvRollOut3 = lateral("JvRollOut3", "Esquema Unión", 0, 190);
  Image3 = crea<ui::Image>("Image3", JvRollOut3, 2, fila, 190, 160);
  JvRollOut6 = lateral("JvRollOut6", "Perfil base", 194, 190);
  Image1 = crea<ui::Image>("Image1", JvRollOut6, 2, fila, 190, 160);
  JvRollOut7 = lateral("JvRollOut7", "Opciones", 388, 110);
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", JvRollOut7, 2, fila, 190, 80);
  RadioGroup1->Caption = " Dibujo Tornilllos ";
  RadioGroup1->Items = {"Agujero", "Tuercas", "Tuercas y Distancias Mínimas"};
  // Starts on the second option, "Tuercas", since the index counts from zero.
  RadioGroup1->ItemIndex = 1;
  JvRollOut8 = lateral("JvRollOut8", "Leyenda", 502, 110);
  Panel5 = crea<ui::Panel>("Panel5", JvRollOut8, 2, fila, 190, 24);
  Panel6 = crea<ui::Panel>("Panel6", JvRollOut8, 2, fila + 28, 190, 24);
  Panel7 = crea<ui::Panel>("Panel7", JvRollOut8, 2, fila + 56, 190, 24);
}

// Builds the "Distancias" page as a table of three rows by four boxes, one grid per box. The rows
// are described as data, so that one loop creates the controls and stores them in their separately
// named members.
void TFrGoltUniones::construye_distancias() {
  TMiDM1* dm = MiDM1;
  auto fuente = [dm](ui::DataSource* TMiDM1::*f) { return dm != nullptr ? dm->*f : nullptr; };
  // One row of the page. The double pointers are the addresses of the frame's members, so the loop
  // can assign them; the three arrays of four must list their boxes, grids and sources in the same
  // column order.
  struct Grupo {
    ui::GroupBox** caja;
    const char* nombre;
    const char* titulo;
    ui::GroupBox** cajas[4];
    ui::DBGrid** rejillas[4];
    const char* nombres[4];
    ui::DataSource* TMiDM1::*fuentes[4];
  };
  const Grupo grupos[] = {
      {&GroupBox2,
       "GroupBox2",
       " TR fila 1",
       {&GroupBox5, &GroupBox6, &GroupBox7, &GroupBox8},
       {&JvDBUltimGrid2, &JvDBUltimGrid5, &JvDBUltimGrid6, &JvDBUltimGrid7},
       {"JvDBUltimGrid2", "JvDBUltimGrid5", "JvDBUltimGrid6", "JvDBUltimGrid7"},
       {&TMiDM1::sDistanciasF1_1, &TMiDM1::sDistanciasF1_2, &TMiDM1::sDistanciasF1_3,
        &TMiDM1::sDistanciasF1_4}},
      {&GroupBox3,
       "GroupBox3",
       " TR fila 2 ",
       {&GroupBox9, &GroupBox10, &GroupBox11, &GroupBox12},
       {&JvDBUltimGrid3, &JvDBUltimGrid8, &JvDBUltimGrid9, &JvDBUltimGrid10},
       {"JvDBUltimGrid3", "JvDBUltimGrid8", "JvDBUltimGrid9", "JvDBUltimGrid10"},
       {&TMiDM1::sDistanciasF2_1, &TMiDM1::sDistanciasF2_2, &TMiDM1::sDistanciasF2_3,
        &TMiDM1::sDistanciasF2_4}},
      {&GroupBox4,
       "GroupBox4",
       "TR grupo 1 ",
       {&GroupBox13, &GroupBox14, &GroupBox15, &GroupBox16},
       {&JvDBUltimGrid4, &JvDBUltimGrid11, &JvDBUltimGrid12, &JvDBUltimGrid13},
       {"JvDBUltimGrid4", "JvDBUltimGrid11", "JvDBUltimGrid12", "JvDBUltimGrid13"},
       {&TMiDM1::sDistanciasF3_1, &TMiDM1::sDistanciasF3_2, &TMiDM1::sDistanciasF3_3,
        &TMiDM1::sDistanciasF3_4}},
  };
  // Captions by column, shared by the three rows: column k holds the same kind of result whatever
  // the row.
  const char* const titulos[] = {"Distancias mínimas:", "Reducción de FbRd por aplastamiento:",
                                 "Por maquinaria:", "Reducción de FbRd por “unión larga”"};
  int top = 0;
  // Runs on across the rows without being reset, which is how the generated names match the
  // members. For the second row and k = 2 it is 5 + 4 + 2 = 11, so GroupBox11 gets that name and
  // is stored in its own member.
  int numero = 5;  // GroupBox5 … GroupBox16, in row order
  for (const Grupo& g : grupos) {
    *g.caja = crea<ui::GroupBox>(g.nombre, TabSheet3, 0, top, 950, 205);
    (*g.caja)->Caption = g.titulo;
    for (int k = 0; k < 4; ++k, ++numero) {
      // Columns advance by 236 for boxes 230 wide, leaving 6 between them. The last one starts at
      // 4 + 3 × 236 = 712 and ends at 942, inside the 950 of the row.
      ui::GroupBox* caja = crea<ui::GroupBox>("GroupBox" + std::to_string(numero), *g.caja,
                                              4 + k * 236, 14, 230, 187);
      caja->Caption = titulos[k];
      *g.cajas[k] = caja;
      *g.rejillas[k] = rejilla(g.nombres[k], caja, 4, 16, 222, 167, fuente(g.fuentes[k]));
    }
    // The row's height of 205 plus a gap of 3.
    top += 208;
  }
}

void TFrGoltUniones::construye_resultados() {
  TMiDM1* dm = MiDM1;
  auto fuente = [dm](ui::DataSource* TMiDM1::*f) { return dm != nullptr ? dm->*f : nullptr; };

  // "Nudo".
  auto caja = [this](const char* nombre, ui::Control* padre, int l, int t, int w, int h,
                     const char* titulo) {
    ui::GroupBox* g = crea<ui::GroupBox>(nombre, padre, l, t, w, h);
    g->Caption = titulo;
    return g;
  };
  // A grid filling a box below its caption.
  auto en_caja = [this, fuente](const char* nombre, ui::GroupBox* g, ui::DataSource* TMiDM1::*f) {
    return rejilla(nombre, g, 4, 16, g->Width - 8, g->Height - 20, fuente(f));
  };
  // Shows the same source as DBGrid14 on the geometry page, so both grids present one table of
  // forces rather than two copies.
  DBGrid10 = rejilla("DBGrid10", TabSheet2, 0, 0, 470, 50, fuente(&TMiDM1::sSolicitaciones));
  GroupBox21 = caja("GroupBox21", TabSheet2, 0, 54, 470, 170, " Comprobación del miembro ");
  JvDBUltimGrid14 = en_caja("JvDBUltimGrid14", GroupBox21, &TMiDM1::sNudo);
  GroupBox22 = caja("GroupBox22", TabSheet2, 480, 0, 470, 630, " Interacción M-V ");
  // Bound to the same table as the grid of GroupBox21, as happens with the profile and slab pairs
  // on the ELU page. What is done to the table shows in both grids, and MarcaTabla marks both.
  JvDBUltimGrid15 = rejilla("JvDBUltimGrid15", GroupBox22, 4, 16, 462, 150, fuente(&TMiDM1::sNudo));
  JvDBUltimGrid16 =
      rejilla("JvDBUltimGrid16", TabSheet2, 0, 228, 470, 150, fuente(&TMiDM1::sInteraccionMV));
  JvDBUltimGrid29 =
      rejilla("JvDBUltimGrid29", TabSheet2, 0, 382, 470, 110, fuente(&TMiDM1::sNudoAxil));
  GroupBox23 = caja("GroupBox23", GroupBox22, 4, 170, 462, 455, " Diagrama de interacción ");
  ChartNM1 = crea<ui::Chart>("ChartNM1", GroupBox23, 4, 16, 454, 435);
  // MuestraInteraccion finds its series by position and needs the first four. Positions count from
  // zero and names from one, so its Series(0) is the one named "Series1".
  for (int i = 1; i <= 9; ++i)
    ChartNM1->AddSeries(ui::TipoSerie::Linea, "Series" + std::to_string(i));

  // "ELU".
  GroupBox27 = caja("GroupBox27", ELU, 0, 0, 470, 100, " Esfuerzos en los tornillos: ");
  DBGridEluEsfTR = en_caja("DBGridEluEsfTR", GroupBox27, &TMiDM1::sFB_EsfuerzosTR);
  GroupBox26 = caja("GroupBox26", ELU, 480, 0, 470, 100, " Resistencia de los tornillos: ");
  DBGridEluResTR = en_caja("DBGridEluResTR", GroupBox26, &TMiDM1::sFB_ResistenciaTR);
  GroupBox28 = caja("GroupBox28", ELU, 0, 104, 470, 60, " Esfuerzos en la armadura pasiva: ");
  DBGridEluArm = en_caja("DBGridEluArm", GroupBox28, &TMiDM1::sFB_ArmPasiva);
  GroupBox36 = caja("GroupBox36", ELU, 480, 104, 470, 60, " Fuerzas de palanca: ");
  DBGridEluPalanca = en_caja("DBGridEluPalanca", GroupBox36, &TMiDM1::sFB_Fuerzas_Q);
  GroupBox29 = caja("GroupBox29", ELU, 0, 168, 470, 90, " Esfuerzos en el perfil: ");
  DBGridEluEsfPerfil = en_caja("DBGridEluEsfPerfil", GroupBox29, &TMiDM1::sFB_Perfil);
  GroupBox30 = caja("GroupBox30", ELU, 480, 168, 470, 90, " Resistencia del perfil: ");
  DBGridEluResPerfil = en_caja("DBGridEluResPerfil", GroupBox30, &TMiDM1::sFB_Perfil);
  GroupBox31 = caja("GroupBox31", ELU, 0, 262, 950, 60, " Equilibrio: ");
  DBGridEluEquilibrio = en_caja("DBGridEluEquilibrio", GroupBox31, &TMiDM1::sFB_Equilibrio);
  GroupBox32 = caja("GroupBox32", ELU, 0, 326, 950, 100, " Aplastamiento: ");
  JvDBUltimGrid24 = en_caja("JvDBUltimGrid24", GroupBox32, &TMiDM1::sFB_Aplastamiento);
  // The two buttons choose how a splice's bolt-row forces are distributed. Both run
  // RadioButton1Click, which also writes in Label48 the distribution that was really applied.
  RadioButton1 = crea<ui::RadioButton>("RadioButton1", ELU, 0, 430, 300, 17);
  RadioButton2 = crea<ui::RadioButton>("RadioButton2", ELU, 310, 430, 300, 17);
  Label48 = crea<ui::Label>("Label48", ELU, 620, 430, 330, 15);
  GroupBox41 = caja("GroupBox41", ELU, 0, 452, 470, 170, " Esfuerzos en la losa: ");
  DBGridEluEsfLosa = en_caja("DBGridEluEsfLosa", GroupBox41, &TMiDM1::sFB_Losa);
  GroupBox42 = caja("GroupBox42", ELU, 480, 452, 470, 170, " Resistencia de la losa: ");
  DBGridEluResLosa = en_caja("DBGridEluResLosa", GroupBox42, &TMiDM1::sFB_Losa);

  // "ELS".
  GroupBox33 = caja("GroupBox33", ELS, 0, 0, 950, 200, " Resistencia al deslizamiento: ");
  JvDBUltimGrid25 = en_caja("JvDBUltimGrid25", GroupBox33, &TMiDM1::sFB_Rozamiento);
  // Read-only boxes for single results; their texts are written from outside through
  // FijaTextoEdit, by number.
  auto edit = [this](const char* nombre, ui::Control* padre, int l, int t, const char* rotulo) {
    ui::LabeledEdit* e = crea<ui::LabeledEdit>(nombre, padre, l, t, 120, 21);
    e->EditLabel.Caption = rotulo;
    e->ReadOnly = true;
    return e;
  };
  Edit1 = edit("Edit1", ELS, 0, 220, "SUM Vz,Rd,ser:");
  Edit2 = edit("Edit2", ELS, 130, 220, "Vz,ser/VRd,ser :");
  Edit3 = edit("Edit3", ELS, 260, 220, "Resultado:");
  GroupBox34 = caja("GroupBox34", ELS, 0, 250, 950, 200, " Solicitaciones de servicio: ");
  JvDBUltimGrid26 = en_caja("JvDBUltimGrid26", GroupBox34, &TMiDM1::sFB_Solicitaciones);

  // "CHAPA" of the end plate and of the cover plates.
  Image4 = crea<ui::Image>("Image4", TabSheet4, 0, 0, 300, 300);
  Edit4 = edit("Edit4", TabSheet4, 310, 20, "Wpl :");
  Edit5 = edit("Edit5", TabSheet4, 440, 20, "Mpl,Rd :");
  Label49 = crea<ui::Label>("Label49", TabSheet4, 0, 310, 400, 15);
  Label49->Caption = " Mecanismo de rotura de la chapa frontal: ";
  GroupBox35 = caja("GroupBox35", TabSheet4, 0, 326, 950, 300, " Chapa frontal ");
  JvDBUltimGrid27 = en_caja("JvDBUltimGrid27", GroupBox35, &TMiDM1::sChapa);
  GroupBox38 = caja("GroupBox38", CHAPA, 0, 0, 950, 600, " Cubrejuntas ");
  JvDBUltimGrid30 = en_caja("JvDBUltimGrid30", GroupBox38, &TMiDM1::sChapaLateral);
}

// Connects the controls to the handlers. The lambdas capture the frame and the control pointers by
// value, so they stay valid after the loops end but must not outlive the frame.
void TFrGoltUniones::enlaza_eventos() {
  for (ui::MenuItem* m :
       {FB1, F00B1, F01BEstructurametlicapura1, F00BCParavigasmixtas1, F00BC1, F10B1, F20B1})
    m->OnClick = [this, m] { FB1Click(*m); };
  for (ui::MenuItem* m :
       {L00B1, L00BCFlexinsimpleparavigasmixtas1, P00PArticuladasdegrandesprestaciones1})
    m->OnClick = [this, m] { L00B1Click(*m); };
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  ToolButton3->OnClick = [this] { ToolButton3Click(); };
  ToolButton5->OnClick = [this] { ToolButton5Click(); };

  // Either combo runs CambiaPerfilBase, which takes the profile from the text of ComboBoxEx2
  // whichever of the two was used.
  for (ui::ComboBoxEx* c : {ComboBoxEx2, ComboBoxEx7}) {
    c->OnKeyPress = [this](int& tecla) { ComboBoxEx2KeyPress(tecla); };
    c->OnSelect = [this] { CambiaPerfilBase(); };
  }
  // Makes a combo act both when an entry is selected and when Enter is pressed on a typed text.
  // The action is copied into each handler because the parameter is gone once this lambda returns.
  auto enlaza_combo = [](ui::ComboBoxEx* c, std::function<void()> accion) {
    c->OnKeyPress = [accion](int& tecla) {
      if (tecla == kTeclaIntro) accion();
    };
    c->OnSelect = accion;
  };
  enlaza_combo(ComboBoxEx3, [this] { ComboBoxEx3Change(); });
  enlaza_combo(ComboBoxEx8, [this] { ComboBoxEx3Change(); });
  enlaza_combo(ComboBoxEx4, [this] { ComboBoxEx4Change(); });
  enlaza_combo(ComboBoxEx5, [this] { ComboBoxEx5Change(); });
  enlaza_combo(ComboBoxEx6, [this] { ComboBoxEx5Change(); });

  // These grids judge a row by its first field, and DBGrid5 by its second, as its separate binding
  // shows. The check runs on key up, when the grid has already handled the key and moved to or
  // opened the row.
  for (ui::DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid6, DBGrid8, DBGrid10, DBGrid11,
                        DBGrid12, DBGrid13, DBGrid14, DBGrid15, DBGrid16})
    g->OnKeyUp = [this, g](int& tecla) { LimpiaFilaVacia(*g, tecla, 0); };
  DBGrid5->OnKeyUp = [this](int& tecla) { LimpiaFilaVacia(*DBGrid5, tecla, 1); };

  PageControl1->OnChange = [this] {
    muestra_pagina(PageControl1->ActivePage());
    PageControl1Change();
  };
  RadioButton1->OnClick = [this] { RadioButton1Click(); };
  RadioButton2->OnClick = [this] { RadioButton1Click(); };

  // The report targets: the element the mouse activated.
  for (ui::DBGrid* g : rejillas_) {
    // Left out of the report targets; the forces it shows can still be reported through DBGrid14,
    // which has the same source.
    if (g == DBGrid10) continue;
    // The callback is tested when the mouse event arrives and not when it is bound, so the host
    // may set or clear AlActivarRejilla after the frame is built. The image and chart handlers
    // work the same way.
    auto activa = [this, g](ui::BotonRaton, ui::EstadoTeclas, int, int) {
      if (AlActivarRejilla) AlActivarRejilla(g);
    };
    if (g == JvDBUltimGrid27)
      g->OnMouseDown = activa;
    else
      g->OnMouseActivate = activa;
  }
  for (ui::Image* i : {Image1, Image2, Image3, Image4})
    i->OnMouseActivate = [this, i](ui::BotonRaton, ui::EstadoTeclas, int, int) {
      if (AlActivarImagen) AlActivarImagen(i);
    };
  ChartNM1->OnMouseDown = [this](ui::BotonRaton, ui::EstadoTeclas, int, int) {
    if (AlActivarGrafico) AlActivarGrafico(ChartNM1);
  };
}

// ------------------------------------------------------------------------------------------------
// Set-up

void TFrGoltUniones::InicializaFrame() {
  TMiDM1* dm = MiDM1;
  if (dm != nullptr) {
    dm->Marco = this;
    dm->UnionCargada = false;
  }
  AplicaIdioma();
  PageControl1->SetActivePageIndex(0);
  // The definition area stays collapsed and disabled until something calls ActivaDefinicion(true).
  ActivaDefinicion(false);

  // Factors, empty images, profile families, bolt and steel lists, plate and forces.
  if (dm != nullptr) {
    // InicializaDatos returns the profile names as one text, and both profile combos take the same
    // list. It has to run before llena_grados_tornillo, which reads the steel list of the data
    // module.
    std::string nombres_perfiles;
    dm->InicializaDatos(nombres_perfiles);
    ComboBoxEx2->Items.SetText(nombres_perfiles);
    ComboBoxEx7->Items.SetText(nombres_perfiles);
  }

  llena_combos_materiales();
  // True makes the first bolt grade the selected one and ignores a text left from an earlier
  // set-up.
  llena_grados_tornillo(true);

  ToolButton1->Caption = "FB";
  ToolButton3->Caption = "L00B";
  if (Parent() != nullptr) Parent()->Hint = mensaje_uniones(kMensajePrimerTipo);
  JvRollOut9->Visible = false;
  JvRollOut10->Visible = false;
  RatonSobreEsquema = false;
  // A repeated set-up destroys the former matrix and starts another, so a pointer to the old
  // object must not be kept. RadioButton1Click tests both for a null matrix and for one without
  // entries.
  MatrizCompatibilidad = std::make_unique<TMat_Compatibilidad>();
  MarcaPestanas();
  if (dm != nullptr) dm->UnionCargada = true;
  Inicializado = true;
}

// Refills the material combos from the project's folder. The folder given to UsaProyecto wins, and
// the global one serves while that is empty. "MATERIALES\" is simply appended, so the folder must
// end in a backslash.
void TFrGoltUniones::llena_combos_materiales() {
  const std::string proyecto =
      CarpetaProyectoActual.empty() ? ::CarpetaProyecto : CarpetaProyectoActual;
  const std::string materiales = proyecto + "MATERIALES\\";
  const TextosExcluidos excluidos = {""};
  // A joint shown keeps its materials: the texts stay, the lists are the project's.
  auto llena = [&](ui::ComboBoxEx& c, const char* prefijo) {
    // The text is saved first because refilling the list may change it. It is put back even if the
    // new list lacks it, so a joint keeps its material's name, and the index becomes whatever the
    // search returns.
    const std::string texto = c.Text;
    llena_combo_materiales(materiales, c, prefijo, "", excluidos, true);
    if (!texto.empty()) {
      c.Text = texto;
      c.ItemIndex = c.Items.IndexOf(texto);
    }
  };
  for (ui::ComboBoxEx* c : {ComboBoxEx1, ComboBoxEx3, ComboBoxEx8}) llena(*c, "S");
  llena(*ComboBoxEx5, "B");
  llena(*ComboBoxEx6, "HA");
}

// Fills the bolt grades with the steel keys that begin with 'A'. With `primero` false the grade in
// use is kept; with `primero` true, or when there was no text, the first of the list is chosen. An
// empty list leaves the combo cleared.
void TFrGoltUniones::llena_grados_tornillo(bool primero) {
  const std::string texto = ComboBoxEx4->Text;
  ComboBoxEx4->Clear();
  if (MiDM1 != nullptr)
    for (int i = 0; i < MiDM1->ListaAceros.Count(); ++i) {
      const std::string& clave = MiDM1->ListaAceros.GetItem(i)->Clave;
      if (!clave.empty() && clave[0] == 'A') ComboBoxEx4->Items.Add(clave);
    }
  if (!primero && !texto.empty()) {
    ComboBoxEx4->Text = texto;
    ComboBoxEx4->ItemIndex = ComboBoxEx4->Items.IndexOf(texto);
  } else if (ComboBoxEx4->Items.Count() > 0) {
    ComboBoxEx4->ItemIndex = 0;
    ComboBoxEx4->Text = ComboBoxEx4->Items[0];
  }
}

// Switches to another project. The folder must be stored first, since the combo refill reads it;
// the bolt grades and the joint's steel then follow only if SigueCodigo finds the steel list
// changed.
void TFrGoltUniones::UsaProyecto(const std::string& carpeta) {
  CarpetaProyectoActual = carpeta;
  llena_combos_materiales();
  SigueCodigo();
}

void TFrGoltUniones::SigueCodigo() {
  TMiDM1* dm = MiDM1;
  // ActualizaListaAceros both updates the list and tells whether anything needs refreshing. When
  // it returns false the combos and the joint are left alone, which makes this cheap enough to
  // call on every page change.
  if (dm == nullptr || !dm->ActualizaListaAceros()) return;
  llena_grados_tornillo(false);
  // The keys of a joint shown carry the classes of the former code.
  if (dm->UnionCargada) {
    dm->LeeChapas();
    dm->AsignaAceroTornillos();
  }
}

std::string TFrGoltUniones::ObtenClaveAceroPerfil() const {
  return MiDM1 != nullptr ? MiDM1->ObtenClaveAceroPerfil() : std::string();
}

// Opens or closes the definition area. It handles the four roll-outs that are part of it for any
// joint; those of the reinforcement and the slab are left out, and InicializaFrame hides them
// instead.
void TFrGoltUniones::ActivaDefinicion(bool activa) {
  for (ui::RollOut* r : {JvRollOut2, JvRollOut4, JvRollOut5, JvRollOut11}) r->SetCollapsed(!activa);
  ScrollBox1->Enabled = activa;
  Panel4->Enabled = activa;
}

// ------------------------------------------------------------------------------------------------
// Joint kinds

void TFrGoltUniones::FB1Click(ui::MenuItem& item) {
  const std::string titulo = sin_ampersand(item.Caption);
  ToolButton1->Caption = item.Hint;
  ToolButton1->Tag = item.Tag;
  ToolButton1->Hint = titulo;
  ToolButton1Click();
  if (Parent() != nullptr) Parent()->Hint = titulo;
}

// The lateral counterpart of FB1Click, with the same order: button first, then the click, then the
// parent's hint.
void TFrGoltUniones::L00B1Click(ui::MenuItem& item) {
  const std::string titulo = sin_ampersand(item.Caption);
  ToolButton3->Caption = item.Hint;
  ToolButton3->Tag = item.Tag;
  ToolButton3->Hint = titulo;
  ToolButton3Click();
  if (Parent() != nullptr) Parent()->Hint = titulo;
}



// ------------------------------------------------------------------------------------------------
// Combos and grids of the definition area

void TFrGoltUniones::CambiaPerfilBase() {
  TMiDM1* dm = MiDM1;
  if (dm == nullptr) return;
  ui::DataSet& perfiles = *dm->PerfilBase;
  // The filter is switched off while its text changes and on again afterwards, so the new
  // condition is applied as a whole. First then places the table on the matching row, from which
  // the image is read.
  perfiles.SetFiltered(false);
  perfiles.SetFilter("Id = '" + recorta(ComboBoxEx2->Text) + "'");
  perfiles.SetFiltered(true);
  perfiles.First();
  Image1->Picture.LoadFromFile(perfiles.FieldByName("sImage").AsString());
  dm->CreaDiscretizacion();
  // During set-up there is no joint to redraw, so the change stops at the discretization.
  if (dm->UnionCargada) {
    dm->LeeTornillosNiveles();
    DibujaUnion();
  }
}

void TFrGoltUniones::ComboBoxEx2KeyPress(int& tecla) {
  if (tecla == kTeclaIntro) CambiaPerfilBase();
}

void TFrGoltUniones::ComboBoxEx3Change() {
  if (MiDM1 != nullptr) MiDM1->LeeChapas();
}

void TFrGoltUniones::ComboBoxEx4Change() {
  if (MiDM1 != nullptr) MiDM1->AsignaAceroTornillos();
}

void TFrGoltUniones::ComboBoxEx5Change() {
  if (MiDM1 != nullptr) MiDM1->LeeArmaduraLosa();
}

// Removes the blank row that moving with Down or Tab can leave at the end of a grid. `campo` is
// the field whose emptiness marks the row as blank. For a new row left with field 0 empty the
// state is dsInsert, so the row is cancelled; a row already stored is deleted.
void TFrGoltUniones::LimpiaFilaVacia(ui::DBGrid& rejilla, int tecla, int campo) {
  if (tecla != kTeclaAbajo && tecla != kTeclaTab) return;
  ui::DataSource* fuente = rejilla.DataSource();
  ui::DataSet* tabla = fuente != nullptr ? fuente->DataSet() : nullptr;
  // The field index is checked against the table as well, since it is a fixed number and the
  // table's columns are defined elsewhere.
  if (tabla == nullptr || !tabla->Active() || campo >= tabla->FieldCount()) return;
  const ui::EstadoDataSet estado = tabla->State();
  // An empty table has no row to clean.
  if (estado == ui::EstadoDataSet::dsBrowse && tabla->IsEmpty()) return;
  // The text is not trimmed, so a field holding just spaces counts as filled and the row stays.
  if (!tabla->Fields[campo].AsString().empty()) return;
  if (estado == ui::EstadoDataSet::dsBrowse)
    tabla->Delete();
  else if (estado == ui::EstadoDataSet::dsInsert || estado == ui::EstadoDataSet::dsEdit)
    tabla->Cancel();
}

// ------------------------------------------------------------------------------------------------
// Pages

void TFrGoltUniones::muestra_pagina(ui::TabSheet* pagina) {
  SigueCodigo();
  if (pagina == TabSheet1)
    TabSheet1Show();
  else if (pagina == TabSheet3)
    TabSheet3Show();
  else if (pagina == TabSheet2)
    TabSheet2Show();
  else if (pagina == ELU)
    ELUShow();
  else if (pagina == ELS)
    ELSShow();
  else if (pagina == TabSheet4)
    TabSheet4Show();
  else if (pagina == CHAPA)
    CHAPAShow();
}

void TFrGoltUniones::TabSheet1Show() { MarcaPestanas(); }

void TFrGoltUniones::TabSheet3Show() {
  if (MiDM1 != nullptr) MiDM1->CompruebaDistancias();
}

void TFrGoltUniones::TabSheet2Show() {
  if (MiDM1 != nullptr) MiDM1->CalculaNudoInteraccion();
}

// Distances are checked before the joint is calculated, an order the ELS and plate pages share.
// RadioButton1Click then settles the force distribution and, for a joint outside the end-plate
// family with a filled matrix, calculates a second time.
void TFrGoltUniones::ELUShow() {
  if (MiDM1 == nullptr) return;
  MiDM1->CompruebaDistancias();
  MiDM1->CalculaUnion();
  RadioButton1Click();
  if (ReajustaVentana) ReajustaVentana();
}

// Unlike ELUShow, this does not settle the force distribution again; it calculates with the
// distribution as it stands.
void TFrGoltUniones::ELSShow() {
  if (MiDM1 == nullptr) return;
  MiDM1->CompruebaDistancias();
  MiDM1->CalculaUnion();
}

// Repeats the distances and the joint calculation before checking the plates, so the page does not
// depend on the ELU page having been opened first.
void TFrGoltUniones::TabSheet4Show() {
  if (MiDM1 == nullptr) return;
  MiDM1->CompruebaDistancias();
  MiDM1->CalculaUnion();
  MiDM1->CompruebaChapas();
}

// The cover-plate page needs the same chain as the end-plate page; the two differ only in the grid
// that shows the result.
void TFrGoltUniones::CHAPAShow() { TabSheet4Show(); }

void TFrGoltUniones::PageControl1Change() {
  // The tabs are marked in general first and the active one then gets its own image; in the
  // opposite order the general pass could overwrite it.
  MarcaPestanas();
  if (ui::TabSheet* p = PageControl1->ActivePage()) p->ImageIndex = kImagenPestanaActivaUniones;
}

// Decides how the bolt-row forces are shared and recalculates if needed.
// ValidarDistribucionEsfuerzos receives the state of the first button, and its result is negated:
// true turns the compatibility distribution off and shows message 142, false leaves it on and
// shows 141.
void TFrGoltUniones::RadioButton1Click() {
  // The value for the end-plate family, set before the early return. Kind 102 gives the text
  // "102", which begins with '1', so it leaves here with true; kind 211 goes on to the validation.
  DistribucionPorCompatibilidad = true;
  if (std::to_string(TipoUnion()).front() == '1') return;  // end-plate family
  if (MiDM1 == nullptr) return;
  DistribucionPorCompatibilidad =
      !MiDM1->ListaNivelesTR.ValidarDistribucionEsfuerzos(RadioButton1->Checked);
  Label48->Caption = mensaje_uniones(DistribucionPorCompatibilidad ? kMensajeRepartoCompatibilidad
                                                           : kMensajeRepartoElastico);
  // The matrix results are updated before the joint is calculated again. With no matrix, or an
  // empty one, the flag and the label change but the figures stay as they were.
  if (MatrizCompatibilidad != nullptr && MatrizCompatibilidad->Count() > 0) {
    MatrizCompatibilidad->ActualizaResultados();
    MiDM1->CalculaUnion();
  }
}

// A number outside the loaded list, negative ones included, gives an empty text, so callers can
// use the result as a caption without checking it.
std::string mensaje_uniones(int n) {
  return n >= 0 && n < app::MensajesUniones.Count() ? app::MensajesUniones[n] : std::string();
}

// ------------------------------------------------------------------------------------------------
// The joint window as the data module sees it

int TFrGoltUniones::TipoUnion() const { return JvRollOut1->Tag; }

// Here n is the number in the control's name, counted from 1: 7 returns the text of ComboBoxEx7,
// at index 6 of the array. Outside 1 to 8 the result is an empty text.
std::string TFrGoltUniones::TextoCombo(int n) const {
  const ui::ComboBoxEx* combos[] = {ComboBoxEx1, ComboBoxEx2, ComboBoxEx3, ComboBoxEx4,
                                    ComboBoxEx5, ComboBoxEx6, ComboBoxEx7, ComboBoxEx8};
  return n >= 1 && n <= 8 ? combos[n - 1]->Text : std::string();
}

// The numbers are those of the labels themselves, so just 7 and 8 have an effect and others are
// ignored.
void TFrGoltUniones::FijaRotulo(int n, const std::string& texto) {
  if (n == 7)
    Label7->Caption = texto;
  else if (n == 8)
    Label8->Caption = texto;
}


// Flips the page's visibility instead of setting it, so a second call undoes the first and callers
// must know the present state. An index out of range is ignored.
void TFrGoltUniones::AlternaPagina(int indice) {
  if (indice < 0 || indice >= PageControl1->PageCount()) return;
  ui::TabSheet* p = PageControl1->Pages(indice);
  p->TabVisible = !p->TabVisible;
}

// Numbers 1 to 3 are the boxes of the ELS page and 4 and 5 those of the end-plate page; any other
// number is ignored.
void TFrGoltUniones::FijaTextoEdit(int n, const std::string& texto) {
  ui::LabeledEdit* edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5};
  if (n >= 1 && n <= 5) edits[n - 1]->Text = texto;
}

// Marks or unmarks the grids that show a table. Grids are matched by data set and not by name,
// because several pages may show one table. On a rejection each match takes the focus in turn, so
// the last one found keeps it.
void TFrGoltUniones::MarcaTabla(ui::DataSet& tabla, bool rechazada) {
  for (const auto& c : controles_propios()) {
    if (c->tipo() != ui::Tipo::DBGrid) continue;
    // The cast relies on the type test just above it; without that, a control of another class
    // would be treated as a grid.
    auto& rejilla = static_cast<ui::DBGrid&>(*c);
    if (rejilla.conjunto() != &tabla) continue;
    if (rechazada) {
      ui::marca_campo(rejilla);
      rejilla.SetFocus();
    } else {
      ui::desmarca_campo(rejilla);
    }
  }
}

// Draws the M-V interaction: the resistance curve, with shear on the horizontal axis and moment on
// the vertical, and the point of the acting forces.
void TFrGoltUniones::MuestraInteraccion(const DiagramaInteraccion& diagrama) {
  ui::Chart& grafico = *ChartNM1;
  // The chart's roles need its first four series; a chart with fewer is left alone.
  if (grafico.SeriesCount() < 4) return;
  // Every series is emptied and hidden first. Otherwise the point of an earlier valid result would
  // remain in series 2 when the new one goes to series 3.
  for (int i = 0; i < grafico.SeriesCount(); ++i) {
    grafico.Series(i)->Clear();
    grafico.Series(i)->Active = false;
  }
  ui::Serie& curva = *grafico.Series(0);
  curva.Active = true;
  // The point's series tells the verdict: position 2 for a valid joint and 3 for one that is not,
  // so each can have its own look in the chart.
  ui::Serie& punto = *grafico.Series(diagrama.valido ? 2 : 3);
  punto.Active = true;
  for (const auto& [VRd, MyRd] : diagrama.curva) curva.AddXY(VRd, MyRd);
  punto.AddXY(diagrama.punto.first, diagrama.punto.second);
}

}  // namespace joints
