// The bar element against closed forms: the prismatic frame element, hinged ends, elastic end
// springs from a hinge to a rigid joint, a tapered bar against a fine integration of its
// flexibility, the global blocks of a vertical bar, and the refusal of bars that cannot be
// integrated.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "frame/barra.hpp"
#include "frame/estructura.hpp"

namespace {

using Matriz = std::vector<std::vector<double>>;

struct Propiedades {
  double A, Iy, Iz, J;
};

// A bar from (0, 0, 0) to (dx, 0, dz) with the station values given (start, middle, end).
TBarra barra_variable(double dx, double dz, const Propiedades& p0, const Propiedades& p1,
                      const Propiedades& p2, double E, double G) {
  TBarra b;
  b.Inicializa();
  b.NudoF.X = dx;
  b.NudoF.Z = dz;
  const Propiedades* p[3] = {&p0, &p1, &p2};
  for (int k = 0; k < 3; ++k) {
    b.Area[k] = p[k]->A;
    b.InerciaY[k] = p[k]->Iy;
    b.InerciaZ[k] = p[k]->Iz;
    b.InerciaTorsion[k] = p[k]->J;
  }
  b.E = E;
  b.G = G;
  b.Nombre = "7";
  return b;
}

TBarra barra_prismatica(double L, const Propiedades& p, double E, double G) {
  return barra_variable(L, 0.0, p, p, p, E, G);
}

Matriz a_matriz(const TMatriz& m) {
  Matriz r(m.filas, std::vector<double>(m.columnas));
  for (int i = 0; i < m.filas; ++i)
    for (int j = 0; j < m.columnas; ++j) r[i][j] = m.datos[i][j];
  return r;
}

// Eigenvalues of a symmetric matrix (cyclic Jacobi rotations).
std::vector<double> autovalores(Matriz a) {
  const int n = static_cast<int>(a.size());
  for (int barrido = 0; barrido < 100; ++barrido) {
    double fuera = 0.0;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) fuera += a[p][q] * a[p][q];
    if (fuera < 1e-30) break;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) {
        if (a[p][q] == 0.0) continue;
        const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
        const double t =
            (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1.0 / std::sqrt(t * t + 1), s = t * c;
        for (int k = 0; k < n; ++k) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < n; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
      }
  }
  std::vector<double> v(n);
  for (int i = 0; i < n; ++i) v[i] = a[i][i];
  std::sort(v.begin(), v.end());
  return v;
}

// Whether a symmetric matrix is positive definite (Cholesky without a non-positive pivot).
bool definida_positiva(Matriz a) {
  const int n = static_cast<int>(a.size());
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < j; ++k) a[j][j] -= a[j][k] * a[j][k];
    if (!(a[j][j] > 0.0)) return false;
    a[j][j] = std::sqrt(a[j][j]);
    for (int i = j + 1; i < n; ++i) {
      for (int k = 0; k < j; ++k) a[i][j] -= a[i][k] * a[j][k];
      a[i][j] /= a[j][j];
    }
  }
  return true;
}

Matriz bloque(const TMatriz& m, int fila, int columna) {
  Matriz r(6, std::vector<double>(6));
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) r[i][j] = m.datos[fila + i][columna + j];
  return r;
}

void espera_simetrica(const TMatriz& k, double tolerancia) {
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < i; ++j)
      EXPECT_NEAR(k.datos[i][j], k.datos[j][i], tolerancia) << i << "," << j;
}

#define EXPECT_REL(valor, esperado, rel) \
  EXPECT_NEAR((valor), (esperado), (rel) * std::max(1.0, std::fabs(esperado)))

class PruebaBarra : public ::testing::Test {
 protected:
  void SetUp() override {
    instala_servicio_avisos(nullptr);
    avisos_registrados().limpia();
  }
  // A steel-like prismatic bar of 5 m with distinct properties in each plane.
  const double E = 2.1e8, G = 2.1e8 / 2.6, L = 5.0;
  const Propiedades p{0.012, 2.3e-4, 4.1e-5, 7.0e-7};
};

// ---------------------------------------------------------------------------------------------

TEST_F(PruebaBarra, PrismaticaRigidaEsElElementoClasico) {
  TBarra b = barra_prismatica(L, p, E, G);
  b.CalculaRigidezLocal();
  const auto& k = b.RigidezLocal.datos;
  const double ea = E * p.A, gj = G * p.J, eiy = E * p.Iy, eiz = E * p.Iz;
  struct Caso {
    int i, j;
    double v;
  };
  const Caso casos[] = {
      {0, 0, ea / L},           {0, 6, -ea / L},          {3, 3, gj / L},
      {3, 9, -gj / L},          {2, 2, 12 * eiy / (L * L * L)},
      {2, 4, 6 * eiy / (L * L)}, {2, 8, -12 * eiy / (L * L * L)},
      {2, 10, 6 * eiy / (L * L)}, {4, 4, 4 * eiy / L},      {4, 8, -6 * eiy / (L * L)},
      {4, 10, 2 * eiy / L},     {8, 10, -6 * eiy / (L * L)}, {10, 10, 4 * eiy / L},
      {1, 1, 12 * eiz / (L * L * L)}, {1, 5, 6 * eiz / (L * L)}, {5, 5, 4 * eiz / L},
      {5, 11, 2 * eiz / L},     {7, 11, -6 * eiz / (L * L)}, {11, 11, 4 * eiz / L},
      {0, 2, 0.0},              {2, 5, 0.0},              {1, 4, 0.0}};
  for (const Caso& c : casos) {
    EXPECT_NEAR(k[c.i][c.j], c.v, 1e-9 * std::fabs(k[c.i][c.i])) << c.i << "," << c.j;
    EXPECT_NEAR(k[c.j][c.i], c.v, 1e-9 * std::fabs(k[c.i][c.i])) << c.j << "," << c.i;
  }
  // The four blocks are the quarters of the whole matrix.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(b.K11.datos[i][j], k[i][j]);
      EXPECT_EQ(b.K12.datos[i][j], k[i][6 + j]);
      EXPECT_EQ(b.K21.datos[i][j], k[6 + i][j]);
      EXPECT_EQ(b.K22.datos[i][j], k[6 + i][6 + j]);
    }

  // Unit bar of length 2.
  TBarra u = barra_prismatica(2.0, {1, 1, 1, 1}, 1.0, 1.0);
  u.CalculaRigidezLocal();
  const auto& q = u.RigidezLocal.datos;
  EXPECT_NEAR(q[0][0], 0.5, 1e-12);
  EXPECT_NEAR(q[2][2], 1.5, 1e-12);
  EXPECT_NEAR(q[2][4], 1.5, 1e-12);
  EXPECT_NEAR(q[4][4], 2.0, 1e-12);
  EXPECT_NEAR(q[4][10], 1.0, 1e-12);
  EXPECT_NEAR(q[2][8], -1.5, 1e-12);
  EXPECT_NEAR(q[1][5], 1.5, 1e-12);
  EXPECT_NEAR(q[5][11], 1.0, 1e-12);
  espera_simetrica(u.RigidezLocal, 1e-12);
}

TEST_F(PruebaBarra, ArticulacionesDanElElementoApuntalado) {
  const double eiy = E * p.Iy;
  const double k3 = 3 * eiy / (L * L * L), k3m = 3 * eiy / (L * L), k3r = 3 * eiy / L;
  // Hinged first end, both as the reader's small value and as an exact release.
  for (double articulacion : {RigidezArticulacion, 0.0}) {
    TBarra b = barra_prismatica(L, p, E, G);
    b.RigidezUniones[4] = articulacion;
    b.CalculaRigidezLocal();
    const auto& k = b.RigidezLocal.datos;
    EXPECT_REL(k[2][2], k3, 1e-8);
    EXPECT_REL(k[2][10], k3m, 1e-8);
    EXPECT_REL(k[10][10], k3r, 1e-8);
    EXPECT_REL(k[8][8], k3, 1e-8);
    for (int j = 0; j < 12; ++j) EXPECT_LE(std::fabs(k[4][j]), 2.0 * RigidezArticulacion);
    espera_simetrica(b.RigidezLocal, 1e-9 * k3r);
    // The other plane, the axial and the torsional terms are untouched.
    EXPECT_REL(k[5][5], 4 * E * p.Iz / L, 1e-9);
    EXPECT_REL(k[0][0], E * p.A / L, 1e-9);
  }
  // Hinged second end.
  TBarra b = barra_prismatica(L, p, E, G);
  b.RigidezUniones[10] = 0.0;
  b.CalculaRigidezLocal();
  EXPECT_REL(b.RigidezLocal.datos[2][2], k3, 1e-9);
  EXPECT_REL(b.RigidezLocal.datos[2][4], k3m, 1e-9);
  EXPECT_REL(b.RigidezLocal.datos[4][4], k3r, 1e-9);
  for (int j = 0; j < 12; ++j) EXPECT_EQ(b.RigidezLocal.datos[10][j], 0.0);
  // Both ends hinged: no bending stiffness about y at all.
  b.RigidezUniones[4] = 0.0;
  b.CalculaRigidezLocal();
  for (int i : {2, 4, 8, 10})
    for (int j : {2, 4, 8, 10}) EXPECT_NEAR(b.RigidezLocal.datos[i][j], 0.0, 1e-9 * k3);
}

// A rotational spring k in series with the bar end: the end's rotational stiffness is
// k·(4EI/L)/(k + 4EI/L), and the element stays symmetric and positive semidefinite, with only the
// six rigid-body modes (and the released rotation at k = 0) as its null space.
TEST_F(PruebaBarra, MuelleElasticoEnSerieDeArticulacionARigido) {
  const double eiy = E * p.Iy;
  const double r4 = 4 * eiy / L, r2 = 2 * eiy / L;
  for (int extremo : {4, 10}) {
    for (double k : {0.0, 1.0, 1e3 * eiy / L, 1e30}) {
      SCOPED_TRACE(::testing::Message() << "extremo " << extremo << " k " << k);
      TBarra b = barra_prismatica(L, p, E, G);
      b.RigidezUniones[extremo] = k;
      b.CalculaRigidezLocal();
      const auto& m = b.RigidezLocal.datos;
      const int otro = extremo == 4 ? 10 : 4;
      EXPECT_REL(m[extremo][extremo], k * r4 / (k + r4), 1e-9);
      EXPECT_REL(m[otro][otro], r4 - r2 * r2 / (r4 + k), 1e-9);
      EXPECT_REL(m[extremo][otro], r2 * k / (k + r4), 1e-9);
      for (int i = 0; i < 12; ++i) EXPECT_GE(m[i][i], 0.0) << i;
      espera_simetrica(b.RigidezLocal, 1e-9 * r4);

      const std::vector<double> v = autovalores(a_matriz(b.RigidezLocal));
      const double escala = v.back();
      int positivos = 0;
      for (double l : v) {
        EXPECT_GT(l, -1e-10 * escala);
        if (l > 1e-12 * escala) ++positivos;
      }
      EXPECT_EQ(positivos, k == 0.0 ? 5 : 6);
      // With either end clamped the bar is stable for any positive spring.
      const int inicio_libre = extremo == 4 ? 0 : 6;
      const Matriz libre = bloque(b.RigidezLocal, inicio_libre, inicio_libre);
      const Matriz sujeto = bloque(b.RigidezLocal, 6 - inicio_libre, 6 - inicio_libre);
      if (k > 0.0) {
        EXPECT_TRUE(definida_positiva(sujeto));
        EXPECT_TRUE(definida_positiva(libre));
      }
    }
  }
  // A spring of 1e30 is the rigid joint, to the last digits.
  TBarra rigida = barra_prismatica(L, p, E, G);
  TBarra muelle = rigida;
  muelle.RigidezUniones[4] = muelle.RigidezUniones[10] = 1e30;
  rigida.CalculaRigidezLocal();
  muelle.CalculaRigidezLocal();
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      EXPECT_NEAR(muelle.RigidezLocal.datos[i][j], rigida.RigidezLocal.datos[i][j],
                  1e-12 * r4);
}

// A tapered bar: the section varies as the parabola through its three stations. The cantilever
// block K22 must be the inverse of the flexibility of the bar clamped at its first end, integrated
// here finely and independently of the element.
TEST_F(PruebaBarra, BarraVariableContraIntegracionDeSuFlexibilidad) {
  const Propiedades p0{0.020, 6.0e-4, 9.0e-5, 2.0e-6};
  const Propiedades p1{0.014, 3.0e-4, 6.0e-5, 1.2e-6};
  const Propiedades p2{0.011, 1.8e-4, 5.0e-5, 0.9e-6};
  TBarra b = barra_variable(L, 0.0, p0, p1, p2, E, G);
  b.CalculaRigidezLocal();

  auto parabola = [&](double v0, double v1, double v2, double x) {
    // Lagrange form through (0, v0), (L/2, v1), (L, v2).
    const double h = L / 2;
    return v0 * (x - h) * (x - L) / (h * L) - v1 * x * (x - L) / (h * h) +
           v2 * x * (x - h) / (L * h);
  };
  auto integra = [&](auto&& f) {  // Gauss-Legendre, 5 points on 400 panels
    const double xg[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                          0.9061798459386640};
    const double wg[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                          0.2369268850561891, 0.2369268850561891};
    const int n = 400;
    const double h = L / n;
    double s = 0.0;
    for (int i = 0; i < n; ++i)
      for (int g = 0; g < 5; ++g) s += wg[g] * f(h * (i + 0.5 + 0.5 * xg[g])) * h / 2;
    return s;
  };
  auto inercia = [&](char eje, double x) {
    return eje == 'y' ? parabola(p0.Iy, p1.Iy, p2.Iy, x) : parabola(p0.Iz, p1.Iz, p2.Iz, x);
  };
  for (char eje : {'y', 'z'}) {
    const double a = integra([&](double x) { return (L - x) * (L - x) / (E * inercia(eje, x)); });
    const double c = integra([&](double x) { return (L - x) / (E * inercia(eje, x)); });
    const double d = integra([&](double x) { return 1.0 / (E * inercia(eje, x)); });
    const double det = a * d - c * c;
    const int t = eje == 'y' ? 8 : 7, r = eje == 'y' ? 10 : 11;
    const auto& k = b.RigidezLocal.datos;
    EXPECT_REL(k[t][t], d / det, 1e-7) << eje;
    EXPECT_REL(k[t][r], -c / det, 1e-7) << eje;
    EXPECT_REL(k[r][r], a / det, 1e-7) << eje;
  }
  const double fa = integra([&](double x) { return 1.0 / (E * parabola(p0.A, p1.A, p2.A, x)); });
  const double ft = integra([&](double x) { return 1.0 / (G * parabola(p0.J, p1.J, p2.J, x)); });
  EXPECT_REL(b.RigidezLocal.datos[6][6], 1.0 / fa, 1e-9);
  EXPECT_REL(b.RigidezLocal.datos[9][9], 1.0 / ft, 1e-9);
  espera_simetrica(b.RigidezLocal, 1e-9 * b.RigidezLocal.datos[4][4]);

  // Between the prismatic bars of its two end sections; and not the linear interpolation.
  TBarra grueso = barra_prismatica(L, p0, E, G), delgado = barra_prismatica(L, p2, E, G);
  const Propiedades medio{(p0.A + p2.A) / 2, (p0.Iy + p2.Iy) / 2, (p0.Iz + p2.Iz) / 2,
                          (p0.J + p2.J) / 2};
  TBarra lineal = barra_variable(L, 0.0, p0, medio, p2, E, G);
  grueso.CalculaRigidezLocal();
  delgado.CalculaRigidezLocal();
  lineal.CalculaRigidezLocal();
  for (int i : {0, 2, 4, 8, 10}) {
    EXPECT_LT(b.RigidezLocal.datos[i][i], grueso.RigidezLocal.datos[i][i]) << i;
    EXPECT_GT(b.RigidezLocal.datos[i][i], delgado.RigidezLocal.datos[i][i]) << i;
    EXPECT_GT(std::fabs(b.RigidezLocal.datos[i][i] / lineal.RigidezLocal.datos[i][i] - 1), 1e-2);
  }
}

// A linear taper has a closed form: with I(x) = I0·(1 + βx/L), ∫dx/EI = L·ln(1 + β)/(E·I0·β).
TEST_F(PruebaBarra, AhusadoLinealContraFormaCerrada) {
  const double beta = 1.0;
  Propiedades p0 = p, p2 = p, p1 = p;
  p2.A = p.A * (1 + beta);
  p1.A = p.A * (1 + beta / 2);
  TBarra b = barra_variable(L, 0.0, p0, p1, p2, E, G);
  b.CalculaGeometria();
  EXPECT_REL(b.IntegraFlexibilidad(IntervalosSimpson, 'x', 0),
             L * std::log(1 + beta) / (E * p.A * beta), 1e-9);
  b.CalculaRigidezLocal();
  EXPECT_REL(b.RigidezLocal.datos[0][0], E * p.A * beta / (L * std::log(1 + beta)), 1e-9);
}

// A bar pointing up: local z lies along global -X, so a global X displacement is a local -z one.
TEST_F(PruebaBarra, BarraVerticalBloquesGlobales) {
  TBarra b = barra_variable(0.0, L, p, p, p, E, G);
  b.CalculaMatrizRigidez();
  const double eiy = E * p.Iy;
  const auto& g = b.K11G.datos;
  EXPECT_REL(g[0][0], 12 * eiy / (L * L * L), 1e-9);
  EXPECT_REL(g[2][2], E * p.A / L, 1e-9);
  EXPECT_REL(g[0][4], -6 * eiy / (L * L), 1e-9);
  EXPECT_REL(g[4][4], 4 * eiy / L, 1e-9);
  EXPECT_REL(b.K12G.datos[0][4], -6 * eiy / (L * L), 1e-9);
  EXPECT_NEAR(g[0][2], 0.0, 1e-9);
  // MatrizGiro holds the local axes as rows, in both halves; MatrizGiro12 repeats it.
  EXPECT_EQ(b.MatrizGiro.datos[2][0], -1.0);
  EXPECT_EQ(b.MatrizGiro.datos[5][3], -1.0);
  EXPECT_EQ(b.MatrizGiro.datos[0][2], 1.0);
  EXPECT_EQ(b.MatrizGiroT.datos[0][2], -1.0);
  EXPECT_EQ(b.MatrizGiro12.datos[6 + 2][0], -1.0);
  EXPECT_EQ(b.MatrizGiro12.datos[2][6 + 0], -1.0);

  // Recomputing without changes gives identical matrices.
  const TMatriz antes = b.K22G;
  b.CalculaMatrizRigidez();
  EXPECT_EQ(a_matriz(b.K22G), a_matriz(antes));
}

// The stiffness rows are those of the twelve single solutions of the element system
// (PlanteaSistemaFlexibilidad and ResuelveColumnaRigidez) bit for bit: a prismatic, a tapered and
// a sloping bar, and a bar whose axial flexibility rounds to zero (E·A overflows), whose system has
// a column without pivot.
TEST_F(PruebaBarra, FilasComoLasSolucionesUnaAUna) {
  const Propiedades q{0.03, 9e-4, 2e-4, 5e-5};
  const Propiedades m{0.02, 5e-4, 1.1e-4, 2e-5};
  std::vector<TBarra> barras = {barra_prismatica(L, p, E, G),
                                barra_variable(7.0, 0.0, q, m, p, E, G),
                                barra_variable(3.0, -4.0, p, q, q, 3.1e7, 1.2e7),
                                barra_prismatica(L, {1e301, 2.3e-4, 4.1e-5, 7.0e-7}, E, G)};
  for (std::size_t n = 0; n < barras.size(); ++n) {
    SCOPED_TRACE(n);
    TBarra& b = barras[n];
    b.CalculaGeometria();
    TMatriz k;
    rigidez_local_sin_uniones(b, k);
    TMatriz sistema, fuerzas;
    for (int extremo = 0; extremo < 2; ++extremo) {
      b.PlanteaSistemaFlexibilidad(sistema, extremo == 0);
      for (int i = 0; i < 6; ++i) {
        b.ResuelveColumnaRigidez(sistema, i, extremo == 0 ? -1.0 : 1.0, b.Longitud, fuerzas);
        for (int j = 0; j < 12; ++j) {
          const double una = fuerzas.datos[j][0], todas = k.datos[6 * extremo + i][j];
          EXPECT_TRUE(std::memcmp(&una, &todas, sizeof una) == 0)
              << 6 * extremo + i << "," << j << ": " << una << " " << todas;
        }
      }
    }
    b.CalculaRigidezLocal();
    EXPECT_EQ(a_matriz(b.RigidezLocal), a_matriz(k));
  }
}

// A bar that cannot be integrated (a zero or negative modulus, length or section property, or a
// tapered section whose parabola turns negative) is refused with a message, never turned into
// infinities. The message says which value is wrong, what it is and where along the bar, and the
// section files that give it there: those of the stations where it is wrong, or all of the bar's
// when it only goes wrong between them.
TEST_F(PruebaBarra, BarraSinPropiedadesSeRechazaConMensaje) {
  const auto archivo = [](int k) {
    return ruta_pantalla("\\proyecto\\SECCIONES\\V" + std::to_string(k) + ".SEC");
  };
  struct Caso {
    const char* nombre;
    void (*estropea)(TBarra&);
    std::string dice;
  };
  const Caso casos[] = {
      {"modulo nulo", [](TBarra& b) { b.E = 0.0; }, "el módulo E vale 0 kN/m2"},
      {"cortante nulo", [](TBarra& b) { b.G = 0.0; }, "el módulo G vale 0 kN/m2"},
      {"area nula", [](TBarra& b) { b.Area[1] = 0.0; },
       "el área vale 0 m2 en x = 2.5 m (sección " + archivo(1) + ")"},
      {"torsion nula", [](TBarra& b) { b.InerciaTorsion[0] = 0.0; },
       "la constante de torsión vale 0 m4 en x = 0 m (sección " + archivo(0) + ")"},
      {"longitud nula", [](TBarra& b) { b.NudoF.X = 0.0; }, "la longitud vale 0 m"},
      // 1 - 0.442 x + 0.0488 x^2 turns negative between x = 4.398 and 4.660 m: first at the
      // integration point 4.4 m.
      {"inercia negativa en el vano",
       [](TBarra& b) {
         b.InerciaY[0] = 1.0;
         b.InerciaY[1] = 0.2;
         b.InerciaY[2] = 0.01;
       },
       " en x = 4.4 m (secciones " + archivo(0) + ", " + archivo(1) + " y " + archivo(2) + ")"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos_registrados().limpia();
    TBarra b = barra_prismatica(L, p, E, G);
    b.NumSecciones = 3;
    for (int k = 0; k < 3; ++k) {
      b.Secciones.push_back(TSeccion());
      b.Secciones.back().carpeta_seccion = "\\proyecto\\SECCIONES";
      b.Secciones.back().nombre_archivo = "V" + std::to_string(k) + ".SEC";
    }
    c.estropea(b);
    EXPECT_THROW(b.CalculaMatrizRigidez(), Detencion);
    ASSERT_EQ(avisos_registrados().avisos.size(), 1u);
    const std::string& texto = avisos_registrados().avisos[0].texto;
    EXPECT_TRUE(texto.starts_with("Error en la barra 7: ")) << texto;
    EXPECT_NE(texto.find(c.dice), std::string::npos) << texto;
    EXPECT_TRUE(texto.ends_with("; la longitud, los módulos E y G y el área, las inercias y la "
                                "constante de torsión de la sección a lo largo de la barra deben "
                                "ser positivos."))
        << texto;
    EXPECT_THROW(b.CalculaCargasEquivalentes(), Detencion);
  }
}

}  // namespace
