// Bolt rows of a splice: the resistance of one bolt (the smallest of double shear and bearing on
// the cover plates and on the profile, with the row's factors), the ductility test and the choice
// of the compatibility distribution, worked by hand for M20 bolts (A 314 mm², gamma_M2 1.25,
// alpha_v 0.6) on S 275 plates (fu 430) and an S 355 profile (fu 490); and the elastic force of a
// bolt checked against Navier's formula on a small two-part elastic section (kN, m, kN/m²).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/errores.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/tests/ayuda_uniones.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

using joints::TChapa;
using joints::TNivel_TR;

// Row factors of every case: alpha_b·k1/2.5 0.8 on the profile, 0.9 on the web and outer flange
// plates, 0.7 on the inner flange plates; long-joint factor 0.95. Bearing upper bounds
// 2.5·fu·d·t/1.25/1000: web plate t 8 -> 137.6, outer flange plates t 10 -> 172, inner t 12
// -> 206.4; the profile's web or flange of thickness t -> 19.6·t.
class PruebaResistenciaNiveles : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    dm->ListaAceros.Clear();
    dm->ListaAceros.Add(joints::TAcero{"S 275t40", 275, 430});
    dm->ListaAceros.Add(joints::TAcero{"S 355t40", 355, 490});
    vista.Combos[1] = "S-355";
    vista.Combos[2] = " PERFIL ";
    perfil = dm->ListaPerfiles.Add(joints::TPerfil{});
    perfil->Nombre = "PERFIL";
    chapa("Alma", 8);
    chapa("Alas exteriores", 10);
    chapa("Alas interiores", 12);
    m20.d = 20;
    m20.d0 = 22;
    m20.A = 314;
    m20.As = 245;
  }
  void chapa(const std::string& nombre, double t) {
    TChapa* c = dm->ListaCubrejuntas.Add(TChapa{});
    c->Nombre = nombre;
    c->t = t;
    c->ClaveAcero = "S 275t40";
  }
  // Fv: rounded to three digits, 0.6·fub·314/1.25/1000 -> fub 400: 60.3, 800: 121, 929: 140,
  // 1000: 151.
  std::unique_ptr<TNivel_TR> nivel(const std::string& nombre, double fub) {
    joints::FubTornillo = fub;
    auto n = std::make_unique<TNivel_TR>();
    n->Nombre = nombre;
    n->Tornillo = &m20;
    n->AlphaK1Perfil = 0.8;
    n->AlphaK1Cubrejuntas = 0.9;
    n->AlphaK1Interior = 0.7;
    n->BetaLj = 0.95;
    return n;
  }

  joints::TPerfil* perfil = nullptr;
  joints::TTornilloTR m20;
};

TEST_F(PruebaResistenciaNiveles, LaFilaDeAlmaTomaElMenorEntreCortanteDobleYAplastamientos) {
  // Web plates: 2·137.6·0.9·0.95 = 235.296; profile web: 19.6·tw·0.76.
  const struct {
    double fub, tw, esperado;
    const char* caso;
  } casos[] = {
      {800, 7.1, 105.7616, "aplastamiento en el alma del perfil"},
      {800, 20, 235.296, "aplastamiento en los cubrejuntas de alma"},
      {400, 20, 120.6, "tornillo débil: 2·Fv"},
  };
  for (const auto& c : casos) {
    perfil->Real[4] = c.tw;
    EXPECT_NEAR(nivel("TR alma", c.fub)->CalculaResistencia(), c.esperado, 1e-9) << c.caso;
  }
}

TEST_F(PruebaResistenciaNiveles, LaFilaDeAlasSumaLosDosCubrejuntasDeAla) {
  // Outer 172·0.9·0.95 = 147.06 plus inner 206.4·0.7·0.95 = 137.256: 284.316; profile flange
  // 19.6·tf·0.76.
  const struct {
    double fub, tf, esperado;
    const char* caso;
  } casos[] = {
      {800, 10.7, 159.3872, "aplastamiento en el ala del perfil"},
      {800, 30, 242, "2·Fv"},
      {1000, 30, 284.316, "suma de los cubrejuntas de ala"},
  };
  for (const auto& c : casos) {
    perfil->Real[5] = c.tf;
    EXPECT_NEAR(nivel("m80", c.fub)->CalculaResistencia(), c.esperado, 1e-9) << c.caso;
  }
}

TEST_F(PruebaResistenciaNiveles, ElEnsayoDeDuctilidadCuentaCadaCubrejuntasDeAlaDosVeces) {
  perfil->Real[4] = 7.1;
  perfil->Real[5] = 30;
  // Flange row: B = min(2·147.06, 2·137.256, 446.88) = 274.512. A summed B (284.316) would fail
  // 2·Fv = 280; plates counted once (137.256) would pass 242.
  EXPECT_FALSE(nivel("m80", 929)->FallaDuctilidad());
  EXPECT_TRUE(nivel("m80", 800)->FallaDuctilidad());
  // Web row: B = min(19.6·tw·0.76, 235.296).
  EXPECT_FALSE(nivel("TR alma", 800)->FallaDuctilidad());  // 242 against 105.7616
  perfil->Real[4] = 20;
  EXPECT_TRUE(nivel("TR alma", 400)->FallaDuctilidad());  // 120.6 against 235.296
}

TEST_F(PruebaResistenciaNiveles, LaDistribucionPorCompatibilidadExigeFilasDuctiles) {
  perfil->Real[4] = 20;
  perfil->Real[5] = 30;
  joints::TL_NivelesTR filas;
  EXPECT_TRUE(filas.ValidarDistribucionEsfuerzos(false)) << "lista vacía";

  // The rows keep the bolt steel of the last one built: 929 (both rows ductile).
  filas.Add(nivel("TR alma", 929));
  filas.Add(nivel("m80", 929));
  EXPECT_FALSE(filas.ValidarDistribucionEsfuerzos(false));
  joints::FubTornillo = 800;  // the flange row fails, the web row (242 against 235.296) passes
  EXPECT_TRUE(filas.ValidarDistribucionEsfuerzos(false));

  // Forced: no row is tested, not even one that could not be.
  filas.GetItem(0)->Tornillo = nullptr;
  EXPECT_FALSE(filas.ValidarDistribucionEsfuerzos(true));
}

TEST_F(PruebaResistenciaNiveles, UnaPiezaQueFaltaTerminaLaPeticionNombrandola) {
  perfil->Real[4] = 7.1;
  const auto mensaje = [](const TNivel_TR& n) -> std::string {
    try {
      n.CalculaResistencia();
    } catch (const ErrorPeticion& e) {
      return e.what();
    }
    return "sin error";
  };
  auto sin_tornillo = nivel("TR alma", 800);
  sin_tornillo->Tornillo = nullptr;
  EXPECT_EQ(mensaje(*sin_tornillo), "La fila de tornillos TR alma no tiene tornillo");
  EXPECT_THROW(sin_tornillo->FallaDuctilidad(), ErrorPeticion);

  vista.Combos[2] = "OTRO";
  EXPECT_EQ(mensaje(*nivel("TR alma", 800)), "No se encontró el perfil OTRO");
  vista.Combos[2] = "PERFIL";

  dm->ListaCubrejuntas.Clear();
  chapa("Alma", 8);
  chapa("Alas exteriores", 10);
  EXPECT_EQ(mensaje(*nivel("m80", 800)), "No se encontró la chapa Alas interiores");
  EXPECT_THROW(nivel("m80", 800)->FallaDuctilidad(), ErrorPeticion);
}

// Service section: part 1 (the profile) 0.2 x 0.2 m at z 0.2 to 0.4, part 2 the same at z 0 to 0.2,
// one linear law of E 2e8 kN/m². A 0.08 m², centroid zg 0.2, I = 0.2·0.4³/12; part 1's centroid
// 0.3, so N acts 0.1 below zg. The bolt's stress is N/A + (M + 0.1·N)(d − zg)/I.
class PruebaFuerzaElastica : public PruebaResistenciaNiveles {
 protected:
  void SetUp() override {
    PruebaResistenciaNiveles::SetUp();
    prueba_motor::ley_lineal(seccion.materiales.leyes[1], 2e8, 0.1);
    prueba_seccion::anade_rectangulo(seccion, 1, -0.1, 0.2, 0.2, 0.2);
    prueba_seccion::anade_rectangulo(seccion, 1, -0.1, 0.0, 0.2, 0.2);
  }
  static double navier(double M, double N, double d_mm, double As) {
    const double A = 0.08, I = 0.2 * 0.4 * 0.4 * 0.4 / 12, zg = 0.2, e = 0.1;
    return (N / A + (M + N * e) * (d_mm / 1000 - zg) / I) * As / 1e6;
  }
  TSeccion seccion;
};

TEST_F(PruebaFuerzaElastica, LaFuerzaDelTornilloSigueElPlanoDeDeformacion) {
  auto primera = nivel("m74", 800);
  primera->z = 50;
  auto segunda = nivel("m75", 800);
  segunda->z = 100;
  segunda->nz = 3;
  segunda->pz = 80;  // its bolt line lies at 100 + 2·80 = 260 mm
  const struct {
    double M, N;
  } cargas[] = {{100, 0}, {0, 100}, {-40, 250}, {60, -300}};
  for (const auto& c : cargas) {
    EXPECT_NEAR(primera->CalculaFuerzaElastica(seccion, c.M, c.N), navier(c.M, c.N, 50, 245),
                1e-4)
        << c.M << " " << c.N;
    EXPECT_NEAR(segunda->CalculaFuerzaElastica(seccion, c.M, c.N), navier(c.M, c.N, 260, 245),
                1e-4)
        << c.M << " " << c.N;
  }
  // By hand, M 100, N 0: κ = 100/(2e8·I) = 4.6875e-4, neutral axis at 0.2; the bolt at 50 mm
  // carries 2e8·4.6875e-4·(0.05 − 0.2)·245e-6 = -3.4453 kN.
  EXPECT_NEAR(primera->CalculaFuerzaElastica(seccion, 100, 0), -3.4453125, 1e-4);
  segunda->nz = 1;
  EXPECT_NEAR(segunda->CalculaFuerzaElastica(seccion, 100, 0), navier(100, 0, 100, 245), 1e-4);
}

TEST_F(PruebaFuerzaElastica, LasFilasDependenDelTipoDeUnion) {
  const struct {
    int tipo;
    const char *primera, *segunda, *ninguna;
  } casos[] = {
      {101, "m49", "m51", "m50"},
      {106, "m49", "m50", "m74"},
      {107, "m49", "m50", "m51"},
      {102, "m74", "m75", "m49"},
  };
  for (const auto& c : casos) {
    vista.Tipo = c.tipo;
    auto n = nivel(c.primera, 800);
    n->z = 350;
    n->nz = 2;
    n->pz = 70;
    EXPECT_NEAR(n->CalculaFuerzaElastica(seccion, 30, 0), navier(30, 0, 350, 245), 1e-4) << c.tipo;
    n->Nombre = c.segunda;
    EXPECT_NEAR(n->CalculaFuerzaElastica(seccion, 30, 0), navier(30, 0, 420, 245), 1e-4) << c.tipo;
    n->Nombre = c.ninguna;
    n->Tornillo = nullptr;  // a row that takes no force needs no bolt
    EXPECT_EQ(n->CalculaFuerzaElastica(seccion, 30, 0), 0.0) << c.tipo;
  }
}

}  // namespace
