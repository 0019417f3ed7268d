// Table interpolation, plane geometry, vectors, the cubic solver and the weighted statistics.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/errores.hpp"
#include "common/numericos.hpp"

namespace {


TEST(Numericos, InterpolaTabla) {
  TReales x{0, 10, 20};
  TReales y{0, 100, 400};
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, 15), 250);
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, 10), 100);
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, 2.5), 25);
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, -5), 0);
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, 30), 400);
}

TEST(Numericos, InterpolaTablaOrdenaLosArreglosDelLlamador) {
  TReales x{20, 0, 10};
  TReales y{400, 0, 100};
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, 15), 250);
  EXPECT_EQ(x, (TReales{0, 10, 20}));
  EXPECT_EQ(y, (TReales{0, 100, 400}));
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, -5), 0);
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, 30), 400);
}

TEST(Numericos, TablasDegeneradas) {
  // Repeated x (a jump in the table): never a division by zero.
  TReales x{0, 10, 10, 20};
  TReales y{0, 100, 200, 400};
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, 10), 100);
  EXPECT_DOUBLE_EQ(interpola_tabla(x, y, 15), 300);
  EXPECT_DOUBLE_EQ(busca_escalon_tabla(x, y, 10), 100);

  TReales x1{5};
  TReales y1{7};
  EXPECT_EQ(interpola_tabla(x1, y1, 0), 7);
  EXPECT_EQ(interpola_tabla(x1, y1, 9), 7);
  EXPECT_EQ(busca_escalon_tabla(x1, y1, 9), 7);

  TReales vacio;
  TReales vacio2;
  EXPECT_EQ(interpola_tabla(vacio, vacio2, 3), 0);
  EXPECT_EQ(busca_escalon_tabla(vacio, vacio2, 3), 0);

  TReales corto{1};
  TReales x3{0, 1, 2};
  EXPECT_THROW(interpola_tabla(x3, corto, 1.5), ErrorRango);
  EXPECT_THROW(busca_escalon_tabla(x3, corto, 1.5), ErrorRango);
}

TEST(Numericos, BuscaEscalonTabla) {
  TReales x{20, 0, 10};
  TReales y{400, 0, 100};
  const double casos[][2] = {{15, 400}, {10, 100}, {5, 100},      {0, 0},
                             {-5, 0},   {25, 400}, {0.000001, 0}, {0.001, 100}};
  for (const auto& c : casos) EXPECT_EQ(busca_escalon_tabla(x, y, c[0]), c[1]) << c[0];
  EXPECT_EQ(x, (TReales{0, 10, 20}));
  EXPECT_EQ(y, (TReales{0, 100, 400}));
}

TEST(Numericos, PuntoEnSegmento) {
  struct Caso {
    double x, y, x1, y1, x2, y2;
    bool esperado;
  };
  const Caso casos[] = {
      {1, 0, 2, 0, 0, 0, true},       // horizontal, ends in either order
      {2, 0, 0, 0, 2, 0, true},       // end included
      {3, 0, 0, 0, 2, 0, false},      //
      {1, 0.1, 0, 0, 2, 0, false},    // off the horizontal line
      {0, 1, 0, 2, 0, 0, true},       // vertical
      {0.1, 1, 0, 0, 0, 2, false},    //
      {0, 3, 0, 0, 0, 2, false},      //
      {1, 1, 2, 2, 0, 0, true},       // oblique
      {3, 3, 0, 0, 2, 2, false},      //
  };
  for (const auto& c : casos)
    EXPECT_EQ(punto_en_segmento(c.x, c.y, c.x1, c.y1, c.x2, c.y2), c.esperado)
        << c.x << "," << c.y;
}

TEST(Numericos, InterseccionSegmentos) {
  struct Caso {
    double s[8];
    bool esperado;
    double x, y;  // expected point (99 when it is not written)
  };
  const Caso casos[] = {
      {{0, 0, 2, 2, 0, 2, 2, 0}, true, 1, 1},
      {{0, 0, 1, 1, 2, 0, 3, 1}, false, 99, 99},  // parallel: nothing written
      {{0, 0, 1, 1, 2, 0, 2, 5}, false, 2, 2},    // crossing off the first segment, written
      {{1, 0, 1, 4, 0, 1, 2, 3}, true, 1, 2},     // first vertical
      {{0, 3, 4, 3, 2, 0, 2, 5}, true, 2, 3},     // second vertical
      {{0, 0, 2, 2, 2, 2, 4, 0}, true, 2, 2},     // shared end
  };
  for (const auto& c : casos) {
    double x = 99;
    double y = 99;
    const double* s = c.s;
    EXPECT_EQ(interseccion_segmentos(x, y, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]),
              c.esperado)
        << s[0] << "," << s[1] << " " << s[4] << "," << s[5];
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
  // Two vertical lines never cross (only x is computed).
  double x = 99;
  double y = 99;
  EXPECT_FALSE(interseccion_segmentos(x, y, 1, 0, 1, 4, 1, 1, 1, 2));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 99);
}

TEST(Numericos, FactorDiagramaInteraccion) {
  // Closed square of side 2 around the origin; each record: number, x, y.
  const std::vector<std::vector<double>> cuadrado = {
      {1, -1, -1}, {2, 1, -1}, {3, 1, 1}, {4, -1, 1}, {5, -1, -1}};
  EXPECT_NEAR(factor_diagrama_interaccion(1, 2, cuadrado, 0.5, 0), 0.5, 1e-12);
  EXPECT_NEAR(factor_diagrama_interaccion(1, 2, cuadrado, 2, 0), 2.0, 1e-12);
  EXPECT_NEAR(factor_diagrama_interaccion(1, 2, cuadrado, 0, -3), 3.0, 1e-12);
  EXPECT_NEAR(factor_diagrama_interaccion(1, 2, cuadrado, -0.5, 0.5), 0.5, 1e-12);
  // A point on a vertex whose coordinates are not exact in binary (read back from a table of two
  // decimals): the ray meets the vertex, whatever the rounding of the two segments' crossings.
  const std::vector<std::vector<double>> rama = {
      {1, 86.32, 325.57}, {2, 229.19, 328.09}, {3, 372.07, 324.26}, {4, 2229.4, 0}};
  EXPECT_NEAR(factor_diagrama_interaccion(1, 2, rama, 229.19, 328.09), 1.0, 1e-12);
  EXPECT_NEAR(factor_diagrama_interaccion(1, 2, rama, 0.5 * 229.19, 0.5 * 328.09), 0.5, 1e-12);
  // The null point is taken as (0.001, 0.001), towards the corner (1, 1).
  EXPECT_NEAR(factor_diagrama_interaccion(1, 2, cuadrado, 0, 0), 0.001, 1e-12);
  // Closer than a thousandth of the diagram: no crossing.
  EXPECT_EQ(factor_diagrama_interaccion(1, 2, cuadrado, 1e-4, 0), 0.0);
  // The polyline is not closed by the routine.
  const std::vector<std::vector<double>> abierto(cuadrado.begin(), cuadrado.end() - 1);
  EXPECT_EQ(factor_diagrama_interaccion(1, 2, abierto, -0.5, 0), 0.0);
  // A diagram through the origin.
  const std::vector<std::vector<double>> por_origen = {{0, 0, -1}, {0, 0, 1}};
  EXPECT_EQ(factor_diagrama_interaccion(1, 2, por_origen, 1, 0), 9999.0);
  EXPECT_EQ(factor_diagrama_interaccion(1, 2, {}, 1, 0), 0.0);
  EXPECT_THROW(factor_diagrama_interaccion(1, 3, cuadrado, 1, 0), ErrorRango);
}

TEST(Numericos, AngulosYTangente) {
  const double casos[][3] = {
      {0, 0, 0},           {1, 0, 0},          {-1, 0, std::numbers::pi},          {0, 1, std::numbers::pi / 2},
      {0, -1, 3 * std::numbers::pi / 2}, {1, 1, std::numbers::pi / 4},    {-1, 1, 3 * std::numbers::pi / 4}, {-1, -1, 5 * std::numbers::pi / 4},
      {1, -1, 7 * std::numbers::pi / 4}, {2, -0.0, 0},
  };
  for (const auto& c : casos) EXPECT_NEAR(angulo_vector(c[0], c[1]), c[2], 1e-12) << c[0] << c[1];
  // The drawing programs' form differs only straight down, which is -pi / 2.
  for (const auto& c : casos) {
    const double esperado = c[0] == 0 && c[1] < 0 ? -std::numbers::pi / 2 : c[2];
    EXPECT_NEAR(calcula_angulo_vector(c[0], c[1]), esperado, 1e-12) << c[0] << c[1];
  }
  EXPECT_EQ(tangente_segura(std::numbers::pi / 2), 1e10);
  EXPECT_EQ(tangente_segura(-std::numbers::pi / 2), 1e10);
  EXPECT_NEAR(tangente_segura(std::numbers::pi / 4), 1.0, 1e-12);
  EXPECT_NEAR(tangente_segura(-std::numbers::pi / 4), -1.0, 1e-12);
  EXPECT_EQ(distancia_puntos(1, 1, 4, 5), 5);
  EXPECT_EQ(distancia_dos_puntos(4, 5, 1, 1), 5);
}

TEST(Numericos, Vectores) {
  EXPECT_EQ(modulo_vector(3, 4, 0), 5);
  EXPECT_EQ(modulo_vector(0, 0, -1e15), 3e30);
  EXPECT_EQ(modulo_vector_reales(TReales{0, 3, 4}), 5);
  EXPECT_THROW(modulo_vector_reales(TReales{3, 4}), ErrorRango);

  TReales u{9, 9, 9, 9};
  vector_unitario(TReales{0, 3, -4}, u);
  ASSERT_EQ(u.size(), 3u);
  EXPECT_NEAR(u[0], 0.0, 1e-15);
  EXPECT_NEAR(u[1], 0.6, 1e-15);
  EXPECT_NEAR(u[2], -0.8, 1e-15);
  vector_unitario(TReales{0, 0, 0}, u);
  EXPECT_EQ(u, (TReales{0, 0, 0}));
  TReales p{2, 0, 0};
  vector_unitario(p, p);  // the result may replace the argument
  EXPECT_EQ(p, (TReales{1, 0, 0}));

  double x = 0, y = 0, z = 0;
  producto_vectorial(x, y, z, 1, 0, 0, 0, 1, 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 1);
  TReales r;
  producto_vectorial_reales(TReales{1, 2, 3}, TReales{4, 5, 6}, r);
  EXPECT_EQ(r, (TReales{-3, 6, -3}));
  EXPECT_THROW(producto_vectorial_reales(TReales{1, 2}, TReales{4, 5, 6}, r), ErrorRango);
  EXPECT_EQ(producto_escalar(1, 2, 3, 4, 5, 6), 32);
  EXPECT_EQ(producto_escalar_reales(TReales{1, 2, 3}, TReales{4, 5, 6}), 32);
  EXPECT_THROW(producto_escalar_reales(TReales{1, 2, 3}, TReales{}), ErrorRango);
}

TEST(Numericos, RaizCubicaCardano) {
  struct Caso {
    double c, b, a, cota, raiz;
  };
  const Caso casos[] = {
      {0, 0, -8, 10, 2},    // x^3 = 8
      {0, 1, -2, 10, 1},    // one real root
      {3, 3, 1, 10, -1},    // (x + 1)^3: triple root, p = q = 0
      {0, 0, 8, 10, -2},    // p = 0 with q > 0
      {0, 0, 0, 10, 0},     // x^3 = 0
      {-3, 3, -1, 10, 1},   // (x - 1)^3
      {-6, 11, -6, 1.5, 1}, // three real roots 1, 2, 3: bisection in [0, 1.5]
      {-6, 11, -6, 5, 3},   // ... in [0, 5] the first midpoint 2.5 leads to 3
  };
  for (const auto& k : casos) {
    double raiz = -99;
    bool encontrada = false;
    raiz_cubica_cardano(raiz, encontrada, k.c, k.b, k.a, k.cota);
    EXPECT_TRUE(encontrada) << k.c << " " << k.b << " " << k.a;
    // The bisection stops once the cubic is within 1e-5 of 0 at both ends.
    EXPECT_NEAR(raiz, k.raiz, 1e-5) << k.c << " " << k.b << " " << k.a;
  }
}

TEST(Numericos, RaizCubicaSinCambioDeSigno) {
  // Three real roots 1, 2, 3 and an interval holding none: 100 halvings, not found.
  double raiz = -99;
  bool encontrada = true;
  raiz_cubica_cardano(raiz, encontrada, -6, 11, -6, 0.5);
  EXPECT_FALSE(encontrada);
  EXPECT_TRUE(std::isfinite(raiz));
}

TEST(Numericos, MediaPonderada) {
  const std::vector<double> v{2, 4};
  const std::vector<double> w{1, 3};
  EXPECT_EQ(media_ponderada(v, w, true), 3.5);
  EXPECT_EQ(media_ponderada(v, {}, false), 3.0);
  EXPECT_EQ(media_ponderada({}, {}, true), 0.0);
  EXPECT_EQ(media_ponderada(v, std::vector<double>{0, 0}, true), 0.0);
  EXPECT_THROW(media_ponderada(v, std::vector<double>{1}, true), ErrorRango);
  const TReales t{1, 2, 3};
  EXPECT_EQ(media_ponderada(t, t, true), 14.0 / 6.0);
}

TEST(Numericos, ErroresPonderados) {
  double media = -1, desviacion = -1, rms = -1;
  calcula_errores_ponderados(std::vector<double>{0, 0, 0, 0}, std::vector<double>{1, -1, 1, -1},
                             std::vector<double>{1, 1, 1, 1}, media, desviacion, rms);
  EXPECT_DOUBLE_EQ(media, 0);
  EXPECT_DOUBLE_EQ(desviacion, 1);
  EXPECT_DOUBLE_EQ(rms, 1);

  calcula_errores_ponderados(std::vector<double>{1, 3}, std::vector<double>{2, 2},
                             std::vector<double>{3, 1}, media, desviacion, rms);
  EXPECT_DOUBLE_EQ(media, 0.5);
  EXPECT_DOUBLE_EQ(rms, 1);
  EXPECT_DOUBLE_EQ(desviacion, std::sqrt(0.75));

  calcula_errores_ponderados(std::vector<double>{1}, std::vector<double>{2},
                             std::vector<double>{0}, media, desviacion, rms);
  EXPECT_EQ(media, 0);
  EXPECT_EQ(desviacion, 0);
  EXPECT_EQ(rms, 0);
  EXPECT_THROW(calcula_errores_ponderados(std::vector<double>{1, 2}, std::vector<double>{2},
                                          std::vector<double>{1, 1}, media, desviacion, rms),
               ErrorRango);
}

TEST(Numericos, RegresionLinealPonderada) {
  const std::vector<double> x{0, 1, 2, 5};
  const std::vector<double> y{1, 3, 5, 11};
  double a = 0, b = 0, r = 0;
  regresion_lineal_ponderada(x, y, {}, a, b, r, false);
  EXPECT_NEAR(a, 1, 1e-12);
  EXPECT_NEAR(b, 2, 1e-12);
  EXPECT_NEAR(r, 1, 1e-12);

  // The weights pull the line towards the heavy points.
  const std::vector<double> y2{0, 0, 3, 0};
  const std::vector<double> w{1, 1, 0, 1};
  regresion_lineal_ponderada(x, y2, w, a, b, r, true);
  EXPECT_NEAR(a, 0, 1e-12);
  EXPECT_NEAR(b, 0, 1e-12);
  EXPECT_EQ(r, 0);  // no spread in y

  // All x equal: no slope.
  regresion_lineal_ponderada(std::vector<double>{2, 2}, std::vector<double>{1, 3}, {}, a, b, r,
                             false);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(r, 0);
  EXPECT_DOUBLE_EQ(a, 2);
  // Descending line.
  regresion_lineal_ponderada(std::vector<double>{0, 1, 2}, std::vector<double>{4, 2, 0}, {}, a, b,
                             r, false);
  EXPECT_NEAR(r, -1, 1e-12);
  EXPECT_NEAR(b, -2, 1e-12);
  EXPECT_THROW(regresion_lineal_ponderada(x, std::vector<double>{1}, {}, a, b, r, false),
               ErrorRango);
}

TEST(Numericos, Elementales) {
  EXPECT_EQ(maximo_real(1, 2), 2);
  EXPECT_EQ(maximo_real_zir(-1, -2), -1);
  EXPECT_EQ(maximo_de_dos(3, 3), 3);
  EXPECT_EQ(minimo_real(1, 2), 1);
  EXPECT_EQ(minimo_real_zir(-1, -2), -2);
  EXPECT_EQ(minimo_de_dos(0.5, 7), 0.5);
  EXPECT_EQ(signo(0), 1);
  EXPECT_EQ(signo(-0.0), 1);
  EXPECT_EQ(signo(-1e-300), -1);
  EXPECT_EQ(signo(5), 1);
  for (int n : {0, 2, -4, 1000000}) EXPECT_TRUE(es_par(n)) << n;
  for (int n : {1, -3, 2147483647}) EXPECT_FALSE(es_par(n)) << n;
}

}  // namespace
