// "Prop. del Hormigón": the properties of a concrete against its age, from THormigon.
//
// The instantaneous page tabulates strength and stiffness at the ages 0, 3, 7, 14 ... 203 days;
// the deferred page tabulates, for a concrete loaded at t0, shrinkage, compliance and creep from
// t0 to the final age t on ages evenly spread on a logarithmic axis. Both tables are text; the
// charts are plotted from them (one series per ticked item of the page's check list).
//
// Units of the tables: ages in days, strengths in MPa, Ecm in GPa, shrinkage in micro-strain,
// the compliance J in 1e-6/MPa, the creep coefficient phi without unit.
//
// The combos are read as typed numbers (ui/campos_numericos.hpp) before a table changes: fck above
// 0 and up to 90 MPa, HR above 0 and up to 100 %, T from -50 to 100 ºC, h0 and t0 above 0, ts 0
// or more, t not below t0; a refused combo is named by its label.

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "section/hormigon.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

namespace {

// Interface texts of the two charts.
constexpr int kTextoTituloInstantaneas = 25;
constexpr int kTextoEjeEdad = 26;
constexpr int kTextoEjeInstantaneas = 27;
constexpr int kTextoTituloDiferidas = 28;
constexpr int kTextoEjeDiferidas = 29;
constexpr int kTextoEjeDerechoDiferidas = 30;

// Layout of both pages (left, top, width, height).
constexpr int kAnchoGrafico = 650;
constexpr int kAltoGraficoInstantaneas = 400;
constexpr int kAltoGraficoDiferidas = 430;
constexpr int kIzquierdaLista = 660, kAnchoLista = 90, kAltoLista = 100;
constexpr int kArribaRejilla = 455, kAnchoRejilla = 762, kAltoRejilla = 100;
constexpr int kArribaBarra = 582, kAltoBarra = 22;
constexpr int kAnchoColumna = 80;
constexpr int kAnchoCombo = 55;
constexpr int kArribaEtiqueta = 3, kArribaCombo = 22;

const std::vector<std::string> kCamposInstantaneas{
    "t_dias",       "fck_MPa",      "fck_cube_MPa", "fcm_MPa",      "fctm_MPa",
    "fctk_005_MPa", "fctk_095MPa",  "Ecm_GPa",      "epsc1_x1000",  "epscu1_X1000",
    "epsc2_x1000",  "epscu2_x1000", "n",            "epsc3_x1000",  "epscu3_X1000"};
const std::vector<std::string> kCamposDiferidas{"t_dias",      "eps_cax1E+6", "eps_cdx1E+6",
                                               "eps_csx1E+6", "J_1E+6/MPa",  "phi"};

// Columns of the instantaneous grid that are never filled: the cube strength and the strains.
const ConjuntoColumnas kColumnasOcultas{2, 8, 9, 10, 11, 12, 13, 14};
// Columns plotted, in the order of the check-list items.
const ConjuntoColumnas kColumnasGraficoInstantaneas{1, 3, 4, 5, 6, 7};
const ConjuntoColumnas kColumnasGraficoDiferidas{1, 2, 3, 4, 5};

const std::vector<std::string> kSeriesInstantaneas{"fck",       "fcm",       "fctm",
                                                   "fctk,0.05", "fctk,0.95", "Ecm"};
const std::vector<std::string> kSeriesDiferidas{"eps_ca", "eps_cd", "eps_cs", "J", "phi"};

// Ages of the instantaneous table: 0, 3, then every week up to 203 days (31 rows).
constexpr int kFilasInstantaneas = 31;
double edad_instantanea(int fila) {  // fila from 1
  if (fila == 1) return 0;
  if (fila == 2) return 3;
  return 7.0 * (fila - 2);
}

// The concrete strengths the page's formulas cover [MPa], and the temperatures [ºC] it takes.
constexpr double kFckMaximoPropiedades = 90;
constexpr double kTemperaturaMinima = -50, kTemperaturaMaxima = 100;

ui::DataSet* crea_tabla_hormigon(ui::Form& f, std::string_view nombre,
                                 const std::vector<std::string>& campos) {
  auto* t = f.crea_componente<ui::DataSet>(nombre);
  for (const std::string& c : campos) t->FieldDefs.Add(c, ui::TipoCampo::ftString, 20);
  t->CreateDataSet();
  return t;
}

// A grid over the table with one column per field, 80 wide, titles centred.
void columnas_rejilla(ui::DBGrid& rejilla, ui::DataSet& tabla) {
  rejilla.EnlazaConjunto(&tabla);
  for (int i = 0; i < tabla.FieldCount(); ++i) {
    ui::Columna& c = rejilla.Columns.Add();
    c.FieldName = tabla.Fields[i].FieldName();
    c.Width = kAnchoColumna;
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
  }
}

// Every column read-only on the menu-bar colour.
void solo_lectura(ui::DBGrid& rejilla) {
  ConjuntoColumnas todas;
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    rejilla.Columns[i].ReadOnly = true;
    todas.insert(i);
  }
  colorea_columnas_rejilla({}, todas, rejilla);
}

void llena_combo(ui::ComboBoxEx& combo, const std::vector<std::string>& items) {
  const std::string texto = combo.Text;
  combo.Items.Clear();
  for (const std::string& s : items) combo.Items.Add(s);
  combo.Text = texto;
}

std::vector<std::string> serie_numeros(int desde, int hasta, int paso) {
  std::vector<std::string> r;
  for (int v = desde; v <= hasta; v += paso) r.push_back(std::to_string(v));
  return r;
}

// The number typed in a combo, refused naming the label above it (ui/campos_numericos.hpp).
double lee_combo(ui::ComboBoxEx& combo, const ui::Label& etiqueta, const ui::Admite& admite) {
  return ui::lee_texto_campo(combo.Text, ui::nombre_campo(etiqueta.Caption), admite, &combo);
}

// Strength (above 0, up to kFckMaximoPropiedades) and cement class of the page; the cement combo
// then shows the class letter.
THormigon hormigon_de_pagina(ui::ComboBoxEx& fck, const ui::Label& etiqueta,
                             ui::ComboBoxEx& cemento) {
  THormigon h;
  h.fck = lee_combo(fck, etiqueta, ui::Admite::positivo(kFckMaximoPropiedades));
  char16_t clase = u'N';
  if (!cemento.Text.empty()) {
    const char c = cemento.Text[0];
    if (c == 'N' || c == 'n' || c == 'R' || c == 'r' || c == 'S' || c == 's')
      clase = static_cast<char16_t>(c & ~0x20);
  }
  h.clase_cemento = clase;
  cemento.Text = std::string(1, static_cast<char>(clase));
  return h;
}

void marca_todos(ui::CheckListBox& lista) {
  for (int i = 0; i < lista.Items.Count(); ++i) lista.SetChecked(i, true);
}

ConjuntoColumnas marcados(const ui::CheckListBox& lista) {
  ConjuntoColumnas r;
  for (int i = 0; i < lista.Items.Count(); ++i)
    if (lista.Checked(i)) r.insert(i);
  return r;
}

TColoresSerie colores_series() {
  TColoresSerie c;
  const ui::TColor orden[] = {ui::clBlack, ui::clBlue,  ui::clRed,  ui::clYellow,
                              ui::clGreen, ui::clGray, ui::clOlive};
  for (int i = 0; i < 7; ++i) c[i + 1] = orden[i];
  return c;
}

// Both pages are built alike; the controls of page n (1 or 2) are named after it, as
// PropHormChart1 or PropHormToolButton2.
std::string nombre_control(const char* prefijo, char n) { return std::string(prefijo) + n; }

// The top of a page: the chart with one series per item and, at its right, the check list of the
// items, ticking one replotting the chart with `dibuja`.
void crea_grafico_lista(ui::Form& f, ui::TabSheet* hoja, char n, int alto,
                        const std::vector<std::string>& series, ui::Evento dibuja,
                        ui::Chart*& grafico, ui::CheckListBox*& lista) {
  grafico = f.crea<ui::Chart>(nombre_control("PropHormChart", n), hoja, 0, 0, kAnchoGrafico, alto);
  for (const std::string& s : series) grafico->AddSeries(ui::TipoSerie::Linea, s);
  lista = f.crea<ui::CheckListBox>(nombre_control("PropHormCheckListBox", n), hoja,
                                   kIzquierdaLista, 0, kAnchoLista, kAltoLista);
  for (const std::string& s : series) lista->Items.Add(s);
  lista->OnClickCheck = std::move(dibuja);
}

// The foot of a page: the table with its grid and, below, the tool bar with its one button, which
// runs `calcula`.
void crea_pie_tabla(ui::Form& f, ui::TabSheet* hoja, char n, const std::vector<std::string>& campos,
                    ui::Evento calcula, ui::DataSet*& tabla, ui::DBGrid*& rejilla,
                    ui::ToolBar*& barra, ui::ToolButton*& boton) {
  tabla = crea_tabla_hormigon(f, nombre_control("PropHormClientDataSet", n), campos);
  rejilla = f.crea<ui::DBGrid>(nombre_control("PropHormDBGrid", n), hoja, 0, kArribaRejilla,
                               kAnchoRejilla, kAltoRejilla);
  columnas_rejilla(*rejilla, *tabla);
  barra = f.crea<ui::ToolBar>(nombre_control("PropHormToolBar", n), hoja, 0, kArribaBarra,
                              kAnchoRejilla, kAltoBarra);
  barra->Align = ui::Alineacion::alNone;
  barra->ShowCaptions = true;
  boton = f.crea<ui::ToolButton>(nombre_control("PropHormToolButton", n), barra, 0, 0, 70, 22);
  boton->Caption = "Calcular";
  boton->OnClick = std::move(calcula);
}

}  // namespace

void TGOLTF1::DisenaPaginaHormigon() {
  // --- "Prop. Inst."
  crea_grafico_lista(*this, PropInst1, '1', kAltoGraficoInstantaneas, kSeriesInstantaneas,
                     [this] { DibujaPropiedadesHorm(); }, PropHormChart1, PropHormCheckListBox1);

  PropHormStaticText2 = crea<ui::Label>("PropHormStaticText2", PropInst1, 24, kArribaEtiqueta,
                                        kAnchoCombo, 13);
  PropHormStaticText2->Caption = "Tipo de Cemento";
  PropHormComboBoxEx2 = crea<ui::ComboBoxEx>("PropHormComboBoxEx2", PropInst1, 24, kArribaCombo,
                                             kAnchoCombo, 22);
  PropHormComboBoxEx2->Text = "N";
  PropHormStaticText1 = crea<ui::Label>("PropHormStaticText1", PropInst1, 124, kArribaEtiqueta,
                                        kAnchoCombo, 13);
  PropHormStaticText1->Caption = "fck [MPa]";
  PropHormComboBoxEx1 = crea<ui::ComboBoxEx>("PropHormComboBoxEx1", PropInst1, 124,
                                             kArribaCombo, kAnchoCombo, 22);
  PropHormComboBoxEx1->Text = "25";

  crea_pie_tabla(*this, PropInst1, '1', kCamposInstantaneas, [this] { PropiedadesHorm(); },
                 PropHormClientDataSet1, PropHormDBGrid1, PropHormToolBar1, PropHormToolButton1);

  // --- "Prop. Dif."
  crea_grafico_lista(*this, PropHormD1, '2', kAltoGraficoDiferidas, kSeriesDiferidas,
                     [this] { DibujaPropiedadesHormDif(); }, PropHormChart2, PropHormCheckListBox2);

  struct Entrada {
    const char* etiqueta;
    const char* texto;
    const char* combo;
    const char* defecto;
    ui::Label** l;
    ui::ComboBoxEx** c;
  };
  const Entrada entradas[] = {
      {"PropHormStaticText3", "HR [%]", "PropHormComboBoxEx3", "70", &PropHormStaticText3,
       &PropHormComboBoxEx3},
      {"PropHormStaticText4", "T [ºC]", "PropHormComboBoxEx4", "20", &PropHormStaticText4,
       &PropHormComboBoxEx4},
      {"PropHormStaticText5", "h0 [mm]", "PropHormComboBoxEx5", "200", &PropHormStaticText5,
       &PropHormComboBoxEx5},
      {"PropHormStaticText6", "t0 [días]", "PropHormComboBoxEx6", "28", &PropHormStaticText6,
       &PropHormComboBoxEx6},
      {"PropHormStaticText7", "ts [días]", "PropHormComboBoxEx7", "3", &PropHormStaticText7,
       &PropHormComboBoxEx7},
      {"PropHormStaticText8", "t [días]", "PropHormComboBoxEx8", "36500", &PropHormStaticText8,
       &PropHormComboBoxEx8},
  };
  int izquierda = 0;
  for (const Entrada& e : entradas) {
    *e.l = crea<ui::Label>(e.etiqueta, PropHormD1, izquierda, kArribaEtiqueta, kAnchoCombo, 13);
    (*e.l)->Caption = e.texto;
    *e.c = crea<ui::ComboBoxEx>(e.combo, PropHormD1, izquierda, kArribaCombo, kAnchoCombo, 22);
    (*e.c)->Text = e.defecto;
    izquierda += 100;
  }

  crea_pie_tabla(*this, PropHormD1, '2', kCamposDiferidas, [this] { PropiedadesHormDif(); },
                 PropHormClientDataSet2, PropHormDBGrid2, PropHormToolBar2, PropHormToolButton2);

  OfreceMenusInforme({PropHormChart1, PropHormChart2, PropHormDBGrid1, PropHormDBGrid2});
  PropiedadesdelHormign1->OnClick = [this] { PropiedadesdelHormign1Click(); };
}

void TGOLTF1::PropiedadesdelHormign1Click() {
  oculta_columnas_rejilla(*PropHormDBGrid1, kColumnasOcultas);

  std::vector<std::string> resistencias{"12", "16"};
  for (const std::string& s : serie_numeros(20, 55, 5)) resistencias.push_back(s);
  for (const char* s : {"60", "70", "80", "90"}) resistencias.emplace_back(s);
  llena_combo(*PropHormComboBoxEx1, resistencias);
  llena_combo(*PropHormComboBoxEx2, {"R", "N", "S"});

  PropInst1->TabVisible = true;
  PageControl3->SetActivePage(PropInst1);
  PropHorm1->TabVisible = true;
  PageControl1->SetActivePage(PropHorm1);
  marca_todos(*PropHormCheckListBox1);
  PropiedadesHorm();

  PropHormD1->TabVisible = true;
  llena_combo(*PropHormComboBoxEx3, serie_numeros(10, 100, 10));
  llena_combo(*PropHormComboBoxEx4, serie_numeros(0, 45, 5));
  llena_combo(*PropHormComboBoxEx5, serie_numeros(50, 500, 50));
  std::vector<std::string> t0{"3"};
  for (const std::string& s : serie_numeros(7, 77, 7)) t0.push_back(s);
  llena_combo(*PropHormComboBoxEx6, t0);
  llena_combo(*PropHormComboBoxEx7, {"3", "5", "7", "10"});
  marca_todos(*PropHormCheckListBox2);
  PropiedadesHormDif();

  MarcaPestana(CodigoMarcas::PageControl1, *PropHorm1);
  MarcaPestana(CodigoMarcas::PageControl3, *PageControl3->ActivePage());
}

void TGOLTF1::PropiedadesHorm() {
  const THormigon h =
      hormigon_de_pagina(*PropHormComboBoxEx1, *PropHormStaticText1, *PropHormComboBoxEx2);
  ui::DataSet& t = *PropHormClientDataSet1;
  t.DisableControls();
  t.EmptyDataSet();
  for (int fila = 1; fila <= kFilasInstantaneas; ++fila) {
    const double edad = edad_instantanea(fila);
    t.Append();
    t.FieldByName("t_dias").SetAsString(formatea_fijo(edad, 0));
    t.FieldByName("fck_MPa").SetAsString(formatea_fijo(h.CalculaFck(edad), 2));
    t.FieldByName("fcm_MPa").SetAsString(formatea_fijo(h.CalculaFcm(edad), 2));
    t.FieldByName("fctm_MPa").SetAsString(formatea_fijo(h.CalculaFctm(edad), 2));
    t.FieldByName("fctk_005_MPa").SetAsString(formatea_fijo(h.CalculaFctk005(edad), 2));
    t.FieldByName("fctk_095MPa").SetAsString(formatea_fijo(h.CalculaFctk095(edad), 2));
    t.FieldByName("Ecm_GPa").SetAsString(formatea_fijo(h.CalculaEcm(edad), 3));
    t.Post();
  }
  t.First();
  t.EnableControls();
  solo_lectura(*PropHormDBGrid1);
  DibujaPropiedadesHorm();
}

void TGOLTF1::DibujaPropiedadesHorm() {
  llena_grafico_rejilla(*PropHormChart1, *PropHormDBGrid1, texto_idioma(kTextoTituloInstantaneas),
                        texto_idioma(kTextoEjeEdad), texto_idioma(kTextoEjeInstantaneas), false, 0,
                        kColumnasGraficoInstantaneas, colores_series(),
                        marcados(*PropHormCheckListBox1));
}

void TGOLTF1::PropiedadesHormDif() {
  // Every input first, each whole and within its range: creep divides by the cube root of h0
  // and the compliance by the modulus at t0, so both must be positive, and the table runs from t0
  // to t (t0 itself when they are equal).
  const THormigon h =
      hormigon_de_pagina(*PropHormComboBoxEx1, *PropHormStaticText1, *PropHormComboBoxEx2);
  const double humedad =
      lee_combo(*PropHormComboBoxEx3, *PropHormStaticText3, ui::Admite::mayor_que(0, 100));
  const double temperatura =
      lee_combo(*PropHormComboBoxEx4, *PropHormStaticText4,
                ui::Admite::entre(kTemperaturaMinima, kTemperaturaMaxima));
  const double h0 = lee_combo(*PropHormComboBoxEx5, *PropHormStaticText5, ui::Admite::positivo());
  const double t0 = lee_combo(*PropHormComboBoxEx6, *PropHormStaticText6, ui::Admite::positivo());
  const double ts =
      lee_combo(*PropHormComboBoxEx7, *PropHormStaticText7, ui::Admite::no_negativo());
  const double t_final =
      lee_combo(*PropHormComboBoxEx8, *PropHormStaticText8, ui::Admite::positivo());
  if (t_final < t0) {
    const std::string nombre = ui::nombre_campo(PropHormStaticText8->Caption);
    ui::rechaza_campo(*PropHormComboBoxEx8, nombre,
                      ui::mensaje_rechazo(nombre, recorta(PropHormComboBoxEx8->Text),
                                          "admite un número no menor que \"" +
                                              ui::nombre_campo(PropHormStaticText6->Caption) +
                                              "\" (" + formatea_general(t0) + ")"));
  }

  const double ec_t0 = h.CalculaEc(t0);
  const double ec_28 = h.CalculaEc(28);
  ui::DataSet& t = *PropHormClientDataSet2;
  t.DisableControls();
  t.EmptyDataSet();
  for (const double edad : edades_propiedades_diferidas(t0, t_final)) {
    const double d = edad - t0;
    const double autogena = h.CalculaRetraccionAutogena(d);
    const double secado = h.CalculaRetraccionSecado(d, ts, h0, humedad);
    const double phi = h.CalculaFluencia(edad, t0, h0, humedad, temperatura);
    const double j = (1.0 / ec_t0 + phi / ec_28) * 1000.0;
    t.Append();
    t.FieldByName("t_dias").SetAsString(formatea_fijo(edad, 0));
    t.FieldByName("eps_cax1E+6").SetAsString(formatea_fijo(autogena, 0));
    t.FieldByName("eps_cdx1E+6").SetAsString(formatea_fijo(secado, 0));
    t.FieldByName("eps_csx1E+6").SetAsString(formatea_fijo(autogena + secado, 0));
    t.FieldByName("J_1E+6/MPa").SetAsString(formatea_fijo(j, 0));
    t.FieldByName("phi").SetAsString(formatea_fijo(phi, 2));
    t.Post();
  }
  t.First();
  t.EnableControls();
  solo_lectura(*PropHormDBGrid2);
  DibujaPropiedadesHormDif();
}

void TGOLTF1::DibujaPropiedadesHormDif() {
  PropHormChart2->RightAxis.Title.Caption = texto_idioma(kTextoEjeDerechoDiferidas);
  llena_grafico_rejilla(*PropHormChart2, *PropHormDBGrid2, texto_idioma(kTextoTituloDiferidas),
                        texto_idioma(kTextoEjeEdad), texto_idioma(kTextoEjeDiferidas), true, 0,
                        kColumnasGraficoDiferidas, colores_series(),
                        marcados(*PropHormCheckListBox2));
}

}  // namespace app
