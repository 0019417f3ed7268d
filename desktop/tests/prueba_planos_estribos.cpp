// The abutment data window on screen after `golt planos` and the menu's "Ver  Datos": a page of
// grids holding a few values, photographed not blank, with no caption cut; then the auxiliary
// files window. The pictures are saved in the test's folder.

#include <filesystem>
#include <string>

#include "desktop/tests/ayuda_planos_escritorio.hpp"
#include "drawings/abutments/ventanas/archivos_estribos_ventana.hpp"
#include "drawings/abutments/ventanas/datos_estribos_ventana.hpp"

namespace {

class PlanosEstribos : public prueba::EscritorioPlanos {};

TEST_F(PlanosEstribos, LaVentanaDeDatosSeFotografia) {
  ASSERT_TRUE(abre_menu_planos());
  ASSERT_NE(form_secc_bmp, nullptr);
  Tform_secc_bmp& v = *form_secc_bmp;
  v.pon_celda("StringGrid1", 1, 1, "EC1");
  v.pon_celda("StringGrid1", 1, 2, "1");
  v.pon_celda("StringGrid1", 1, 3, "DIR");
  v.pon_celda("StringGrid3", 1, 1, "ALE");
  FormMenu->RadioGroup[8]->elige(4);
  esc().pasa();
  EXPECT_TRUE(v.StringGrid1->Showing());
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(v, carpeta / "datos_estribos.png"));
  for (int i = 0; i < v.TabbedNotebook2->PageCount(); ++i) {
    v.TabbedNotebook2->elige(i);
    esc().pasa();
    EXPECT_EQ(prueba::textos_recortados(*v.TabbedNotebook2->Pages(i)), std::vector<std::string>{})
        << v.TabbedNotebook2->Pages(i)->Caption;
  }

  FormMenu->RadioGroup[8]->elige(5);
  esc().pasa();
  ASSERT_NE(QVpdForm3, nullptr);
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*QVpdForm3, carpeta / "archivos_estribos.png"));
  EXPECT_EQ(prueba::textos_recortados(*QVpdForm3), std::vector<std::string>{});
}

}  // namespace
