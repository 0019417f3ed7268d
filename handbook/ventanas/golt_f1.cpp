/*
 * Builds the handbook's main window in one constructor and supplies the helpers that add pages and
 * mark tabs. The constructor works from the outside in: menus first, then the bars and panels,
 * then the page controls with their sheets, and last the Disena... calls and the window events.
 * Each step stores the new control in a public member, and later steps read those members as
 * parents, popups or sources of sizes, so the order of creation matters. Page indices follow from
 * the order of creation too. At run time MuestraPagina opens a main page and passes it to
 * MarcaPestana, which resets its neighbours' tab images before setting its own.
 */
#include "handbook/ventanas/golt_f1.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include "ui/campos_numericos.hpp"

namespace app {

// Null until start-up code stores the window here. The constructor does not assign it, so code
// that runs during construction has to use its own object and not this variable.
TGOLTF1* GOLTF1 = nullptr;

namespace {

// Design size: a maximised window on a 1280 x 1024 screen.
constexpr int ANCHO_VENTANA = 1280;
constexpr int ALTO_VENTANA = 1024;
// The client area is stated outright, not derived from the window size, and every frame measure
// below comes from it. Across, 1272 less two side panels of 150 leaves 972 for the pages. Down,
// 948 less 29 for the tool bar and 19 for the status bar leaves 900 for the main panel.
constexpr int ANCHO_CLIENTE = 1272;
constexpr int ALTO_CLIENTE = 948;
constexpr int ALTO_BARRA_HERRAMIENTAS = 29;
constexpr int ALTO_BARRA_ESTADO = 19;
constexpr int ANCHO_PANEL_LATERAL = 150;
// A tab sheet fills its page control below the row of tabs.
constexpr int MARGEN_PAGINA = 4;
// Together with MARGEN_PAGINA this fixes a sheet's place: 24 pixels down from the top of its page
// control, with 4 left free at the sides and the bottom.
constexpr int ALTO_PESTANAS = 24;

// Returns the item that Add hands back, so the caller can keep it in a member and also use it as
// the parent of a submenu.
ui::MenuItem* opcion(ui::MenuItem& padre, std::string_view nombre, std::string_view caption) {
  return padre.Add(nombre, caption);
}

// Hides only this item. Entries added beneath it keep their own Visible flag and come into reach
// as soon as the parent is shown.
ui::MenuItem* opcion_oculta(ui::MenuItem& padre, std::string_view nombre,
                            std::string_view caption) {
  ui::MenuItem* m = padre.Add(nombre, caption);
  m->Visible = false;
  return m;
}

// The item is listed but disabled. The flag belongs to this item alone, so enabling a parent does
// not enable a child that was made with this function.
ui::MenuItem* opcion_inactiva(ui::MenuItem& padre, std::string_view nombre,
                              std::string_view caption) {
  ui::MenuItem* m = padre.Add(nombre, caption);
  m->Enabled = false;
  return m;
}

// The four entries of a chart's popup menu (copy to the clipboard, save as metafile, printer
// set-up, print), each given as the member that receives it and its control name.
void opciones_grafico(ui::MenuItem& menu,
                      const std::array<std::pair<ui::MenuItem**, std::string_view>, 4>& opciones) {
  // The order is a contract with the callers: the pair at position i receives caption i. A fifth
  // entry would need both a caption here and a wider array in the signature.
  static constexpr std::string_view kCaptions[] = {"Copiar al Porta Papeles", "Grabar MetaFile",
                                                   "Ajustes Impresora", "Imprimir"};
  // Each pair holds the address of a window member, so the assignment fills that member directly.
  // For the first chart menu, i = 1 stores the "Grabar MetaFile" item in GrabarMetaFile1.
  for (std::size_t i = 0; i < opciones.size(); ++i)
    *opciones[i].first = opcion(menu, opciones[i].second, kCaptions[i]);
}

}  // namespace

// Runs as one long sequence whose order carries meaning. The class gives its control pointers no
// initial value, so a member may be read only after the line that creates it. When adding a
// control, place it after its parent and before the first step that uses it.
TGOLTF1::TGOLTF1() {
  Name = "GOLTF1";
  Caption = "GOLT";
  // The design size is set before the window is maximised. The child bounds below are computed
  // from the client constants and not from the size the window really gets, and the Align settings
  // are there to adapt the main areas.
  SetBounds(0, 0, ANCHO_VENTANA, ALTO_VENTANA);
  WindowState = ui::EstadoVentana::wsMaximized;

  // --- Main menu. Without a project only "Proyecto", "Config" and "Ayuda" have work to do: the
  // project menus are enabled by the project handlers, the section items by the section ones.
  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  // A reference to the menu's root: Add on it makes a top-level menu, while Add on an item it
  // returned makes a submenu entry. Sibling items are listed in the order of these calls.
  ui::MenuItem& barra = MainMenu1->Items;

  Proyecto1 = opcion(barra, "Proyecto1", "Proyecto");
  CrearProyecto1 = opcion(*Proyecto1, "CrearProyecto1", "Crear Proyecto");
  AbrirProyecto1 = opcion(*Proyecto1, "AbrirProyecto1", "Abrir Proyecto");

  Materiales1 = opcion_inactiva(barra, "Materiales1", "Materiales");
  PropiedadesdelAceroEstructural1 =
      opcion(*Materiales1, "PropiedadesdelAceroEstructural1", "Propiedades del Acero Estructural");
  PropiedadesdelHormign1 =
      opcion(*Materiales1, "PropiedadesdelHormign1", "Propiedades del Hormigón");
  PropiedadesdelAceroparaArmar1 =
      opcion(*Materiales1, "PropiedadesdelAceroparaArmar1", "Propiedades del Acero para Armar");
  CrearEcConst1 = opcion(*Materiales1, "CrearEcConst1", "Crear Ec. Const.");
  AceroEstr1 = opcion(*CrearEcConst1, "AceroEstr1", "Acero Estr.");
  Hormign1 = opcion(*CrearEcConst1, "Hormign1", "Hormigón");
  ParbolaRectngulo1 = opcion(*Hormign1, "ParbolaRectngulo1", "Parábola-Rectángulo");
  Sargin1 = opcion(*Hormign1, "Sargin1", "Sargin");
  // Two entries here carry the caption "Acero". This one, with the bilinear and trilinear laws
  // beneath it, is created hidden, and Acero2 is the one on offer.
  Acero1 = opcion_oculta(*CrearEcConst1, "Acero1", "Acero");
  Bilineal1 = opcion(*Acero1, "Bilineal1", "Bilineal");
  Trilineal1 = opcion(*Acero1, "Trilineal1", "Trilineal");
  Acero2 = opcion(*CrearEcConst1, "Acero2", "Acero");
  Genrica1 = opcion(*CrearEcConst1, "Genrica1", "Genérica");
  EcuacinConstitutiva1 = opcion(*Materiales1, "EcuacinConstitutiva1", "Ecuación Constitutiva");

  Seccin1 = opcion_inactiva(barra, "Seccin1", "Sección");
  // Disabled on its own as well as through its parent. Once Seccin1 is enabled, Crear and
  // Generador can be used at once, but Abrir, Visualizar and the M-1/r diagram each still need
  // enabling.
  Abrir1 = opcion_inactiva(*Seccin1, "Abrir1", "Abrir");
  Visualizar3 = opcion_inactiva(*Seccin1, "Visualizar3", "Visualizar");
  Crear1 = opcion(*Seccin1, "Crear1", "Crear");
  Parametrizada1 = opcion(*Crear1, "Parametrizada1", "Parametrizada");
  Rectangular1 = opcion(*Parametrizada1, "Rectangular1", "Rectangular");
  Circular1 = opcion(*Parametrizada1, "Circular1", "Circular");
  CajnMixto1 = opcion(*Parametrizada1, "CajnMixto1", "Cajón Mixto");
  SeccinenIArmada1 = opcion(*Parametrizada1, "SeccinenIArmada1", "Sección en I armada");
  SeccionTubularArmada1 =
      opcion(*Parametrizada1, "SeccionTubularArmada1", "Sección Tubular Armada");
  Seccincon2Almas1 = opcion(*Parametrizada1, "Seccincon2Almas1", "Sección con 2 Almas");
  SeccinTubularCircular1 =
      opcion(*Parametrizada1, "SeccinTubularCircular1", "Sección Tubular Circular");
  Seccindefinidaporsurigidez1 =
      opcion(*Parametrizada1, "Seccindefinidaporsurigidez1", "Sección definida por su rigidez");
  PerfilLaminado1 = opcion(*Crear1, "PerfilLaminado1", "Perfil Laminado");
  // The caption "IPE" occurs twice in this menu: IPE2 is the entry under Crear and IPE1 the one
  // under Generador. Tell such pairs apart by member or control name, since captions repeat.
  IPE2 = opcion(*PerfilLaminado1, "IPE2", "IPE");
  IPN1 = opcion(*PerfilLaminado1, "IPN1", "IPN");
  HE1 = opcion(*PerfilLaminado1, "HE1", "HE/HL");
  HD1 = opcion(*PerfilLaminado1, "HD1", "HD");
  HP1 = opcion(*PerfilLaminado1, "HP1", "HP");
  UPE1 = opcion(*PerfilLaminado1, "UPE1", "UPE");
  UPN1 = opcion(*PerfilLaminado1, "UPN1", "UPN");
  U1 = opcion_oculta(*PerfilLaminado1, "U1", "U");
  L1 = opcion(*PerfilLaminado1, "L1", "L");
  Li1 = opcion(*PerfilLaminado1, "Li1", "Li");
  uc1 = opcion(*PerfilLaminado1, "uc1", "UC");
  Genrica2 = opcion(*Crear1, "Genrica2", "Genérica");
  Generador1 = opcion(*Seccin1, "Generador1", "Generador");
  SeccionesRectangulares1 =
      opcion(*Generador1, "SeccionesRectangulares1", "Secciones Rectangulares");
  PerfilesLaminados1 = opcion(*Generador1, "PerfilesLaminados1", "Perfiles Laminados");
  IPE1 = opcion(*PerfilesLaminados1, "IPE1", "IPE");
  HEB1 = opcion(*PerfilesLaminados1, "HEB1", "HEB");
  DiagramaM1r1 = opcion_inactiva(*Seccin1, "DiagramaM1r1", "Diagrama M-1/r");

  Anlisis1 = opcion(barra, "Anlisis1", "Análisis");
  PilarMasViga1 = opcion(*Anlisis1, "PilarMasViga1", "Pilar+Viga");
  PrticoenA1 = opcion(*Anlisis1, "PrticoenA1", "Pórtico en A");
  PrticoPlanoconsoportesDesiguales1 = opcion(*Anlisis1, "PrticoPlanoconsoportesDesiguales1",
                                             "Pórtico Plano con soportes Desiguales");
  PrticoPlano1 = opcion(*Anlisis1, "PrticoPlano1", "Pórtico Plano");
  PrticoTrapecial1 = opcion(*Anlisis1, "PrticoTrapecial1", "Pórtico Trapecial");
  Prticoadosaguas1 = opcion(*Anlisis1, "Prticoadosaguas1", "Pórtico a dos aguas");
  Vigadeunvano1 = opcion(*Anlisis1, "Vigadeunvano1", "Viga de un vano");
  Vigadedosvanos1 = opcion(*Anlisis1, "Vigadedosvanos1", "Viga de dos vanos");
  Vigadetresvanos1 = opcion(*Anlisis1, "Vigadetresvanos1", "Viga de tres vanos");
  Vigadecuatrovanos1 = opcion(*Anlisis1, "Vigadecuatrovanos1", "Viga de cuatro vanos");
  Vigadecincovanos1 = opcion(*Anlisis1, "Vigadecincovanos1", "Viga de cinco vanos");
  Vigadeseisvanos1 = opcion(*Anlisis1, "Vigadeseisvanos1", "Viga de seis vanos");

  // The entries of ELU and ELS are first created visible, and one loop after both menus hides six
  // of them. That loop reads the members, so it has to stay below the last of those creations.
  ELU1 = opcion(barra, "ELU1", "ELU");
  DatosGen1 = opcion(*ELU1, "DatosGen1", "Datos Gen.");
  ClasedelaSeccion1 = opcion(*ELU1, "ClasedelaSeccion1", "Clase de la Sección");
  Capacidadltima1 = opcion(*ELU1, "Capacidadltima1", "Capacidad Última");
  TensionesNormales1 = opcion(*Capacidadltima1, "TensionesNormales1", "Tensiones Normales");
  Compresin1 = opcion(*TensionesNormales1, "Compresin1", "Compresión");
  Traccion1 = opcion(*TensionesNormales1, "Traccion1", "Tracción");
  FlexinSimple1 = opcion(*TensionesNormales1, "FlexinSimple1", "Flexión simple My +");
  FlexinSimple2 = opcion(*TensionesNormales1, "FlexinSimple2", "Flexión simple My -");
  FlexinSimpleMz1 = opcion(*TensionesNormales1, "FlexinSimpleMz1", "Flexión simple Mz +");
  FlexinSimpleMz2 = opcion(*TensionesNormales1, "FlexinSimpleMz2", "Flexión simple Mz -");
  TT1 = opcion(*Capacidadltima1, "TT1", "T.T.");
  Cortante1 = opcion(*TT1, "Cortante1", "Cortante Vz");
  CortanteVy1 = opcion(*TT1, "CortanteVy1", "Cortante Vy");
  Interaccin1 = opcion(*Capacidadltima1, "Interaccin1", "Interacción");
  Flexincompuesta1 = opcion(*Interaccin1, "Flexincompuesta1", "Flexión compuesta My+N");
  FlexioncompuestaMz1 = opcion(*Interaccin1, "FlexioncompuestaMz1", "Flexión compuesta Mz+N");
  InteraccinMyVz1 = opcion(*Interaccin1, "InteraccinMyVz1", "Interacción My-Vz");
  InteraccinMzVy1 = opcion(*Interaccin1, "InteraccinMzVy1", "Interacción Mz-Vy");
  InteraccinMyVzN1 = opcion(*Interaccin1, "InteraccinMyVzN1", "Interacción (My-Vz)|N");
  InteraccinMzVyN1 = opcion(*Interaccin1, "InteraccinMzVyN1", "Interacción (Mz-Vy)|N");
  FlexinCompuestaEsviada1 =
      opcion(*Interaccin1, "FlexinCompuestaEsviada1", "Flexión Compuesta Esviada");

  ELS1 = opcion(barra, "ELS1", "ELS");
  AnlisisTensional1 = opcion(*ELS1, "AnlisisTensional1", "Análisis Tensional");
  ProcesoConstructivo1 = opcion(*ELS1, "ProcesoConstructivo1", "Proceso Constructivo");
  LimEsbeltez1 = opcion(*ELS1, "LimEsbeltez1", "Límite de Esbeltez");
  // Checks whose pages the handbook does not build: their entries stay in the menu's tree (the
  // language files name them in order) but are not offered.
  for (ui::MenuItem* m : {CortanteVy1, FlexioncompuestaMz1, InteraccinMyVz1, InteraccinMzVy1,
                          InteraccinMzVyN1, ProcesoConstructivo1})
    m->Visible = false;

  Uniones1 = opcion(barra, "Uniones1", "Uniones");
  // Bolted and welded joints have the same two child captions. The suffix 1 marks the bolted pair
  // and 2 the welded one.
  Atornilladas1 = opcion(*Uniones1, "Atornilladas1", "Atornilladas");
  Frontales1 = opcion(*Atornilladas1, "Frontales1", "Frontales");
  Laterales1 = opcion(*Atornilladas1, "Laterales1", "Laterales");
  Soldadas1 = opcion(*Uniones1, "Soldadas1", "Soldadas");
  Frontales2 = opcion(*Soldadas1, "Frontales2", "Frontales");
  Laterales2 = opcion(*Soldadas1, "Laterales2", "Laterales");

  Fuego1 = opcion(barra, "Fuego1", "Fuego");

  Durabilidad1 = opcion(barra, "Durabilidad1", "Durabilidad");
  Homign1 = opcion(*Durabilidad1, "Homign1", "Homigón");
  Acero3 = opcion(*Durabilidad1, "Acero3", "Acero");

  // "Pruebas" gathers the developers' test entries; it is never shown.
  Config1 = opcion(barra, "Config1", "Config");
  IdiomaNorma1 = opcion(*Config1, "IdiomaNorma1", "Idioma,Norma");
  Pruebas = opcion_oculta(*Config1, "Pruebas", "Pruebas");
  // Hidden separately from its parent, so showing Pruebas alone would bring up Curvu and Sección
  // Eficaz but not this entry.
  Prue1 = opcion_oculta(*Pruebas, "Prue1", "Prueba zcdgParte");
  Curvu1 = opcion(*Pruebas, "Curvu1", "Curvu");
  SeccionEficaz1 = opcion(*Pruebas, "SeccionEficaz1", "Sección Eficaz");

  Ayuda = opcion(barra, "Ayuda", "Ayuda");
  Ayuda1 = opcion(*Ayuda, "Ayuda1", "Ayuda");
  tulosdecrdito1 = opcion(*Ayuda, "tulosdecrdito1", "Títulos de crédito");
  Acercade2 = opcion(*Ayuda, "Acercade2", "Acerca de");
  Validacin1 = opcion(*Ayuda, "Validacin1", "Validación");
  RegistrodeEdiciones1 = opcion(*Ayuda, "RegistrodeEdiciones1", "Registro de Ediciones");

  // --- Popup menus.
  PopupMenu2 = crea_componente<ui::PopupMenu>("PopupMenu2");
  x1 = opcion(PopupMenu2->Items, "x1", "Ocultar Pestaña Actual");

  PopupMenuChart1 = crea_componente<ui::PopupMenu>("PopupMenuChart1");
  opciones_grafico(PopupMenuChart1->Items, {{{&MenuItem1, "MenuItem1"},
                                             {&GrabarMetaFile1, "GrabarMetaFile1"},
                                             {&MenuItem2, "MenuItem2"},
                                             {&MenuItem3, "MenuItem3"}}});

  // Has the same four captions as the menu above but its own items, so the two charts can be given
  // separate handlers.
  PopupMenuEcConst = crea_componente<ui::PopupMenu>("PopupMenuEcConst");
  opciones_grafico(PopupMenuEcConst->Items, {{{&MenuItem4, "MenuItem4"},
                                              {&MenuItem5, "MenuItem5"},
                                              {&MenuItem6, "MenuItem6"},
                                              {&MenuItem7, "MenuItem7"}}});

  // --- Tool bar and status bar.
  ToolBarPrincipal =
      crea<ui::ToolBar>("ToolBarPrincipal", nullptr, 0, 0, ANCHO_CLIENTE, ALTO_BARRA_HERRAMIENTAS);
  ToolBarPrincipal->Align = ui::Alineacion::alTop;
  ToolBarPrincipal->ShowCaptions = true;
  // The buttons are laid out by hand: each Left is the sum of the widths before it, giving 0, 60,
  // 120 and 180, with the last button ending at 250. Changing one width means moving the buttons
  // after it.
  ToolButton4 = crea<ui::ToolButton>("ToolButton4", ToolBarPrincipal, 0, 2, 60, 22);
  ToolButton4->Caption = "Ayuda";
  ToolButton71 = crea<ui::ToolButton>("ToolButton71", ToolBarPrincipal, 60, 2, 60, 22);
  ToolButton71->Caption = "Informe";
  ToolButton70 = crea<ui::ToolButton>("ToolButton70", ToolBarPrincipal, 120, 2, 60, 22);
  ToolButton41 = crea<ui::ToolButton>("ToolButton41", ToolBarPrincipal, 180, 2, 70, 22);
  ToolButton41->Caption = "Imágenes";
  ToolButton41->ImageIndex = 518;
  ToolButton41->Hint = "Desactivar Imagenes laterales";
  ToolButton41->ShowHint = true;

  // Its top is 948 - 19 = 929, which is also where the main panel ends (29 + 900).
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, ALTO_CLIENTE - ALTO_BARRA_ESTADO,
                                   ANCHO_CLIENTE, ALTO_BARRA_ESTADO);
  StatusBar1->Panels = {{"Proyecto:", 500}, {"Archivo:", 500}};

  // --- Main panel: side panels at the left and right, the pages between them.
  const int alto_panel = ALTO_CLIENTE - ALTO_BARRA_HERRAMIENTAS - ALTO_BARRA_ESTADO;
  Panel1 =
      crea<ui::Panel>("Panel1", nullptr, 0, ALTO_BARRA_HERRAMIENTAS, ANCHO_CLIENTE, alto_panel);
  // The panel takes whatever the two bars leave, so the computed height of 900 is only the
  // starting size.
  Panel1->Align = ui::Alineacion::alClient;
  Panel1->BevelOuter = ui::Panel::Bisel::bvNone;

  Panel2 = crea<ui::Panel>("Panel2", Panel1, 0, 0, ANCHO_PANEL_LATERAL, alto_panel);
  Panel2->Align = ui::Alineacion::alLeft;
  Panel2->Color = ui::clWhite;
  ImageLogoTOLVEX1 = crea<ui::Image>("ImageLogoTOLVEX1", Panel2, 5, 8, 140, 140);
  ImageLogo2 = crea<ui::Image>("ImageLogo2", Panel2, 5, 156, 140, 130);
  // Stretch with Proportional fits a logo of any size into its box without distorting it.
  for (ui::Image* logo : {ImageLogoTOLVEX1, ImageLogo2}) {
    logo->Stretch = true;
    logo->Proportional = true;
  }

  // Shares its left edge, 150, with PageControl1, so their design bounds overlap by 120 pixels. It
  // starts hidden and needs room beside the pages only once it is shown.
  Panel8 = crea<ui::Panel>("Panel8", Panel1, ANCHO_PANEL_LATERAL, 0, 120, alto_panel);
  Panel8->Align = ui::Alineacion::alLeft;
  Panel8->Visible = false;

  // The right panel starts at 1272 - 150 = 1122.
  const int izquierda_derecho = ANCHO_CLIENTE - ANCHO_PANEL_LATERAL;
  Panel3 = crea<ui::Panel>("Panel3", Panel1, izquierda_derecho, 0, ANCHO_PANEL_LATERAL, alto_panel);
  Panel3->Align = ui::Alineacion::alRight;
  Panel3->Color = ui::clWhite;
  ImageLogo3 = crea<ui::Image>("ImageLogo3", Panel3, 5, 8, 140, 140);
  ImageLogo3->Stretch = true;
  ImageLogo3->Proportional = true;
  // Starts below the logo at 156 and is 900 - 164 = 736 high, so it ends at 892 and leaves 8
  // pixels at the bottom, the same margin as above the logo.
  GroupBox1 = crea<ui::GroupBox>("GroupBox1", Panel3, 5, 156, 140, alto_panel - 164);
  GroupBox1->Caption = " Informe ";
  GroupBox1->Visible = false;

  // The pages get 1272 - 300 = 972 pixels. The sheets' sizes are computed from this width and the
  // height of 900, so both must be right before the first CreaPagina call.
  const int ancho_paginas = ANCHO_CLIENTE - 2 * ANCHO_PANEL_LATERAL;
  PageControl1 = crea<ui::PageControl>("PageControl1", Panel1, ANCHO_PANEL_LATERAL, 0,
                                       ancho_paginas, alto_panel);
  PageControl1->Align = ui::Alineacion::alClient;
  PageControl1->PopupMenuControl = PopupMenu2;

  // The order of these nineteen calls defines the page indices, because each sheet is appended.
  // TabSheet10 is created third and so has index 2, whatever its name suggests. Moving or
  // inserting a call means changing IndicePagina in the same way.
  TabSheet1 = CreaPagina(PageControl1, "TabSheet1", "Sección-1");
  TabSheet2 = CreaPagina(PageControl1, "TabSheet2", "Gen. Sec. Rect");
  TabSheet10 = CreaPagina(PageControl1, "TabSheet10", "ELS");
  TabSheet4 = CreaPagina(PageControl1, "TabSheet4", "Diag. M-1/r");
  TabSheet3 = CreaPagina(PageControl1, "TabSheet3", "Perfiles");
  Materiales = CreaPagina(PageControl1, "Materiales", "Materiales");
  TabSheet5 = CreaPagina(PageControl1, "TabSheet5", "Gestor Secs.");
  TabSheet6 = CreaPagina(PageControl1, "TabSheet6", "Análisis");
  TabSheet14 = CreaPagina(PageControl1, "TabSheet14", "Crear Sec. Gen.");
  SecsParamTabSheet1 = CreaPagina(PageControl1, "SecsParamTabSheet1", "Secs. Param.");
  PropHorm1 = CreaPagina(PageControl1, "PropHorm1", "Prop. del Hormigón");
  PropAETabSheet1 = CreaPagina(PageControl1, "PropAETabSheet1", "Prop. Acero Estr.");
  PropAPTabSheet1 = CreaPagina(PageControl1, "PropAPTabSheet1", "Prop. Acero Pasivo");
  VerSec1 = CreaPagina(PageControl1, "VerSec1", "Ver Sección");
  ELU_1 = CreaPagina(PageControl1, "ELU_1", "ELU");
  // Has the same caption as TabSheet10, so look these pages up by index (15 and 2) or by name, not
  // by caption.
  TabSheetELS1 = CreaPagina(PageControl1, "TabSheetELS1", "ELS");
  Uniones = CreaPagina(PageControl1, "Uniones", "Uniones");
  // The trailing underscore keeps the page apart from the menu item Fuego1, as both are members of
  // one class. Durabilidad1_ follows the same pattern.
  Fuego1_ = CreaPagina(PageControl1, "Fuego1_", "Fuego");
  Durabilidad1_ = CreaPagina(PageControl1, "Durabilidad1_", "Durabilidad");
  // Selected only now that the pages exist, since an index has no meaning before its sheet has
  // been added.
  PageControl1->SetActivePageIndex(IndicePagina::TabSheet1);

  // "Diag. M-1/r": the chart below the row of the axial-force edit.
  Chart1 = crea<ui::Chart>("Chart1", TabSheet4, 0, 41, 640, 560);
  Chart1->PopupMenuControl = PopupMenuChart1;

  // "Materiales": chart above, point grid and panel below, at fixed bounds.
  Chart2 = crea<ui::Chart>("Chart2", Materiales, 0, 0, 790, 440);
  Chart2->PopupMenuControl = PopupMenuEcConst;
  DBGrid3EcConst = crea<ui::DBGrid>("DBGrid3EcConst", Materiales, 0, 440, 790, 134);
  Panel7 = crea<ui::Panel>("Panel7", Materiales, 0, 574, 790, 43);

  // The outer sheet must already have its size, because the inner control copies it: 964 x 872
  // here. The sheets inside then come out at 956 x 844.
  PageControl2 = CreaPaginasInternas(TabSheet6, "PageControl2");
  Parametros1 = CreaPagina(PageControl2, "Parametros1", "Geometría");
  TabSheet7 = CreaPagina(PageControl2, "TabSheet7", "Apoyos/Secciones");
  TabSheet8 = CreaPagina(PageControl2, "TabSheet8", "Cargas");
  TabSheet12 = CreaPagina(PageControl2, "TabSheet12", "Esfuerzos");
  TabSheet13 = CreaPagina(PageControl2, "TabSheet13", "Reacciones");
  TabSheet15 = CreaPagina(PageControl2, "TabSheet15", "Desplazamientos");
  ToolBar8 =
      crea<ui::ToolBar>("ToolBar8", TabSheet8, 0, 0, TabSheet8->Width, ALTO_BARRA_HERRAMIENTAS);

  PageControl3 = CreaPaginasInternas(PropHorm1, "PageControl3");
  PropInst1 = CreaPagina(PageControl3, "PropInst1", "Prop. Inst.");
  PropHormD1 = CreaPagina(PageControl3, "PropHormD1", "Prop. Dif.");

  // These sheets too are indexed by order of creation. TabSheetELU0 is the twelfth call and so has
  // index 11, and the two "Vz,Rd" sheets can be told apart only by index or name.
  PageControlELU1 = CreaPaginasInternas(ELU_1, "PageControlELU1");
  ELUTabSheet1 = CreaPagina(PageControlELU1, "ELUTabSheet1", "Clase de la Sección");
  TabSheetELU2 = CreaPagina(PageControlELU1, "TabSheetELU2", "NRd (+)");
  TabSheetELU3 = CreaPagina(PageControlELU1, "TabSheetELU3", "NRd (-)");
  TabSheetELU4 = CreaPagina(PageControlELU1, "TabSheetELU4", "My,Rd (+)");
  TabSheetELU5 = CreaPagina(PageControlELU1, "TabSheetELU5", "My,Rd (-)");
  TabSheetELU6 = CreaPagina(PageControlELU1, "TabSheetELU6", "Mz,Rd (+)");
  TabSheetELU7 = CreaPagina(PageControlELU1, "TabSheetELU7", "Mz,Rd (-)");
  TabSheetELU8 = CreaPagina(PageControlELU1, "TabSheetELU8", "Vz,Rd");
  TabSheetELU9 = CreaPagina(PageControlELU1, "TabSheetELU9", "Vz,Rd");
  TabSheetELU10 = CreaPagina(PageControlELU1, "TabSheetELU10", "N-My");
  TabSheetELU11 = CreaPagina(PageControlELU1, "TabSheetELU11", "My-Vz (N=k)");
  TabSheetELU0 = CreaPagina(PageControlELU1, "TabSheetELU0", "Datos Gen.");
  TabSheetELU12 = CreaPagina(PageControlELU1, "TabSheetELU12", "N-Mz");
  TabSheetELU13 = CreaPagina(PageControlELU1, "TabSheetELU13", "(My-Mz)|N");

  PageControlELS1 = CreaPaginasInternas(TabSheetELS1, "PageControlELS1");
  TabSheetELS2 = CreaPagina(PageControlELS1, "TabSheetELS2", "ELS");
  TabSheetELS3 = CreaPagina(PageControlELS1, "TabSheetELS3", "Limite de Esbeltez");
  Tensiones1 = CreaPagina(PageControlELS1, "Tensiones1", "Tensiones");

  PageControl4 = CreaPaginasInternas(Uniones, "PageControl4");
  UnionesA = CreaPagina(PageControl4, "UnionesA", "Uniones Atorn");
  UnionesS = CreaPagina(PageControl4, "UnionesS", "Uniones Sold.");
  // The welded-joint frame fills "Uniones Sold." below the weld buttons.
  ToolBarUnSold1 =
      crea<ui::ToolBar>("ToolBarUnSold1", UnionesS, 0, 0, UnionesS->Width, ALTO_BARRA_HERRAMIENTAS);
  ToolBarUnSold1->ShowCaptions = true;
  ToolButtonUnSold1 = crea<ui::ToolButton>("ToolButtonUnSold1", ToolBarUnSold1, 0, 2, 60, 22);
  ToolButtonUnSold1->Caption = "Frontal";
  ToolButtonUnSold2 = crea<ui::ToolButton>("ToolButtonUnSold2", ToolBarUnSold1, 60, 2, 60, 22);
  ToolButtonUnSold2->Caption = "Lateral";

  // Frame-type parameter tables (filled at the first activation).
  DataSetPortTipo1 = crea_componente<ui::DataSet>("DataSetPortTipo1");
  DataSetPortTipo2 = crea_componente<ui::DataSet>("DataSetPortTipo2");
  // Both tables get the same three columns, so a row has the same shape for either frame type. The
  // column definitions come before CreateDataSet, which builds the table from them.
  for (ui::DataSet* t : {DataSetPortTipo1, DataSetPortTipo2}) {
    t->FieldDefs.Add("Variable", ui::TipoCampo::ftString, 20);
    // A height or span [m], a stiffness [kNm2] or a support spring [kN/m]: none below 0.
    t->FieldDefs.Add("Valor", ui::TipoCampo::ftFloat, ui::Admite::no_negativo());
    t->FieldDefs.Add("CondApoyo", ui::TipoCampo::ftString, 20);
    t->CreateDataSet();
  }

  // The controls of the pages that their own modules design.
  DisenaPanelNormativa();
  // These design calls take no arguments and reach their parents through the members set above, so
  // they must stay below the creation of the pages.
  DisenaPaginaHormigon();
  DisenaPaginaDurabilidad();
  DisenaPaginasAceros();
  DisenaPaginaFuego();
  DisenaPaginasSeccionGenerica();
  DisenaGestorSecciones();
  DisenaPaginaSecsParam();
  DisenaPaginaPerfiles();
  DisenaPaginaClaseSeccion();
  DisenaComprobacionesELU();
  DisenaComprobacionesELS();
  DisenaLimiteEsbeltez();
  DisenaDiagramaNMy();
  DisenaInformesELU();
  DisenaFormularioParte();
  DisenaEditorSeccion();
  DisenaPaginasAnalisis();
  DisenaDiagramaMyMz();
  DisenaDiagramaMyVz();
  DisenaInformesPaginas();
  DisenaManejadoresPagina();
  // The report popups of the window's own charts and grid, and the joints menu.
  OfreceMenusInforme({Chart1, Chart2, DBGrid3EcConst});
  // The lambda captures the window itself, so the handler is valid only while this object lives.
  // The same holds for the window events below.
  Uniones1->OnClick = [this] { Uniones1Click(); };

  // Creation, activation and closing (arranque_golt.cpp, cierre_golt.cpp); creation binds the
  // other handlers.
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  // The flag is passed on by reference, so FormCloseQuery can change the answer that the caller
  // reads afterwards. OnClose hands over its action in the same way.
  OnCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
  OnClose = [this](ui::AccionCierre& accion) { FormClose(accion); };
}

namespace {

// The page controls by tab-mark code (TGOLTF1::CodigoMarcas).
constexpr std::string_view CONTROLES_PESTANAS[] = {
    "PageControl1",       "PageControl2",       "PageControlELU1", "PageControl4",
    "PropAEPageControl1", "PropAEPageControl2", "PageControl3",    "PropAPPageControl1",
    "PropAPPageControl2", "PageControlFuego1",  "PageControl5",    "PageControlDurabAcero1"};
// Catches a name added or removed without its code, but not two names swapped. Each name must
// stand at the position of its code, for example "PageControl4" at 3.
static_assert(std::size(CONTROLES_PESTANAS) == TGOLTF1::CodigoMarcas::Numero);

}  // namespace

// Reads the size of `pc` once, at the time of the call. A control of 972 x 900 gives a sheet at
// (4, 24) measuring 964 x 872. Joining the page control comes last, and the order of those joins
// decides the sheet's index.
ui::TabSheet* TGOLTF1::CreaPagina(ui::PageControl* pc, std::string_view nombre,
                                  std::string_view caption) {
  auto* p =
      crea<ui::TabSheet>(nombre, pc, MARGEN_PAGINA, ALTO_PESTANAS, pc->Width - 2 * MARGEN_PAGINA,
                         pc->Height - ALTO_PESTANAS - MARGEN_PAGINA);
  p->Caption = std::string(caption);
  p->SetPageControl(pc);
  return p;
}

// The bounds give the inner control a size at once, which CreaPagina needs for the sheets added
// next, while alClient keeps it filling the page afterwards.
ui::PageControl* TGOLTF1::CreaPaginasInternas(ui::TabSheet* hoja, std::string_view nombre) {
  auto* pc = crea<ui::PageControl>(nombre, hoja, 0, 0, hoja->Width, hoja->Height);
  pc->Align = ui::Alineacion::alClient;
  return pc;
}

// Finds the sheets by the name of their page control and not through a pointer, so it also serves
// controls that other modules create. If no control bears the name, nothing changes and nothing is
// reported, so renaming a page control means updating the table too. Sheets with hidden tabs are
// reset as well.
void TGOLTF1::MarcaPestanasPagina(int codigo) {
  // Tested before the table is read: -1 and 12 return at once, and 11 is the last code accepted.
  // The cast keeps the comparison signed.
  if (codigo < 0 || codigo >= static_cast<int>(std::size(CONTROLES_PESTANAS))) return;
  const std::string_view nombre = CONTROLES_PESTANAS[codigo];
  for (const auto& c : controles_propios()) {
    auto* hoja = dynamic_cast<ui::TabSheet*>(c.get());
    // Only the direct parent counts. TabSheet7 sits in PageControl2, which itself lies on a sheet
    // of PageControl1, so code 1 resets it and code 0 does not. The null test guards a sheet that
    // has no parent.
    if (hoja && hoja->Parent() && hoja->Parent()->Name == nombre)
      hoja->ImageIndex = IMAGEN_PESTANA_NORMAL;
  }
}

// The reset has to come first, since it covers `hoja` as well and would otherwise overwrite the
// mark with 41. Nothing checks that `hoja` belongs to `codigo`: with a code out of range no tab is
// reset, yet `hoja` still gets image 40.
void TGOLTF1::MarcaPestana(int codigo, ui::TabSheet& hoja) {
  MarcaPestanasPagina(codigo);
  hoja.ImageIndex = IMAGEN_PESTANA_MARCADA;
}

// The tab is made visible before the page is activated, so a page whose tab was hidden can be
// opened again. `hoja` must be a sheet of PageControl1, as both the activation and the mark code
// are fixed to it. For a sheet of an inner page control, call MarcaPestana with that control's own
// code.
void TGOLTF1::MuestraPagina(ui::TabSheet& hoja) {
  hoja.TabVisible = true;
  PageControl1->SetActivePage(&hoja);
  MarcaPestana(CodigoMarcas::PageControl1, hoja);
}

}  // namespace app
