// The main window's start, activation and closing, its menus enabled in steps and its plain
// handlers: help documents and windows, logos, tabs, side images, the chart popups, the "Uniones"
// menu and the report tree.

#include "handbook/ventanas/arranque_golt.hpp"

#include <initializer_list>
#include <optional>

#include "common/archivos.hpp"
#include "common/archivos_usuario.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "frame/estructura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/proyectos_golt.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "handbook/ventanas/ventanas_ayuda.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "report/ventanas/navegador_memoria.hpp"
#include "section/limites_clase.hpp"
#include "section/seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/grafico.hpp"
#include "ui/servicios.hpp"

namespace app {

report::TFrArbolMemoria* FrameArbolMemoria = nullptr;
TFrameCreditos1* FrameCreditos = nullptr;

const char* const DireccionesLogos[3] = {"https://example.org/golt/",
                                         "https://example.org/golt/colaboradores/",
                                         "https://example.org/golt/patrocinadores/"};

EnlacesUniones& enlaces_uniones() {
  static EnlacesUniones enlaces;
  return enlaces;
}

void reinicia_arranque_golt() {
  FrameArbolMemoria = nullptr;
  FrameCreditos = nullptr;
  TextoApoyoDefecto.clear();
  TextoApoyoLibre.clear();
  TextoApoyoMuelle.clear();
  reinicia_textos_idioma();
  enlaces_uniones() = {};
}

namespace {

constexpr const char* SEPARADOR_RECIENTES = "_________";
constexpr const char* TEXTOS_IDIOMA = "\\IDIOMAS\\TEXTOS.TXT";
constexpr const char* ESTILOS_MEMORIA = "\\DLLs\\Estilos_Memoria_RUD.ini";
constexpr const char* CARPETA_LOGOS = "\\BitMaps\\Logos\\";
// Small logos of a screen 1024 pixels wide or less, and the heights of the first two.
constexpr const char* LOGOS_PEQUENOS[3] = {"Logo1-Peq.jpg", "Logo2-Peq.jpg", "Logo3-Peq.jpg"};
constexpr int ALTO_LOGO_PEQUENO_1 = 93;
constexpr int ALTO_LOGO_PEQUENO_2 = 89;
constexpr int ANCHO_PANTALLA_PEQUENA = 1024;
constexpr int ANCHO_LATERAL_PEQUENO = 100;
// Images of ToolButton41: side images hidden (518) or shown (519).
constexpr int IMAGEN_LATERALES_OCULTAS = 518;
constexpr int IMAGEN_LATERALES_VISIBLES = 519;

template <class F>
void llama(const F& f) {
  if (f) f();
}

// `carpeta` + "\" + `archivo`, one separator between them.
std::string en_carpeta(const std::string& carpeta, const std::string& archivo) {
  return termina_en(carpeta, "\\") ? carpeta + archivo : carpeta + "\\" + archivo;
}

// Opens a document of the program folder with the shell when it exists; nothing otherwise.
void abre_documento_programa(const std::string& nombre) {
  const std::string ruta = en_carpeta(CarpetaPrograma, nombre);
  if (existe_fichero(ruta)) ui::servicios().abre_documento(ruta, "open");
}

// The line after "[Titulo]" of the language file ("" when the file cannot be opened; a file
// without the block ends the request after the header search's message).
std::string titulo_programa(const std::string& archivo) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return {};
  cabecera_log("[Titulo]", f, "RUd.LOG");
  std::string linea = f.lee_linea();
  f.cierra();
  return linea;
}

// One row of a frame-type table: variable, value (none: empty) and support condition.
struct FilaPortico {
  const char* variable;
  std::optional<double> valor;
  bool apoyo;  // the support condition is the fixed one
};

constexpr bool CON_APOYO = true;
constexpr bool SIN_APOYO = false;

// The rows both frame types share after their column heights: span, stiffnesses and the support
// springs of both feet.
constexpr FilaPortico FILAS_COMUNES_PORTICOS[] = {{"l [m]", 100000, SIN_APOYO},
                                                  {"EIp [kNm2]", 25600, SIN_APOYO},
                                                  {"EIv [kNm2]", 240100, SIN_APOYO},
                                                  {"KX1 [kN/m]", std::nullopt, CON_APOYO},
                                                  {"KY1 [kN/m]", std::nullopt, CON_APOYO},
                                                  {"KR1 [kN/m]", std::nullopt, CON_APOYO},
                                                  {"KX2 [kN/m]", std::nullopt, CON_APOYO},
                                                  {"KY2 [kN/m]", std::nullopt, CON_APOYO},
                                                  {"KR2 [kN/m]", std::nullopt, CON_APOYO}};

// An empty table gets the height rows `alturas`, then the shared rows; a filled one is left.
void siembra_tabla(ui::DataSet& tabla, std::initializer_list<FilaPortico> alturas) {
  if (!tabla.IsEmpty()) return;
  auto anade = [&tabla](const FilaPortico& f) {
    tabla.Append();
    tabla.FieldByName("Variable").SetAsString(f.variable);
    if (f.valor) tabla.FieldByName("Valor").SetAsFloat(*f.valor);
    if (f.apoyo) tabla.FieldByName("CondApoyo").SetAsString(TextoApoyoDefecto);
    tabla.Post();
  };
  for (const FilaPortico& f : alturas) anade(f);
  for (const FilaPortico& f : FILAS_COMUNES_PORTICOS) anade(f);
  tabla.First();
}

void siembra_tablas_porticos(ui::DataSet& tipo1, ui::DataSet& tipo2) {
  siembra_tabla(tipo1, {{"h [m]", 50000, SIN_APOYO}});
  siembra_tabla(tipo2, {{"h1 [m]", 50000, SIN_APOYO}, {"h2 [m]", 30000, SIN_APOYO}});
}

// A section object of the window, its materials reading the language file of the program.
TSeccion* crea_seccion() {
  auto* s = new TSeccion();
  s->materiales.archivo_idioma = CarpetaPrograma + TEXTOS_IDIOMA;
  return s;
}

// The bar length of the configuration window's first edit; 1.0 when it is not a number (the
// locale's separator first, then the point).
double longitud_barras(const std::string& texto) {
  double v = 0.0;
  if (intenta_real_sistema(texto, v)) return v;
  if (convierte_real(recorta(texto), v)) return v;
  return 1.0;
}

// Loads a logo picture when the file exists (the design's picture stays otherwise).
void carga_logo(ui::Image& imagen, const std::string& archivo) {
  if (existe_fichero(archivo)) imagen.Picture.LoadFromFile(archivo);
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Creation, activation, closing

TGOLTF1::~TGOLTF1() {
  if (FrameArbolMemoria != nullptr && FrameArbolMemoria->Owner() == this)
    FrameArbolMemoria = nullptr;
  if (FrameCreditos != nullptr && FrameCreditos->Owner() == this) FrameCreditos = nullptr;
  if (FrameDatosGenerales != nullptr && FrameDatosGenerales->Owner() == this)
    FrameDatosGenerales = nullptr;
}

void TGOLTF1::FormCreate() {
  // The report tree, filling the " Informe " group box.
  FrameArbolMemoria = crea<report::TFrArbolMemoria>("FrArbolMemoria1", GroupBox1, 0, 0,
                                                    GroupBox1->Width, GroupBox1->Height);
  FrameArbolMemoria->Align = ui::Alineacion::alClient;
  FrameArbolMemoria->TreeView1->OnDblClick = [this] { MiEventoDblClickArbol(); };

  ToolButton70->Visible = false;
  MostrarPaginaClase = 1;
  MostrarPaginaNRdNegativa = 1;
  for (ui::MenuItem* m : {ELS1, ELU1, Uniones1, Anlisis1, Fuego1, Durabilidad1}) m->Enabled = false;
  for (ui::Image* logo : {ImageLogoTOLVEX1, ImageLogo2, ImageLogo3}) logo->Visible = false;
  ToolBar8->Align = ui::Alineacion::alBottom;

  // The program folder is the executable's, set by the start-up before any window exists.

  // Recent projects, most recent first: the user's history, or the program folder's of an older
  // install.
  const std::string historial = archivo_usuario_lectura(HISTORIAL_PROYECTOS);
  ui::Cadenas rutas;
  if (existe_fichero(historial) && rutas.LoadFromFile(historial)) {
    Proyecto1->Add("ProyectoRecienteSeparador1", SEPARADOR_RECIENTES);
    for (int i = rutas.Count() - 1; i >= 0; --i) {
      ui::MenuItem* m =
          Proyecto1->Add("ProyectoReciente" + std::to_string(rutas.Count() - i),
                         ruta_pantalla(rutas[i]));
      m->Hint = m->Caption;
      m->OnClick = [this, m] { MiEventoClickMenuRecentProy(*m); };
    }
  }

  // Handlers.
  enlaza_menus_proyecto(*this);
  Proyecto1->OnClick = [this] { Proyecto1Click(); };
  Ayuda1->OnClick = [this] { Ayuda1Click(); };
  ToolButton4->OnClick = [this] { ToolButton4Click(); };
  Validacin1->OnClick = [this] { Validacin1Click(); };
  Acercade2->OnClick = [this] { Acercade2Click(); };
  tulosdecrdito1->OnClick = [this] { tulosdecrdito1Click(); };
  RegistrodeEdiciones1->OnClick = [this] { RegistrodeEdiciones1Click(); };
  ImageLogoTOLVEX1->OnClick = [this] { ImageLogoTOLVEX1Click(); };
  ImageLogo2->OnClick = [this] { ImageLogo2Click(); };
  ImageLogo3->OnClick = [this] { ImageLogo3Click(); };
  x1->OnClick = [this] { x1Click(); };
  ToolButton41->OnClick = [this] { ToolButton41Click(); };
  MenuItem1->OnClick = [this] { MenuItem1Click(); };
  GrabarMetaFile1->OnClick = [this] { GrabarMetaFile1Click(); };
  MenuItem2->OnClick = [this] { MenuItem2Click(); };
  MenuItem3->OnClick = [this] { MenuItem3Click(); };
  MenuItem4->OnClick = [this] { MenuItem4Click(); };
  MenuItem5->OnClick = [this] { MenuItem5Click(); };
  MenuItem6->OnClick = [this] { MenuItem6Click(); };
  MenuItem7->OnClick = [this] { MenuItem7Click(); };
  Atornilladas1->OnClick = [this] { Atornilladas1Click(); };
  Frontales1->OnClick = [this] { Frontales1Click(); };
  Laterales1->OnClick = [this] { Laterales1Click(); };
  Soldadas1->OnClick = [this] { Soldadas1Click(); };
  Frontales2->OnClick = [this] { Frontales2Click(); };
  Laterales2->OnClick = [this] { Laterales2Click(); };
  ToolButtonUnSold1->OnClick = [this] { ToolButtonUnSold1Click(); };
  ToolButtonUnSold2->OnClick = [this] { ToolButtonUnSold2Click(); };
  ToolButton71->OnClick = [this] { ToolButton71Click(); };
}

void TGOLTF1::FormActivate() {
  detecta_separador_decimal();
  // A project stays open across activations (ProyectoAbierto is the project handlers' to set).

  if (VentanaInicializada == 0) {
    // The model objects first, each once: every other handler works on them, and a first
    // activation that ends early below is taken up again by the next one.
    if (EstructuraPrincipal == nullptr) EstructuraPrincipal = new TEstructura();
    if (SeccionPrincipal == nullptr) SeccionPrincipal = crea_seccion();
    if (SeccionGenerica == nullptr) SeccionGenerica = crea_seccion();
    if (SeccionParametrica == nullptr) SeccionParametrica = crea_seccion();
    // The parametric section frames on "Sección-1", "Gen. Sec. Rect" and the first "ELS" tab,
    // each in its start layout; they live until the window closes.
    CreaCajonesParametricos();

    if (FrameCreditos == nullptr) {
      FrameCreditos = crea<TFrameCreditos1>("FrameCreditos1", nullptr, 0, 0, ClientWidth(),
                                            ClientHeight());
      FrameCreditos->Align = ui::Alineacion::alClient;
      FrameCreditos->Panel1Resize();
      FrameCreditos->Label1->Caption = titulo_programa(CarpetaPrograma + TEXTOS_IDIOMA);
    }

    for (ui::PageControl* pc : {PageControl1, PageControlELU1, PageControlELS1})
      for (int i = 0; i < pc->PageCount(); ++i) pc->Pages(i)->TabVisible = false;

    if (termina_en(CarpetaPrograma, "\\")) CarpetaPrograma.pop_back();

    if (!contiene(TextoPanelPropiedades, "rop")) {
      const std::string& archivo = SeccionPrincipal->materiales.archivo_idioma;
      aplica_textos_ventana_principal(archivo.empty() ? CarpetaPrograma + TEXTOS_IDIOMA : archivo,
                                      CarpetaPrograma);
    }

    siembra_tablas_porticos(*DataSetPortTipo1, *DataSetPortTipo2);

    VentanaInicializada = 1;
    for (ui::MenuItem* m : {Generador1, Circular1, Rectangular1}) m->Visible = false;

    if (Panel1->Width <= ANCHO_PANTALLA_PEQUENA) {
      Panel2->Width = ANCHO_LATERAL_PEQUENO;
      Panel3->Width = ANCHO_LATERAL_PEQUENO;
      const std::string carpeta = CarpetaPrograma + CARPETA_LOGOS;
      carga_logo(*ImageLogoTOLVEX1, carpeta + LOGOS_PEQUENOS[0]);
      carga_logo(*ImageLogo2, carpeta + LOGOS_PEQUENOS[1]);
      carga_logo(*ImageLogo3, carpeta + LOGOS_PEQUENOS[2]);
      ImageLogo2->Height = ALTO_LOGO_PEQUENO_2;
      ImageLogoTOLVEX1->Height = ALTO_LOGO_PEQUENO_1;
    }
  }

  Visualizar3->Visible = false;
  CajnMixto1->Visible = false;

  // The steel standards (the combo exists once the steel pages are designed).
  if (PropAEComboBoxEx1 != nullptr) {
    PropAEComboBoxEx1->Text = "EN 10025-2";
    lee_normas_acero(CarpetaPrograma, *PropAEComboBoxEx1);
  }

  DBGrid3EcConst->SetBounds(0, 440, 790, 134);
  Panel7->SetBounds(0, 574, 790, 43);
  Chart2->SetBounds(0, 0, 790, 440);

  if (ConfigF != nullptr) LongitudBarrasAnalisis = longitud_barras(ConfigF->LabeledEdit1->Text);

  WindowState = ui::EstadoVentana::wsNormal;
  WindowState = ui::EstadoVentana::wsMaximized;

  // The national parameters of the chosen code: partial factors and class strain limits.
  lee_coeficientes_parciales(CarpetaPrograma);
  lee_limites_deformacion(CarpetaPrograma, CodigoEAE != 0);

  ArchivoTextos = CarpetaPrograma + TEXTOS_IDIOMA;
  if (AcercaDe1 != nullptr)
    lee_texto_richedit(ArchivoTextos, "[AcercaDe.RichEdit1]", *AcercaDe1->RichEdit1);
  if (Creditos1F != nullptr) {
    lee_texto_richedit(ArchivoTextos, "[Creditos1F.RichEdit1]", *Creditos1F->RichEdit1);
    Creditos1F->RichEdit1->SelStart = 0;
  }

  if (DMGolt1 != nullptr) DMGolt1->CargaMensajesUniones();
  MarcaPestanasPagina(CodigoMarcas::PageControl1);
}

void TGOLTF1::FormClose(ui::AccionCierre& accion) {
  if (FrameArbolMemoria != nullptr) {
    destruye(FrameArbolMemoria);
    FrameArbolMemoria = nullptr;
  }
  if (DMGolt1 != nullptr) {
    ui::Application().libera(DMGolt1);
    DMGolt1 = nullptr;
  }
  // The parametric frames go with the window, never at an activation.
  LiberaFormularioSecParam();
  delete SeccionPrincipal;
  SeccionPrincipal = nullptr;
  delete SeccionGenerica;
  SeccionGenerica = nullptr;
  accion = ui::AccionCierre::caFree;
}

// ------------------------------------------------------------------------------------------------
// Menus enabled in steps

void TGOLTF1::ActivaMenus1() {
  for (ui::MenuItem* m : {Materiales1, Seccin1, Abrir1, Anlisis1, Uniones1, Durabilidad1})
    m->Enabled = true;
}

void TGOLTF1::ActivaMenus2() {
  for (ui::MenuItem* m : {ELU1, ELS1, Fuego1, Visualizar3}) m->Enabled = true;
}

void TGOLTF1::ActivaMenus3() { DiagramaM1r1->Enabled = true; }

// ------------------------------------------------------------------------------------------------
// Help, logos, tabs and side images

void TGOLTF1::Ayuda1Click() { abre_documento_programa("GOLT.pdf"); }
void TGOLTF1::ToolButton4Click() { abre_documento_programa("GOLT.pdf"); }
void TGOLTF1::Validacin1Click() { abre_documento_programa("ValidacionGOLT.pdf"); }

void TGOLTF1::Acercade2Click() {
  if (AcercaDe1 != nullptr) AcercaDe1->Show();
}
void TGOLTF1::tulosdecrdito1Click() {
  if (Creditos1F != nullptr) Creditos1F->Show();
}
void TGOLTF1::RegistrodeEdiciones1Click() {
  if (RegistroEdiciones1 != nullptr) RegistroEdiciones1->Show();
}

void TGOLTF1::Proyecto1Click() {
  if (FrameCreditos != nullptr) {
    destruye(FrameCreditos);
    FrameCreditos = nullptr;
  }
  for (ui::Image* logo : {ImageLogoTOLVEX1, ImageLogo2, ImageLogo3}) logo->Visible = true;
}

void TGOLTF1::ImageLogoTOLVEX1Click() { ui::servicios().abre_documento(DireccionesLogos[0]); }
void TGOLTF1::ImageLogo2Click() { ui::servicios().abre_documento(DireccionesLogos[1]); }
void TGOLTF1::ImageLogo3Click() { ui::servicios().abre_documento(DireccionesLogos[2]); }

void TGOLTF1::x1Click() {
  ui::TabSheet* hoja = PageControl1->ActivePage();
  if (hoja == nullptr) return;
  hoja->TabVisible = false;
  // A page without its tab cannot stay on show: the next page whose tab shows takes its place
  // (after it, then from the first), or none.
  const int n = PageControl1->PageCount();
  const int actual = hoja->PageIndex();
  int siguiente = -1;
  for (int k = 1; k < n && siguiente < 0; ++k)
    if (PageControl1->Pages((actual + k) % n)->TabVisible) siguiente = (actual + k) % n;
  PageControl1->SetActivePageIndex(siguiente);
  if (siguiente >= 0) PageControl1->Pages(siguiente)->ImageIndex = IMAGEN_PESTANA_MARCADA;
}

void TGOLTF1::ToolButton41Click() {
  if (ToolButton41->ImageIndex == IMAGEN_LATERALES_OCULTAS) {
    Panel8->Visible = true;
    ToolButton41->ImageIndex = IMAGEN_LATERALES_VISIBLES;
    ToolButton41->Hint = "Activar Imagenes laterales";
  } else if (ToolButton41->ImageIndex == IMAGEN_LATERALES_VISIBLES) {
    Panel8->Visible = false;
    ToolButton41->ImageIndex = IMAGEN_LATERALES_OCULTAS;
    ToolButton41->Hint = "Desactivar Imagenes laterales";
  }
}

// ------------------------------------------------------------------------------------------------
// Chart popups

void TGOLTF1::MenuItem1Click() { copia_grafico_portapapeles(*Chart1, true); }
void TGOLTF1::GrabarMetaFile1Click() { graba_metafile_grafico(*Chart1); }
void TGOLTF1::MenuItem2Click() { ui::servicios().configura_impresora(); }
void TGOLTF1::MenuItem3Click() { imprime_grafico(*Chart1); }
void TGOLTF1::MenuItem4Click() { copia_grafico_portapapeles(*Chart2, true); }
void TGOLTF1::MenuItem5Click() { graba_metafile_grafico(*Chart2); }
void TGOLTF1::MenuItem6Click() { ui::servicios().configura_impresora(); }
void TGOLTF1::MenuItem7Click() { imprime_grafico(*Chart2); }

// ------------------------------------------------------------------------------------------------
// "Uniones". A page is shown with its tab: a page whose tab is hidden cannot be on show.

namespace {

// Shows the joints page with its inner page `interna` and marks the inner tab.
void muestra_pagina_uniones(TGOLTF1& v, ui::TabSheet& interna) {
  v.Uniones->TabVisible = true;
  v.PageControl1->SetActivePage(v.Uniones);
  interna.TabVisible = true;
  v.PageControl4->SetActivePage(&interna);
  v.MarcaPestana(TGOLTF1::CodigoMarcas::PageControl4, interna);
}

}  // namespace

void TGOLTF1::Atornilladas1Click() {
  MuestraPagina(*Uniones);
  if (ui::TabSheet* interna = PageControl4->ActivePage())
    MarcaPestana(CodigoMarcas::PageControl4, *interna);
}

void TGOLTF1::Soldadas1Click() {
  muestra_pagina_uniones(*this, *UnionesS);
  MarcaPestana(CodigoMarcas::PageControl1, *Uniones);
}

void TGOLTF1::Frontales1Click() {
  llama(enlaces_uniones().nueva_union_frontal);
  muestra_pagina_uniones(*this, *UnionesA);
}

void TGOLTF1::Laterales1Click() {
  llama(enlaces_uniones().nueva_union_lateral);
  muestra_pagina_uniones(*this, *UnionesA);
}

void TGOLTF1::Frontales2Click() {
  ToolButtonUnSold1Click();
  muestra_pagina_uniones(*this, *UnionesS);
}

void TGOLTF1::Laterales2Click() {
  ToolButtonUnSold2Click();
  muestra_pagina_uniones(*this, *UnionesS);
}

// ToolButtonUnSold1Click and ToolButtonUnSold2Click (the welded-joint frame): uniones_golt.cpp.

// ------------------------------------------------------------------------------------------------
// Report tree

void TGOLTF1::MiEventoDblClickArbol() {
  if (FrameArbolMemoria == nullptr) return;
  const ui::TreeView& arbol = *FrameArbolMemoria->TreeView1;
  const ui::TreeView::Impacto impacto = arbol.GetHitTestInfoAt(arbol.RatonX, arbol.RatonY);
  if (impacto.nodo == nullptr || !impacto.en_elemento || impacto.en_estado) return;
  report::previsualiza_pieza(report::TFrArbolMemoria::Ruta(impacto.nodo));
}

void TGOLTF1::ToolButton71Click() {
  if (PageControl1->ActivePageIndex() == IndicePagina::TabSheet4) llama(DiagramaM1r1->OnClick);
  if (!GroupBox1->Visible || FrameArbolMemoria == nullptr) return;
  const int r = ui::servicios().pregunta_ok_cancelar(mensaje_uniones(228), mensaje_uniones(229),
                                                     ui::mrCancel);
  if (r == ui::mrCancel) return;
  FrameArbolMemoria->TituloMemoria = MensajesUniones[230];
  // The document takes the project's name ("<project>\Memoria\<name>.docx"), not an empty one.
  if (FrameArbolMemoria->CodigoDocumento.empty())
    FrameArbolMemoria->CodigoDocumento = NombreProyecto.empty() ? "Memoria" : NombreProyecto;
  FrameArbolMemoria->Generar = 1;
  // The writer adds "\Memoria\" to the folder it is given: the project folder without its own
  // closing "\".
  std::string carpeta = CarpetaProyectoActual;
  while (!carpeta.empty() && (carpeta.back() == '\\' || carpeta.back() == '/')) carpeta.pop_back();
  FrameArbolMemoria->GeneraDocumento(carpeta, 0, CarpetaPrograma + ESTILOS_MEMORIA, 1, 1);
}

}  // namespace app
