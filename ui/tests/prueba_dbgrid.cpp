#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/campos_tabla.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"

namespace {

using ui::TipoCampo;

// A form with a loads table shown by a grid through a data source, as the suite's windows have.
class FormCargas : public ui::Form {
 public:
  FormCargas() {
    Cargas = crea_componente<ui::DataSet>("ClientDataSetLoads1");
    Cargas->FieldDefs.Add("Carga n.", TipoCampo::ftInteger);
    Cargas->FieldDefs.Add("Tipo Carga", TipoCampo::ftString, 1);
    Cargas->FieldDefs.Add("x [m]", TipoCampo::ftFloat);
    Cargas->FieldDefs.Add("Global", TipoCampo::ftString, 20);
    Cargas->CreateDataSet();
    Fuente = crea_componente<ui::DataSource>("DataSourceLoads1");
    Fuente->SetDataSet(Cargas);
    Rejilla = crea<ui::DBGrid>("DBGridLoads1", nullptr, 0, 0, 400, 200);
    Rejilla->SetDataSource(Fuente);
  }
  void carga(int n, const char* tipo, double x, const char* global) {
    Cargas->Append();
    Cargas->Fields[0].SetAsInteger(n);
    Cargas->Fields[1].SetAsString(tipo);
    Cargas->Fields[2].SetAsFloat(x);
    Cargas->Fields[3].SetAsString(global);
    Cargas->Post();
  }
  ui::DataSet* Cargas;
  ui::DataSource* Fuente;
  ui::DBGrid* Rejilla;
};

std::vector<std::string> textos(ui::DBGrid& g, int f) {
  std::vector<std::string> v;
  for (const auto& c : g.fila(f)) v.push_back(c.Texto);
  return v;
}

TEST(DBGrid, ColumnasSiguenALosCampos) {
  FormCargas f;
  auto& g = *f.Rejilla;
  EXPECT_EQ(g.tipo(), ui::Tipo::DBGrid);
  ASSERT_EQ(g.Columns.Count(), 4);
  EXPECT_FALSE(g.Columns.persistentes());
  EXPECT_EQ(g.Columns[1].FieldName, "Tipo Carga");
  EXPECT_EQ(g.Columns[1].titulo(), "Tipo Carga");
  EXPECT_EQ(g.Columns[0].Alignment, ui::AlineacionTexto::taRightJustify);
  EXPECT_EQ(g.Columns[3].Alignment, ui::AlineacionTexto::taLeftJustify);
  EXPECT_EQ(g.Columns[2].Field(), &f.Cargas->FieldByName("x [m]"));
  EXPECT_THROW(g.Columns[4], ErrorRango);

  // Titles and widths set by a handler stay while the fields stay the same.
  g.Columns[1].Title.Caption = "Tipo";
  g.Columns[1].Width = 40;
  f.Cargas->FieldByName("Global").Visible = false;
  EXPECT_EQ(g.columnas_visibles(), (std::vector<int>{0, 1, 2}));
  f.Cargas->CreateDataSet();
  EXPECT_EQ(g.Columns[1].titulo(), "Tipo");
  EXPECT_EQ(g.Columns[1].Width, 40);

  // New fields: the columns are built again (the equation table of n unknowns).
  f.Cargas->Close();
  f.Cargas->FieldDefs.Clear();
  for (const char* n : {"ai0", "ai1", "ai2", "bi", "xi", "Residuos"})
    f.Cargas->FieldDefs.Add(n, TipoCampo::ftFloat);
  f.Cargas->CreateDataSet();
  EXPECT_EQ(g.Columns.Count(), 6);
  EXPECT_EQ(g.Columns.Count() - 3, 3);  // unknowns
  EXPECT_EQ(g.Columns[1].titulo(), "ai1");
}

TEST(DBGrid, ColumnasDefinidasPorElFormulario) {
  FormCargas f;
  auto& g = *f.Rejilla;
  auto& c0 = g.Columns.Add();
  c0.FieldName = "Global";
  auto& c1 = g.Columns.Add();
  c1.FieldName = "Nada";
  c1.Title.Caption = "Columna suelta";
  EXPECT_TRUE(g.Columns.persistentes());
  EXPECT_EQ(g.Columns.Count(), 2);
  EXPECT_EQ(c0.Field(), &f.Cargas->FieldByName("Global"));
  EXPECT_EQ(c1.Field(), nullptr);
  f.carga(1, "P", 2.5, "G");
  EXPECT_EQ(textos(g, 0), (std::vector<std::string>{"G", ""}));
  EXPECT_FALSE(g.editable(1));  // no field behind it
  // The form's columns stay when the fields change.
  f.Cargas->CreateDataSet();
  EXPECT_EQ(g.Columns.Count(), 2);
  g.Columns.Clear();
  EXPECT_EQ(g.Columns.Count(), 4);
}

TEST(DBGrid, CeldasMostradasYDibujoPorFila) {
  FormCargas f;
  auto& g = *f.Rejilla;
  f.carga(1, "P", 2.5, "G");
  f.carga(2, "q", 0.1 + 0.2, "L");
  f.carga(3, "M", -1, "G");
  f.Cargas->SetRecNo(2);
  ASSERT_EQ(g.filas(), 3);
  EXPECT_EQ(g.fila_actual(), 1);
  EXPECT_EQ(textos(g, 0), (std::vector<std::string>{"1", "P", "2.5", "G"}));
  EXPECT_EQ(textos(g, 1), (std::vector<std::string>{"2", "q", "0.3", "L"}));

  // The drawing handler reads the row being drawn; the cursor does not move.
  g.OnDrawColumnCell = [&](ui::CeldaDibujo& c) {
    if (f.Cargas->FieldByName("Global").AsString() == "G" && c.DataCol == 3)
      c.Font.Color = ui::clRed;
  };
  auto fila2 = g.fila(2);
  ASSERT_EQ(fila2.size(), 4u);
  EXPECT_EQ(fila2[3].Font.Color, ui::clRed);
  EXPECT_NE(fila2[2].Font.Color, ui::clRed);
  EXPECT_NE(g.fila(1)[3].Font.Color, ui::clRed);
  EXPECT_FALSE(fila2[0].Seleccionada);
  EXPECT_TRUE(g.fila(1)[0].Seleccionada);
  EXPECT_EQ(f.Cargas->RecNo(), 2);
  EXPECT_EQ(f.Cargas->FieldByName("Carga n.").AsInteger(), 2);
  EXPECT_TRUE(g.fila(7).empty());

  // The filter and the order decide the rows shown.
  f.Cargas->SetFilter("Global='G'");
  f.Cargas->SetFiltered(true);
  f.Cargas->SetIndexFieldNames("x [m]");
  ASSERT_EQ(g.filas(), 2);
  EXPECT_EQ(textos(g, 0)[0], "3");
  EXPECT_EQ(textos(g, 1)[0], "1");
}

TEST(DBGrid, EdicionDeCeldasPorElConjunto) {
  FormCargas f;
  auto& g = *f.Rejilla;
  f.carga(1, "P", 2.5, "G");
  f.carga(2, "q", 1, "L");
  g.Columns[0].ReadOnly = true;

  EXPECT_FALSE(g.escribe_celda(0, 0, "7"));
  EXPECT_TRUE(g.escribe_celda(0, 2, "4.25"));
  EXPECT_EQ(f.Cargas->State(), ui::EstadoDataSet::dsEdit);
  EXPECT_EQ(f.Cargas->RecNo(), 1);
  EXPECT_EQ(textos(g, 0)[2], "4.25");
  // Moving to another row posts the edit.
  g.selecciona(1, 2);
  EXPECT_EQ(f.Cargas->State(), ui::EstadoDataSet::dsBrowse);
  f.Cargas->First();
  EXPECT_EQ(f.Cargas->FieldByName("x [m]").AsFloat(), 4.25);

  // A text the field cannot take reaches the caller; Escape brings the old value back.
  EXPECT_THROW(g.escribe_celda(0, 2, "abc"), ui::CampoRechazado);
  EXPECT_TRUE(g.escribe_celda(0, 1, "qq"));  // one character at most
  EXPECT_EQ(textos(g, 0)[1], "q");
  g.cancela();
  EXPECT_EQ(textos(g, 0)[1], "P");

  g.ReadOnly = true;
  EXPECT_FALSE(g.escribe_celda(0, 1, "M"));
  g.ReadOnly = false;
  g.Options.dgEditing = false;
  EXPECT_FALSE(g.escribe_celda(0, 1, "M"));
}

// A cell of a number field reads its text as an edit does: each slip is refused by the column's
// title (the form's caption, else the field's label or name) and the row, the record untouched and
// the cell marked; a good text takes the value it shows.
TEST(DBGrid, CeldaNumericaRechazaComoUnCampoTecleadoNombrandoSuColumna) {
  FormCargas f;
  auto& g = *f.Rejilla;
  f.carga(1, "P", 2.5, "G");
  f.carga(2, "q", 1, "L");
  f.Cargas->FieldByName("Carga n.").DisplayLabel = "Carga";
  const auto rechazo = [](const std::string& campo, const std::string& texto,
                          const std::string& admite) {
    return "El campo \"" + campo + "\" no admite \"" + texto + "\": admite " + admite + ".";
  };
  struct Caso {
    int columna;
    std::string texto, mensaje;
  };
  const std::vector<Caso> casos = {
      {2, "abc", rechazo("x [m], fila 2", "abc", "un número")},
      {2, "8 0", rechazo("x [m], fila 2", "8 0", "un número")},
      {2, "2,5", rechazo("x [m], fila 2", "2,5", "un número (el separador decimal es el punto)")},
      {2, "", "El campo \"x [m], fila 2\" está vacío: admite un número."},
      {2, "inf", rechazo("x [m], fila 2", "inf", "un número")},
      {2, "1e300", rechazo("x [m], fila 2", "1e300", "un número no mayor que 1E30")},
      {0, "abc", rechazo("Carga, fila 2", "abc", "un número entero")},
      {0, "2.5", rechazo("Carga, fila 2", "2.5", "un número entero")},
      {0, "1e300", rechazo("Carga, fila 2", "1e300",
                           "un número entero menor o igual que 2147483647")},
  };
  // The refusal of a text typed into row 2, or "aceptado".
  const auto escribe = [&g](int columna, const std::string& texto) -> std::string {
    try {
      g.escribe_celda(1, columna, texto);
      return "aceptado";
    } catch (const ui::CampoRechazado& e) {
      return e.what();
    }
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(escribe(c.columna, c.texto), c.mensaje);
    EXPECT_EQ(f.Cargas->State(), ui::EstadoDataSet::dsBrowse);
    EXPECT_EQ(f.Cargas->RecNo(), 2);
    EXPECT_EQ(textos(g, 1), (std::vector<std::string>{"2", "q", "1", "L"}));
    EXPECT_EQ(g.fila_rechazada(), 1);
    EXPECT_EQ(g.columna_rechazada(), c.columna);
    EXPECT_EQ(g.fila(1)[static_cast<std::size_t>(c.columna)].Color, ui::kColorCampoRechazado);
  }

  // The form's title names the column before the field does.
  g.Columns[2].Title.Caption = "Posición x [m]";
  EXPECT_EQ(escribe(2, "x"), rechazo("Posición x [m], fila 2", "x", "un número"));

  // Good texts: blanks around, an exponent, a whole number written with a point; the mark goes.
  EXPECT_EQ(escribe(2, " 1.5e1 "), "aceptado");
  EXPECT_EQ(g.fila_rechazada(), -1);
  EXPECT_NE(g.fila(1)[2].Color, ui::kColorCampoRechazado);
  EXPECT_EQ(escribe(0, "7.0"), "aceptado");
  g.confirma();
  EXPECT_EQ(f.Cargas->FieldByName("x [m]").AsFloat(), 15.0);
  EXPECT_EQ(f.Cargas->FieldByName("Carga n.").AsInteger(), 7);

  // Moving to another row takes the mark away with the refused text.
  EXPECT_NE(escribe(2, "abc"), "aceptado");
  g.selecciona(0, 2);
  EXPECT_EQ(g.fila_rechazada(), -1);
}

// A field defined with the range its quantity allows (a support's spring >= 0, a count of bars
// from 1) is read in its grid by that range, and keeps it when the table is made again with
// another field; a field without one takes any number to 1E30 (a 2e12 kN/m spring included).
TEST(DBGrid, UnaColumnaLeeSusCeldasConElRangoDeSuCampo) {
  FormCargas f;
  auto& t = *f.Cargas;
  t.Close();
  t.FieldDefs.Add("KX [kN/m]", TipoCampo::ftFloat, ui::Admite::no_negativo());
  t.FieldDefs.Add("Barras", TipoCampo::ftInteger, ui::Admite::entero_entre(1, 50));
  t.CreateDataSet();
  t.FieldDefs.Add("Nota", TipoCampo::ftString, 10);
  t.CreateDataSet();  // the fields are made again
  EXPECT_EQ(t.FieldByName("KX [kN/m]").rango(), ui::Admite::no_negativo());
  f.carga(1, "P", 2.5, "G");
  auto& g = *f.Rejilla;
  const auto columna = [&g](const std::string& campo) {
    for (int i = 0; i < g.Columns.Count(); ++i)
      if (g.Columns[i].FieldName == campo) return i;
    return -1;
  };
  const auto escribe = [&g](int c, const std::string& texto) -> std::string {
    try {
      g.escribe_celda(0, c, texto);
      g.confirma();
      return "aceptado";
    } catch (const ui::CampoRechazado& e) {
      return e.what();
    }
  };
  const int k = columna("KX [kN/m]"), b = columna("Barras"), x = columna("x [m]");
  struct Caso {
    int columna;
    std::string texto, resultado;
  };
  const Caso casos[] = {
      {k, "2e12", "aceptado"},
      {k, "-5", "El campo \"KX [kN/m], fila 1\" no admite \"-5\": admite un número mayor o igual "
                "que 0."},
      {k, "1e31", "El campo \"KX [kN/m], fila 1\" no admite \"1e31\": admite un número entre 0 y "
                  "1E30."},
      {b, "7", "aceptado"},
      {b, "51", "El campo \"Barras, fila 1\" no admite \"51\": admite un número entero de 1 a 50."},
      {b, "2.5", "El campo \"Barras, fila 1\" no admite \"2.5\": admite un número entero de 1 a "
                 "50."},
      {x, "-2e12", "aceptado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(escribe(c.columna, c.texto), c.resultado);
  }
  EXPECT_EQ(t.FieldByName("KX [kN/m]").AsFloat(), 2e12);
  EXPECT_EQ(t.FieldByName("Barras").AsInteger(), 7);
  EXPECT_EQ(t.FieldByName("x [m]").AsFloat(), -2e12);
}

// A number kept in a text field of the table ("Global" here) is read from the current record as a
// typed field: named by its column and shown row, its cell marked on that record even when the
// grid's OnEnter moves the record as it takes the focus.
TEST(DBGrid, UnNumeroDeUnCampoDeTextoSeLeeComoUnCampoTecleado) {
  FormCargas f;
  auto& g = *f.Rejilla;
  f.carga(1, "P", 2.5, "0.5");
  f.carga(2, "q", 1, "-7");
  g.OnEnter = [&f] { f.Cargas->First(); };
  f.Cargas->Last();
  try {
    ui::lee_celda_tabla(g, "Global", ui::Admite::positivo());
    ADD_FAILURE() << "a negative value was read";
  } catch (const ui::CampoRechazado& e) {
    EXPECT_STREQ(e.what(), "El campo \"Global, fila 2\" no admite \"-7\": admite un número mayor que 0.");
  }
  EXPECT_EQ(f.Cargas->RecNo(), 2);
  EXPECT_EQ(g.fila_rechazada(), 1);
  EXPECT_EQ(g.fila(1)[3].Color, ui::kColorCampoRechazado);
  EXPECT_TRUE(ui::campo_marcado(g));
  f.Cargas->First();
  EXPECT_EQ(ui::lee_celda_tabla_nombrada(g, "Global", "ancho", ui::Admite::positivo()), 0.5);
  EXPECT_FALSE(ui::campo_marcado(g));
}

TEST(DBGrid, BajarDeLaUltimaFilaAnadeUnRegistro) {
  FormCargas f;
  auto& g = *f.Rejilla;
  f.carga(1, "P", 2.5, "G");
  g.selecciona(0, 1);
  g.baja_fila();
  EXPECT_EQ(f.Cargas->State(), ui::EstadoDataSet::dsInsert);
  EXPECT_EQ(g.filas(), 2);
  EXPECT_EQ(g.fila_actual(), 1);
  EXPECT_EQ(textos(g, 1), (std::vector<std::string>{"", "", "", ""}));
  g.baja_fila();  // an untouched new row is not followed by another
  EXPECT_EQ(g.filas(), 2);
  g.escribe_celda(1, 1, "M");
  g.baja_fila();
  EXPECT_EQ(f.Cargas->RecordCount(), 2);
  EXPECT_EQ(g.filas(), 3);
  g.cancela();
  EXPECT_EQ(g.filas(), 2);
  EXPECT_EQ(textos(g, 1)[1], "M");
  g.Options.dgEditing = false;
  g.baja_fila();
  EXPECT_EQ(g.filas(), 2);
}

TEST(DBGrid, EventosDeColumnaYTitulo) {
  FormCargas f;
  auto& g = *f.Rejilla;
  f.carga(1, "x", 2.5, "G");
  std::vector<std::string> traza;
  // The handler normalises the load type on leaving a column, as the loads grid does.
  g.OnColExit = [&] {
    traza.push_back("sale " + std::to_string(g.SelectedIndex()));
    auto& tipo = f.Cargas->FieldByName("Tipo Carga");
    if (tipo.AsString() != "P" && tipo.AsString() != "M") {
      f.Cargas->Edit();
      tipo.SetAsString("q");
    }
  };
  g.OnColEnter = [&] { traza.push_back("entra " + std::to_string(g.SelectedIndex())); };
  g.OnTitleClick = [&](ui::Columna& c) { traza.push_back("titulo " + c.FieldName); };
  g.selecciona(0, 2);
  g.selecciona(0, 2);
  g.SetSelectedIndex(9);  // out of range: nothing
  g.pulsa_titulo(3);
  EXPECT_EQ(traza, (std::vector<std::string>{"sale 0", "entra 2", "titulo Global"}));
  EXPECT_EQ(g.SelectedField(), &f.Cargas->FieldByName("x [m]"));
  EXPECT_EQ(textos(g, 0)[1], "q");
}

TEST(DBGrid, FilasSeleccionadasPorMarcas) {
  FormCargas f;
  auto& g = *f.Rejilla;
  for (int i = 1; i <= 4; ++i) f.carga(i, "P", i, "G");
  g.Options.dgMultiSelect = true;
  f.Cargas->SetRecNo(2);
  g.SelectedRows.SetCurrentRowSelected(true);
  f.Cargas->SetRecNo(4);
  g.SelectedRows.SetCurrentRowSelected(true);
  EXPECT_TRUE(g.SelectedRows.CurrentRowSelected());
  EXPECT_TRUE(g.fila(1)[0].Seleccionada);
  EXPECT_FALSE(g.fila(2)[0].Seleccionada);
  // Selected rows are found again by bookmark, whatever the order.
  f.Cargas->SetIndexFieldNames("x [m]");
  f.Cargas->AddIndex("inverso", "Carga n.", ui::ixDescending);
  f.Cargas->SetIndexName("inverso");
  std::vector<int> numeros;
  f.Cargas->DisableControls();
  for (int i = 0; i < g.SelectedRows.Count(); ++i) {
    f.Cargas->GotoBookmark(g.SelectedRows[i]);
    numeros.push_back(f.Cargas->FieldByName("Carga n.").AsInteger());
  }
  f.Cargas->EnableControls();
  EXPECT_EQ(numeros, (std::vector<int>{2, 4}));
  g.SelectedRows.SetCurrentRowSelected(false);
  EXPECT_EQ(g.SelectedRows.Count(), 1);
  // A deleted record leaves the selection.
  f.Cargas->GotoBookmark(g.SelectedRows[0]);
  f.Cargas->Delete();
  EXPECT_EQ(g.SelectedRows.Count(), 0);
  f.Cargas->First();
  g.SelectedRows.SetCurrentRowSelected(true);
  EXPECT_EQ(g.SelectedRows.Count(), 1);
  g.SelectedRows.Clear();
  EXPECT_EQ(g.SelectedRows.Count(), 0);
  EXPECT_THROW(g.SelectedRows[0], ErrorRango);
}

TEST(DBGrid, AvisosDelConjuntoYDuracion) {
  FormCargas f;
  auto& g = *f.Rejilla;
  int v = g.version_datos();
  f.carga(1, "P", 2.5, "G");
  EXPECT_GT(g.version_datos(), v);
  v = g.version_datos();
  f.Cargas->DisableControls();
  f.carga(2, "P", 2.5, "G");
  f.Cargas->First();
  EXPECT_EQ(g.version_datos(), v);
  f.Cargas->EnableControls();
  EXPECT_EQ(g.version_datos(), v + 1);

  // A grid bound straight to a dataset; the dataset may go before the grid.
  ui::DBGrid suelta;
  {
    ui::DataSet ds;
    ds.FieldDefs.Add("Propiedad", TipoCampo::ftString, 20);
    ds.FieldDefs.Add("Valor", TipoCampo::ftString, 20);
    ds.CreateDataSet();
    suelta.EnlazaConjunto(&ds);
    EXPECT_EQ(suelta.conjunto(), &ds);
    EXPECT_EQ(suelta.Columns.Count(), 2);
  }
  EXPECT_EQ(suelta.conjunto(), nullptr);
  EXPECT_EQ(suelta.filas(), 0);
  EXPECT_TRUE(suelta.fila(0).empty());
  suelta.baja_fila();
  EXPECT_FALSE(suelta.escribe_celda(0, 0, "x"));

  // A data source that goes first leaves the grid without a dataset.
  auto fuente = std::make_unique<ui::DataSource>();
  fuente->SetDataSet(f.Cargas);
  ui::DBGrid otra;
  otra.SetDataSource(fuente.get());
  EXPECT_EQ(otra.filas(), 2);
  fuente.reset();
  EXPECT_EQ(otra.DataSource(), nullptr);
  EXPECT_EQ(otra.filas(), 0);
}

}  // namespace
