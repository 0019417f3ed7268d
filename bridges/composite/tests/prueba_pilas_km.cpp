// Section properties of pier shafts against closed forms worked by hand: areas and second moments
// of solid and hollow circles and rectangles, the parallel-axis terms of rows of two and three
// shafts, the torsion constant of a solid rectangle from the coefficient table and of thin-walled
// hollow sections by Bredt's formula, J = 4 Am^2 / sum(s/t).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bridges/composite/pilas_km.hpp"
#include "common/registros_puente.hpp"

namespace {

constexpr double pilas_kPi = std::numbers::pi;

seccion_pila pilas_tipo(int tipo, double D1, double D2, double d1, double d2, int ns, double e) {
  seccion_pila t;
  t.tipo = tipo;
  t.ancho = D1;
  t.canto = D2;
  t.ancho_interior = d1;
  t.canto_interior = d2;
  t.num_fustes = ns;
  t.separacion_fustes = e;
  return t;
}

TEST(PilasKm, AreaEInerciasDeLosFustes) {
  struct Caso {
    int tipo, ns;
    double D1, D2, d1, d2, area, i1, i2_propia;
  };
  const Caso casos[] = {
      {1, 1, 2.0, 1.0, 0, 0, 2.0, 2.0 / 12, 8.0 / 12},
      // Hollow 3 x 2 with a 2 x 1 void.
      {1, 1, 3.0, 2.0, 2.0, 1.0, 4.0, (24.0 - 2.0) / 12, (54.0 - 8.0) / 12},
      {1, 3, 2.0, 1.0, 0, 0, 6.0, 6.0 / 12, 24.0 / 12},
      {0, 1, 2.0, 0, 0, 0, pilas_kPi, pilas_kPi / 4, pilas_kPi / 4},
      // Ring 2 / 1.
      {0, 2, 2.0, 0, 1.0, 0, 2 * pilas_kPi * 3 / 4, 2 * pilas_kPi * 15 / 64, 2 * pilas_kPi * 15 / 64},
      {2, 1, 2.0, 1.0, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(area_fustes_pila(c.tipo, c.ns, c.D1, c.D2, c.d1, c.d2), c.area, 1e-12) << c.D1;
    EXPECT_NEAR(inercia_fustes_pila(c.tipo, c.ns, c.D1, c.D2, c.d1, c.d2), c.i1, 1e-12) << c.D1;
    // No spacing: I2 is the shafts' own.
    EXPECT_NEAR(inercia_conjunto_fustes_pila(c.tipo, c.ns, 0.0, c.D1, c.D2, c.d1, c.d2),
                c.i2_propia, 1e-12)
        << c.D1;
  }
}

TEST(PilasKm, LaFilaDeFustesSumaLosTerminosDeSteiner) {
  // Two shafts 2 x 1 at 5 m: each 2.5 m from the centre.
  EXPECT_NEAR(inercia_conjunto_fustes_pila(1, 2, 5.0, 2.0, 1.0, 0, 0), 2 * 8.0 / 12 + 2 * 2 * 6.25,
              1e-12);
  // Three at e: the outer two at e, the middle one adds nothing.
  EXPECT_NEAR(inercia_conjunto_fustes_pila(1, 3, 4.0, 2.0, 1.0, 0, 0), 3 * 8.0 / 12 + 2 * 2 * 16,
              1e-12);
  // Four circles of diameter 1 at 3 m: pairs at 1.5 and 4.5 m.
  const double a = pilas_kPi / 4;
  EXPECT_NEAR(inercia_conjunto_fustes_pila(0, 4, 3.0, 1.0, 0, 0, 0),
              4 * pilas_kPi / 64 + 2 * a * (1.5 * 1.5 + 4.5 * 4.5), 1e-12);
}

TEST(PilasKm, PropiedadesDeLaFilaYDeUnFuste) {
  // Two solid 2 x 1 shafts at 5 m: the row's example; J from beta(2) = 0.229.
  seccion_pila t = pilas_tipo(1, 2.0, 1.0, 0, 0, 2, 5.0);
  calcula_propiedades_seccion_pila(t);
  EXPECT_NEAR(t.area, 4.0, 1e-12);
  EXPECT_NEAR(t.inercia_y, 2 * 2.0 / 12, 1e-12);
  EXPECT_NEAR(t.inercia_z, 26.0 + 1.0 / 3, 1e-12);
  EXPECT_NEAR(t.inercia_torsion, 2 * 0.229 * 2.0, 1e-12);
  EXPECT_NEAR(t.area_fuste, 2.0, 1e-12);
  EXPECT_NEAR(t.inercia_y_fuste, 2.0 / 12, 1e-12);
  EXPECT_NEAR(t.inercia_z_fuste, 8.0 / 12, 1e-12);
  EXPECT_NEAR(t.inercia_torsion_fuste, 0.229 * 2.0, 1e-12);

  // One shaft: the row is the shaft. A solid square: beta 0.141.
  t = pilas_tipo(1, 1.0, 1.0, 0, 0, 1, 0.0);
  calcula_propiedades_seccion_pila(t);
  EXPECT_NEAR(t.inercia_torsion_fuste, 0.141, 1e-12);
  EXPECT_EQ(t.area, t.area_fuste);
  EXPECT_EQ(t.inercia_y, t.inercia_y_fuste);
  EXPECT_EQ(t.inercia_z, t.inercia_z_fuste);
  EXPECT_EQ(t.inercia_torsion, t.inercia_torsion_fuste);

  // A solid circle of 2 m: J = pi/2.
  t = pilas_tipo(0, 2.0, 0, 0, 0, 1, 0.0);
  calcula_propiedades_seccion_pila(t);
  EXPECT_NEAR(t.inercia_torsion_fuste, pilas_kPi / 2, 1e-12);

  // d1 without d2 is a solid rectangle.
  t = pilas_tipo(1, 2.0, 1.0, 0.5, 0, 1, 0.0);
  calcula_propiedades_seccion_pila(t);
  EXPECT_NEAR(t.area_fuste, 2.0, 1e-12);
  EXPECT_NEAR(t.inercia_torsion_fuste, 0.229 * 2.0, 1e-12);
}

TEST(PilasKm, TorsionDeFustesHuecosPorBredt) {
  // A box 3 x 2 with walls 0.2: mean line 2.8 x 1.8, J = 4 Am^2 / (2 (2.8 + 1.8) / 0.2).
  seccion_pila t = pilas_tipo(1, 3.0, 2.0, 2.6, 1.6, 1, 0.0);
  calcula_propiedades_seccion_pila(t);
  EXPECT_NEAR(t.inercia_torsion_fuste, 4 * std::pow(2.8 * 1.8, 2) / (2 * 4.6 / 0.2), 1e-12);
  // A tube 2.5 / 1.5: wall 0.5 on a mean circle of 2, J = 4 (pi)^2 / (2 pi / 0.5).
  t = pilas_tipo(0, 2.5, 0, 1.5, 0, 3, 4.0);
  calcula_propiedades_seccion_pila(t);
  EXPECT_NEAR(t.inercia_torsion_fuste, 4 * pilas_kPi * pilas_kPi / (2 * pilas_kPi / 0.5), 1e-12);
  EXPECT_NEAR(t.inercia_torsion, 3 * t.inercia_torsion_fuste, 1e-12);  // no parallel-axis term
}

TEST(PilasKm, UnTipoPoligonalConservaLosValoresDeSuTabla) {
  seccion_pila t = pilas_tipo(2, 2.0, 1.0, 0, 0, 2, 5.0);
  t.area = 1.7;
  t.inercia_torsion = 0.3;
  t.inercia_y = 0.4;
  t.inercia_z = 0.5;
  calcula_propiedades_seccion_pila(t);
  EXPECT_EQ(t.area, 1.7);
  EXPECT_EQ(t.inercia_torsion, 0.3);
  EXPECT_EQ(t.inercia_y, 0.4);
  EXPECT_EQ(t.inercia_z, 0.5);
  EXPECT_EQ(t.area_fuste, 0.0);
}

}  // namespace
