// Section side of a time step: strain and curvature from N and M on the homogenised section, the
// fibres of a concrete part and the refusal of a part with too many, the creep and shrinkage
// forces integrated slice by slice against hand integration, and one update in results mode
// (casting order of the parts, fibre, layer and profile stresses).
// Units: cm, kg/cm2, t, t·m, days.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/actualizacion_secciones_vasmo.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// A part of one level per entry {top width, bottom width, height}, top at `ys`, fibres every d.
parte_hormigon parte_niveles(double ys, double d, const std::vector<std::vector<double>>& niveles) {
  parte_hormigon p;
  p.ordenada_superior = ys;
  p.dato5 = d;
  p.composicion = 1;
  p.niveles = static_cast<int>(niveles.size());
  for (int k = 1; k <= p.niveles; ++k) {
    p.ancho_superior[k] = niveles[k - 1][0];
    p.ancho_inferior[k] = niveles[k - 1][1];
    p.altura[k] = niveles[k - 1][2];
  }
  return p;
}

class ActualizacionSecciones : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    OrdenadaReferencia = 0.0;
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  // The section type as the working one, with its fibres.
  void discretiza(const seccion_tipo& st, int s = 1) {
    SeccionTipoActual = st;
    discretiza_fibras_seccion(s);
  }
};

TEST_F(ActualizacionSecciones, DeformacionDeEsfuerzosSobreSeccionHomogeneizada) {
  // 30 x 50 cm with its top at the reference level: A = 1500 cm2, S = 37500 cm3, I = 1250000 cm4.
  seccion_barra r;
  r.EA = 1500.0;
  r.ES = 37500.0;
  r.EI = 1250000.0;
  const double A = 0.15, S = 0.0375, I = 0.0125;  // m2, m3, m4
  const double D = (A * I - S * S) * 3e8;         // 140625
  struct caso {
    double N, M;
  };
  for (const caso c : {caso{100.0, 0.0}, caso{0.0, 20.0}, caso{-50.0, 12.5}}) {
    double eps = 0.0, kappa = 0.0;
    deformacion_seccion_esfuerzos(r, c.N, c.M, eps, kappa);
    EXPECT_NEAR(eps, (I * c.N - S * c.M) / D, 1e-15);
    EXPECT_NEAR(kappa, (A * c.M - S * c.N) / D, 1e-15);
    // Back to the forces through the section's stiffness (reference modulus 3e8 t/m2).
    EXPECT_NEAR(3e8 * (A * eps + S * kappa), c.N, 1e-9);
    EXPECT_NEAR(3e8 * (S * eps + I * kappa), c.M, 1e-9);
  }
  // N = 100 t at the centroid (M about the top = N·0.25 m) bends nothing.
  double eps = 0.0, kappa = 0.0;
  deformacion_seccion_esfuerzos(r, 100.0, 25.0, eps, kappa);
  EXPECT_NEAR(kappa, 0.0, 1e-15);
  EXPECT_NEAR(eps, 100.0 / (3e8 * A), 1e-15);

  // A section of 10 cm2 or less takes nothing.
  r.EA = 10.0;
  deformacion_seccion_esfuerzos(r, 100.0, 20.0, eps, kappa);
  EXPECT_EQ(eps, 0.0);
  EXPECT_EQ(kappa, 0.0);
}

TEST_F(ActualizacionSecciones, FibrasDeLosNivelesDeUnaParte) {
  seccion_tipo st;
  st.numero = 3;
  st.num_partes = 3;
  // A 50 cm rectangle every 10 cm: 6 fibres 10 cm apart.
  st.partes[1] = parte_niveles(0.0, 10.0, {{30, 30, 50}});
  // A trapezoid 40 -> 20 over 20 cm every 10 cm, then a level thinner than the distance (two
  // points, its top and bottom) and one of 1 cm (its fibres take the bottom width).
  st.partes[2] = parte_niveles(50.0, 10.0, {{40, 20, 20}, {20, 20, 4}, {20, 12, 1}});
  // A level lower than 1 cm is still one slice.
  st.partes[3] = parte_niveles(-5.0, 10.0, {{100, 100, 0.5}});
  discretiza(st);
  const fibras_seccion& f = FibrasSeccionActual;

  ASSERT_EQ(f.num_fibras[1], 6);
  for (int j = 1; j <= 6; ++j) {
    EXPECT_DOUBLE_EQ(f.ordenada[1][j], 10.0 * (j - 1));
    EXPECT_DOUBLE_EQ(f.ancho[1][j], 30.0);
  }

  // 70 -> 74 is a 4 cm level (two points); 74 -> 75 the 1 cm level: its bottom width.
  ASSERT_EQ(f.num_fibras[2], 5);
  const double y2[] = {50, 60, 70, 74, 75};
  const double b2[] = {40, 30, 20, 20, 12};
  for (int j = 1; j <= 5; ++j) {
    EXPECT_DOUBLE_EQ(f.ordenada[2][j], y2[j - 1]) << j;
    EXPECT_DOUBLE_EQ(f.ancho[2][j], b2[j - 1]) << j;
  }

  ASSERT_EQ(f.num_fibras[3], 2);
  EXPECT_DOUBLE_EQ(f.ordenada[3][2], -4.5);
  EXPECT_DOUBLE_EQ(f.ancho[3][2], 100.0);

  EXPECT_EQ(cuenta_fibras_parte(st.partes[1]), 6);
  EXPECT_EQ(cuenta_fibras_parte(st.partes[2]), 5);
}

TEST_F(ActualizacionSecciones, MasDeTreintaYUnaFibrasSeRechazan) {
  struct caso {
    double altura, distancia;
    bool rechazada;
  };
  // 31 fibres fit; 32, and a distance of 0 (no bound), do not.
  for (const caso c : {caso{30.0, 1.0, false}, caso{31.0, 1.0, true}, caso{10.0, 0.0, true}}) {
    avisos_registrados().limpia();
    seccion_tipo st;
    st.numero = 7;
    st.num_partes = 2;
    st.partes[1] = parte_niveles(0.0, 10.0, {{30, 30, 10}});
    st.partes[2] = parte_niveles(10.0, c.distancia, {{30, 30, c.altura}});
    SeccionesTipo = {st};
    if (!c.rechazada) {
      EXPECT_NO_THROW(comprueba_fibras_secciones_tipo());
      discretiza(st);
      EXPECT_EQ(FibrasSeccionActual.num_fibras[2], 31);
      continue;
    }
    EXPECT_THROW(comprueba_fibras_secciones_tipo(), Detencion) << c.altura;
    EXPECT_THROW(discretiza(st), Detencion) << c.altura;
    const auto avisos = avisos_registrados().textos();
    ASSERT_FALSE(avisos.empty());
    EXPECT_NE(avisos.back().find("Sección tipo 7, parte 2"), std::string::npos) << avisos.back();
  }
}

// Hand integration of b(y)·σ(y) and b(y)·σ(y)·y over [y0, y1] by Simpson with many panels (exact
// for the cubics of a trapezoid under a linear stress).
void integra_a_mano(double y0, double y1, double b0, double b1, double s0, double s1, double& N,
                    double& M) {
  const int n = 200;
  const double h = (y1 - y0) / n;
  N = 0.0;
  M = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double y = y0 + i * h;
    const double t = (y - y0) / (y1 - y0);
    const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    const double f = (b0 + (b1 - b0) * t) * (s0 + (s1 - s0) * t);
    N += w * f;
    M += w * f * y;
  }
  N *= h / 3.0 / 1000.0;  // kg -> t
  M *= h / 3.0 * 1e-5;    // kg·cm -> t·m
}

TEST_F(ActualizacionSecciones, FuerzasPorRebanadasFrenteAIntegracionAMano) {
  OrdenadaReferencia = 5.0;
  struct caso {
    double b0, b1;
  };
  for (const caso c : {caso{30.0, 30.0}, caso{50.0, 20.0}}) {
    seccion_tipo st;
    st.numero = 1;
    st.num_partes = 1;
    st.partes[1] = parte_niveles(10.0, 7.0, {{c.b0, c.b1, 50.0}});  // 8 fibres, 50/7 cm apart
    discretiza(st);
    const fibras_seccion& f = FibrasSeccionActual;
    ASSERT_EQ(f.num_fibras[1], 8);
    TablaFija<double, 1, kValoresHistoriaParte> sigma;
    for (int j = 1; j <= 8; ++j) sigma[j] = -12.0 + 0.4 * (f.ordenada[1][j] - 10.0);
    double N = 0.0, M = 0.0;
    fuerzas_tensiones_parte(1, sigma, N, M);
    double Nm = 0.0, Mm = 0.0;
    integra_a_mano(10.0, 60.0, c.b0, c.b1, -12.0, 8.0, Nm, Mm);
    Mm -= Nm * OrdenadaReferencia / 100.0;  // about the reference level
    EXPECT_NEAR(N, Nm, 1e-9) << c.b1;
    EXPECT_NEAR(M, Mm, 1e-9) << c.b1;
  }
}

// A bar from day 0 with one section of the given type, the environment at 70 %.
class FuerzasReologicas : public ActualizacionSecciones {
 protected:
  void SetUp() override {
    ActualizacionSecciones::SetUp();
    NumBarras = 1;
    Barras[1].t_ini = 0.0;
    Barras[1].t_fin = 1e6;
    NumMedidasAmbientales = 2;
    HistoriaAmbiental[1] = {0.0, 20.0, 70.0};
    HistoriaAmbiental[2] = {10000.0, 20.0, 70.0};
    HistoriaAmbiental[3] = {kTiempoCierreAmbiental, 20.0, 70.0};
    NumComposiciones = 1;
    composicion_hormigon& c = ComposicionesHormigon[1];
    c.fck = 300.0;
    c.factor_retraccion = 1.0;
    c.factor_flexibilidad = 1.0;
    ModeloRetraccion = 3;
    ModeloModulo = 3;
    TiempoActivacionBarra = 0.0;
    TiempoActualPaso = 30.0;
    TiempoSiguientePaso = 60.0;
    SeccionBarraActual = seccion_barra{};
    SeccionBarraActual.E[1] = 300000.0;
  }
};

TEST_F(FuerzasReologicas, RetraccionDeUnaParteRectangular) {
  seccion_tipo st;
  st.numero = 1;
  st.num_partes = 1;
  st.partes[1] = parte_niveles(0.0, 10.0, {{30, 30, 50}});
  st.partes[1].perimetro = 160.0;
  st.propiedades[1][kPropArea] = 1500.0;
  st.propiedades[1][kPropCentroide] = 25.0;
  discretiza(st);
  double N = 0.0, M = 0.0;
  calcula_fuerzas_retraccion(1, N, M);
  const double de = FibrasSeccionActual.deformacion_retraccion[1];
  ASSERT_GT(std::fabs(de), 1e-7);  // the law gives some shrinkage over the interval
  EXPECT_DOUBLE_EQ(FibrasSeccionActual.tension_retraccion[1], 300000.0 * de);
  EXPECT_NEAR(N, -300000.0 * de * 1500.0 / 1000.0, 1e-12);
  EXPECT_NEAR(M, N * 0.25, 1e-12);  // at the centroid, 25 cm below the reference level
}

TEST_F(FuerzasReologicas, SinHormigonOJovenNoHayFluenciaNiRetraccion) {
  ModeloCalculo = 4;
  BloqueFibras incremento;
  incremento[1][1] = 50.0;
  // Only a steel profile: no concrete part at all.
  seccion_tipo acero;
  acero.numero = 2;
  acero.num_perfiles = 1;
  acero.modulo_acero_estructural = 2.1e6;
  acero.perfil = {0.0, 20.0, 100.0, 5000.0, 20.0, 20.0};
  // Concrete cast 0.5 days before the end of the interval.
  seccion_tipo joven;
  joven.numero = 3;
  joven.num_partes = 1;
  joven.partes[1] = parte_niveles(0.0, 10.0, {{30, 30, 50}});
  joven.partes[1].retraso_hormigonado = TiempoSiguientePaso - 0.5;
  joven.propiedades[1][kPropArea] = 1500.0;
  for (const seccion_tipo& st : {acero, joven}) {
    discretiza(st);
    double Nf = 1.0, Mf = 1.0, Nr = 1.0, Mr = 1.0;
    calcula_fuerzas_fluencia(1, incremento, Nf, Mf);
    calcula_fuerzas_retraccion(1, Nr, Mr);
    EXPECT_EQ(Nf, 0.0) << st.numero;
    EXPECT_EQ(Mf, 0.0) << st.numero;
    EXPECT_EQ(Nr, 0.0) << st.numero;
    EXPECT_EQ(Mr, 0.0) << st.numero;
  }
}

TEST_F(ActualizacionSecciones, ModoResultadosOrdenDeColadoYTensiones) {
  ModeloCalculo = 4;
  NumBarras = 1;
  NumSecciones = 3;
  Barras[1].t_ini = 0.0;
  Barras[1].t_fin = 1e6;
  // Three parts cast at 2, 2 and 1 days, told apart by their top ordinates 0, 100, 200.
  seccion_tipo st;
  st.numero = 1;
  st.num_partes = 3;
  for (int p = 1; p <= 3; ++p) {
    st.partes[p] = parte_niveles(100.0 * (p - 1), 10.0, {{30, 30, 10}});
    st.partes[p].retraso_hormigonado = p == 3 ? 1.0 : 2.0;
  }
  st.num_capas = 1;
  st.modulo_acero_pasivo = 2e6;
  st.capas[1] = {0.0, 40.0, 5.0};
  st.num_perfiles = 1;
  st.modulo_acero_estructural = 2e6;
  st.perfil = {0.0, 50.0, 100.0, 5000.0, 20.0, 30.0};
  SeccionesTipo = {st};
  for (int s = 1; s <= 3; ++s) {
    seccion_barra r;
    r.numero = s;
    r.tipo = 1;
    SeccionesBarra.push_back(r);
  }
  SeccionBarraActual = SeccionesBarra.front();
  SeccionBarraActual.E[1] = 100000.0;
  SeccionBarraActual.E[2] = 200000.0;
  SeccionBarraActual.E[3] = 300000.0;
  SeccionTipoActual = st;

  const double eps = 1e-4, kappa = 2e-4;  // 1/m
  double ei = 1.0, ki = 1.0;
  actualiza_seccion_paso(TituloObra, TituloObra + "11", 1, ModoActualizacionSeccion::resultados, ei,
                         ki, kappa, eps, IncrementoTensionFibras[1], 10.0, 5.0, 0.0, 0.0);
  EXPECT_EQ(ei, 0.0);
  EXPECT_EQ(ki, 0.0);
  // Working order: third, second, first.
  const fibras_seccion& f = FibrasSeccionActual;
  EXPECT_DOUBLE_EQ(f.ordenada[1][1], 200.0);
  EXPECT_DOUBLE_EQ(f.ordenada[2][1], 100.0);
  EXPECT_DOUBLE_EQ(f.ordenada[3][1], 0.0);
  // Each part's fibres with its own modulus, in total and increment.
  const double E_orden[] = {300000.0, 200000.0, 100000.0};
  const auto& total = std::as_const(HistoriaPartesSeccion)[1];
  const auto& inc = std::as_const(IncrementoTensionFibras)[1];
  for (int p = 1; p <= 3; ++p) {
    for (int j = 1; j <= 2; ++j) {
      const double y = f.ordenada[p][j];
      const double esperado = E_orden[p - 1] * (eps + kappa * y / 100.0);
      EXPECT_NEAR(total[p][j], esperado, 1e-9) << p << " " << j;
      EXPECT_NEAR(inc[p][j], esperado, 1e-9) << p << " " << j;
    }
  }
  // Layer and profile from the incoming increments alone, also in the chained record.
  const seccion_barra& r = registro_seccion_barra(1);
  EXPECT_NEAR(r.acero_pasivo[1], 2e6 * (eps + kappa * 0.40), 1e-9);
  EXPECT_NEAR(r.acero_estructural[1], 2e6 * (eps + kappa * 0.30), 1e-9);
  EXPECT_NEAR(r.acero_estructural[2], 2e6 * (eps + kappa * 0.80), 1e-9);
  // The working section type and moduli are back in the stored order; no creep state file.
  EXPECT_DOUBLE_EQ(SeccionTipoActual.partes[1].ordenada_superior, 0.0);
  EXPECT_DOUBLE_EQ(SeccionBarraActual.E[1], 100000.0);
  EXPECT_FALSE(std::filesystem::exists(host(TituloObra + "AG.1")));
  EstadoFluenciaSeccion estado;
  EXPECT_FALSE(lee_estado_fluencia(1, estado));
}

}  // namespace

namespace {

TEST_F(FuerzasReologicas, PasoDeFluenciaDevuelveLaDeformacionDeLaRetraccion) {
  // Calculation model 2 (no creep law, fibre stresses kept), no relaxation: the imposed increments
  // are those of the shrinkage forces alone.
  ModeloCalculo = 2;
  ModeloRelajacion = 0;
  TituloObra = "OBRA";
  NumSecciones = 3;
  seccion_tipo st;
  st.numero = 1;
  st.num_partes = 1;
  st.partes[1] = parte_niveles(0.0, 10.0, {{30, 30, 50}});
  st.partes[1].perimetro = 160.0;
  st.propiedades[1][kPropArea] = 1500.0;
  st.propiedades[1][kPropCentroide] = 25.0;
  st.num_capas = 1;
  st.modulo_acero_pasivo = 2e6;
  st.capas[1] = {0.0, 45.0, 6.0};
  SeccionesTipo = {st};
  seccion_barra r;
  r.numero = 1;
  r.tipo = 1;
  r.EA = 1540.0;
  r.ES = 38600.0;
  r.EI = 1.3e6;
  r.E[1] = 300000.0;
  SeccionesBarra = {r};
  SeccionBarraActual = r;
  SeccionTipoActual = st;
  HistoriaPartesSeccion[1][1][1] = -20.0;
  IncrementoTensionFibras[1][1][1] = -5.0;

  const double eps_in = 2e-5, kappa_in = -1e-5;
  double ei = 0.0, ki = 0.0;
  actualiza_seccion_paso(TituloObra, "OBRA11", 1, ModoActualizacionSeccion::paso_fluencia, ei, ki,
                         kappa_in, eps_in, IncrementoTensionFibras[1], 60.0, 30.0, 0.0, 0.0);
  const fuerzas_seccion_paso& f = FuerzasSeccionPaso;
  EXPECT_EQ(f.N_fluencia, 0.0);
  EXPECT_EQ(f.N_relajacion, 0.0);
  ASSERT_NE(f.N_retraccion, 0.0);
  double e = 0.0, k = 0.0;
  deformacion_seccion_esfuerzos(r, f.N_retraccion, f.M_retraccion, e, k);
  EXPECT_DOUBLE_EQ(ei, e);
  EXPECT_DOUBLE_EQ(ki, k);
  EXPECT_DOUBLE_EQ(f.eps_cs, e);
  // The layer takes the incoming and the imposed increments.
  EXPECT_NEAR(registro_seccion_barra(1).acero_pasivo[1],
              2e6 * (eps_in + ei + (kappa_in + ki) * 0.45), 1e-9);
  // Fibre stresses kept; the increments consumed by the step.
  EXPECT_EQ(std::as_const(HistoriaPartesSeccion)[1][1][1], -20.0);
  EXPECT_EQ(std::as_const(IncrementoTensionFibras)[1][1][1], 0.0);
  // The creep state of the section is kept for the next step, in memory only.
  EstadoFluenciaSeccion estado;
  EXPECT_TRUE(lee_estado_fluencia(1, estado));
  EXPECT_FALSE(std::filesystem::exists(host("OBRAAG.1")));
  olvida_estados_fluencia();
}

}  // namespace
