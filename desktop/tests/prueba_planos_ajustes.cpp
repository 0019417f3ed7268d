// The DXF settings window on screen (offscreen): created as the drawing suite creates it, a
// settings file in its folder loaded at creation, unlocked through its warning and shown on the
// LAYER page; its captions fit their controls and a picture of the window is not blank.

#include <filesystem>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"

namespace {

class PlanosAjustes : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    form_dxf_properties = nullptr;
    reinicia_ajustes_dxf();
    reinicia_carpeta_actual();
  }
};

TEST_F(PlanosAjustes, LaPaginaDeCapasSeFotografia) {
  TAjustesDXF a;
  a.FijaTexto("Edit181", "CONTORNO_0");
  a.FijaTexto("Edit375", "EJES");
  a.Guarda(ruta_sistema(carpeta / "formato.had"));
  fija_carpeta_actual(ruta_sistema(carpeta));

  esc().accion([&] { ui::Application().CreateForm(form_dxf_properties); });
  ASSERT_NE(form_dxf_properties, nullptr);
  Tform_dxf_properties* v = form_dxf_properties;
  ui::servicios_registrados().respuestas.push_back(ui::mrOk);
  esc().accion([&] {
    v->Show();
    v->BitBtn4->Click();
    v->TabbedNotebook1->SetActivePageIndex(6);  // "LAYER"
  });
  esc().pasa();
  ASSERT_EQ(v->TabbedNotebook1->ActivePage()->Caption, "LAYER");
  EXPECT_TRUE(v->TabbedNotebook1->Enabled);
  EXPECT_EQ(v->CampoEdit("Edit375")->Text, "EJES");
  EXPECT_EQ(prueba::textos_recortados(*v), std::vector<std::string>{});
  // Every other page's captions fit too; the LAYER page is photographed.
  for (int i = 0; i < v->TabbedNotebook1->PageCount(); ++i) {
    esc().accion([&] { v->TabbedNotebook1->SetActivePageIndex(i); });
    esc().pasa();
    EXPECT_EQ(prueba::textos_recortados(*v), std::vector<std::string>{})
        << v->TabbedNotebook1->Pages(i)->Caption;
  }
  esc().accion([&] { v->TabbedNotebook1->SetActivePageIndex(6); });
  esc().pasa();

  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*v, carpeta / "planos_ajustes.png"));
}

}  // namespace
