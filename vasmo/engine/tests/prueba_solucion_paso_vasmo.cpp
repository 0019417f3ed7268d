// The step solution of the frame on models set up in memory: a simply supported beam and a
// two-span beam against their hand statics (independent of E) and the beam deflection, the
// equilibrium of a portal frame with a bar described from its higher node, a bar activated at
// the step (inactive node marked, its lines starred), a settlement that acts in one step only,
// the zero-pivot stop without result lines, and the numbering and semi-band stops.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/integrales_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/solucion_paso_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_paso_vasmo.hpp"

namespace {

constexpr double kAreaPaso = 0.5;
constexpr double kInercia = 0.02;
constexpr double kEPaso = kModuloReferenciaBase;  // FactorModulo 1

class EstadoRegistradoPaso : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

class SolucionPasoVasmo : public PruebaPasoVasmo {
 protected:
  void SetUp() override {
    PruebaPasoVasmo::SetUp();
    prepara_obra();
  }

  // Prismatic bar from n1 to n2, centroid on the reference line, active from day 0 to 100.
  static void barra_entre(int i, int n1, int n2) {
    barra& b = Barras[i];
    b.nudo1 = n1;
    b.nudo2 = n2;
    b.t_ini = 0;
    b.t_fin = 100;
    for (int k = 1; k <= 3; ++k) {
      b.Ah[k] = kAreaPaso;
      b.Bh[k] = 0.0;
      b.Ih[k] = kInercia;
    }
    NumBarras = std::max(NumBarras, i);
  }
  static void apoyo(int a, int n, double cx, double cy, double ct) {
    Apoyos[a] = {n, cx, cy, ct};
    NumApoyos = std::max(NumApoyos, a);
  }
  static void carga_nudo(int n, double fx, double fy, double m) {
    CargasNudo[++NumCargasNudo] = {n, fx, fy, m, 0.0};
  }
  // Uniform transverse load q per metre (kind 5) on the bars given.
  static void carga_uniforme(double q, const std::vector<int>& barras) {
    NumCargasTipo = 1;
    CargasTipo[1].tipo = 5;
    CargasTipo[1].valores[1] = q;
    for (int b : barras) {
      carga_barra& c = CargasBarra[++NumBarrasCargadas];
      c.barra = b;
      c.num_cargas = 1;
      c.cargas[1] = 1;
    }
  }
  static void resuelve() {
    calcula_longitud_angulo_barras();
    resuelve_estructura_paso(nullptr, false, "NLineal", ".");
  }
  static double v(int n) { return DesplazamientosTotales[2][n]; }
  static double reaccion(int d, int n) { return ReaccionesPaso[d][n]; }
  // Moment about the reference line at section k of bar b.
  static double momento(int b, int k) { return MomentoPaso[3 * (b - 1) + k]; }
  std::vector<std::string> lineas(const std::string& nombre) const {
    std::vector<std::string> r;
    std::string s = lee_bytes(nombre), l;
    for (char c : s) {
      if (c == '\n') {
        r.push_back(l);
        l.clear();
      } else if (c != '\r') {
        l += c;
      }
    }
    return r;
  }
};

TEST_F(SolucionPasoVasmo, VigaBiapoyadaConCargaCentral) {
  const double L = 6.0, P = 10.0;
  nudo(1, 0, 0);
  nudo(2, L / 2, 0);
  nudo(3, L, 0);
  barra_entre(1, 1, 2);
  barra_entre(2, 2, 3);
  apoyo(1, 1, 1e30, 1e30, 0);
  apoyo(2, 3, 0, 1e30, 0);
  carga_nudo(2, 0, -P, 0);
  resuelve();
  EXPECT_NEAR(reaccion(2, 1), P / 2, 1e-6);
  EXPECT_NEAR(reaccion(2, 3), P / 2, 1e-6);
  EXPECT_NEAR(reaccion(1, 1), 0.0, 1e-6);
  EXPECT_NEAR(std::fabs(momento(1, 3)), P * L / 4, 1e-6);
  EXPECT_NEAR(std::fabs(momento(2, 1)), P * L / 4, 1e-6);
  EXPECT_NEAR(momento(1, 1), 0.0, 1e-6);
  EXPECT_NEAR(v(2), -P * L * L * L / (48 * kEPaso * kInercia), 1e-9);
  EXPECT_NEAR(v(1), 0.0, 1e-15);
  // Lines of the step: one per node and an empty line in .DES and .DESPARC, the supports in .REA.
  const auto des = lineas("obra.DES");
  ASSERT_EQ(des.size(), 4u);
  EXPECT_EQ(des[3], "");
  ASSERT_EQ(lineas("obra.DESPARC").size(), 4u);
  EXPECT_EQ(lineas("obra.REA").size(), 5u);
  // The working memory is freed and the imposed movements are cleared.
  EXPECT_EQ(FilasSistema, nullptr);
  EXPECT_EQ(RigidecesBarras, nullptr);
  // A second step adds its displacements to the totals.
  resuelve();
  EXPECT_NEAR(v(2), -2 * P * L * L * L / (48 * kEPaso * kInercia), 1e-9);
  EXPECT_EQ(lineas("obra.DES").size(), 8u);
}

TEST_F(SolucionPasoVasmo, VigaContinuaDeDosVanos) {
  const double L = 5.0, q = 2.0;
  nudo(1, 0, 0);
  nudo(2, L, 0);
  nudo(3, 2 * L, 0);
  barra_entre(1, 1, 2);
  barra_entre(2, 2, 3);
  apoyo(1, 1, 1e30, 1e30, 0);
  apoyo(2, 2, 0, 1e30, 0);
  apoyo(3, 3, 0, 1e30, 0);
  carga_uniforme(q, {1, 2});
  resuelve();
  EXPECT_NEAR(reaccion(2, 1), 3 * q * L / 8, 1e-6);
  EXPECT_NEAR(reaccion(2, 2), 10 * q * L / 8, 1e-6);
  EXPECT_NEAR(reaccion(2, 3), 3 * q * L / 8, 1e-6);
  EXPECT_NEAR(std::fabs(momento(1, 3)), q * L * L / 8, 1e-6);
  EXPECT_NEAR(std::fabs(momento(2, 1)), q * L * L / 8, 1e-6);
  EXPECT_NEAR(v(2), 0.0, 1e-15);
  EXPECT_NEAR(DesplazamientosTotales[3][2], 0.0, 1e-12);  // symmetry: no rotation over the pier
}

// Portal frame fixed at both feet, horizontal load at the top and uniform load on the beam; the
// right column is described from its top (node 4 is its start). Reactions balance the loads,
// and the same frame with that column described upwards gives the same solution.
TEST_F(SolucionPasoVasmo, PorticoEnEquilibrioConPilarDescritoDesdeArriba) {
  const auto monta = [](bool pilar_invertido) {
    nudo(1, 0, 0);
    nudo(2, 0, 4);
    nudo(3, 6, 4);
    nudo(4, 6, 0);
    barra_entre(1, 1, 2);
    barra_entre(2, 2, 3);
    if (pilar_invertido) {
      barra_entre(3, 3, 4);
    } else {
      barra_entre(3, 4, 3);
    }
    apoyo(1, 1, 1e30, 1e30, 1e30);
    apoyo(2, 4, 1e30, 1e30, 1e30);
    carga_nudo(2, 5.0, 0.0, 0.0);
    carga_uniforme(2.0, {2});
  };
  monta(false);
  resuelve();
  double fx = 0, fy = 0, m = 0;
  for (int n : {1, 4}) {
    fx += reaccion(1, n);
    fy += reaccion(2, n);
    // Moments and rotations are positive clockwise (a rigid rotation lowers the far end).
    m += -reaccion(3, n) + Nudos[n].x * reaccion(2, n) - Nudos[n].y * reaccion(1, n);
  }
  EXPECT_NEAR(fx, -5.0, 1e-6);
  EXPECT_NEAR(fy, 12.0, 1e-6);
  EXPECT_NEAR(m, 20.0 + 36.0, 1e-6);
  const std::vector<double> u = {DesplazamientosTotales[1][2], DesplazamientosTotales[2][3],
                                 DesplazamientosTotales[3][3], reaccion(1, 4), reaccion(3, 4)};
  EXPECT_GT(std::fabs(u[0]), 1e-9);
  reinicia_modelo_vasmo();
  FactorModulo = 1.0;
  TiempoActual = 10.0;
  TiempoReferencia = 5.0;
  for (int s : {9, 10, 11}) SalidaResultados[s] = true;
  monta(true);
  resuelve();
  const std::vector<double> w = {DesplazamientosTotales[1][2], DesplazamientosTotales[2][3],
                                 DesplazamientosTotales[3][3], reaccion(1, 4), reaccion(3, 4)};
  for (std::size_t i = 0; i < u.size(); ++i)
    EXPECT_NEAR(w[i], u[i], 1e-9 * std::max(1.0, std::fabs(u[i]))) << i;
}

// A bar that starts at the step is in the structure only while its hypothesis is solved; without
// it the far node is inactive: marked in the status bar, zero displacements, starred lines.
TEST_F(SolucionPasoVasmo, BarraActivadaEnElPasoYNudoInactivo) {
  nudo(1, 0, 0);
  nudo(2, 4, 0);
  nudo(3, 8, 0);
  barra_entre(1, 1, 2);
  barra_entre(2, 2, 3);
  Barras[2].t_ini = 10.0;
  apoyo(1, 1, 1e30, 1e30, 1e30);
  apoyo(2, 3, 1e30, 1e30, 1e30);
  carga_nudo(2, 0, -1.0, 0);
  EstadoRegistradoPaso estado;
  calcula_longitud_angulo_barras();
  resuelve_estructura_paso(&estado, false, "NLineal", ".");
  EXPECT_EQ(NudosInactivos, std::set<int>{3});
  EXPECT_EQ(estado.textos, std::vector<std::string>{"inactivo: i=3"});
  EXPECT_NEAR(reaccion(2, 1), 1.0, 1e-6);  // cantilever
  EXPECT_EQ(reaccion(2, 3), 0.0);
  EXPECT_EQ(v(3), 0.0);
  const auto des = lineas("obra.DES");
  ASSERT_EQ(des.size(), 4u);
  EXPECT_EQ(des[2].substr(16, 4), "*   ");
  EXPECT_EQ(des[1].substr(16, 4), "    ");
  // Solving the hypothesis applied at day 10: the bar is in, both ends fixed.
  TiempoReferencia = 10.0;
  DesplazamientosTotales = TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3>();
  estado.textos.clear();
  resuelve_estructura_paso(&estado, false, "NLineal", ".");
  EXPECT_TRUE(NudosInactivos.empty());
  EXPECT_TRUE(estado.textos.empty());
  EXPECT_NEAR(reaccion(2, 1) + reaccion(2, 3), 1.0, 1e-6);
  EXPECT_NEAR(reaccion(2, 1), 0.5, 1e-6);
}

TEST_F(SolucionPasoVasmo, AsientoActuaEnUnSoloPaso) {
  nudo(1, 0, 0);
  nudo(2, 5, 0);
  nudo(3, 10, 0);
  barra_entre(1, 1, 2);
  barra_entre(2, 2, 3);
  apoyo(1, 1, 1e30, 1e30, 0);
  apoyo(2, 2, 0, 1e30, 0);
  apoyo(3, 3, 0, 1e30, 0);
  MovimientosApoyos[2][2] = -0.01;
  resuelve();
  EXPECT_DOUBLE_EQ(v(2), -0.01);
  // Self-equilibrated reactions of the settlement.
  EXPECT_NEAR(reaccion(2, 1) + reaccion(2, 2) + reaccion(2, 3), 0.0, 1e-6);
  EXPECT_LT(reaccion(2, 2), 0.0);
  for (int d = 1; d <= 3; ++d)
    for (int a = 1; a <= 3; ++a) EXPECT_EQ(MovimientosApoyos[d][a], 0.0);
  resuelve();
  EXPECT_DOUBLE_EQ(v(2), -0.01);
}

// A beam on two rollers is free to slide: the zero pivot stops the step with the node and
// direction named, writes no result lines and leaves the totals as they were.
TEST_F(SolucionPasoVasmo, PivoteNuloDetieneElPasoSinLineas) {
  nudo(1, 0, 0);
  nudo(2, 3, 0);
  nudo(3, 6, 0);
  barra_entre(1, 1, 2);
  barra_entre(2, 2, 3);
  apoyo(1, 1, 0, 1e30, 0);
  apoyo(2, 3, 0, 1e30, 0);
  carga_nudo(2, 0, -1.0, 0);
  MovimientosApoyos[2][1] = 0.5;
  DesplazamientosTotales[2][2] = 0.25;
  EstadoRegistradoPaso estado;
  calcula_longitud_angulo_barras();
  EXPECT_THROW(resuelve_estructura_paso(&estado, false, "NLineal", "."), Detencion);
  const std::string texto = "Pivote nulo en el nudo 3, dirección u. Se abandona el cálculo";
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{texto});
  EXPECT_EQ(estado.textos, std::vector<std::string>{texto});
  for (const char* ext : {".DES", ".DESPARC", ".REA", ".ESF"})
    EXPECT_EQ(lee_bytes(std::string("obra") + ext), "") << ext;
  EXPECT_EQ(v(2), 0.25);
  EXPECT_EQ(MovimientosApoyos[2][1], 0.0);
  EXPECT_EQ(FilasSistema, nullptr);
}

TEST_F(SolucionPasoVasmo, NumeracionNoAdmisibleDetieneConSusDosTextos) {
  const std::string caja = "Aun renumerando, la diferencia no es admisible. Se abandona el cálculo";
  const std::string estado_txt = "No es posible renumerar la estructura. Se abandona el cálculo";
  struct Caso {
    const char* nombre;
    int ancho_previo;
  };
  // First call of the program (bound 0): the own numbering, 61 apart, is judged and fails.
  // Later call: a better numbering exists (the test passes) but the rows cannot hold the own one.
  for (const Caso& caso : {Caso{"primera", 0}, Caso{"renumerable", 100}}) {
    SCOPED_TRACE(caso.nombre);
    reinicia_modelo_vasmo();
    avisos_registrados().limpia();
    for (int n = 1; n <= 62; ++n) nudo(n, n, 0);
    barra_entre(1, 1, 62);
    barra_entre(2, 62, 2);
    for (int n = 2; n <= 60; ++n) barra_entre(n + 1, n, n + 1);
    AnchoBanda = caso.ancho_previo;
    EstadoRegistradoPaso estado;
    calcula_longitud_angulo_barras();
    EXPECT_THROW(resuelve_estructura_paso(&estado, false, "NLineal", "."), Detencion);
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{caja});
    EXPECT_EQ(estado.textos, std::vector<std::string>{estado_txt});
    EXPECT_EQ(lee_bytes("obra.DES"), "");
    EXPECT_EQ(AnchoBanda, 61);
  }
  // With the bound of a previous step a breadth-first numbering is found.
  reinicia_modelo_vasmo();
  for (int n = 1; n <= 62; ++n) nudo(n, n, 0);
  barra_entre(1, 1, 62);
  barra_entre(2, 62, 2);
  for (int n = 2; n <= 60; ++n) barra_entre(n + 1, n, n + 1);
  AnchoBanda = 100;
  EXPECT_TRUE(comprueba_numeracion_nudos());
  EXPECT_EQ(NumeracionCandidata.banda, 1);
  EXPECT_EQ(NumeracionCandidata.numero[62], 2);
  EXPECT_EQ(NumeracionCandidata.inversa[3], 2);
}

}  // namespace
