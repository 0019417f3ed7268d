// The top slab of a station: tributary widths, the support zone, the shear-lag factor with its
// blending near ends and supports, the reduced width and the slab polygon of each girder.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"

namespace {

// A straight deck with the given chainages (station 1 first) and girder spacing 6 m.
TablaReplanteo les_replanteo(const std::vector<double>& pk, double separacion = 6.0) {
  TablaReplanteo t;
  for (std::size_t i = 0; i < pk.size(); ++i) {
    t[static_cast<long long>(i) + 1][kReplanteoPK] = pk[i];
    t[static_cast<long long>(i) + 1][kReplanteoSeparacion] = separacion;
  }
  return t;
}

// Equal divisions of each span of the given lengths.
TablaReplanteo les_vanos(const std::vector<double>& luces, int divisiones) {
  std::vector<double> pk{100.0};
  for (double L : luces)
    for (int i = 1; i <= divisiones; ++i) pk.push_back(pk.back() + L / divisiones);
  return les_replanteo(pk);
}

LosaSuperiorBJ les_losa(double x0, double x1) {
  LosaSuperiorBJ l;
  l.num_definiciones = 1;
  l.definiciones[1] = {0.20, 0.10, 0.50, 0.80, 0.10, x0, x1};
  return l;
}

CantoBJ les_canto_lineal() {
  CantoBJ c;
  c.definiciones[1].tipo = 1;
  c.definiciones[1].h1 = 2.0;
  c.definiciones[1].x1 = 0.0;
  c.definiciones[1].h2 = 3.0;
  c.definiciones[1].x2 = 40.0;
  return c;
}

// Area, centroid depth below y = 0 and second moment about the centroid of a closed polygon
// (shoelace).
struct LesPoligono {
  double A, y, I;
};
LesPoligono les_poligono(const std::vector<std::pair<double, double>>& p) {
  double A = 0, Sy = 0, Ix = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto [x0, y0] = p[i];
    const auto [x1, y1] = p[(i + 1) % p.size()];
    const double c = x0 * y1 - x1 * y0;
    A += c / 2;
    Sy += (y0 + y1) * c / 6;
    Ix += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
  }
  const double yc = Sy / A;
  return {std::fabs(A), -yc, std::fabs(Ix - A * yc * yc)};
}

}  // namespace

TEST(LosaEstacionBJ, FactorDeAnchoEficazPorReglas) {
  // Spans 40, 50, 40 in 8 divisions (q = 2): support stations 9 and 17, last station 25.
  const TablaReplanteo t = les_vanos({40.0, 50.0, 40.0}, 8);
  const double b0 = 10.0;
  const double ext1 = calcula_beta_ancho_eficaz_extremo(b0, 40.0);
  const double vano1 = calcula_beta_ancho_eficaz_vano(b0, 40.0);
  const double vano2 = calcula_beta_ancho_eficaz_vano(b0, 50.0);
  const double apo = calcula_beta_ancho_eficaz_apoyo(b0, 40.0, 50.0);
  struct Caso {
    int s;
    double beta;
  } casos[] = {
      {1, ext1},
      {2, ext1 + 0.5 * (vano1 - ext1)},  // half way to station 3
      {3, vano1},                        // end of the blending: the span value
      {5, vano1},                        // mid-span
      {8, apo + 0.5 * (vano1 - apo)},    // before support 1
      {7, vano1},
      {9, apo},
      {10, apo + 0.5 * (vano2 - apo)},   // after support 1
      {13, vano2},
      {17, calcula_beta_ancho_eficaz_apoyo(b0, 50.0, 40.0)},
      {24, ext1 + 0.5 * (vano1 - ext1)},
      {25, ext1},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(calcula_beta_estacion_bj(c.s, 3, 8, t, b0), c.beta, 1e-12) << "station " << c.s;

  // Mid-span factor of the girder of a 6 m slab over 40 m, by hand: 1 / (1 + 6.4 (3 / 28)^2).
  EXPECT_NEAR(calcula_beta_estacion_bj(5, 3, 8, t, 3.0), 0.9315589, 1e-7);
}

TEST(LosaEstacionBJ, SinTransicionConMenosDeCuatroDivisiones) {
  const TablaReplanteo t = les_vanos({30.0, 30.0}, 3);
  const double b0 = 8.0;
  EXPECT_DOUBLE_EQ(calcula_beta_estacion_bj(2, 2, 3, t, b0),
                   calcula_beta_ancho_eficaz_vano(b0, 30.0));
  EXPECT_DOUBLE_EQ(calcula_beta_estacion_bj(3, 2, 3, t, b0),
                   calcula_beta_ancho_eficaz_vano(b0, 30.0));
  EXPECT_DOUBLE_EQ(calcula_beta_estacion_bj(4, 2, 3, t, b0),
                   calcula_beta_ancho_eficaz_apoyo(b0, 30.0, 30.0));
  EXPECT_DOUBLE_EQ(calcula_beta_estacion_bj(1, 2, 3, t, b0),
                   calcula_beta_ancho_eficaz_extremo(b0, 30.0));
}

TEST(LosaEstacionBJ, ZonaDeApoyoEstricta) {
  // Two spans of 40 m in 20 divisions of 2 m: support station 21; 0.15 L = 6 m = 3 divisions.
  const TablaReplanteo t = les_vanos({40.0, 40.0}, 20);
  struct Caso {
    int s;
    bool zona;
  } casos[] = {{17, false}, {18, false}, {19, true}, {21, true},
               {23, true},  {24, false}, {1, false}, {41, false}};
  for (const Caso& c : casos)
    EXPECT_EQ(es_zona_apoyo_bj(c.s, 2, 20, t), c.zona) << "station " << c.s;
}

TEST(LosaEstacionBJ, LosaDeCadaVigaSinReduccion) {
  // One 40 m span in 4 divisions; girders 6 m apart, 3 m cantilevers; slab a 0.2, b 0.1,
  // c 0.5, d 0.8, e 0.1. At mid-span beta > 0.5, so widths are not reduced.
  const TablaReplanteo t = les_vanos({40.0}, 4);
  DatosTablero tablero{3, 3.0, 3.0};
  LosaEstacionBJ e;
  calcula_losa_estacion_bj(3, 1, 4, t, tablero, les_losa(0.0, 40.0), les_canto_lineal(), e);

  EXPECT_EQ(e.definicion_losa, 1);
  EXPECT_FALSE(e.ZonaApoyo);
  EXPECT_DOUBLE_EQ(e.CantoEstacion, 2.5);
  EXPECT_DOUBLE_EQ(e.relacion, 1.0);
  // Outer girders: (3 + 0.4) 0.2 + (0.25 + 0.8) 0.1 + 0.25 (3 - 0.4) = 1.435 m2 over 6 m.
  // Inner girder: 6 x 0.2 + 1.3 x 0.1 = 1.33 m2 over 6 m.
  const double area[] = {1.435, 1.33, 1.435};
  for (int g = 1; g <= 3; ++g) {
    const double W = e.AnchoTributario[g];
    const double tg = e.EspesorEquivalente[g];
    EXPECT_DOUBLE_EQ(W, 6.0);
    EXPECT_DOUBLE_EQ(e.RelacionAnchoEficaz[g], 1.0);
    // The idealised polygon: band of W x t, trapezoid from W down to d = 0.8 at h = 0.3.
    const LesPoligono p = les_poligono({{0, 0}, {0, -tg}, {(W - 0.8) / 2, -0.3},
                                        {(W + 0.8) / 2, -0.3}, {W, -tg}, {W, 0}});
    EXPECT_NEAR(e.area[g], area[g - 1], 1e-12) << "girder " << g;
    EXPECT_NEAR(p.A, area[g - 1], 1e-12) << "girder " << g;
    EXPECT_NEAR(e.centroide[g], p.y, 1e-12) << "girder " << g;
    EXPECT_NEAR(e.inercia[g], p.I, 1e-12) << "girder " << g;
  }
  EXPECT_NEAR(e.EspesorEquivalente[1], 0.415 / 2.6, 1e-12);
  EXPECT_DOUBLE_EQ(e.EspesorEquivalente[1], e.EspesorEquivalente[3]);
}

TEST(LosaEstacionBJ, AnchoReducidoConBetaMenorQueMedio) {
  // 30 m cantilevers: W = 33 m, b0 = 16.5 m; at mid-span beta = 1 / (1 + 6.4 (16.5/28)^2) < 0.5.
  const TablaReplanteo t = les_vanos({40.0}, 4);
  DatosTablero tablero{2, 30.0, 30.0};
  LosaEstacionBJ e;
  calcula_losa_estacion_bj(3, 1, 4, t, tablero, les_losa(0.0, 40.0), les_canto_lineal(), e);
  const double k = 16.5 / 28.0;
  const double beta = 1.0 / (1.0 + 6.4 * k * k);
  const double r = 2.0 * beta;
  EXPECT_NEAR(e.beta, beta, 1e-12);
  EXPECT_NEAR(e.relacion, r, 1e-12);
  EXPECT_NEAR(e.AnchoTributario[1], r * 33.0, 1e-12);
  // Area (3.4 x 0.2 + 1.05 x 0.1 + 0.25 x 29.6) and equivalent thickness before the reduction.
  const double t0 = (8.185 - 0.3 * 33.8 / 2) / (32.2 / 2);
  EXPECT_NEAR(e.EspesorEquivalente[1], t0 + (0.3 - t0) * (1 - r) * 16.5 / (16.5 - 0.8), 1e-12);
  EXPECT_DOUBLE_EQ(e.AnchoTributario[1], e.AnchoTributario[2]);
}

TEST(LosaEstacionBJ, TramoDeLosaSuperiorPorAmbosExtremos) {
  const TablaReplanteo t = les_replanteo({100.0, 109.96, 120.04, 130.0, 140.0});
  LosaSuperiorBJ l;
  l.num_definiciones = 2;
  l.definiciones[1] = {0.2, 0.1, 0.0, 0.0, 0.0, 0.04, 20.0};
  l.definiciones[2] = {0.3, 0.1, 0.0, 0.0, 0.0, 20.0, 40.0};
  DatosTablero tablero{2, 3.0, 3.0};
  struct Caso {
    int s, definicion;
  } casos[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}};
  for (const Caso& c : casos) {
    LosaEstacionBJ e;
    calcula_losa_estacion_bj(c.s, 1, 4, t, tablero, l, les_canto_lineal(), e);
    EXPECT_EQ(e.definicion_losa, c.definicion) << "station " << c.s;
  }
}

TEST(LosaEstacionBJ, SinLosaSuperiorSeDetiene) {
  const TablaReplanteo t = les_vanos({40.0}, 4);
  DatosTablero tablero{2, 3.0, 3.0};
  instala_servicio_avisos(nullptr);
  avisos_registrados().limpia();
  LosaEstacionBJ e;
  EXPECT_THROW(calcula_losa_estacion_bj(5, 1, 4, t, tablero, les_losa(0.0, 29.0),
                                        les_canto_lineal(), e),
               Detencion);
  ASSERT_FALSE(avisos_registrados().textos().empty());
  EXPECT_EQ(avisos_registrados().textos().back(), "No se ha definido losa superior en sección 5");
}

// A station outside every girder-depth stretch is refused naming it, never given depth 0; a
// station within the stretch's tolerance takes its depth.
TEST(LosaEstacionBJ, SinCantoSeDetieneNombrandoLaEstacion) {
  const TablaReplanteo t = les_vanos({40.0}, 4);
  DatosTablero tablero{2, 3.0, 3.0};
  CantoBJ canto = les_canto_lineal();
  canto.definiciones[1].x2 = 20.0;  // 2.0 m at 0 up to 3.0 m at 20
  instala_servicio_avisos(nullptr);
  LosaEstacionBJ e;
  calcula_losa_estacion_bj(3, 1, 4, t, tablero, les_losa(0.0, 40.0), canto, e);
  EXPECT_DOUBLE_EQ(e.CantoEstacion, 3.0);
  avisos_registrados().limpia();
  EXPECT_THROW(calcula_losa_estacion_bj(4, 1, 4, t, tablero, les_losa(0.0, 40.0), canto, e),
               Detencion);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"No se ha definido canto en sección 4"});
}
