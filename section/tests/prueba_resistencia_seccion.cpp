#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/tests/ayuda_pruebas.hpp"
#include "section/estados_ultimos.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

using namespace prueba_seccion;

namespace {


// Reinforced rectangle b x h = 0.30 x 0.50 (z from 0 at the top down to 0.50): law 1 concrete
// fck 25 with gamma 1.5 (parabola-rectangle, fcd = 16 666.67 kN/m2, eps_c2 = 0.002,
// eps_cu2 = 0.0035), law 2 reinforcement fyd = 500/1.15 MPa, E = 200 GPa, failure at 0.010.
// Bottom 4 bars of 20 mm at z = 0.45, top 2 bars of 10 mm at z = 0.05.
constexpr double kAncho = 0.30, kCanto = 0.50;
constexpr double kD = 0.45, kD2 = 0.05;
constexpr double kFcd = 25000.0 / 1.5;
constexpr double kFyd = 500000.0 / 1.15;
constexpr double kEs = 2.0e8;
const double kAs = 4.0 * std::numbers::pi * 0.020 * 0.020 / 4.0;
const double kAs2 = 2.0 * std::numbers::pi * 0.010 * 0.010 / 4.0;

class ResistenciaSeccion : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    s.materiales.DefineHormigonParabolaRectangulo(1, "", 25.0, 1.5, 1.0);
    s.materiales.DefineAceroArmaduraB(2, "", 200000.0, 500.0 / 1.15, 10.0, 1.15);
    anade_rectangulo(s, 1, -kAncho / 2, 0.0, kAncho, kCanto).material = "HA-25";
    parte& inferior = anade_parte(s, u'P', 2, {{-0.10, kD}, {-0.10 / 3, kD}, {0.10 / 3, kD},
                                               {0.10, kD}});
    inferior.diametro = 0.020;
    parte& superior = anade_parte(s, u'P', 2, {{-0.10, kD2}, {0.10, kD2}});
    superior.diametro = 0.010;
  }
  TSeccion s;
};

// Pure bending, hand value. Concrete at eps_cu2 on top: parabola-rectangle block 17/21 b x fcd at
// 99/238 x below the top; bottom steel yielded; top steel elastic, sigma = E 0.0035 (x - d2)/x.
// Equilibrium gives a quadratic in x.
double momento_flexion_simple_a_mano(double& x) {
  const double a = 17.0 / 21.0 * kAncho * kFcd;
  const double c_s2 = kAs2 * kEs * 0.0035;
  const double t = kAs * kFyd;
  // a x^2 + (c_s2 - t) x - c_s2 d2 = 0
  const double bq = c_s2 - t;
  const double cq = -c_s2 * kD2;
  x = (-bq + std::sqrt(bq * bq - 4.0 * a * cq)) / (2.0 * a);
  const double Cc = a * x;
  const double Cs2 = c_s2 * (x - kD2) / x;
  return Cc * (kD - 99.0 / 238.0 * x) + Cs2 * (kD - kD2);
}

}  // namespace

// The corners of the interaction diagram against hand values.
TEST_F(ResistenciaSeccion, EsquinasDelDiagramaDeInteraccion) {
  // Pure compression: the uniform plane of about -0.002 over the bar depth 0.40, strain
  // -0.002 + 5e-6 z. Concrete at fcd; steel elastic at E times its strain.
  const double Nc = s.CalculaAxilUniforme(false, -99.0);
  const double Nc_mano = -(kFcd * kAncho * kCanto + kAs * kEs * (0.002 - 5e-6 * kD) +
                           kAs2 * kEs * (0.002 - 5e-6 * kD2));
  EXPECT_NEAR(Nc, Nc_mano, 1e-3 * std::fabs(Nc_mano));

  // Pure tension: strain about 0.0099, every bar yielded, concrete without tension.
  const double Nt = s.CalculaAxilUniforme(true, -99.0);
  EXPECT_NEAR(Nt, (kAs + kAs2) * kFyd, 1e-6 * (kAs + kAs2) * kFyd);

  // Pure bending. The law approximates the parabola by chords, hence the tolerance.
  double x_mano = 0.0;
  const double M0_mano = momento_flexion_simple_a_mano(x_mano);
  ASSERT_LT(0.0035 * (kD - x_mano) / x_mano, 0.010);   // bottom steel below its failure strain
  ASSERT_GT(0.0035 * (kD - x_mano) / x_mano, kFyd / kEs);  // and yielded
  const double M0 = s.CalculaMomentoUltimo(1, 0.0, 0.0);
  EXPECT_NEAR(M0, M0_mano, 3e-3 * M0_mano);
  double x = 0.0, kappa_u = 0.0;
  ASSERT_TRUE(s.CalculaCurvaturaUltima(1, x, 0.0, 0.0, kappa_u));
  EXPECT_NEAR(x, x_mano, 3e-3);
  EXPECT_NEAR(kappa_u, 0.999 * 0.0035 / x_mano, 0.01 * kappa_u);
}

TEST_F(ResistenciaSeccion, AgotamientoRadialEnLosEjes) {
  const double M0 = s.CalculaMomentoUltimo(1, 0.0, 0.0);
  const double Nc = s.CalculaAxilUltimo(false, 0.0, -99.0, 0.0);
  bool convergido = false;
  double Nu = 0.0, Mu = 0.0;

  // Pure bending ray: the M axis.
  double factor = s.CalculaAgotamientoRadial(convergido, Nu, 0.0, 100.0, -99.0, Mu);
  EXPECT_TRUE(convergido);
  EXPECT_NEAR(Nu, 0.0, 0.01);
  EXPECT_NEAR(Mu, M0, 0.01);
  EXPECT_NEAR(factor, M0 / 100.0, 1e-4);

  // Pure compression ray: the factor is taken on the axial forces.
  factor = s.CalculaAgotamientoRadial(convergido, Nu, -1000.0, 0.0, -99.0, Mu);
  EXPECT_TRUE(convergido);
  EXPECT_NEAR(Nu, Nc, 0.01);
  EXPECT_NEAR(Mu, 0.0, 0.01);
  EXPECT_NEAR(factor, std::fabs(Nc) / 1000.0, 1e-4);

  // No design forces: no ray.
  Nu = Mu = 5.0;
  factor = s.CalculaAgotamientoRadial(convergido, Nu, 0.0, 0.0, -99.0, Mu);
  EXPECT_EQ(factor, 9999.0);
  EXPECT_FALSE(convergido);
  EXPECT_EQ(Nu, 0.0);
  EXPECT_EQ(Mu, 0.0);
}

// Design points inside and outside the diagram, on rays through points of the diagram: the factor
// is the ratio to that point, and the point is found again. Compression, tension and negative
// moments alike. The section being asymmetric, its diagram is not symmetric about the N axis:
// near the ends a branch crosses to the other side (Mu(+1) < 0 at N = -2800, Mu(-1) > 0 at
// N = 200), so that those rays leave the diagram through the branch of the sense opposite to
// their moment. Other rays make the chord iteration miss the ray (-600, s = -1) or oscillate
// (-2200, s = -1). The diagram itself is known to the relative tolerance of the failure-plane
// search (0.001 on the curvature), hence the tolerances.
TEST_F(ResistenciaSeccion, AgotamientoRadialDePuntosDelDiagrama) {
  struct Caso {
    int sentido;
    double N;
  };
  const Caso casos[] = {{1, -800.0}, {1, -2000.0}, {1, 250.0},    {1, -2800.0},
                        {-1, -600.0}, {-1, 100.0}, {-1, -2200.0}, {-1, 200.0}};
  for (const Caso& c : casos) {
    const double M = s.CalculaMomentoUltimo(c.sentido, c.N, 0.0);
    ASSERT_GT(std::fabs(M), 1.0);
    for (const double escala : {1.0, 0.5, 2.0}) {
      SCOPED_TRACE(testing::Message() << "sentido " << c.sentido << " N " << c.N << " escala "
                                      << escala);
      bool convergido = false;
      double Nu = 0.0, Mu = 0.0;
      const double factor =
          s.CalculaAgotamientoRadial(convergido, Nu, escala * c.N, escala * M, -99.0, Mu);
      EXPECT_TRUE(convergido);
      EXPECT_NEAR(factor, 1.0 / escala, 5e-3 / escala);
      EXPECT_NEAR(Nu, c.N, 5e-3 * std::fabs(c.N));
      EXPECT_NEAR(Mu, M, 5e-3 * std::fabs(M));
    }
  }
}

// The wrappers hand the caller's arguments to the engine unchanged (the section being
// asymmetric, a swapped sense, force or angle would change the results) and leave the section
// as it was, as does the radial search.
TEST_F(ResistenciaSeccion, EnvoltoriosPasanLosArgumentosYNoCambianLaSeccion) {
  const seccion datos = s.datos;
  const ecuaciones leyes = s.materiales.leyes;

  EXPECT_DOUBLE_EQ(s.CalculaMomentoUltimo(-1, -300.0, 0.1),
                   calcula_momento_ultimo_seccion(datos, leyes, -1, 0.1, -300.0));
  EXPECT_NE(s.CalculaMomentoUltimo(-1, -300.0, 0.1), s.CalculaMomentoUltimo(1, -300.0, 0.1));

  double x = 0.0, kappa = 0.0, x_motor = 0.0;
  bool ok_motor = false;
  const bool ok = s.CalculaCurvaturaUltima(-1, x, -300.0, 0.1, kappa);
  EXPECT_DOUBLE_EQ(kappa,
                   calcula_curvatura_ultima_seccion(datos, leyes, -1, 0.1, -300.0, ok_motor,
                                                    x_motor));
  EXPECT_EQ(ok, ok_motor);
  EXPECT_DOUBLE_EQ(x, x_motor);

  bool ok_c = false;
  s.CalculaCurvatura(kappa, x, -300.0, 80.0, 0.05, ok_c);
  const double kappa_motor =
      calcula_curvatura_para_momento(datos, leyes, 0.05, 80.0, -300.0, x_motor, ok_motor);
  EXPECT_DOUBLE_EQ(kappa, kappa_motor);
  EXPECT_DOUBLE_EQ(x, x_motor);
  EXPECT_EQ(ok_c, ok_motor);
  EXPECT_TRUE(ok_c);

  // The angle is always 0; q has no effect.
  for (const bool traccion : {false, true}) {
    const double N = s.CalculaAxilUltimo(traccion, 40.0, -0.0015, 0.0);
    EXPECT_DOUBLE_EQ(N, calcula_axil_ultimo_seccion(datos, leyes, traccion, -0.0015, 0.0, 40.0));
    EXPECT_DOUBLE_EQ(s.CalculaAxilUltimo(traccion, 40.0, -0.0015, 0.01), N);
  }

  bool convergido = false;
  double Nu = 0.0, Mu = 0.0;
  s.CalculaAgotamientoRadial(convergido, Nu, -500.0, 60.0, -99.0, Mu);
  EXPECT_TRUE(s.datos == datos);
  EXPECT_TRUE(s.materiales.leyes == leyes);
}
