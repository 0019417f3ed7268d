// The abutment program on the sample project's abutment job (data/ejemplos/planos/ESTRIBOS.ZIR:
// two abutments), run as the menu runs it: the job opened from its point file under the DXF
// settings the suite loads at start, then
//   BM_GeometriaEstribos  "Crear Geometría Estribos";
//   BM_ArmaduraEstribos   "Crear Armadura Estribos".
// Each iteration runs on a fresh copy of the job (copied outside the timing).
//
// Counters (the times in ms; the counts of the last iteration):
//   pared_ms, cpu_ms, sistema_ms  wall time, process CPU time (getrusage, user and system) and its
//                                 system part
//   pared_cpu                     pared_ms / cpu_ms: above 1 the run waits on the disk or shares
//                                 its core
//   aperturas, listados           file opens and folder listings as the path layer counts them
//                                 (estadisticas_archivos, common/ruta.hpp)
//   avisos                        the messages of the run (1: the closing box only)
//
//   abutments_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "common/avisos.hpp"
#include "common/bench/medida_ejecucion.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

namespace fs = std::filesystem;

// A fresh copy of the example job in a scratch folder of the process, opened as the menu opens it.
fs::path prepara_ejemplo_estribos() {
  const fs::path carpeta =
      fs::temp_directory_path() / ("abutments_bench_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  instala_servicio_avisos(nullptr);
  avisos_registrados().limpia();
  reinicia_lstcondp();
  reinicia_menu_planos();
  reinicia_ajustes_dxf();
  AjustesEstribos = AjustesDatosEstribos{};
  VentanaEstribos = nullptr;
  fija_carpeta_actual(ruta_sistema(carpeta));
  CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
  fs::copy(fs::path(RAIZ_FUENTES) / "data/ejemplos/planos/ESTRIBOS.ZIR", carpeta / "ESTRIBOS.ZIR",
           fs::copy_options::none);
  carga_ajustes_dxf_inicio();
  instala_programa_estribos();
  abre_obra_planos((carpeta / "ESTRIBOS.ZIR/ESTRIBOS.dat").string());
  return carpeta;
}

template <typename Ejecucion>
void mide_ejecucion_estribos(benchmark::State& state, Ejecucion ejecuta) {
  MedidaEjecucionBench medida;
  long long avisos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path carpeta = prepara_ejemplo_estribos();
    state.ResumeTiming();
    medida.mide(ejecuta);
    state.PauseTiming();
    avisos = static_cast<long long>(avisos_registrados().textos().size());
    reinicia_carpeta_actual();
    fs::remove_all(carpeta);
    state.ResumeTiming();
  }
  medida.pon_contadores(state);
  state.counters["avisos"] = static_cast<double>(avisos);
}

void BM_GeometriaEstribos(benchmark::State& state) {
  mide_ejecucion_estribos(state, [] {
    ConductoresPlanos.crea_dxf_estribos(BaseObra, CarpetaProyecto, std::string(),
                                        CarpetaTrabajoPlanos, 0, false);
  });
}
BENCHMARK(BM_GeometriaEstribos)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArmaduraEstribos(benchmark::State& state) {
  mide_ejecucion_estribos(state, [] {
    ConductoresPlanos.crea_dxf_estribos(BaseObra, CarpetaProyecto, std::string(),
                                        CarpetaTrabajoPlanos, 0, true);
  });
}
BENCHMARK(BM_ArmaduraEstribos)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
