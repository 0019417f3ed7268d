// Weld stresses and seam checks against hand calculations (EN 1993-1-8 4.5.3.2).

#include "section/tensiones_soldadura.hpp"
#include "section/tests/ayuda_soldaduras.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// One symmetric web seam at 90 degrees (gap 8, L 200, a 5) from z = -100 to 100, and two seams
// along y (L 150, a 6) at z = -100 and z = 100. A = 3800 mm2, zg = 0,
// Iz = 2 x 5 x 200^3 / 12 + 2 x 900 x 100^2 mm4, zmin = -100, zmax = 100.
TSoldaduraFr grupo_i_tensiones() {
  TSoldaduraFr s;
  s.NumCordones = 3;
  s.Dimensiona();
  s.z0[0] = -100; s.Simetria[0] = true; s.e[0] = 8; s.alpha[0] = 90; s.L[0] = 200; s.a[0] = 5;
  s.z0[1] = -100; s.L[1] = 150; s.a[1] = 6;
  s.z0[2] = 100; s.L[2] = 150; s.a[2] = 6;
  s.CalculaGeometria();
  s.CalculaInerciaZ();
  s.CalculaWzSup();  // stores the extremes
  return s;
}

constexpr double kArea = 3800.0;
constexpr double kInercia = 2 * 5 * 200.0 * 200 * 200 / 12 + 2 * 900 * 100.0 * 100;

// Two symmetric flange seams along x (L 150, a 5, gap 100) at zTF = -100 and zBF = 100.
TSoldaduraLat grupo_alas() {
  TSoldaduraLat l = prueba_soldaduras::grupo_alas(5);
  l.CalculaArea();
  return l;
}

}  // namespace

TEST(TensionesSoldadura, TensionNormalDentroYFueraDelGrupo) {
  TSoldaduraFr s = grupo_i_tensiones();
  const double N = 100, M = 20;
  EXPECT_NEAR(s.TensionNormal(N, M, 0), 1000 * N / kArea, 1e-9);
  EXPECT_NEAR(s.TensionNormal(N, M, 100), 1000 * N / kArea + 1e6 * M * 100 / kInercia, 1e-9);
  EXPECT_NEAR(s.TensionNormal(N, M, -100), 1000 * N / kArea - 1e6 * M * 100 / kInercia, 1e-9);
  EXPECT_EQ(s.TensionNormal(N, M, 100.0001), 0);
  EXPECT_EQ(s.TensionNormal(N, M, -100.0001), 0);
}

// The shear force of a frontal group goes to the seams with extent along z, in proportion to it,
// a mirror copy counted as a seam: tau_i = V |zf_i - z0_i| / (sum_j k_j |zf_j - z0_j| L_i a_i).
// The shares tau L a of all seams, copies included, add up to V.
TEST(TensionesSoldadura, RepartoDelCortantePorLongitudesProyectadasEnZ) {
  const double V = 100;
  // The I group: the web seams (2 x 200 x 5 mm2 of throat) take all of V, 50 MPa each, and the
  // seams along y none (weighted by their throats they would have taken 12/212 of it, unchecked).
  TSoldaduraFr s = grupo_i_tensiones();
  EXPECT_NEAR(s.SumaLongitudesProyectadas(), 400, 1e-9);
  EXPECT_NEAR(s.TensionCordon(0, V), 1000 * V / (2 * 200 * 5.0), 1e-9);
  EXPECT_NEAR(s.TensionCordon(0, V), 50.0, 1e-9);
  EXPECT_EQ(s.TensionCordon(1, V), 0);
  EXPECT_EQ(s.TensionCordon(2, V), 0);

  // Seams along z of different throats and lengths, with and without copy: a symmetric seam
  // (L 200, a 5), one on the axis (L 200, a 5) and one of L 100, a 4. Projected lengths
  // 2 x 200 + 200 + 100 = 700: V 200/700 on each of the first three, V 100/700 on the last.
  TSoldaduraFr m;
  m.NumCordones = 3;
  m.Dimensiona();
  const double L[] = {200, 200, 100}, a[] = {5, 5, 4};
  for (int i = 0; i < 3; ++i) {
    m.z0[i] = -100;
    m.alpha[i] = 90;
    m.L[i] = L[i];
    m.a[i] = a[i];
  }
  m.Simetria[0] = true;
  m.e[0] = 100;
  m.CalculaGeometria();
  const double esperado[] = {1000 * V * 200 / 700 / (200 * 5), 1000 * V * 200 / 700 / (200 * 5),
                             1000 * V * 100 / 700 / (100 * 4)};
  double suma = 0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(m.TensionCordon(i, V), esperado[i], 1e-9) << i;
    suma += (m.Simetria[i] ? 2 : 1) * m.TensionCordon(i, V) * L[i] * a[i] / 1000;
  }
  EXPECT_NEAR(suma, V, 1e-9);
  EXPECT_NEAR(m.TensionCordon(0, V), 28.57, 0.005);

  // A group whose seams all run along y cannot carry V: the stress is infinite and the seam
  // fails; without load it is 0.
  TSoldaduraFr y = grupo_i_tensiones();
  y.alpha[0] = 0;
  y.CalculaGeometria();
  y.CalculaInerciaZ();
  y.CalculaWzSup();
  EXPECT_TRUE(std::isinf(y.TensionCordon(1, V)));
  EXPECT_EQ(y.TensionCordon(1, 0), 0);
  double pos = 0, sp = 0, tp = 0, tpar = 0;
  EXPECT_TRUE(std::isinf(y.CompruebaCordon(2, 0, 0, V, -100, -100, pos, sp, tp, tpar)));
}

// The shear force on a lateral group by the elastic vector method, worked by hand: a force through
// the centroid stresses every throat alike, tau = V / A along z, whatever the seam's direction.
// Two symmetric top-flange seams along x (L 150, a 5, gap 100), a bottom-flange seam at 30 degrees
// (L 60, a 3), one across the bottom flange at 90 degrees (L 80, a 4) and a web seam at 60 degrees
// (L 100, a 4): A = 2 x 750 + 180 + 320 + 400 = 2400 mm2, V = 48 kN, tau = 20 MPa on each.
// On a flange V is normal to the plate: split on the throat, sigma_perp = -+tau_perp = tau / sqrt 2,
// tau_par 0, equivalent sqrt 2 tau = 28.28 MPa. On the web seam, along it tau sin 60 = 17.32 and
// across it tau cos 60 = 10 (sigma_perp = tau_perp = 10 / sqrt 2): sqrt(50 + 3 (50 + 300)) = 33.17.
// Weighted by a |cos gamma| the seam across the flange took nothing and the slanted one less.
TEST(TensionesSoldadura, ElCortanteLateralEsElDelMetodoVectorial) {
  TSoldaduraLat l = prueba_soldaduras::grupo_alas(5);
  l.NumCordones = 4;
  l.Dimensiona();
  l.Situacion[1] = u'I'; l.Simetria[1] = false; l.x0[1] = 10; l.alpha[1] = 30; l.L[1] = 60;
  l.a[1] = 3; l.e[1] = 0;
  l.Situacion[2] = u'I'; l.x0[2] = 100; l.alpha[2] = 90; l.L[2] = 80; l.a[2] = 4;
  l.Situacion[3] = u'W'; l.x0[3] = 150; l.z0[3] = -80; l.alpha[3] = 60; l.L[3] = 100;
  l.a[3] = 4;
  l.CalculaGeometria();
  l.CalculaArea();
  ASSERT_NEAR(l.Area, 2400, 1e-9);
  const double V = 48, tau = 20;
  const double flanco = std::sqrt(2.0) * tau;
  const double alma = std::sqrt(50.0 + 3 * (50.0 + 300.0));
  EXPECT_NEAR(flanco, 28.28, 0.005);
  EXPECT_NEAR(alma, 33.17, 0.005);
  const double esperado[] = {flanco, flanco, flanco, alma};
  double suma = 0;  // kN
  for (int i = 0; i < l.NumCordones; ++i) {
    EXPECT_NEAR(l.TensionCordon(i, V), tau, 1e-9) << i;
    suma += (l.Simetria[i] ? 2 : 1) * l.TensionCordon(i, V) * l.L[i] * l.a[i] / 1000;
    double pos = 0, sp = 0, tp = 0, tpar = 0;
    EXPECT_NEAR(l.CompruebaCordon(i, 0, 0, V, pos, sp, tp, tpar), esperado[i], 1e-9) << i;
    if (i < 3) {
      EXPECT_NEAR(std::fabs(sp), tau / std::sqrt(2.0), 1e-9) << i;
      EXPECT_NEAR(sp, -tp, 1e-9) << i;
      EXPECT_NEAR(tpar, 0, 1e-9) << i;
    } else {
      EXPECT_NEAR(std::fabs(tpar), tau * std::sin(60 * std::numbers::pi / 180), 1e-9);
      EXPECT_NEAR(std::fabs(sp), 10 / std::sqrt(2.0), 1e-9);
    }
  }
  EXPECT_NEAR(suma, V, 1e-9);
  // With the signs of V: -V gives -tau; a group without throat cannot carry it.
  EXPECT_NEAR(l.TensionCordon(2, -V), -tau, 1e-9);
  for (int i = 0; i < l.NumCordones; ++i) l.a[i] = 0;
  EXPECT_TRUE(std::isinf(l.TensionCordon(0, V)));
  EXPECT_EQ(l.TensionCordon(0, 0), 0);
}

// The web seam of the I group under N = 100 kN, M = 20 kN m, V = 100 kN, worked by hand:
// sigma(z) = 1000 N / A + 1e6 M z / Iz is largest at the bottom end z = 100; with the plate at 90
// degrees sigma_perp = tau_perp = sigma / sqrt 2, and the seam along z takes the shear as tau_par.
TEST(TensionesSoldadura, CordonFrontalBajoCargaConocida) {
  TSoldaduraFr s = grupo_i_tensiones();
  const double N = 100, M = 20, V = 100;
  const double sigma = 1000 * N / kArea + 1e6 * M * 100 / kInercia;
  const double tau = 1000 * V / (2 * 200 * 5.0);
  const double sp = sigma / std::sqrt(2.0);
  const double equivalente = std::sqrt(sp * sp + 3 * (sp * sp + tau * tau));

  double pos = -1, sigma_perp = -1, tau_perp = -1, tau_par = -1;
  const double r = s.CompruebaCordon(1, N, M, V, s.z0[0], s.zf[0], pos, sigma_perp, tau_perp,
                                     tau_par);
  EXPECT_NEAR(r, equivalente, 1e-9);
  EXPECT_NEAR(pos, 100, 1e-9);
  EXPECT_NEAR(sigma_perp, sp, 1e-9);
  EXPECT_NEAR(tau_perp, sp, 1e-9);
  EXPECT_NEAR(tau_par, tau, 1e-9);

  // A negative moment peaks at the start of the seam, which is checked too.
  const double r2 = s.CompruebaCordon(1, N, -M, V, s.z0[0], s.zf[0], pos, sigma_perp, tau_perp,
                                      tau_par);
  EXPECT_NEAR(r2, equivalente, 1e-9);
  EXPECT_NEAR(pos, -100, 1e-9);

  // A seam along y (ordinates within 0.01) is evaluated once, at its start; at 0 degrees it
  // carries no tau_par.
  const double r3 = s.CompruebaCordon(2, N, M, V, -100, -99.995, pos, sigma_perp, tau_perp,
                                      tau_par);
  const double sp3 = (1000 * N / kArea - 1e6 * M * 100 / kInercia) / std::sqrt(2.0);
  EXPECT_NEAR(pos, -100, 1e-12);
  EXPECT_NEAR(sigma_perp, sp3, 1e-9);
  EXPECT_NEAR(tau_par, 0, 1e-9);
  EXPECT_NEAR(r3, 2 * std::fabs(sp3), 1e-9);

  // No load: 0, and the outputs stay as the caller set them.
  pos = sigma_perp = tau_perp = tau_par = 7;
  EXPECT_EQ(s.CompruebaCordon(1, 0, 0, 0, -100, 100, pos, sigma_perp, tau_perp, tau_par), 0);
  EXPECT_EQ(pos, 7); EXPECT_EQ(sigma_perp, 7); EXPECT_EQ(tau_perp, 7); EXPECT_EQ(tau_par, 7);
}

TEST(TensionesSoldadura, DescomposicionYTensionDeComparacion) {
  TSoldaduraFr s;
  double sp = 0, tp = 0, tpar = 0;
  s.DescomponeTensiones(100, 40, 90, 90, sp, tp, tpar);
  EXPECT_NEAR(sp, 100 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(tp, 100 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(tpar, 40, 1e-9);
  EXPECT_NEAR(s.TensionComparacion(30, 40, 0), std::sqrt(900 + 3 * 1600), 1e-12);
  EXPECT_NEAR(s.TensionComparacion(0, 0, 10), std::sqrt(300.0), 1e-12);
}

TEST(TensionesSoldadura, BetaWPorAcero) {
  const struct {
    double fy, beta;
  } casos[] = {{200, 0.8},  {235, 0.8}, {275, 0.85}, {315, 0.875}, {355, 0.9},
               {390, 0.9 + 0.1 * 35 / 65}, {420, 1.0}, {460, 1.0},  {500, 1.0}};
  for (const auto& c : casos) EXPECT_NEAR(calcula_beta_w_soldadura(c.fy), c.beta, 1e-12) << c.fy;
}

// EN 1993-1-8 4.5.3.2(6): both conditions, equality passing.
TEST(TensionesSoldadura, VeredictoEnLaIgualdad) {
  const double fu = 360, gamma = 1.25;
  const double beta = calcula_beta_w_soldadura(235);
  const double fvw = calcula_resistencia_soldadura(fu, beta, gamma);
  EXPECT_NEAR(fvw, 360 / (0.8 * 1.25), 1e-9);
  const double limite_sp = 0.9 * fu / gamma;
  const double arriba = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(cumple_cordon(fvw, 0, fu, beta, gamma));
  EXPECT_FALSE(cumple_cordon(std::nextafter(fvw, arriba), 0, fu, beta, gamma));
  EXPECT_TRUE(cumple_cordon(-fvw, 0, fu, beta, gamma));
  EXPECT_TRUE(cumple_cordon(limite_sp, limite_sp, fu, beta, gamma));
  EXPECT_TRUE(cumple_cordon(limite_sp, -limite_sp, fu, beta, gamma));
  // sigma_perp above 0.9 fu / gamma_M2 fails even with the equivalent stress within fvw.
  EXPECT_FALSE(cumple_cordon(limite_sp + 1, std::nextafter(limite_sp, arriba), fu, beta, gamma));

  // The hand-worked seam against S235: fails at 4 times the loads, passes as it is.
  TSoldaduraFr s = grupo_i_tensiones();
  double pos = 0, sp = 0, tp = 0, tpar = 0;
  const double r = s.CompruebaCordon(1, 100, 20, 100, -100, 100, pos, sp, tp, tpar);
  EXPECT_TRUE(cumple_cordon(r, sp, fu, beta, gamma));
  const double r4 = s.CompruebaCordon(1, 400, 80, 400, -100, 100, pos, sp, tp, tpar);
  EXPECT_FALSE(cumple_cordon(r4, sp, fu, beta, gamma));
}

TEST(TensionesSoldadura, GrupoSinAreaNoCumpleBajoCarga) {
  TSoldaduraFr s;
  s.NumCordones = 1;
  s.Dimensiona();
  s.alpha[0] = 90;
  s.L[0] = 100;  // throat 0
  s.CalculaGeometria();
  s.CalculaInerciaZ();
  s.CalculaWzSup();
  double pos = 0, sp = 0, tp = 0, tpar = 0;
  const double r = s.CompruebaCordon(1, 10, 0, 10, s.z0[0], s.zf[0], pos, sp, tp, tpar);
  EXPECT_TRUE(std::isinf(r));
  EXPECT_FALSE(cumple_cordon(r, sp, 360, 0.8, 1.25));
  EXPECT_EQ(s.CompruebaCordon(1, 0, 0, 0, s.z0[0], s.zf[0], pos, sp, tp, tpar), 0);
}

TEST(TensionesSoldadura, CordonLateralDeAlaAxilYMomento) {
  TSoldaduraLat l = grupo_alas();
  // N = 300 kN over A = 3000 mm2 runs along the seams: tau_par = 100 MPa.
  double pos = 0, sp = -1, tp = -1, tpar = -1;
  double r = l.CompruebaCordon(0, 300, 0, 0, pos, sp, tp, tpar);
  EXPECT_NEAR(r, std::sqrt(3.0) * 100, 1e-9);
  EXPECT_NEAR(sp, 0, 1e-9);
  EXPECT_NEAR(tpar, 100, 1e-9);
  EXPECT_NEAR(pos, -100, 1e-9);

  // The moment M = 10 kN m as a torsion of the group about its centroid (x 75, z 0):
  // Ip = 3000 x 100^2 + 4 x 5 x 150^3 / 12. The lever's z component (100 mm) drives the stress along
  // the seam; its x component (up to 75 mm at the seam's ends) drives it along z, normal to the flange.
  const double ip = 3000 * 100.0 * 100 + 4 * 5 * 150.0 * 150 * 150 / 12;
  const double tau_m = 1e6 * 10 * 100 / ip;
  const double tau_normal = 1e6 * 10 * 75 / ip;
  double c1 = 0, c2 = 0, c3 = 0;
  l.TensionesEnPunto(0, 0.5, 10, c1, c2, c3);
  EXPECT_NEAR(c1, 0, 1e-9);
  EXPECT_NEAR(c2, 0, 1e-9);
  EXPECT_NEAR(c3, -tau_m, 1e-9);  // the top flange (z < zg) pushed towards -x
  l.TensionesEnPunto(1, 0.5, 10, c1, c2, c3);
  EXPECT_NEAR(c3, tau_m, 1e-9);
  l.TensionesEnPunto(1, 1.0, 10, c1, c2, c3);
  EXPECT_NEAR(std::fabs(c2), tau_normal, 1e-9);
  // At the ends: tau_par from the z lever and the normal stress split on the throat.
  r = l.CompruebaCordon(1, 0, 10, 0, pos, sp, tp, tpar);
  EXPECT_NEAR(r, std::sqrt(2 * tau_normal * tau_normal + 3 * tau_m * tau_m), 1e-9);
  EXPECT_NEAR(std::fabs(sp), tau_normal / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(std::fabs(tp), tau_normal / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(pos, 100, 1e-9);
}

// Two web seams along x (L 100, a 4, from x = 100 to 0) at z = -50 and 50: A = 800, xg = 50,
// zg = 0, Ip = 2 x 400 x 50^2 + 2 x 4 x 100^3 / 12. At the seam's ends the lever (50, 0, -50) makes
// 45 degrees with the seam; in its middle it is perpendicular to it.
TEST(TensionesSoldadura, CordonLateralDeAlmaBajoMomento) {
  TSoldaduraLat l;
  l.NumCordones = 2;
  l.Dimensiona();
  for (int i = 0; i < 2; ++i) {
    l.Situacion[i] = u'W';
    l.x0[i] = 100; l.z0[i] = i == 0 ? -50 : 50; l.L[i] = 100; l.a[i] = 4;
  }
  l.CalculaGeometria();
  l.CalculaArea();
  const double ip = 2 * 400 * 50.0 * 50 + 2 * 4 * 100.0 * 100 * 100 / 12;
  const double comp = 1e6 * 1 * 50 / ip;  // each component of the lever, 50 mm
  double c1 = 0, c2 = 0, c3 = 0;
  // At the start (x 100, z -50): the stress (r_z, -r_x) M / Ip = (-50, -50) M / Ip.
  l.TensionesEnPunto(0, 0, 1, c1, c2, c3);
  EXPECT_NEAR(std::fabs(c1), comp, 1e-9);
  EXPECT_NEAR(c2, 0, 1e-9);
  EXPECT_NEAR(c3, -comp, 1e-9);
  l.TensionesEnPunto(0, 0.5, 1, c1, c2, c3);
  EXPECT_NEAR(c1, 0, 1e-9);
  EXPECT_NEAR(c3, -comp, 1e-9);

  double pos = 0, sp = 0, tp = 0, tpar = 0;
  const double r = l.CompruebaCordon(0, 0, 1, 0, pos, sp, tp, tpar);
  const double s = comp / std::sqrt(2.0);
  EXPECT_NEAR(r, std::sqrt(s * s + 3 * (s * s + comp * comp)), 1e-9);
  EXPECT_NEAR(std::fabs(sp), s, 1e-9);
  EXPECT_NEAR(sp, tp, 1e-12);
  EXPECT_NEAR(std::fabs(tpar), comp, 1e-9);
  EXPECT_NEAR(pos, -50, 1e-9);
}

namespace {

// A lateral group of web seams, all a = 6: two along x at z = -100 and z = 100 (L 120, from
// x = 120 to 0) and one along z at x = 120 (L 200, from z = -100 to 100): a bracket welded on
// three sides.
TSoldaduraLat grupo_mensula() {
  TSoldaduraLat l;
  l.NumCordones = 3;
  l.Dimensiona();
  const double z0[] = {-100, 100, -100}, beta[] = {0, 0, 90}, L[] = {120, 120, 200};
  for (int i = 0; i < 3; ++i) {
    l.Situacion[i] = u'W';
    l.x0[i] = 120;
    l.z0[i] = z0[i];
    l.alpha[i] = beta[i];
    l.L[i] = L[i];
    l.a[i] = 6;
  }
  l.CalculaGeometria();
  l.CalculaArea();
  return l;
}

// The same group for the elastic vector method worked here: each seam by its ends (x, z), length
// and throat.
struct CordonPlano {
  double xi, zi, xf, zf, L, a;
};
const CordonPlano kMensula[] = {
    {120, -100, 0, -100, 120, 6}, {120, 100, 0, 100, 120, 6}, {120, -100, 120, 100, 200, 6}};

// The largest equivalent stress along seam `i` of kMensula by the elastic vector method: at every
// point the stress vector is N / A along x, the seam's share of V along z and M r / Ip
// perpendicular to the lever r from the centroid; its component along the seam is tau_par, the
// rest (in the plane) is split as sigma_perp = tau_perp = p / sqrt 2 on the throat. V stresses
// every throat alike, V / A along z. Samples every 1/1000.
double von_mises_vectorial(int i, double N, double M, double V) {
  double A = 0, Sx = 0, Sz = 0;
  for (const CordonPlano& c : kMensula) {
    A += c.L * c.a;
    Sx += c.L * c.a * (c.xi + c.xf) / 2;
    Sz += c.L * c.a * (c.zi + c.zf) / 2;
  }
  const double xg = Sx / A, zg = Sz / A;
  double Ip = 0;
  for (const CordonPlano& c : kMensula) {
    const double dx = c.xf - c.xi, dz = c.zf - c.zi;
    const double mx = (c.xi + c.xf) / 2 - xg, mz = (c.zi + c.zf) / 2 - zg;
    Ip += c.a * c.L * (mx * mx + mz * mz) + c.a * c.L * (dx * dx + dz * dz) / 12;
  }
  const CordonPlano& c = kMensula[i];
  const double tau_v = 1000 * V / A;
  const double ux = (c.xf - c.xi) / c.L, uz = (c.zf - c.zi) / c.L;
  double maximo = 0;
  for (int k = 0; k <= 1000; ++k) {
    const double x = c.xi + k * (c.xf - c.xi) / 1000, z = c.zi + k * (c.zf - c.zi) / 1000;
    const double sx = 1000 * N / A + 1e6 * M * (z - zg) / Ip;
    const double sz = tau_v - 1e6 * M * (x - xg) / Ip;
    const double par = sx * ux + sz * uz;
    const double perp = -sx * uz + sz * ux;
    maximo = std::max(maximo, std::sqrt(2 * perp * perp + 3 * par * par));
  }
  return maximo;
}

}  // namespace

// The bracket under a compression N = -150 kN with M = 20 kN m: A = 2640 mm2, xg = 87.27 mm,
// Ip = 22.48e6 mm4. The moment's stress along the horizontal seams is M 100 / Ip = 88.95 MPa,
// opposite on the two seams; on the top seam it adds to N / A = 56.82 MPa (145.77) and across it
// the lever's x component gives M xg / Ip = 77.63 MPa at its free end: sqrt(2 x 77.63^2 + 3 x
// 145.77^2) = 275.3 MPa. The vertical seam's top end takes 145.77 across and M (120 - xg) / Ip =
// 29.11 along: 212.2 MPa. The other seam and the other actions, alone and together, against the
// same method.
TEST(TensionesSoldadura, GrupoLateralBajoAxilYMomentoPorElMetodoVectorial) {
  TSoldaduraLat l = grupo_mensula();
  const double A = 2640, xg = (2 * 720 * 60 + 1200 * 120.0) / A;
  const double Ip = 2 * 6 * 120.0 * 120 * 120 / 12 + 2 * 720 * (60 - xg) * (60 - xg) +
                    1200 * (120 - xg) * (120 - xg) + 2 * 720 * 100.0 * 100 +
                    6 * 200.0 * 200 * 200 / 12;
  const double N = -150, M = 20;
  const double a_lo_largo = 1000 * 150 / A + 1e6 * M * 100 / Ip;
  const double a_traves = 1e6 * M * xg / Ip;
  const double peor = std::sqrt(2 * a_traves * a_traves + 3 * a_lo_largo * a_lo_largo);
  const double vertical_fin = 1e6 * M * (120 - xg) / Ip;
  const double vertical = std::sqrt(2 * a_lo_largo * a_lo_largo + 3 * vertical_fin * vertical_fin);
  EXPECT_NEAR(peor, 275.3, 0.05);
  EXPECT_NEAR(vertical, 212.2, 0.05);

  double pos = 0, sp = 0, tp = 0, tpar = 0;
  EXPECT_NEAR(l.CompruebaCordon(0, N, M, 0, pos, sp, tp, tpar), peor, 1e-9);
  EXPECT_NEAR(std::fabs(tpar), a_lo_largo, 1e-9);
  EXPECT_NEAR(std::fabs(sp), a_traves / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(l.CompruebaCordon(2, N, M, 0, pos, sp, tp, tpar), vertical, 1e-9);
  EXPECT_NEAR(pos, -100, 1e-9);  // the top end, sampled with the bottom one
  EXPECT_NEAR(std::fabs(sp), a_lo_largo / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(std::fabs(tpar), vertical_fin, 1e-9);

  // Moment alone, shear alone, both, and with forces of both signs.
  const struct {
    double N, M, V;
  } casos[] = {{-150, 20, 0}, {0, 20, 0},    {0, 0, 100},    {0, 20, 100},
               {150, -20, 100}, {-150, 20, -60}, {80, 0, 0}, {-150, -20, 100}};
  for (const auto& c : casos)
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(l.CompruebaCordon(i, c.N, c.M, c.V, pos, sp, tp, tpar),
                  von_mises_vectorial(i, c.N, c.M, c.V), 1e-6)
          << "N " << c.N << " M " << c.M << " V " << c.V << " cordón " << i;
}

// A moment alone is carried whole by every group, flange seams with their full lever: the
// stress is perpendicular to the lever and of magnitude M |r| / Ip, so the integral of |r| |tau|
// over the throats (a mirror copy counted) gives back M. Flange seams along x on both flanges,
// one of them slanted, and a web seam; Simpson's rule is exact for |r|^2 along a straight seam.
TEST(TensionesSoldadura, ElMomentoSeRepartePorElGrupoEntero) {
  TSoldaduraLat l = prueba_soldaduras::grupo_alas(5);
  l.NumCordones = 4;
  l.Dimensiona();
  l.Situacion[2] = u'W'; l.x0[2] = 150; l.z0[2] = -80; l.alpha[2] = 90; l.L[2] = 160; l.a[2] = 4;
  l.Situacion[3] = u'S'; l.x0[3] = 20; l.alpha[3] = 30; l.L[3] = 60; l.a[3] = 3;
  l.CalculaGeometria();
  l.CalculaArea();
  l.CalculaInerciaX();
  l.CalculaInerciaZ();
  const double M = 12;
  double momento = 0;  // N mm
  for (int i = 0; i < l.NumCordones; ++i) {
    const int n = 100;
    double suma = 0;
    for (int k = 0; k <= n; ++k) {
      const double t = static_cast<double>(k) / n;
      double c1 = 0, c2 = 0, c3 = 0;
      l.TensionesEnPunto(i, t, M, c1, c2, c3);
      const double rx = l.x0[i] + t * (l.xf[i] - l.x0[i]) - l.xg;
      const double rz = l.z0[i] + t * (l.zf[i] - l.z0[i]) - l.zg;
      const double r = std::hypot(rx, rz);
      const double tau = std::sqrt(c1 * c1 + c2 * c2 + c3 * c3);
      EXPECT_NEAR(tau, 1e6 * M * r / (l.InerciaX + l.InerciaZ), 1e-9) << i << " " << t;
      suma += (k == 0 || k == n ? 1 : k % 2 ? 4 : 2) * r * tau;
    }
    momento += (l.Simetria[i] ? 2 : 1) * l.a[i] * l.L[i] * suma / (3 * 100);
  }
  EXPECT_NEAR(momento, M * 1e6, 1e-6 * M * 1e6);
}
