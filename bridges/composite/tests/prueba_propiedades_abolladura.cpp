// Plate buckling and shear buckling of steel plates against EN 1993-1-5 worked by hand: kσ of
// Table 4.1 over its ψ branches, ρ and be1/be2 of 4.4, the flange panel coefficient, kτ of
// Annex A.3, τcr, λ̄w and χw of 5.3; and the refusal of plates the formulas would divide by.
// Units kg, cm, kg/cm2; σE = 1890000·(t/b)² kg/cm2 (185300 MPa, 2.5 % below the code's 190000).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_propiedades.hpp"
#include "common/errores.hpp"

namespace {

using propiedades_Abolladura = propiedades_Prueba;

TEST_F(propiedades_Abolladura, BucklingCoefficientFollowsTable41OverItsPsiBranches) {
  // Internal element of EN 1993-1-5 Table 4.1 (long panel, α ≥ 1):
  //   ψ = 1: 4.0; 1 > ψ > 0: 8.2/(1.05 + ψ); 0: 7.81; 0 > ψ > −1: 7.81 − 6.29ψ + 9.78ψ²;
  //   −1: 23.9 (the quadratic gives 23.88, the 5.98(1 − ψ)² branch taken here 23.92);
  //   −1 > ψ > −3: 5.98(1 − ψ)².
  const parte_mixta alma = propiedades_chapa(kClaseAlma, 1.0, 100.0, 0.0);
  struct Caso {
    double psi, k, tolerancia;
  } casos[] = {
      {1.0, 4.0, 1e-12},          {0.5, 8.2 / 1.55, 1e-12},  {0.0, 7.81, 1e-12},
      {-0.5, 13.4, 1e-12},        {-1.0, 23.9, 0.03},       {-2.0, 53.82, 1e-12},
      {-2.9, 5.98 * 3.9 * 3.9, 1e-12},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.psi);
    EXPECT_NEAR(calcula_coeficiente_abolladura(alma, c.psi), c.k, c.tolerancia);
    // σcr = −kσ·1890000·(t/h)²
    EXPECT_NEAR(calcula_tension_critica_alma(alma, c.psi), -calcula_coeficiente_abolladura(alma, c.psi) * 189.0,
                1e-9);
  }
  // A short panel (α = 50/100 = 0.5) under uniform compression: (α + 1/α)² = 6.25.
  LongitudPanel = 50.0;
  EXPECT_NEAR(calcula_coeficiente_abolladura(alma, 1.0), 6.25, 1e-12);
  // No transverse stiffeners (panel length 0): the long panel, never an infinite coefficient.
  LongitudPanel = 0.0;
  EXPECT_NEAR(calcula_coeficiente_abolladura(alma, 1.0), 4.0, 1e-12);
  // Stocky kinds never buckle.
  for (int clase : {0, 3, 6})
    EXPECT_EQ(calcula_coeficiente_abolladura(propiedades_chapa(clase, 1.0, 100.0, 0.0), 1.0),
              100000.0);
  // An inclined web: the plate is h/cos wide, σcr = −4·1890000·(t·cos/h)² (t = b/e as entered).
  const double a = 30.0 * std::numbers::pi / 180.0;
  const double c = std::cos(a);
  EXPECT_NEAR(calcula_tension_critica_alma(propiedades_chapa(kClaseAlma, 1.0, 100.0, 0.0, a), 1.0),
              -4.0 * 189.0 * c * c, 1e-9);
}

// Web zones (EN 1993-1-5 Table 4.1 for be1, be2; ρ = (λ − 0.22)/λ², which is 4.4(2) at ψ = 1):
//   ψ = 1, λ = 1 (case 'a', σ = σcr = 756): ρ 0.78, be1 = be2 = 0.39·h, zone 39..61
//   ψ = 0.5, λ = 1.1 (σcr = 8.2/1.55·189 = 999.871, σ = 1.21·σcr): ρ 0.727273,
//     beff 72.7273, be1 = 2·beff/4.5 = 32.3232, be2 = 40.4040 (top compressed: zone 32.32..59.60;
//     bottom compressed: 40.40..67.68)
//   ψ = −1, h 200, λ = 1.2 (σcr = 23.92·1890000/200² = 1130.22): ρ 0.680556, bc 100,
//     be1 = 0.4·68.0556 = 27.2222, be2 = 40.8333: zone 27.22..59.17 (4.4(2) would give ρ 0.7569)
//   both edges yielded (−0.004 top, −0.002 bottom; case 'b'): the shorter fibre is the compressed
//     edge, ψ = 0.5, λ = √(8400/999.871) = 2.89846, ρ 0.318823, zone 14.1699..82.2876
TEST_F(propiedades_Abolladura, WebEffectiveZoneFollowsTable41) {
  struct Caso {
    const char* nombre;
    double h;
    char32_t caso;
    double e_sup, e_inf;
    const char* estado;
    double superior, inferior;
  } casos[] = {
      {"uniform, lambda 1", 100.0, U'a', -756.0 / 2.1e6, -756.0 / 2.1e6, "ab", 39.0, 61.0},
      {"psi 0.5, top", 100.0, U'a', -1209.8438709677419 / 2.1e6, -0.5 * 1209.8438709677419 / 2.1e6,
       "ab", 32.323232323232325, 59.59595959595959},
      {"psi 0.5, bottom", 100.0, U'a', -0.5 * 1209.8438709677419 / 2.1e6,
       -1209.8438709677419 / 2.1e6, "ab", 40.40404040404041, 67.67676767676767},
      {"psi -1", 200.0, U'a', -1627.5168 / 2.1e6, 1627.5168 / 2.1e6, "ab", 27.222222222222225,
       59.166666666666664},
      {"both yielded", 100.0, U'b', -0.004, -0.002, "ab", 14.169929866645923, 82.2875876666926},
      {"in tension", 100.0, U'b', 1e-4, 2e-4, "el", 0.0, 0.0},
      {"stocky", 100.0, U'a', -300.0 / 2.1e6, -300.0 / 2.1e6, "el", 0.0, 0.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    parte_mixta p = propiedades_chapa(kClaseAlma, 1.0, c.h, 0.0);
    p.caso_abolladura = c.caso;
    // Plane through the two edge strains: ε(y) = e_sup + (e_inf − e_sup)·y/h, so Δχ is minus
    // the slope (a positive curvature shortens the top).
    const double dchi = (c.e_inf - c.e_sup) / c.h;
    calcula_zona_eficaz_alma(p, dchi, c.e_sup);
    EXPECT_EQ(p.estado, c.estado);
    EXPECT_NEAR(p.limite_eficaz_superior, c.superior, 1e-9);
    EXPECT_NEAR(p.limite_eficaz_inferior, c.inferior, 1e-9);
  }
}

TEST_F(propiedades_Abolladura, BuckledWebLosesItsIneffectiveZoneInTheResultants) {
  // Uniform compression σ = 756 = σcr: the zone 39..61 is left out, N = −756·1·78 at depth 50.
  parte_mixta p = propiedades_chapa(kClaseAlma, 1.0, 100.0, 0.0);
  p.caso_abolladura = U'a';
  const esfuerzos_parte r = calcula_esfuerzos_parte(p, -756.0 / 2.1e6, 0.0);
  EXPECT_NEAR(r.axil, -756.0 * 78.0, 1e-8);
  EXPECT_NEAR(r.momento, -756.0 * 78.0 * 50.0, 1e-6);
  EXPECT_EQ(p.estado, "ab");
}

TEST_F(propiedades_Abolladura, UnsetBucklingCaseCountsAsCaseB) {
  parte_mixta b = propiedades_chapa(5, 1.0, 100.0, 0.0);  // kind 5 narrower than deep: a web
  parte_mixta sin = b;
  sin.caso_abolladura = U' ';
  calcula_zona_eficaz_alma(b, 0.0, -0.001);
  calcula_zona_eficaz_alma(sin, 0.0, -0.001);
  EXPECT_EQ(sin.estado, "ab");
  EXPECT_EQ(sin.limite_eficaz_superior, b.limite_eficaz_superior);
  EXPECT_EQ(sin.limite_eficaz_inferior, b.limite_eficaz_inferior);
}

// Flanges: b = 2·wh/(n + 1); σE = (h/b)²·k·0.9·2100000, k = 4 (α ≥ 1) or (α + 1/α)²; outstand
// (kind 7): 0.43·1890000·(2h/wh)². ρ = (λ − 0.22)/λ² above 0.673 (4.4(2) internal at ψ = 1;
// for an outstand 4.4(2) gives (λ − 0.188)/λ² = 0.95625 at λ 0.8, the 0.22 form is kept).
//   wh 50, n 1, h 1: b 50, σE 3024; case 'a' λ 1.1: ρ 0.727273
//   the same with α = 25/50: k 6.25, σE 4725, λ = √(3659.04/4725) = 0.880
//   case 'c', E|ε| = 5000 beyond fyd = 3227.27: λ = √(((5000 − 3227.27)/2 + 3227.27)/3024)
//     = 1.166332, ρ 0.695664 (python3)
//   kind 7, wh 20, h 1: σE 8127; case 'b' |Eε| = 0.64·8127: λ 0.8, ρ 0.90625
TEST_F(propiedades_Abolladura, FlangeReductionFactor) {
  struct Caso {
    const char* nombre;
    int clase;
    double wh;
    char32_t caso;
    double panel, tension, deformacion, rho;
  } casos[] = {
      {"lambda 1.1", 2, 50.0, U'a', 10000.0, -3024.0 * 1.21, 0.0,
       (1.1 - 0.22) / 1.21},
      {"short panel", 2, 50.0, U'a', 25.0, -3024.0 * 1.21, 0.0,
       (std::sqrt(3024.0 * 1.21 / 4725.0) - 0.22) / (3024.0 * 1.21 / 4725.0)},
      {"case c beyond yield", 2, 50.0, U'c', 10000.0, -3227.0, -5000.0 / 2.1e6,
       0.69566354790465},
      {"outstand", 7, 20.0, U'b', 10000.0, -100.0, -8127.0 * 0.64 / 2.1e6, 0.90625},
      {"stocky", 2, 50.0, U'a', 10000.0, -1000.0, 0.0, 1.0},
      {"in tension", 2, 50.0, U'a', 10000.0, 5000.0, 0.0, 1.0},
      {"a web is no flange", 1, 50.0, U'a', 10000.0, -3024.0 * 1.21, 0.0, 1.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    LongitudPanel = c.panel;
    parte_mixta p = propiedades_chapa(c.clase, c.wh, 1.0, 0.0);
    p.valor_adicional = c.clase == 2 ? 1.0 : 0.0;  // kind 2: one stiffener, b = wh
    p.caso_abolladura = c.caso;
    const double rho = calcula_ancho_eficaz_ala(p, c.tension, c.deformacion);
    EXPECT_NEAR(rho, c.rho, 1e-12);
    EXPECT_EQ(p.estado, rho < 1.0 ? "ab" : "el");
  }
}

TEST_F(propiedades_Abolladura, BuckledFlangeScalesItsResultants) {
  // Kind 2, wh 50, one stiffener, h 1, case 'b', uniform ε = −1.21·3024/E: λ 1.1, ρ 0.727273,
  // N = ρ·(−3024·1.21)·50 (elastic: 3659 kg/cm2 is above fyd, so yielded: σ = −3227.27).
  LeyHormigon = U'P';
  parte_mixta p = propiedades_chapa(2, 50.0, 1.0, 0.0);
  p.valor_adicional = 1.0;
  const double e = -3024.0 * 1.21 / 2.1e6;
  const esfuerzos_parte r = calcula_esfuerzos_parte(p, e, 0.0);
  const double rho = (1.1 - 0.22) / 1.21;
  EXPECT_NEAR(r.axil, rho * -(3550.0 / 1.1) * 50.0, 1e-8);
  EXPECT_NEAR(r.momento, r.axil * 0.5, 1e-8);
  EXPECT_EQ(p.estado, "ab");
}

// Shear (web t × 100, fy 3550, s = 1):
//   kτ (EN 1993-1-5 Annex A.3): a/hw ≥ 1: 5.34 + 4(hw/a)², else 4 + 5.34(hw/a)²; no floor.
//   The old floor of 5.78 gave 5.78 at α 5 (A.3: 5.50, +5 %) and 5.78 without transverse
//   stiffeners (A.3: 5.34), a τcr above the code's; α 3 (5.784) was above it either way.
//   τcr = kτ·1890000·(t/h)²; λw = √(fy/√3/τcr) (5.3(3): 0.76·√(fy/τcr), equal to 0.03 %);
//   χw = 1/λw² above 1.25, else min(1, 1 − 0.8(λw − 0.8)); τb = χw·fy/√3.
//   t 1: τcr 1093.26, λw 1.369217, χw 0.533403, τb = τcr (1/λw² gives back τcr)
//   t 1.5: τcr 2459.835, λw 0.912811, χw 0.909751
//   t 2: τcr 4373.04, λw 0.684608, χw 1
TEST_F(propiedades_Abolladura, ShearBucklingCoefficientOverBothAspectBranches) {
  struct Caso {
    const char* nombre;
    double panel, separacion, k;
  } casos[] = {
      {"alpha 3", 300.0, 1.0, 5.34 + 4.0 / 9.0},
      {"alpha 1", 100.0, 1.0, 9.34},
      {"alpha 5, below the old floor", 500.0, 1.0, 5.34 + 4.0 / 25.0},
      {"alpha 10", 1000.0, 1.0, 5.38},
      {"alpha 0.5", 50.0, 1.0, 4.0 + 5.34 * 4.0},
      {"sub-panel half deep, alpha 3", 150.0, 0.5, 5.34 + 4.0 / 9.0},
      {"no spacing given: the whole depth", 300.0, 0.0, 5.34 + 4.0 / 9.0},
      {"no transverse stiffeners", 0.0, 1.0, 5.34},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    LongitudPanel = c.panel;
    parte_mixta p = propiedades_chapa(kClaseAlma, 1.0, 100.0, 0.0);
    p.separacion_rigidizadores = c.separacion;
    EXPECT_NEAR(calcula_coeficiente_abolladura_cortante(p), c.k, 1e-12);
  }
}

TEST_F(propiedades_Abolladura, ShearResistanceOfAWeb) {
  LongitudPanel = 300.0;
  struct Caso {
    double t, tcr, chi;
  } casos[] = {
      {1.0, 1093.26, 0.5334033425021832},
      {1.5, 2459.835, 0.9097511839426345},
      {2.0, 4373.04, 1.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.t);
    parte_mixta p = propiedades_chapa(kClaseAlma, c.t, 100.0, 0.0);
    p.separacion_rigidizadores = 1.0;
    EXPECT_NEAR(calcula_tension_critica_cortante(p), c.tcr, 1e-9);
    EXPECT_NEAR(calcula_coeficiente_reduccion_cortante(p), c.chi, 1e-12);
    EXPECT_NEAR(calcula_resistencia_cortante_alma(p), c.chi * 3550.0 / std::sqrt(3.0), 1e-9);
  }
  // An inclined web carries its thickness times its depth: cos·(t/cos)·h·τ/γ.
  const parte_mixta inclinada =
      propiedades_chapa(kClaseAlma, 1.0, 100.0, 0.0, 20.0 * std::numbers::pi / 180.0);
  EXPECT_NEAR(calcula_cortante_parte(inclinada, 1000.0), 100000.0 / 1.1, 1e-8);
}

// The code's χw (EN 1993-1-5 5.3 and Table 5.1, non-rigid end post) for the same web, h 100,
// L 300 (kτ 5.7844), fy taken at E = 210000 N/mm2 (3550 kg/cm2 at E 2100000: 355):
//   λw = 0.76·√(fy/(kτ·190000·(t/h)²)); χw = η for λw < 0.83/η, else 0.83/λw;
//   η = 1.2 up to fy 460 (0.83/η = 0.69167), 1 above.
//   t 1     fy 355: λw 1.365904  χw 0.607656
//   t 1.5   fy 355: λw 0.910603  χw 0.911484
//   t 2     fy 355: λw 0.682952  χw 1.2      (just below 0.69167)
//   t 1.95  fy 355: λw 0.700464  χw 1.184930 (just above)
//   t 2     fy 460: λw 0.777419  χw 1.067636 (η 1.2 still)
//   t 2     fy 470: λw 0.785823  χw 1        (η 1: λw below 0.83)
TEST_F(propiedades_Abolladura, CodeShearReductionFactorForANonRigidEndPost) {
  LongitudPanel = 300.0;
  struct Caso {
    double t, fy, chi;
  } casos[] = {
      {1.0, 3550.0, 0.6076562248812504}, {1.5, 3550.0, 0.9114843373218754},
      {2.0, 3550.0, 1.2},                {1.95, 3550.0, 1.1849296385184382},
      {2.0, 4600.0, 1.0676359952518872}, {2.0, 4700.0, 1.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << " fy " << c.fy);
    parte_mixta p = propiedades_chapa(kClaseAlma, c.t, 100.0, 0.0);
    p.resistencia = c.fy;
    EXPECT_NEAR(calcula_coeficiente_reduccion_cortante_norma(p), c.chi, 1e-12);
  }
  // fy 4600 at E 2100000·460/355 has the fy/E of fy 3550 at E 2100000: the t 1 plate's χw, η 1.2.
  parte_mixta p = propiedades_chapa(kClaseAlma, 1.0, 100.0, 0.0);
  p.resistencia = 4600.0;
  p.modulo = 2100000.0 * 460.0 / 355.0;
  EXPECT_NEAR(calcula_coeficiente_reduccion_cortante_norma(p), 0.6076562248812504, 1e-12);
}

TEST_F(propiedades_Abolladura, PlatesTheFormulasWouldDivideByAreRefused) {
  struct Caso {
    const char* nombre;
    void (*estropea)(parte_mixta&);
    const char* motivo;
  } casos[] = {
      {"at 90 degrees", [](parte_mixta& p) { p.angulo = std::numbers::pi / 2.0; },
       "chapa a 90 grados de la vertical"},
      {"zero thickness", [](parte_mixta& p) { p.ancho = p.espesor = 0.0; },
       "espesor de chapa nulo"},
      {"zero depth", [](parte_mixta& p) { p.altura = 0.0; }, "canto de chapa nulo"},
      {"zero modulus", [](parte_mixta& p) { p.modulo = 0.0; }, "módulo de elasticidad nulo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    parte_mixta p = propiedades_chapa(kClaseAlma, 1.0, 100.0, 12.5);
    c.estropea(p);
    avisos.limpia();
    EXPECT_THROW(calcula_esfuerzos_parte(p, -1e-3, 0.0), Detencion);
    EXPECT_EQ(propiedades_ultimo_aviso(),
              std::string("Sección parcial AE de clase 1 a cota 12.50 cm: ") + c.motivo);
    EXPECT_THROW(calcula_tension_critica_cortante(p), Detencion);
    // Named by its number at section level.
    seccion_mixta s;
    propiedades_agrega(s, propiedades_chapa(3, 40.0, 3.0, 0.0));
    propiedades_agrega(s, p);
    EXPECT_THROW(calcula_rango_deformacion_seccion(s, 0.0), Detencion);
    EXPECT_EQ(propiedades_ultimo_aviso(), std::string("Sección parcial número 2: ") + c.motivo);
  }
}

}  // namespace
