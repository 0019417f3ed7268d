// The force distribution of whole joints, end to end: the compatibility model of a joint as a user
// defines it (real bolt and steel lists, a rolled profile, end plate or cover plates, design forces),
// its solution, and what the solution must satisfy: the optimum of an independent solution of the
// same program, equilibrium of the written forces with the design forces, every resistance ratio
// within 1, and the bending of the projecting end plate (T-stub with one hinge at the flange weld).
//
// Units: forces kN, moments kNm, input lengths mm, lever arms z in m positive below the base
// profile's centroid. A negative My,Ed puts the top of the joint in tension.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "joints/tests/ayuda_compatibilidad.hpp"
#include "joints/tests/ayuda_uniones_resueltas.hpp"

namespace {

namespace pc = prueba_compatibilidad;
using joints::MatrizCompatibilidad;
using joints::TLnCompatibilidad;
using joints::TNivel_TR;

// Slack lines of the model: they close a resistance ratio and carry no force of the joint.
bool es_holgura(const std::string& nombre) {
  if (nombre.rfind("h", 0) == 0 || nombre.rfind("CT", 0) == 0 || nombre.rfind("sr", 0) == 0)
    return true;
  return nombre.size() > 1 && nombre[0] == 'C' &&
         std::all_of(nombre.begin() + 1, nombre.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class RepartoUniones : public PruebaUnionResuelta {
 protected:
  // The load factor of the solution against linprog's optimum (skips without the reference).
  pc::ComparacionPL compara(const char* que) {
    const int tipo = vista.Tipo;
    const auto c = pc::compara_con_linprog(*MatrizCompatibilidad, tipo, host(""));
    if (c.disponible) {
      RecordProperty(std::string("hueco_") + que, std::to_string(c.hueco_relativo));
      std::printf("[ %s ] lambda %.6g, referencia %.6g, hueco %.3f %%, residuo %.2e\n", que,
                  c.lambda_solucion, c.lambda_referencia, 100 * c.hueco_relativo,
                  c.residuo_solucion);
    }
    return c;
  }

  // Every resistance ratio (equation with w = 1) at most 1 at the solution; the largest.
  double maxima_utilizacion(int tipo) {
    const auto t = pc::tamano_del_tipo(tipo);
    const TLnCompatibilidad& w = L("w");
    double maxima = 0;
    for (int k : t.slots) {
      if (w.Slot[k] != 1) continue;
      double u = 0;
      for (int j = 1; j <= t.m; ++j) {
        const TLnCompatibilidad* v = MatrizCompatibilidad->GetItem(j);
        if (!es_holgura(v->Nombre)) u += v->Slot[k] * v->Solucion();
      }
      EXPECT_LE(u, 1 + 1e-6) << "ecuación " << k;
      maxima = std::max(maxima, u);
    }
    return maxima;
  }

  // Equilibrium of the written forces of an end-plate joint (bolt rows, prying, profile parts)
  // with the design forces of the "Lambda" line.
  void equilibrio_frontal() {
    double N = 0, V = 0, M = 0, escala = 1;
    for (int i = 0; i < MatrizCompatibilidad->Count(); ++i) {
      const TLnCompatibilidad& l = *MatrizCompatibilidad->GetItem(i);
      const bool traccion = l.Nombre.rfind("TR(t)", 0) == 0;
      const bool compresion = l.Nombre == "palanca" || l.Nombre.rfind("ala ", 0) == 0 ||
                              l.Nombre.rfind("alma", 0) == 0;
      if (traccion || compresion) {
        const double n = traccion ? l.Slot[1] : 1.0;
        N += n * l.Fx();
        M += n * l.Fx() * l.z();
        escala += std::fabs(n * l.Fx());
      }
      if (l.Nombre.rfind("TR(V)", 0) == 0) V += l.Slot[2] * l.Fx();
    }
    const TLnCompatibilidad& d = L("Lambda");
    EXPECT_NEAR(N, d.Slot[1], 1e-5 * escala);
    EXPECT_NEAR(V, d.Slot[2], 1e-4 * (1 + std::fabs(d.Slot[2])));
    EXPECT_NEAR(M, d.Slot[3], 1e-4 * (1 + std::fabs(d.Slot[3])));
  }

};

// --- Whole joints against the reference optimum.

TEST_F(RepartoUniones, UnionesFrontalesResueltasCercaDelOptimoYEnEquilibrio) {
  for (const int tipo : {joints::kUnionFB, joints::kUnionF00B}) {
    const char* que = tipo == joints::kUnionFB ? "FB" : "F00B";
    SCOPED_TRACE(que);
    dm->ListaNivelesTR.Clear();
    dm->ListaPerfiles.Clear();
    if (tipo == joints::kUnionFB)
      prepara_fb();
    else
      prepara_f00b();
    resuelve();
    const auto c = compara(que);
    if (!c.disponible) GTEST_SKIP() << c.motivo;
    EXPECT_LE(c.lambda_solucion, c.lambda_referencia * (1 + 1e-9));
    EXPECT_LT(c.hueco_relativo, 5e-2);
    EXPECT_LT(c.residuo_solucion, 1e-6);
    // The written forces are the solution scaled back by the solver's own lambda.
    EXPECT_NEAR(L("TR(t)1").Solucion() / L("TR(t)1").Fx(), c.lambda_solucion,
                1e-6 * c.lambda_solucion);
    EXPECT_GT(maxima_utilizacion(vista.Tipo), 0.95);
    equilibrio_frontal();
    // The top of the joint is in tension: the first row is loaded, the bottom flange compressed.
    EXPECT_GT(L("TR(t)1").Fx(), 1);
    EXPECT_LT(L("ala inferior").Fx(), -1);
  }
}

TEST_F(RepartoUniones, EmpalmeResueltoCercaDelOptimoYEnEquilibrio) {
  prepara_l00b();
  resuelve();
  const auto c = compara("L00B");
  if (!c.disponible) GTEST_SKIP() << c.motivo;
  EXPECT_LE(c.lambda_solucion, c.lambda_referencia * (1 + 1e-9));
  EXPECT_LT(c.hueco_relativo, 5e-2);
  EXPECT_LT(c.residuo_solucion, 1e-6);
  EXPECT_GT(maxima_utilizacion(joints::kUnionL00B), 0.95);

  // Σ n·Flong = NEd, Σ n·Flong·z = My,Ed, Σ n·Ftrans = VEd over the bolt rows; Fx the resultant.
  double N = 0, V = 0, M = 0;
  for (int k = 1; k <= 8; ++k) {
    const TLnCompatibilidad& l = L("TR(t)" + std::to_string(k));
    if (l.Slot[1] == 0) continue;
    N += l.Slot[1] * l.Flong();
    M += l.Slot[1] * l.Flong() * l.z();
    V += l.Slot[1] * l.Ftrans();
    EXPECT_NEAR(l.Fx(), std::hypot(l.Flong(), l.Ftrans()), 1e-9 * (1 + l.Fx()));
    EXPECT_NEAR(l.My(), l.Flong() * l.z(), 1e-9 * (1 + std::fabs(l.My())));
  }
  const TLnCompatibilidad& d = L("Lambda");
  EXPECT_NEAR(N, d.Slot[1], 1e-4 * (1 + std::fabs(d.Slot[1])));
  EXPECT_NEAR(V, d.Slot[2], 1e-4 * (1 + std::fabs(d.Slot[2])));
  EXPECT_NEAR(M, d.Slot[3], 1e-4 * (1 + std::fabs(d.Slot[3])));
  // Tension and sagging: the bottom flange row pulls, the top one pushes less.
  EXPECT_GT(L("TR(t)8").Flong(), L("TR(t)1").Flong());
}

// --- A program small enough to solve by hand.
//
// F10B, IPE 400, two rows of two M20 8.8 at z = -150 and -60 mm, NEd = 0, VEd = 40, My,Ed = -100.
// Ft,Rd = 0.9·800·245/1.25/1000 = 141 kN (to three figures). Both rows reach it (2·Ft,Rd = 282 kN
// each) with all the compression in the bottom flange at z = (200 - 13.5/2)/1000 = 0.19325 m,
// which can take it: 180·13.5·275/1000 = 668.25 kN > 564 kN. Moment:
// 282·((0.19325 + 0.150) + (0.19325 + 0.060)) = 168.213 kNm, so lambda* = 1.68213. The shear
// lambda*·40 = 67 kN (16.8 kN a bolt, Fv,Rd = 121 kN) keeps every bolt within the interaction
// T/(1.4·Ft,Rd) + V/Fv,Rd = 0.714 + 0.14.
TEST_F(RepartoUniones, UnaUnionPequenaAlcanzaElOptimoCalculadoAMano) {
  vista.Tipo = joints::kUnionF10B;
  ipe400();
  nivel(49, 2, 1, 0, -150);
  nivel(50, 2, 1, 0, -60);
  solicitaciones(0, 40, -100);
  resuelve();

  const double zc = (400.0 / 2 - 13.5 / 2) / 1000;
  ASSERT_GE(180 * 13.5 * fy_perfil / app::GammaM0 / 1000, 4 * ft);
  const double lambda_mano = 2 * ft * ((zc + 0.150) + (zc + 0.060)) / 100;
  EXPECT_NEAR(lambda_mano, 1.68213, 1e-5);
  const double lambda = L("TR(t)1").Solucion() / L("TR(t)1").Fx();
  std::printf("[ F10B ] lambda %.6g, a mano %.6g, hueco %.3f %%\n", lambda, lambda_mano,
              100 * (lambda_mano - lambda) / lambda_mano);
  RecordProperty("hueco_F10B", std::to_string((lambda_mano - lambda) / lambda_mano));
  EXPECT_LE(lambda, lambda_mano * (1 + 1e-9));
  EXPECT_GT(lambda, lambda_mano * 0.95);
  // Near the optimum the rows are close to Ft,Rd and the bottom flange carries the compression.
  EXPECT_GT(L("TR(t)1").Solucion(), 0.9 * ft);
  EXPECT_GT(L("TR(t)3").Solucion(), 0.9 * ft);
  EXPECT_GT(L("ala inferior").Solucion(), 0.9 * 4 * ft);
  equilibrio_frontal();

  const auto c = compara("F10B");
  if (!c.disponible) GTEST_SKIP() << c.motivo;
  EXPECT_NEAR(c.lambda_referencia, lambda_mano, 1e-6 * lambda_mano);
}

// --- The projecting end plate of the FB joint (T-stub, one hinge at the flange weld).
//
// Plate 200 x 20, S 275: Mpl = 20²/4·275/GammaM0/1000·200/1000 = 5.5 kNm (GammaM0 = 1).
// Throat 0.8·√2·5 = 5.657 mm: m1 = 50 - 5.657 = 44.34 mm, mQ = 100 - 5.657 = 94.34 mm,
// n = mQ - m1 = 50 mm. Net force of the projecting row at most
// min(2·Ft,Rd, (Mpl + n·2·Ft,Rd)/(m1 + n)) = min(282, (5.5 + 14.1)/0.09434) = 207.8 kN (Ft,Rd =
// 141 kN): the plate (mode 2) governs, not the bolts.
TEST_F(RepartoUniones, ChapaEnVoladizoDentroDeSuMomentoPlastico) {
  prepara_fb();
  resuelve();
  const auto& ch = dm->ChapaUnion;
  const double fyd = dm->ListaAceros.BuscaPorNombre(kAceroChapa)->fy / app::GammaM0;
  const double mpl = ch.t * ch.t / 4 * fyd / 1000 * ch.b / 1000;
  const double garganta = 0.8 * std::sqrt(2.0) * ch.af;
  const double m1 = (50 - garganta) / 1000, mQ = (100 - garganta) / 1000, n = mQ - m1;
  const double ny = 2;
  EXPECT_NEAR(mpl, 5.5 / app::GammaM0, 1e-9);
  const double limite = std::min(ny * ft, (mpl + n * ny * ft) / (m1 + n));
  EXPECT_LT(limite, ny * ft);

  const double T1 = L("TR(t)1").Solucion(), Q = L("palanca").Solucion();
  const double momento = ny * m1 * T1 - mQ * Q;
  std::printf("[ FB ] T1 %.4g kN, Q %.4g kN, momento %.4g / Mpl %.4g kNm, neta %.4g / %.4g kN\n",
              T1, Q, momento, mpl, ny * T1 - Q, limite);
  EXPECT_LE(std::fabs(momento), mpl * (1 + 1e-6));
  EXPECT_LE(ny * T1 - Q, limite * (1 + 1e-6));
  // The projecting row works: its net force is a real share of the bound.
  EXPECT_GT(ny * T1 - Q, 0.5 * limite);
}

}  // namespace

namespace {

using UnionesResueltas = PruebaUnionResuelta;

// Every joint of the shared fixtures builds and solves, and a joint of each type carries load.
TEST_F(UnionesResueltas, CadaUnionDeLasPruebasSeConstruyeYSeResuelve) {
  const std::vector<std::pair<const char*, std::function<void()>>> uniones = {
      {"FB", [this] { prepara_fb(); }},
      {"F00BC", [this] { prepara_f00bc(); }},
      {"F10B", [this] { prepara_f10b(); }},
      {"L00BC", [this] { prepara_l00bc(); }}};
  for (const auto& [que, prepara] : uniones) {
    SCOPED_TRACE(que);
    dm->ListaNivelesTR.Clear();
    dm->ListaCubrejuntas.Clear();
    dm->ListaPerfiles.Clear();
    prepara();
    resuelve();
    EXPECT_GT(joints::MatrizCompatibilidad->GetItem(1)->Solucion(), 0);
  }
}

}  // namespace
