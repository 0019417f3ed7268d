// THormigon: the properties of EN 1992-1-1 Table 3.1, strength development with age, shrinkage
// (3.1.4, Table 3.2 and 3.3, Annex B.2) and creep (Annex B.1) worked by hand; the ages of the
// deferred table; and the durability requirements of EHE-08 article 37 (Tables 37.2.4.1 a to c,
// 37.3.2 a and b) by exposure class, with the combinations the code does not allow.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "section/hormigon.hpp"

namespace {

THormigon hormigon(double fck, char16_t clase = 0, int tipo = 0) {
  THormigon h;
  h.fck = fck;
  h.clase_cemento = clase;
  h.tipo = tipo;
  return h;
}

}  // namespace

// EN 1992-1-1 Table 3.1, within half a unit of the table's last digit.
TEST(Hormigon, PropiedadesDeLaTabla31) {
  // Every class of the table; the fractiles of fctm are rounded in the table from the rounded
  // fctm, hence their wider margin.
  struct Caso {
    double fck, fcm, ecm, fctm, fctk005, fctk095, eps_c1, eps_cu1, eps_c2, eps_cu2, n;
  };
  const std::vector<Caso> casos = {
      {12.0, 20.0, 27.0, 1.6, 1.1, 2.0, 1.8e-3, 3.5e-3, 2.0e-3, 3.5e-3, 2.0},
      {16.0, 24.0, 29.0, 1.9, 1.3, 2.5, 1.9e-3, 3.5e-3, 2.0e-3, 3.5e-3, 2.0},
      {20.0, 28.0, 30.0, 2.2, 1.5, 2.9, 2.0e-3, 3.5e-3, 2.0e-3, 3.5e-3, 2.0},
      {25.0, 33.0, 31.0, 2.6, 1.8, 3.3, 2.1e-3, 3.5e-3, 2.0e-3, 3.5e-3, 2.0},
      {30.0, 38.0, 33.0, 2.9, 2.0, 3.8, 2.2e-3, 3.5e-3, 2.0e-3, 3.5e-3, 2.0},
      {35.0, 43.0, 34.0, 3.2, 2.2, 4.2, 2.25e-3, 3.5e-3, 2.0e-3, 3.5e-3, 2.0},
      {40.0, 48.0, 35.0, 3.5, 2.5, 4.6, 2.3e-3, 3.5e-3, 2.0e-3, 3.5e-3, 2.0},
      {45.0, 53.0, 36.0, 3.8, 2.7, 4.9, 2.4e-3, 3.5e-3, 2.0e-3, 3.5e-3, 2.0},
      {50.0, 58.0, 37.0, 4.1, 2.9, 5.3, 2.45e-3, 3.5e-3, 2.0e-3, 3.5e-3, 2.0},
      {55.0, 63.0, 38.0, 4.2, 3.0, 5.5, 2.5e-3, 3.2e-3, 2.2e-3, 3.1e-3, 1.75},
      {60.0, 68.0, 39.0, 4.4, 3.1, 5.7, 2.6e-3, 3.0e-3, 2.3e-3, 2.9e-3, 1.6},
      {70.0, 78.0, 41.0, 4.6, 3.2, 6.0, 2.7e-3, 2.8e-3, 2.4e-3, 2.7e-3, 1.45},
      {80.0, 88.0, 42.0, 4.8, 3.4, 6.3, 2.8e-3, 2.8e-3, 2.5e-3, 2.6e-3, 1.4},
      {90.0, 98.0, 44.0, 5.0, 3.5, 6.6, 2.8e-3, 2.8e-3, 2.6e-3, 2.6e-3, 1.4},
  };
  for (const Caso& c : casos) {
    const THormigon h = hormigon(c.fck);
    SCOPED_TRACE(c.fck);
    EXPECT_DOUBLE_EQ(h.CalculaFcm(28.0), c.fcm);
    EXPECT_NEAR(h.CalculaEcm(28.0), c.ecm, 0.5);
    EXPECT_NEAR(h.CalculaFctm(28.0), c.fctm, 0.05);
    EXPECT_NEAR(h.CalculaFctk005(28.0), c.fctk005, 0.06);
    EXPECT_NEAR(h.CalculaFctk095(28.0), c.fctk095, 0.06);
    EXPECT_NEAR(h.CalculaEpsC1(), c.eps_c1, 0.05e-3);
    EXPECT_NEAR(h.CalculaEpsCu1(), c.eps_cu1, 0.05e-3);
    EXPECT_NEAR(h.CalculaEpsC2(), c.eps_c2, 0.05e-3);
    EXPECT_NEAR(h.CalculaEpsCu2(), c.eps_cu2, 0.05e-3);
    EXPECT_NEAR(h.CalculaExponenteN(), c.n, 0.015);
  }
  // Worked values of the formulas.
  const THormigon c30 = hormigon(30.0);
  EXPECT_NEAR(c30.CalculaEcm(28.0), 32.836568, 1e-6);
  EXPECT_NEAR(c30.CalculaFctm(28.0), 2.896468, 1e-6);
  EXPECT_NEAR(c30.CalculaEpsC1(), 0.00216188, 1e-8);
  EXPECT_DOUBLE_EQ(c30.CalculaEpsCu1(), 0.0035);
  const THormigon c70 = hormigon(70.0);
  EXPECT_NEAR(c70.CalculaFctm(28.0), 4.610474, 1e-6);  // 2.12 ln(1 + fcm/10)
  EXPECT_NEAR(c70.CalculaEpsC2(), 0.00241588, 1e-8);
  EXPECT_NEAR(c70.CalculaEpsCu2(), 0.00265611, 1e-8);  // with 90.01
  EXPECT_NEAR(c70.CalculaExponenteN(), 1.43744, 1e-8);
  // The ultimate strain of the nonlinear law with fcm = fck + 8: 0.0028 + 0.027 (0.20)^4.
  EXPECT_NEAR(c70.CalculaEpsCu1(), 0.0028432, 1e-10);
  // fck 60: 0.0028 + 0.027 (0.30)^4; fck 55 (0.35^4) is already below the 0.0035 of C50/60.
  EXPECT_NEAR(hormigon(60.0).CalculaEpsCu1(), 0.0030187, 1e-10);
  EXPECT_NEAR(hormigon(55.0).CalculaEpsCu1(), 0.00320516875, 1e-12);
  // fck 60: eps_cu2 = 0.0026 + 0.035 (0.3001)^4, n = 1.4 + 23.4 (0.3)^4; fck 90: n = 1.4 and the
  // base of eps_cu2 stays positive.
  EXPECT_NEAR(hormigon(60.0).CalculaEpsCu2(), 0.0026 + 0.035 * 0.3001 * 0.3001 * 0.3001 * 0.3001,
              1e-12);
  EXPECT_NEAR(hormigon(60.0).CalculaExponenteN(), 1.58954, 1e-12);
  EXPECT_DOUBLE_EQ(hormigon(90.0).CalculaExponenteN(), 1.4);
  EXPECT_NEAR(hormigon(90.0).CalculaEpsCu2(), 0.0026, 1e-15);  // + 0.035 (1e-4)^4
  // Boundaries: fck = 50 still takes the constant values; eps_c1 is capped at 0.0028.
  const THormigon c50 = hormigon(50.0);
  EXPECT_DOUBLE_EQ(c50.CalculaEpsC2(), 0.002);
  EXPECT_DOUBLE_EQ(c50.CalculaEpsCu2(), 0.0035);
  EXPECT_DOUBLE_EQ(c50.CalculaExponenteN(), 2.0);
  EXPECT_DOUBLE_EQ(hormigon(90.0).CalculaEpsC1(), 0.0028);
}

TEST(Hormigon, EdadClaseDeCementoYTipo) {
  // beta_cc(7) = exp(s (1 - 2)) for the cement classes; any other letter gives 1.
  struct Caso {
    char16_t clase;
    double s;
  };
  for (const Caso& c : std::vector<Caso>{{u'N', 0.25},
                                         {u'n', 0.25},
                                         {u'R', 0.2},
                                         {u'r', 0.2},
                                         {u'S', 0.38},
                                         {u's', 0.38},
                                         {u'X', 0.0},
                                         {0, 0.0}}) {
    const THormigon h = hormigon(30.0, c.clase);
    const double beta = std::exp(-c.s);
    EXPECT_NEAR(h.CalculaFcm(7.0), beta * 30.0 + 8.0, 1e-12) << static_cast<int>(c.clase);
    EXPECT_DOUBLE_EQ(h.CalculaFcm(28.0), 38.0);
    // Below 28 days fctm follows beta_cc, from 28 days beta_cc^(2/3).
    EXPECT_NEAR(h.CalculaFctm(7.0), 0.3 * std::pow(30.0, 2.0 / 3.0) * beta, 1e-12);
    EXPECT_NEAR(h.CalculaFctm(112.0),
                0.3 * std::pow(30.0, 2.0 / 3.0) * std::pow(std::exp(c.s * 0.5), 2.0 / 3.0), 1e-12);
  }
  // No age, no strength, whatever the cement (without a class exp(0 * -inf) would not be 0).
  for (char16_t clase : {u'N', u'X'}) {
    const THormigon n = hormigon(30.0, clase);
    EXPECT_EQ(n.CalculaBetaCC(0.0), 0.0);
    EXPECT_EQ(n.CalculaFck(0.0), 0.0);
    EXPECT_EQ(n.CalculaFcm(0.0), 0.0);
    EXPECT_EQ(n.CalculaEcm(0.0), 0.0);
    EXPECT_EQ(n.CalculaEc(0.0), 0.0);
    EXPECT_EQ(n.CalculaFctm(0.0), 0.0);
    EXPECT_EQ(n.CalculaFctk005(0.0), 0.0);
  }
  // Kinds above 1 have no strength or stiffness, while the strains still answer from fck.
  const THormigon otro = hormigon(30.0, u'N', 2);
  const THormigon c30 = hormigon(30.0, u'N');
  EXPECT_EQ(otro.CalculaFck(28.0), 0.0);
  EXPECT_EQ(otro.CalculaFcm(28.0), 0.0);
  EXPECT_EQ(otro.CalculaEcm(28.0), 0.0);
  EXPECT_EQ(otro.CalculaEc(28.0), 0.0);
  EXPECT_EQ(otro.CalculaFctm(28.0), 0.0);
  EXPECT_EQ(otro.CalculaFctk005(28.0), 0.0);
  EXPECT_EQ(otro.CalculaFctk095(28.0), 0.0);
  EXPECT_EQ(otro.CalculaEpsC1(), c30.CalculaEpsC1());
  EXPECT_EQ(otro.CalculaEpsCu1(), 0.0035);
  EXPECT_EQ(otro.CalculaEpsC2(), 0.002);
  EXPECT_EQ(otro.CalculaEpsCu2(), 0.0035);
  EXPECT_EQ(otro.CalculaExponenteN(), 2.0);
  EXPECT_NEAR(hormigon(60.0, u'N', 3).CalculaEpsCu1(), 0.0030187, 1e-10);
  EXPECT_DOUBLE_EQ(hormigon(30.0, u'N', 1).CalculaFcm(28.0), 38.0);
}

// Strength and stiffness at an age: fck(t) = beta_cc(t) fck and fcm(t) = beta_cc(t) fck + 8 (EN
// adds the 8 MPa before scaling; the law here scales fck alone), Ec = 1.05 Ecm, the fractiles.
TEST(Hormigon, ResistenciaYRigidezConLaEdad) {
  const THormigon c25 = hormigon(25.0, u'N');
  EXPECT_DOUBLE_EQ(c25.CoeficienteS(), 0.25);
  EXPECT_DOUBLE_EQ(hormigon(25.0, u'r').CoeficienteS(), 0.2);
  EXPECT_DOUBLE_EQ(hormigon(25.0, u's').CoeficienteS(), 0.38);
  EXPECT_DOUBLE_EQ(hormigon(25.0, u'x').CoeficienteS(), 0.0);
  EXPECT_DOUBLE_EQ(c25.CalculaBetaCC(28.0), 1.0);
  EXPECT_DOUBLE_EQ(c25.CalculaFck(28.0), 25.0);
  EXPECT_DOUBLE_EQ(c25.CalculaFcm(28.0), 33.0);
  EXPECT_NEAR(c25.CalculaEcm(28.0), 31.475806, 1e-6);  // 22 (3.3)^0.3
  EXPECT_NEAR(c25.CalculaEc(28.0), 1.05 * 31.475806, 1e-6);
  EXPECT_NEAR(c25.CalculaFctm(28.0), 2.564964, 1e-6);  // 0.3 (25)^(2/3)
  // 7 days, class N: beta_cc = exp(0.25 (1 - 2)) = 0.778801.
  EXPECT_NEAR(c25.CalculaBetaCC(7.0), 0.7788008, 1e-7);
  EXPECT_NEAR(c25.CalculaFck(7.0), 19.470020, 1e-6);
  EXPECT_NEAR(c25.CalculaFcm(7.0), 27.470020, 1e-6);
  EXPECT_NEAR(c25.CalculaEcm(7.0), 22.0 * std::pow(2.7470020, 0.3), 1e-6);
  EXPECT_NEAR(c25.CalculaFctk005(7.0), 0.7 * 2.564964 * 0.7788008, 1e-6);
  EXPECT_NEAR(c25.CalculaFctk095(7.0), 1.3 * 2.564964 * 0.7788008, 1e-6);
}

// Shrinkage (EN 1992-1-1 3.1.4, Annex B.2), micro-strains.
TEST(Hormigon, RetraccionAutogenaYDeSecado) {
  const THormigon c30 = hormigon(30.0, u'N');
  // eps_ca(t) = (1 - exp(-0.2 sqrt(t))) 2.5 (fck - 10): 50 at infinity, 32.648 at 28 days.
  EXPECT_NEAR(c30.CalculaRetraccionAutogena(28.0), 32.647745, 1e-6);
  EXPECT_NEAR(c30.CalculaRetraccionAutogena(1e12), 50.0, 1e-9);
  EXPECT_EQ(c30.CalculaRetraccionAutogena(0.0), 0.0);
  EXPECT_EQ(c30.CalculaRetraccionAutogena(-1.0), 0.0);

  // Table 3.2 (class N, per mille), h0 <= 100 (kh = 1) and a long drying time (beta_ds -> 1).
  const std::vector<double> humedades = {20, 40, 60, 80, 90, 100};
  const std::vector<std::pair<double, std::vector<double>>> tabla32 = {
      {20.0, {0.62, 0.58, 0.49, 0.30, 0.17, 0.00}},
      {40.0, {0.48, 0.46, 0.38, 0.24, 0.13, 0.00}},
      {60.0, {0.38, 0.36, 0.30, 0.19, 0.10, 0.00}},
      {80.0, {0.30, 0.28, 0.24, 0.15, 0.08, 0.00}},
  };
  for (const auto& [fck, fila] : tabla32) {
    const THormigon h = hormigon(fck, u'N');
    for (size_t i = 0; i < humedades.size(); ++i) {
      EXPECT_NEAR(h.CalculaRetraccionSecado(1e15, 0.0, 100.0, humedades[i]), fila[i] * 1000.0, 6.0)
          << fck << " " << humedades[i];
    }
  }
  // Table 3.3: kh 1.0, 0.85, 0.75, 0.70 at h0 100, 200, 300, >= 500, linear in between.
  const double largo = c30.CalculaRetraccionSecado(1e15, 0.0, 100.0, 70.0);
  for (const auto& [h0, kh] : std::vector<std::pair<double, double>>{{50.0, 1.0},
                                                                     {150.0, 0.925},
                                                                     {200.0, 0.85},
                                                                     {300.0, 0.75},
                                                                     {400.0, 0.725},
                                                                     {500.0, 0.70},
                                                                     {800.0, 0.70}}) {
    EXPECT_NEAR(c30.CalculaRetraccionSecado(1e15, 0.0, h0, 70.0) / largo, kh, 1e-9) << h0;
  }
  // C30 N, RH 70, h0 200, ts 3, t 103: eps_cd,0 = 0.85 (220 + 440) exp(-0.12 3.8) 1.55 (1 - 0.343)
  // = 362.094 (fcm = 38); beta_ds = 100 / (100 + 0.04 200^1.5) = 0.469183; kh = 0.85.
  EXPECT_NEAR(c30.CalculaRetraccionSecado(103.0, 3.0, 200.0, 70.0), 144.404773, 1e-5);
  // C40 R (alpha_ds 6, 0.11), RH 50, h0 400: 598.320 kh 0.725 at the end of drying.
  EXPECT_NEAR(hormigon(40.0, u'R').CalculaRetraccionSecado(1e15, 7.0, 400.0, 50.0), 433.782342,
              1e-5);
  // C20 S (alpha_ds 3, 0.13), RH 60, h0 50, seven days of drying: 394.772 7 / (7 + 0.04 50^1.5).
  EXPECT_NEAR(hormigon(20.0, u's').CalculaRetraccionSecado(10.0, 3.0, 50.0, 60.0), 130.705954,
              1e-5);
  // Drying starts at ts: nothing before it or at it, a little just after it.
  EXPECT_EQ(c30.CalculaRetraccionSecado(3.0, 3.0, 200.0, 70.0), 0.0);
  EXPECT_EQ(c30.CalculaRetraccionSecado(1.0, 3.0, 200.0, 70.0), 0.0);
  EXPECT_EQ(c30.CalculaRetraccionSecado(0.0, 7.0, 200.0, 70.0), 0.0);
  EXPECT_GT(c30.CalculaRetraccionSecado(3.01, 3.0, 200.0, 70.0), 0.0);
  EXPECT_LT(c30.CalculaRetraccionSecado(3.01, 3.0, 200.0, 70.0), 1.0);
}

// Creep coefficient (EN 1992-1-1 Annex B.1) worked by hand.
TEST(Hormigon, CoeficienteDeFluencia) {
  // C30 N (fcm 38 > 35), RH 50, h0 200, loaded at 28 days at 20 C, 10000 days under load.
  // alpha1,2,3 = (35/38)^0.7, ^0.2, ^0.5 = 0.944059, 0.983687, 0.959715;
  // phi_RH = (1 + 0.5/(0.1 200^(1/3)) 0.944059) 0.983687 = 1.777679;
  // beta_H = 1.5 (1 + 0.6^18) 200 + 250 0.959715 = 539.959 (below 1500 alpha3);
  // beta(fcm) = 16.8/sqrt(38) = 2.725320; t0,T = 28 exp(-(4000/293 - 13.65)) = 27.947489,
  // class N leaves it: beta(t0) = 1/(0.1 + 27.947489^0.2) = 0.488624;
  // beta_c = (10000/(539.959 + 10000))^0.3 = 0.984347.
  const THormigon c30 = hormigon(30.0, u'N');
  EXPECT_NEAR(c30.CalculaFluencia(10028.0, 28.0, 200.0, 50.0, 20.0),
              1.777679 * 2.725320 * 0.488624 * 0.984347, 1e-5);
  // Kind 1 keeps the age of loading: beta(t0) = 1/(0.1 + 28^0.2) = 0.488450.
  EXPECT_NEAR(hormigon(30.0, u'N', 1).CalculaFluencia(10028.0, 28.0, 200.0, 50.0, 20.0),
              1.777679 * 2.725320 * 0.488450 * 0.984347, 1e-5);

  // C25 R (fcm 33 <= 35), RH 70, h0 300, loaded at 7 days at 40 C, at 365 days:
  // phi_RH = 1 + 0.3/(0.1 300^(1/3)) = 1.448140; beta_H = 1.5 (1 + 0.84^18) 300 + 250 = 719.509;
  // t0,T = 7 exp(-(4000/313 - 13.65)) = 16.715851; class R: 16.715851 (9/(2 + t0,T^1.2) + 1)
  // = 21.513149, beta(t0) = 0.513528; beta(fcm) = 16.8/sqrt(33) = 2.924505;
  // beta_c, with the real loading age, = (358/(719.509 + 358))^0.3 = 0.718520.
  EXPECT_NEAR(hormigon(25.0, u'R').CalculaFluencia(365.0, 7.0, 300.0, 70.0, 40.0), 1.562664, 2e-6);

  // Class S loaded at 1 day: 0.998125 / (9/(2 + 0.998125^1.2) + 1) = 0.249 is raised to 0.5.
  // C25, RH 80, h0 100: phi_RH = 1 + 0.2/(0.1 100^(1/3)) = 1.430887,
  // beta_H = 1.5 (1 + 0.96^18) 100 + 250 = 471.941, beta_c = (100/571.941)^0.3.
  EXPECT_NEAR(hormigon(25.0, u'S').CalculaFluencia(101.0, 1.0, 100.0, 80.0, 20.0),
              1.430887 * 2.924505 / (0.1 + std::pow(0.5, 0.2)) * std::pow(100.0 / 571.9405, 0.3),
              2e-6);

  // beta_H is capped at 1500 alpha3 (C50: 1165.229; uncapped 3941.2 at RH 90, h0 500).
  const double alfa2 = std::pow(35.0 / 58.0, 0.2);
  const double phi_rh = (1.0 + 0.1 / (0.1 * std::cbrt(500.0)) * std::pow(35.0 / 58.0, 0.7)) * alfa2;
  EXPECT_NEAR(hormigon(50.0, u'N', 1).CalculaFluencia(1028.0, 28.0, 500.0, 90.0, 20.0),
              phi_rh * 16.8 / std::sqrt(58.0) / (0.1 + std::pow(28.0, 0.2)) *
                  std::pow(1000.0 / (1165.229 + 1000.0), 0.3),
              2e-6);

  // No creep before loading, and none for a kind without strength.
  EXPECT_EQ(c30.CalculaFluencia(28.0, 28.0, 200.0, 50.0, 20.0), 0.0);
  EXPECT_EQ(c30.CalculaFluencia(10.0, 28.0, 200.0, 50.0, 20.0), 0.0);
  EXPECT_EQ(hormigon(30.0, u'N', 2).CalculaFluencia(10028.0, 28.0, 200.0, 50.0, 20.0), 0.0);
}

// Ages of the deferred table: t0, t0 + 0.1, then 10^0.1 times further from t0 each, ended by
// t_final.
TEST(Hormigon, EdadesDeLaTablaDiferida) {
  // Loaded at 28 and ended at 28: still three ages.
  EXPECT_EQ(edades_propiedades_diferidas(28.0, 28.0), (std::vector<double>{28.0, 28.1, 28.0}));

  // 28 to 36500 days: 0.1 10^(0.1 (k - 1)) after loading for k = 1 ... 56 (31622.8 days), then the
  // 57th (39810.7) is past the end: t0 + 56 ages + t_final.
  const std::vector<double> edades = edades_propiedades_diferidas(28.0, 36500.0);
  ASSERT_EQ(edades.size(), 58u);
  EXPECT_EQ(edades[0], 28.0);
  EXPECT_DOUBLE_EQ(edades[1], 28.1);
  EXPECT_NEAR(edades[2], 28.125893, 1e-6);
  EXPECT_NEAR(edades[11], 29.0, 1e-9);  // 0.1 10^1
  EXPECT_NEAR(edades[56], 28.0 + 31622.776602, 1e-5);
  EXPECT_EQ(edades[57], 36500.0);

  // An end that is not a number, or infinite, still ends the list.
  EXPECT_EQ(edades_propiedades_diferidas(28.0, std::nan("")).size(), 3u);
  EXPECT_EQ(static_cast<int>(edades_propiedades_diferidas(28.0, HUGE_VAL).size()),
            kMaxEdadesDiferidas);
}

// ---------------------------------------------------------------------------------------------
// Durability (EHE-08 article 37)

namespace {

// Exposure classes and cements by their index in the controls of the durability page.
enum General { I = 0, IIa, IIb, IIIa, IIIb, IIIc, IV };
enum Especifica { Ninguna = -1, Qa = 0, Qb, Qc, H, F, E };
enum Cemento {
  CEM_I = 0,
  CEM_II_A_S,
  CEM_II_B_S,
  CEM_II_A_D,
  CEM_II_A_P,
  CEM_II_B_P,
  CEM_II_A_V,
  CEM_II_B_V,
  CEM_II_A_L,
  CEM_II_A_M,
  CEM_II_B_M,
  CEM_III_A,
  CEM_III_B,
  CEM_IV_A,
  CEM_IV_B,
  CEM_V_A
};

}  // namespace

// Tables 37.3.2.a (maximum w/c ratio, minimum cement content) and 37.3.2.b (minimum strength),
// one column per class, read from the code for mass ('M'), reinforced ('A') and prestressed ('P')
// concrete; a class with no value for a type is no requirement (strength and content 0, ratio
// 100), and a general class combined with a specific one takes the stricter value.
TEST(DurabilidadHormigon, DosificacionYResistenciaMinimas) {
  struct Caso {
    char16_t tipo;
    int g, e;
    double fck_min, ac_max, cemento_min;
  };
  const std::vector<Caso> casos = {
      // Each general class alone.
      {u'M', I, Ninguna, 20, 0.65, 200},
      {u'M', IIa, Ninguna, 20, 0.65, 200},
      {u'M', IV, Ninguna, 20, 0.65, 200},
      {u'A', I, Ninguna, 25, 0.65, 250},
      {u'A', IIa, Ninguna, 25, 0.60, 275},
      {u'A', IIb, Ninguna, 30, 0.55, 300},
      {u'A', IIIa, Ninguna, 30, 0.50, 300},
      {u'A', IIIb, Ninguna, 30, 0.50, 325},
      {u'A', IIIc, Ninguna, 35, 0.45, 350},
      {u'A', IV, Ninguna, 30, 0.50, 325},
      {u'P', I, Ninguna, 25, 0.60, 275},
      {u'P', IIa, Ninguna, 25, 0.60, 300},
      {u'P', IIb, Ninguna, 30, 0.55, 300},
      {u'P', IIIa, Ninguna, 30, 0.45, 300},
      {u'P', IIIb, Ninguna, 35, 0.45, 325},
      {u'P', IIIc, Ninguna, 35, 0.45, 350},
      {u'P', IV, Ninguna, 35, 0.45, 325},
      // Each specific class over the mildest general class, where it governs.
      {u'M', I, Qa, 30, 0.50, 275},
      {u'M', I, Qb, 30, 0.50, 300},
      {u'M', I, Qc, 35, 0.45, 325},
      {u'M', I, H, 30, 0.55, 275},
      {u'M', I, F, 30, 0.50, 300},
      {u'M', I, E, 30, 0.50, 275},
      {u'A', I, Qa, 30, 0.50, 325},
      {u'A', I, Qb, 30, 0.50, 350},
      {u'A', I, Qc, 35, 0.45, 350},
      {u'A', I, H, 30, 0.55, 300},
      {u'A', I, F, 30, 0.50, 325},
      {u'A', I, E, 30, 0.50, 300},
      {u'P', I, Qa, 30, 0.50, 325},
      {u'P', I, Qb, 35, 0.45, 350},
      {u'P', I, Qc, 35, 0.45, 350},
      {u'P', I, H, 30, 0.55, 300},
      {u'P', I, F, 30, 0.50, 325},
      {u'P', I, E, 30, 0.50, 300},
      // Both count: the general class governs some values, the specific one others.
      {u'A', IIIc, H, 35, 0.45, 350},
      {u'A', IIb, F, 30, 0.50, 325},
      {u'P', IIIb, H, 35, 0.45, 325},
      {u'M', IIIa, E, 30, 0.50, 275},
  };
  const THormigon h;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.tipo)) + " g=" + std::to_string(c.g) +
                 " e=" + std::to_string(c.e));
    EXPECT_DOUBLE_EQ(h.CalculaFckMin(c.tipo, c.g, c.e), c.fck_min);
    EXPECT_DOUBLE_EQ(h.CalculaRelacionACMax(c.tipo, c.g, c.e), c.ac_max);
    EXPECT_DOUBLE_EQ(h.CalculaContenidoCementoMin(c.tipo, c.g, c.e), c.cemento_min);
  }
  // Any other type letter; indexes outside the tables read nothing past them.
  EXPECT_EQ(h.CalculaFckMin(u'X', IIa, Ninguna), 0.0);
  EXPECT_EQ(h.CalculaRelacionACMax(u'a', IIa, Qa), 0.65);
  EXPECT_EQ(h.CalculaContenidoCementoMin(u'X', IIa, Qa), 0.0);
  EXPECT_EQ(h.CalculaFckMin(u'A', 7, Ninguna), 25.0);
  EXPECT_EQ(h.CalculaFckMin(u'A', -3, 6), 25.0);
  EXPECT_EQ(h.CalculaRelacionACMax(u'P', 99, -7), 0.65);
  EXPECT_EQ(h.CalculaContenidoCementoMin(u'P', 99, 42), 275.0);
}

// Minimum covers of Tables 37.2.4.1.a (I, II), b (III, IV) and c (specific classes), plus the
// margin of the control level (0, 5, 10 mm); -1 in a table is a combination not allowed.
TEST(DurabilidadHormigon, RecubrimientoMinimo) {
  struct Caso {
    char16_t tipo;
    int cemento;
    double fck;
    int vida;  // 0: 50 years, 1: 100 years
    int g, e, control;
    double recubrimiento;
    bool no_permitido;
  };
  const std::vector<Caso> casos = {
      // Table a, any type, 50 and 100 years, both strength ranges, CEM I against the others.
      {u'A', CEM_I, 25, 0, I, Ninguna, 0, 15, false},
      {u'P', CEM_V_A, 45, 1, I, Ninguna, 0, 25, false},
      {u'A', CEM_I, 40, 0, IIa, Ninguna, 0, 10, false},
      {u'A', CEM_I, 35, 0, IIa, Ninguna, 0, 15, false},
      {u'A', CEM_II_A_L, 40, 0, IIa, Ninguna, 0, 15, false},
      {u'A', CEM_II_A_L, 30, 0, IIa, Ninguna, 0, 20, false},
      {u'P', CEM_I, 50, 1, IIa, Ninguna, 0, 20, false},
      {u'P', CEM_I, 25, 1, IIa, Ninguna, 0, 25, false},
      {u'A', CEM_III_A, 40, 1, IIa, Ninguna, 0, 25, false},
      {u'A', CEM_III_A, 25, 1, IIa, Ninguna, 0, 30, false},
      {u'A', CEM_I, 25, 0, IIb, Ninguna, 1, 25, false},  // 20 + 5
      {u'A', CEM_I, 40, 0, IIb, Ninguna, 2, 25, false},  // 15 + 10
      {u'A', CEM_IV_A, 40, 0, IIb, Ninguna, 0, 20, false},
      {u'A', CEM_IV_A, 30, 0, IIb, Ninguna, 0, 25, false},
      {u'A', CEM_I, 40, 1, IIb, Ninguna, 0, 25, false},
      {u'A', CEM_I, 30, 1, IIb, Ninguna, 0, 30, false},
      {u'P', CEM_II_B_M, 40, 1, IIb, Ninguna, 0, 30, false},
      {u'P', CEM_II_B_M, 30, 1, IIb, Ninguna, 0, 35, false},
      {u'M', CEM_I, 25, 0, IIb, Ninguna, 0, 20, false},
      // Table b, reinforced: cements of the chloride group (II/B-S, II/A-D, II/B-P, II/B-V, III,
      // IV) against the rest.
      {u'A', CEM_III_B, 30, 0, IIIa, Ninguna, 0, 25, false},
      {u'A', CEM_II_B_S, 30, 0, IIIb, Ninguna, 0, 30, false},
      {u'A', CEM_II_B_P, 30, 0, IIIc, Ninguna, 0, 35, false},
      {u'A', CEM_II_B_V, 30, 0, IV, Ninguna, 0, 35, false},
      {u'A', CEM_IV_B, 30, 1, IIIa, Ninguna, 0, 30, false},
      {u'A', CEM_II_A_D, 30, 1, IIIb, Ninguna, 0, 35, false},
      {u'A', CEM_IV_A, 30, 1, IIIc, Ninguna, 0, 40, false},
      {u'A', CEM_III_A, 30, 1, IV, Ninguna, 0, 40, false},
      {u'A', CEM_I, 30, 0, IIIa, Ninguna, 0, 45, false},
      {u'A', CEM_II_A_V, 30, 0, IIIb, Ninguna, 0, 40, false},
      {u'A', CEM_I, 30, 0, IIIc, Ninguna, 0, -1, true},
      {u'A', CEM_V_A, 30, 0, IV, Ninguna, 0, -1, true},
      {u'A', CEM_I, 30, 1, IIIa, Ninguna, 0, 65, false},
      {u'A', CEM_I, 30, 1, IIIb, Ninguna, 0, -1, true},
      // Table b, prestressed: CEM II/A-D against the rest.
      {u'P', CEM_II_A_D, 30, 0, IIIa, Ninguna, 0, 30, false},
      {u'P', CEM_II_A_D, 30, 0, IIIb, Ninguna, 0, 35, false},
      {u'P', CEM_II_A_D, 30, 0, IIIc, Ninguna, 0, 40, false},
      {u'P', CEM_II_A_D, 30, 0, IV, Ninguna, 0, 40, false},
      {u'P', CEM_II_A_D, 30, 1, IIIa, Ninguna, 0, 35, false},
      {u'P', CEM_II_A_D, 30, 1, IV, Ninguna, 0, 45, false},
      {u'P', CEM_I, 30, 0, IIIa, Ninguna, 0, 65, false},
      {u'P', CEM_I, 30, 0, IIIb, Ninguna, 0, 45, false},
      {u'P', CEM_II_A_S, 30, 0, IIIc, Ninguna, 1, -1, true},
      {u'P', CEM_III_A, 30, 1, IIIa, Ninguna, 0, -1, true},
      // Mass concrete has no general cover in III and IV.
      {u'M', CEM_I, 30, 0, IIIc, Ninguna, 0, 0, false},
      // Table c: the specific class counts when it asks for more.
      {u'A', CEM_III_A, 30, 0, IIa, Qa, 0, 40, false},
      {u'A', CEM_III_A, 30, 1, IIa, Qa, 0, 55, false},
      {u'A', CEM_I, 30, 0, IIa, Qa, 0, -1, true},
      {u'A', CEM_IV_A, 45, 0, I, Qb, 0, -1, true},
      {u'M', CEM_IV_A, 45, 0, I, Qc, 2, -1, true},
      {u'M', CEM_III_A, 30, 1, IV, Qb, 0, -1, true},
      {u'P', CEM_II_A_D, 45, 0, IIIc, Qb, 0, -1, true},
      {u'A', CEM_III_B, 40, 0, I, H, 0, 15, false},
      {u'A', CEM_III_B, 30, 0, I, H, 0, 25, false},
      {u'A', CEM_III_B, 40, 1, I, H, 0, 25, false},
      {u'A', CEM_III_B, 30, 1, I, H, 0, 50, false},
      {u'A', CEM_I, 30, 0, I, H, 0, 20, false},
      {u'A', CEM_I, 30, 1, I, H, 0, 35, false},
      {u'A', CEM_I, 40, 1, IIb, H, 0, 25, false},  // general 25 over specific 20
      {u'A', CEM_II_A_D, 40, 0, I, F, 0, 15, false},
      {u'A', CEM_II_A_D, 30, 0, I, F, 0, 25, false},
      {u'A', CEM_II_A_D, 40, 1, I, F, 0, 35, false},
      {u'A', CEM_II_A_D, 30, 1, I, F, 0, 50, false},
      {u'A', CEM_III_A, 30, 0, I, F, 0, 40, false},
      {u'A', CEM_III_A, 30, 1, I, F, 0, 75, false},
      {u'A', CEM_II_A_L, 40, 0, I, F, 0, 15, false},  // general 15 over specific 10
      {u'A', CEM_II_A_L, 30, 1, I, F, 1, 45, false},
      {u'P', CEM_I, 40, 0, I, E, 0, 20, false},
      {u'P', CEM_I, 30, 0, I, E, 0, 40, false},
      {u'M', CEM_I, 40, 1, I, E, 0, 35, false},
      {u'M', CEM_I, 30, 1, I, E, 2, 90, false},
  };
  const THormigon h;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.tipo)) + " cem=" + std::to_string(c.cemento) +
                 " fck=" + std::to_string(c.fck) + " vida=" + std::to_string(c.vida) +
                 " g=" + std::to_string(c.g) + " e=" + std::to_string(c.e));
    bool no_permitido = !c.no_permitido;  // the method sets it either way
    const double r = h.CalculaRecubrimientoMinimo(c.tipo, c.cemento, c.fck, c.vida, c.g, c.e,
                                                  c.control, no_permitido);
    EXPECT_EQ(no_permitido, c.no_permitido);
    if (!c.no_permitido) {
      EXPECT_DOUBLE_EQ(r, c.recubrimiento);
    }
  }
  // Reinforced, IIb, CEM I, control 1, 50 years, fck 25: 25 mm with fck,min 30, w/c 0.55, 300 kg.
  bool no_permitido = true;
  EXPECT_EQ(h.CalculaRecubrimientoMinimo(u'A', CEM_I, 25, 0, IIb, Ninguna, 1, no_permitido), 25.0);
  EXPECT_FALSE(no_permitido);
  // Control levels outside 0..2 take the nearest; a specific class out of range counts as none.
  EXPECT_EQ(h.CalculaRecubrimientoMinimo(u'A', CEM_I, 25, 0, I, Ninguna, 9, no_permitido), 25.0);
  EXPECT_EQ(h.CalculaRecubrimientoMinimo(u'A', CEM_I, 25, 0, I, Ninguna, -4, no_permitido), 15.0);
  EXPECT_EQ(h.CalculaRecubrimientoMinimo(u'A', CEM_I, 25, 0, I, 17, 0, no_permitido), 15.0);
  EXPECT_FALSE(no_permitido);
  EXPECT_EQ(h.CalculaRecubrimientoMinimo(u'A', 40, 25, 0, 12, -9, 0, no_permitido), 0.0);
  EXPECT_FALSE(no_permitido);
}
