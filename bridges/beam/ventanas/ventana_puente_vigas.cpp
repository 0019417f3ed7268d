// The beam-bridge window: its pages and controls, the handler each control runs, and what happens
// when it is created.

#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"

#include <string>
#include <string_view>

#include "bridges/beam/tablas_puente_vigas.hpp"
#include "bridges/beam/ventanas/grafico_resultados.hpp"
#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/tabla_envolvente.hpp"

namespace bridges::beam {

// The window that global callbacks and the data module work with. The constructor stores itself
// here as its last assignment before registering the callbacks, and the destructor clears it only
// while it still names that window. The registered callbacks read it at each call and test it for
// null, so they may outlive the window. A second window would take the place of the first here.
TDUdUveasF* DUdUveasF = nullptr;

namespace {

using Pos = ui::PageControl::PosicionPestanas;

// Nominal size of the window before it is maximized. The constructor derives the first bounds of
// the pages from it: the page control starts 1200 wide and 900 - 30 = 870 high, and a sheet made
// from those numbers is 1200 - 120 = 1080 wide.
constexpr int kAncho = 1200;
constexpr int kAlto = 900;
constexpr int kAltoBarraInferior = 30;
// Height of the result grids at the foot of the "Res. Hipótesis" sub-pages. The drawing panel
// above each grid starts with what is left of the sheet's height.
constexpr int kAltoRejilla = 220;
// Height of the panel that holds an envelope table. The panel for the drawing frame above it
// starts with the sheet height less this and less the 26 pixels of the tool bar, so a sheet 870
// high gives 870 - 250 - 26 = 594.
constexpr int kAltoTablaEnvolvente = 250;

// The columns of the hypothesis-forces grid, in their order.
constexpr std::string_view kColumnasEsfuerzos[] = {
    "Barra", "Seccion", "X_m",    "Y_m",    "Z_m",        "N_kN", "Vy_kN",
    "Vz_kN", "Mx_kNm",  "My_kNm", "Mz_kNm", "Nombre_Sec", "Grupo"};

// Every item of a geometry check list checked but the third, "Barras Rígidas".
void marca_lista_geometria(ui::CheckListBox& lista) {
  // The choice goes by position, not by text: with the four items of the geometry page the result
  // is checked, checked, unchecked, checked. The order in which the items are added therefore
  // matters, here and for the lists of the drawing frames, which go through this function too.
  for (int i = 0; i < lista.Items.Count(); ++i) lista.SetChecked(i, i != 2);
}

// Binds a grid to a data source, with the columns given (all the fields when none).
void enlaza_rejilla(ui::DBGrid* rejilla, ui::DataSource* fuente) {
  // A grid already on this source is left alone, which lets EnlazaModuloDatos run more than once
  // without binding again. A null grid is accepted and skipped.
  if (rejilla != nullptr && rejilla->DataSource() != fuente) rejilla->SetDataSource(fuente);
}

}  // namespace

// The geometry page's layout: the picture, the grid below it and the side panel to the right.
// Controls aligned to their parent keep their alignment (the bounds only matter when unaligned).
// The grid is as tall as the picture and the panel wide enough for its captions ("Identifica
// Nudos Imagen", "Barras Rígidas"): at 100 pixels the grid showed four rows and the panel cut its
// captions.
void coloca_imagen_tabla_panel(ui::Image& imagen, ui::Control& rejilla, ui::Control& panel) {
  // The picture covers y from 10 to 310 and the grid y from 410 to 710, both 800 wide, and the
  // panel starts at x = 900, clear of both. The constructor creates the three with these same
  // numbers, so a change here has to be made there as well.
  imagen.SetBounds(0, 10, 800, 300);
  rejilla.SetBounds(0, 410, 800, 300);
  panel.SetBounds(900, 10, 170, 800);
}

// Builds every page, bar and button, then publishes the window to the frames and the data module.
// Only the plain controls are made here: the drawing, table, definition and chart frames stay null
// until FormCreate runs through OnCreate. FormCreate finds their parents by the panel names given
// here, so those names are a contract between the two methods.
TDUdUveasF::TDUdUveasF() {
  Name = "DUdUveasF";
  Caption = "Módulo DUdUve - Cálculo, Dibujo y Mediciones de Puentes de Vigas";
  SetBounds(0, 0, kAncho, kAlto);
  FormStyle = ui::EstiloVentana::fsStayOnTop;
  WindowState = ui::EstadoVentana::wsMaximized;
  OnCreate = [this] { FormCreate(); };

  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");

  // --- Bottom tool bar, always visible.
  ToolBarInferior = crea<ui::ToolBar>("ToolBarInferior", nullptr, 0, kAlto - kAltoBarraInferior,
                                      kAncho, kAltoBarraInferior);
  // The bar takes the bottom edge and the page control, aligned to the client area further down,
  // takes the rest. That keeps the bar in view whichever page is active.
  ToolBarInferior->Align = ui::Alineacion::alBottom;
  ToolButton3 = crea<ui::ToolButton>("ToolButton3", ToolBarInferior, 0, 2, 90, 22);
  ToolBarInferior->ShowCaptions = true;
  // Matches the literal positions of the three buttons, at 0, 90 and 180. The last one ends at
  // 270, the hypothesis box follows from 280 to 480 and the progress bar starts at 490, so a wider
  // button means moving all of these.
  ToolBarInferior->ButtonWidth = 90;
  ToolButton3->Caption = "Abrir";
  ToolButton3->Hint = "Abrir modelo y leer las bases de cálculo";
  ToolButton3->OnClick = [this] { ToolButton3Click(); };
  ToolButton4 = crea<ui::ToolButton>("ToolButton4", ToolBarInferior, 90, 2, 90, 22);
  ToolButton4->Caption = "Calcular";
  ToolButton4->Hint = "Calcular la hipótesis elegida";
  ToolButton4->OnClick = [this] { ToolButton4Click(); };
  ToolButton5 = crea<ui::ToolButton>("ToolButton5", ToolBarInferior, 180, 2, 90, 22);
  ToolButton5->Caption = "Calcular todas";
  ToolButton5->Hint = "Calcular todas las hipótesis";
  ToolButton5->OnClick = [this] { ToolButton5Click(); };
  ComboBoxEx1 = crea<ui::ComboBox>("ComboBoxEx1", ToolBarInferior, 280, 2, 200, 22);
  ProgressBar1 = crea<ui::ProgressBar>("ProgressBar1", ToolBarInferior, 490, 4, 300, 18);

  PageControl1 =
      crea<ui::PageControl>("PageControl1", nullptr, 0, 0, kAncho, kAlto - kAltoBarraInferior);
  PageControl1->Align = ui::Alineacion::alClient;
  PageControl1->TabPosition = Pos::tpLeft;

  // Adds a titled sheet to a page control, for the main pages and the inner ones alike. Sheets
  // join in the order of the calls, so the order of the blocks below is the order of the tabs. The
  // 120 pixels taken off the width leave room for the tabs on the left.
  auto pagina = [this](ui::PageControl* pc, std::string_view nombre, std::string_view titulo) {
    auto* p = crea<ui::TabSheet>(nombre, pc, 0, 0, pc->Width - 120, pc->Height);
    p->Caption = std::string(titulo);
    p->SetPageControl(pc);
    return p;
  };
  // Fills a sheet with a second page control, whose sheets are then made with the helper above.
  // Each level takes 120 pixels off the starting width: an outer sheet 1080 wide gives inner
  // sheets 960 wide.
  auto paginas_internas = [this](ui::TabSheet* hoja, std::string_view nombre) {
    auto* pc = crea<ui::PageControl>(nombre, hoja, 0, 0, hoja->Width, hoja->Height);
    pc->Align = ui::Alineacion::alClient;
    pc->TabPosition = Pos::tpLeft;
    return pc;
  };
  // Makes a borderless container. The height given is the lasting one for panels aligned to the
  // top or bottom; for a client panel it is just a starting size, as the alignment fits it to the
  // space left.
  auto panel = [this](ui::Control* padre, std::string_view nombre, ui::Alineacion alineacion,
                      int alto) {
    auto* p = crea<ui::Panel>(nombre, padre, 0, 0, padre->Width, alto);
    p->Align = alineacion;
    p->BevelOuter = ui::Panel::Bisel::bvNone;
    return p;
  };
  auto barra = [this](ui::Control* padre, std::string_view nombre) {
    auto* b = crea<ui::ToolBar>(nombre, padre, 0, 0, padre->Width, 26);
    b->ShowCaptions = true;
    b->ButtonWidth = 70;
    return b;
  };
  // Appends a button to a bar. Its position comes from the number of buttons already there, read
  // before the new one is created: with a width of 70, the third button goes to x = 2 * 70 = 140.
  // The handler is taken by value so that it can be moved into the button, while callers that pass
  // one from a table keep their copy.
  auto boton = [this](ui::ToolBar* b, std::string_view nombre, std::string_view titulo,
                      ui::Evento accion) {
    const int n = static_cast<int>(b->Buttons().size());
    auto* t = crea<ui::ToolButton>(nombre, b, n * b->ButtonWidth, 2, b->ButtonWidth, 22);
    t->Caption = std::string(titulo);
    t->OnClick = std::move(accion);
    return t;
  };
  // Makes an X, Y, Z view selector that starts on Z. The handler is attached after the initial
  // index is set, so making the selector cannot run RadioGroup1Click on a window still under
  // construction. The three selectors of the window share that one handler.
  auto vista = [this](ui::Control* padre, std::string_view nombre, int l, int t) {
    auto* g = crea<ui::RadioGroup>(nombre, padre, l, t, 160, 40);
    g->Caption = "Vista";
    g->Columns = 3;
    for (const char* v : {"X", "Y", "Z"}) g->Items.Add(v);
    g->ItemIndex = 2;
    g->OnClick = [this] { RadioGroup1Click(); };
    return g;
  };

  // --- "Geometría".
  auto* geometria = pagina(PageControl1, "TabSheetGeometria", "Geometría");
  auto* barra_geometria = barra(geometria, "ToolBarGeometria");
  barra_geometria->Visible = false;
  // Its bar is hidden, so the user has no button to press here; the member keeps the button within
  // reach of the code.
  ToolButton1 = boton(barra_geometria, "ToolButton1", "", [this] { ToolButton1Click(); });
  Image1 = crea<ui::Image>("Image1", geometria, 0, 10, 800, 300);
  Image1->OnMouseDown = [this](ui::BotonRaton b, ui::EstadoTeclas e, int x, int y) {
    Image1MouseDown(b, e, x, y);
  };
  Image1->OnMouseMove = [this](ui::EstadoTeclas e, int x, int y) { Image1MouseMove(e, x, y); };
  Image1->OnMouseLeave = [this] { Image1MouseLeave(); };
  auto* lateral = crea<ui::Panel>("PanelGeometria", geometria, 900, 10, 170, 800);
  RadioGroup1 = vista(lateral, "RadioGroup1", 4, 4);
  CheckListBox1 = crea<ui::CheckListBox>("CheckListBox1", lateral, 4, 50, 160, 76);
  // The order is significant: marca_lista_geometria leaves the item at index 2 unchecked, so an
  // item inserted before "Barras Rígidas" would shift which one starts off.
  for (const char* item : {"Apoyos", "Vigas", "Barras Rígidas", "SeccionesT"})
    CheckListBox1->Items.Add(item);
  CheckListBox1->OnClickCheck = [this] { CheckListBox1Click(); };
  LabeledEditVanos = crea<ui::LabeledEdit>("LabeledEditVanos", lateral, 4, 140, 160, 21);
  LabeledEditVanos->EditLabel.Caption = "Vanos Visibles";
  LabeledEditVigas = crea<ui::LabeledEdit>("LabeledEditVigas", lateral, 4, 180, 160, 21);
  LabeledEditVigas->EditLabel.Caption = "Vigas Visibles";
  CheckBoxIdentifica = crea<ui::CheckBox>("CheckBoxIdentifica", lateral, 4, 210, 160, 17);
  CheckBoxIdentifica->Caption = "Identifica Nudos Imagen";
  LabeledEditX1 = crea<ui::LabeledEdit>("LabeledEditX1", lateral, 4, 250, 160, 21);
  LabeledEditX1->EditLabel.Caption = "X [m]";
  LabeledEditY1 = crea<ui::LabeledEdit>("LabeledEditY1", lateral, 4, 290, 160, 21);
  LabeledEditY1->EditLabel.Caption = "Z [m]";
  DBGridProp1 = crea<ui::DBGrid>("DBGridProp1", geometria, 0, 410, 800, 300);
  // The structure table belongs to the window, unlike those of the result grids, which live in the
  // data module. Its fields are defined first and it is then chained to the source and the grid,
  // so this grid is bound from the start and EnlazaModuloDatos has no part in it.
  ClientDataSetProp1 = crea_componente<ui::DataSet>("ClientDataSetProp1");
  DataSourceProp1 = crea_componente<ui::DataSource>("DataSourceProp1");
  define_tabla_estructura(*ClientDataSetProp1);
  DataSourceProp1->SetDataSet(ClientDataSetProp1);
  DBGridProp1->SetDataSource(DataSourceProp1);

  // --- "Res. Hipótesis".
  auto* res_hip = pagina(PageControl1, "TabSheetResHip", "Res. Hipótesis");
  auto* cabeza_hip = panel(res_hip, "PanelResHip", ui::Alineacion::alTop, 70);
  auto* barra_hip = barra(cabeza_hip, "ToolBarResHip");
  // Hidden, but it still takes the first place on the bar, as it is created before the others. The
  // handler is the one that computes the selected hypothesis.
  boton(barra_hip, "ToolButton2", "", [this] { ToolButton2Click(); })->Visible = false;
  boton(barra_hip, "ToolButton16", "N [kN]", [this] { ToolButton16Click(); });
  boton(barra_hip, "ToolButton19", "Vy [kN]", [this] { ToolButton19Click(); });
  boton(barra_hip, "ToolButton15", "Vz [kN]", [this] { ToolButton15Click(); });
  boton(barra_hip, "ToolButton17", "Mx [kNm]", [this] { ToolButton17Click(); });
  boton(barra_hip, "ToolButton11", "My [kNm]", [this] { ToolButton11Click(); });
  boton(barra_hip, "ToolButton18", "Mz [kNm]", [this] { ToolButton18Click(); });
  boton(barra_hip, "ToolButton13", "Filtrar", [this] { ToolButton13Click(); });
  boton(barra_hip, "ToolButton14", "Elim. filtro", [this] { ToolButton14Click(); });
  RadioGroup2 = vista(cabeza_hip, "RadioGroup2", 0, 28);
  PageControlResHip = paginas_internas(res_hip, "PageControlResHip");
  // One row per result sub-page. The grid field is the address of the window's own pointer, so the
  // loop can create the grid and store it in DBGridHip1, DBGridDesplV1 or DBGridRea1 without a
  // branch for each.
  struct HojaResultado {
    const char* hoja;
    const char* titulo;
    const char* panel;
    ui::DBGrid** rejilla;
    const char* nombre_rejilla;
  };
  for (const HojaResultado& h :
       {HojaResultado{"TabSheetEsfuerzos", "Esfuerzos", "PanelEsfuerzos", &DBGridHip1,
                      "DBGridHip1"},
        HojaResultado{"TabSheetDesplazamientos", "Desplazamientos", "PanelDesplazamientos",
                      &DBGridDesplV1, "DBGridDesplV1"},
        HojaResultado{"TabSheetReacciones", "Reacciones", "PanelReacciones", &DBGridRea1,
                      "DBGridRea1"}}) {
    auto* hoja = pagina(PageControlResHip, h.hoja, h.titulo);
    *h.rejilla = crea<ui::DBGrid>(h.nombre_rejilla, hoja, 0, 0, hoja->Width, kAltoRejilla);
    (*h.rejilla)->Align = ui::Alineacion::alBottom;
    // Made after the bottom grid, to fill the space above it. FormCreate looks these panels up by
    // name and puts a structure-drawing frame in each.
    panel(hoja, h.panel, ui::Alineacion::alClient, hoja->Height - kAltoRejilla);
  }

  // --- "Carga Aplicada".
  auto* carga = pagina(PageControl1, "TabSheetCargaAplicada", "Carga Aplicada");
  auto* cabeza_carga = panel(carga, "PanelCargaAplicada", ui::Alineacion::alTop, 70);
  auto* barra_carga = barra(cabeza_carga, "ToolBarCargaAplicada");
  boton(barra_carga, "ToolButton6", "Archivo", [this] { ToolButton6Click(); });
  boton(barra_carga, "ToolButton7", "Listado", [this] { ToolButton7Click(); });
  RadioGroup3 = vista(cabeza_carga, "RadioGroup3", 0, 28);
  RichEditCarga = crea<ui::RichEdit>("RichEditCarga", carga, 0, 70, carga->Width, 600);
  RichEditCarga->Align = ui::Alineacion::alClient;

  // --- "Bases de Cálculo".
  auto* bases = pagina(PageControl1, "TabSheetBases", "Bases de Cálculo");
  auto* barra_bases = barra(bases, "ToolBarBases");
  boton(barra_bases, "ToolButton8", "Leer", [this] { ToolButton8Click(); });
  // Starts at x = 80, just past the single 70-pixel "Leer" button. Another button on this bar
  // would land under the box unless the box moves.
  ComboBoxEx2 = crea<ui::ComboBox>("ComboBoxEx2", barra_bases, 80, 2, 200, 22);
  PageControlBases = paginas_internas(bases, "PageControlBases");
  auto* coeficientes =
      pagina(PageControlBases, "TabSheetCoeficientes", "Coeficientes de Mayoración");
  // Has no data yet: the factors table is in the data module, and EnlazaModuloDatos binds this
  // grid once the module exists.
  DBGridBC1 =
      crea<ui::DBGrid>("DBGridBC1", coeficientes, 0, 0, coeficientes->Width, coeficientes->Height);
  DBGridBC1->Align = ui::Alineacion::alClient;
  // One row per envelope-definition sub-page. The third text is the panel name that step 5 of
  // FormCreate searches for, so it has to be spelled the same in both places.
  struct HojaDefinicion {
    const char* hoja;
    const char* titulo;
    const char* panel;
  };
  for (const HojaDefinicion& h :
       {HojaDefinicion{"TabSheetCombELU", "Comb. ELU", "PanelCombELU"},
        HojaDefinicion{"TabSheetSitSismica", "Sit. Sísmica", "PanelSitSismica"},
        HojaDefinicion{"TabSheetELSFrecuente", "ELS Frecuente", "PanelELSFrecuente"},
        HojaDefinicion{"TabSheetELSCuasiPerm", "ELS CuasiPerm.", "PanelELSCuasiPerm"},
        HojaDefinicion{"TabSheetCargaPermanente", "Carga Permanente", "PanelCargaPermanente"},
        HojaDefinicion{"TabSheetEnvSCBases", "Env. SC", "PanelEnvSCBases"},
        HojaDefinicion{"TabSheetCombRaraBases", "Comb. Rara", "PanelCombRaraBases"}}) {
    auto* hoja = pagina(PageControlBases, h.hoja, h.titulo);
    panel(hoja, h.panel, ui::Alineacion::alClient, hoja->Height);
  }

  // --- "Res. Envolventes": a frame above an envelope table, a one-button tool bar.
  auto* res_env = pagina(PageControl1, "TabSheetResEnvolventes", "Res. Envolventes");
  PageControlResEnv = paginas_internas(res_env, "PageControlResEnv");
  // One row per result-envelope sub-page. The key is the common ending of the control names:
  // "ELUMd" gives "TabSheetELUMd", "ToolBarELUMd", "PanelTablaELUMd" and "PanelMarcoELUMd".
  // FormCreate spells out the two panel names in full, so a changed key must be changed there too.
  struct HojaEnvolvente {
    const char* clave;
    const char* titulo;
    const char* boton;
    ui::Evento accion;
  };
  for (const HojaEnvolvente& h :
       {HojaEnvolvente{"ELUMd", "ELU Md", "ToolButton9", [this] { ToolButton9Click(); }},
        HojaEnvolvente{"ELUVd", "ELUVd", "ToolButton10", [this] { ToolButton10Click(); }},
        HojaEnvolvente{"EnvFrecuente", "Env. Frecuente", "ToolButtonEnvFrec1",
                       [this] { ToolButtonEnvFrec1Click(); }},
        HojaEnvolvente{"EnvCuasiPermanente", "Env. Cuasi-Permanente", "ToolButtonEnvCP1",
                       [this] { ToolButtonEnvCP1Click(); }}}) {
    const std::string clave = h.clave;
    auto* hoja = pagina(PageControlResEnv, "TabSheet" + clave, h.titulo);
    auto* b = barra(hoja, "ToolBar" + clave);
    boton(b, h.boton, "Calcular", h.accion);
    panel(hoja, "PanelTabla" + clave, ui::Alineacion::alBottom, kAltoTablaEnvolvente);
    panel(hoja, "PanelMarco" + clave, ui::Alineacion::alClient,
          hoja->Height - kAltoTablaEnvolvente - 26);
  }

  // --- "Comprobaciones" (its tab is not shown).
  auto* comprobaciones = pagina(PageControl1, "TabSheetComprobaciones", "Comprobaciones");
  comprobaciones->TabVisible = false;
  PageControlComprobaciones = paginas_internas(comprobaciones, "PageControlComprobaciones");
  // The sheet name is used again by FormCreate, which puts the chart frame straight into this
  // sheet, with no panel between them. The chart is created even though the outer tab is hidden.
  pagina(PageControlComprobaciones, "ELUFlexionVigas1", "ELU - Flexión Vigas");
  pagina(PageControlComprobaciones, "ELUCortanteVigas1", "ELU - Cortante Vigas");

  // --- "Envol. TImage": a frame above an envelope table, six component buttons and the filter.
  auto* envol = pagina(PageControl1, "TabSheetEnvolTImage", "Envol. TImage");
  PageControlEnvolTImage = paginas_internas(envol, "PageControlEnvolTImage");
  // Describes one component sub-page. The arrays of button names and handlers run in parallel with
  // the titles below, so one index must mean the same force component in all three. In the "EnvSC"
  // row, index 1 pairs "ToolButton40" and ToolButton40Click with "Vy [kN]".
  struct HojaComponentes {
    const char* clave;
    const char* titulo;
    const char* botones[6];
    ui::Evento acciones[6];
    const char* filtrar;
    ui::Evento accion_filtrar;
    const char* quitar;
    ui::Evento accion_quitar;
  };
  const char* titulos[6] = {"N [kN]", "Vy [kN]", "Vz [kN]", "Mx [kNm]", "My [kNm]", "Mz [kNm]"};
  const HojaComponentes hojas[] = {
      {"EnvolELU",
       "Envol. ELU",
       {"ToolButton21", "ToolButton22", "ToolButton23", "ToolButton24", "ToolButton25",
        "ToolButton26"},
       {[this] { ToolButton21Click(); }, [this] { ToolButton22Click(); },
        [this] { ToolButton23Click(); }, [this] { ToolButton24Click(); },
        [this] { ToolButton25Click(); }, [this] { ToolButton26Click(); }},
       "ToolButton28",
       [this] { ToolButton28Click(); },
       "ToolButton29",
       [this] { ToolButton29Click(); }},
      {"CargasPermanentes",
       "Cargas Permanentes",
       {"ToolButton31", "ToolButton32", "ToolButton33", "ToolButton34", "ToolButton35",
        "ToolButton36"},
       {[this] { ToolButton31Click(); }, [this] { ToolButton32Click(); },
        [this] { ToolButton33Click(); }, [this] { ToolButton34Click(); },
        [this] { ToolButton35Click(); }, [this] { ToolButton36Click(); }},
       "ToolButton38",
       [this] { ToolButton38Click(); },
       "ToolButton39",
       [this] { ToolButton39Click(); }},
      {"EnvSC",
       "Env. SC",
       {"ToolButton30", "ToolButton40", "ToolButton41", "ToolButton42", "ToolButton43",
        "ToolButton44"},
       {[this] { ToolButton30Click(); }, [this] { ToolButton40Click(); },
        [this] { ToolButton41Click(); }, [this] { ToolButton42Click(); },
        [this] { ToolButton43Click(); }, [this] { ToolButton44Click(); }},
       "ToolButton45",
       [this] { ToolButton45Click(); },
       "ToolButton46",
       [this] { ToolButton46Click(); }},
      {"CombRara",
       "Comb. Rara",
       {"CKAxil", "CKCortantey", "CKCortantez", "CKTorsor", "CKMomentoy", "CKMomentoz"},
       {[this] { CKAxilClick(); }, [this] { CKCortanteyClick(); }, [this] { CKCortantezClick(); },
        [this] { CKTorsorClick(); }, [this] { CKMomentoyClick(); }, [this] { CKMomentozClick(); }},
       "ToolButton55",
       [this] { ToolButton55Click(); },
       "ToolButton56",
       [this] { ToolButton56Click(); }},
  };
  for (const HojaComponentes& h : hojas) {
    const std::string clave = h.clave;
    auto* hoja = pagina(PageControlEnvolTImage, "TabSheet" + clave, h.titulo);
    auto* b = barra(hoja, "ToolBar" + clave);
    if (clave == "EnvolELU")  // hidden: computes the selected hypothesis
      boton(b, "ToolButton20", "", [this] { ToolButton2Click(); })->Visible = false;
    // The six component buttons come first, in the order of the titles, and the two filter buttons
    // after them. On "EnvolELU" the hidden button created before them has already taken the first
    // place.
    for (int i = 0; i < 6; ++i) boton(b, h.botones[i], titulos[i], h.acciones[i]);
    boton(b, h.filtrar, "Filtrar", h.accion_filtrar);
    boton(b, h.quitar, "Elim. filtro", h.accion_quitar);
    if (clave == "CargasPermanentes") {
      boton(b, "ToolButton37", "Max", nullptr);
      boton(b, "ToolButton47", "Min", nullptr);
    }
    panel(hoja, "PanelTabla" + clave, ui::Alineacion::alBottom, kAltoTablaEnvolvente);
    panel(hoja, "PanelMarco" + clave, ui::Alineacion::alClient,
          hoja->Height - kAltoTablaEnvolvente - 26);
  }

  // Index 0 is "Geometría", the first sheet added to this page control.
  PageControl1->SetActivePageIndex(0);
  DUdUveasF = this;
  // The frames and the data module reach the window through these (none once it is gone).
  fuentes_marco_estructura().modelo = [] {
    // Looks the model up at each call instead of keeping a pointer, so a frame gets the current
    // one after another model is opened. The window keeps ownership, and the result is null before
    // a model is opened or once the window is gone.
    return DUdUveasF != nullptr ? DUdUveasF->Estructura.get() : nullptr;
  };
  fuentes_marco_estructura().tabla_envolvente = [](int numero) -> ui::DataSet* {
    return DUdUveasF != nullptr ? DUdUveasF->TablaEnvolventeResultados(numero) : nullptr;
  };
  al_crear_modulo_puente_vigas() = [] {
    // Covers the case of a data module created after the window. When the module comes first, the
    // last step of FormCreate does the binding instead.
    if (DUdUveasF != nullptr) DUdUveasF->EnlazaModuloDatos();
  };
}

// Releases what others may still reach before the members go. The model frees its contents while
// its owner still holds it, the data module forgets the table being drawn, and the global pointer
// is cleared last, and only if no later window has replaced it.
TDUdUveasF::~TDUdUveasF() {
  if (Estructura) Estructura->LiberaModelo();
  // The table drawn may be one of this window's envelope tables.
  if (DUdUveDataModule1 != nullptr) DUdUveDataModule1->DataSetDibujado = nullptr;
  if (DUdUveasF == this) DUdUveasF = nullptr;
}

// Turns the number held by a drawing frame into the data set to draw: 3 gives the
// ClientDataSetEnvol1 of TablaEnvFrecuente. The result is null for a number outside 1 to 4, and
// also before FormCreate has made the table frames, so callers must allow for null.
ui::DataSet* TDUdUveasF::TablaEnvolventeResultados(int numero) const {
  TTablaEnvolFrame1* tabla = nullptr;
  switch (numero) {
    case 1:
      tabla = TablaELUMd;
      break;
    case 2:
      tabla = TablaELUVd;
      break;
    case 3:
      tabla = TablaEnvFrecuente;
      break;
    case 4:
      tabla = TablaEnvCuasiPermanente;
      break;
    default:
      break;
  }
  return tabla == nullptr ? nullptr : tabla->ClientDataSetEnvol1;
}

// Reached from two sides, the end of FormCreate and the callback run for a new data module, so
// whichever of the two comes second completes the binding. It may be repeated without harm, since
// grids already bound are skipped.
void TDUdUveasF::EnlazaModuloDatos() {
  TDUdUveDataModule1* modulo = DUdUveDataModule1;
  if (modulo == nullptr) return;
  // Has to be read before the binding on the next line, which makes both sources equal. It limits
  // the rebuilding of the columns to a real change of source, so a repeated call leaves the forces
  // grid's columns as they are.
  const bool nueva = DBGridHip1->DataSource() != modulo->DataSourceHip1;
  enlaza_rejilla(DBGridHip1, modulo->DataSourceHip1);
  if (nueva) {
    DBGridHip1->Columns.Clear();
    for (std::string_view campo : kColumnasEsfuerzos)
      DBGridHip1->Columns.Add().FieldName = std::string(campo);
  }
  enlaza_rejilla(DBGridDesplV1, modulo->DataSourceDesplV1);
  enlaza_rejilla(DBGridRea1, modulo->DataSourceRea1);
  enlaza_rejilla(DBGridBC1, modulo->DataSourceBC1);
  // The chart frame is still null when the data module appears between the constructor and
  // FormCreate. The call that closes FormCreate then binds this grid.
  if (ChartFrame != nullptr) enlaza_rejilla(ChartFrame->DBGrid1, modulo->DataSourceELUVigas1);
}

// Creates the frames inside the panels the constructor named, keeps them in the window's members
// and finally binds the grids. The FindControl results are used without a null test, so each name
// passed here must match a control made by the constructor, including those assembled from a key,
// such as "PanelMarco" + "EnvSC".
void TDUdUveasF::FormCreate() {
  // 1. Layout of the geometry page (the forces grid has its own place in its sub-page).
  auto* lateral = FindControl("PanelGeometria");
  coloca_imagen_tabla_panel(*Image1, *DBGridProp1, *lateral);
  coloca_imagen_tabla_panel(*Image1, *DBGridHip1, *lateral);

  // 2. Check list of the geometry page.
  marca_lista_geometria(*CheckListBox1);

  // 3. Seven structure-drawing frames; reactions only on the hypothesis results.
  auto marco = [this](std::string_view nombre, std::string_view panel, bool reacciones) {
    ui::Control* padre = FindControl(panel);
    auto* m = crea<TFrameEstr1>(nombre, padre, 0, 0, padre->Width, padre->Height);
    m->Align = ui::Alineacion::alClient;
    // The ordinary state of a drawing frame. The helper of step 7 reuses this one and turns the
    // flag on afterwards, so the frames of the result envelopes differ just in this flag and in
    // their table number.
    m->EsEnvolvente = false;
    marca_lista_geometria(*m->CheckListBox1);
    m->ValueListEditorRea1->Visible = reacciones;
    return m;
  };
  FrameEsfuerzos = marco("FrameEsfuerzos", "PanelEsfuerzos", true);
  FrameDesplazamientos = marco("FrameDesplazamientos", "PanelDesplazamientos", true);
  FrameReacciones = marco("FrameReacciones", "PanelReacciones", true);
  FrameEnvolELU = marco("FrameEnvolELU", "PanelMarcoEnvolELU", false);
  FrameCargasPermanentes = marco("FrameCargasPermanentes", "PanelMarcoCargasPermanentes", false);
  FrameEnvSC = marco("FrameEnvSC", "PanelMarcoEnvSC", false);
  FrameCombRara = marco("FrameCombRara", "PanelMarcoCombRara", false);

  // 4. The hypothesis results, empty.
  ResultadosHips = TResultadosHips();

  // 5. Envelope-definition frames.
  auto definicion = [this](std::string_view nombre, std::string_view panel) {
    ui::Control* padre = FindControl(panel);
    auto* d = crea<TFrameDefEnvolvente1>(nombre, padre, 0, 0, padre->Width, padre->Height);
    d->Align = ui::Alineacion::alClient;
    return d;
  };
  DefCargaPermanente = definicion("DefCargaPermanente", "PanelCargaPermanente");
  DefEnvSC = definicion("DefEnvSC", "PanelEnvSCBases");
  DefCombRara = definicion("DefCombRara", "PanelCombRaraBases");
  DefCombELU = definicion("DefCombELU", "PanelCombELU");
  DefSitSismica = definicion("DefSitSismica", "PanelSitSismica");
  DefELSFrecuente = definicion("DefELSFrecuente", "PanelELSFrecuente");
  DefELSCuasiPerm = definicion("DefELSCuasiPerm", "PanelELSCuasiPerm");

  // 6. Envelope tables, each with its own grid format.
  auto tabla = [this](std::string_view nombre, std::string_view panel) {
    ui::Control* padre = FindControl(panel);
    auto* t = crea<TTablaEnvolFrame1>(nombre, padre, 0, 0, padre->Width, padre->Height);
    t->Align = ui::Alineacion::alClient;
    t->FormateaDBGrid();
    return t;
  };
  TablaEnvolELU = tabla("TablaEnvolELU", "PanelTablaEnvolELU");
  TablaCargasPermanentes = tabla("TablaCargasPermanentes", "PanelTablaCargasPermanentes");
  TablaEnvSC = tabla("TablaEnvSC", "PanelTablaEnvSC");
  TablaCombRara = tabla("TablaCombRara", "PanelTablaCombRara");
  // This table and the next three are the ones TablaEnvolventeResultados hands out as 1 to 4. They
  // are made before the frames of step 7 that refer to them by number.
  TablaELUMd = tabla("TablaELUMd", "PanelTablaELUMd");
  TablaELUVd = tabla("TablaELUVd", "PanelTablaELUVd");
  TablaEnvFrecuente = tabla("TablaEnvFrecuente", "PanelTablaEnvFrecuente");
  TablaEnvCuasiPermanente = tabla("TablaEnvCuasiPermanente", "PanelTablaEnvCuasiPermanente");

  // 7. The four frames of the result envelopes, each over its own envelope table.
  auto marco_envolvente = [&](std::string_view nombre, std::string_view panel, int numero) {
    TFrameEstr1* m = marco(nombre, panel, false);
    m->EsEnvolvente = true;
    // Stores a number, not a pointer. The frame's table is found through
    // TablaEnvolventeResultados, so the numbers passed below must agree with its switch: 1 for the
    // panel of "ELUMd", 2 for "ELUVd", 3 for "EnvFrecuente" and 4 for "EnvCuasiPermanente".
    m->NumTablaEnvolvente = numero;
    return m;
  };
  FrameELUMd = marco_envolvente("FrameELUMd", "PanelMarcoELUMd", 1);
  FrameELUVd = marco_envolvente("FrameELUVd", "PanelMarcoELUVd", 2);
  FrameEnvFrecuente = marco_envolvente("FrameEnvFrecuente", "PanelMarcoEnvFrecuente", 3);
  FrameEnvCuasiPermanente =
      marco_envolvente("FrameEnvCuasiPermanente", "PanelMarcoEnvCuasiPermanente", 4);

  // 8. The chart frame.
  ui::Control* hoja_grafico = FindControl("ELUFlexionVigas1");
  // Must come before the closing call to EnlazaModuloDatos, which binds the grid inside this frame
  // only if the frame exists.
  ChartFrame = crea<TResTChartFrame1>("ChartFrame", hoja_grafico, 0, 0, hoja_grafico->Width,
                                      hoja_grafico->Height);
  ChartFrame->Align = ui::Alineacion::alClient;

  // 9. No diagram drawn yet.
  FrameEsfuerzos->DiagramaDibujado = false;

  // The data module, when it already exists.
  EnlazaModuloDatos();
}

}  // namespace bridges::beam
