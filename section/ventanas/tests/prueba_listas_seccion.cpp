/*
 * Checks the routines that fill combos and lists with the file names of a folder, and the one that
 * empties a data set. The fixture lays out four one-byte files and two subfolders, and the tests
 * point the fillers at them through sistema(), then compare the items, text and index left in the
 * control. The section test copies real section and material files in first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/tests/ayuda_pruebas.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "section/ventanas/tests/ayuda_ventanas_seccion.hpp"

namespace {

std::vector<std::string> items(const ui::ComboBox& c) { return c.Items.lineas(); }
using V = std::vector<std::string>;

class ListasSeccion : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // The names get listed although the content is a single byte, so the material fillers work
    // from file names. nota.txt is there to be filtered out by extension.
    for (const char* n : {"HA-25.MAT", "HA-30.MAT", "S275.MAT", "nota.txt"}) escribe_bytes(n, "x");
    std::filesystem::create_directories(host("sub.MAT"));  // a folder is never listed
    std::filesystem::create_directories(host("vacia"));
  }
};

TEST_F(ListasSeccion, FiltrosDeMateriales) {
  struct Caso {
    std::string prefijo;
    V excluidos;
    V esperado_mat;  // llena_combo_archivos_mat: case-sensitive prefix
    V esperado_ext;  // llena_combo_materiales: prefix in lower or upper case
  };
  // "ALL" lifts the prefix filter, and an excluded text counts anywhere in the name: with {"25",
  // "S2"}, HA-25 and S275 drop out and HA-30 remains.
  const std::vector<Caso> casos = {
      {"HA", {}, {"HA-25", "HA-30"}, {"HA-25", "HA-30"}},
      {"ha", {}, {}, {"HA-25", "HA-30"}},
      {"ALL", {"HA"}, {"S275"}, {"S275"}},
      {"ALL", {"25", "S2"}, {"HA-30"}, {"HA-30"}},
  };
  for (const Caso& c : casos) {
    ui::ComboBox mat, ext;
    mat.Items.Add("viejo");
    ext.Items.Add("viejo");
    llena_combo_archivos_mat(sistema(), mat, c.prefijo, c.excluidos, true);
    llena_combo_materiales(sistema(), ext, c.prefijo, "", c.excluidos, true);
    EXPECT_EQ(items(mat), c.esperado_mat) << c.prefijo;
    EXPECT_EQ(items(ext), c.esperado_ext) << c.prefijo;
    // The "ha" row expects an empty list, which has no first element to compare with.
    if (!c.esperado_mat.empty()) {
      EXPECT_EQ(mat.ItemIndex, 0);
      EXPECT_EQ(mat.Text, c.esperado_mat[0]);
    }
  }
  // Without vaciar the names are added to what the combo holds.
  ui::ComboBox c;
  c.Items.Add("viejo");
  llena_combo_archivos_mat(sistema(), c, "S", {}, false);
  EXPECT_EQ(items(c), (V{"viejo", "S275"}));
  // The text shown is the combo's first item, here the old one, not the first name added.
  EXPECT_EQ(c.Text, "viejo");
}

TEST_F(ListasSeccion, TextoMostradoYCarpetaSinArchivos) {
  ui::ComboBoxEx ext;
  llena_combo_materiales(sistema(), ext, "HA", "HA-30", {}, true);
  EXPECT_EQ(ext.Text, "HA-30");
  EXPECT_EQ(ext.ItemIndex, 1);

  // A folder without material files leaves the combos as they were.
  ui::ComboBox c;
  c.Items.Add("X");
  c.Text = "X";
  c.ItemIndex = 0;
  // All calls ask for emptying, yet the old item must survive: with no material file in the folder
  // the combo is not touched.
  llena_combo_archivos_mat(sistema("vacia"), c, "ALL", {}, true);
  llena_combo_materiales(sistema("vacia"), c, "ALL", "", {}, true);
  TSeccion s;
  s.materiales.carpeta = sistema("vacia");
  LlenaComboMateriales(s, c, "", true);
  EXPECT_EQ(items(c), V{"X"});
  EXPECT_EQ(c.Text, "X");

  // The plain list is emptied in any case.
  ui::Cadenas lista{"a", "b"};
  llena_lista_archivos(sistema("vacia"), "*.*", lista, {});
  EXPECT_EQ(lista.Count(), 0);
}

TEST_F(ListasSeccion, ListaDeArchivosYComboDeLaSeccion) {
  ui::Cadenas lista{"a"};
  llena_lista_archivos(sistema(), "*.MAT", lista, {"30"});
  EXPECT_EQ(lista.lineas(), (V{"HA-25", "S275"}));
  // The exclusion is tested against the name with its extension, although the listed names have
  // lost theirs; otherwise ".MAT" would drop nothing.
  llena_lista_archivos(sistema(), "*.*", lista, {".MAT"});
  EXPECT_EQ(lista.lineas(), V{"nota"});

  TSeccion s;
  s.materiales.carpeta = sistema() + "\\";
  ui::ComboBox c;
  LlenaComboMateriales(s, c, "HA", true);
  EXPECT_EQ(items(c), (V{"HA-25", "HA-30"}));
  // "ALL" is taken as a plain prefix that no file has. The combo does end up empty, since this
  // folder holds material files.
  LlenaComboMateriales(s, c, "ALL", true);  // no "ALL" filter here
  EXPECT_TRUE(items(c).empty());

  // One matching text is enough: "A-2" lies inside "HA-25".
  EXPECT_TRUE(contiene_texto_excluido("HA-25", {"X", "A-2"}));
  EXPECT_FALSE(contiene_texto_excluido("HA-25", {"", "ha"}));
}

TEST_F(ListasSeccion, SeccionesQueSeLeen) {
  namespace fs = std::filesystem;
  // SetUp already wrote a one-byte HA-30.MAT, and without overwrite_existing copy_file would fail
  // on it.
  for (const char* n : {"Mixta.sec", "HA-30.MAT", "S355.MAT", "B-500-S.MAT"})
    fs::copy_file(datos_seccion() / n, host(n), fs::copy_options::overwrite_existing);
  fs::copy_file(datos_seccion() / "Mixta.sec", host("Copia.SEC"));
  fs::copy_file(datos_seccion() / "Mixta.sec", host("Borrador.SEC"));

  TSeccion s;
  s.carpeta_seccion = sistema() + "\\";
  s.materiales.carpeta = sistema() + "\\";
  ui::ComboBox c;
  c.Items.Add("viejo");
  // Both .sec and .SEC are found, and "Borr" removes Borrador.
  LlenaListaSecciones(s, c, {"Borr"}, true, "ALL");
  EXPECT_EQ(items(c), (V{"Copia", "Mixta"}));
  EXPECT_EQ(c.Text, "Copia");

  LlenaListaSecciones(s, c, {}, true, "Mix");
  EXPECT_EQ(items(c), V{"Mixta"});
}

TEST_F(ListasSeccion, VaciaDataset) {
  ui::DataSet ds;
  ds.FieldDefs.Add("Nombre", ui::TipoCampo::ftString);
  ds.CreateDataSet();
  vacia_dataset(ds);  // empty: nothing happens
  EXPECT_EQ(ds.RecordCount(), 0);
  for (const char* n : {"a", "b", "c"}) {
    ds.Append();
    ds.Fields[0].SetAsString(n);
    ds.Post();
  }
  // The cursor stands on the last record, so the emptying must also reach the records before it.
  ds.Last();
  vacia_dataset(ds);
  EXPECT_EQ(ds.RecordCount(), 0);

  ui::DataSet cerrado;
  // A data set that was never opened must be accepted and stay closed.
  vacia_dataset(cerrado);
  EXPECT_FALSE(cerrado.Active());
}

}  // namespace
