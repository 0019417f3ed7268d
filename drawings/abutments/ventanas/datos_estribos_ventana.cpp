/*
 * Builds the window that shows the data of an abutment run in grids and edits, and collects the
 * settings the user can change for that run. The constructor creates the controls and hooks up
 * their events, and FormCreate then writes the grid titles. Values come in through pon_celda and
 * pon_texto, which find a control by its name, so the name strings given at creation are part of
 * the interface. Settings go out through copia_ajustes, which checks the typed fields before it
 * copies anything. The window also registers itself in VentanaEstribos and
 * MuestraDatosEstribosPlanos, and withdraws from both when destroyed.
 */
#include "drawings/abutments/ventanas/datos_estribos_ventana.hpp"

#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "drawings/abutments/armaduras_estribos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "ui/campos_numericos.hpp"

// The constructor does not set this pointer; it registers the form in VentanaEstribos instead.
Tform_secc_bmp* form_secc_bmp = nullptr;

namespace {

// Window size and the height of the tool bar; the notebook fills what is under the bar.
constexpr int kAncho = 800, kAlto = 600, kAltoBarra = 33;
// 800 - 8 = 792 wide and 600 - 33 - 60 = 507 high, the space the page layouts below are measured
// against.
constexpr int kAnchoPagina = kAncho - 8, kAltoPagina = kAlto - kAltoBarra - 60;

// Position fixes the row: title i goes to row i + 1, so "Tipo" is row 1 and "LT" row 5. Whoever
// fills the grid by row number depends on this order. The 33 titles take rows 1 to 33 of the 35
// the grid starts with.
const std::vector<std::string> kFilasGeometria = {
    "Tipo", "No.Estribo", "Cimentación", "terreno", "LT", "LP", "HZ", "BZ", "Total pilotes",
    "No.de filas", "Diámetro", "Voladizo Encepado", "BI", "BS", "BM", "HM", "BT", "HT", "HL1",
    "HL2", "@", "NF", "SF", "P", "CF", "HC", "HL", "PT", "BL", "ang_inf", "param_inf",
    "anch_muro", "alt_muro"};
const std::vector<std::string> kFilasAleta = {"Tipo", "Ca", "Cp", "ba", "Cf", "p", "ly", "L"};
const std::vector<std::string> kFilasNeopreno = {"No apoyos", "hbruta", "a", "b",
                                                 "tipo prov", "tipo def", "hneta", "d1"};
// 24 titles, in rows 1 to 24 of grids that start with 30 rows.
const std::vector<std::string> kFilasPot = {
    "no_apoyos", "tipo_def", "deno", "d0", "da", "ta", "ws", "ls", "th", "v", "di", "tb",
    "tr",        "tp",       "dt",   "t6", "tl", "bp", "h",  "d1", "d2", "d3", "d4", "d5"};
const std::vector<std::string> kColumnasRe6 = {"Estribo", "PK", "sobreespesor", "x", "y", "Az"};
// Column titles start at column 1, so "Estribo" heads column 1 and "Longitud" column 10; column 0
// gets no title.
const std::vector<std::string> kColumnasRe5 = {"Estribo", "b", "d",       "Pk", "z_eje",
                                               "per",     "z_aleta", "x", "y",  "Longitud"};
const std::vector<std::string> kColumnasRe3 = {"PK",     "APOYO", "No. Neoprenos",
                                               "ZNeopS", "ZNMB",  "ZAP"};
const std::vector<std::string> kFilasTabla = {"CO", "AO", "A1", "A2", "A3", "A4", "A00"};

// Shared by the constructor and pon_archivo_datos, so that an empty file name brings back the
// starting caption.
const char* const kTituloSinArchivo = "Datos introducidos al archivo (ningún archivo leído)";

// The width a cell needs for `texto` in the grid's font (about 7 pixels a character, margins).
int ancho_celda_datos(const std::string& texto) {
  // Counts characters, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is skipped.
  // "Cimentación" is 12 bytes but 11 characters, so it needs 7 * 11 + 10 = 87 pixels.
  int caracteres = 0;
  for (const unsigned char c : texto)
    if ((c & 0xC0) != 0x80) ++caracteres;  // one per UTF-8 character
  return 7 * caracteres + 10;
}

// Writes a cell, widening its column when the text would not fit.
void pon_celda_ajustada(ui::StringGrid* g, int columna, int fila, const std::string& texto) {
  // The width only grows: a shorter text written later leaves the column as wide as the longest
  // one made it.
  g->SetCell(columna, fila, texto);
  if (const int ancho = ancho_celda_datos(texto); ancho > g->ColWidths(columna))
    g->SetColWidth(columna, ancho);
}

// Row 0 is kept for the column headings, so the first title lands in row 1 of column 0.
void titulos_filas(ui::StringGrid* g, const std::vector<std::string>& titulos) {
  for (std::size_t i = 0; i < titulos.size(); ++i)
    pon_celda_ajustada(g, 0, static_cast<int>(i) + 1, titulos[i]);
}
// The counterpart for headings: row 0, starting at column 1 because column 0 holds the row titles.
void titulos_columnas(ui::StringGrid* g, const std::vector<std::string>& titulos) {
  for (std::size_t i = 0; i < titulos.size(); ++i)
    pon_celda_ajustada(g, static_cast<int>(i) + 1, 0, titulos[i]);
}

}  // namespace

// Creates the controls in the order tool bar, notebook, pages, page contents, since each needs its
// parent to exist. The starting texts and ticks set here are the settings a run gets if the user
// changes nothing.
Tform_secc_bmp::Tform_secc_bmp() {
  Name = "form_secc_bmp";
  // Named after the point file once a run reads one (pon_archivo_datos).
  Caption = kTituloSinArchivo;
  SetBounds(0, 0, kAncho, kAlto);
  Visible = false;

  // Tool bar.
  ToolBar1 = crea<ui::Panel>("ToolBar1", nullptr, 0, 0, kAncho, kAltoBarra);
  ToolBar1->Align = ui::Alineacion::alTop;
  ToolBar1->BevelOuter = ui::Panel::Bisel::bvNone;
  BitBtn4 = crea<ui::BitBtn>("BitBtn4", ToolBar1, 2, 4, 140, 25);
  BitBtn4->Caption = "DATOS ESTRIBOS";
  BitBtn3 = crea<ui::BitBtn>("BitBtn3", ToolBar1, 146, 4, 110, 25);
  BitBtn3->Caption = "CONTINUAR";
  Edit1 = crea<ui::Edit>("Edit1", ToolBar1, 262, 6, 120, 21);
  // Starts hidden, and nothing in this form shows it.
  Edit1->Visible = false;

  // Notebook.
  TabbedNotebook2 =
      crea<ui::PageControl>("TabbedNotebook2", nullptr, 0, kAltoBarra, kAncho, kAlto - kAltoBarra);
  // Takes the area left under the tool bar, which is aligned to the top; pon_cuaderno drops this
  // alignment while the notebook is hidden.
  TabbedNotebook2->Align = ui::Alineacion::alClient;
  // Used for both notebooks, the main one and the one inside "Datos tabla". The page is sized from
  // its notebook, less the borders and the tab strip.
  const auto pagina = [this](ui::PageControl* pc, const char* nombre, const std::string& titulo) {
    auto* p = crea<ui::TabSheet>(nombre, pc, 4, 24, pc->Width - 8, pc->Height - 28);
    p->Caption = titulo;
    p->SetPageControl(pc);
    return p;
  };
  PaginaEstribo1 = pagina(TabbedNotebook2, "PaginaEstribo1", "Estribo 1");
  PaginaEstribo2 = pagina(TabbedNotebook2, "PaginaEstribo2", "Estribo 2");
  PaginaApoyos = pagina(TabbedNotebook2, "PaginaApoyos", "Apoyos");
  PaginaRe6 = pagina(TabbedNotebook2, "PaginaRe6", "datos re6");
  PaginaRe5 = pagina(TabbedNotebook2, "PaginaRe5", "datos re5");
  PaginaRe3 = pagina(TabbedNotebook2, "PaginaRe3", "datos re3");
  PaginaTabla = pagina(TabbedNotebook2, "PaginaTabla", "Datos tabla");
  PaginaGenerales = pagina(TabbedNotebook2, "PaginaGenerales", "Datos Generales");
  PaginaConfiguracion = pagina(TabbedNotebook2, "PaginaConfiguracion", "Configuración Geometría");
  PaginaArmadura = pagina(TabbedNotebook2, "PaginaArmadura", "Armadura");
  TabbedNotebook2->SetActivePageIndex(0);

  // The column and row counts are only a starting size, as pon_celda enlarges a grid when a value
  // falls outside it.
  const auto rejilla_nueva = [this](const char* nombre, ui::Control* padre, int l, int t, int w,
                                    int h, int columnas, int filas) {
    auto* g = crea<ui::StringGrid>(nombre, padre, l, t, w, h);
    g->SetColCount(columnas);
    g->SetRowCount(filas);
    return g;
  };
  const auto grupo = [this](const char* nombre, ui::Control* padre, int l, int t, int w, int h,
                            const std::string& titulo) {
    auto* g = crea<ui::GroupBox>(nombre, padre, l, t, w, h);
    g->Caption = titulo;
    return g;
  };

  // "Estribo 1" and "Estribo 2": body geometry and the two wings.
  const int alto_pagina = kAltoPagina;
  // Grid numbers do not run page by page: StringGrid1, 3 and 4 are abutment 1 (body, left wing,
  // right wing), while 2, 5 and 6 are abutment 2. Take care with them, because pon_celda addresses
  // grids by these names.
  GroupBox1 = grupo("GroupBox1", PaginaEstribo1, 4, 4, 260, alto_pagina, "Geometría del Estribo 1");
  StringGrid1 = rejilla_nueva("StringGrid1", GroupBox1, 8, 18, 244, alto_pagina - 26, 2, 35);
  GroupBox3 = grupo("GroupBox3", PaginaEstribo1, 270, 4, 250, 280, "Aleta izquierda");
  StringGrid3 = rejilla_nueva("StringGrid3", GroupBox3, 8, 18, 234, 254, 2, 10);
  GroupBox4 = grupo("GroupBox4", PaginaEstribo1, 526, 4, 250, 280, "Aleta derecha");
  StringGrid4 = rejilla_nueva("StringGrid4", GroupBox4, 8, 18, 234, 254, 2, 10);
  GroupBox2 = grupo("GroupBox2", PaginaEstribo2, 4, 4, 260, alto_pagina, "Geometría Estribo 2");
  StringGrid2 = rejilla_nueva("StringGrid2", GroupBox2, 8, 18, 244, alto_pagina - 26, 2, 35);
  GroupBox5 = grupo("GroupBox5", PaginaEstribo2, 270, 4, 250, 280, "Aleta izquierda");
  StringGrid5 = rejilla_nueva("StringGrid5", GroupBox5, 8, 18, 234, 254, 2, 10);
  GroupBox6 = grupo("GroupBox6", PaginaEstribo2, 526, 4, 250, 280, "Aleta derecha");
  StringGrid6 = rejilla_nueva("StringGrid6", GroupBox6, 8, 18, 234, 254, 2, 10);
  // Room for the longest row titles ("Voladizo Encepado").
  for (ui::StringGrid* g : {StringGrid1, StringGrid2}) g->SetColWidth(0, 120);

  // "Apoyos": elastomeric bearings, and the panel of pot bearings.
  StringGrid7 = rejilla_nueva("StringGrid7", PaginaApoyos, 4, 4, 190, alto_pagina, 2, 20);
  StringGrid8 = rejilla_nueva("StringGrid8", PaginaApoyos, 198, 4, 190, alto_pagina, 2, 20);
  Panel1 = crea<ui::Panel>("Panel1", PaginaApoyos, 392, 4, 390, alto_pagina);
  Panel1->BevelOuter = ui::Panel::Bisel::bvNone;
  // The two pot bearing grids are children of Panel1, so they are shown or hidden with it as well
  // as one by one through muestra_rejilla.
  StringGrid16 = rejilla_nueva("StringGrid16", Panel1, 0, 0, 190, alto_pagina, 2, 30);
  StringGrid17 = rejilla_nueva("StringGrid17", Panel1, 194, 0, 190, alto_pagina, 2, 30);

  // The deck setting-out files.
  StringGrid9 = rejilla_nueva("StringGrid9", PaginaRe6, 4, 4, kAnchoPagina - 16, 90, 7, 3);
  StringGrid10 =
      rejilla_nueva("StringGrid10", PaginaRe5, 4, 4, kAnchoPagina - 16, alto_pagina, 15, 30);
  StringGrid11 =
      rejilla_nueva("StringGrid11", PaginaRe3, 4, 4, kAnchoPagina - 16, alto_pagina, 10, 30);

  // "Datos tabla": the two abutments' setting-out tables and bearing levels.
  TabbedNotebook1 =
      crea<ui::PageControl>("TabbedNotebook1", PaginaTabla, 0, 0, kAnchoPagina - 8, alto_pagina);
  TabbedNotebook1->Align = ui::Alineacion::alClient;
  PaginaTablaEstribo1 = pagina(TabbedNotebook1, "PaginaTablaEstribo1", "Estribo 1");
  PaginaTablaEstribo2 = pagina(TabbedNotebook1, "PaginaTablaEstribo2", "Estribo 2");
  TabbedNotebook1->SetActivePageIndex(0);
  // On these two pages the even numbers (12 and 14) belong to abutment 1 and the odd ones (13 and
  // 15) to abutment 2.
  StringGrid12 = rejilla_nueva("StringGrid12", PaginaTablaEstribo1, 4, 4, 400, 200, 4, 20);
  StringGrid14 =
      rejilla_nueva("StringGrid14", PaginaTablaEstribo1, 4, 210, kAnchoPagina - 32, 90, 16, 3);
  StringGrid13 = rejilla_nueva("StringGrid13", PaginaTablaEstribo2, 4, 4, 400, 200, 4, 20);
  StringGrid15 =
      rejilla_nueva("StringGrid15", PaginaTablaEstribo2, 4, 210, kAnchoPagina - 32, 90, 16, 3);

  // "Datos Generales": labelled edits.
  const auto edit = [this](const char* nombre, ui::Control* padre, int l, int t, int w) {
    return crea<ui::Edit>(nombre, padre, l, t, w, 21);
  };
  // Captured by reference in etiqueta, so that every label gets a different name: Label1, Label2
  // and so on in order of creation. Adding a label in the middle renumbers those after it.
  int etiquetas = 0;
  const auto etiqueta = [this, &etiquetas](ui::Control* padre, int l, int t,
                                           const std::string& texto) {
    auto* e = crea<ui::Label>("Label" + std::to_string(++etiquetas), padre, l, t, 200, 13);
    e->Caption = texto;
    return e;
  };
  // One row of the left column. The caption sits 4 pixels lower than the edit so that their texts
  // line up.
  const auto fila = [&](const char* nombre, int t, const std::string& texto) {
    etiqueta(PaginaGenerales, 8, t + 4, texto);
    return edit(nombre, PaginaGenerales, 220, t, 100);
  };
  Edit3 = fila("Edit3", 8, "Peralte");
  Edit4 = fila("Edit4", 32, "Cota Cimentación Estribo 1");
  Edit5 = fila("Edit5", 56, "Cota Cimentación Estribo 2");
  Edit6 = fila("Edit6", 80, "Entrega + Junta");
  Edit7 = fila("Edit7", 104, "Entrega");
  Edit8 = fila("Edit8", 128, "Junta");
  Edit9 = fila("Edit9", 152, "Excentricidad");
  Edit10 = fila("Edit10", 176, "Resguardo Muro-Zapata transversal");
  Edit11 = fila("Edit11", 200, "Resguardo Muro-Zapata longitudinal");
  Edit18 = fila("Edit18", 224, "ancho");
  Edit19 = fila("Edit19", 248, "espesor");
  Edit20 = fila("Edit20", 272, "cajeado");
  Edit21 = fila("Edit21", 296, "cama");
  Edit22 = fila("Edit22", 320, "resguardo neo");
  const auto fila_derecha = [&](const char* nombre, int t, const std::string& texto) {
    etiqueta(PaginaGenerales, 340, t + 4, texto);
    return edit(nombre, PaginaGenerales, 460, t, 100);
  };
  // Edit12 to Edit14 are abutment 1 and Edit15 to Edit17 abutment 2; the two "Esviaje" captions
  // are alike and only the position tells them apart.
  Edit12 = fila_derecha("Edit12", 8, "Esviaje");
  Edit13 = fila_derecha("Edit13", 32, "Azimut E1");
  Edit14 = fila_derecha("Edit14", 56, "Orientación E1");
  Edit15 = fila_derecha("Edit15", 80, "Esviaje");
  Edit16 = fila_derecha("Edit16", 104, "Azimut E2");
  Edit17 = fila_derecha("Edit17", 128, "Orientación E2");
  // The foundation table: column "Tipo" then "npy" … "diámetro", one row per abutment.
  etiqueta(PaginaGenerales, 340, 160, "Cimentación");
  etiqueta(PaginaGenerales, 340, 200, "Estribo 1");
  etiqueta(PaginaGenerales, 340, 224, "Estribo 2");
  // Pointers to the members, listed column by column with the two abutments side by side, so that
  // the loop can assign them. The member for column c and abutment e is at index 2 * c + e.
  ui::Edit** tabla[] = {&Edit23, &Edit24, &Edit25, &Edit26, &Edit27, &Edit28,
                        &Edit29, &Edit30, &Edit31, &Edit32, &Edit33, &Edit34};
  const char* columnas[] = {"Tipo", "npy", "npz", "dpy", "dpz", "diámetro"};
  for (int c = 0; c < 6; ++c) {
    const int l = 400 + c * 64;
    etiqueta(PaginaGenerales, l, 180, columnas[c]);
    for (int e = 0; e < 2; ++e) {
      // The name must agree with the member stored at the same index. For c = 2 ("npz") and e = 1
      // (abutment 2) it gives 23 + 4 + 1 = 28, and tabla[5] is &Edit28, placed at left 528, top
      // 220.
      const std::string nombre = "Edit" + std::to_string(23 + 2 * c + e);
      *tabla[2 * c + e] = edit(nombre.c_str(), PaginaGenerales, l, 196 + 24 * e, 60);
    }
  }

  // "Configuración Geometría".
  const auto casilla = [this](const char* nombre, ui::Control* padre, int l, int t, int w,
                              const std::string& texto, bool marcada) {
    auto* c = crea<ui::CheckBox>(nombre, padre, l, t, w, 17);
    c->Caption = texto;
    c->Checked = marcada;
    return c;
  };
  CheckBox1 = casilla("CheckBox1", PaginaConfiguracion, 8, 8, 360, "Hacer cajeado automático", true);
  CheckBox2 = casilla("CheckBox2", PaginaConfiguracion, 8, 32, 360, "Esviaje en Zapata", true);
  CheckBox3 = casilla("CheckBox3", PaginaConfiguracion, 8, 56, 360, "Esviaje en Estribo", true);
  GroupBoxEsviajes =
      grupo("GroupBoxEsviajes", PaginaConfiguracion, 8, 84, 360, 100, "Esviajes");
  // While this is unticked, copia_ajustes does not check the two skews below it.
  CheckBox4 = casilla("CheckBox4", GroupBoxEsviajes, 8, 20, 300, "Forzar un esviaje", false);
  etiqueta(GroupBoxEsviajes, 8, 48, "Estribo 1");
  Edit2 = edit("Edit2", GroupBoxEsviajes, 100, 44, 100);
  Edit2->Text = "0";
  etiqueta(GroupBoxEsviajes, 8, 72, "Estribo 2");
  Edit35 = edit("Edit35", GroupBoxEsviajes, 100, 68, 100);
  Edit35->Text = "0";
  CheckBox5 = casilla("CheckBox5", PaginaConfiguracion, 8, 196, 420,
                      "Añadir a longitud de zapata resguardo transversal", true);
  CheckBox6 = casilla("CheckBox6", PaginaConfiguracion, 8, 220, 420,
                      "Añadir al ancho de la zapata resguardo longitudinal", false);
  GroupBoxLosa =
      grupo("GroupBoxLosa", PaginaConfiguracion, 8, 248, 360, 76, "Losa de Transición");
  CheckBox7 = casilla("CheckBox7", GroupBoxLosa, 8, 20, 300, "Quieres losa de transición?", true);
  Edit36 = edit("Edit36", GroupBoxLosa, 8, 44, 100);
  // Agrees with the ticked box above; CheckBox7Click writes this same value when the slab is
  // ticked again.
  Edit36->Text = "0.30";

  // "Armadura".
  const auto fila_armadura = [&](const char* nombre, int t, const std::string& texto,
                                 const std::string& inicial) {
    etiqueta(PaginaArmadura, 8, t + 4, texto);
    ui::Edit* e = edit(nombre, PaginaArmadura, 260, t, 100);
    e->Text = inicial;
    return e;
  };
  // The edit numbers do not follow the rows: Edit41 is the slab's upper longitudinal bars and
  // Edit38 the lower ones. copia_ajustes relies on the same pairing.
  Edit37 = fila_armadura("Edit37", 8, "Refuerzo Mensula", "Ø0a0.00");
  Edit41 = fila_armadura("Edit41", 32, "Longitudinal Superior losa de transición", "Ø12a0.20");
  Edit38 = fila_armadura("Edit38", 56, "Longitudinal Inferior losa de transición", "Ø20a0.20");
  Edit39 = fila_armadura("Edit39", 80, "Transversal losa de transición", "Ø12a0.20");
  Edit40 = fila_armadura("Edit40", 104, "Ancla", "Ø20a1.00");
  Edit42 = fila_armadura("Edit42", 128, "Armadura de piel bajo cargadero", "Ø0a0.00");
  GroupBoxApoyos =
      grupo("GroupBoxApoyos", PaginaArmadura, 8, 160, 352, 72, "Armadura bajo apoyos");
  // Starts ticked with CheckBox9 unticked; their click handlers keep the two from being ticked
  // together.
  CheckBox8 = casilla("CheckBox8", GroupBoxApoyos, 8, 20, 300, "Armado con cercos", true);
  CheckBox9 = casilla("CheckBox9", GroupBoxApoyos, 8, 44, 300, "Armado con barras", false);
  PanelImagen = crea<ui::Panel>("PanelImagen", PaginaArmadura, 380, 8, 396, 320);
  PanelImagen->BevelOuter = ui::Panel::Bisel::bvLowered;

  // Popup menu.
  PopupMenu1 = crea_componente<ui::PopupMenu>("PopupMenu1");
  Exit1 = PopupMenu1->Items.Add("Exit1", "Exit");
  PopupMenuControl = PopupMenu1;

  // Handlers are attached after the initial texts and ticks are set, so those assignments cannot
  // run them.
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  CheckBox7->OnClick = [this] { CheckBox7Click(); };
  CheckBox8->OnClick = [this] { CheckBox8Click(); };
  CheckBox9->OnClick = [this] { CheckBox9Click(); };
  Exit1->OnClick = [this] { Exit1Click(); };
  // The titles are written when this event fires, not in the constructor; until then the grids are
  // blank.
  OnCreate = [this] { FormCreate(); };

  // Publishes the form to the rest of the program. The function stored next captures this form's
  // address, so it must not outlive the form; the destructor removes it.
  VentanaEstribos = this;
  MuestraDatosEstribosPlanos = [this] { muestra_datos(); };
}

Tform_secc_bmp::~Tform_secc_bmp() {
  // Cleared only while it still points here, so that a pointer set later to another form is kept.
  if (VentanaEstribos == this) VentanaEstribos = nullptr;
  MuestraDatosEstribosPlanos = nullptr;
}

// Writes the fixed row and column titles, widening columns as needed. It writes only row 0 and
// column 0, so data cells are left alone.
void Tform_secc_bmp::FormCreate() {
  for (ui::StringGrid* g : {StringGrid1, StringGrid2}) {
    pon_celda_ajustada(g, 1, 0, "DATOS");
    titulos_filas(g, kFilasGeometria);
  }
  for (ui::StringGrid* g : {StringGrid3, StringGrid4, StringGrid5, StringGrid6}) {
    pon_celda_ajustada(g, 1, 0, "DATOS");
    titulos_filas(g, kFilasAleta);
  }
  pon_celda_ajustada(StringGrid7, 1, 0, "Estribo1");
  pon_celda_ajustada(StringGrid8, 1, 0, "Estribo2");
  for (ui::StringGrid* g : {StringGrid7, StringGrid8}) titulos_filas(g, kFilasNeopreno);
  pon_celda_ajustada(StringGrid16, 1, 0, "Estribo1");
  pon_celda_ajustada(StringGrid17, 1, 0, "Estribo2");
  for (ui::StringGrid* g : {StringGrid16, StringGrid17}) titulos_filas(g, kFilasPot);
  titulos_columnas(StringGrid9, kColumnasRe6);
  titulos_columnas(StringGrid10, kColumnasRe5);
  titulos_columnas(StringGrid11, kColumnasRe3);
  for (ui::StringGrid* g : {StringGrid12, StringGrid13}) {
    // The corner cell is used only in these two grids, to head the column of point names.
    pon_celda_ajustada(g, 0, 0, "Punto");
    titulos_columnas(g, {"x", "y", "z"});
    titulos_filas(g, kFilasTabla);
  }
  for (ui::StringGrid* g : {StringGrid14, StringGrid15}) titulos_filas(g, {"SUP", "INF"});
}

// The cast gives null when the named control is not a grid; pon_celda and muestra_rejilla test for
// that and do nothing.
ui::StringGrid* Tform_secc_bmp::rejilla(const std::string& nombre) const {
  return dynamic_cast<ui::StringGrid*>(FindControl(nombre));
}

// Writes one value into a grid chosen by name. Column 0 and row 0 are the titles, so data normally
// starts at 1. An unknown grid or a negative index is ignored without notice.
void Tform_secc_bmp::pon_celda(const std::string& nombre, int columna, int fila,
                               const std::string& valor) {
  ui::StringGrid* g = rejilla(nombre);
  if (g == nullptr || columna < 0 || fila < 0) return;
  // Indices start at 0, so a grid of 30 rows ends at row 29, and a value for row 30 enlarges it to
  // 31. The grid is never made smaller here, so rows from a longer earlier run stay until
  // overwritten.
  if (columna >= g->ColCount()) g->SetColCount(columna + 1);
  if (fila >= g->RowCount()) g->SetRowCount(fila + 1);
  // A value wider than its column widens the column, so that no value shows cut off.
  pon_celda_ajustada(g, columna, fila, valor);
  g->Repaint();
}

// An empty name restores the caption for no file read.
void Tform_secc_bmp::pon_archivo_datos(const std::string& archivo) {
  Caption = archivo.empty() ? std::string(kTituloSinArchivo)
                            : "Datos introducidos al archivo \"" + ruta_pantalla(archivo) + "\"";
  Repaint();
}

void Tform_secc_bmp::muestra_rejilla(const std::string& nombre, bool visible) {
  if (ui::StringGrid* g = rejilla(nombre)) {
    if (visible)
      g->Show();
    else
      g->Hide();
  }
}

// Reaches only edits. A name that belongs to another kind of control is ignored, like a missing
// grid in pon_celda.
void Tform_secc_bmp::pon_texto(const std::string& nombre, const std::string& valor) {
  if (auto* e = dynamic_cast<ui::Edit*>(FindControl(nombre))) {
    e->Text = valor;
    e->Repaint();
  }
}

namespace {

// A bar text typed in a reinforcement edit ("Ø12a0.20", "5Ø12", "5Ø12+4Ø16"); refused naming the
// field when it is not one, before the run reads anything.
void exige_armadura(ui::Edit& campo, const std::string& nombre) {
  // Needed only to call the parser: the result is dropped, and the run receives the text itself
  // from copia_ajustes.
  grupo_barras barras;
  if (interpreta_barras(campo.Text, barras)) {
    // Takes away the mark an earlier refusal may have left on the field.
    ui::desmarca_campo(campo);
    return;
  }
  ui::rechaza_campo(campo, nombre,
                    ui::mensaje_rechazo(nombre, campo.Text,
                                        "admite una armadura como \"Ø12a0.20\", \"5Ø12\" o "
                                        "\"5Ø12+4Ø16\""));
}

}  // namespace

// Works in two stages: first the checks, then the copy. All checks come before the first
// assignment, so a refusal that leaves by exception finds `a` unchanged. Keep any new check in the
// first stage.
void Tform_secc_bmp::copia_ajustes(AjustesDatosEstribos& a) const {
  // The typed values the run uses are checked first, each refused naming its field: the forced
  // skews (radians, a cosine that does not vanish: between -pi/2 and pi/2) while "Forzar un
  // esviaje" is checked, the transition slab's length (> 0 with the slab, >= 0 without it), and
  // the bar texts (those of the slab only with the slab).
  if (CheckBox4->Checked) {
    // Both ends must be excluded, because at -pi/2 or pi/2 the cosine is 0 and lengths divided by
    // it have no value. mayor_que leaves out the lower end and the next line the upper one: 1.57
    // is accepted, 1.58 is not.
    ui::Admite esviaje = ui::Admite::mayor_que(-std::numbers::pi / 2, std::numbers::pi / 2);
    esviaje.excluye_maximo = true;
    // The two edits are labelled only "Estribo 1" and "Estribo 2", so the group's caption goes in
    // front to tell the user which field was refused.
    const std::string grupo = ui::nombre_campo(GroupBoxEsviajes->Caption) + ", ";
    ui::lee_campo(*Edit2, grupo + "Estribo 1", esviaje);
    ui::lee_campo(*Edit35, grupo + "Estribo 2", esviaje);
  }
  // Without the slab a zero length is accepted, which is what CheckBox7Click writes when the box
  // is unticked.
  ui::lee_campo(*Edit36, ui::nombre_campo(GroupBoxLosa->Caption),
                CheckBox7->Checked ? ui::Admite::positivo() : ui::Admite::no_negativo());
  exige_armadura(*Edit37, "Refuerzo Mensula");
  exige_armadura(*Edit42, "Armadura de piel bajo cargadero");
  // With the slab unticked its four bar texts are not checked, so a bad text there does not stop
  // the run.
  if (CheckBox7->Checked) {
    exige_armadura(*Edit41, "Longitudinal Superior losa de transición");
    exige_armadura(*Edit38, "Longitudinal Inferior losa de transición");
    exige_armadura(*Edit39, "Transversal losa de transición");
    exige_armadura(*Edit40, "Ancla");
  }

  // Typed values are handed over as text, not as the numbers read by the checks. The skews and
  // slab bars are copied even when their box is unticked and they went unchecked, so a reader of
  // `a` must look at forzar_esviaje or losa_transicion before using them.
  a.cajeado_automatico = CheckBox1->Checked;
  a.esviaje_en_zapata = CheckBox2->Checked;
  a.esviaje_en_estribo = CheckBox3->Checked;
  a.forzar_esviaje = CheckBox4->Checked;
  a.esviaje_forzado_1 = Edit2->Text;
  a.esviaje_forzado_2 = Edit35->Text;
  a.resguardo_transversal_en_longitud = CheckBox5->Checked;
  a.resguardo_longitudinal_en_ancho = CheckBox6->Checked;
  a.losa_transicion = CheckBox7->Checked;
  a.bl = Edit36->Text;
  a.refuerzo_mensula = Edit37->Text;
  // Edit41 is the upper and Edit38 the lower reinforcement, as laid out in the constructor.
  a.losa_longitudinal_superior = Edit41->Text;
  a.losa_longitudinal_inferior = Edit38->Text;
  a.losa_transversal = Edit39->Text;
  a.losa_ancla = Edit40->Text;
  a.piel_cargadero = Edit42->Text;
  a.armado_con_cercos = CheckBox8->Checked;
  a.armado_con_barras = CheckBox9->Checked;
}

// Switches the window between its full form and a strip with only the tool bar. Each branch sets
// the notebook, the button's glyph number (1 open, 2 folded), AutoSize and the window state
// together, so that no setting of the other form is left behind.
void Tform_secc_bmp::pon_cuaderno(bool visible) {
  if (visible) {
    TabbedNotebook2->Show();
    TabbedNotebook2->Align = ui::Alineacion::alClient;
    GlifoBitBtn4 = 1;
    // Turned off before the bounds are set, so that the size is the one given here and not one
    // fitted to the contents.
    AutoSize = false;
    SetBounds(Left, Top, kAncho, kAlto);
    TabbedNotebook2->SetBounds(0, kAltoBarra, Width, Height - kAltoBarra);
    WindowState = ui::EstadoVentana::wsMaximized;
  } else {
    TabbedNotebook2->Hide();
    // Without the client alignment the hidden notebook has no claim on the reduced window.
    TabbedNotebook2->Align = ui::Alineacion::alNone;
    GlifoBitBtn4 = 2;
    AutoSize = true;
    // Sized to what remains: the tool bar.
    WindowState = ui::EstadoVentana::wsNormal;
    // With BitBtn3 at its initial place this is 146 + 110 + 24 = 280 wide and 33 + 39 = 72 high.
    SetBounds(Left, Top, BitBtn3->Left + BitBtn3->Width + 24, kAltoBarra + 39);
  }
  BitBtn4->Repaint();
  Repaint();
}

// Reached from outside through MuestraDatosEstribosPlanos. It unfolds the notebook even if the
// user had folded it.
void Tform_secc_bmp::muestra_datos() {
  Show();
  BringToFront();
  pon_cuaderno(true);
}

// The notebook's own visibility is the only record of the state, so the button stays right after
// muestra_datos has opened it.
void Tform_secc_bmp::BitBtn4Click() { pon_cuaderno(!TabbedNotebook2->Visible); }

void Tform_secc_bmp::BitBtn3Click() { Close(); }

// Replaces whatever length was typed: a 0.45 entered by hand becomes 0.00 on unticking and 0.30 on
// ticking again.
void Tform_secc_bmp::CheckBox7Click() {
  Edit36->Text = CheckBox7->Checked ? "0.30" : "0.00";
  Edit36->Repaint();
}

// Acts only on ticking, so unticking the other box cannot bounce back and forth between the two
// handlers. Both boxes may end up unticked, and copia_ajustes then passes both as false.
void Tform_secc_bmp::CheckBox8Click() {
  if (CheckBox8->Checked) {
    CheckBox9->Checked = false;
    CheckBox9->Repaint();
  }
}

// Mirror of CheckBox8Click; a change to one should be made in both.
void Tform_secc_bmp::CheckBox9Click() {
  if (CheckBox9->Checked) {
    CheckBox8->Checked = false;
    CheckBox8->Repaint();
  }
}

// Does the same as the "CONTINUAR" button.
void Tform_secc_bmp::Exit1Click() { Close(); }
