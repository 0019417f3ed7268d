// Ultimate states of sections read from their files as the section-analysis window's "Calcula
// Su" reads them (uncentred), checked against our own strip integration of the shipped laws
// (ayuda_integracion_fibras.hpp) and closed forms: plain concrete, a T-beam with two bar layers,
// a circular column at several angles, bars alone, the example beam, each also with its origin
// moved far away; the tension limit and the moment-curvature diagram of the example beam under a
// tension.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "section/estados_ultimos.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_calcula_su.hpp"
#include "section/tests/ayuda_integracion_fibras.hpp"

namespace fs = std::filesystem;
namespace fib = integracion_fibras;

namespace {

// The sections of the issue, in the file's frame (z upwards); the plain square with the code's
// pivot at 3/7 of the depth.
fib::Seccion cuadrado_en_masa() { return fib::cuadrado_en_masa(true); }
using fib::pilar_circular;
using fib::viga_z1;

fib::Seccion barras_solas() {
  return fib::Seccion(
      {}, {{"B-500-S", 0.025, {{-0.1, 0.1}, {0.1, 0.1}, {-0.1, 0.3}, {0.1, 0.3}}}});
}

class EstadosUltimosLeidos : public PruebaCalculaSu {};

// The three results of "Calcula Su" for a pair of design forces, against the integration: the
// moment capacity at Nd, the radial factor and (where given) the compression that carries Md.
// Each section also with its origin moved 40 m sideways and 100 m down: the results are about its
// centroid and must not move.
TEST_F(EstadosUltimosLeidos, CalculaSuComoLaIntegracion) {
  struct Caso {
    const char* nombre;
    std::function<fib::Seccion()> seccion;
    double Nd, Md;
    double tol_momento, tol_radial, tol_axil;  // relative; 0: not checked
  };
  const Caso casos[] = {
      // Plain concrete: a radial factor of about 31.6 (not 0), the compression capacity under
      // 466 kNm about 79,345 kN (not the least compression that carries it). The engine has no
      // pivot at 3/7 of the depth, hence the wider tolerances near the uniform compression.
      {"cuadrado", cuadrado_en_masa, -1840.0, 466.0, 0.01, 0.05, 0.02},
      // Tension and bending: the bars 0.68 and 0.74 below the top, in both layers within their
      // failure strain.
      {"viga_t", [] { return fib::viga_t(); }, 500.0, 200.0, 0.005, 0.01, 0.0},
      {"pilar", [] { return pilar_circular(); }, -8000.0, 500.0, 0.005, 0.01, 0.0},
      {"barras", barras_solas, -300.0, 20.0, 0.005, 0.01, 0.0},
      // The example beam where the engine was already right (Mu 186.96).
      {"viga_z1", [] { return viga_z1(); }, -200.0, 80.0, 0.005, 0.01, 0.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fib::Seccion integrada = c.seccion();
    const double Mu = integrada.momento_ultimo(c.Nd);
    const double gR = integrada.factor_radial(c.Nd, c.Md);
    const double Nu = c.tol_axil > 0 ? integrada.axil_compresion_con_momento(c.Md) : 0.0;
    TSeccion s = lee(std::string(c.nombre) + ".sec", integrada);
    for (const bool movida : {false, true}) {
      SCOPED_TRACE(movida ? "origen movido" : "como se lee");
      if (movida) s.DesplazaPuntos(-40.0, -100.0);
      EXPECT_NEAR(s.CalculaMomentoUltimo(1, c.Nd, 0.0), Mu, c.tol_momento * Mu);
      bool convergido = false;
      double Nr = 0, Mr = 0;
      EXPECT_NEAR(s.CalculaAgotamientoRadial(convergido, Nr, c.Nd, c.Md, -99, Mr), gR,
                  c.tol_radial * gR);
      EXPECT_TRUE(convergido);
      if (c.tol_axil > 0) {
        EXPECT_NEAR(s.CalculaAxilUltimo(false, c.Md, -99, 0), Nu, -c.tol_axil * Nu);
      }
    }
  }
}

// The integration of the plain square against the figures and a closed form, so that the
// table above compares with the right numbers: the code's rectangular block for a wall in plain
// concrete, N = fcd b h (1 - 2 e / h), gives 59,739 kN on the ray (a factor of 32.5); the
// parabola-rectangle law with its pivots gives 58,136 kN (31.6).
TEST_F(EstadosUltimosLeidos, LaIntegracionDelCuadradoDaLasCifrasDeLaNorma) {
  const fib::Seccion c = cuadrado_en_masa();
  const double e = 466.0 / 1840.0;
  const double bloque = 20000.0 * 2.0 * 2.0 * (1.0 - 2.0 * e / 2.0);
  EXPECT_NEAR(bloque, 59739.1, 0.1);
  EXPECT_NEAR(c.factor_radial(-1840.0, 466.0) * 1840.0, 58136.0, 0.003 * 58136.0);
  EXPECT_NEAR(c.axil_compresion_con_momento(466.0), -79345.0, 0.001 * 79345.0);
  EXPECT_NEAR(c.momento_ultimo(-1840.0), 1797.0, 0.001 * 1797.0);
}

// The uniform capacities are those of the bars: the T-beam's tension As fyd (its bars lie 0.68 and
// 0.74 m below the origin, a band 0.06 deep), the bars alone As fyd both ways (not the 400 MPa of
// a concrete's -2 per mille), wherever the origin stands.
TEST_F(EstadosUltimosLeidos, CapacidadesUniformesDeLasBarras) {
  TSeccion t = lee("viga_t.sec", fib::viga_t());
  TSeccion b = lee("barras.sec", barras_solas());
  const double t_as_fyd = 6 * area_de_barra(0.032) * kFydB500S;
  const double b_as_fyd = 4 * area_de_barra(0.025) * kFydB500S;
  EXPECT_NEAR(t_as_fyd, 2098.04, 0.01);
  EXPECT_NEAR(b_as_fyd, 853.69, 0.01);
  for (const bool movida : {false, true}) {
    SCOPED_TRACE(movida ? "origen movido" : "como se lee");
    if (movida) {
      t.DesplazaPuntos(0.0, -100.0);
      b.DesplazaPuntos(0.0, 100.0);
    }
    EXPECT_NEAR(t.CalculaAxilUniforme(true, -99), t_as_fyd, 1e-6 * t_as_fyd);
    EXPECT_NEAR(b.CalculaAxilUniforme(true, -99), b_as_fyd, 1e-6 * b_as_fyd);
    EXPECT_NEAR(b.CalculaAxilUniforme(false, -99), -b_as_fyd, 1e-6 * b_as_fyd);
    double Nc = 0, Nt = 0;
    calcula_axiles_limite_seccion(t.datos, t.materiales.leyes, 0.01, -0.0035, Nc, Nt);
    EXPECT_NEAR(Nt, t_as_fyd, 1e-6 * t_as_fyd);
  }
}

// Under a tension the T-beam carries its bars' force about the centroid: at its tension capacity
// the moment is As fyd (z bars - zg), about 722 kNm, not 0, so that a moment of 200 kNm is met on
// the branch of the other sense (bottom compressed), at the tension at which that branch carries
// 200 kNm: the integration of the beam turned upside down gives -200 there.
TEST_F(EstadosUltimosLeidos, AxilDeTraccionConMomentoEnLaOtraRama) {
  TSeccion s = lee("viga_t.sec", fib::viga_t());
  bool encontrado = false;
  const double N = calcula_axil_ultimo_seccion(s.datos, s.materiales.leyes, true, -99, 0, 200.0,
                                               encontrado);
  EXPECT_TRUE(encontrado);
  EXPECT_GT(N, 0.0);
  EXPECT_LT(N, 2098.04);
  EXPECT_NEAR(fib::viga_t(true).momento_ultimo(N), -200.0, 1.0);
  EXPECT_GT(fib::viga_t().momento_ultimo(N), 200.0);
}

// The searches say when they find no force. The example beam carries at most some 279 kNm at any
// axial force (the integration's largest over the whole range): no compression and no tension
// lets it carry 466, and no plane carries a tension of 5000 kN (As fyd is 448.02); a moment it
// does carry, and an axial force within its capacities, are found with the value they always had.
TEST_F(EstadosUltimosLeidos, SinSolucionSeDiceNoSeDaComoValor) {
  TSeccion s = lee_viga_z1();
  const fib::Seccion v = viga_z1();
  double mayor = 0.0;
  const double Nc = v.axil_compresion(), Nt = v.axil_traccion();
  for (int k = 0; k <= 400; ++k)
    mayor = std::max(mayor, v.momento_ultimo(Nc + (Nt - Nc) * k / 400));
  ASSERT_LT(mayor, 300.0);
  for (const bool traccion : {false, true}) {
    SCOPED_TRACE(traccion ? "traccion" : "compresion");
    ResultadoBusqueda r = ResultadoBusqueda::encontrado;
    s.CalculaAxilUltimo(traccion, 466.0, -99, 0, r);
    EXPECT_EQ(r, ResultadoBusqueda::sin_solucion);
    bool encontrado = true;
    calcula_axil_ultimo_seccion(s.datos, s.materiales.leyes, traccion, -99, 0, 466.0, encontrado);
    EXPECT_FALSE(encontrado);
  }
  ResultadoBusqueda r = ResultadoBusqueda::encontrado;
  EXPECT_EQ(s.CalculaMomentoUltimo(1, 5000.0, 0.0, r), 0.0);
  EXPECT_EQ(r, ResultadoBusqueda::sin_solucion);
  s.CalculaMomentoUltimo(-1, -5000.0, 0.0, r);
  EXPECT_EQ(r, ResultadoBusqueda::sin_solucion);

  // Found: the same values as without the flag, and as the integration gives.
  const double mu = s.CalculaMomentoUltimo(1, -200.0, 0.0, r);
  EXPECT_EQ(r, ResultadoBusqueda::encontrado);
  EXPECT_EQ(mu, s.CalculaMomentoUltimo(1, -200.0, 0.0));
  EXPECT_NEAR(mu, v.momento_ultimo(-200.0), 0.005 * mu);
  const double nu = s.CalculaAxilUltimo(false, 150.0, -99, 0, r);
  EXPECT_EQ(r, ResultadoBusqueda::encontrado);
  EXPECT_EQ(nu, s.CalculaAxilUltimo(false, 150.0, -99, 0));
  EXPECT_NEAR(v.momento_ultimo(nu), 150.0, 1.0);
}

// The ultimate moment at an angle is about the axis of that angle through the centroid: the
// circular column, its bars every 30 degrees, gives at 30 and 90 degrees what it gives at 0, and
// at 15 degrees what the integration gives for the bars turned by 15 degrees; the example beam at
// 90 degrees (its origin at a corner, far from the vertical axis through its centroid) gives what
// the integration gives for the beam turned on its side (it is symmetric about that axis, so
// either sense carries the same moment).
TEST_F(EstadosUltimosLeidos, MomentoUltimoEnAngulo) {
  TSeccion s = lee("pilar.sec", pilar_circular());
  const double N = -8000.0;
  const double a0 = pilar_circular().momento_ultimo(N);
  const double a15 = pilar_circular(std::numbers::pi / 12).momento_ultimo(N);
  const fib::Seccion tumbada({fib::rectangulo("HA-30", 0.0, -0.15, 0.50, 0.30)},
                             {{"B-500-S", 0.016, {{0.045, -0.1}, {0.045, -0.033}, {0.045, 0.033},
                                                  {0.045, 0.1}}},
                              {"B-500-S", 0.012, {{0.455, -0.1}, {0.455, 0.1}}}});
  const double v90 = tumbada.momento_ultimo(-500.0);
  TSeccion v = lee_viga_z1();
  for (const bool movida : {false, true}) {
    SCOPED_TRACE(movida ? "origen movido" : "como se lee");
    if (movida) {
      s.DesplazaPuntos(-40.0, -100.0);
      v.DesplazaPuntos(-40.0, -100.0);
    }
    const double m0 = s.CalculaMomentoUltimo(1, N, 0.0);
    EXPECT_NEAR(m0, a0, 0.005 * a0);
    EXPECT_NEAR(s.CalculaMomentoUltimo(1, N, std::numbers::pi / 6), m0, 1e-3 * m0);
    EXPECT_NEAR(s.CalculaMomentoUltimo(1, N, std::numbers::pi / 12), a15, 0.005 * a15);
    EXPECT_NEAR(s.CalculaMomentoUltimo(1, N, std::numbers::pi / 2), m0, 1e-3 * m0);
    EXPECT_NEAR(std::fabs(v.CalculaMomentoUltimo(1, -500.0, std::numbers::pi / 2)), v90,
                0.005 * v90);
  }
}

// The example beam takes a tension up to its bars' As fyd = 448.02 kN, so its moment-curvature
// diagram exists at Nd = +50 kN: every point of the positive branch against the integration
// (99.9 kNm at 5e-3 1/m, 137.9 kNm at the end), and the reinforcement scaled by the caller holds
// at every point.
TEST_F(EstadosUltimosLeidos, DiagramaMomentoCurvaturaDeLaVigaConTraccion) {
  TSeccion s = lee_viga_z1();
  const fib::Seccion v = viga_z1();
  const double as_fyd = (4 * area_de_barra(0.016) + 2 * area_de_barra(0.012)) * kFydB500S;
  EXPECT_TRUE(s.AxilDentroDeLimites(50.0));
  EXPECT_TRUE(s.AxilDentroDeLimites(0.999 * as_fyd));
  EXPECT_FALSE(s.AxilDentroDeLimites(1.001 * as_fyd));
  EXPECT_NEAR(v.momento_para_curvatura(0.005, 50.0), 99.9, 0.1);
  bool ok = false;
  EXPECT_NEAR(calcula_momento_para_curvatura(s.datos, s.materiales.leyes, 0.0, 0.005, 50.0, ok),
              99.9, 0.1);
  EXPECT_TRUE(ok);

  s.DiagramaMomentoCurvatura(10, 'F', 50.0);
  ASSERT_EQ(s.mc_momentos.longitud(), 21);
  for (int i = 11; i < 21; ++i) {
    SCOPED_TRACE(i);
    const double m = v.momento_para_curvatura(s.mc_curvaturas[i], 50.0);
    EXPECT_NEAR(s.mc_momentos[i], m, 0.005 * m);
  }
  EXPECT_NEAR(s.mc_momentos[20], v.momento_ultimo(50.0), 0.005 * 137.9);

  TSeccion doble = lee_viga_z1();
  doble.EscalaDiametros(std::sqrt(2.0));
  const fib::Seccion v2({fib::rectangulo("HA-30", -0.15, 0.0, 0.30, 0.50)},
                        {{"B-500-S", 0.016 * std::sqrt(2.0),
                          {{-0.1, 0.045}, {-0.033, 0.045}, {0.033, 0.045}, {0.1, 0.045}}},
                         {"B-500-S", 0.012 * std::sqrt(2.0), {{-0.1, 0.455}, {0.1, 0.455}}}});
  doble.DiagramaMomentoCurvatura(10, 'F', 50.0);
  for (int i = 11; i < 21; ++i) {
    SCOPED_TRACE(i);
    const double m = v2.momento_para_curvatura(doble.mc_curvaturas[i], 50.0);
    EXPECT_NEAR(doble.mc_momentos[i], m, 0.005 * m);
  }
}

}  // namespace
