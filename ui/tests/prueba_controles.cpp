#include <gtest/gtest.h>

#include "common/errores.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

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

}  // namespace
