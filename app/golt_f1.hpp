#pragma once
// The handbook's main window, `TGOLTF1`: its design (controls, names, captions, bounds and
// visibility as the window is created). The page control holds the nineteen main pages that the
// handlers select by index; the main menu holds every command of the handbook; the side panels
// carry the logos and the report tree's group box.
//
// The window's handlers are bound by the modules that implement them; the design binds none.

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "common/tabla.hpp"
#include "ui/cadenas.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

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
  // Start, activation, closing, menus enabled in steps, plain handlers, chart popups, the joints
  // menu and the report tree (arranque_golt.cpp).
  // [region: arranque]
  // The frames the window owns leave their globals with it.
  ~TGOLTF1() override;
  // Creation: the report tree, the menus without a project, the recent projects after
  // "_________" (most recent first), every handler of this group bound.
  void FormCreate();
  // Every activation; the first one builds the model objects (arranque_golt.hpp).
  void FormActivate();
  // Closing: the report tree, the messages data module and the active and generic sections freed.
  void FormClose(ui::AccionCierre& accion);
  // Menus enabled as work goes on: by a project, by a section, by the moment-curvature diagram.
  void ActivaMenus1();
  void ActivaMenus2();
  void ActivaMenus3();

  // Help documents and windows, the "Proyecto" title, the logos, tabs and side images.
  void Ayuda1Click();
  void ToolButton4Click();
  void Validacin1Click();
  void Acercade2Click();
  void tulosdecrdito1Click();
  void RegistrodeEdiciones1Click();
  void Proyecto1Click();
  void ImageLogoTOLVEX1Click();
  void ImageLogo2Click();
  void ImageLogo3Click();
  void x1Click();  // "Ocultar Pestaña Actual"
  void ToolButton41Click();

  // Chart popups: Chart1 (copy, save, printer set-up, print) and Chart2 (MenuItem4 to 7).
  void MenuItem1Click();
  void GrabarMetaFile1Click();
  void MenuItem2Click();
  void MenuItem3Click();
  void MenuItem4Click();
  void MenuItem5Click();
  void MenuItem6Click();
  void MenuItem7Click();

  // "Uniones": the bolted and welded joints, and the two tool buttons of "Uniones Sold.".
  void Atornilladas1Click();
  void Frontales1Click();
  void Laterales1Click();
  void Soldadas1Click();
  void Frontales2Click();
  void Laterales2Click();
  void ToolButtonUnSold1Click();
  void ToolButtonUnSold2Click();
  ui::ToolBar* ToolBarUnSold1 = nullptr;
  ui::ToolButton* ToolButtonUnSold1 = nullptr;  // "Frontal"
  ui::ToolButton* ToolButtonUnSold2 = nullptr;  // "Lateral"

  // Report tree: the preview of the piece double-clicked, and the report document.
  void MiEventoDblClickArbol();
  void ToolButton71Click();

  // Frame-type parameter tables: "Variable" (text 20), "Valor" (real), "CondApoyo" (text 20),
  // seeded at the first activation.
  ui::DataSet* DataSetPortTipo1 = nullptr;
  ui::DataSet* DataSetPortTipo2 = nullptr;
  // The ULS checks show the section-class page and the "NRd (-)" page while these are 1.
  unsigned char MostrarPaginaClase = 0;
  unsigned char MostrarPaginaNRdNegativa = 0;

  // The data module's report popups on the window's grids, pictures and charts
  // (mensajes_golt.cpp). Each element listed joins ElementosInforme, takes the data module's popup
  // of its kind unless it has one of its own, and on activation becomes the data module's active
  // element: a grid its RejillaActiva, a picture (PropAEImage2MouseActivate) its ImagenActiva, a
  // chart on mouse-down (Chart2MouseDown) its GraficoActivo.
  void OfreceMenusInforme(std::initializer_list<ui::Control*> elementos);
  std::vector<ui::Control*> ElementosInforme;
  void Chart2MouseDown(ui::Chart& grafico);
  // Menu "Uniones": the bolted-joint frame created once on "Uniones Atorn" and set up, then the
  // joint tabs marked (uniones_golt.cpp).
  void Uniones1Click();
  // [end region: arranque]

  // ---------------------------------------------------------------------------------------------
  // Configuration and languages (configuracion_golt.cpp).
  // The "Normativa" panel with the code captions (CodeStaticText1, CodeStaticText2).
  void DisenaPanelNormativa();
  // [region: configuracion]
  // The "Normativa" panel (left side panel, below the logos): the code family and, below it,
  // "- " with the national annex or "- EHE + " with the Spanish code.
  ui::GroupBox* GroupBoxNormativa1 = nullptr;
  ui::Label* CodeStaticText1 = nullptr;
  ui::Label* CodeStaticText2 = nullptr;
  // Texts of the current language's messages (MensajesUniones): tool buttons and check boxes take
  // their caption by HelpContext, tool buttons, check boxes and images their hint by HelpKeyword
  // (a number); menu items their caption by HelpContext. A keyword that is not a number ends the
  // request with the conversion error.
  void AplicaIdioma();
  // Menu "Idioma,Norma": shows the configuration window (not modal).
  void IdiomaNorma1Click();
  // [end region: configuracion]

  // ---------------------------------------------------------------------------------------------
  // "Prop. del Hormigón" (pagina_hormigon.cpp).
  void DisenaPaginaHormigon();
  // [region: hormigon]
  // Instantaneous page: cement (PropHormStaticText2) and strength (PropHormStaticText1) combos,
  // the chart of the six properties with its check list, the table and the tool bar.
  ui::Label* PropHormStaticText1 = nullptr;       // "fck [MPa]"
  ui::Label* PropHormStaticText2 = nullptr;       // "Tipo de Cemento"
  ui::ComboBoxEx* PropHormComboBoxEx1 = nullptr;  // strength fck, MPa (default "25")
  ui::ComboBoxEx* PropHormComboBoxEx2 = nullptr;  // cement class N, R or S (default "N")
  ui::Chart* PropHormChart1 = nullptr;
  ui::CheckListBox* PropHormCheckListBox1 = nullptr;
  ui::DataSet* PropHormClientDataSet1 = nullptr;
  ui::DBGrid* PropHormDBGrid1 = nullptr;
  ui::ToolBar* PropHormToolBar1 = nullptr;
  ui::ToolButton* PropHormToolButton1 = nullptr;  // recomputes the instantaneous page
  // Deferred page: the six age and environment combos with their labels (HR, T, h0, t0, ts, t),
  // the chart of shrinkage, compliance and creep with its check list, the table, the tool bar.
  ui::Label* PropHormStaticText3 = nullptr;       // "HR [%]"
  ui::Label* PropHormStaticText4 = nullptr;       // "T [ºC]"
  ui::Label* PropHormStaticText5 = nullptr;       // "h0 [mm]"
  ui::Label* PropHormStaticText6 = nullptr;       // "t0 [días]"
  ui::Label* PropHormStaticText7 = nullptr;       // "ts [días]"
  ui::Label* PropHormStaticText8 = nullptr;       // "t [días]"
  ui::ComboBoxEx* PropHormComboBoxEx3 = nullptr;  // HR, % (default "70")
  ui::ComboBoxEx* PropHormComboBoxEx4 = nullptr;  // T, ºC (default "20")
  ui::ComboBoxEx* PropHormComboBoxEx5 = nullptr;  // h0, mm (default "200")
  ui::ComboBoxEx* PropHormComboBoxEx6 = nullptr;  // t0, days (default "28")
  ui::ComboBoxEx* PropHormComboBoxEx7 = nullptr;  // ts, days (default "3")
  ui::ComboBoxEx* PropHormComboBoxEx8 = nullptr;  // t, days (default "36500")
  ui::Chart* PropHormChart2 = nullptr;
  ui::CheckListBox* PropHormCheckListBox2 = nullptr;
  ui::DataSet* PropHormClientDataSet2 = nullptr;
  ui::DBGrid* PropHormDBGrid2 = nullptr;
  ui::ToolBar* PropHormToolBar2 = nullptr;
  ui::ToolButton* PropHormToolButton2 = nullptr;  // recomputes the deferred page

  // Menu "Materiales" > "Propiedades del Hormigón": fills the combos, shows both pages and
  // computes them.
  void PropiedadesdelHormign1Click();
  // Fills the instantaneous table (ages 0, 3, 7, 14 ... 203 days) and its chart.
  void PropiedadesHorm();
  // Fills the deferred table (ages from t0 to t, evenly spread on a logarithmic axis) and its
  // chart. A notional size h0 or a loading age t0 of 0 or less is refused with a message.
  void PropiedadesHormDif();
  // The two charts replotted from their tables with the series of the ticked items.
  void DibujaPropiedadesHorm();
  void DibujaPropiedadesHormDif();
  // [end region: hormigon]

  // ---------------------------------------------------------------------------------------------
  // "Durabilidad" (pagina_durabilidad.cpp).
  void DisenaPaginaDurabilidad();
  // [region: durabilidad]
  // Concrete page ("Hormigón", index 0) and steel page ("Acero", index 1).
  ui::PageControl* PageControl5 = nullptr;
  ui::TabSheet* Hormign2 = nullptr;
  ui::TabSheet* Acero4 = nullptr;
  // Concrete page: the indexes the durability tables take are the items of these controls
  // (ComboBoxEx5: item - 1, so that " -" is -1).
  ui::RadioGroup* RadioGroup4 = nullptr;  // "Tipo de Hormigón": 'M', 'A', 'P'
  ui::ComboBoxEx* ComboBoxEx4 = nullptr;  // general exposure class, 0 "I" ... 6 "IV"
  ui::ComboBoxEx* ComboBoxEx5 = nullptr;  // specific exposure class, " -", "Qa" ... "E"
  ui::ComboBoxEx* ComboBoxEx6 = nullptr;  // cement, 0 "CEM-I" ... 15 "CEM V/A"
  ui::RadioGroup* RadioGroup3 = nullptr;  // "Nivel de Control"
  ui::RadioGroup* RadioGroup2 = nullptr;  // "Vida útil"
  ui::ComboBoxEx* ComboBoxEx7 = nullptr;  // strength fck, MPa
  ui::DBGrid* DurabDBGrid1 = nullptr;     // the result row
  ui::DBGrid* ClaseGenDBGrid1 = nullptr;  // description of the general class
  ui::DBGrid* ClaseEspGrid1 = nullptr;    // description of the specific class
  // Steel page: the corrosivity class, its description, coating systems and layers, the
  // alternative buttons and the design-detail pictures.
  ui::PageControl* PageControlDurabAcero1 = nullptr;
  ui::TabSheet* TabSheetDurabAcero1_ = nullptr;  // corrosivity class
  ui::TabSheet* TabSheetDurabAcero2_ = nullptr;  // coating systems
  ui::TabSheet* TabSheetDurabAcero3_ = nullptr;  // recommendations
  ui::TabSheet* TabSheetDurabAcero4_ = nullptr;  // surface preparation
  ui::TabSheet* TabSheetDurabAcero5_ = nullptr;  // design details
  ui::ComboBoxEx* DurabComboBoxEx2 = nullptr;
  ui::Label* DurabLabelNota1 = nullptr;  // note on the severe classes
  ui::DBGrid* DurabDBGrid2 = nullptr;    // corrosivity class (DurabClientDataSet2)
  ui::DBGrid* DurabDBGrid4 = nullptr;    // coating systems (DurabClientDataSet4)
  ui::DBGrid* DurabDBGrid3 = nullptr;    // coating layers (DurabClientDataSet3)
  ui::ToolBar* DurabToolBar1 = nullptr;
  ui::ToolButton* DurabToolButton1 = nullptr;  // previous alternative
  ui::ToolButton* DurabToolButton2 = nullptr;  // next alternative
  // Surface preparation: rusting grade (A to D) and preparation grade, each with its picture;
  // the left panel takes half the tab.
  ui::Panel* PanelPrepSup1 = nullptr;
  ui::ComboBoxEx* ComboBoxExPrepSup1 = nullptr;
  ui::ComboBoxEx* ComboBoxExPrepSup2 = nullptr;
  ui::Image* ImagePrepSup1 = nullptr;
  ui::Image* ImagePrepSup2 = nullptr;
  // Design details: the first picture fills the tab; the side panel DisegnoDet2 on the right
  // (width 0 when it shows nothing) carries the second picture on its upper half DisegnoDet2_1
  // and the third below it on DisegnoDet2_2.
  ui::ToolBar* ToolBarDisegnoDet1 = nullptr;
  ui::ToolButton* ToolButtonDisegnoDet1 = nullptr;  // previous detail
  ui::ToolButton* ToolButtonDisegnoDet2 = nullptr;  // next detail
  ui::Image* ImageDisegnoDet1_1 = nullptr;
  ui::Panel* DisegnoDet2 = nullptr;
  ui::Panel* DisegnoDet2_1 = nullptr;
  ui::Image* ImageDisegnoDet2_1 = nullptr;
  ui::Panel* DisegnoDet2_2 = nullptr;
  ui::Image* ImageDisegnoDet2_2 = nullptr;
  // The coating alternative shown (from 1).
  int AlternativaProteccion = 1;
  // The design detail shown, from 1 (its pictures are <id>_<n>_1.GIF ...).
  int DetalleDurabilidad = 1;

  void Durabilidad1Click();
  void Homign1Click();
  void Acero3Click();
  void RadioGroup2Click();
  void RadioGroup3Click();
  // A prestressed concrete takes only the cements 0, 3, 4, 6 and 9: any other becomes "CEM-I".
  void RadioGroup4Click();
  void ComboBoxEx4Change();
  void ComboBoxEx5Change();
  void DurabComboBoxEx2Change();
  // The concrete type letter of "Tipo de Hormigón": 'M', 'A', 'P' for items 0, 1, 2.
  char16_t TipoHorm() const;
  // Replaces the records of `resultado` by the one row of durability requirements.
  void CalculaDurabHormigon(ui::DataSet& resultado);
  // Steps DetalleDurabilidad forward or back through the detail pictures of the program folder,
  // wrapping at both ends; nothing moves with fewer than two pictures.
  void CambiaImagenDetalle(bool adelante);
  // The file (system form) of picture `vista` (1 to 3) of detail `n`:
  // "<program>\BitMaps\Durabilidad\DisegnoDetalles\<IdImg>_<n>_<vista>.GIF", the language's
  // image code read from "IDIOMAS\textos.txt" ("ESP" when empty).
  std::string ArchivoDetalleDurabilidad(int n, int vista) const;
  // Cement: a prestressed concrete takes only the cements 0, 3, 4, 6 and 9; any other is refused
  // with text 225 and becomes "CEM-I". Both recompute the result row.
  void ComboBoxEx6Change();
  void ComboBoxEx7Change();
  // Rusting grade chosen: its picture and the preparation grades it admits (text 259 for a text
  // not beginning with A, B, C or D).
  void ComboBoxExPrepSup1Change();
  // Preparation grade chosen: the picture of the pair, when the program folder has it.
  void ComboBoxExPrepSup2Change();
  // Fills `combo` with the preparation grades of rusting grade `letra` and shows the picture of
  // its first grade in `imagen`.
  void LlenaGradosPreparacion(char letra, ui::ComboBoxEx& combo, ui::Image& imagen);
  // Previous and next coating alternative of the corrosivity class (AlternativaProteccion).
  void DurabToolButton1Click();
  void DurabToolButton2Click();
  void TabSheetDurabAcero4_Resize();
  void TabSheetDurabAcero5_Resize();
  // [end region: durabilidad]

  // ---------------------------------------------------------------------------------------------
  // Steels and constitutive laws: "Materiales", "Prop. Acero Estr.", "Prop. Acero Pasivo"
  // (paginas_aceros.cpp, leyes_materiales.cpp).
  void DisenaPaginasAceros();
  // Structural-steel standard combo of "Prop. Acero Estr." (the first activation fills it).
  ui::ComboBoxEx* PropAEComboBoxEx1 = nullptr;
  // [region: aceros]
  // "Materiales": the law combo and its show button in Panel7; the points of the law shown, or of
  // the generic law typed, in DBGrid3EcConst ("Punto" integer, "sigma_MPa", "eps_pormil").
  ui::ComboBoxEx* ComboBoxEx1 = nullptr;
  ui::ToolButton* ToolButton1EcConst = nullptr;
  ui::DataSet* ClientDataSet3EcConst = nullptr;
  ui::DataSource* DataSource3EcConst = nullptr;
  // "Prop. Acero Estr.": the standard panel (combo, description, ductility), the picture pages
  // and the grade grid ("Denom.", "fy40_MPa", "fu40_MPa", "fy80_MPa", "fu80_MPa").
  ui::Panel* PropAEPanel1 = nullptr;
  ui::PageControl* PropAEPageControl1 = nullptr;
  ui::TabSheet* PropAETabSheet2 = nullptr;
  ui::PageControl* PropAEPageControl2 = nullptr;
  ui::TabSheet* PropAETabSheet3 = nullptr;
  ui::Image* PropAEImage2 = nullptr;
  ui::Label* PropAEStaticText5 = nullptr;  // description of the standard
  ui::Label* PropAEStaticText1 = nullptr;  // interface text 43, above the grade grid
  ui::Label* PropAELabel2 = nullptr;       // fu/fy
  ui::Label* PropAELabel3 = nullptr;       // elongation
  ui::Label* PropAELabel4 = nullptr;       // eu/ey
  // The names of the three ductility values, to the left of each.
  ui::Label* PropAELabel5 = nullptr;  // "fu/fy ≥"
  ui::Label* PropAELabel6 = nullptr;  // "Alargamiento de rotura ≥"
  ui::Label* PropAELabel7 = nullptr;  // "εu/εy ≥"
  ui::DBGrid* PropAEDBGrid1 = nullptr;
  ui::DataSet* PropAEClientDataSet1 = nullptr;
  ui::DataSource* PropAEDataSource1 = nullptr;
  // "Prop. Acero Pasivo": Eurocode (4 columns) and Spanish (8 columns) reinforcing steels, their
  // pictures, the two hidden captions and the three values of the national annex.
  ui::Panel* PropAPPanel1 = nullptr;
  ui::PageControl* PropAPPageControl1 = nullptr;
  ui::TabSheet* PropAPTabSheet2 = nullptr;
  ui::PageControl* PropAPPageControl2 = nullptr;
  ui::TabSheet* PropAPTabSheet3 = nullptr;
  ui::Image* PropAPImageEC1 = nullptr;
  ui::Image* PropAPImageEHE1 = nullptr;
  ui::Label* PropAPStaticText1 = nullptr;  // interface text 44
  ui::Label* PropAPStaticText2 = nullptr;  // interface text 45
  ui::Label* PropAPLabel3 = nullptr;       // national-annex values
  ui::Label* PropAPLabel4 = nullptr;
  ui::Label* PropAPLabel5 = nullptr;
  ui::DBGrid* PropAPDBGrid1 = nullptr;
  ui::DBGrid* PropAPDBGrid2 = nullptr;
  ui::DataSet* PropAPClientDataSet1 = nullptr;
  ui::DataSet* PropAPClientDataSet2 = nullptr;
  ui::DataSource* PropAPDataSource1 = nullptr;
  ui::DataSource* PropAPDataSource2 = nullptr;

  // Law creators of the "Crear Ec. Const." menu and the law list (leyes_materiales.cpp).
  void AceroEstr1Click();
  void Acero2Click();
  void Sargin1Click();
  void ParbolaRectngulo1Click();
  // "Bilineal": a dialog of its own for the simple reinforcing steel, freed afterwards.
  void Bilineal1Click();
  // "Crear Ec. Const.": shows "Materiales".
  void CrearEcConst1Click();
  void Genrica1Click();
  void EcuacinConstitutiva1Click();
  void ToolButton1EcConstClick();
  // After a law was created: the combo shows NombreLeyActual, "Materiales" is shown, the law drawn.
  void MuestraLeyCreada();
  // The point table of "Materiales": append a point, delete the current one (both renumber
  // "Punto" 1, 2, 3 ...), load a law file, apply the points as the law "Auxiliar", and save
  // "Auxiliar" under the name typed in ComboBoxEx1 (asking before overwriting).
  void Gen1Click();
  void Gen2Click();
  void Gen3Click();
  void Gen4Click();
  void Gen5Click();
  // The steel property tabs (paginas_aceros.cpp).
  void PropiedadesdelAceroEstructural1Click();
  void PropiedadesdelAceroparaArmar1Click();
  void PropAEComboBoxEx1Change();
  void PropAEPageControl1Change();
  void PropAEPageControl2Change();
  void PropAPPageControl1Change();
  void PropAPPageControl2Change();
  void PropAETabSheet1Show();
  // Shared by the window's pictures: records `imagen` as the data module's ImagenActiva (nothing
  // without the data module).
  void PropAEImage2MouseActivate(ui::Image& imagen);
  // [end region: aceros]

  // ---------------------------------------------------------------------------------------------
  // "Fuego" (pagina_fuego.cpp).
  void DisenaPaginaFuego();
  // [region: fuego]
  // The page's tabs: protection cases with the heating chart, critical temperature, heating table.
  ui::PageControl* PageControlFuego1 = nullptr;
  ui::TabSheet* TabSheetFuego1 = nullptr;
  ui::TabSheet* TabSheetFuego2 = nullptr;
  ui::TabSheet* TabSheetFuego3 = nullptr;
  ui::ToolBar* ToolBarFuego1 = nullptr;
  ui::ToolButton* ToolButton108 = nullptr;  // heating of the current protection case
  ui::ToolButton* ToolButton107 = nullptr;  // previous protection case
  ui::ToolButton* ToolButton106 = nullptr;  // next protection case
  ui::Image* ImageFuego1 = nullptr;         // sketch of the current protection case
  // Grids of the fire data module: 1 and 2 the protection cases (inputs, results), 3 the heating
  // table, 4 and 5 the utilisation record, 6 the critical temperatures.
  ui::DBGrid* DBGridFuego1 = nullptr;
  ui::DBGrid* DBGridFuego2 = nullptr;
  ui::DBGrid* DBGridFuego3 = nullptr;
  ui::DBGrid* DBGridFuego4 = nullptr;
  ui::DBGrid* DBGridFuego5 = nullptr;
  ui::DBGrid* DBGridFuego6 = nullptr;
  // "kappa,2": item 0 "Sección de apoyo de viga continua" (0.85), item 1 "Otros Casos" (1.0).
  ui::RadioGroup* RadioGroupFuego1 = nullptr;
  // Critical temperature against mu_0: series 0 the table, series 4 the marker of the case.
  ui::Chart* ChartFuego1 = nullptr;
  // Heating, °C against minutes: series 0 gas, 2 unprotected steel, 3 protected steel.
  ui::Chart* ChartFuego2 = nullptr;
  // The "Fuego" menu: opens the page for `SeccionPrincipal` and computes it.
  void Fuego1Click();
  // Adaptation factors, critical-temperature table and chart, mu_0 and the case's "Theta,cr [C]".
  void ActualizaDatosFuego();
  // Heating of the current protection case over 7200 s and its time "t [min]" to "Theta,cr [C]".
  // The section factor is that of the case's exposure; a section without steel gives text 216
  // and nothing is computed.
  void ToolButton108Click();
  // Next and previous protection case: the dataset filtered to "Id=<n>", its sketch shown and
  // the case computed. At either end the button is disabled and the case computed again.
  void ToolButton106Click();
  void ToolButton107Click();
  // Filters the protection cases to `id`, shows its sketch and computes it.
  void MuestraCasoFuego(int id);
  // Binds the page's grids to the fire data module's datasets (once).
  void EnlazaRejillasFuego();
  // [end region: fuego]

  // ---------------------------------------------------------------------------------------------
  // "Crear Sec. Gen." and "Ver Sección": the generic section part by part (seccion_generica.cpp;
  // the design of both pages in diseno_seccion_generica.cpp).
  void DisenaPaginasSeccionGenerica();
  // [region: seccion_generica]
  // "Crear Sec. Gen." (TabSheet14): tool bar, part form (type radio group, the three edits, group,
  // material, section name, axes box), the part grid DBGrid6 (ClientDataSet5, 14 text fields),
  // the properties grid DBGridProp1 (ClientDataSetProp1), the whole section in Image3 (Panel40)
  // and the current part in Image4 (Panel42).
  ui::ToolBar* ToolBarSecGen1 = nullptr;
  ui::ToolButton* ToolButton18 = nullptr;      // "Abrir Seccion"
  ui::ToolButton* NuevaParte1 = nullptr;       // "Nueva Parte"
  ui::ToolButton* CheckInput1 = nullptr;       // stores the grid as the current part
  ui::ToolButton* AgnadeLinea1 = nullptr;      // "Añadir Línea en Tabla"
  ui::ToolButton* BorraLinea1 = nullptr;       // "Eliminar línea en tabla"
  ui::ToolButton* Desproteger = nullptr;       // "Editar Sección"
  ui::ToolButton* GrabaSec1 = nullptr;         // "Grabar Sección"
  ui::ToolButton* BorrarParte1 = nullptr;      // "Borrar Sección Parcial"
  ui::ToolButton* cdg1 = nullptr;              // properties from the auxiliary section file
  ui::ToolButton* ToolButton65 = nullptr;      // "Trasladar/Rotar"
  ui::ToolButton* ToolButtonAyuda1 = nullptr;  // help picture of the part type
  ui::ToolBar* ToolBarSecGen2 = nullptr;
  ui::ToolButton* ParteAnterior = nullptr;   // "Sección parcial anterior"
  ui::ToolButton* ParteSiguiente = nullptr;  // "Sección parcial siguiente"
  ui::ToolButton* GrupoAnterior1 = nullptr;
  ui::ToolButton* GrupoSiguiente1 = nullptr;
  ui::ToolButton* ToolButton20 = nullptr;  // "Abrir Seccion" (as ToolButton18)
  ui::ToolButton* ToolButton25 = nullptr;  // "Editar Sección" (as Desproteger)
  ui::Panel* PanelSecGen1 = nullptr;       // the part form
  // Items 0 "T - Seccion trapecial", 1 "X - Seccion definida por puntos", 2 "P - Armaduras",
  // 3 "CS - Introducir Sección Existente", 4 "SP - Chapa Delgada".
  ui::RadioGroup* RadioGroup1 = nullptr;
  ui::LabeledEdit* GenLabeledEdit1 = nullptr;  // "Z0 [m]"
  ui::LabeledEdit* GenLabeledEdit2 = nullptr;  // "fi [mm]", bar diameter
  ui::LabeledEdit* GenLabeledEdit3 = nullptr;  // "nº Barras"
  ui::Label* Label7 = nullptr;                 // "Material de la Parte"
  ui::ComboBoxEx* ComboBoxEx2 = nullptr;       // material of the part (file name, no folder)
  ui::LabeledEdit* LabeledEditGrp1 = nullptr;  // "Grp."
  ui::LabeledEdit* LabeledEdit4 = nullptr;     // "Nombre de la Sección:"
  ui::CheckBox* CheckBoxEditSec1 = nullptr;    // "Ejes Sección"
  ui::DataSet* ClientDataSet5 = nullptr;
  ui::DataSource* DataSource5 = nullptr;
  ui::DBGrid* DBGrid6 = nullptr;
  ui::DataSet* ClientDataSetProp1 = nullptr;
  ui::DataSource* DataSourceProp1 = nullptr;
  ui::DBGrid* DBGridProp1 = nullptr;
  ui::Panel* Panel40 = nullptr;
  ui::Image* Image3 = nullptr;
  ui::Panel* Panel42 = nullptr;
  ui::Image* Image4 = nullptr;

  // "Ver Sección" (VerSec1): the same layout over SeccionPrincipal. LabeledEditVerSec3 holds the
  // section name, LabeledEditVerSec3_ the bar count of a bar row.
  ui::ToolBar* ToolBarVerSec1 = nullptr;
  ui::ToolButton* AbreSeccionVerSec1 = nullptr;     // "Abrir Seccion"
  ui::ToolButton* ParteAnteriorVerSec1 = nullptr;   // "Sección parcial anterior"
  ui::ToolButton* ParteSiguienteVerSec1 = nullptr;  // "Sección parcial siguiente"
  ui::ToolButton* ToolButton109 = nullptr;          // the page to the report
  ui::Panel* PanelVerSec1 = nullptr;
  // Items 0 "T - Seccion trapecial", 1 "X - Seccion definida por puntos", 2 "P - Armaduras",
  // 3 "X - Chapa Delgada".
  ui::RadioGroup* RadioGroupVerSec1 = nullptr;
  ui::LabeledEdit* LabeledEditVerSec1 = nullptr;     // "Z0 [m]"
  ui::LabeledEdit* LabeledEditVerSec2 = nullptr;     // "fi [mm]"
  ui::LabeledEdit* LabeledEditVerSec3_ = nullptr;    // "nº Barras"
  ui::LabeledEdit* LabeledEditVerSec3 = nullptr;     // "Nombre de la Sección:"
  ui::LabeledEdit* LabeledEditVerSecGrp1 = nullptr;  // "Grp."
  ui::Label* LabelVerSec1 = nullptr;                 // "Material de la Parte"
  ui::ComboBoxEx* ComboBoxExVerSec1 = nullptr;
  ui::CheckBox* CheckBoxVerSec1 = nullptr;      // "Ejes Sección"
  ui::DataSet* ClientDataSetVerSec2 = nullptr;  // part table, fields as ClientDataSet5
  ui::DataSource* DataSourceVerSec2 = nullptr;
  ui::DBGrid* DBGridVerSec2 = nullptr;
  ui::DataSet* ClientDataSetVerSec1 = nullptr;  // properties, fields as ClientDataSetProp1
  ui::DataSource* DataSourceVerSec1 = nullptr;
  ui::DBGrid* DBGridVerSec1 = nullptr;
  ui::Panel* Panel36 = nullptr;
  ui::Image* ImageVerSec2 = nullptr;  // the current part
  ui::Panel* Panel37 = nullptr;
  ui::Image* ImageVerSec1 = nullptr;  // the whole section

  // The law generator buttons of "Materiales" (in Panel7; their handlers belong to the law
  // generators).
  ui::ToolButton* Gen1 = nullptr;
  ui::ToolButton* Gen2 = nullptr;
  ui::ToolButton* Gen3 = nullptr;
  ui::ToolButton* Gen4 = nullptr;
  ui::ToolButton* Gen5 = nullptr;

  // Menu "Sección" > "Crear" > "Genérica": a new generic section on "Crear Sec. Gen.".
  void Genrica2Click();
  // "Nueva Parte": a new part of the chosen type, or (type 3) an existing section added as parts.
  void NuevaParte1Click();
  // Lays the part grid out for the chosen type (nothing further with no type chosen).
  void RadioGroup1Click();
  // Takes the grid and the part controls into part n of SeccionGenerica; with all three flags
  // true writes "Auxiliar.SEC" in its folder, reads it back and draws it. Otherwise shows the
  // messages of the failed checks (interface texts 58, 57, 59) and sets ErrorCargaParte.
  void CargaNuevaParteAMemoriayDibuja(int n, bool& datos_ok, bool& material_ok, bool& area_ok);
  // The first part of the previous or next group (interface text 257 or 258 without parts).
  void GrupoAnterior1Click();
  void GrupoSiguiente1Click();
  // The part grid of "Ver Sección" for its type; the grid is never emptied.
  void RadioGroupVerSec1Click();
  // "Prueba zcdgParte": the area moments of parts 1 and 2 of SeccionPrincipal.
  void Prue1Click();
  // The law generator buttons hidden (law grid columns 0 to 2 read-only) or shown (column 0
  // read-only, 1 and 2 editable).
  void ApagaBotonesGen();
  void EnciendeBotonesGen();
  // [end region: seccion_generica]

  // ---------------------------------------------------------------------------------------------
  // Opening, saving and listing sections, "Gestor Secs." (secciones_golt.cpp).
  void DisenaGestorSecciones();
  // [region: secciones]
  // "Gestor Secs.": the tool bar with "CargaSecciones" (ToolButton9), the column chooser (items
  // "Tipo" … "nº barras canto" for grid columns 1 to 6), the hidden name filter ("Separadores",
  // "x/-/-") and the grid of the project's generated section files over ClientDataSetSecs:
  // "Nombre Seccion" (text 20), "Tipo" (text 4), "Ancho", "Canto", "Diametro" (reals, cm, cm,
  // mm), "n. barras ancho", "n. barras canto" (integers).
  ui::ToolBar* ToolBarSecs1 = nullptr;
  ui::ToolButton* ToolButton9 = nullptr;
  ui::CheckListBox* CheckListBox1 = nullptr;
  ui::LabeledEdit* LabeledEditSeparadores1 = nullptr;
  ui::DataSet* ClientDataSetSecs = nullptr;
  ui::DataSource* DataSourceSecs = nullptr;
  ui::DBGrid* DBGridSecs = nullptr;
  // The side panel Panel8: "Sección Activa:" with the active section's name in capitals, and its
  // small drawing.
  ui::Label* StaticTextSeccionActiva1 = nullptr;
  ui::Image* ImageSeccionActiva1 = nullptr;
  // The frame pages' section choices, which the frame pages create (nullptr until then; the
  // handlers below skip a missing one): the geometry table ("GrupoBarras", "Inc. X [m]",
  // "Inc. Z [m]", "Seccion", "EI [kNm2]") and its grid, the column and beam section combos, and
  // the code of the current frame type.
  ui::DataSet* ClientDataSetGeom1 = nullptr;
  ui::DBGrid* DBGridGeom1 = nullptr;
  ui::ComboBoxEx* ComboBoxExSecs1 = nullptr;
  ui::ComboBoxEx* ComboBoxExSecs2 = nullptr;
  int TipoPortico = 0;

  // "Sección" > "Abrir" (and "Abrir Seccion" of "Ver Sección"): a section file of the project
  // becomes SeccionPrincipal and is shown on "Ver Sección"; in every case the compactness file
  // is rewritten with the active section's block.
  void Abrir1Click();
  void AbreSeccionVerSec1Click();
  // "Grabar Sección": SeccionGenerica saved as <project>SECCIONES\<name>.SEC (an existing file
  // only after Yes), then the lists refreshed.
  void GrabaSec1Click();
  // ListaSeccionesProyecto: the project's "*.SEC" files without "PLDEFOR", "PTENSION" and
  // "X-Provisional".
  void ActualizaListaDeSecciones();
  // Offers a section name to the frame pages' combos and the "Seccion" pick list (unless an
  // entry already contains it).
  void ActualizaSeccionesDisponibles(const std::string& nombre);
  // The "Seccion" column of the geometry table, in record order.
  void LeeSecciones(std::vector<std::string>& secciones);
  // The control's text (trimmed) as "Seccion" of the column groups of TipoPortico (letter 'P' or
  // 'p') or of every other group ('D' or 'd').
  void AsignaSeccionesGrupos(const ui::Control& control, char letra);
  // The active rolled profile switched to its shear-area variant "-V" (read from "Auxiliar"),
  // then the general limit-state frame recomputed (calculo_general_elu, secciones_golt.hpp).
  void DividePerfilesMetalicos(ui::Control* sender = nullptr);
  // "CargaSecciones": the section manager table rebuilt from the file names.
  void ToolButton9Click();
  // "Ver Sección" to the report: <project>Memoria\<name>.DefSec.jpg and <name>.PropSec.html.
  void ImprimeSec();
  // "Visualizar": the active section re-read and shown in the box frame of "Sección-1".
  void Visualizar3Click();
  void Visualizar1Click();
  // Opening the menu "Sección" enables "Análisis".
  void Seccin1Click();
  // [end region: secciones]

  // ---------------------------------------------------------------------------------------------
  // "Secs. Param." and the parametric section menus (pagina_secs_param.cpp).
  void DisenaPaginaSecsParam();
  // [region: secs_param]
  // "Secs. Param.": the section picture, the plate grid on its dataset ("Chapa", "b [mm]",
  // "e [mm]", "alpha ", "dx [mm]"), the tool bar, the steel combo under its caption and the
  // proposed name.
  ui::Image* SecsParamImage1 = nullptr;
  ui::DataSet* SecsParamClientDataSet1 = nullptr;
  ui::DBGrid* SecsParamDBGrid1 = nullptr;
  ui::ToolBar* SecsParamToolBar1 = nullptr;
  ui::ToolButton* SecParamIToolButton1 = nullptr;    // I section
  ui::ToolButton* SecParamTubular1 = nullptr;        // built-up rectangular tube
  ui::ToolButton* SecParam2Almas1 = nullptr;         // two webs
  ui::ToolButton* SecParamTubCirc = nullptr;         // circular tube
  ui::ToolButton* ToolButton66 = nullptr;            // "EI": the section from its stiffness
  ui::ToolButton* ToolButton59 = nullptr;            // rebuild the last kind
  ui::ToolButton* ToolButton57 = nullptr;            // save under the name edit's text
  ui::Label* SecsParamStaticText1 = nullptr;         // "Calidad del Acero" (interface text 22)
  ui::ComboBoxEx* SecsParamComboBoxEx1 = nullptr;    // steel: material file without extension
  ui::LabeledEdit* SecsParamLabeledEdit1 = nullptr;  // "Nombre Sección" (interface text 23)

  // The four kinds (TipoSecParam 0 to 3): plates read from the grid, parts written into
  // SeccionParametrica by the parametric generator, "X-Provisional" written, read back, drawn.
  void SecParamIToolButton1Click();
  void SecParamTubular1Click();
  void SecParam2Almas1Click();
  void SecParamTubCircClick();
  void ConstruyeSeccionParametrica(int tipo);
  // Rebuild the last kind; save under the name edit's text.
  void ToolButton59Click();
  void ToolButton57Click();
  // The stiffness window (TEIF), modal.
  void ToolButton66Click();
  // Menu entries of "Parametrizada" that forward to the buttons.
  void SeccinenIArmada1Click();
  void SeccionTubularArmada1Click();
  void Seccincon2Almas1Click();
  void SeccinTubularCircular1Click();
  void Seccindefinidaporsurigidez1Click();
  // Menu entries that prepare the parametric frames: the reinforced rectangle and the composite
  // box on "Sección-1", the rectangle generator on "Gen. Sec. Rect". A frame missing (released)
  // is created again first.
  void Rectangular1Click();
  void CajnMixto1Click();
  void SeccionesRectangulares1Click();
  // Destroys the three parametric frames; the window's closing calls it (activation never does,
  // so the frames outlive every activation).
  void LiberaFormularioSecParam();
  // [end region: secs_param]

  // ---------------------------------------------------------------------------------------------
  // "Perfiles": rolled profiles (pagina_perfiles.cpp).
  void DisenaPaginaPerfiles();
  // [region: perfiles]
  // The page: the series tool bar (captions), the material label and combo, the dimensions
  // picture DefPerfilesVariables and the profile drawing ImagePerfiles, the dimensions grid
  // DBGrid1 and the properties grid DBGrid3, both over the profile table ClientDataSet1 (the 38
  // fields of app/tabla_perfiles.hpp).
  ui::ToolBar* ToolBarPerfiles1 = nullptr;
  ui::ToolButton* ToolButton5 = nullptr;   // "IPE"
  ui::ToolButton* ToolButton56 = nullptr;  // "IPN"
  ui::ToolButton* ToolButton8 = nullptr;   // "HE/HL"
  ui::ToolButton* ToolButton19 = nullptr;  // "HD" (ToolButton19Click, manejadores_pagina.cpp)
  ui::ToolButton* ToolButton21 = nullptr;  // "HP"
  ui::ToolButton* ToolButton54 = nullptr;  // "UPE"
  ui::ToolButton* ToolButton55 = nullptr;  // "UPN"
  ui::ToolButton* ToolButton60 = nullptr;  // "L"
  ui::ToolButton* ToolButton61 = nullptr;  // "Li"
  ui::ToolButton* ToolButton12 = nullptr;  // "UC" (ToolButton12Click, manejadores_pagina.cpp)
  ui::ToolButton* ToolButton7 = nullptr;   // the selected profile becomes SeccionPrincipal
  ui::Panel* PanelPerfiles1 = nullptr;
  ui::Label* StaticTextPerfiles1 = nullptr;  // "Material" (interface text 14)
  ui::ComboBoxEx* ComboBoxEx3 = nullptr;     // steel laws of the project ("S...")
  ui::Image* DefPerfilesVariables = nullptr;
  ui::Image* ImagePerfiles = nullptr;
  ui::DataSet* ClientDataSet1 = nullptr;
  ui::DBGrid* DBGrid1 = nullptr;
  ui::DBGrid* DBGrid3 = nullptr;

  // Where the two pictures of a series go: the profile drawing's left and top and its width (below
  // 0: left unchanged), and the width of the dimensions picture.
  struct ColocacionDibujosPerfil {
    int izquierda, arriba, ancho_imagen, ancho_dimensiones;
  };
  // One series of the page: its table file, block, designation width N and dimensions picture
  // (file names in the program folder's "DatosPerfiles" and "BitMaps"), where the two pictures go
  // and whether the material label is re-read first.
  struct SeriePerfilesPagina {
    const char* tabla;
    const char* cabecera;
    int ancho_designacion;
    const char* dibujo;
    ColocacionDibujosPerfil colocacion;
    bool etiqueta_material;
  };
  static const SeriePerfilesPagina SerieHP, SerieIPE, SerieIPN, SerieUPE, SerieUPN, SerieHE, SerieL,
      SerieLi, SerieHD, SerieUC;

  // Menu "Perfil Laminado": material combo, grid columns, the page shown and marked.
  void PerfilLaminado1Click();
  // Loads a series into the page (pictures placed, columns titled and hidden, rows read).
  void CargaSeriePerfiles(const SeriePerfilesPagina& serie);
  void ToolButton21Click();  // HP
  void ToolButton5Click();   // IPE
  void ToolButton56Click();  // IPN
  void ToolButton54Click();  // UPE
  void ToolButton55Click();  // UPN
  void ToolButton8Click();   // HE/HL
  void ToolButton60Click();  // L
  void ToolButton61Click();  // Li
  // The selected profile becomes SeccionPrincipal, written to the project's "Secciones" with its
  // shear-area variant "Auxiliar\<name>-V.SEC" clipped to its web band; nothing without rows.
  void ToolButton7Click();
  // [end region: perfiles]

  // ---------------------------------------------------------------------------------------------
  // The parametric section frames on "Sección-1", "Gen. Sec. Rect" and the first "ELS" tab
  // (cajon_mixto_param.*).
  // [region: cajon]
  // The frames (owned by the window; nullptr until the first activation and after their release):
  // on "Sección-1" (the rectangle and box builders, "Visualizar"), on "Gen. Sec. Rect" (the
  // generator) and on the first "ELS" tab (the stress analysis).
  class TCajonMixtoParam* CajonSeccion1 = nullptr;
  class TCajonMixtoParam* CajonGenSecRect = nullptr;
  class TCajonMixtoParam* CajonELS = nullptr;
  // Creates each of the three frames that is missing, on its tab, aligned to it, laid out with
  // DisposicionInicial; frames that exist are left as they are. The first activation calls it, and
  // so may any handler about to use a frame after a release.
  void CreaCajonesParametricos();
  // [end region: cajon]

  // ---------------------------------------------------------------------------------------------
  // Parametric built-up sections (generador_parametrico.*).
  // [region: parametrizada]
  // Menu "Sección" > "Crear" > "Parametrizada": the "Secs. Param." page laid out, its steel combo
  // refilled with the steels ("S...") of SeccionParametrica's materials folder (the first one
  // shown), the plate grid given the three default plates when it is empty, the page shown and
  // its tab marked.
  void Parametrizada1Click();
  // Binds the section pages' link to the parametric generator, which writes SeccionParametrica.
  void EnlazaGeneradorParametrico();
  // [end region: parametrizada]

  // ---------------------------------------------------------------------------------------------
  // The part form, the properties table and part navigation (formulario_parte.*).
  // [region: formulario_parte]
  // Binds the handlers below and the part form's and properties table's links.
  void DisenaFormularioParte();
  // Part stepping: the editor over SeccionGenerica/ParteEdicion, the viewer over
  // SeccionPrincipal/ParteActual. Past the ends interface text 10 (next) or 9 (previous).
  void ParteSiguienteClick();
  void ParteAnteriorClick();
  void ParteSiguienteVerSec1Click();
  void ParteAnteriorVerSec1Click();
  // "Borrar Sección Parcial": the current part of SeccionGenerica after the OK of interface text
  // 55; a section of one part keeps it (interface text 56).
  void BorrarParte1Click();
  // Rows of the editor's part table, numbered in "Punto".
  void AgnadeLinea1Click();
  void BorraLinea1Click();
  // The editor's tables recomputed from the auxiliary section file.
  void cdg1Click();
  // The "Pos. Aboll.?" answers of the ULS table (interface texts 83 no, 84 yes) taken into the
  // thin plates of SeccionPrincipal, which is written as its auxiliary section file.
  void AplicaPosicionAbolladura(ui::DataSet& tabla_elu);
  // Before the class of SeccionPrincipal is computed: the section read again, its compactness
  // block read from the project's "SECCIONES\AUXILIAR\COMPACIDAD.ACT" and the ULS table's
  // answers applied.
  void PreparaClasificacion(ui::DataSet& tabla_elu);
  // "Cls" of the class page (and ToolButton1Click, the same action): PreparaClasificacion on the
  // class table, then the class computed and shown.
  void ToolButtonELU1Click();
  void ToolButton1Click();
  // Redraws of the section pictures while DibujoSeccionActivo (the editor's also while drawing
  // is not suspended).
  void Panel36Resize();
  void Panel37Resize();
  void Panel40Resize();
  void Panel42Resize();
  bool DibujoSeccionActivo = true;
  bool SuspendeDibujoSeccion = false;
  // Alive while the window is: the part form's links reach this window only while it exists.
  std::shared_ptr<bool> VigenciaFormularioParte = std::make_shared<bool>(true);
  // [end region: formulario_parte]

  // ---------------------------------------------------------------------------------------------
  // The section editor's controls and section files (editor_seccion.*).
  // [region: editor_seccion]
  // Binds the editor's buttons (and the four editor links of enlaces_paginas_seccion() to this
  // window), the axes boxes of both section pages and the section-file grid of "Gestor Secs.",
  // whose tool bar gets ToolButton10 ("Borrar"). Called by the constructor after the section pages
  // are designed.
  void DisenaEditorSeccion();
  ui::ToolButton* ToolButton10 = nullptr;  // "Borrar": deletes the selected section files
  // "Editar Sección": unlocks the current part of SeccionGenerica (interface text 77 without
  // parts): columns 1 to 12 of DBGrid6 editable, "Aceptar" on.
  void DesprotegerClick();
  // "Aceptar": stores the grid as a new part (or, while editing, as the current part), writes the
  // section, refills the tables and locks the grid again. A new part that fails its checks is not
  // kept: the part count and ParteEdicion go back to what they were.
  void CheckInput1Click();
  // "Ejes Sección" of each page: both drawings again, axes as the box says.
  void CheckBoxEditSec1Click();
  void CheckBoxVerSec1Click();
  // The help picture of the chosen part type in Image3, or (pressed again) the section back.
  void ToolButtonAyuda1Click();
  // "Abrir Seccion": a section file of the project opened into the editor (materials from the
  // folder beside the file's folder: <project>\Materiales\).
  void ToolButton18Click();
  // "Informe" of "Ver Sección": the page to the report (ImprimeSec).
  void ToolButton109Click();
  // "Gestor Secs.": sort by the clicked column; the column chooser; deleting the selected files
  // of <project>\Secciones after the OK/Cancel warning.
  void DBGridSecsTitleClick(ui::Columna& columna);
  void CheckListBox1ClickCheck();
  void ToolButton10Click();
  // Unbinds the editor links this window bound when it goes (no link is left pointing at a
  // destroyed window).
  struct LiberaEnlacesEditor {
    TGOLTF1* ventana = nullptr;
    ~LiberaEnlacesEditor();
  } EnlacesEditorSeccion;
  // [end region: editor_seccion]

  // ---------------------------------------------------------------------------------------------
  // Section class and plate-buckling switches (clase_seccion.*).
  // [region: clase_seccion]
  // "Clase de la Sección" (page 0 of "ELU"): the section's picture, the load case, the class and
  // the class table, one row a part (editable only in "Pos. Aboll.?" after a classification).
  ui::Image* ImageELU1 = nullptr;
  ui::RadioGroup* RadioGroupELU1 = nullptr;  // "Esfuerzo"
  ui::Label* LabelELU1 = nullptr;            // caption of the class
  ui::Label* LabelELU2 = nullptr;            // the section class
  ui::DataSet* ClientDataSetELU1 = nullptr;
  ui::DataSource* DataSourceELU1 = nullptr;
  ui::DBGrid* DBGridELU1 = nullptr;
  // Builds the class page's controls and binds "Clase de la Sección" of the ULS menu.
  void DisenaPaginaClaseSeccion();
  // Classifies SeccionPrincipal for the load case of RadioGroupELU1 into the class table; with
  // MostrarClase the page is brought forward with the section drawn.
  void ClasedelaSeccion1Click();
  // The classification itself, ClasificaSeccion (section, class table), is in clase_seccion.hpp.
  // A buckling box of a result page: every row of the parts table (fields `Parte` and
  // "Pos. Aboll.?") and the plate parts of SeccionPrincipal follow the box; the section file is
  // rewritten.
  void MarcaAbolladuraEnRejilla(const ui::CheckBox& casilla, ui::DataSet& partes);
  // A buckling box applied to SeccionPrincipal alone (ticked with `usa_archivo`: the project's
  // compactness file decides each plate); the section file is rewritten.
  void AplicaAbolladuraSeccion(const ui::CheckBox& casilla, bool usa_archivo);
  // The boxes "Considerar abolladura de chapas delgadas": those of the result pages with the
  // parts table of their result frame, those of the diagrams on the section alone.
  void CheckBoxNNeg1Click(const ui::CheckBox& casilla, ui::DataSet& partes);
  void CheckBoxMyuPos1Click(const ui::CheckBox& casilla, ui::DataSet& partes);
  void CheckBoxMyuNeg1Click(const ui::CheckBox& casilla, ui::DataSet& partes);
  void CheckBoxMzuPos1Click(const ui::CheckBox& casilla, ui::DataSet& partes);
  void CheckBoxMzuNeg1Click(const ui::CheckBox& casilla, ui::DataSet& partes);
  void CheckBoxELS1Click(const ui::CheckBox& casilla, ui::DataSet& partes);
  void CheckBoxMomCurv1Click(const ui::CheckBox& casilla);
  void CheckBoxIntMyMz1Click(const ui::CheckBox& casilla);
  // Shared by the boxes of "N-My" and "My-Vz (N=k)": their checks read the box themselves.
  void CheckBoxIntNMy1Click() {}
  // [end region: clase_seccion]

  // ---------------------------------------------------------------------------------------------
  // ULS and SLS checks of the active section.
  // [region: elu]
  // The ULS page's tool bar and the result tabs (comprobaciones_elu.cpp). Each result tab of
  // PageControlELU1 has a tool bar at its bottom, ToolBarELU<tab number> (2 to 8, 10), holding the
  // button that runs the tab's check and its report button.
  void DisenaComprobacionesELU();
  ui::ToolBar* ELUToolBar = nullptr;
  ui::ToolButton* Nu1 = nullptr;                  // "NRd (+)"
  ui::ToolButton* ToolButton73 = nullptr;         // "NRd (-)"
  ui::ToolButton* ToolButtonELU4MuPos = nullptr;  // "My,Rd (+)"
  ui::ToolButton* ToolButtonELU5MuNeg = nullptr;  // "My,Rd(-)"
  ui::ToolButton* ToolButtonELU6MzPos = nullptr;  // "Mz,Rd (+)"
  ui::ToolButton* ToolButtonELU7MzNeg = nullptr;  // "Mz,Rd (-)"
  ui::ToolButton* ToolButton79 = nullptr;         // "(N+My),Rd"
  ui::ToolButton* ToolButton77 = nullptr;         // "Vz,Rd"
  ui::ToolBar* ToolBarELU2 = nullptr;
  ui::ToolBar* ToolBarELU3 = nullptr;
  ui::ToolBar* ToolBarELU4 = nullptr;
  ui::ToolBar* ToolBarELU5 = nullptr;
  ui::ToolBar* ToolBarELU6 = nullptr;
  ui::ToolBar* ToolBarELU7 = nullptr;
  ui::ToolBar* ToolBarELU8 = nullptr;
  ui::ToolBar* ToolBarELU10 = nullptr;
  ui::ToolButton* ToolButton82 = nullptr;       // NRd (+) on its tab
  ui::ToolButton* ToolButtonNuComp1 = nullptr;  // NRd (-) on its tab
  ui::ToolButton* ToolButton74 = nullptr;       // My,Rd (+) on its tab
  ui::ToolButton* ToolButton90 = nullptr;       // My,Rd (-)
  ui::ToolButton* ToolButton92 = nullptr;       // Mz,Rd (+)
  ui::ToolButton* ToolButton95 = nullptr;       // Mz,Rd (-)
  ui::ToolButton* ToolButton81 = nullptr;  // "Clase de la Sección": saves the buckling choices
  ui::ToolButton* ToolButton83 = nullptr;  // does nothing
  // "Considerar abolladura de chapas delgadas" of the result tabs.
  ui::CheckBox* CheckBoxNNeg1 = nullptr;
  ui::CheckBox* CheckBoxMyuPos1 = nullptr;
  ui::CheckBox* CheckBoxMyuNeg1 = nullptr;
  ui::CheckBox* CheckBoxMzuPos1 = nullptr;
  ui::CheckBox* CheckBoxMzuNeg1 = nullptr;
  // Result frames, created on first use on their tabs and kept until exit.
  class TFrameELU1* FrameNRdTraccion = nullptr;
  class TFrameELU1* FrameNRdCompresion = nullptr;
  class TFrameELU1* FrameMyPos = nullptr;
  class TFrameELU1* FrameMyNeg = nullptr;
  class TFrameELU1* FrameMzPos = nullptr;
  class TFrameELU1* FrameMzNeg = nullptr;
  class TFrame3* FrameCortante = nullptr;
  // "Y [mm]", "Z [mm]" under the class page's picture.
  ui::LabeledEdit* LabeledEditELU1 = nullptr;
  ui::LabeledEdit* LabeledEditELU2 = nullptr;
  void ELU1Click();
  void ToolButton82Click();
  void ToolButton73Click();
  void ToolButtonELU4MuPosClick();
  void ToolButtonELU5MuNegClick();
  void ToolButtonELU6MzPosClick();
  void ToolButtonELU7MzNegClick();
  void ToolButton77Click();
  void ToolButton81Click();
  void ToolButton83Click();
  // Limit strains of the active section for its present class.
  void DeterminaDeformacionesMaxTraccComp(double& eps_t, double& eps_c);
  // Layout of a result frame: its three image panels, grids, edits; the result grid's columns 0, 3
  // and 4 titled `titulos`; the columns of `coloreadas` coloured, of `ocultas` hidden, of
  // `visibles` shown.
  void DisponeMarcoELU(TFrameELU1& marco, const std::array<std::string, 3>& titulos,
                       const std::set<int>& coloreadas, const std::set<int>& ocultas,
                       const std::set<int>& visibles);
  void ELU_1Show();
  void ELUTabSheet1Resize();
  void ImageELU1MouseMove(int x, int y);

  // The SLS stress analysis and the moment-curvature diagram (comprobaciones_els.cpp), and the
  // two section tool windows' entries.
  void DisenaComprobacionesELS();
  class TFrameELU1* FrameTensionesELS = nullptr;
  ui::ToolBar* ToolBar10 = nullptr;
  ui::ToolButton* ToolButtonELS1 = nullptr;  // "Sigma"
  ui::CheckBox* CheckBoxELS1 = nullptr;      // on "Tensiones" (the frame's page)
  ui::ToolButton* ToolButton99 = nullptr;
  ui::ToolButton* ToolButton100 = nullptr;
  ui::CheckBox* CheckBoxMomCurv1 = nullptr;  // on "Diag. M-1/r"
  void ELS1Click();
  void ToolButtonELS2Click();
  void ToolButtonELS1Click();
  void AnlisisTensional1Click();
  void ToolButtonELS3Click();
  void ImageELS1MouseMove(int x, int y);
  void DiagramaM1r1Click();
  void ToolButton6Click();
  void ToolButton65Click();
  void Curvu1Click();

  // The slenderness limit page of "ELS" (limite_esbeltez.cpp) and its span search
  // (busqueda_limite_esbeltez.cpp).
  void DisenaLimiteEsbeltez();
  ui::ValueListEditor* ValueListEditorLimEsb1 = nullptr;  // "Dato", "Valor": the nine data
  ui::ValueListEditor* ValueListEditorLimEsb2 = nullptr;  // "Carga", "Tiempo": loading ages
  ui::ValueListEditor* ValueListEditorLimEsb3 = nullptr;  // "Parámetro", "Valor": last run
  ui::RadioGroup* RadioGroupLimEsb1 = nullptr;            // "Esquema Estructural"
  ui::LabeledEdit* LabeledEditLimEsb1 = nullptr;          // "L2/L1"
  ui::LabeledEdit* LabeledEditEsb1 = nullptr;             // "fi(t,t_pp)"
  ui::LabeledEdit* LabeledEditEsb2 = nullptr;             // "fi(t,t_cm)"
  ui::LabeledEdit* LabeledEditEsb3 = nullptr;             // creep of the quasi-permanent load
  ui::LabeledEdit* LabeledEditEsb4 = nullptr;             // "eps_cs [nm/m]"
  ui::LabeledEdit* LabeledEditEsb5 = nullptr;             // "hr [%]"
  ui::LabeledEdit* LabeledEditEsb6 = nullptr;             // "T [ºC]"
  ui::LabeledEdit* LabeledEditesb7 = nullptr;             // "Tipo Cemento"
  ui::ToolBar* ToolBar12 = nullptr;
  ui::ToolButton* ToolButton86 = nullptr;       // creep coefficients and shrinkage
  ui::ToolButton* ToolButtonLimEsb1 = nullptr;  // the span search
  ui::DBGrid* DBGridEsbLim1 = nullptr;
  ui::DataSet* ClientDataSetLimEsb1 = nullptr;  // curvatures, one record a bar section
  void LimEsbeltez1Click();
  void RadioGroupLimEsb1Click();
  void ToolButton86Click();
  // The creep and shrinkage curvatures of every record of the curvature table.
  void calcula_curvaturas_diferidas_limesb(ui::DataSet& curvaturas);
  void ToolButtonLimEsb1Click();
  // One run of the search for the span L: the beam, its two non-linear analyses and the report
  // of its deflections (f1 instantaneous, f2 deferred, in m).
  void CalculaVanoLimEsb(const struct DatosLimiteEsbeltez& datos, double L, int iteracion,
                         double& f1, double& f2);
  // Appends the curvature table to the .CURV trace under "Iteración: " + the run number.
  void AnadeCurvaturasIteracion(int iteracion);
  // The .ITE and .CURV traces of the present search.
  std::string ArchivoIteracionesLimEsb, ArchivoCurvaturasLimEsb;

  // The N-My interaction diagram (diagrama_nmy.cpp).
  void DisenaDiagramaNMy();
  class TFrameELU_2* FrameInteraccion = nullptr;
  ui::ToolButton* ToolButton97 = nullptr;
  ui::CheckBox* CheckBoxIntNMy1 = nullptr;
  void ToolButton79Click();
  void Flexincompuesta1Click();

  // The check reports (informes_elu.cpp): the report buttons of the result tabs.
  void DisenaInformesELU();
  ui::ToolButton* ToolButton85 = nullptr;  // NRd (+)
  ui::ToolButton* ToolButton88 = nullptr;  // NRd (-)
  ui::ToolButton* ToolButton89 = nullptr;  // My,Rd (+)
  ui::ToolButton* ToolButton91 = nullptr;  // My,Rd (-)
  ui::ToolButton* ToolButton93 = nullptr;  // Mz,Rd (+)
  ui::ToolButton* ToolButton96 = nullptr;  // Mz,Rd (-)
  ui::ToolButton* ToolButton80 = nullptr;  // "Clase de la Sección"
  ui::ToolButton* ToolButton98 = nullptr;  // "N-My"
  void ImprimeELU(TFrameELU1& marco, const std::string& titulo, const std::string& sufijo);
  void ToolButton85Click();
  void ToolButton88Click();
  void ToolButton89Click();
  void ToolButton91Click();
  void ToolButton93Click();
  void ToolButton96Click();
  void ToolButton80Click();
  void ToolButton98Click();
  // [end region: elu]

  // ---------------------------------------------------------------------------------------------
  // The other interaction curves, sending whole result pages to the report, and the small
  // forwarding and page-change handlers.
  // [region: interaccion]
  // (My-Mz)|N on TabSheetELU13 (diagrama_mymz.cpp); its tool bar ToolBarELU13 at the bottom.
  void DisenaDiagramaMyMz();
  ui::ToolBar* ToolBarELU13 = nullptr;
  ui::ToolButton* ToolButtonMyMz1 = nullptr;  // "(My+Mz)Rd|N" on the ULS tool bar
  ui::ToolButton* ToolButton101 = nullptr;    // the same on the page's tool bar
  ui::CheckBox* CheckBoxIntMyMz1 = nullptr;   // "Considerar abolladura de chapas delgadas"
  class TFrameELU_2* FrameMyMz = nullptr;
  void ToolButtonMyMz1Click();

  // (My-Vz)|N on TabSheetELU11 (diagrama_myvz.cpp); its tool bar ToolBarELU11 at the bottom.
  void DisenaDiagramaMyVz();
  ui::ToolBar* ToolBarELU11 = nullptr;
  ui::ToolButton* ToolButtonNMyVz1 = nullptr;  // "(My+Vz),Rd|N"
  ui::CheckBox* CheckBoxNMyVz1 = nullptr;      // "Considerar abolladura de chapas delgadas"
  class TFrameELU_2* FrameMyVz = nullptr;
  void Int_MyVzNClick();
  void InteraccinMyVzN1Click();
  void Compresin1Click();
  void Cortante1Click();

  // Whole result pages to the report (informes_paginas.cpp).
  void DisenaInformesPaginas();
  ui::ToolButton* ToolButton103 = nullptr;  // "My-Vz (N=k)"
  ui::ToolButton* ToolButton104 = nullptr;  // "(My-Mz)|N"
  ui::ToolButton* ToolButton111 = nullptr;  // analysis pages, "Pasar a Informe"
  ui::ToolButton* ToolButton112 = nullptr;  // check button: all analysis pages
  void ToolButton100Click();
  void ToolButton103Click();
  void ToolButton104Click();
  void ToolButton111Click();
  void ToolButton112Click();

  // Forwards, page changes, rolled-profile catalogues, durability details (manejadores_pagina.cpp).
  void DisenaManejadoresPagina();
  ui::ToolButton* ToolButton113 = nullptr;  // "Dat"
  void uc1Click();
  void UPE1Click();
  void UPN1Click();
  void ToolButton113Click();
  void ToolButtonDisegnoDet2Click();
  void ToolButtonDisegnoDet1Click();
  void TabSheet6Resize();
  void TabSheet7Show();
  void ToolButton12Click();
  void ToolButton19Click();
  void MuestraDetalleDurabilidad(int n);
  void DatosGen1Click();
  void DBGrid3EcConstMouseActivate(ui::DBGrid& rejilla);
  void PageControl1Change();
  void PageControl2Change();
  void PageControl3Change();
  void PageControl4Change();
  void PageControl5Change();
  void PageControlDurabAcero1Change();
  void PageControlELU1Change();
  void PageControlFuego1Change();
  // [end region: interaccion]

  // ---------------------------------------------------------------------------------------------
  // "Análisis": frame and beam templates, supports, loads and the frame file (porticos_golt.*,
  // cargas_portico.*).
  // [region: porticos]
  // The "Análisis" page (porticos_golt.cpp): the frame-type tool bar ToolBar6 above the inner
  // pages, "Geometría" (span and height lists, model drawing and help picture, section combos),
  // "Apoyos/Secciones" (drawing, bar-group and supports grids, ToolBarGeom1), "Cargas" (loads
  // grid and its tool bar ToolBar8) and the three result pages (picture, grid, scale edit).
  void DisenaPaginasAnalisis();
  ui::ToolBar* ToolBar6 = nullptr;
  ui::ToolButton* AbreEstructura1 = nullptr;
  ui::ToolButton* ToolButton44 = nullptr;      // code 0
  ui::ToolButton* ToolButton45 = nullptr;      // code 1
  ui::ToolButton* ToolButton46 = nullptr;      // code 3
  ui::ToolButton* TBPorticoPlano_2 = nullptr;  // code 2
  ui::ToolButton* ToolButton53 = nullptr;      // code 5
  ui::ToolButton* ToolButton13 = nullptr;      // code 7
  ui::ToolButton* ToolButton47 = nullptr;      // codes 9 to 14: beams of 1 to 6 spans
  ui::ToolButton* ToolButton48 = nullptr;
  ui::ToolButton* ToolButton49 = nullptr;
  ui::ToolButton* ToolButton50 = nullptr;
  ui::ToolButton* ToolButton51 = nullptr;
  ui::ToolButton* ToolButton52 = nullptr;
  ui::ToolButton* ToolButton43 = nullptr;  // calculate
  ui::ToolButton* GrabaEstructura1 = nullptr;
  ui::Panel* PanelAnalisisXY1 = nullptr;
  // "Geometría".
  ui::ToolBar* ToolBarGeom0 = nullptr;
  ui::ToolButton* ActualizaGeom0 = nullptr;
  ui::ToolButton* TBGeometriaHelp1 = nullptr;  // image 416: the model shown, 417: the help
  ui::Image* ImageGeom0 = nullptr;
  ui::Image* ImageGeom1 = nullptr;
  ui::ValueListEditor* ValueListEditorLi1 = nullptr;
  ui::ValueListEditor* ValueListEditorhi1 = nullptr;
  ui::Label* StaticText1 = nullptr;  // "Seccion Pilares"
  ui::Label* StaticText2 = nullptr;  // "Sección Vigas"
  // "Apoyos/Secciones".
  ui::Image* Image2 = nullptr;
  ui::PopupMenu* PopupMenuImage2 = nullptr;
  ui::MenuItem* GrabarMetaFile2 = nullptr;
  ui::DataSource* DataSourceGeom1 = nullptr;
  ui::DataSet* ClientDataSetApoyos1 = nullptr;
  ui::DataSource* DataSourceApoyos1 = nullptr;
  ui::DBGrid* DBGridApoyos1 = nullptr;
  ui::ToolBar* ToolBarGeom1 = nullptr;
  ui::ToolButton* ToolButton16 = nullptr;  // add a support
  ui::ToolButton* ToolButton17 = nullptr;  // delete the current support
  ui::ToolButton* ActualizaGeom1 = nullptr;
  // "Cargas".
  ui::ToolButton* ToolButtonLoadsMas1 = nullptr;
  ui::ToolButton* ToolButtonMenos1 = nullptr;
  ui::ToolButton* TBCargaUniforme1 = nullptr;
  ui::ToolButton* TBMomentoDistr1 = nullptr;
  ui::ToolButton* TBCargaPuntual1 = nullptr;
  ui::ToolButton* TBMomPuntual = nullptr;
  ui::Image* ImageLoads1 = nullptr;
  ui::DataSet* ClientDataSetLoads1 = nullptr;
  ui::DataSource* DataSourceLoads1 = nullptr;
  ui::DBGrid* DBGridLoads1 = nullptr;
  // Result pages: "Esfuerzos", "Desplazamientos", "Reacciones" (their tables are filled by the
  // calculation).
  ui::ToolBar* ToolBarEsf1 = nullptr;
  ui::ToolBar* ToolBarDespl1 = nullptr;
  ui::ToolBar* ToolBarRea1 = nullptr;
  ui::Image* ImageEsf1 = nullptr;
  ui::Image* ImageDespl1 = nullptr;
  ui::Image* ImageRea1 = nullptr;
  ui::DataSet* ClientDataSetEsf1 = nullptr;
  ui::DataSet* ClientDataSetDespl1 = nullptr;
  ui::DataSet* ClientDataSetRea1 = nullptr;
  ui::DBGrid* DBEsf1 = nullptr;
  ui::DBGrid* DBDespl1 = nullptr;
  ui::DBGrid* DBRea1 = nullptr;
  ui::LabeledEdit* EscalaEsf1 = nullptr;
  ui::LabeledEdit* EscalaDespl1 = nullptr;
  ui::LabeledEdit* EscalaRea1 = nullptr;
  ui::LabeledEdit* LabeledEditEsf2 = nullptr;
  ui::LabeledEdit* LabeledEditDespl2 = nullptr;

  // A type button: TipoPortico := code, the template loaded, the panel's hint the button's.
  void EligeTipoPortico(int codigo, const ui::ToolButton& boton);
  // A type entry of the "Análisis" menu: the button's handler, then "Geometría" shown and marked.
  void EligeTipoPorticoMenu(int codigo, const ui::ToolButton& boton);
  // Loads the template `codigo` into EstructuraPrincipal, fills the page and draws it. False
  // when the template could not be loaded (the page and the model are then untouched).
  bool CargaEstructura(int codigo);
  // The two tables and the frame type appended to the model's structure file.
  void GrabaDatosAdicionales();
  // The project's section names (ListaSeccionesProyecto) into a combo, after clearing it.
  void LlenaComboSecciones(ui::ComboBoxEx& combo);
  // The model on the four result pictures, and the pick lists of the loads grid.
  void RepresentacionEstructura();
  void ActualizaTodosLosGraficosEstructura();
  // The supports table rebuilt from the supported bar ends of the model (a node listed once).
  void ActualizaTablaApoyos();
  // Pick lists of the "Seccion" column and of the three stiffness columns.
  void LlenaListasApoyosGeometria();
  void ToolButton16Click();
  void ToolButton17Click();
  void DBGridLoads1ColExit();
  void Anlisis1Click();
  void DisponeVistaGeometria();
  void DisponeVistaParametros();
  void DisponeVistaResultados(ui::ToolBar& barra, ui::Image& imagen, ui::DBGrid& rejilla,
                              ui::LabeledEdit* valor, ui::LabeledEdit& escala);
  void GrabarMetaFile2Click();
  void ToolButtonLoadsMas1Click();
  void ToolButtonMenos1Click();
  void TBCargaUniforme1Click();
  void TBMomentoDistr1Click();
  void TBCargaPuntual1Click();
  void TBMomPuntualClick();
  void TBGeometriaHelp1Click();
  void MuestraGeometria();
  void MuestraAyuda();

  // Geometry and supports updates, the calculate button, opening and saving the frame file and
  // the report buttons of "Apoyos/Secciones" (geometria_portico.cpp).
  void DisenaGeometriaPortico();
  ui::OpenDialog* OpenDialog1 = nullptr;
  ui::SaveDialog* SaveDialog1 = nullptr;
  ui::ToolButton* ToolButton68 = nullptr;  // "Agregar tabla a informe" (hidden)
  ui::ToolButton* ToolButton69 = nullptr;  // the picture to the report (hidden)
  void ActualizaGeom0Click();
  void ActualizaGeom1Click();
  void ActualizaApoyos();
  void ToolButton43Click();
  void AbreEstructura1Click();
  void GrabaEstructura1Click();
  void ToolButton68Click();
  void ToolButton69Click();

  // Load update, displacements, forces, reactions and their diagrams (resultados_portico.cpp).
  void DisenaResultadosPortico();
  ui::ToolButton* ToolButton28 = nullptr;  // "Actualiza Cargas"
  ui::ToolButton* ToolButton26 = nullptr;  // hidden: the calculation without the geometry step
  ui::ToolButton* ToolButton27 = nullptr;  // hidden: does nothing
  ui::ToolButton* ToolButton22 = nullptr;  // hidden: displacements
  ui::ToolButton* ToolButton30 = nullptr;  // "ux"
  ui::ToolButton* ToolButton31 = nullptr;  // "uz"
  ui::ToolButton* ToolButton32 = nullptr;  // "Giro"
  ui::ToolButton* ToolButton33 = nullptr;  // "deformada"
  ui::ToolButton* ToolButton34 = nullptr;  // hidden: forces
  ui::ToolButton* ToolButton35 = nullptr;  // "N [kN]"
  ui::ToolButton* ToolButton36 = nullptr;  // "Vz [kN]"
  ui::ToolButton* ToolButton37 = nullptr;  // "My [kNm]"
  ui::ToolButton* ToolButton38 = nullptr;  // "Fx [kN]"
  ui::ToolButton* ToolButton39 = nullptr;  // "Fz [kN]"
  ui::ToolButton* ToolButton40 = nullptr;  // "M [kNm]"
  // The diagram each result picture shows and the points of the last one drawn.
  int TipoDiagramaDesplazamientos = 0;  // 1 ux, 2 uz, 3 rotation, 0 deformed shape
  int TipoDiagramaEsfuerzos = 0;        // 1 N, 2 Vz, 3 My
  bool DiagramaDesplazamientosVisible = false;
  bool DiagramaEsfuerzosVisible = false;
  Arreglo<double> PuntasDiagramaX, PuntasDiagramaZ, BasesDiagramaX, BasesDiagramaZ;
  void ToolButton28Click();
  void ToolButton22Click();
  void ToolButton26Click();
  void ToolButton27Click();
  void ToolButton30Click();
  void ToolButton31Click();
  void ToolButton32Click();
  void ToolButton33Click();
  void ToolButton34Click();
  void ToolButton35Click();
  void ToolButton36Click();
  void ToolButton37Click();
  void RepresentaReacciones();
  void ToolButton38Click();
  void ToolButton39Click();
  void ToolButton40Click();

  // The mouse over the six frame pictures (raton_portico.cpp).
  void DisenaRatonPortico();
  ui::Panel* PanelCoordenadasPortico = nullptr;
  ui::LabeledEdit* LabeledEditX1 = nullptr;  // "X [m]"
  ui::LabeledEdit* LabeledEditY1 = nullptr;  // "Z [m]"
  void ImageGeom0MouseMove(int x, int y);
  void ImageLoads1MouseMove(int x, int y);
  void ImageRea1MouseMove(int x, int y);
  void Image2MouseMove(int x, int y);
  void Image2MouseDown(int x, int y);
  void ImageDespl1MouseMove(int x, int y);
  void ImageDespl1MouseDown(int x, int y);
  void ImageEsf1MouseMove(int x, int y);
  void ImageEsf1MouseDown(int x, int y);
  // [end region: porticos]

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
