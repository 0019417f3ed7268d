// Shear lag worked by hand against EN 1994-2 5.4.1.2 (effective lengths of Figure 5.1, the
// end-support factor 0.55 + 0.025·Le/b of (6)) and EN 1993-1-5 Table 3.1 (β by κ), where the
// deck's bands coincide with it; the section tables, the effective-section files and their
// readers on a small deck (ayuda_arrastre.hpp).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_arrastre.hpp"

namespace {

// EN 1993-1-5 Table 3.1, 0.02 < κ ≤ 0.70: sagging β1 and hogging β2.
double arrastre_beta1_en(double k) { return 1.0 / (1.0 + 6.4 * k * k); }
double arrastre_beta2_en(double k) {
  return 1.0 / (1.0 + 6.0 * (k - 1.0 / (2500.0 * k)) + 1.6 * k * k);
}

TEST_F(arrastre_Prueba, longitudes_eficaces_de_vanos_extremos_interiores_y_apoyos) {
  arrastre_tablero({40.0, 50.0, 60.0, 30.0}, 10);
  // Figure 5.1: end spans 0.85 L, inner spans 0.70 L, interior supports 0.25 (L1 + L2), end
  // supports 0.85 L of the end span.
  EXPECT_DOUBLE_EQ(longitud_eficaz_vano(1), 34.0);
  EXPECT_DOUBLE_EQ(longitud_eficaz_vano(2), 35.0);
  EXPECT_DOUBLE_EQ(longitud_eficaz_vano(3), 42.0);
  EXPECT_DOUBLE_EQ(longitud_eficaz_vano(4), 25.5);
  EXPECT_DOUBLE_EQ(longitud_eficaz_apoyo(1), 34.0);
  EXPECT_DOUBLE_EQ(longitud_eficaz_apoyo(2), 22.5);
  EXPECT_DOUBLE_EQ(longitud_eficaz_apoyo(3), 27.5);
  EXPECT_DOUBLE_EQ(longitud_eficaz_apoyo(4), 22.5);
  EXPECT_DOUBLE_EQ(longitud_eficaz_apoyo(5), 25.5);
  // A one-span deck is taken as an end span at both ends (0.85 L), where EN takes L for a
  // simply supported span: the deck's rule holds.
  arrastre_tablero({40.0}, 10);
  EXPECT_DOUBLE_EQ(longitud_eficaz_vano(1), 34.0);
  EXPECT_DOUBLE_EQ(longitud_eficaz_apoyo(1), 34.0);
  EXPECT_DOUBLE_EQ(longitud_eficaz_apoyo(2), 34.0);
}

TEST(arrastre_Coeficientes, beta_de_vano_coincide_con_la_tabla_desde_kappa_005) {
  for (double k : {0.05, 0.1, 0.2, 0.35, 0.5, 0.7})
    EXPECT_NEAR(coeficiente_arrastre_vano(k), arrastre_beta1_en(k), 1e-15) << k;
  EXPECT_NEAR(coeficiente_arrastre_vano(0.05), 0.9843, 5e-5);
  // Both whole up to 0.02; between 0.02 and 0.05 the deck's law keeps the whole width where the
  // table gives up to 1.6% less, and the table governs. (The law alone: 1 up to κ = 0.05.)
  EXPECT_EQ(coeficiente_arrastre_vano(0.02), 1.0);
  EXPECT_NEAR(coeficiente_arrastre_vano(0.049), 0.9849, 1e-4);
  EXPECT_NEAR(coeficiente_arrastre_vano(0.03), arrastre_beta1_en(0.03), 1e-15);
  // Above 0.7 the table's 1/(5.9κ) lies above the law, which holds.
  EXPECT_NEAR(coeficiente_arrastre_vano(1.0), 1.0 / 7.4, 1e-15);
}

TEST(arrastre_Coeficientes, beta_de_apoyo_y_su_distancia_a_la_tabla) {
  EXPECT_EQ(coeficiente_arrastre_apoyo(0.02), 1.0);
  // The straight band joins 1 at 0.02 to 0.767 at 0.05, next to the formula's 0.7669; in its
  // first part it lies above the table, which governs there (the band alone: 0.8835 at 0.035).
  EXPECT_NEAR(coeficiente_arrastre_apoyo(0.035), arrastre_beta2_en(0.035), 1e-15);
  EXPECT_NEAR(coeficiente_arrastre_apoyo(0.035), 0.8746, 1e-4);
  EXPECT_NEAR(coeficiente_arrastre_apoyo(0.03), 0.9079, 1e-4);
  EXPECT_NEAR(coeficiente_arrastre_apoyo(0.05 - 1e-12), 0.767, 1e-9);
  // Above 0.7 the table's 1/(8.6κ) falls under the deck's formula.
  EXPECT_NEAR(coeficiente_arrastre_apoyo(0.8), 1.0 / 6.88, 1e-15);
  EXPECT_NEAR(coeficiente_arrastre_apoyo(0.05), 1.0 / 1.304, 1e-15);
  // The deck's hogging formula drops the table's −1/(2500κ): a little on the safe side, by
  // less than 0.01 from κ = 0.1 on (0.0023 at 0.2) and by 0.029 at κ = 0.05.
  for (double k : {0.1, 0.2, 0.35, 0.5, 0.7}) {
    EXPECT_LT(coeficiente_arrastre_apoyo(k), arrastre_beta2_en(k)) << k;
    EXPECT_NEAR(coeficiente_arrastre_apoyo(k), arrastre_beta2_en(k), 0.01) << k;
  }
  EXPECT_NEAR(arrastre_beta2_en(0.2) - coeficiente_arrastre_apoyo(0.2), 0.0023, 1e-4);
  EXPECT_NEAR(arrastre_beta2_en(0.05) - coeficiente_arrastre_apoyo(0.05), 0.0293, 1e-4);
}

TEST(arrastre_Coeficientes, apoyo_extremo_con_el_factor_055_mas_0025_le_b) {
  // Le 34, b 3: 0.55 + 0.025·34/3 = 0.833333 of the mid-span value 0.9 (0.75), under the table's
  // β0 of κ = 3/34 (0.7938); a narrow flange is capped by the mid-span value.
  EXPECT_NEAR(coeficiente_arrastre_apoyo_extremo(34.0, 3.0, 0.9), 0.9 * (0.55 + 0.025 * 34 / 3),
              1e-15);
  EXPECT_EQ(coeficiente_arrastre_apoyo_extremo(34.0, 1.0, 0.9), 0.9);
  // Le 34, b 6: the deck's rule gives 0.9·0.691667 = 0.6225 from a mid-span value of a narrower
  // flange; the table's β0 for the support's own κ = 6/34 is (0.55 + 0.025/κ)·β1 = 0.5767.
  const double k = 6.0 / 34.0;
  EXPECT_NEAR(coeficiente_arrastre_apoyo_extremo(34.0, 6.0, 0.9),
              (0.55 + 0.025 / k) * arrastre_beta1_en(k), 1e-15);
  EXPECT_NEAR(coeficiente_arrastre_apoyo_extremo(34.0, 6.0, 0.9), 0.5767, 1e-4);
}

TEST(arrastre_Coeficientes, a_lo_largo_del_vano) {
  struct Caso {
    double x, psi;
  } casos[] = {{0.0, 0.6}, {5.0, 0.75}, {10.0, 0.9}, {20.0, 0.9}, {30.0, 0.9}, {35.0, 0.8},
               {40.0, 0.7}};
  for (const auto& c : casos)
    EXPECT_NEAR(coeficiente_arrastre_posicion(c.x, 40.0, 0.6, 0.9, 0.7), c.psi, 1e-12) << c.x;
}

TEST(arrastre_Coeficientes, losa_superior_reducida_a_mano) {
  parte_mixta p;
  p.tipo = "HO";
  p.b1 = 300; p.b2 = 100; p.b3 = 120; p.b4 = 40;
  p.e1 = 35; p.e2 = 25; p.e3 = 20; p.cota = 0;
  double cota = 0.0;
  reduce_losa_superior(p, 0.5, cota);
  // f = 20, g = 0.5·140 = 70, l = 0.5·160 = 80.
  EXPECT_DOUBLE_EQ(p.b3, 50.0);
  EXPECT_DOUBLE_EQ(p.b1, 150.0);
  EXPECT_DOUBLE_EQ(p.b2, 30.0);  // 70 − (120 − 100 + 20)
  EXPECT_DOUBLE_EQ(p.e2, 25.0);  // the haunch keeps its start, so its depth
  EXPECT_DOUBLE_EQ(p.b4, 40.0);
  EXPECT_DOUBLE_EQ(p.desplazamiento, 70.0);
  EXPECT_DOUBLE_EQ(p.e3, 35.0 - 60.0 * 15.0 / 140.0);
  EXPECT_DOUBLE_EQ(cota, 35.0);
}

}  // namespace
