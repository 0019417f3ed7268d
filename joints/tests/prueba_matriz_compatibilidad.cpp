// The joint force-distribution solver: a small end-plate program solved by hand (its optimum and
// the non-unique parts fixed by symmetry), the equation set read per joint type, synthetic programs
// of every joint type's size against linprog's optimum, the programs without a solution and the
// broken matrices, and the result step of end-plate joints and splices.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "joints/tests/ayuda_compatibilidad.hpp"
#include "joints/tests/ayuda_uniones.hpp"

namespace {

using joints::MatrizCompatibilidad;
using joints::TLnCompatibilidad;
using joints::TMat_Compatibilidad;
namespace pc = prueba_compatibilidad;

using Coefs = std::vector<std::pair<int, double>>;  // (slot, coefficient)

TLnCompatibilidad* anade(TMat_Compatibilidad& mat, const std::string& nombre, const Coefs& c) {
  TLnCompatibilidad l;
  l.Nombre = nombre;
  for (const auto& [k, v] : c) l.Slot[k] = v;
  return mat.Add(std::move(l));
}

// Joint type 106 (equation slots 1-7, 12-15, 20-25), 28 variables:
//   slot 1:  0.3·T1 + 0.2·T2 + 0.1·T3 = 10·lambda      slots 2-4: Ti + Si = 100, 80, 60
//   slot 5:  V1 + V2 = 2·lambda                         slots 6-7: V1 + Q1 = 50, V2 + Q2 = 50
//   slot 12: P - 0.1·T1 = 0                             slot 13:   Fc - T1 - T2 - T3 = 0
//   slot 14: alma1 = 0.5·lambda     slot 15: alma2 = 3  slot 20:   alma3 + alma4 = 4
//   slot 21: ala inferior = 7       slot 22: armadura + R = 20
//   slot 23: T4 + S4 = 30 (T4 not in slot 1)            slot 24:   V4 + Z = 2
//   slot 25: V3 + X + Y1 + Y2 + Y3 = 6
// Optimum: T1..T3 at 100, 80, 60, lambda = (30 + 16 + 6)/10 = 5.2, P = 10, Fc = 240,
// alma1 = 2.6; the rest is shared equally between variables that the program treats alike.
std::unique_ptr<TMat_Compatibilidad> programa_a_mano() {
  auto m = std::make_unique<TMat_Compatibilidad>();
  anade(*m, "Lambda", {{1, 10}, {5, 2}, {14, 0.5}});
  anade(*m, "TR(t)1", {{1, 0.3}, {2, 1}, {12, -0.1}, {13, -1}});
  anade(*m, "TR(t)2", {{1, 0.2}, {3, 1}, {13, -1}});
  anade(*m, "TR(t)3", {{1, 0.1}, {4, 1}, {13, -1}});
  anade(*m, "TR(t)4", {{23, 1}});
  anade(*m, "S1", {{2, 1}});
  anade(*m, "S2", {{3, 1}});
  anade(*m, "S3", {{4, 1}});
  anade(*m, "S4", {{23, 1}});
  anade(*m, "TR(V)1", {{5, 1}, {6, 1}});
  anade(*m, "TR(V)2", {{5, 1}, {7, 1}});
  anade(*m, "TR(V)3", {{25, 1}});
  anade(*m, "TR(V)4", {{24, 1}});
  anade(*m, "Q1", {{6, 1}});
  anade(*m, "Q2", {{7, 1}});
  anade(*m, "palanca", {{12, 1}});
  anade(*m, "ala superior", {{13, 1}});
  anade(*m, "alma1", {{14, 1}});
  anade(*m, "alma2", {{15, 1}});
  anade(*m, "alma3", {{20, 1}});
  anade(*m, "alma4", {{20, 1}});
  anade(*m, "ala inferior", {{21, 1}});
  anade(*m, "armadura", {{22, 1}});
  anade(*m, "R", {{22, 1}});
  anade(*m, "Z", {{24, 1}});
  anade(*m, "X", {{25, 1}});
  anade(*m, "Y1", {{25, 1}});
  anade(*m, "Y2", {{25, 1}});
  anade(*m, "Y3", {{25, 1}});
  anade(*m, "w", {{2, 100}, {3, 80}, {4, 60}, {6, 50}, {7, 50}, {15, 3}, {20, 4}, {21, 7},
                  {22, 20}, {23, 30}, {24, 2}, {25, 6}});
  return m;
}

// The fixed iterations end short of the optimum (the step of the dual slack of lambda keeps
// lambda·s0 from falling, so the iterates settle inside): on this program lambda is 5.19504
// (relative gap 9.5e-4) and the tensions stand 0.06 to 0.17 below their capacities. The bounds
// leave room for that and no more.
constexpr double HuecoLambda = 1.5e-3;
constexpr double HuecoEsfuerzo = 2e-3 * 240;  // on every variable, of the largest force

class PruebaMatrizCompatibilidad : public PruebaUniones {
 protected:
  TLnCompatibilidad& L(const std::string& n) { return *MatrizCompatibilidad->BuscaLinea(n); }
  std::vector<double> soluciones() const {
    std::vector<double> v;
    for (int j = 0; j < MatrizCompatibilidad->Count(); ++j)
      v.push_back(MatrizCompatibilidad->GetItem(j)->Solucion());
    return v;
  }
  std::vector<std::string> avisos() const { return ui::servicios_registrados().avisos(); }
};

TEST_F(PruebaMatrizCompatibilidad, ElProgramaAManoLlegaAlOptimoYEscribeLosEsfuerzosDeLaChapa) {
  vista.Tipo = 106;
  MatrizCompatibilidad = programa_a_mano();
  L("TR(t)4").Fx() = 99;  // slot 1 is 0: its Fx and that of TR(V)4 are kept
  L("TR(V)4").Fx() = 77;
  joints::resuelve_mat_compatibilidad();
  ASSERT_TRUE(joints::CompatibilidadResuelta);
  EXPECT_TRUE(avisos().empty());

  const std::map<std::string, double> optimo = {
      {"TR(t)1", 100}, {"TR(t)2", 80},   {"TR(t)3", 60},      {"TR(t)4", 15},  {"S4", 15},
      {"TR(V)1", 5.2}, {"TR(V)2", 5.2},  {"TR(V)3", 1.2},     {"TR(V)4", 1},   {"Z", 1},
      {"Q1", 44.8},    {"Q2", 44.8},     {"palanca", 10},     {"alma1", 2.6},  {"alma2", 3},
      {"alma3", 2},    {"alma4", 2},     {"ala superior", 240}, {"ala inferior", 7},
      {"armadura", 10}, {"R", 10},       {"X", 1.2},          {"Y3", 1.2}};
  for (const auto& [nombre, valor] : optimo)
    EXPECT_NEAR(L(nombre).Solucion(), valor, HuecoEsfuerzo) << nombre;
  for (const char* holgura : {"S1", "S2", "S3"}) {
    EXPECT_GE(L(holgura).Solucion(), 1e-11) << holgura;  // floored, never 0
    EXPECT_LT(L(holgura).Solucion(), HuecoEsfuerzo) << holgura;
  }
  const auto p = pc::lee_programa(*MatrizCompatibilidad, 106);
  const double lambda = pc::lambda_de_la_solucion(p, p.x);
  EXPECT_NEAR(lambda, 5.2, 5.2 * HuecoLambda);
  EXPECT_LT(lambda, 5.2);  // a feasible point: never above the optimum
  EXPECT_LT(pc::residuo_relativo(p, p.x, lambda), 1e-9);

  // Result step: forces per unit of the design forces; prying and the member's parts negative.
  const std::map<std::string, double> fx = {
      {"TR(t)1", 100 / 5.2}, {"TR(t)2", 80 / 5.2}, {"TR(t)3", 60 / 5.2},
      {"TR(V)1", 1},         {"TR(V)2", 1},        {"TR(V)3", 1.2 / 5.2},
      {"TR(t)4", 99},        {"TR(V)4", 77},       {"palanca", -10 / 5.2},
      {"ala superior", -240 / 5.2}, {"alma1", -0.5}, {"alma2", -3 / 5.2},
      {"alma3", -2 / 5.2},   {"alma4", -2 / 5.2},  {"ala inferior", -7 / 5.2},
      {"armadura", 10 / 5.2}, {"R", 0}};
  for (const auto& [nombre, valor] : fx)
    EXPECT_NEAR(L(nombre).Fx(), valor, 2 * HuecoLambda * (1 + std::fabs(valor))) << nombre;
  // Fx is Solucion/lambda with the solver's own lambda, the one of its 40th iterate.
  EXPECT_DOUBLE_EQ(L("TR(t)1").Fx() / L("TR(t)1").Solucion(),
                   L("armadura").Fx() / L("armadura").Solucion());
  EXPECT_NEAR(L("TR(t)1").Solucion() / L("TR(t)1").Fx(), 5.19503968, 1e-8);
}

TEST_F(PruebaMatrizCompatibilidad, LaUnionReducidaIgnoraLasEcuacionesQueNoSonSuyas) {
  for (int tipo : {106, 107}) {
    vista.Tipo = tipo;
    MatrizCompatibilidad = programa_a_mano();
    joints::resuelve_mat_compatibilidad();
    const auto limpia = soluciones();
    MatrizCompatibilidad = programa_a_mano();
    for (int j = 0; j < MatrizCompatibilidad->Count(); ++j)
      for (int k : {8, 9, 10, 11, 16, 17, 18, 19, 26, 27, 28, 33, 45, 59, 73, 83})
        MatrizCompatibilidad->GetItem(j)->Slot[k] = 3.7 * (j + 1) - k;
    joints::resuelve_mat_compatibilidad();
    EXPECT_EQ(soluciones(), limpia) << tipo;
  }
}

TEST_F(PruebaMatrizCompatibilidad, CadaTipoDeUnionLlegaAlOptimoDeLinprog) {
  // The fixed iterations stop short of the optimum: gaps of 1.2e-2 (104) to 3.9e-2 (106) on
  // these programs. The solution must be feasible, below the optimum and within 5 %.
  for (int tipo : {101, 102, 104, 106, 201, 211}) {
    vista.Tipo = tipo;
    // End plates need their bolt rows TR(t)1-4 with TR(V)1-4; splices TR(t)1-8.
    std::vector<std::string> nombres;
    for (int k = 1; k <= (tipo < 200 ? 4 : 8); ++k) nombres.push_back("TR(t)" + std::to_string(k));
    for (int k = 1; k <= (tipo < 200 ? 4 : 8); ++k) nombres.push_back("TR(V)" + std::to_string(k));
    for (int k = 2; k <= 7 && tipo > 200; ++k) nombres.push_back("TR(z)" + std::to_string(k));
    MatrizCompatibilidad = pc::matriz_sintetica(tipo, static_cast<std::uint64_t>(tipo), nombres);
    // Lines after "w" are not variables.
    anade(*MatrizCompatibilidad, "despues de w", {{1, 5}, {2, -3}});
    const int m = pc::tamano_del_tipo(tipo).m;
    ASSERT_EQ(MatrizCompatibilidad->GetItem(m + 1)->Nombre, "w");
    joints::resuelve_mat_compatibilidad();
    ASSERT_TRUE(joints::CompatibilidadResuelta) << tipo;
    for (int j = 1; j <= m; ++j)
      EXPECT_GE(MatrizCompatibilidad->GetItem(j)->Solucion(), 1e-11) << tipo << " " << j;
    EXPECT_EQ(L("w").Solucion(), 0) << tipo;
    EXPECT_EQ(L("despues de w").Solucion(), 0) << tipo;

    const auto c = pc::compara_con_linprog(*MatrizCompatibilidad, tipo, host(""));
    if (!c.disponible) GTEST_SKIP() << c.motivo;
    EXPECT_LT(c.hueco_relativo, 5e-2) << tipo << ": lambda " << c.lambda_solucion << " / "
                                      << c.lambda_referencia;
    EXPECT_LE(c.lambda_solucion, c.lambda_referencia * (1 + 1e-9)) << tipo;
    EXPECT_LT(c.residuo_solucion, 1e-9) << tipo;
  }
}

TEST_F(PruebaMatrizCompatibilidad, UnProgramaSinSolucionSeAvisaYNoEscribeResultados) {
  const std::string aviso =
      "No se ha encontrado el reparto de esfuerzos de la unión: el sistema de compatibilidad no "
      "tiene solución";
  struct Caso {
    const char* que;
    void (*rompe)(TMat_Compatibilidad&);
  };
  const Caso casos[] = {
      // An equation no variable enters: zero pivot.
      {"ecuación vacía", [](TMat_Compatibilidad& m) { m.BuscaLinea("alma2")->Slot[15] = 0; }},
      // alma2 = -3 with alma2 >= 0: the equations cannot hold.
      {"incompatible", [](TMat_Compatibilidad& m) { m.BuscaLinea("w")->Slot[15] = -3; }},
      // alma1 = -0.5·lambda: only lambda = 0 fits.
      {"lambda nula", [](TMat_Compatibilidad& m) { m.BuscaLinea("Lambda")->Slot[14] = -0.5; }},
  };
  for (const auto& caso : casos) {
    ui::servicios_registrados().limpia();
    vista.Tipo = 106;
    MatrizCompatibilidad = programa_a_mano();
    caso.rompe(*MatrizCompatibilidad);
    L("TR(t)1").Fx() = 42;
    joints::resuelve_mat_compatibilidad();
    EXPECT_FALSE(joints::CompatibilidadResuelta) << caso.que;
    EXPECT_EQ(avisos(), std::vector<std::string>{aviso}) << caso.que;
    MatrizCompatibilidad->ActualizaResultados();  // nothing solved: nothing to write
    for (int j = 0; j < MatrizCompatibilidad->Count(); ++j)
      EXPECT_EQ(MatrizCompatibilidad->GetItem(j)->Solucion(), 0) << caso.que;
    EXPECT_EQ(L("TR(t)1").Fx(), 42) << caso.que;
  }
}

TEST_F(PruebaMatrizCompatibilidad, UnaMatrizIncompletaTerminaLaPeticionConSuMotivo) {
  struct Caso {
    int tipo;
    void (*prepara)(std::unique_ptr<TMat_Compatibilidad>&);
    const char* motivo;
  };
  const Caso casos[] = {
      {106, [](auto& m) { m.reset(); }, "\"Lambda\""},
      {106, [](auto& m) { m->BuscaLinea("Lambda")->Nombre = "lambda"; }, "\"Lambda\""},
      {106, [](auto& m) { m->BuscaLinea("w")->Nombre = "W"; }, "\"w\""},
      {101, [](auto&) {}, "48 variables"},  // 28 variables for a joint that needs 48
      {251, [](auto&) {}, "tipo 251"},
      {0, [](auto&) {}, "tipo 0"},
      // The result step names the line the builder left out.
      {106, [](auto& m) { m->BuscaLinea("TR(t)2")->Nombre = "TR(t)9"; }, "\"TR(t)2\""},
      {106, [](auto& m) { m->BuscaLinea("alma3")->Nombre = "alma 3"; }, "\"alma3\""},
  };
  for (const auto& caso : casos) {
    vista.Tipo = caso.tipo;
    MatrizCompatibilidad = programa_a_mano();
    caso.prepara(MatrizCompatibilidad);
    try {
      joints::resuelve_mat_compatibilidad();
      ADD_FAILURE() << caso.motivo;
    } catch (const ErrorPeticion& e) {
      EXPECT_NE(std::string(e.what()).find(caso.motivo), std::string::npos) << e.what();
    }
  }
}

// A splice of type 211 whose named lines are forces of a synthetic program: bolt rows TR(t)1-8
// with their TR(V) and TR(z), the reinforcement and ten slab layers.
TEST_F(PruebaMatrizCompatibilidad, ElEmpalmeSigueLaDistribucionElegidaSinResolverDeNuevo) {
  std::vector<std::string> nombres;
  for (int k = 1; k <= 8; ++k) nombres.push_back("TR(t)" + std::to_string(k));
  for (int k = 1; k <= 8; ++k) nombres.push_back("TR(V)" + std::to_string(k));
  for (int k = 2; k <= 7; ++k) nombres.push_back("TR(z)" + std::to_string(k));
  nombres.push_back("armadura");
  for (int k = 1; k <= 10; ++k) nombres.push_back("losa" + std::to_string(k));
  vista.Tipo = 211;
  MatrizCompatibilidad = pc::matriz_sintetica(211, 7, nombres);
  L("TR(t)8").Slot[1] = 0;  // skipped: keeps its values
  L("TR(t)8").Fx() = 55;
  L("TR(t)8").Flong() = 56;
  for (int k = 1; k <= 10; ++k) {
    auto& l = L("losa" + std::to_string(k));
    l.z() = 0.05 * k;
    l.h() = 100;
    l.b() = 1000 + 100 * k;
  }
  joints::ZLimiteLosa = 0.3;
  // Elastic components with one resultant in each quadrant (3-4-5 triangles).
  const double signos[][2] = {{1, 1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {1, 1}};
  for (int k = 1; k <= 7; ++k) {
    L("TR(t)" + std::to_string(k)).FlongElastica() = 3 * signos[k - 1][0];
    L("TR(t)" + std::to_string(k)).FtransElastica() = 4 * signos[k - 1][1];
  }
  L("armadura").FlongElastica() = 20;
  joints::resuelve_mat_compatibilidad();
  ASSERT_TRUE(joints::CompatibilidadResuelta);

  const double lambda = L("armadura").Solucion() / L("armadura").Fx();
  for (int k = 1; k <= 7; ++k) {
    const std::string s = std::to_string(k);
    auto& t = L("TR(t)" + s);
    const double flong = (t.Solucion() - L("TR(V)" + s).Solucion()) / lambda;
    const double ftrans = k >= 2 ? L("TR(z)" + s).Solucion() / lambda : 0.0;
    EXPECT_NEAR(t.Flong(), flong, 1e-12 * (1 + std::fabs(flong))) << k;
    EXPECT_NEAR(t.Ftrans(), ftrans, 1e-12 * (1 + std::fabs(ftrans))) << k;
    EXPECT_DOUBLE_EQ(t.My(), t.Flong() * t.z()) << k;
    EXPECT_DOUBLE_EQ(t.Fx(), std::hypot(t.Flong(), t.Ftrans())) << k;
    EXPECT_GE(t.Angulo(), 0);
    EXPECT_LT(t.Angulo(), 360);
    EXPECT_NEAR(std::tan(t.Angulo() / 57.295779513082320877) * t.Flong(), t.Ftrans(),
                1e-9 * (1 + std::fabs(t.Ftrans()))) << k;
  }
  EXPECT_EQ(L("TR(t)8").Fx(), 55);
  EXPECT_EQ(L("TR(t)8").Flong(), 56);
  for (int k = 1; k <= 10; ++k) {
    auto& l = L("losa" + std::to_string(k));
    EXPECT_DOUBLE_EQ(l.Fx(), l.Solucion() / lambda) << k;
    EXPECT_DOUBLE_EQ(l.z1(), std::min(0.3, 0.05 * k - 0.05)) << k;
    EXPECT_DOUBLE_EQ(l.z2(), std::min(0.3, 0.05 * k + 0.05)) << k;
    EXPECT_DOUBLE_EQ(l.Sigma1(), l.Fx() / 100 / (1000 + 100 * k) * 1000) << k;
    EXPECT_EQ(l.Sigma2(), l.Sigma1()) << k;
  }
  std::vector<std::vector<double>> plastica;
  for (int j = 0; j < MatrizCompatibilidad->Count(); ++j)
    plastica.emplace_back(MatrizCompatibilidad->GetItem(j)->Slot,
                          MatrizCompatibilidad->GetItem(j)->Slot + 84);

  // Elastic distribution: bolt rows and reinforcement from the elastic forces, the slab layers'
  // stress blocks kept, their Fx rewritten from the solution.
  joints::DistribucionPorCompatibilidad = false;
  joints::GammaMedUnion = 1.5;
  MatrizCompatibilidad->ActualizaResultados();
  const double angulos[] = {0, 53.13010235415598, 126.86989764584402, 233.13010235415598,
                            306.86989764584402, 53.13010235415598, 53.13010235415598};
  for (int k = 1; k <= 7; ++k) {
    auto& t = L("TR(t)" + std::to_string(k));
    EXPECT_DOUBLE_EQ(t.Flong(), 9 * signos[k - 1][0]) << k;
    EXPECT_DOUBLE_EQ(t.Ftrans(), k == 1 ? 0.0 : 12 * signos[k - 1][1]) << k;
    EXPECT_DOUBLE_EQ(t.Fx(), k == 1 ? 9.0 : 15.0) << k;
    EXPECT_DOUBLE_EQ(t.My(), t.Flong() * t.z()) << k;
    EXPECT_NEAR(t.Angulo(), angulos[k - 1], 1e-9) << k;
  }
  EXPECT_DOUBLE_EQ(L("armadura").Fx(), 20 * 1.5 / L("armadura").Slot[1]);
  for (int j = 0; j < MatrizCompatibilidad->Count(); ++j) {
    const auto* l = MatrizCompatibilidad->GetItem(j);
    if (l->Nombre.rfind("losa", 0) != 0) continue;
    for (int k : {31, 65, 66, 67, 68}) EXPECT_EQ(l->Slot[k], plastica[j][k]) << l->Nombre << k;
  }

  // Back to the plastic distribution: the solution's values again, with no new solution (the
  // program is changed and would give others).
  L("w").Slot[1] += 50;
  joints::DistribucionPorCompatibilidad = true;
  MatrizCompatibilidad->ActualizaResultados();
  for (int j = 0; j < MatrizCompatibilidad->Count(); ++j) {
    const auto* l = MatrizCompatibilidad->GetItem(j);
    if (l->Nombre == "w") continue;
    EXPECT_EQ(std::vector<double>(l->Slot, l->Slot + 84), plastica[j]) << l->Nombre;
  }

  // A slab layer left out is named.
  L("losa10").Nombre = "losa 10";
  try {
    MatrizCompatibilidad->ActualizaResultados();
    ADD_FAILURE();
  } catch (const ErrorPeticion& e) {
    EXPECT_NE(std::string(e.what()).find("\"losa10\""), std::string::npos) << e.what();
  }
}

}  // namespace
