// The grid helpers: string grids with titles and row numbers (initialise, insert, delete, read a
// row of integers) and database grids (sorting by a clicked title, Shift-click ranges).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handbook/ventanas/ayudas_rejillas.hpp"
#include "ui/form.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using app::TColumnas;
using app::TTabla;

// Fixture for the string grid tests: SetUp fills the grid afresh, and each test then sets the
// current row and calls a helper on it.
class RejillaTextos : public PruebaUi {
 protected:
  // Title row and rows "a", "b", "c" in column 1, numbered 1 to 3.
  void SetUp() override {
    PruebaUi::SetUp();
    TTabla::InicializaRejilla(g, 3, 4, {"Nº", "Valor", "Otro"}, 50, 18);
    for (int f = 1; f < 4; ++f) g.SetCell(1, f, std::string(1, static_cast<char>('a' + f - 1)));
  }
  // Includes the title cell, so the expected lists begin with "Nº" or "Valor".
  std::vector<std::string> columna(int c) const { return g.Cols(c); }
  ui::StringGrid g;
};

TEST_F(RejillaTextos, InicializaTitulosYNumeros) {
  EXPECT_TRUE(g.Visible);
  EXPECT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.RowCount(), 4);
  EXPECT_EQ(g.DefaultColWidth(), 50);
  EXPECT_EQ(g.DefaultRowHeight(), 18);
  EXPECT_EQ(g.Rows(0), (std::vector<std::string>{"Nº", "Valor", "Otro"}));
  EXPECT_EQ(columna(0), (std::vector<std::string>{"Nº", "1", "2", "3"}));
}

// Column 0 shows what happens to the numbers and column 1 where the data goes. A blank row takes
// the current row's place and pushes that row down: with row 2 current, "b" moves to row 3. With
// the title row current, the blank goes to row 1 instead, so the titles stay on top.
TEST_F(RejillaTextos, InsertaYEliminaFilas) {
  struct Caso {
    const char* nombre;
    int fila;
    bool insertar;
    // When false, the old numbers travel with their rows: an insertion at 2 gives "1", "", "2",
    // "3", and deleting row 1 leaves "2", "3".
    bool renumera;
    std::vector<std::string> col0, col1;
    int fila_despues;
  };
  const std::vector<Caso> casos = {
      {"inserta en 2 renumerando", 2, true, true, {"Nº", "1", "2", "3", "4"},
       {"Valor", "a", "", "b", "c"}, 2},
      {"inserta sin renumerar", 2, true, false, {"Nº", "1", "", "2", "3"},
       {"Valor", "a", "", "b", "c"}, 2},
      {"inserta con la fila de títulos actual", 0, true, true, {"Nº", "1", "2", "3", "4"},
       {"Valor", "", "a", "b", "c"}, 1},
      {"inserta tras la última", 3, true, true, {"Nº", "1", "2", "3", "4"},
       {"Valor", "a", "b", "", "c"}, 3},
      {"elimina la 1", 1, false, true, {"Nº", "1", "2"}, {"Valor", "b", "c"}, 1},
      {"elimina la última", 3, false, false, {"Nº", "1", "2"}, {"Valor", "a", "b"}, 2},
      {"elimina sin renumerar", 1, false, false, {"Nº", "2", "3"}, {"Valor", "b", "c"}, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Called again for each case because the previous one changed the row count and the cells.
    SetUp();
    // The helpers take the row from the grid, not from an argument, so it is set after SetUp and
    // before the call.
    g.Row = c.fila;
    if (c.insertar)
      TTabla::InsertaFila(g, c.renumera);
    else
      TTabla::EliminaFila(g, c.renumera);
    EXPECT_EQ(columna(0), c.col0);
    EXPECT_EQ(columna(1), c.col1);
    EXPECT_EQ(g.Row, c.fila_despues);
    EXPECT_TRUE(registro.avisos().empty());
  }
}

TEST_F(RejillaTextos, LaFilaDeTitulosNoSeElimina) {
  g.Row = 0;
  TTabla::EliminaFila(g, true);
  EXPECT_EQ(registro.avisos(), (std::vector<std::string>{"No se puede eliminar la fila de títulos"}));
  EXPECT_EQ(g.RowCount(), 4);
  EXPECT_EQ(columna(1), (std::vector<std::string>{"Valor", "a", "b", "c"}));
  // Every data row removed one by one leaves the titles, and the current row inside the grid.
  for (int i = 0; i < 3; ++i) {
    // Takes the last row each time: 3, then 2, then 1. Row 0 is never the target here, so the
    // refusal above does not come into play.
    g.Row = g.RowCount() - 1;
    TTabla::EliminaFila(g, true);
  }
  EXPECT_EQ(g.RowCount(), 1);
  EXPECT_EQ(g.Row, 0);
  EXPECT_EQ(g.Rows(0), (std::vector<std::string>{"Nº", "Valor", "Otro"}));
}

// A number in brackets wins over one before it ("12 (16)" gives 16), a single bracket is
// tolerated, and the first of two spaced numbers is taken (" 7 8" gives 7). Text, an empty cell or
// a decimal gives -1 and is not counted.
TEST_F(RejillaTextos, LeeFilaEnteros) {
  struct Caso {
    std::vector<std::string> celdas;
    std::vector<int> valores;
    int leidos;
  };
  const std::vector<Caso> casos = {
      {{"1", "(25)", "x"}, {1, 25, -1}, 2},
      {{"12 (16)", " 7 8", ""}, {16, 7, -1}, 2},
      {{"3)", "(4", "1.5"}, {3, 4, -1}, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.celdas[0]);
    g.Row = 2;
    for (int i = 0; i < 3; ++i) g.SetCell(i, 2, c.celdas[static_cast<std::size_t>(i)]);
    TColumnas t;
    std::vector<int> v;
    // Starts at a value no case expects, so a count that is never written shows up.
    int n = 99;
    t.LeeFilaEnteros(3, g, n, v);
    EXPECT_EQ(v, c.valores);
    EXPECT_EQ(n, c.leidos);
    EXPECT_EQ(t.NumeroLeidos, c.leidos);
  }
  // More columns asked for than the grid has: the missing ones give -1.
  TColumnas t;
  std::vector<int> v;
  int n = 0;
  // Row 2 still holds the last case's cells, "3)", "(4" and "1.5". Only the first is replaced,
  // hence 5, 4, -1 and then -1 for each of the two absent columns.
  g.SetCell(0, 2, "5");
  t.LeeFilaEnteros(5, g, n, v);
  EXPECT_EQ(v, (std::vector<int>{5, 4, -1, -1, -1}));
}

// A form with a multi-select grid over a dataset of names and numbers.
class Datos : public ui::Form {
 public:
  Datos() {
    Conjunto = crea_componente<ui::DataSet>("ClientDataSet1");
    Conjunto->FieldDefs.Add("Nombre", ui::TipoCampo::ftString, 20);
    Conjunto->FieldDefs.Add("Valor", ui::TipoCampo::ftInteger);
    Conjunto->CreateDataSet();
    // Stored order, name order and value order all differ: c a d b, a b c d and d c a b. Each sort
    // can therefore be told apart from the others and from no sort.
    const std::vector<std::pair<const char*, int>> filas = {
        {"c", 2}, {"a", 3}, {"d", 1}, {"b", 4}};
    for (const auto& [n, v] : filas) {
      Conjunto->Append();
      Conjunto->FieldByName("Nombre").SetAsString(n);
      Conjunto->FieldByName("Valor").SetAsInteger(v);
      Conjunto->Post();
    }
    Rejilla = crea<ui::DBGrid>("DBGrid1", nullptr, 0, 0, 300, 200);
    Rejilla->Options.dgMultiSelect = true;
    Rejilla->EnlazaConjunto(Conjunto);
    Rejilla->OnTitleClick = [this](ui::Columna& c) { app::ordena_por_columna(*Conjunto, c, *Rejilla); };
    // Only the key state is passed on, so the clicked row must already be current in the grid when
    // this runs.
    Rejilla->OnMouseUp = [this](ui::BotonRaton, ui::EstadoTeclas e, int, int) {
      app::marca_fila_seleccion(*Rejilla, e);
    };
  }
  // Walks the records in the order now in force and leaves the cursor past the last one.
  std::string nombres() {
    std::string s;
    for (Conjunto->First(); !Conjunto->Eof(); Conjunto->Next())
      s += Conjunto->FieldByName("Nombre").AsString();
    return s;
  }
  ui::DataSet* Conjunto;
  ui::DBGrid* Rejilla;
};

// The range start and the Shift state are kept outside the form, behind functions that take no
// grid. They are reset before and after each test so that none inherits a start row from another.
class RejillaDatos : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    app::reinicia_seleccion_filas();
  }
  void TearDown() override {
    app::reinicia_seleccion_filas();
    PruebaUi::TearDown();
  }
  // A click on a row, with or without Shift.
  void pulsa(Datos& d, int fila, bool shift) {
    // Selecting comes first, as the mouse handler receives no row.
    d.Rejilla->selecciona(fila, 0);
    d.Rejilla->OnMouseUp(ui::BotonRaton::mbLeft, shift ? ui::ssShift : 0, 0, 0);
  }
  // Lists the names in the order the rows were selected, so it also shows the direction of a
  // range. It moves the dataset's current record.
  std::string seleccion(Datos& d) {
    std::string s;
    for (int i = 0; i < d.Rejilla->SelectedRows.Count(); ++i) {
      d.Conjunto->GotoBookmark(d.Rejilla->SelectedRows[i]);
      s += d.Conjunto->FieldByName("Nombre").AsString();
    }
    return s;
  }
};

TEST_F(RejillaDatos, OrdenaAlternandoYRecuerdaCadaColumna) {
  Datos d;
  d.Rejilla->pulsa_titulo(0);
  EXPECT_EQ(d.nombres(), "abcd");
  EXPECT_TRUE(d.Rejilla->Columns[0].Title.Font.Bold);
  d.Rejilla->pulsa_titulo(0);
  EXPECT_EQ(d.nombres(), "dcba");
  d.Rejilla->pulsa_titulo(0);
  EXPECT_EQ(d.nombres(), "abcd");
  d.Rejilla->pulsa_titulo(0);  // descending again, then another column
  d.Rejilla->pulsa_titulo(1);
  // Ascending by value: d 1, c 2, a 3, b 4.
  EXPECT_EQ(d.nombres(), "dcab");
  EXPECT_FALSE(d.Rejilla->Columns[0].Title.Font.Bold);
  EXPECT_TRUE(d.Rejilla->Columns[1].Title.Font.Bold);
  d.Rejilla->pulsa_titulo(0);  // back: its last order, descending
  EXPECT_EQ(d.nombres(), "dcba");
  EXPECT_EQ(d.Conjunto->IndexName(), "Nombre");

  // With several rows selected a title click changes nothing.
  pulsa(d, 0, false);
  pulsa(d, 2, true);
  // Without several rows selected, the next title click would sort and the check below would prove
  // nothing.
  ASSERT_GT(d.Rejilla->SelectedRows.Count(), 1);
  d.Rejilla->pulsa_titulo(1);
  EXPECT_EQ(d.nombres(), "dcba");
}

TEST_F(RejillaDatos, SeleccionDeRangoConMayusculas) {
  struct Caso {
    const char* nombre;
    int inicio, fin;
    const char* seleccion;
  };
  // Stored order c a d b; the clicked end row is left to the grid's own click.
  const std::vector<Caso> casos = {
      {"bajar", 0, 2, "ca"},
      {"subir", 3, 1, "bd"},
      {"igual", 2, 2, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Datos d;
    // Clears the start row left by the previous case, whose form no longer exists.
    app::reinicia_seleccion_filas();
    pulsa(d, c.inicio, false);
    EXPECT_FALSE(app::tecla_mayusculas_pulsada());
    pulsa(d, c.fin, true);
    EXPECT_TRUE(app::tecla_mayusculas_pulsada());
    // The range runs from the start row up to, but not including, the clicked one: 0 to 2 gives c
    // a, 3 to 1 gives b d, and 2 to 2 gives nothing.
    EXPECT_EQ(seleccion(d), c.seleccion);
    EXPECT_FALSE(d.Conjunto->ControlsDisabled());
  }
  // A click without Shift starts a new range; a second Shift-click extends from the same start.
  Datos d;
  pulsa(d, 3, false);
  // Replaces row 3 as the start, so the Shift-click on row 2 takes rows 0 and 1.
  pulsa(d, 0, false);
  pulsa(d, 2, true);
  EXPECT_EQ(seleccion(d), "ca");
  pulsa(d, 3, true);
  EXPECT_EQ(seleccion(d), "cad");
}

TEST_F(RejillaDatos, ElRegistroDeInicioBorradoNoSeleccionaNada) {
  Datos d;
  pulsa(d, 0, false);
  // Row 0 is the record the click above made the start of the range. With it deleted the rows are
  // a d b, and falling back to the first row would wrongly select "ad".
  d.Conjunto->First();
  d.Conjunto->Delete();
  pulsa(d, 2, true);
  EXPECT_EQ(seleccion(d), "");
  EXPECT_FALSE(d.Conjunto->ControlsDisabled());
}

}  // namespace
