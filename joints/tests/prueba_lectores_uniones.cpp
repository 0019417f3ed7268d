// The readers of the joint's input tables: values are taken by row position (a null value is
// skipped but counted), the design forces per joint type, the plates with their steel keys and
// the inner splice plates, the bolt rows with their distances, and the requests that end when a
// bolt, a profile or a bolt row is missing.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/tests/ayuda_uniones.hpp"

namespace {

using joints::TNivel_TR;

class LectoresUniones : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    // The readers run when a test calls them, not from the tables' change handlers.
    joints::MiDM1 = nullptr;
    auto perfil = std::make_unique<joints::TPerfil>();
    perfil->Nombre = "HEB 300";
    perfil->Real[2] = 300;  // h
    perfil->Real[3] = 300;  // b
    perfil->Real[4] = 10;   // tw
    perfil->Real[5] = 19;   // tf
    perfil->Real[6] = 27;   // r
    perfil->Real[8] = 149;  // A
    perfil->Real[17] = 1869;  // Wpl,y
    perfil->Real[9] = 262;  // hi
    dm->ListaPerfiles.Add(std::move(perfil));
    vista.Combos[2] = "HEB 300";
    auto m20 = std::make_unique<joints::TTornilloTR>();
    m20->d = 20;
    m20->d0 = 22;
    dm->ListaTR.Add(std::move(m20));
  }
  void tornillo(const std::string& descrip, const std::string& id) {
    dm->Tornillos->Append();
    dm->Tornillos->FieldByName("sDescrip").SetAsString(descrip);
    dm->Tornillos->FieldByName("sId").SetAsString(id);
    dm->Tornillos->Post();
  }
  // DistTR rows of one bolt row; an empty value stays null.
  void distancias(const std::string& id, const std::vector<std::string>& valores) {
    for (const std::string& v : valores) {
      dm->DistTR->Append();
      dm->DistTR->FieldByName("IdTR").SetAsString(id);
      dm->DistTR->FieldByName("sDato").SetAsString("d");
      if (!v.empty()) dm->DistTR->FieldByName("sValor").SetAsString(v);
      dm->DistTR->Post();
    }
  }
  TNivel_TR& nivel(const std::string& nombre) {
    TNivel_TR* n = dm->ListaNivelesTR.BuscaPorNombre(nombre);
    EXPECT_NE(n, nullptr) << nombre;
    return *n;
  }
  // The three rows of an FB joint with the plate that its geometry reads.
  void union_fb() {
    vista.Tipo = joints::kUnionFB;
    dm->ChapaUnion.b = 200;
    dm->ChapaUnion.h = 400;
    dm->Zsup = 50;
    tornillo("m49", "M20");
    tornillo("m50", "M20");
    tornillo("m51", "M20");
  }
};

TEST_F(LectoresUniones, SolicitacionesPorTipoDeUnion) {
  struct Caso {
    int tipo;
    double NEd, VEd, MEd, X, GammaMed;
  };
  // Values not listed for a type keep what they held (7).
  const Caso casos[] = {{joints::kUnionFB, 10, 20, 30, 0.5, 1.35},
                        {joints::kUnionF20B, 10, 20, 30, 0.5, 1.35},
                        {joints::kUnionL00BC, 10, 20, 30, 7, 0.5},
                        {joints::kUnionP00P, 10, 7, 7, 20, 30}};
  filas_valor(*dm->Solicitaciones,
              {{"N", "10"}, {"V", "20"}, {"M", "30"}, {"X", "0.5"}, {"G", "1.35"}, {"+", "99"}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    vista.Tipo = c.tipo;
    dm->SolicitacionesUnion = joints::TSolicitaciones{7, 7, 7, 7, 7};
    dm->LeeSolicitaciones();
    const auto& s = dm->SolicitacionesUnion;
    EXPECT_DOUBLE_EQ(s.NEd, c.NEd);
    EXPECT_DOUBLE_EQ(s.VEd, c.VEd);
    EXPECT_DOUBLE_EQ(s.MEd, c.MEd);
    EXPECT_DOUBLE_EQ(s.X, c.X);
    EXPECT_DOUBLE_EQ(s.GammaMed, c.GammaMed);
  }
}

TEST_F(LectoresUniones, ValorNuloSeSaltaPeroCuentaYTextoNoNumericoEs999) {
  vista.Tipo = joints::kUnionFB;
  dm->SolicitacionesUnion = joints::TSolicitaciones{7, 7, 7, 7, 7};
  filas_valor(*dm->Solicitaciones,
              {{"N", "10"}, {"V", ""}, {"M", "abc"}, {"X", "0.5"}, {"G", "1.35"}});
  dm->LeeSolicitaciones();
  EXPECT_DOUBLE_EQ(dm->SolicitacionesUnion.NEd, 10);
  EXPECT_DOUBLE_EQ(dm->SolicitacionesUnion.VEd, 7);
  EXPECT_DOUBLE_EQ(dm->SolicitacionesUnion.MEd, 999.999);
  EXPECT_DOUBLE_EQ(dm->SolicitacionesUnion.X, 0.5);
}

TEST_F(LectoresUniones, ChapaFrontalConClaveDeAceroPorEspesor) {
  vista.Tipo = joints::kUnionF00B;
  vista.Combos[3] = "S-275";
  app::CodigoCTE = 1;
  filas_valor(*dm->ChapaFrontal, {{"b", "220"}, {"h", "500"}, {"t", "12.9"}, {"g", "2"},
                                  {"mu", "0.3"}, {"af", "6"}, {"aw", "5"}, {"+", "1"}});
  dm->LeeChapas();
  const joints::TChapa& c = dm->ChapaUnion;
  EXPECT_EQ((std::vector<double>{c.b, c.h, c.t, c.g, c.mu, c.af, c.aw}),
            (std::vector<double>{220, 500, 12.9, 2, 0.3, 6, 5}));
  EXPECT_EQ(c.ClaveAcero, "S 275t16");
}

TEST_F(LectoresUniones, CubrejuntasDelEmpalmeYAlasInteriores) {
  vista.Tipo = joints::kUnionL00B;
  vista.Combos[3] = "S-355";
  filas_valor(*dm->ChapaFrontal,
              {{"Alma", ""}, {"b", "250"}, {"h", "180"}, {"t", "45"}, {"mu", "0.4"},
               {"Alas", ""}, {"b", "600"}, {"h", "300"}, {"t", "15"}, {"mu", "0.5"},
               {"Interiores", ""}, {"t", "12"}});
  dm->LeeChapas();
  ASSERT_EQ(dm->ListaCubrejuntas.Count(), 3);
  const joints::TChapa* alma = dm->ListaCubrejuntas.GetItem(0);
  const joints::TChapa* ext = dm->ListaCubrejuntas.GetItem(1);
  const joints::TChapa* in = dm->ListaCubrejuntas.GetItem(2);
  EXPECT_EQ(alma->Nombre, "Alma");
  EXPECT_EQ(ext->Nombre, "Alas exteriores");
  EXPECT_EQ(in->Nombre, "Alas interiores");
  EXPECT_DOUBLE_EQ(alma->h, 180);
  EXPECT_DOUBLE_EQ(ext->b, 600);
  // (300 - 10 - 2·0.75·27) / 2
  EXPECT_DOUBLE_EQ(in->h, 124.75);
  EXPECT_DOUBLE_EQ(in->b, 600);
  EXPECT_DOUBLE_EQ(in->mu, 0.5);
  EXPECT_DOUBLE_EQ(in->t, 12);
  // The flange plates take the web plate's key, whose class follows the web plate's thickness.
  EXPECT_EQ(alma->ClaveAcero, "S 355t80");
  EXPECT_EQ(ext->ClaveAcero, "S 355t80");
  EXPECT_EQ(in->ClaveAcero, "S 355t80");

  // Reading again refills the list instead of adding to it.
  dm->LeeChapas();
  EXPECT_EQ(dm->ListaCubrejuntas.Count(), 3);
}

TEST_F(LectoresUniones, CartelasDelPasador) {
  vista.Tipo = joints::kUnionP00P;
  vista.Combos[3] = "S-275";
  vista.Combos[8] = "S-355";
  filas_valor(*dm->ChapaFrontal,
              {{"I", ""}, {"Lz", "120"}, {"Lx", "200"}, {"t", "20"}, {"E", ""}, {"Lz", "101"},
               {"Lx", "180"}, {"t", "45"}, {"P", ""}, {"Alfa", "30"}, {"e0/L", "0.1"},
               {"eMin", "8"}, {"c", "15"}});
  dm->LeeChapas();
  const joints::TChapa* in = dm->ListaCubrejuntas.BuscaPorNombre("Cartela interior");
  const joints::TChapa* ext = dm->ListaCubrejuntas.BuscaPorNombre("Cartelas exteriores");
  const joints::TChapa* p = dm->ListaCubrejuntas.BuscaPorNombre("Param");
  ASSERT_TRUE(in && ext && p);
  EXPECT_EQ((std::vector<double>{in->b, in->h, in->t, ext->b, ext->h, ext->t}),
            (std::vector<double>{120, 200, 20, 101, 180, 45}));
  EXPECT_EQ((std::vector<double>{p->af, p->aw, p->mu, p->g}),
            (std::vector<double>{30, 0.1, 8, 15}));
  EXPECT_EQ(in->ClaveAcero, "S 275t40");
  EXPECT_EQ(ext->ClaveAcero, "S 355t80");
  EXPECT_EQ(p->ClaveAcero, "");
}

TEST_F(LectoresUniones, RefuerzoArmaduraYDistanciasDelPerfil) {
  filas_valor(*dm->Refuerzo, {{"bc", "20"}, {"hc", "150"}, {"z", "30"}});
  vista.Tipo = joints::kUnionF20B;
  dm->LeeRefuerzo();
  EXPECT_DOUBLE_EQ(dm->RefuerzoChapa.t, 20);
  EXPECT_DOUBLE_EQ(dm->RefuerzoChapa.hc, 150);
  EXPECT_DOUBLE_EQ(dm->RefuerzoChapa.z, 30);
  vista.Tipo = joints::kUnionF10B;
  dm->LeeRefuerzo();
  EXPECT_DOUBLE_EQ(dm->RefuerzoChapa.z, 150);
  EXPECT_DOUBLE_EQ(dm->RefuerzoChapa.hc, 0);

  filas_valor(*dm->ArmPasiva, {{"n", "4"}, {"d", "16"}, {"z", "-60"}});
  filas_valor(*dm->Losa, {{"b", "1000"}, {"h", "150"}, {"b1", ""}, {"h1", "50"}, {"m", "2"},
                          {"disc", "10"}});
  vista.Combos[5] = "B-500-S";
  dm->ListaAceros.Add(joints::TAcero{"B-500-S", 500, 550});
  vista.Combos[6] = "HA-30";
  dm->ArmaduraPasiva.b1 = 5;
  joints::MiDM1 = dm.get();  // the slab summary reads the module's steel list
  dm->LeeArmaduraLosa();
  joints::MiDM1 = nullptr;
  const auto& a = dm->ArmaduraPasiva;
  EXPECT_EQ((std::vector<double>{a.n, a.Diametro, a.z, a.b, a.h, a.b1, a.h1, a.m, a.disc}),
            (std::vector<double>{4, 16, -60, 1000, 150, 0, 50, 2, 10}));
  EXPECT_EQ(a.AceroArmadura, "B-500-S");
  EXPECT_EQ(a.Hormigon, "HA-30");

  for (const char* v : {"40", "45"}) {
    dm->DistPerfil->Append();
    dm->DistPerfil->FieldByName("sValor").SetAsString(v);
    dm->DistPerfil->Post();
  }
  vista.Tipo = joints::kUnionFB;
  dm->LeeDistanciasPerfil();
  EXPECT_DOUBLE_EQ(dm->Zsup, 40);
  EXPECT_DOUBLE_EQ(dm->Alfa, 45);
  vista.Tipo = joints::kUnionL00B;
  dm->LeeDistanciasPerfil();
  EXPECT_DOUBLE_EQ(dm->g, 40);
}

TEST_F(LectoresUniones, DistanciasFBPorPosicionNoPorEtiqueta) {
  union_fb();
  distancias("m49", {"3", "30", "20"});
  distancias("m50", {"4", "30", "20", "60", "40"});
  distancias("m51", {"2", "30", "20", "2", "40"});
  dm->LeeTornillosNiveles();
  ASSERT_EQ(dm->ListaNivelesTR.Count(), 3);
  EXPECT_EQ(nivel("m49").Tornillo, dm->ListaTR.First());
  EXPECT_EQ((std::vector<double>{nivel("m49").ny, nivel("m49").ey, nivel("m49").ez}),
            (std::vector<double>{3, 30, 20}));
  const TNivel_TR& r2 = nivel("m50");
  EXPECT_EQ((std::vector<double>{r2.ny, r2.ey, r2.my, r2.pz, r2.mz}),
            (std::vector<double>{4, 30, 20, 60, 40}));
  EXPECT_DOUBLE_EQ(nivel("m51").nz, 2);

  // One extra row before the second bolt row shifts every later value by one field; an empty
  // value keeps its field and the next row still goes to the next position.
  dm->DistTR->EmptyDataSet();
  distancias("m49", {"3", "30", "20", "5"});
  distancias("m50", {"4", "", "20", "60", "40"});
  distancias("m51", {"2", "30", "20", "2", "40"});
  dm->LeeTornillosNiveles();
  // The extra row (5, position 3) is the ny of the row its IdTR names; from there every value
  // lands one field later: m50 gets ey 4, my kept (null), pz 20, mz 60 and, at position 8, ny 40.
  EXPECT_DOUBLE_EQ(nivel("m49").ny, 5);
  const TNivel_TR& s2 = nivel("m50");
  EXPECT_EQ((std::vector<double>{s2.ny, s2.ey, s2.my, s2.pz, s2.mz}),
            (std::vector<double>{40, 4, 0, 20, 60}));
  const TNivel_TR& s3 = nivel("m51");
  EXPECT_EQ((std::vector<double>{s3.ey, s3.my, s3.nz, s3.mz}),
            (std::vector<double>{2, 30, 20, 2}));
}

TEST_F(LectoresUniones, PasadorLeeDosFilasDeUnaFilaDeTornillos) {
  vista.Tipo = joints::kUnionP00P;
  for (const auto& [nombre, b, h] : {std::tuple{"Cartela interior", 120.0, 200.0},
                                     std::tuple{"Cartelas exteriores", 101.0, 180.0}}) {
    joints::TChapa c;
    c.Nombre = nombre;
    c.b = b;
    c.h = h;
    dm->ListaCubrejuntas.Add(std::move(c));
  }
  tornillo("Bulón", "M20");
  distancias("Bulón", {"50", "45"});
  dm->LeeTornillosNiveles();
  ASSERT_EQ(dm->ListaNivelesTR.Count(), 2);
  const TNivel_TR* a = dm->ListaNivelesTR.GetItem(0);
  const TNivel_TR* b = dm->ListaNivelesTR.GetItem(1);
  EXPECT_EQ(a->Nombre, "m249");
  EXPECT_EQ(b->Nombre, "m250");
  EXPECT_EQ(a->Tornillo, b->Tornillo);
  EXPECT_NE(a->Tornillo, nullptr);
  EXPECT_DOUBLE_EQ(a->ex, 50);
  EXPECT_DOUBLE_EQ(b->ex, 45);
  // The geometry followed the reading: a = ex - d0/2.
  EXPECT_DOUBLE_EQ(a->a, 39);
  EXPECT_EQ(dm->Distancias1->RecordCount(), 2);
}

TEST_F(LectoresUniones, FaltasQueTerminanLaPeticion) {
  dm->UnionCargada = true;
  // A bolt size that the bolt list does not hold.
  union_fb();
  dm->Tornillos->Last();
  dm->Tornillos->Edit();
  dm->Tornillos->FieldByName("sId").SetAsString("M99");
  dm->Tornillos->Post();
  try {
    dm->LeeTornillosNiveles();
    FAIL() << "sin tornillo";
  } catch (const ErrorPeticion& e) {
    EXPECT_STREQ(e.what(), "La fila de tornillos m51 no tiene tornillo");
  }

  // A size that is not a whole number: the conversion message.
  dm->Tornillos->Edit();
  dm->Tornillos->FieldByName("sId").SetAsString("M2x");
  dm->Tornillos->Post();
  try {
    dm->LeeTornillosNiveles();
    FAIL() << "sin conversión";
  } catch (const ErrorConversion& e) {
    EXPECT_STREQ(e.what(), "'2x' no es un valor entero válido");
  }

  // A distance of a bolt row that is not in the list.
  dm->Tornillos->Edit();
  dm->Tornillos->FieldByName("sId").SetAsString("M20");
  dm->Tornillos->Post();
  distancias("R9", {"3"});
  EXPECT_THROW(dm->LeeTornillosNiveles(), ErrorPeticion);

  // The inner splice plates need the base profile.
  vista.Tipo = joints::kUnionL00B;
  vista.Combos[2] = "IPE 999";
  filas_valor(*dm->ChapaFrontal, {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
                                  {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"t", "12"}});
  try {
    dm->LeeChapas();
    FAIL() << "sin perfil";
  } catch (const ErrorPeticion& e) {
    EXPECT_STREQ(e.what(), "No se encontró el perfil IPE 999");
  }
}

}  // namespace
