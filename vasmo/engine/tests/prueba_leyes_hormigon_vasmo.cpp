// Concrete laws in time. Hand values are written as separate expressions from the published forms
// of each law (not by calling the code); the relative tolerance is 1e-9 unless a case says why not.
//
// Units: Vasmo passes section sizes in cm and cm², strengths in MPa to these laws; ages in days.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"

namespace {

// Checks the concrete laws in time (modulus with age, creep, shrinkage, tensile strength) against
// values worked out by hand inside each test. The tests take a base record from datos_base or
// retraccion_base, change the few fields a case needs, call the law and compare through
// cerca_leyes. Rejected input is judged twice: by the value returned and by the exact text left in
// the notice registry. That registry is shared, so the fixture empties it before each test, and
// loops over rejected cases empty it again before each call.
constexpr double kRelLeyes = 1e-9;

// The tolerance is a fraction of the expected value, so an expected 0 leaves no margin and demands
// exact equality. The expected value goes first and the computed one second; swapping them would
// scale the tolerance by the result under test.
void cerca_leyes(double esperado, double obtenido, double rel = kRelLeyes) {
  EXPECT_NEAR(obtenido, esperado, std::fabs(esperado) * rel) << "esperado " << esperado;
}

// Tests here share one process-wide list of notices. Clearing it in SetUp lets a test assert that
// nothing was reported, or that exactly one message was, whatever ran before it. avisos() returns
// a copy of the texts gathered since the last limpia().
class LeyesHormigon : public ::testing::Test {
 protected:
  void SetUp() override {
    instala_servicio_avisos(nullptr);
    avisos_registrados().limpia();
  }
  std::vector<std::string> avisos() const { return avisos_registrados().textos(); }
};

// Shortcut for cases that only look at the returned modulus: the 28-day value written through e28
// is dropped. The order differs from the called function, with cement and t0 moved after t so they
// can be defaulted. J = 1 means no imposed compliance, so the law itself decides.
double modulo(int ley, double fck, double t, int cemento = 0, double t0 = 0, double c = 1,
              double b = 1, double J = 1) {
  double e28 = 0;
  return calcula_modulo_hormigon_edad(ley, e28, cemento, fck, t, t0, c, b, J);
}

// ---------------------------------------------------------------- modulus with age

TEST_F(LeyesHormigon, ModuloPorLeyAVariasEdades) {
  // Each row gives the E28 passed in and the one expected back, because the laws treat it
  // differently: 0 to 3 write it once t is past t0, 5 leaves it alone and 7 reads it as its
  // reference modulus. Law 1 works with t - t0 (40 - 10 = 30), while law 2 uses the plain age even
  // when t0 is 3. Law 5 has levelled off by 320 days, so 1000 days gives the same value.
  const double fck = 30;
  struct Caso {
    int ley;
    double t, t0, c, b, e28_entrada, esperado, e28_esperado;
  };
  const double e0 = 4733 * std::sqrt(fck), e1 = 4743 * std::sqrt(fck), e2 = 6008 * std::sqrt(fck);
  // The 3.8 is (fck + 8) / 10 with fck 30, the mean strength over 10 MPa. The result, 33550.55, is
  // also the rounded figure used in the table for law 3 at 28 days.
  const double e3 = 21500 * std::cbrt(3.8);
  const std::vector<Caso> casos = {
      {0, 28, 0, 1, 1, 0, e0 / 0.6, e0},
      {0, 5, 0, 1, 1, 0, 43206.18, e0},  // same at any age after t0
      {0, 5, 5, 1, 1, 0, 0, 0},          // not yet: E28 untouched
      {1, 28, 0, 1, 1, 0, e1 * std::sqrt(28 / (0.85 * 28 + 4)), e1},
      {1, 40, 10, 1, 1, 0, e1 * std::sqrt(30 / (0.85 * 30 + 4)), e1},
      {1, 3, 3, 1, 1, 0, 0, 0},
      {2, 28, 0, 1, 1, 0, e2 * std::sqrt(1.4518 * std::pow(28, 0.75) / (std::pow(28, 0.75) + 5.5)),
       e2},
      {2, 7, 3, 1, 1, 0, e2 * std::sqrt(1.4518 * std::pow(7, 0.75) / (std::pow(7, 0.75) + 5.5)),
       e2},
      {3, 28, 0, 1, 1, 0, 33550.55, e3},
      {3, 7, 0, 1, 1, 0, e3 * std::sqrt(std::exp(0.25 * (1 - 2))), e3},
      {5, 28, 0, 1, 1, 0, (24120 + 1710 * std::log(28)) / 9.8 * 100, 0},
      {5, 320, 0, 1, 1, 0, 3400000 / 9.8, 0},
      {5, 1000, 0, 1, 1, 0, 346938.7755102041, 0},
      {7, 38, 10, 2, 5, 30000, 30000 * std::pow(28.0 * 2 / 33, 0.1), 30000},
      {7, 38, 10, 0, 0, 30000, 0, 30000},  // coefficients cleared by the reader
  };
  // The trace names law and age because rows of one law differ mostly in t. The variable e28 is
  // reloaded on each pass, otherwise the value written by one law would hide whether the next one
  // writes it.
  for (const auto& k : casos) {
    SCOPED_TRACE("ley " + std::to_string(k.ley) + " t " + std::to_string(k.t));
    double e28 = k.e28_entrada;
    const double e = calcula_modulo_hormigon_edad(k.ley, e28, 0, fck, k.t, k.t0, k.c, k.b, 1);
    // Two cases are the rounded figures of the worked examples.
    cerca_leyes(k.esperado, e, k.esperado == 43206.18 || k.esperado == 33550.55 ? 2e-7 : kRelLeyes);
    cerca_leyes(k.e28_esperado, e28);
  }
  EXPECT_TRUE(avisos().empty());
}

TEST_F(LeyesHormigon, ModuloLey3EsE28A28DiasParaCadaCemento) {
  // At 28 days the ageing exponent holds 1 - sqrt(28/28) = 0, so the cement kind drops out and the
  // three kinds must agree.
  for (int cemento : {0, 1, 2}) cerca_leyes(21500 * std::cbrt(3.8), modulo(3, 30, 28, cemento));
  // The slower the cement, the lower the modulus at 7 days.
  EXPECT_GT(modulo(3, 30, 7, 2), modulo(3, 30, 7, 0));
  // Together with the line above, this fixes the order of the kinds at 7 days: 2 gives the highest
  // modulus, then 0, then 1.
  EXPECT_GT(modulo(3, 30, 7, 0), modulo(3, 30, 7, 1));
  // Age 0 or below: the law's limit 0, never NaN.
  EXPECT_EQ(modulo(3, 30, 0), 0);
  EXPECT_EQ(modulo(3, 30, -5), 0);
}

TEST_F(LeyesHormigon, FlexibilidadImpuestaYCentinela) {
  // An imposed compliance other than 1 replaces the law before the law number is looked at: J = 40
  // gives 1e6 / 40 = 25000 even for 4, 6 and 9, and no notice is raised.
  for (int ley : {0, 1, 2, 3, 4, 5, 6, 7, 9})
    cerca_leyes(1e6 / 40, modulo(ley, 30, 28, 0, 0, 1, 1, 40));
  // A strength of -1000 is handed back unchanged instead of being rejected like other negative
  // strengths. On the next line the imposed compliance takes precedence over it: 1e6 / 50 = 20000.
  EXPECT_EQ(modulo(3, -1000, 28), -1000);
  cerca_leyes(20000, modulo(0, -1000, 28, 0, 0, 1, 1, 50));
  EXPECT_TRUE(avisos().empty());
}

// Rejected data must give 0, exactly one notice and an untouched E28. In the law 7 row the ages
// are 28 and 10, so b + t - t0 = -20 + 18 = -2 and the base of the fractional power would be
// negative.
TEST_F(LeyesHormigon, ModuloRechazaLeyesYDatosNoDefinidos) {
  struct Caso {
    int ley, cemento;
    double fck, J, c, b;
    std::string aviso;
  };
  const std::string p = "FUNCTION calcula_modulo_hormigon_edad(): ";
  const std::string s = ". Se adopta un valor de 0";
  const std::vector<Caso> casos = {
      {4, 0, 30, 1, 1, 1, p + "Ley de módulo de elasticidad no definida modelo=4" + s},
      {6, 0, 30, 1, 1, 1, p + "Ley de módulo de elasticidad no definida modelo=6" + s},
      {8, 0, 30, 1, 1, 1, p + "Ley de módulo de elasticidad no definida modelo=8" + s},
      {-1, 0, 30, 1, 1, 1, p + "Ley de módulo de elasticidad no definida modelo=-1" + s},
      {3, 3, 30, 1, 1, 1,
       p + "Tipo de cemento no definido en la ley de módulo 3 tipo_cemento=3" + s},
      {0, 0, -4, 1, 1, 1, p + "Resistencia característica negativa fck=-4" + s},
      {2, 0, 30, 0, 1, 1, p + "Flexibilidad instantánea no admitida J=0" + s},
      {7, 0, 30, 1, 1, -20, p + "Coeficientes de la ley de módulo 7 no admitidos c=1 b=-20" + s},
  };
  for (const auto& k : casos) {
    avisos_registrados().limpia();
    // 777 is a marker no law would produce here; finding it intact after the call proves that a
    // rejection does not write the output argument.
    double e28 = 777;
    EXPECT_EQ(calcula_modulo_hormigon_edad(k.ley, e28, k.cemento, k.fck, 28, 10, k.c, k.b, k.J), 0);
    EXPECT_EQ(e28, 777) << k.aviso;
    EXPECT_EQ(avisos(), std::vector<std::string>{k.aviso});
  }
}

// ---------------------------------------------------------------- creep

// A 28-day concrete of fck 25 in a part of 2·A/u = 20 cm.
datos_fluencia datos_base(double tapl, double t) {
  // Both factors and the instantaneous compliance are set to 1, their neutral value. The
  // coefficients q1 to q5 are not assigned, and the B3 test relies on that to get the automatic
  // ones. Area and perimeter are in cm: 2 · 4000 / 400 = 20.
  datos_fluencia d;
  d.condicion = 0;
  d.factor_flexibilidad = 1;
  d.factor_fluencia = 1;
  d.flexibilidad_instantanea = 1;
  d.t0_secado = 7;
  d.tapl = tapl;
  d.t = t;
  d.alfa2 = 1;
  d.arido_a = 700;
  d.arido_b = 1100;
  d.cemento = 350;
  d.agua = 175;
  d.fi_u = 2.35;
  d.aire = 8;
  d.asiento = 75;
  d.humedad = 60;
  d.fck = 25;
  d.area = 4000;
  d.perimetro = 400;
  return d;
}

// Model Code 1990, published form: h in mm, h0 = 100 mm, RH0 = 100 %, fcm = fck + 8, fcm0 = 10.
struct FluenciaMc90Mano {
  // The two moduli are kept apart because the compliance divides the elastic part by e0, the
  // modulus at loading, and the creep part by e28.
  double fi, e28, e0;
};
FluenciaMc90Mano mc90_a_mano(double RH, double h_mm, double fck, double t0, double t) {
  const double fcm = fck + 8;
  const double fi_rh = 1 + (1 - RH / 100) / (0.46 * std::cbrt(h_mm / 100));
  const double beta_fcm = 5.3 / std::sqrt(fcm / 10);
  const double beta_t0 = 1 / (0.1 + std::pow(t0, 0.2));
  const double fi0 = fi_rh * beta_fcm * beta_t0;
  double beta_h = 150 * (1 + std::pow(1.2 * RH / 100, 18)) * h_mm / 100 + 250;
  // The cap matters for the case of RH 95 and h 800: 150 · (1 + 1.14^18) · 8 + 250 is about 14100
  // and becomes 1500. The other three cases stay below it, the nearest at about 1360.
  if (beta_h > 1500) beta_h = 1500;
  const double beta_c = std::pow((t - t0) / (beta_h + t - t0), 0.3);
  const double e28 = 21500 * std::cbrt(fcm / 10);
  // Loading at 28 days makes the exponent 0 and e0 equal to e28; earlier loading gives a lower
  // modulus and later loading a higher one.
  const double e0 = e28 * std::sqrt(std::exp(0.25 * (1 - std::sqrt(28 / t0))));
  return {fi0 * beta_c, e28, e0};
}

// Eurocode 2 Annex B (B.1)-(B.8) for fcm <= 35 MPa (α1 = α2 = α3 = 1).
double fi_ec2_a_mano(double RH, double h_mm, double fck, double t0, double t) {
  const double fcm = fck + 8;
  const double fi_rh = 1 + (1 - RH / 100) / (0.1 * std::cbrt(h_mm));
  const double beta_fcm = 16.8 / std::sqrt(fcm);
  const double beta_t0 = 1 / (0.1 + std::pow(t0, 0.20));
  double beta_h = 1.5 * (1 + std::pow(0.012 * RH, 18)) * h_mm + 250;
  if (beta_h > 1500) beta_h = 1500;
  const double beta_c = std::pow((t - t0) / (beta_h + t - t0), 0.3);
  return fi_rh * beta_fcm * beta_t0 * beta_c;
}

TEST_F(LeyesHormigon, FluenciaMc90ContraSusFormulasYContraElAnejoB) {
  struct Caso {
    double RH, h_mm, fck, t0, t;
  };
  // The strengths stop at 27 because fcm = 27 + 8 = 35 is the last value for which the Eurocode
  // function above holds without its strength corrections. A stronger concrete would need them
  // added there first.
  const std::vector<Caso> casos = {{50, 200, 25, 28, 10000},
                                   {80, 500, 20, 7, 365},
                                   {65, 150, 27, 90, 3000},
                                   {95, 800, 12, 3, 60}};
  for (const auto& k : casos) {
    SCOPED_TRACE("RH " + std::to_string(k.RH) + " h " + std::to_string(k.h_mm));
    datos_fluencia d = datos_base(k.t0, k.t);
    d.humedad = k.RH;
    d.fck = k.fck;
    d.perimetro = 400;               // cm
    d.area = k.h_mm / 10 * 400 / 2;  // cm², so that 2·A/u = h
    const FluenciaMc90Mano m = mc90_a_mano(k.RH, k.h_mm, k.fck, k.t0, k.t);
    // The arguments are creep law, cement kind, modulus law and data. The result is a compliance
    // in millionths per MPa, hence the 1e6 in the hand value.
    const double J = fi(3, 0, 3, d);
    cerca_leyes(1e6 * (1 / m.e0 + m.fi / m.e28), J);
    // The creep coefficient inside J against the Eurocode's: the Annex rounds 0.46/100^(1/3) =
    // 0.09910 to 0.1 (up to 0.91 % on φRH) and 5.3·√10 = 16.760 to 16.8 (0.24 % on β(fcm)), so the
    // two coefficients agree within (1.0091·1.0024 - 1) < 1.2 %.
    const double fi_codigo = (J * 1e-6 - 1 / m.e0) * m.e28;
    cerca_leyes(fi_ec2_a_mano(k.RH, k.h_mm, k.fck, k.t0, k.t), fi_codigo, 0.012);
  }
  EXPECT_TRUE(avisos().empty());
}

TEST_F(LeyesHormigon, FluenciaAciAMano) {
  // t0 = 14, t = 114 (Δ = 100), RH 60, A/u = 10 cm, slump 75, fine 700/1800, air 8 %.
  datos_fluencia d = datos_base(14, 114);
  // The two factors multiply each other, 1.1 · 0.9 = 0.99, and differ from 1 so that applying
  // either to the elastic term would show up.
  d.factor_fluencia = 1.1;
  d.factor_flexibilidad = 0.9;
  const double d6 = std::pow(100.0, 0.6);
  const double fi_aci = 2.35 * d6 / (10 + d6) * 1.25 * std::pow(14, -0.118) * (1.27 - 0.0067 * 60) *
                        (2.0 / 3) * (1 + 1.13 * std::exp(-0.231 * 10)) * (0.82 + 0.00264 * 75) *
                        (0.88 + 0.0024 * 100 * 700 / 1800) * (0.46 + 0.09 * 8);
  const double e28 = 4743 * 5;  // modulus law 1 with fck 25
  const double e14 = e28 * std::sqrt(14 / (0.85 * 14 + 4));
  // The reference modulus of the ACI law is the one at loading; both factors act on the creep
  // alone.
  cerca_leyes((1 / e14 + fi_aci * 1.1 * 0.9 / e14) * 1e6, fi(1, 0, 1, d));
  // In water the humidity becomes 100: the humidity factor is 1.27 - 0.67.
  d.condicion = 2;
  // Only the humidity factor changes in water, so the hand value is divided by the one for 60 %
  // (0.868) and multiplied by the one for 100 % (0.60).
  const double fi_agua = fi_aci / (1.27 - 0.0067 * 60) * (1.27 - 0.67);
  cerca_leyes((1 / e14 + fi_agua * 1.1 * 0.9 / e14) * 1e6, fi(1, 0, 1, d));
}

TEST_F(LeyesHormigon, FluenciaCeb78AnaliticaAMano) {
  // RH 70, 2·A/u = 20 cm, t0 = 28, t = 1028; modulus law 2 (E at 28 days for reference).
  datos_fluencia d = datos_base(28, 1028);
  d.humedad = 70;
  // The 40 is 110 - RH. The resulting lambda turns the 20 cm of 2·A/u into the notional thickness
  // h0 that the flow terms below depend on.
  const double lambda = 18341.6458 * std::pow(40.0, -2.8) + 0.867;
  const double h0 = lambda * 20;
  // Delayed elasticity depends on time under load, 1000 / (1000 + 328), while the rapid initial
  // part on the next line depends on loading age alone, 28 / (28 + 47).
  const double beta_d = std::pow(1000.0 / 1328, 1 / 4.2);
  const double beta_a = 0.8 * (1 - std::pow(28.0 / 75, 1 / 2.45));
  const double fi_f = (4.45 - 0.035 * 70) *
                      std::exp(4.4e-5 * h0 - 0.357 / h0 - std::log(std::pow(h0, 1.0 / 6) / 2.6));
  const double dd = 6.95 * std::pow(h0, 1.25) * std::exp(5.02 / h0);
  const double e = std::exp(0.00144 * h0 - 1.1 / h0) / (1.005 * std::pow(h0, 0.2954));
  const double phi = 0.4 * beta_d + beta_a +
                     fi_f * (std::pow(1028 / (1028 + dd), e) - std::pow(28 / (28 + dd), e));
  const double e28 = 6008 * 5;
  const double e_28 = e28 * std::sqrt(1.4518 * std::pow(28, 0.75) / (std::pow(28, 0.75) + 5.5));
  cerca_leyes((1 / e_28 + phi / e_28) * 1e6, fi(2, 0, 2, d));
  // Ages are limited to 100000 days.
  d.t = 100000;
  const double j_limite = fi(2, 0, 2, d);
  d.t = 500000;
  // Exact equality is intended: past the limit both calls must compute with the same age, not
  // merely with close ones.
  EXPECT_EQ(fi(2, 0, 2, d), j_limite);
}

TEST_F(LeyesHormigon, FluenciaB3AMano) {
  // Automatic coefficients, modulus law 0 (E(607)/E(t0+τsh) = 1), t0 = 28, t = 128.
  const double fck = 25, c = 350, w = 175, ag = 1800, tapl = 28, t = 128;
  const double q1 = 126.76949080921192 / std::sqrt(fck);
  const double q2 = 0.9 * std::pow(0.001, -0.9), q3 = 0.29 * q2, q4 = 0.14;
  const double m2 = std::pow(fck / 0.006895, -0.9) * std::sqrt(c / 16.03) / 0.006895;
  const double m3 = std::pow(w / c, 4) * m2;
  const double m4 = std::pow(ag / c, -0.7) / 0.006895;
  const double r = 1.7 * std::pow(tapl, 0.12) + 8;
  const double Qf = 1 / (0.086 * std::pow(tapl, 2.0 / 9) + 1.21 * std::pow(tapl, 4.0 / 9));
  const double L = std::log(1 + std::pow(t - tapl, 0.1));
  const double Z = L / std::sqrt(tapl);
  // This is a smooth minimum of Qf and Z: it equals (Qf^-r + Z^-r)^(-1/r), so Q stays below both
  // and approaches the smaller one. With r above 8 the transition is sharp.
  const double Q = Qf * std::pow(1 + std::pow(Qf / Z, r), -1 / r);
  // Both factors act on the creep terms, not on q1.
  const double C = 1.2 * 0.8 * (q2 * m2 * Q + q3 * m3 * L + q4 * m4 * std::log(t / tapl)) + q1;

  datos_fluencia d = datos_base(tapl, t);
  d.factor_fluencia = 1.2;
  d.factor_flexibilidad = 0.8;
  cerca_leyes(C, fi(0, 0, 0, d));
  d.condicion = 2;  // in water: basic creep only
  cerca_leyes(C, fi(0, 0, 0, d));

  // Drying creep: A = 4000 cm², u = 400 cm, t0 drying 7, RH 60, cement kind 1 (α1 = 0.85).
  d.condicion = 1;
  // The factor 20 doubles A/u and turns cm into mm: 20 · 4000 / 400 = 200 mm, the effective
  // thickness used for the drying half-time.
  const double D = 20 * 4000.0 / 400;
  const double kt = 10 * std::pow(7.0 / 7, 0.08) * std::pow(fck / 6.895, 0.25);
  const double tau = 0.45 * D * D / kt;
  const double esh =
      0.85 * 1 * (0.026 * std::pow(w / 16.03, 2.1) * std::pow(fck / 0.006895, -0.28) + 0.27);
  const double m5 = 1 / (fck / 0.006895) * std::pow(esh, -0.6) / 0.006895;
  // The 0.4 is 1 - RH/100 for RH 60. Humidity inside the part falls as drying advances, so Ht is
  // below Ht0 and the difference under the square root two lines down stays positive.
  const double Ht = 1 - std::tanh(std::sqrt(t / tau)) * 0.4;
  const double Ht0 = 1 - std::tanh(std::sqrt(tapl / tau)) * 0.4;
  const double Cd = 1.2 * 0.8 * 12000 * m5 * std::sqrt(std::exp(-8 * Ht) - std::exp(-8 * Ht0));
  // Condition 1 adds the drying term to the same basic creep C that conditions 0 and 2 gave above.
  // The cement kind, 1 here, enters only through the shrinkage strain inside that term.
  cerca_leyes(C + Cd, fi(0, 1, 0, d));

  // Given coefficients: no multipliers, no drying creep unless q5 is given.
  datos_fluencia u = datos_base(tapl, t);
  // Given coefficients are used as they are: 150 multiplies Q directly, without the strength and
  // mix terms m2 to m4 of the automatic route.
  u.q1 = 20, u.q2 = 150, u.q3 = 5, u.q4 = 8, u.q5 = 0;
  cerca_leyes(20 + 150 * Q + 5 * L + 8 * std::log(t / tapl), fi(0, 0, 0, u));
  u.flexibilidad_instantanea = 31;  // replaces q1
  cerca_leyes(31 + 150 * Q + 5 * L + 8 * std::log(t / tapl), fi(0, 0, 0, u));
  EXPECT_TRUE(avisos().empty());
}

TEST_F(LeyesHormigon, FluenciaCeb78TablasEsUnCoeficiente) {
  // RH 60 (k 60): λ = 1 + 20/60, φf1 = 3 - 20/30; h0 = λ·A/u = λ·10 → k 13: φf2 = 1.82.
  datos_fluencia d = datos_base(28, 1028);
  d.factor_flexibilidad = 7;  // the composition's creep factor: applied to the coefficient
  d.factor_fluencia = 3;      // not applied to it
  const double lambda = 1 + 20.0 / 60, ff1 = 3 - 20.0 / 30, h0 = lambda * 10;
  const double n = 1.012 * std::pow(h0, 0.3);
  // The outer exponent is close to 1 at ordinary ages (about 0.99 at 1028 days) and tends to 0 for
  // very large ones, which draws the function to 1 instead of letting it drift.
  auto bf = [&](double x) {
    return std::pow((1 + std::pow(h0, 1.7) / 26600) * std::pow(x, n) / (std::pow(x, n) + 21.5) +
                        4 * x * x * x / (std::pow(x, 5) + 2.43),
                    1e11 / (x * x * x + 1e11));
  };
  const double X = 75 * std::pow(28, 0.75) / (28 * std::pow(28, 0.75) + 1316);
  const double phi = 0.4 * (1010.0 / 1040) + 0.8 * (1 - X - std::log(0.40816326530612246)) +
                     ff1 * 1.82 * (bf(1028) - bf(28));
  cerca_leyes(7 * phi, fi(4, 0, 3, d));
  d.t = 28;
  // Law 4 returns a bare coefficient, so with no time under load it is exactly 0, where laws 0 to
  // 3 return the elastic compliance.
  EXPECT_EQ(fi(4, 0, 3, d), 0);
}

TEST_F(LeyesHormigon, FlexibilidadEnLaCargaYCrecienteEnElTiempo) {
  // The composition's creep factor (0.9 below 1) leaves the compliance at loading 1/E(28).
  const std::vector<double> tiempos = {28, 28.5, 29, 35, 56, 100, 365, 1000, 3650, 10000, 30000};
  for (int ley : {0, 1, 2, 3}) {
    for (double factor : {1.0, 0.9}) {
      SCOPED_TRACE("ley de fluencia " + std::to_string(ley) + ", factor " + std::to_string(factor));
      // Creep laws 1 to 3 are paired with the modulus law of the same number; law 0 takes modulus
      // law 3. The same choice feeds e_carga and fi, otherwise the value at loading could not
      // match.
      const std::int16_t ley_modulo = ley == 0 ? 3 : ley;
      double e28 = 0;
      const double e_carga = calcula_modulo_hormigon_edad(ley_modulo, e28, 0, 25, 28, 0, 1, 1, 1);
      double anterior = 0;
      for (double t : tiempos) {
        datos_fluencia d = datos_base(28, t);
        d.condicion = 1;
        d.factor_flexibilidad = factor;
        const double J = fi(ley, 0, ley_modulo, d);
        if (t == 28) {
          // Law 0 takes its value at loading from q1, 126.769 / sqrt(25) = 25.35, and not from the
          // modulus law, so it needs its own expected value.
          if (ley == 0)
            cerca_leyes(126.76949080921192 / 5, J);
          else
            cerca_leyes(1e6 / e_carga, J);
        } else {
          // Strict growth is required even between 28 and 28.5 days. The comparison relies on the
          // times being listed in ascending order, starting at loading.
          EXPECT_GT(J, anterior) << "t " << t;
        }
        anterior = J;
      }
    }
  }
  // The worked figure: fck 30, factor 1.
  datos_fluencia d = datos_base(10, 10);
  d.fck = 30;
  cerca_leyes(23.1448, fi(0, 0, 0, d), 1e-5);
  d.flexibilidad_instantanea = 40;  // the given compliance itself, whatever the creep factor
  d.factor_flexibilidad = 2;
  EXPECT_EQ(fi(0, 0, 0, d), 40);
  cerca_leyes(40, fi(3, 0, 3, d));  // through the modulus override
  EXPECT_TRUE(avisos().empty());
}

TEST_F(LeyesHormigon, EdadDeCargaNoPositivaAvisaYAdopta010) {
  const std::string aviso =
      "FUNCTION fi(): El tiempo de aplicación de la carga es memor o igual a cero tapl=0. Se "
      "adopta "
      "un valor de 0.10";
  for (int ley : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE("ley " + std::to_string(ley));
    datos_fluencia d = datos_base(0.1, 50);
    // The reference is computed with a loading age of 0.1 before tapl is set to 0, so the
    // substituted age must give the identical result and not just a near one.
    const double con_01 = fi(ley, 0, 3, d);
    d.tapl = 0;
    avisos_registrados().limpia();
    EXPECT_EQ(fi(ley, 0, 3, d), con_01);
    EXPECT_EQ(avisos(), std::vector<std::string>{aviso});
    // An age below the adopted 0.1 has no creep yet: J(0.1, 0.1), never NaN.
    d.t = 0.05;
    datos_fluencia en_carga = datos_base(0.1, 0.1);
    cerca_leyes(fi(ley, 0, 3, en_carga), fi(ley, 0, 3, d));
  }
  datos_fluencia d = datos_base(-2.5, 50);
  avisos_registrados().limpia();
  fi(3, 0, 3, d);
  EXPECT_EQ(avisos().at(0),
            "FUNCTION fi(): El tiempo de aplicación de la carga es memor o igual a cero tapl=-2.5. "
            "Se adopta un valor de 0.10");
}

TEST_F(LeyesHormigon, FluenciaAreaNegativaYRechazos) {
  datos_fluencia d = datos_base(28, 400);
  const double positiva = fi(3, 0, 3, d);
  // The sign of the area is ignored. The record keeps its negative area through the rejections
  // below, so each notice there comes from the field its row changes.
  d.area = -d.area;
  EXPECT_EQ(fi(3, 0, 3, d), positiva);

  const std::string p = "FUNCTION fi(): ";
  const std::string s = ". Se adopta un valor de 0";
  struct Caso {
    int ley, ley_modulo;
    double perimetro, humedad;
    std::string aviso;
  };
  const std::vector<Caso> casos = {
      {5, 3, 400, 60, p + "Ley de fluencia no definida modelo_fluencia=5" + s},
      {-1, 3, 400, 60, p + "Ley de fluencia no definida modelo_fluencia=-1" + s},
      {3, 3, 0, 60, p + "Perímetro nulo o negativo perimetro=0" + s},
      {2, 2, 400, 112, p + "Humedad relativa no admitida humedad=112" + s},
      {3, 4, 400, 60,
       "FUNCTION calcula_modulo_hormigon_edad(): Ley de módulo de elasticidad no definida "
       "modelo=4" +
           s},
  };
  for (const auto& k : casos) {
    avisos_registrados().limpia();
    d.perimetro = k.perimetro;
    d.humedad = k.humedad;
    EXPECT_EQ(fi(k.ley, 0, k.ley_modulo, d), 0);
    ASSERT_FALSE(avisos().empty());
    // Only the first notice is compared, as fi may go on after a rejection. The last row shows a
    // rejection raised by the modulus function reaching the caller as a 0 from fi.
    EXPECT_EQ(avisos().front(), k.aviso);
  }
}

// ---------------------------------------------------------------- shrinkage

datos_retraccion retraccion_base(double t, double RH) {
  // Drying starts at 7 days but t_inicio is 0, and the laws differ in which one they count from:
  // B3 uses 100 - 7 = 93 days, the other three the full 100.
  datos_retraccion d;
  d.t_inicio = 0;
  d.t = t;
  d.flexibilidad_instantanea = 1;
  d.alfa2 = 1.2;
  d.agua = 180;
  d.fck = 30;
  d.eps_shu = 780;
  d.t0_secado = 7;
  d.cemento = 350;
  d.aire = 5;
  d.psi = 40;
  d.asiento = 60;
  d.humedad = RH;
  d.perimetro = 300;
  d.area = 3000;  // A/u = 10 cm, 2·A/u = 20 cm
  return d;
}

TEST_F(LeyesHormigon, RetraccionB3AMano) {
  const double D = 200, kt = 10 * std::pow(30 / 6.895, 0.25), tau = 0.45 * D * D / kt;
  const double esh =
      1.1 * 1.2 * (0.026 * std::pow(180 / 16.03, 2.1) * std::pow(30 / 0.006895, -0.28) + 0.27);
  const double S = std::tanh(std::sqrt(93 / tau));
  struct Caso {
    double RH, kh;
  };
  // Up to 98 % the humidity factor is 1 - (RH/100)³; from there to 100 % it runs in a straight
  // line from 0.0588 to -0.2, so 99 % gives 0.0588 - 0.1294 = -0.0706. Negative values mean
  // swelling.
  for (const auto& k : std::vector<Caso>{
           {60, 1 - 0.216}, {98, 1 - 0.98 * 0.98 * 0.98}, {99, 0.0588 - 0.1294}, {100, -0.2}}) {
    // Modulus law 0: E(607)/E(t0 + τsh) = 1. Cement kind 2 (α1 = 1.1), factor 1.5.
    cerca_leyes(1.5 * 1000 * esh * k.kh * S,
                calcula_retraccion_modelo(0, 2, 0, retraccion_base(100, k.RH), 1.5));
  }
  // Before drying starts: no shrinkage.
  EXPECT_EQ(calcula_retraccion_modelo(0, 0, 0, retraccion_base(5, 60), 1), 0);
  // Modulus law 3: the ratio E(607)/E(7 + τsh) enters.
  const double e607 = std::sqrt(std::exp(0.25 * (1 - std::sqrt(28.0 / 607))));
  const double es = std::sqrt(std::exp(0.25 * (1 - std::sqrt(28 / (7 + tau)))));
  // Dividing by 1.1 removes the factor of cement kind 2 built into esh, since this call uses kind
  // 0. The 0.784 is 1 - 0.6³.
  cerca_leyes(1000 * esh / 1.1 * e607 / es * 0.784 * S,
              calcula_retraccion_modelo(0, 0, 3, retraccion_base(100, 60), 1));
}

TEST_F(LeyesHormigon, RetraccionAciAMano) {
  // RH 60 (γ 1.40 - 0.6), A/u 10, slump 60, ψ 40, c 350, air 5; t 100, t0 drying 7.
  const double base = 780 * 100.0 / 135 * 1.22 * std::pow(7, -0.10556164);
  // In order, these are the factors for slump, fine aggregate share, cement content and air.
  const double g =
      (0.89 + 0.00161 * 60) * (0.30 + 0.014 * 40) * (0.75 + 0.00061 * 350) * (0.95 + 0.008 * 5);
  cerca_leyes(base * 0.8 * 1.2 * std::exp(-0.472) * g,
              calcula_retraccion_modelo(1, 0, 1, retraccion_base(100, 60), 1));
  // RH 80 (rounded from 79.6) switches to 3.00 - 0.03·RH; no slump gives γs = 1; ψ 60 the other
  // branch; a thick part keeps γvs at 0.2.
  datos_retraccion d = retraccion_base(100, 79.6);
  d.asiento = 0;
  d.psi = 60;
  // With A/u = 100 cm the size factor would fall to 1.2 · exp(-4.72), about 0.01, so the lower
  // bound of 0.2 governs.
  d.area = 300 * 100;  // A/u = 100 cm
  const double g2 = (0.90 + 0.002 * 60) * (0.75 + 0.00061 * 350) * (0.95 + 0.008 * 5);
  cerca_leyes(base * (3.00 - 0.03 * 79.6) * 0.2 * g2, calcula_retraccion_modelo(1, 0, 1, d, 1));
}

TEST_F(LeyesHormigon, RetraccionCeb78AMano) {
  const double RH = 70;
  const double es1 = (7.75e-4 * 343000 - 0.1565 * 4900 + 11.0325 * 70 - 303.25) * 1e-5;
  // A check on the hand value itself: the fitted polynomial gives -32 · 1e-5 at RH 70. The law
  // reports shortening as positive, so the comparison below uses 0.00032 without the sign.
  cerca_leyes(-0.00032, es1, 1e-9);
  const double h0 = (18341.6458 * std::pow(110 - RH, -2.8) + 0.867) * 20;
  const double es2 = std::exp(0.00174 * h0 - 0.32 / h0) * 1.9 / std::pow(h0, 0.251);
  const double e = 0.22 * std::pow(h0, 0.4) * std::exp(-0.00257 * h0 + 0.32 / h0);
  const double bs = std::pow(200 / (200 + 11.8 * h0 + 16), e);
  const double r = calcula_retraccion_modelo(2, 0, 2, retraccion_base(200, RH), 2);
  cerca_leyes(2 * 1e6 * 0.00032 * es2 * bs, r);
  EXPECT_GT(r, 0);  // shortening
}

TEST_F(LeyesHormigon, RetraccionMc90AManoConEntumecimiento) {
  // h = 20 cm; βsc 5 (kind 0), 4 (kind 1), 8 (kind 2), 0 otherwise; fck 30 → (9 - 3.8).
  const double bs = std::sqrt(100.0 / (100 + 350 * 4));
  struct Caso {
    int cemento;
    double RH, beta_rh;
  };
  // 98.9 and 99 sit on either side of the jump to swelling: the factor goes from about +0.05
  // straight to -0.25. Kind 5 is accepted by this law with a cement coefficient of 0, leaving es =
  // 160, whereas law 0 rejects kinds it does not know.
  const std::vector<Caso> casos = {{0, 60, 1.55 * (1 - 0.216)},
                                   {1, 98.9, 1.55 * (1 - 0.989 * 0.989 * 0.989)},
                                   {2, 99, -0.25},
                                   {2, 100, -0.25},
                                   {5, 60, 1.55 * (1 - 0.216)}};
  const double beta_sc[] = {5, 4, 8, 0, 0, 0};
  for (const auto& k : casos) {
    const double es = 160 + 10 * beta_sc[k.cemento] * (9 - 3.8);
    cerca_leyes(es * k.beta_rh * bs,
                calcula_retraccion_modelo(3, k.cemento, 3, retraccion_base(100, k.RH), 1));
  }
  EXPECT_LT(calcula_retraccion_modelo(3, 0, 3, retraccion_base(100, 99), 1), 0);
  EXPECT_GT(calcula_retraccion_modelo(3, 0, 3, retraccion_base(100, 98.9), 1), 0);
}

TEST_F(LeyesHormigon, RetraccionEdadNoPositivaAreaNegativaYRechazos) {
  for (int ley : {0, 1, 2, 3}) {
    SCOPED_TRACE("ley " + std::to_string(ley));
    EXPECT_EQ(calcula_retraccion_modelo(ley, 0, 3, retraccion_base(0, 60), 1), 0);
    EXPECT_EQ(calcula_retraccion_modelo(ley, 0, 3, retraccion_base(-3, 60), 1), 0);
    datos_retraccion d = retraccion_base(300, 60);
    const double r = calcula_retraccion_modelo(ley, 0, 3, d, 1);
    // Without this, a law returning 0 for both signs of the area would pass the next comparison
    // unnoticed.
    EXPECT_NE(r, 0);
    d.area = -d.area;
    EXPECT_EQ(calcula_retraccion_modelo(ley, 0, 3, d, 1), r);
  }
  // Ages of 0 or less are ordinary input for shrinkage and give 0 silently, unlike the loading age
  // in fi, which raises a notice.
  EXPECT_TRUE(avisos().empty());

  const std::string p = "FUNCTION calcula_retraccion_modelo(): ";
  const std::string s = ". Se adopta un valor de 0";
  struct Caso {
    int ley, cemento;
    double perimetro, t0_secado;
    std::string aviso;
  };
  const std::vector<Caso> casos = {
      {4, 0, 300, 7, p + "Ley de retracción no definida modelo=4" + s},
      {0, 3, 300, 7, p + "Tipo de cemento no definido tipo_cemento=3" + s},
      {0, 0, 300, 0, p + "Edad de inicio del secado nula o negativa t0_secado=0" + s},
      {1, 0, 300, -1, p + "Edad de inicio del secado nula o negativa t0_secado=-1" + s},
      {3, 0, -300, 7, p + "Perímetro nulo o negativo perimetro=-300" + s},
  };
  for (const auto& k : casos) {
    avisos_registrados().limpia();
    datos_retraccion d = retraccion_base(300, 60);
    d.perimetro = k.perimetro;
    d.t0_secado = k.t0_secado;
    // The modulus law is fixed at 3, a defined one, so a notice can only come from the field the
    // row alters.
    EXPECT_EQ(calcula_retraccion_modelo(k.ley, k.cemento, 3, d, 1), 0);
    EXPECT_EQ(avisos(), std::vector<std::string>{k.aviso});
  }
}

// Code 10, the one the data reader adopts when the tensile block is absent, gives 0 whatever the
// strength, even a negative one, and reports nothing. The other two codes follow 0.45 · x^(2/3):
// 27 gives 0.45 · 9 = 4.05 and 8 gives 0.45 · 4 = 1.8.
TEST_F(LeyesHormigon, ResistenciaATraccion) {
  EXPECT_EQ(calcula_traccion_hormigon(10, 27), 0);
  EXPECT_EQ(calcula_traccion_hormigon(10, -5), 0);
  cerca_leyes(4.05, calcula_traccion_hormigon(1, 27));
  cerca_leyes(0.45 * 4, calcula_traccion_hormigon(0, 8));
  EXPECT_EQ(calcula_traccion_hormigon(1, 0), 0);
  EXPECT_EQ(calcula_traccion_hormigon(1, -8), 0);
  // The whole list is compared, so this also proves that a strength of 0 and the calls with code
  // 10 left no notice; only -8 with code 1 did.
  EXPECT_EQ(avisos(), std::vector<std::string>{"FUNCTION calcula_traccion_hormigon(): Resistencia "
                                               "negativa x=-8. Se adopta un valor de 0"});
}

}  // namespace
