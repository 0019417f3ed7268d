// The flexibility integrals of a bar: closed forms of a prismatic bar (Simpson is exact for the
// cubic integrands), a tapered bar against an independent fine integration of the same
// parabolas, the rounding of an odd subinterval count, the scale of FactorModulo, and the halts
// and warnings on a vanishing determinant or a bar without length.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "vasmo/engine/integrales_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

constexpr double kTol = 1e-9;

class IntegralesVasmo : public ::testing::Test {
 protected:
  void SetUp() override {
    reinicia_modelo_vasmo();
    instala_servicio_avisos(nullptr);
    avisos_registrados().limpia();
    FactorModulo = 1.0;
  }
  void TearDown() override { reinicia_modelo_vasmo(); }

  static void define_barra(int i, double L, std::array<double, 3> A, std::array<double, 3> S,
                           std::array<double, 3> I) {
    LongitudBarra[i] = L;
    barra& b = Barras[i];
    for (int k = 1; k <= 3; ++k) {
      b.Ah[k] = A[k - 1];
      b.Bh[k] = S[k - 1];
      b.Ih[k] = I[k - 1];
    }
  }
};

void espera_relativo(double valor, double esperado, double tol = kTol) {
  EXPECT_NEAR(valor, esperado, tol * std::fabs(esperado)) << "esperado " << esperado;
}

TEST_F(IntegralesVasmo, BarraPrismaticaDaLasFormasCerradas) {
  const double L = 7.0, A = 0.5, I = 0.04;
  define_barra(1, L, {A, A, A}, {0, 0, 0}, {I, I, I});
  const double EI = kModuloReferenciaBase * I, EA = kModuloReferenciaBase * A;
  for (int n : {2, 20}) {
    SCOPED_TRACE(n);
    espera_relativo(integra_f1(1, n, 0, L), L / EI);
    espera_relativo(integra_f2(1, n, 0, L), L * L / (2 * EI));
    espera_relativo(integra_f3(1, n, 0, L), L * L / (2 * EI));
    espera_relativo(integra_f4(1, n, 0, L), L * L * L / (6 * EI));
    espera_relativo(integra_f5(1, n, 0, L), L * L * L / (3 * EI));
    espera_relativo(integra_f9(1, n, 0, L), L / EA);
    EXPECT_EQ(integra_f6(1, n, 0, L), 0.0);
    // (L - x)² twice, under two names; and the loads' terms with a = 2, c = 1 over 2..L.
    espera_relativo(integra_f16(1, n, 0, L), L * L * L / (3 * EI));
    EXPECT_EQ(integra_f18(1, n, 0, L), integra_f16(1, n, 0, L));
    espera_relativo(integra_f12(1, n, 2, 2, L), std::pow(L - 2, 3) / (3 * EI));
    espera_relativo(integra_f13(1, n, 2, 1, 2, L), ((L - 2) * (L - 2) / 2 - (L - 2) / 2) / EI);
  }
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

// A bar tapering in area, first and second moment: each term against a fine midpoint sum of the
// same integrand written out here.
TEST_F(IntegralesVasmo, BarraVariableContraIntegracionFina) {
  const double L = 10.0;
  const std::array<double, 3> A{1.2, 0.9, 0.8}, S{0.30, 0.20, 0.15}, I{0.25, 0.15, 0.12};
  define_barra(3, L, A, S, I);
  auto par = [L](const std::array<double, 3>& p, double x) {
    // Lagrange form through (0, p1), (L/2, p2), (L, p3).
    const double m = L / 2;
    return p[0] * (x - m) * (x - L) / (m * L) + p[1] * x * (x - L) / (-m * m) +
           p[2] * x * (x - m) / (L * m);
  };
  auto D = [&](double x) {
    return kModuloReferenciaBase * (par(A, x) * par(I, x) - par(S, x) * par(S, x));
  };
  const double a = 3.0, c = 2.0;
  struct Caso {
    const char* nombre;
    std::function<double(int)> integral;  // over 0..L with n subintervals
    std::function<double(double)> g;
  };
  const std::vector<Caso> casos = {
      {"f1", [&](int n) { return integra_f1(3, n, 0, L); },
       [&](double x) { return par(A, x) / D(x); }},
      {"f4", [&](int n) { return integra_f4(3, n, 0, L); },
       [&](double x) { return x * (L - x) * par(A, x) / D(x); }},
      {"f8", [&](int n) { return integra_f8(3, n, 0, L); },
       [&](double x) { return (L - x) * par(S, x) / D(x); }},
      {"f10", [&](int n) { return integra_f10(3, n, 0, L); },
       [&](double x) { return x * par(I, x) / D(x); }},
      {"f11", [&](int n) { return integra_f11(3, n, 0, L); },
       [&](double x) { return x * x * (L - x) * par(A, x) / D(x); }},
      {"f14", [&](int n) { return integra_f14(3, n, a, 0, L); },
       [&](double x) { return (x - a) * (x - a) * (L - x) * par(A, x) / D(x); }},
      {"f15", [&](int n) { return integra_f15(3, n, a, c, 0, L); },
       [&](double x) { return (x - a - c / 2) * (L - x) * par(A, x) / D(x); }},
      {"f17", [&](int n) { return integra_f17(3, n, a, 0, L); },
       [&](double x) { return std::pow(x - a, 3) * (L - x) * par(A, x) / D(x); }},
      {"f19", [&](int n) { return integra_f19(3, n, a, 0, L); },
       [&](double x) { return std::pow(x - a, 3) * par(A, x) / D(x); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const int pasos = 200000;
    double fina = 0.0;
    for (int k = 0; k < pasos; ++k) fina += caso.g((k + 0.5) * L / pasos);
    fina *= L / pasos;
    espera_relativo(caso.integral(200), fina, 1e-8);
    // The stiffness's 20 subintervals are already close.
    espera_relativo(caso.integral(20), fina, 1e-4);
    // An odd count is the even one below it.
    EXPECT_EQ(caso.integral(21), caso.integral(20));
    EXPECT_EQ(caso.integral(3), caso.integral(2));
  }
  EXPECT_THROW(integra_f1(3, 1, 0, L), ErrorCalculo);
}

// The stiffness's seven integrals taken together are, to the last bit, those of the terms
// integrated one by one, and warn as term 1 alone does.
TEST_F(IntegralesVasmo, IntegralesDeRigidezJuntasIgualesQueUnaAUna) {
  define_barra(3, 10.0, {1.2, 0.9, 0.8}, {0.30, 0.20, 0.15}, {0.25, 0.15, 0.12});
  define_barra(4, 2.0, {1e-9, 1e-9, 1e-9}, {0, 0, 0}, {1e-9, 1e-9, 1e-9});
  for (int i : {3, 4})
    for (int n : {2, 20, 21}) {
      SCOPED_TRACE(std::to_string(i) + "/" + std::to_string(n));
      const double L = LongitudBarra[i];
      avisos_registrados().limpia();
      const double f1 = integra_f1(i, n, 0, L);
      const auto avisos_f1 = avisos_registrados().textos();
      avisos_registrados().limpia();
      const integrales_rigidez r = integra_rigidez_barra(i, n);
      EXPECT_EQ(avisos_registrados().textos(), avisos_f1);
      EXPECT_EQ(r.I0, f1);
      EXPECT_EQ(r.I1, integra_f2(i, n, 0, L));
      EXPECT_EQ(r.I2, integra_f3(i, n, 0, L));
      EXPECT_EQ(r.I3, integra_f4(i, n, 0, L));
      EXPECT_EQ(r.J0, integra_f6(i, n, 0, L));
      EXPECT_EQ(r.J2, integra_f8(i, n, 0, L));
      EXPECT_EQ(r.K0, integra_f9(i, n, 0, L));
    }
  EXPECT_THROW(integra_rigidez_barra(3, 1), ErrorCalculo);
  FactorModulo = 0.0;
  EXPECT_THROW(integra_rigidez_barra(3, 20), Detencion);
  EXPECT_EQ(avisos_registrados().textos().back(), "d=0! en f1 - Dizared4 - Numbarra= 3");
}

TEST_F(IntegralesVasmo, FactorModuloEscalaElModuloDeReferencia) {
  define_barra(2, 6.0, {1.0, 0.8, 0.7}, {0.1, 0.05, 0.0}, {0.2, 0.15, 0.1});
  const double f1_uno = integra_f1(2, 20, 0, 6), f9_uno = integra_f9(2, 20, 0, 6);
  FactorModulo = 10.0;
  espera_relativo(integra_f1(2, 20, 0, 6), f1_uno / 10);
  espera_relativo(integra_f9(2, 20, 0, 6), f9_uno / 10);
  reinicia_modelo_vasmo();
  EXPECT_EQ(FactorModulo, 10.0);  // a run that sets no factor uses the analysis's own
}

TEST_F(IntegralesVasmo, DeterminantePequenoAvisaEnCadaEvaluacionDeF1) {
  // A I - S S = 1e-9 · 1e-9 → D = 3e7 · 1e-18 = 3e-11, below 1e-8 but not 0.
  define_barra(4, 2.0, {1e-9, 1e-9, 1e-9}, {0, 0, 0}, {1e-9, 1e-9, 1e-9});
  const double v = integra_f1(4, 20, 0, 2);
  EXPECT_TRUE(std::isfinite(v));
  const auto textos = avisos_registrados().textos();
  ASSERT_EQ(textos.size(), 22u);
  EXPECT_EQ(textos.front(), "d=0! en f1 - Dizared4 - Numbarra= 4");
  // The other terms do not warn.
  avisos_registrados().limpia();
  integra_f4(4, 20, 0, 2);
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

TEST_F(IntegralesVasmo, DeterminanteNuloOBarraSinLongitudDetienenElCalculo) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    std::function<double()> integral;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {"factor 0", [] { FactorModulo = 0.0; }, [] { return integra_f1(5, 20, 0, 3); },
       "d=0! en f1 - Dizared4 - Numbarra= 5"},
      {"A I = S S", [] { Barras[5].Bh.llena(1.0); }, [] { return integra_f7(5, 20, 0, 3); },
       "d=0! en f7 - Dizared4 - Numbarra= 5"},
      {"longitud 0", [] { LongitudBarra[5] = 0.0; }, [] { return integra_f2(5, 20, 0, 0); },
       "Longitud nula en la barra 5"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    define_barra(5, 3.0, {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
    caso.prepara();
    EXPECT_THROW(caso.integral(), Detencion);
    const auto textos = avisos_registrados().textos();
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos.back(), caso.mensaje);
  }
  EXPECT_THROW(integra_f1(601, 20, 0, 3), ErrorRango);
}

}  // namespace
