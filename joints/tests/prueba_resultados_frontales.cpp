// The ultimate-limit-state tables of the end-plate joints (single rows FB, F10B; groups F00B,
// F00BC) on whole joints built and solved: equilibrium of the written forces with the design
// forces within the 1 % each row states, the bolt ratios of EN 1993-1-8 Table 3.4 recomputed by
// hand (M20 8.8: Ft,Rd = 0.9·800·245/1.25 = 141.12 → 141 kN; Fv,Rd = 0.6·800·314/1.25 =
// 120.58 → 121 kN, three significant digits), the rows left out, the bolt-row force table, the
// 40-character equilibrium text, the verdicts kept for the colouring, and the requests refused
// before any table is written.
//
// Units: forces kN, moments kNm, lever arms z in m (TablaFuerzasTR in mm).

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "joints/tests/ayuda_uniones_resueltas.hpp"
#include "joints/textos_distancias.hpp"

namespace {

using joints::MatrizCompatibilidad;
using joints::TLnCompatibilidad;

constexpr double kFtRd = 141, kFvRd = 121;  // M20 8.8, by hand

class ResultadosFrontales : public PruebaUnionResuelta {
 protected:
  // Builds and solves the joint prepared, then writes its tables as the joint calculation does.
  void calcula(bool resolver = true) {
    if (resolver) resuelve();
    dm->TablaFuerzasTR.assign(9, std::vector<double>(3, 0.0));
    escribe();
  }
  void escribe() {
    if (vista.Tipo == joints::kUnionFB || vista.Tipo == joints::kUnionF10B)
      dm->ResultadosFilasFrontales();
    else
      dm->ResultadosGruposFrontales();
  }
  static double num(const std::string& t) { return convierte_real_sistema(t); }
  TLnCompatibilidad& linea(const std::string& nombre) {
    TLnCompatibilidad* l = MatrizCompatibilidad->BuscaLinea(nombre);
    EXPECT_NE(l, nullptr) << nombre;
    return *l;
  }
  // The matrix line number of a row of the bolt tables.
  int linea_de(const std::string& rotulo) const {
    const int k = rotulo.back() - '0';
    if (rotulo.rfind("TRgr2", 0) == 0) return k + 3;
    if (vista.Tipo == joints::kUnionF10B && k == 2) return 3;
    return k;
  }
  // The three equilibrium rows: distributed sum A and design value E as written, and the limit.
  struct Equilibrio {
    std::string texto, resultado;
  };
  std::vector<Equilibrio> equilibrio() {
    std::vector<Equilibrio> v;
    const auto c = columna(*dm->FB_Equilibrio, "Comprobacion");
    const auto r = columna(*dm->FB_Equilibrio, "Resultado");
    for (size_t i = 0; i < c.size(); ++i) v.push_back({c[i], r[i]});
    return v;
  }
  void prepara(int tipo) {
    switch (tipo) {
      case joints::kUnionFB: prepara_fb(); break;
      case joints::kUnionF00B: prepara_f00b(); break;
      case joints::kUnionF00BC: prepara_f00bc(); break;
      default: prepara_f10b(); break;
    }
  }
};

TEST_F(ResultadosFrontales, BoltResistancesAreThoseOfTheBoltGrade) {
  ASSERT_EQ(m20->CalculaResTraccion(), kFtRd);
  ASSERT_EQ(m20->CalculaResCortanteRelleno(), kFvRd);
}

// Each solved joint: equilibrium rows valid and consistent with the design forces; every bolt
// ratio as Table 3.4 gives it; bolt rows and TablaFuerzasTR from the lines; six member parts.
TEST_F(ResultadosFrontales, SolvedJointsBalanceTheDesignForcesAndCheckEachBoltRow) {
  for (int tipo : {joints::kUnionFB, joints::kUnionF00B, joints::kUnionF00BC,
                   joints::kUnionF10B}) {
    SCOPED_TRACE("tipo " + std::to_string(tipo));
    TearDown();
    SetUp();
    prepara(tipo);
    calcula();

    // Equilibrium: "(A) - (E) = Equi < L", E the design value, Equi below the row's limit.
    const auto& s = dm->SolicitacionesUnion;
    const double VzEd = std::fabs(s.VEd), MyEd = s.MEd;  // NEd 0: no second-order moment
    const std::vector<std::pair<double, double>> disenos = {
        {VzEd, VzEd / 100}, {0.0, VzEd / 100}, {MyEd, std::fabs(MyEd) / 100}};
    const auto eq = equilibrio();
    ASSERT_EQ(eq.size(), 3u);
    EXPECT_EQ(columna(*dm->FB_Equilibrio, "Descripcion"),
              (std::vector<std::string>{"VRd - VEd = Equi < 0.01·E", "NRd - NEd = Equi < 0.01·E",
                                        "My,Rd - MyEd = Equi < 0.01·E"}));
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(eq[i].texto);
      EXPECT_EQ(eq[i].resultado, "VÁLIDO");
      const std::string& t = eq[i].texto;
      const size_t cierre = t.find(") - (");
      ASSERT_NE(cierre, std::string::npos);
      ASSERT_EQ(t.front(), '(');
      const double A = num(t.substr(1, cierre - 1));
      const std::string resto = ") - (" + joints::texto_fijo2(disenos[i].first) + ") = ";
      EXPECT_EQ(t.substr(cierre, resto.size()), resto);
      const std::string limite = " < " + joints::texto_fijo2(disenos[i].second);
      ASSERT_GE(t.size(), limite.size());
      EXPECT_EQ(t.substr(t.size() - limite.size()), limite);
      EXPECT_LT(std::fabs(A - disenos[i].first), disenos[i].second + 0.01);
    }

    // Bolt rows: written exactly for the shear lines that carry force.
    const auto nombres = columna(*dm->FB_ResistenciaTR, "Denominacion");
    EXPECT_EQ(columna(*dm->FB_EsfuerzosTR, "Denominacion"), nombres);
    ASSERT_FALSE(nombres.empty());
    dm->FB_ResistenciaTR->First();
    dm->FB_EsfuerzosTR->First();
    std::vector<bool> escrita(9, false);
    for (const std::string& nombre : nombres) {
      SCOPED_TRACE(nombre);
      const int j = linea_de(nombre);
      const double FV = L("TR(V)" + std::to_string(j)).Fx();
      const double Ft = L("TR(t)" + std::to_string(j)).Fx();
      const double z = L("TR(t)" + std::to_string(j)).z();
      ASSERT_NE(FV, 0);
      const double c = FV / kFvRd + Ft / (1.4 * kFtRd), r = Ft / kFtRd;
      ui::DataSet& R = *dm->FB_ResistenciaTR;
      EXPECT_NEAR(num(R.FieldByName("FV,Ed").AsString()), FV, 0.005 + 1e-9);
      EXPECT_NEAR(num(R.FieldByName("Ft,Ed").AsString()), Ft, 0.005 + 1e-9);
      EXPECT_NEAR(num(R.FieldByName("Ed/Rd").AsString()), c, 0.005 + 1e-9);
      EXPECT_NEAR(num(R.FieldByName("FtEd/FtRd").AsString()), r, 0.005 + 1e-9);
      EXPECT_EQ(R.FieldByName("Resultado").AsString(), c < 1 && r < 1 ? "VÁLIDO" : "NO VÁLIDO");
      R.Next();

      // The row's forces: per bolt times its bolts across (2 in every fixture).
      ui::DataSet& E = *dm->FB_EsfuerzosTR;
      EXPECT_NEAR(num(E.FieldByName("FV,Ed").AsString()), 2 * FV, 0.005 + 1e-9);
      EXPECT_NEAR(num(E.FieldByName("Tt,Ed").AsString()), 2 * Ft, 0.005 + 1e-9);
      EXPECT_NEAR(num(E.FieldByName("z").AsString()), z, 0.005 + 1e-9);
      EXPECT_NEAR(num(E.FieldByName("My").AsString()), 2 * Ft * z, 0.005 + 1e-9);
      E.Next();
      const int k = nombre.rfind("TRgr2", 0) == 0 ? nombre.back() - '0' + 3 : nombre.back() - '0';
      escrita[static_cast<size_t>(k)] = true;
      EXPECT_DOUBLE_EQ(dm->TablaFuerzasTR[static_cast<size_t>(k)][1], 2 * Ft);
      EXPECT_DOUBLE_EQ(dm->TablaFuerzasTR[static_cast<size_t>(k)][2], z * 1000);
    }
    for (size_t k = 0; k < 9; ++k) {
      EXPECT_EQ(dm->TablaFuerzasTR[k][0], 0);
      if (!escrita[k]) {
        EXPECT_EQ(dm->TablaFuerzasTR[k], (std::vector<double>{0, 0, 0})) << k;
      }
    }
    // Lines 1 to 8 without shear are absent (groups of two rows: lines 3, 6, 7, 8).
    if (tipo == joints::kUnionF00B || tipo == joints::kUnionF00BC) {
      for (int j : {3, 6, 7, 8}) EXPECT_EQ(L("TR(V)" + std::to_string(j)).Fx(), 0) << j;
    }

    EXPECT_EQ(columna(*dm->FB_Perfil, "Denominacion"),
              (std::vector<std::string>{"m155", "m157 1", "m157 2", "m157 3", "m157 4", "m156"}));
    EXPECT_EQ(dm->FB_Equilibrio->RecNo(), 1);
  }
}

TEST_F(ResultadosFrontales, SingleRowsLabelTheirRowsAndFillThePryingTableForFBOnly) {
  prepara_fb();
  calcula();
  for (const auto& n : columna(*dm->FB_ResistenciaTR, "Denominacion"))
    EXPECT_EQ(n.rfind("m159 ", 0), 0u) << n;
  ASSERT_EQ(dm->FB_Fuerzas_Q->RecordCount(), 1);
  dm->FB_Fuerzas_Q->First();
  EXPECT_EQ(dm->FB_Fuerzas_Q->FieldByName("Denominacion").AsString(), "Q");
  EXPECT_EQ(dm->FB_Fuerzas_Q->FieldByName("Fx").AsString(),
            joints::texto_resultado(L("palanca").Fx()));

  // F10B: the second row comes from the third lines, and the prying table is emptied.
  TearDown();
  SetUp();
  prepara_f10b();
  dm->FB_Fuerzas_Q->Append();
  dm->FB_Fuerzas_Q->FieldByName("Denominacion").SetAsString("anterior");
  dm->FB_Fuerzas_Q->Post();
  calcula();
  EXPECT_TRUE(dm->FB_Fuerzas_Q->IsEmpty());
  EXPECT_NE(L("TR(V)3").Fx(), 0);
  EXPECT_EQ(columna(*dm->FB_EsfuerzosTR, "Denominacion"),
            (std::vector<std::string>{"m159 1", "m159 2"}));
  EXPECT_DOUBLE_EQ(dm->TablaFuerzasTR[2][1], 2 * L("TR(t)3").Fx());
  EXPECT_EQ(dm->TablaFuerzasTR[3], (std::vector<double>{0, 0, 0}));
}

TEST_F(ResultadosFrontales, CompositeGroupsCheckTheReinforcementOthersKeepItsTable) {
  prepara_f00bc();
  calcula();
  ASSERT_EQ(dm->FB_ArmPasiva->RecordCount(), 1);
  ui::DataSet& a = *dm->FB_ArmPasiva;
  EXPECT_EQ(a.FieldByName("Denominacion").AsString(), "Armadura");
  // One Ø16 B 500 S: 201 mm² · 500/1.15 = 435 MPa → 87 kN; four bars 348 kN.
  EXPECT_EQ(a.FieldByName("R").AsString(), "348");
  const double F = 4 * L("armadura").Fx();
  EXPECT_EQ(a.FieldByName("Fx").AsString(), joints::texto_resultado(F));
  EXPECT_EQ(a.FieldByName("E/R").AsString(), joints::texto_resultado(std::fabs(F / 348)));

  TearDown();
  SetUp();
  prepara_f00b();
  ui::DataSet& b = *dm->FB_ArmPasiva;
  b.Append();
  b.FieldByName("Denominacion").SetAsString("anterior");
  b.Post();
  calcula();
  EXPECT_EQ(columna(*dm->FB_ArmPasiva, "Denominacion"), std::vector<std::string>{"anterior"});
}

// A bolt row whose shear line carries nothing is left out of both tables, of TablaFuerzasTR and
// of the sums, even with tension.
TEST_F(ResultadosFrontales, RowWithoutShearIsLeftOutOfTablesAndSums) {
  prepara_f00b();
  resuelve();
  ASSERT_NE(L("TR(t)2").Fx(), 0);
  linea("TR(V)2").Fx() = 0;
  calcula(false);
  const auto nombres = columna(*dm->FB_EsfuerzosTR, "Denominacion");
  EXPECT_EQ(std::count(nombres.begin(), nombres.end(), "TRgr1 fila 2"), 0);
  EXPECT_EQ(columna(*dm->FB_ResistenciaTR, "Denominacion"), nombres);
  EXPECT_EQ(dm->TablaFuerzasTR[2], (std::vector<double>{0, 0, 0}));
  // Its tension is missing from the axial and moment sums.
  EXPECT_EQ(equilibrio()[1].resultado, "NO VÁLIDO");
}

// Ratios tested unrounded: exactly Ft,Rd fails, 0.999·Ft,Rd passes, both written as 1; the
// verdict is kept for the colouring.
TEST_F(ResultadosFrontales, RatioAtOneFailsAndIsKeptForTheColouring) {
  prepara_f00b();
  resuelve();
  linea("TR(V)1").Fx() = 1e-9;
  for (const auto& [Ft, resultado] : std::vector<std::pair<double, std::string>>{
           {kFtRd, "NO VÁLIDO"}, {0.999 * kFtRd, "VÁLIDO"}}) {
    SCOPED_TRACE(resultado);
    linea("TR(t)1").Fx() = Ft;
    calcula(false);
    ui::DataSet& R = *dm->FB_ResistenciaTR;
    R.First();
    ASSERT_EQ(R.FieldByName("Denominacion").AsString(), "TRgr1 fila 1");
    EXPECT_EQ(R.FieldByName("FtEd/FtRd").AsString(), "1");
    EXPECT_EQ(R.FieldByName("Resultado").AsString(), resultado);
    EXPECT_EQ(dm->ResultadoNoValido(R, 0, 5), resultado == "NO VÁLIDO");
  }
}

// A large design moment makes the text longer than its field: the first 40 characters stay, and
// the failed row is kept for the colouring.
TEST_F(ResultadosFrontales, LongEquilibriumTextIsCutToItsField) {
  prepara_fb();
  calcula();
  const std::string antes = equilibrio()[2].texto;
  const std::string A = antes.substr(0, antes.find(") - ("));
  dm->SolicitacionesUnion.MEd = -123456.789;
  escribe();
  const auto eq = equilibrio();
  const std::string esperado = A + ") - (" + joints::texto_fijo2(-123456.789) + ") = ";
  ASSERT_EQ(eq[2].texto.size(), 40u);
  EXPECT_EQ(eq[2].texto.substr(0, esperado.size()), esperado);
  EXPECT_NE(eq[2].texto.find(" < 1"), std::string::npos);
  EXPECT_EQ(eq[2].resultado, "NO VÁLIDO");
  EXPECT_TRUE(dm->ResultadoNoValido(*dm->FB_Equilibrio, 2, 2));
  EXPECT_FALSE(dm->ResultadoNoValido(*dm->FB_Equilibrio, 0, 2));
}

// A part missing from Discretizacion, a part or bolt without resistance: the request ends with
// its message and the tables keep the previous results.
TEST_F(ResultadosFrontales, MissingPartOrZeroResistanceEndsTheRequestBeforeWriting) {
  const std::vector<std::pair<const char*, std::function<void()>>> casos = {
      {"parte ausente",
       [this] {
         ui::DataSet& d = *dm->Discretizacion;
         ASSERT_TRUE(d.Locate("Parte", {std::string("m156")}));
         d.Delete();
       }},
      {"resistencia de la parte nula",
       [this] {
         ui::DataSet& d = *dm->Discretizacion;
         ASSERT_TRUE(d.Locate("Parte", {std::string("m157 2")}));
         d.Edit();
         d.FieldByName("R").SetAsString("0");
         d.Post();
       }},
      {"tornillo sin resistencia", [] { joints::FubTornillo = 0; }},
  };
  for (int tipo : {joints::kUnionFB, joints::kUnionF00B}) {
    for (const auto& [que, estropea] : casos) {
      SCOPED_TRACE(std::string(que) + " tipo " + std::to_string(tipo));
      TearDown();
      SetUp();
      prepara(tipo);
      calcula();
      const auto antes = columna(*dm->FB_EsfuerzosTR, "Tt,Ed");
      const auto perfil = columna(*dm->FB_Perfil, "R");
      estropea();
      dm->TablaFuerzasTR.assign(9, std::vector<double>(3, 0.0));
      EXPECT_THROW(escribe(), ErrorPeticion);
      EXPECT_EQ(columna(*dm->FB_EsfuerzosTR, "Tt,Ed"), antes);
      EXPECT_EQ(columna(*dm->FB_Perfil, "R"), perfil);
      EXPECT_EQ(columna(*dm->FB_Equilibrio, "Resultado").size(), 3u);
      EXPECT_EQ(dm->TablaFuerzasTR, (std::vector<std::vector<double>>(9, std::vector<double>(3))));
    }
  }
}

}  // namespace
