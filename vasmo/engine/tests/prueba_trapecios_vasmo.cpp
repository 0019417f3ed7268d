#include <gtest/gtest.h>

#include "common/errores.hpp"
#include "vasmo/engine/trapecios_vasmo.hpp"

namespace {

// Closed forms about an axis `d` above the top side, for a rectangle and the two triangles.
TEST(TrapeciosVasmo, FormasCerradas) {
  const double d = 5.0, h = 6.0, b = 4.0;
  // Rectangle b × h.
  EXPECT_DOUBLE_EQ(calcula_area_trapecio(b, b, h), 24.0);
  EXPECT_DOUBLE_EQ(calcula_centroide_trapecio(b, b, h, d), d + h / 2);
  EXPECT_DOUBLE_EQ(calcula_momento_estatico_trapecio(b, b, h, d), 24.0 * (d + h / 2));
  EXPECT_DOUBLE_EQ(calcula_inercia_trapecio(b, b, h, d),
                   b * h * h * h / 12 + b * h * (d + h / 2) * (d + h / 2));
  // Triangle with its base on top (apex down): centroid h/3 below the top.
  const double a = b * h / 2;
  EXPECT_DOUBLE_EQ(calcula_centroide_trapecio(b, 0, h, d), d + h / 3);
  EXPECT_DOUBLE_EQ(calcula_inercia_trapecio(b, 0, h, d),
                   b * h * h * h / 36 + a * (d + h / 3) * (d + h / 3));
  // Triangle with its base at the bottom: centroid 2h/3 below the top.
  EXPECT_DOUBLE_EQ(calcula_centroide_trapecio(0, b, h, d), d + 2 * h / 3);
  EXPECT_DOUBLE_EQ(calcula_momento_estatico_trapecio(0, b, h, d), a * (d + 2 * h / 3));
  EXPECT_DOUBLE_EQ(calcula_inercia_trapecio(0, b, h, d),
                   b * h * h * h / 36 + a * (d + 2 * h / 3) * (d + 2 * h / 3));
  // A trapezoid about its own top: the integral of (b_sup + (b_inf - b_sup) y/h) y² over 0..h.
  EXPECT_NEAR(calcula_inercia_trapecio(2, 8, 3, 0), 2 * 27 / 3.0 + 6 * 27 / 4.0, 1e-12);
}

TEST(TrapeciosVasmo, CasosLimite) {
  EXPECT_EQ(calcula_centroide_trapecio(3, 4, 0, 7.5), 7.5);
  EXPECT_EQ(calcula_inercia_trapecio(3, 4, 0, 7.5), 0.0);
  EXPECT_EQ(calcula_inercia_trapecio(3, 4, -1, 7.5), 0.0);
  EXPECT_THROW(calcula_centroide_trapecio(0, 0, 2, 1), ErrorCalculo);
  EXPECT_THROW(calcula_momento_estatico_trapecio(0, 0, 2, 1), ErrorCalculo);
}

Matriz3x3 matriz(std::initializer_list<double> v) {
  Matriz3x3 m;
  auto it = v.begin();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) m[i][j] = *it++;
  return m;
}

TEST(MatricesVasmo, ProductoYSumaAdmitenSalidaSobreEntrada) {
  const Matriz3x3 a = matriz({1, 2, 3, 4, 5, 6, 7, 8, 10});
  const Matriz3x3 b = matriz({0, 1, 0, -1, 0, 0, 0, 0, 1});
  const Matriz3x3 ab = matriz({-2, 1, 3, -5, 4, 6, -8, 7, 10});
  Matriz3x3 c;
  multiplica_matrices_3x3(a, b, c);
  EXPECT_EQ(c, ab);
  c = a;
  multiplica_matrices_3x3(c, b, c);  // C is A
  EXPECT_EQ(c, ab);
  c = b;
  multiplica_matrices_3x3(a, c, c);  // C is B
  EXPECT_EQ(c, ab);

  Matriz3x3 s = matriz({1, 2, 3, 4, 5, 6, 7, 8, 9});
  suma_matrices_3x3(s, matriz({-1 + 5e-7, 1, 0, 0, -5 - 2e-6, 0, 0, 0, -9}), s);
  EXPECT_EQ(s[1][1], 0.0);             // 5e-7: below 1e-6, zeroed
  EXPECT_NEAR(s[2][2], -2e-6, 1e-12);  // kept
  EXPECT_EQ(s[3][3], 0.0);
  EXPECT_EQ(s[1][2], 3.0);
}

}  // namespace
