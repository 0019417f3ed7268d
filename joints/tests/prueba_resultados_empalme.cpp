// The ultimate-limit-state tables of the splices, on the solved L00B and L00BC joints of the
// fixtures: the bolt lines listed web first then flanges, the forces per shear plane against one
// plane's resistance, the bolt forces of both sides, the reinforcement and the ten slab layers of
// the composite splice (a trapezoidal stress block worked by hand), and the equilibrium of the
// sums with the design forces.
//
// Units: forces kN, moments kNm, lever arms and slab levels m (positive below the profile's
// centroid), stresses N/mm². Slab compressions are shown positive; their forces count negative,
// as NEd counts a compression.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/lectura_numeros.hpp"
#include "joints/tests/ayuda_uniones_resueltas.hpp"
#include "joints/textos_distancias.hpp"

namespace {

using joints::MatrizCompatibilidad;
using joints::TLnCompatibilidad;

class ResultadosEmpalme : public PruebaUnionResuelta {
 protected:
  // The joint built, solved and its tables filled by the joint calculation.
  void calcula() {
    dm->CalculaUnion();
    ASSERT_TRUE(joints::CompatibilidadResuelta);
  }
  static double numero(const std::string& t) { return convierte_real_local(t, NAN); }
  TLnCompatibilidad& linea(const std::string& nombre) {
    TLnCompatibilidad* l = MatrizCompatibilidad->BuscaLinea(nombre);
    EXPECT_NE(l, nullptr) << nombre;
    return *l;
  }
  // Every cell of the table, for the finiteness checks.
  static std::vector<std::string> celdas(ui::DataSet& t) {
    std::vector<std::string> v;
    for (t.First(); !t.Eof(); t.Next())
      for (int i = 0; i < t.FieldCount(); ++i) v.push_back(t.Fields[i].AsString());
    t.First();
    return v;
  }
};

TEST_F(ResultadosEmpalme, LasLineasSeListanAlmaPrimeroYAlasDespuesConSusMitadesPorPlano) {
  prepara_l00b();
  calcula();
  // Expected rows: lines 2 to 7 then 1 and 8, those with a force.
  std::vector<std::string> rotulos;
  std::vector<int> ks;
  for (int k : {2, 3, 4, 5, 6, 7, 1, 8}) {
    if (linea("TR(t)" + std::to_string(k)).Fx() == 0) continue;
    ks.push_back(k);
    rotulos.push_back(k == 1   ? "TR alas 1"
                      : k == 8 ? "TR alas 2"
                               : "TR alma " + std::to_string(k - 1));
  }
  ASSERT_GE(ks.size(), 3u);  // the fixture's three web lines at least, and both flanges
  EXPECT_EQ(columna(*dm->FB_EsfuerzosTR, "Denominacion"), rotulos);

  const double fv_rd = m20->CalculaResCortante();
  const joints::TNivel_TR* alma = dm->ListaNivelesTR.BuscaPorNombre("m79");
  const joints::TNivel_TR* alas = dm->ListaNivelesTR.BuscaPorNombre("m80");
  ui::DataSet& r = *dm->FB_ResistenciaTR;
  ui::DataSet& e = *dm->FB_EsfuerzosTR;
  ASSERT_EQ(r.RecordCount(), static_cast<int>(ks.size()));
  r.First(), e.First();
  for (size_t i = 0; i < ks.size(); ++i, r.Next(), e.Next()) {
    SCOPED_TRACE(rotulos[i]);
    const TLnCompatibilidad& l = linea("TR(t)" + std::to_string(ks[i]));
    // A bolt in double shear: each plane takes half the line's force per bolt.
    EXPECT_EQ(r.Fields[0].AsString(), joints::texto_resultado(fv_rd));
    EXPECT_EQ(r.Fields[1].AsString(), joints::texto_resultado(l.Ftrans() / 2));
    EXPECT_EQ(r.Fields[2].AsString(), joints::texto_resultado(l.Flong() / 2));
    EXPECT_EQ(r.Fields[3].AsString(), joints::texto_resultado(l.Fx() / 2));
    EXPECT_EQ(r.Fields[4].AsString(), joints::texto_resultado(l.Fx() / 2 / fv_rd));
    EXPECT_EQ(r.Fields[5].AsString(), l.Fx() / 2 / fv_rd < 1 ? "VÁLIDO" : "NO VÁLIDO");
    // Bolts of one side: half the columns, and for the flanges the bolts across too.
    const bool ala = ks[i] == 1 || ks[i] == 8;
    const double n = ala ? alas->nx * alas->ny * 0.5 : alma->nx * 0.5;
    EXPECT_EQ(e.FieldByName("Tt,Ed").AsString(), joints::texto_resultado(l.Flong() * n));
    EXPECT_EQ(e.FieldByName("FV,Ed").AsString(),
              joints::texto_resultado(l.Ftrans() * (ala ? alas->nx : alma->nx) * 0.5));
    EXPECT_EQ(e.FieldByName("z").AsString(), joints::texto_resultado(l.z()));
  }
  EXPECT_EQ(dm->TablaFuerzasTR[1][1], linea("TR(t)1").Flong() * alas->nx * alas->ny * 0.5);
}

// The sums of the bolt forces (and, for the composite splice, of the bars and the slab) against
// VEd, NEd and My,Ed: the solver's distribution is in equilibrium, so all three hold.
TEST_F(ResultadosEmpalme, ElEquilibrioDeLasSumasConLasSolicitacionesEsValido) {
  for (const bool compuesta : {false, true}) {
    SCOPED_TRACE(compuesta ? "L00BC" : "L00B");
    TearDown();
    SetUp();
    if (compuesta)
      prepara_l00bc();
    else
      prepara_l00b();
    calcula();
    ui::DataSet& q = *dm->FB_Equilibrio;
    EXPECT_EQ(columna(q, "Descripcion"),
              (std::vector<std::string>{"VRd - VEd = Equi < 0.01·E", "NRd - NEd = Equi < 0.01·E",
                                        "My,Rd - MyEd = Equi < 0.01·E"}));
    EXPECT_EQ(columna(q, "Resultado"), (std::vector<std::string>(3, "VÁLIDO")));
    // "(A) - (E) = Equi < L": A agrees with E within the limit; E is the design force.
    const auto& s = dm->SolicitacionesUnion;
    const double e[] = {std::fabs(s.VEd), s.NEd, s.MEd};
    const std::vector<std::string> c = columna(q, "Comprobacion");
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(c[static_cast<size_t>(i)]);
      const std::string& t = c[static_cast<size_t>(i)];
      const double a = numero(t.substr(1, t.find(')') - 1));
      EXPECT_NEAR(a, e[i], std::fabs(e[i]) / 100);
      EXPECT_NE(t.find(") - (" + joints::texto_fijo2(e[i]) + ") = "), std::string::npos);
    }
    // Design shear sum kept for the plate checks.
    EXPECT_NEAR(dm->TablaFuerzasTR[2][1], std::fabs(s.VEd), std::fabs(s.VEd) / 100);
  }
}

TEST_F(ResultadosEmpalme, LaArmaduraYLasDiezCapasDeLosaSalenEnLaUnionMixta) {
  prepara_l00bc();
  calcula();
  const TLnCompatibilidad& arm = linea("armadura");
  ui::DataSet& a = *dm->FB_ArmPasiva;
  ASSERT_EQ(a.RecordCount(), 1);
  a.First();
  const double fx = arm.Fx() * 4;
  const double r = dm->ArmaduraPasiva.CalculaResArmadura() * 4;
  EXPECT_EQ(a.FieldByName("Denominacion").AsString(), "m147");
  EXPECT_EQ(a.FieldByName("Fx").AsString(), joints::texto_resultado(fx));
  EXPECT_EQ(a.FieldByName("R").AsString(), joints::texto_resultado(r));
  EXPECT_EQ(a.FieldByName("E/R").AsString(), joints::texto_resultado(std::fabs(fx / r)));

  ui::DataSet& t = *dm->FB_Losa;
  ASSERT_EQ(t.RecordCount(), 10);
  // Sagging: the slab is compressed, and its forces count negative.
  double suma_losa = 0;
  for (const std::string& f : columna(t, "Fx")) suma_losa += numero(f);
  EXPECT_LT(suma_losa, -1);
  int j = 1;
  for (t.First(); !t.Eof(); t.Next(), ++j) {
    SCOPED_TRACE(j);
    const TLnCompatibilidad& l = linea("losa" + std::to_string(j));
    EXPECT_EQ(t.FieldByName("Denominacion").AsString(), "m148 " + std::to_string(j));
    // The solver's uniform block: one stress, shown positive, centroid at mid-level.
    EXPECT_EQ(t.FieldByName("Sigma1").AsString(), t.FieldByName("Sigma2").AsString());
    EXPECT_GE(numero(t.FieldByName("Sigma1").AsString()), 0);
    EXPECT_EQ(t.FieldByName("z").AsString(), joints::texto_resultado((l.z1() + l.z2()) / 2));
    // Nothing clipped the layer: its stressed part is the whole layer.
    EXPECT_NEAR(l.z1(), l.z() - l.h() / 2 / 1000, 1e-12);
    EXPECT_NEAR(l.z2(), l.z() + l.h() / 2 / 1000, 1e-12);
  }
}

// Layer 3 of the slab (1000 mm wide) with a trapezoidal block from z1 = -0.30 m (6 N/mm²) to
// z2 = -0.27 m (3 N/mm²); HA-30: fcd = 30/1.5 = 20 N/mm².
//   Fx = -1000·((6 + 3)/1000·0.5·0.03·1000) = -135 kN
//   z  = 0.03·(6/3 + 2·3/3)/(6 + 3) - 0.30 = -0.28667 m,  My = Fx·z = 38.7 kNm
// The same block written with compressions negative shows the same; a peak of 25 N/mm² fails.
TEST_F(ResultadosEmpalme, LaCapaDeLosaTrapecialTieneSuFuerzaYCentroCalculadosAMano) {
  prepara_l00bc();
  calcula();
  struct Caso {
    double s1, s2;
    const char *sigma1, *sigma2, *razon, *resultado;
  };
  for (const Caso& c :
       {Caso{6, 3, "6", "3", "0.3", "VÁLIDO"}, Caso{-6, -3, "6", "3", "0.3", "VÁLIDO"},
        Caso{3, -25, "3", "25", "1.25", "NO VÁLIDO"}}) {
    SCOPED_TRACE(c.sigma1 + std::string(" ") + c.sigma2);
    TLnCompatibilidad& l = linea("losa3");
    l.b() = 1000, l.z1() = -0.30, l.z2() = -0.27, l.Sigma1() = c.s1, l.Sigma2() = c.s2;
    dm->ResultadosEmpalme();
    ui::DataSet& t = *dm->FB_Losa;
    t.First();
    t.Next(), t.Next();
    EXPECT_EQ(t.FieldByName("Denominacion").AsString(), "m148 3");
    EXPECT_EQ(t.FieldByName("Sigma1").AsString(), c.sigma1);
    EXPECT_EQ(t.FieldByName("Sigma2").AsString(), c.sigma2);
    EXPECT_EQ(t.FieldByName("z1").AsString(), "-0.3");
    EXPECT_EQ(t.FieldByName("z2").AsString(), "-0.27");
    EXPECT_EQ(t.FieldByName("Max(Sigma)/fcd").AsString(), c.razon);
    EXPECT_EQ(t.FieldByName("Resultado").AsString(), c.resultado);
    if (c.s1 == 6 || c.s1 == -6) {
      EXPECT_EQ(t.FieldByName("Fx").AsString(), "-135");
      EXPECT_EQ(t.FieldByName("z").AsString(), "-0.29");
      EXPECT_EQ(t.FieldByName("My").AsString(), "38.7");
    }
    EXPECT_EQ(dm->ResultadoNoValido(t, 2, 9), std::string(c.resultado) == "NO VÁLIDO");
  }
}

// A bolt without shear resistance and a slab concrete without strength: the rows are judged not
// valid, the ratio is left blank, the user is told once, and no cell holds a non-finite number.
TEST_F(ResultadosEmpalme, UnaResistenciaNulaSeAvisaSinNumerosNoFinitos) {
  prepara_l00bc();
  calcula();
  ui::servicios_registrados().limpia();
  joints::FubTornillo = 0;
  dm->ArmaduraPasiva.Hormigon = "HA-0";
  dm->ResultadosEmpalme();
  const auto avisos = ui::servicios_registrados().avisos();
  // One message per bolt row (both rows use the grade whose fub is now 0), one for the slab.
  ASSERT_EQ(avisos.size(), 3u);
  EXPECT_NE(avisos[0].find("m79"), std::string::npos);
  EXPECT_NE(avisos[1].find("m80"), std::string::npos);
  EXPECT_NE(avisos[0].find("cortante nula"), std::string::npos);
  EXPECT_NE(avisos[2].find("hormigón"), std::string::npos);
  for (ui::DataSet* t :
       {dm->FB_ResistenciaTR, dm->FB_EsfuerzosTR, dm->FB_ArmPasiva, dm->FB_Losa, dm->FB_Equilibrio})
    for (const std::string& c : celdas(*t)) {
      EXPECT_EQ(c.find("inf"), std::string::npos) << c;
      EXPECT_EQ(c.find("nan"), std::string::npos) << c;
    }
  EXPECT_EQ(columna(*dm->FB_ResistenciaTR, "FtEd/FtRd"),
            std::vector<std::string>(static_cast<size_t>(dm->FB_ResistenciaTR->RecordCount()), ""));
  EXPECT_EQ(columna(*dm->FB_Losa, "Resultado"), std::vector<std::string>(10, "NO VÁLIDO"));
}

}  // namespace
