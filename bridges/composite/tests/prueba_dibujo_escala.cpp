// Drawing in model coordinates through the recording canvas of the window layer (texts 7 pixels a
// character and 11 high at the default font, so half widths and heights are worked by hand), the
// listing margin and separator, and the packer of twelve codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/composite/dibujo_escala.hpp"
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
