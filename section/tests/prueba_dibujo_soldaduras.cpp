// Weld pictures: seam symbols by view, numbers, the lateral situations and the stress diagrams.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "section/dibujo_soldaduras.hpp"
#include "ui/lienzo.hpp"

namespace {

int cuenta_ordenes(const ui::Canvas& c, ui::Orden orden) {
  return static_cast<int>(std::count_if(c.trazos().begin(), c.trazos().end(),
                                        [&](const ui::Trazo& t) { return t.orden == orden; }));
}

std::vector<const ui::Trazo*> de(const ui::Canvas& c, ui::Orden orden) {
  std::vector<const ui::Trazo*> r;
  for (const ui::Trazo& t : c.trazos())
    if (t.orden == orden) r.push_back(&t);
  return r;
}

void dimensiona_a_200(ui::Image& imagen) {
  imagen.Width = 200;
  imagen.Height = 200;
}

// One symmetric vertical seam of 100 mm at y = +-50 (gap 100), throat 5.
TSoldaduraFr frontal_simetrica() {
  TSoldaduraFr s;
  s.NumCordones = 1;
  s.Dimensiona();
  s.y0[0] = 50;
  s.yf[0] = 50;
  s.z0[0] = 0;
  s.zf[0] = 100;
  s.e[0] = 100;
  s.L[0] = 100;
  s.a[0] = 5;
  s.alpha[0] = 90;
  s.Simetria[0] = true;
  return s;
}

TEST(DibujoSoldaduras, FrontalSimetricaConNumero) {
  TSoldaduraFr s = frontal_simetrica();
  ui::Image imagen;
  dimensiona_a_200(imagen);
  DibujaSoldadura(s, imagen, true);
  const ui::Canvas& c = *imagen.Canvas();
  // Two seam symbols, each a line along the seam and its ticks, at the two sides of the picture.
  std::vector<int> columnas;
  for (const ui::Trazo* t : de(c, ui::Orden::LineTo))
    if (t->puntos[0].X == t->puntos[1].X) columnas.push_back(t->puntos[0].X);
  ASSERT_EQ(columnas.size(), 2u);
  EXPECT_EQ(columnas[0], 170);  // y = +50
  EXPECT_EQ(columnas[1], 30);   // y = -50
  EXPECT_GT(cuenta_ordenes(c, ui::Orden::LineTo), 2 * (100 / 5));
  const auto numeros = de(c, ui::Orden::TextOut);
  ASSERT_EQ(numeros.size(), 1u);
  EXPECT_EQ(numeros[0]->texto, "1");
  EXPECT_EQ(numeros[0]->puntos[0].X, 170);
  EXPECT_EQ(numeros[0]->fuente.Color, ui::clGray);
  EXPECT_EQ(c.Font.Color, ui::clBlack);

  // Without numbers no text, and the font colour is left alone.
  imagen.Canvas()->Font.Color = ui::clRed;
  DibujaSoldadura(s, imagen, false);
  EXPECT_EQ(cuenta_ordenes(*imagen.Canvas(), ui::Orden::TextOut), 0);
  EXPECT_EQ(imagen.Canvas()->Font.Color, ui::clRed);

  // A pixel of the picture back to weld coordinates; the stored extremes are kept.
  s.ymin = 7;
  double y = 0, z = 0;
  ConviertePixelAMundo(s, imagen, 170, 170, y, z);
  EXPECT_NEAR(y, 50, 1e-9);
  EXPECT_NEAR(z, 100, 1e-9);
  EXPECT_EQ(s.ymin, 7);
}

TSoldaduraLat lateral() {
  TSoldaduraLat s;
  s.NumCordones = 4;
  s.Dimensiona();
  const char16_t letras[] = {u'S', u'W', u'i', 0};
  for (int i = 0; i < 4; ++i) {
    s.Situacion[i] = letras[i];
    s.x0[i] = 0;
    s.xf[i] = 100;
    s.a[i] = 5;
    s.L[i] = 100;
  }
  s.y0[0] = s.yf[0] = 40;
  s.z0[1] = 20;
  s.zf[1] = 20;
  s.y0[2] = s.yf[2] = 30;
  s.Simetria[2] = true;
  s.z0[3] = 60;
  s.zf[3] = 60;
  s.zTF = 0;
  s.zBF = 200;
  return s;
}

TEST(DibujoSoldaduras, LateralPorSituacion) {
  TSoldaduraLat s = lateral();
  ui::Image sup, alma, inf, vista;
  dimensiona_a_200(sup);
  dimensiona_a_200(alma);
  dimensiona_a_200(inf);
  dimensiona_a_200(vista);
  DibujaSoldadura(s, sup, alma, inf, true);
  // Each picture holds only its own seams (the seam without situation is in none of them).
  EXPECT_EQ(cuenta_ordenes(*sup.Canvas(), ui::Orden::TextOut), 1);
  EXPECT_EQ(de(*sup.Canvas(), ui::Orden::TextOut)[0]->texto, "1");
  EXPECT_EQ(de(*alma.Canvas(), ui::Orden::TextOut)[0]->texto, "2");
  ASSERT_EQ(cuenta_ordenes(*inf.Canvas(), ui::Orden::TextOut), 1);  // the copy gets no number
  EXPECT_EQ(de(*inf.Canvas(), ui::Orden::TextOut)[0]->texto, "3");
  // Face of the plate plus one symbol (21 ticks + line); the bottom flange has the copy too.
  EXPECT_EQ(cuenta_ordenes(*sup.Canvas(), ui::Orden::LineTo), 1 + 22);
  EXPECT_EQ(cuenta_ordenes(*inf.Canvas(), ui::Orden::LineTo), 1 + 2 * 22);
  EXPECT_EQ(cuenta_ordenes(*alma.Canvas(), ui::Orden::LineTo), 3 + 22);

  DibujaVista(s, vista);
  EXPECT_EQ(cuenta_ordenes(*vista.Canvas(), ui::Orden::LineTo), 4 * 22);
  EXPECT_EQ(cuenta_ordenes(*vista.Canvas(), ui::Orden::TextOut), 0);
}

TEST(DibujoSoldaduras, DiagramasDeTensiones) {
  TSoldaduraFr s = frontal_simetrica();
  s.CalculaArea();
  s.CalculaZg();
  s.CalculaInerciaZ();
  ui::Image imagen;
  dimensiona_a_200(imagen);

  // Without forces only the axis.
  DibujaTensionesNormales(s, true, imagen, 0, 0);
  EXPECT_EQ(cuenta_ordenes(*imagen.Canvas(), ui::Orden::LineTo), 1);
  DibujaTensionesCordones(s, true, imagen, 0);
  EXPECT_EQ(cuenta_ordenes(*imagen.Canvas(), ui::Orden::LineTo), 1);

  // A seam 100 deep in a group 100 deep: 32 points, their hatches and 31 links.
  DibujaTensionesNormales(s, true, imagen, 0, 10);
  EXPECT_EQ(cuenta_ordenes(*imagen.Canvas(), ui::Orden::LineTo), 1 + 32 + 31);
  EXPECT_DOUBLE_EQ(s.ymin, -50);
  EXPECT_DOUBLE_EQ(s.ymax, 50);
  // The largest value reaches 45% of the width from the axis (90 world mm = 63 pixels).
  int mayor = 0;
  for (const ui::Trazo* t : de(*imagen.Canvas(), ui::Orden::LineTo))
    mayor = std::max({mayor, std::abs(t->puntos[0].X - 100), std::abs(t->puntos[1].X - 100)});
  EXPECT_EQ(mayor, 63);

  // The lateral group in view "Y": the stored horizontal range becomes the x range.
  TSoldaduraLat l = lateral();
  DibujaTensionesCordones(l, false, imagen, 0);
  EXPECT_DOUBLE_EQ(l.ymin, -100);  // the symmetric seam's negated x counts too
  EXPECT_DOUBLE_EQ(l.ymax, 100);
}

TEST(DibujoSoldaduras, GrupoSinCanto) {
  // Every seam along y: the group has no depth and no seam carries the shear, whose stress is then
  // unbounded; the diagram draws its axis alone and nothing outside the picture.
  TSoldaduraFr s;
  s.NumCordones = 2;
  s.Dimensiona();
  for (int i = 0; i < 2; ++i) {
    s.y0[i] = -50;
    s.yf[i] = 50;
    s.z0[i] = s.zf[i] = 10;
    s.a[i] = 5;
    s.L[i] = 100;
  }
  ui::Image imagen;
  dimensiona_a_200(imagen);
  DibujaTensionesCordones(s, true, imagen, 20);
  const ui::Canvas& c = *imagen.Canvas();
  EXPECT_EQ(cuenta_ordenes(c, ui::Orden::LineTo), 1);
  for (const ui::Trazo& t : c.trazos())
    for (const ui::Punto& p : t.puntos) EXPECT_TRUE(p.X >= 0 && p.X <= 200 && p.Y >= 0 && p.Y <= 200);
}

}  // namespace
