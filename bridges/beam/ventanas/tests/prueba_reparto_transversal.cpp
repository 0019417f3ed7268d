// How the beam-bridge example (data/ejemplos/puente-vigas: three precast
// beams 2.60 m apart over a 24 m span, slab strips every 4 m and end
// diaphragms, all in one plane) shares an eccentric load among its beams,
// checked against a grillage worked out here: three degrees of freedom a node
// (deflection, rotation about X, rotation about Y), the beams and strips as
// Euler-Bernoulli bars with the flexural inertia of their outlines and the St
// Venant torsion constant of their rectangles (a rectangle's J = β a b³ with β
// = 1/3 − 0.21 (b/a)(1 − (b/a)⁴/12); the precast beam as its slab, web and
// bottom flange with the stiffness of their joints, to about 10 %:
// section/tests/ayuda_torsion.hpp). The frame the program reads from the same
// files must bend each beam as the grillage does: the loaded edge beam takes
// its St Venant share, not the near-even share that the polar inertia (Iy + Iz,
// forty times too stiff in torsion) would give it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/estructura.hpp"
#include "section/tests/ayuda_torsion.hpp"

namespace {

namespace fs = std::filesystem;

// Moduli of every bar of the example [kN/m2].
constexpr double kE = 3.5e7, kG = 1.46e7;
constexpr double kSeparacion = 2.6;  // between the beams [m]
constexpr double kTramo = 4.0;       // bar length along the beams [m]
constexpr int kTramos = 6, kVigas = 3;

// The precast beam's outline with its share of the slab (y across, z up) [m].
const std::vector<std::array<double, 2>> kContornoViga = {
    {-0.3, 0.2}, {-0.1, 0.35}, {-0.1, 1.15}, {-0.3, 1.3}, {-1.3, 1.3}, {-1.3, 1.55}, {1.3, 1.55},
    {1.3, 1.3},  {0.3, 1.3},   {0.1, 1.15},  {0.1, 0.35}, {0.3, 0.2},  {0.3, 0.0},   {-0.3, 0.0}};

// Second moment of a polygon about its horizontal centroidal axis.
double inercia_contorno(const std::vector<std::array<double, 2>> &p) {
  double A = 0, S = 0, I = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto &a = p[i];
    const auto &b = p[(i + 1) % p.size()];
    const double c = a[0] * b[1] - b[0] * a[1];
    A += c / 2;
    S += c * (a[1] + b[1]) / 6;
    I += c * (a[1] * a[1] + a[1] * b[1] + b[1] * b[1]) / 12;
  }
  return std::fabs(I - S * S / A);
}

struct Barra {
  double EI, GJ;
};

// The grillage: node (v, i) at x = 4 i, y = 2.6 v; degrees of freedom w (up),
// rotations about X and about Y. Bars along X (the beams) and along Y (the
// strips at x = 4 .. 20 and the diaphragms at the ends); the beams rest on
// their ends (w = 0), every rotation free.
class Emparrillado {
 public:
  Emparrillado(Barra viga, Barra losa, Barra riostra) : viga_(viga) {
    for (int v = 0; v < kVigas; ++v)
      for (int i = 0; i < kTramos; ++i) barra(nudo(v, i), nudo(v, i + 1), true, kTramo, viga);
    for (int i = 0; i <= kTramos; ++i)
      for (int v = 0; v + 1 < kVigas; ++v)
        barra(nudo(v, i), nudo(v + 1, i), false, kSeparacion,
              i == 0 || i == kTramos ? riostra : losa);
  }

  // A downward force P [kN] on beam v at x.
  void fuerza(int v, double x, double P) {
    const int i = std::min(static_cast<int>(x / kTramo), kTramos - 1);
    const double a = x - i * kTramo, b = kTramo - a, L = kTramo;
    // Fixed-end actions of a point load, in (w, dw/dx) at both ends; dw/dx =
    // -rotation about Y.
    const double f[4] = {-P * b * b * (3 * a + b) / (L * L * L), -P * a * b * b / (L * L),
                         -P * a * a * (a + 3 * b) / (L * L * L), P * a * a * b / (L * L)};
    anade_carga(nudo(v, i), nudo(v, i + 1), f);
    cargas_.push_back({v, i, a, P});
  }
  // A downward load q [kN/m] over [x0, x1] of beam v, as 200 forces.
  void reparto(int v, double x0, double x1, double q) {
    const int n = 200;
    for (int k = 0; k < n; ++k) fuerza(v, x0 + (k + 0.5) * (x1 - x0) / n, q * (x1 - x0) / n);
  }

  // Solves, then the bending moment [kNm, sagging positive] of beam v at node
  // i.
  void resuelve() {
    const int n = static_cast<int>(F_.size());
    std::vector<std::vector<double>> K = K_;
    d_ = F_;
    for (int v = 0; v < kVigas; ++v)
      for (int i : {0, kTramos}) {
        const int g = 3 * nudo(v, i);
        for (int j = 0; j < n; ++j) K[g][j] = K[j][g] = 0;
        K[g][g] = 1;
        d_[g] = 0;
      }
    for (int c = 0; c < n; ++c) {
      int p = c;
      for (int r = c + 1; r < n; ++r)
        if (std::fabs(K[r][c]) > std::fabs(K[p][c])) p = r;
      std::swap(K[c], K[p]);
      std::swap(d_[c], d_[p]);
      for (int r = c + 1; r < n; ++r) {
        const double m = K[r][c] / K[c][c];
        for (int j = c; j < n; ++j) K[r][j] -= m * K[c][j];
        d_[r] -= m * d_[c];
      }
    }
    for (int c = n - 1; c >= 0; --c) {
      for (int j = c + 1; j < n; ++j) d_[c] -= K[c][j] * d_[j];
      d_[c] /= K[c][c];
    }
  }
  double momento(int v, int i) const {
    // The end moment of bar (i - 1, i) on its last node (counterclockwise in
    // the plane of s and w, which is the sagging moment there): the stiffness's
    // part from the end displacements, less the equivalent end moment of the
    // loads on that bar.
    const int a = nudo(v, i - 1), b = nudo(v, i);
    const double L = kTramo, EI = viga_.EI;
    const double w1 = d_[3 * a], r1 = -d_[3 * a + 2], w2 = d_[3 * b], r2 = -d_[3 * b + 2];
    double m = EI / (L * L) * (6 * w1 + 2 * L * r1 - 6 * w2 + 4 * L * r2);
    for (const auto &c : cargas_)
      if (c.v == v && c.i == i - 1) m -= c.P * c.a * c.a * (L - c.a) / (L * L);
    return m;
  }

 private:
  struct Carga {
    int v, i;
    double a, P;
  };
  static int nudo(int v, int i) { return v * (kTramos + 1) + i; }
  void asegura(int n) {
    if (static_cast<int>(F_.size()) >= 3 * n) return;
    F_.resize(3 * n, 0.0);
    K_.resize(3 * n);
    for (auto &fila : K_) fila.resize(3 * n, 0.0);
  }
  // Bar from node a to node b along X (en_x) or Y: bending in (w, dw/ds),
  // twisting about its axis.
  void barra(int a, int b, bool en_x, double L, Barra p) {
    asegura(std::max(a, b) + 1);
    // dw/ds is -rotation about Y along X, +rotation about X along Y.
    const int giro = en_x ? 2 : 1, eje = en_x ? 1 : 2;
    const double s = en_x ? -1.0 : 1.0;
    const int g[4] = {3 * a, 3 * a + giro, 3 * b, 3 * b + giro};
    const double sg[4] = {1, s, 1, s};
    const double k = p.EI / (L * L * L);
    const double kb[4][4] = {{12 * k, 6 * L * k, -12 * k, 6 * L * k},
                             {6 * L * k, 4 * L * L * k, -6 * L * k, 2 * L * L * k},
                             {-12 * k, -6 * L * k, 12 * k, -6 * L * k},
                             {6 * L * k, 2 * L * L * k, -6 * L * k, 4 * L * L * k}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) K_[g[r]][g[c]] += sg[r] * sg[c] * kb[r][c];
    const double kt = p.GJ / L;
    K_[3 * a + eje][3 * a + eje] += kt;
    K_[3 * b + eje][3 * b + eje] += kt;
    K_[3 * a + eje][3 * b + eje] -= kt;
    K_[3 * b + eje][3 * a + eje] -= kt;
  }
  void anade_carga(int a, int b, const double f[4]) {
    F_[3 * a] += f[0];
    F_[3 * a + 2] -= f[1];
    F_[3 * b] += f[2];
    F_[3 * b + 2] -= f[3];
  }

  Barra viga_;
  std::vector<std::vector<double>> K_;
  std::vector<double> F_, d_;
  std::vector<Carga> cargas_;
};

class RepartoTransversal : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    fs::copy(fs::path(RAIZ_FUENTES) / "data" / "ejemplos" / "puente-vigas", host("Obra"),
             fs::copy_options::recursive);
    CarpetaProyecto = sistema("Obra") + "\\";
  }
  // The example's frame under hypothesis `hipotesis`: the bending moment [kNm]
  // of each beam at mid span, at the end of its third bar.
  std::array<double, kVigas> momentos_programa(const std::string &hipotesis) {
    e_.Carpeta = CarpetaProyecto + "DATOS\\";
    e_.NombreArchivo = "TableroV.eDAT";
    e_.LeeEstructura(e_.Carpeta + e_.NombreArchivo, CarpetaProyecto);
    e_.LeeHipotesis(1, true, hipotesis);
    e_.EnsamblaMatrizRigidez(true);
    e_.EnsamblaVectorCargas();
    e_.AplicaCoacciones();
    EXPECT_TRUE(e_.ResuelveSistema());
    e_.CalculaEsfuerzos();
    std::array<double, kVigas> m{};
    for (int v = 0; v < kVigas; ++v) {
      const TBarra &b = e_.Barras[v * kTramos + 2];
      // The moment about the beam's local y (horizontal) at its second end: the vertical plane's,
      // sagging positive.
      m[v] = b.Esfuerzos.datos[10][0];
    }
    return m;
  }
  Emparrillado emparrillado() const {
    return Emparrillado(
        {kE * inercia_contorno(kContornoViga), kG * torsion_viga_prefabricada_estimada()},
        {kE * 4.0 * std::pow(0.25, 3) / 12, kG * torsion_rectangulo_estimada(4.0, 0.25)},
        {kE * 0.4 * std::pow(1.55, 3) / 12, kG * torsion_rectangulo_estimada(1.55, 0.4)});
  }
  TEstructura e_;
};

TEST_F(RepartoTransversal, LasBarrasTomanLaConstanteDeTorsionDeSaintVenant) {
  momentos_programa("1");
  struct Caso {
    int barra;
    double J;
  };
  for (const Caso &c : {Caso{0, torsion_viga_prefabricada_estimada()},
                        Caso{18, torsion_rectangulo_estimada(4.0, 0.25)},
                        Caso{28, torsion_rectangulo_estimada(1.55, 0.4)}}) {
    const TBarra &b = e_.Barras[c.barra];
    SCOPED_TRACE(b.Nombre);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(b.InerciaTorsion[k], c.J, 0.1 * c.J);
  }
}

// The example's self weight (hypothesis "1", 30 kN/m on every beam over the 24 m span) pushes
// down: each of the six supports holds 30 · 24 / 2 = 360 kN upwards, every beam sags by
// 5 q L⁴ / (384 E I) at mid span (the load is the same on the three equal beams, so the strips
// carry nothing) and its mid-span moment is q L² / 8 = 2160 kNm, sagging.
TEST_F(RepartoTransversal, ElPesoPropioDelEjemploCargaHaciaAbajo) {
  const std::array<double, kVigas> m = momentos_programa("1");
  e_.EnsamblaRigidezPorNudos(false);
  e_.CalculaReacciones();
  const double q = 30.0, L = 24.0;
  int apoyos = 0;
  for (const TNudo &n : e_.Nudos) {
    if (n.Muelles[2] == 0.0) continue;
    ++apoyos;
    EXPECT_NEAR(n.Reacciones[2], q * L / 2, 1e-6) << "apoyo en x = " << n.X << ", y = " << n.Y;
  }
  EXPECT_EQ(apoyos, 2 * kVigas);
  for (int v = 0; v < kVigas; ++v) {
    SCOPED_TRACE("viga " + std::to_string(v + 1));
    const TBarra &b = e_.Barras[v * kTramos + 2];
    const double flecha = 5 * q * std::pow(L, 4) / (384 * b.E * b.InerciaY[0]);
    std::int32_t n = 0;
    ASSERT_TRUE(e_.BuscaNudoPorCoordenadas(L / 2, v * kSeparacion, 0, 1e-6, n));
    EXPECT_NEAR(e_.Nudos[n].Desplazamientos.datos[2][0], -flecha, 1e-6 * flecha);
    EXPECT_NEAR(m[v], q * L * L / 8, 1e-6);
  }
}

TEST_F(RepartoTransversal, LaVigaDeBordeCargadaTomaSuParteComoEnElEmparrillado) {
  struct Caso {
    const char *hipotesis;
    std::function<void(Emparrillado &)> cargas;
  };
  const Caso casos[] = {
      // The lane: 9 kN/m2 over the 3 m on beam 1, 2.5 kN/m2 (6.5 kN/m) on the
      // others.
      {"4",
       [](Emparrillado &g) {
         g.reparto(0, 0, 24, 27);
         g.reparto(1, 0, 24, 6.5);
         g.reparto(2, 0, 24, 6.5);
       }},
      // The vehicle at mid span on beam 1: two 300 kN axles, each spread over
      // 0.2 m.
      {"5.1",
       [](Emparrillado &g) {
         g.reparto(0, 11.3, 11.5, 1500);
         g.reparto(0, 12.5, 12.7, 1500);
       }},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string("hipótesis ") + c.hipotesis);
    Emparrillado g = emparrillado();
    c.cargas(g);
    g.resuelve();
    const std::array<double, kVigas> m = momentos_programa(c.hipotesis);
    double total = 0;
    for (int v = 0; v < kVigas; ++v) {
      const double esperado = g.momento(v, 3);
      EXPECT_NEAR(m[v], esperado, 0.03 * g.momento(0, 3)) << "viga " << v + 1;
      total += esperado;
    }
    // The loaded edge beam takes well over a third of the deck's moment.
    EXPECT_GT(m[0], 0.45 * total);
  }
}

}  // namespace
