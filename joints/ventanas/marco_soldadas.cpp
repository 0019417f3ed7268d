// The welded-joint frame: its controls and tables, the standard weld types, the steel look-up, the
// seam editing commands and the page handlers. The two checks are in comprobacion_soldadas.cpp.
//
// Messages are the interface texts of the language (app::texto_idioma): 83 and 84 the symmetric
// yes/no answers, 115, 116, 117 the situations top flange, web and bottom flange. Tool-button hints
// come from the joint messages (app::MensajesUniones).
//
// The seams the user types into the grids are read as every typed number is (ui/campos_tabla.hpp)
// before the weld object takes them: ordinates and abscissae of either sign in mm, the gap e of a
// symmetric seam >= 0 mm, the angle from -360 to 360 degrees, the length and the throat > 0 mm,
// each within what a welded joint of a member holds (kCotaSoldadura, kGargantaMaxima).
// One cell refused ends the update naming it, the weld, its pictures and its properties as they
// were; the properties and every result of the check (table, summary, stress pictures, read-outs)
// are cleared, as they no longer match the grid.

#include "joints/ventanas/marco_soldadas.hpp"

#include "joints/ventanas/rejillas_soldadas.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "section/dibujo_soldaduras.hpp"
#include "section/tensiones_soldadura.hpp"
#include "section/ventanas/lecturas_soldadura.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/campos_tabla.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/titulos_rejillas.hpp"

namespace joints {

using namespace rejillas_soldadas;

// The frame's destructor sets this back to null when it points to the frame being destroyed, so
// code that reaches the frame through it has to test it first.
TFrameUnionesSoldFr* FrameUnionesSoldadas = nullptr;

namespace {

// Interface texts used by the frame.
constexpr int kMensajeSi = 83;
// These two texts serve as data too: they fill the pick list of the symmetry column,
// MuestraCordones gets both when it fills a table, and LeeCordones gets the yes text to read the
// rows back. Table and reader must therefore use the same language texts.
constexpr int kMensajeNo = 84;
constexpr int kMensajeAlaSup = 115;
constexpr int kMensajeAlma = 116;
constexpr int kMensajeAlaInf = 117;

// Tab images of the main page control: every page, and the page shown.
constexpr int kPestanaSoldadas = 41;
constexpr int kPestanaActiva = 40;

const std::string& texto(int n) { return app::texto_idioma(n); }

// The success flag of the reading is dropped, so the caller cannot tell a number read from the
// default. It suits only values where falling back in silence is acceptable.
double real_defecto(std::string_view txt, double defecto) {
  double valor = 0.0;
  bool ok = false;
  lee_real_defecto(txt, valor, ok, defecto);
  return valor;
}

// Message of the situation of page `indice` of the situation page controls.
int mensaje_situacion(int indice) {
  // Any index other than 1 or 2, a negative one included, falls through to the top flange, so a
  // page control with no active page still gives a usable filter text.
  if (indice == 1) return kMensajeAlma;
  if (indice == 2) return kMensajeAlaInf;
  return kMensajeAlaSup;
}

}  // namespace

std::string texto_fijo(double x, int decimales) {
  std::string s = formatea_fijo(x, decimales);
  const char sep = separador_decimal_sistema();
  if (sep != '.')
    for (char& c : s)
      if (c == '.') c = sep;
  return s;
}

// ------------------------------------------------------------------------------------------------
// Construction

TFrameUnionesSoldFr::TFrameUnionesSoldFr() {
  Name = "FrameUnionesSoldFr";
  SetBounds(0, 0, 1000, 700);

  // Tables and their data sources.
  ClientDataSet1 = crea_tabla_soldadas(*this, "ClientDataSet1",
                                       {"Cordon", "y0 [mm]", "z0 [mm]", "yf [mm]", "zf [mm]",
                                        "Simetria", "e [mm]", "alpha", "L [mm]", "a [mm]"},
                                       {"Cordon"});
  // One table holds the lateral seams of the three situations. LTDBGrid1, LTDBGrid2 and LTDBGrid3
  // read it through DataSourceLat1, and a filter on Situacion leaves in view those of the open
  // page. The filter and the current record are thus shared by the three grids.
  ClientDataSetLat1 = crea_tabla_soldadas(
      *this, "ClientDataSetLat1",
      {"Cordon", "Situacion", "xi [mm]", "yi [mm]", "zi [mm]", "xf [mm]", "yf [mm]", "zf [mm]",
       "Simetria", "e [mm]", "beta", "gamma", "L [mm]", "a [mm]", "SitInteger"},
      {"SitInteger"});
  ClientDataSet2 = crea_tabla_soldadas(*this, "ClientDataSet2", {"Propiedad", "Valor"});
  LTClientDataSet2 = crea_tabla_soldadas(*this, "LTClientDataSet2", {"Propiedad", "Valor"});
  const std::vector<const char*> material = {"fy [MPa]", "fu [MPa]", "beta,W", "Gamma,M2"};
  ClientDataSet5 = crea_tabla_soldadas(*this, "ClientDataSet5", material);
  ClientDataSetLT5 = crea_tabla_soldadas(*this, "ClientDataSetLT5", material);
  const std::vector<const char*> fuerzas = {"Nsd [kN]", "My,Sd [kNm]", "Vz,Sd [kN]"};
  ClientDataSet4 = crea_tabla_soldadas(*this, "ClientDataSet4", fuerzas);
  ClientDataSetLT4 = crea_tabla_soldadas(*this, "ClientDataSetLT4", fuerzas);
  const std::vector<const char*> resultados = {
      "Cordon",         "Sigma,zi [MPa]", "Sigma,zf [MPa]",   "Tau [MPa]",
      "Von Mises [MPa]", "ok?",           "z,crit VM [mm]",   "n (z,crit) [MPa]",
      "t Perp (z,crit) [MPa]", "t Par (z,crit) [MPa]"};
  // The results of one check go into one table that two grids show side by side, each with its own
  // part of the columns; InicializaFrame makes that split.
  ClientDataSet3 = crea_tabla_soldadas(*this, "ClientDataSet3", resultados, {"Cordon"});
  ClientDataSetLT3 = crea_tabla_soldadas(*this, "ClientDataSetLT3", resultados, {"Cordon"});

  // The sources take their tables by reference, so they can only be made once the tables above
  // exist; the grids below need the sources in turn.
  DataSource1 = crea_fuente(*this, "DataSource1", ClientDataSet1);
  DataSourceLat1 = crea_fuente(*this, "DataSourceLat1", ClientDataSetLat1);
  DataSource2 = crea_fuente(*this, "DataSource2", ClientDataSet2);
  LTDataSource2 = crea_fuente(*this, "LTDataSource2", LTClientDataSet2);
  DataSource5 = crea_fuente(*this, "DataSource5", ClientDataSet5);
  DataSourceLT5 = crea_fuente(*this, "DataSourceLT5", ClientDataSetLT5);
  DataSource4 = crea_fuente(*this, "DataSource4", ClientDataSet4);
  DataSourceLT4 = crea_fuente(*this, "DataSourceLT4", ClientDataSetLT4);
  DataSource3 = crea_fuente(*this, "DataSource3", ClientDataSet3);
  DataSourceLT3 = crea_fuente(*this, "DataSourceLT3", ClientDataSetLT3);

  // Pages.
  PageControl1 = crea<ui::PageControl>("PageControl1", nullptr, 0, 0, 1000, 700);
  PageControl1->MultiLine = true;
  FRGeometria1 = crea_pagina(*this, "FRGeometria1", PageControl1, "FR: Geometría", 2);
  FRCalculo1 = crea_pagina(*this, "FRCalculo1", PageControl1, "FR: Cálculo", 2);
  LTGeometria1 = crea_pagina(*this, "LTGeometria1", PageControl1, "LAT: Geometría", 2);
  LTCalculo1 = crea_pagina(*this, "LTCalculo1", PageControl1, "LAT: Cálculo", 2);

  // "FR: Geometría".
  ToolBarFR1 = crea<ui::ToolBar>("ToolBarFR1", FRGeometria1, 0, 0, 960, 29);
  ToolButtonSoldFRTipo1 = crea_boton(*this, "ToolButtonSoldFRTipo1", ToolBarFR1, 0, 202);
  ToolButton1 = crea_boton(*this, "ToolButton1", ToolBarFR1, 1, 120);
  ToolButton2 = crea_boton(*this, "ToolButton2", ToolBarFR1, 2, 121);
  ToolButton3 = crea_boton(*this, "ToolButton3", ToolBarFR1, 3, 122);
  DBGrid1 = crea_rejilla(*this, "DBGrid1", FRGeometria1, 0, 29, 720, 180, DataSource1, 209, 3);
  Image1 = crea_imagen(*this, "Image1", FRGeometria1, 0, 215, 300, 300, 86);
  ComboBoxEx1 = crea<ui::ComboBoxEx>("ComboBoxEx1", FRGeometria1, 310, 215, 145, 22);
  ComboBoxEx1->Text = "EN 10025-2";
  InputAcerosAEComboBoxEx1 =
      crea<ui::ComboBoxEx>("InputAcerosAEComboBoxEx1", FRGeometria1, 460, 215, 145, 22);
  InputAcerosAEComboBoxEx1->Text = "S 235";
  DBGrid2 = crea_rejilla(*this, "DBGrid2", FRGeometria1, 310, 245, 220, 150, DataSource2, 208, 3);
  DBGrid5 = crea_rejilla(*this, "DBGrid5", FRGeometria1, 310, 400, 300, 45, DataSource5, 207, 3);
  CheckBoxNum1 = crea<ui::CheckBox>("CheckBoxNum1", FRGeometria1, 310, 450, 150, 17);
  CheckBoxNum1->Caption = "Mostrar Numeración";

  // "FR: Cálculo".
  ToolBarFR2 = crea<ui::ToolBar>("ToolBarFR2", FRCalculo1, 0, 0, 960, 29);
  ToolButton4 = crea_boton(*this, "ToolButton4", ToolBarFR2, 0, 117);
  DBGrid4 = crea_rejilla(*this, "DBGrid4", FRCalculo1, 0, 29, 320, 45, DataSource4, 42, 3);
  DBGrid3 = crea_rejilla(*this, "DBGrid3", FRCalculo1, 0, 80, 480, 150, DataSource3, 212, 3);
  // It shows the same source as DBGrid3, so moving to another seam in one grid moves the other.
  DBGrid6 = crea_rejilla(*this, "DBGrid6", FRCalculo1, 480, 80, 480, 150, DataSource3, 213, 3);
  PanelBaseImgELU1 = crea<ui::Panel>("PanelBaseImgELU1", FRCalculo1, 0, 235, 900, 300);
  PanelELUN2 = crea<ui::Panel>("PanelELUN2", PanelBaseImgELU1, 0, 0, 300, 300);
  PanelELUN3 = crea<ui::Panel>("PanelELUN3", PanelBaseImgELU1, 300, 0, 300, 300);
  PanelELUN4 = crea<ui::Panel>("PanelELUN4", PanelBaseImgELU1, 600, 0, 300, 300);
  ImageELUN1 = crea_imagen(*this, "ImageELUN1", PanelELUN2, 0, 0, 300, 300, 209);
  ImageELUN2 = crea_imagen(*this, "ImageELUN2", PanelELUN3, 0, 0, 300, 300, 210);
  ImageELUN3 = crea_imagen(*this, "ImageELUN3", PanelELUN4, 0, 0, 300, 300, 211);
  // The pictures fill their panels, so when InicializaFrame shares out the base panel's width they
  // follow without being sized themselves.
  for (ui::Image* i : {ImageELUN1, ImageELUN2, ImageELUN3}) i->Align = ui::Alineacion::alClient;
  LabeledEditELU3 = crea_edit(*this, "LabeledEditELU3", FRCalculo1, 0, 555, "z [mm]");
  LabeledEditELU4 = crea_edit(*this, "LabeledEditELU4", FRCalculo1, 90, 555, "Sigma [MPa]");
  LabeledEditELU5 = crea_edit(*this, "LabeledEditELU5", FRCalculo1, 180, 555, "Tau [MPa]");
  StaticText1 = crea<ui::Label>("StaticText1", FRCalculo1, 280, 555, 600, 17);

  // "LAT: Geometría".
  ToolBarLT1 = crea<ui::ToolBar>("ToolBarLT1", LTGeometria1, 0, 0, 960, 29);
  ToolButton10 = crea_boton(*this, "ToolButton10", ToolBarLT1, 0, 202);
  ToolButton18 = crea_boton(*this, "ToolButton18", ToolBarLT1, 1, 203);
  ToolButton19 = crea_boton(*this, "ToolButton19", ToolBarLT1, 2, 204);
  ToolButton20 = crea_boton(*this, "ToolButton20", ToolBarLT1, 3, 205);
  ToolButton21 = crea_boton(*this, "ToolButton21", ToolBarLT1, 4, 206);
  ToolButton8 = crea_boton(*this, "ToolButton8", ToolBarLT1, 5, 122);
  // The page order here is a code used elsewhere: 0 top flange, 1 web, 2 bottom flange. It must
  // match the pages of PageControl3, the SitInteger values written for new seams,
  // mensaje_situacion and the grid array in exige_cordones_laterales. Reordering the pages means
  // changing them all.
  PageControl2 = crea<ui::PageControl>("PageControl2", LTGeometria1, 0, 29, 720, 230);
  SLTabSheet1_ = crea_pagina(*this, "SLTabSheet1_", PageControl2, "Ala Sup.");
  SLTabSheet2_ = crea_pagina(*this, "SLTabSheet2_", PageControl2, "Alma");
  SLTabSheet3_ = crea_pagina(*this, "SLTabSheet3_", PageControl2, "Ala Inf.");
  // Seam tool bars of the three situations: append, delete.
  auto* barra_sup = crea<ui::ToolBar>("ToolBarLT3", SLTabSheet1_, 0, 0, 700, 29);
  ToolButton5 = crea_boton(*this, "ToolButton5", barra_sup, 0, 120);
  ToolButton7 = crea_boton(*this, "ToolButton7", barra_sup, 1, 121);
  auto* barra_alma = crea<ui::ToolBar>("ToolBarLT4", SLTabSheet2_, 0, 0, 700, 29);
  ToolButton15 = crea_boton(*this, "ToolButton15", barra_alma, 0);
  ToolButton16 = crea_boton(*this, "ToolButton16", barra_alma, 1);
  auto* barra_inf = crea<ui::ToolBar>("ToolBarLT5", SLTabSheet3_, 0, 0, 700, 29);
  ToolButton11 = crea_boton(*this, "ToolButton11", barra_inf, 0);
  ToolButton12 = crea_boton(*this, "ToolButton12", barra_inf, 1);
  LTDBGrid1 =
      crea_rejilla(*this, "LTDBGrid1", SLTabSheet1_, 0, 29, 700, 140, DataSourceLat1, 209, 0);
  LTDBGrid2 =
      crea_rejilla(*this, "LTDBGrid2", SLTabSheet2_, 0, 29, 700, 170, DataSourceLat1, 0, 0);
  LTDBGrid3 =
      crea_rejilla(*this, "LTDBGrid3", SLTabSheet3_, 0, 29, 700, 140, DataSourceLat1, 0, 3);
  // Only the flange pages have an ordinate edit, since the seams of a flange share one z. Web
  // seams carry their own start and end ordinates in the grid.
  LabeledEdit1 = crea_edit(*this, "LabeledEdit1", SLTabSheet1_, 0, 180, "z,TF [mm]");
  LabeledEdit3 = crea_edit(*this, "LabeledEdit3", SLTabSheet3_, 0, 180, "z,BF [mm]");
  PageControl3 = crea<ui::PageControl>("PageControl3", LTGeometria1, 0, 265, 320, 320);
  SLTabSheet1 = crea_pagina(*this, "SLTabSheet1", PageControl3, "Ala Sup.");
  SLTabSheet2 = crea_pagina(*this, "SLTabSheet2", PageControl3, "Alma");
  SLTabSheet3 = crea_pagina(*this, "SLTabSheet3", PageControl3, "Ala Inf.");
  LTImage1 = crea_imagen(*this, "LTImage1", SLTabSheet1, 0, 0, 300, 290, 86);
  LTImage2 = crea_imagen(*this, "LTImage2", SLTabSheet2, 0, 0, 300, 290, 86);
  LTImage3 = crea_imagen(*this, "LTImage3", SLTabSheet3, 0, 0, 300, 290, 86);
  ComboBoxEx2 = crea<ui::ComboBoxEx>("ComboBoxEx2", LTGeometria1, 330, 265, 145, 22);
  ComboBoxEx2->Text = "EN 10025-2";
  LTComboBoxEx3 = crea<ui::ComboBoxEx>("LTComboBoxEx3", LTGeometria1, 480, 265, 145, 22);
  LTComboBoxEx3->Text = "S 235";
  LTDBGrid2_ =
      crea_rejilla(*this, "LTDBGrid2_", LTGeometria1, 330, 295, 220, 170, LTDataSource2, 208, 3);
  LTDBGrid5 =
      crea_rejilla(*this, "LTDBGrid5", LTGeometria1, 330, 470, 300, 45, DataSourceLT5, 207, 3);
  CheckBoxNum2 = crea<ui::CheckBox>("CheckBoxNum2", LTGeometria1, 330, 520, 150, 17);
  CheckBoxNum2->Caption = "Mostrar Numeración";

  // "LAT: Cálculo".
  ToolBarLT2 = crea<ui::ToolBar>("ToolBarLT2", LTCalculo1, 0, 0, 960, 29);
  ToolButtonLT4 = crea_boton(*this, "ToolButtonLT4", ToolBarLT2, 0, 117);
  DBGridLT5 = crea_rejilla(*this, "DBGridLT5", LTCalculo1, 0, 29, 320, 45, DataSourceLT4, 42, 0);
  DBGridLT6 =
      crea_rejilla(*this, "DBGridLT6", LTCalculo1, 0, 80, 480, 150, DataSourceLT3, 212, 0);
  DBGridLT3 =
      crea_rejilla(*this, "DBGridLT3", LTCalculo1, 480, 80, 480, 150, DataSourceLT3, 213, 0);
  PanelBaseImageELULT1 = crea<ui::Panel>("PanelBaseImageELULT1", LTCalculo1, 0, 235, 900, 300);
  PanelELUNLT2 = crea<ui::Panel>("PanelELUNLT2", PanelBaseImageELULT1, 0, 0, 300, 300);
  PanelELUNLT3 = crea<ui::Panel>("PanelELUNLT3", PanelBaseImageELULT1, 300, 0, 300, 300);
  PanelELUNLT4 = crea<ui::Panel>("PanelELUNLT4", PanelBaseImageELULT1, 600, 0, 300, 300);
  // The mouse handler tells these three apart by pointer: ImageELUNLT2 is read with the sigma
  // diagram, ImageELUNLT3 with the tau diagram, and the remaining one as a view of the weld.
  // Drawing something else in one of them would give wrong read-outs.
  ImageELUNLT1 = crea_imagen(*this, "ImageELUNLT1", PanelELUNLT2, 0, 0, 300, 300, 210);
  ImageELUNLT2 = crea_imagen(*this, "ImageELUNLT2", PanelELUNLT3, 0, 0, 300, 300, 211);
  ImageELUNLT3 = crea_imagen(*this, "ImageELUNLT3", PanelELUNLT4, 0, 0, 300, 300, 209);
  for (ui::Image* i : {ImageELUNLT1, ImageELUNLT2, ImageELUNLT3})
    i->Align = ui::Alineacion::alClient;
  LabeledEditELULT3 = crea_edit(*this, "LabeledEditELULT3", LTCalculo1, 0, 555, "z [mm]");
  LabeledEditELULT4 = crea_edit(*this, "LabeledEditELULT4", LTCalculo1, 90, 555, "Sigma [MPa]");
  LabeledEditELULT5 = crea_edit(*this, "LabeledEditELULT5", LTCalculo1, 180, 555, "Tau [MPa]");
  StaticTextLT1 = crea<ui::Label>("StaticTextLT1", LTCalculo1, 280, 555, 600, 17);

  // The pages are chosen before the handlers are attached below, so nothing done up to here can
  // run them on a frame that is only half built. The combo texts set above gain from the same
  // order.
  PageControl1->SetActivePageIndex(0);
  PageControl2->SetActivePageIndex(0);
  PageControl3->SetActivePageIndex(0);

  // Events.
  ToolButtonSoldFRTipo1->OnClick = [this] { ToolButtonSoldFRTipo1Click(); };
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  ToolButton2->OnClick = [this] { ToolButton2Click(); };
  ToolButton3->OnClick = [this] { ToolButton3Click(); };
  ToolButton4->OnClick = [this] { ToolButton4Click(); };
  ToolButton5->OnClick = [this] { ToolButton5Click(); };
  ToolButton7->OnClick = [this] { ToolButton7Click(); };
  ToolButton8->OnClick = [this] { ToolButton8Click(); };
  ToolButton10->OnClick = [this] { ToolButton10Click(); };
  ToolButton11->OnClick = [this] { ToolButton11Click(); };
  ToolButton12->OnClick = [this] { ToolButton12Click(); };
  ToolButton15->OnClick = [this] { ToolButton15Click(); };
  ToolButton16->OnClick = [this] { ToolButton16Click(); };
  ToolButton18->OnClick = [this] { ToolButton18Click(); };
  ToolButton19->OnClick = [this] { ToolButton19Click(); };
  ToolButton20->OnClick = [this] { ToolButton20Click(); };
  ToolButton21->OnClick = [this] { ToolButton21Click(); };
  ToolButtonLT4->OnClick = [this] { ToolButtonLT4Click(); };
  // Switching the numbering runs the whole update, not just a redraw: the grid is read again,
  // pending edits are applied, and a refused cell stops it just as the update button would.
  CheckBoxNum1->OnClick = [this] { ToolButton3Click(); };
  CheckBoxNum2->OnClick = [this] { ToolButton8Click(); };
  PageControl1->OnChange = [this] { PageControl1Change(); };
  PageControl2->OnChange = [this] { PageControl2Change(); };
  PageControl3->OnChange = [this] { PageControl3Change(); };
  LabeledEdit1->OnChange = [this] { LabeledEdit1Change(); };
  LabeledEdit3->OnChange = [this] { LabeledEdit3Change(); };
  ComboBoxEx1->OnChange = [this] { ComboBoxEx1Change(); };
  ComboBoxEx2->OnChange = [this] { ComboBoxEx2Change(); };
  InputAcerosAEComboBoxEx1->OnChange = [this] { InputAcerosAEComboBoxEx1Change(); };
  LTComboBoxEx3->OnChange = [this] { LTComboBoxEx3Change(); };
  // The pointer i is captured by value because the loop variable is gone by the time the mouse
  // moves. The handler then receives the very picture the pointer is over.
  for (ui::Image* i : {ImageELUN1, ImageELUN2, ImageELUN3})
    i->OnMouseMove = [this, i](ui::EstadoTeclas, int x, int y) { ImageELUNMouseMove(*i, x, y); };
  for (ui::Image* i : {ImageELUNLT1, ImageELUNLT2, ImageELUNLT3})
    i->OnMouseMove = [this, i](ui::EstadoTeclas, int x, int y) {
      ImageELUNLTMouseMove(*i, x, y);
    };
}

// The global is cleared only if it still points to this frame; if another frame has been
// registered meanwhile, its pointer is left alone.
TFrameUnionesSoldFr::~TFrameUnionesSoldFr() {
  if (FrameUnionesSoldadas == this) FrameUnionesSoldadas = nullptr;
}

// ------------------------------------------------------------------------------------------------
// Texts and layout

void TFrameUnionesSoldFr::AplicaTitulosRejillas() {
  const std::string& archivo = app::ArchivoTextos;
  lee_tabla_a_dbgrid(archivo, "[TFrameUnionesSoldFr.DBGrid1]", *DBGrid1);
  lee_tabla_a_dbgrid(archivo, "[TFrameUnionesSoldFr.DBGrid2]", *DBGrid2);
  lee_tabla_a_dbgrid(archivo, "[TFrameUnionesSoldFr.DBGrid3]", *DBGrid3);
  // DBGrid6 takes the titles of DBGrid3 because both show the same results table; a column added
  // there needs its title in that one section. The three lateral seam grids share the section of
  // LTDBGrid1 for the same reason.
  lee_tabla_a_dbgrid(archivo, "[TFrameUnionesSoldFr.DBGrid3]", *DBGrid6);
  for (ui::DBGrid* g : {LTDBGrid1, LTDBGrid2, LTDBGrid3})
    lee_tabla_a_dbgrid(archivo, "[TFrameUnionesSoldFr.LTDBGrid1]", *g);
}

// Meant to run once the controls exist: it lays out the panels, formats the grids by column
// position and puts the texts on the buttons. The column numbers follow the field order of the
// tables made in the constructor, so inserting a field there shifts the lists used here.
void TFrameUnionesSoldFr::InicializaFrame() {
  reparte_paneles(*PanelBaseImgELU1, *PanelELUN2, *PanelELUN3, *PanelELUN4);
  reparte_paneles(*PanelBaseImageELULT1, *PanelELUNLT2, *PanelELUNLT3, *PanelELUNLT4);
  PageControl1->SetActivePageIndex(0);

  using ui::AlineacionTexto;
  formatea_rejilla(*DBGrid1, 70, AlineacionTexto::taCenter);
  colorea_columnas_rejilla({}, {0, 1, 3, 4}, *DBGrid1);
  // Column 5 is Simetria, counting Cordon as 0. The test keeps the access within range if the grid
  // has fewer columns.
  if (DBGrid1->Columns.Count() > 5) {
    ui::Cadenas& lista = DBGrid1->Columns[5].PickList;
    // The list is emptied before it is filled, so a second call does not repeat the two answers.
    lista.Clear();
    lista.Add(texto(kMensajeSi));
    lista.Add(texto(kMensajeNo));
  }

  formatea_rejilla(*DBGrid2, 70, AlineacionTexto::taLeftJustify);
  // Column 1 holds the values of the properties: it gets more width and is aligned to the right,
  // unlike the names beside it. It is set after formatea_rejilla, which handles the grid as a
  // whole.
  if (DBGrid2->Columns.Count() > 1) {
    DBGrid2->Columns[1].Width = 120;
    DBGrid2->Columns[1].Alignment = AlineacionTexto::taRightJustify;
  }
  colorea_columnas_rejilla({}, {0, 1}, *DBGrid2);

  // The two halves of the results pair up crosswise: the lateral counterpart of DBGrid3 is
  // DBGridLT6, and that of DBGrid6 is DBGridLT3. Likewise DBGridLT5 goes with DBGrid4 for the
  // forces. Go by these loops, not by the numbers in the names.
  for (ui::DBGrid* g : {DBGrid3, DBGridLT6}) formatea_resultados(*g, rango(4, 11), false);
  for (ui::DBGrid* g : {DBGrid6, DBGridLT3}) formatea_resultados(*g, rango(1, 3), true);
  for (ui::DBGrid* g : {DBGrid4, DBGridLT5})
    formatea_rejilla(*g, 100, AlineacionTexto::taRightJustify);
  for (ui::DBGrid* g : {DBGrid5, LTDBGrid5}) {
    formatea_rejilla(*g, 70, AlineacionTexto::taRightJustify);
    colorea_columnas_rejilla({}, rango(0, 3), *g);
  }
  colorea_columnas_rejilla({}, todas(*LTDBGrid5), *LTDBGrid5);

  for (ui::DBGrid* g : {LTDBGrid1, LTDBGrid3})
    formatea_lateral(*g, {0, 1, 3, 4, 5, 6, 7, 10}, {1, 4, 7, 10, 14}, {2, 8, 9, 11, 12, 13});
  // The web needs lists of its own because its seams run along z. Its second list names yi, yf,
  // Simetria, e and gamma where that of the flange grids names zi, zf and beta; Situacion and
  // SitInteger are in both.
  formatea_lateral(*LTDBGrid2, {0, 1, 5, 6, 7, 8, 9, 11}, {1, 3, 6, 8, 9, 11, 14},
                   {2, 4, 10, 12, 13});
  colorea_columnas_rejilla({}, todas(*LTDBGrid2_), *LTDBGrid2_);

  AplicaTextosBotones();
  MarcaPestanas();
}

// Works in two passes over the frame's controls: the first takes captions and hints from the joint
// messages, the second lets a button without a caption show its hint. The second depends on the
// hints of the first, so the passes cannot be swapped.
void TFrameUnionesSoldFr::AplicaTextosBotones() {
  for (const auto& c : controles_propios()) {
    if (c->tipo() != ui::Tipo::ToolButton) continue;
    if (c->HelpContext != 0) c->Caption = app::MensajesUniones[c->HelpContext];
    if (!c->HelpKeyword.empty()) {
      int n = 0;
      bool ok = false;
      // HelpKeyword holds the message number as text. If it does not read as an integer, the
      // button keeps the hint it had.
      lee_entero_flag(c->HelpKeyword, n, ok);
      if (ok) c->Hint = app::MensajesUniones[n];
    }
  }
  // The buttons carry no pictures: each shows its hint as its caption, wide enough for it.
  for (const auto& c : controles_propios()) {
    if (c->tipo() == ui::Tipo::ToolBar) static_cast<ui::ToolBar*>(c.get())->ShowCaptions = true;
    // Buttons that already have a caption, or have no hint to show, keep their caption and width.
    if (c->tipo() != ui::Tipo::ToolButton || !c->Caption.empty() || c->Hint.empty()) continue;
    c->Caption = c->Hint;
    // The width is 7 pixels per character plus 12 of margin: a hint of 10 characters gives 12 + 70
    // = 82.
    c->Width = 12 + 7 * longitud(c->Caption);
  }
}

// Puts the ordinary image on the tabs of the main page control, the open one included, so
// PageControl1Change calls it before marking the active page.
void TFrameUnionesSoldFr::MarcaPestanas() {
  for (const auto& c : controles_propios()) {
    if (c->tipo() != ui::Tipo::TabSheet) continue;
    const ui::Control* padre = c->Parent();
    // The parent is checked by name, which leaves out the tabs of the situation page controls
    // nested inside. Renaming PageControl1 would make this method do nothing.
    if (padre != nullptr && padre->Name == "PageControl1")
      static_cast<ui::TabSheet*>(c.get())->ImageIndex = kPestanaSoldadas;
  }
}

// ------------------------------------------------------------------------------------------------
// Standard weld types

namespace {

// Shows only the lateral seams of the situation of page `indice`.
void filtra_situacion(ui::DataSet& tabla, int indice) {
  // Filtering is switched off while the condition changes and on again afterwards, so the table is
  // never shown under a half-changed filter. The condition compares the situation's interface
  // text, so the rows must have been written with that same text or they drop out of view.
  tabla.SetFiltered(false);
  tabla.SetFilter("Situacion='" + texto(mensaje_situacion(indice)) + "'");
  tabla.SetFiltered(true);
}

}  // namespace

// Both weld objects exist from the first load of either kind.
static void crea_soldaduras(TFrameUnionesSoldFr& m) {
  // Objects that already exist are kept, so the handlers can call this freely before using a weld
  // without losing its seams.
  if (!m.SoldaduraFrontal) m.SoldaduraFrontal = std::make_unique<TSoldaduraFr>();
  if (!m.SoldaduraLateral) m.SoldaduraLateral = std::make_unique<TSoldaduraLat>();
}

// Data goes from the weld to the screen: seams to the table, then the picture and the properties.
// The rows are remembered right after they are written, because CordonesFrontalesSinAplicar is
// later asked whether the grid holds edits not yet applied.
static void muestra_frontal(TFrameUnionesSoldFr& m) {
  TSoldaduraFr& s = *m.SoldaduraFrontal;
  s.MuestraCordones(*m.ClientDataSet1, texto(kMensajeSi), texto(kMensajeNo));
  m.RecuerdaCordonesFrontales();
  DibujaSoldadura(s, *m.Image1, m.CheckBoxNum1->Checked);
  s.MuestraPropiedades(*m.ClientDataSet2);
}

static void muestra_lateral(TFrameUnionesSoldFr& m) {
  TSoldaduraLat& s = *m.SoldaduraLateral;
  s.MuestraCordones(*m.ClientDataSetLat1, texto(kMensajeSi), texto(kMensajeNo),
                    texto(kMensajeAlaSup), texto(kMensajeAlma), texto(kMensajeAlaInf));
  // The filter is set again once the rows are in the table, for the page open at that moment. A
  // caller that wants another situation shown must therefore change the page before calling.
  filtra_situacion(*m.ClientDataSetLat1, m.PageControl2->ActivePageIndex());
  m.RecuerdaCordonesLaterales();
  DibujaSoldadura(s, *m.LTImage1, *m.LTImage2, *m.LTImage3, m.CheckBoxNum2->Checked);
  s.MuestraPropiedades(*m.LTClientDataSet2);
}

// A weld type loaded replaces the seams: the results of the former ones go with them.
void TFrameUnionesSoldFr::CargaSoldaduraFrontal() {
  crea_soldaduras(*this);
  SoldaduraFrontal->LeeSoldaduraTipo();
  BorraResultadosFrontales();
  muestra_frontal(*this);
}

// The header names the section the weld type is read from. Unlike the frontal load, this one also
// has to refresh the two flange ordinates, which live in edits outside the table.
void TFrameUnionesSoldFr::CargaSoldaduraLateral(const std::string& cabecera) {
  crea_soldaduras(*this);
  SoldaduraLateral->LeeSoldaduraTipo(cabecera);
  BorraResultadosLaterales();
  // ToolButton8Click takes zTF and zBF back from these edits, so they must follow the weld just
  // loaded. Left as they were, the next update would give the new seams the flange positions of
  // the former weld.
  LabeledEdit1->Text = texto_fijo(SoldaduraLateral->zTF, 1);
  LabeledEdit3->Text = texto_fijo(SoldaduraLateral->zBF, 1);
  muestra_lateral(*this);
}

// ------------------------------------------------------------------------------------------------
// Steel

void TFrameUnionesSoldFr::AsignaNormaAcero(ui::DataSet& tabla_aceros, bool& actualizando,
                                           ui::ComboBoxEx& norma, ui::ComboBoxEx& grado) {
  app::lee_tipos_acero(CarpetaPrograma, norma.Text, tabla_aceros);
  std::vector<std::string> ductilidad;
  app::lee_requisitos_ductilidad(CarpetaPrograma, ductilidad);
  // The strain text is the third entry of the ductility list; with fewer entries it stays empty
  // and empty text is written to the rows.
  const std::string eps_uk = ductilidad.size() > 2 ? ductilidad[2] : std::string();
  // More than six fields are required because fields 5 and 6 are written in each row. A table that
  // is closed or narrower is left as it was read.
  if (tabla_aceros.Active() && tabla_aceros.FieldCount() > 6) {
    for (tabla_aceros.First(); !tabla_aceros.Eof(); tabla_aceros.Next()) {
      tabla_aceros.Edit();
      tabla_aceros.Fields[5].SetAsString(eps_uk);
      tabla_aceros.Fields[6].SetAsString("100");
      tabla_aceros.Post();
    }
  }
  // Refilling the grade list can raise the combo's change event. While this flag is set
  // AsignaAceroSoldadura returns at once, so no steel is assigned from a half-filled list. The
  // callers assign the steel themselves afterwards.
  actualizando = true;
  grado.Clear();
  llena_combo_con_campo("Denom", tabla_aceros, grado);
  actualizando = false;
}

// Fills the one-row material table from the chosen grade and gives the weld its fy and fvw. It
// takes the weld as a TSoldaduraFr, which the lateral weld can also be passed as, so both kinds
// share this path.
void TFrameUnionesSoldFr::AsignaAceroSoldadura(ui::DataSet& tabla_aceros, ui::DataSet& material,
                                               TSoldaduraFr& soldadura, ui::ComboBoxEx& grado) {
  if (Actualizando) return;
  // The table is emptied before the new row is added, so it holds a single row whatever number of
  // times the grade changes.
  material.EmptyDataSet();
  material.Append();
  // With no grade written, as can happen after the list is refilled, the first of the list is
  // taken; if the list is empty too, the defaults below apply.
  if (grado.Text.empty() && grado.Items.Count() > 0) grado.Text = grado.Items[0];

  // fy is the grade's number: "S 235" gives 235.
  TCampos palabras;
  int n = 0;
  // The words are counted from 1: "S 235" gives two words and palabras[2] is "235". A name in one
  // word, such as "S235", has no second word and ends with the default of 275.
  separa_campos(grado.Text, ' ', n, palabras);
  const double fy = real_defecto(n > 1 ? palabras[2] : std::string(), 275.0);
  soldadura.fy = fy;
  material.FieldByName("fy [MPa]").SetAsString(texto_fijo(fy, 0));

  // The table may reach this method with a filter of its own. It is kept here and put back after
  // the look-up, so the search for one grade does not change what the caller sees.
  const bool filtrada = tabla_aceros.Filtered();
  const std::string filtro = tabla_aceros.Filter();
  tabla_aceros.SetFilter("Denom='" + grado.Text + "'");
  tabla_aceros.SetFiltered(true);
  tabla_aceros.First();
  // The table holds the grades of the code in force (app::lee_tipos_acero): under the CTE the
  // grade, fy for t <= 16, 40 and 63 mm and fu, the fifth column; under the EN standards the
  // grade, fy and fu ("fu_40_MPa") for t <= 40 mm, then for t <= 80 mm.
  std::string fu_tabla;
  if (!tabla_aceros.Eof())
    fu_tabla = app::CodigoCTE != 0 && tabla_aceros.FieldCount() > 4
                   ? tabla_aceros.Fields[4].AsString()
                   : tabla_aceros.FieldByName("fu_40_MPa").AsString();
  // If the grade is not in the table the cell is left blank, and the weld then works with the
  // estimate made further down.
  material.FieldByName("fu [MPa]").SetAsString(fu_tabla);
  tabla_aceros.SetFiltered(false);
  if (filtrada) {
    tabla_aceros.SetFilter(filtro);
    tabla_aceros.SetFiltered(true);
  }

  // The factor is shown rounded to two decimals, but the strength below uses the full value.
  const double beta_w = calcula_beta_w_soldadura(fy);
  material.FieldByName("beta,W").SetAsString(texto_fijo(beta_w, 2));
  material.FieldByName("Gamma,M2").SetAsString(texto_fijo(app::GammaM2, 2));
  material.Post();

  // fu is read back from the cell just written, so the figure used is the one on screen. A blank
  // cell gives 1.1 times fy: for fy = 235 that is 258.5 MPa.
  const double fu = real_defecto(material.FieldByName("fu [MPa]").AsString(), 1.1 * fy);
  // For fu = 360 MPa, GammaM2 = 1.25 and beta_w = 0.8 this gives 360 / 1.25 / 0.8 = 360 MPa.
  soldadura.fvw = fu / app::GammaM2 / beta_w;
}

// ------------------------------------------------------------------------------------------------
// Handlers

void TFrameUnionesSoldFr::ToolButtonSoldFRTipo1Click() { CargaSoldaduraFrontal(); }

// Only the grid changes here. The weld, its picture and its properties keep the former seams until
// ToolButton3Click reads the table.
void TFrameUnionesSoldFr::ToolButton1Click() { anade_registro_numerado(*ClientDataSet1); }

void TFrameUnionesSoldFr::ToolButton2Click() { renumera_registros(*ClientDataSet1); }

// Empties a results table shown in a grid.
static void vacia_tabla(ui::DataSet& t) {
  // A cell still being edited is settled first, so the table is not emptied in the middle of an
  // edit.
  t.CheckBrowseMode();
  if (!t.IsEmpty()) t.EmptyDataSet();
}

// The table, the summary, the pictures and the read-outs are cleared together, so nothing of an
// old check stays beside newer seams. Clearing the pictures also silences the mouse handlers,
// which do nothing over an empty one.
static void borra_pagina_calculo(ui::DataSet& resultados, ui::Label& resumen,
                                 std::initializer_list<ui::Image*> imagenes,
                                 std::initializer_list<ui::LabeledEdit*> lecturas) {
  vacia_tabla(resultados);
  resumen.Caption.clear();
  for (ui::Image* i : imagenes) i->Picture.Clear();
  for (ui::LabeledEdit* e : lecturas) e->Text.clear();
}

void TFrameUnionesSoldFr::BorraResultadosFrontales() {
  borra_pagina_calculo(*ClientDataSet3, *StaticText1, {ImageELUN1, ImageELUN2, ImageELUN3},
                       {LabeledEditELU3, LabeledEditELU4, LabeledEditELU5});
}

void TFrameUnionesSoldFr::BorraResultadosLaterales() {
  borra_pagina_calculo(*ClientDataSetLT3, *StaticTextLT1,
                       {ImageELUNLT1, ImageELUNLT2, ImageELUNLT3},
                       {LabeledEditELULT3, LabeledEditELULT4, LabeledEditELULT5});
  // These diagrams are what the mouse handler searches for the nearest seam point. They belong to
  // the pictures just cleared and are reset with them.
  DiagramaSigmaLateral = {};
  DiagramaTauLateral = {};
}

// Every typed cell of the frontal seams, before the weld takes them: a refused one is shown
// current in its grid, named by its column and row, and the weld's results are cleared.
static void exige_cordones_frontales(TFrameUnionesSoldFr& m) {
  // If no cell is refused, only the mark left by an earlier refusal is removed. Otherwise the
  // results are cleared first, because reading the cell again at the end raises the refusal and
  // nothing after it would run.
  ui::DataSet& t = *m.ClientDataSet1;
  const std::string si = texto(kMensajeSi);
  ui::Marca registro;
  CeldaCordon celda;
  if (!busca_celda_rechazada(t, [&si](ui::DataSet& d) { return celdas_frontal(d, si); },
                             registro, celda)) {
    ui::desmarca_campo(*m.DBGrid1);
    return;
  }
  vacia_tabla(*m.ClientDataSet2);
  m.BorraResultadosFrontales();
  // The cell is read from the current record, so the table has to stand on the refused seam before
  // that call.
  t.GotoBookmark(registro);
  ui::lee_celda_tabla(*m.DBGrid1, celda.campo, celda.admite);
}

// The same for the lateral seams: the refused seam's situation page is shown, its grid marked.
static void exige_cordones_laterales(TFrameUnionesSoldFr& m) {
  ui::DataSet& t = *m.ClientDataSetLat1;
  const std::string si = texto(kMensajeSi);
  ui::Marca registro;
  CeldaCordon celda;
  if (!busca_celda_rechazada(t, [&si](ui::DataSet& d) { return celdas_lateral(d, si); },
                             registro, celda)) {
    for (ui::DBGrid* g : {m.LTDBGrid1, m.LTDBGrid2, m.LTDBGrid3}) ui::desmarca_campo(*g);
    return;
  }
  vacia_tabla(*m.LTClientDataSet2);
  m.BorraResultadosLaterales();
  // The refused seam may belong to a situation that is not on show. The filter is lifted so the
  // bookmark can be reached, the seam's code gives its page, and both page controls turn to it.
  // For a web seam refused while the top flange is open, pagina is 1 and LTDBGrid2 gets the mark.
  t.SetFiltered(false);
  t.GotoBookmark(registro);
  int pagina = situacion_cordon(t);
  // A code outside 0 to 2 is shown on the top-flange page; pagina also indexes the array of three
  // grids below, so it must stay in range.
  if (pagina < 0 || pagina > 2) pagina = 0;
  m.PageControl2->SetActivePageIndex(pagina);
  m.PageControl3->SetActivePageIndex(pagina);
  filtra_situacion(t, pagina);
  // Setting the filter can move the current record, so the bookmark is applied a second time.
  // Without it another seam of the page could be read and marked.
  t.GotoBookmark(registro);
  ui::DBGrid* rejillas[] = {m.LTDBGrid1, m.LTDBGrid2, m.LTDBGrid3};
  ui::lee_celda_tabla(*rejillas[pagina], celda.campo, celda.admite);
}

// The order matters: the cells are checked before anything reaches the weld, so a refusal leaves
// it untouched. Pending edits are asked about before muestra_frontal, which records the rows anew.
// The steel is set before the seams are read, and the grid is then rewritten from the weld.
void TFrameUnionesSoldFr::ToolButton3Click() {
  crea_soldaduras(*this);
  exige_cordones_frontales(*this);
  // Edits applied change the seams: the results of the former ones no longer hold.
  if (CordonesFrontalesSinAplicar()) BorraResultadosFrontales();
  // Without a steel table the weld keeps the strengths it has and only the seams are updated.
  if (TablaAcerosFrontal != nullptr)
    AsignaAceroSoldadura(*TablaAcerosFrontal, *ClientDataSet5, *SoldaduraFrontal,
                         *InputAcerosAEComboBoxEx1);
  SoldaduraFrontal->LeeCordones(texto(kMensajeSi), *ClientDataSet1);
  muestra_frontal(*this);
}

// A flange ordinate typed in its edit (mm, either sign, within kCotaSoldadura), refused naming the
// edit by its label.
static double lee_cota(ui::LabeledEdit& edit) {
  return ui::lee_campo(edit, ui::nombre_campo(edit.EditLabel.Caption),
                       ui::Admite::cualquiera(kCotaSoldadura));
}

void TFrameUnionesSoldFr::ToolButton8Click() {
  crea_soldaduras(*this);
  // A flange ordinate refused is refused as a seam cell is: the properties and results go.
  double z_sup = 0.0, z_inf = 0.0;
  // Both ordinates are read into local variables, so if the second is refused the first has not
  // reached the weld either. The exception is passed on after the clearing, so the user still gets
  // the message naming the edit.
  try {
    z_sup = lee_cota(*LabeledEdit1);
    z_inf = lee_cota(*LabeledEdit3);
  } catch (const ui::CampoRechazado&) {
    vacia_tabla(*LTClientDataSet2);
    BorraResultadosLaterales();
    throw;
  }
  exige_cordones_laterales(*this);
  // Only edits in the grid are asked about here. A new flange ordinate has already cleared the
  // results while it was being typed, in LabeledEdit1Change or LabeledEdit3Change.
  if (CordonesLateralesSinAplicar()) BorraResultadosLaterales();
  // The ordinates are stored only now that the seam cells have passed as well, and before
  // LeeCordones reads the rows.
  SoldaduraLateral->zTF = z_sup;
  SoldaduraLateral->zBF = z_inf;
  if (TablaAcerosLateral != nullptr) {
    AsignaAceroSoldadura(*TablaAcerosLateral, *ClientDataSetLT5, *SoldaduraLateral,
                         *LTComboBoxEx3);
    LTDBGrid5->Refresh();
  }
  SoldaduraLateral->LeeCordones(texto(kMensajeSi), *ClientDataSetLat1);
  muestra_lateral(*this);
}

namespace {

// Renames the seams shown after their situation and appends one more of it.
void anade_cordon_lateral(ui::DataSet& tabla, const char* sufijo, int mensaje, int codigo) {
  // The new record is still open for editing after this call: the two fields below are filled in
  // it and Post closes it. Both must be set before Post, since a row whose Situacion does not
  // match the filter would vanish from the page.
  renombra_registros_numerados(tabla, "", sufijo);
  tabla.FieldByName("Situacion").SetAsString(texto(mensaje));
  // The weld object takes a seam's situation from its code: without it a new web or bottom-flange
  // seam would be read back as a top-flange one.
  tabla.FieldByName("SitInteger").SetAsInteger(codigo);
  tabla.Post();
}

}  // namespace

// The suffix, the text and the code must name the same situation: -TF with 0 here, -W with 1 in
// ToolButton15Click, -BF with 2 in ToolButton11Click. The text decides on which page the seam is
// seen, the code how the weld reads it.
void TFrameUnionesSoldFr::ToolButton5Click() {
  anade_cordon_lateral(*ClientDataSetLat1, "-TF", kMensajeAlaSup, 0);
}
void TFrameUnionesSoldFr::ToolButton15Click() {
  anade_cordon_lateral(*ClientDataSetLat1, "-W", kMensajeAlma, 1);
}
void TFrameUnionesSoldFr::ToolButton11Click() {
  anade_cordon_lateral(*ClientDataSetLat1, "-BF", kMensajeAlaInf, 2);
}
// The three delete buttons can share one call because they work on the same table, which the
// filter limits to the seams of the open page.
void TFrameUnionesSoldFr::ToolButton7Click() { renumera_registros(*ClientDataSetLat1); }
void TFrameUnionesSoldFr::ToolButton16Click() { renumera_registros(*ClientDataSetLat1); }
void TFrameUnionesSoldFr::ToolButton12Click() { renumera_registros(*ClientDataSetLat1); }

// The web page is opened before loading because muestra_lateral filters the seams by the page
// active at that moment. Types 2 and 3 do the same.
void TFrameUnionesSoldFr::ToolButton18Click() {
  PageControl2->SetActivePageIndex(1);
  CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 1]");
}
void TFrameUnionesSoldFr::ToolButton19Click() {
  PageControl2->SetActivePageIndex(1);
  CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 2]");
}
void TFrameUnionesSoldFr::ToolButton20Click() {
  PageControl2->SetActivePageIndex(1);
  CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 3]");
}
// Type 4 leaves the situation page as it is, so its seams are filtered by whichever page is open.
// ToolButton10 loads this same type.
void TFrameUnionesSoldFr::ToolButton21Click() {
  CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
}
void TFrameUnionesSoldFr::ToolButton10Click() {
  CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
}

void TFrameUnionesSoldFr::PageControl1Change() {
  // The ordinary image goes back on the tabs first and the open one is marked after it. In the
  // opposite order the mark would be overwritten at once.
  MarcaPestanas();
  if (ui::TabSheet* activa = PageControl1->ActivePage()) activa->ImageIndex = kPestanaActiva;
}

// The seam grids and the pictures sit in separate page controls that must show the same situation;
// PageControl3Change does the reverse. The filter is set here directly, so it is right whether or
// not moving the other control runs its handler.
void TFrameUnionesSoldFr::PageControl2Change() {
  const int i = PageControl2->ActivePageIndex();
  PageControl3->SetActivePageIndex(i);
  filtra_situacion(*ClientDataSetLat1, i);
}

void TFrameUnionesSoldFr::PageControl3Change() {
  const int i = PageControl3->ActivePageIndex();
  PageControl2->SetActivePageIndex(i);
  filtra_situacion(*ClientDataSetLat1, i);
}

namespace {

// A flange-ordinate edit as the user types in it: a number (mm, within kCotaSoldadura) goes into
// `cota` and the seams of that flange take it as start and end ordinate; any other text changes
// nothing and marks the edit, and the update or the check that reads it refuses it by name. True
// when the number was taken.
bool aplica_cota_ala(ui::LabeledEdit& edit, TSoldaduraLat& s, double& cota, char16_t situacion) {
  // The text is examined without raising a refusal, since it is normal for it to be incomplete
  // while typing, such as a lone minus sign. The edit is only marked until it reads as a number.
  double valor = 0.0;
  if (ui::interpreta_campo(edit.Text, ui::Admite::cualquiera(kCotaSoldadura), valor) !=
      ui::LecturaCampo::Valida) {
    ui::marca_campo(edit);
    return false;
  }
  ui::desmarca_campo(edit);
  // Both callers pass the weld's own zTF or zBF as cota, so this line already changes the weld.
  // The grid and the pictures follow at the next update.
  cota = valor;
  // The loop stops at the shortest of the arrays it touches, so a weld whose count and arrays
  // differ in length is not read or written past an end.
  const int n = std::min({s.NumCordones, s.Situacion.longitud(), s.z0.longitud(),
                          s.zf.longitud()});
  for (int i = 0; i < n; ++i) {
    const char16_t letra = s.Situacion[i];
    // The letter is accepted in either case: adding the distance between 'a' and 'A' turns 'S'
    // into 's'. A match gets the same z at both ends, so typing 150 gives z0 = zf = 150. Seams
    // with other letters are not moved.
    if (letra == situacion || letra == situacion + (u'a' - u'A')) s.z0[i] = s.zf[i] = cota;
  }
  return true;
}

}  // namespace

// A flange ordinate taken moves its seams: the results of their former place go.
void TFrameUnionesSoldFr::LabeledEdit1Change() {
  // The weld must exist before the next line, which takes references to it and to its ordinate.
  crea_soldaduras(*this);
  if (aplica_cota_ala(*LabeledEdit1, *SoldaduraLateral, SoldaduraLateral->zTF, u'S'))
    BorraResultadosLaterales();
}

// The same for the bottom flange: zBF, and the seams whose letter is I.
void TFrameUnionesSoldFr::LabeledEdit3Change() {
  crea_soldaduras(*this);
  if (aplica_cota_ala(*LabeledEdit3, *SoldaduraLateral, SoldaduraLateral->zBF, u'I'))
    BorraResultadosLaterales();
}

// A new standard changes the list of grades, so the list is rebuilt first and the steel assigned
// after it. The second call is needed because the combo's own change event has no effect while the
// list is being filled. With no steel table there is nothing to look up.
void TFrameUnionesSoldFr::ComboBoxEx1Change() {
  if (TablaAcerosFrontal == nullptr) return;
  crea_soldaduras(*this);
  AsignaNormaAcero(*TablaAcerosFrontal, Actualizando, *ComboBoxEx1, *InputAcerosAEComboBoxEx1);
  AsignaAceroSoldadura(*TablaAcerosFrontal, *ClientDataSet5, *SoldaduraFrontal,
                       *InputAcerosAEComboBoxEx1);
}

// The lateral side follows the same steps with its own table, combos and weld. The Actualizando
// flag is common to both sides.
void TFrameUnionesSoldFr::ComboBoxEx2Change() {
  if (TablaAcerosLateral == nullptr) return;
  crea_soldaduras(*this);
  AsignaNormaAcero(*TablaAcerosLateral, Actualizando, *ComboBoxEx2, *LTComboBoxEx3);
  AsignaAceroSoldadura(*TablaAcerosLateral, *ClientDataSetLT5, *SoldaduraLateral,
                       *LTComboBoxEx3);
  LTDBGrid5->Refresh();
}

// Choosing another grade of the same standard leaves the list alone and only looks up the steel
// again.
void TFrameUnionesSoldFr::InputAcerosAEComboBoxEx1Change() {
  if (TablaAcerosFrontal == nullptr) return;
  crea_soldaduras(*this);
  AsignaAceroSoldadura(*TablaAcerosFrontal, *ClientDataSet5, *SoldaduraFrontal,
                       *InputAcerosAEComboBoxEx1);
}

void TFrameUnionesSoldFr::LTComboBoxEx3Change() {
  if (TablaAcerosLateral == nullptr) return;
  crea_soldaduras(*this);
  AsignaAceroSoldadura(*TablaAcerosLateral, *ClientDataSetLT5, *SoldaduraLateral, *LTComboBoxEx3);
  LTDBGrid5->Refresh();
}

// The read-outs follow the mouse over the pictures of a check; over an empty picture (no check
// yet, or one refused) there is nothing to read.
void TFrameUnionesSoldFr::ImageELUNMouseMove(ui::Image& imagen, int x, int y) {
  // The weld may not have been created yet, as nothing builds it until a weld is loaded or an edit
  // needs it.
  if (!SoldaduraFrontal || imagen.Picture.Empty()) return;
  // The forces come from the frame's members, not from the grid of forces, and sit between the two
  // pointer coordinates in the argument list: x, My, Vz, N, y.
  muestra_tensiones_soldadura_en_punto(imagen, *SoldaduraFrontal, x, My, Vz, N, y,
                                       *LabeledEditELU3, *LabeledEditELU4, *LabeledEditELU5);
}

// The lateral pictures are no frontal view: their read-out is the seam point under the pointer.
void TFrameUnionesSoldFr::ImageELUNLTMouseMove(ui::Image& imagen, int x, int y) {
  if (!SoldaduraLateral || imagen.Picture.Empty()) return;
  TSoldaduraLat& w = *SoldaduraLateral;
  // The search gives the seam's index i and the position t along it as a fraction, from 0 at its
  // start to 1 at its end.
  int i = 0;
  double t = 0.0;
  bool hallado = false;
  if (&imagen == ImageELUNLT2)
    hallado = DiagramaSigmaLateral.punto_cercano(x, y, i, t);
  else if (&imagen == ImageELUNLT3)
    hallado = DiagramaTauLateral.punto_cercano(x, y, i, t);
  else
    hallado = CordonEnPixelVista(w, imagen, x, y, i, t);
  // The index is compared with the present number of seams before the arrays are used. If no seam
  // is near the pointer, the read-outs are blanked so they do not keep the values of the last
  // point.
  if (!hallado || i >= w.NumCordones) {
    for (ui::LabeledEdit* e : {LabeledEditELULT3, LabeledEditELULT4, LabeledEditELULT5})
      e->Text.clear();
    return;
  }
  // z is interpolated between the ends of the seam: with z0 = 100, zf = 200 and t = 0.25 it shows
  // 125.00.
  LabeledEditELULT3->Text = formatea_fijo_o_guion(w.z0[i] + t * (w.zf[i] - w.z0[i]), 2);
  LabeledEditELULT4->Text = formatea_fijo_o_guion(w.TensionTransversal(i, t, N, My), 2);
  // The shear call takes no position t, so the same value is shown along the whole seam, while the
  // sigma above varies with the point.
  LabeledEditELULT5->Text = formatea_fijo_o_guion(w.TensionCordon(i, Vz), 2);
}

}  // namespace joints
