// The lists of the hypothesis (".HIP") and project (".CPA") files of a folder in the name boxes of
// the beam-bridge window: sorted names without their extension in any letter case, folders left
// out, the box untouched when nothing is found.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bridges/beam/ventanas/listas_archivos_vigas.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/controles.hpp"

using namespace bridges::beam;

namespace {

using ListasArchivos = PruebaConCarpeta;

TEST_F(ListasArchivos, ListasDeHipotesisYProyectos) {
  for (const char* n : {"2.1.hip", "1.1.HIP", "B.Hip", "obra.CPA", "nota.txt"})
    escribe_bytes(std::string("DATOS/") + n, "");
  std::filesystem::create_directories(host("DATOS/carpeta.HIP"));
  escribe_bytes("vacia/x.txt", "");

  ui::ComboBox caja;
  caja.Items.Add("viejo");
  caja.Text = "viejo";
  lista_hipotesis_en_combo(sistema("vacia") + "\\", caja, true, "");
  EXPECT_EQ(caja.Items.Count(), 1);  // nothing found: the box as it was
  EXPECT_EQ(caja.Text, "viejo");

  lista_hipotesis_en_combo(sistema("DATOS") + "\\", caja, false, "2.1");
  ASSERT_EQ(caja.Items.Count(), 4);
  EXPECT_EQ(caja.Items[1] + caja.Items[2] + caja.Items[3], "1.12.1B");
  EXPECT_EQ(caja.ItemIndex, 0);
  EXPECT_EQ(caja.Text, "2.1");

  lista_hipotesis_en_combo(sistema("DATOS") + "\\", caja, true, "");
  EXPECT_EQ(caja.Items.Count(), 3);
  EXPECT_EQ(caja.Text, "1.1");

  lista_proyectos_en_combo(sistema("DATOS") + "\\", caja, true, "");
  ASSERT_EQ(caja.Items.Count(), 1);
  EXPECT_EQ(caja.Text, "obra");
}

}  // namespace
