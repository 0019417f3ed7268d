// Resistances of the diaphragm members: a welded I profile's properties and elastic bending
// resistance by hand, the buckling reduction on curve c against its published values, and the
// posts with their web strip.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "bridges/twin_girder/resistencias_diafragma_bj.hpp"

namespace {

// A 300x20 top flange, a 500x10 web and a 200x20 bottom flange (mm).
PerfilDiafragma rdf_perfil_i() {
  PerfilDiafragma p;
  const int d[] = {20, 300, 500, 10, 20, 200};
  for (int i = 1; i <= 6; ++i) p.d[i] = d[i - 1];
  return p;
}

MaterialesBJ rdf_materiales(double fy) {
  MaterialesBJ m;
  m.fy_diafragmas = fy;
  m.gamma_estructural = 1.1;
  m.modulo_estructural = 2.1e6;
  return m;
}

}  // namespace

TEST(ResistenciasDiafragmaBJ, PerfilEnIPorLaMano) {
  const ResistenciaDiafragmaBJ r =
      resistencia_perfil_diafragma_bj(rdf_perfil_i(), rdf_materiales(2750.0));
  // Plate centres above the bottom face: 10, 270 and 530 mm.
  const double area = 4000.0 + 5000.0 + 6000.0;
  const double yg = (4000.0 * 10.0 + 5000.0 * 270.0 + 6000.0 * 530.0) / area;
  const double inercia = 200.0 * 8000.0 / 12.0 + 4000.0 * (10.0 - yg) * (10.0 - yg) +
                         10.0 * 500.0 * 500.0 * 500.0 / 12.0 +
                         5000.0 * (270.0 - yg) * (270.0 - yg) +
                         300.0 * 8000.0 / 12.0 + 6000.0 * (530.0 - yg) * (530.0 - yg);
  EXPECT_DOUBLE_EQ(r.seccion.area, 15000.0);
  EXPECT_NEAR(r.seccion.altura_cdg, 304.6666667, 1e-6);
  EXPECT_NEAR(r.seccion.inercia, inercia, 1e-3);
  EXPECT_NEAR(r.seccion.inercia, 762473333.33, 0.01);
  EXPECT_NEAR(r.seccion.inercia_z, 20.0 * 27e6 / 12.0 + 500.0 * 1000.0 / 12.0 + 20.0 * 8e6 / 12.0,
              1e-6);
  EXPECT_DOUBLE_EQ(r.seccion.altura, 540.0);
  // The farther face is the bottom one (c = yG); Mrd = I/c · fy/γM in m·kN.
  EXPECT_NEAR(r.momento_resistente, inercia / yg * 1e-7 * 2750.0 / 1.1, 1e-9);
  EXPECT_NEAR(r.momento_resistente, 625.662, 1e-3);
  // The weak axis governs the radius of gyration.
  EXPECT_NEAR(r.radio_giro, std::sqrt(58375000.0 / 15000.0) / 10.0, 1e-12);
}

TEST(ResistenciasDiafragmaBJ, PilaDeChapasIgualesYPilaVacia) {
  const std::array<ChapaDiafragmaBJ, 3> iguales{{{30, 100}, {30, 100}, {30, 100}}};
  const PropiedadesDiafragmaBJ p = propiedades_chapas_diafragma_bj(iguales);
  EXPECT_DOUBLE_EQ(p.altura_cdg, 45.0);
  EXPECT_DOUBLE_EQ(p.inercia, 100.0 * 90.0 * 90.0 * 90.0 / 12.0);
  EXPECT_DOUBLE_EQ(p.modulo_elastico(), p.inercia / 45.0);

  // No plates: no area, and no division by it.
  const std::array<ChapaDiafragmaBJ, 2> vacias{};
  const PropiedadesDiafragmaBJ v = propiedades_chapas_diafragma_bj(vacias);
  EXPECT_EQ(v.area, 0.0);
  EXPECT_EQ(v.altura_cdg, 0.0);
  EXPECT_EQ(v.modulo_elastico(), 0.0);
  EXPECT_EQ(radio_giro_diafragma_bj(v), 0.0);
}

// λ̄ = λ / (π·√(E / fy)) and χ on curve c (α = 0.49) as tabulated for flexural buckling.
TEST(ResistenciasDiafragmaBJ, ReduccionPorPandeoEnCurvaC) {
  const double fy = 3550.0, modulo = 2.1e6;
  const double lambda_1 = std::numbers::pi * std::sqrt(modulo / fy);
  struct Caso {
    double esbeltez_reducida, chi;
  };
  const Caso casos[] = {{0.2, 1.0}, {0.5, 0.8430}, {1.0, 0.5399}, {1.5, 0.3145}, {2.0, 0.1962}};
  for (const Caso& c : casos) {
    const PandeoDiafragmaBJ p = pandeo_diafragma_bj(c.esbeltez_reducida * lambda_1, fy, modulo);
    EXPECT_NEAR(p.esbeltez_reducida, c.esbeltez_reducida, 1e-12);
    EXPECT_NEAR(p.chi, c.chi, 6e-5) << c.esbeltez_reducida;
  }
  // Stocky members stay at χ = 1 (the formula alone would give more), down to λ = 0.
  EXPECT_EQ(pandeo_diafragma_bj(0.1 * lambda_1, fy, modulo).chi, 1.0);
  EXPECT_EQ(pandeo_diafragma_bj(0.0, fy, modulo).chi, 1.0);

  // Nrd in kN, negative: χ · A · fy / γM with A in cm2 and kp → kN by 1/100.
  const double nrd = axil_resistente_diafragma_bj(15000.0, lambda_1, fy, 1.1, modulo);
  EXPECT_NEAR(nrd, -0.53994 * 150.0 * 3550.0 / 100.0 / 1.1, 0.01);
  // Slenderness of the members: 0.8·L / i and s / i, i in cm, lengths in m.
  EXPECT_DOUBLE_EQ(esbeltez_montante_apoyo_bj(2.0, 5.0), 32.0);
  EXPECT_DOUBLE_EQ(esbeltez_perfil_intermedio_bj(6.0, 5.0), 120.0);
}

TEST(ResistenciasDiafragmaBJ, MontantesConFranjaDeAlma) {
  // The web strip is 20·tw·√(2350/fy,d) + d4 wide, cut to whole mm.
  EXPECT_EQ(chapas_montante_bj(15, 150, 150, 12, 12, true, 2350.0)[2].b, 20 * 12 + 12);
  EXPECT_EQ(chapas_montante_bj(15, 150, 150, 150, 12, true, 3550.0)[2].b, 345);
  EXPECT_EQ(chapas_montante_bj(15, 150, 150, 12, 12, true, 2350.0)[2].t, 12);

  const auto dos = chapas_montante_bj(15, 150, 150, 12, 12, true, 2350.0);
  const auto uno = chapas_montante_bj(15, 150, 150, 12, 12, false, 2350.0);
  EXPECT_EQ(dos[3].t, 150);
  EXPECT_EQ(dos[4].b, 150);
  const MaterialesBJ m = rdf_materiales(2350.0);
  const ResistenciaDiafragmaBJ rd = resistencia_montante_bj(dos, m);
  const ResistenciaDiafragmaBJ ru = resistencia_montante_bj(uno, m);
  // Two-sided: symmetric about the web strip.
  EXPECT_DOUBLE_EQ(rd.seccion.area, 2.0 * (2250.0 + 1800.0) + 3024.0);
  EXPECT_DOUBLE_EQ(rd.seccion.altura_cdg, (15.0 + 150.0 + 12.0 + 150.0 + 15.0) / 2.0);
  // One-sided: plates 1 to 3 only, the web strip at the bottom and the centroid above it.
  EXPECT_EQ(uno[3].t, 0);
  EXPECT_EQ(uno[4].b, 0);
  EXPECT_DOUBLE_EQ(ru.seccion.area, 2250.0 + 1800.0 + 3024.0);
  EXPECT_NEAR(ru.seccion.altura_cdg, (3024.0 * 6.0 + 1800.0 * 87.0 + 2250.0 * 169.5) / 7074.0,
              1e-9);
  EXPECT_GT(ru.seccion.altura_cdg, 12.0);
  EXPECT_NEAR(ru.momento_resistente,
              ru.seccion.inercia / (177.0 - ru.seccion.altura_cdg) * 1e-7 * 2350.0 / 1.1, 1e-9);
}
