// The integral-support engine: the section under a moment (uncracked within the core, cracked
// with its neutral axis from the stress field), the unit-load integrals against the sway moments
// of a column, the stepwise analysis against the support worked by hand (each section's plane from
// the equilibrium of its stresses, the top's displacement and rotation by virtual work), the data
// reading with its messages and the ratio search.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

// Without axial force (Nk = 0) a cracked section is in pure bending: its neutral axis is where the
// concrete's force balances the layers', b x^2 / 2 + nm sum As (x - d) = 0 (found here by
// bisection), the same whatever the moment, and its curvature M / (Ec I_cr) with I_cr = b x^3 / 3 +
// nm sum As (d - x)^2. So the support has the uniform stiffness EI = Ec I_cr and the moments of
// slope-deflection for a top pushed D and held by the spring K: base M = 6 EI D / L^2 (2 EI + K L)
// / (4 EI + K L) and gamma = K L / (2 EI + K L): 3 EI D / L^2 and 0 for a free top, 6 EI D / L^2
// and 1 for a fixed one.
TEST(SoporteIntegral, SinAxilLaSeccionFlectaPuraYElSoporteTieneLaRigidezFisurada) {
  const double b = 0.3, h = 0.3, Ec = 30891, nm = 200000 / Ec, L = 3, D = 0.01;
  const std::vector<double> As{34.57e-4, 34.57e-4}, d{0.04, 0.26};
  const auto fuerza = [&](double x) {
    return b * x * x / 2 + nm * (As[0] * (x - d[0]) + As[1] * (x - d[1]));
  };
  double lo = 0, hi = h;
  for (int k = 0; k < 100; ++k) (fuerza((lo + hi) / 2) > 0 ? hi : lo) = (lo + hi) / 2;
  const double x = (lo + hi) / 2;
  const double Icr =
      b * x * x * x / 3 + nm * (As[0] * std::pow(d[0] - x, 2) + As[1] * std::pow(d[1] - x, 2));
  for (double M : {20.0, 150.0}) {
    const SeccionFisurada s =
        analiza_seccion_fisurada(As, d, b, h, nm, Ec, excentricidad_axil(M, 0.0), M);
    ASSERT_TRUE(s.ok) << M;
    EXPECT_NEAR(s.xn, x, 1e-9) << M;
    EXPECT_NEAR(s.kappa, M / (Ec * 1000 * Icr), 1e-9 * s.kappa) << M;
  }
  EXPECT_EQ(excentricidad_axil(0, 0), 0);  // no moment, no axial force: nothing cracks

  const double EI = Ec * 1000 * Icr;
  for (double K : {0.0, 2 * EI / L, 1e10}) {
    SCOPED_TRACE(K);
    DatosSoporteIntegral datos_sin_axil = datos();
    datos_sin_axil.Nk = 0;
    datos_sin_axil.Ktheta = K;
    const ResultadoEtapa r = calcula_etapa(datos_sin_axil, 2);
    ASSERT_FALSE(r.fallo);
    EXPECT_TRUE(r.convergido);
    const double M = 6 * EI * D / (L * L) * (2 * EI + K * L) / (4 * EI + K * L);
    EXPECT_NEAR(r.M, M, 1e-4 * M);
    EXPECT_NEAR(r.gamma, K * L / (2 * EI + K * L), 1e-4);
    // The deepest layer at the base: Es (M / EI) (dL - x), in MPa.
    EXPECT_NEAR(r.sigma, 200000 * M / EI * (d[1] - x), 1e-4 * r.sigma);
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
  EXPECT_TRUE(r.convergido);
  EXPECT_LT(r.ite2, 100);
  // Symmetric layers under a practically rigid top: the top moment equals the base moment.
  EXPECT_NEAR(r.gamma, 1, 1e-5);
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

namespace {

// The support worked by hand, independently of the engine's cubic and unit-load integrals: each
// section's plane from the equilibrium of its linear stresses (no concrete in tension), the top
// displacement and rotation of the support released at its top by virtual work, and the base
// moment and top ratio that meet the imposed displacement and the spring.
struct SoporteMano {
  double b, h, Ec, L, Nc;        // Nc: the compression, > 0 [kN]
  std::vector<double> As, d;     // layers seen from the face the base moment compresses
  double nm() const { return 200000 / Ec; }
};

struct PlanoMano {
  double kappa;  // signed as the moment [1/m]
  double x;      // axis depth from the compressed face [m]
};

// Force and moment about mid-depth of the stresses (x - y) (per unit slope, compression
// positive) on the concrete above the axis and on the layers at depths dd.
void resultantes_mano(const SoporteMano& s, const std::vector<double>& dd, double x, double& F,
                      double& Mm) {
  const double c = std::clamp(x, 0.0, s.h);  // compressed concrete depth
  F = s.b * (x * c - c * c / 2);
  Mm = s.b * (x * s.h / 2 * c - (x + s.h / 2) * c * c / 2 + c * c * c / 3);
  for (size_t j = 0; j < s.As.size(); ++j) {
    F += s.nm() * (x - dd[j]) * s.As[j];
    Mm += s.nm() * (x - dd[j]) * s.As[j] * (s.h / 2 - dd[j]);
  }
}

// The section under the moment M about mid-depth (+ compresses the face of the depths) and Nc.
PlanoMano plano_mano(const SoporteMano& s, double M) {
  std::vector<double> dd = s.d;
  if (M < 0)
    for (double& v : dd) v = s.h - v;  // the other face is compressed
  const double e = std::fabs(M) / s.Nc;
  double F = 0, Mm = 0;
  double lo = -10, hi = 10;  // the depth from which the stresses push
  for (int k = 0; k < 60; ++k) {
    const double x = (lo + hi) / 2;
    resultantes_mano(s, dd, x, F, Mm);
    (F > 0 ? hi : lo) = x;
  }
  lo = hi;
  hi = 1e4;  // Mm / F falls from infinity as the axis goes down
  for (int k = 0; k < 70; ++k) {
    const double x = (lo + hi) / 2;
    resultantes_mano(s, dd, x, F, Mm);
    (Mm / F > e ? lo : hi) = x;
  }
  resultantes_mano(s, dd, lo, F, Mm);
  const double kappa = s.Nc / F / (s.Ec * 1000);  // stress slope Nc / F over Ec
  return {M < 0 ? -kappa : kappa, lo};
}

// Top displacement and rotation of the support released at its top, base moment M, ratio g:
// the integrals of kappa (L - x) and of kappa, Simpson over 60 intervals.
void desplazamiento_mano(const SoporteMano& s, double M, double g, double& delta,
                         double& giro) {
  const int n = 60;
  delta = giro = 0;
  for (int i = 0; i <= n; ++i) {
    const double x = s.L * i / n, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    const double k = plano_mano(s, M * (1 - (1 + g) * x / s.L)).kappa;
    delta += w * k * (s.L - x) * s.L / (3 * n);
    giro += w * k * s.L / (3 * n);
  }
}

// A root of f between a and b, where f changes sign (regula falsi, Illinois variant).
double raiz_mano(const std::function<double(double)>& f, double a, double b) {
  double fa = f(a), fb = f(b);
  for (int k = 0; k < 100 && std::fabs(b - a) > 1e-9 * (1 + std::fabs(b)) && fb != 0; ++k) {
    const double c = b - fb * (b - a) / (fb - fa), fc = f(c);
    if (fc * fb < 0) {
      a = b;
      fa = fb;
    } else {
      fa /= 2;
    }
    b = c;
    fb = fc;
  }
  return b;
}

// Base moment for the displacement D at the ratio g.
double momento_mano(const SoporteMano& s, double D, double g) {
  return raiz_mano(
      [&](double M) {
        double delta = 0, giro = 0;
        desplazamiento_mano(s, M, g, delta, giro);
        return delta - D;
      },
      0, 1e4);
}

// The ratio at which the spring K carries the top moment g M with the top's rotation, searched
// between a and b.
double relacion_mano(const SoporteMano& s, double D, double K, double a, double b) {
  if (K == 0) return 0;
  return raiz_mano(
      [&](double g) {
        const double M = momento_mano(s, D, g);
        double delta = 0, giro = 0;
        desplazamiento_mano(s, M, g, delta, giro);
        return giro - g * M / K;
      },
      a, b);
}

}  // namespace

// 0.30 x 0.30 m support, L = 3 m, Ec = 30891 MPa, pushed 0.01 m at its top. The symmetric layers
// cover a free top, a semi-rigid spring (4 EI / L is about 50000 kNm/rad) and a rigid one; the
// unsymmetric layers put the weak face in tension at the top (5/30) or at the base (30/5), so the
// top, bent the other way, is weaker or stiffer than the base and its moment smaller or larger.
TEST(SoporteIntegral, LosMomentosDeLaEtapaSonLosDeLaIntegracionAMano) {
  struct Caso {
    double K, As1, As2, Nk;  // As1 at 0.04, As2 at 0.26 [cm2]
    double g_min, g_max;     // where the hand search looks for the ratio
  };
  for (const Caso& c : {Caso{0, 34.57, 34.57, -637.5, 0, 0},
                        Caso{2e5, 34.57, 34.57, -637.5, 0, 1.2},
                        Caso{1e10, 34.57, 34.57, -637.5, 0.5, 1.2},
                        Caso{1e10, 5, 30, -100, 0, 0.9},
                        Caso{1e10, 30, 5, -100, 1, 1.8}}) {
    SCOPED_TRACE(::testing::Message() << c.K << " " << c.As1 << "/" << c.As2 << " " << c.Nk);
    DatosSoporteIntegral x = datos();
    x.Ktheta = c.K;
    x.Nk = c.Nk;
    x.As = {c.As1 * 1e-4, c.As2 * 1e-4};
    const ResultadoEtapa r = calcula_etapa(x, 2);
    ASSERT_FALSE(r.fallo);
    EXPECT_TRUE(r.convergido);

    const SoporteMano s{x.b, x.h, x.Ec, x.L, -c.Nk, x.As, x.d};
    const double g = relacion_mano(s, 0.01, c.K, c.g_min, c.g_max);
    const double M = momento_mano(s, 0.01, g);
    EXPECT_NEAR(r.gamma, g, 0.01);
    EXPECT_NEAR(r.M, M, 0.01 * M);
    // Steel stress of the deepest layer at the base: Es kappa (dL - x).
    const PlanoMano base = plano_mano(s, M);
    EXPECT_NEAR(r.sigma, 200000 * base.kappa * (0.26 - base.x), 0.01 * r.sigma);
  }
}

TEST(SoporteIntegral, UnaEtapaQueNoConvergeNoSeDaPorResuelta) {
  // No tolerance is ever met: the step ends at the pass limit, unsettled.
  const ResultadoEtapa r = calcula_etapa(datos(), 2, OpcionesEtapa{0.0, 0.25});
  EXPECT_FALSE(r.convergido);
  EXPECT_FALSE(r.fallo);
  EXPECT_EQ(r.ite2, 100);
  ResultadoEtapa bien = calcula_etapa(datos(), 1), sin_eje;
  ASSERT_TRUE(bien.convergido);
  sin_eje.etapa = 3;
  sin_eje.fallo = true;
  EXPECT_EQ(aviso_etapas_sin_solucion({bien}), "");
  EXPECT_EQ(aviso_etapas_sin_solucion({bien, r, sin_eje}),
            "Etapas sin eje neutro en alguna sección (fila a 0.00): 3. Etapas sin convergencia de "
            "M y Gamma tras 100 pasadas: 2; su fila muestra la última pasada, que no es una "
            "solución.");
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
        Caso{4, "637.5",
             "El axil Nk debe ser de compresión (negativo): el soporte no se calcula en tracción"},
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
  // A support without axial load is a case of its own (pure bending), not a mistake.
  std::vector<std::string> sin_axil = kValores;
  sin_axil[4] = "0";
  EXPECT_TRUE(lee_datos_soporte_integral(sin_axil, kCapas, x, mensaje)) << mensaje;
  EXPECT_EQ(x.Nk, 0);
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
