#include "handbook/ventanas/textos_idioma.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/modulo_fuego.hpp"
#include "handbook/ventanas/materiales/resistencia_material.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/eif.hpp"
#include "handbook/ventanas/ventanas_ayuda.hpp"
#include "ui/aplicacion.hpp"
#include "ui/lienzo.hpp"

namespace app {

ui::Cadenas TextosNormas;
ui::Cadenas TitulosGenericos;
ui::Cadenas TitulosDBGrid1;
std::string TextoApoyoDefecto;
std::string TextoApoyoLibre;
std::string TextoApoyoMuelle;

TextosVentanaConfiguracion& textos_ventana_configuracion() {
  static TextosVentanaConfiguracion textos;
  return textos;
}

namespace {

constexpr std::string_view VERSION = " (09.12.2009 V 1.0.0.5 Beta)";
constexpr std::string_view LOG_CABECERAS = "RUd.LOG";
constexpr std::string_view FIN_BLOQUE = "EOCab";

// The main-menu items that "[MainMenu1]" titles, in the order of its lines.
constexpr std::string_view OPCIONES_MENU[] = {
    "Proyecto1", "CrearProyecto1", "AbrirProyecto1", "Materiales1", "EcuacinConstitutiva1",
    "CrearEcConst1", "Hormign1", "ParbolaRectngulo1", "Sargin1", "Acero1", "Bilineal1",
    "Trilineal1", "Acero2", "AceroEstr1", "Genrica1", "PropiedadesdelAceroEstructural1",
    "PropiedadesdelHormign1", "PropiedadesdelAceroparaArmar1", "Seccin1", "Abrir1", "Crear1",
    "Parametrizada1", "Rectangular1", "Circular1", "CajnMixto1", "SeccinenIArmada1",
    "SeccionTubularArmada1", "Seccincon2Almas1", "SeccinTubularCircular1",
    "Seccindefinidaporsurigidez1", "PerfilLaminado1", "IPE2", "IPN1", "HE1", "HD1", "HP1", "UPE1",
    "UPN1", "U1", "L1", "Li1", "uc1", "Genrica2", "Generador1", "SeccionesRectangulares1",
    "PerfilesLaminados1", "IPE1", "HEB1", "DiagramaM1r1", "Anlisis1", "PilarMasViga1",
    "PrticoenA1", "PrticoPlanoconsoportesDesiguales1", "PrticoPlano1", "PrticoTrapecial1",
    "Prticoadosaguas1", "Vigadeunvano1", "Vigadedosvanos1", "Vigadetresvanos1",
    "Vigadecuatrovanos1", "Vigadecincovanos1", "Vigadeseisvanos1", "ELU1", "DatosGen1",
    "ClasedelaSeccion1", "Capacidadltima1", "TensionesNormales1", "Compresin1", "Traccion1",
    "FlexinSimple1", "FlexinSimple2", "FlexinSimpleMz1", "FlexinSimpleMz2", "TT1", "Cortante1",
    "CortanteVy1", "Interaccin1", "Flexincompuesta1", "FlexioncompuestaMz1", "InteraccinMyVz1",
    "InteraccinMzVy1", "InteraccinMyVzN1", "InteraccinMzVyN1", "FlexinCompuestaEsviada1", "ELS1",
    "AnlisisTensional1", "ProcesoConstructivo1", "LimEsbeltez1", "Uniones1", "Atornilladas1",
    "Frontales1", "Laterales1", "Soldadas1", "Frontales2", "Laterales2", "Fuego1", "Durabilidad1",
    "Homign1", "Acero3", "Config1", "IdiomaNorma1", "Ayuda", "Ayuda1", "tulosdecrdito1",
    "Acercade2", "Validacin1", "RegistrodeEdiciones1"};
static_assert(std::size(OPCIONES_MENU) == 107);

// Opens `archivo` and places it after the header `cab` (logged search; a missing block ends the
// request).
void abre_bloque(TArchivoTexto& f, const std::string& archivo, const std::string& cab) {
  abre_lectura(f, archivo);
  cabecera_log(cab, f, std::string(LOG_CABECERAS));
}

std::string valor_siguiente(TArchivoTexto& f) {
  std::string clave, valor;
  lee_clave_valor(f, clave, valor);
  return valor;
}

// A status panel's text with its label replaced: `etiqueta`, a blank and what followed the first
// ":" of the old text (its leading blanks dropped).
std::string cambia_etiqueta(const std::string& texto, const std::string& etiqueta) {
  const auto dos_puntos = texto.find(':');
  const std::string resto =
      dos_puntos == std::string::npos ? std::string() : recorta_izquierda(texto.substr(dos_puntos + 1));
  return etiqueta + " " + resto;
}

void pon_etiqueta_panel(ui::StatusBar& barra, std::size_t i, const std::string& etiqueta) {
  if (barra.Panels.size() <= i) barra.Panels.resize(i + 1);
  barra.Panels[i].Text = cambia_etiqueta(barra.Panels[i].Text, etiqueta);
}

// One line of "[PageControls]": the tab sheets it titles (none for lines 9 and 11).
using HojasLinea = std::vector<std::string_view>;
const HojasLinea HOJAS_PESTANAS[] = {
    {"TabSheet1"}, {"TabSheet2"}, {"TabSheet3"}, {"TabSheet4"}, {"TabSheet5"}, {"TabSheet6"},
    {"TabSheet7"}, {"TabSheet8"}, {}, {"TabSheet10"}, {}, {"TabSheet12"}, {"TabSheet13"},
    {"TabSheet14"}, {"TabSheet15"}, {"Parametros1"}, {"SecsParamTabSheet1"}, {"Materiales"},
    {"PropHorm1"}, {"PropInst1"}, {"PropHormD1"}, {"PropAETabSheet1"}, {"PropAETabSheet2"},
    {"PropAETabSheet3", "PropAPTabSheet3"}, {"PropAETabSheet4", "PropAPTabSheet4"},
    {"PropAPTabSheet1"}, {"PropAPTabSheet2"}, {"ELU_1"}, {"ELUTabSheet1"}, {"TabSheetELS1"},
    {"VerSec1"}, {"Uniones"}, {"UnionesA"}, {"UnionesS"}, {"Hormign2"}, {"Acero4"},
    {"TabSheetFuego1"}, {"TabSheetFuego2"}, {"TabSheetFuego3"}};
static_assert(std::size(HOJAS_PESTANAS) == 39);

// Grid-title blocks and the grids of the main window they title, in order.
constexpr std::pair<std::string_view, std::string_view> TITULOS_REJILLAS[] = {
    {"[DBGrid1]", "DBGrid1"},
    {"[DBGrid1]", "DBGrid3"},
    {"[DBGrid2]", "DBGrid2"},
    {"[DBGrid6]", "DBGrid6"},
    {"[DBGrid6]", "DBGridVerSec2"},
    {"[DBGridLoads1]", "DBGridLoads1"},
    {"[DBGridDespl1]", "DBDespl1"},
    {"[DBGridEsf1]", "DBEsf1"},
    {"[DBGridRea1]", "DBRea1"},
    {"[DBGridProp1]", "DBGridProp1"},
    {"[DBGridProp1]", "DBGridVerSec1"},
    {"[DBGridApoyos1]", "DBGridApoyos1"},
    {"[DBGridGeom1]", "DBGridGeom1"},
    {"[SecsParamDBGrid1]", "SecsParamDBGrid1"},
    {"[PropHormDBGrid1]", "PropHormDBGrid1"},
    {"[PropHormDBGrid2]", "PropHormDBGrid2"},
    {"[PropAEDBGrid1]", "PropAEDBGrid1"},  // "[PropAEDBGrid1-CT]" under the CTE
    {"[PropAPDBGrid1]", "PropAPDBGrid1"},
    {"[PropAPDBGrid2]", "PropAPDBGrid2"},
    {"[DBGrid3EcConst]", "DBGrid3EcConst"},
    {"[DBGridELU1]", "DBGridELU1"},
    {"[DBGridELS1]", "DBGridELS1"},
    {"[DurabDBGrid1]", "DurabDBGrid1"},
    {"[DurabDBGrid3]", "DurabDBGrid3"},
    {"[DurabDBGrid4]", "DurabDBGrid4"},
    {"[ClaseGenDBGrid1]", "ClaseGenDBGrid1"},
    {"[ClaseGenDBGrid1]", "ClaseEspGrid1"},
    {"[DBGridFuego1]", "DBGridFuego1"},
    {"[DBGridFuego1]", "DBGridFuego2"},
    {"[DBGridFuego3]", "DBGridFuego3"},
    {"[DBGridFuego6]", "DBGridFuego6"}};

// Controls found by name in the main window (nullptr without the window or the control), and the
// captions they take from messages. A message is read even when its control is missing, so that
// a short message list ends the request whatever pages exist.
struct Aplicador {
  TGOLTF1* ventana;

  template <class T>
  T* control(std::string_view nombre) const {
    return ventana != nullptr ? dynamic_cast<T*>(ventana->FindControl(nombre)) : nullptr;
  }
  void titulo(std::string_view nombre, int n) const {
    const std::string& texto = texto_idioma(n);
    if (auto* c = control<ui::Control>(nombre)) c->Caption = texto;
  }
  void etiqueta_edit(std::string_view nombre, int n) const {
    const std::string& texto = texto_idioma(n);
    if (auto* e = control<ui::LabeledEdit>(nombre)) e->EditLabel.Caption = texto;
  }
  void grupo(std::string_view nombre, int titulo, std::initializer_list<int> items) const;
};

// Item i of a radio group becomes `texto` (the group grows to hold it).
void pon_item(ui::RadioGroup& grupo, int i, const std::string& texto) {
  while (grupo.Items.Count() <= i) grupo.Items.Add("");
  grupo.Items[i] = texto;
}

void Aplicador::grupo(std::string_view nombre, int titulo, std::initializer_list<int> items) const {
  const std::string caption = texto_idioma(titulo);
  std::vector<std::string> textos;
  for (int n : items) textos.push_back(texto_idioma(n));
  if (auto* g = control<ui::RadioGroup>(nombre)) {
    g->Caption = caption;
    for (std::size_t i = 0; i < textos.size(); ++i) pon_item(*g, static_cast<int>(i), textos[i]);
  }
}

// Room a grid's title cell takes around its text.
constexpr int kMargenTituloRejilla = 8;

// Grid titles of `bloque` into `rejilla`; with no grid the block is only sought.
void titula_rejilla(const std::string& archivo, const std::string& bloque, ui::DBGrid* rejilla) {
  if (rejilla != nullptr) {
    lee_tabla_a_dbgrid(archivo, bloque, *rejilla);
    // A column too narrow for its title in this language widens to show it whole.
    for (int i = 0; i < rejilla->Columns.Count(); ++i) {
      ui::Columna& c = rejilla->Columns[i];
      const int ancho =
          ui::servicio_imagenes().mide_texto(c.Title.Font, c.titulo()).cx + kMargenTituloRejilla;
      c.Width = std::max(c.Width, ancho);
    }
    return;
  }
  TArchivoTexto f;
  abre_bloque(f, archivo, bloque);
}

// Caption and items of a radio group from `bloque`; with no group the block is only sought.
void titula_grupo(const std::string& archivo, const std::string& bloque, ui::RadioGroup* grupo) {
  TArchivoTexto f;
  abre_bloque(f, archivo, bloque);
  if (grupo == nullptr) return;
  grupo->Caption = valor_siguiente(f);
  for (int i = 0; i < grupo->Items.Count() && !f.fin_archivo(); ++i) {
    std::string clave, valor;
    lee_clave_valor(f, clave, valor);
    if (contiene(clave, FIN_BLOQUE)) break;
    grupo->Items[i] = valor;
  }
}

// Column titles of a value-list editor from `bloque`; with no editor the block is only sought.
void titula_lista_valores(const std::string& archivo, const std::string& bloque,
                          ui::ValueListEditor* editor) {
  TArchivoTexto f;
  abre_bloque(f, archivo, bloque);
  if (editor == nullptr) return;
  const std::string clave = valor_siguiente(f);
  const std::string valor = valor_siguiente(f);
  while (editor->TitleCaptions.Count() < 2) editor->TitleCaptions.Add("");
  editor->TitleCaptions[0] = clave;
  editor->TitleCaptions[1] = valor;
}

// A list rebuilt from the values of `bloque`, until a value "EOCab" or the end of the file.
void lee_lista(const std::string& archivo, const std::string& bloque, ui::Cadenas& lista) {
  TArchivoTexto f;
  abre_bloque(f, archivo, bloque);
  lista.Clear();
  while (!f.fin_archivo()) {
    const std::string valor = valor_siguiente(f);
    if (valor == FIN_BLOQUE) break;
    lista.Add(valor);
  }
}

// Message describing a structural-steel standard, by its last character ("EN 10025-2" … "-6";
// "-1" by the character two places before it: "0" for EN 10210-1, "9" for EN 10219-1); -1 for
// any other ending.
int texto_norma_acero(const std::string& norma) {
  const int n = longitud(norma);
  if (n == 0) return -1;
  const std::string ultimo = caracter(norma, n);
  if (ultimo.size() == 1 && ultimo[0] >= '2' && ultimo[0] <= '6') return 36 + (ultimo[0] - '2');
  if (ultimo == "1" && n > 2) {
    const std::string antes = caracter(norma, n - 2);
    if (antes == "0") return 41;
    if (antes == "9") return 42;
  }
  return -1;
}

void llena_combo_items(ui::ComboBox& combo, std::initializer_list<const char*> items) {
  combo.Items.Clear();
  for (const char* s : items) combo.Items.Add(s);
  combo.ItemIndex = 0;
  combo.Text = combo.Items[0];
}

// The grids of the data modules' tables bound to them, so that they have their columns before
// their titles are set (the pages bind them again, harmlessly, when first shown).
void enlaza_rejillas_modulos(TGOLTF1& v) {
  auto enlaza = [](ui::DBGrid* rejilla, ui::DataSet* tabla) {
    if (rejilla != nullptr && tabla != nullptr && rejilla->conjunto() != tabla)
      rejilla->EnlazaConjunto(tabla);
  };
  if (DataModule1 != nullptr) {
    enlaza(v.DurabDBGrid1, DataModule1->DurabClientDataSet1);
    enlaza(v.ClaseGenDBGrid1, DataModule1->ClaseGenClientDataSet1);
    enlaza(v.ClaseEspGrid1, DataModule1->ClaseEspDataSet1);
    enlaza(v.DurabDBGrid2, DataModule1->DurabClientDataSet2);
    enlaza(v.DurabDBGrid3, DataModule1->DurabClientDataSet3);
    enlaza(v.DurabDBGrid4, DataModule1->DurabClientDataSet4);
  }
  if (DataModuleFuegoF1 != nullptr && v.DBGridFuego1 != nullptr) v.EnlazaRejillasFuego();
}

// The seven protection cases of the fire data module seeded again. A table that was not filtered
// is then filtered to the first case; one that was filtered is left unfiltered.
void siembra_casos_fuego(const std::string& carpeta_programa) {
  texto_idioma(kPrimerTextoCasoFuego + kCasosProteccionFuego - 1);
  if (DataModuleFuegoF1 == nullptr) return;
  ui::DataSet& casos = *DataModuleFuegoF1->ClientDataSetFuego1;
  const bool filtrada = casos.Filtered();
  casos.SetFiltered(false);
  DataModuleFuegoF1->SiembraCasosProteccion(carpeta_programa);
  if (!filtrada) {
    casos.SetFilter("Id=1");
    casos.SetFiltered(true);
  }
}

}  // namespace

void aplica_texto_menu(TArchivoTexto& f, ui::MenuItem* item) {
  const std::string valor = valor_siguiente(f);
  if (item != nullptr) item->Caption = valor.substr(0, valor.find('='));
}

void aplica_textos_radiogroup(const std::string& archivo, const std::string& bloque,
                              ui::RadioGroup& grupo) {
  titula_grupo(archivo, bloque, &grupo);
}

void aplica_titulos_valuelist(const std::string& archivo, const std::string& bloque,
                              ui::ValueListEditor& editor) {
  titula_lista_valores(archivo, bloque, &editor);
}

void oculta_columnas_rejilla(const ConjuntoColumnas& columnas, ui::DBGrid& rejilla) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i)
    rejilla.Columns[i].Visible = !en_conjunto_columnas(i, columnas);
}

void reinicia_textos_idioma() {
  TextosNormas.Clear();
  TitulosGenericos.Clear();
  TitulosDBGrid1.Clear();
}

void aplica_textos_ventana_principal(const std::string& archivo,
                                     const std::string& carpeta_programa) {
  TGOLTF1* ventana = GOLTF1;
  Aplicador a{ventana};

  // Caption, properties title, menus and tabs.
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[Titulo]");
    const std::string titulo = f.lee_linea();
    if (ventana != nullptr) ventana->Caption = titulo + std::string(VERSION);
  }
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[PanelPropiedades]");
    TextoPanelPropiedades = valor_siguiente(f);
  }
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[MainMenu1]");
    for (std::string_view nombre : OPCIONES_MENU)
      aplica_texto_menu(f, ventana != nullptr ? ventana->MainMenu1->Find(nombre) : nullptr);
  }
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[PageControls]");
    for (const HojasLinea& hojas : HOJAS_PESTANAS) {
      const std::string valor = valor_siguiente(f);
      for (std::string_view nombre : hojas)
        if (auto* hoja = a.control<ui::TabSheet>(nombre)) hoja->Caption = valor;
    }
  }

  // The lists.
  lee_lista(archivo, "[Messages]", TextosIdioma);
  lee_lista(archivo, "[TitulosGenericos]", TitulosGenericos);
  lee_lista(archivo, "[DBGrid1]", TitulosDBGrid1);

  // Status labels, and the panels relabelled.
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[StatusBar1.Panels[0]]");
    EtiquetaProyecto = valor_siguiente(f);
    EtiquetaArchivo = valor_siguiente(f);
    if (ventana != nullptr) {
      pon_etiqueta_panel(*ventana->StatusBar1, 0, EtiquetaProyecto);
      pon_etiqueta_panel(*ventana->StatusBar1, 1, EtiquetaArchivo);
    }
  }
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[CondApoyo kN m]");
    TextoApoyoDefecto = valor_siguiente(f);
    TextoApoyoLibre = valor_siguiente(f);
    TextoApoyoMuelle = valor_siguiente(f);
  }

  // Grid titles. The grids of the data modules' tables take their columns from them.
  if (ventana != nullptr) enlaza_rejillas_modulos(*ventana);
  for (const auto& [bloque, rejilla] : TITULOS_REJILLAS) {
    const std::string cabecera = std::string(bloque) == "[PropAEDBGrid1]" && CodigoCTE != 0
                                     ? std::string("[PropAEDBGrid1-CT]")
                                     : std::string(bloque);
    titula_rejilla(archivo, cabecera, a.control<ui::DBGrid>(rejilla));
  }

  // The ULS pages: the interaction radio group, the pick list of the results grid, the
  // slenderness value lists.
  titula_grupo(archivo, "[RadioGroupELU1]", a.control<ui::RadioGroup>("RadioGroupELU1"));
  {
    const std::string& a83 = texto_idioma(83);
    const std::string& a84 = texto_idioma(84);
    if (auto* rejilla = a.control<ui::DBGrid>("DBGridELU1"); rejilla && rejilla->Columns.Count() > 1) {
      ui::Cadenas& lista = rejilla->Columns[1].PickList;
      lista.Clear();
      lista.Add(a83);
      lista.Add(a84);
    }
  }
  titula_lista_valores(archivo, "[ValueListEditorLi1]",
                       a.control<ui::ValueListEditor>("ValueListEditorLi1"));
  titula_lista_valores(archivo, "[ValueListEditorLi1]",
                       a.control<ui::ValueListEditor>("ValueListEditorhi1"));

  // Labels from messages.
  for (std::string_view e : {"EscalaDespl1", "EscalaEsf1", "EscalaRea1"}) a.etiqueta_edit(e, 15);
  a.titulo("StaticText1", 18);
  a.titulo("StaticText2", 19);
  a.titulo("SecsParamStaticText1", 22);
  a.etiqueta_edit("SecsParamLabeledEdit1", 23);
  a.titulo("PropHormStaticText2", 24);
  a.titulo("PropHormStaticText3", 31);
  a.titulo("PropHormStaticText6", 32);
  a.titulo("PropHormStaticText7", 33);
  a.titulo("PropHormStaticText8", 34);
  a.titulo("PropAEStaticText1", 43);
  a.titulo("PropAPStaticText1", 44);
  a.titulo("PropAPStaticText2", 45);
  if (ventana != nullptr && ventana->PropAEComboBoxEx1 != nullptr) {
    const int n = texto_norma_acero(ventana->PropAEComboBoxEx1->Text);
    if (n >= 0) a.titulo("PropAEStaticText5", n);
  }

  // The configuration window and the edit labels of the section pages.
  if (const std::function<void()>& titula = textos_ventana_configuracion().titula; titula)
    titula();
  for (std::string_view e : {"LabeledEdit4", "LabeledEditVerSec3"}) a.etiqueta_edit(e, 53);
  for (std::string_view e : {"Label7", "LabelVerSec1"}) a.titulo(e, 54);

  // Node names of the code tree, in node order, until an end key, the end of the file or the
  // last node; then the section-part radio groups and the code captions.
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[TreeView1]");
    TextosNormas.Clear();
    const auto& nodos_normas = textos_ventana_configuracion().nodos_normas;
    const std::vector<ui::TreeNode*> nodos =
        nodos_normas ? nodos_normas() : std::vector<ui::TreeNode*>();
    for (ui::TreeNode* nodo : nodos) {
      if (f.fin_archivo()) break;
      std::string clave, valor;
      lee_clave_valor(f, clave, valor);
      if (contiene(clave, FIN_BLOQUE)) break;
      nodo->Text = valor;
      TextosNormas.Add(valor);
    }
    titula_grupo(archivo, "[RadioGroup1]", a.control<ui::RadioGroup>("RadioGroup1"));
    titula_grupo(archivo, "[RadioGroupVerSec1]", a.control<ui::RadioGroup>("RadioGroupVerSec1"));
    if (ventana != nullptr && ventana->CodeStaticText1 != nullptr && nodos.size() > 1) {
      ventana->CodeStaticText1->Caption = nodos[0]->Text;
      ventana->CodeStaticText2->Caption = "- " + nodos[1]->Text;
    }
  }

  // The stiffness-defined section window, then the check boxes and labels of the section and ULS
  // pages.
  const std::string& titulo_eif = texto_idioma(80);
  if (EIF != nullptr) EIF->Caption = titulo_eif;
  for (std::string_view c : {"CheckBoxVerSec1", "CheckBoxEditSec1"}) a.titulo(c, 82);
  a.titulo("LabelELU1", 86);
  for (std::string_view c : {"CheckBoxMomCurv1", "CheckBoxELS1", "CheckBoxNNeg1", "CheckBoxMyuPos1",
                             "CheckBoxMyuNeg1", "CheckBoxMzuPos1", "CheckBoxMzuNeg1",
                             "CheckBoxIntNMy1"})
    a.titulo(c, 97);

  // Durability: coating tables, corrosivity classes and rusting grades.
  if (DataModule1 != nullptr)
    lee_sistemas_pintura(carpeta_programa, *DataModule1->DurabClientDataSet2,
                         *DataModule1->DurabClientDataSet3, *DataModule1->DurabClientDataSet4);
  if (ventana != nullptr && ventana->DurabComboBoxEx2 != nullptr)
    llena_combo_items(*ventana->DurabComboBoxEx2, {"C1", "C2", "C3", "C4", "C5 I", "C5 M"});
  if (auto* combo = a.control<ui::ComboBoxEx>("ComboBoxExPrepSup1"))
    llena_combo_items(*combo, {"A", "B", "C", "D"});

  a.titulo("TabSheetELU0", 108);
  a.titulo("Panel30", 161);
  a.titulo("Panel31", 162);
  a.titulo("Fuego1_", 163);
  a.titulo("Durabilidad1_", 165);

  if (DataModule1 != nullptr) {
    lee_clases_exposicion(carpeta_programa, "[EHE-08 Tabla 8.2.2]",
                          *DataModule1->ClaseGenClientDataSet1);
    lee_clases_exposicion(carpeta_programa, "[EHE-08 Tabla 8.2.3.a]",
                          *DataModule1->ClaseEspDataSet1);
  }

  a.titulo("StaticText3", 191);
  a.titulo("StaticText4", 192);
  a.titulo("StaticText5", 193);
  a.titulo("StaticText7", 190);
  a.titulo("Panel28", 206);
  a.titulo("Panel29", 194);
  a.grupo("RadioGroup2", 195, {196, 197});
  a.grupo("RadioGroup4", 198, {199, 200, 201});
  a.grupo("RadioGroup3", 202, {203, 204, 205});

  siembra_casos_fuego(carpeta_programa);

  // The material dialog with alpha_cc of the code.
  {
    const std::string& titulo = texto_idioma(227);
    lee_coeficientes_hormigon(carpeta_programa, AlfaCC, AlfaCT);
    if (ResistenciaMaterial != nullptr) {
      ResistenciaMaterial->Caption = titulo;
      ResistenciaMaterial->LabeledEdit3->Text = formatea_fijo(AlfaCC, 2);
    }
  }

  // Help windows and the edit labels of the section pages.
  {
    const std::string& acerca = texto_idioma(246);
    const std::string& creditos = texto_idioma(249);
    const std::string& ediciones = texto_idioma(274);
    if (AcercaDe1 != nullptr) AcercaDe1->Caption = acerca;
    if (Creditos1F != nullptr) Creditos1F->Caption = creditos;
    if (RegistroEdiciones1 != nullptr) RegistroEdiciones1->Caption = ediciones;
  }
  for (std::string_view e : {"GenLabeledEdit3", "LabeledEditVerSec3_"}) a.etiqueta_edit(e, 254);

  // The radio group of TTRForm1 (items 13, 256, 60), while that window has one.
  {
    const std::string textos[] = {texto_idioma(13), texto_idioma(256), texto_idioma(60)};
    for (ui::Form* tr : ui::Application().formularios())
      if (tr->Name == "TRForm1")
        if (auto* grupo = dynamic_cast<ui::RadioGroup*>(tr->FindControl("RadioGroup1")))
          for (int i = 0; i < 3; ++i) pon_item(*grupo, i, textos[i]);
  }

  // Formatted texts and the help tree.
  if (auto* rico = a.control<ui::RichEdit>("RichEditDurab2"))
    llena_texto_formateado(archivo, "[GOLTF1.RichEditDurab2]", std::string(FIN_BLOQUE), *rico);
  if (RegistroEdiciones1 != nullptr)
    llena_texto_formateado(archivo, "[RegistroEdiciones1.RichEdit1]", std::string(FIN_BLOQUE),
                           *RegistroEdiciones1->RichEdit1);
  if (auto* arbol = a.control<ui::TreeView>("TreeView1")) {
    llena_arbol_desde_archivo(archivo, "[GoltF1.TreeView1]", std::string(FIN_BLOQUE), *arbol);
    if (ui::TreeNode* primero = arbol->Items.GetFirstNode()) primero->Expand(false);
  }

  // Steel durability: panels, legends, labels and tabs; the first page shown.
  a.titulo("PanelPrepSup1_1", 261);
  a.titulo("PanelPrepSup2_1", 262);
  a.titulo("Leyenda1", 263);
  a.titulo("Leyenda2", 264);
  a.titulo("StaticTextDurab1", 265);
  a.titulo("StaticTextDurab2", 266);
  a.titulo("StaticTextDurab3", 267);
  for (int i = 1; i <= 5; ++i)
    a.titulo("TabSheetDurabAcero" + std::to_string(i) + "_", 267 + i);
  if (ventana != nullptr && ventana->PageControlDurabAcero1 != nullptr)
    ventana->PageControlDurabAcero1->SetActivePageIndex(0);
}

void lee_texto_richedit(const std::string& archivo, const std::string& bloque,
                        ui::RichEdit& control) {
  control.borra();
  TArchivoTexto f;
  abre_bloque(f, archivo, bloque);
  bool fin = false;
  while (!fin && !f.fin_archivo()) {
    std::string linea = f.lee_linea();
    if (contiene(linea, FIN_BLOQUE)) break;
    while (termina_en(linea, "/") && !f.fin_archivo()) {
      const std::string siguiente = f.lee_linea();
      linea.pop_back();
      if (contiene(siguiente, FIN_BLOQUE)) {
        fin = true;
        break;
      }
      linea += " " + siguiente;
    }
    anade_linea_verdana(control, linea.empty() ? " " : linea);
  }
}

}  // namespace app
