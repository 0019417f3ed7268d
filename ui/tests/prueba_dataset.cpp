#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "ui/dataset.hpp"

namespace {

using ui::DataSet;
using ui::EstadoDataSet;
using ui::TipoCampo;

// Texts of one field over the records in the present order; the cursor ends on the first record.
std::vector<std::string> columna(DataSet& ds, const char* campo) {
  std::vector<std::string> v;
  for (ds.First(); !ds.Eof(); ds.Next()) v.push_back(ds.FieldByName(campo).AsString());
  ds.First();
  return v;
}

void anade(DataSet& ds, const std::vector<std::string>& textos) {
  ds.Append();
  for (size_t i = 0; i < textos.size(); ++i) ds.Fields[static_cast<int>(i)].SetAsString(textos[i]);
  ds.Post();
}

// A results table: bars, sections, max/min rows, groups, spans, and a field with blanks.
void crea_resultados(DataSet& ds) {
  ds.FieldDefs.Add("Barra", TipoCampo::ftInteger);
  ds.FieldDefs.Add("Seccion", TipoCampo::ftInteger);
  ds.FieldDefs.Add("Valor", TipoCampo::ftString, 20);
  ds.FieldDefs.Add("Grupo", TipoCampo::ftString, 20);
  ds.FieldDefs.Add("Vano", TipoCampo::ftInteger);
  ds.FieldDefs.Add("X [m]", TipoCampo::ftString, 20);
  ds.FieldDefs.Add("Alt.", TipoCampo::ftInteger);
  ds.FieldDefs.Add("My", TipoCampo::ftFloat);
  ds.CreateDataSet();
  anade(ds, {"1", "1", "Max", "1", "1", "0.000", "1", "10"});
  anade(ds, {"1", "2", "Min", "1", "1", "1.500", "1", "-5"});
  anade(ds, {"2", "1", "Max", "3", "2", "3.000", "2", "7.5"});
  anade(ds, {"3", "2", "Min", "3", "3", "4.500", "2", ""});
  anade(ds, {"3", "2", "Max", "2", "4", "6.000", "3", "2"});
  anade(ds, {"4", "1", "Min", "1 2", "5", "7.500", "3", "-1"});
  anade(ds, {"5", "3", "Max", "3", "8", "9.000", "1", "0.25"});
}

TEST(DataSet, NavegacionEstadosYFinDelConjunto) {
  DataSet ds;
  ds.FieldDefs.Add("Parte", TipoCampo::ftInteger);
  ds.FieldDefs.Add("Tipo", TipoCampo::ftString, 20);
  ds.CreateDataSet();
  EXPECT_TRUE(ds.Active());
  EXPECT_EQ(ds.State(), EstadoDataSet::dsBrowse);
  EXPECT_TRUE(ds.IsEmpty());
  EXPECT_TRUE(ds.Eof());
  EXPECT_TRUE(ds.Bof());
  EXPECT_EQ(ds.RecNo(), 0);
  ds.Next();  // nothing to move over
  EXPECT_TRUE(ds.Eof());

  for (int i = 1; i <= 3; ++i) {
    ds.Append();
    EXPECT_EQ(ds.State(), EstadoDataSet::dsInsert);
    EXPECT_EQ(ds.RecordCount(), i - 1);  // the record being inserted is not counted yet
    ds.FieldByName("Parte").SetAsInteger(i);
    ds.Post();
    EXPECT_EQ(ds.State(), EstadoDataSet::dsBrowse);
    EXPECT_EQ(ds.RecNo(), i);
  }
  ds.First();
  EXPECT_TRUE(ds.Bof());
  EXPECT_FALSE(ds.Eof());
  EXPECT_EQ(ds.FieldByName("Parte").AsInteger(), 1);
  ds.Prior();
  EXPECT_TRUE(ds.Bof());
  EXPECT_EQ(ds.RecNo(), 1);
  ds.Next();
  ds.Next();
  EXPECT_EQ(ds.RecNo(), 3);
  EXPECT_FALSE(ds.Eof());
  ds.Next();  // past the last: Eof, the cursor stays
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.FieldByName("Parte").AsInteger(), 3);
  ds.Prior();
  EXPECT_FALSE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 2);
  ds.Last();
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.MoveBy(-5), -2);
  EXPECT_TRUE(ds.Bof());
  ds.SetRecNo(2);
  EXPECT_EQ(ds.FieldByName("Parte").AsInteger(), 2);
}

TEST(DataSet, EscribirFueraDeEdicionEsUnError) {
  DataSet ds;
  ds.FieldDefs.Add("Parte", TipoCampo::ftInteger);
  ds.CreateDataSet();
  anade(ds, {"1"});
  try {
    ds.FieldByName("Parte").SetAsInteger(5);
    FAIL() << "se esperaba ErrorDatos";
  } catch (const ui::ErrorDatos& e) {
    EXPECT_STREQ(e.what(), "El conjunto de datos no está en modo de edición o inserción");
  }
  EXPECT_THROW(ds.FieldByName("Parte").SetAsString("5"), ErrorPeticion);
  EXPECT_THROW(ds.FieldByName("Parte").Clear(), ui::ErrorDatos);
  EXPECT_EQ(ds.FieldByName("Parte").AsInteger(), 1);
}

TEST(DataSet, EdicionPendienteSeGrabaAlMoverYSeDescartaSinCambios) {
  DataSet ds;
  ds.FieldDefs.Add("Parte", TipoCampo::ftInteger);
  ds.CreateDataSet();
  anade(ds, {"1"});
  anade(ds, {"2"});

  // A modified edit is posted by a move.
  ds.First();
  ds.Edit();
  ds.FieldByName("Parte").SetAsInteger(10);
  ds.Next();
  EXPECT_EQ(ds.State(), EstadoDataSet::dsBrowse);
  EXPECT_EQ(columna(ds, "Parte"), (std::vector<std::string>{"10", "2"}));

  // An untouched insertion is dropped by a move; a touched one is posted.
  ds.Append();
  ds.First();
  EXPECT_EQ(ds.RecordCount(), 2);
  ds.Append();
  ds.FieldByName("Parte").SetAsInteger(3);
  ds.First();
  EXPECT_EQ(ds.RecordCount(), 3);

  // Cancel restores the previous value.
  ds.Edit();
  ds.FieldByName("Parte").SetAsInteger(99);
  EXPECT_EQ(ds.FieldByName("Parte").AsInteger(), 99);
  ds.Cancel();
  EXPECT_EQ(ds.FieldByName("Parte").AsInteger(), 10);

  // Insert goes before the current record; Append to the end.
  ds.Next();  // "2"
  ds.Insert();
  ds.FieldByName("Parte").SetAsInteger(5);
  ds.Post();
  EXPECT_EQ(ds.FieldByName("Parte").AsInteger(), 5);
  EXPECT_EQ(columna(ds, "Parte"), (std::vector<std::string>{"10", "5", "2", "3"}));
}

TEST(DataSet, BorradoYEdicionDeUnConjuntoVacio) {
  DataSet ds;
  ds.FieldDefs.Add("Parte", TipoCampo::ftInteger);
  ds.CreateDataSet();
  try {
    ds.Delete();
    FAIL() << "se esperaba ErrorDatos";
  } catch (const ui::ErrorDatos& e) {
    EXPECT_STREQ(e.what(), "No se puede realizar esta operación en un conjunto de datos vacío");
  }
  // Edit of an empty dataset starts an insertion, as the original's.
  ds.Edit();
  EXPECT_EQ(ds.State(), EstadoDataSet::dsInsert);
  ds.FieldByName("Parte").SetAsInteger(1);
  ds.Post();
  anade(ds, {"2"});
  anade(ds, {"3"});

  // Deleting the last record leaves the cursor on the new last one.
  ds.Last();
  ds.Delete();
  EXPECT_EQ(ds.RecordCount(), 2);
  EXPECT_EQ(ds.FieldByName("Parte").AsInteger(), 2);
  // Delete during an insertion only cancels it.
  ds.Append();
  ds.Delete();
  EXPECT_EQ(ds.RecordCount(), 2);
  // Emptying by deleting from the first record.
  ds.First();
  while (!ds.IsEmpty()) ds.Delete();
  EXPECT_TRUE(ds.Eof());
  EXPECT_TRUE(ds.FieldByName("Parte").IsNull());

  // A closed dataset refuses to move and keeps its records for the next Open.
  anade(ds, {"7"});
  ds.Close();
  EXPECT_THROW(ds.First(), ui::ErrorDatos);
  EXPECT_EQ(ds.RecordCount(), 0);
  ds.Open();
  EXPECT_EQ(columna(ds, "Parte"), (std::vector<std::string>{"7"}));
}

TEST(DataSet, CamposPorNombreSinMayusculasYPorPosicion) {
  DataSet ds;
  ds.FieldDefs.Add("Tipo Carga", TipoCampo::ftString, 1);
  ds.FieldDefs.Add("x [m]", TipoCampo::ftFloat);
  ds.CreateDataSet();
  EXPECT_EQ(&ds.FieldByName("TIPO CARGA"), &ds.Fields[0]);
  EXPECT_EQ(ds.FieldByName("X [M]").Index(), 1);
  EXPECT_EQ(ds.FieldByName("x [m]").FieldName(), "x [m]");
  EXPECT_EQ(ds.FindField("Nada"), nullptr);
  try {
    ds.FieldByName("Nada");
    FAIL() << "se esperaba ErrorDatos";
  } catch (const ErrorPeticion& e) {
    EXPECT_STREQ(e.what(), "Campo 'Nada' no encontrado");
  }
  EXPECT_THROW(ds.Fields[2], ErrorRango);
  EXPECT_THROW(ds.Fields[-1], ErrorRango);

  DataSet dup;
  dup.FieldDefs.Add("Parte", TipoCampo::ftInteger);
  dup.FieldDefs.Add("PARTE", TipoCampo::ftString);
  EXPECT_THROW(dup.CreateDataSet(), ui::ErrorDatos);
  DataSet sin;
  EXPECT_THROW(sin.CreateDataSet(), ui::ErrorDatos);
}

TEST(DataSet, NulosYConversionesDeCampos) {
  DataSet ds;
  ds.FieldDefs.Add("Texto", TipoCampo::ftString, 4);
  ds.FieldDefs.Add("Entero", TipoCampo::ftInteger);
  ds.FieldDefs.Add("Real", TipoCampo::ftFloat);
  ds.CreateDataSet();
  ds.Append();
  auto& t = ds.FieldByName("Texto");
  auto& e = ds.FieldByName("Entero");
  auto& r = ds.FieldByName("Real");
  for (auto* c : {&t, &e, &r}) EXPECT_TRUE(c->IsNull()) << c->FieldName();
  EXPECT_EQ(t.AsString(), "");
  EXPECT_EQ(e.AsInteger(), 0);
  EXPECT_EQ(r.AsFloat(), 0.0);
  EXPECT_EQ(r.AsString(), "");

  t.SetAsString("Ménsula");  // at most 4 characters, counted as characters
  EXPECT_EQ(t.AsString(), "Méns");
  EXPECT_FALSE(t.IsNull());
  t.SetAsFloat(2.5);
  EXPECT_EQ(t.AsString(), "2.5");
  EXPECT_EQ(t.AsFloat(), 2.5);
  t.SetAsString("abc");
  EXPECT_THROW(t.AsFloat(), ErrorConversion);
  EXPECT_THROW(t.AsInteger(), ErrorConversion);

  e.SetAsString(" 42 ");
  EXPECT_EQ(e.AsInteger(), 42);
  EXPECT_EQ(e.AsString(), "42");
  EXPECT_EQ(e.AsFloat(), 42.0);
  e.SetAsFloat(2.5);  // rounded half to even
  EXPECT_EQ(e.AsInteger(), 2);
  EXPECT_THROW(e.SetAsString("4.5"), ErrorConversion);
  EXPECT_THROW(e.SetAsFloat(1e12), ErrorConversion);
  e.SetAsString("");
  EXPECT_TRUE(e.IsNull());

  r.SetAsFloat(0.1 + 0.2);
  EXPECT_EQ(r.AsString(), formatea_general(0.1 + 0.2));
  EXPECT_EQ(r.AsString(), "0.3");
  r.SetAsFloat(-3.5);
  EXPECT_EQ(r.AsInteger(), -4);
  r.SetAsString("1.5E-7");
  EXPECT_EQ(r.AsString(), "1.5E-7");
  r.Clear();
  EXPECT_TRUE(r.IsNull());
  ds.Post();
  EXPECT_TRUE(ds.FieldByName("real").IsNull());
  EXPECT_EQ(ds.FieldByName("texto").AsString(), "abc");
}

TEST(DataSet, LocateSobreUnoATresCampos) {
  DataSet ds;
  crea_resultados(ds);
  ds.Last();
  EXPECT_TRUE(ds.Locate("Barra", {3}));
  EXPECT_EQ(ds.RecNo(), 4);  // the first of the two records of bar 3
  EXPECT_TRUE(ds.Locate("Barra;Seccion;Valor", {"3", "2", "Max"}));
  EXPECT_EQ(ds.RecNo(), 5);
  EXPECT_TRUE(ds.Locate("X [m];Valor", {"7.500", "min"}, ui::loCaseInsensitive));
  EXPECT_EQ(ds.RecNo(), 6);
  EXPECT_FALSE(ds.Locate("X [m];Valor", {"7.500", "min"}));
  EXPECT_EQ(ds.RecNo(), 6);  // not found: the cursor stays
  EXPECT_TRUE(ds.Locate("Grupo", {"1 "}, ui::loPartialKey));
  EXPECT_EQ(ds.RecNo(), 6);
  EXPECT_TRUE(ds.Locate("My", {0.25}));
  EXPECT_EQ(ds.FieldByName("Barra").AsInteger(), 5);
  EXPECT_FALSE(ds.Locate("Barra", {"nada"}));
  EXPECT_THROW(ds.Locate("Barra;Seccion", {"1"}), ui::ErrorDatos);
  EXPECT_THROW(ds.Locate("Nada", {"1"}), ui::ErrorDatos);

  // Only the records that pass the filter are searched.
  ds.SetFilter("Valor='Min'");
  ds.SetFiltered(true);
  EXPECT_FALSE(ds.Locate("Barra", {2}));
  EXPECT_TRUE(ds.Locate("Barra", {4}));
  EXPECT_EQ(ds.RecNo(), 3);
}

TEST(DataSet, FiltrosDeLasFormasQueUsaLaSuite) {
  DataSet ds;
  crea_resultados(ds);
  struct Caso {
    const char* filtro;
    std::vector<std::string> barras;
  };
  const Caso casos[] = {
      {"Barra=3", {"3", "3"}},
      {"Valor='Max'", {"1", "2", "3", "5"}},
      {"Barra=3 and Seccion=2", {"3", "3"}},
      {"barra=1 AND seccion=2", {"1"}},
      {"Barra<>3", {"1", "1", "2", "4", "5"}},
      {"Barra>=4 or Barra<2", {"1", "1", "4", "5"}},
      {"(Grupo=1) or (Grupo=3) and (Valor='Min')", {"1", "1", "3"}},
      {"((Grupo=1) or (Grupo=3)) and (Valor='Min')", {"1", "3"}},
      {"(Valor='Viga' or Valor='Max') and Vano in (1,3..5)", {"1", "3"}},
      {"Vano in (2, 8)", {"2", "5"}},
      {"Valor='XXX'", {}},
      {"(X [m]=1.500) and (Valor='Min')", {"1"}},  // a text field compared as a number
      {"[X [m]]>7", {"4", "5"}},
      {"Alt.=2", {"2", "3"}},
      {"Grupo='1 2'", {"4"}},
      {"My<0", {"1", "4"}},  // a null never compares
      {"My is null", {"3"}},
      {"not (Barra=1) and My is not null", {"2", "3", "4", "5"}},
      {"", {"1", "1", "2", "3", "3", "4", "5"}},
  };
  for (const auto& c : casos) {
    ds.SetFiltered(false);
    ds.SetFilter(c.filtro);
    ds.SetFiltered(true);
    EXPECT_EQ(columna(ds, "Barra"), c.barras) << c.filtro;
    EXPECT_EQ(ds.RecordCount(), static_cast<int>(c.barras.size())) << c.filtro;
  }

  // Texts compare as written unless the filter options say otherwise.
  ds.SetFilter("Valor='max'");
  EXPECT_EQ(ds.RecordCount(), 0);
  ds.SetFilterOptions(ui::foCaseInsensitive);
  EXPECT_EQ(columna(ds, "Barra"), (std::vector<std::string>{"1", "2", "3", "5"}));
  ds.SetFilterOptions(0);
  EXPECT_EQ(ds.RecordCount(), 0);

  // Switching the filter off keeps its text; a change of filter in force moves to the first record.
  ds.SetFilter("Valor='Min'");
  ds.SetFiltered(false);
  EXPECT_EQ(ds.Filter(), "Valor='Min'");
  EXPECT_EQ(ds.RecordCount(), 7);
  ds.SetFiltered(true);
  EXPECT_EQ(ds.RecordCount(), 3);
  ds.Last();
  ds.SetFilter("Valor='Max'");
  EXPECT_EQ(ds.RecNo(), 1);
  EXPECT_TRUE(ds.Bof());

  // A record edited out of the filter leaves the view; the cursor goes to the next one.
  ds.SetFilter("Valor='Min'");
  ds.Edit();
  ds.FieldByName("Valor").SetAsString("Max");
  ds.Post();
  EXPECT_EQ(ds.RecordCount(), 2);
  EXPECT_EQ(ds.FieldByName("Barra").AsInteger(), 3);
  ds.Append();
  ds.FieldByName("Valor").SetAsString("Max");
  ds.Post();
  EXPECT_EQ(ds.RecordCount(), 2);
  ds.SetFiltered(false);
  EXPECT_EQ(ds.RecordCount(), 8);
}

TEST(DataSet, FiltroIncorrectoDejaElAnteriorEnVigor) {
  DataSet ds;
  crea_resultados(ds);
  ds.SetFilter("Barra=3");
  ds.SetFiltered(true);
  for (const char* malo : {"Barra=", "Barra=3 and", "(Barra=3", "Barra==3", "Barra=3 Seccion=2",
                           "Valor='Max", "Barra in 1", "Vano in ('a'..'b')", "Barra=3x"}) {
    try {
      ds.SetFilter(malo);
      ADD_FAILURE() << "se esperaba ErrorDatos: " << malo;
    } catch (const ui::ErrorDatos& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Expresión de filtro incorrecta: ") + malo);
    }
    EXPECT_EQ(ds.Filter(), "Barra=3");
    EXPECT_EQ(ds.RecordCount(), 2);
  }
  try {
    ds.SetFilter("Viga=2");
    FAIL();
  } catch (const ui::ErrorDatos& e) {
    EXPECT_STREQ(e.what(), "Campo 'Viga' no encontrado");
  }
  // A bad text set while the filter is off is refused when the filter comes into force.
  ds.SetFiltered(false);
  ds.SetFilter("Viga=");
  EXPECT_THROW(ds.SetFiltered(true), ui::ErrorDatos);
  EXPECT_FALSE(ds.Filtered());
  EXPECT_EQ(ds.RecordCount(), 7);
}

TEST(DataSet, OrdenesConClavesIgualesConservanElOrdenGuardado) {
  DataSet ds;
  crea_resultados(ds);
  ds.SetIndexFieldNames("Seccion");
  EXPECT_EQ(columna(ds, "Barra"), (std::vector<std::string>{"1", "2", "4", "1", "3", "3", "5"}));
  EXPECT_EQ(columna(ds, "Valor"),
            (std::vector<std::string>{"Max", "Max", "Min", "Min", "Min", "Max", "Max"}));
  ds.SetIndexFieldNames("Valor;Barra");
  EXPECT_EQ(columna(ds, "Barra"), (std::vector<std::string>{"1", "2", "3", "5", "1", "3", "4"}));
  EXPECT_THROW(ds.SetIndexFieldNames("Nada"), ui::ErrorDatos);
  EXPECT_EQ(ds.IndexFieldNames(), "Valor;Barra");

  // A named descending index, then the stored order again.
  ds.AddIndex("Vano", "Vano", ui::ixDescending);
  EXPECT_THROW(ds.AddIndex("VANO", "Barra"), ui::ErrorDatos);
  ds.SetIndexName("vano");
  EXPECT_EQ(ds.IndexFieldNames(), "");
  EXPECT_EQ(columna(ds, "Vano"), (std::vector<std::string>{"8", "5", "4", "3", "2", "1", "1"}));
  EXPECT_EQ(columna(ds, "Seccion"), (std::vector<std::string>{"3", "1", "2", "2", "1", "1", "2"}));
  ds.SetIndexName(ui::kOrdenPorDefecto);
  EXPECT_EQ(columna(ds, "Vano"), (std::vector<std::string>{"1", "1", "2", "3", "4", "5", "8"}));
  EXPECT_THROW(ds.SetIndexName("Nada"), ui::ErrorDatos);

  // An edited record moves to its place (among its equals, by stored order) and stays current;
  // an appended one goes after its equals.
  ds.SetIndexFieldNames("Barra");
  ds.First();  // bar 1, section 1
  ds.Edit();
  ds.FieldByName("Barra").SetAsInteger(3);
  ds.Post();
  EXPECT_EQ(ds.FieldByName("Seccion").AsInteger(), 1);
  EXPECT_EQ(ds.RecNo(), 3);
  anade(ds, {"3", "9"});
  EXPECT_EQ(ds.RecNo(), 6);
  EXPECT_EQ(columna(ds, "Seccion"),
            (std::vector<std::string>{"2", "1", "1", "2", "2", "9", "1", "3"}));
  // Insert puts the record before the current one in the stored order, which orders its equals.
  ds.SetRecNo(5);
  ds.Insert();
  ds.FieldByName("Barra").SetAsInteger(3);
  ds.FieldByName("Seccion").SetAsInteger(7);
  ds.Post();
  EXPECT_EQ(ds.RecNo(), 5);
  EXPECT_EQ(columna(ds, "Seccion"),
            (std::vector<std::string>{"2", "1", "1", "2", "7", "2", "9", "1", "3"}));
  ds.DeleteIndex("Vano");
  EXPECT_EQ(ds.BuscaIndice("Vano"), nullptr);
}

TEST(DataSet, MarcasSobrevivenAOrdenYFiltro) {
  DataSet ds;
  crea_resultados(ds);
  ds.SetRecNo(3);  // bar 2
  ui::Marca m = ds.GetBookmark();
  ASSERT_TRUE(static_cast<bool>(m));
  ds.SetRecNo(6);
  ui::Marca m6 = ds.GetBookmark();
  EXPECT_EQ(ds.CompareBookmarks(m, m6), -1);
  ds.SetIndexFieldNames("Vano");
  ds.SetIndexName("");
  ds.SetFilter("Valor='Max'");
  ds.SetFiltered(true);
  ds.GotoBookmark(m);
  EXPECT_EQ(ds.FieldByName("Barra").AsInteger(), 2);
  EXPECT_TRUE(ds.BookmarkValid(m));
  EXPECT_FALSE(ds.BookmarkValid(m6));  // filtered out
  EXPECT_THROW(ds.GotoBookmark(m6), ui::ErrorDatos);
  EXPECT_EQ(ds.CompareBookmarks(m, m), 0);
  EXPECT_EQ(ds.CompareBookmarks(m6, m), 1);
  ds.Delete();
  EXPECT_FALSE(ds.BookmarkValid(m));
  try {
    ds.GotoBookmark(m);
    FAIL();
  } catch (const ui::ErrorDatos& e) {
    EXPECT_STREQ(e.what(), "Registro no encontrado");
  }
  ds.FreeBookmark(m);
  EXPECT_FALSE(static_cast<bool>(m));
}

TEST(DataSet, AvisosALosEnlacesYControlesDeshabilitados) {
  DataSet ds;
  ds.FieldDefs.Add("sDato", TipoCampo::ftString, 20);
  ds.FieldDefs.Add("sValor", TipoCampo::ftString, 20);
  ds.CreateDataSet();
  ui::DataSource fuente;
  fuente.SetDataSet(&ds);
  std::vector<std::string> cambios;
  int estados = 0, desplazamientos = 0;
  fuente.OnDataChange = [&](ui::Campo* c) { cambios.push_back(c ? c->FieldName() : "-"); };
  fuente.OnStateChange = [&] { ++estados; };
  ds.AfterScroll = [&] { ++desplazamientos; };

  anade(ds, {"a", "1"});
  EXPECT_EQ(cambios, (std::vector<std::string>{"-", "sDato", "sValor", "-"}));
  EXPECT_EQ(estados, 2);  // insert, browse

  // A handler that posts or cancels from inside the field change, as the joint tables do.
  fuente.OnDataChange = [&](ui::Campo* c) {
    if (!c || fuente.State() == EstadoDataSet::dsBrowse || c->FieldName() != "sValor") return;
    double x;
    if (intenta_real_sistema(c->AsString(), x))
      ds.Post();
    else
      ds.Cancel();
  };
  ds.Edit();
  ds.FieldByName("sValor").SetAsString("2.5");
  EXPECT_EQ(ds.State(), EstadoDataSet::dsBrowse);
  EXPECT_EQ(ds.FieldByName("sValor").AsString(), "2.5");
  ds.Edit();
  ds.FieldByName("sValor").SetAsString("x");
  EXPECT_EQ(ds.State(), EstadoDataSet::dsBrowse);
  EXPECT_EQ(ds.FieldByName("sValor").AsString(), "2.5");

  // Nothing reaches the links while the controls are disabled; one change when enabled again.
  cambios.clear();
  fuente.OnDataChange = [&](ui::Campo* c) { cambios.push_back(c ? c->FieldName() : "-"); };
  desplazamientos = 0;
  ds.DisableControls();
  ds.DisableControls();
  anade(ds, {"b", "2"});
  ds.First();
  ds.Next();
  ds.EnableControls();
  EXPECT_TRUE(cambios.empty());
  ds.EnableControls();
  EXPECT_FALSE(ds.ControlsDisabled());
  EXPECT_EQ(cambios, (std::vector<std::string>{"-"}));
  EXPECT_EQ(desplazamientos, 2);  // handlers still run

  // A dataset that goes first leaves its sources pointing at nothing.
  {
    DataSet corto;
    corto.FieldDefs.Add("a", TipoCampo::ftString);
    corto.CreateDataSet();
    fuente.SetDataSet(&corto);
  }
  EXPECT_EQ(fuente.DataSet(), nullptr);
  EXPECT_EQ(fuente.State(), EstadoDataSet::dsInactive);
}

TEST(DataSet, PaqueteDeDatosVaciaYCopia) {
  DataSet ds;
  crea_resultados(ds);
  DataSet vacio;
  vacio.FieldDefs = ds.FieldDefs;
  vacio.CreateDataSet();
  ui::PaqueteDatos tabla_vacia = vacio.Data();
  ui::Campo* barra = &ds.FieldByName("Barra");

  // A copy with the same filter gives the same records; the original's cursor does not move.
  ds.SetFilter("Valor='Min'");
  ds.SetFiltered(true);
  ds.Last();
  DataSet copia;
  copia.SetData(ds.Data());
  copia.SetFilter(ds.Filter());
  copia.SetFiltered(ds.Filtered());
  EXPECT_EQ(columna(copia, "X [m]"), (std::vector<std::string>{"1.500", "4.500", "7.500"}));
  EXPECT_EQ(ds.RecNo(), 3);
  EXPECT_EQ(copia.Data().registros.size(), 7u);  // the packet holds every record

  // Loading the empty packet empties the table, keeps its fields and its filter.
  ds.SetData(tabla_vacia);
  EXPECT_TRUE(ds.IsEmpty());
  EXPECT_EQ(&ds.FieldByName("Barra"), barra);
  EXPECT_EQ(ds.Filter(), "Valor='Min'");
  anade(ds, {"9", "1", "Min"});
  anade(ds, {"8", "1", "Max"});
  EXPECT_EQ(ds.RecordCount(), 1);
  ds.EmptyDataSet();
  ds.SetFiltered(false);
  EXPECT_EQ(ds.RecordCount(), 0);
}

TEST(DataSet, MaestroDetalle) {
  DataSet tornillos, dist;
  tornillos.FieldDefs.Add("sDescrip", TipoCampo::ftString, 50);
  tornillos.CreateDataSet();
  dist.FieldDefs.Add("IdTR", TipoCampo::ftString, 50);
  dist.FieldDefs.Add("sDato", TipoCampo::ftString, 50);
  dist.CreateDataSet();
  anade(tornillos, {"Fila 1"});
  anade(tornillos, {"Fila 2"});
  anade(dist, {"Fila 1", "ex"});
  anade(dist, {"Fila 2", "ey"});
  anade(dist, {"Fila 1", "py"});

  ui::DataSource s_tornillos;
  s_tornillos.SetDataSet(&tornillos);
  dist.SetIndexFieldNames("IdTR");
  dist.SetMasterSource(&s_tornillos);
  dist.SetMasterFields("sDescrip");
  tornillos.First();
  EXPECT_EQ(columna(dist, "sDato"), (std::vector<std::string>{"ex", "py"}));
  tornillos.Next();
  EXPECT_EQ(columna(dist, "sDato"), (std::vector<std::string>{"ey"}));
  // A new detail record takes the master's value.
  dist.Append();
  EXPECT_EQ(dist.FieldByName("IdTR").AsString(), "Fila 2");
  dist.FieldByName("sDato").SetAsString("pz");
  dist.Post();
  EXPECT_EQ(columna(dist, "sDato"), (std::vector<std::string>{"ey", "pz"}));
  // A private copy holds every row of every bolt row in the order appended.
  DataSet copia;
  copia.SetData(dist.Data());
  EXPECT_EQ(columna(copia, "sDato"), (std::vector<std::string>{"ex", "ey", "py", "pz"}));
  dist.SetMasterSource(nullptr);
  EXPECT_EQ(dist.RecordCount(), 4);
}

// A table against a copy of its records taken earlier, as a window keeps the table it last
// applied: moving, filtering or ordering is no change; a value typed and not posted is, and so
// is one posted, a record added or one deleted; a value put back as it was, or a typed one
// cancelled, leaves the table as the copy.
TEST(DataSet, RegistrosCambiadosFrenteAUnaCopiaAnterior) {
  DataSet ds;
  crea_resultados(ds);
  const ui::PaqueteDatos aplicado = ds.Data();
  EXPECT_FALSE(ui::registros_cambiados(ds, aplicado));
  ds.SetFilter("Valor='Min'");
  ds.SetFiltered(true);
  ds.SetIndexFieldNames("X [m]");
  ds.Last();
  EXPECT_FALSE(ui::registros_cambiados(ds, aplicado));

  ds.Edit();
  ds.FieldByName("My").SetAsString("-6");
  EXPECT_TRUE(ui::registros_cambiados(ds, aplicado));  // typed, not posted
  ds.Cancel();
  EXPECT_FALSE(ui::registros_cambiados(ds, aplicado));
  ds.Edit();
  ds.FieldByName("My").SetAsString("-6");
  ds.Post();
  EXPECT_TRUE(ui::registros_cambiados(ds, aplicado));
  ds.Edit();
  ds.FieldByName("My").SetAsString("-1");  // the value it had
  ds.Post();
  EXPECT_FALSE(ui::registros_cambiados(ds, aplicado));

  ds.SetFiltered(false);
  anade(ds, {"6", "1", "Min"});
  EXPECT_TRUE(ui::registros_cambiados(ds, aplicado));
  ASSERT_TRUE(ds.Locate("Barra", {6}));
  ds.Delete();
  EXPECT_FALSE(ui::registros_cambiados(ds, aplicado));
}

}  // namespace
