// The CDL translator's windows on screen (offscreen): created as the drawing suite creates them,
// a script chosen in the dialog listed in the memo and translated; both windows' captions fit
// their controls and pictures of them are not blank.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "drawings/shell/ventanas/traductor_cdl_ventana.hpp"

namespace {

class PlanosTraductor : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    CDLToDXFForm1 = nullptr;
    CDLToDXFForm2 = nullptr;
  }
};

TEST_F(PlanosTraductor, LasDosVentanasSeFotografian) {
  std::ofstream(carpeta / "plano.cdl", std::ios::binary)
      << "LINE 0,0,0,10,5,0,2,1,3,0,0,0,0\r\nTEXT 1,1,`Pila 1, alzado`,0,2.5,0,0,4,7,0,0,0,0\r\n";
  esc().accion([&] {
    ui::Application().CreateForm(CDLToDXFForm1);
    ui::Application().CreateForm(CDLToDXFForm2);
  });
  ASSERT_NE(CDLToDXFForm1, nullptr);
  ASSERT_NE(CDLToDXFForm2, nullptr);
  TCDLToDXFForm1* v = CDLToDXFForm1;
  ui::servicios_registrados().archivos.push_back(ruta_sistema(carpeta / "plano.cdl"));
  esc().accion([&] {
    v->Show();
    v->BitBtn1->Click();
  });
  esc().pasa();
  ASSERT_EQ(v->Memo1->Lines.Count(), 1);
  EXPECT_EQ(prueba::textos_recortados(*v), std::vector<std::string>{});
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*v, carpeta / "planos_traductor.png"));

  esc().accion([&] { v->Button1->Click(); });
  esc().pasa();
  TCDLToDXFForm2* r = CDLToDXFForm2;
  ASSERT_TRUE(r->Visible);
  // The result names the drawing written, in host form.
  EXPECT_EQ(r->Label1->Caption,
            std::string(kTraduccionCorrecta) + ": " + (carpeta / "plano.dxf").string());
  EXPECT_TRUE(std::filesystem::exists(carpeta / "plano.dxf"));
  EXPECT_EQ(prueba::textos_recortados(*r), std::vector<std::string>{});
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*r, carpeta / "planos_traductor_resultado.png"));
}

}  // namespace
