// Call-outs of the pile cap's bars over support 2's piles (2 along the front view 3.00 apart,
// 3 along the side view 2.50 apart, diameter 1.00) in a cap from x = 0 to 8 standing on y = 0,
// cover 0.05: edge margin 2.00 in the front view, 1.00 in the side view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "drawings/piers/rotulos_encepado_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

class PruebaRotulosEncepadoPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
    crea_intermedios_pilas();
    gsc.tipo = 1;
    gsc.textos_encepado[1] = "4í25";       // faces of the piles, front
    gsc.textos_encepado[2] = "3í20";       // faces of the piles, side
    gsc.textos_encepado[3] = "í16a0.20";   // between the piles, front
    gsc.textos_encepado[4] = "í12a0.25";   // between the piles, side
    gsc.textos_encepado[5] = "í10a0.30";   // vertical bars
    gsc.enteros_encepado[1] = 3;
    gsc.enteros_encepado[2] = 0;
    gsc.enteros_encepado[3] = 4;
  }

  template <class Dibujo>
  std::vector<std::string> dibuja(Dibujo d) {
    auto lineas = lineas_guion_pilas(sistema("enc"), host("enc.cdl"), [&](TArchivoTexto& f) {
      Reg_AtribDXF a;
      inicializa_atributos_pilas(a);
      d(f, a);
      EXPECT_DOUBLE_EQ(a.Radio, 0.0);  // the radius is left as found
    });
    for (auto& l : lineas) l = cp1252_a_utf8(l);
    return lineas;
  }

  RegistroGSC gsc;
};

int cuenta_encepado_prueba(const std::vector<std::string>& lineas, const std::string& inicio,
                           const std::string& contiene = "") {
  int n = 0;
  for (const auto& l : lineas)
    if (l.rfind(inicio, 0) == 0 && l.find(contiene) != std::string::npos) ++n;
  return n;
}

}  // namespace

// Bottom bars: one call-out per pile and one at the far edge; the view picks the pile count and
// spacing and the label.
TEST_F(PruebaRotulosEncepadoPilas, BarrasInferioresPorVista) {
  auto l = dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
    rotula_pilotes_frontal_pilas(f, a, 5, gsc, 2, 0.0, 8.0, 0.0, "FRONTAL", 0.05);
  });
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE ", ",0.0300,"), 4);
  for (const char* x : {"1.9500", "3.0500", "4.9500", "6.0500"})
    EXPECT_EQ(cuenta_encepado_prueba(l, std::string("CIRCLE ") + x + ",0.0800,"), 1) << x;
  EXPECT_EQ(cuenta_encepado_prueba(l, "TEXT ", "\"í16a0.20\""), 3);
  EXPECT_EQ(cuenta_encepado_prueba(l, "TEXT ", "\"5\""), 3);

  l = dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
    rotula_pilotes_frontal_pilas(f, a, 5, gsc, 2, 0.0, 8.0, 0.0, "LATERAL", 0.05);
  });
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE ", ",0.0300,"), 6);
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE 0.9500,0.0800,"), 1);  // margin 1 less the cover
  EXPECT_EQ(cuenta_encepado_prueba(l, "TEXT ", "\"í12a0.25\""), 4);
}

// Bars at the pile faces: the further layers stack over the first (row 2 at 0.05 + 0.09 + 0.06);
// a layer count of 0 adds none.
TEST_F(PruebaRotulosEncepadoPilas, BarrasDeCarasDePilotes) {
  auto l = dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
    rotula_armadura_pilotes_pilas(f, a, 6, gsc, 2, 0.0, 8.0, 0.0, "FRONTAL", 0.05);
  });
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE ", ",0.0300,"), 12);
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE 2.0500,0.0800,"), 1);
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE 3.0000,0.0800,"), 1);
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE 2.0500,0.2000,"), 1);
  EXPECT_EQ(cuenta_encepado_prueba(l, "TEXT ", "\"4í25\""), 2);

  l = dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
    rotula_armadura_pilotes_pilas(f, a, 6, gsc, 2, 0.0, 8.0, 0.0, "LATERAL", 0.05);
  });
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE ", ",0.0300,"), 6);
  EXPECT_EQ(cuenta_encepado_prueba(l, "TEXT ", "\"3í20\""), 3);
}

// Vertical bars: one per gap between piles, from the cover up to the top less the cover, with
// the count, "C" and the label.
TEST_F(PruebaRotulosEncepadoPilas, BarrasVerticalesEntrePilotes) {
  auto l = dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
    rotula_cercos_pilotes_pilas(f, a, 8, gsc, 2, 0.0, 8.0, 0.0, 1.8, "FRONTAL", 0.05);
  });
  EXPECT_EQ(cuenta_encepado_prueba(l, "LINE 4.0000,0.0500,0.0000,4.0000,1.7500,"), 1);
  EXPECT_EQ(cuenta_encepado_prueba(l, "LINE 3.0500,0.9000,0.0000,4.9500,0.9000,"), 1);
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE 4.0000,0.9000,0.0000,0.0300,"), 1);
  EXPECT_EQ(cuenta_encepado_prueba(l, "TEXT ", "\"4Cí10a0.30\""), 1);
  EXPECT_EQ(cuenta_encepado_prueba(l, "TEXT ", "\"8\""), 1);

  l = dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
    rotula_cercos_pilotes_pilas(f, a, 8, gsc, 2, 0.0, 8.0, 0.0, 1.8, "LATERAL", 0.05);
  });
  EXPECT_EQ(cuenta_encepado_prueba(l, "CIRCLE ", ",0.0300,"), 2);
}
