// Weld pictures: seam symbols by view, numbers, the lateral situations, the stress diagrams over
// the depth and the charts of the lateral check along its seams (read as a reader reads them: by
// their tick numbers, against stresses worked by hand).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "section/dibujo_soldaduras.hpp"
#include "section/tests/ayuda_soldaduras.hpp"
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

  // The title names the value and its unit; the largest and smallest values are written at their
  // hatches: M 10 kN m over Iz = 2 x 5 x 100^3 / 12 at 50 mm from zg, 600 MPa at the bottom end
  // and -600 at the top, on the hatches' sides of the axis.
  const auto textos = de(*imagen.Canvas(), ui::Orden::TextOut);
  ASSERT_EQ(textos.size(), 3u);
  EXPECT_EQ(textos[0]->texto, "Sigma [MPa]");
  EXPECT_EQ(textos[1]->texto, "600.00");
  EXPECT_GT(textos[1]->puntos[0].X, 100 + 63);
  EXPECT_EQ(textos[2]->texto, "-600.00");
  EXPECT_LT(textos[2]->puntos[0].X, 100 - 63);
  DibujaTensionesCordones(s, true, imagen, -10);  // -10 kN over 2 x 100 x 5 mm2
  const auto tau = de(*imagen.Canvas(), ui::Orden::TextOut);
  ASSERT_EQ(tau.size(), 2u);
  EXPECT_EQ(tau[0]->texto, "Tau [MPa]");
  EXPECT_EQ(tau[1]->texto, "-10.00");

  // The lateral group in view "Y": the stored horizontal range becomes the x range.
  TSoldaduraLat l = lateral();
  DibujaTensionesCordones(l, false, imagen, 0);
  EXPECT_DOUBLE_EQ(l.ymin, -100);  // the symmetric seam's negated x counts too
  EXPECT_DOUBLE_EQ(l.ymax, 100);
}

// Two web seams along x (L 100 and 60, a 4, from x = 100) at z = -50 and 50 under M = 2 kN m,
// worked by hand: A = 640 mm2, xg = (400 x 50 + 240 x 70) / 640 = 57.5 mm, zg = (-50 x 400 + 50 x
// 240) / 640 = -12.5 mm; Ip = 4 x 100^3 / 12 + 400 (7.5^2 + 37.5^2) + 4 x 60^3 / 12 + 240 (12.5^2 +
// 62.5^2) = 1.965e6 mm4. Across a seam along x (along +z) the moment gives -M (x - xg) / Ip: on the
// first seam -2e6 x 42.5 / Ip at its start x = 100 and +2e6 x 57.5 / Ip at its end x = 0, on the
// second -2e6 x 42.5 / Ip and -2e6 x (-17.5) / Ip at x = 40.
TEST(DibujoSoldaduras, DiagramaLateralALoLargoDeCadaCordon) {
  TSoldaduraLat l;
  l.NumCordones = 2;
  l.Dimensiona();
  for (int i = 0; i < 2; ++i) {
    l.Situacion[i] = u'W';
    l.x0[i] = 100;
    l.z0[i] = i == 0 ? -50 : 50;
    l.L[i] = i == 0 ? 100 : 60;
    l.a[i] = 4;
  }
  l.CalculaGeometria();
  const double ip = 4 * 1e6 / 12 + 400 * (7.5 * 7.5 + 37.5 * 37.5) + 4 * 216000.0 / 12 +
                    240 * (12.5 * 12.5 + 62.5 * 62.5);
  ASSERT_NEAR(ip, 1.965e6, 1e3);
  const double k = 2e6 / ip;
  const double extremos[2][2] = {{-k * 42.5, k * 57.5}, {-k * 42.5, k * 17.5}};

  ui::Image imagen;
  imagen.Width = 300;
  imagen.Height = 300;
  const DiagramaCordones dibujo = DibujaTensionesTransversales(l, imagen, 0, 2);
  const prueba_soldaduras::LecturaDiagrama d = prueba_soldaduras::lee_diagrama(*imagen.Canvas());
  EXPECT_EQ(d.titulo, "Sigma [MPa]");
  EXPECT_TRUE(d.eje_s_titulado);
  ASSERT_EQ(d.leyenda.size(), 2u);
  EXPECT_EQ(d.leyenda[0].first, "1-W");
  EXPECT_EQ(d.leyenda[1].first, "2-W");
  EXPECT_NE(d.leyenda[0].second, d.leyenda[1].second);
  ASSERT_EQ(d.series.size(), 2u);
  ASSERT_GE(d.marcas_v.size(), 3u);
  ASSERT_GE(d.marcas_s.size(), 2u);
  // The ticks are evenly spread: every one lies where the first and last put its value, within
  // half a pixel.
  const double mpa_por_pixel = std::abs(d.valor(1) - d.valor(0));
  for (const auto& [v, fila] : d.marcas_v) EXPECT_NEAR(d.valor(fila), v, 0.5 * mpa_por_pixel);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ui::Trazo& serie = *d.series[i];
    EXPECT_EQ(serie.pluma.Color, d.leyenda[i].second);
    ASSERT_EQ(serie.puntos.size(), 101u);
    // To scale along the seam: from s = 0 to its length, in mm.
    EXPECT_NEAR(d.s(serie.puntos.front().X), 0, 1.0);
    EXPECT_NEAR(d.s(serie.puntos.back().X), l.L[i], 1.0);
    // The stresses at both ends and in the middle (linear between them), within a pixel.
    const double esperados[] = {extremos[i][0], (extremos[i][0] + extremos[i][1]) / 2,
                                extremos[i][1]};
    const std::size_t puntos[] = {0, 50, 100};
    for (int p = 0; p < 3; ++p)
      EXPECT_NEAR(serie.puntos[puntos[p]].Y, d.fila(esperados[p]), 1.0)
          << "drawn " << d.valor(serie.puntos[puntos[p]].Y) << " MPa, by hand " << esperados[p];
  }
  // The read-out finds the drawn point nearest to the pointer: the first seam's end (the second
  // seam lies on the first one's first 60 mm).
  int cordon = -1;
  double t = -1;
  const ui::Punto fin = d.series[0]->puntos.back();
  ASSERT_TRUE(dibujo.punto_cercano(fin.X + 2, fin.Y - 1, cordon, t));
  EXPECT_EQ(cordon, 0);
  EXPECT_DOUBLE_EQ(t, 1.0);

  // The shear: V / A on every seam, 50 kN over 640 mm2 = 78.125 MPa, flat along each.
  DibujaTensionesCortantes(l, imagen, 50);
  const prueba_soldaduras::LecturaDiagrama tau = prueba_soldaduras::lee_diagrama(*imagen.Canvas());
  EXPECT_EQ(tau.titulo, "Tau [MPa]");
  ASSERT_EQ(tau.series.size(), 2u);
  for (const ui::Trazo* serie : tau.series)
    for (const ui::Punto& p : serie->puntos) EXPECT_NEAR(p.Y, tau.fila(78.125), 1.0);

  // No forces: each seam lies on the zero line. A group without throat under load: said in words,
  // no chart.
  DibujaTensionesTransversales(l, imagen, 0, 0);
  const prueba_soldaduras::LecturaDiagrama cero = prueba_soldaduras::lee_diagrama(*imagen.Canvas());
  ASSERT_EQ(cero.series.size(), 2u);
  for (const ui::Punto& p : cero.series[0]->puntos) EXPECT_NEAR(p.Y, cero.fila(0), 0.5);
  l.a[0] = l.a[1] = 0;
  const DiagramaCordones nada = DibujaTensionesCortantes(l, imagen, 50);
  const prueba_soldaduras::LecturaDiagrama sin = prueba_soldaduras::lee_diagrama(*imagen.Canvas());
  EXPECT_TRUE(sin.series.empty());
  EXPECT_TRUE(nada.series.empty());
  EXPECT_EQ(sin.textos.back(), "Tensión no finita: el grupo no tiene garganta que la resista.");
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
