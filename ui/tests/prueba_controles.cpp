#include <gtest/gtest.h>

#include <vector>

#include "common/errores.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

class FormPrueba : public ui::Form {
 public:
  FormPrueba() {
    Rejilla = crea<ui::StringGrid>("Rejilla", nullptr, 0, 0, 200, 100);
    Paginas = crea<ui::PageControl>("Paginas", nullptr, 0, 100, 200, 100);
    for (const char* n : {"Hoja1", "Hoja2", "Hoja3"}) {
      auto* h = crea<ui::TabSheet>(n, Paginas, 0, 0, 200, 80);
      h->SetPageControl(Paginas);
    }
    Combo = crea<ui::ComboBox>("Combo", nullptr, 0, 200, 100, 20);
    Arbol = crea<ui::TreeView>("Arbol", nullptr, 0, 220, 100, 100);
  }
  ui::StringGrid* Rejilla;
  ui::PageControl* Paginas;
  ui::ComboBox* Combo;
  ui::TreeView* Arbol;
};

TEST(Controles, RejillaConservaCeldasAlCambiarDeTamanoYCompruebaLimites) {
  FormPrueba f;
  auto& g = *f.Rejilla;
  g.SetCell(2, 3, "x");
  g.SetCellColor(2, 3, ui::clRed);
  g.SetColCount(3);
  g.SetRowCount(10);
  EXPECT_EQ(g.Cells(2, 3), "x");
  EXPECT_EQ(g.Cells(2, 9), "");
  EXPECT_EQ(g.CellColor(2, 3), ui::clRed);
  EXPECT_EQ(g.CellColor(1, 1), ui::clDefault);
  EXPECT_THROW(g.Cells(3, 0), ErrorRango);
  EXPECT_THROW(g.SetCellColor(0, 10, ui::clRed), ErrorRango);
  EXPECT_EQ(g.Cols(2).size(), 10u);
}

// A default width or height set after the grid exists reaches every column or row, and the
// columns and rows added later.
TEST(Controles, RejillaDaSuAnchoPorDefectoATodasLasColumnas) {
  FormPrueba f;
  auto& g = *f.Rejilla;
  g.SetColCount(3);
  g.SetColWidth(1, 20);
  g.SetDefaultColWidth(170);
  g.SetDefaultRowHeight(18);
  g.SetColCount(4);
  g.SetRowCount(6);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g.ColWidths(c), 170) << c;
  for (int r = 0; r < 6; ++r) EXPECT_EQ(g.RowHeights(r), 18) << r;
}

TEST(Controles, PaginaElegidaPorElUsuarioPasaPorOnChanging) {
  FormPrueba f;
  auto& pc = *f.Paginas;
  ASSERT_EQ(pc.PageCount(), 3);
  EXPECT_EQ(pc.ActivePageIndex(), 0);
  int cambios = 0;
  bool permitir = false;
  pc.OnChanging = [&](bool& p) { p = permitir; };
  pc.OnChange = [&] { ++cambios; };
  pc.elige(2);
  EXPECT_EQ(pc.ActivePageIndex(), 0);
  permitir = true;
  pc.elige(2);
  EXPECT_EQ(pc.ActivePageIndex(), 2);
  EXPECT_EQ(pc.ActivePage()->Name, "Hoja3");
  pc.SetActivePageIndex(1);  // from code: no events
  EXPECT_EQ(cambios, 1);
  EXPECT_EQ(pc.Pages(1)->PageIndex(), 1);
  EXPECT_THROW(pc.Pages(3), ErrorRango);
}

TEST(Controles, ComboElegidoActualizaTextoYAvisa) {
  FormPrueba f;
  auto& c = *f.Combo;
  c.Items.Add("HA-25");
  c.Items.Add("HA-30");
  std::string visto;
  c.OnChange = [&] { visto = c.Text; };
  c.elige(1);
  EXPECT_EQ(visto, "HA-30");
  c.escribe("HA-25");
  EXPECT_EQ(c.ItemIndex, 0);
  EXPECT_THROW(c.elige(2), ErrorRango);
}

TEST(Controles, ArbolInsertaArribaYAnadeHijosAlFinal) {
  FormPrueba f;
  auto& n = f.Arbol->Items;
  ui::TreeNode* a = n.Insert(nullptr, "A");
  ui::TreeNode* b = n.Insert(nullptr, "B");
  n.AddChild(a, "A1");
  n.AddChild(a, "A2");
  std::vector<std::string> textos;
  for (auto* nodo : n.todos()) textos.push_back(nodo->Text);
  EXPECT_EQ(textos, (std::vector<std::string>{"B", "A", "A1", "A2"}));
  EXPECT_EQ(b->getNextSibling(), a);
  EXPECT_EQ(a->Item(1)->Level(), 1);
  n.Delete(a);
  EXPECT_EQ(n.Count(), 1);
}

TEST(Controles, MenusCreceEnTiempoDeEjecucionYSeBuscanPorNombre) {
  ui::MainMenu m;
  auto* proyecto = m.Items.Add("Proyecto1", "Proyecto");
  proyecto->Add("CrearProyecto1", "Crear Proyecto");
  const int v = proyecto->version();
  auto* reciente = proyecto->Add("", "C:\\OBRAS\\P1");
  EXPECT_GT(proyecto->version(), v);
  EXPECT_EQ(m.Find("crearproyecto1")->Caption, "Crear Proyecto");
  int clics = 0;
  reciente->OnClick = [&] { ++clics; };
  reciente->Enabled = false;
  reciente->Click();
  reciente->Enabled = true;
  reciente->Click();
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(reciente->MenuIndex(), 1);
}

// A form with a roll-out (header on top) holding an edit, and one with its header on the left.
class FormPlegable : public ui::Form {
 public:
  FormPlegable() {
    Arriba = crea<ui::RollOut>("JvRollOut1", nullptr, 0, 0, 300, 180);
    Dato = crea<ui::Edit>("Dato", Arriba, 10, 30, 100, 21);
    Izquierda = crea<ui::RollOut>("JvRollOut2", nullptr, 0, 200, 250, 120);
    Izquierda->Placement = ui::RollOut::Colocacion::plLeft;
  }
  ui::RollOut* Arriba;
  ui::Edit* Dato;
  ui::RollOut* Izquierda;
};

class Plegable : public PruebaUi {};

// Folding keeps the header's size and gives back the expanded one; each change runs its event
// once, and a repeated request runs nothing.
TEST_F(Plegable, PlegarGuardaElTamanoExpandidoYAvisaUnaVezPorCambio) {
  FormPlegable f;
  auto& r = *f.Arriba;
  std::vector<std::string> eventos;
  r.OnCollapse = [&] { eventos.push_back("plegado " + std::to_string(r.Height)); };
  r.OnExpand = [&] { eventos.push_back("expandido " + std::to_string(r.Height)); };
  r.Collapse();
  r.Collapse();
  EXPECT_TRUE(r.Collapsed());
  EXPECT_EQ(r.Height, ui::RollOut::TamanoCabecera);
  EXPECT_EQ(r.Width, 300);
  EXPECT_EQ(r.TamanoExpandido(), 180);
  r.Expand();
  r.Expand();
  EXPECT_EQ(eventos, (std::vector<std::string>{"plegado 22", "expandido 180"}));

  // A header on the left folds the width.
  auto& l = *f.Izquierda;
  l.SetCollapsed(true);
  EXPECT_EQ(l.Width, ui::RollOut::TamanoCabecera);
  EXPECT_EQ(l.Height, 120);
  l.Width = 300;  // a size set while folded is not kept: expanding gives back the remembered one
  l.Expand();
  EXPECT_EQ(l.Width, 250);
  l.Width = 300;  // resized while expanded: that is the size kept the next time
  l.Collapse();
  l.Expand();
  EXPECT_EQ(l.Width, 300);
}

// The children of a folded roll-out keep their own flags but are not shown and take no focus.
TEST_F(Plegable, HijosDeUnPlegadoNoSeMuestranNiTomanElFoco) {
  FormPlegable f;
  f.Visible = true;
  f.Arriba->Collapse();
  EXPECT_TRUE(f.Dato->Visible);
  EXPECT_FALSE(f.Dato->Showing());
  EXPECT_TRUE(f.Arriba->Showing());
  f.Dato->SetFocus();
  EXPECT_FALSE(f.Dato->Focused());
  f.Arriba->Expand();
  EXPECT_TRUE(f.Dato->Showing());
  f.Dato->SetFocus();
  EXPECT_TRUE(f.Dato->Focused());
}

// A click on the header toggles first, so that OnClick reads the new state; a failing handler
// ends its request with its message and the click's other steps still run.
TEST_F(Plegable, ClicEnLaCabeceraAlternaAntesDeOnClick) {
  FormPlegable f;
  auto& r = *f.Arriba;
  std::vector<bool> vistos;
  r.OnClick = [&] { vistos.push_back(r.Collapsed()); };
  r.pulsa_cabecera();
  r.pulsa_cabecera();
  EXPECT_EQ(vistos, (std::vector<bool>{true, false}));
  r.OnCollapse = [] { throw ErrorRango("Índice fuera de límites"); };
  r.pulsa_cabecera();
  EXPECT_TRUE(r.Collapsed());
  EXPECT_EQ(vistos.size(), 3u);
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Índice fuera de límites"});
}

TEST(Controles, BarraDeEstadoMuestraElTextoDeLosMotoresEnSuPrimerPanel) {
  ui::StatusBar b;
  SalidaEstado& salida = b;
  salida.muestra_estado("Sin paneles");
  EXPECT_EQ(b.SimpleText, "Sin paneles");
  b.Panels.resize(2);
  const int pintado = b.version_pintado();
  salida.muestra_estado("Calculando");
  EXPECT_EQ(b.Panels[0].Text, "Calculando");
  EXPECT_EQ(b.Panels[1].Text, "");
  EXPECT_GT(b.version_pintado(), pintado);
}

// The panels' widths on screen, against sums done by hand: the drawing menu's bar (three panels
// given 333 px, two long folders and a job name) at several widths, a bar whose panels hold less
// than they were given, and bars too narrow for their texts, where the widest texts are cut to a
// common width and a short one stays whole.
TEST(Controles, LosPanelesDeUnaBarraSeRepartenSuAnchoPorSusTextos) {
  struct Caso {
    const char* que;
    std::vector<int> dados, necesarios;
    int ancho;
    std::vector<int> esperados;
  };
  const std::vector<Caso> casos = {
      {"textos cortos: los anchos dados, el último hasta el final", {333, 333, 333}, {40, 80, 40},
       1000, {333, 333, 334}},
      {"textos largos con sitio: enteros", {333, 333, 333}, {600, 600, 40}, 1280, {600, 600, 80}},
      {"sitio sólo para los textos: lo que sobra, por lo dado de más", {500, 300, 100},
       {100, 100, 100}, 500, {233, 167, 100}},
      {"sin sitio: los textos largos a un ancho común, el corto entero", {333, 333, 333},
       {600, 600, 40}, 1000, {480, 480, 40}},
      {"sin sitio, un píxel que no se reparte por igual", {333, 333, 333}, {600, 600, 40}, 1001,
       {481, 480, 40}},
      {"más estrecha que el texto más corto", {10, 10}, {100, 50}, 60, {30, 30}},
      {"ancho negativo", {10, 10}, {5, 5}, -4, {0, 0}},
      {"sin paneles", {}, {}, 300, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::vector<int> r = ui::reparte_paneles(c.dados, c.necesarios, c.ancho);
    EXPECT_EQ(r, c.esperados);
  }
}

// The run's progress: a rich edit cleared and given three empty lines, its third line replaced at
// every step, a closing line appended; a memo the same through the same interface.
TEST(Controles, MemoYTextoRicoMuestranLasLineasDeProgresoDeLosMotores) {
  ui::RichEdit r;
  r.Lines.Add("anterior");
  SalidaProgreso& registro = r;
  registro.limpia_progreso();
  for (int i = 0; i < 3; ++i) registro.anade_linea_progreso("");
  const int pintado = r.version_pintado();
  registro.cambia_linea_progreso(2, "Tiempo: 28.00");
  registro.cambia_linea_progreso(2, "Tiempo: 29.00");
  registro.anade_linea_progreso("Cálculo terminado");
  EXPECT_EQ(r.Lines.lineas(),
            (std::vector<std::string>{"", "", "Tiempo: 29.00", "Cálculo terminado"}));
  EXPECT_EQ(r.atributos(3).Name, r.Font.Name);  // attributes kept in step with the lines
  EXPECT_GT(r.version_pintado(), pintado);

  ui::Memo m;
  SalidaProgreso& memo = m;
  memo.cambia_linea_progreso(2, "Tiempo: 1.00");  // missing lines are added empty
  EXPECT_EQ(m.Lines.lineas(), (std::vector<std::string>{"", "", "Tiempo: 1.00"}));
  memo.limpia_progreso();
  EXPECT_EQ(m.Lines.Count(), 0);
}

}  // namespace
