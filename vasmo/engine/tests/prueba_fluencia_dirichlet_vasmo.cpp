// Creep by an exponential series: the least-squares fit against the creep law's compliance, the
// fitting ages, the creep of a fibre under a constant stress against σ·φ(t, t0)/E, the hidden
// state's special cases (young part, fully decayed term, zero modulus), the singular fit and the
// table limits, the non-linear factor and the environment humidity, all worked by hand.
// Units: cm, cm2, kg/cm2, days.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/fluencia_dirichlet_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

constexpr double kAreaDirichlet = 1500, kPerimetroDirichlet = 160, kHRDirichlet = 70;
constexpr double kTau0 = 28;  // loading age of the fit and of the fibre tests

class FluenciaDirichlet : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    ModeloModulo = 3;
    ModeloFluencia = 3;  // Model Code 1990: fi() gives a compliance
    FlexibilidadInstantanea = 1;
    FactorFluencia = 1;
    NumTerminos = 4;
    const double lambdas[] = {1, 0.1, 0.01, 0.001};
    for (int j = 1; j <= 4; ++j) ParametrosModeloCalculo[j] = lambdas[j - 1];
    PrimerIncrementoTiempo = 1;
    PasosPorDecada = 10;
    NumTiemposCalculo = 40;  // ages up to about 38600 days after loading
    // Constant humidity: one measurement and the closing entry.
    NumMedidasAmbientales = 1;
    HistoriaAmbiental[1] = {0, 20, kHRDirichlet};
    HistoriaAmbiental[2] = {kTiempoCierreAmbiental, 20, kHRDirichlet};
    composicion_hormigon& c = ComposicionesHormigon[1];
    c.fck = 300;
    c.factor_flexibilidad = 1;
    seccion_tipo t;
    t.numero = 7;
    t.num_partes = 1;
    t.partes[1].composicion = 1;
    t.partes[1].E28 = 300000;
    t.partes[1].edad_secado = 3;
    t.partes[1].perimetro = kPerimetroDirichlet;
    t.propiedades[1][kPropArea] = kAreaDirichlet;
    SeccionTipoActual = t;
    SeccionBarraActual.E[1] = 10 * modulo_carga(kTau0);  // kg/cm2 from the law's units
    TituloObra = sistema("obra");
    escribe_bytes("obra.INCESF", "");
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  // The law's data for part 1 at age t loaded at tapl (law units: E28 and fck / 10).
  static datos_fluencia datos(double t, double tapl) {
    datos_fluencia d;
    d.condicion = 1;
    d.factor_flexibilidad = 1;
    d.factor_fluencia = 1;
    d.t0_secado = 3;
    d.E28 = 30000;
    d.fck = 30;
    d.perimetro = kPerimetroDirichlet;
    d.area = kAreaDirichlet;
    d.humedad = kHRDirichlet;
    d.tapl = tapl;
    d.t = t;
    return d;
  }
  static double modulo_carga(double tapl) {
    double E28 = 30000;
    return calcula_modulo_hormigon_edad(3, E28, 0, 30, tapl, 0, 0, 0, 1);
  }
  // Creep coefficient referred to the modulus at loading: E0·J·1e-6 − 1.
  static double phi(double t, double tapl) {
    return modulo_carga(tapl) * fi(3, 0, 3, datos(t, tapl)) * 1e-6 - 1;
  }
  static double serie(const CoeficientesDirichlet& a, double dt) {
    double s = 0;
    for (int j = 1; j <= 4; ++j) s += a[j] * (1 - std::exp(-ParametrosModeloCalculo[j] * dt));
    return s;
  }
};

TEST_F(FluenciaDirichlet, EdadesDeAjusteLogaritmicas) {
  TiemposAjusteDirichlet tau;
  calcula_tiempos_ajuste_dirichlet(tau, 28, 3, 1, 10);
  const double r = std::pow(10.0, 0.1);
  EXPECT_DOUBLE_EQ(tau[0], 28);
  EXPECT_DOUBLE_EQ(tau[1], 29);
  EXPECT_DOUBLE_EQ(tau[2], 29 + r);
  EXPECT_DOUBLE_EQ(tau[3], 29 + r + r * r);
}

TEST_F(FluenciaDirichlet, AjusteReproduceLaFlexibilidadDeLaLey) {
  // Fit error stated: the compliance of the series, (1 + Σ a_j B_j)/E0, stays within 4 % of fi()
  // at the first fitting age (one day after loading; 3.3 % found) and within 1.5 % at the other
  // 39 (1.1 % found); the creep coefficient itself within 0.05.
  CoeficientesDirichlet a;
  ASSERT_TRUE(calcula_coeficientes_dirichlet(a, 1, kTau0, 0, "obra11"));
  TiemposAjusteDirichlet tau;
  calcula_tiempos_ajuste_dirichlet(tau, kTau0, 40, 1, 10);
  const double E0 = modulo_carga(kTau0);
  for (int k = 1; k <= 40; ++k) {
    const double J = fi(3, 0, 3, datos(tau[k], kTau0));
    const double J_serie = (1 + serie(a, tau[k] - kTau0)) / E0 * 1e6;
    EXPECT_NEAR(J_serie, J, (k == 1 ? 0.04 : 0.015) * J) << "edad " << tau[k];
    EXPECT_NEAR(serie(a, tau[k] - kTau0), phi(tau[k], kTau0), 0.05) << "edad " << tau[k];
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(FluenciaDirichlet, FibraBajoTensionConstanteFluyeComoLaLey) {
  // Part cast at 0 on a bar active from 0; the fibre takes σ = -50 at 28 days and keeps it. The
  // creep strain summed over the steps is σ·φ(t, 28)/E within the fit's error (0.05 on φ).
  const double sigma = -50;
  const double E = SeccionBarraActual.E[1];
  std::vector<double> tiempos = {20, 28};
  for (double dt = 1; tiempos.back() < 3000; dt *= std::pow(10.0, 0.1))
    tiempos.push_back(tiempos.back() + dt);
  EstadoDirichlet H;
  double total = 0;
  for (std::size_t i = 1; i + 1 < tiempos.size(); ++i) {
    contexto_fluencia_dirichlet ctx;
    ctx.base_seccion = "obra11";
    ctx.t_anterior = tiempos[i - 1];
    ctx.t_actual = tiempos[i];
    ctx.t_siguiente = tiempos[i + 1];
    const double incremento = i == 1 ? sigma : 0.0;
    total += fluencia_fibra_dirichlet(ctx, H, 1, 3, sigma, incremento);
    const double t = tiempos[i + 1];
    if (i == 1 || i % 10 == 0 || i + 2 == tiempos.size()) {
      EXPECT_NEAR(total, sigma * phi(t, kTau0) / E, 0.05 * std::fabs(sigma) / E) << "t " << t;
    }
  }
  // One "eps_fl=" line per call: the strain in 10 characters and the modulus r:10:3.
  const auto lineas = lineas_host(host("obra.INCESF"));
  ASSERT_EQ(lineas.size(), tiempos.size() - 2);
  EXPECT_EQ(lineas[1].substr(0, 7), "eps_fl=");
  EXPECT_EQ(lineas[1].size(), 7 + 10 + 15 + 10 + 1);
  EXPECT_EQ(lineas[1].substr(17), " Ecinst[parte]=" + formatea_fijo(E, 3, 10) + " ");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(FluenciaDirichlet, EstadoOcultoEnCasosLimite) {
  // Two terms, λ = 100 and 0.1; hidden values 2e-4 and 3e-4; Δt1 = 1, Δt2 = 2.
  NumTerminos = 2;
  ParametrosModeloCalculo[1] = 100;
  ParametrosModeloCalculo[2] = 0.1;
  const double e1 = std::exp(-0.1), e2 = std::exp(-0.2);
  struct Caso {
    const char* nombre;
    double t_activacion;  // the part is cast at it
    double E;
    double incremento;
    double h1, h2;  // expected hidden values
    bool aviso;
  };
  // Part cast at 9.6: 0.4 days old at t_actual = 10, so a = 0 and the values only decay (term 1,
  // with λ·Δt1 ≥ 80, forgets its value). A zero modulus adds nothing in either branch.
  for (const Caso& c : {Caso{"joven", 9.6, 3e5, -50, 0, e1 * 3e-4, false},
                        Caso{"modulo nulo", 0, 0, -50, 0, e1 * 3e-4, true}}) {
    SCOPED_TRACE(c.nombre);
    avisos_registrados().limpia();
    SeccionBarraActual.E[1] = c.E;
    EstadoDirichlet H;
    H[1][1][1] = 2e-4;
    H[1][1][2] = 3e-4;
    contexto_fluencia_dirichlet ctx;
    ctx.t_anterior = 9;
    ctx.t_actual = 10;
    ctx.t_siguiente = 12;
    ctx.t_activacion = c.t_activacion;
    const double d = fluencia_fibra_dirichlet(ctx, H, 1, 1, -50, c.incremento);
    EXPECT_DOUBLE_EQ(H[1][1][1], c.h1);
    EXPECT_DOUBLE_EQ(H[1][1][2], c.h2);
    // Term 1 (λ·Δt2 ≥ 80) acts fully within the interval.
    EXPECT_DOUBLE_EQ(d, c.h1 + (1 - e2) * c.h2);
    EXPECT_TRUE(std::isfinite(d));
    if (c.aviso) {
      EXPECT_EQ(avisos().textos(), std::vector<std::string>{kMensajeModuloNuloDirichlet});
      EXPECT_NE(kMensajeModuloNuloDirichlet.find("Ec=0\rLa parte"), std::string::npos);
    } else {
      EXPECT_TRUE(avisos().avisos.empty());
    }
  }
}

TEST_F(FluenciaDirichlet, AjusteSingularYLimitesDeLasTablas) {
  // One point for two terms: every basis row alike, the normal matrix is singular.
  NumTerminos = 2;
  NumTiemposCalculo = 1;
  CoeficientesDirichlet a;
  a[1] = 5;
  EXPECT_FALSE(calcula_coeficientes_dirichlet(a, 1, kTau0, 0, "obra11"));
  EXPECT_EQ(ultimo_aviso(), kMensajeMatrizSingularDirichlet);
  EXPECT_EQ(a[1], 0);
  EXPECT_EQ(a[2], 0);
  // More points or terms than the fitting tables hold: refused, naming section type and part.
  for (auto [puntos, terminos] : {std::pair{401, 4}, std::pair{40, 5}}) {
    NumTiemposCalculo = puntos;
    NumTerminos = terminos;
    const std::string m =
        detencion([&] { calcula_coeficientes_dirichlet(a, 1, kTau0, 0, "obra11"); });
    EXPECT_NE(m.find("Sección tipo 7, parte 1"), std::string::npos) << m;
  }
}

// A status bar that keeps every text.
class BarraTextos : public SalidaEstado {
 public:
  std::vector<std::string> textos;
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
};

// A fit is made once for the data it comes from: a fibre of another section alike takes the
// coefficients already fitted, with the same status texts; other humidities, another part or
// another loading age give a fit of their own; a fit that showed a message is made, and shown,
// every time.
TEST_F(FluenciaDirichlet, AjustesHechosSeTomanSoloConLosMismosDatos) {
  olvida_ajustes_dirichlet();
  const double sigma = -50;
  // The fibre's creep over [28, 30] after [27, 28] with the coefficients of a new context, and
  // the coefficients the fit gives by itself for the data as they stand.
  struct Resultado {
    CoeficientesDirichlet a, directos;
    double deformacion = 0.0;
    std::vector<std::string> textos, textos_directos;
  };
  const auto calcula = [&](double t_actual) {
    Resultado r;
    BarraTextos barra, barra_directa;
    contexto_fluencia_dirichlet ctx;
    ctx.base_seccion = "obra11";
    ctx.t_anterior = t_actual - 1;
    ctx.t_actual = t_actual;
    ctx.t_siguiente = t_actual + 2;
    ctx.barra_estado = &barra;
    EstadoDirichlet H;
    r.deformacion = fluencia_fibra_dirichlet(ctx, H, 1, 1, sigma, sigma);
    r.a = ctx.a;
    calcula_coeficientes_dirichlet(r.directos, 1, t_actual, 0, "obra11", &barra_directa);
    r.textos = barra.textos;
    r.textos.pop_back();  // "nl = …" of the fibre
    r.textos_directos = barra_directa.textos;
    return r;
  };
  const auto iguales = [](const CoeficientesDirichlet& x, const CoeficientesDirichlet& y) {
    for (int k = 1; k <= kMaxTerminosDirichlet; ++k)
      if (std::bit_cast<std::uint64_t>(x[k]) != std::bit_cast<std::uint64_t>(y[k])) return false;
    return true;
  };

  const Resultado primero = calcula(kTau0);
  EXPECT_EQ(ajustes_dirichlet_guardados(), 1);
  EXPECT_TRUE(iguales(primero.a, primero.directos));
  EXPECT_EQ(primero.textos, primero.textos_directos);
  const Resultado segundo = calcula(kTau0);  // another section alike
  EXPECT_EQ(ajustes_dirichlet_guardados(), 1);
  EXPECT_TRUE(iguales(segundo.a, primero.a));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(segundo.deformacion),
            std::bit_cast<std::uint64_t>(primero.deformacion));
  EXPECT_EQ(segundo.textos, primero.textos);

  // Each change of the data the fit comes from makes a fit of its own, the one it gives alone.
  struct Cambio {
    const char* nombre;
    std::function<void()> aplica;
    double t_actual;
  };
  const Cambio cambios[] = {
      {"edad de carga", [] {}, kTau0 + 1},
      {"humedad", [] { HistoriaAmbiental[1].humedad = HistoriaAmbiental[2].humedad = 50; }, kTau0},
      {"perímetro", [] { SeccionTipoActual.partes[1].perimetro = 200; }, kTau0},
      {"ley de fluencia", [] { ModeloFluencia = 2; }, kTau0},
      {"velocidades", [] { ParametrosModeloCalculo[4] = 0.002; }, kTau0},
  };
  int ajustes = 1;
  for (const Cambio& c : cambios) {
    SCOPED_TRACE(c.nombre);
    c.aplica();
    const Resultado r = calcula(c.t_actual);
    EXPECT_EQ(ajustes_dirichlet_guardados(), ++ajustes);
    EXPECT_TRUE(iguales(r.a, r.directos));
    EXPECT_FALSE(iguales(r.a, primero.a));
  }
  EXPECT_TRUE(avisos().avisos.empty());

  // A singular fit: its message every time, nothing kept.
  NumTerminos = 2;
  NumTiemposCalculo = 1;
  for (int vez = 1; vez <= 2; ++vez) {
    avisos_registrados().limpia();
    contexto_fluencia_dirichlet ctx;
    ctx.t_anterior = kTau0 - 1;
    ctx.t_actual = kTau0;
    ctx.t_siguiente = kTau0 + 2;
    EstadoDirichlet H;
    fluencia_fibra_dirichlet(ctx, H, 1, 1, sigma, sigma);
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{kMensajeMatrizSingularDirichlet});
  }
  EXPECT_EQ(ajustes_dirichlet_guardados(), ajustes);
  olvida_ajustes_dirichlet();
  EXPECT_EQ(ajustes_dirichlet_guardados(), 0);
}

TEST_F(FluenciaDirichlet, EliminacionConPivoteParcial) {
  // 0·a1 + 2·a2 = 4; 3·a1 + 1·a2 = 5 needs the row exchange: a = (1, 2).
  MatrizNormalDirichlet N;
  N[1][1] = 0, N[1][2] = 2, N[1][3] = 4;
  N[2][1] = 3, N[2][2] = 1, N[2][3] = 5;
  CoeficientesDirichlet a;
  ASSERT_TRUE(resuelve_sistema_gauss(N, 2, a));
  EXPECT_DOUBLE_EQ(a[1], 1);
  EXPECT_DOUBLE_EQ(a[2], 2);
}

TEST_F(FluenciaDirichlet, FactorNoLineal) {
  // fck 300: ft = 0.45·300^(2/3) = 20.1645; k = 0.5, 1, 2 (tension), 0.4, 0.8, 3 (compression).
  CodigoTraccion = 0;
  const double k[] = {0.5, 1, 2, 0.4, 0.8, 3};
  for (int i = 1; i <= 6; ++i) ParametrosFluenciaNoLineal[i] = k[i - 1];
  const double ft = 0.45 * std::pow(300.0, 2.0 / 3);
  struct Caso {
    bool activo;
    double sigma, esperado;
  };
  for (const Caso& c :
       {Caso{false, -250, 1}, Caso{false, 30, 1}, Caso{true, 0.5 * ft, 1},
        Caso{true, 0.75 * ft, 1.5}, Caso{true, 3 * ft, 2}, Caso{true, -119, 1}, Caso{true, -120, 1},
        Caso{true, -180, 2}, Caso{true, -240, 3}, Caso{true, -500, 3}}) {
    EXPECT_NEAR(factor_no_linealidad(c.activo, c.sigma, 300), c.esperado, 1e-12)
        << c.activo << " " << c.sigma;
  }
}

TEST_F(FluenciaDirichlet, HumedadAmbientalYMediaDeUnaParte) {
  // 60 % at 10, 80 % at 20, 70 % at 40, closing entry 70 % at 1e30.
  NumMedidasAmbientales = 3;
  HistoriaAmbiental[1] = {10, 0, 60};
  HistoriaAmbiental[2] = {20, 0, 80};
  HistoriaAmbiental[3] = {40, 0, 70};
  HistoriaAmbiental[4] = {kTiempoCierreAmbiental, 0, 70};
  EXPECT_DOUBLE_EQ(interpola_humedad_ambiental(15), 70);
  EXPECT_DOUBLE_EQ(interpola_humedad_ambiental(5), 50);  // extrapolated from the first two
  EXPECT_DOUBLE_EQ(interpola_humedad_ambiental(30), 75);
  // 15..30: (70+80)/2·5 + (80+75)/2·10 = 375 + 775 = 1150, over 15 days.
  EXPECT_DOUBLE_EQ(humedad_media_parte(15, 30), 1150.0 / 15);
  EXPECT_DOUBLE_EQ(humedad_media_parte(15, 15), 70);
  EXPECT_DOUBLE_EQ(humedad_media_parte(30, 15), (75 + 70) / 2.0);
}

}  // namespace
