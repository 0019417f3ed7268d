// The side-wall program's windows on screen after `golt planos` and the menu's "Geometría y
// Armado de Muros" entries: the help window with its picture and the DXF file list, each
// photographed not blank, with no caption cut. The pictures are saved in the test's folder.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "desktop/tests/ayuda_planos_escritorio.hpp"
#include "drawings/side_walls/ventanas/archivos_dxf_muros_ventana.hpp"
#include "drawings/side_walls/ventanas/ayuda_muros_ventana.hpp"

namespace {

class PlanosMuros : public prueba::EscritorioPlanos {};

TEST_F(PlanosMuros, LaAyudaYLaListaDeDibujosSeFotografian) {
  ASSERT_TRUE(abre_menu_planos());

  FormMenu->RadioGroup[9]->elige(7);
  esc().pasa();
  ASSERT_NE(FormMuro, nullptr);
  EXPECT_TRUE(FormMuro->Image1->Showing());
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*FormMuro, carpeta / "ayuda_muros.png"));
  EXPECT_EQ(prueba::textos_recortados(*FormMuro), std::vector<std::string>{});
  FormMuro->Button1->Click();
  esc().pasa();

  for (const char* n : {"obra1izq.dxf", "obra1izq2d.dxf"}) std::ofstream(carpeta / n) << "0\n";
  CarpetaTrabajoPlanos = ruta_sistema(carpeta);
  FormMenu->RadioGroup[9]->elige(6);
  esc().pasa();
  ASSERT_NE(QVpdForm7, nullptr);
  EXPECT_EQ(QVpdForm7->FileListBox1->Items.Count(), 2);
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*QVpdForm7, carpeta / "lista_dxf_muros.png"));
  EXPECT_EQ(prueba::textos_recortados(*QVpdForm7), std::vector<std::string>{});
}

}  // namespace
