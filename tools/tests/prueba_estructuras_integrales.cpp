// The integral-support engine: the section under a moment (uncracked within the core, cracked
// with its neutral axis from the stress field), the unit-load integrals against the sway moments
// of a column, the stepwise analysis, the data reading with its messages and the ratio search.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/estructuras_integrales.hpp"

using namespace tools;

namespace {

const std::vector<std::string> kValores{"11",    "0.30", "0.30", "30891", "-637.5",
                                        "1e+10", "3.00", "0.01", "1"};
const std::vector<std::pair<std::string, std::string>> kCapas{{"34.57", "0.04"}, {"34.57", "0.26"}};

DatosSoporteIntegral datos(std::vector<std::string> valores = kValores) {
  DatosSoporteIntegral x;
  std::string mensaje;
  EXPECT_TRUE(lee_datos_soporte_integral(valores, kCapas, x, mensaje)) << mensaje;
  return x;
}

}  // namespace

TEST(SeccionIntegral, DentroDelNucleoNoFisuraYTomaLaInerciaBruta) {
  // nm = 10; b = h = 0.3; 10 cm2 at 0.05 and 0.25: I0 = 0.000675 + 10*2e-3*0.1^2 = 0.000875,
  // A0 = 0.11.
  const std::vector<double> As{10e-4, 10e-4}, d{0.05, 0.25};
  const SeccionFisurada s = analiza_seccion_fisurada(As, d, 0.3, 0.3, 10, 20000, 0.04, 35);
  EXPECT_TRUE(s.ok);
  EXPECT_NEAR(s.xn, 0.15 + 0.000875 / (0.11 * 0.04), 1e-12);
  EXPECT_NEAR(s.kappa, 35 / (20000 * 1000 * 0.000875), 1e-12);  // 0.002
  // Beyond the depth the whole section acts: its inertia about mid-depth is the gross one with the
  // steel taken about the neutral axis.
  EXPECT_NEAR(s.Ifn,
              0.000675 + 0.09 * std::pow(s.xn - 0.15, 2) +
                  10e-4 * 10 * (std::pow(0.05 - s.xn, 2) + std::pow(0.25 - s.xn, 2)),
              1e-12);
  // A centred force compresses uniformly: the neutral axis far away, no curvature.
  const SeccionFisurada c = analiza_seccion_fisurada(As, d, 0.3, 0.3, 10, 20000, 0, 0);
  EXPECT_DOUBLE_EQ(c.xn, 100000 * 0.25);
  EXPECT_EQ(c.kappa, 0);
}

TEST(SeccionIntegral, FisuradaElEjeNeutroEquilibraLaResultanteExcentrica) {
  const double b = 0.3, h = 0.3, nm = 200000 / 30891.0, Ec = 30891;
  const std::vector<double> As{34.57e-4, 34.57e-4}, d{0.04, 0.26};
  for (double e : {0.08, 0.2, 0.5, 3.0}) {
    const double M = 150;
    const SeccionFisurada s = analiza_seccion_fisurada(As, d, b, h, nm, Ec, e, M);
    ASSERT_TRUE(s.ok) << e;
    ASSERT_GT(s.xn, 0);
    ASSERT_LT(s.xn, h);
    // Stress k (xn - y) on the concrete above the axis and on every layer.
    const double x = s.xn;
    double F = b * x * x / 2, Mc = b * (x * x * h / 4 - x * x * x / 6);
    for (int j = 0; j < 2; ++j) {
      F += nm * As[j] * (x - d[j]);
      Mc += nm * As[j] * (x - d[j]) * (h / 2 - d[j]);
    }
    // The shared cubic routine ends its bisection at a residual of 1e-5.
    EXPECT_NEAR(Mc / F, e, 1e-4 * e) << e;
    // The curvature is the slope of the strains: k / (Ec 1000) with k from N = M / e.
    const double k = (M / e) / F;
    EXPECT_NEAR(s.kappa, k / (Ec * 1000), 1e-4 * s.kappa) << e;
    EXPECT_NEAR(
        s.Ifn,
        b * x * x * x / 3 + nm * (As[0] * std::pow(d[0] - x, 2) + As[1] * std::pow(d[1] - x, 2)),
        1e-15);
  }
}

TEST(SoporteIntegral, LasIntegralesDanLosMomentosDeTraslacion) {
  // Constant EI, axis at mid-depth (no axial term): 6 EI D / L^2 with a rigid top,
  // 3 EI D / L^2 with a free one; Simpson over 5 pairs is exact for these integrands.
  const int n = 11;
  const double EI = 5000, L = 3, D = 0.01, h = 0.3;
  const std::vector<double> rig(n, EI), xn(n, h / 2);
  EXPECT_NEAR(momento_por_desplazamiento(n, rig, h, L, D, -500, 1, xn), 6 * EI * D / (L * L), 1e-9);
  EXPECT_NEAR(momento_por_desplazamiento(n, rig, h, L, D, -500, 0, xn), 3 * EI * D / (L * L), 1e-9);
  // The top spring's ratio K L / (2 EI + K L) is the one that reproduces itself.
  for (double K : {0.0, 2000.0, 1e10}) {
    const double g = K * L / (2 * EI + K * L);
    EXPECT_NEAR(relacion_momentos_extremos(n, rig, h, L, K, -500, 33.3, g, xn), g, 1e-9 * (1 + g))
        << K;
  }
}

TEST(SoporteIntegral, LaEtapaConvergeConElMuelleRigidoYSinEl) {
  DatosSoporteIntegral x = datos();
  const ResultadoEtapa r = calcula_etapa(x, 2);
  ASSERT_FALSE(r.fallo);
  EXPECT_LT(r.ite2, 100);
  EXPECT_LE(r.gamma, 0.99999);
  EXPECT_GT(r.gamma, 0.9);
  EXPECT_GT(r.M, 0);
  EXPECT_LT(r.convM, 1e-6);
  EXPECT_DOUBLE_EQ(r.delta, 0.01);

  x.Ktheta = 0;  // free top: the ratio stays 0 and k = 3
  const ResultadoEtapa f = calcula_etapa(x, 2);
  ASSERT_FALSE(f.fallo);
  EXPECT_EQ(f.gamma, 0);
  EXPECT_NEAR(f.kdl, 3 * 0.26 / 9 * 0.01 * 1000, 1e-12);
  EXPECT_LT(f.M, r.M);
  const std::vector<std::string> t = textos_etapa(f);
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(t[0], "2-Ite1: " + std::to_string(f.ite1) + "-Ite2: " + std::to_string(f.ite2));
  EXPECT_EQ(t[1], "0.0100");
  EXPECT_EQ(t[5], "0.00");
  EXPECT_EQ(t[6], "0.000");

  ResultadoEtapa mal = f;
  mal.fallo = true;
  const std::vector<std::string> tm = textos_etapa(mal);
  EXPECT_EQ(tm[0], "2");
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(tm[c], "0.00") << c;
}

TEST(SoporteIntegral, ElRangoDeDesplazamientosDaLasEtapas) {
  struct Caso {
    std::string texto;
    double minimo, maximo;
  };
  for (const Caso& c : {Caso{"0.002-0.01", 0.002, 0.01}, Caso{"0.01", 1e-8, 0.01},
                        Caso{"0-0.01", 1e-8, 0.01}, Caso{"a-0.01", 1e-8, 0.01}}) {
    std::vector<std::string> v = kValores;
    v[7] = c.texto;
    v[8] = "4";
    const DatosSoporteIntegral x = datos(v);
    EXPECT_DOUBLE_EQ(x.DeltaMin, c.minimo) << c.texto;
    EXPECT_DOUBLE_EQ(x.DeltaMax, c.maximo) << c.texto;
  }
  std::vector<std::string> v = kValores;
  v[7] = "0.002-0.01";
  v[8] = "4";
  const DatosSoporteIntegral x = datos(v);
  const double esperados[] = {0.002, 0.004, 0.006, 0.008, 0.010};
  for (int s = 1; s <= 5; ++s) EXPECT_NEAR(desplazamiento_etapa(x, s), esperados[s - 1], 1e-15);
}

TEST(SoporteIntegral, LosDatosQueNoSePuedenCalcularDanSuMensaje) {
  struct Caso {
    int fila;  // -1: no layers; -2: a layer that is not a number
    std::string texto, mensaje;
  };
  const std::string error = "Error en la Entrada de Datos";
  for (const Caso& c :
       {Caso{0, "x", error}, Caso{0, "1", "El número de secciones debe ser mayor que 1"},
        Caso{0, "-3", "El número de secciones debe ser mayor que 1"},
        Caso{0, "10", "El número de secciones no es aceptable: debe ser impar"},
        Caso{3, "abc", error}, Caso{7, "", error}, Caso{8, "1.5", error},
        Caso{4, "0", "El axil Nk no puede ser nulo: la excentricidad queda indefinida"},
        Caso{8, "0", "El número de pasos debe ser al menos 1"},
        Caso{-1, "", "Debe definirse al menos una capa de armadura"}, Caso{-2, "", error}}) {
    std::vector<std::string> v = kValores;
    auto capas = kCapas;
    if (c.fila >= 0) v[c.fila] = c.texto;
    if (c.fila == -1) capas.clear();
    if (c.fila == -2) capas[1].second = "";
    DatosSoporteIntegral x;
    std::string mensaje;
    EXPECT_FALSE(lee_datos_soporte_integral(v, capas, x, mensaje)) << c.fila << c.texto;
    EXPECT_EQ(mensaje, c.mensaje) << c.fila << c.texto;
  }
  // Without layers the data read alone.
  DatosSoporteIntegral x;
  std::string mensaje;
  EXPECT_TRUE(lee_datos_soporte_integral_sin_armadura(kValores, x, mensaje));
  EXPECT_TRUE(mensaje.empty());
}

TEST(CuantiaIntegral, LaBusquedaAcotaBiseccionaOSeQuedaEnElMinimo) {
  // Stress falling as the ratio grows: 0.1 / rho.
  auto cae = [](double rho) { return 0.1 / rho; };
  std::string aviso;
  double rho = 0.5;
  dimensiona_cuantia(cae, 250, 1, rho, aviso);  // between 1000 and 0.1
  EXPECT_NEAR(rho, 0.1 / 250, 1e-7);
  EXPECT_TRUE(aviso.empty());
  rho = 0.5;
  dimensiona_cuantia(cae, 5000, 1, rho, aviso);  // above both bounds
  EXPECT_DOUBLE_EQ(rho, 1e-4);
  rho = 0.5;
  dimensiona_cuantia(cae, 1000, 1, rho, aviso);  // equals the lower bound: kept
  EXPECT_DOUBLE_EQ(rho, 0.5);
}

TEST(CuantiaIntegral, LaReduccionDeLaCuantiaSuperiorTieneLimite) {
  // Only the smallest ratio gives the higher stress: lowering the upper ratio never ends by itself.
  int llamadas = 0;
  auto tension = [&](double) { return ++llamadas == 1 ? 100.0 : 50.0; };
  std::string aviso;
  double rho = 0;
  dimensiona_cuantia(tension, 10, 3, rho, aviso);
  EXPECT_EQ(aviso, "Etapa 3: la reducción de la cuantía superior no termina tras 100 pasadas");
  EXPECT_LE(llamadas, 103);
  EXPECT_GT(rho, 1e-4);
}
