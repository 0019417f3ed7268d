// Stress resultants of a strain plane, checked against closed forms worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "section/materiales.hpp"
#include "section/plano_deformacion.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

using Puntos = std::vector<std::pair<double, double>>;

using prueba_seccion::anade_parte;
using prueba_seccion::anade_rectangulo;

void fija_ley(ecuaciones& l, int n, const Puntos& compresion, const Puntos& traccion) {
  ecuacion_constitutiva& ley = l[n];
  ley.num_puntos_compresion = static_cast<int>(compresion.size());
  for (int i = 0; i < ley.num_puntos_compresion; ++i) {
    ley.deformaciones_compresion[i] = compresion[i].first;
    ley.tensiones_compresion[i] = compresion[i].second;
  }
  ley.num_puntos_traccion = static_cast<int>(traccion.size());
  for (int i = 0; i < ley.num_puntos_traccion; ++i) {
    ley.deformaciones_traccion[i] = traccion[i].first;
    ley.tensiones_traccion[i] = traccion[i].second;
  }
}

// Linear law of modulus e up to +-limite, cut into `tramos` equal segments per branch.
void fija_ley_lineal(ecuaciones& l, int n, double e, double limite, int tramos = 1) {
  Puntos c, t;
  for (int i = 0; i <= tramos; ++i) {
    const double d = limite * i / tramos;
    c.push_back({-d, -e * d});
    t.push_back({d, e * d});
  }
  fija_ley(l, n, c, t);
}

// Elastic-perfectly plastic law: yield strain ey, stress fy, cut at +-eu.
void fija_ley_plastica(ecuaciones& l, int n, double fy, double ey, double eu) {
  fija_ley(l, n, {{0, 0}, {-ey, -fy}, {-eu, -fy}}, {{0, 0}, {ey, fy}, {eu, fy}});
}

double area_barra(double d) { return std::numbers::pi * d * d / 4.0; }

struct EsfuerzosPlano {
  double n, m, mt;
};
EsfuerzosPlano integra(const seccion& s, const ecuaciones& l, double kappa, double x,
                  double alfa = 0.0) {
  EsfuerzosPlano e{calcula_axil_plano_deformacion(s, l, kappa, x, alfa),
              calcula_momento_plano_deformacion(s, l, kappa, x, alfa),
              calcula_momento_transversal_plano_deformacion(s, l, kappa, x, alfa)};
  double n2 = 0.0, m2 = 0.0;
  calcula_esfuerzos_plano_deformacion(s, l, kappa, x, alfa, n2, m2);
  EXPECT_EQ(n2, e.n);
  EXPECT_EQ(m2, e.m);
  return e;
}

void cerca_relativo(double esperado, double obtenido, double tolerancia) {
  EXPECT_NEAR(obtenido, esperado, tolerancia * std::max(1.0, std::fabs(esperado)))
      << "esperado " << esperado;
}

// ---------------------------------------------------------------------------------------------

// A steel rectangle 0.2 x 0.4 (z 0..0.4) of an elastic-plastic law fy = 355000, ey = 0.001.
// With the core |d| < c = ey/kappa elastic, N and M about the neutral axis at depth a are, by hand:
//   N = fy b (2a - h) ... with compression above: N = -fy b a + fy b (h - a),
//   M = fy b (a^2 + (h - a)^2) / 2 - fy b c^2 / 3.
TEST(PlanoDeformacion, RectanguloAceroPlastificado) {
  const double fy = 355000.0, ey = 0.001, b = 0.2, h = 0.4;
  ecuaciones l;
  fija_ley_plastica(l, 1, fy, ey, 0.1);
  seccion s;
  anade_rectangulo(s, 1, -0.1, 0.0, b, h);

  struct Caso {
    double kappa, a;
  } casos[] = {{0.4, 0.2}, {0.25, 0.3}, {-0.4, 0.2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    const double core = ey / std::fabs(c.kappa);
    const double sg = c.kappa > 0 ? 1.0 : -1.0;
    const double n = sg * (-fy * b * c.a + fy * b * (h - c.a));
    const double m = sg * (fy * b * (c.a * c.a + (h - c.a) * (h - c.a)) / 2.0 -
                           fy * b * core * core / 3.0);
    const EsfuerzosPlano e = integra(s, l, c.kappa, c.a);
    cerca_relativo(n, e.n, 1e-10);
    cerca_relativo(m, e.m, 1e-10);
    EXPECT_NEAR(e.mt, 0.0, 1e-8);
  }
  // Plastic moment: with a vanishing core M -> fy b h^2 / 4 = 2840.
  EXPECT_NEAR(integra(s, l, 0.4, 0.2).m, 2840.0, 0.2);

  // Squash load: a plane wholly beyond yield in compression (strains -0.012 .. -0.008) gives
  // -fy A, acting at the centroid, 1.0 m above the neutral axis.
  const EsfuerzosPlano e = integra(s, l, 0.01, 1.2);
  cerca_relativo(-fy * b * h, e.n, 1e-12);
  cerca_relativo(fy * b * h * 1.0, e.m, 1e-12);
  // The same from an imposed uniform strain with no curvature.
  s.partes[1].predef_eps = -0.01;
  cerca_relativo(-28400.0, integra(s, l, 0.0, 0.3).n, 1e-12);
}

// An elastic rectangle b x h (z 0.1..0.6): N = E kappa (zg - x) A, M = E kappa (I + A (zg - x)^2).
// A law cut into many segments gives the same, since every band is integrated exactly.
TEST(PlanoDeformacion, RectanguloElastico) {
  const double e_mod = 3e7, b = 0.3, h = 0.5, zg = 0.35, a = b * h, kappa = 0.002, x = 0.25;
  seccion s;
  anade_rectangulo(s, 1, -0.15, 0.1, b, h);
  const double n = e_mod * kappa * (zg - x) * a;
  const double m = e_mod * kappa * (b * h * h * h / 12.0 + a * (zg - x) * (zg - x));
  for (int tramos : {1, 7, 40}) {
    SCOPED_TRACE(tramos);
    ecuaciones l;
    fija_ley_lineal(l, 1, e_mod, 0.01, tramos);
    const EsfuerzosPlano r = integra(s, l, kappa, x);
    cerca_relativo(n, r.n, 1e-12);
    cerca_relativo(m, r.m, 1e-12);
    EXPECT_NEAR(r.mt, 0.0, 1e-8);
    // Negative curvature turns the signs of both.
    const EsfuerzosPlano r2 = integra(s, l, -kappa, x);
    cerca_relativo(-n, r2.n, 1e-12);
    cerca_relativo(-m, r2.m, 1e-12);
  }
  // Every fibre beyond the law's last point: nothing. No curvature, no imposed strain: nothing.
  ecuaciones l;
  fija_ley_lineal(l, 1, e_mod, 0.0001);
  const EsfuerzosPlano fuera = integra(s, l, 0.01, -1.0);
  EXPECT_EQ(fuera.n, 0.0);
  EXPECT_EQ(fuera.m, 0.0);
  const EsfuerzosPlano nulo = integra(s, l, 0.0, 0.3);
  EXPECT_EQ(nulo.n, 0.0);
  EXPECT_EQ(nulo.m, 0.0);
}

// A T outline (not convex) crossed by many band limits: flange 0.6 x 0.1 over a web 0.2 x 0.4.
// A = 0.14, Sz = 0.027, Izz about z = 0: 0.0002 + 0.2 (0.5^3 - 0.1^3) / 3.
TEST(PlanoDeformacion, ContornoNoConvexoElastico) {
  const double e_mod = 2e8, kappa = 0.01, x = 0.2;
  seccion s;
  anade_parte(s, u'X', 1,
              {{-0.3, 0.0},
               {-0.3, 0.1},
               {-0.1, 0.1},
               {-0.1, 0.5},
               {0.1, 0.5},
               {0.1, 0.1},
               {0.3, 0.1},
               {0.3, 0.0},
               {-0.3, 0.0}});
  ecuaciones l;
  fija_ley_lineal(l, 1, e_mod, 0.004, 20);  // a band limit every 0.02 m of depth
  const double a = 0.14, sz = 0.027, i0 = 0.0002 + 0.2 * (0.125 - 0.001) / 3.0;
  const EsfuerzosPlano r = integra(s, l, kappa, x);
  cerca_relativo(e_mod * kappa * (sz - x * a), r.n, 1e-12);
  cerca_relativo(e_mod * kappa * (i0 - 2.0 * x * sz + x * x * a), r.m, 1e-12);
  EXPECT_NEAR(r.mt, 0.0, 1e-6);
}

// An elastic rectangle under a plane at alfa = 30 degrees. With Y, Z from the centroid and
// d = z' - x cos(alfa) across, e = y' - x sin(alfa) along the neutral axis:
//   N = E k A d_g,  M = E k (A d_g^2 + Iyy s^2 + Izz c^2),  Mt = E k (A d_g e_g + s c (Izz - Iyy)),
// with Iyy = h b^3 / 12 and Izz = b h^3 / 12.
TEST(PlanoDeformacion, PlanoGirado) {
  const double e_mod = 3e7, b = 0.4, h = 0.6, yg = 0.1, zg = 0.4, kappa = 0.003, x = 0.3;
  const double alfa = std::numbers::pi / 6.0, c = std::cos(alfa), sn = std::sin(alfa);
  seccion s;
  anade_rectangulo(s, 1, yg - b / 2, zg - h / 2, b, h);
  ecuaciones l;
  fija_ley_lineal(l, 1, e_mod, 0.01, 9);
  const double a = b * h, iyy = h * b * b * b / 12.0, izz = b * h * h * h / 12.0;
  const double dg = -yg * sn + zg * c - x * c, eg = yg * c + zg * sn - x * sn;
  const EsfuerzosPlano r = integra(s, l, kappa, x, alfa);
  cerca_relativo(e_mod * kappa * a * dg, r.n, 1e-12);
  cerca_relativo(e_mod * kappa * (a * dg * dg + iyy * sn * sn + izz * c * c), r.m, 1e-12);
  cerca_relativo(e_mod * kappa * (a * dg * eg + sn * c * (izz - iyy)), r.mt, 1e-12);

  // The same plane on bars: each bar carries E k d A_bar, at its own levers.
  seccion barras;
  parte& p = anade_parte(barras, u'P', 1, {{-0.2, 0.1}, {0.3, 0.5}, {0.0, 0.7}});
  p.diametro = 0.025;
  double n = 0.0, m = 0.0, mt = 0.0;
  for (int i = 1; i <= 3; ++i) {
    const double d = -p.y[i] * sn + p.z[i] * c - x * c, t = p.y[i] * c + p.z[i] * sn - x * sn;
    const double f = e_mod * kappa * d * area_barra(0.025);
    n += f;
    m += f * d;
    mt += f * t;
  }
  const EsfuerzosPlano rb = integra(barras, l, kappa, x, alfa);
  cerca_relativo(n, rb.n, 1e-12);
  cerca_relativo(m, rb.m, 1e-12);
  cerca_relativo(mt, rb.mt, 1e-12);
}

// A reinforced-concrete rectangle 0.3 x 0.5, three bars of 20 mm at d = 0.45, concrete C30/37
// (parabola-rectangle, fcd = 20000) and B 500 (fyd = 434782.6), at the plane of a top fibre at
// -0.0035 with the neutral axis at 0.15 (kappa = 0.0035 / 0.15).
TEST(PlanoDeformacion, HormigonArmadoParabolaRectangulo) {
  TMateriales mat;
  mat.DefineHormigonParabolaRectangulo(1, "", 30.0, 1.5, 1.0);
  const double fyd = 500.0 / 1.15;
  mat.DefineAceroArmaduraB(2, "", 200000.0, fyd, 10.0, 1.15);
  const ecuaciones& l = mat.leyes;
  const double b = 0.3, x = 0.15, kappa = 0.0035 / x;
  seccion s;
  anade_rectangulo(s, 1, -0.15, 0.0, b, 0.5);
  parte& barras = anade_parte(s, u'P', 2, {{-0.1, 0.45}, {0.0, 0.45}, {0.1, 0.45}});
  barras.diametro = 0.02;

  // Bars at strain 0.007, beyond yield: T = 3 As fyd at lever 0.30.
  const double t = 3.0 * area_barra(0.02) * fyd * 1000.0;

  // Concrete by hand in the strain domain: with dA = b dz = b de / kappa over a rectangle,
  // C = b / kappa * int sigma de and its moment about the neutral axis b / kappa^2 *
  // int sigma e de, over the law's linear pieces from -0.0035 to 0.
  double c_exacta = 0.0, m_exacta = 0.0;
  const ecuacion_constitutiva& h = l[1];
  for (int i = 1; i < h.num_puntos_compresion; ++i) {
    const double e0 = h.deformaciones_compresion[i - 1], e1 = h.deformaciones_compresion[i];
    const double s0 = h.tensiones_compresion[i - 1], s1 = h.tensiones_compresion[i];
    const double de = e0 - e1;  // the integral runs from e1 up to e0
    c_exacta += (s0 + s1) / 2.0 * de;
    m_exacta += de / 6.0 * (s1 * (2.0 * e1 + e0) + s0 * (e1 + 2.0 * e0));
  }
  c_exacta *= b / kappa;
  m_exacta *= b / (kappa * kappa);

  // The textbook parabola-rectangle block: 17/21 b x fcd at 99/238 x from the top. The law's
  // chords fall short of the parabola by about 0.1 %.
  const double c_libro = -17.0 / 21.0 * b * x * 20000.0;
  const double m_libro = c_libro * (99.0 / 238.0 * x - x);
  EXPECT_NEAR(c_exacta / c_libro, 1.0, 0.002);
  EXPECT_NEAR(m_exacta / m_libro, 1.0, 0.002);

  const EsfuerzosPlano r = integra(s, l, kappa, x);
  cerca_relativo(c_exacta + t, r.n, 1e-10);
  cerca_relativo(m_exacta + t * 0.30, r.m, 1e-10);
  // About 186.7 kN m and -318.8 kN.
  EXPECT_NEAR(r.m, 186.7, 0.3);
  EXPECT_NEAR(r.n, -318.8, 0.8);
}

// Bars on band limits: a law with a kink at strain 0.25 (stress 100) and its last point at 0.5.
// With kappa = +-1 and x = 0 a bar's strain is +-z.
TEST(PlanoDeformacion, BarrasEnLimitesDeFranja) {
  ecuaciones l;
  fija_ley(l, 1, {{0, 0}, {-0.25, -100}, {-0.5, -100}}, {{0, 0}, {0.25, 100}, {0.5, 100}});
  const double ab = area_barra(0.1);
  struct Caso {
    const char* nombre;
    double z;
    double tension;  // with kappa = 1
  } casos[] = {
      {"en el quiebro", 0.25, 100.0},
      {"sobre el quiebro", 0.25 + 5e-6, 100.0},
      {"bajo el quiebro", 0.25 - 5e-6, 100.0 * (0.25 - 5e-6) / 0.25},
      {"en el cero", 0.0, 0.0},
      {"en el ultimo punto de traccion", 0.5, 100.0},
      {"en el ultimo punto de compresion", -0.5, -100.0},
      {"apenas pasado el ultimo punto", 0.5 + 5e-6, 100.0},
      {"pasado el ultimo punto", 0.5 + 1e-4, 0.0},
      {"pasado el ultimo punto de compresion", -0.5 - 1e-4, 0.0},
      {"en el quiebro de compresion", -0.25, -100.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    seccion s;
    anade_parte(s, u'P', 1, {{0.0, c.z}}).diametro = 0.1;
    for (double k : {1.0, -1.0}) {
      // With kappa = -1 the strain is -z: the mirror image.
      const EsfuerzosPlano e = integra(s, l, k, 0.0);
      EXPECT_NEAR(e.n, k * c.tension * ab, 1e-9) << "kappa " << k;
      EXPECT_NEAR(e.m, k * c.tension * ab * c.z, 1e-9) << "kappa " << k;
    }
  }
  // A bar marked absent (z = -1000) carries nothing.
  seccion s;
  anade_parte(s, u'P', 1, {{0.0, -1000.0}, {0.0, 0.1}}).diametro = 0.1;
  EXPECT_NEAR(integra(s, l, 1.0, 0.0).n, 40.0 * ab, 1e-9);
}

// A part under uniform strain (imposed strain, its curvature cancelled) takes the stress of its law
// at that strain over its whole area, acting at its own centroid.
TEST(PlanoDeformacion, ParteConDeformacionUniforme) {
  ecuaciones l;
  // Second segment from (-0.001, -200000) to (-0.003, -300000): at -0.002 the stress is -250000.
  fija_ley(l, 1, {{0, 0}, {-0.001, -200000}, {-0.003, -300000}}, {{0, 0}, {0.01, 1000}});
  const double sigma = -250000.0;

  seccion s;
  parte& r = anade_rectangulo(s, 1, -0.1, 0.4, 0.2, 0.2);  // centroid at z = 0.5, first point 0.4
  r.predef_eps = -0.002;
  const double a = 0.04;
  const EsfuerzosPlano e = integra(s, l, 0.0, 0.1);
  cerca_relativo(sigma * a, e.n, 1e-12);
  cerca_relativo(sigma * a * (0.5 - 0.1), e.m, 1e-12);  // lever from the centroid, not 0.4 - 0.1
  EXPECT_NEAR(e.mt, 0.0, 1e-8);

  // A rotated plane measures the lever across the neutral axis: z'_g - x cos(alfa).
  const double alfa = 0.3;
  const EsfuerzosPlano g = integra(s, l, 0.0, 0.1, alfa);
  cerca_relativo(sigma * a, g.n, 1e-12);
  cerca_relativo(sigma * a * (0.5 * std::cos(alfa) - 0.1 * std::cos(alfa)), g.m, 1e-12);
  cerca_relativo(sigma * a * (0.5 * std::sin(alfa) - 0.1 * std::sin(alfa)), g.mt, 1e-12);

  // Bars: their own centroid (z = 0.3 and 0.6, mean 0.45), whatever their order.
  seccion sb;
  parte& pb = anade_parte(sb, u'P', 1, {{0.0, 0.3}, {0.1, 0.6}});
  pb.diametro = 0.02;
  pb.predef_eps = -0.002;
  const double ab = 2.0 * area_barra(0.02);
  const EsfuerzosPlano eb = integra(sb, l, 0.0, 0.0);
  cerca_relativo(sigma * ab, eb.n, 1e-12);
  cerca_relativo(sigma * ab * 0.45, eb.m, 1e-12);

  // An imposed curvature that cancels the plane's: the strain is uniform but not the imposed one,
  // e + kappa (z - x) + k (z - ysup) = -0.0005 + 0.001 (z - 0.2) - 0.001 (z - 1.7) = 0.001.
  seccion sc;
  parte& pc = anade_rectangulo(sc, 1, -0.1, 0.4, 0.2, 0.2);
  pc.predef_eps = -0.0005;
  pc.predef_curv = -0.001;
  pc.ysup = 1.7;
  const EsfuerzosPlano ec = integra(sc, l, 0.001, 0.2);
  cerca_relativo(100.0 * a, ec.n, 1e-12);  // 1000 * 0.001 / 0.01
  cerca_relativo(100.0 * a * (0.5 - 0.2), ec.m, 1e-12);
  // Just off the cancellation the banded integration gives the same to first order.
  const EsfuerzosPlano cerca = integra(sc, l, 0.001 + 1e-9, 0.2);
  EXPECT_NEAR(cerca.n, ec.n, 1e-3);
  EXPECT_NEAR(cerca.m, ec.m, 1e-3);
}

// Imposed strain and curvature on a banded part: the strain kappa (z - x) + e + k (z - ysup) of an
// elastic part integrated by hand, for N, M and (same stresses) Mt of a rotated copy.
TEST(PlanoDeformacion, DeformacionImpuesta) {
  const double e_mod = 1e7, kappa = 0.004, x = 0.3, e0 = -0.0004, k = 0.002, ysup = 0.1;
  ecuaciones l;
  fija_ley_lineal(l, 1, e_mod, 0.05, 3);
  seccion s;
  parte& p = anade_rectangulo(s, 1, -0.2, 0.0, 0.4, 0.6);  // zg = 0.3, I = 0.4 0.6^3 / 12
  p.predef_eps = e0 / 2;
  p.def_adic_eps = e0 / 2;
  p.predef_curv = k / 2;
  p.def_adic_curv = k / 2;
  p.ysup = ysup;
  const double a = 0.24, zg = 0.3, i = 0.4 * 0.216 / 12.0;
  // sigma = E (kappa (z - x) + e0 + k (z - ysup)) = E ((kappa + k) (z - zg) + s_g).
  const double sg = kappa * (zg - x) + e0 + k * (zg - ysup);
  const double n = e_mod * a * sg;
  const double m = e_mod * ((kappa + k) * i + a * sg * (zg - x));
  const EsfuerzosPlano r = integra(s, l, kappa, x);
  cerca_relativo(n, r.n, 1e-12);
  cerca_relativo(m, r.m, 1e-12);
  // The stresses are symmetric about y = 0: no transverse moment (every imposed deformation
  // counted, as for N and M).
  EXPECT_NEAR(r.mt, 0.0, 1e-8);

  // Shifted sideways by 0.5 the resultant lies 0.5 off the plane of bending: Mt = 0.5 N.
  for (int j = 1; j <= p.num_puntos; ++j) p.y[j] += 0.5;
  cerca_relativo(0.5 * n, integra(s, l, kappa, x).mt, 1e-12);
}

// Inactive parts count for nothing; the caller's record and laws are left as they were; a law
// number outside 1..100 is a range error.
TEST(PlanoDeformacion, PartesInactivasYRegistroIntacto) {
  ecuaciones l;
  fija_ley_lineal(l, 1, 3e7, 0.01);
  seccion s;
  anade_rectangulo(s, 1, -0.15, 0.0, 0.3, 0.5);
  const EsfuerzosPlano base = integra(s, l, 0.002, 0.2, 0.1);
  anade_rectangulo(s, 1, -1.0, 0.0, 0.3, 0.5).inactiva = true;
  const seccion antes = s;
  const ecuaciones leyes_antes = l;
  const EsfuerzosPlano r = integra(s, l, 0.002, 0.2, 0.1);
  EXPECT_EQ(r.n, base.n);
  EXPECT_EQ(r.m, base.m);
  EXPECT_EQ(r.mt, base.mt);
  EXPECT_TRUE(s == antes);
  EXPECT_TRUE(l == leyes_antes);

  s.partes[1].ley = 101;
  EXPECT_THROW(calcula_axil_plano_deformacion(s, l, 0.002, 0.2, 0.0), ErrorRango);
}

// A slender flange (outstands of 200 mm beside a 20 mm gap, 10 mm thick, S355) under a plane that
// yields it wholly in compression is integrated over its effective outline: each outstand keeps
// 0.130109 m next to the gap, so N = -fy t (0.42 - 2 (0.2 - 0.130109)). The caller's outline stays.
TEST(PlanoDeformacion, ChapaEsbeltaEficaz) {
  const double fy = 355000.0;
  ecuaciones l;
  fija_ley_plastica(l, 1, fy, fy / 2.1e8, 0.05);
  l[1].resistencia = fy;
  l[1].modulo = 2.1e8;
  seccion s;
  parte& p = anade_rectangulo(s, 1, -0.21, 0.0, 0.42, 0.01);
  p.es_chapa = true;
  p.material = "S355";
  p.chapa_c1 = 0.2;
  p.chapa_eint1 = 0.02;
  p.chapa_c2 = 0.2;
  p.chapa_e1 = 0.01;
  p.chapa_bt = 0.42;
  const seccion antes = s;

  const double kappa = 1e-4, x = 100.0;  // strains about -0.01 over the plate
  const double ancho = 0.42 - 2.0 * (0.2 - 0.130109);
  const EsfuerzosPlano r = integra(s, l, kappa, x);
  EXPECT_NEAR(r.n, -fy * 0.01 * ancho, 0.05);
  EXPECT_TRUE(s == antes);

  // Compact, the whole plate carries fy.
  s.partes[1].chapa_compacta = true;
  cerca_relativo(-fy * 0.01 * 0.42, integra(s, l, kappa, x).n, 1e-12);
}

// A slender web 1.0 x 0.010 of S355 bent about its mid-depth (stress ratio -1) loses the strip
// 0.19778 .. 0.20333 m below its compressed edge. With an elastic law the gross web gives N = 0,
// so N = -E k (strip area) (strip centroid - x). A rotated plane gives what the section turned
// to meet it gives under the level plane (the plate sees the neutral axis where it really is).
TEST(PlanoDeformacion, AlmaEsbeltaYPlanoGirado) {
  const double e_mod = 2.1e8, kappa = 0.001, x = 0.5;
  ecuaciones l;
  fija_ley_lineal(l, 1, e_mod, 0.01);
  l[1].resistencia = 355000.0;
  l[1].modulo = e_mod;
  seccion s;
  parte& p = anade_rectangulo(s, 1, -0.005, 0.0, 0.01, 1.0);
  p.es_chapa = true;
  p.material = "S355";
  p.chapa_b1 = 1.0;
  p.chapa_e1 = 0.01;
  p.chapa_bt = 1.0;
  const double ancho = 0.20333 - 0.19778, centro = (0.20333 + 0.19778) / 2;
  const double n = -e_mod * kappa * ancho * 0.01 * (centro - x);
  EXPECT_NEAR(integra(s, l, kappa, x).n, n, 0.01 * n);

  const double alfa = 0.3;
  seccion girada = s;
  parte& g = girada.partes[1];
  gira_ejes_puntos(g.num_puntos, g.y, alfa, g.z);
  const EsfuerzosPlano r = integra(s, l, kappa, x, alfa);
  const EsfuerzosPlano rg = integra(girada, l, kappa, x * std::cos(alfa));
  EXPECT_GT(std::fabs(r.n), 0.1);
  cerca_relativo(rg.n, r.n, 1e-9);
  cerca_relativo(rg.m, r.m, 1e-9);
}

// Clipping an outline to a band keeps the part inside it, closed; bars outside are marked absent,
// a bar on a limit belonging to the band whose upper limit it lies on.
TEST(PlanoDeformacion, RecortaParteFranja) {
  TPuntosParte u{0.0}, v{0.0};
  const Puntos t = {{-0.3, 0.0}, {-0.3, 0.1}, {-0.1, 0.1}, {-0.1, 0.5}, {0.1, 0.5},
                    {0.1, 0.1},  {0.3, 0.1},  {0.3, 0.0},  {-0.3, 0.0}};
  int n = 0;
  for (const auto& [a, b] : t) {
    ++n;
    u[n] = a;
    v[n] = b;
  }
  recorta_parte_franja(u'X', n, u, v, 0.05, 0.3);
  EXPECT_EQ(u[n], u[1]);
  EXPECT_EQ(v[n], v[1]);
  // 0.6 x 0.05 of flange and 0.2 x 0.2 of web.
  EXPECT_NEAR(calcula_momento_parte(u'X', n, u, 0.0, v, 0, 0), 0.03 + 0.04, 1e-12);
  EXPECT_NEAR(calcula_momento_parte(u'X', n, u, 0.0, v, 0, 1),
              0.03 * 0.075 + 0.04 * 0.2, 1e-12);
  // A unit square wholly below the band.
  int vacio = 0;
  TPuntosParte u2{0.0}, v2{0.0};
  for (const auto& [a, b] : Puntos{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
    ++vacio;
    u2[vacio] = a;
    v2[vacio] = b;
  }
  recorta_parte_franja(u'X', vacio, u2, v2, 2.0, 3.0);
  EXPECT_EQ(vacio, 0);

  TPuntosParte bu{0.0}, bv{0.0};
  bv[1] = 0.1;
  bv[2] = 0.2;
  bv[3] = 0.2 + 5e-6;
  bv[4] = 0.35;
  int nb = 4;
  recorta_parte_franja(u'P', nb, bu, bv, 0.1, 0.2);
  EXPECT_EQ(nb, 4);
  EXPECT_EQ(bv[1], -1000.0);  // on the lower limit: the band below holds it
  EXPECT_EQ(bv[2], 0.2);
  EXPECT_EQ(bv[3], -1000.0);
  EXPECT_EQ(bv[4], -1000.0);
}

}  // namespace
