// Views of the frame and picking: the fit of the bars' box into an image of known size (worked by
// hand: s = 0.6 min(W / Rh, H / Rv), the box centred), both conversions and their round trip, a
// frame on one line, a model without bars, ties and the search radius of the node and point
// pickers, the bar rating against the node's candidate bars, and the node highlight.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "ui/lienzo.hpp"

namespace {

using prueba_portico::anade;
using prueba_portico::barra;
using prueba_portico::Lamina;
using prueba_portico::nudo;


// Portal in the XZ plane, 6 m wide and 4 m high (view 'Y'):
//   node 2 (0,4) ---- bar 1 ---- node 3 (6,4)
//      | bar 0                      | bar 2
//   node 1 (0,0)                 node 4 (6,0)
// On a 400 x 200 image: s = 0.6 min(400 / 6, 200 / 4) = 30, ox = 200 - 30·3 = 110,
// oy = 100 + 30·2 = 160.
class VistaPortico : public ::testing::Test {
 protected:
  void SetUp() override {
    e.Nudos = {nudo(0, 0, 0, 1), nudo(0, 0, 4, 2), nudo(6, 0, 4, 3), nudo(6, 0, 0, 4)};
    e.NumNudos = e.Nudos.longitud();
    anade(e, barra(e.Nudos[0], e.Nudos[1]));
    anade(e, barra(e.Nudos[1], e.Nudos[2]));
    anade(e, barra(e.Nudos[2], e.Nudos[3]));
  }
  TEstructura e;
  Lamina im{400, 200};
};

}  // namespace

// One bar from (1, 2, 3) to (4, 8, 5) seen along each axis on a 400 x 200 image.
TEST(VistasEstructura, CadaVistaAjustaSusDosEjesYConvierteEnAmbosSentidos) {
  TEstructura e;
  anade(e, barra(nudo(1, 2, 3, 1), nudo(4, 8, 5, 2)));
  const Lamina im{400, 200};
  struct Caso {
    char vista;
    double h1, v1, h2, v2;  // the two ends on the view's axes
    ui::Punto p1, p2;       // their pixels, by hand
  };
  const Caso casos[] = {
      // 'X': Y across 2..8, Z up 3..5: s = 0.6 min(400/6, 200/2) = 40, ox = 0, oy = 260.
      {'X', 2, 3, 8, 5, {80, 140}, {320, 60}},
      // 'Y': X across 1..4, Z up: s = 0.6 min(400/3, 100) = 60, ox = 50, oy = 340.
      {'Y', 1, 3, 4, 5, {110, 160}, {290, 40}},
      // 'Z': X across, Y up 2..8: s = 0.6 min(400/3, 200/6) = 20, ox = 150, oy = 200.
      {'Z', 1, 2, 4, 8, {170, 160}, {230, 40}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vista);
    double hmin = 0, hmax = 0, vmin = 0, vmax = 0;
    ASSERT_TRUE(e.LimitesVista(c.vista, hmin, hmax, vmin, vmax));
    EXPECT_EQ((std::vector{hmin, hmax, vmin, vmax}), (std::vector{c.h1, c.h2, c.v1, c.v2}));
    ui::Punto p;
    e.ConvierteCoordAPixel(im, c.vista, c.h1, -c.v1, -1, p.X, p.Y);
    EXPECT_EQ(p, c.p1);
    e.ConvierteCoordAPixel(im, c.vista, c.h2, -c.v2, -1, p.X, p.Y);
    EXPECT_EQ(p, c.p2);
    double h = 0, v = 0;
    e.ConviertePixelACoord(im, c.vista, c.p2.X, c.p2.Y, h, v);
    EXPECT_NEAR(h, c.h2, 1e-12);
    EXPECT_NEAR(v, c.v2, 1e-12);
  }
}

TEST_F(VistaPortico, UnPuntoVaYVuelveAMenosDeMedioPixel) {
  const double s = 30;  // pixels per metre (see the fixture)
  for (double h = -1.3; h <= 7.3; h += 0.37)
    for (double v = -0.9; v <= 4.9; v += 0.41) {
      int px = 0, py = 0;
      e.ConvierteCoordAPixel(im, 'Y', h, -v, -1, px, py);
      double h2 = 0, v2 = 0;
      e.ConviertePixelACoord(im, 'Y', px, py, h2, v2);
      EXPECT_LE(std::fabs(h2 - h) * s, 0.5) << h << " " << v;
      EXPECT_LE(std::fabs(v2 - v) * s, 0.5) << h << " " << v;
      // And a pixel comes back exactly.
      int qx = 0, qy = 0;
      e.ConvierteCoordAPixel(im, 'Y', h2, -v2, -1, qx, qy);
      EXPECT_EQ(ui::Point(qx, qy), ui::Point(px, py));
    }
}

TEST_F(VistaPortico, NadaSeGuardaEntreLlamadas) {
  double h1 = 0, v1 = 0, h2 = 0, v2 = 0;
  e.ConviertePixelACoord(im, 'Y', 200, 100, h1, v1);
  EXPECT_NEAR(h1, 3.0, 1e-12);  // the centre of the image is the centre of the box
  EXPECT_NEAR(v1, 2.0, 1e-12);
  im.Width = 800;  // s = 0.6 min(800/6, 50) = 30, ox = 310: the same pixel lies 6.67 m to the left
  e.ConviertePixelACoord(im, 'Y', 200, 100, h2, v2);
  EXPECT_NEAR(h2, (200 - 310) / 30.0, 1e-12);
  EXPECT_NEAR(v2, 2.0, 1e-12);
  // The model moved: the same pixel again gives other coordinates.
  e.Barras[2].NudoF.X = e.Barras[2].NudoI.X = 12;
  e.ConviertePixelACoord(im, 'Y', 200, 100, h2, v2);
  EXPECT_NEAR(h2, 6.0 + (200 - 400) / 30.0, 1e-12);
}

TEST(VistasEstructura, UnPorticoEnUnaLineaCuentaUnMetroDeAlto) {
  TEstructura e;
  anade(e, barra(nudo(0, 0, 2, 1), nudo(4, 0, 2, 2)));
  anade(e, barra(nudo(4, 0, 2, 2), nudo(10, 0, 2, 3)));
  const Lamina im{400, 200};
  // Rv = 0 counts as 1: s = 0.6 min(400/10, 200/1) = 24, across 60 % of the width, centred.
  ui::Punto a, b;
  e.ConvierteCoordAPixel(im, 'Y', 0, -2, -1, a.X, a.Y);
  e.ConvierteCoordAPixel(im, 'Y', 10, -2, -1, b.X, b.Y);
  EXPECT_EQ(a, ui::Point(80, 100));
  EXPECT_EQ(b, ui::Point(320, 100));
  // Both ranges 0 (a single point): 1 m each way, s = 0.6 · 200.
  TEstructura punto;
  anade(punto, barra(nudo(5, 0, 5, 1), nudo(5, 0, 5, 2)));
  punto.ConvierteCoordAPixel(im, 'Y', 6, -5, -1, a.X, a.Y);
  EXPECT_EQ(a, ui::Point(200 + 120, 100));
}

TEST(VistasEstructura, SinBarrasTodoPixelEsElOrigenYNoHayNudo) {
  TEstructura e;
  e.Nudos = {nudo(3, 0, 4, 1)};  // a node of no bar does not count for the box
  e.NumNudos = 1;
  const Lamina im{400, 200};
  double h = 9, v = 9;
  e.ConviertePixelACoord(im, 'Y', 17, 123, h, v);
  EXPECT_EQ(h, 0.0);
  EXPECT_EQ(v, 0.0);

  e.Nudos.clear();
  std::int32_t numero = 5;
  double d = 0;
  e.BuscaNudoCercano('Y', 0, 0, numero, d);
  EXPECT_EQ(numero, -1);
  EXPECT_EQ(d, 1000.0);
}

TEST(VistasEstructura, OtraLetraDeVistaNoMuestraNada) {
  TEstructura e;
  anade(e, barra(nudo(0, 0, 0, 1), nudo(4, 0, 3, 2)));
  e.Nudos = {e.Barras[0].NudoI, e.Barras[0].NudoF};
  e.NumNudos = 2;
  const Lamina im{400, 200};
  double h = 9, v = 9;
  e.ConviertePixelACoord(im, 'y', 100, 100, h, v);
  EXPECT_EQ(std::vector({h, v}), std::vector({0.0, 0.0}));
  int px = 9, py = 9;
  e.ConvierteCoordAPixel(im, 'W', 1, 1, -1, px, py);
  EXPECT_EQ(ui::Point(px, py), ui::Point(0, 0));
  std::int32_t numero = 0;
  double d = 0;
  e.BuscaNudoCercano('w', 0, 0, numero, d);
  EXPECT_EQ(numero, -1);
}

TEST_F(VistaPortico, ElNudoMasCercanoGanaEstrictamenteYEnEmpateElPrimero) {
  struct Caso {
    char vista;
    double h, v;
    std::int32_t numero;
    double distancia;
  };
  const Caso casos[] = {
      {'Y', 0.3, 3.6, 2, 0.5},
      {'Y', 3.0, 4.0, 2, 3.0},                   // halfway between nodes 2 and 3: the earlier one
      {'Y', 3.0, 2.0, 1, std::hypot(3.0, 2.0)},  // all four equally far: node 1
      {'Y', 6.0, 0.0, 4, 0.0},
      {'Y', 1007.0, 0.0, -1, 1000.0},  // more than 1000 m from every node
      {'X', 0.0, 4.0, 2, 0.0},         // along X every node has Y = 0: nodes 2 and 3 tie
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.vista << " " << c.h << " " << c.v);
    std::int32_t numero = 77;
    double d = 0;
    e.BuscaNudoCercano(c.vista, c.h, c.v, numero, d);
    EXPECT_EQ(numero, c.numero);
    EXPECT_DOUBLE_EQ(d, c.distancia);
  }
}

TEST_F(VistaPortico, ElPuntoMasCercanoSoloEscribeElIndiceSiLoEncuentra) {
  const Arreglo<double> x{0, 5, 1, 5}, y{0, 5, 1, 5};
  struct Caso {
    double h, v;
    std::int32_t indice;
    double distancia;
  };
  const Caso casos[] = {
      {0.9, 1.0, 2, 0.1},
      {5.0, 5.0, 1, 0.0},         // equal points: the first
      {2000.0, 0.0, 77, 1000.0},  // none within 1000: the index stays
  };
  for (const Caso& c : casos) {
    std::int32_t indice = 77;
    double d = -1;
    e.BuscaPuntoCercano(x, y, c.h, c.v, indice, d);
    EXPECT_EQ(indice, c.indice) << c.h;
    EXPECT_NEAR(d, c.distancia, 1e-12) << c.h;
  }
  // Arrays of different lengths: only the common points are searched.
  std::int32_t indice = 77;
  double d = 0;
  e.BuscaPuntoCercano(Arreglo<double>{0, 9}, Arreglo<double>{0}, 9, 0, indice, d);
  EXPECT_EQ(indice, 0);
  EXPECT_EQ(d, 9.0);
}

// Candidates from the node: bar 0 ends there (second end) and bar 1 starts there.
TEST_F(VistaPortico, LaBarraDeMenorRazonGanaYSuExtremoLaAcompana) {
  Arreglo<std::int32_t> barras;
  Arreglo<bool> inicial;
  ASSERT_EQ(e.BuscaBarrasDelNudo(2, barras, inicial), 2);
  struct Caso {
    double h, v;
    std::int32_t barra;
    bool inicial;
  };
  const Caso casos[] = {
      {0.0, 2.0, 0, false},  // on bar 0's axis: rating 1 against bar 1's (2 + 2·√10) / 6
      {3.0, 4.0, 1, true},   // on bar 1: 1
      {0.2, 3.0, 0, false},
      // On the line of bar 0 but beyond its end: (4.5 + 0.5) / 4 = 1.25 above bar 1's 1.087.
      {0.0, 4.5, 1, true},
      {0.0, 0.0, 0, false},  // at bar 0's far end: still 1
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.v);
    std::int32_t barra = -7;
    bool ini = false;
    e.BuscaBarraCercana('Y', barras.longitud(), barras, inicial, c.h, c.v, barra, ini);
    EXPECT_EQ(barra, c.barra);
    EXPECT_EQ(ini, c.inicial);
  }

  // Nothing below 1000 (or no candidates, or a count beyond the lists): the outputs stay.
  std::int32_t barra = -7;
  bool ini = true;
  e.BuscaBarraCercana('Y', 2, barras, inicial, 1e6, 0, barra, ini);
  e.BuscaBarraCercana('Y', 0, barras, inicial, 0, 2, barra, ini);
  EXPECT_EQ(barra, -7);
  e.BuscaBarraCercana('Y', 9, barras, inicial, 3, 4, barra, ini);
  EXPECT_EQ(barra, 1);
  // A bar without length is never taken.
  e.Barras[1].NudoF = e.Barras[1].NudoI;
  e.Barras[1].CalculaGeometria();
  e.BuscaBarraCercana('Y', 2, barras, inicial, 0, 4, barra, ini);
  EXPECT_EQ(barra, 0);
}

TEST_F(VistaPortico, ResaltarLlevaLasCoordenadasAlNudoYLoRodeaEnRojo) {
  // Node 3 (6, 4) is the pixel (290, 40); the mouse is a few pixels off.
  double h = 0, v = 0;
  e.ResaltaNudoCercano(293, 44, im, 'Y', h, v, false);
  EXPECT_EQ(std::vector({h, v}), std::vector({6.0, 4.0}));
  EXPECT_TRUE(im.Canvas()->trazos().empty());

  e.ResaltaNudoCercano(293, 44, im, 'y', h, v, true);  // lower case taken as upper
  EXPECT_EQ(std::vector({h, v}), std::vector({6.0, 4.0}));
  const ui::Canvas& c = *im.Canvas();
  const ui::Trazo& aro = c.trazos().back();
  EXPECT_EQ(aro.orden, ui::Orden::Ellipse);
  EXPECT_EQ(aro.pluma.Color, ui::clRed);
  EXPECT_EQ(aro.puntos, (std::vector<ui::Punto>{{288, 38}, {292, 42}}));  // 400 / 200 = 2
  EXPECT_EQ(c.Pen.Color, ui::clBlack);
  int barras = 0;
  for (const ui::Trazo& t : c.trazos())
    if (t.orden == ui::Orden::LineTo && t.pluma.Width == 1) ++barras;
  EXPECT_EQ(barras, 3);

  // The radius is trunc(Width / 200).
  struct Caso {
    int ancho, radio;
  };
  for (const Caso caso : {Caso{510, 2}, Caso{199, 0}, Caso{1000, 5}}) {
    Lamina otra{caso.ancho, 200};
    int px = 0, py = 0;
    e.ConvierteCoordAPixel(otra, 'Y', 0, -4, -1, px, py);
    e.ResaltaNudoCercano(px, py, otra, 'Y', h, v, true);
    const ui::Trazo& t = otra.Canvas()->trazos().back();
    EXPECT_EQ(t.puntos[1].X - t.puntos[0].X, 2 * caso.radio) << caso.ancho;
    EXPECT_EQ(t.puntos[0], ui::Point(px - caso.radio, py - caso.radio)) << caso.ancho;
  }
}

TEST_F(VistaPortico, ResaltarSinNudoDejaLasCoordenadasDelPixel) {
  // Node numbers beyond NumNudos are not taken: the pixel's own coordinates stay.
  e.NumNudos = 0;
  double h = 0, v = 0;
  e.ResaltaNudoCercano(293, 44, im, 'Y', h, v, true);
  EXPECT_NEAR(h, (293 - 110) / 30.0, 1e-12);
  EXPECT_NEAR(v, (160 - 44) / 30.0, 1e-12);
  EXPECT_TRUE(im.Canvas()->trazos().empty());
}
