// The plate-part table of the ULS checks, filled and updated from a welded I section in memory:
// bottom flange, web, top flange (h 400, b 200, tf 10, tw 6 mm, S355, thin plates) and a solid
// part that is neither plate nor steel. Without a national-parameter file eta is 1.2; the web
// (hw/tw = 380/6, a = 0: k_tau 5.34) has lambda_w = 0.90035 > 0.83/1.2, so chi_w = 0.83 / 0.90035
// = 0.922. Interface texts are numbered "t<n>": 98 web, 99 flange, 245 tube.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/secciones/tabla_chapas.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/dataset.hpp"

namespace {

// The limit the handbook passes: a plate steeper than 45 degrees is a web.
constexpr double kAnguloAlmas = app::kAnguloAlmaTablaChapas;

const std::vector<std::string> kCampos = {"Parte", "Tipo",     "hw [mm]", "tw [mm]", "bf [mm]",
                                          "hf [mm]", "Material", "eta_",    "ksi,W"};

class TablaChapas : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(250, "t");
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = new TSeccion;
    // Each outline starts along its long side: the web downwards, the flanges towards +y.
    prueba_secciones::SeccionI i;
    i.lado_largo = true;
    i.maciza = "H25";
    prueba_secciones::anade_i_soldada(*app::SeccionPrincipal, i);
    app::define_campos_tabla_chapas(tabla);
  }
  void TearDown() override {
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = nullptr;
    PruebaApp::TearDown();
  }

  ui::DataSet tabla;
};

TEST_F(TablaChapas, LlenaLaTablaDeUnaSeccionEnIArmadaConSusTiposYDimensiones) {
  unsigned char reconstruir = 1;
  app::llena_tabla_chapas(tabla, reconstruir, kAnguloAlmas, 0.0);
  EXPECT_EQ(reconstruir, 0);
  EXPECT_EQ(prueba_app::filas(tabla, kCampos),
            (std::vector<std::string>{"1|t99|-|-|200.0|10.0|S355|-|-",
                                      "2|t98|380.0|6.0|-|-|S355|1.20|0.922",
                                      "3|t99|-|-|200.0|10.0|S355|-|-",
                                      "4|-|-|-|-|-|S355|-|-"}));
  // A compact web is not reduced.
  app::SeccionPrincipal->datos.partes[2].chapa_compacta = true;
  reconstruir = 1;
  app::llena_tabla_chapas(tabla, reconstruir, kAnguloAlmas, 0.0);
  tabla.SetRecNo(2);
  EXPECT_EQ(tabla.FieldByName("ksi,W").AsString(), "1.000");
  EXPECT_EQ(tabla.RecordCount(), 4);
}

TEST_F(TablaChapas, ActualizaAplicaElTipoElegidoYRecortaLosRegistrosSobrantes) {
  unsigned char reconstruir = 1;
  app::actualiza_tabla_chapas(tabla, reconstruir, 0.0);
  EXPECT_EQ(reconstruir, 0);
  ASSERT_EQ(tabla.RecordCount(), 4);
  // The user makes the bottom flange a web, the web a tube, the top flange "other" and the solid
  // part a web (it has no plate dimensions: its chi_w is not computed from sentinel sizes).
  const char* tipos[] = {"t98", "t245", "otro", "t98"};
  for (int i = 0; i < 4; ++i) {
    tabla.SetRecNo(i + 1);
    tabla.Edit();
    tabla.FieldByName("Tipo").SetAsString(tipos[i]);
    tabla.Post();
  }
  TSeccion& s = *app::SeccionPrincipal;
  s.datos.partes[2].chapa_b1 = 0.38;
  app::actualiza_tabla_chapas(tabla, reconstruir, 0.0);
  // Bottom flange as a web: hw 200, tw 10, lambda_w = 0.76 sqrt(355 / (5.34 190000 / 400))
  // = 0.28446 -> eta.
  EXPECT_EQ(prueba_app::filas(tabla, kCampos),
            (std::vector<std::string>{"1|t98|200.0|10.0|-|-|S355|1.20|1.200",
                                      "2|t245|380.0|12.0|-|-|S355|1.20|0.922",
                                      "3|otro|-|-|-|-|S355|-|-",
                                      "4|t98|-|-|-|-|S355|-|-"}));
  EXPECT_EQ(s.datos.partes[1].tipo_secundario, u'A');
  EXPECT_EQ(s.datos.partes[2].tipo_secundario, u'T');
  EXPECT_EQ(s.datos.partes[3].tipo_secundario, u'N');
  EXPECT_NE(s.datos.partes[4].tipo_secundario, u'A');

  // A section with fewer parts: the surplus records go.
  s.datos.num_partes = 2;
  app::actualiza_tabla_chapas(tabla, reconstruir, 0.0);
  EXPECT_EQ(tabla.RecordCount(), 2);
  s.datos.num_partes = 1;
  reconstruir = 1;
  app::actualiza_tabla_chapas(tabla, reconstruir, 0.0);
  EXPECT_EQ(prueba_app::filas(tabla, {"Parte"}), (std::vector<std::string>{"1"}));
}

}  // namespace
