// The step solution of the frame checked from outside: the same plane frames solved by the linear
// frame analysis, beams against their hand statics, imposed strains and curvatures on a
// determinate beam, the equilibrium of every step of a short run and a whole job read from its
// files and solved.
//
// Conversion to the frame analysis (kN, m, kN/m²): a force of 1 t is 9.80665 kN, so loads,
// support springs, E_ref (FactorModulo 1: 3e7 t/m²) and every force and moment are multiplied by
// g = 9.80665 and displacements are the same. The frame lies in its XZ plane with Z upwards (x
// here is X, y is Z); its node rotations and reaction moments are counter-clockwise, ours
// clockwise, so their sign changes; bar end moments agree (sagging positive on a beam) and bar end
// shears change sign (its local z against our local y). The sections here are homogenised with
// E_ref: the frame bar takes the same A and I.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/cabeceras_vasmo.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/solucion_paso_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_paso_vasmo.hpp"

namespace {

constexpr double kG = 9.80665;
constexpr double kEref = 3e7;  // t/m², FactorModulo 1
constexpr double kFijoPortico = 1e30;

// A plane frame described once for both analyses.
struct Modelo {
  struct Nudo {
    double x, y;
  };
  struct Barra {
    int n1, n2;
    double A, I;
  };
  struct Apoyo {
    int n;
    double cx, cy, ct;  // t/m, t/m, mt/rad; kFijoPortico fixed
  };
  struct Carga {
    int barra;
    int tipo;  // 5 uniform, 6 point
    double p, a;
  };
  std::vector<Nudo> nudos;  // node k + 1
  std::vector<Barra> barras;
  std::vector<Apoyo> apoyos;
  std::vector<Carga> cargas;
};

class PasoFrentePortico : public PruebaPasoVasmo {
 protected:
  void SetUp() override {
    PruebaPasoVasmo::SetUp();
    prepara_obra();
  }
  void prepara() {
    inicia_paso();
    prepara_obra();
  }

  // Prismatic bar; b = A e puts the centroid at e above the reference line (I about that line).
  static void barra_entre(int i, int n1, int n2, double A, double I, double b = 0.0) {
    barra& r = Barras[i];
    r.nudo1 = n1;
    r.nudo2 = n2;
    r.t_ini = 0;
    r.t_fin = 100;
    for (int k = 1; k <= 3; ++k) {
      r.Ah[k] = A;
      r.Bh[k] = b;
      r.Ih[k] = I;
    }
    NumBarras = std::max(NumBarras, i);
  }
  static void apoyo(int a, int n, double cx, double cy, double ct) {
    Apoyos[a] = {n, cx, cy, ct};
    NumApoyos = std::max(NumApoyos, a);
  }
  // A load of kind `tipo` with values p1..p4 on bar b (one load record per bar).
  static void carga_barra_tipo(int b, int tipo, double p1, double p2 = 0, double p3 = 0,
                               double p4 = 0) {
    carga_tipo& t = CargasTipo[++NumCargasTipo];
    t.tipo = tipo;
    t.valores[1] = p1;
    t.valores[2] = p2;
    t.valores[3] = p3;
    t.valores[4] = p4;
    for (int k = 1; k <= NumBarrasCargadas; ++k) {
      carga_barra& c = CargasBarra[k];
      if (c.barra == b) {
        c.cargas[++c.num_cargas] = NumCargasTipo;
        return;
      }
    }
    carga_barra& c = CargasBarra[++NumBarrasCargadas];
    c.barra = b;
    c.num_cargas = 1;
    c.cargas[1] = NumCargasTipo;
  }
  static void resuelve() {
    calcula_longitud_angulo_barras();
    resuelve_estructura_paso(nullptr, false, "NLineal", ".");
  }
  static double d(int dir, int n) { return DesplazamientosTotales[dir][n]; }
  static double reaccion(int dir, int n) { return ReaccionesPaso[dir][n]; }
  static double axil(int b, int k) { return AxilPaso[3 * (b - 1) + k]; }
  static double cortante(int b, int k) { return CortantePaso[3 * (b - 1) + k]; }
  static double momento(int b, int k) { return MomentoPaso[3 * (b - 1) + k]; }

  static void carga_nudo(int n, double fx, double fy, double m) {
    CargasNudo[++NumCargasNudo] = {n, fx, fy, m, 0.0};
  }
  // Loads of the step removed.
  static void sin_cargas() {
    NumCargasNudo = 0;
    NumBarrasCargadas = 0;
    NumCargasTipo = 0;
    CargasBarra = TablaFija<carga_barra, 1, kMaxBarrasVasmo>();
  }

  void monta_vasmo(const Modelo& m) {
    for (std::size_t k = 0; k < m.nudos.size(); ++k)
      nudo(static_cast<int>(k) + 1, m.nudos[k].x, m.nudos[k].y);
    for (std::size_t k = 0; k < m.barras.size(); ++k)
      barra_entre(static_cast<int>(k) + 1, m.barras[k].n1, m.barras[k].n2, m.barras[k].A,
                  m.barras[k].I);
    for (std::size_t k = 0; k < m.apoyos.size(); ++k)
      apoyo(static_cast<int>(k) + 1, m.apoyos[k].n, m.apoyos[k].cx, m.apoyos[k].cy, m.apoyos[k].ct);
    for (const Modelo::Carga& c : m.cargas) carga_barra_tipo(c.barra, c.tipo, c.p, 0, c.a);
  }

  // The frame analysis of the same model; false on a mechanism.
  bool resuelve_portico(const Modelo& m, TEstructura& e) {
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "portico";
    for (const Modelo::Barra& mb : m.barras) {
      const Modelo::Nudo& i = m.nudos[mb.n1 - 1];
      const Modelo::Nudo& f = m.nudos[mb.n2 - 1];
      TBarra b = prueba_portico::barra_plano(i.x, i.y, f.x, f.y);
      for (int k = 0; k < 3; ++k) {
        b.Area[k] = mb.A;
        b.InerciaY[k] = mb.I;
        b.InerciaZ[k] = mb.I;
        b.InerciaTorsion[k] = mb.I;
      }
      b.E = kEref * kG;
      b.G = 0.4 * b.E;
      b.CalculaGeometria();
      e.Barras.push_back(b);
      e.NumBarras = e.Barras.longitud();
    }
    for (const Modelo::Carga& c : m.cargas) {
      TBarra& b = e.Barras[c.barra - 1];
      TCargaP p;
      p.Qz1 = p.Qz2 = c.p * kG;
      p.PosicionInicial = c.tipo == 5 ? 0.0 : c.a;
      p.LongitudCargada = c.tipo == 5 ? b.Longitud : 0.0;  // 0: a point load
      b.Cargas.push_back(p);
      b.NumCargas = b.Cargas.longitud();
    }
    e.NumeraNudos();
    const auto muelle = [](double c) { return c >= kFijoPortico ? RigidezInfinita : c * kG; };
    for (const Modelo::Apoyo& a : m.apoyos) {
      std::int32_t indice = 0;
      const Modelo::Nudo& n = m.nudos[a.n - 1];
      EXPECT_TRUE(e.BuscaNudoPorCoordenadas(n.x, 0, n.y, 1e-6, indice));
      TSeisReales& k = e.Nudos[indice].Muelles;
      k[0] = muelle(a.cx);
      k[2] = muelle(a.cy);
      k[4] = muelle(a.ct);
      k[1] = k[3] = k[5] = RigidezInfinita;
    }
    e.EnsamblaRigidezPorNudos(true);
    e.AplicaCoacciones();
    if (!e.ResuelveSistema()) return false;
    e.CalculaEsfuerzos();
    e.EnsamblaRigidezPorNudos(false);
    e.CalculaReacciones();
    return true;
  }
};

// |a - b| within 1e-9 of the larger of |b| and the scale of its kind of result.
void igual(double a, double b, double escala, const std::string& que) {
  EXPECT_NEAR(a, b, 1e-9 * std::max(std::fabs(b), escala)) << que;
}

// A portal, a two-span beam, an inclined bar and a beam on a spring, solved by both analyses:
// displacements, reactions and end forces agree after the conversion. The frame analysis
// integrates its load terms over 100 intervals of the bar: its point loads stand on that grid,
// where its result is exact.
TEST_F(PasoFrentePortico, MismosPorticosQueElAnalisisLineal) {
  const double A = 0.5, I = 0.02;
  struct Caso {
    const char* nombre;
    Modelo m;
  };
  const std::vector<Caso> casos = {
      {"portico empotrado",
       {{{0, 0}, {0, 4}, {6, 4}, {6, 0}},
        {{1, 2, A, I}, {2, 3, 0.6, 0.04}, {4, 3, A, I}},
        {{1, kFijoPortico, kFijoPortico, kFijoPortico},
         {4, kFijoPortico, kFijoPortico, kFijoPortico}},
        {{2, 5, 2.0, 0}, {1, 5, 1.5, 0}, {2, 6, 4.0, 2.4}}}},
      {"viga de dos vanos",
       {{{0, 0}, {5, 0}, {12, 0}},
        {{1, 2, A, I}, {2, 3, A, I}},
        {{1, kFijoPortico, kFijoPortico, 0}, {2, 0, kFijoPortico, 0}, {3, 0, kFijoPortico, 0}},
        {{1, 5, 2.0, 0}, {2, 6, 7.0, 2.8}, {2, 5, 1.0, 0}}}},
      {"barra inclinada",
       {{{0, 0}, {4, 3}, {9, 3}},
        {{1, 2, A, I}, {2, 3, A, I}},
        {{1, kFijoPortico, kFijoPortico, kFijoPortico}, {3, 0, kFijoPortico, 0}},
        {{1, 5, 3.0, 0}, {1, 6, 5.0, 2.0}}}},
      {"apoyo elastico",
       {{{0, 0}, {5, 0}, {10, 0}},
        {{1, 2, A, I}, {2, 3, A, I}},
        {{1, kFijoPortico, kFijoPortico, 0}, {2, 0, 2000.0, 0}, {3, 0, kFijoPortico, 500000.0}},
        {{1, 5, 2.0, 0}, {2, 6, 6.0, 1.0}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prepara();
    monta_vasmo(c.m);
    resuelve();
    TEstructura e;
    ASSERT_TRUE(resuelve_portico(c.m, e));
    double escala_u = 0, escala_f = 0;
    for (int n = 1; n <= NumNudos; ++n)
      for (int k = 1; k <= 3; ++k) {
        escala_u = std::max(escala_u, std::fabs(d(k, n)));
        escala_f = std::max(escala_f, std::fabs(reaccion(k, n)));
      }
    ASSERT_GT(escala_u, 1e-7);
    for (int n = 1; n <= NumNudos; ++n) {
      const Modelo::Nudo& p = c.m.nudos[n - 1];
      std::int32_t i = 0;
      ASSERT_TRUE(e.BuscaNudoPorCoordenadas(p.x, 0, p.y, 1e-6, i));
      const TNudo& f = e.Nudos[i];
      const std::string que = "nudo " + std::to_string(n);
      igual(d(1, n), f.Desplazamientos.datos[0][0], escala_u, que + " u");
      igual(d(2, n), f.Desplazamientos.datos[2][0], escala_u, que + " v");
      igual(d(3, n), -f.Desplazamientos.datos[4][0], escala_u, que + " giro");
      igual(reaccion(1, n), f.Reacciones[0] / kG, escala_f, que + " Rx");
      igual(reaccion(2, n), f.Reacciones[2] / kG, escala_f, que + " Ry");
      igual(reaccion(3, n), -f.Reacciones[4] / kG, escala_f, que + " M");
    }
    for (int b = 1; b <= NumBarras; ++b) {
      const TMatriz& s = e.Barras[b - 1].Esfuerzos;
      const std::string que = "barra " + std::to_string(b);
      igual(axil(b, 1), s.datos[0][0] / kG, escala_f, que + " N1");
      igual(cortante(b, 1), -s.datos[2][0] / kG, escala_f, que + " V1");
      igual(momento(b, 1), s.datos[4][0] / kG, escala_f, que + " M1");
      igual(axil(b, 3), s.datos[6][0] / kG, escala_f, que + " N3");
      igual(cortante(b, 3), -s.datos[8][0] / kG, escala_f, que + " V3");
      igual(momento(b, 3), s.datos[10][0] / kG, escala_f, que + " M3");
    }
  }
}

// Beams whose reactions and moments follow from statics and the classic compatibility results;
// solved with two moduli, the results do not change. Moments are sagging positive at the node
// (end section of the bar that ends there, start section of bar 1) and at a bar's middle.
TEST_F(PasoFrentePortico, VigasConSuEstaticaAMano) {
  const double L = 6, P = 10, q = 2;
  enum Apoyo { kArticulado, kRodillo, kEmpotrado };
  struct Caso {
    const char* nombre;
    std::vector<double> x;                      // nodes along the beam
    std::vector<std::pair<int, Apoyo>> apoyos;  // node, kind
    std::vector<Modelo::Carga> cargas;
    std::vector<std::pair<int, double>> reacciones;  // node, upwards reaction
    std::vector<std::pair<int, double>> momentos;    // node, moment
    std::vector<std::pair<int, double>> centros;     // bar, moment at its middle
  };
  const std::vector<Caso> casos = {
      {"biapoyada, uniforme",
       {0, L / 2, L},
       {{1, kArticulado}, {3, kRodillo}},
       {{1, 5, q, 0}, {2, 5, q, 0}},
       {{1, q * L / 2}, {3, q * L / 2}},
       {{1, 0}, {2, q * L * L / 8}, {3, 0}},
       {{1, 3 * q * L * L / 32}}},
      {"biapoyada, puntual descentrada",
       {0, L},
       {{1, kArticulado}, {2, kRodillo}},
       {{1, 6, P, 2.0}},
       {{1, P * 4 / L}, {2, P * 2 / L}},
       {{1, 0}, {2, 0}},
       {{1, P * 4 / L * 3 - P * 1}}},
      {"empotrada y apoyada, uniforme",
       {0, L / 2, L},
       {{1, kEmpotrado}, {3, kRodillo}},
       {{1, 5, q, 0}, {2, 5, q, 0}},
       {{1, 5 * q * L / 8}, {3, 3 * q * L / 8}},
       {{1, -q * L * L / 8}, {2, q * L * L / 16}, {3, 0}},
       {}},
      {"empotrada y apoyada, puntual central",
       {0, L},
       {{1, kEmpotrado}, {2, kRodillo}},
       {{1, 6, P, L / 2}},
       {{1, 11 * P / 16}, {2, 5 * P / 16}},
       {{1, -3 * P * L / 16}, {2, 0}},
       {{1, 5 * P * L / 32}}},
      {"dos vanos, puntuales centrales",
       {0, L, 2 * L},
       {{1, kArticulado}, {2, kRodillo}, {3, kRodillo}},
       {{1, 6, P, L / 2}, {2, 6, P, L / 2}},
       {{1, 5 * P / 16}, {2, 22 * P / 16}, {3, 5 * P / 16}},
       {{2, -3 * P * L / 16}},
       {{1, 5 * P * L / 32}, {2, 5 * P * L / 32}}},
  };
  for (const Caso& c : casos) {
    for (double factor : {1.0, 10.0}) {
      SCOPED_TRACE(std::string(c.nombre) + (factor == 1.0 ? ", E" : ", 10 E"));
      prepara();
      FactorModulo = factor;
      for (std::size_t k = 0; k < c.x.size(); ++k) nudo(static_cast<int>(k) + 1, c.x[k], 0);
      for (std::size_t k = 1; k < c.x.size(); ++k)
        barra_entre(static_cast<int>(k), static_cast<int>(k), static_cast<int>(k) + 1, 0.5, 0.02);
      int a = 0;
      for (const auto& [n, tipo] : c.apoyos)
        apoyo(++a, n, tipo == kRodillo ? 0 : kFijoPortico, kFijoPortico,
              tipo == kEmpotrado ? kFijoPortico : 0);
      for (const Modelo::Carga& k : c.cargas) carga_barra_tipo(k.barra, k.tipo, k.p, 0, k.a);
      resuelve();
      const double escala = P * L * 1e-9;
      for (const auto& [n, r] : c.reacciones) {
        EXPECT_NEAR(reaccion(2, n), r, escala) << "R nudo " << n;
        EXPECT_NEAR(reaccion(1, n), 0.0, escala) << "Rx nudo " << n;
      }
      for (const auto& [n, m] : c.momentos) {
        const double calculado = n == 1 ? momento(1, 1) : momento(n - 1, 3);
        EXPECT_NEAR(calculado, m, escala) << "M nudo " << n;
        if (n > 1 && n < static_cast<int>(c.x.size())) {
          EXPECT_NEAR(momento(n, 1), m, escala) << "M nudo " << n << ", barra siguiente";
        }
      }
      for (const auto& [b, m] : c.centros) EXPECT_NEAR(momento(b, 2), m, escala) << "barra " << b;
    }
  }
}

// An imposed strain (load kind 1) and curvature (kind 2) on a simply supported bar: no reactions
// and no forces; the roller moves by εL and the ends turn by κL/2 (clockwise at the start).
TEST_F(PasoFrentePortico, DeformacionesImpuestasEnVigaIsostatica) {
  const double L = 8, eps = 2e-4, kappa = 3e-5;
  for (int tipo : {1, 2}) {
    SCOPED_TRACE(tipo == 1 ? "deformacion" : "curvatura");
    prepara();
    nudo(1, 0, 0);
    nudo(2, L, 0);
    barra_entre(1, 1, 2, 0.5, 0.02);
    apoyo(1, 1, kFijoPortico, kFijoPortico, 0);
    apoyo(2, 2, 0, kFijoPortico, 0);
    const double p = tipo == 1 ? eps : kappa;
    carga_barra_tipo(1, tipo, p, p, p);
    resuelve();
    for (int n : {1, 2})
      for (int k = 1; k <= 3; ++k) EXPECT_NEAR(reaccion(k, n), 0.0, 1e-9) << k << " " << n;
    for (int s = 1; s <= 3; ++s) {
      EXPECT_NEAR(axil(1, s), 0.0, 1e-9);
      EXPECT_NEAR(cortante(1, s), 0.0, 1e-9);
      EXPECT_NEAR(momento(1, s), 0.0, 1e-9);
    }
    if (tipo == 1) {
      EXPECT_NEAR(d(1, 2), eps * L, 1e-12);
      EXPECT_NEAR(d(3, 1), 0.0, 1e-15);
    } else {
      EXPECT_NEAR(d(1, 2), 0.0, 1e-15);
      EXPECT_NEAR(d(3, 1), kappa * L / 2, 1e-12);
      EXPECT_NEAR(d(3, 2), -kappa * L / 2, 1e-12);
    }
  }
}

// A bar whose centroid lies at depth e below the reference line (Bh = A e, Ih about that line):
// the node freedoms and node loads are those of the centroid line, so the bar works with its own
// centroidal inertia Ic = Ih - Bh²/Ah, and its moments are given about the reference line,
// M = Mc + N e (Mc sagging positive about the centroid).
TEST_F(PasoFrentePortico, BarraConExcentricidad) {
  const double L = 5, A = 0.5, Ic = 0.02, e = 0.3, B = A * e, I = Ic + A * e * e;
  const double EA = kEref * A, EI = kEref * Ic;
  {
    SCOPED_TRACE("voladizo con axil y carga en punta");
    const double N = 50, P = 10;
    nudo(1, 0, 0);
    nudo(2, L, 0);
    barra_entre(1, 1, 2, A, I, B);
    apoyo(1, 1, kFijoPortico, kFijoPortico, kFijoPortico);
    carga_nudo(2, N, -P, 0);
    resuelve();
    igual(d(1, 2), N * L / EA, 0, "u");
    igual(d(2, 2), -P * L * L * L / (3 * EI), 0, "v");
    igual(d(3, 2), P * L * L / (2 * EI), 0, "giro");
    igual(reaccion(1, 1), -N, 0, "Rx");
    igual(reaccion(2, 1), P, 0, "Ry");
    igual(reaccion(3, 1), -P * L, 0, "M");
    const double m[] = {-P * L + N * e, -P * L / 2 + N * e, N * e};
    for (int k = 1; k <= 3; ++k) {
      igual(axil(1, k), N, 0, "N" + std::to_string(k));
      igual(momento(1, k), m[k - 1], P * L, "M" + std::to_string(k));
    }
  }
  {
    SCOPED_TRACE("biapoyada con carga uniforme");
    prepara();
    const double q = 2;
    nudo(1, 0, 0);
    nudo(2, L, 0);
    barra_entre(1, 1, 2, A, I, B);
    apoyo(1, 1, kFijoPortico, kFijoPortico, 0);
    apoyo(2, 2, 0, kFijoPortico, 0);
    carga_barra_tipo(1, 5, q);
    resuelve();
    igual(d(3, 1), q * L * L * L / (24 * EI), 0, "giro");
    EXPECT_NEAR(d(1, 2), 0.0, 1e-15);
    igual(momento(1, 2), q * L * L / 8, 0, "M centro");
    igual(reaccion(2, 1), q * L / 2, 0, "R");
  }
}

// Two steps with different loads on a frame with an inclined leg: in each, the reactions balance
// the step's loads in forces and in moment (about the origin). The leg goes 3 across and 4 up:
// the direction cosines of the bars are taken to 4 decimals, exact for this slope.
TEST_F(PasoFrentePortico, EquilibrioDeCadaPaso) {
  nudo(1, 0, 0);
  nudo(2, 3, 4);
  nudo(3, 8, 4);
  nudo(4, 8, 0);
  barra_entre(1, 1, 2, 0.5, 0.02);
  barra_entre(2, 2, 3, 0.6, 0.04);
  barra_entre(3, 4, 3, 0.5, 0.02);
  apoyo(1, 1, kFijoPortico, kFijoPortico, kFijoPortico);
  apoyo(2, 4, kFijoPortico, kFijoPortico, 0);
  struct Fuerza {
    double x, y, fx, fy;  // point of application and force
  };
  // A load p per metre across bar b (towards -y local) from s over a length l, or a point load.
  const auto transversal = [](int b, double p, double s, double l) {
    const nudo_vasmo &i = Nudos[Barras[b].nudo1], &f = Nudos[Barras[b].nudo2];
    const double L = std::hypot(f.x - i.x, f.y - i.y), c = (f.x - i.x) / L, sn = (f.y - i.y) / L;
    const double t = (s + l / 2) / L, total = l > 0 ? p * l : p;
    return Fuerza{i.x + t * (f.x - i.x), i.y + t * (f.y - i.y), total * sn, -total * c};
  };
  const double L1 = 5.0;
  struct Paso {
    double tiempo;
    std::vector<Fuerza> fuerzas;
    double momentos;  // clockwise node moments
  };
  std::vector<Paso> pasos;
  // Step 1: uniform on the beam, point on the leg, a node force and moment.
  carga_barra_tipo(2, 5, 1.5);
  carga_barra_tipo(1, 6, 4.0, 0, 1.0);
  carga_nudo(3, 3.0, -2.0, 1.5);
  pasos.push_back(
      {10.0, {transversal(2, 1.5, 0, 5), transversal(1, 4.0, 1.0, 0), {8, 4, 3.0, -2.0}}, 1.5});
  calcula_longitud_angulo_barras();
  resuelve_estructura_paso(nullptr, false, "NLineal", ".");
  // Step 2 (its own loads): vertical and axial loads on the leg, a linear load on the beam.
  auto comprueba = [&](const Paso& paso) {
    double fx = 0, fy = 0, m = -paso.momentos, escala = 0;
    for (const Fuerza& f : paso.fuerzas) {
      fx += f.fx;
      fy += f.fy;
      m += f.x * f.fy - f.y * f.fx;
      escala += std::fabs(f.fx) + std::fabs(f.fy);
    }
    for (int n : {1, 4}) {
      fx += reaccion(1, n);
      fy += reaccion(2, n);
      m += -reaccion(3, n) + Nudos[n].x * reaccion(2, n) - Nudos[n].y * reaccion(1, n);
    }
    EXPECT_NEAR(fx, 0.0, 1e-9 * escala);
    EXPECT_NEAR(fy, 0.0, 1e-9 * escala);
    EXPECT_NEAR(m, 0.0, 1e-9 * escala * 10);
  };
  {
    SCOPED_TRACE("paso 1");
    comprueba(pasos[0]);
  }
  sin_cargas();
  TiempoActual = 20.0;
  carga_barra_tipo(1, 4, 2.0);  // along -Y, per metre of bar
  carga_barra_tipo(1, 8, 0.5);  // along +x of the bar
  carga_barra_tipo(2, 10, 1.0, 3.0, 1.0, 4.0);
  const double c1 = 3.0 / L1, s1 = 4.0 / L1;
  // Trapezoid 1 → 3 over [1, 5] of the beam: resultant 8 at 1 + 4 (1 + 2·3) / (3 (1 + 3)).
  const double xr = 3 + 1 + 4 * (1 + 2 * 3.0) / (3 * (1 + 3.0));
  pasos.push_back(
      {20.0,
       {{1.5, 2, 0, -2.0 * L1}, {1.5, 2, 0.5 * L1 * c1, 0.5 * L1 * s1}, {xr, 4, 0, -8.0}},
       0.0});
  resuelve_estructura_paso(nullptr, false, "NLineal", ".");
  {
    SCOPED_TRACE("paso 2");
    comprueba(pasos[1]);
  }
  // Each step wrote its own block of reactions.
  const std::string rea = lee_bytes("obra.REA");
  int bloques = 0;
  for (std::size_t k = rea.find("Tiempo:"); k != std::string::npos; k = rea.find("Tiempo:", k + 1))
    ++bloques;
  EXPECT_EQ(bloques, 2);
}

// A whole job read from its files (tests/data/paso_completo): two spans of 10 m, fixed at both
// ends and on a roller between them, and a column under the far end built at day 100; uniform
// load 2 t/m on the first span at day 28. The step's lines: the column's node and bar starred,
// the reactions and forces of the continuous beam (9qL/16, qL/2 and -qL/16 upwards; moments
// 5qL²/48 and qL²/24 hogging, qL²/48 sagging) and the turn qL³/(96 EI) of the middle node.
TEST_F(PasoFrentePortico, TrabajoLeidoDeSusArchivosYUnPaso) {
  reinicia_modelo_vasmo();
  for (const char* f : {"obra.VMR", "obra.MTA", "obra1.hip"})
    copia_fixture(std::string("paso_completo/") + f);
  ArchivoVmr = sistema("obra.VMR");
  ASSERT_TRUE(lee_datos_vmr(sistema("obra")));
  for (const std::string& t : avisos_registrados().textos()) ADD_FAILURE() << t;
  ASSERT_EQ(NumNudos, 4);
  ASSERT_EQ(NumBarras, 3);
  ASSERT_EQ(NumApoyos, 4);
  TituloObra = sistema("obra");
  TiempoActual = TiempoReferencia = Hipotesis[1][1];
  ASSERT_EQ(TiempoActual, 28.0);
  FactorModulo = 1.0;
  lee_hipotesis_carga_vmr(1, sistema("obra"));
  ASSERT_EQ(NumBarrasCargadas, 1);
  calcula_caracteristicas_secciones();
  inicia_archivo_des();
  inicia_archivo_rea();
  inicia_archivo_esf();
  std::vector<std::size_t> cabeza;
  for (const char* ext : {".DES", ".REA", ".ESF"})
    cabeza.push_back(lee_bytes(std::string("obra") + ext).size());
  resuelve_estructura_paso(nullptr, false, "NLineal", ".");
  for (const std::string& t : avisos_registrados().textos()) ADD_FAILURE() << t;

  const double q = 2, L = 10;
  const barra& b = std::as_const(Barras)[2];
  const double EI = kEref * (b.Ih[1] - b.Bh[1] * b.Bh[1] / b.Ah[1]);
  const auto f = [](double x, int ancho, int dec) { return formatea_fijo(x, dec, ancho); };
  const std::string cero6 = f(0, 12, 6);
  const std::string ceros = cero6 + "    " + cero6 + "    " + cero6;
  const std::string des = "   28.00       1    " + ceros + "\r\n" + "   28.00       2    " + cero6 +
                          "    " + cero6 + "    " + f(-q * L * L * L / (96 * EI), 12, 6) + "\r\n" +
                          "   28.00       3    " + ceros + "\r\n" + "   28.00       4*   " + ceros +
                          "\r\n\r\n";
  const auto rea_linea = [&](const std::string& nudo, double x, double y, double m) {
    return nudo + f(x, nudo.size() == 4 ? 16 : 17, 3) + f(y, 17, 3) + f(m, 17, 3) + "\r\n";
  };
  const std::string rea =
      std::string(
          "Tiempo: 28.00 d\xED"
          "as\r\n\r\n") +
      rea_linea("  1", 0, 9 * q * L / 16, -5 * q * L * L / 48) + rea_linea("  2", 0, q * L / 2, 0) +
      rea_linea("  3", 0, -q * L / 16, -q * L * L / 48) + rea_linea("  4*", 0, 0, 0) + "\r\n";
  const auto esf_linea = [&](const std::string& cabeza_linea, double v, double m) {
    return cabeza_linea + f(0, 13, 3) + f(v, 13, 3) + f(m, 13, 3) + f(m, 13, 3) + "\r\n";
  };
  const std::string esf = std::string(
                              "Tiempo: 28.00 d\xED"
                              "as\r\n\r\n") +
                          esf_linea("  1         1", -9 * q * L / 16, -5 * q * L * L / 48) +
                          esf_linea("         5.00", -q * L / 16, 5 * q * L * L / 96) +
                          esf_linea("            2", 7 * q * L / 16, -q * L * L / 24) + "\r\n" +
                          esf_linea("  2         2", -q * L / 16, -q * L * L / 24) +
                          esf_linea("         5.00", -q * L / 16, -q * L * L / 96) +
                          esf_linea("            3", -q * L / 16, q * L * L / 48) + "\r\n" +
                          "  3         3*" + f(0, 12, 3) + f(0, 13, 3) + f(0, 13, 3) + f(0, 13, 3) +
                          "\r\n" + "         2.50*" + f(0, 12, 3) + f(0, 13, 3) + f(0, 13, 3) +
                          f(0, 13, 3) + "\r\n" + "            4*" + f(0, 12, 3) + f(0, 13, 3) +
                          f(0, 13, 3) + f(0, 13, 3) + "\r\n\r\n\r\n";
  EXPECT_EQ(lee_bytes("obra.DES").substr(cabeza[0]), des);
  EXPECT_EQ(lee_bytes("obra.REA").substr(cabeza[1]), rea);
  EXPECT_EQ(lee_bytes("obra.ESF").substr(cabeza[2]), esf);
  // A second step with the same loads appends one more block to each file.
  resuelve_estructura_paso(nullptr, false, "NLineal", ".");
  EXPECT_EQ(lee_bytes("obra.REA").substr(cabeza[1]), rea + rea);
  EXPECT_EQ(lee_bytes("obra.ESF").substr(cabeza[2]), esf + esf);
  EXPECT_EQ(lee_bytes("obra.DES").size(), cabeza[0] + 2 * des.size());
}

}  // namespace
