// The main window as designed, before its creation handler runs: the 19 pages in the order of
// their indices and the inner pages, the main menu with its captions and submenus, the item names
// against those the language file titles, the hidden and disabled items, the popup menus, and the
// panels, bars and materials page. Checked against the window's design, control by control.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"

namespace {

using Paginas = std::vector<std::pair<std::string, std::string>>;  // name, caption

// Walks the menu depth first and appends each item just before its own children, so a submenu
// follows its parent in the result. The item passed in is not added, only what hangs below it, and
// an item whose Count is 0 ends that branch.
void recorre(ui::MenuItem* m, std::vector<ui::MenuItem*>& todos) {
  for (int i = 0; i < m->Count(); ++i) {
    todos.push_back(m->Items(i));
    recorre(m->Items(i), todos);
  }
}

// Flattens a whole menu of any depth into one list, leaving out the root itself. The pointers
// still belong to the window's menu, so the list must not be used after the window is gone.
std::vector<ui::MenuItem*> opciones(ui::MenuItem& raiz) {
  std::vector<ui::MenuItem*> todos;
  recorre(&raiz, todos);
  return todos;
}

using prueba_app::titulos;

// Reads the pages by index, so comparing the result with an expected list checks number, order,
// names and captions in one go.
Paginas paginas(const ui::PageControl& pc) {
  Paginas r;
  for (int i = 0; i < pc.PageCount(); ++i) r.emplace_back(pc.Pages(i)->Name, pc.Pages(i)->Caption);
  return r;
}

TEST(VentanaPrincipal, DiecinuevePaginasEnElOrdenDeSusIndices) {
  app::TGOLTF1 v;
  // The position in this list is the page index. Captions repeat, as "ELS" stands at index 2
  // (TabSheet10) and at index 15 (TabSheetELS1), so only the name tells such pages apart.
  const Paginas esperadas{{"TabSheet1", "Sección-1"},
                          {"TabSheet2", "Gen. Sec. Rect"},
                          {"TabSheet10", "ELS"},
                          {"TabSheet4", "Diag. M-1/r"},
                          {"TabSheet3", "Perfiles"},
                          {"Materiales", "Materiales"},
                          {"TabSheet5", "Gestor Secs."},
                          {"TabSheet6", "Análisis"},
                          {"TabSheet14", "Crear Sec. Gen."},
                          {"SecsParamTabSheet1", "Secs. Param."},
                          {"PropHorm1", "Prop. del Hormigón"},
                          {"PropAETabSheet1", "Prop. Acero Estr."},
                          {"PropAPTabSheet1", "Prop. Acero Pasivo"},
                          {"VerSec1", "Ver Sección"},
                          {"ELU_1", "ELU"},
                          {"TabSheetELS1", "ELS"},
                          {"Uniones", "Uniones"},
                          {"Fuego1_", "Fuego"},
                          {"Durabilidad1_", "Durabilidad"}};
  // Vector equality also compares sizes, so an added, dropped or swapped page fails here even when
  // the other entries match.
  EXPECT_EQ(paginas(*v.PageControl1), esperadas);
  for (int i = 0; i < v.PageControl1->PageCount(); ++i) {
    ui::TabSheet* p = v.PageControl1->Pages(i);
    EXPECT_EQ(p->Parent(), v.PageControl1);
    // Looking the name up from the window must give the same object as the index does, which ties
    // each name to a single page.
    EXPECT_EQ(v.FindControl(p->Name), p);
    EXPECT_TRUE(p->TabVisible);
  }
  // Pins two members to their places in the list above: Materiales is the sixth page, index 5, and
  // Uniones the seventeenth, index 16. Inserting a page before them breaks these lines as well as
  // the list.
  EXPECT_EQ(v.PageControl1->Pages(5), v.Materiales);
  EXPECT_EQ(v.PageControl1->Pages(16), v.Uniones);
  EXPECT_EQ(v.PageControl1->ActivePageIndex(), 0);
  EXPECT_EQ(v.PageControl1->PopupMenuControl, v.PopupMenu2);
}

TEST(VentanaPrincipal, PaginasInternasDeAnalisisHormigonELUELSYUniones) {
  app::TGOLTF1 v;
  // One nested page control: the control, its expected name, the outer page that must hold it and
  // its expected pages. The pointers are borrowed from the window, so the window has to be
  // declared before the table.
  struct Caso {
    ui::PageControl* pc;
    const char* nombre;
    ui::TabSheet* hoja;
    Paginas paginas;
  };
  // The order inside each list matters and does not follow the numbers in the names: TabSheetELU0
  // sits at index 11, between TabSheetELU11 and TabSheetELU12. "Vz,Rd" is the caption of two
  // neighbouring pages, which again differ only by name.
  const std::vector<Caso> casos{
      {v.PageControl2, "PageControl2", v.TabSheet6,
       {{"Parametros1", "Geometría"},
        {"TabSheet7", "Apoyos/Secciones"},
        {"TabSheet8", "Cargas"},
        {"TabSheet12", "Esfuerzos"},
        {"TabSheet13", "Reacciones"},
        {"TabSheet15", "Desplazamientos"}}},
      {v.PageControl3, "PageControl3", v.PropHorm1,
       {{"PropInst1", "Prop. Inst."}, {"PropHormD1", "Prop. Dif."}}},
      {v.PageControlELU1, "PageControlELU1", v.ELU_1,
       {{"ELUTabSheet1", "Clase de la Sección"},
        {"TabSheetELU2", "NRd (+)"},
        {"TabSheetELU3", "NRd (-)"},
        {"TabSheetELU4", "My,Rd (+)"},
        {"TabSheetELU5", "My,Rd (-)"},
        {"TabSheetELU6", "Mz,Rd (+)"},
        {"TabSheetELU7", "Mz,Rd (-)"},
        {"TabSheetELU8", "Vz,Rd"},
        {"TabSheetELU9", "Vz,Rd"},
        {"TabSheetELU10", "N-My"},
        {"TabSheetELU11", "My-Vz (N=k)"},
        {"TabSheetELU0", "Datos Gen."},
        {"TabSheetELU12", "N-Mz"},
        {"TabSheetELU13", "(My-Mz)|N"}}},
      {v.PageControlELS1, "PageControlELS1", v.TabSheetELS1,
       {{"TabSheetELS2", "ELS"},
        {"TabSheetELS3", "Limite de Esbeltez"},
        {"Tensiones1", "Tensiones"}}},
      {v.PageControl4, "PageControl4", v.Uniones,
       {{"UnionesA", "Uniones Atorn"}, {"UnionesS", "Uniones Sold."}}},
  };
  for (const Caso& c : casos) {
    // A failure here already prints the name, while the two checks below add it to say which case
    // of the table failed.
    EXPECT_EQ(c.pc->Name, c.nombre);
    EXPECT_EQ(c.pc->Parent(), c.hoja) << c.nombre;
    EXPECT_EQ(paginas(*c.pc), c.paginas) << c.nombre;
  }
  // The toolbar must sit on TabSheet8, the "Cargas" page nested in PageControl2, and not on the
  // outer analysis page.
  EXPECT_EQ(v.ToolBar8->Parent(), v.TabSheet8);
}

TEST(VentanaPrincipal, MenuPrincipalConSusTitulosYSubmenus) {
  app::TGOLTF1 v;
  EXPECT_EQ(v.Menu, v.MainMenu1);
  // Each call to titulos is compared with a single level of the menu, so every submenu checked
  // needs a line of its own.
  EXPECT_EQ(titulos(v.MainMenu1->Items),
            (std::vector<std::string>{"Proyecto", "Materiales", "Sección", "Análisis", "ELU", "ELS",
                                      "Uniones", "Fuego", "Durabilidad", "Config", "Ayuda"}));
  using T = std::vector<std::string>;
  EXPECT_EQ(titulos(*v.Proyecto1), (T{"Crear Proyecto", "Abrir Proyecto"}));
  EXPECT_EQ(titulos(*v.Materiales1),
            (T{"Propiedades del Acero Estructural", "Propiedades del Hormigón",
               "Propiedades del Acero para Armar", "Crear Ec. Const.", "Ecuación Constitutiva"}));
  // Hidden items count in these lists. "Acero" appears twice because Acero1, which is hidden, and
  // Acero2, which is visible, share the caption; the test of hidden items tells them apart.
  EXPECT_EQ(titulos(*v.CrearEcConst1), (T{"Acero Estr.", "Hormigón", "Acero", "Acero", "Genérica"}));
  EXPECT_EQ(titulos(*v.Hormign1), (T{"Parábola-Rectángulo", "Sargin"}));
  EXPECT_EQ(titulos(*v.Seccin1), (T{"Abrir", "Visualizar", "Crear", "Generador", "Diagrama M-1/r"}));
  EXPECT_EQ(titulos(*v.Crear1), (T{"Parametrizada", "Perfil Laminado", "Genérica"}));
  EXPECT_EQ(titulos(*v.Parametrizada1),
            (T{"Rectangular", "Circular", "Cajón Mixto", "Sección en I armada",
               "Sección Tubular Armada", "Sección con 2 Almas", "Sección Tubular Circular",
               "Sección definida por su rigidez"}));
  EXPECT_EQ(titulos(*v.PerfilLaminado1),
            (T{"IPE", "IPN", "HE/HL", "HD", "HP", "UPE", "UPN", "U", "L", "Li", "UC"}));
  EXPECT_EQ(titulos(*v.Generador1), (T{"Secciones Rectangulares", "Perfiles Laminados"}));
  EXPECT_EQ(titulos(*v.PerfilesLaminados1), (T{"IPE", "HEB"}));
  EXPECT_EQ(titulos(*v.Anlisis1),
            (T{"Pilar+Viga", "Pórtico en A", "Pórtico Plano con soportes Desiguales",
               "Pórtico Plano", "Pórtico Trapecial", "Pórtico a dos aguas", "Viga de un vano",
               "Viga de dos vanos", "Viga de tres vanos", "Viga de cuatro vanos",
               "Viga de cinco vanos", "Viga de seis vanos"}));
  EXPECT_EQ(titulos(*v.Uniones1), (T{"Atornilladas", "Soldadas"}));
  // Both kinds of joint offer the same two captions, so these lines alone would not notice the two
  // submenus being exchanged.
  EXPECT_EQ(titulos(*v.Atornilladas1), (T{"Frontales", "Laterales"}));
  EXPECT_EQ(titulos(*v.Soldadas1), (T{"Frontales", "Laterales"}));
  // An entry of the main bar without a submenu, so the item itself is the end of its branch.
  EXPECT_EQ(v.Fuego1->Count(), 0);
  EXPECT_EQ(titulos(*v.Durabilidad1), (T{"Homigón", "Acero"}));
  EXPECT_EQ(titulos(*v.Config1), (T{"Idioma,Norma", "Pruebas"}));
  EXPECT_EQ(titulos(*v.Ayuda), (T{"Ayuda", "Títulos de crédito", "Acerca de", "Validación",
                                  "Registro de Ediciones"}));
}

TEST(VentanaPrincipal, LosNombresDeLasOpcionesSonLosDelArchivoDeTextos) {
  app::TGOLTF1 v;
  // The 107 items the language file names, in its order, and the five that take no text.
  const std::vector<std::string> con_texto{
      "Proyecto1", "CrearProyecto1", "AbrirProyecto1", "Materiales1", "EcuacinConstitutiva1",
      "CrearEcConst1", "Hormign1", "ParbolaRectngulo1", "Sargin1", "Acero1", "Bilineal1",
      "Trilineal1", "Acero2", "AceroEstr1", "Genrica1", "PropiedadesdelAceroEstructural1",
      "PropiedadesdelHormign1", "PropiedadesdelAceroparaArmar1", "Seccin1", "Abrir1", "Crear1",
      "Parametrizada1", "Rectangular1", "Circular1", "CajnMixto1", "SeccinenIArmada1",
      "SeccionTubularArmada1", "Seccincon2Almas1", "SeccinTubularCircular1",
      "Seccindefinidaporsurigidez1", "PerfilLaminado1", "IPE2", "IPN1", "HE1", "HD1", "HP1",
      "UPE1", "UPN1", "U1", "L1", "Li1", "uc1", "Genrica2", "Generador1",
      "SeccionesRectangulares1", "PerfilesLaminados1", "IPE1", "HEB1", "DiagramaM1r1",
      "Anlisis1", "PilarMasViga1", "PrticoenA1", "PrticoPlanoconsoportesDesiguales1",
      "PrticoPlano1", "PrticoTrapecial1", "Prticoadosaguas1", "Vigadeunvano1",
      "Vigadedosvanos1", "Vigadetresvanos1", "Vigadecuatrovanos1", "Vigadecincovanos1",
      "Vigadeseisvanos1", "ELU1", "DatosGen1", "ClasedelaSeccion1", "Capacidadltima1",
      "TensionesNormales1", "Compresin1", "Traccion1", "FlexinSimple1", "FlexinSimple2",
      "FlexinSimpleMz1", "FlexinSimpleMz2", "TT1", "Cortante1", "CortanteVy1", "Interaccin1",
      "Flexincompuesta1", "FlexioncompuestaMz1", "InteraccinMyVz1", "InteraccinMzVy1",
      "InteraccinMyVzN1", "InteraccinMzVyN1", "FlexinCompuestaEsviada1", "ELS1",
      "AnlisisTensional1", "ProcesoConstructivo1", "LimEsbeltez1", "Uniones1", "Atornilladas1",
      "Frontales1", "Laterales1", "Soldadas1", "Frontales2", "Laterales2", "Fuego1",
      "Durabilidad1", "Homign1", "Acero3", "Config1", "IdiomaNorma1", "Ayuda", "Ayuda1",
      "tulosdecrdito1", "Acercade2", "Validacin1", "RegistrodeEdiciones1"};
  // An assertion that stops the test, so that a slip while editing the list shows up as a wrong
  // count before the menu is compared with it.
  ASSERT_EQ(con_texto.size(), 107u);
  const std::set<std::string> sin_texto{"Visualizar3", "Prue1", "Pruebas", "SeccionEficaz1",
                                        "Curvu1"};
  // The union of both lists is what the menu must contain: 107 names with text plus 5 without give
  // the 112 items counted below.
  std::set<std::string> esperados(con_texto.begin(), con_texto.end());
  esperados.insert(sin_texto.begin(), sin_texto.end());

  // A multiset keeps repeated names, which a plain set would silently merge. Order is dropped on
  // purpose, since the list follows the language file and not the menu.
  std::multiset<std::string> nombres;
  for (ui::MenuItem* m : opciones(v.MainMenu1->Items)) nombres.insert(m->Name);
  EXPECT_EQ(nombres.size(), 112u);
  // Set equality catches a missing name as well as an unexpected one, but not a repeated one.
  EXPECT_EQ(std::set<std::string>(nombres.begin(), nombres.end()), esperados);
  // Exactly one item per name. This also exposes a name typed twice in the list above: the count
  // of 107 would still hold, but the union would shrink to 111 names against 112 items.
  for (const std::string& n : esperados) EXPECT_EQ(nombres.count(n), 1u) << n;
}

TEST(VentanaPrincipal, OpcionesOcultasEInactivasDelDiseno) {
  app::TGOLTF1 v;
  // Collects each item's own flags, which are not inherited. Bilineal1 and Trilineal1 stay out of
  // the hidden set although their parent Acero1 is hidden, and Crear1 stays out of the disabled
  // set although Seccin1 is disabled.
  std::set<std::string> ocultas, inactivas;
  for (ui::MenuItem* m : opciones(v.MainMenu1->Items)) {
    if (!m->Visible) ocultas.insert(m->Name);
    if (!m->Enabled) inactivas.insert(m->Name);
  }
  // "U" of the rolled profiles, the first "Acero" of the laws with its two laws inside, the test
  // menu and its hidden entry; the checks whose pages are not built.
  EXPECT_EQ(ocultas, (std::set<std::string>{"U1", "Acero1", "Pruebas", "Prue1", "CortanteVy1",
                                            "FlexioncompuestaMz1", "InteraccinMyVz1",
                                            "InteraccinMzVy1", "InteraccinMzVyN1",
                                            "ProcesoConstructivo1"}));
  // The caption cannot say which of the two "Acero" items is hidden, so the parents are checked:
  // the hidden one holds both laws, and Acero2 remains visible.
  EXPECT_EQ(v.Bilineal1->Parent(), v.Acero1);
  EXPECT_EQ(v.Trilineal1->Parent(), v.Acero1);
  EXPECT_EQ(v.Acero1->Parent(), v.CrearEcConst1);
  EXPECT_TRUE(v.Acero2->Visible);
  EXPECT_EQ(v.Pruebas->Parent(), v.Config1);
  // Without a project the materials and section menus wait for one; the section items wait for
  // a section.
  EXPECT_EQ(inactivas, (std::set<std::string>{"Materiales1", "Seccin1", "Abrir1", "Visualizar3",
                                               "DiagramaM1r1"}));
}

TEST(VentanaPrincipal, MenusEmergentesDeLasPestanasYDeLosGraficos) {
  app::TGOLTF1 v;
  using T = std::vector<std::string>;
  EXPECT_EQ(titulos(v.PopupMenu2->Items), (T{"Ocultar Pestaña Actual"}));
  // Both chart menus must offer these same four entries in this order, so a change to one has to
  // be made in the other too.
  const T graficos{"Copiar al Porta Papeles", "Grabar MetaFile", "Ajustes Impresora", "Imprimir"};
  EXPECT_EQ(titulos(v.PopupMenuChart1->Items), graficos);
  EXPECT_EQ(titulos(v.PopupMenuEcConst->Items), graficos);
  EXPECT_EQ(v.Chart1->Parent(), v.TabSheet4);
  // The two menus have equal captions, so the pointers are compared; otherwise a chart attached to
  // the other chart's menu would pass unnoticed.
  EXPECT_EQ(v.Chart1->PopupMenuControl, v.PopupMenuChart1);
  EXPECT_EQ(v.Chart2->PopupMenuControl, v.PopupMenuEcConst);
  EXPECT_EQ(v.FindComponent("PopupMenuEcConst"), v.PopupMenuEcConst);
}

TEST(VentanaPrincipal, DisposicionDePanelesBarrasYPaginaDeMateriales) {
  app::TGOLTF1 v;
  EXPECT_EQ(v.Name, "GOLTF1");
  EXPECT_EQ(v.WindowState, ui::EstadoVentana::wsMaximized);
  // Building the window must not show it, even though its state is already maximized.
  EXPECT_FALSE(v.Visible);

  struct Limites {
    ui::Control* c;
    int l, t, w, h;
  };
  // The three controls stack down the page without gaps at a common width of 790: the chart ends
  // at 0 + 440 = 440, where the grid starts, and the grid ends at 440 + 134 = 574, where the panel
  // starts. Changing one height means moving the controls below it.
  for (const Limites& c : {Limites{v.Chart2, 0, 0, 790, 440},
                           Limites{v.DBGrid3EcConst, 0, 440, 790, 134},
                           Limites{v.Panel7, 0, 574, 790, 43}}) {
    EXPECT_EQ(c.c->Parent(), v.Materiales) << c.c->Name;
    // Comparing the four numbers as one vector makes a failure print the whole rectangle at once.
    EXPECT_EQ((std::vector<int>{c.c->Left, c.c->Top, c.c->Width, c.c->Height}),
              (std::vector<int>{c.l, c.t, c.w, c.h}))
        << c.c->Name;
  }

  // Side panels at both sides of the pages, inside the main panel.
  EXPECT_EQ(v.Panel2->Parent(), v.Panel1);
  EXPECT_EQ(v.Panel3->Parent(), v.Panel1);
  EXPECT_EQ(v.PageControl1->Parent(), v.Panel1);
  EXPECT_EQ(v.Panel2->Align, ui::Alineacion::alLeft);
  EXPECT_EQ(v.Panel3->Align, ui::Alineacion::alRight);
  // Left values can be compared directly because the three controls share Panel1 as parent, as
  // checked above. Gaps between them are allowed, overlaps are not.
  EXPECT_LE(v.Panel2->Left + v.Panel2->Width, v.PageControl1->Left);
  EXPECT_LE(v.PageControl1->Left + v.PageControl1->Width, v.Panel3->Left);
  // The right panel must end exactly at the inner edge of Panel1, so here equality is required.
  EXPECT_EQ(v.Panel3->Left + v.Panel3->Width, v.Panel1->Width);
  EXPECT_FALSE(v.Panel8->Visible);

  // The spaces around the word are part of the caption and take part in the comparison.
  EXPECT_EQ(v.GroupBox1->Caption, " Informe ");
  EXPECT_FALSE(v.GroupBox1->Visible);
  for (ui::Image* logo : {v.ImageLogoTOLVEX1, v.ImageLogo2, v.ImageLogo3})
    EXPECT_TRUE(logo->Visible) << logo->Name;

  // Kept in a variable because the same buttons are checked again at the end for their click
  // handlers.
  const auto botones = v.ToolBarPrincipal->Buttons();
  EXPECT_EQ(botones.size(), 4u);
  EXPECT_EQ(v.ToolButton41->ImageIndex, 518);
  EXPECT_TRUE(v.ToolButton70->Visible);
  EXPECT_EQ(v.StatusBar1->Panels.size(), 2u);
  EXPECT_EQ(v.StatusBar1->Align, ui::Alineacion::alBottom);

  // The design binds creation, activation and closing; creation binds the other handlers.
  EXPECT_TRUE(v.OnCreate);
  EXPECT_TRUE(v.OnActivate);
  // An empty handler here and on the buttons below shows that constructing the window does not run
  // the creation handler. If the constructor started to call it, these checks would fail.
  EXPECT_FALSE(v.OnPaint);
  EXPECT_TRUE(v.OnClose);
  for (ui::ToolButton* b : botones) EXPECT_FALSE(b->OnClick) << b->Name;
}

}  // namespace
