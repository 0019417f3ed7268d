// Bar loads: resultants, fixed-end load vectors against the closed forms of point, uniform and
// triangular loads (rigid, hinged and elastically joined ends), internal forces along a bar and the
// distribution of load-table rows onto the bars of a group.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "frame/barra.hpp"
#include "frame/estructura.hpp"

namespace {

#define EXPECT_REL(valor, esperado, rel) \
  EXPECT_NEAR((valor), (esperado), (rel) * std::max(1.0, std::fabs(esperado)))

// A load along local z (and optionally a moment about y) from a over c (c = 0: concentrated).
TCargaP carga_z(double a, double c, double q1, double q2) {
  TCargaP q;
  q.PosicionInicial = a;
  q.LongitudCargada = c;
  q.Qz1 = q1;
  q.Qz2 = q2;
  return q;
}

class PruebaCargasBarra : public ::testing::Test {
 protected:
  void SetUp() override {
    instala_servicio_avisos(nullptr);
    avisos_registrados().limpia();
  }
  const double E = 2.1e8, G = 2.1e8 / 2.6, L = 4.0;

  TBarra barra(double dx = 4.0, double dz = 0.0) const {
    TBarra b;
    b.Inicializa();
    b.NudoF.X = dx;
    b.NudoF.Z = dz;
    for (int k = 0; k < 3; ++k) {
      b.Area[k] = 0.012;
      b.InerciaY[k] = 2.3e-4;
      b.InerciaZ[k] = 4.1e-5;
      b.InerciaTorsion[k] = 7.0e-7;
    }
    b.E = E;
    b.G = G;
    return b;
  }
  static void carga(TBarra& b, const TCargaP& q) {
    b.Cargas.push_back(q);
    b.NumCargas = b.Cargas.longitud();
  }
  // Fixed-end vector of a bar with the given loads and end connections.
  static TMatriz equivalentes(TBarra b, double k4, double k10) {
    b.RigidezUniones[4] = k4;
    b.RigidezUniones[10] = k10;
    b.CalculaMatrizRigidez();
    b.CalculaCargasEquivalentes();
    return b.CargasEquivalentes;
  }
};

// ---------------------------------------------------------------------------------------------

// Totals and partial resultants of a trapezoidal load with a distributed moment, against the
// integrals of its intensities.
TEST_F(PruebaCargasBarra, ResultantesDeUnaCargaTrapecial) {
  TCargaP q = carga_z(0.5, 2.0, 1.0, 3.0);
  q.Qy1 = -2.0;
  q.Qy2 = 4.0;
  q.My1 = 0.7;
  q.My2 = -0.3;
  q.Mx1 = 1.1;
  q.Mx2 = 0.5;
  double rx, ry, rz, t, mya, mza;
  q.Resultantes(rx, ry, rz, t, mya, mza);
  // Fine midpoint integrals of the intensities.
  double iz = 0, iy = 0, mz = 0, my = 0, im = 0, ix = 0;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    const double x = (i + 0.5) * L / n, h = L / n;
    const TSeisReales v = q.IntensidadesEnX(x);
    iz += v[2] * h;
    iy += v[1] * h;
    mz += v[2] * x * h;
    my += v[1] * x * h;
    im += v[4] * h;
    ix += v[3] * h;
  }
  EXPECT_REL(rz, iz, 1e-6);
  EXPECT_REL(ry, iy, 1e-6);
  EXPECT_REL(mya, -mz - im, 1e-6);
  EXPECT_REL(mza, -my, 1e-6);
  EXPECT_REL(t, -ix, 1e-6);
  EXPECT_EQ(rx, 0.0);

  // Before and after a point of the stretch make up the total; the moment of the part before is
  // continuous at the end of the stretch.
  for (double x : {0.5, 1.3, 2.5}) {
    EXPECT_NEAR(q.FuerzasHastaX(x)[2] + q.FuerzasDesdeX(x)[2], rz, 1e-12) << x;
    EXPECT_NEAR(q.MomentosDesdeX(x)[1], x * rz + mya + q.MomentosHastaX(x)[1], 1e-12) << x;
  }
  const double fin = 2.5;
  EXPECT_NEAR(q.MomentosHastaX(fin - 1e-9)[1], q.MomentosHastaX(fin + 1e-9)[1], 1e-7);
  EXPECT_NEAR(q.MomentosHastaX(fin - 1e-9)[2], q.MomentosHastaX(fin + 1e-9)[2], 1e-7);
  EXPECT_EQ(q.FuerzasHastaX(0.4)[2], 0.0);
  EXPECT_EQ(q.FuerzasDesdeX(2.6)[2], 0.0);
  EXPECT_NEAR(q.IntensidadesEnX(1.5)[2], 2.0, 1e-12);

  // A concentrated force: its forces count at a on both sides, its moments only after a.
  const TCargaP p = carga_z(1.0, 0.0, 5.0, 0.0);
  EXPECT_EQ(p.FuerzasHastaX(1.0)[2], 5.0);
  EXPECT_EQ(p.FuerzasDesdeX(1.0)[2], 5.0);
  EXPECT_EQ(p.MomentosHastaX(1.0)[1], 0.0);
  EXPECT_EQ(p.MomentosHastaX(3.0)[1], -10.0);
  EXPECT_EQ(p.MomentosDesdeX(0.0)[1], -5.0);
  EXPECT_EQ(p.IntensidadesEnX(1.0)[2], 5.0);
  EXPECT_EQ(p.IntensidadesEnX(1.1)[2], 0.0);
}

// Fixed-end load vectors of a prismatic bar with rigid ends against the classical fixed-end
// forces (the vector holds -R and the end moments with the sign convention of the element).
TEST_F(PruebaCargasBarra, EmpotramientoPerfectoFormasCerradas) {
  const double q = 10.0, P = 20.0;
  const double a = L / 4, b = L - a;
  // Tolerances relative to q·L² or P·L. Uniform and point loads at an even point of the
  // integration grid are integrated exactly; a triangular load makes the integrands quartic, so
  // the Simpson rule of 100 intervals leaves about 3e-8; a point load off the even points leaves a
  // kink inside a Simpson panel, about 1e-4 of P·L.
  struct Caso {
    const char* nombre;
    TCargaP carga;
    double f2, f4, f8, f10, tolerancia;
  };
  const double qll = q * L * L, pl = P * L;
  const Caso casos[] = {
      {"uniforme", carga_z(0, L, q, q), -q * L / 2, -q * L * L / 12, -q * L / 2, q * L * L / 12,
       1e-10 * qll},
      {"puntual centrada", carga_z(L / 2, 0, P, 0), -P / 2, -P * L / 8, -P / 2, P * L / 8,
       1e-10 * pl},
      {"triangular creciente", carga_z(0, L, 0, q), -3 * q * L / 20, -q * L * L / 30,
       -7 * q * L / 20, q * L * L / 20, 1e-7 * qll},
      {"triangular decreciente", carga_z(0, L, q, 0), -7 * q * L / 20, -q * L * L / 20,
       -3 * q * L / 20, q * L * L / 30, 1e-7 * qll},
      {"puntual a un cuarto", carga_z(a, 0, P, 0), -P * b * b * (3 * a + b) / (L * L * L),
       -P * a * b * b / (L * L), -P * a * a * (a + 3 * b) / (L * L * L), P * a * a * b / (L * L),
       1e-4 * pl},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TBarra br = barra();
    carga(br, c.carga);
    const TMatriz f = equivalentes(br, RigidezInfinita, RigidezInfinita);
    EXPECT_NEAR(f.datos[2][0], c.f2, c.tolerancia);
    EXPECT_NEAR(f.datos[4][0], c.f4, c.tolerancia);
    EXPECT_NEAR(f.datos[8][0], c.f8, c.tolerancia);
    EXPECT_NEAR(f.datos[10][0], c.f10, c.tolerancia);
    for (int i : {0, 1, 3, 5, 6, 7, 9, 11}) EXPECT_EQ(f.datos[i][0], 0.0) << i;
    // Equilibrium with the load.
    double rx, ry, rz, t, mya, mza;
    c.carga.Resultantes(rx, ry, rz, t, mya, mza);
    EXPECT_NEAR(f.datos[2][0] + f.datos[8][0], -rz, 1e-12 * pl);
  }

  // The trapezoid 1 → 3 kN/m over a bar of 2 m.
  TBarra corta = barra(2.0);
  carga(corta, carga_z(0, 2, 1, 3));
  const TMatriz f = equivalentes(corta, RigidezInfinita, RigidezInfinita);
  EXPECT_NEAR(f.datos[2][0], -1.6, 1e-7);
  EXPECT_NEAR(f.datos[4][0], -0.6, 1e-7);
  EXPECT_NEAR(f.datos[8][0], -2.4, 1e-7);
  EXPECT_NEAR(f.datos[10][0], 0.7333333333333333, 1e-7);
}

// Loads whose integrands jump or kink inside the bar (concentrated moments, torques, axial and
// transverse forces; the ends of a partial stretch) on a prismatic bar of 6 m fixed at both ends,
// against the closed forms of the fixed-ended beam, to 1e-9 of the load. In the vector a load along
// z enters as the consistent load p·N of the cubic shape functions of the deflection w and its
// slope w' (the uniform load gives -qL/2, -qL²/12 at the first end); a concentrated My1 = M is the
// couple of slope-work M·w'(a) (the opposite sign of a distributed my, as the resultants take
// them), which gives -R_A, -M_A, R_A, -M_B with the classical R_A = 6Mab/L³,
// M_A = Mb(2a - b)/L², M_B = Ma(2b - a)/L². An axial force or a torque P at a splits as P·b/L and
// P·a/L (the torque with the sign of its total, the axial force pushing towards -x).
TEST_F(PruebaCargasBarra, CargasConSaltoOQuiebroDentroDeLaBarra) {
  const double l = 6.0, M = 40.0, P = 25.0, q = 8.0;
  auto barra_6m = [] {
    TBarra b;
    b.Inicializa();
    b.NudoF.X = 6.0;
    for (int k = 0; k < 3; ++k) {
      b.Area[k] = 0.01;
      b.InerciaY[k] = 1e-4;
      b.InerciaZ[k] = 1e-4;
      b.InerciaTorsion[k] = 2e-4;
    }
    b.E = 2e8;
    b.G = 8e7;
    return b;
  };
  struct Caso {
    std::string nombre;
    TCargaP carga;
    double f[12];
    double escala;  // the load's size: the tolerance is 1e-9 of it
  };
  std::vector<Caso> casos;
  auto momento = [&](double a) {
    TCargaP c = carga_z(a, 0, 0, 0);
    c.My1 = M;
    const double b = l - a, ra = 6 * M * a * b / (l * l * l);
    const double ma = M * b * (2 * a - b) / (l * l), mb = M * a * (2 * b - a) / (l * l);
    casos.push_back({"momento en " + std::to_string(a), c,
                     {0, 0, -ra, 0, -ma, 0, 0, 0, ra, 0, -mb, 0}, M / l});
  };
  for (double a : {3.06, 5.70, 5.94, 0.0, 1e-4, l}) momento(a);
  {  // a force at 0.3 m: P·a·b²/L² at the near end
    const double a = 0.3, b = l - a;
    casos.push_back({"fuerza a 0.3 m", carga_z(a, 0, P, 0),
                     {0, 0, -P * b * b * (3 * a + b) / (l * l * l), 0, -P * a * b * b / (l * l), 0,
                      0, 0, -P * a * a * (a + 3 * b) / (l * l * l), 0, P * a * a * b / (l * l), 0},
                     P});
  }
  for (double a : {1.5, 3.06}) {  // an axial force and a torque
    TCargaP axil = carga_z(a, 0, 0, 0);
    axil.Qx1 = P;
    TCargaP torsor = axil;
    torsor.Qx1 = 0;
    torsor.Mx1 = P;
    const double b = l - a;
    casos.push_back({"axil en " + std::to_string(a), axil,
                     {-P * b / l, 0, 0, 0, 0, 0, -P * a / l, 0, 0, 0, 0, 0}, P});
    casos.push_back({"torsor en " + std::to_string(a), torsor,
                     {0, 0, 0, P * b / l, 0, 0, 0, 0, 0, P * a / l, 0, 0}, P});
  }
  {  // a uniform load over [1.23, 4.11]: the point-load forms integrated over the stretch
    const double x1 = 1.23, x2 = 4.11;
    auto ra = [&](double x) { return l * l * l * x - l * x * x * x + x * x * x * x / 2; };
    auto rb = [&](double x) { return l * x * x * x - x * x * x * x / 2; };
    auto ma = [&](double x) { return l * l * x * x / 2 - 2 * l * x * x * x / 3 + x * x * x * x / 4; };
    auto mb = [&](double x) { return l * x * x * x / 3 - x * x * x * x / 4; };
    const double l2 = l * l, l3 = l2 * l;
    casos.push_back({"repartida parcial", carga_z(x1, x2 - x1, q, q),
                     {0, 0, -q * (ra(x2) - ra(x1)) / l3, 0, -q * (ma(x2) - ma(x1)) / l2, 0, 0, 0,
                      -q * (rb(x2) - rb(x1)) / l3, 0, q * (mb(x2) - mb(x1)) / l2, 0},
                     q * l});
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TBarra b = barra_6m();
    carga(b, c.carga);
    const TMatriz f = equivalentes(b, RigidezInfinita, RigidezInfinita);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(f.datos[i][0], c.f[i], 1e-9 * c.escala) << i;
  }
}

// The same loads on a tapered bar of 6 m fixed at both ends (A and Iy parabolic through their
// values at 0, L/2 and L), against the test's own solution: the bar as a cantilever from its first
// end with the second end's force R and couple C found from w'(L) = ∫ M/EI = 0 and
// w(L) = ∫ (L - x)·M/EI = 0, M the sagging moment of the part beyond x (a couple c, of work c·w',
// adds c to it before its abscissa), the integrals by a fine Simpson rule split at the loads; then
// F8 = -R, F10 = -C, F2 = the load beyond the first end less R, F4 = M(0). An axial force splits
// in the ratio of ∫ dx/EA on either side. The element's Simpson rule of 100 intervals on these
// smooth sections leaves some 1e-9, so 1e-7 of the load.
TEST_F(PruebaCargasBarra, CargasPuntualesEnBarraDeCantoVariable) {
  const double l = 6.0, modulo = 2e8;
  const double area[3] = {0.012, 0.009, 0.01}, inercia[3] = {1e-4, 1.6e-4, 3e-4};
  // Lagrange's parabola through the three stations.
  auto parabola = [&](const double (&v)[3], double x) {
    const double h = l / 2;
    return v[0] * (x - h) * (x - l) / (h * l) - v[1] * x * (x - l) / (h * h) +
           v[2] * x * (x - h) / (l * h);
  };
  // ∫ from x1 to x2 of g(x) / (E·valor(x)) by Simpson's rule of 2000 intervals.
  auto integral = [&](const double (&v)[3], double x1, double x2, auto g) {
    const int n = 2000;
    const double h = (x2 - x1) / n;
    double s = 0.0;
    for (int i = 0; i <= n; ++i) {
      const double x = x1 + i * h;
      s += (i == 0 || i == n ? 1.0 : i % 2 == 1 ? 4.0 : 2.0) * g(x) / (modulo * parabola(v, x));
    }
    return s * h / 3.0;
  };
  struct Puntual {
    double a, fuerza_arriba, par;  // at a: a force along +z and a couple of work par·w'(a)
  };
  // F2, F4, F8, F10 of one load on a bar of inertias `in`.
  auto flexion = [&](const double (&in)[3], const Puntual& p) {
    // The loads' moment on the piece before the load (both its ends included) and after it.
    auto m0 = [&](bool antes, double x) {
      return antes ? p.fuerza_arriba * (p.a - x) + p.par : 0.0;
    };
    double k[2][3] = {};  // rows: slope, deflection; columns: R, C, loads
    for (const bool antes : {true, false}) {
      const double x1 = antes ? 0.0 : p.a, x2 = antes ? p.a : l;
      k[0][0] += integral(in, x1, x2, [&](double x) { return l - x; });
      k[0][1] += integral(in, x1, x2, [&](double) { return 1.0; });
      k[0][2] += integral(in, x1, x2, [&](double x) { return m0(antes, x); });
      k[1][0] += integral(in, x1, x2, [&](double x) { return (l - x) * (l - x); });
      k[1][1] += integral(in, x1, x2, [&](double x) { return l - x; });
      k[1][2] += integral(in, x1, x2, [&](double x) { return (l - x) * m0(antes, x); });
    }
    const double det = k[0][0] * k[1][1] - k[0][1] * k[1][0];
    const double r = (-k[0][2] * k[1][1] + k[0][1] * k[1][2]) / det;
    const double c = (-k[0][0] * k[1][2] + k[1][0] * k[0][2]) / det;
    return std::array<double, 4>{p.fuerza_arriba + r, r * l + c + m0(true, 0.0), -r, -c};
  };
  const double M = 40.0, P = 25.0;

  // On a prismatic bar the solution is the closed form of the test above.
  {
    const double a = 3.06, bb = l - a, ra = 6 * M * a * bb / (l * l * l);
    const double prisma[3] = {1e-4, 1e-4, 1e-4};
    const std::array<double, 4> f = flexion(prisma, {a, 0.0, M});
    EXPECT_NEAR(f[0], -ra, 1e-9 * M);
    EXPECT_NEAR(f[1], -M * bb * (2 * a - bb) / (l * l), 1e-9 * M);
    EXPECT_NEAR(f[2], ra, 1e-9 * M);
    EXPECT_NEAR(f[3], -M * a * (2 * bb - a) / (l * l), 1e-9 * M);
  }

  TBarra b = barra(l);
  for (int k = 0; k < 3; ++k) {
    b.Area[k] = area[k];
    b.InerciaY[k] = inercia[k];
  }
  b.E = modulo;
  struct Caso {
    const char* nombre;
    TCargaP carga;
    Puntual puntual;
    double escala;
  };
  TCargaP m306 = carga_z(3.06, 0, 0, 0), m594 = carga_z(5.94, 0, 0, 0);
  m306.My1 = m594.My1 = M;
  const Caso casos[] = {
      {"momento en 3.06", m306, {3.06, 0.0, M}, M / l},
      {"momento en 5.94", m594, {5.94, 0.0, M}, M / l},
      {"fuerza a 0.3 m", carga_z(0.3, 0, P, 0), {0.3, -P, 0.0}, P},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TBarra br = b;
    carga(br, c.carga);
    const TMatriz f = equivalentes(br, RigidezInfinita, RigidezInfinita);
    const std::array<double, 4> esperado = flexion(inercia, c.puntual);
    const int indices[4] = {2, 4, 8, 10};
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(f.datos[indices[i]][0], esperado[i], 1e-7 * c.escala) << indices[i];
  }

  TCargaP axil = carga_z(2.5, 0, 0, 0);
  axil.Qx1 = P;
  TBarra br = b;
  carga(br, axil);
  const TMatriz f = equivalentes(br, RigidezInfinita, RigidezInfinita);
  auto unidad = [](double) { return 1.0; };
  const double antes = integral(area, 0.0, 2.5, unidad), despues = integral(area, 2.5, l, unidad);
  EXPECT_NEAR(f.datos[6][0], -P * antes / (antes + despues), 1e-7 * P);
  EXPECT_NEAR(f.datos[0][0], -P * despues / (antes + despues), 1e-7 * P);
}

// The other components: along y, along the bar, torsion and a distributed moment.
TEST_F(PruebaCargasBarra, EmpotramientoOtrasComponentes) {
  const double q = 6.0;
  TCargaP y = carga_z(0, L, 0, 0);
  y.Qy1 = y.Qy2 = q;
  TCargaP x = y;
  x.Qy1 = x.Qy2 = 0;
  x.Qx1 = x.Qx2 = q;
  TCargaP t = x;
  t.Qx1 = t.Qx2 = 0;
  t.Mx1 = t.Mx2 = q;
  TCargaP m = t;
  m.Mx1 = m.Mx2 = 0;
  m.My1 = m.My2 = q;
  struct Caso {
    const char* nombre;
    TCargaP carga;
    int i, j;                   // the two loaded entries (or end moments)
    double fi, fj;
    int mi, mj;                 // end moments of the case
    double vmi, vmj;
  };
  const Caso casos[] = {
      {"transversal y", y, 1, 7, -q * L / 2, -q * L / 2, 5, 11, -q * L * L / 12, q * L * L / 12},
      {"axil", x, 0, 6, -q * L / 2, -q * L / 2, 5, 11, 0, 0},
      {"torsor", t, 3, 9, -q * L / 2, -q * L / 2, 4, 10, 0, 0},
      {"momento repartido", m, 2, 8, q, -q, 4, 10, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TBarra br = barra();
    carga(br, c.carga);
    const TMatriz f = equivalentes(br, RigidezInfinita, RigidezInfinita);
    EXPECT_REL(f.datos[c.i][0], c.fi, 1e-9);
    EXPECT_REL(f.datos[c.j][0], c.fj, 1e-9);
    EXPECT_NEAR(f.datos[c.mi][0], c.vmi, 1e-9 * q * L * L);
    EXPECT_NEAR(f.datos[c.mj][0], c.vmj, 1e-9 * q * L * L);
  }
}

// Released and elastically joined ends: propped-member values for hinges, the slope-deflection
// values for a spring, and loads that add up.
TEST_F(PruebaCargasBarra, ExtremosArticuladosYElasticos) {
  const double q = 10.0, P = 16.0;
  const double ei = E * 2.3e-4;
  const double muelle = ei / L;  // end moment k·θ against 4EI/L: a fifth of the fixed value
  struct Caso {
    const char* nombre;
    TCargaP carga;
    double k4, k10;
    double f2, f4, f8, f10;
  };
  const TCargaP u = carga_z(0, L, q, q);
  const TCargaP p = carga_z(L / 2, 0, P, 0);
  const Caso casos[] = {
      {"articulado inicio", u, RigidezArticulacion, RigidezInfinita, -3 * q * L / 8, 0,
       -5 * q * L / 8, q * L * L / 8},
      {"libre inicio", u, 0.0, RigidezInfinita, -3 * q * L / 8, 0, -5 * q * L / 8, q * L * L / 8},
      {"articulado fin", u, RigidezInfinita, RigidezArticulacion, -5 * q * L / 8, -q * L * L / 8,
       -3 * q * L / 8, 0},
      {"biarticulado", u, RigidezArticulacion, RigidezArticulacion, -q * L / 2, 0, -q * L / 2, 0},
      {"puntual articulado inicio", p, RigidezArticulacion, RigidezInfinita, -5 * P / 16, 0,
       -11 * P / 16, 3 * P * L / 16},
      {"muelle inicio", u, muelle, RigidezInfinita, -0.4 * q * L, -q * L * L / 60, -0.6 * q * L,
       7 * q * L * L / 60},
      {"muelle fin", u, RigidezInfinita, muelle, -0.6 * q * L, -7 * q * L * L / 60, -0.4 * q * L,
       q * L * L / 60},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TBarra br = barra();
    carga(br, c.carga);
    const TMatriz f = equivalentes(br, c.k4, c.k10);
    const double escala = q * L * L;
    EXPECT_NEAR(f.datos[2][0], c.f2, 1e-8 * escala);
    EXPECT_NEAR(f.datos[4][0], c.f4, 1e-8 * escala);
    EXPECT_NEAR(f.datos[8][0], c.f8, 1e-8 * escala);
    EXPECT_NEAR(f.datos[10][0], c.f10, 1e-8 * escala);

    // Two halves of the load give the same vector as the whole load.
    TCargaP mitad = c.carga;
    mitad.Qz1 /= 2;
    mitad.Qz2 /= 2;
    TBarra dos = barra();
    carga(dos, mitad);
    carga(dos, mitad);
    const TMatriz g = equivalentes(dos, c.k4, c.k10);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(g.datos[i][0], f.datos[i][0], 1e-9 * escala) << i;
  }
}

// On a bar pointing up, local z lies along global -X.
TEST_F(PruebaCargasBarra, VectorEnEjesGlobales) {
  const double q = 3.0;
  TBarra b = barra(0.0, L);
  carga(b, carga_z(0, L, q, q));
  b.CalculaMatrizRigidez();
  b.CalculaCargasEquivalentes();
  const auto& g = b.CargasEquivalentesG.datos;
  EXPECT_REL(g[0][0], q * L / 2, 1e-9);
  EXPECT_REL(g[6][0], q * L / 2, 1e-9);
  EXPECT_REL(g[4][0], -q * L * L / 12, 1e-9);
  EXPECT_REL(g[10][0], q * L * L / 12, 1e-9);
  EXPECT_NEAR(g[2][0], 0.0, 1e-9);
  // A bar without loads has a zero vector.
  TBarra vacia = barra();
  vacia.CalculaMatrizRigidez();
  vacia.CalculaCargasEquivalentes();
  for (int i = 0; i < 12; ++i) EXPECT_EQ(vacia.CargasEquivalentes.datos[i][0], 0.0);
}

TEST_F(PruebaCargasBarra, EsfuerzosALoLargoDeLaBarra) {
  TBarra b = barra();
  const double s[6] = {1.5, -2.0, 12.0, 0.25, -8.0, 3.0};
  for (int i = 0; i < 6; ++i) b.Esfuerzos.datos[i][0] = s[i];
  // Without loads: constant shears and linear moments.
  for (double x : {0.0, 1.0, 4.0}) {
    EXPECT_DOUBLE_EQ(b.CalculaEsfuerzoEnX(2, x), s[2]);
    EXPECT_DOUBLE_EQ(b.CalculaEsfuerzoEnX(4, x), s[4] + x * s[2]);
    EXPECT_DOUBLE_EQ(b.CalculaEsfuerzoEnX(5, x), s[5] + x * s[1]);
    EXPECT_DOUBLE_EQ(b.CalculaEsfuerzoEnX(0, x), s[0]);
  }
  // A uniform load along z: the shear falls by q·x, the moment by q·x²/2.
  const double q = 6.0;
  carga(b, carga_z(0, L, q, q));
  TCargaP axil;
  axil.PosicionInicial = 1.0;
  axil.Qx1 = 2.0;
  carga(b, axil);
  const double x = 2.5;
  EXPECT_NEAR(b.CalculaEsfuerzoEnX(2, x), s[2] - q * x, 1e-12);
  EXPECT_NEAR(b.CalculaEsfuerzoEnX(4, x), s[4] + x * s[2] - q * x * x / 2, 1e-12);
  EXPECT_NEAR(b.CalculaEsfuerzoEnX(0, 0.5), s[0], 1e-12);
  EXPECT_NEAR(b.CalculaEsfuerzoEnX(0, x), s[0] + 2.0, 1e-12);
  EXPECT_THROW(b.CalculaEsfuerzoEnX(6, x), ErrorRango);
}

// Only the part of a load that lies on the bar acts on it: a stretch that starts before the bar
// or ends past it gives the fixed-end forces of a uniform load w over [0, b] (or [L - b, L]) of
// a clamped beam, R = w·b·(2L³ - 2L·b² + b³)/(2L³), M = w·b²·(6L² - 8L·b + 3b²)/(12L²) at the
// loaded end and R' = w·b - R, M' = w·b³·(4L - 3b)/(12L²) at the other; a load wholly off the bar, or a
// point load 1e30 m from it, gives nothing, and so do its internal forces along the bar. A
// position or value that is not a number ends the calculation naming the bar.
TEST_F(PruebaCargasBarra, SoloActuaLaParteDeLaCargaQueCaeEnLaBarra) {
  const double w = 10.0, b1 = 1.0;
  const double R = w * b1 * (2 * L * L * L - 2 * L * b1 * b1 + b1 * b1 * b1) / (2 * L * L * L);
  const double M = w * b1 * b1 * (6 * L * L - 8 * L * b1 + 3 * b1 * b1) / (12 * L * L);
  const double M2 = w * b1 * b1 * b1 * (4 * L - 3 * b1) / (12 * L * L);
  struct Caso {
    const char* nombre;
    TCargaP carga;
    double f2, f4, f8, f10;
  };
  const Caso casos[] = {
      {"empieza antes de la barra", carga_z(-1.0, 2.0, w, w), -R, -M, -(w * b1 - R), M2},
      {"acaba pasado el final", carga_z(L - b1, 3.0, w, w), -(w * b1 - R), -M2, -R, M},
      {"toda antes de la barra", carga_z(-3.0, 2.0, w, w), 0, 0, 0, 0},
      {"toda pasado el final", carga_z(L + 0.5, 2.0, w, w), 0, 0, 0, 0},
      {"puntual muy antes", carga_z(-1e30, 0.0, w, w), 0, 0, 0, 0},
      {"puntual muy pasado el final", carga_z(1e30, 0.0, w, w), 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TBarra b = barra();
    carga(b, c.carga);
    const TMatriz f = equivalentes(b, RigidezInfinita, RigidezInfinita);
    const double esperados[12] = {0, 0, c.f2, 0, c.f4, 0, 0, 0, c.f8, 0, c.f10, 0};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(f.datos[i][0], esperados[i], 1e-9 * w * L) << i;
    // Along the bar the loads count only where they lie on it.
    if (c.f2 == 0.0) {
      for (double x : {0.0, 1.0, L}) EXPECT_EQ(b.CalculaEsfuerzoEnX(2, x), b.Esfuerzos.datos[2][0]);
    }
  }
  // The part before the bar does not enter the shear along it either.
  TBarra b = barra();
  carga(b, carga_z(-1.0, 2.0, w, w));
  EXPECT_NEAR(b.CalculaEsfuerzoEnX(2, 0.5), -w * 0.5, 1e-12);
  EXPECT_NEAR(b.CalculaEsfuerzoEnX(2, 3.0), -w * b1, 1e-12);

  for (const double malo : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    TBarra n = barra();
    n.Nombre = "B7";
    carga(n, carga_z(malo, 0.0, w, w));
    avisos_registrados().limpia();
    EXPECT_THROW(equivalentes(n, RigidezInfinita, RigidezInfinita), Detencion);
    ASSERT_EQ(avisos_registrados().avisos.size(), 1u);
    EXPECT_EQ(avisos_registrados().avisos[0].texto,
              "Error en la barra B7: la carga 1 tiene una posición, una longitud o un valor que no "
              "es un número finito; la barra no puede calcularse.");
  }
}

// ---------------------------------------------------------------------------------------------
// Rows of the load table

class PruebaAsignaCarga : public PruebaCargasBarra {
 protected:
  // Three bars of 4 m in a row along X (or along a 3-4-5 slope), one group.
  void construye(double cx = 1.0, double cz = 0.0) {
    grupo = TBarrasAlfa();
    for (int i = 0; i < 3; ++i) {
      TBarra b;
      b.Inicializa();
      b.NudoI.X = 4.0 * i * cx;
      b.NudoI.Z = 4.0 * i * cz;
      b.NudoF.X = 4.0 * (i + 1) * cx;
      b.NudoF.Z = 4.0 * (i + 1) * cz;
      b.CalculaGeometria();
      e.Barras.push_back(b);
      grupo.BarrasGrupo.push_back(i + 1);
    }
    e.NumBarras = 3;
    grupo.NumBarrasGrupo = 3;
  }
  void reparte(const TCargaP& fila) {
    for (int i = 0; i < 3; ++i) e.AsignaCargaABarra(i + 1, grupo, e.Barras[i], fila);
  }
  static TCargaP fila(char tipo, double x, double longitud, double q1, double q2, double z = 0) {
    TCargaP f;
    f.Tipo = tipo;
    f.XCarga = x;
    f.ZCarga = z;
    f.LongitudTabla = longitud;
    f.Qz1 = q1;
    f.Qz2 = q2;
    f.My1 = 2 * q1;
    f.My2 = 2 * q2;
    return f;
  }
  TEstructura e;
  TBarrasAlfa grupo;
};

TEST_F(PruebaAsignaCarga, FilaRepartidaEntreDosBarras) {
  construye();
  // From 1 m into bar 2 to 2 m into bar 3, growing from 1 to 6 kN/m over 5 m.
  reparte(fila('q', 5.0, 5.0, 1.0, 6.0));
  EXPECT_EQ(e.Barras[0].NumCargas, 0);
  ASSERT_EQ(e.Barras[1].NumCargas, 1);
  ASSERT_EQ(e.Barras[2].NumCargas, 1);
  const TCargaP& b2 = e.Barras[1].Cargas[0];
  const TCargaP& b3 = e.Barras[2].Cargas[0];
  EXPECT_NEAR(b2.PosicionInicial, 1.0, 1e-12);
  EXPECT_NEAR(b2.LongitudCargada, 3.0, 1e-12);
  EXPECT_NEAR(b2.Qz1, 1.0, 1e-12);
  EXPECT_NEAR(b2.Qz2, 4.0, 1e-12);
  EXPECT_NEAR(b2.My2, 8.0, 1e-12);
  EXPECT_NEAR(b3.PosicionInicial, 0.0, 1e-12);
  EXPECT_NEAR(b3.LongitudCargada, 2.0, 1e-12);
  EXPECT_NEAR(b3.Qz1, 4.0, 1e-12);
  EXPECT_NEAR(b3.Qz2, 6.0, 1e-12);
  EXPECT_EQ(b3.Qx1, 0.0);

  // A row over the whole group: each bar wholly loaded with the interpolated values.
  e.BorraCargas();
  reparte(fila('q', 0.0, 12.0, 0.0, 12.0));
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(e.Barras[i].NumCargas, 1);
    const TCargaP& c = e.Barras[i].Cargas[0];
    EXPECT_NEAR(c.PosicionInicial, 0.0, 1e-12);
    EXPECT_NEAR(c.LongitudCargada, 4.0, 1e-12);
    EXPECT_NEAR(c.Qz1, 4.0 * i, 1e-12);
    EXPECT_NEAR(c.Qz2, 4.0 * (i + 1), 1e-12);
  }
}

TEST_F(PruebaAsignaCarga, FilaPuntualVaAUnaSolaBarra) {
  struct Caso {
    const char* nombre;
    double cx, cz, x, z;
    int barra;  // from 0
    double posicion;
  };
  const Caso casos[] = {
      {"en un nudo interior", 1, 0, 4.0, 0, 0, 4.0},
      {"en el arranque del grupo", 1, 0, 0.0, 0, 0, 1e-4},
      {"dentro de la segunda barra", 1, 0, 6.5, 0, 1, 2.5},
      {"en el final del grupo", 1, 0, 12.0, 0, 2, 4.0},
      {"en un grupo inclinado", 0.6, 0.8, 4.5, 6.0, 1, 3.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    e = TEstructura();
    construye(c.cx, c.cz);
    reparte(fila('P', c.x, 0.0, 7.0, 0.0, c.z));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e.Barras[i].NumCargas, i == c.barra ? 1 : 0) << i;
    const TCargaP& q = e.Barras[c.barra].Cargas[0];
    EXPECT_NEAR(q.PosicionInicial, c.posicion, 1e-9);
    EXPECT_EQ(q.LongitudCargada, 0.0);
    EXPECT_EQ(q.Qz1, 7.0);
    EXPECT_EQ(q.My1, 14.0);
  }
  // A bar that its group does not list takes nothing.
  e = TEstructura();
  construye();
  grupo.BarrasGrupo[1] = 9;
  reparte(fila('P', 6.5, 0.0, 7.0, 0.0));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(e.Barras[i].NumCargas, 0);
}

TEST_F(PruebaAsignaCarga, BarraNulaDentroDeFilaNulaDetiene) {
  double pos, lon, v1, v2;
  EXPECT_THROW(TEstructura::RecortaCarga(2.0, 2.0, 2.0, 2.0, 0.0, 1.0, 1.0, 'P', pos, lon, v1, v2),
               Detencion);
  ASSERT_EQ(avisos_registrados().avisos.size(), 1u);
  EXPECT_EQ(avisos_registrados().avisos[0].texto,
            "Error Asignando Cargas. Esto no debería pasar nunca...");
  // A distributed row that misses the bar gives nothing.
  TEstructura::RecortaCarga(0.0, 4.0, 5.0, 7.0, 2.0, 1.0, 3.0, 'q', pos, lon, v1, v2);
  EXPECT_EQ(pos, 0.0);
  EXPECT_EQ(lon, 0.0);
  EXPECT_EQ(v1, 0.0);
  EXPECT_EQ(v2, 0.0);
}

}  // namespace
