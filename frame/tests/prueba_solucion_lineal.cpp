// The linear static solution against closed forms of beams and frames (deflections, rotations,
// reactions, end forces), the equilibrium of the reactions with the loads, the band layout, the two
// diagnostic files and the report of a mechanism.
//
// Frames lie in the XZ plane with Z upwards. For a bar along +X a positive Qz pushes it downwards;
// rotation index 4 of a node is counter-clockwise seen with X to the right and Z upwards, so that a
// beam's slope dw/dx is its rotation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../common/tests/ayuda_pruebas.hpp"
#include "common/errores.hpp"
#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "frame/solucion_lineal.hpp"

namespace {

constexpr double E = 2e8, G = 8e7, A = 0.01, I = 1e-4, J = 1e-4;
constexpr double EI = E * I;
constexpr double Fijo = RigidezInfinita;
constexpr double Tol = 1e-9;  // relative

using Apoyo = std::vector<double>;  // six support stiffnesses
const Apoyo Empotrado = {Fijo, Fijo, Fijo, Fijo, Fijo, Fijo};
// Plane supports, held out of the XZ plane as the main window holds them.
const Apoyo Articulado = {Fijo, Fijo, Fijo, Fijo, 0, Fijo};
const Apoyo Deslizante = {0, Fijo, Fijo, Fijo, 0, Fijo};

// One load along local z (or x) on a bar: values at the start and end of [a, a + c].
struct CargaLineal {
  double qz1, qz2, a, c;
  double qx1 = 0.0;
};

class SolucionLineal : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
  }

  void barra(double x1, double z1, double x2, double z2, double area = A, double inercia = I,
             double modulo = E) {
    TBarra b = prueba_portico::barra_plano(x1, z1, x2, z2);
    for (int i = 0; i < 3; ++i) {
      b.Area[i] = area;
      b.InerciaY[i] = inercia;
      b.InerciaZ[i] = inercia;
      b.InerciaTorsion[i] = J;
    }
    b.E = modulo;
    b.G = G;
    b.CalculaGeometria();
    e.Barras.push_back(b);
    e.NumBarras = e.Barras.longitud();
  }

  void carga(int num_barra, const CargaLineal& c) {
    TCargaP p;
    p.Qz1 = c.qz1;
    p.Qz2 = c.qz2;
    p.Qx1 = p.Qx2 = c.qx1;
    p.PosicionInicial = c.a;
    p.LongitudCargada = c.c;
    TBarra& b = e.Barras[num_barra - 1];
    b.Cargas.push_back(p);
    b.NumCargas = b.Cargas.longitud();
  }

  // Supports go to the node table once the model is numbered.
  void apoyo(double x, double z, const Apoyo& muelles) {
    std::int32_t indice = 0;
    ASSERT_TRUE(e.BuscaNudoPorCoordenadas(x, 0, z, 1e-6, indice));
    for (int i = 0; i < 6; ++i) e.Nudos[indice].Muelles[i] = muelles[i];
  }

  TNudo& nudo(double x, double z) {
    std::int32_t indice = 0;
    e.BuscaNudoPorCoordenadas(x, 0, z, 1e-6, indice);
    return e.Nudos[indice];
  }
  double u(double x, double z, int grado) { return nudo(x, z).Desplazamientos.datos[grado][0]; }
  double r(double x, double z, int grado) { return nudo(x, z).Reacciones[grado]; }

  // The handbook's sequence: solve with elastic supports, forces, then reactions.
  bool resuelve() {
    e.EnsamblaRigidezPorNudos(true);
    e.AplicaCoacciones();
    if (!e.ResuelveSistema()) return false;
    e.CalculaEsfuerzos();
    e.EnsamblaRigidezPorNudos(false);
    e.CalculaReacciones();
    return true;
  }

  // The reactions balance the loads: total forces (fx, fz) and their moment m about the origin
  // (counter-clockwise), with every spring's force included.
  void equilibrio(double fx, double fz, double m) {
    double sx = fx, sz = fz, sm = m, escala = std::abs(fx) + std::abs(fz);
    for (const TNudo& n : e.Nudos) {
      sx += n.Reacciones[0];
      sz += n.Reacciones[2];
      sm += n.X * n.Reacciones[2] - n.Z * n.Reacciones[0] + n.Reacciones[4];
      escala += std::abs(n.Reacciones[0]) + std::abs(n.Reacciones[2]);
    }
    EXPECT_NEAR(sx, 0.0, Tol * escala);
    EXPECT_NEAR(sz, 0.0, Tol * escala);
    EXPECT_NEAR(sm, 0.0, Tol * escala * 10.0);
  }

  TEstructura e;
};

void cerca(double valor, double esperado, double tol = Tol) {
  EXPECT_NEAR(valor, esperado, tol * std::abs(esperado)) << "esperado " << esperado;
}

// ---------------------------------------------------------------------------------------------
// Closed forms

// Simply supported beam of span L in two bars (node at midspan), pinned at x = 0, on a roller at
// x = L: midspan deflection, end rotations and reactions.
TEST_F(SolucionLineal, VigaBiapoyada) {
  const double L = 6, P = 50, q = 10, q0 = 12;
  struct Caso {
    const char* nombre;
    std::vector<CargaLineal> barra1, barra2;
    double w, giro_a, giro_b, ra, rb;
  };
  const std::vector<Caso> casos = {
      {"puntual en el centro", {{P, P, L / 2, 0}}, {},
       -P * L * L * L / (48 * EI), -P * L * L / (16 * EI), P * L * L / (16 * EI), P / 2, P / 2},
      {"uniforme", {{q, q, 0, L / 2}}, {{q, q, 0, L / 2}},
       -5 * q * std::pow(L, 4) / (384 * EI), -q * L * L * L / (24 * EI), q * L * L * L / (24 * EI),
       q * L / 2, q * L / 2},
      {"triangular", {{0, q0 / 2, 0, L / 2}}, {{q0 / 2, q0, 0, L / 2}},
       -5 * q0 * std::pow(L, 4) / (768 * EI), -7 * q0 * L * L * L / (360 * EI),
       q0 * L * L * L / (45 * EI), q0 * L / 6, q0 * L / 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    e = TEstructura();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    barra(0, 0, L / 2, 0);
    barra(L / 2, 0, L, 0);
    for (const CargaLineal& k : c.barra1) carga(1, k);
    for (const CargaLineal& k : c.barra2) carga(2, k);
    e.NumeraNudos();
    apoyo(0, 0, Articulado);
    apoyo(L, 0, Deslizante);
    ASSERT_TRUE(resuelve());
    cerca(u(L / 2, 0, 2), c.w);
    cerca(u(0, 0, 4), c.giro_a);
    cerca(u(L, 0, 4), c.giro_b);
    EXPECT_EQ(u(0, 0, 2), 0.0);
    EXPECT_EQ(u(L, 0, 2), 0.0);
    cerca(r(0, 0, 2), c.ra);
    cerca(r(L, 0, 2), c.rb);
    EXPECT_EQ(r(L / 2, 0, 2), 0.0);  // a free degree of freedom has no reaction
    const double total = c.ra + c.rb;
    const double momento = c.rb * L;  // the loads' moment balances the reactions' one
    equilibrio(0, -total, -momento);
  }
}

// Cantilever of length L clamped at x = 0: tip deflection and rotation, root reactions and the
// bar's end forces in the internal-force convention.
TEST_F(SolucionLineal, Voladizo) {
  const double L = 4, P = 30, q = 8, q0 = 9;
  struct Caso {
    const char* nombre;
    CargaLineal carga;
    double w, giro, rz, m;
    double tol = Tol;
  };
  const std::vector<Caso> casos = {
      {"puntual en el extremo", {P, P, L, 0}, -P * L * L * L / (3 * EI), -P * L * L / (2 * EI), P,
       P * L},
      {"uniforme", {q, q, 0, L}, -q * std::pow(L, 4) / (8 * EI), -q * L * L * L / (6 * EI), q * L,
       q * L * L / 2},
      {"triangular creciente hacia el extremo", {0, q0, 0, L}, -11 * q0 * std::pow(L, 4) / (120 * EI),
       -q0 * L * L * L / (8 * EI), q0 * L / 2, q0 * L * L / 3,
       // The load terms' Simpson rule (100 intervals) is exact up to cubics; this integrand is
       // quartic, which leaves a few parts in 1e9 on the deflection.
       1e-8},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    e = TEstructura();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    barra(0, 0, L, 0);
    carga(1, c.carga);
    e.NumeraNudos();
    apoyo(0, 0, Empotrado);
    ASSERT_TRUE(resuelve());
    cerca(u(L, 0, 2), c.w, c.tol);
    cerca(u(L, 0, 4), c.giro, c.tol);
    cerca(r(0, 0, 2), c.rz);
    cerca(r(0, 0, 4), c.m);
    for (int i : {0, 1, 3, 5}) EXPECT_NEAR(r(0, 0, i), 0.0, Tol * c.rz);
    // Root shear c.rz and hogging moment; nothing at the free end.
    const TMatriz& s = e.Barras[0].Esfuerzos;
    cerca(s.datos[2][0], c.rz);
    cerca(s.datos[4][0], -c.m);
    EXPECT_NEAR(s.datos[8][0], 0.0, Tol * c.rz);
    EXPECT_NEAR(s.datos[10][0], 0.0, Tol * c.m);
    equilibrio(0, -c.rz, -c.m);
  }
}

// Propped cantilever (clamped at 0, roller at L) and a two-span continuous beam under uniform q.
TEST_F(SolucionLineal, VigasHiperestaticas) {
  const double L = 5, q = 12;
  {
    SCOPED_TRACE("empotrada y apoyada");
    barra(0, 0, L, 0);
    carga(1, {q, q, 0, L});
    e.NumeraNudos();
    apoyo(0, 0, Empotrado);
    apoyo(L, 0, Deslizante);
    ASSERT_TRUE(resuelve());
    cerca(r(0, 0, 2), 5 * q * L / 8);
    cerca(r(0, 0, 4), q * L * L / 8);
    cerca(r(L, 0, 2), 3 * q * L / 8);
    cerca(u(L, 0, 4), q * L * L * L / (48 * EI));
    equilibrio(0, -q * L, -q * L * L / 2);
  }
  {
    SCOPED_TRACE("continua de dos vanos");
    e = TEstructura();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    barra(0, 0, L, 0);
    barra(L, 0, 2 * L, 0);
    carga(1, {q, q, 0, L});
    carga(2, {q, q, 0, L});
    e.NumeraNudos();
    apoyo(0, 0, Articulado);
    apoyo(L, 0, Deslizante);
    apoyo(2 * L, 0, Deslizante);
    ASSERT_TRUE(resuelve());
    cerca(r(0, 0, 2), 3 * q * L / 8);
    cerca(r(L, 0, 2), 5 * q * L / 4);
    cerca(r(2 * L, 0, 2), 3 * q * L / 8);
    cerca(u(0, 0, 4), -q * L * L * L / (48 * EI));
    EXPECT_NEAR(u(L, 0, 4), 0.0, Tol * q * L * L * L / (48 * EI));
    // Support moment qL²/8 at the inner support, hogging on both bars.
    cerca(e.Barras[0].Esfuerzos.datos[10][0], -q * L * L / 8);
    cerca(e.Barras[1].Esfuerzos.datos[4][0], -q * L * L / 8);
    equilibrio(0, -2 * q * L, -2 * q * L * L);
  }
  // A counter-clockwise couple C (My1) near the roller of a propped cantilever of 6 m: the tip
  // deflection of the cantilever, C·a·(L - a/2)/EI, is undone by the roller's reaction
  // R = -3·C·a·(2L - a)/(2L³), and the clamp takes the rest of the moment.
  for (const double a : {5.70, 3.06}) {
    SCOPED_TRACE("par concentrado en " + std::to_string(a));
    e = TEstructura();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    const double l = 6.0, C = 40.0;
    barra(0, 0, l, 0);
    TCargaP par;
    par.PosicionInicial = a;
    par.My1 = C;
    e.Barras[0].Cargas.push_back(par);
    e.Barras[0].NumCargas = 1;
    e.NumeraNudos();
    apoyo(0, 0, Empotrado);
    apoyo(l, 0, Deslizante);
    ASSERT_TRUE(resuelve());
    const double R = -3 * C * a * (2 * l - a) / (2 * l * l * l);
    cerca(r(l, 0, 2), R);
    cerca(r(0, 0, 2), -R);
    cerca(r(0, 0, 4), -C - R * l);
    equilibrio(0, 0, C);
  }
}

// A bar clamped at both supports with a hinge at one of its ends behaves as a propped cantilever.
// The hinge is the structure file's 1e-4 kN·m/rad connection, which still passes a moment of the
// order of 1e-4 times the end rotation: hence the looser tolerance.
TEST_F(SolucionLineal, BarraConArticulacion) {
  const double L = 6, q = 10, tol = 1e-6;
  for (int extremo : {4, 10}) {
    SCOPED_TRACE(extremo == 4 ? "articulada en el origen" : "articulada en el final");
    e = TEstructura();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    barra(0, 0, L, 0);
    e.Barras[0].RigidezUniones[extremo] = RigidezArticulacion;
    carga(1, {q, q, 0, L});
    e.NumeraNudos();
    apoyo(0, 0, Empotrado);
    apoyo(L, 0, Empotrado);
    ASSERT_TRUE(resuelve());
    const bool origen = extremo == 4;
    cerca(r(0, 0, 2), (origen ? 3 : 5) * q * L / 8, tol);
    cerca(r(L, 0, 2), (origen ? 5 : 3) * q * L / 8, tol);
    const double m = q * L * L / 8;
    EXPECT_NEAR(r(0, 0, 4), origen ? 0.0 : m, tol * m);
    EXPECT_NEAR(r(L, 0, 4), origen ? -m : 0.0, tol * m);
    equilibrio(0, -q * L, -q * L * L / 2);
  }
}

// Textbook plane-frame stiffness (u, w, θ per node), solved densely: the reference for the fixed
// portal frame, independent of the band storage and of the flexibility integrals.
struct PorticoPlano {
  struct Barra {
    int i, f;
    double xi, zi, xf, zf;
    double q;  // uniform load pushing towards -local z
  };
  std::vector<Barra> barras;
  int nudos = 0;
  std::vector<bool> fijo;
  std::vector<double> cargas;  // nodal loads (3 per node)
  std::vector<double> u;

  void resuelve() {
    const int n = 3 * nudos;
    std::vector<std::vector<double>> k(n, std::vector<double>(n + 1, 0.0));
    for (int i = 0; i < n; ++i) k[i][n] = cargas[i];
    for (const Barra& b : barras) {
      double t[6][6], kg[6][6], f[6];
      local(b, t, kg, f);
      const int g[6] = {3 * b.i, 3 * b.i + 1, 3 * b.i + 2, 3 * b.f, 3 * b.f + 1, 3 * b.f + 2};
      for (int a = 0; a < 6; ++a) {
        k[g[a]][n] += f[a];
        for (int c = 0; c < 6; ++c) k[g[a]][g[c]] += kg[a][c];
      }
    }
    for (int i = 0; i < n; ++i)
      if (fijo[i]) {
        for (int j = 0; j <= n; ++j) k[i][j] = 0.0;
        k[i][i] = 1.0;
      }
    for (int p = 0; p < n; ++p) {  // Gauss-Jordan with partial pivoting
      int m = p;
      for (int i = p + 1; i < n; ++i)
        if (std::abs(k[i][p]) > std::abs(k[m][p])) m = i;
      std::swap(k[p], k[m]);
      for (int i = 0; i < n; ++i) {
        if (i == p) continue;
        const double factor = k[i][p] / k[p][p];
        for (int j = p; j <= n; ++j) k[i][j] -= factor * k[p][j];
      }
    }
    u.assign(n, 0.0);
    for (int i = 0; i < n; ++i) u[i] = k[i][n] / k[i][i];
  }

  // Global stiffness and equivalent nodal loads of a bar.
  static void local(const Barra& b, double t[6][6], double kg[6][6], double f[6]) {
    const double dx = b.xf - b.xi, dz = b.zf - b.zi, L = std::hypot(dx, dz);
    const double c = dx / L, s = dz / L;
    double kl[6][6] = {};
    const double ea = E * A / L, k1 = 12 * EI / (L * L * L), k2 = 6 * EI / (L * L),
                 k3 = 4 * EI / L, k4 = 2 * EI / L;
    const double m[6][6] = {{ea, 0, 0, -ea, 0, 0},   {0, k1, k2, 0, -k1, k2},
                            {0, k2, k3, 0, -k2, k4}, {-ea, 0, 0, ea, 0, 0},
                            {0, -k1, -k2, 0, k1, -k2}, {0, k2, k4, 0, -k2, k3}};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) kl[i][j] = m[i][j];
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) t[i][j] = 0.0;
    for (int e0 : {0, 3}) {
      t[e0][e0] = c, t[e0][e0 + 1] = s;
      t[e0 + 1][e0] = -s, t[e0 + 1][e0 + 1] = c;
      t[e0 + 2][e0 + 2] = 1.0;
    }
    const double fl[6] = {0, -b.q * L / 2, -b.q * L * L / 12, 0, -b.q * L / 2, b.q * L * L / 12};
    for (int i = 0; i < 6; ++i) {
      f[i] = 0.0;
      for (int a = 0; a < 6; ++a) f[i] += t[a][i] * fl[a];
      for (int j = 0; j < 6; ++j) {
        double v = 0.0;
        for (int a = 0; a < 6; ++a)
          for (int d = 0; d < 6; ++d) v += t[a][i] * kl[a][d] * t[d][j];
        kg[i][j] = v;
      }
    }
  }
  // Reaction (K·u - F) of one degree of freedom, summed over the bars that meet there.
  double reaccion(int nudo, int grado) const {
    double s = 0.0;
    for (const Barra& b : barras) {
      double t[6][6], kg[6][6], f[6];
      local(b, t, kg, f);
      const int g[6] = {3 * b.i, 3 * b.i + 1, 3 * b.i + 2, 3 * b.f, 3 * b.f + 1, 3 * b.f + 2};
      for (int a = 0; a < 6; ++a) {
        if (g[a] != 3 * nudo + grado) continue;
        for (int c = 0; c < 6; ++c) s += kg[a][c] * u[g[c]];
        s -= f[a];
      }
    }
    return s;
  }
};

// Fixed portal frame (columns of height h, beam of span L) under a horizontal force H at the top
// of the left column and a uniform q on the beam, each alone and together.
TEST_F(SolucionLineal, PorticoEmpotrado) {
  const double h = 4, L = 6, H = 20, q = 15;
  for (const auto& [hx, qv] : std::vector<std::pair<double, double>>{{H, 0}, {0, q}, {H, q}}) {
    SCOPED_TRACE("H = " + std::to_string(hx) + ", q = " + std::to_string(qv));
    e = TEstructura();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    barra(0, 0, 0, h);
    barra(0, h, L, h);
    barra(L, h, L, 0);
    // A vertical bar's local z is global -X: a positive Qz at its top end pushes along +X.
    if (hx != 0) carga(1, {hx, hx, h, 0});
    if (qv != 0) carga(2, {qv, qv, 0, L});
    e.NumeraNudos();
    apoyo(0, 0, Empotrado);
    apoyo(L, 0, Empotrado);
    ASSERT_TRUE(resuelve());

    PorticoPlano ref;
    ref.nudos = 4;
    ref.barras = {{0, 1, 0, 0, 0, h, 0}, {1, 2, 0, h, L, h, qv}, {2, 3, L, h, L, 0, 0}};
    ref.fijo = {true, true, true, false, false, false, false, false, false, true, true, true};
    ref.cargas.assign(12, 0.0);
    ref.cargas[3] = hx;
    ref.resuelve();
    const double xs[4] = {0, 0, L, L}, zs[4] = {0, h, h, 0};
    const int grados[3] = {0, 2, 4};
    for (int n = 0; n < 4; ++n)
      for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE("nudo " + std::to_string(n + 1) + " grado " + std::to_string(grados[g]));
        const double escala_u = std::abs(ref.u[4]) + std::abs(ref.u[3]) + std::abs(ref.u[5]);
        EXPECT_NEAR(u(xs[n], zs[n], grados[g]), ref.u[3 * n + g], Tol * escala_u);
        if (n == 0 || n == 3) cerca(r(xs[n], zs[n], grados[g]), ref.reaccion(n, g));
      }
    equilibrio(hx, -qv * L, -hx * h - qv * L * L / 2);
  }
}

// A spring support of stiffness k at midspan of a simply supported beam under a central force:
// the spring takes -k·w, and w follows the closed form of a beam on a spring.
TEST_F(SolucionLineal, ApoyoElastico) {
  const double L = 6, P = 40, k = 5000;
  barra(0, 0, L / 2, 0);
  barra(L / 2, 0, L, 0);
  carga(1, {P, P, L / 2, 0});
  e.NumeraNudos();
  apoyo(0, 0, Articulado);
  apoyo(L, 0, Deslizante);
  nudo(L / 2, 0).Muelles[2] = k;
  ASSERT_TRUE(resuelve());
  const double flexibilidad = L * L * L / (48 * EI);
  const double w = -P * flexibilidad / (1 + k * flexibilidad);
  cerca(u(L / 2, 0, 2), w);
  cerca(r(L / 2, 0, 2), -k * w);
  cerca(r(0, 0, 2), (P + k * w) / 2);
  equilibrio(0, -P, -P * L / 2);
}

// ---------------------------------------------------------------------------------------------
// Mechanisms

// A singular stiffness is reported and gives no solution: the displacements of a previous
// solution are dropped, and end forces asked for afterwards end the request.
TEST_F(SolucionLineal, MecanismoNoDaSolucion) {
  struct Caso {
    const char* nombre;
    Apoyo a, b;
    double area, modulo;
  };
  const Apoyo sin_y = {Fijo, 0, Fijo, Fijo, 0, Fijo};
  const Apoyo sin_torsion = {Fijo, Fijo, Fijo, 0, 0, Fijo};
  const std::vector<Caso> casos = {
      {"desliza a lo largo de la viga", Deslizante, Deslizante, A, E},
      {"desliza una viga de hormigón muy rígida", Deslizante, Deslizante, 2.0, 3e7},
      {"se traslada fuera de su plano", sin_y, sin_y, A, E},
      {"gira alrededor de su eje", sin_torsion, sin_torsion, A, E},
      {"sin apoyos", Apoyo(6, 0.0), Apoyo(6, 0.0), A, E},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    e = TEstructura();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    avisos_registrados().limpia();
    // Unequal spans, so that the elimination leaves rounding instead of exact zeros.
    barra(0, 0, 3.1, 0, c.area, I, c.modulo);
    barra(3.1, 0, 6.7, 0, c.area, I, c.modulo);
    barra(6.7, 0, 9, 0, c.area, I, c.modulo);
    carga(2, {10, 10, 0, 3.6});
    e.NumeraNudos();
    apoyo(0, 0, c.a);
    apoyo(9, 0, c.b);
    // A previous, sound solution of the same frame.
    const Apoyo firme = {Fijo, Fijo, Fijo, Fijo, 0, Fijo};
    for (std::int32_t n : {0, 3})
      for (int i = 0; i < 6; ++i) e.Nudos[n].Muelles[i] = firme[i];
    ASSERT_TRUE(resuelve());
    apoyo(0, 0, c.a);
    apoyo(9, 0, c.b);
    avisos_registrados().limpia();

    e.EnsamblaRigidezPorNudos(true);
    e.AplicaCoacciones();
    EXPECT_FALSE(e.ResuelveSistema());
    ASSERT_EQ(avisos().avisos.size(), 1u);
    EXPECT_EQ(avisos().avisos[0].tipo, TipoAviso::ErrorOk);
    EXPECT_EQ(avisos().avisos[0].texto.rfind("La matriz de rigidez de la estructura es singular", 0),
              0u)
        << avisos().avisos[0].texto;
    EXPECT_TRUE(e.VectorDesplazamientos.empty());
    EXPECT_EQ(e.Nudos[1].Desplazamientos.filas, 0);
    EXPECT_THROW(e.CalculaEsfuerzos(), ErrorCalculo);
    EXPECT_THROW(e.CalculaReacciones(), ErrorCalculo);
  }
}

TEST(MensajeMecanismo, NombraNudoYGrado) {
  EXPECT_EQ(MensajeMecanismo(7, 3),
            "La matriz de rigidez de la estructura es singular: la estructura es un mecanismo (el "
            "giro X del nudo 7 no tiene rigidez). Revise los apoyos y las articulaciones. No se ha "
            "calculado la solución.");
}

// ---------------------------------------------------------------------------------------------
// Band layout, assembly forms and files

TEST_F(SolucionLineal, AnchoDeBanda) {
  for (int i = 0; i < 4; ++i) barra(3.0 * i, 0, 3.0 * (i + 1), 0);
  e.NumeraNudos();
  EXPECT_EQ(e.NumNudos, 5);
  e.EnsamblaMatrizRigidez(true);
  EXPECT_EQ(e.AnchoBanda, 1);
  EXPECT_EQ(e.MatrizRigidez.filas, 30);
  EXPECT_EQ(e.MatrizRigidez.columnas, 19);

  // A ring whose last bar joins node 1 to node 5.
  barra(12, 0, 0, 0);
  e.NumeraNudos();
  e.CalculaAnchoBanda();
  EXPECT_EQ(e.AnchoBanda, 4);
  Arreglo<std::int32_t> vecinos;
  std::int32_t ancho = 0;
  EXPECT_EQ(e.Nudos[0].CalculaAnchoBanda(vecinos, ancho), 2);
  EXPECT_EQ(ancho, 4);
  EXPECT_EQ(vecinos[0], 2);
  EXPECT_EQ(vecinos[1], 5);

  TEstructura vacia;
  vacia.CalculaAnchoBanda();
  EXPECT_EQ(vacia.AnchoBanda, 0);
}

// The stiffness and the load column assembled apart, or node by node, give one solution; both
// agree with the rows of a fixed degree of freedom and the reduced matrix file.
TEST_F(SolucionLineal, FormasDeEnsamblaje) {
  barra(0, 0, 0, 4);
  barra(0, 4, 6, 4);
  barra(6, 4, 6, 0);
  carga(2, {15, 5, 1, 4});
  carga(1, {3, 3, 0, 4});
  e.NumeraNudos();
  apoyo(0, 0, Empotrado);
  apoyo(6, 0, Articulado);
  e.EnsamblaMatrizRigidez(true);
  e.EnsamblaVectorCargas();
  e.AplicaCoacciones();
  ASSERT_TRUE(e.ResuelveSistema());
  const auto separado = e.VectorDesplazamientos;
  e.EnsamblaRigidezPorNudos(true);
  e.AplicaCoacciones();
  ASSERT_TRUE(e.ResuelveSistema());
  ASSERT_EQ(separado.size(), e.VectorDesplazamientos.size());
  for (std::size_t i = 0; i < separado.size(); ++i)
    EXPECT_DOUBLE_EQ(separado[i], e.VectorDesplazamientos[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e.VectorDesplazamientos[i], 0.0);
  // Bars share the node table's displacements.
  EXPECT_EQ(e.Barras[1].NudoF.Desplazamientos.datos[2][0], e.VectorDesplazamientos[6 * 2 + 2]);

  // Reduced band: b = 1, 19 columns of 12 characters and a blank each.
  const std::string texto = lee_bytes("modelo.KGEstructura.Coacciones.Diagonal");
  ASSERT_EQ(texto.rfind("[MATRIZ RIGIDEZ ESTRUCTURA kN,m]\r\nNudo N\xBA:    1 \r\n", 0), 0u);
  std::string fila_fija;
  for (int k = 0; k < 19; ++k) fila_fija += k == 6 ? "     1.00000 " : "     0.00000 ";
  const std::size_t inicio = texto.find("\r\n", texto.find("Nudo")) + 2;
  EXPECT_EQ(texto.substr(inicio, fila_fija.size() + 2), fila_fija + "\r\n");
  EXPECT_NE(texto.find("Nudo N\xBA:    4 \r\n"), std::string::npos);
  // 1 heading + 4 × (node line + 6 rows + empty line).
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 1 + 4 * 8);
}

TEST_F(SolucionLineal, ArchivoDeIncidencias) {
  barra(0, 0, 2, 0);
  barra(2, 0, 4, 0);
  e.NumeraNudos();
  EXPECT_EQ(e.Barras[1].NudoI.Numero, 2);
  e.AnchoBanda = 99;
  e.EscribeIncidencias();
  EXPECT_EQ(lee_bytes("modelo.Incidencias"),
            "[INCIDENCIAS EN NUDOS]\r\n"
            "[NumNudo|Barras-Seccion'|'NumNudo]\r\n"
            "    1 1-I|2 \r\n"
            "    2 1-F|1 2-I|3 \r\n"
            "    3 2-F|2 \r\n"
            "\r\n"
            "Ancho de Banda M\xE1ximo = 1\r\n");
  EXPECT_EQ(e.AnchoBanda, 1);
}

// The reduced band goes to a model folder that does not exist yet.
TEST_F(SolucionLineal, CarpetaDelModelo) {
  e.Carpeta = sistema("nueva\\modelos") + "\\";
  barra(0, 0, 4, 0);
  carga(1, {5, 5, 0, 4});
  e.NumeraNudos();
  apoyo(0, 0, Empotrado);
  ASSERT_TRUE(resuelve());
  EXPECT_FALSE(lee_bytes("nueva/modelos/modelo.KGEstructura.Coacciones.Diagonal").empty());
  EXPECT_TRUE(avisos().avisos.empty());
}

}  // namespace
