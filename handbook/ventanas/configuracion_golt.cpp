#include "handbook/ventanas/configuracion_golt.hpp"

#include <iterator>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

TConfigF* ConfigF = nullptr;

namespace {

const char* const ARCHIVOS_IDIOMA[NUMERO_IDIOMAS] = {"textos.esp.txt", "textos.eng.txt",
                                                     "textos.fra.txt", "textos.udf.txt"};
// National-parameter files of the Eurocode sub-entries 0 to 5 (0 and the family: the
// recommended values).
const char* const ARCHIVOS_NDP[] = {"NDPs-EN_Std.Txt", "NDPs-DE.Txt", "NDPs-ES.Txt",
                                    "NDPs-FR.Txt",     "NDPs-IT.Txt", "NDPs-UK.Txt"};
constexpr int NUMERO_ANEJOS = static_cast<int>(std::size(ARCHIVOS_NDP));
constexpr int FAMILIA_EUROCODIGOS = 0;
constexpr int SUBENTRADA_EAE = 1;
// The bar lengths [m] the analysis takes: a frame of spans up to 1000 m stays within 100 000 bars.
constexpr double kLongitudBarrasMinima = 0.01, kLongitudBarrasMaxima = 100.0;

// The lines of a file as the text-file object reads them (whatever its line ends), without a
// message: false when it cannot be read.
bool lineas_de(const std::string& ruta, std::vector<std::string>& lineas) {
  lineas.clear();
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.abre_lectura()) {
    resultado_es();
    return false;
  }
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  f.cierra();
  return true;
}

// True when the active file holds the text of the stored one.
bool mismo_texto(const std::string& activo, const std::string& guardado) {
  std::vector<std::string> a, g;
  return lineas_de(guardado, g) && lineas_de(activo, a) && a == g;
}

// Makes a stored file the active one, leaving an active file that holds its text already as it is
// (copia_archivo_si_cambia, which reports a file that cannot be written or read). True when the
// active file holds the stored text afterwards.
bool activa_archivo(const std::string& guardado, const std::string& activo) {
  copia_archivo_si_cambia(guardado, activo);
  return mismo_texto(activo, guardado);
}

// The stored file, of the `n` named in `carpeta`, whose text the active file holds: its index,
// -1 when none (the active file then holds a text of its own).
int archivo_en_vigor(const std::string& carpeta, const char* const archivos[], int n,
                     const std::string& activo) {
  std::vector<std::string> a, g;
  if (!lineas_de(activo, a)) return -1;
  for (int i = 0; i < n; ++i)
    if (lineas_de(carpeta + archivos[i], g) && g == a) return i;
  return -1;
}

}  // namespace

TConfigF::TConfigF() {
  Name = "ConfigF";
  Caption = "Configuración";
  Visible = false;
  Position = ui::PosicionVentana::poScreenCenter;
  SetBounds(0, 0, 452, 372);

  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", nullptr, 0, 444);
  crea_botones_barra(*this, *ToolBar1, {{&ToolButton1, "ToolButton1", "Aplicar", 60, "Aplicar"}});

  Label1 = crea<ui::Label>("Label1", nullptr, 16, 37, 60, 13);
  Label1->Caption = "Idioma";
  ButtonGroup2 = crea<ui::ButtonGroup>("ButtonGroup2", nullptr, 16, 55, 160, 110);
  ButtonGroup2->Items = {"Español", "English", "Français", "User-Defined"};
  ButtonGroup2->ItemIndex = 0;

  Label2 = crea<ui::Label>("Label2", nullptr, 200, 37, 60, 13);
  Label2->Caption = "Norma";
  TreeView1 = crea<ui::TreeView>("TreeView1", nullptr, 200, 55, 228, 260);
  ui::TreeNode* eurocodigos = TreeView1->Items.AddChild(nullptr, "Eurocodes");
  for (const char* t : {"Recommended NDPs", "Deutschland", "España", "France", "Italia", "U.K."})
    TreeView1->Items.AddChild(eurocodigos, t);
  ui::TreeNode* espanola = TreeView1->Items.AddChild(nullptr, "Spanish Code");
  for (const char* t : {"Código Técnico", "EAE"}) TreeView1->Items.AddChild(espanola, t);
  TreeView1->FullExpand();

  LabeledEdit1 = crea_edit_etiquetado(*this, "LabeledEdit1", 16, 200, 120,
                                      "Analisis: Longitud Barras", "1.00");
  LabeledEdit2 = crea_edit_etiquetado(*this, "LabeledEdit2", 16, 245, 120,
                                      "ELU: Nº Ptos. Diag. Interacción NM", "30");
  LabeledEdit3 = crea_edit_etiquetado(*this, "LabeledEdit3", 16, 290, 120,
                                      "Nº Ptos. Diag. M-1/r", "60");

  ButtonGroup1 = crea<ui::ButtonGroup>("ButtonGroup1", nullptr, 16, 320, 160, 40);
  ButtonGroup1->Items = {"Eurocodes", "Código Técnico", "EAE"};
  ButtonGroup1->Visible = false;

  ToolButton1->OnClick = [this] { ToolButton1Click(); };

  // The language texts reach the configuration window through these (textos_idioma.hpp).
  textos_ventana_configuracion().titula = [] {
    if (ConfigF == nullptr) return;
    ConfigF->Label1->Caption = texto_idioma(49);
    ConfigF->Label2->Caption = texto_idioma(50);
    ConfigF->Caption = texto_idioma(51);
    ConfigF->LabeledEdit1->EditLabel.Caption = texto_idioma(81);
    ConfigF->LabeledEdit2->EditLabel.Caption = texto_idioma(95);
    ConfigF->LabeledEdit3->EditLabel.Caption = texto_idioma(96);
  };
  textos_ventana_configuracion().nodos_normas = [] {
    return ConfigF != nullptr ? ConfigF->TreeView1->Items.todos() : std::vector<ui::TreeNode*>();
  };
}

void TConfigF::SeleccionaNorma(int familia, int subentrada) {
  ui::TreeNode* elegido = nullptr;
  for (ui::TreeNode* n : TreeView1->Items.todos()) {
    const ui::TreeNode* padre = n->Parent();
    const bool coincide = subentrada == -1
                              ? padre == nullptr && n->Index() == familia
                              : padre != nullptr && padre->Index() == familia &&
                                    n->Index() == subentrada;
    if (coincide) {
      elegido = n;
      break;
    }
  }
  TreeView1->elige(elegido != nullptr ? elegido : TreeView1->Items.GetFirstNode());
}

void TConfigF::SeleccionaIdioma(int idioma) {
  ButtonGroup2->elige(idioma >= 0 && idioma < ButtonGroup2->Items.Count() ? idioma : 0);
}

void TConfigF::MuestraValoresAnalisis(double longitud, int puntos_nm, int puntos_mc) {
  LabeledEdit1->Text = texto_longitud_barras(longitud);
  LabeledEdit2->Text = std::to_string(puntos_nm);
  LabeledEdit3->Text = std::to_string(puntos_mc);
}

void TConfigF::ToolButton1Click() {
  // The analysis values first, as typed (ui/campos_numericos.hpp): a refused one is named by its
  // label and nothing of the configuration is applied or written. Bars from 1 cm to 100 m; point
  // counts whole, up to what a project file keeps.
  const auto lee = [](ui::LabeledEdit& e, const ui::Admite& admite) {
    return ui::lee_campo(e, ui::nombre_campo(e.EditLabel.Caption), admite);
  };
  const double longitud = lee(*LabeledEdit1, ui::Admite::entre(kLongitudBarrasMinima,
                                                                  kLongitudBarrasMaxima));
  const int puntos_nm =
      static_cast<int>(lee(*LabeledEdit2, ui::Admite::entero_entre(0, kMaximoPuntosDiagrama)));
  const int puntos_mc =
      static_cast<int>(lee(*LabeledEdit3, ui::Admite::entero_entre(0, kMaximoPuntosDiagrama)));

  // Language: the stored file of the chosen button becomes the active one, applied once the code
  // is set. With no button chosen the first language is taken (the platform would index outside
  // its list).
  const std::string idiomas = CarpetaPrograma + "\\IDIOMAS\\";
  ArchivoTextos = idiomas + "textos.txt";
  if (ButtonGroup2->ItemIndex < 0 || ButtonGroup2->ItemIndex >= NUMERO_IDIOMAS)
    ButtonGroup2->ItemIndex = 0;
  const int idioma = ButtonGroup2->ItemIndex;
  // Neither active file is written again when it holds the chosen text already: a read-only
  // install opens its projects in the language and code it was set up with. One that cannot be
  // written is reported once (by the copy) and stays as it was, and so does the choice: the
  // window shows what the active file holds and the project keeps its former language or annex,
  // so that opening it again asks for nothing the install refuses. The rest of the configuration
  // applies.
  const bool idioma_activo = activa_archivo(idiomas + ARCHIVOS_IDIOMA[idioma], ArchivoTextos);
  if (!idioma_activo)
    ButtonGroup2->ItemIndex = archivo_en_vigor(idiomas, ARCHIVOS_IDIOMA, NUMERO_IDIOMAS,
                                               ArchivoTextos);

  // Code: the selected node's family and sub-entry (-1 for the family itself).
  if (TreeView1->Selected == nullptr) TreeView1->elige(TreeView1->Items.GetFirstNode());
  ui::TreeNode* nodo = TreeView1->Selected;
  if (nodo == nullptr) {
    // A tree without nodes: nothing to configure but the language.
    aplica_textos_ventana_principal(ArchivoTextos, CarpetaPrograma);
    return;
  }
  ui::TreeNode* nodo_familia = nodo->Parent() != nullptr ? nodo->Parent() : nodo;
  const int familia = nodo_familia->Index();
  int subentrada = nodo->Parent() != nullptr ? nodo->Index() : -1;

  bool archivo_ndp = true;
  bool anejo_activo = true;
  if (familia == FAMILIA_EUROCODIGOS) {
    CodigoEspanol = CodigoCTE = CodigoEAE = 0;
    const std::string normas = CarpetaPrograma + "\\Normas\\";
    const std::string activo = normas + "NDPs.Txt";
    const bool nacional = subentrada >= 1 && subentrada < NUMERO_ANEJOS;
    const std::string origen = normas + ARCHIVOS_NDP[nacional ? subentrada : 0];
    if (existe_fichero(origen))
      anejo_activo = activa_archivo(origen, activo);
    else if (nacional)
      archivo_ndp = false;
    if (!anejo_activo) {
      // The annex in force is the one whose file "NDPs.Txt" still holds; the family itself when
      // it holds none of them.
      const int en_vigor = archivo_en_vigor(normas, ARCHIVOS_NDP, NUMERO_ANEJOS, activo);
      SeleccionaNorma(FAMILIA_EUROCODIGOS, en_vigor);
      nodo = TreeView1->Selected;
      subentrada = nodo->Parent() != nullptr ? nodo->Index() : -1;
    }
  } else {
    CodigoEspanol = 1;
    CodigoEAE = subentrada == SUBENTRADA_EAE ? 1 : 0;
    CodigoCTE = subentrada == SUBENTRADA_EAE ? 0 : 1;
  }

  // The language texts once the code is set and its national parameters are in place: they read
  // alpha_cc and alpha_ct from "NDPs.Txt" (the block of the code chosen), and the message below
  // and the captions are in the language in force.
  aplica_textos_ventana_principal(ArchivoTextos, CarpetaPrograma);
  if (GOLTF1 != nullptr && GOLTF1->PropAEComboBoxEx1 != nullptr) {
    GOLTF1->PropAEComboBoxEx1->Text = "EN 10025-2";
    lee_normas_acero(CarpetaPrograma, *GOLTF1->PropAEComboBoxEx1);
  }
  if (!archivo_ndp) muestra_mensaje(texto_idioma(52));

  // Code captions of the main window.
  if (GOLTF1 != nullptr && GOLTF1->CodeStaticText1 != nullptr &&
      GOLTF1->CodeStaticText2 != nullptr) {
    const std::string prefijo = familia == FAMILIA_EUROCODIGOS ? "- " : "- EHE + ";
    std::string segundo;
    if (subentrada == -1) {
      const ui::TreeNode* primero = nodo->getFirstChild();
      segundo = prefijo + (primero != nullptr ? primero->Text : std::string());
    } else if (archivo_ndp) {
      segundo = prefijo + nodo->Text;
    } else {
      const std::vector<ui::TreeNode*> nodos = TreeView1->Items.todos();
      segundo = prefijo + (nodos.size() > 1 ? nodos[1]->Text : std::string());
    }
    GOLTF1->CodeStaticText1->Caption = nodo_familia->Text;
    GOLTF1->CodeStaticText2->Caption = segundo;
  }

  // Analysis values, as read above.
  LongitudBarrasAnalisis = longitud;
  PuntosDiagramaNM = puntos_nm;
  PuntosDiagramaMCurvatura = puntos_mc;

  if (ProyectoAbierto != 0) {
    // A choice the install refused leaves the project's own, as its file holds it.
    int idioma_proyecto = idioma;
    int familia_proyecto = familia;
    int subentrada_proyecto = subentrada;
    if (!idioma_activo || !anejo_activo) {
      const std::string ruta = CarpetaProyectoActual + NombreProyecto + EXTENSION_PROYECTO;
      const bool legible = existe_archivo(ruta);
      if (!idioma_activo)
        idioma_proyecto = legible ? lee_idioma_proyecto(ruta, NUMERO_IDIOMAS) : IdiomaDefecto;
      if (!anejo_activo) {
        familia_proyecto = NormaDefecto;
        subentrada_proyecto = NormaDefecto2;
        if (legible) lee_norma_proyecto(ruta, familia_proyecto, subentrada_proyecto);
      }
    }
    escribe_archivo_proyecto(idioma_proyecto, familia_proyecto, subentrada_proyecto);
  }

  // Messages of the new language: the data module and the main window.
  if (DMGolt1 != nullptr) {
    DMGolt1->CargaMensajesUniones();
    DMGolt1->AplicaTitulosMenus();
  }
  if (GOLTF1 != nullptr) GOLTF1->AplicaIdioma();
}

// ------------------------------------------------------------------------------------------------
// Main window

void TGOLTF1::DisenaPanelNormativa() {
  // The second caption ("- " and the national parameters or the Spanish codes chosen) takes
  // two lines: "- Parámetros recomendados" is wider than the side panel.
  GroupBoxNormativa1 = crea<ui::GroupBox>("GroupBoxNormativa1", Panel2, 5, 294, 140, 78);
  GroupBoxNormativa1->Caption = "Normativa";
  CodeStaticText1 = crea<ui::Label>("CodeStaticText1", GroupBoxNormativa1, 8, 18, 124, 16);
  CodeStaticText1->Caption = "Eurocodes";
  CodeStaticText2 = crea<ui::Label>("CodeStaticText2", GroupBoxNormativa1, 8, 36, 124, 32);
  CodeStaticText2->WordWrap = true;
  CodeStaticText2->Caption = "- Recommended NDPs";
  IdiomaNorma1->OnClick = [this] { IdiomaNorma1Click(); };
}

void TGOLTF1::IdiomaNorma1Click() {
  if (ConfigF != nullptr) ConfigF->Show();
}

void TGOLTF1::AplicaIdioma() {
  for (const auto& c : controles_propios()) {
    const ui::Tipo tipo = c->tipo();
    const bool boton = tipo == ui::Tipo::ToolButton || tipo == ui::Tipo::CheckBox;
    if (boton && c->HelpContext != 0) c->Caption = MensajesUniones[c->HelpContext];
    if ((boton || tipo == ui::Tipo::Image) && !c->HelpKeyword.empty())
      c->Hint = MensajesUniones[convierte_entero_sistema(c->HelpKeyword)];
  }
  titula_menus(*this);
}

}  // namespace app
