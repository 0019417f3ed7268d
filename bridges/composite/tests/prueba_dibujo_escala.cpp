// Drawing in model coordinates through the recording canvas of the window layer (texts 7 pixels a
// character and 11 high at the default font, so half widths and heights are worked by hand), a
// composite section drawn upright, the listing margin and separator, and the packer of twelve
// codes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/lienzo.hpp"

namespace {

class pesos_DibujoEscala : public ::testing::Test {
 protected:
  void SetUp() override {
    imagen_.Width = 200;
    imagen_.Height = 100;
    // The model window 0..10 × 0..5 (undistorted on this image).
    calcula_escala_imagen(DesplazamientoX, DesplazamientoY, rango_x_, 0.0, 0.0, 10.0, 0.0,
                          rango_y_, relacion_, imagen_);
  }
  void TearDown() override { DesplazamientoX = DesplazamientoY = 0.0; }
  const std::vector<ui::Trazo>& pesos_trazos() { return imagen_.Canvas()->trazos(); }
  ui::Image imagen_;
  double rango_x_ = 0.0, rango_y_ = 0.0, relacion_ = 0.0;
};

TEST_F(pesos_DibujoEscala, LaVentanaDerivaElRangoQueFaltaDeLaFormaDeLaImagen) {
  struct Caso {
    double x_min, y_min, x_max, y_max;
    double rango_x, rango_y;
  };
  const Caso casos[] = {
      {0.0, 0.0, 10.0, 0.0, 10.0, 5.0},    // y derived: H/W = 0.5
      {-2.0, -1.0, 0.0, 4.0, 10.0, 5.0},   // x derived from y's extent
      {1.0, 2.0, 5.0, 10.0, 4.0, 8.0},     // both given: no aspect correction
      {-3.0, 0.0, 5.0, 0.0, 8.0, 4.0},     // negative minimum, y derived
  };
  for (const auto& c : casos) {
    double dx = 0.0, dy = 0.0, rx = 0.0, ry = 0.0, rel = 0.0;
    calcula_escala_imagen(dx, dy, rx, c.x_min, c.y_min, c.x_max, c.y_max, ry, rel, imagen_);
    EXPECT_DOUBLE_EQ(rx, c.rango_x) << c.x_min << " " << c.x_max;
    EXPECT_DOUBLE_EQ(ry, c.rango_y) << c.x_min << " " << c.x_max;
    EXPECT_DOUBLE_EQ(rel, c.rango_x / c.rango_y);
    EXPECT_DOUBLE_EQ(dx, -c.x_min);
    EXPECT_DOUBLE_EQ(dy, -c.y_min);
  }
}

TEST_F(pesos_DibujoEscala, ElTextoSeCentraEnVerticalYSeAlineaEnHorizontalSegunElCodigo) {
  // (5, 2.5) is pixel (100, 50); "ABCD" is 28 × 11: half width 14, half height 5.5 → 6.
  struct Caso {
    int alineacion;
    int x;
  };
  const Caso casos[] = {{2, 86}, {3, 114}, {1, 100}, {0, 100}};
  for (const auto& c : casos) {
    imagen_.Canvas()->borra();
    escribe_texto_escala("ABCD", c.alineacion, imagen_, 5.0, 2.5, rango_x_, rango_y_);
    ASSERT_EQ(pesos_trazos().size(), 1u) << c.alineacion;
    EXPECT_EQ(pesos_trazos()[0].orden, ui::Orden::TextOut);
    EXPECT_EQ(pesos_trazos()[0].texto, "ABCD");
    EXPECT_EQ(pesos_trazos()[0].puntos[0], (ui::Punto{c.x, 44})) << c.alineacion;
  }
}

TEST_F(pesos_DibujoEscala, SoloLosBordesDerechoYSuperiorImpidenEscribir) {
  struct Caso {
    double x, y;
    bool dibujado;
  };
  const Caso casos[] = {
      {10.0, 1.0, false},  // on the right edge
      {9.99, 1.0, true},
      {5.0, 5.0, false},   // on the top edge
      {5.0, 6.0, false},
      {-1.0, 1.0, true},   // left and bottom are not tested
      {5.0, -1.0, true},
  };
  for (const auto& c : casos) {
    imagen_.Canvas()->borra();
    escribe_texto_escala("t", 0, imagen_, c.x, c.y, rango_x_, rango_y_);
    EXPECT_EQ(!pesos_trazos().empty(), c.dibujado) << c.x << ", " << c.y;
  }
}

TEST_F(pesos_DibujoEscala, LaLineaVaDePixelAPixelConYHaciaArriba) {
  // A window with an offset: x from -2, y from -1.
  calcula_escala_imagen(DesplazamientoX, DesplazamientoY, rango_x_, -2.0, -1.0, 8.0, 0.0,
                        rango_y_, relacion_, imagen_);
  dibuja_linea_escala(imagen_, -2.0, -1.0, 3.0, 1.5, rango_x_, rango_y_);
  ASSERT_EQ(pesos_trazos().size(), 2u);
  EXPECT_EQ(pesos_trazos()[0].orden, ui::Orden::MoveTo);
  EXPECT_EQ(pesos_trazos()[0].puntos.back(), (ui::Punto{0, 100}));
  EXPECT_EQ(pesos_trazos()[1].orden, ui::Orden::LineTo);
  EXPECT_EQ(pesos_trazos()[1].puntos.back(), (ui::Punto{100, 50}));
}

// A section drawn with its properties (the tools' viewer): a slab 100 wide and 20 deep over a
// plate down to depth 100, and a reinforcement layer of 12 bars at depth 5. The window
// x −50 .. 110, y −150 .. 10 (depths drawn at −depth) on the 200 × 100 image: x 0 on column 62.5
// (62, halves to even), depth 0 on row 6.25, depth 100 on row 68.75, the top fibre highest; the
// layer one line on row 9.375 across the slab (x 2 .. 98, columns 65 .. 185), not a band 12 deep.
TEST_F(pesos_DibujoEscala, LaSeccionSeDibujaDerechaYLaCapaEnSuNivel) {
  parte_mixta losa;
  losa.tipo = "HO";
  losa.ancho = losa.b1 = 100.0;
  losa.altura = losa.e1 = losa.e2 = losa.e3 = 20.0;
  parte_mixta chapa;
  chapa.tipo = "AE";
  chapa.ancho = 10.0;
  chapa.altura = 80.0;
  chapa.cota = 20.0;
  chapa.desplazamiento = 45.0;
  parte_mixta capa;
  capa.tipo = "RP";
  capa.ancho = 3.0;
  capa.altura = 12.0;
  capa.cota = 5.0;
  seccion_mixta s;
  s.n_partes = 3;
  s.partes[1] = losa;
  s.partes[2] = chapa;
  s.partes[3] = capa;
  for (int i = 1; i <= 3; ++i) s.activa[i] = 1;
  dibuja_seccion_mixta_propiedades(s, imagen_, 24.0, 40.0, nullptr);
  std::vector<std::pair<ui::Punto, ui::Punto>> lineas;
  ui::Punto desde{};
  for (const ui::Trazo& t : pesos_trazos()) {
    if (t.orden == ui::Orden::MoveTo) desde = t.puntos.back();
    if (t.orden == ui::Orden::LineTo) lineas.push_back({desde, t.puntos.back()});
  }
  ASSERT_EQ(lineas.size(), 7u + 4u + 1u);
  EXPECT_EQ(lineas[0], (std::pair{ui::Punto{62, 6}, ui::Punto{188, 6}}));  // the slab's top
  EXPECT_EQ(lineas[7 + 2].first.Y, 69);                                    // the plate's foot
  EXPECT_EQ(lineas.back(), (std::pair{ui::Punto{65, 9}, ui::Punto{185, 9}}));
}

class pesos_ListadoMixta : public PruebaConCarpeta {};

TEST_F(pesos_ListadoMixta, SangriaDeCincoBlancosYSeparadorDe74Subrayados) {
  TArchivoTexto f;
  f.asigna(sistema("l.txt"));
  ASSERT_TRUE(f.crea());
  escribe_sangria_zevu(f);
  f.escribe_linea("x");
  escribe_separador_zevu(f);
  f.cierra();
  EXPECT_EQ(lee_bytes("l.txt"), "     x\r\n" + std::string(74, '_') + "\r\n");
}

TEST(pesos_Vector12, CadaCodigoVaASuPosicionYFueraDe0a255EsErrorDeRango) {
  TVector12 v;
  asigna_vector_12(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255, v);
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(v[k], k - 1);
  EXPECT_EQ(v[12], 255);
  EXPECT_THROW(asigna_vector_12(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 256, v), ErrorRango);
  EXPECT_THROW(asigna_vector_12(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, v), ErrorRango);
}

}  // namespace
