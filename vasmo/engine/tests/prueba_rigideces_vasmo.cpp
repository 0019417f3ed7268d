// Bar lengths and angles, local stiffness and transformation matrices: the closed forms of a
// prismatic bar (EA/L, 12EI/L³, 6EI/L², 4EI/L, 2EI/L; with a hinge 3EI/L³, 3EI/L², 3EI/L), the
// equilibrium of every column of the 6x6 matrix with and without each release (rigid motions give
// no forces), the eccentric bar against the centroidal one through T, the activity test, the
// halts of degenerate bars, and the heads of the "debug." and node-row listings (the first only
// when the user asks for the debug listings).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/archivos_calculo_vasmo.hpp"
#include "vasmo/engine/integrales_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_paso_vasmo.hpp"

namespace {

using Matriz6x6 = std::array<std::array<double, 6>, 6>;

constexpr double kERigideces = kModuloReferenciaBase;  // FactorModulo 1

Matriz6x6 a_6x6(const rigidez_barra& m) {
  Matriz6x6 k{};
  const Matriz3x3* b[2][2] = {{&m.K11, &m.K12}, {&m.K21, &m.K22}};
  for (int f = 0; f < 6; ++f)
    for (int c = 0; c < 6; ++c) k[f][c] = (*b[f / 3][c / 3])[f % 3 + 1][c % 3 + 1];
  return k;
}

// GOLT_DEPURACION set (or removed) for the life of the object, then put back as it was.
class Depuracion {
 public:
  explicit Depuracion(const char* valor) {
    if (const char* v = std::getenv(kVariable)) antes_ = v;
    if (valor != nullptr)
      setenv(kVariable, valor, 1);
    else
      unsetenv(kVariable);
  }
  ~Depuracion() {
    if (antes_)
      setenv(kVariable, antes_->c_str(), 1);
    else
      unsetenv(kVariable);
  }
  Depuracion(const Depuracion&) = delete;
  Depuracion& operator=(const Depuracion&) = delete;

 private:
  static constexpr const char* kVariable = "GOLT_DEPURACION";
  std::optional<std::string> antes_;
};

class RigidecesVasmo : public PruebaPasoVasmo {
 protected:
  // Bar i from (x1, y1) to (x2, y2), active from day 0 to 100, with the three section values.
  static void define_barra(int i, double x1, double y1, double x2, double y2,
                           std::array<double, 3> A, std::array<double, 3> S,
                           std::array<double, 3> I) {
    Nudos[2 * i - 1] = {x1, y1, 0, 0};
    Nudos[2 * i] = {x2, y2, 0, 0};
    NumNudos = std::max(NumNudos, 2 * i);
    NumBarras = std::max(NumBarras, i);
    barra& b = Barras[i];
    b.nudo1 = 2 * i - 1;
    b.nudo2 = 2 * i;
    b.t_ini = 0;
    b.t_fin = 100;
    for (int k = 1; k <= 3; ++k) {
      b.Ah[k] = A[k - 1];
      b.Bh[k] = S[k - 1];
      b.Ih[k] = I[k - 1];
    }
    calcula_longitud_angulo_barras();
  }

  static rigidez_barra matriz_local(int i) {
    rigidez_barra m;
    calcula_rigidez_local_barra(i, m);
    return m;
  }
};

void espera_relativo_rigideces(double valor, double esperado, double tol = 1e-9) {
  EXPECT_NEAR(valor, esperado, tol * std::fabs(esperado)) << "esperado " << esperado;
}

// Rigid motions in the local freedoms (u1, v1, θ1, u2, v2, θ2) of a bar of length L.
std::vector<std::array<double, 6>> movimientos_rigidos(double L) {
  return {{1, 0, 0, 1, 0, 0}, {0, 1, 0, 0, 1, 0}, {0, 0, 1, 0, -L, 1}};
}

// K r = 0 (no forces from a rigid motion) and rᵀ K = 0 (every column self-equilibrated).
void espera_equilibrio(const Matriz6x6& k, double L, double escala) {
  for (const auto& r : movimientos_rigidos(L)) {
    for (int f = 0; f < 6; ++f) {
      double fuerza = 0.0, columna = 0.0;
      for (int c = 0; c < 6; ++c) {
        fuerza += k[f][c] * r[c];
        columna += r[c] * k[c][f];
      }
      EXPECT_NEAR(fuerza, 0.0, 1e-9 * escala) << "fila " << f + 1;
      EXPECT_NEAR(columna, 0.0, 1e-9 * escala) << "columna " << f + 1;
    }
  }
}

TEST_F(RigidecesVasmo, LongitudYAnguloDeLasBarras) {
  constexpr double kPi = 3.141592653589793;
  struct Caso {
    double dx, dy, L, angulo;
  };
  const std::vector<Caso> casos = {
      {3, 4, 5, std::atan(4.0 / 3)},
      {3, -4, 5, std::atan(-4.0 / 3)},
      {-3, 4, 5, std::atan(-4.0 / 3) + kPi},
      {-3, -4, 5, std::atan(4.0 / 3) + kPi},
      {0, 2, 2, kPi / 2},
      {0, -2, 2, 3 * kPi / 2},
      {0, 0, 0, 3 * kPi / 2},
      {-2, 0, 2, kPi},
  };
  for (std::size_t n = 0; n < casos.size(); ++n) {
    const Caso& c = casos[n];
    define_barra(static_cast<int>(n + 1), 1, 1, 1 + c.dx, 1 + c.dy, {1, 1, 1}, {0, 0, 0},
                 {1, 1, 1});
  }
  for (std::size_t n = 0; n < casos.size(); ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_DOUBLE_EQ(LongitudBarra[static_cast<int>(n + 1)], casos[n].L);
    EXPECT_DOUBLE_EQ(AnguloBarra[static_cast<int>(n + 1)], casos[n].angulo);
  }
}

TEST_F(RigidecesVasmo, BarraPrismaticaDaLasRigidecesClasicas) {
  const double L = 6.0, A = 0.4, I = 0.03;
  define_barra(1, 0, 0, L, 0, {A, A, A}, {0, 0, 0}, {I, I, I});
  const rigidez_barra m = matriz_local(1);
  const double EA = kERigideces * A, EI = kERigideces * I;
  struct Caso {
    const char* nombre;
    double valor, esperado;
  };
  const std::vector<Caso> casos = {
      {"K11(1,1)", m.K11[1][1], EA / L},
      {"K12(1,1)", m.K12[1][1], -EA / L},
      {"K22(1,1)", m.K22[1][1], EA / L},
      {"K11(2,2)", m.K11[2][2], 12 * EI / (L * L * L)},
      {"K12(2,2)", m.K12[2][2], -12 * EI / (L * L * L)},
      {"K11(2,3)", m.K11[2][3], -6 * EI / (L * L)},
      {"K12(2,3)", m.K12[2][3], -6 * EI / (L * L)},
      {"K22(2,3)", m.K22[2][3], 6 * EI / (L * L)},
      {"K11(3,3)", m.K11[3][3], 4 * EI / L},
      {"K22(3,3)", m.K22[3][3], 4 * EI / L},
      {"K12(3,3)", m.K12[3][3], 2 * EI / L},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    espera_relativo_rigideces(c.valor, c.esperado);
  }
  EXPECT_EQ(m.K11[1][3], 0.0);
  EXPECT_EQ(m.K11[1][2], 0.0);
  // Symmetric.
  const Matriz6x6 k = a_6x6(m);
  for (int f = 0; f < 6; ++f)
    for (int c = 0; c < f; ++c) EXPECT_NEAR(k[f][c], k[c][f], 1e-9 * EA);
}

// A hinge condenses the rotation out: the classic propped-cantilever terms, and the released
// row and column are zero.
TEST_F(RigidecesVasmo, ArticulacionDaLasRigidecesDeLaBarraApoyadaEmpotrada) {
  const double L = 5.0, A = 0.3, I = 0.02;
  define_barra(1, 0, 0, L, 0, {A, A, A}, {0, 0, 0}, {I, I, I});
  const double EI = kERigideces * I;
  TablaFija<bool, 1, 3> nada(false), giro(false);
  giro[3] = true;
  rigidez_barra m = matriz_local(1);
  aplica_articulaciones_barra(m, nada, giro);  // hinge at node 2
  espera_relativo_rigideces(m.K11[2][2], 3 * EI / (L * L * L));
  espera_relativo_rigideces(m.K11[2][3], -3 * EI / (L * L));
  espera_relativo_rigideces(m.K11[3][3], 3 * EI / L);
  espera_relativo_rigideces(m.K12[2][2], -3 * EI / (L * L * L));
  espera_relativo_rigideces(m.K22[2][2], 3 * EI / (L * L * L));
  espera_relativo_rigideces(m.K11[1][1], kERigideces * A / L);
  const Matriz6x6 k = a_6x6(m);
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(k[5][c], 0.0);
    EXPECT_EQ(k[c][5], 0.0);
  }
  m = matriz_local(1);
  aplica_articulaciones_barra(m, giro, nada);  // hinge at node 1
  espera_relativo_rigideces(m.K22[3][3], 3 * EI / L);
  espera_relativo_rigideces(m.K22[2][3], 3 * EI / (L * L));
  espera_relativo_rigideces(m.K11[2][2], 3 * EI / (L * L * L));
  EXPECT_EQ(m.K11[3][3], 0.0);
}

// A tapered bar with its centroid 0.25 below the reference axis all along: every column balanced
// without releases, with each single release and with hinges at both ends.
TEST_F(RigidecesVasmo, CadaColumnaEnEquilibrioConYSinLiberaciones) {
  const double L = 8.0;
  define_barra(1, 0, 0, L, 0, {1.2, 0.9, 0.8}, {0.30, 0.225, 0.20}, {0.35, 0.22, 0.18});
  const rigidez_barra base = matriz_local(1);
  const double escala = base.K11[1][1];
  std::vector<std::pair<int, int>> liberaciones = {{0, 0}, {1, 0}, {2, 0}, {3, 0},
                                                   {0, 1}, {0, 2}, {0, 3}, {3, 3}};
  for (const auto& [k1, k2] : liberaciones) {
    SCOPED_TRACE("nudo1 " + std::to_string(k1) + " nudo2 " + std::to_string(k2));
    TablaFija<bool, 1, 3> n1(false), n2(false);
    if (k1) n1[k1] = true;
    if (k2) n2[k2] = true;
    rigidez_barra m = matriz_local(1);
    aplica_articulaciones_barra(m, n1, n2);
    espera_equilibrio(a_6x6(m), L, escala);
  }
}

// With e = S/A ≠ 0 the matrix is the centroidal one carried to the reference axis: through T
// (T(3,1) = e, angle 0) it comes back to the matrix of the same bar about its centroid.
TEST_F(RigidecesVasmo, BarraExcentricaEsLaCentradaMovidaPorLaExcentricidad) {
  const double L = 4.0, A = 0.5, Ic = 0.02, e = 0.3;
  define_barra(1, 0, 0, L, 0, {A, A, A}, {e * A, e * A, e * A},
               {Ic + e * e * A, Ic + e * e * A, Ic + e * e * A});
  define_barra(2, 0, 0, L, 0, {A, A, A}, {0, 0, 0}, {Ic, Ic, Ic});
  const Matriz6x6 ke = a_6x6(matriz_local(1));
  const Matriz6x6 k0 = a_6x6(matriz_local(2));
  espera_relativo_rigideces(ke[0][2], -kERigideces * A * e / L);
  calcula_matrices_transformacion();
  const Matriz3x3& T = std::as_const(TransformacionesBarras.T)[1];
  ASSERT_DOUBLE_EQ(T[3][1], e);
  Matriz6x6 t{};
  for (int n = 0; n < 2; ++n)
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) t[3 * n + r][3 * n + c] = T[r + 1][c + 1];
  for (int f = 0; f < 6; ++f)
    for (int c = 0; c < 6; ++c) {
      double v = 0.0;
      for (int p = 0; p < 6; ++p)
        for (int q = 0; q < 6; ++q) v += t[f][p] * ke[p][q] * t[c][q];
      EXPECT_NEAR(v, k0[f][c], 1e-9 * k0[0][0]) << f + 1 << "," << c + 1;
    }
}

TEST_F(RigidecesVasmo, MatricesDeTransformacion) {
  constexpr double kPi = 3.141592653589793;
  const double r = 2.0;
  define_barra(1, 0, 0, r * std::cos(kPi / 6), r * std::sin(kPi / 6), {2, 2, 2}, {1, 1, 1},
               {1, 1, 1});
  define_barra(2, 0, 0, 0, 3, {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
  define_barra(3, 0, 0, 3, 0, {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
  Barras[3].t_ini = TiempoActual;  // starts now, but TiempoReferencia is another step
  calcula_matrices_transformacion();
  const auto& T = std::as_const(TransformacionesBarras.T);
  const auto& Tt = std::as_const(TransformacionesBarras.traspuesta);
  Matriz3x3 esperada;
  const double filas[3][3] = {{0.866, -0.5, 0}, {0.5, 0.866, 0}, {0.5, 0, 1}};
  for (int f = 1; f <= 3; ++f)
    for (int c = 1; c <= 3; ++c) esperada[f][c] = filas[f - 1][c - 1];
  EXPECT_EQ(T[1], esperada);
  for (int f = 1; f <= 3; ++f)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Tt[1][f][c], esperada[c][f]);
  EXPECT_EQ(T[2][1][1], 0.0);
  EXPECT_EQ(T[2][2][1], 1.0);
  EXPECT_EQ(T[3], Matriz3x3{});
  EXPECT_EQ(Tt[3], Matriz3x3{});
  // The same bar while the loads of its own hypothesis are applied.
  TiempoReferencia = TiempoActual;
  calcula_matrices_transformacion();
  EXPECT_EQ(T[3][1][1], 1.0);
}

TEST_F(RigidecesVasmo, ListaDeRigidecesYListadoDebug) {
  const Depuracion pedida("1");
  const double L = 2.0;
  define_barra(1, 0, 0, L, 0, {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
  define_barra(2, 0, 0, 0, L, {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
  Barras[2].t_fin = TiempoActual;  // removed: listed with zero blocks
  Barras[1].articulacion_nudo2[3] = true;
  calcula_rigideces_barras(true);
  int registros = 0;
  for (const rigidez_barra* r = RigidecesBarras.get(); r; r = r->siguiente.get()) ++registros;
  EXPECT_EQ(registros, 3);  // two bars and the spare record
  EXPECT_DOUBLE_EQ(RigidecesBarras->K11[3][3], 3 * kERigideces / L);
  EXPECT_EQ(RigidecesBarras->siguiente->K11, Matriz3x3{});

  const std::string debug = lee_bytes("debug.");
  const std::string cero = formatea_cientifico(0.0) + " ";
  const std::string cabeza =
      "barra n\xBA"
      "1\r\n\r\n" +
      formatea_cientifico(kERigideces / L) + " " + cero + cero + "\r\n";
  EXPECT_EQ(debug.substr(0, cabeza.size()), cabeza);
  const std::string bloque_cero = cero + cero + cero + "\r\n";
  const std::string barra2 =
      "barra n\xBA"
      "2\r\n\r\n" +
      bloque_cero + bloque_cero + bloque_cero + "\r\n";
  EXPECT_NE(debug.find(barra2), std::string::npos);

  // Refilled in place once the bar is active again.
  Barras[2].t_fin = 100;
  const rigidez_barra* segundo = RigidecesBarras->siguiente.get();
  calcula_rigideces_barras(false);
  EXPECT_EQ(RigidecesBarras->siguiente.get(), segundo);
  EXPECT_DOUBLE_EQ(segundo->K11[1][1], kERigideces / L);

  NumBarras = 0;
  calcula_rigideces_barras(true);
  EXPECT_EQ(lee_bytes("debug."), "");
  EXPECT_EQ(RigidecesBarras->siguiente, nullptr);
}

// Without the user's request (variable absent, empty or "0") the matrices are the same and no
// "debug." listing appears in the job's folder.
TEST_F(RigidecesVasmo, SinPeticionNoSeEscribeElListadoDebug) {
  define_barra(1, 0, 0, 2.0, 0, {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
  for (const char* valor : {static_cast<const char*>(nullptr), "", "0"}) {
    SCOPED_TRACE(valor == nullptr ? "(sin variable)" : valor);
    const Depuracion sin_peticion(valor);
    calcula_rigideces_barras(true);
    EXPECT_DOUBLE_EQ(RigidecesBarras->K11[1][1], kERigideces / 2.0);
    EXPECT_FALSE(std::filesystem::exists(host("debug.")));
  }
}

TEST_F(RigidecesVasmo, BarrasDegeneradasDetienenElCalculo) {
  struct Caso {
    const char* nombre;
    std::array<double, 3> A, S;
    double L;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {"longitud 0", {1, 1, 1}, {0, 0, 0}, 0, "Longitud nula en la barra 1"},
      {"sin rigidez a flexión", {0, 0, 0}, {1, 1, 1}, 3, "Delta nulo en la barra 1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos_registrados().limpia();
    reinicia_modelo_vasmo();
    FactorModulo = 1.0;
    TiempoActual = 10.0;
    define_barra(1, 0, 0, c.L, 0, c.A, c.S, {1, 1, 1});
    EXPECT_THROW(calcula_rigideces_barras(true), Detencion);
    const auto textos = avisos_registrados().textos();
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos.back(), c.mensaje);
  }
}

TEST_F(RigidecesVasmo, VolcadoDeLasFilasDelSistema) {
  TituloObra = sistema("obra");
  NumNudos = 2;
  FilasSistema = std::make_unique<fila_sistema>();
  FilasSistema->siguiente = std::make_unique<fila_sistema>();
  fila_sistema& f1 = *FilasSistema;
  f1.bloques[1][1][1] = 1.5;
  f1.bloques[2][1][3] = -2.0;
  f1.bloques[3][1][1] = 99;  // beyond the two blocks listed
  f1.cargas[1] = 7.0;
  vuelca_sistema_nudos("DB0", "ANTES INTRODUCCION DE COACCIONES");
  const std::string c = formatea_cientifico(0.0);
  const std::string cabeza = "ANTES INTRODUCCION DE COACCIONES\r\n\r\n\r\nNudo: 1\r\n\r\n" +
                             formatea_cientifico(1.5) + " " + c + " " + c + " " + c + " " + c +
                             " " + formatea_cientifico(-2.0) + " " + formatea_cientifico(7.0) +
                             "\r\n";
  const std::string bytes = lee_bytes("obraR.DB0");
  EXPECT_EQ(bytes.substr(0, cabeza.size()), cabeza);
  EXPECT_NE(bytes.find("Nudo: 2\r\n"), std::string::npos);
  // A list shorter than the nodes ends the listing, never reads past it.
  NumNudos = 3;
  vuelca_sistema_nudos("DB2", "DIAGONALIZADA");
  EXPECT_EQ(lee_bytes("obraR.DB2").find("Nudo: 3"), std::string::npos);

  // Within a run every step dumps its rows again: only the last dump of each name reaches the
  // disk, when the run has finished; a run that stops writes none.
  NumNudos = 2;
  const std::string antes = lee_bytes("obraR.DB0");
  ejecuta_calculo_con_cierre("Cálculo", nullptr, [&] {
    vuelca_sistema_nudos("DB0", "PRIMERO");
    f1.cargas[1] = 8.0;
    vuelca_sistema_nudos("DB0", "ULTIMO");
    EXPECT_EQ(lee_bytes("obraR.DB0"), antes);
    f1.cargas[1] = 9.0;  // after the dump: not in it
  });
  const std::string ultimo = lee_bytes("obraR.DB0");
  EXPECT_EQ(ultimo.rfind("ULTIMO\r\n", 0), 0u);
  EXPECT_NE(ultimo.find(formatea_cientifico(8.0) + "\r\n"), std::string::npos);
  EXPECT_EQ(ultimo.find(formatea_cientifico(9.0)), std::string::npos);
  EXPECT_THROW(ejecuta_calculo_con_cierre("Cálculo", nullptr,
                                          [] {
                                            vuelca_sistema_nudos("DB1", "DETENIDO");
                                            vuelca_sistema_nudos("DB0", "DETENIDO");
                                            throw Detencion("parada");
                                          }),
               Detencion);
  EXPECT_EQ(lee_bytes("obraR.DB1"), "");
  EXPECT_EQ(lee_bytes("obraR.DB0"), ultimo);
  // The next run starts with nothing kept from the stopped one.
  ejecuta_calculo_con_cierre("Cálculo", nullptr, [] {});
  EXPECT_EQ(lee_bytes("obraR.DB1"), "");
}

}  // namespace
