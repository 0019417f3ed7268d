// The joint object model: look-ups (exact, case-sensitive, first match), the design and service
// forces with the second-order moment of a compressed member, plate strengths from the data
// module's steel list and the reinforcement and slab values, checked against hand calculations.
#include <gtest/gtest.h>

#include <string>

#include "common/errores.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modelo_union.hpp"
#include "joints/tests/ayuda_uniones.hpp"

namespace {

using joints::TSolicitaciones;

// Gives the tests that need the data module a steel list with known contents, one name of it
// listed twice, so that an expected strength can be traced to a single entry.
class PruebaModeloUnion : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    // Clearing first makes the list exactly these three steels, whatever the base fixture put in
    // it; the tests for unknown names rely on that.
    dm->ListaAceros.Clear();
    dm->ListaAceros.Add(joints::TAcero{"S 275t40", 275, 430});
    dm->ListaAceros.Add(joints::TAcero{"S 275t40", 999, 999});  // a duplicate: never found
    dm->ListaAceros.Add(joints::TAcero{"B-500-S", 500, 550});
  }
};

TEST(ListasUnion, LasBusquedasSonExactasDistinguenMayusculasYDanLaPrimera) {
  joints::TLista_TR tornillos;
  joints::TTornilloTR m16, m20, otro20;
  m16.d = 16;
  m20.d = 20;
  // The two bolts of diameter 20 differ in A, so A = 314 below proves that the first one added is
  // returned and not the later one with A = 1.
  m20.A = 314;
  otro20.d = 20;
  otro20.A = 1;
  tornillos.Add(m16);
  tornillos.Add(m20);
  tornillos.Add(otro20);
  ASSERT_NE(tornillos.BuscaPorDiametro(20), nullptr);
  EXPECT_EQ(tornillos.BuscaPorDiametro(20)->A, 314);
  EXPECT_EQ(tornillos.BuscaPorDiametro(21), nullptr);
  EXPECT_EQ(joints::TLista_TR().BuscaPorDiametro(20), nullptr);

  joints::TL_Aceros aceros;
  aceros.Add(joints::TAcero{"S 275t40", 275, 430});
  aceros.Add(joints::TAcero{"S 275t40", 265, 410});
  EXPECT_EQ(aceros.BuscaPorNombre("S 275t40")->fy, 275);
  EXPECT_EQ(aceros.BuscaPorNombre("s 275t40"), nullptr);
  // A leading part of a stored name is no match either: "S 275" must not find "S 275t40".
  EXPECT_EQ(aceros.BuscaPorNombre("S 275"), nullptr);
}

TEST(ListasUnion, ElMayorAnchoEsElMayorPositivoOCero) {
  joints::TL_Cubrejuntas chapas;
  EXPECT_EQ(chapas.MaxValueB(), 0);
  joints::TChapa c;
  c.b = -5;
  chapas.Add(c);
  EXPECT_EQ(chapas.MaxValueB(), 0);
  c.b = 180;
  chapas.Add(c);
  // The smaller width goes in last, so the expected 180 cannot come from simply keeping the latest
  // value.
  c.b = 120;
  chapas.Add(c);
  EXPECT_EQ(chapas.MaxValueB(), 180);
}

TEST(SolicitacionesUnion, ElMomentoDeSegundoOrdenSoloEnCompresionYEnElSentidoDelMomento) {
  // A = 50 cm², W = 500 cm³, X = 0.5: e = (1/0.5 - 1)·10 = 10 cm.
  TSolicitaciones s;
  s.X = 0.5;
  s.NEd = 100;
  s.MEd = 20;
  // In tension the moment stays 0 although X = 0.5 would give an eccentricity, so My,Ed is MEd
  // unchanged.
  EXPECT_EQ(s.CalculaMII(50, 500), 0);
  EXPECT_EQ(s.CalculaMyEd(50, 500), 20);
  s.NEd = -100;
  EXPECT_DOUBLE_EQ(s.CalculaExcentricidadMII(50, 500), 10);
  // The moment takes the sign of NEd: -100 kN · 10 cm = -10 kNm. CalculaMyEd uses its size and
  // turns it to the side of MEd.
  EXPECT_DOUBLE_EQ(s.CalculaMII(50, 500), -10);
  const struct {
    double MEd, MyEd;
  } casos[] = {{20, 30}, {-20, -30}, {0, 10}};
  for (const auto& c : casos) {
    s.MEd = c.MEd;
    EXPECT_DOUBLE_EQ(s.CalculaMyEd(50, 500), c.MyEd) << c.MEd;
  }
  s.MEd = 20;
  s.GammaMed = 1.4;
  // The service moment starts from My,Ed = 30, second-order part included, and is rounded to one
  // decimal.
  EXPECT_DOUBLE_EQ(s.CalculaMEser(50, 500), 21.4);  // 30/1.4 = 21.43
  s.GammaMed = 8;
  EXPECT_DOUBLE_EQ(s.CalculaMEser(50, 500), 3.8);  // 3.75 rounds away from zero
  // No axial force: no second-order moment, whatever the buckling factor.
  s.NEd = 0;
  s.X = 0;
  EXPECT_EQ(s.CalculaMII(50, 500), 0);
  EXPECT_EQ(s.CalculaMyEd(50, 500), 20);
}

TEST(SolicitacionesUnion, UnaCompresionSinCoeficienteDePandeoTerminaLaPeticion) {
  TSolicitaciones s;
  s.NEd = -100;
  s.MEd = 20;
  s.X = 0;  // never set: an infinite eccentricity
  EXPECT_THROW(s.CalculaMII(50, 500), ErrorCalculo);
  EXPECT_THROW(s.CalculaMyEd(50, 500), ErrorCalculo);
  s.X = 0.5;
  // With A = W = 0 the quotient W/A is undefined, so a valid X alone is not enough to get a
  // result.
  EXPECT_THROW(s.CalculaMII(0, 0), ErrorCalculo);
}

TEST(SolicitacionesUnion, LosEsfuerzosDeServicioSalenDelCoeficienteMedio) {
  const struct {
    double NEd, GammaMed, NEser;
  } casos[] = {{105, 1.4, 75}, {10, 4, 3}, {-10, 4, -3}, {-105, 1.4, -75}};
  for (const auto& c : casos) {
    TSolicitaciones s;
    s.NEd = c.NEd;
    s.GammaMed = c.GammaMed;
    EXPECT_DOUBLE_EQ(s.CalculaNEser(), c.NEser) << c.NEd << " " << c.GammaMed;
  }
  TSolicitaciones s;
  s.VEd = -70;
  s.GammaMed = 1.4;
  // Shear loses its sign, unlike the axial force: -70 gives 70, and 70/1.4 = 50 in service.
  EXPECT_DOUBLE_EQ(s.CalculaVzEd(), 70);
  EXPECT_DOUBLE_EQ(s.CalculaVEser(), 50);
}

TEST_F(PruebaModeloUnion, LaResistenciaDeLaChapaEsLaDelAceroDeSuClave) {
  app::GammaM0 = 1.05;
  joints::TChapa c;
  c.t = 20;
  c.ClaveAcero = "S 275t40";
  EXPECT_DOUBLE_EQ(c.CalculaFyd(), 275 / 1.05);
  EXPECT_DOUBLE_EQ(c.CalculaT2Cuartos(), 100);
  // Plastic moment per unit width, fyd·t²/4: 261.9 MPa · 20²/4 mm² / 1000 = 26.19 kNm/m. The 275
  // also shows that the duplicate with 999 was passed over.
  EXPECT_DOUBLE_EQ(c.CalculaMplUnitario(), 275 / 1.05 * 100 / 1000);
}

TEST_F(PruebaModeloUnion, UnaClaveDeAceroDesconocidaTerminaLaPeticionNombrandola) {
  joints::TChapa c;
  c.ClaveAcero = "S 355t40";
  try {
    c.CalculaFyd();
    FAIL();
  } catch (const ErrorPeticion& e) {
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the message and leaves the text after it open.
    EXPECT_EQ(std::string(e.what()).rfind("No se encontró el acero \"S 355t40\" en los aceros "
                                          "estructurales de la tabla [EN 10025-2] de ",
                                          0),
              0u)
        << e.what();
  }
  EXPECT_THROW(c.CalculaMplUnitario(), ErrorPeticion);
  joints::TArmaduraPasiva a;
  a.AceroArmadura = "B-400-S";
  EXPECT_THROW(a.CalculaFyd(), ErrorPeticion);
  EXPECT_THROW(a.CalculaResArmadura(), ErrorPeticion);
  // This steel is in the list, so the error now comes from the null module pointer through which
  // the plate reaches it.
  joints::MiDM1 = nullptr;
  c.ClaveAcero = "S 275t40";
  EXPECT_THROW(c.CalculaFyd(), ErrorPeticion);
}

TEST_F(PruebaModeloUnion, ArmaduraYLosaRedondeanAEnterosConEmpatesAlPar) {
  joints::TArmaduraPasiva a;
  a.Diametro = 16;  // 201.06 mm²
  a.AceroArmadura = "B-500-S";
  a.Hormigon = "HA-25";
  a.b = 1000;
  a.h = 150;
  a.b1 = 2.5;  // 2.5·1 = 2.5 -> 2, 3.5 -> 4: ties go to the even number
  a.h1 = 1;
  EXPECT_EQ(a.CalculaAreaBarra(), 201);
  EXPECT_EQ(a.CalculaAreaLosa(), 150000);
  EXPECT_EQ(a.CalculaAreaLosa1(), 2);
  a.b1 = 3.5;
  EXPECT_EQ(a.CalculaAreaLosa1(), 4);
  // 25/1.5 = 16.667, kept to two decimals, while the other results here are whole numbers.
  EXPECT_DOUBLE_EQ(a.CalculaFcd(), 16.67);
  EXPECT_EQ(a.CalculaFyd(), 435);        // 500/1.15 = 434.8
  EXPECT_EQ(a.CalculaResArmadura(), 87);  // 201·435/1000 = 87.4
  EXPECT_EQ(a.CalculaResLosa(), 2125);    // 0.85·16.67·150000/1000 = 2125.4
  a.h1 = 100;
  a.b1 = 500;
  EXPECT_EQ(a.CalculaResLosa1(), 708);  // 0.85·16.67·50000/1000 = 708.47
  // Total depth is h + h1 = 150 + 100, using the h1 changed just above.
  EXPECT_EQ(a.CalculaCantoTotal(), 250);
}

TEST_F(PruebaModeloUnion, LaResistenciaDelHormigonPideUnEnteroTrasElGuion) {
  joints::TArmaduraPasiva a;
  a.Hormigon = "HA-30";
  EXPECT_DOUBLE_EQ(a.CalculaFcd(), 20);
  // The whole text after the hyphen must be a number: "HA-25/B/20/IIa" fails although it begins
  // with 25.
  for (const char* malo : {"HA30", "HA-", "HA-25/B/20/IIa", "HA-x"}) {
    a.Hormigon = malo;
    EXPECT_THROW(a.CalculaFcd(), ErrorConversion) << malo;
  }
}

}  // namespace
