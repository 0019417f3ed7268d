#pragma once
// The handbook's main window, `TGOLTF1`: its design (controls, names, captions, bounds and
// visibility as the window is created). The page control holds the nineteen main pages that the
// handlers select by index; the main menu holds every command of the handbook; the side panels
// carry the logos and the report tree's group box.
//
// The window's handlers are bound by the modules that implement them; the design binds none.
//
// This file holds the core: the main menu, the popup menus, the frame, the pages, the tab marks
// and the page helpers (golt_f1.cpp), and the project members (proyectos_golt.cpp). The members of
// each family of pages and menus, its controls and handlers, sit in a fragment (.inc) beside the
// files that implement them, included inside the class body where they belong, so that every
// member keeps its place and stays public:
//   handbook/ventanas/: golt_f1_arranque.inc, golt_f1_durabilidad.inc
//   materiales/: golt_f1_hormigon.inc, golt_f1_aceros_fuego.inc
//   secciones/: golt_f1_seccion_generica.inc, golt_f1_secs_param.inc, golt_f1_editor_seccion.inc
//   elu_els/: golt_f1_elu.inc
//   porticos/: golt_f1_porticos.inc

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/tabla.hpp"
#include "ui/cadenas.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

struct seccion;
class TSeccion;

namespace app {

class TGOLTF1 : public ui::Form {
 public:
  TGOLTF1();

  // ---------------------------------------------------------------------------------------------
  // Main menu. Items are listed menu by menu, in the order of the menu tree.
  ui::MainMenu* MainMenu1;

  ui::MenuItem* Proyecto1;
  ui::MenuItem* CrearProyecto1;
  ui::MenuItem* AbrirProyecto1;

  ui::MenuItem* Materiales1;
  ui::MenuItem* PropiedadesdelAceroEstructural1;
  ui::MenuItem* PropiedadesdelHormign1;
  ui::MenuItem* PropiedadesdelAceroparaArmar1;
  ui::MenuItem* CrearEcConst1;
  ui::MenuItem* AceroEstr1;
  ui::MenuItem* Hormign1;
  ui::MenuItem* ParbolaRectngulo1;
  ui::MenuItem* Sargin1;
  ui::MenuItem* Acero1;
  ui::MenuItem* Bilineal1;
  ui::MenuItem* Trilineal1;
  ui::MenuItem* Acero2;
  ui::MenuItem* Genrica1;
  ui::MenuItem* EcuacinConstitutiva1;

  ui::MenuItem* Seccin1;
  ui::MenuItem* Abrir1;
  ui::MenuItem* Visualizar3;
  ui::MenuItem* Crear1;
  ui::MenuItem* Parametrizada1;
  ui::MenuItem* Rectangular1;
  ui::MenuItem* Circular1;
  ui::MenuItem* CajnMixto1;
  ui::MenuItem* SeccinenIArmada1;
  ui::MenuItem* SeccionTubularArmada1;
  ui::MenuItem* Seccincon2Almas1;
  ui::MenuItem* SeccinTubularCircular1;
  ui::MenuItem* Seccindefinidaporsurigidez1;
  ui::MenuItem* PerfilLaminado1;
  ui::MenuItem* IPE2;
  ui::MenuItem* IPN1;
  ui::MenuItem* HE1;
  ui::MenuItem* HD1;
  ui::MenuItem* HP1;
  ui::MenuItem* UPE1;
  ui::MenuItem* UPN1;
  ui::MenuItem* U1;
  ui::MenuItem* L1;
  ui::MenuItem* Li1;
  ui::MenuItem* uc1;
  ui::MenuItem* Genrica2;
  ui::MenuItem* Generador1;
  ui::MenuItem* SeccionesRectangulares1;
  ui::MenuItem* PerfilesLaminados1;
  ui::MenuItem* IPE1;
  ui::MenuItem* HEB1;
  ui::MenuItem* DiagramaM1r1;

  ui::MenuItem* Anlisis1;
  ui::MenuItem* PilarMasViga1;
  ui::MenuItem* PrticoenA1;
  ui::MenuItem* PrticoPlanoconsoportesDesiguales1;
  ui::MenuItem* PrticoPlano1;
  ui::MenuItem* PrticoTrapecial1;
  ui::MenuItem* Prticoadosaguas1;
  ui::MenuItem* Vigadeunvano1;
  ui::MenuItem* Vigadedosvanos1;
  ui::MenuItem* Vigadetresvanos1;
  ui::MenuItem* Vigadecuatrovanos1;
  ui::MenuItem* Vigadecincovanos1;
  ui::MenuItem* Vigadeseisvanos1;

  ui::MenuItem* ELU1;
  ui::MenuItem* DatosGen1;
  ui::MenuItem* ClasedelaSeccion1;
  ui::MenuItem* Capacidadltima1;
  ui::MenuItem* TensionesNormales1;
  ui::MenuItem* Compresin1;
  ui::MenuItem* Traccion1;
  ui::MenuItem* FlexinSimple1;
  ui::MenuItem* FlexinSimple2;
  ui::MenuItem* FlexinSimpleMz1;
  ui::MenuItem* FlexinSimpleMz2;
  ui::MenuItem* TT1;
  ui::MenuItem* Cortante1;
  ui::MenuItem* CortanteVy1;
  ui::MenuItem* Interaccin1;
  ui::MenuItem* Flexincompuesta1;
  ui::MenuItem* FlexioncompuestaMz1;
  ui::MenuItem* InteraccinMyVz1;
  ui::MenuItem* InteraccinMzVy1;
  ui::MenuItem* InteraccinMyVzN1;
  ui::MenuItem* InteraccinMzVyN1;
  ui::MenuItem* FlexinCompuestaEsviada1;

  ui::MenuItem* ELS1;
  ui::MenuItem* AnlisisTensional1;
  ui::MenuItem* ProcesoConstructivo1;
  ui::MenuItem* LimEsbeltez1;

  ui::MenuItem* Uniones1;
  ui::MenuItem* Atornilladas1;
  ui::MenuItem* Frontales1;
  ui::MenuItem* Laterales1;
  ui::MenuItem* Soldadas1;
  ui::MenuItem* Frontales2;
  ui::MenuItem* Laterales2;

  ui::MenuItem* Fuego1;

  ui::MenuItem* Durabilidad1;
  ui::MenuItem* Homign1;
  ui::MenuItem* Acero3;

  ui::MenuItem* Config1;
  ui::MenuItem* IdiomaNorma1;
  ui::MenuItem* Pruebas;
  ui::MenuItem* Prue1;
  ui::MenuItem* Curvu1;
  ui::MenuItem* SeccionEficaz1;

  ui::MenuItem* Ayuda;
  ui::MenuItem* Ayuda1;
  ui::MenuItem* tulosdecrdito1;
  ui::MenuItem* Acercade2;
  ui::MenuItem* Validacin1;
  ui::MenuItem* RegistrodeEdiciones1;

  // ---------------------------------------------------------------------------------------------
  // Popup menus: the main page control's, and those of the two charts of the window.
  ui::PopupMenu* PopupMenu2;
  ui::MenuItem* x1;  // "Ocultar Pestaña Actual"
  ui::PopupMenu* PopupMenuChart1;
  ui::MenuItem* MenuItem1;
  ui::MenuItem* GrabarMetaFile1;
  ui::MenuItem* MenuItem2;
  ui::MenuItem* MenuItem3;
  ui::PopupMenu* PopupMenuEcConst;
  ui::MenuItem* MenuItem4;
  ui::MenuItem* MenuItem5;
  ui::MenuItem* MenuItem6;
  ui::MenuItem* MenuItem7;

  // ---------------------------------------------------------------------------------------------
  // Frame of the window: tool bar on top, status bar below, and between them the main panel with
  // the side panels and the page control.
  ui::ToolBar* ToolBarPrincipal;
  ui::ToolButton* ToolButton4;   // help document
  ui::ToolButton* ToolButton71;  // report generation
  ui::ToolButton* ToolButton70;
  ui::ToolButton* ToolButton41;  // side images on and off (Panel8)
  ui::StatusBar* StatusBar1;
  ui::Panel* Panel1;
  ui::Panel* Panel2;  // left side panel
  ui::Panel* Panel3;  // right side panel
  ui::Panel* Panel8;  // side images, hidden until ToolButton41 shows it
  ui::Image* ImageLogoTOLVEX1;
  ui::Image* ImageLogo2;
  ui::Image* ImageLogo3;
  ui::GroupBox* GroupBox1;  // " Informe ": the report tree, hidden until something is sent

  // ---------------------------------------------------------------------------------------------
  // Main pages, in index order.
  ui::PageControl* PageControl1;
  ui::TabSheet* TabSheet1;           // 0 "Sección-1"
  ui::TabSheet* TabSheet2;           // 1 "Gen. Sec. Rect"
  ui::TabSheet* TabSheet10;          // 2 "ELS"
  ui::TabSheet* TabSheet4;           // 3 "Diag. M-1/r"
  ui::TabSheet* TabSheet3;           // 4 "Perfiles"
  ui::TabSheet* Materiales;          // 5 "Materiales"
  ui::TabSheet* TabSheet5;           // 6 "Gestor Secs."
  ui::TabSheet* TabSheet6;           // 7 "Análisis"
  ui::TabSheet* TabSheet14;          // 8 "Crear Sec. Gen."
  ui::TabSheet* SecsParamTabSheet1;  // 9 "Secs. Param."
  ui::TabSheet* PropHorm1;           // 10 "Prop. del Hormigón"
  ui::TabSheet* PropAETabSheet1;     // 11 "Prop. Acero Estr."
  ui::TabSheet* PropAPTabSheet1;     // 12 "Prop. Acero Pasivo"
  ui::TabSheet* VerSec1;             // 13 "Ver Sección"
  ui::TabSheet* ELU_1;               // 14 "ELU"
  ui::TabSheet* TabSheetELS1;        // 15 "ELS"
  ui::TabSheet* Uniones;             // 16 "Uniones"
  ui::TabSheet* Fuego1_;             // 17 "Fuego"
  ui::TabSheet* Durabilidad1_;       // 18 "Durabilidad"

  // "Diag. M-1/r"
  ui::Chart* Chart1;

  // "Materiales": the constitutive-law chart, its point grid and the panel below.
  ui::Chart* Chart2;
  ui::DBGrid* DBGrid3EcConst;
  ui::Panel* Panel7;

  // "Análisis": the frame-analysis pages.
  ui::PageControl* PageControl2;
  ui::TabSheet* Parametros1;  // "Geometría"
  ui::TabSheet* TabSheet7;    // "Apoyos/Secciones"
  ui::TabSheet* TabSheet8;    // "Cargas"
  ui::TabSheet* TabSheet12;   // "Esfuerzos"
  ui::TabSheet* TabSheet13;   // "Reacciones"
  ui::TabSheet* TabSheet15;   // "Desplazamientos"
  ui::ToolBar* ToolBar8;      // the loads tool bar of "Cargas"

  // "Prop. del Hormigón": instantaneous and time-dependent properties.
  ui::PageControl* PageControl3;
  ui::TabSheet* PropInst1;   // "Prop. Inst."
  ui::TabSheet* PropHormD1;  // "Prop. Dif."

  // "ELU": the checks, in index order.
  ui::PageControl* PageControlELU1;
  ui::TabSheet* ELUTabSheet1;   // 0 "Clase de la Sección"
  ui::TabSheet* TabSheetELU2;   // 1 "NRd (+)"
  ui::TabSheet* TabSheetELU3;   // 2 "NRd (-)"
  ui::TabSheet* TabSheetELU4;   // 3 "My,Rd (+)"
  ui::TabSheet* TabSheetELU5;   // 4 "My,Rd (-)"
  ui::TabSheet* TabSheetELU6;   // 5 "Mz,Rd (+)"
  ui::TabSheet* TabSheetELU7;   // 6 "Mz,Rd (-)"
  ui::TabSheet* TabSheetELU8;   // 7 "Vz,Rd"
  ui::TabSheet* TabSheetELU9;   // 8 "Vz,Rd"
  ui::TabSheet* TabSheetELU10;  // 9 "N-My"
  ui::TabSheet* TabSheetELU11;  // 10 "My-Vz (N=k)"
  ui::TabSheet* TabSheetELU0;   // 11 "Datos Gen."
  ui::TabSheet* TabSheetELU12;  // 12 "N-Mz"
  ui::TabSheet* TabSheetELU13;  // 13 "(My-Mz)|N"

  // "ELS" (page 15): the stress analysis and the slenderness limit.
  ui::PageControl* PageControlELS1;
  ui::TabSheet* TabSheetELS2;  // 0 "ELS"
  ui::TabSheet* TabSheetELS3;  // 1 "Limite de Esbeltez"
  ui::TabSheet* Tensiones1;    // 2 "Tensiones"

  // "Uniones": bolted and welded joints.
  ui::PageControl* PageControl4;
  ui::TabSheet* UnionesA;  // "Uniones Atorn"
  ui::TabSheet* UnionesS;  // "Uniones Sold."

  // ---------------------------------------------------------------------------------------------
  // Main pages by index in PageControl1, each named after its tab sheet (the order of the pages
  // above).
  struct IndicePagina {
    enum : int {
      TabSheet1,
      TabSheet2,
      TabSheet10,
      TabSheet4,
      TabSheet3,
      Materiales,
      TabSheet5,
      TabSheet6,
      TabSheet14,
      SecsParamTabSheet1,
      PropHorm1,
      PropAETabSheet1,
      PropAPTabSheet1,
      VerSec1,
      ELU_1,
      TabSheetELS1,
      Uniones,
      Fuego1_,
      Durabilidad1_,
      Numero  // 19 pages
    };
  };

  // Tab marks. Each page control whose tabs are marked has a code, named after the page control.
  // A tab reset carries image 41, the page just shown image 40.
  struct CodigoMarcas {
    enum : int {
      PageControl1,
      PageControl2,
      PageControlELU1,
      PageControl4,
      PropAEPageControl1,
      PropAEPageControl2,
      PageControl3,
      PropAPPageControl1,
      PropAPPageControl2,
      PageControlFuego1,
      PageControl5,
      PageControlDurabAcero1,
      Numero  // 12 codes, 0 to 11
    };
  };
  static constexpr int IMAGEN_PESTANA_MARCADA = 40;
  static constexpr int IMAGEN_PESTANA_NORMAL = 41;
  // Every tab of the page control of `codigo` gets image 41 (a code outside 0 to 11 changes
  // nothing).
  void MarcaPestanasPagina(int codigo);
  // Marks a tab: the tabs of `codigo` reset, then `hoja` gets image 40.
  void MarcaPestana(int codigo, ui::TabSheet& hoja);
  // A page of PageControl1 opened: its tab shown, the page made active and its tab marked.
  void MuestraPagina(ui::TabSheet& hoja);

  // The design's pages. A page joins `pc` (appended) and fills it below its row of tabs; an inner
  // page control fills its page.
  ui::TabSheet* CreaPagina(ui::PageControl* pc, std::string_view nombre, std::string_view caption);
  ui::PageControl* CreaPaginasInternas(ui::TabSheet* hoja, std::string_view nombre);

  // ---------------------------------------------------------------------------------------------
  // Start, activation and closing, report popups and the joints menu (arranque_golt.cpp,
  // cierre_golt.cpp, mensajes_golt.cpp, uniones_golt.cpp); configuration and languages
  // (configuracion_golt.cpp).
#include "handbook/ventanas/golt_f1_arranque.inc"

  // ---------------------------------------------------------------------------------------------
  // "Prop. del Hormigón" (materiales/pagina_hormigon.cpp).
#include "handbook/ventanas/materiales/golt_f1_hormigon.inc"

  // ---------------------------------------------------------------------------------------------
  // "Durabilidad" (pagina_durabilidad.cpp).
#include "handbook/ventanas/golt_f1_durabilidad.inc"

  // ---------------------------------------------------------------------------------------------
  // Steels, constitutive laws and "Fuego" (materiales/paginas_aceros.cpp, leyes_materiales.cpp,
  // pagina_fuego.cpp).
#include "handbook/ventanas/materiales/golt_f1_aceros_fuego.inc"

  // ---------------------------------------------------------------------------------------------
  // "Crear Sec. Gen.", "Ver Sección" and "Gestor Secs." (secciones/seccion_generica.cpp,
  // diseno_seccion_generica.cpp, secciones_golt.cpp).
#include "handbook/ventanas/secciones/golt_f1_seccion_generica.inc"

  // ---------------------------------------------------------------------------------------------
  // "Secs. Param.", "Perfiles" and the parametric section frames (secciones/pagina_secs_param.cpp,
  // pagina_perfiles.cpp, cajon_mixto_param.cpp).
#include "handbook/ventanas/secciones/golt_f1_secs_param.inc"

  // ---------------------------------------------------------------------------------------------
  // The part form, the section editor and the section class (secciones/formulario_parte.cpp,
  // editor_seccion.cpp, clase_seccion.cpp).
#include "handbook/ventanas/secciones/golt_f1_editor_seccion.inc"

  // ---------------------------------------------------------------------------------------------
  // ULS and SLS checks and the interaction curves (elu_els/), their reports (informe/), the
  // forwarding and page-change handlers (manejadores_pagina.cpp).
#include "handbook/ventanas/elu_els/golt_f1_elu.inc"

  // ---------------------------------------------------------------------------------------------
  // "Análisis": frame and beam templates, supports, loads, results and the frame file
  // (porticos/).
#include "handbook/ventanas/porticos/golt_f1_porticos.inc"

  // ---------------------------------------------------------------------------------------------
  // Projects (proyectos_golt.cpp).
  // The names of the project's section files, without the deformation-plane, stress and
  // provisional ones.
  ui::Cadenas ListaSeccionesProyecto;
  void CrearProyecto1Click();
  void AbrirProyecto1Click();
  // A recent-project item: its hint holds the project file.
  void MiEventoClickMenuRecentProy(const ui::MenuItem& item);
  // Opens the project file `path` into the window.
  void AbreProyecto(const std::string& path);
  // Records `path` in the recent-project lists.
  void RegistraProyectoReciente(const std::string& path);
  // The project dialog's creation has made the project `ruta`: status bar, menus, folders.
  void ProyectoCreado(const std::string& ruta);
  // What creating and opening share: menus, section folders, section list, "Análisis".
  void ProyectoListo();
};

// The window's global instance variable, filled at program start.
extern TGOLTF1* GOLTF1;

}  // namespace app
