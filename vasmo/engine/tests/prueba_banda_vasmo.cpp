// The banded system of a step: elimination and back substitution against a dense solve, the
// zero pivot, the transposed placement of a bar whose start node is the higher, the semi-band
// limit, the copy of the rows for the reactions, supports (springs, fixed directions with a
// settlement, inactive nodes) and the reactions K x - F.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

namespace {

using Densa = std::vector<std::vector<double>>;

class BandaVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    anula_vectores_paso();
    TituloObra = sistema("obra");
  }
  void TearDown() override {
    libera_filas_sistema();
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  // Rows for `nudos` nodes and semi-band `banda`.
  static void prepara(int nudos, int banda) {
    NumNudos = nudos;
    AnchoBanda = banda;
    crea_filas_sistema();
  }

  // Writes the symmetric matrix a (within the band) and the loads f into the rows.
  static void carga_sistema(const Densa& a, const std::vector<double>& f) {
    const int n = static_cast<int>(f.size());
    for (int i = 1; i <= n; ++i) {
      const int q = (i - 1) / 3 + 1;
      fila_nudo(q).cargas[posicion_en_nudo(i)] = f[i - 1];
      for (int j = 1; j <= n; ++j) {
        const int p = (j - 1) / 3 + 1;
        if (p < q || p - q > AnchoBanda) continue;
        fila_nudo(q).bloques[p - q + 1][posicion_en_nudo(i)][posicion_en_nudo(j)] = a[i - 1][j - 1];
      }
    }
  }

  // Gaussian elimination with partial pivoting on a dense copy.
  static std::vector<double> resuelve_densa(Densa a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
      std::size_t p = k;
      for (std::size_t i = k + 1; i < n; ++i)
        if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
      std::swap(a[k], a[p]);
      std::swap(b[k], b[p]);
      for (std::size_t i = k + 1; i < n; ++i) {
        const double m = a[i][k] / a[k][k];
        for (std::size_t j = k; j < n; ++j) a[i][j] -= m * a[k][j];
        b[i] -= m * b[k];
      }
    }
    std::vector<double> x(n);
    for (std::size_t i = n; i-- > 0;) {
      double s = b[i];
      for (std::size_t j = i + 1; j < n; ++j) s -= a[i][j] * x[j];
      x[i] = s / a[i][i];
    }
    return x;
  }

  // A symmetric, diagonally dominant matrix of 3 n equations with coupling only between nodes
  // at most `banda` apart.
  static Densa matriz_banda(int nudos, int banda) {
    const int n = 3 * nudos;
    Densa a(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i)
      for (int j = i; j < n; ++j) {
        if (j / 3 - i / 3 > banda) continue;
        const double v = i == j ? 200.0 + i : std::sin(1.0 + i * 7 + j * 3);
        a[i][j] = a[j][i] = v;
      }
    return a;
  }

  static rigidez_barra bloques_barra(double base) {
    rigidez_barra g;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) {
        g.K11[r][c] = base + 10 * r + c;
        g.K12[r][c] = base + 20 * r + c;
        g.K21[r][c] = base + 20 * c + r;  // K12 transposed
        g.K22[r][c] = base + 40 * r + c;
      }
    return g;
  }
};

TEST_F(BandaVasmo, LaBandaResuelveComoElSistemaDenso) {
  struct Caso {
    int nudos;
    int banda;
  };
  // Up to the widest band the rows hold (60: block 61 is the last one used).
  for (const Caso& caso : {Caso{6, 1}, Caso{6, 2}, Caso{6, 4}, Caso{63, 60}}) {
    SCOPED_TRACE(caso.banda);
    libera_filas_sistema();
    anula_vectores_paso();
    reinicia_modelo_vasmo();
    prepara(caso.nudos, caso.banda);
    const int n = 3 * caso.nudos;
    const Densa a = matriz_banda(caso.nudos, caso.banda);
    std::vector<double> f(n);
    for (int i = 0; i < n; ++i) f[i] = std::cos(0.3 * i) * 5.0;
    carga_sistema(a, f);
    DesplazamientosTotales[2][3] = 1.0;  // the step is added to what was there
    ASSERT_EQ(triangula_sistema(), 0);
    sustituye_desplazamientos();
    const std::vector<double> x = resuelve_densa(a, f);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(DesplazamientosPaso[i], x[i - 1], 1e-12) << i;
    EXPECT_NEAR(DesplazamientosTotales[2][3], 1.0 + x[7], 1e-12);
    EXPECT_NEAR(DesplazamientosTotales[1][6], x[15], 1e-12);
  }
}

TEST_F(BandaVasmo, PivoteNuloDetieneLaEliminacionEnSuEcuacion) {
  prepara(2, 1);
  Densa a = matriz_banda(2, 1);
  for (int j = 0; j < 6; ++j) a[4][j] = a[j][4] = 0.0;  // node 2, v: no stiffness at all
  carga_sistema(a, std::vector<double>(6, 1.0));
  EXPECT_EQ(triangula_sistema(), 5);
  // A small pivot goes through.
  libera_filas_sistema();
  prepara(2, 1);
  a = matriz_banda(2, 1);
  a[4][4] = 1e-12;
  for (int j = 0; j < 6; ++j)
    if (j != 4) a[4][j] = a[j][4] = 0.0;
  carga_sistema(a, std::vector<double>(6, 1.0));
  EXPECT_EQ(triangula_sistema(), 0);
}

TEST_F(BandaVasmo, BarraConNudoInicialMayorSeGuardaTraspuestaEnLaFilaDelMenor) {
  prepara(4, 2);
  const rigidez_barra g = bloques_barra(0.5);
  suma_bloques_barra(1, 3, g);
  fila_sistema directa1;
  fila_sistema directa3;
  directa1.bloques = fila_nudo(1).bloques;
  directa3.bloques = fila_nudo(3).bloques;
  libera_filas_sistema();
  prepara(4, 2);
  // The same bar described from node 3 to node 1: its blocks swap ends.
  rigidez_barra inversa;
  inversa.K11 = g.K22;
  inversa.K12 = g.K21;
  inversa.K21 = g.K12;
  inversa.K22 = g.K11;
  suma_bloques_barra(3, 1, inversa);
  for (int d = 1; d <= 3; ++d)
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(fila_nudo(1).bloques[d][r][c], directa1.bloques[d][r][c]);
        EXPECT_EQ(fila_nudo(3).bloques[d][r][c], directa3.bloques[d][r][c]);
      }
  EXPECT_EQ(fila_nudo(1).bloques[3][1][2], g.K12[1][2]);
  EXPECT_EQ(fila_nudo(3).bloques[2][1][1], 0.0);  // nothing towards lower nodes
}

TEST_F(BandaVasmo, AcopleMasAllaDelBloque61NoSeEscribe) {
  prepara(62, 60);
  const rigidez_barra g = bloques_barra(1.0);
  EXPECT_NO_THROW(suma_bloques_barra(2, 62, g));
  EXPECT_THROW(suma_bloques_barra(1, 62, g), ErrorRango);
  EXPECT_THROW(suma_bloques_barra(62, 1, g), ErrorRango);
  EXPECT_EQ(fila_nudo(1).bloques[1][1][1], 0.0);
}

// The reactions take the rows as they were copied after the assembly, not as the supports and
// the elimination leave them; the copy is kept in memory, without a file.
TEST_F(BandaVasmo, ReaccionesDeLaCopiaDeLasFilas) {
  prepara(3, 1);
  fila_nudo(2).bloques[2][1][3] = 7.5;
  fila_nudo(3).bloques[61][3][3] = -2.25;
  guarda_matriz_mrg();
  EXPECT_FALSE(std::filesystem::exists(host("obra.MRG")));
  fila_nudo(2).bloques[2][1][3] = 99.0;  // changed after the copy: the reactions do not see it
  // K x - F at every active node.
  DesplazamientosPaso[9] = 2.0;  // node 3, theta
  CargasPaso[1][1] = 0.5;
  calcula_reacciones();
  EXPECT_EQ(ReaccionesPaso[1][2], 15.0);  // term (u of 2, theta of 3) times 2
  EXPECT_EQ(ReaccionesPaso[1][1], -0.5);
  EXPECT_EQ(ReaccionesPaso[3][3], 0.0);

  // A copy of fewer nodes than the model, or none, fails as the file read back once did.
  struct Caso {
    int nudos_copia;
    int codigo;
  };
  for (const Caso c : {Caso{2, 100}, Caso{-1, 2}}) {
    olvida_matriz_mrg();
    if (c.nudos_copia >= 0) {
      NumNudos = c.nudos_copia;
      guarda_matriz_mrg();
      NumNudos = 3;
    }
    try {
      calcula_reacciones();
      ADD_FAILURE() << "sin error " << c.codigo;
    } catch (const ErrorES& e) {
      EXPECT_EQ(e.codigo(), c.codigo);
      EXPECT_EQ(e.archivo(), TituloObra + ".MRG");
    }
  }
  olvida_matriz_mrg();
}

TEST_F(BandaVasmo, ReaccionesUsanLaBandaSimetrica) {
  prepara(2, 1);
  const Densa a = matriz_banda(2, 1);
  carga_sistema(a, std::vector<double>(6, 0.0));
  guarda_matriz_mrg();
  for (int i = 1; i <= 6; ++i) DesplazamientosPaso[i] = 0.1 * i;
  CargasPaso[2][2] = 1.0;
  calcula_reacciones();
  for (int i = 0; i < 6; ++i) {
    double kx = 0.0;
    for (int j = 0; j < 6; ++j) kx += a[i][j] * 0.1 * (j + 1);
    const double f = i == 4 ? 1.0 : 0.0;
    EXPECT_NEAR(ReaccionesPaso[i % 3 + 1][i / 3 + 1], kx - f, 1e-12) << i;
  }
}

TEST_F(BandaVasmo, CoaccionesMuellesApoyosFijosAsientosYNudosInactivos) {
  prepara(3, 1);
  Densa a = matriz_banda(3, 1);
  for (int r = 6; r < 9; ++r)
    for (int j = 0; j < 6; ++j) a[r][j] = a[j][r] = 0.0;  // node 3 only has its diagonal
  std::vector<double> f = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 0.0, 0.0, 0.0};
  carga_sistema(a, f);
  // Node 3 without stiffness, with a support that is passed over.
  fila_nudo(3).bloques[1] = Matriz3x3();
  fila_nudo(3).cargas[1] = 9.0;
  NudosInactivos = {3};
  NumApoyos = 3;
  Apoyos[1] = {1, 1e30, 0.0, 1e29};  // u fixed, v free, theta spring
  Apoyos[2] = {2, 0.0, 1e30, 0.0};   // v fixed with a settlement
  Apoyos[3] = {3, 1e30, 1e30, 1e30};
  MovimientosApoyos[2][2] = -0.01;
  introduce_coacciones();
  EXPECT_EQ(fila_nudo(1).bloques[1][3][3], a[2][2] + 1e29);
  EXPECT_EQ(fila_nudo(3).bloques[1][2][2], 1.0);
  EXPECT_EQ(fila_nudo(3).cargas[1], 0.0);
  ASSERT_EQ(triangula_sistema(), 0);
  sustituye_desplazamientos();
  EXPECT_EQ(DesplazamientosPaso[1], 0.0);
  EXPECT_DOUBLE_EQ(DesplazamientosPaso[5], -0.01);
  for (int i = 7; i <= 9; ++i) EXPECT_EQ(DesplazamientosPaso[i], 0.0);
  // The free equations of the reduced system (v of node 1, u and theta of node 2) hold with the
  // settlement on the right-hand side; theta of node 1 holds with the spring.
  std::vector<double> x(6);
  for (int i = 0; i < 6; ++i) x[i] = DesplazamientosPaso[i + 1];
  for (int i : {1, 2, 3, 5}) {
    double kx = 0.0;
    for (int j = 0; j < 6; ++j) kx += a[i][j] * x[j];
    if (i == 2) kx += 1e29 * x[2];
    EXPECT_NEAR(kx, f[i], 1e-9 * std::max(1.0, std::fabs(i == 2 ? 1e29 * x[2] : f[i]))) << i;
  }
}

}  // namespace
