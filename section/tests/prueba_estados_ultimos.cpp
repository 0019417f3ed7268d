// Ultimate states against hand computations: a steel rectangle's plastic moment and squash load,
// a reinforced-concrete rectangle's bending and axial capacities with the parabola-rectangle law,
// an elastic section's moment-curvature relation, and the failure paths of the searches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "section/ayudas_motor.hpp"
#include "section/eje_neutro.hpp"
#include "section/estados_ultimos.hpp"
#include "section/plano_deformacion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"

using namespace prueba_motor;

namespace {

class EstadosUltimos : public PruebaMotor {};

// The moment about the centroid of a rectangle b x h of elastic-perfectly plastic steel (E, fy)
// on the failure plane of the positive sense that carries the compression N, its top fibre at
// -eps_u: the plane's curvature found by bisection, each plane integrated over 20,000 strips.
double momento_rectangulo_acero(double b, double h, double E, double fy, double eps_u, double N) {
  auto esfuerzos = [&](double kappa, double& n, double& m) {
    constexpr int kTiras = 20000;
    n = m = 0.0;
    for (int i = 0; i < kTiras; ++i) {
      const double z = (i + 0.5) * h / kTiras;  // down from the top
      const double fuerza = std::clamp(E * (-eps_u + kappa * z), -fy, fy) * b * h / kTiras;
      n += fuerza;
      m += fuerza * (z - h / 2.0);
    }
  };
  double lo = 0.0, hi = eps_u / h, n = 0.0, m = 0.0;
  for (int k = 0; k < 60; ++k) {
    const double kappa = 0.5 * (lo + hi);
    esfuerzos(kappa, n, m);
    (n > N ? hi : lo) = kappa;
  }
  esfuerzos(0.5 * (lo + hi), n, m);
  return m;
}

TEST_F(EstadosUltimos, RectanguloDeAcero) {
  // S 355 rectangle b = 0.2, h = 0.4; E = 210 GPa, elastic-plastic up to +-0.05.
  // Squash load: fy b h = 355000 * 0.08 = 28400 kN (the uniform planes at about -0.002, -0.0035
  // and 0.0099 are all beyond the yield strain 355 / 210000 = 0.00169).
  // Plastic moment fy b h^2 / 4 = 2840 kN m; at the ultimate curvature (0.999 of the failure
  // plane, extreme fibres at 0.999 * 0.05) the elastic core takes off a third of the square of
  // xi = eps_y / eps_u: Mu = 2840 (1 - xi^2 / 3) = 2838.92 kN m.
  ecuaciones l;
  const double fy = 355000.0;
  ley_acero(l[1], 210e6, fy, 0.05);
  seccion s;
  s.tipo = "Gen";
  anade_rectangulo_centrado(s, 1, 0.2, 0.4);

  const double xi = fy / 210e6 / (0.999 * 0.05);
  const double mu = 2840.0 * (1.0 - xi * xi / 3.0);
  EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, 1, 0.0, 0.0), mu, 1e-4 * mu);
  EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, -1, 0.0, 0.0), -mu, 1e-4 * mu);

  // Under an axial force the plastic interaction Mp (1 - n^2), n = N / Np, less an elastic core
  // of about 2 eps_y / kappa = 0.02 m (fy b c^2 / 12 = 2.4 kN m): 2840 * 0.75 = 2130 for n = 0.5
  // in compression or tension, 2840 (1 - (28000/28400)^2) = 79.4 for N = -28000.
  EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, 1, 0.0, -14200.0), 2130.0, 0.002 * 2130.0);
  EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, -1, 0.0, 14200.0), -2130.0, 0.002 * 2130.0);
  EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, 1, 0.0, -28000.0), 79.4, 0.02 * 79.4);
  // Nearer the squash load the failure plane still carries a moment, about 2 kN m at N = -28390
  // (Mp (1 - n^2) = 2.0), small against the moments about the neutral axis it was once formed
  // from: it is given, as the plane that carries that force gives it.
  const double m_28390 = momento_rectangulo_acero(0.2, 0.4, 210e6, fy, 0.05, -28390.0);
  EXPECT_NEAR(m_28390, 2.0, 0.05);
  EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, 1, 0.0, -28390.0), m_28390, 1e-3 * m_28390);
  EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, -1, 0.0, -28390.0), -m_28390, 1e-3 * m_28390);

  // The uniform planes, whatever their strain beyond the yield strain, and the ends of the
  // diagram, where the section, symmetric, carries M = 0.
  EXPECT_NEAR(calcula_axil_uniforme_seccion(s, l, false, -99.0), -28400.0, 1e-6);
  EXPECT_NEAR(calcula_axil_uniforme_seccion(s, l, false, -0.0035), -28400.0, 1e-6);
  EXPECT_NEAR(calcula_axil_uniforme_seccion(s, l, true, -99.0), 28400.0, 1e-6);
  EXPECT_NEAR(calcula_axil_ultimo_seccion(s, l, false, -99.0, 0.0, 0.0), -28400.0, 1e-6);
  EXPECT_NEAR(calcula_axil_ultimo_seccion(s, l, true, -99.0, 0.0, 0.0), 28400.0, 1e-6);
  double Nc = 0, Nt = 0;
  calcula_axiles_limite_seccion(s, l, 0.01, -0.0035, Nc, Nt);
  EXPECT_NEAR(Nc, -0.99 * 28400.0, 1e-6);
  EXPECT_NEAR(Nt, 28400.0, 1e-6);
}

TEST_F(EstadosUltimos, RectanguloDeAceroDeCualquierTamano) {
  // The rectangle above scaled by lambda, from 40 m deep down to 0.4 micrometres (10 mm deep at
  // lambda = 0.025), standing 0.3 lambda below the origin: the closed forms scale with it
  // (Np as lambda^2, Mp as lambda^3), and so must the searches.
  ecuaciones l;
  const double fy = 355000.0;
  ley_acero(l[1], 210e6, fy, 0.05);
  const double xi = fy / 210e6 / (0.999 * 0.05);
  for (const double lambda : {100.0, 1.0, 0.025, 1e-3, 1e-6}) {
    SCOPED_TRACE(lambda);
    seccion s;
    s.tipo = "Gen";
    anade_rectangulo_centrado(s, 1, 0.2 * lambda, 0.4 * lambda, 0.3 * lambda);
    const double np = fy * 0.2 * 0.4 * lambda * lambda;
    const double mp = fy * 0.2 * 0.4 * 0.4 / 4.0 * lambda * lambda * lambda;
    const double mu = mp * (1.0 - xi * xi / 3.0);
    EXPECT_NEAR(calcula_centroide_seccion_qvdc(s, l), 0.5 * lambda, 1e-12 * lambda);
    EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, 1, 0.0, 0.0), mu, 1e-4 * mu);
    EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, -1, 0.0, 0.0), -mu, 1e-4 * mu);
    EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, 1, 0.0, -0.5 * np), 0.75 * mp,
                0.002 * mp);
    EXPECT_NEAR(calcula_axil_ultimo_seccion(s, l, false, -99.0, 0.0, 0.0), -np, 1e-9 * np);
    EXPECT_NEAR(calcula_axil_ultimo_seccion(s, l, true, -99.0, 0.0, 0.0), np, 1e-9 * np);
    EXPECT_NEAR(calcula_axil_uniforme_seccion(s, l, false, -99.0), -np, 1e-9 * np);
    // The compression capacity under M = Mp / 2: Mp (1 - n^2) = Mp / 2 at n = 0.7071, a little
    // less with the elastic core.
    EXPECT_NEAR(calcula_axil_ultimo_seccion(s, l, false, -99.0, 0.0, 0.5 * mp),
                -std::sqrt(0.5) * np, 0.01 * np);
  }
  // A section of 8e-18 m2 still has its centroid.
  seccion diminuta;
  diminuta.tipo = "Gen";
  anade_rectangulo_centrado(diminuta, 1, 2e-9, 4e-9, 3e-9);
  EXPECT_NEAR(calcula_centroide_seccion_qvdc(diminuta, l), 5e-9, 1e-20);
}

TEST_F(EstadosUltimos, FlexionSimpleDeUnRectanguloArmado) {
  // Concrete 0.3 x 0.5, fcd = 20 MPa, parabola-rectangle (eps_c2 = 2, eps_cu2 = 3.5 per mille);
  // four bars of 25 mm at d = 0.45, fyd = 434.78 MPa, Es = 200 GPa, failure at 10 per mille.
  //   As = 4 pi 0.0125^2 = 1.963495e-3 m2;  T = As fyd = 853.694 kN.
  //   Stress block at eps_cu = 3.5: area factor 1 - 2 / (3 * 3.5) = 17/21 = 0.809524, resultant
  //   at 99/238 = 0.415966 x below the top.
  //   Equilibrium: 0.809524 * 0.3 * 20000 * x = 853.694  ->  x = 0.175760 m (x/d = 0.39:
  //   eps_s = 3.5 (0.45 - x) / x = 5.46 per mille, yielded and below 10).
  //   Mu = T (d - 0.415966 x) = 853.694 * (0.45 - 0.073111) = 321.748 kN m;
  //   failure curvature 0.0035 / x = 0.0199135 1/m.
  ecuaciones l;
  const seccion s =
      rectangulo_armado(0.025, {{-0.1, 0.45}, {-0.033, 0.45}, {0.033, 0.45}, {0.1, 0.45}}, l);
  EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, 1, 0.0, 0.0), 321.748, 0.001 * 321.748);

  // The curvature is 0.999 of the failure plane's; the depth is the failure plane's own, whose
  // top fibre is at the concrete's failure strain.
  bool ok = false;
  double x = 0;
  const double ku = calcula_curvatura_ultima_seccion(s, l, 1, 0.0, 0.0, ok, x);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(x, 0.175760, 0.001 * 0.175760);
  EXPECT_NEAR(ku, 0.999 * 0.0199135, 0.002 * 0.0199135);
  EXPECT_NEAR(ku / 0.999 * (0.0 - x), -0.0035, 1e-7);
}

TEST_F(EstadosUltimos, RectanguloArmadoSimetrico) {
  // The same concrete with three bars of 20 mm at z = 0.05 and three at z = 0.45. A20 =
  // 3.141593e-4 m2, six bars 1.884956e-3 m2.
  ecuaciones l;
  const seccion s = rectangulo_armado(
      0.02, {{-0.1, 0.05}, {0, 0.05}, {0.1, 0.05}, {-0.1, 0.45}, {0, 0.45}, {0.1, 0.45}}, l);
  const double mas = calcula_momento_ultimo_seccion(s, l, 1, 0.0, 0.0);
  const double menos = calcula_momento_ultimo_seccion(s, l, -1, 0.0, 0.0);
  EXPECT_GT(mas, 0.0);
  EXPECT_NEAR(menos, -mas, 1e-6 * mas);

  // p = -0.0035: a uniform strain of 0.999 p, on the concrete's plateau and past the steel's
  // yield: Nc = -(20000 * 0.15 + 1.884956e-3 * 434782.6) = -(3000 + 819.546) = -3819.546.
  EXPECT_NEAR(calcula_axil_uniforme_seccion(s, l, false, -0.0035), -3819.546, 0.001);
  // Default plane: uniform -0.002 (to 1e-10 of itself): the concrete at fcd, the steel elastic,
  // 200e6 * 0.002 = 400000: Nc = -(3000 + 1.884956e-3 * 400000) = -(3000 + 753.982) =
  // -3753.982 kN, whichever way up the section lies.
  EXPECT_NEAR(calcula_axil_uniforme_seccion(s, l, false, -99.0), -3753.982, 0.001);
  // Tension: a uniform 0.0099099, past yield, inside 0.01; the concrete carries none: Nt =
  // 819.546 kN.
  EXPECT_NEAR(calcula_axil_uniforme_seccion(s, l, true, -99.0), 819.546, 0.001);
  // Without a moment the section, symmetric, is carried to the ends of its diagram: in
  // compression its failure planes reach the uniform -0.0035 (-3819.546), but the diagram ends at
  // the uniform capacity, -3753.982; in tension the bars at 0.01.
  EXPECT_NEAR(calcula_axil_ultimo_seccion(s, l, false, -99.0, 0.0, 0.0), -3753.982, 0.001);
  EXPECT_NEAR(calcula_axil_ultimo_seccion(s, l, true, -99.0, 0.0, 0.0), 819.546, 0.001);
  double Nc = 0, Nt = 0;
  calcula_axiles_limite_seccion(s, l, 0.01, -0.0035, Nc, Nt);
  EXPECT_NEAR(Nc, -0.99 * 3819.546, 0.001);
  EXPECT_NEAR(Nt, 819.546, 0.001);

  // The axial force that brings the section to failure with half its bending capacity, on
  // either side, is an axial force at which that moment is the ultimate one.
  for (const bool traccion : {true, false}) {
    SCOPED_TRACE(traccion);
    bool encontrado = false;
    const double N = calcula_axil_ultimo_seccion(s, l, traccion, -99.0, 0.0, 0.5 * mas, encontrado);
    EXPECT_TRUE(encontrado);
    EXPECT_TRUE(traccion ? N > 0.0 && N < 819.546 : N < 0.0 && N > -3753.982);
    EXPECT_NEAR(calcula_momento_ultimo_seccion(s, l, 1, 0.0, N), 0.5 * mas, 0.002 * mas);
  }
  // No axial force carries three times the pure-bending capacity (the largest, near N = -1300,
  // is about twice): the search ends, not found.
  bool encontrado = true;
  calcula_axil_ultimo_seccion(s, l, true, -99.0, 0.0, 3.0 * mas, encontrado);
  EXPECT_FALSE(encontrado);
}

TEST_F(EstadosUltimos, MomentoYCurvaturaDeUnaSeccionElastica) {
  // Rectangle 0.3 x 0.6, E = 3e7 up to +-0.01: E I = 3e7 * 0.0054 = 162000 kN m2. About the
  // centroid M = E I kappa whatever N: kappa = 1/1620 carries 100 kN m, at the depth
  // x = 0.3 - N / (E A kappa) = 0.45 for N = -500.
  ecuaciones l;
  ley_lineal(l[1], 3e7, 0.01);
  seccion s;
  anade_rectangulo_centrado(s, 1, 0.3, 0.6);
  bool ok = false;
  EXPECT_NEAR(calcula_momento_para_curvatura(s, l, 0.0, 1.0 / 1620, -500.0, ok), 100.0, 1e-3);
  EXPECT_TRUE(ok);

  double x = 0;
  for (const double M : {100.0, -100.0, 0.0}) {
    SCOPED_TRACE(M);
    const double kappa = calcula_curvatura_para_momento(s, l, 0.0, M, -500.0, x, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(kappa, M / 162000.0, 1e-9);
    if (M != 0.0) {
      EXPECT_NEAR(x, 0.3 - (-500.0) / (5.4e6 * kappa), 1e-6);
    }
  }

  // Beyond the capacity: 0.99 of the ultimate curvature in the sense of M, not usable.
  bool ok_u = false;
  double xu = 0;
  const double ku = calcula_curvatura_ultima_seccion(s, l, 1, 0.0, -500.0, ok_u, xu);
  EXPECT_TRUE(ok_u);
  // Closed form of the failure plane: centroid strain -500 / 5.4e6, top fibre at -0.01:
  // kappa = (0.01 - 9.259e-5) / 0.3 = 0.033025.
  EXPECT_NEAR(ku / 0.999, 0.033025, 0.002 * 0.033025);
  const double kappa = calcula_curvatura_para_momento(s, l, 0.0, 1e5, -500.0, x, ok);
  EXPECT_FALSE(ok);
  EXPECT_DOUBLE_EQ(kappa, 0.99 * ku);
}

TEST_F(EstadosUltimos, SinPlanoDeRotura) {
  // An axial force beyond the squash load of the steel rectangle has no failure plane at any
  // curvature: not found, and the search ends.
  ecuaciones l;
  ley_acero(l[1], 210e6, 355000.0, 0.05);
  seccion s;
  anade_rectangulo_centrado(s, 1, 0.2, 0.4);
  bool ok = true;
  double x = 0;
  calcula_plano_rotura_seccion(s, l, 1, 0.0, -30000.0, ok, x);
  EXPECT_FALSE(ok);
  calcula_plano_rotura_seccion(s, l, -1, 0.0, 30000.0, ok, x);
  EXPECT_FALSE(ok);
  // Such an axial force carries no moment.
  EXPECT_EQ(calcula_momento_ultimo_seccion(s, l, 1, 0.0, -30000.0), 0.0);

  // A bar layer stretched beyond its failure strain by an imposed strain puts every compression
  // pivot out of range: no curvature has an admissible range, so nothing can be bracketed. The
  // search reports it at once (curvature 0, depth at the centroid) with the range search's log
  // line for the smallest curvature it tried (100 / 2^27), and the ultimate moment is 0.
  ecuaciones lr;
  seccion r = rectangulo_armado(0.02, {{0, 0.45}}, lr);
  lr[2].rotura_compresion = false;
  r.partes[2].predef_eps = 0.05;
  const double k = calcula_plano_rotura_seccion(r, lr, 1, 0.0, 0.0, ok, x);
  EXPECT_FALSE(ok);
  EXPECT_EQ(k, 0.0);
  EXPECT_NEAR(x, calcula_centroide_seccion_qvdc(r, lr), 1e-12);
  EXPECT_EQ(calcula_momento_ultimo_seccion(r, lr, 1, 0.0, 0.0), 0.0);
  // Nor has it an axial force under any moment, M = 0 included: the searches say so.
  for (const bool traccion : {false, true}) {
    ResultadoBusqueda resultado = ResultadoBusqueda::encontrado;
    calcula_axil_ultimo_seccion(r, lr, traccion, -99.0, 0.0, 0.0, resultado);
    EXPECT_EQ(resultado, ResultadoBusqueda::sin_solucion);
  }
  EXPECT_EQ(log_usuario(),
            "xmax_xmin: No se encuentra soluci\xF3n para xmax\r\n"
            " curv*1000=0.000745 alfa = 0.000\r\n"
            "xmax_xmin: No se encuentra soluci\xF3n para xmax\r\n"
            " curv*1000=0.000745 alfa = 0.000\r\n");
}

TEST_F(EstadosUltimos, LeyesSinDeformacionDeRoturaNoCierranElDiagrama) {
  // An elastic law without failure strains never fails: its diagram has no end on either side,
  // and no axial force is the capacity under a moment (not the force of a plane whose strain has
  // run past the end of the law's table).
  ecuaciones l;
  ley_lineal(l[1], 3e7, 0.01);
  l[1].rotura_compresion = l[1].rotura_traccion = false;
  seccion s;
  anade_rectangulo_centrado(s, 1, 0.3, 0.6);
  for (const bool traccion : {false, true}) {
    SCOPED_TRACE(traccion);
    double N = 1.0, M = 1.0, M_menos = 1.0;
    EXPECT_FALSE(calcula_extremo_diagrama_seccion(s, l, traccion, 0.0, N, M, M_menos));
    ResultadoBusqueda resultado = ResultadoBusqueda::encontrado;
    calcula_axil_ultimo_seccion(s, l, traccion, -99.0, 0.0, 0.0, resultado);
    EXPECT_EQ(resultado, ResultadoBusqueda::sin_solucion);
  }
  // Nor has it any failure plane: no ultimate moment at any force, in either sense, is found (not
  // a moment of 0).
  EXPECT_FALSE(seccion_con_rotura(s, l));
  for (const double N : {-1000.0, 0.0, 500.0})
    for (const int sentido : {1, -1}) {
      ResultadoBusqueda resultado = ResultadoBusqueda::encontrado;
      calcula_momento_ultimo_seccion(s, l, sentido, 0.0, N, resultado);
      EXPECT_EQ(resultado, ResultadoBusqueda::sin_solucion) << N << " " << sentido;
    }
  // Plain concrete carries nothing in tension: its diagram ends there at N = 0, M = 0.
  ley_parabola_rectangulo(l[2], kFcd);
  s.partes[1].ley = 2;
  double N = 1.0, M = 1.0, M_menos = 1.0;
  EXPECT_TRUE(seccion_con_rotura(s, l));
  EXPECT_TRUE(calcula_extremo_diagrama_seccion(s, l, true, 0.0, N, M, M_menos));
  EXPECT_EQ(N, 0.0);
  EXPECT_EQ(M, 0.0);
  EXPECT_EQ(M_menos, 0.0);
  ResultadoBusqueda resultado = ResultadoBusqueda::sin_solucion;
  EXPECT_EQ(calcula_axil_ultimo_seccion(s, l, true, -99.0, 0.0, 0.0, resultado), 0.0);
  EXPECT_EQ(resultado, ResultadoBusqueda::encontrado);
  calcula_axil_ultimo_seccion(s, l, true, -99.0, 0.0, 10.0, resultado);
  EXPECT_EQ(resultado, ResultadoBusqueda::sin_solucion);
}

TEST_F(EstadosUltimos, BarrasAUnaSolaProfundidad) {
  // The uniform planes take their reference depth from the bars; bars at one depth span none,
  // and the whole section (0.5) stands in: p = -0.0035 is the plateau of both laws,
  // Nc = -(3000 + 3 A20 fyd) = -(3000 + 409.773) = -3409.773 kN.
  ecuaciones l;
  const seccion s = rectangulo_armado(0.02, {{-0.1, 0.45}, {0, 0.45}, {0.1, 0.45}}, l);
  EXPECT_NEAR(calcula_axil_uniforme_seccion(s, l, false, -0.0035), -3409.773, 0.001);
  double Nc = 0, Nt = 0;
  calcula_axiles_limite_seccion(s, l, 0.01, -0.0035, Nc, Nt);
  EXPECT_NEAR(Nt, 409.773, 0.001);
}

// Ultimate moments at axial forces spread over the whole range, both senses.
std::vector<double> diagrama(const seccion& s, const ecuaciones& l) {
  const double Nc = calcula_axil_ultimo_seccion(s, l, false, -99.0, 0.0, 0.0);
  const double Nt = calcula_axil_ultimo_seccion(s, l, true, -99.0, 0.0, 0.0);
  std::vector<double> m;
  for (const int sentido : {1, -1})
    for (int i = 0; i <= 12; ++i)
      m.push_back(calcula_momento_ultimo_seccion(s, l, sentido, 0.0, Nc + (Nt - Nc) * i / 12.0));
  return m;
}

// A welded I of slender plates (law 1): flanges 0.4 x 0.015, web 1.2 x 0.010.
seccion i_esbelta(ecuaciones& l) {
  ley_acero(l[1], 210e6, 355000.0, 0.01);
  l[1].resistencia = 355000.0;
  seccion s;
  s.tipo = "Gen";
  auto chapa = [&](double y0, double z0, double b, double h) -> parte& {
    parte& p = prueba_seccion::anade_rectangulo(s, 1, y0, z0, b, h);
    p.es_chapa = true;
    return p;
  };
  for (const double z0 : {0.0, 1.215}) {
    parte& ala = chapa(-0.2, z0, 0.4, 0.015);
    ala.chapa_c1 = ala.chapa_c2 = 0.195;
    ala.chapa_eint1 = 0.01;
    ala.chapa_e1 = 0.015;
    ala.chapa_bt = 0.4;
  }
  parte& alma = chapa(-0.005, 0.015, 0.01, 1.2);
  alma.chapa_b1 = 1.2;
  alma.chapa_e1 = 0.01;
  alma.chapa_bt = 1.2;
  return s;
}

// The diagram of a section as a thread that has worked out nothing before gives it.
std::vector<double> diagrama_en_hilo_nuevo(const seccion& s, const ecuaciones& l) {
  std::vector<double> m;
  std::thread hilo([&] { m = diagrama(s, l); });
  hilo.join();
  return m;
}

TEST_F(EstadosUltimos, LosResultadosSiguenALaSeccionCambiada) {
  // The searches keep, per thread, what they worked out for a section (failure planes, prepared
  // plates); a section or law changed in place must give exactly what the changed section gives
  // to a thread that meets it for the first time.
  struct Caso {
    const char* cambio;
    void (*aplica)(seccion&, ecuaciones&);
  };
  auto barras = [](ecuaciones& l) {
    return rectangulo_armado(0.02, {{-0.1, 0.05}, {0.1, 0.05}, {-0.1, 0.45}, {0.1, 0.45}}, l);
  };
  const Caso casos_rectangulo[] = {
      {"diametro", [](seccion& s, ecuaciones&) { s.partes[2].diametro = 0.025; }},
      {"barra movida", [](seccion& s, ecuaciones&) { s.partes[2].z[4] = 0.40; }},
      {"ley", [](seccion&, ecuaciones& l) { l[2].tensiones_traccion[2] *= 1.2; }},
      {"deformacion impuesta", [](seccion& s, ecuaciones&) { s.partes[2].predef_eps = 0.001; }},
  };
  for (const Caso& c : casos_rectangulo) {
    SCOPED_TRACE(c.cambio);
    ecuaciones lr;
    seccion referencia = barras(lr);
    c.aplica(referencia, lr);
    const std::vector<double> esperado = diagrama_en_hilo_nuevo(referencia, lr);

    ecuaciones l;
    seccion s = barras(l);
    const std::vector<double> antes = diagrama(s, l);
    c.aplica(s, l);
    EXPECT_NE(diagrama(s, l), antes);
    EXPECT_EQ(diagrama(s, l), esperado);
  }

  const Caso casos_chapas[] = {
      {"espesor del alma", [](seccion& s, ecuaciones&) { s.partes[3].chapa_e1 = 0.008; }},
      {"limite elastico", [](seccion&, ecuaciones& l) { l[1].resistencia = 235000.0; }},
      {"canto del alma",
       [](seccion& s, ecuaciones&) { s.partes[3].z[2] = s.partes[3].z[3] = 1.0; }},
  };
  for (const Caso& c : casos_chapas) {
    SCOPED_TRACE(c.cambio);
    ecuaciones lr;
    seccion referencia = i_esbelta(lr);
    c.aplica(referencia, lr);
    const std::vector<double> esperado = diagrama_en_hilo_nuevo(referencia, lr);
    double axil = 0.0;
    std::thread hilo(
        [&] { axil = calcula_axil_plano_deformacion(referencia, lr, 0.003, 0.5, 0.0); });
    hilo.join();

    ecuaciones l;
    seccion s = i_esbelta(l);
    const std::vector<double> antes = diagrama(s, l);
    c.aplica(s, l);
    EXPECT_NE(diagrama(s, l), antes);
    EXPECT_EQ(diagrama(s, l), esperado);
    EXPECT_EQ(calcula_axil_plano_deformacion(s, l, 0.003, 0.5, 0.0), axil);
  }
}

TEST_F(EstadosUltimos, MuchosAngulosDeUnaSeccionDanLoMismoQueLaPrimeraVez) {
  // An iteration on the angle of the neutral axis meets a new angle at every step: the searches
  // kept for the section are bounded, and whatever they keep or drop, each angle's ultimate
  // moment is the one a thread meeting the section for the first time gives.
  ecuaciones l;
  const seccion s =
      rectangulo_armado(0.02, {{-0.1, 0.05}, {0.1, 0.05}, {-0.1, 0.45}, {0.1, 0.45}}, l);
  auto momentos = [&] {
    std::vector<double> m;
    for (int k = 0; k < 300; ++k)
      m.push_back(calcula_momento_ultimo_seccion(s, l, 1, 0.001 * k, -300.0));
    return m;
  };
  std::vector<double> primera;
  std::thread hilo([&] { primera = momentos(); });
  hilo.join();
  const std::vector<double> una = momentos();
  EXPECT_EQ(una, primera);
  EXPECT_EQ(momentos(), primera);
}

}  // namespace
