// Homogenised properties, strain ranges and part resultants against hand calculations: the
// transformed section of a composite girder (n = Es/Ec of the Ec model 1), closed-form integrals
// of linear and elasto-plastic stress blocks over a plate, the parabola-rectangle block of a slab.
// Units kg, cm, kg/cm2; depths downwards from the top fibre; compression negative.

#include <gtest/gtest.h>

#include <cmath>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_propiedades.hpp"
#include "common/errores.hpp"

namespace {

// Half section of a composite girder: slab 150 × 25 at 0 (Ec = 19000·√350 = 355457), a layer
// of 4 bars of 1 cm2 at 3, top flange 30 × 2 at 25, web 1.2 × 150 at 27, bottom flange 40 × 3 at
// 177.
seccion_mixta propiedades_viga_mixta() {
  seccion_mixta s;
  propiedades_agrega(s, propiedades_losa(150.0, 25.0, 0.0,
                                         calcula_modulo_hormigon_mixta(1, 350.0, propiedades_kEs)));
  propiedades_agrega(s, propiedades_barras(1.0, 4.0, 3.0));
  propiedades_agrega(s, propiedades_chapa(2, 30.0, 2.0, 25.0));
  propiedades_agrega(s, propiedades_chapa(kClaseAlma, 1.2, 150.0, 27.0));
  propiedades_agrega(s, propiedades_chapa(3, 40.0, 3.0, 177.0));
  return s;
}

using propiedades_Seccion = propiedades_Prueba;

// Hand calculation (python3), parts as (area, centroid, own I), n = 355457/2100000:
//   slab (n·150·25, 12.5, n·150·25³/12); bars (4, 3, 0): the layer's area at its own level yo,
//   not a band as deep as its bar count (that would be (4, 5, 4³/12)); flange (60, 26, 30·2³/12);
//   web (180, 102, 1.2·150³/12); bottom flange (120, 178.5, 40·3³/12)
//   A = Σa, yG = Σa·y/A, I = Σ(Io + a(y − yG)²)
struct propiedades_CasoSeccion {
  const char* nombre;
  void (*selecciona)(seccion_mixta&);
  bool restringe;
  double dchi, deps;
  double area, cdg, inercia;
};

TEST_F(propiedades_Seccion, TransformedSectionOfACompositeGirderMatchesTheHandCalculation) {
  const propiedades_CasoSeccion casos[] = {
      {"whole", activa_todas_partes, false, 0.0, 0.0, 998.7446428571428, 49.348257723535085,
       3774441.036073938},
      // A zero state with the restriction keeps the whole slab.
      {"whole, restricted, zero state", activa_todas_partes, true, 0.0, 0.0, 998.7446428571428,
       49.348257723535085, 3774441.036073938},
      {"steel only", activa_partes_metalicas, false, 0.0, 0.0, 360.0, 114.83333333333333,
       1327150.0},
      {"steel only, restricted", activa_partes_metalicas, true, 1e-5, -1e-4, 360.0,
       114.83333333333333, 1327150.0},
      {"cracked (no top slab)", activa_partes_sin_losa_superior, false, 0.0, 0.0, 364.0,
       113.60439560439561, 1376627.0329670329},
      // Neutral depth −Δε/Δχ = 10: the slab counts from 0 to 10.
      {"restricted to 10 cm of slab", activa_todas_partes, true, 1e-5, -1e-4, 617.8978571428572,
       68.97821184037582, 3142905.1450024531},
      // Neutral depth 0.5: under one centimetre, still counted (one slice).
      {"restricted to 0.5 cm of slab", activa_todas_partes, true, 1e-5, -5e-6, 376.69489285714286,
       109.78426972966089, 1534249.511161396},
      // Hogging with the neutral depth at 30, below the slab: nothing of it counts.
      {"restricted, slab in tension", activa_todas_partes, true, -1e-5, 3e-4, 364.0,
       113.60439560439561, 1376627.0329670329},
      // No curvature, the slab shortened: whole; lengthened: none.
      {"restricted, uniform shortening", activa_todas_partes, true, 0.0, -1e-4,
       998.7446428571428, 49.348257723535085, 3774441.036073938},
      {"restricted, uniform lengthening", activa_todas_partes, true, 0.0, 1e-4, 364.0,
       113.60439560439561, 1376627.0329670329},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    seccion_mixta s = propiedades_viga_mixta();
    c.selecciona(s);
    calcula_propiedades_seccion_mixta(s, c.restringe, c.dchi, c.deps);
    EXPECT_NEAR(s.area, c.area, 1e-9 * c.area);
    EXPECT_NEAR(s.cdg, c.cdg, 1e-9 * c.cdg);
    EXPECT_NEAR(s.inercia_y, c.inercia, 1e-8 * c.inercia);
  }
}

TEST_F(propiedades_Seccion, ProfilesNeverEnterTheProperties) {
  seccion_mixta s;
  propiedades_agrega(s, propiedades_chapa(3, 40.0, 3.0, 0.0));
  parte_mixta perfil = propiedades_barras(50.0, 1.0, 10.0);
  perfil.tipo = "PR";
  perfil.clase = kClasePerfilMitad;
  propiedades_agrega(s, perfil);
  calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(s.area, 120.0);
  EXPECT_DOUBLE_EQ(s.cdg, 1.5);
}

TEST_F(propiedades_Seccion, AZeroModulusIsRefusedNamingThePart) {
  seccion_mixta s = propiedades_viga_mixta();
  s.partes[2].modulo = 0.0;
  EXPECT_THROW(calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0), Detencion);
  EXPECT_EQ(propiedades_ultimo_aviso(), "Sección parcial número 2: módulo de elasticidad nulo");
  ModuloAcero = 0.0;
  s.partes[2].modulo = propiedades_kEs;
  EXPECT_THROW(calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0), Detencion);
}

// A slab the readers did not bound (built by the engine itself): its depth gave the slice count
// through an unchecked conversion, undefined at 1e24 and 15 s of slices at 1e7. The engine ends
// the request instead, for the properties and for the resultants alike.
TEST_F(propiedades_Seccion, ASlabTooDeepToSliceEndsTheRequest) {
  for (double h : {1e24, 1e7, std::nan("")}) {
    SCOPED_TRACE(h);
    seccion_mixta s;
    propiedades_agrega(s, propiedades_losa(100.0, h, 0.0, 300000.0));
    EXPECT_THROW(calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0), Detencion);
    parte_mixta p = propiedades_losa(100.0, h, 0.0, 300000.0);
    EXPECT_THROW(calcula_esfuerzos_parte(p, -0.001, 0.0), Detencion);
  }
}

// ---- Strain ranges --------------------------------------------------------------------------------

TEST_F(propiedades_Seccion, StrainRangesFollowTheLimitsAndTheThreeSeventhsRule) {
  const parte_mixta losa = propiedades_losa(100.0, 20.0, 0.0, 300000.0);
  struct Caso {
    const char* nombre;
    double dchi, inferior, superior;
  } casos[] = {
      // No curvature: the whole depth at −0.002 governs below, 0.02 above.
      {"uniform", 0.0, -0.002, 0.02},
      // Sagging 1e-4: upper min(0.02, 0.02 − 1e-4·20); lower max(−0.0035, −0.0055,
      // −0.002 − 1e-4·20·3/7).
      {"sagging", 1e-4, -0.002 - 1e-4 * 60.0 / 7.0, 0.018},
      // Hogging −1e-4: upper min(0.02, 0.02 + 1e-4·20); lower max(−0.0035, −0.0035 + 0.002,
      // −0.002 + 1e-4·20·4/7): the compressed face is the bottom, its 3/7 fibre at 4/7 from the top.
      {"hogging", -1e-4, -0.002 + 1e-4 * 80.0 / 7.0, 0.02},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const rango_deformacion r = calcula_rango_deformacion_parte(losa, c.dchi);
    EXPECT_NEAR(r.inferior, c.inferior, 1e-15);
    EXPECT_NEAR(r.superior, c.superior, 1e-15);
  }
  // A plate: its own limits, the 3/7 rule does not apply.
  const parte_mixta chapa = propiedades_chapa(3, 10.0, 2.0, 100.0);
  const rango_deformacion r = calcula_rango_deformacion_parte(chapa, 0.0);
  EXPECT_DOUBLE_EQ(r.inferior, -1.2 * 3550.0 / propiedades_kEs);
  EXPECT_DOUBLE_EQ(r.superior, 5.8 * 3550.0 / propiedades_kEs);
}

TEST_F(propiedades_Seccion, AnEmptyRangeIsFlaggedByAnUpperBoundOfMinusOne) {
  seccion_mixta s;
  propiedades_agrega(s, propiedades_chapa(3, 10.0, 20.0, 0.0));
  // A curvature of 1/cm over 20 cm cannot fit between the limits.
  const rango_deformacion rp = calcula_rango_deformacion_parte(s.partes[1], 1.0);
  EXPECT_EQ(rp.superior, -1.0);
  EXPECT_EQ(rp.inferior, 1.0);
  EXPECT_EQ(calcula_rango_deformacion_seccion(s, 1.0).superior, -1.0);
  // Two parts whose ranges do not meet: one already stretched to its limit.
  seccion_mixta d;
  propiedades_agrega(d, propiedades_chapa(3, 10.0, 2.0, 0.0));
  propiedades_agrega(d, propiedades_chapa(3, 10.0, 2.0, 10.0));
  d.partes[2].deformacion_inicial = 0.05;
  EXPECT_EQ(calcula_rango_deformacion_seccion(d, 0.0).superior, -1.0);
  d.activa[2] = 0;  // an inactive part does not count
  EXPECT_GT(calcula_rango_deformacion_seccion(d, 0.0).superior, 0.0);
}

// ---- Resultants ---------------------------------------------------------------------------------

TEST_F(propiedades_Seccion, ElasticPlateResultantsAreTheExactIntegralOfTheLinearBlock) {
  // Plate 2 × 20 at 10, strain −1e-3 + 5e-5·y: −1050 at 10, +1050 at 30 (elastic).
  // N = 0; M = E·b·χ·∫(y − 20)·y dy over [10, 30] = E·b·χ·2·10³/3 = 140000.
  parte_mixta p = propiedades_chapa(0, 2.0, 20.0, 10.0);
  p.resistencia = 1e6;
  const esfuerzos_parte r = calcula_esfuerzos_parte(p, -1e-3, 5e-5);
  EXPECT_NEAR(r.axil, 0.0, 1e-9);
  EXPECT_NEAR(r.momento, 140000.0, 1e-7);
  EXPECT_EQ(p.axil, r.axil);
  EXPECT_EQ(p.momento, r.momento);
  EXPECT_EQ(p.estado, "el");
}

// A layer of 4 bars of 2 cm2 at yo = 5 is its area A·n = 8 cm2 at depth 5: its force is the
// stress at 5 times 8, acting at 5. Taken as a plate 2 wide and 4 deep it would act at 7 (and
// under curvature carry the strain of depth 7).
TEST_F(propiedades_Seccion, ABarLayerActsAtItsOwnLevel) {
  struct Caso {
    const char* nombre;
    double deps, dchi, tension;  // the stress at depth 5
    const char* estado;
  } casos[] = {
      {"uniform", -1e-3, 0.0, -2100.0, "el"},
      {"curved: -1e-3 + 1e-4·y", -1e-3, 1e-4, -1050.0, "el"},
      {"yielded", -5e-3, 0.0, -5100.0 / 1.15, "pl"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    parte_mixta b = propiedades_barras(2.0, 4.0, 5.0);
    const esfuerzos_parte r = calcula_esfuerzos_parte(b, c.deps, c.dchi);
    EXPECT_NEAR(r.axil, c.tension * 8.0, 1e-9);
    EXPECT_NEAR(r.momento, c.tension * 8.0 * 5.0, 1e-7);
    EXPECT_EQ(b.estado, c.estado);
    // Its edge stresses are both the stress of its level.
    b.deformacion_inicial = c.deps;
    b.curvatura_inicial = c.dchi;
    calcula_tensiones_extremas_parte(b);
    EXPECT_NEAR(b.tension_superior, c.tension, 1e-9);
    EXPECT_NEAR(b.tension_inferior, c.tension, 1e-9);
  }
  // Its strain range is that of its level: under a curvature of 1e-4 the tension limit 0.01 is
  // reached at depth 5, not at 9.
  const rango_deformacion r = calcula_rango_deformacion_parte(propiedades_barras(2.0, 4.0, 5.0),
                                                              1e-4);
  EXPECT_NEAR(r.superior, 0.01 - 1e-4 * 5.0, 1e-15);
  EXPECT_NEAR(r.inferior, -0.004 - 1e-4 * 5.0, 1e-15);
}

// Plate 1 × 20 at 0, strain −3e-3 + 3e-4·y (antisymmetric about 10, so N = 0). With yield
// stress f: elastic half-depth u = 10 − yc, yc = (3e-3 − f/E)/3e-4;
//   M = 2·E·3e-4·u³/3 + f·(10² − u²)   (python3, checked against a 200000-strip midpoint sum)
// design law (f = 3550/1.1): yc 4.877344877, M 294497.6775620879
// characteristic law 'L' (f = 3550): yc 4.365079365, M 317426.408835139
TEST_F(propiedades_Seccion, YieldedWebIsIntegratedExactlyWithTheBreakpointsOfTheLawInForce) {
  struct Caso {
    char32_t ley;
    double yc, yt, momento;
  } casos[] = {
      {U'P', 4.877344877344878, 15.122655122655125, 294497.6775620879},
      {U'L', 4.365079365079366, 15.634920634920636, 317426.408835139},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<char>(c.ley));
    LeyHormigon = c.ley;
    // A stocky web (no buckling) so that the whole depth works.
    seccion_mixta s;
    propiedades_agrega(s, propiedades_chapa(kClaseAlma, 20.0, 20.0, 0.0));
    s.partes[1].ancho = 1.0;  // width of the block; thickness kept for the buckling check
    s.partes[1].caso_abolladura = U'a';
    LongitudPanel = 0.0;
    const esfuerzos_parte r = calcula_esfuerzos_parte(s.partes[1], -3e-3, 3e-4);
    EXPECT_NEAR(r.axil, 0.0, 1e-8);
    EXPECT_NEAR(r.momento, c.momento, 1e-7);
    EXPECT_NEAR(r.cota_fluencia_compresion, c.yc, 1e-12);
    EXPECT_NEAR(r.cota_fluencia_traccion, c.yt, 1e-12);
    EXPECT_NEAR(r.profundidad_neutra, 10.0, 1e-12);
    EXPECT_EQ(s.partes[1].estado, "pl");
    const esfuerzos_seccion rs = calcula_esfuerzos_seccion(s, -3e-3, 3e-4);
    EXPECT_NEAR(rs.altura_nucleo_elastico, c.yt - c.yc, 1e-12);
    EXPECT_NEAR(rs.profundidad_neutra, 10.0, 1e-12);
    // Hogging mirrors it: the same moment with the other sign, the core ordered the same.
    const esfuerzos_parte h = calcula_esfuerzos_parte(s.partes[1], 3e-3, -3e-4);
    EXPECT_NEAR(h.momento, -c.momento, 1e-7);
    EXPECT_NEAR(h.cota_fluencia_traccion - h.cota_fluencia_compresion, c.yt - c.yc, 1e-12);
  }
}

TEST_F(propiedades_Seccion, SlabBlockOfTheParabolaRectangleLaw) {
  // Slab 100 × 20, strain −0.0035 at the top, neutral axis at x = 10 (χ = 3.5e-4):
  // C = 17/21·0.85·fcd·b·x = 160555.56 at 99/238·x = 4.1597 from the top (M = C·4.1597).
  // Slices of 0.1 cm with mean stresses: the error of the trapezoid rule, relative 1e-4.
  LeyHormigon = U'P';
  parte_mixta p = propiedades_losa(100.0, 20.0, 0.0, 300000.0);
  const esfuerzos_parte r = calcula_esfuerzos_parte(p, -0.0035, 3.5e-4);
  const double c = 17.0 / 21.0 * 0.85 * 350.0 / 1.5 * 100.0 * 10.0;
  EXPECT_NEAR(r.axil, -c, 1e-4 * c);
  EXPECT_NEAR(r.momento, -c * 99.0 / 238.0 * 10.0, 1e-4 * c * 4.16);
  EXPECT_EQ(p.estado, "el");
  // In tension from the top: the state "fi".
  calcula_esfuerzos_parte(p, 1e-4, 0.0);
  EXPECT_EQ(p.estado, "fi");
  // A slab 0.8 cm deep is one slice: N = b·h·σ.
  parte_mixta fina = propiedades_losa(100.0, 0.8, 0.0, 300000.0);
  EXPECT_NEAR(calcula_esfuerzos_parte(fina, -0.003, 0.0).axil, -0.85 * 350.0 / 1.5 * 80.0, 1e-9);
}

TEST_F(propiedades_Seccion, SectionSumsTheActivePartsOnly) {
  seccion_mixta s = propiedades_viga_mixta();
  const esfuerzos_seccion r = calcula_esfuerzos_seccion(s, -2e-4, 1e-6);
  EXPECT_DOUBLE_EQ(suma_axiles_partes(s), r.axil);
  EXPECT_DOUBLE_EQ(suma_momentos_partes(s), r.momento);
  s.activa[1] = 0;
  EXPECT_DOUBLE_EQ(suma_axiles_partes(s), r.axil - s.partes[1].axil);
}

TEST_F(propiedades_Seccion, EdgeStressesAndTheInitialisedState) {
  LeyHormigon = U'L';
  seccion_mixta s;
  propiedades_agrega(s, propiedades_losa(100.0, 20.0, 0.0, 300000.0));
  propiedades_agrega(s, propiedades_chapa(3, 10.0, 2.0, 20.0));
  for (int i = 1; i <= 2; ++i) {
    s.partes[i].deformacion_inicial = -1e-4;
    s.partes[i].curvatura_inicial = 1e-5;
    calcula_tensiones_extremas_parte(s.partes[i]);
  }
  EXPECT_DOUBLE_EQ(s.partes[1].tension_superior, -30.0);   // 300000·(−1e-4)
  EXPECT_DOUBLE_EQ(s.partes[1].tension_inferior, 30.0);    // 300000·(1e-4)
  EXPECT_DOUBLE_EQ(s.partes[2].tension_superior, 210.0);   // 2.1e6·(1e-4)
  EXPECT_DOUBLE_EQ(s.partes[2].tension_inferior, 252.0);   // 2.1e6·(1.2e-4)
  s.partes[2].axil = 5.0;
  s.partes[2].deformacion_referencia = 1e-4;
  s.momento_ultimo = 3.0;
  s.incremento_momento_maximo = 4.0;
  s.activa[2] = 0;
  anula_estado_tensional_seccion(s);
  for (int i = 1; i <= 2; ++i) {
    const parte_mixta& p = s.partes[i];
    EXPECT_EQ(p.axil, 0.0);
    EXPECT_EQ(p.momento, 0.0);
    EXPECT_EQ(p.deformacion_inicial, 0.0);
    EXPECT_EQ(p.curvatura_inicial, 0.0);
    EXPECT_EQ(p.deformacion_referencia, 0.0);
    EXPECT_EQ(p.tension_superior, 0.0);
    EXPECT_EQ(p.tension_inferior, 0.0);
  }
  EXPECT_EQ(s.momento_ultimo, 0.0);
  EXPECT_EQ(s.incremento_momento_maximo, 0.0);
  EXPECT_EQ(s.activa[2], 0);  // the marks stay
}

}  // namespace
