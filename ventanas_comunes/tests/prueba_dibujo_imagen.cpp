// Drawing on images in world units: the mapping and what each routine puts in the display list.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ventanas_comunes/dibujo_imagen.hpp"
#include "ui/lienzo.hpp"

namespace {

using ui::Orden;
using ui::Punto;

// A 400 x 200 image fitted to the world window 0..10 x 0..5 with a margin of 0.15.
class DibujoImagen : public ::testing::Test {
 protected:
  void SetUp() override {
    imagen_.Width = 400;
    imagen_.Height = 200;
    ajusta_escala_imagen(imagen_, s_, ox_, 0, 10, 0, 5, oy_, 0.15);
  }
  const std::vector<ui::Trazo>& trazos() { return imagen_.Canvas()->trazos(); }
  // The pixels of a run of MoveTo/LineTo entries starting at entry `desde`.
  std::vector<Punto> recorrido(std::size_t desde, std::size_t cuantos) {
    std::vector<Punto> puntos;
    for (std::size_t i = desde; i < desde + cuantos; ++i) {
      const ui::Trazo& t = trazos().at(i);
      EXPECT_EQ(t.orden, i == desde ? Orden::MoveTo : Orden::LineTo) << "entrada " << i;
      puntos.push_back(t.puntos.back());
    }
    return puntos;
  }
  ui::Image imagen_;
  double s_ = 0, ox_ = 0, oy_ = 0;
};

TEST_F(DibujoImagen, AjusteDeEscalaYConversiones) {
  EXPECT_DOUBLE_EQ(s_, 28);
  EXPECT_DOUBLE_EQ(ox_, 60);
  EXPECT_DOUBLE_EQ(oy_, 30);
  int c = 0, f = 0;
  convierte_a_pixeles(c, f, 10, 5, s_, ox_, oy_);
  EXPECT_EQ(c, 340);
  EXPECT_EQ(f, 170);
  double x = -1, y = -1;
  convierte_a_mundo(x, y, 340, 170, s_, ox_, oy_);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 5);
  convierte_a_mundo(x, y, 340, 170, 0, ox_, oy_);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  convierte_a_mundo(x, y, 340, 170, 1e-7, ox_, oy_);
  EXPECT_EQ(x, 0);

  // Halves go to the even pixel, as the platform rounds.
  convierte_a_pixeles(c, f, 0.5, 1.5, 1, 0, 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(f, 2);
}

TEST_F(DibujoImagen, UnRangoNuloCuentaComoUno) {
  double s = 0, ox = 0, oy = 0;
  // x range 0 (counts 1): 400/1 against 200/5, the smaller wins.
  ajusta_escala_imagen(imagen_, s, ox, 3, 3, 0, 5, oy, 0.15);
  EXPECT_DOUBLE_EQ(s, 28);
  EXPECT_DOUBLE_EQ(ox, 200 - 28 * 3);
  // Both ranges 0: 200/1 wins; the world point lands in the centre.
  ajusta_escala_imagen(imagen_, s, ox, 3, 3, 7, 7, oy, 0);
  EXPECT_DOUBLE_EQ(s, 200);
  int c = 0, f = 0;
  convierte_a_pixeles(c, f, 3, 7, s, ox, oy);
  EXPECT_EQ(c, 200);
  EXPECT_EQ(f, 100);
}

TEST_F(DibujoImagen, MarcasCentradasALoLargoDeLaLinea) {
  struct Caso {
    double x1, x2;              // end point 1 and end point 2 on the row y = 0
    std::vector<int> columnas;  // tick columns in drawing order
    int sentido;                // rows the ticks go: +1 down, -1 up
  };
  const Caso casos[] = {
      {1, 0, {5, 35, 65, 95}, +1},
      {0, 1, {95, 65, 35, 5}, -1},
  };
  for (const Caso& c : casos) {
    ui::Image im;
    im.Width = 200;
    im.Height = 200;
    dibuja_linea_marcas_imagen(im, 100, 0, 100, 0.3, 0.1, 0.2, c.x1, 0, c.x2, 0);
    const auto& t = im.Canvas()->trazos();
    ASSERT_EQ(t.size(), 2u + 2 * c.columnas.size());
    EXPECT_EQ(t[1].puntos, (std::vector<Punto>{{int(c.x1 * 100), 100}, {int(c.x2 * 100), 100}}));
    for (std::size_t k = 0; k < c.columnas.size(); ++k) {
      const int largo = k % 2 == 0 ? 20 : 10;  // even ticks 0.2, odd ticks 0.1
      EXPECT_EQ(t[2 + 2 * k].puntos.back(), (Punto{c.columnas[k], 100})) << k;
      EXPECT_EQ(t[3 + 2 * k].puntos.back(), (Punto{c.columnas[k], 100 + c.sentido * largo})) << k;
    }
  }
}

TEST_F(DibujoImagen, MarcasSinLargoOSinEspaciadoSoloDibujanLaLinea) {
  dibuja_linea_marcas_imagen(imagen_, s_, ox_, oy_, 0.3, 0.1, 0.2, 2, 2, 2, 2);
  dibuja_linea_marcas_imagen(imagen_, s_, ox_, oy_, 0, 0.1, 0.2, 0, 0, 2, 2);
  dibuja_linea_marcas_imagen(imagen_, s_, ox_, oy_, -1, 0.1, 0.2, 0, 0, 2, 2);
  EXPECT_EQ(trazos().size(), 6u);
}

TEST_F(DibujoImagen, CirculoPequenoEsUnPixelNegro) {
  dibuja_circulo_imagen(imagen_, false, ui::EstiloBrocha::bsSolid, s_, ox_, oy_, 0.01, 10, 5);
  ASSERT_EQ(trazos().size(), 1u);
  EXPECT_EQ(trazos()[0].orden, Orden::Pixel);
  EXPECT_EQ(imagen_.Canvas()->Pixels(340, 170), ui::clBlack);
  EXPECT_EQ(imagen_.Canvas()->Pixels(341, 170), ui::clWhite);

  // Diameter 1: radius round(14) about the centre pixel, filled with the style in black.
  dibuja_circulo_imagen(imagen_, true, ui::EstiloBrocha::bsCross, s_, ox_, oy_, 1, 5, 2.5);
  const ui::Trazo& e = trazos().back();
  EXPECT_EQ(e.orden, Orden::Ellipse);
  EXPECT_EQ(e.puntos, (std::vector<Punto>{{186, 86}, {214, 114}}));
  EXPECT_EQ(e.brocha, (ui::Brocha{ui::clBlack, ui::EstiloBrocha::bsCross}));
}

TEST_F(DibujoImagen, RectanguloRellenoYContorno) {
  dibuja_rectangulo_imagen(imagen_, true, ui::EstiloBrocha::bsBDiagonal, s_, ox_, oy_, 2, 1, 5,
                           2.5);
  ASSERT_EQ(trazos().size(), 6u);
  EXPECT_EQ(trazos()[0].orden, Orden::FillRect);
  EXPECT_EQ(trazos()[0].puntos, (std::vector<Punto>{{172, 86}, {228, 114}}));
  EXPECT_EQ(trazos()[0].brocha, (ui::Brocha{ui::clBlack, ui::EstiloBrocha::bsBDiagonal}));
  EXPECT_EQ(recorrido(1, 5),
            (std::vector<Punto>{{172, 86}, {228, 86}, {228, 114}, {172, 114}, {172, 86}}));
  EXPECT_EQ(imagen_.Canvas()->Brush.Color, ui::clBlack);

  imagen_.Canvas()->Brush.Color = ui::clRed;
  dibuja_rectangulo_imagen(imagen_, false, ui::EstiloBrocha::bsCross, s_, ox_, oy_, 2, 1, 5, 2.5);
  EXPECT_EQ(trazos()[6].brocha.Color, ui::clRed);  // filled with the brush in force
  EXPECT_EQ(imagen_.Canvas()->Brush.Color, ui::clWhite);
}

TEST_F(DibujoImagen, MuellesEnXEnYYDeGiro) {
  ui::Image im;
  im.Width = im.Height = 300;
  // s = 1: world units are pixels. Width 60, height 40 about (100, 100).
  dibuja_muelle_imagen(im, false, ui::EstiloBrocha::bsSolid, 'x', 1, 0, 0, 60, 40, 100, 100);
  const std::vector<Punto> en_x{{70, 100}, {80, 110},  {90, 90}, {100, 110},
                                {110, 90}, {120, 110}, {130, 90}};
  const auto& t = im.Canvas()->trazos();
  ASSERT_EQ(t.size(), 7u);
  std::vector<Punto> leidos;
  for (const ui::Trazo& e : t) leidos.push_back(e.puntos.back());
  EXPECT_EQ(leidos, en_x);

  // "Y": the same points turned by -pi/2 about the centre.
  ui::Image im_y;
  im_y.Width = im_y.Height = 300;
  dibuja_muelle_imagen(im_y, false, ui::EstiloBrocha::bsSolid, 'Y', 1, 0, 0, 60, 40, 100, 100);
  leidos.clear();
  for (const ui::Trazo& e : im_y.Canvas()->trazos()) leidos.push_back(e.puntos.back());
  EXPECT_EQ(leidos,
            (std::vector<Punto>{
                {100, 70}, {90, 80}, {110, 90}, {90, 100}, {110, 110}, {90, 120}, {110, 130}}));
  EXPECT_EQ(im_y.Canvas()->Brush.Color, ui::clWhite);

  // "T" filled: the rectangle in black, then a spiral of 30 points (29 lines).
  ui::Image im_t;
  im_t.Width = im_t.Height = 300;
  dibuja_muelle_imagen(im_t, true, ui::EstiloBrocha::bsSolid, 't', 1, 0, 0, 35, 20, 100, 100);
  const auto& tt = im_t.Canvas()->trazos();
  ASSERT_EQ(tt.size(), 31u);
  EXPECT_EQ(tt[0].orden, Orden::FillRect);
  EXPECT_EQ(tt[0].brocha.Color, ui::clBlack);
  // i = 1: t = pi/10; i = 30: t = 3 pi, radius 10 e^(0.3 pi).
  const double t1 = std::numbers::pi / 10;
  EXPECT_EQ(tt[1].puntos.back(),
            (Punto{int(std::lround(100 + 10 * std::cos(t1) * std::exp(0.1 * t1))),
                   int(std::lround(100 + 10 * std::sin(t1) * std::exp(0.1 * t1)))}));
  EXPECT_EQ(tt[30].puntos.back(),
            (Punto{int(std::lround(100 - 10 * std::exp(0.3 * std::numbers::pi))), 100}));

  // Another letter draws nothing.
  ui::Image im_z;
  im_z.Width = im_z.Height = 10;
  dibuja_muelle_imagen(im_z, false, ui::EstiloBrocha::bsSolid, 'Z', 1, 0, 0, 6, 4, 5, 5);
  EXPECT_TRUE(im_z.Canvas()->trazos().empty());
}

TEST_F(DibujoImagen, ArcosConSuCuadradoYSusExtremos) {
  dibuja_arco_imagen(imagen_, 5, 2.5, 1, 0, std::numbers::pi / 2, s_, ox_, oy_);
  ASSERT_EQ(trazos().size(), 1u);
  EXPECT_EQ(trazos()[0].orden, Orden::Arc);
  EXPECT_EQ(trazos()[0].puntos,
            (std::vector<Punto>{{172, 72}, {228, 128}, {228, 100}, {200, 128}}));
  EXPECT_EQ(trazos()[0].sentido_arco, ui::AD_COUNTERCLOCKWISE);
}

TEST_F(DibujoImagen, ArcoOrientadoUsaSuColorYSentidoSoloParaEseArco) {
  ui::Canvas& lienzo = *imagen_.Canvas();
  lienzo.Pen.Color = ui::clGreen;
  // Angles 0 and 90 degrees: (6, 2) and (5, 1), 90 measured upwards on the screen.
  dibuja_arco_orientado_imagen(imagen_, 5, 2, ui::AD_CLOCKWISE, 255, s_, ox_, oy_, 0, 90, 1);
  // -270 is 90 (modulo keeps the sign, so it takes the general formula) and 450 is 90.
  dibuja_arco_orientado_imagen(imagen_, 5, 2, ui::AD_COUNTERCLOCKWISE, 0, s_, ox_, oy_, 450, -270,
                               1);
  ASSERT_EQ(trazos().size(), 2u);
  EXPECT_EQ(trazos()[0].puntos, (std::vector<Punto>{{172, 58}, {228, 114}, {228, 86}, {200, 58}}));
  EXPECT_EQ(trazos()[0].pluma.Color, 255);
  EXPECT_EQ(trazos()[0].sentido_arco, ui::AD_CLOCKWISE);
  EXPECT_EQ(trazos()[1].puntos, (std::vector<Punto>{{172, 58}, {228, 114}, {200, 58}, {200, 58}}));
  EXPECT_EQ(trazos()[1].pluma.Color, ui::clGreen);
  EXPECT_EQ(trazos()[1].sentido_arco, ui::AD_COUNTERCLOCKWISE);
  EXPECT_EQ(lienzo.Pen.Color, ui::clGreen);
  EXPECT_EQ(lienzo.ArcDirection(), ui::AD_COUNTERCLOCKWISE);

  double x = 0, y = 0;
  punto_en_circunferencia(0, 0, 2, 270, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 2);
  punto_en_circunferencia(0, 0, 2, 540, x, y);
  EXPECT_EQ(x, -2);
  EXPECT_EQ(y, 0);
}

TEST_F(DibujoImagen, TextoCentradoEnVerticalSobreElPunto) {
  escribe_texto_imagen(imagen_, "Apoyo", 10, 5, s_, ox_, oy_);
  ASSERT_EQ(trazos().size(), 1u);
  EXPECT_EQ(trazos()[0].orden, Orden::TextOut);
  EXPECT_EQ(trazos()[0].texto, "Apoyo");
  // 8 points is a height of -11 pixels: the row goes up 5.
  EXPECT_EQ(trazos()[0].puntos.front(), (Punto{340, 165}));
}

TEST_F(DibujoImagen, BorrarYPintarDeBlanco) {
  borra_imagen(imagen_);
  EXPECT_EQ(trazos().back().orden, Orden::Rectangle);
  EXPECT_EQ(trazos().back().puntos, (std::vector<Punto>{{0, 0}, {400, 200}}));

  imagen_.Canvas()->SetPixel(3, 3, ui::clRed);
  ui::Canvas* c = pinta_blanco_imagen(imagen_);
  EXPECT_EQ(c, imagen_.Canvas());
  EXPECT_EQ(c->CopyMode, ui::cmSrcCopy);
  EXPECT_EQ(c->Pixels(3, 3), ui::clWhite);
  const ui::Trazo& t = c->trazos().back();
  EXPECT_EQ(t.orden, Orden::CopyRect);
  EXPECT_EQ(t.modo_copia, ui::cmWhiteness);
  EXPECT_EQ(t.puntos.front(), (Punto{0, 0}));
  EXPECT_EQ(t.puntos[1], (Punto{400, 200}));

  c->SetPixel(4, 4, ui::clRed);
  EXPECT_EQ(limpia_lienzo_imagen(imagen_)->Pixels(4, 4), ui::clWhite);
}

}  // namespace
