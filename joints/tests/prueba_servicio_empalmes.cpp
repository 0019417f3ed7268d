// Service models of the splices (cover plates, cracked composite section) and the splices'
// bearing and service slip tables.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/tests/ayuda_uniones_resueltas.hpp"
#include "joints/textos_distancias.hpp"
#include "ui/servicios.hpp"

namespace {

using joints::TLnCompatibilidad;

// Lever arms (m) of the bolt lines of the HEB 300 splice with three web rows: flanges at
// ±(300 − 19)/2, web rows at 70 mm about the centroid and the three unused web lines below them.
constexpr double kZ[9] = {0, -0.1405, -0.07, 0, 0.07, 0.14, 0.21, 0.28, 0.1405};
constexpr double kCentinela = -12345;

}  // namespace

class PruebaServicioEmpalmes : public PruebaUnionResuelta {
 protected:
  // A matrix written by hand: the eight bolt lines with their bolts, z (web rows at 70 mm about
  // the centroid, `nz` of them) and the given solved forces, and for the composite splice ten slab
  // layers (upper part in 4, lower part in 6) of the slab record.
  void matriz(const std::vector<double>& F, bool losa = false, int nz = 3) {
    joints::MatrizCompatibilidad = std::make_unique<joints::TMat_Compatibilidad>();
    for (int k = 1; k <= 8; ++k) {
      TLnCompatibilidad l;
      l.Nombre = "TR(t)" + std::to_string(k);
      const bool alma = k >= 2 && k <= 7;
      l.z() = alma ? (-(nz - 1) / 2.0 + (k - 2)) * 0.07 : kZ[k];
      l.Slot[1] = alma ? (k == 2 || nz >= k - 1 ? 1 : 0) : 2;
      l.Fx() = F[static_cast<size_t>(k - 1)];
      l.FlongElastica() = l.FtransElastica() = kCentinela;
      joints::MatrizCompatibilidad->Add(std::move(l));
    }
    if (!losa) return;
    const auto& a = dm->ArmaduraPasiva;
    double arriba = -150 - a.h - a.h1;  // mm
    for (int j = 1; j <= 10; ++j) {
      const double e = j <= 4 ? a.h / 4 : a.h1 / 6;
      TLnCompatibilidad l;
      l.Nombre = "losa" + std::to_string(j);
      l.h() = e;
      l.b() = j <= 4 ? a.b : a.b1;
      l.z() = (arriba + e / 2) / 1000;
      arriba += e;
      joints::MatrizCompatibilidad->Add(std::move(l));
    }
  }
  void limpia_union() {
    dm->ListaNivelesTR.Clear();
    dm->ListaCubrejuntas.Clear();
    dm->ListaPerfiles.Clear();
    dm->SolicitacionesUnion.GammaMed = 1.4;
  }
  TLnCompatibilidad& linea(const std::string& nombre) {
    return *joints::MatrizCompatibilidad->BuscaLinea(nombre);
  }
  double elemento(const std::string& nombre) {
    const joints::TElemento* e = dm->ListaElementos.BuscaPorNombre(nombre);
    EXPECT_NE(e, nullptr) << nombre;
    return e != nullptr ? e->Valor : std::numeric_limits<double>::quiet_NaN();
  }
  std::vector<std::string> nombres_elementos() {
    std::vector<std::string> v;
    for (int i = 0; i < dm->ListaElementos.Count(); ++i)
      v.push_back(dm->ListaElementos.GetItem(i)->Nombre);
    return v;
  }
  // The composite splice on the hand matrix, with the slab and bars given and the design forces
  // taken as service forces (GammaMed 1).
  void compuesta(double NEd, double MEd, double b, double hs, double b1, double h1, double m,
                 double n, double c) {
    limpia_union();
    prepara_l00bc();
    auto& a = dm->ArmaduraPasiva;
    a.b = b, a.h = hs, a.b1 = b1, a.h1 = h1, a.m = m, a.n = n, a.z = c;
    solicitaciones(NEd, 0, MEd);
    dm->SolicitacionesUnion.GammaMed = 1;
    matriz({1, 1, 0, 1, 0, 0, 0, 1}, true);
  }
};

// The plain splice as its cover plates: HEB 300 (h 300, tf 19), outer plates 300 x 15, inner
// plates 124.75 x 12, web plates 200 x 10; NEser = 143, MEser = 85.7, VEser = 150/1.4.
TEST_F(PruebaServicioEmpalmes, CubrejuntasRepartenAxilYMomentoPorAreasEInercias) {
  prepara_l00b();
  matriz({1, 1, 0, 1, 0, 0, 0, 1});  // the web line at z = 0 carries nothing
  dm->FB_Solicitaciones->Append();
  dm->FB_Solicitaciones->Fields[0].SetAsString("viejo");
  dm->FB_Solicitaciones->Post();
  dm->ModeloServicioEmpalme();

  EXPECT_EQ(nombres_elementos(),
            (std::vector<std::string>{"A_Alas", "A_Alma", "A_Total", "I_Alas", "I_Alma", "I_Total",
                                      "Nser_Alas", "Nser_Alma", "Myser_Alas", "Myser_Alma",
                                      "A_TR_Alas", "I_TR_Alas", "A_TR_Alma", "I_TR_Alma"}));
  EXPECT_DOUBLE_EQ(elemento("A_Alas"), 2 * (300 * 15 + 2 * 124.75 * 12));  // 14988
  EXPECT_DOUBLE_EQ(elemento("A_Alma"), 4000);
  EXPECT_DOUBLE_EQ(elemento("A_Total"), 18988);
  // 2·[300·15³/12 + 4500·157.5² + 2·(124.75·12³/12 + 1497·125²)]
  EXPECT_NEAR(elemento("I_Alas"), 317059356, 1e-3);
  const double I_alma = 10 * 200.0 * 200 * 200 / 6;
  EXPECT_NEAR(elemento("I_Alma"), I_alma, 1e-6);
  const double I_total = 317059356 + I_alma;
  EXPECT_NEAR(elemento("Nser_Alas"), 143.0 * 14988 / 18988, 1e-9);
  EXPECT_NEAR(elemento("Nser_Alma"), 143.0 * 4000 / 18988, 1e-9);
  EXPECT_NEAR(elemento("Myser_Alas"), 85.7 * 317059356 / I_total, 1e-9);
  const double M_alma = 85.7 * I_alma / I_total;
  EXPECT_NEAR(elemento("Myser_Alma"), M_alma, 1e-9);
  // Flange bolts 2·2·2 of 245 mm² at 0.1405 m: W(1960·0.1405²·100) = W(3869.09).
  EXPECT_DOUBLE_EQ(elemento("A_TR_Alas"), 1960);
  EXPECT_DOUBLE_EQ(elemento("I_TR_Alas"), 3869);
  // Web bolts 2·3 of 245; only the loaded lines at ±0.07 count: W(1470·0.0098/3·100) = W(480.2).
  EXPECT_DOUBLE_EQ(elemento("A_TR_Alma"), 1470);
  EXPECT_DOUBLE_EQ(elemento("I_TR_Alma"), 480);

  const double N_alma = 143.0 * 4000 / 18988, N_alas = 143.0 * 14988 / 18988;
  const double M_alas = 85.7 * 317059356 / I_total;
  for (int k = 2; k <= 7; ++k) {
    const TLnCompatibilidad& l = linea("TR(t)" + std::to_string(k));
    EXPECT_NEAR(l.FlongElastica(), N_alma * 245 / 1470 + M_alma / 480e-8 * kZ[k] * 245 / 1e6, 1e-9)
        << k;
    EXPECT_NEAR(l.FtransElastica(), 150 / 1.4 / 6, 1e-12) << k;  // VEser / (nz·nx)
  }
  for (int k : {1, 8}) {
    const TLnCompatibilidad& l = linea("TR(t)" + std::to_string(k));
    EXPECT_NEAR(l.FlongElastica(), N_alas * 245 / 1960 + M_alas / 3869e-8 * kZ[k] * 245 / 1e6,
                1e-9);
    EXPECT_EQ(l.FtransElastica(), kCentinela);  // the flange lines keep their shear
  }
  EXPECT_DOUBLE_EQ(joints::GammaMedUnion, 1.4);
  EXPECT_EQ(dm->FB_Solicitaciones->RecordCount(), 0);
}

// A web with one bolt per column takes no moment: its lines get the axial share only, even
// though their bolt-group inertia is nil.
TEST_F(PruebaServicioEmpalmes, AlmaDeUnaFilaSoloRecibeAxil) {
  prepara_l00b();
  dm->ListaNivelesTR.BuscaPorNombre(app::MensajesUniones[79])->nz = 1;
  matriz({1, 1, 0, 0, 0, 0, 0, 1}, false, 1);
  dm->ModeloServicioEmpalme();
  EXPECT_EQ(elemento("I_Alma"), 0);
  EXPECT_EQ(elemento("Myser_Alma"), 0);
  EXPECT_EQ(elemento("I_Total"), elemento("I_Alas"));
  EXPECT_EQ(elemento("I_TR_Alma"), 0);
  const double axil = elemento("Nser_Alma") * 245 / (2 * 1 * 245);
  for (int k = 2; k <= 7; ++k) {
    EXPECT_DOUBLE_EQ(linea("TR(t)" + std::to_string(k)).FlongElastica(), axil) << k;
    EXPECT_DOUBLE_EQ(linea("TR(t)" + std::to_string(k)).FtransElastica(), 150 / 1.4 / 2) << k;
  }

  // In the composite section the web plates keep their inertia: the single row on the centroid
  // and the lines without bolts take the axial share, and nothing is undefined.
  compuesta(0, 100, 2000, 250, 300, 60, 7, 0, 30);
  dm->ListaNivelesTR.BuscaPorNombre(app::MensajesUniones[79])->nz = 1;
  matriz({1, 1, 0, 0, 0, 0, 0, 1}, true, 1);
  ASSERT_NO_THROW(dm->ModeloServicioEmpalme());
  EXPECT_GT(elemento("I_Alma"), 0);
  EXPECT_EQ(elemento("I_TR_Alma"), 0);
  const double N_alma = elemento("N=N·A/Atot_Alma") + elemento("M·S/Itot_Alma");
  for (int k = 2; k <= 7; ++k)
    EXPECT_DOUBLE_EQ(linea("TR(t)" + std::to_string(k)).FlongElastica(), N_alma / 2) << k;
}

// The cracked composite section on N = 0, where the neutral axis is the centroid of the section
// it leaves in compression. Steel plates 18988 mm² about z = 0; the slab top at −150 − hs − h1.
TEST_F(PruebaServicioEmpalmes, SeccionFisurada) {
  struct Caso {
    const char* nombre;
    double MEd, b, hs, b1, h1, m, n;
    double A_Losa, A_Losa1, A_Armadura, LN;
  };
  // Neutral axis in the upper slab part (sagging, no bars): the block depth d solves
  // w·d²/2 + A·d − A·460 = 0 with w = 2000/7 and A = 18988.
  const double w = 2000.0 / 7, A = 18988;
  const double d = (-A + std::sqrt(A * A + 2 * w * 460 * A)) / w;
  // Below the slab (b 300 x 100 and 200 x 50, m 10: 3000 mm² at −250, 1000 at −175), the bars
  // (4 Ø16 = 804 mm² at −180) above the neutral axis count only when entered negative; hogging
  // leaves the slab out and counts them.
  const std::vector<Caso> casos = {
      {"neutra en la losa", 100, 2000, 250, 300, 60, 7, 0, w * d, 0, 0, -460 + d},
      {"neutra bajo la losa", 100, 300, 100, 200, 50, 10, 4, 3000, 1000, 0,
       -925000.0 / (A + 4000)},
      {"barras negativas", 100, 300, 100, 200, 50, 10, -4, 3000, 1000, 804,
       (-925000.0 - 804 * 180) / (A + 4804)},
      {"flexión negativa", -100, 300, 100, 200, 50, 10, 4, 0, 0, 804, -804.0 * 180 / (A + 804)},
      // Centroid and neutral axis stay at z = 0.
      {"flexión negativa sin barras", -100, 300, 100, 200, 50, 10, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    compuesta(0, c.MEd, c.b, c.hs, c.b1, c.h1, c.m, c.n, 30);
    dm->ModeloServicioEmpalme();
    EXPECT_NEAR(elemento("A_Losa"), c.A_Losa, 1e-3);
    EXPECT_NEAR(elemento("A_Losa1"), c.A_Losa1, 1e-3);
    EXPECT_NEAR(elemento("A_Armadura"), c.A_Armadura, 1e-9);
    EXPECT_NEAR(elemento("LN"), c.LN, 1e-4);
    EXPECT_NEAR(elemento("CDG"), c.LN, 1e-4);
    EXPECT_NEAR(joints::ZLimiteLosa, c.LN / 1000, 1e-7);
    EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  }
}

// Element names and order, the split of the forces to the bolt lines, and the slab layers:
// linear from the top fibre to the neutral axis, nothing below it.
TEST_F(PruebaServicioEmpalmes, SeccionFisuradaLineasYCapasDeLosa) {
  compuesta(0, 100, 2000, 250, 300, 60, 7, 0, 30);
  dm->ModeloServicioEmpalme();

  std::vector<std::string> esperados = {
      "z_Armadura",   "b/m_Losa",      "zs_Losa",      "zi_Losa",       "b/m_Losa1",
      "zs_Losa1",     "zi_Losa1",      "A_Alas",       "A_Alma",        "A_Total",
      "CDG",          "LN",            "Myser-Nser",   "tOc_Armadura",  "A_Armadura",
      "S_Armadura",   "tOc_Losa",      "A_Losa",       "z_Losa",        "S_Losa",
      "Ipre_Losa",    "tOc_Losa1",     "A_Losa1",      "z_Losa1",       "S_Losa1",
      "Ipre_Losa1",   "A_Total_Losa",  "S_Total_Losa", "Aprox_CDG",     "I_Armadura",
      "I_Losa",       "I_Losa1",       "I_Total_Losa", "I_Alas",        "I_Alma",
      "I_Total",      "Aprox_I_Total", "Aprox_LN",     "Aprox_A",       "SCDG_Alas",
      "SCDG_Alma"};
  for (const char* s : {"_Alas", "_Alma", "_Total"})
    for (const char* v : {"A/Atot", "I/Itot", "N=N·A/Atot", "M·S/Itot", "M=N·S/Atot", "M·I/Itot"})
      esperados.push_back(std::string(v) + s);
  for (const char* v : {"A_TR_Alas", "I_TR_Alas", "A_TR_Alma", "I_TR_Alma"}) esperados.push_back(v);
  EXPECT_EQ(nombres_elementos(), esperados);

  // The flange plates about the section's centroid G: own moment plus A·G².
  const double G = elemento("Aprox_CDG");
  EXPECT_NEAR(elemento("I_Alas"), 317059356 + 14988 * G * G, 1e-3);
  EXPECT_NEAR(elemento("I_Alma"), 10 * 200.0 * 200 * 200 / 6 + 4000 * G * G, 1e-3);

  // Top flange line from the flange shares.
  const double M = elemento("Myser-Nser"), Nf = elemento("N=N·A/Atot_Alas") +
                                                  elemento("M·S/Itot_Alas");
  const double Mf = G * Nf / 1000 + elemento("M=N·S/Atot_Alas") + elemento("M·I/Itot_Alas");
  EXPECT_DOUBLE_EQ(M, 100);
  EXPECT_NEAR(linea("TR(t)1").FlongElastica(),
              Nf * 245 / 1960 + Mf / (elemento("I_TR_Alas") / 1e8) * kZ[1] * 245 / 1e6, 1e-9);

  // Layers: 4 x 62.5 mm from −460 mm, then 6 x 10 mm from −210 mm; neutral axis at −269.4 mm.
  const double zN = elemento("LN") / 1000, zT = -0.46;
  ASSERT_GT(zN, -0.2725);
  ASSERT_LT(zN, -0.21);
  EXPECT_DOUBLE_EQ(joints::ZFibraSuperiorLosa, zT);
  const double s = (-460 - G) / 1000 * (M / (elemento("Aprox_I_Total") / 1e8)) / 1000 / 7;
  EXPECT_GT(joints::TensionLosaSuperior, 0);
  EXPECT_NEAR(joints::TensionLosaSuperior, -s, 1e-12);
  const TLnCompatibilidad& l1 = linea("losa1");
  EXPECT_NEAR(l1.z1(), zT, 1e-12);
  EXPECT_NEAR(l1.Sigma1(), joints::TensionLosaSuperior, 1e-9);
  EXPECT_NEAR(l1.Sigma2(), (-0.3975 - zN) / (zT - zN) * -s, 1e-9);
  const TLnCompatibilidad& l4 = linea("losa4");  // straddles the neutral axis
  EXPECT_NEAR(l4.z1(), -0.2725, 1e-12);
  EXPECT_DOUBLE_EQ(l4.z2(), zN);
  EXPECT_EQ(l4.Sigma2(), 0);
  for (int j = 5; j <= 10; ++j) {
    const TLnCompatibilidad& l = linea("losa" + std::to_string(j));
    EXPECT_DOUBLE_EQ(l.z1(), zN) << j;
    EXPECT_DOUBLE_EQ(l.z2(), zN) << j;
    EXPECT_EQ(l.Sigma1(), 0) << j;
    EXPECT_EQ(l.Sigma2(), 0) << j;
  }
}

// A section whose iteration does not settle (hogging under a large compression): the user is told,
// and the last pass's forces are written and used, all of them numbers.
TEST_F(PruebaServicioEmpalmes, SeccionQueNoConvergeLoAvisa) {
  compuesta(-2700, -23, 2000, 250, 300, 60, 7, 0, 30);
  dm->ModeloServicioEmpalme();
  ASSERT_EQ(ui::servicios_registrados().avisos().size(), 1u);
  EXPECT_NE(ui::servicios_registrados().avisos()[0].find("no converge"), std::string::npos);
  for (int k = 1; k <= 8; ++k)
    EXPECT_TRUE(std::isfinite(linea("TR(t)" + std::to_string(k)).FlongElastica()));

  // The slip table recomputes the section: on the elastic distribution the calculation has
  // already said so; on the compatibility distribution it says it itself.
  joints::DistribucionPorCompatibilidad = false;
  dm->ResultadosServicioEmpalme();
  EXPECT_EQ(ui::servicios_registrados().avisos().size(), 1u);
  EXPECT_EQ(dm->FB_Solicitaciones->RecordCount(), 4);
  joints::DistribucionPorCompatibilidad = true;
  dm->ResultadosServicioEmpalme();
  EXPECT_EQ(ui::servicios_registrados().avisos().size(), 2u);
}

// A nil quotient ends the request with its message and writes nothing: no element, line, global
// or table changes.
TEST_F(PruebaServicioEmpalmes, DatosNulosTerminanSinEscribirNada) {
  struct Caso {
    const char* nombre;
    std::function<void()> estropea;
    bool modelo;  // the service model (else the result tables)
  };
  const std::vector<Caso> casos = {
      {"alma sin líneas cargadas",
       [this] { matriz({1, 0, 0, 0, 0, 0, 0, 1}); }, true},
      {"sin cubrejuntas",
       [this] {
         for (int i = 0; i < dm->ListaCubrejuntas.Count(); ++i)
           dm->ListaCubrejuntas.GetItem(i)->t = 0;
       },
       true},
      {"sin columnas de tornillos",
       [this] {
         dm->ListaNivelesTR.BuscaPorNombre(app::MensajesUniones[80])->nx = 0;
       },
       true},
      {"GammaMed nulo", [this] { dm->SolicitacionesUnion.GammaMed = 0; },
       false},
      {"coeficiente de rozamiento nulo",
       [this] { dm->ListaCubrejuntas.BuscaPorNombre("Alma")->mu = 0; },
       false},
      {"unión larga sin comprobar",
       [this] {
         dm->ListaNivelesTR.BuscaPorNombre(app::MensajesUniones[80])->BetaLj = 0;
       },
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    limpia_union();
    prepara_l00b();
    matriz({1, 1, 1, 1, 0, 0, 0, 1});
    dm->ListaElementos.Clear();
    dm->ListaElementos.Add(joints::TElemento{"previo", 1});
    joints::GammaMedUnion = 7;
    for (ui::DataSet* t : {dm->FB_Aplastamiento, dm->FB_Solicitaciones}) {
      dm->CargaTablaVacia(*t);
      t->Append();
      t->Fields[0].SetAsString("previo");
      t->Post();
    }
    c.estropea();
    if (c.modelo)
      EXPECT_THROW(dm->ModeloServicioEmpalme(), ErrorPeticion);
    else
      EXPECT_THROW(dm->ResultadosServicioEmpalme(), ErrorPeticion);
    EXPECT_LE(dm->ListaElementos.Count(), 1);
    for (int k = 1; k <= 8; ++k)
      EXPECT_EQ(linea("TR(t)" + std::to_string(k)).FlongElastica(), kCentinela);
    EXPECT_EQ(joints::GammaMedUnion, 7);
    EXPECT_EQ(columna(*dm->FB_Aplastamiento, "Descripcion"), std::vector<std::string>{"previo"});
    EXPECT_EQ(columna(*dm->FB_Solicitaciones, "Descripcion"), std::vector<std::string>{"previo"});
  }
}

// Bearing and slip of the solved plain splice: every loaded line, web lines first.
TEST_F(PruebaServicioEmpalmes, AplastamientoYDeslizamientoDelEmpalme) {
  prepara_l00b();
  resuelve();
  dm->ResultadosServicioEmpalme();

  const std::string clave = dm->ObtenClaveAceroPerfil();
  std::vector<std::string> etiquetas;
  std::vector<int> cargadas;
  for (int k : {2, 3, 4, 5, 6, 7, 1, 8})
    if (L("TR(t)" + std::to_string(k)).Fx() != 0) {
      cargadas.push_back(k);
      etiquetas.push_back(k <= 7 && k >= 2 ? "TR alma " + std::to_string(k - 1)
                                           : std::string("TR alas ") + (k == 1 ? "1" : "2"));
    }
  ASSERT_GE(cargadas.size(), 4u);
  EXPECT_EQ(columna(*dm->FB_Aplastamiento, "Descripcion"), etiquetas);
  EXPECT_EQ(columna(*dm->FB_Solicitaciones, "Descripcion"), etiquetas);

  // Bearing on the profile: web tw 11, flanges tf 19; factors 1.
  ui::DataSet& a = *dm->FB_Aplastamiento;
  a.First();
  for (int k : cargadas) {
    const double t = k >= 2 && k <= 7 ? 11 : 19;
    const double Fb = m20->CalculaResAplastamiento(clave, t);
    const double F = L("TR(t)" + std::to_string(k)).Fx();
    EXPECT_EQ(a.FieldByName("Fb,Rd,max").AsString(), joints::texto_resultado(Fb));
    EXPECT_EQ(a.FieldByName("Fb,Rd").AsString(), joints::texto_resultado(Fb));
    EXPECT_EQ(a.FieldByName("FV,Ed").AsString(), joints::texto_resultado(F));
    const double r = redondea_decimales(2, F / Fb);
    EXPECT_EQ(a.FieldByName("FV,Ed/Fb,Rd ").AsString(), joints::texto_resultado(r));
    EXPECT_EQ(a.FieldByName("Resultado").AsString(), joints::ResultadoValido(r));
    a.Next();
  }

  // Slip: Fp,C·mu/GammaM3,ser = 137·0.3/1.1 = 37.36, to three digits 37.4, shown "37.40".
  EXPECT_EQ(nombres_elementos(),
            (std::vector<std::string>{"A_Alas", "A_Alma", "A_Total", "I_Alas", "I_Alma", "I_Total",
                                      "Nser_Alas", "Nser_Alma", "Myser_Alas", "Myser_Alma",
                                      "A_TR_Alas", "I_TR_Alas", "n_TR_Alas", "n_TR_Alma",
                                      "A_TR_Alma", "I_TR_Alma"}));
  EXPECT_EQ(elemento("n_TR_Alas"), 4);
  EXPECT_EQ(elemento("n_TR_Alma"), 2);
  ui::DataSet& s = *dm->FB_Solicitaciones;
  s.First();
  for (int k : cargadas) {
    const TLnCompatibilidad& l = L("TR(t)" + std::to_string(k));
    const bool alma = k >= 2 && k <= 7;
    const double V = alma ? 150 / 1.4 / 6 : 0;
    if (alma) {
      EXPECT_NEAR(l.FtransElastica(), V, 1e-12);
    }
    const double F = std::hypot(l.FlongElastica(), V);
    EXPECT_EQ(s.FieldByName(" As [mm2]").AsString(), "245.00");
    EXPECT_EQ(s.FieldByName("z").AsString(), joints::texto_fijo2(l.z()));
    EXPECT_EQ(s.FieldByName("Fp,C").AsString(), "37.40");
    EXPECT_EQ(s.FieldByName("Fx,ser").AsString(), joints::texto_fijo2(alma ? F : l.FlongElastica()));
    const double r = (alma ? F : l.FlongElastica()) / 37.4;
    EXPECT_EQ(s.FieldByName("Fx,ser/(Fp,C/GammaM3,ser)").AsString(), joints::texto_fijo2(r));
    EXPECT_EQ(s.FieldByName("Resultado").AsString(), joints::ResultadoValido(std::fabs(r)));
    s.Next();
  }
}

// The composite splice: the cracked section recomputed with the bolt counts, every slip cell with
// two decimals; a factor alpha_b·k1/2.5 of 0 on any row is the solver's tolerance and fails.
TEST_F(PruebaServicioEmpalmes, EmpalmeMixtoYFactorNuloEnTodasLasFilas) {
  prepara_l00bc();
  resuelve();
  for (int n : {79, 80}) dm->ListaNivelesTR.BuscaPorNombre(app::MensajesUniones[n])->AlphaK1Perfil = 0;
  dm->ResultadosServicioEmpalme();

  const std::vector<std::string> nombres = nombres_elementos();
  ASSERT_EQ(nombres.size(), 41u + 18 + 6);
  EXPECT_EQ(nombres.front(), "z_Armadura");
  EXPECT_EQ(std::vector<std::string>(nombres.end() - 6, nombres.end()),
            (std::vector<std::string>{"A_TR_Alas", "I_TR_Alas", "n_TR_Alas", "n_TR_Alma",
                                      "A_TR_Alma", "I_TR_Alma"}));
  EXPECT_DOUBLE_EQ(joints::GammaMedUnion, 1.4);

  ASSERT_GT(dm->FB_Aplastamiento->RecordCount(), 0);
  for (const std::string& f : columna(*dm->FB_Aplastamiento, "a·k1/2.5")) EXPECT_EQ(f, "0");
  for (const std::string& r : columna(*dm->FB_Aplastamiento, "Resultado"))
    EXPECT_EQ(r, joints::TextoNoValido);

  const std::regex dos_decimales(R"(-?\d+\.\d\d)");
  ASSERT_GT(dm->FB_Solicitaciones->RecordCount(), 0);
  for (const char* campo : {" As [mm2]", "z", "Fx,ser", "Fp,C", "Fx,ser/(Fp,C/GammaM3,ser)"})
    for (const std::string& v : columna(*dm->FB_Solicitaciones, campo))
      EXPECT_TRUE(std::regex_match(v, dos_decimales)) << campo << " " << v;
}

// A splice tag with no service model fills the bearing table only.
TEST_F(PruebaServicioEmpalmes, OtroEmpalmeSoloAplastamiento) {
  prepara_l00b();
  resuelve();
  dm->FB_Solicitaciones->Append();
  dm->FB_Solicitaciones->Fields[0].SetAsString("previo");
  dm->FB_Solicitaciones->Post();
  dm->ListaElementos.Add(joints::TElemento{"previo", 1});
  vista.Tipo = 205;
  dm->ResultadosServicioEmpalme();
  EXPECT_GT(dm->FB_Aplastamiento->RecordCount(), 0);
  EXPECT_EQ(dm->ListaElementos.Count(), 0);
  EXPECT_EQ(columna(*dm->FB_Solicitaciones, "Descripcion"), std::vector<std::string>{"previo"});
}

// Through the joint calculation: a first run on the compatibility distribution, then the elastic
// one, whose bolt-line forces come from the service model (twice the service tension times
// GammaMed) and whose slab layers keep the stresses of the cracked section.
TEST_F(PruebaServicioEmpalmes, CalculoElasticoUsaElModeloDeServicio) {
  for (int tipo : {joints::kUnionL00B, joints::kUnionL00BC}) {
    SCOPED_TRACE(tipo);
    limpia_union();
    if (tipo == joints::kUnionL00B)
      prepara_l00b();
    else
      prepara_l00bc();
    joints::DistribucionPorCompatibilidad = true;
    dm->CalculaUnion();
    ASSERT_TRUE(joints::CompatibilidadResuelta);
    joints::DistribucionPorCompatibilidad = false;
    dm->CalculaUnion();
    ASSERT_TRUE(joints::CompatibilidadResuelta);
    EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
    EXPECT_NE(dm->ListaElementos.BuscaPorNombre("n_TR_Alma"), nullptr);
    EXPECT_GT(dm->FB_Solicitaciones->RecordCount(), 0);
    for (int k = 1; k <= 8; ++k) {
      const TLnCompatibilidad& l = L("TR(t)" + std::to_string(k));
      if (l.Fx() == 0) continue;
      EXPECT_NEAR(l.Flong(), 2 * 1.4 * l.FlongElastica(), 1e-9) << k;
      if (k >= 2 && k <= 7) {
        EXPECT_NEAR(l.Ftrans(), 2 * 1.4 * 150 / 1.4 / 6, 1e-9) << k;
      }
    }
    if (tipo == joints::kUnionL00BC) {
      EXPECT_GT(joints::TensionLosaSuperior, 0);
      EXPECT_NEAR(L("losa1").Sigma1(), joints::TensionLosaSuperior, 1e-9);
    }
  }
}
