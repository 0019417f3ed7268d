// Relaxation of the prestressing steel: the time law r(t) at its branch limits, model 2 over two
// intervals worked by hand (fictitious time, losses, forces, ".REL" lines, chained record), model 3
// against its rate law integrated independently, and the stop of model 3 when the loss has no root.
// Units: kg/cm2, cm2, m (tendon levels), days.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/relajacion_vasmo.hpp"

namespace {

constexpr double kEp = 2e6;

class Relajacion : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    OrdenadaReferencia = 20;  // cm: lever of a tendon at level 0.5 m is 0.3 m
    SalidaResultados[7] = true;
    TituloObra = sistema("obra");
    escribe_bytes("obra.REL", "");
    seccion.numero = 4;
    seccion.modulo_pretensado = kEp;
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  // Passage i of family f tensioned at t with stress s (σ, σ_nr and σ_nr at the start), area Ap,
  // at level 0.5 m (stored ordinate -0.5).
  void paso(int i, int f, double t, double s, double Ap) {
    familia_en_seccion& p = seccion.familia[i];
    p.familia = f;
    p.t_tesado = t;
    p.Ap = Ap;
    p.ordenada = -0.5;
    p.estado[kEstadoTension] = s;
    p.estado[kEstadoTensionSinRelajacion] = s;
    p.estado[kEstadoTensionSinRelajacionInicio] = s;
    seccion.familias = i;
  }
  std::vector<std::string> lineas_rel() const { return lineas_host(host("obra.REL")); }

  seccion_barra seccion;
};

TEST_F(Relajacion, FuncionDelTiempoEnLosLimitesDeSusRamas) {
  // 1000 hours: 0.0625·ln(101) = 0.288445 below, (1000/500000)^0.2 = 0.288540 above.
  EXPECT_NEAR(funcion_tiempo_relajacion(1000.0 / 24), 0.0625 * std::log(101.0), 1e-12);
  EXPECT_NEAR(funcion_tiempo_relajacion(1000.0 / 24 + 1e-9), 0.2885400, 1e-6);
  EXPECT_NEAR(funcion_tiempo_relajacion(500000.0 / 24), 1, 1e-12);
  EXPECT_EQ(funcion_tiempo_relajacion(1e6), 1);
}

TEST_F(Relajacion, Modelo2DosIntervalosALaMano) {
  // fpu 19000, ρ∞ 1.5. Passage 1: 14000 (ratio 0.737); passage 2: 7000 (0.368, no relaxation);
  // passage 3 tensioned at 30, area 0.
  ModeloRelajacion = 2;
  ParametrosRelajacion[1] = 19000;
  ParametrosRelajacion[2] = 1.5;
  paso(1, 2, 10, 14000, 10);
  paso(2, 5, 10, 7000, 10);
  paso(3, 6, 30, 14000, 0);
  seccion_barra encadenado = seccion;

  // Interval 10..20 without increments: t_fic = 10, loss = 1.5·r(10)·14000·(14000/19000 - 0.4)²
  // with r(10) = 0.0625·ln(25): 479.3539. Passage 3 is not tensioned yet.
  fuerzas_relajacion F = calcula_relajacion_seccion(seccion, encadenado, 0, 0, 10, 20);
  const double l1 = 479.3539178529;
  const auto& e1 = std::as_const(seccion.familia[1].estado);
  EXPECT_NEAR(e1[kEstadoTension], 14000 - l1, 1e-6);
  EXPECT_DOUBLE_EQ(e1[kEstadoTiempoFicticio], 10);
  EXPECT_DOUBLE_EQ(std::as_const(seccion.familia[2].estado)[kEstadoTension], 7000);
  EXPECT_NEAR(F.N, l1 * 10 / 1000, 1e-9);
  EXPECT_NEAR(F.M, l1 * 10 / 1000 * 0.3, 1e-9);
  EXPECT_DOUBLE_EQ(TensionPreviaRelajacion, 7000);  // the last passage handled
  auto lineas = lineas_rel();
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0], "     20.00     20.00    4    2     14000.00    13520.65       -479.35");

  // Interval 20..40 with ε = -1e-4 (Δσ = -200 at every level since κ = 0): σ_nr = 13800 is given
  // the fictitious time tp of 10 days at 14000, 1.5·r(tp)·13800·(13800/19000 - 0.4)² equal to
  // the loss so far: tp = 13.10285 (solved apart), t_fic = tp + 20; loss = 1.5·13800·(…)²·
  // (r(tp + 20) - r(tp)) = 125.0861.
  F = calcula_relajacion_seccion(seccion, encadenado, -1e-4, 0, 20, 40);
  const double tp = 13.10285407, l2 = 125.0861457;
  EXPECT_NEAR(e1[kEstadoTiempoFicticio], tp + 20, 2e-3);
  EXPECT_NEAR(e1[kEstadoTensionInicio], 14000 - l1 - 200, 1e-6);
  EXPECT_NEAR(e1[kEstadoTension], 14000 - l1 - 200 - l2, 0.01);
  EXPECT_NEAR(F.N, l2 * 10 / 1000, 1e-4);
  EXPECT_NEAR(F.M, l2 * 10 / 1000 * 0.3, 1e-4);
  // Passage 2: below 0.4·fpu, t_fic = 30000 + Δt and no loss.
  const auto& e2 = std::as_const(seccion.familia[2].estado);
  EXPECT_DOUBLE_EQ(e2[kEstadoTiempoFicticio], 30020);
  EXPECT_DOUBLE_EQ(e2[kEstadoTension], 6800);
  // The chained record carries the passage's state.
  const auto& c1 = std::as_const(encadenado.familia[1].estado);
  for (int k : {kEstadoTiempoFicticio, kEstadoTension, kEstadoTensionSinRelajacion,
                kEstadoTensionSinRelajacionInicio, kEstadoTensionInicio})
    EXPECT_EQ(c1[k], e1[k]) << k;
  // Passage 3, tensioned after t_actual: t_fic = 40 - 30 and zeros in the stress fields.
  lineas = lineas_rel();
  ASSERT_EQ(lineas.size(), 5u);
  EXPECT_EQ(lineas[4].substr(0, 30 + 13 + 12),
            "     40.00     40.00    4    6         0.00        0.00");
}

// Model 3 by its rate law: with F(P) = (P/K1)^K2 and P = 18·ln(t·1e13·86400) + σ [MPa], the loss
// keeps F(P(t, σ)) - F(P(t0, σ0)) = (σ0 - σ)/Ep, that is dσ/d ln t = -18·F'(P)/(F'(P) + 1/Ep),
// integrated here by RK4 in ln t with 20000 steps.
double sigma_ley_velocidad(double s0, double t0, double t1, double K1, double K2, double Ep_mpa) {
  const auto deriv = [&](double lt, double s) {
    const double P = 18 * (lt + std::log(1e13 * 86400)) + s;
    const double dF = K2 / K1 * std::pow(P / K1, K2 - 1);
    return -18 * dF / (dF + 1 / Ep_mpa);
  };
  const int n = 20000;
  const double a = std::log(t0), h = (std::log(t1) - a) / n;
  double s = s0;
  for (int i = 0; i < n; ++i) {
    const double lt = a + i * h;
    const double k1 = deriv(lt, s), k2 = deriv(lt + h / 2, s + h / 2 * k1);
    const double k3 = deriv(lt + h / 2, s + h / 2 * k2), k4 = deriv(lt + h, s + h * k3);
    s += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
  }
  return s;
}

TEST_F(Relajacion, Modelo3SigueSuLeyDeVelocidad) {
  ModeloRelajacion = 3;
  ParametrosRelajacion[1] = 4300;
  ParametrosRelajacion[2] = 10;
  paso(1, 2, 10, 14000, 10);
  seccion_barra encadenado = seccion;
  const double Ep_mpa = kEp / kKgCm2PorMPa;

  // Interval 10..20 right after tensioning: t_fic = 1/720, loss about 598 kg/cm2.
  fuerzas_relajacion F = calcula_relajacion_seccion(seccion, encadenado, 0, 0, 10, 20);
  const auto& e = std::as_const(seccion.familia[1].estado);
  double t_fic = 1.0 / 720;
  double s =
      kKgCm2PorMPa * sigma_ley_velocidad(14000 / kKgCm2PorMPa, t_fic, t_fic + 10, 4300, 10, Ep_mpa);
  EXPECT_NEAR(e[kEstadoTension], s, 0.5);  // regula falsi stops at |g| ≤ 1e-7 (about 0.1)
  EXPECT_DOUBLE_EQ(e[kEstadoTiempoFicticio], t_fic);
  EXPECT_NEAR(F.N, (14000 - e[kEstadoTension]) * 10 / 1000, 1e-9);
  const auto lineas = lineas_rel();
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_EQ(lineas[0].substr(0, 59), "     20.00     10.00         4           2             0.00");

  // Interval 20..40 after a creep and shrinkage change Δσ_cs = -300: the fictitious time moves
  // to (t_fic + Δt)·exp(300/(10.204·18)), with the Δt of this interval (20), then the law runs
  // on from the new stress.
  seccion.familia[1].estado[kEstadoIncrementoFluenciaRetraccion] = -300;
  const double s1 = e[kEstadoTension];
  calcula_relajacion_seccion(seccion, encadenado, 0, 0, 20, 40);
  t_fic = (t_fic + 20) * std::exp(300 / (kKgCm2PorMPa * 18));
  EXPECT_NEAR(e[kEstadoTiempoFicticio], t_fic, 1e-9 * t_fic);
  s = kKgCm2PorMPa * sigma_ley_velocidad(s1 / kKgCm2PorMPa, t_fic, t_fic + 20, 4300, 10, Ep_mpa);
  EXPECT_NEAR(e[kEstadoTension], s, 0.5);
  EXPECT_EQ(std::as_const(encadenado.familia[1].estado)[kEstadoTension], e[kEstadoTension]);
}

TEST_F(Relajacion, Modelo3SinCambioDeSignoDetieneElCalculo) {
  // K1 = 1000 and 30000 days after tensioning: g < 0 at 0 and at 300 MPa. The run used to loop
  // for ever after the message; now it stops there.
  ModeloRelajacion = 3;
  ParametrosRelajacion[1] = 1000;
  ParametrosRelajacion[2] = 10;
  paso(1, 2, 10, 14000, 10);
  seccion_barra encadenado = seccion;
  const std::string m =
      detencion([&] { calcula_relajacion_seccion(seccion, encadenado, 0, 0, 10, 30010); });
  EXPECT_EQ(m, "La relajación supera los 3000 kg/cm2.No se puede proseguir con el cálculo");
}

TEST_F(Relajacion, SinModeloOSinPasosTesadosNoHayFuerzas) {
  paso(1, 2, 50, 14000, 10);  // tensioned after t_siguiente
  seccion_barra encadenado = seccion;
  for (int modelo : {0, 1, 2, 3}) {
    ModeloRelajacion = modelo;
    ParametrosRelajacion[1] = modelo == 2 ? 19000 : 4300;
    ParametrosRelajacion[2] = modelo == 2 ? 1.5 : 10;
    const fuerzas_relajacion F = calcula_relajacion_seccion(seccion, encadenado, -1e-4, 0, 10, 20);
    EXPECT_EQ(F.N, 0) << modelo;
    EXPECT_EQ(F.M, 0) << modelo;
  }
  EXPECT_DOUBLE_EQ(std::as_const(seccion.familia[1].estado)[kEstadoTension], 14000);
  EXPECT_TRUE(lineas_rel().empty());
}

}  // namespace
