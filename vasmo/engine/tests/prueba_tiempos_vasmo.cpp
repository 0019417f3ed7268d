// Time steps, run state and environment history: the logarithmic steps against 10^(1/ct2) worked by
// hand (ct1 0.2 days, ct2 5: factor 1.584893...), their snapping to hypothesis and final times and
// the count of a model-4 run; the output times; the temperature interpolation and the mean humidity
// of a small environment block (trapezoids by hand); the auxiliary files deleted; the refusals of a
// time model that cannot advance and of a count beyond the table. Times in days, temperatures in
// degrees C, humidities in percent.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/archivos_calculo_vasmo.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/fluencia_dirichlet_vasmo.hpp"
#include "vasmo/engine/lineas_seccion_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/tiempos_vasmo.hpp"

namespace {

// Exercises functions that take their data from global run variables and leave their results there
// or in reference arguments. The fixture resets that state around each test, and the stepping
// tests then load a list of hypothesis times, set the final time and collect the steps of a small
// loop that stands in for a run. The remaining tests set the globals or copy a data file into the
// test folder, then call one function directly. Initialisation has to come before stepping,
// because it returns the time to 0 and the next hypothesis to 1.
const double kF = std::pow(10.0, 0.2);  // 10^(1/5)

// One step copied out of TiempoActual and EsTiempoDeCarga straight after it is computed, since the
// next step overwrites both globals.
struct Paso {
  double t;
  bool carga;
};

class TiemposVasmo : public PruebaConCarpeta {
 protected:
  // The model reset comes before the assignments, which would otherwise be lost. These defaults
  // give increments of 0.2 days growing by kF, with the series restarted at each hypothesis; tests
  // that need other values overwrite them afterwards.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    ModeloTiempo = 2;
    PrimerIncrementoTiempo = 0.2;
    PasosPorDecada = 5.0;
    VuelveAEmpezar = 1;
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  // Fills the table from index 1, with the time in column 1. The list must not be empty, because
  // its first element becomes the time of first loading, the origin of the series.
  static void hipotesis(const std::vector<double>& tiempos) {
    NumHipotesis = static_cast<int>(tiempos.size());
    for (int k = 1; k <= NumHipotesis; ++k) Hipotesis[k][1] = tiempos[k - 1];
    TiempoPrimeraCarga = tiempos.front();
  }
  // The run's loop: steps until the final time, the next hypothesis after each load step.
  static std::vector<Paso> recorre() {
    inicializa_calculo_vasmo();
    std::vector<Paso> pasos;
    do {
      calcula_tiempos_discretizacion();
      pasos.push_back({TiempoActual, EsTiempoDeCarga});
      if (EsTiempoDeCarga) ++HipotesisSiguiente;
    } while (TiempoActual < TiempoFinal && pasos.size() < 5000);
    return pasos;
  }
  static void compara(const std::vector<Paso>& obtenidos, const std::vector<Paso>& esperados) {
    // A fatal check, because the loop below indexes both lists by the expected size.
    ASSERT_EQ(obtenidos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
      EXPECT_NEAR(obtenidos[i].t, esperados[i].t, 1e-9) << "paso " << i;
      EXPECT_EQ(obtenidos[i].carga, esperados[i].carga) << "paso " << i;
    }
  }
};

TEST_F(TiemposVasmo, LogarithmicStepsSnapToAHypothesisTheyPassAndRestartFromIt) {
  hipotesis({10.0, 11.9});
  // Without a restart the step after 11.9 would be 10 + 1.9 kF = 13.01, already past the end; with
  // it, three more steps fit before 12.5.
  TiempoFinal = 12.5;
  // 10 + 0.2 f^5 = 12 passes 11.9: moved back to it; then 11.9 + 0.2, + 0.2 f, + 0.2 f², final.
  compara(recorre(), {{10.0, true},
                      {10.2, false},
                      {10.0 + 0.2 * kF, false},
                      {10.0 + 0.2 * kF * kF, false},
                      {10.0 + 0.2 * std::pow(kF, 3), false},
                      {10.0 + 0.2 * std::pow(kF, 4), false},
                      {11.9, true},
                      {12.1, false},
                      {11.9 + 0.2 * kF, false},
                      {11.9 + 0.2 * kF * kF, false},
                      {12.5, false}});
}

TEST_F(TiemposVasmo, AStepJustShortOfAHypothesisIsMovedOntoIt) {
  // 10 + 0.2 f^4 = 11.2619 is within 0.01 days of 11.265.
  hipotesis({10.0, 11.265});
  // The final time coincides with the hypothesis, so the last step has to be both the end of the
  // run and a load time.
  TiempoFinal = 11.265;
  const auto pasos = recorre();
  ASSERT_EQ(pasos.size(), 6u);
  EXPECT_DOUBLE_EQ(pasos[4].t, 10.0 + 0.2 * std::pow(kF, 3));
  EXPECT_EQ(pasos[5].t, 11.265);
  EXPECT_TRUE(pasos[5].carga);
}

TEST_F(TiemposVasmo, WithoutRestartTheSeriesKeepsGoingFromTheFirstLoad) {
  hipotesis({10.0, 11.9});
  VuelveAEmpezar = 0;
  TiempoFinal = 14.0;
  const auto pasos = recorre();
  ASSERT_EQ(pasos.size(), 9u);
  // The hypothesis at 11.9 still shortens the step, but the elapsed time keeps counting from 10:
  // 1.9 days times kF gives 13.011. The next would be 14.77, cut to the final time of 14.
  EXPECT_NEAR(pasos[7].t, 10.0 + 1.9 * kF, 1e-9);
  EXPECT_EQ(pasos[8].t, 14.0);
}

TEST_F(TiemposVasmo, AFirstHypothesisAtTimeZeroDoesNotHoldTheRun) {
  hipotesis({0.0, 28.0});
  TiempoFinal = 28.0;
  const auto pasos = recorre();
  ASSERT_GE(pasos.size(), 3u);
  EXPECT_EQ(pasos[0].t, 0.0);
  // With the first load at 0, the time after initialisation already equals the hypothesis. The
  // second step must still move on by the first increment and not be marked as a load again.
  EXPECT_DOUBLE_EQ(pasos[1].t, 0.2);
  EXPECT_FALSE(pasos[1].carga);
  EXPECT_EQ(pasos.back().t, 28.0);
  EXPECT_TRUE(pasos.back().carga);
}

TEST_F(TiemposVasmo, TheLastOfAFullTableOfHypothesesIsPassedWithoutReadingBeyondIt) {
  std::vector<double> tiempos;
  for (int k = 1; k <= kMaxHipotesisVasmo; ++k) tiempos.push_back(k);
  hipotesis(tiempos);
  // Ten days beyond the last hypothesis force several steps while HipotesisSiguiente is one past
  // the end of the table.
  TiempoFinal = kMaxHipotesisVasmo + 10.0;
  const auto pasos = recorre();
  EXPECT_EQ(pasos.back().t, TiempoFinal);
  EXPECT_EQ(HipotesisSiguiente, kMaxHipotesisVasmo + 1);
}

TEST_F(TiemposVasmo, TimeDataThatCannotAdvanceIsRefusedBeforeTheFirstStep) {
  hipotesis({10.0});
  TiempoFinal = 100.0;
  const struct {
    int modelo;
    double ct1, ct2;
    const char* mensaje;
  } casos[] = {
      {1, 0.2, 5.0, "Modelo de tiempo 1 no disponible"},
      {3, 0.2, 5.0, "Modelo de tiempo 3 no disponible"},
      {2, 0.0, 5.0, "Datos de **TIEMPO no válidos"},
      {2, 0.2, 0.0, "Datos de **TIEMPO no válidos"},
  };
  for (const auto& c : casos) {
    ModeloTiempo = c.modelo;
    PrimerIncrementoTiempo = c.ct1;
    PasosPorDecada = c.ct2;
    inicializa_calculo_vasmo();
    // Position 0 in rfind makes this a prefix test: the stop message must begin with the expected
    // text, whatever follows it.
    EXPECT_EQ(detencion([] { calcula_tiempos_discretizacion(); }).rfind(c.mensaje, 0), 0u)
        << c.mensaje;
    // The refusal must leave the time where initialisation put it.
    EXPECT_EQ(TiempoActual, 0.0);
  }
}

TEST_F(TiemposVasmo, ModelFourCountsTheTimesUpToTheFirstBeyondTheEndPlusTheTerms) {
  hipotesis({10.0, 11.9});
  TiempoFinal = 14.0;
  NumTerminos = 3;
  VuelveAEmpezar = 0;
  // 10.2, 10.317, 10.502, 10.796, 11.262, 11.9 (snapped), 13.011, 14.772 (beyond 14): i = 9.
  int n = 0;
  genera_tiempos_logaritmicos(n);
  // The first load at 10 counts as well: 1 + 8 listed times = 9, plus 3 terms = 12.
  EXPECT_EQ(n, 12);
  // The count itself ran without restarting, as 13.011 shows, yet the flag is left at 1 on return.
  EXPECT_EQ(VuelveAEmpezar, 1);
}

TEST_F(TiemposVasmo, ModelFourRefusesMoreTimesThanTheTableHolds) {
  hipotesis({10.0});
  TiempoFinal = 10000.0;
  NumTerminos = 0;
  const struct {
    double ct1, ct2;
    int terminos;
  } casos[] = {{0.2, 100.0, 0}, {0.0, 5.0, 0}, {0.2, 5.0, 390}};
  for (const auto& c : casos) {
    PrimerIncrementoTiempo = c.ct1;
    PasosPorDecada = c.ct2;
    NumTerminos = c.terminos;
    VuelveAEmpezar = 0;
    int n = -1;
    EXPECT_EQ(detencion([&] {
                genera_tiempos_logaritmicos(n);
              }).rfind("El cálculo necesita más de 400", 0),
              0u);
    // A refusal leaves both the count and the restart flag untouched.
    EXPECT_EQ(n, -1);
    EXPECT_EQ(VuelveAEmpezar, 0);
  }
}

TEST_F(TiemposVasmo, OutputTimesAreTheLoadTimesAndTheEndWhenAsked) {
  hipotesis({0.0, 28.0});
  TiempoFinal = 10000.0;
  // The pair 28.00005 and 28.001 brackets the tolerance for matching a load time: the first is
  // accepted, the second is not.
  const struct {
    bool solo_cargas;
    double t;
    bool salida;
  } casos[] = {{true, 0.0, true},     {true, 28.0, true},   {true, 28.00005, true},
               {true, 28.001, false}, {true, 500.0, false}, {true, 10000.0, true},
               {false, 500.0, true}};
  for (const auto& c : casos) {
    ResultadosSiTCarga = c.solo_cargas;
    EXPECT_EQ(es_tiempo_de_salida(c.t), c.salida) << c.t;
  }
}

TEST_F(TiemposVasmo, TemperatureIsInterpolatedAndHeldBeforeTheFirstAndAfterTheLastMeasurement) {
  NumMedidasAmbientales = 3;
  HistoriaAmbiental[1] = {0.0, 10.0, 70.0};
  HistoriaAmbiental[2] = {10.0, 20.0, 80.0};
  HistoriaAmbiental[3] = {30.0, 0.0, 60.0};
  // The closing entry lies after the three measurements counted. At t = 100 the result must stay
  // at the last measured 0 degrees and not drift towards the 10 of this entry.
  HistoriaAmbiental[4] = {kTiempoCierreAmbiental, 10.0, 70.0};
  const std::pair<double, double> casos[] = {{-5.0, 10.0}, {0.0, 10.0}, {5.0, 15.0},
                                             {20.0, 10.0}, {30.0, 0.0}, {100.0, 0.0}};
  for (const auto& [t, temperatura] : casos)
    EXPECT_DOUBLE_EQ(interpola_temperatura_ambiental(t), temperatura) << t;
}

TEST_F(TiemposVasmo, MeanHumidityWeighsEachIntervalByItsLength) {
  // (70 + 80) / 2 * 10 + (80 + 60) / 2 * 20 = 2150 over 30 days; one measurement, or two at the
  // same time, give the first humidity.
  const struct {
    // Text replacements applied to the copied file, changing the number of measurements and, in
    // the last case, the second time to 0. That leaves an interval of zero length, over which no
    // mean can be divided.
    PruebaConCarpeta::Cambios cambios;
    double h;
  } casos[] = {{{}, 2150.0 / 30.0},
               {{{"3", "1"}}, 70.0},
               {{{"3", "2"}, {"10.0 20.0 80.0", "0.0 20.0 80.0"}}, 70.0}};
  for (const auto& c : casos) {
    copia_fixture("tiempos/humedad.VMR", c.cambios);
    ArchivoVmr = sistema("humedad.VMR");
    // Starts at an impossible humidity, so a function that never wrote its result would be
    // noticed.
    double h = -1.0;
    calcula_humedad_media(h);
    EXPECT_NEAR(h, c.h, 1e-12);
    EXPECT_TRUE(avisos().avisos.empty());
  }
}

TEST_F(TiemposVasmo, MeanHumidityOfAFileWithoutTheBlockIsReportedAndZero) {
  copia_fixture("tiempos/humedad.VMR", {{"**HISTORIA_AMBIENTAL", "**OTRO"}});
  ArchivoVmr = sistema("humedad.VMR");
  double h = -1.0;
  calcula_humedad_media(h);
  EXPECT_EQ(h, 0.0);
  EXPECT_EQ(ultimo_aviso(), "Cabecera **HISTORIA_AMBIENTAL no encontrada.");
}

TEST_F(TiemposVasmo, AuxiliaryFilesOfTheBarsAreDeletedAndTheRestartFileOnlyWhenAsked) {
  TituloObra = sistema("obra");
  NumBarras = 2;
  // With two bars the numbered files reach 6, so obraAG.7 marks the first number that must
  // survive.
  for (const char* n : {"obraAG.1", "obraAG.6", "obraAG.7", "obra.MRG", "obra.EST", "obra.VMR"})
    escribe_bytes(n, "x");
  borra_archivos_auxiliares(false);
  for (const char* n : {"obraAG.1", "obraAG.6", "obra.MRG"})
    EXPECT_FALSE(std::filesystem::exists(host(n))) << n;
  for (const char* n : {"obraAG.7", "obra.EST", "obra.VMR"})
    EXPECT_TRUE(std::filesystem::exists(host(n))) << n;
  borra_archivos_auxiliares(true);
  EXPECT_FALSE(std::filesystem::exists(host("obra.EST")));
  EXPECT_TRUE(std::filesystem::exists(host("obra.VMR")));
}

// What a run keeps in memory in place of its auxiliary files (the creep states, the copy of the
// rows, the creep fits) is forgotten with them, and whichever way a run ends, also when it stops.
TEST_F(TiemposVasmo, TheRunsMemoryGoesWithItsAuxiliaryFilesAndWithTheRun) {
  TituloObra = sistema("obra");
  NumBarras = 1;
  const auto guarda = [] {
    EstadoFluenciaSeccion estado;
    estado[1][1][1] = 1.0;
    guarda_estado_fluencia(1, estado);
    guarda_matriz_mrg();
  };
  // Looks for each kind of stored data separately; the reactions need the saved rows, so their
  // failure shows that the copy is gone.
  const auto olvidada = [] {
    EstadoFluenciaSeccion estado;
    EXPECT_FALSE(lee_estado_fluencia(1, estado));
    EXPECT_EQ(estados_fluencia_guardados(), 0);
    EXPECT_EQ(ajustes_dirichlet_guardados(), 0);
    EXPECT_THROW(calcula_reacciones(), ErrorES);  // no copy of the rows
  };
  for (const bool con_est : {false, true}) {
    // Stored again on every pass, otherwise the second deletion would have nothing to forget.
    guarda();
    borra_archivos_auxiliares(con_est);
    olvidada();
  }
  ejecuta_calculo_con_cierre("Prueba", nullptr, guarda);
  olvidada();
  EXPECT_THROW(ejecuta_calculo_con_cierre("Prueba", nullptr,
                                          [&] {
                                            guarda();
                                            // The stop is thrown after the data are stored; the
                                            // wrapper must clear them and still let the exception
                                            // reach the caller.
                                            throw Detencion("parada");
                                          }),
               Detencion);
  olvidada();
}

TEST_F(TiemposVasmo, InitialisationResetsTheRunState) {
  NumSecciones = 3;
  TiempoActual = 50.0;
  NumPasos = 7;
  HipotesisSiguiente = 4;
  DeformacionAcumulada[2] = 1.0;
  // Index 1800 lies far beyond the 3 sections in use, so the reset of the accumulated curvatures
  // cannot be limited to NumSecciones.
  CurvaturaAcumulada[1800] = 1.0;
  HistoriaPartesSeccion[3][10][31] = 5.0;
  inicializa_calculo_vasmo();
  EXPECT_EQ(TiempoActual, 0.0);
  EXPECT_EQ(NumPasos, 0);
  EXPECT_EQ(HipotesisSiguiente, 1);
  EXPECT_EQ(std::as_const(DeformacionAcumulada)[2], 0.0);
  EXPECT_EQ(std::as_const(CurvaturaAcumulada)[1800], 0.0);
  EXPECT_EQ(std::as_const(HistoriaPartesSeccion)[3][10][31], 0.0);
  EXPECT_TRUE(PrimeraActualizacionSeccion);
  EXPECT_TRUE(PrimerListadoReologico);
}

}  // namespace
