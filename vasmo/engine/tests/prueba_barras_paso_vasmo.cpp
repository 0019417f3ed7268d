// Bars in a step: fixed-end actions of the load kinds on a prismatic bar against the closed forms
// of the fixed-fixed beam (the partial and linear loads against the point-load forms integrated
// along the loaded stretch), the condensation of a hinge, the equivalent node loads in global axes
// (imposed strain and curvature, vertical and horizontal loads on inclined bars, an inactive bar),
// and the forces at the three sections of a loaded bar whose end moves.
//
// Simpson's rule is exact for the integrands up to degree 3, which covers every load here but the
// linear (kind 10) one: its triangular part needs (x - a)³ (L - x), of degree 4, which 20
// subintervals integrate to some 1e-6 of the result, so that case is held to 1e-5. The global loads
// of an inclined bar carry the 4-decimal cosine and sine of its transformation.

#include <numbers>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/barras_paso_vasmo.hpp"
#include "vasmo/engine/integrales_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_paso_vasmo.hpp"

namespace {

constexpr double kE = kModuloReferenciaBase;  // FactorModulo 1
constexpr double kL = 6.0;
constexpr double kA = 0.5;
constexpr double kIc = 0.04;  // about the centroid

using Seis = std::array<double, 6>;

// Reactions on the fixed-fixed prismatic bar of a unit force along -y at ξ, in the frame of the
// centroid line with rotations from x towards y: X1x, X1y, X1φ, X2x, X2y, X2φ.
Seis puntual(double xi) {
  const double a = xi, b = kL - xi, L3 = kL * kL * kL;
  return {0, b * b * (3 * a + b) / L3, a * b * b / (kL * kL),
          0, a * a * (a + 3 * b) / L3, -a * a * b / (kL * kL)};
}

// The point forms integrated against w(ξ) over [a, b] (Gauss, 5 points per 10 pieces: exact for the
// polynomials here).
Seis integrada(double a, double b, const std::function<double(double)>& w) {
  static const double x[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                              0.9061798459386640};
  static const double p[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                              0.2369268850561891, 0.2369268850561891};
  Seis r{};
  const int piezas = 10;
  const double h = (b - a) / piezas;
  for (int k = 0; k < piezas; ++k)
    for (int g = 0; g < 5; ++g) {
      const double xi = a + h * k + h / 2 * (1 + x[g]);
      const Seis u = puntual(xi);
      for (int j = 0; j < 6; ++j) r[j] += h / 2 * p[g] * w(xi) * u[j];
    }
  return r;
}

// The same actions in the stiffness's frame: rotations reversed and moments about the reference
// line, whose axial terms carry the centroid offset e.
Seis a_rigidez(const Seis& c, double e) {
  return {c[0], c[1], -c[2] - e * c[0], c[3], c[4], -c[5] - e * c[3]};
}

class BarrasPasoVasmo : public PruebaPasoVasmo {
 protected:
  void SetUp() override {
    PruebaPasoVasmo::SetUp();
    anula_vectores_paso();
    TituloObra = sistema("obra");
  }
  void TearDown() override {
    libera_rigideces_globales();
    reinicia_rigideces_vasmo();
    anula_vectores_paso();
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  // Bar i from node n1 at (x1, y1) to node n2, prismatic, centroid e below the reference line.
  static void barra_prismatica(int i, int n1, int n2, double x1, double y1, double x2, double y2,
                               double e = 0.0) {
    Nudos[n1] = {x1, y1, 0, 0};
    Nudos[n2] = {x2, y2, 0, 0};
    NumNudos = std::max({NumNudos, n1, n2});
    NumBarras = std::max(NumBarras, i);
    barra& b = Barras[i];
    b.nudo1 = n1;
    b.nudo2 = n2;
    b.t_ini = 0;
    b.t_fin = 100;
    for (int k = 1; k <= 3; ++k) {
      b.Ah[k] = kA;
      b.Bh[k] = e * kA;
      b.Ih[k] = kIc + e * e * kA;
    }
    calcula_longitud_angulo_barras();
  }

  static void tipo(int t, int clase, double p1, double p2 = 0, double p3 = 0, double p4 = 0) {
    CargasTipo[t].tipo = clase;
    CargasTipo[t].valores[1] = p1;
    CargasTipo[t].valores[2] = p2;
    CargasTipo[t].valores[3] = p3;
    CargasTipo[t].valores[4] = p4;
  }

  static void carga_en_barra(int b, std::initializer_list<int> tipos) {
    ++NumBarrasCargadas;
    carga_barra& cb = CargasBarra[NumBarrasCargadas];
    cb.barra = b;
    cb.num_cargas = 0;
    for (int t : tipos) cb.cargas[++cb.num_cargas] = t;
  }

  static void prepara_paso() {
    calcula_matrices_transformacion();
    calcula_rigideces_barras(true);
  }

  static void espera_cerca(const Seis& obtenido, const Seis& esperado, double relativo,
                           const std::string& caso) {
    double escala = 0;
    for (double v : esperado) escala = std::max(escala, std::fabs(v));
    for (int j = 0; j < 6; ++j)
      EXPECT_NEAR(obtenido[j], esperado[j], relativo * escala) << caso << " término " << j + 1;
  }
};

TEST_F(BarrasPasoVasmo, AccionesDeEmpotramientoDeLasCargasPrincipales) {
  const double p = 10.0;
  struct Caso {
    std::string nombre;
    int clase;
    std::array<double, 4> valores;
    Seis esperado;
    double tolerancia;
  };
  const double q = std::numbers::pi;  // not a tidy number, so no cancellation hides a wrong factor
  const Caso casos[] = {
      {"uniforme (5)",
       5,
       {p, 0, 0, 0},
       {0, p * kL / 2, p * kL * kL / 12, 0, p * kL / 2, -p * kL * kL / 12},
       1e-9},
      {"puntual (6)",
       6,
       {p, 0, 2.0, 0},
       [&] {
         Seis s = puntual(2.0);
         for (double& v : s) v *= p;
         return s;
       }(),
       1e-9},
      {"puntual (11)",
       11,
       {p, 0, 4.5, 0},
       [&] {
         Seis s = puntual(4.5);
         for (double& v : s) v *= p;
         return s;
       }(),
       1e-9},
      {"puntual en el extremo (11)", 11, {p, 0, kL + 5e-11, 0}, {0, 0, 0, 0, p, 0}, 1e-9},
      {"parcial (3)", 3, {q, 0, 1.5, 3.0}, integrada(1.5, 4.5, [&](double) { return q; }), 1e-9},
      {"mitades (20)", 20, {q, 0, 0, 0}, integrada(0, kL / 2, [&](double) { return q; }), 1e-9},
      {"trapecial (10)",
       10,
       {2.0, 7.0, 1.0, 4.0},
       integrada(1.0, 5.0, [](double x) { return 2.0 + 5.0 * (x - 1.0) / 4.0; }),
       1e-5},
      {"axil uniforme (8)", 8, {p, 0, 0, 0}, {-p * kL / 2, 0, 0, -p * kL / 2, 0, 0}, 1e-9},
      // A distributed moment bends nothing: the ends take it as a couple of shears.
      {"momento repartido (20)", 20, {0, q, 0, 0}, {0, -q, 0, 0, q, 0}, 1e-9},
  };
  for (double e : {0.0, 0.25}) {
    reinicia_modelo_vasmo();
    FactorModulo = 1.0;
    barra_prismatica(1, 1, 2, 0, 0, kL, 0, e);
    for (const Caso& c : casos) {
      tipo(1, c.clase, c.valores[0], c.valores[1], c.valores[2], c.valores[3]);
      espera_cerca(acciones_empotramiento(1, 1), a_rigidez(c.esperado, e), c.tolerancia,
                   c.nombre + " e=" + std::to_string(e));
    }
  }
}

TEST_F(BarrasPasoVasmo, ArticulacionYCargasSinEfecto) {
  barra_prismatica(1, 1, 2, 0, 0, kL, 0);
  const double p = 3.0;
  tipo(1, 5, p);
  Barras[1].articulacion_nudo2[3] = true;  // propped cantilever
  espera_cerca(acciones_empotramiento(1, 1),
               a_rigidez({0, 5 * p * kL / 8, p * kL * kL / 8, 0, 3 * p * kL / 8, 0}, 0), 1e-9,
               "articulada");
  Barras[1].articulacion_nudo2[3] = false;
  for (int clase : {0, 9, 12, 19, 21}) {
    tipo(1, clase, p, p, p, p);
    espera_cerca(acciones_empotramiento(1, 1), {}, 0, "clase " + std::to_string(clase));
  }
}

TEST_F(BarrasPasoVasmo, CargasEquivalentesEnEjesGlobales) {
  // Bar 1 horizontal with its centroid 0.2 below the reference line; bar 2 inclined at 30° under a
  // vertical load; bar 3 not yet built; bars 4 (at 30°) and 5 (a column) under a horizontal one.
  barra_prismatica(1, 1, 2, 0, 0, kL, 0, 0.2);
  barra_prismatica(2, 3, 4, 0, 0, kL * std::cos(std::numbers::pi / 6), kL * std::sin(std::numbers::pi / 6));
  barra_prismatica(3, 5, 6, 0, 0, kL, 0);
  barra_prismatica(4, 7, 8, 0, 0, kL * std::cos(std::numbers::pi / 6), kL * std::sin(std::numbers::pi / 6));
  barra_prismatica(5, 9, 10, 0, 0, 0, kL);
  Barras[3].t_ini = 20;
  const double eps = 2e-4, kappa = 3e-4, p = 4.0;
  tipo(1, 1, eps, eps, eps);
  tipo(2, 2, kappa, kappa, kappa);
  tipo(3, 4, p);
  tipo(4, 5, 100.0);
  tipo(5, 7, p);
  carga_en_barra(1, {1, 2});
  carga_en_barra(2, {3});
  carga_en_barra(3, {4});
  carga_en_barra(4, {5});
  carga_en_barra(5, {5});
  NumCargasNudo = 1;
  CargasNudo[1] = {6, 1.0, -2.0, 3.0, 0.0};
  prepara_paso();
  ensambla_cargas_paso();

  const auto& c = std::as_const(CargasPaso);
  const double EA = kE * kA, EIc = kE * kIc;
  // εL pulls the ends apart; a curvature about the centroid leaves its length alone.
  EXPECT_NEAR(c[1][1], -EA * eps, 1e-9 * EA * eps);
  EXPECT_NEAR(c[1][2], EA * eps, 1e-9 * EA * eps);
  EXPECT_NEAR(c[2][1], 0.0, 1e-6);
  EXPECT_NEAR(c[3][1], EIc * kappa, 1e-9 * EIc * kappa);
  EXPECT_NEAR(c[3][2], -EIc * kappa, 1e-9 * EIc * kappa);
  // The vertical load on the inclined bar stays vertical: p L downwards, shared by the ends.
  EXPECT_NEAR(c[1][3] + c[1][4], 0.0, 1e-4 * p * kL);
  EXPECT_NEAR(c[2][3] + c[2][4], -p * kL, 1e-4 * p * kL);
  EXPECT_NEAR(CargasTipo[3].valores[2], 60.0, 1e-9);  // 90 - α kept in p2
  // The inactive bar adds nothing; the node load goes in as it is.
  EXPECT_EQ(c[1][5], 0.0);
  EXPECT_EQ(c[2][5], 0.0);
  EXPECT_EQ(c[1][6], 1.0);
  EXPECT_EQ(c[2][6], -2.0);
  EXPECT_EQ(c[3][6], 3.0);
  // The horizontal load stays horizontal (along -X) on the inclined bar and on the column.
  for (int n1 : {7, 9}) {
    EXPECT_NEAR(c[1][n1] + c[1][n1 + 1], -p * kL, 1e-4 * p * kL) << n1;
    EXPECT_NEAR(c[2][n1] + c[2][n1 + 1], 0.0, 1e-4 * p * kL) << n1;
  }
}

TEST_F(BarrasPasoVasmo, EsfuerzosEnLasTresSecciones) {
  // Clamped bar under a uniform load p whose end node 2 moves by δu along the bar and δv across it;
  // bar 2 is not active and keeps zeros; no .ESF is written (switch off).
  barra_prismatica(1, 1, 2, 0, 0, kL, 0);
  barra_prismatica(2, 3, 4, 0, 0, kL, 0);
  Barras[2].t_fin = 5;
  const double p = 2.0, du = 1e-4, dv = -3e-4;
  tipo(1, 5, p);
  tipo(2, 5, 50.0);
  carga_en_barra(1, {1});
  carga_en_barra(2, {2});
  prepara_paso();
  DesplazamientosPaso[4] = du;
  DesplazamientosPaso[5] = dv;
  calcula_esfuerzos_barras();

  const double EA = kE * kA, EI = kE * kIc, L = kL;
  const double N = EA * du / L;
  const double V = 12 * EI * dv / (L * L * L);
  const double M = 6 * EI * dv / (L * L);
  const double w = p * L * L / 12;
  const double esperado[3][3] = {
      {N, -p * L / 2 + V, -w + M}, {N, V, p * L * L / 24}, {N, p * L / 2 + V, -w - M}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(AxilPaso[k], esperado[k - 1][0], 1e-9 * EA * du) << "sección " << k;
    EXPECT_NEAR(CortantePaso[k], esperado[k - 1][1], 1e-9 * 100) << "sección " << k;
    EXPECT_NEAR(MomentoPaso[k], esperado[k - 1][2], 1e-9 * 100) << "sección " << k;
    EXPECT_EQ(AxilPaso[3 + k], 0.0);
    EXPECT_EQ(MomentoPaso[3 + k], 0.0);
  }
  EXPECT_EQ(lee_bytes("obra.ESF"), "");
}

TEST_F(BarrasPasoVasmo, DeformacionImpuestaLibreNoDaEsfuerzos) {
  // A bar free to follow its imposed strain and curvature (the node displacements it would take)
  // has no forces; held fast it has N = -EA ε and M = EI κ all along.
  barra_prismatica(1, 1, 2, 0, 0, kL, 0);
  const double eps = 1e-4, kappa = 2e-4;
  tipo(1, 1, eps, eps, eps);
  tipo(2, 2, kappa, kappa, kappa);
  carga_en_barra(1, {1, 2});
  prepara_paso();
  calcula_esfuerzos_barras();
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(AxilPaso[k], -kE * kA * eps, 1e-6) << k;
    EXPECT_NEAR(std::fabs(MomentoPaso[k]), kE * kIc * kappa, 1e-6) << k;
    EXPECT_NEAR(CortantePaso[k], 0.0, 1e-6) << k;
  }
  // Free: node 2 moves εL along the bar and the ends turn by ±κL/2 (v2 = 0 on the chord).
  DesplazamientosPaso[3] = kappa * kL / 2;
  DesplazamientosPaso[4] = eps * kL;
  DesplazamientosPaso[6] = -kappa * kL / 2;
  calcula_esfuerzos_barras();
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(AxilPaso[k], 0.0, 1e-6) << k;
    EXPECT_NEAR(MomentoPaso[k], 0.0, 1e-6) << k;
  }
}

TEST_F(BarrasPasoVasmo, VoladizoConCargaUniformeEnEquilibrio) {
  // The equivalent loads and the stiffness of an eccentric bar agree: clamped at node 1, the free
  // end under a uniform load p moves by p L⁴ / 8 EI down and turns by p L³ / 6 EI, and the
  // recovered sections hold -p L² / 2 at the clamp, -p L² / 8 at mid-length and nothing at the free
  // end.
  const double e = 0.2, p = 5.0;
  barra_prismatica(1, 1, 2, 0, 0, kL, 0, e);
  tipo(1, 5, p);
  carga_en_barra(1, {1});
  prepara_paso();
  transforma_rigideces_barras();
  ensambla_cargas_paso();
  // K22 x = F at node 2 (node 1 held), by Cramer's rule.
  const Matriz3x3& K = std::as_const(RigidecesGlobalesBarras->K22);
  const auto det = [](const Matriz3x3& m) {
    return m[1][1] * (m[2][2] * m[3][3] - m[2][3] * m[3][2]) -
           m[1][2] * (m[2][1] * m[3][3] - m[2][3] * m[3][1]) +
           m[1][3] * (m[2][1] * m[3][2] - m[2][2] * m[3][1]);
  };
  const double D = det(K);
  for (int c = 1; c <= 3; ++c) {
    Matriz3x3 m = K;
    for (int r = 1; r <= 3; ++r) m[r][c] = std::as_const(CargasPaso)[r][2];
    DesplazamientosPaso[3 + c] = det(m) / D;
  }
  const double EI = kE * kIc, L = kL;
  EXPECT_NEAR(DesplazamientosPaso[4], 0.0, 1e-12);
  EXPECT_NEAR(DesplazamientosPaso[5], -p * L * L * L * L / (8 * EI), 1e-9 * p * L * L * L * L / EI);
  EXPECT_NEAR(std::fabs(DesplazamientosPaso[6]), p * L * L * L / (6 * EI),
              1e-9 * p * L * L * L / EI);
  calcula_esfuerzos_barras();
  const double esperado[3][2] = {{-p * L, -p * L * L / 2}, {-p * L / 2, -p * L * L / 8}, {0, 0}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(AxilPaso[k], 0.0, 1e-7) << k;
    EXPECT_NEAR(CortantePaso[k], esperado[k - 1][0], 1e-7) << k;
    EXPECT_NEAR(MomentoPaso[k], esperado[k - 1][1], 1e-7) << k;
  }
}

TEST_F(BarrasPasoVasmo, VoladizoDeCantoVariable) {
  // The second moment halves from the clamp to the tip along the parabola of its three sections:
  // the tip deflection under a uniform load is ∫ m (L - x) / E I(x), here by a fine Simpson sum.
  // 1/I(x) is no polynomial, so the 20 subintervals of the bar's integrals leave some 2e-6.
  const double p = 5.0, L = kL;
  barra_prismatica(1, 1, 2, 0, 0, L, 0);
  Barras[1].Ih[1] = 0.08;
  Barras[1].Ih[2] = 0.055;
  Barras[1].Ih[3] = 0.04;
  tipo(1, 5, p);
  carga_en_barra(1, {1});
  prepara_paso();
  transforma_rigideces_barras();
  ensambla_cargas_paso();
  const Matriz3x3& K = std::as_const(RigidecesGlobalesBarras->K22);
  const double F2 = std::as_const(CargasPaso)[2][2], M2 = std::as_const(CargasPaso)[3][2];
  const double det = K[2][2] * K[3][3] - K[2][3] * K[3][2];
  const double v2 = (F2 * K[3][3] - K[2][3] * M2) / det;
  const auto integrando = [&](double x) {
    const double I = interpola_inercia_barra(1, x);
    return -p * (L - x) * (L - x) / 2 * (L - x) / (kE * I);
  };
  const int m = 2000;
  double esperado = integrando(0) + integrando(L);
  for (int k = 1; k < m; ++k) esperado += (k % 2 ? 4 : 2) * integrando(k * L / m);
  esperado *= L / m / 3;
  EXPECT_NEAR(v2, esperado, 1e-5 * std::fabs(esperado));
}

}  // namespace
