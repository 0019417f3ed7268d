// Neutral-axis search: the pivots that bound the admissible depths, the depth that carries an
// axial force, and the log lines and beep of a failed search.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/avisos.hpp"
#include "section/eje_neutro.hpp"
#include "section/plano_deformacion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"

using namespace prueba_motor;

namespace {

class EjeNeutro : public PruebaMotor {};

struct Rango {
  double xc = 0, xt = 0;
  bool bc = false, bt = false;
};

Rango rango(const seccion& s, const ecuaciones& l, double kappa, double alfa) {
  Rango r;
  determina_xmin_xmax(s, l, kappa, alfa, r.xc, r.bc, r.xt, r.bt);
  return r;
}

// Concrete 0.3 x 0.5 with two bars 20 mm at z = 0.05 and two at z = 0.45 in one part.
seccion rectangulo_doble(ecuaciones& l) {
  return rectangulo_armado(0.02, {{-0.1, 0.05}, {0.1, 0.05}, {-0.1, 0.45}, {0.1, 0.45}}, l);
}

TEST_F(EjeNeutro, PivotesDeUnRectanguloArmado) {
  ecuaciones l;
  const seccion s = rectangulo_doble(l);
  // kappa = 0.02. Compression pivot: the concrete's top fibre at -0.0035, x = 0.0035 / 0.02 =
  // 0.175 (top bars at -0.0025, bottom bars at 0.0055: inside their limits). Tension pivot: the
  // concrete does not limit tension, so the bottom bars at 0.01 fix it, x = 0.45 - 0.01 / 0.02 =
  // -0.05 (top fibre at +0.001). kappa = -0.02 mirrors both about the section's mid-depth.
  // Both ends are then narrowed by 0.000001.
  struct Caso {
    double kappa, xc, xt;
  };
  for (const Caso& c : {Caso{0.02, 0.175 - 1e-6, -0.05 + 1e-6},
                        Caso{-0.02, 0.325 + 1e-6, 0.55 - 1e-6}}) {
    SCOPED_TRACE(c.kappa);
    const Rango r = rango(s, l, c.kappa, 0.0);
    EXPECT_TRUE(r.bc);
    EXPECT_TRUE(r.bt);
    EXPECT_NEAR(r.xc, c.xc, 1e-12);
    EXPECT_NEAR(r.xt, c.xt, 1e-12);
  }
  EXPECT_EQ(log_usuario(), "");

  // The pivots carry the extreme forces of the curvature. At xt the concrete is all in tension
  // (no stress); the top bars at 0.002 are elastic (400 MPa), the bottom ones at yield.
  const Rango r = rango(s, l, 0.02, 0.0);
  const double a2 = 2 * area_barra(0.02);
  EXPECT_NEAR(calcula_axil_plano_deformacion(s, l, 0.02, r.xt, 0.0), a2 * (400000.0 + kFyd), 0.01);
  // At xc both bar layers yield and cancel; the concrete block of depth 0.175 with its top at
  // 0.0035 carries 17/21 fcd b x = 0.8095238 * 20000 * 0.3 * 0.175 = 850.0 kN.
  EXPECT_NEAR(calcula_axil_plano_deformacion(s, l, 0.02, r.xc, 0.0), -850.0, 0.1);
}

TEST_F(EjeNeutro, RamasSinRoturaCurvaturaNulaYAngulo) {
  ecuaciones l;
  ley_lineal(l[1], 3e7, 0.01);
  l[1].rotura_compresion = l[1].rotura_traccion = false;
  seccion s;
  anade_rectangulo_centrado(s, 1, 0.3, 0.6);
  // No branch limits: +-1e10 on the turned axis, taken to the z axis by cos(alfa).
  const double c = std::cos(0.3);
  Rango r = rango(s, l, 0.001, 0.3);
  EXPECT_TRUE(r.bc && r.bt);
  EXPECT_DOUBLE_EQ(r.xc, 1e10 / c - 0.000001);
  EXPECT_DOUBLE_EQ(r.xt, -1e10 / c + 0.000001);
  r = rango(s, l, -0.001, 0.3);
  EXPECT_DOUBLE_EQ(r.xc, -1e10 / c + 0.000001);
  EXPECT_DOUBLE_EQ(r.xt, 1e10 / c - 0.000001);

  // A curvature of 0 is searched as 1e-10: the top fibre at -0.01 gives xc = 0.01 / 1e-10.
  l[1].rotura_compresion = true;
  r = rango(s, l, 0.0, 0.0);
  EXPECT_TRUE(r.bc && r.bt);
  EXPECT_NEAR(r.xc, 1e8, 1e-5);
  EXPECT_DOUBLE_EQ(r.xt, -1e10 + 0.000001);

  // A vertical neutral axis: the turned depths are -y, the top fibre is y = 0.15; the depth on
  // the z axis is the turned one over cos(alfa) (tiny but not zero in doubles).
  const double alfa = std::numbers::pi / 2;
  r = rango(s, l, 0.01, alfa);
  EXPECT_TRUE(r.bc);
  EXPECT_NEAR((r.xc + 1e-6) * std::cos(alfa), -0.15 + 0.01 / 0.01, 1e-9);
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(EjeNeutro, PartesInactivasYFicticias) {
  ecuaciones l;
  seccion s = rectangulo_doble(l);
  const Rango base = rango(s, l, 0.02, 0.0);

  // An inactive steel strip above the section whose law fails at -0.0001 would be the pivot,
  // and would reject the concrete: inactive, it changes nothing.
  ley_lineal(l[3], 2e8, 0.0001);
  anade_rectangulo_centrado(s, 3, 0.3, 0.01, -0.1).inactiva = true;
  Rango r = rango(s, l, 0.02, 0.0);
  EXPECT_EQ(r.xc, base.xc);
  EXPECT_EQ(r.xt, base.xt);
  EXPECT_TRUE(r.bc && r.bt);

  // A fictitious bar far above the section, whose law fails at -0.002: it is first moved to 3/7
  // of the depth (z = 0.5 * 3/7 = 0.2143), where the compression plane of the concrete (x = 0.175)
  // stretches it, so the concrete stays the pivot. Left where it is it would fail first.
  s.num_partes = 2;
  s.partes[3] = parte{};
  ley_lineal(l[4], 2e8, 0.002);
  parte& f = anade_parte(s, u'f', 4, {{0.0, -9.0}});
  f.material = "ficticio";
  f.diametro = 0.01;
  r = rango(s, l, 0.02, 0.0);
  EXPECT_TRUE(r.bc);
  EXPECT_NEAR(r.xc, base.xc, 1e-12);
  // The caller's record is left where it was.
  EXPECT_EQ(s.partes[3].z[1], -9.0);
  // Not fictitious, the bar rejects the concrete as pivot; as pivot itself (x = -9 + 0.002 / 0.02)
  // it puts the bottom bars far past 0.01: no compression pivot.
  f.material = "acero";
  r = rango(s, l, 0.02, 0.0);
  EXPECT_FALSE(r.bc);
  EXPECT_NEAR(r.xc, -8.9, 1e-5);
}

TEST_F(EjeNeutro, ProfundidadDeUnaSeccionElastica) {
  // Rectangle 0.3 x 0.6, E = 3e7 kN/m2 up to +-0.01. Under N and the curvature kappa the strain
  // at the centroid is N / (E A) = kappa (zg - x) on the turned axis, so that for a section
  // centred on y = 0 the depth on the z axis is x = zg - N / (E A kappa cos(alfa)).
  // E A = 5.4e6 kN; with kappa = 1/1620 (M = E I kappa = 162000 / 1620 = 100 kN m),
  // E A kappa = 3333.33 kN/m and N = -500 kN gives x = 0.3 + 0.15 = 0.45.
  ecuaciones l;
  ley_lineal(l[1], 3e7, 0.01);
  seccion s;
  anade_rectangulo_centrado(s, 1, 0.3, 0.6);
  struct Caso {
    double alfa, kappa, N;
  };
  for (const Caso& c : {Caso{0.0, 1.0 / 1620, -500.0}, Caso{0.0, -1.0 / 1620, -500.0},
                        Caso{0.0, 1.0 / 1620, 800.0}, Caso{0.3, 1.0 / 1620, -500.0},
                        Caso{-0.5, 0.002, 1500.0}}) {
    SCOPED_TRACE(testing::Message() << c.alfa << " " << c.kappa << " " << c.N);
    bool ok = false;
    const double x = determina_xm(s, l, c.alfa, c.kappa, 0.3, c.N, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(x, 0.3 - c.N / (5.4e6 * c.kappa * std::cos(c.alfa)), 1e-6);
  }
  EXPECT_EQ(pitidos(), 0);
  EXPECT_EQ(log_actual(), "");
}

TEST_F(EjeNeutro, AxilImposibleYPivotesNoEncontrados) {
  ecuaciones l;
  ley_lineal(l[1], 3e7, 0.01);
  seccion s;
  anade_rectangulo_centrado(s, 1, 0.3, 0.6);
  // The whole section at -0.01 carries 54000 kN: 100000 kN is beyond it at any depth. Both
  // pivots exist, so nothing is logged; the search beeps and is not usable.
  bool ok = true;
  determina_xm(s, l, 0.0, 1.0 / 1620, 0.3, -100000.0, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(pitidos(), 1);
  EXPECT_EQ(log_actual(), "");
  EXPECT_EQ(log_usuario(), "");

  // The reinforced rectangle at kappa = 1: with the concrete's top at -0.0035 the bottom bars
  // are far past 0.01, and with the bars at 0.01 the concrete is far past -0.0035. Neither pivot
  // exists; the range search logs to the program folder, the axial search to the current one.
  seccion r = rectangulo_doble(l);
  Rango g = rango(r, l, 1.0, 0.0);
  EXPECT_FALSE(g.bc);
  EXPECT_FALSE(g.bt);
  const std::string xmax =
      "xmax_xmin: No se encuentra soluci\xF3n para xmax\r\n curv*1000=1000.000000 alfa = 0.000\r\n";
  EXPECT_EQ(log_usuario(), xmax);
  determina_xm(r, l, 0.0, 1.0, 0.25, -12.3456, ok);
  EXPECT_EQ(log_actual(),
            "Determina xm: No se encuentra soluci\xF3n para xmin\r\n"
            "N = -12.346 curv*1000=1000.000\r\n");
  EXPECT_EQ(log_usuario(), xmax + xmax);

  // An empty section has no pivot either (and is no range error).
  seccion vacia;
  g = rango(vacia, l, 0.01, 0.25);
  EXPECT_FALSE(g.bc || g.bt);
  EXPECT_EQ(log_usuario(), xmax + xmax +
                               "xmax_xmin: No se encuentra soluci\xF3n para xmax\r\n"
                               " curv*1000=10.000000 alfa = 0.250\r\n");
  // The program folder, which an install may keep read-only, is not written.
  EXPECT_TRUE(std::filesystem::is_empty(host("PROG")));
}

TEST_F(EjeNeutro, SinCarpetaDePrograma) {
  // Without a program folder nor a user's folder the range search logs beside the current one,
  // not at the root; the program folder is never written.
  CarpetaPrograma.clear();
  CarpetaUsuario.clear();
  seccion vacia;
  ecuaciones l;
  rango(vacia, l, 0.01, 0.0);
  EXPECT_EQ(log_actual(),
            "xmax_xmin: No se encuentra soluci\xF3n para xmax\r\n"
            " curv*1000=10.000000 alfa = 0.000\r\n");
}

}  // namespace
