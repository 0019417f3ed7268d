// The composite pre-process run end to end on one hand-written job (data/cadena/: the data file
// obra.CPA, the CPA file hipotesis.CPA and the setting-out obra.re1, CR LF), each step in the order
// the pre-process runs it and each reading what the steps before it left, in globals or on disk:
//   deck model -> section types and their bars -> shear lag -> deck width -> self-weights ->
//   effective sections -> construction process (both time-dependent models) -> slab areas,
// then both models read back by the time-dependent engine, which solves their first steel phase
// and their dead load, each against the statics of its load per metre of deck.
// No step may halt or tell the user anything.
//
// The job: two spans of 20 m and 25 m (setting-out points every 2 m, then every 2.5 m, skew width
// 12 m at every point), 10 bars a span, three section types of a half box:
//   1 span section: top slab b1 300 b2 100 b3 120 b4 40, e1 35 e2 25 e3 20; a 40 × 2 top flange;
//     a 1.2 × 180 web at 15°; a 150 × 3 bottom plate with 4 stiffeners; one bar layer;
//   2 support section: type 1 with a 150 × 25 bottom slab at depth 192;
//   3 transition: type 1 with a 40 × 3 top flange and a 150 × 4 bottom plate.
// Span 1: bars 1..8 type 1, bar 9 from 1 to 3, bar 10 from 3 to 2; span 2: bar 1 from 2 to 3,
// bar 2 from 3 to 1, bars 3..10 type 1. Construction: steel phase 1 erects span 1 (deck bars
// 1..10), phase 2 span 2 (11..20); the bottom slab of bars 9..12 is cast at day 14, the deck slab
// of every bar at day 30. Stiffeners and diaphragms weigh 70 kg/m2.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/lectura_modelo_tablero.hpp"
#include "bridges/composite/modelos_vasmo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_tablero.hpp"
#include "bridges/composite/tests/modelos_lectura_vasmo.hpp"
#include "common/cpa_cargas.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/salida_estado.hpp"

namespace {

// Steel weight per m2 of deck: plates (kPesoChapaMetalica) and the job's stiffeners (kg/m2).
constexpr double cadena_kRigidizadores = 70.0;
constexpr double cadena_kAncho = 12.0;  // m, the skew width of every setting-out point

class cadena_Preproceso : public cadena_Obra {
 protected:
  // The node coordinates (m) of a model's structure file, node k at entry k − 1.
  std::vector<std::pair<double, double>> cadena_nudos(const std::string& mta) {
    const auto l = lineas_host(host(mta));
    std::vector<std::pair<double, double>> nudos;
    std::size_t i = 0;
    while (i < l.size() && l[i] != "**COOR") ++i;
    for (++i; i + 1 < l.size() && !l[i].empty(); i += 2)
      nudos.emplace_back(std::stod(l[i]), std::stod(l[i + 1]));
    return nudos;
  }
};

TEST_F(cadena_Preproceso, CadaPasoLeeLoQueDejaElAnteriorHastaLaFaseMetalicaResuelta) {
  SalidaEstadoInstalada barra(&registro_);
  // Opening the job and the pre-process's first reads.
  tablero_paso("impacto", [] {
    lee_impacto(TipoImpacto, SubtipoImpacto, ParametroImpacto1, ParametroImpacto2);
  });
  tablero_paso("rigidizadores",
              [] { lee_peso_rigidizadores(ArchivoDatos, "", PesoRigidizadores); });
  EXPECT_EQ(PesoRigidizadores, cadena_kRigidizadores);

  // The deck model; the spans come from the setting-out (".re1").
  tablero_paso("modelo", [this] { lee_modelo_tablero(ArchivoDatos, &registro_, &registro_); });
  ASSERT_EQ(NumeroVanos, 2);
  ASSERT_EQ(DivisionesVano, 10);
  EXPECT_EQ(NumeroBarrasTablero, 20);
  EXPECT_NEAR(LongitudVano[1], 20.0, 1e-9);
  EXPECT_NEAR(LongitudVano[2], 25.0, 1e-9);
  EXPECT_EQ(PesoRigidizadores, cadena_kRigidizadores);  // the model's reset leaves it
  marca_vanos_no_nulos();
  calcula_longitud_total_tablero(LongitudTotalTablero);
  EXPECT_NEAR(LongitudTotalTablero, 45.0, 1e-9);
  // The pre-process reads four material lines: the structural steel takes the bars' modulus.
  ModuloAcero = ModuloArmadura;
  EXPECT_EQ(ModuloAcero, 2100000.0);
  EXPECT_NEAR(coeficiente_impacto(TipoImpacto, SubtipoImpacto, 1, ParametroImpacto1,
                                  VelocidadMaxima, ParametroImpacto2),
              1.0 + 50.0 / (20.0 / 0.3048 + 125.0), 1e-9);

  // Section types, their tables and their bars.
  tablero_paso("secciones", [] { lee_secciones_mixtas_zevu(ArchivoDatos, 1); });
  ASSERT_EQ(NumeroSeccionesTipo, 3);
  EXPECT_EQ(TipoSeccionInicioBarra[1][9], 1);
  EXPECT_EQ(TipoSeccionFinBarra[1][9], 3);
  EXPECT_EQ(TipoSeccionFinBarra[1][10], 2);
  EXPECT_EQ(TipoSeccionInicioBarra[2][1], 2);
  EXPECT_EQ(TipoSeccionInicioBarra[2][3], 1);
  EXPECT_DOUBLE_EQ(SeparacionRigidizadores[1], 20.0 / 5.0);
  EXPECT_DOUBLE_EQ(SeparacionRigidizadores[2], 25.0 / 6.0);
  EXPECT_EQ(SeccionesBrutas[2].tiene_losa_inferior, 1);
  EXPECT_EQ(SeccionesBrutas[3].tiene_losa_inferior, 0);

  // Shear lag: at mid-span (type 1) the top flange's half width is
  // max(b4/2 + b3, b1 − b3 − b4/2) = 1.60 m against Le = 0.85 L of an end span.
  tablero_paso("arrastre en vanos y apoyos", [] { calcula_arrastre_vano_apoyo(); });
  tablero_paso("arrastre en secciones", [] { calcula_arrastre_secciones(); });
  for (int v : {1, 2}) {
    const double kappa = 1.6 / (0.85 * LongitudVano[v]);
    EXPECT_NEAR(ArrastreVanoSuperior[v], 1.0 / (1.0 + 6.4 * kappa * kappa), 1e-12) << v;
  }

  // Deck width from the setting-out, read this time as ".RE1", and the self-weights.
  tablero_paso("ancho", [] { calcula_ancho_tablero_zevu(); });
  for (int k = 1; k <= 20; ++k) EXPECT_DOUBLE_EQ(AnchoTableroPuntos[k], 100.0 * cadena_kAncho) << k;
  tablero_paso("peso propio", [] { calcula_peso_propio_zevu(); });
  const double q = (cadena_kRigidizadores + kPesoChapaMetalica) * cadena_kAncho / 1000.0;
  EXPECT_NEAR(PesoPropioMetalica, q, 1e-12);  // 2.64 t/m
  // Bottom slab 150 × 25 of the half section, in type 2 only: 0.75 m2 at 2.5 t/m3.
  EXPECT_NEAR(PesoPropioLosaInferior, 0.75 * 2.5, 1e-9);
  // Top slab, the same in every type: 100·25 + 20·30 + 40·35 + 140·27.5 = 8350 cm2 a half.
  EXPECT_NEAR(PesoPropioLosaSuperior, 2.0 * 8350.0e-4 * 2.5, 1e-3);

  // Effective sections, and their tables read back as the frame models read them.
  tablero_paso("secciones eficaces", [] { calcula_secciones_eficaces_zevu(); });
  tablero_paso("lectura de eficaces", [] {
    lee_secciones_eficaces_fisuradas_apoyos();
    lee_secciones_eficaces_brutas();
  });
  EXPECT_GT(SeccionInicioBarra[1][1][1], 0.0);
  EXPECT_LT(SeccionFinBarra[1][10][3], 0.0);

  // The construction process writes both models.
  tablero_paso("proceso constructivo", [this] { lee_proceso_constructivo_zevu(&registro_); });
  EXPECT_EQ(NumeroFasesMetalicas, 2);
  EXPECT_EQ(NumeroFasesLosaInferior, 1);
  EXPECT_EQ(NumeroFasesTablero, 1);
  EXPECT_DOUBLE_EQ(TiempoFaseMetalica[10], 0.23);
  EXPECT_DOUBLE_EQ(TiempoFaseMetalica[11], 0.48);
  EXPECT_DOUBLE_EQ(FechaLosaInferior[9], 14.0);
  EXPECT_DOUBLE_EQ(FechaLosaInferior[13], kSinFaseProceso);
  EXPECT_DOUBLE_EQ(FechaLosaTablero[20], 30.0);

  // The slab areas of the frame models' self-weight, from the gross .MIX files.
  tablero_paso("areas de losas", [] { escribe_areas_losas(); });
  const auto areas = lineas_host(host("obraX.AREA.LOSAS"));
  ASSERT_EQ(areas.size(), 2u + 21u);
  EXPECT_EQ(areas[2], "    1      1.670      0.000");
  EXPECT_EQ(areas[12], "   11      1.670      0.750");  // bar 11 starts with type 2
  EXPECT_EQ(areas[22], "   21      1.670      0.000");  // the end of bar 20

  // Both models read by the time-dependent engine, their first steel phase solved.
  for (const bool fisurado : {false, true}) {
    SCOPED_TRACE(fisurado ? "modelo fisurado" : "modelo no fisurado");
    const modelos_resultado_paso r = modelos_resuelve_fase_metalica(base_modelo_vasmo(fisurado));
    ASSERT_TRUE(r.leido);
    for (const std::string& t : r.avisos) ADD_FAILURE() << t;
    EXPECT_EQ(r.nudos, 11);
    EXPECT_EQ(r.barras, 10);
    EXPECT_EQ(r.hipotesis, 2 + 1 + 1 + 1);
    EXPECT_EQ(r.secciones_tipo, 30);
    EXPECT_DOUBLE_EQ(r.tiempo_hipotesis_1, 0.25);

    // By hand: phase 1 erects span 1, bars 1..5 between the supports at nodes 1 and 6, loaded
    // with q per metre of deck; the bars of span 2 do not exist yet. The node ordinates follow
    // the centroids, and the node over the interior support lies lower, which makes bar 5 1 cm
    // longer than its 4 m of deck in the uncracked model and 15 cm in the cracked one; a load per
    // metre of deck still gives a simply supported span of 20 m: reactions qL/2 = 26.4 t,
    // mid-span moment qL²/8 = 132 m·t. (Spread over the bars' lengths, the load was 0.75 % more
    // in the cracked model.)
    const std::string mta = fisurado ? "obraF.$VM/obraF.MTA" : "obraNF.$VM/obraN.MTA";
    const auto nudos = cadena_nudos(mta);
    ASSERT_EQ(nudos.size(), 11u);
    EXPECT_LT(nudos[5].second, nudos[4].second);
    const double L = 20.0, peso = q * L;
    const double tolerancia = 2e-5 * peso;
    ASSERT_EQ(r.reacciones_verticales.size(), 3u);
    EXPECT_EQ(r.reacciones_verticales[0].first, 1);
    EXPECT_NEAR(r.reacciones_verticales[0].second, peso / 2, tolerancia);
    EXPECT_EQ(r.reacciones_verticales[1].first, 6);
    EXPECT_NEAR(r.reacciones_verticales[1].second, peso / 2, tolerancia);
    EXPECT_EQ(r.reacciones_verticales[2].first, 11);
    EXPECT_EQ(r.reacciones_verticales[2].second, 0.0);
    // Mid-span, the middle of bar 3 (section 8).
    EXPECT_NEAR(std::fabs(r.momentos[8]), q * L * L / 8, 2e-5 * q * L * L / 8);
    for (int s = 16; s <= 30; ++s) EXPECT_EQ(r.momentos[s], 0.0) << s;

    // The dead load, hypothesis 5, on the whole deck: a step solved at a hypothesis's time
    // carries every load up to it, so the dead load is the step of hypothesis 5 less that of
    // hypothesis 4. Per metre of deck 0.3 t/m2 × 12 m + 0.1 + 0.2 + 0.3 t/m on span 1 and
    // 0.5 × 12 + 0.6 on span 2 (**CARGAS): 4.2 × 20 + 6.6 × 25 = 249 t.
    const auto suma_reacciones = [&](int hipotesis) {
      const modelos_resultado_paso m =
          modelos_resuelve_hipotesis(base_modelo_vasmo(fisurado), hipotesis);
      EXPECT_TRUE(m.leido);
      for (const std::string& t : m.avisos) ADD_FAILURE() << t;
      double suma = 0.0;
      for (const auto& [nudo, reaccion] : m.reacciones_verticales) suma += reaccion;
      return suma;
    };
    const double muerta = (0.3 * cadena_kAncho + 0.6) * 20.0 + (0.5 * cadena_kAncho + 0.6) * 25.0;
    EXPECT_NEAR(suma_reacciones(5) - suma_reacciones(4), muerta, 2e-5 * muerta);
  }
}

}  // namespace
