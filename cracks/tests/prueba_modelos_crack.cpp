// The crack models of a test record: the section mechanics worked by hand (cracked neutral axis
// from the equilibrium of first moments, transformed gross section, stress at first cracking), the
// EN 1992-1-1 effective area, spacing and width against the code's own expressions, and every other
// model against its formula evaluated independently of the code under test (values below were
// worked out separately, to full precision). Lengths mm, stresses MPa.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "cracks/modelos_crack.hpp"

namespace cracks {
namespace {


// Relative comparison for values of any size.
void espera_cerca(double esperado, double valor, const std::string& que) {
  EXPECT_NEAR(valor, esperado, 1e-9 * std::max(1.0, std::fabs(esperado))) << que;
}

// Rectangle 200 x 300 in flexure, 3 ribbed bars of 16 in one row, covers 32 (bottom) and 30 (side),
// d = 260; fcm = 27 so that m = 20/3 exactly.
TEnsayoCrack flexion_rectangular() {
  TEnsayoCrack e;
  e.TipoSeccion = 'R';
  e.TipoEnsayo = 'F';
  e.b = 200;
  e.h = 300;
  e.d = 260;
  e.cInf = 32;
  e.cLat = 30;
  e.fi = 16;
  e.nBarras = 3;
  e.nCapas = 1;
  e.nBarrasCapa = 3;
  e.fcm = 27;
  e.fct = 2.5;
  e.LineaAdherencia = "Tipo: C";
  return e;
}

TEnsayoCrack flexion_rectangular_lisa() {
  TEnsayoCrack e = flexion_rectangular();
  e.TipoSeccion = 'r';
  e.TipoEnsayo = 'f';
  e.LineaAdherencia = "Tipo: l";
  return e;
}

// Tension prism 150 x 400, 4 ribbed bars of 12 in two layers of 2, covers 30.
TEnsayoCrack traccion_dos_por_fila() {
  TEnsayoCrack e;
  e.TipoSeccion = 'R';
  e.TipoEnsayo = 'T';
  e.b = 150;
  e.h = 400;
  e.d = 200;
  e.cInf = 30;
  e.cLat = 30;
  e.fi = 12;
  e.nBarras = 4;
  e.nCapas = 2;
  e.nBarrasCapa = 2;
  e.fcm = 40;
  e.fct = 3.0;
  e.LineaAdherencia = "Tipo: C";
  return e;
}

// Tension prism 150 x 150 with one central plain bar of 8.
TEnsayoCrack traccion_una_barra() {
  TEnsayoCrack e;
  e.TipoSeccion = 'R';
  e.TipoEnsayo = 't';
  e.b = 150;
  e.h = 150;
  e.d = 75;
  e.cInf = 71;
  e.cLat = 71;
  e.fi = 8;
  e.nBarras = 1;
  e.nCapas = 1;
  e.nBarrasCapa = 1;
  e.fcm = 30;
  e.fct = 2.9;
  e.LineaAdherencia = "Tipo: L";
  return e;
}

// T beam: flange 600 x 60, web 200, h = 400, d = 350, 4 bars of 25 in the web; fcm = 27.
TEnsayoCrack flexion_t() {
  TEnsayoCrack e;
  e.TipoSeccion = 'T';
  e.TipoEnsayo = 'F';
  e.b = 600;
  e.hf = 60;
  e.bw = 200;
  e.h = 400;
  e.d = 350;
  e.cInf = 37.5;
  e.cLat = 37.5;
  e.fi = 25;
  e.nBarras = 4;
  e.nCapas = 1;
  e.nBarrasCapa = 4;
  e.fcm = 27;
  e.fct = 2.5;
  e.LineaAdherencia = "Tipo: C";
  return e;
}

TEST(SeccionFisurada, RectangularInFlexureMatchesTheHandWorking) {
  const TEnsayoCrack e = flexion_rectangular();
  const double m = 20.0 / 3.0;
  const double As = 3 * std::numbers::pi * 16 * 16 / 4;
  espera_cerca(As, AreaAcero(e), "As");
  espera_cerca(m, CoeficienteEquivalencia(e), "m");

  // Cracked section: b x^2 / 2 = m As (d - x).
  const double x = ProfundidadFibraNeutra(e);
  espera_cerca(84.10263268652152, x, "x");
  espera_cerca(200 * x * x / 2, m * As * (260 - x), "equilibrio");
  espera_cerca(200 * x * x * x / 3 + m * As * (260 - x) * (260 - x), InerciaFisurada(e), "Icr");

  // Transformed gross section: steel by m about the centroid, by m - 1 in the area.
  const double yg = (200 * 300 * 150 + m * As * 260) / (200 * 300 + m * As);
  espera_cerca(yg, CentroGravedad(e), "yg");
  espera_cerca(200 * 300 + (m - 1) * As, AreaHomogeneizada(e), "Ah");
  const double Ih = 200 * std::pow(300, 3) / 12 + 200 * 300 * std::pow(150 - yg, 2) +
                    m * As * std::pow(260 - yg, 2);
  espera_cerca(Ih, InerciaBruta(e), "Ih");
  espera_cerca(0.5 * 200 * (300 - yg), AreaTraccion(e), "Act");

  // First cracking: M_cr = fct Ih / (h - yg), steel stress m M_cr (d - x) / Icr.
  const double Mcr = 2.5 * Ih / (300 - yg);
  espera_cerca(m * Mcr * (260 - x) / InerciaFisurada(e), TensionFisuracion(e), "sigma_sr");
  espera_cerca(61.88498390638366, TensionFisuracion(e), "sigma_sr valor");
  // The factor scales fct, and fcm in the cracked second moment.
  espera_cerca(80.36363424137018, TensionFisuracion(e, 1.3), "sigma_sr(1.3)");
}

TEST(SeccionFisurada, TSectionWhoseNeutralAxisLeavesTheFlange) {
  const TEnsayoCrack e = flexion_t();
  const double m = 20.0 / 3.0;
  const double As = 4 * std::numbers::pi * 25 * 25 / 4;
  const double x = ProfundidadFibraNeutra(e);
  ASSERT_GT(x, e.hf);
  espera_cerca(110.19612139504007, x, "x");
  // Flange plus the compressed part of the web against the steel.
  espera_cerca(600 * 60 * (x - 30) + 200 * (x - 60) * (x - 60) / 2, m * As * (350 - x), "equil");
  espera_cerca(1003513296.3760383, InerciaFisurada(e), "Icr");
  espera_cerca(181.92411696293507, CentroGravedad(e), "yg");
  espera_cerca(600 * 60 + 340 * 200 + (m - 1) * As, AreaHomogeneizada(e), "Ah");
  espera_cerca(2023733288.4972298, InerciaBruta(e), "Ih");
  espera_cerca(0.5 * 200 * (400 - CentroGravedad(e)), AreaTraccion(e), "Act (web)");
  espera_cerca(36.95961659195266, TensionFisuracion(e), "sigma_sr");

  // A shallow axis stays in the flange and is the rectangle's.
  TEnsayoCrack ancha = e;
  ancha.hf = 150;
  const double xr = ProfundidadFibraNeutra(ancha);
  espera_cerca(600 * xr * xr / 2, m * As * (350 - xr), "eje en el ala");
  espera_cerca(600 * std::pow(xr, 3) / 3 + m * As * std::pow(350 - xr, 2), InerciaFisurada(ancha),
               "Icr en el ala");
}

TEST(SeccionFisurada, TensionMemberCracksAtFctOverTheTransformedArea) {
  const TEnsayoCrack e = traccion_dos_por_fila();
  const double As = 4 * std::numbers::pi * 36;
  const double m = 20 / std::cbrt(40.0);
  espera_cerca(150 * 400 + (m - 1) * As, AreaHomogeneizada(e), "Ah");
  espera_cerca(3.0 * (150 * 400 + (m - 1) * As) / As, TensionFisuracion(e), "sigma_sr");
  espera_cerca(1.3 * TensionFisuracion(e), TensionFisuracion(e, 1.3), "sigma_sr(1.3)");
  espera_cerca(150 * 400, AreaTraccion(e), "Act");
}

// Effective areas, ratios and distances of four members against their rules evaluated apart.
TEST(AreasEficaces, EachRuleOnFlexureTensionAndTSections) {
  struct Caso {
    const char* nombre;
    TEnsayoCrack e;
    double area_ec2, area_mc78, bigaj, eckfeldt, kb, dfrosch, acr;
  };
  const Caso casos[] = {
      {"rectangular flexion", flexion_rectangular(), 14393.157820898565, 30000.0,
       0.040741635912087404, 0.16162988115449917, 3.082207001484488, 55.17245689653489,
       43.86342439892262},
      // Several bars per row in tension: (h - 2 cInf - fi)/2 = 164 governs d* and acr.
      {"traccion dos por fila", traccion_dos_por_fila(), 60000.0, 36000.0, 0.007887612018203207,
       0.05555555555555555, 2.45, 164.0, 164.0},
      // One bar per row in tension: the 15 fi limit (120 < 150) of the EN area.
      {"traccion una barra", traccion_una_barra(), 18000.0, 16384.0, 0.002266614206235682,
       0.0028444444444444446, 2.45, 106.06601717798213, 100.40916292848975},
      {"seccion T", flexion_t(), 19320.258573663996, 40000.0, 0.03334032360748389, 0.225,
       2.8284271247461903, 70.71067811865476, 53.033008588991066},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const double As = AreaAcero(c.e);
    const CuantiaEficaz ec2 = CuantiaEficazEC2(c.e);
    espera_cerca(c.area_ec2, ec2.area, "A_c,eff");
    espera_cerca(As / c.area_ec2, ec2.cuantia, "rho_eff");
    const CuantiaEficaz mc78 = CuantiaEficazMC78(c.e);
    espera_cerca(c.area_mc78, mc78.area, "A_78");
    espera_cerca(As / c.area_mc78, mc78.cuantia, "rho_78");
    espera_cerca(c.bigaj, CuantiaEficazBigaj(c.e), "Bigaj");
    espera_cerca(c.eckfeldt, CuantiaEficazEckfeldt(c.e), "Eckfeldt");
    espera_cerca(c.kb, KbLim(c.e), "kb,lim");
    espera_cerca(c.dfrosch, DistanciaFrosch(c.e), "d*");
    espera_cerca(c.acr, DistanciaAcr(c.e), "acr");
  }
  // The same prism in flexure does not take the tension alternative.
  TEnsayoCrack f = traccion_dos_por_fila();
  f.TipoEnsayo = 'F';
  EXPECT_LT(DistanciaFrosch(f), 164.0);
  EXPECT_LT(DistanciaAcr(f), 164.0);
}

TEST(En1992, EffectiveDepthIsTheSmallestOfTheLimits) {
  // h_c,ef = min(2.5 (h - d), (h - x)/3, h/2).
  TEnsayoCrack e = flexion_rectangular();  // (h - x)/3 = 71.97 < 2.5 * 40
  const double x = ProfundidadFibraNeutra(e);
  espera_cerca(200 * (300 - x) / 3, CuantiaEficazEC2(e).area, "(h - x)/3");
  e.d = 280;  // 2.5 (h - d) = 50 governs
  espera_cerca(200 * 50.0, CuantiaEficazEC2(e).area, "2.5 (h - d)");
  espera_cerca(AreaAcero(e) / (200 * 50.0), CuantiaEficazEC2(e).cuantia, "rho_p,eff");
  // (h - x)/3 < h/2 in flexure: h/2 governs only a tension member, on both faces.
  const TEnsayoCrack t = traccion_dos_por_fila();  // h/2 = 200 < 2.5 (h - d) = 500
  espera_cerca(2 * 150 * 200.0, CuantiaEficazEC2(t).area, "h/2 en traccion");
}

TEST(En1992, MeanSpacingIsTheMaximumSpacingOverOnePointSeven) {
  // s_r,max = k3 c + k1 k2 k4 fi / rho_eff, k3 = 3.4, k4 = 0.425; the mean is s_r,max / 1.7.
  struct Caso {
    const char* nombre;
    TEnsayoCrack e;
    double k1, k2;
  };
  const Caso casos[] = {
      {"flexion corrugada", flexion_rectangular(), 0.8, 0.5},
      {"flexion lisa", flexion_rectangular_lisa(), 1.6, 0.5},
      {"traccion corrugada", traccion_dos_por_fila(), 0.8, 1.0},
      {"traccion lisa", traccion_una_barra(), 1.6, 1.0},
  };
  for (const Caso& c : casos) {
    for (bool superficial : {true, false}) {
      SCOPED_TRACE(std::string(c.nombre) + (superficial ? " con" : " sin") + " recubrimiento");
      TEnsayoCrack e = c.e;
      e.MedidaSuperficial = superficial;
      const double rho = CuantiaEficazEC2(e).cuantia;
      const double c_cov = superficial ? std::max(e.cInf, e.cLat) : 0.0;
      const double sr_max = 3.4 * c_cov + c.k1 * c.k2 * 0.425 * e.fi / rho;
      espera_cerca(sr_max / 1.7, SeparacionFisuras(e, "EN1992"), "s_m");
    }
  }
}

TEST(En1992, WidthTakesZetaAboveCrackingAndPointFourAtOrBelow) {
  const TEnsayoCrack e = flexion_rectangular();
  const double s = SeparacionFisuras(e, "EN1992");
  const double sr = 60, smax = 280;
  struct Caso {
    double sigma, zeta;
  };
  for (const Caso& c : {Caso{250, 1 - 0.6 * sr / smax}, Caso{60, 0.4}, Caso{40, 0.4}}) {
    SCOPED_TRACE(c.sigma);
    espera_cerca(c.sigma / 200000 * c.zeta * s, AberturaFisura(e, "EN1992", c.sigma, sr, smax),
                 "w_m");
  }
}

// Spacing and width (at sigma_i = 250, sigma_sr = 120, sigma_max = 300) of the fixed models.
TEST(Modelos, SpacingAndWidthOfEveryModelAgainstItsFormula) {
  const TEnsayoCrack F1 = flexion_rectangular(), F2 = flexion_rectangular_lisa(),
                     F3 = traccion_dos_por_fila(), F4 = traccion_una_barra();
  struct Caso {
    const char* modelo;
    const TEnsayoCrack& e;
    double s, w;
  };
  const Caso casos[] = {
      {"BS8110", F1, 68.59646867989044, 0.07570024317070866},
      {"BS8100", F3, 216.787838730998, 0.14319644235357354},
      // The stiffening term exceeds the bare-steel strain: uncracked, no width.
      {"BS8110", F4, 148.14681499796154, 0.0},
      {"MC90", F1, 70.70192018203022, 0.06716682417292871},
      {"MC90", F4, 530.5164769729845, 0.5039906531243352},
      {"EN1992", F2, 140.35807379659263, 0.133340170106763},
      {"EN1992", F4, 1287.9155902616467, 1.2235198107485643},
      {"H_EHE", F1, 116.18873577297384, 0.12199817256162253},
      {"H_MC78", F2, 155.97747154594768, 0.16377634512324504},
      {"H_EHE", F3, 171.0929658551372, 0.17964761414789407},
      {"H_MC78", F4, 693.5189175235226, 0.7281948633996987},
      {"Frosch", F1, 101.5784520323418, 0.12697306504042724},
      {"Frosch", F2, 50.7892260161709, 0.06348653252021362},
      {"Frosch", F3, 246.0, 0.3075},
      {"frosch", F4, 79.5495128834866, 0.09943689110435826},
      {"S_MeanValue", F3, 110.4, 0.104538},
      {"Windisch 09.2008", F1, 91.37558115859156, 0.09586129199118523},
      // 1 - 0.6 sigma_sr(1.3) / sigma_max < 0: no width.
      {"Windisch_092008", F3, 383.15078892493324, 0.0},
      {"1a_Propuesta", F1, 102.17903689829632, 0.09707008505338151},
      {"1a_Prop", F3, 219.15494309189538, 0.2081971959373006},
      {"2nda Propuesta", F1, 73.13755811585915, 0.07672794772049929},
      {"2da_Propuesta", F4, 186.20892750810998, 0.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modelo);
    espera_cerca(c.s, SeparacionFisuras(c.e, c.modelo), "s_m");
    espera_cerca(c.w, AberturaFisura(c.e, c.modelo, 250, 120, 300), "w_m");
  }
}

TEST(Modelos, ProposalsTakeTheCallersCoefficientsAndFlags) {
  const TEnsayoCrack F1 = flexion_rectangular(), F3 = traccion_dos_por_fila();
  ParametrosModelo p;
  p.kc = 1.5;
  p.ks = 0.1;
  p.krho = 0.12;
  p.k0 = 5;
  p.kfi = 0.5;
  struct Caso {
    const char* nombre;
    const TEnsayoCrack& e;
    bool gradiente, recubrimiento, diferente;
    double s, w;
  };
  const Caso casos[] = {
      {"flexion sin marcas", F1, false, false, false, 113.01484427795559, 0.1073641020640578},
      {"flexion gradiente", F1, true, false, true, 113.01484427795559, 0.13177927181988866},
      {"flexion gradiente en c", F1, false, true, false, 123.93030042903169, 0.1177337854075801},
      {"flexion ambos", F1, true, true, false, 123.93030042903169, 0.14450707649334352},
      {"traccion gradientes", F3, true, true, false, 254.78593171027438, 0.24204663512476066},
      {"traccion diferente F/T", F3, false, false, true, 596.4268065124442, 0.566605466186822},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ParametrosModelo q = p;
    q.Gradiente = c.gradiente;
    q.GradienteRecubrimiento = c.recubrimiento;
    q.DiferenteFT = c.diferente;
    espera_cerca(c.s, SeparacionFisuras(c.e, "1a_Propuesta", q), "s_m");
    espera_cerca(c.w, AberturaFisura(c.e, "1a_Propuesta", 250, 120, 300, q), "w_m");
  }
  espera_cerca(63.96506973903099, SeparacionFisuras(F1, "2nda_Prop", p), "2: s_m");
  espera_cerca(0.06710517350196069, AberturaFisura(F1, "2nda_Prop", 250, 120, 300, p), "2: w_m");
  // Without the surface measurement the cover and bar-spacing terms go.
  TEnsayoCrack interior = F1;
  interior.MedidaSuperficial = false;
  espera_cerca(53.81484427795559, SeparacionFisuras(interior, "1a_Prop", p), "1 interior");
  espera_cerca(15.965069739030987, SeparacionFisuras(interior, "2nda_Prop", p), "2 interior");

  // The fixed models ignore whatever the caller passes.
  espera_cerca(AberturaFisura(F1, "EN1992", 250, 120, 300),
               AberturaFisura(F1, "EN1992", 250, 120, 300, p), "EN con coeficientes");
}

TEST(Modelos, StiffeningFactorComputesAndStoresTheMissingCrackingStress) {
  TEnsayoCrack e = flexion_rectangular();
  ASSERT_EQ(-1000.0, e.SigmaSr);
  const double sr = TensionFisuracion(e);
  struct Caso {
    const char* modelo;
    bool corto;
    double zeta;
  };
  const double r = sr / 200;
  const Caso casos[] = {
      {"EN1992", true, 1 - 0.6 * r},  {"MC90", false, 1 - 0.4 * r},
      {"H_MC78", true, 1 - r * r},    {"H_EHE", false, 1 - 0.5 * r * r},
      {"Frosch", false, 1 - 0.6 * r}, {"", true, 1 - 0.6 * r},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modelo);
    espera_cerca(c.zeta, FactorRigidizacion(e, c.modelo, c.corto, 200), "zeta");
    espera_cerca(sr, e.SigmaSr, "SigmaSr guardada");
  }
  // A stress that the file gives is used as it is.
  e.SigmaSr = 100;
  espera_cerca(1 - 0.6 * 0.5, FactorRigidizacion(e, "EN1992", true, 200), "dato del archivo");
}

TEST(Modelos, UnknownModelsAndUndefinedCasesGiveZero) {
  const TEnsayoCrack e = flexion_rectangular();
  for (const char* modelo : {"X", "Xmodelo", "", "w"}) {
    SCOPED_TRACE(modelo);
    EXPECT_EQ(0.0, AberturaFisura(e, modelo, 250, 120, 300));
  }
  EXPECT_EQ(0.0, SeparacionFisuras(e, "X"));
  EXPECT_EQ(0.0, SeparacionFisuras(e, ""));
  // The spacing takes 'w' for Windisch; the width does not.
  espera_cerca(SeparacionFisuras(e, "Windisch"), SeparacionFisuras(e, "windisch"), "w");
  // A bond character that is neither C nor L defines no bond-dependent factor.
  TEnsayoCrack sin_adherencia = e;
  sin_adherencia.LineaAdherencia = "Tipo";
  EXPECT_EQ(0.0, SeparacionFisuras(sin_adherencia, "EN1992"));
  EXPECT_EQ(0.0, AberturaFisura(sin_adherencia, "Frosch", 250, 120, 300));
  // An I section has no section routines: zero, never NaN.
  TEnsayoCrack i = e;
  i.TipoSeccion = 'I';
  EXPECT_EQ(0.0, TensionFisuracion(i));
  EXPECT_EQ(0.0, InerciaFisurada(i));
}

}  // namespace
}  // namespace cracks
