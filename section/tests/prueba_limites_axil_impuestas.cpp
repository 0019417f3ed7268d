// Imposed strains at the limits of a section, read as the section-analysis window reads it: the
// check before the moment-curvature diagram (TSeccion::AxilDentroDeLimites) takes the section's
// uniform capacities, imposed strains counted, against closed forms and the strip integration of
// ayuda_integracion_fibras.hpp; and the radial search of a section whose imposed strains leave not
// even N = 0, M = 0 within its diagram says so.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "section/estados_ultimos.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_calcula_su.hpp"
#include "section/tests/ayuda_integracion_fibras.hpp"

namespace fib = integracion_fibras;

namespace {

using LimitesAxilImpuestas = PruebaCalculaSu;

// A rectangle 0.10 x 0.20 of S-355 (fy 355 MPa, failure at +-25.357 per mille) with the uniform
// imposed strain e.
fib::Seccion rectangulo_acero(double e) {
  fib::Poligono p = fib::rectangulo("S-355", 0.0, 0.0, 0.10, 0.20);
  p.impuesta = e;
  return fib::Seccion({p}, {});
}

// Whatever strain it has imposed, the steel rectangle yields wholly under a uniform plane of either
// sense that keeps it within its failure strains: it carries A fy = 7100 kN each way, and the
// check takes every force up to that, no more, with or without the imposed strain (a check at the
// strain of each law's largest stress, blind to the imposed one, took a plane of 25.3 per mille on
// top of +20: the rectangle past its failure strain, carrying nothing, so that it refused every
// tension). The bounds are the uniform capacities themselves, both included.
TEST_F(LimitesAxilImpuestas, ElAxilSeComparaConLasCapacidadesUniformes) {
  const double a_fy = 0.10 * 0.20 * 355000.0;
  for (const double e : {0.0, 0.02, -0.02}) {
    SCOPED_TRACE(e);
    const TSeccion s = lee("acero.sec", rectangulo_acero(e));
    const double Nt = s.CalculaAxilUniforme(true, -99), Nc = s.CalculaAxilUniforme(false, -99);
    EXPECT_NEAR(Nt, a_fy, 1e-9 * a_fy);
    EXPECT_NEAR(Nc, -a_fy, 1e-9 * a_fy);
    struct Caso {
      double N;
      bool dentro;
    };
    for (const Caso& c : {Caso{0.999 * a_fy, true}, Caso{1.001 * a_fy, false},
                          Caso{-0.999 * a_fy, true}, Caso{-1.001 * a_fy, false},
                          Caso{0.0, true}, Caso{Nt, true}, Caso{Nc, true},
                          Caso{Nt + 0.01, false}, Caso{Nc - 0.01, false}})
      EXPECT_EQ(s.AxilDentroDeLimites(c.N), c.dentro) << c.N;
  }
}

// The moment-curvature diagram of the rectangle stretched by 20 per mille under a tension of
// A fy / 2, which the check now lets through: every point of its positive branch against the
// integration's moment at that curvature (its strains within the failure strains in total).
TEST_F(LimitesAxilImpuestas, DiagramaMomentoCurvaturaConTraccionYDeformacionImpuesta) {
  const fib::Seccion f = rectangulo_acero(0.02);
  TSeccion s = lee("acero.sec", f);
  const double N = 0.5 * 0.10 * 0.20 * 355000.0;
  s.DiagramaMomentoCurvatura(10, 'F', N);
  ASSERT_EQ(s.mc_momentos.longitud(), 21);
  for (int i = 11; i < 21; ++i) {
    const double k = s.mc_curvaturas[i];
    SCOPED_TRACE(k);
    ASSERT_GT(k, 0.0);
    const double ref = f.momento_para_curvatura(k, N);
    EXPECT_NEAR(s.mc_momentos[i], ref, 0.005 * std::fabs(ref) + 0.01);
  }
}

// Viga-Z1 with every bar stretched by 12 per mille, past its failure strain of 10: a plane keeps
// the bars within it only by shortening them by 2 per mille or more, and so, between the two
// layers (0.41 m of the 0.50), the concrete by as much, at fcd. Every failure plane then carries a
// compression of at least 0.30 x 0.41 x 20,000 - As fyd = 2012 kN: the ends of the diagram both
// lie beyond it, and not even N = 0, M = 0 is carried. The radial search says so for every ray
// (sin_solucion, not a search that failed to settle); the same beam without the imposed strain
// holds the origin and its rays converge.
TEST_F(LimitesAxilImpuestas, ElOrigenFueraDelDiagramaSeDice) {
  const double as_fyd = (4 * area_de_barra(0.016) + 2 * area_de_barra(0.012)) * kFydB500S;
  const double cota = -(0.30 * 0.41 * 20000.0 - as_fyd);
  const fib::Seccion estirada(
      {fib::rectangulo("HA-30", -0.15, 0.0, 0.30, 0.50)},
      {{"B-500-S", 0.016, {{-0.1, 0.045}, {-0.033, 0.045}, {0.033, 0.045}, {0.1, 0.045}}, 0.012},
       {"B-500-S", 0.012, {{-0.1, 0.455}, {0.1, 0.455}}, 0.012}});
  const TSeccion s = lee("estirada.sec", estirada);
  for (const bool traccion : {true, false}) {
    double N = 0.0, M = 0.0, M_menos = 0.0;
    ASSERT_TRUE(calcula_extremo_diagrama_seccion(s.datos, s.materiales.leyes, traccion, 0.0, N, M,
                                                 M_menos));
    EXPECT_LT(N, cota) << traccion;
  }
  const TSeccion libre = lee("libre.sec", fib::viga_z1());
  struct Rayo {
    double Nd, Md;
  };
  for (const Rayo& r : {Rayo{-1840.0, 466.0}, Rayo{500.0, -50.0}, Rayo{0.0, 100.0},
                        Rayo{-3000.0, 0.0}}) {
    SCOPED_TRACE(testing::Message() << r.Nd << " " << r.Md);
    bool convergido = true;
    double Nu = 1.0, Mu = 1.0;
    ResultadoBusqueda resultado = ResultadoBusqueda::encontrado;
    s.CalculaAgotamientoRadial(convergido, Nu, r.Nd, r.Md, -99, Mu, resultado);
    EXPECT_EQ(resultado, ResultadoBusqueda::sin_solucion);
    EXPECT_FALSE(convergido);
    libre.CalculaAgotamientoRadial(convergido, Nu, r.Nd, r.Md, -99, Mu, resultado);
    EXPECT_EQ(resultado, ResultadoBusqueda::encontrado);
    EXPECT_TRUE(convergido);
  }
}

}  // namespace
