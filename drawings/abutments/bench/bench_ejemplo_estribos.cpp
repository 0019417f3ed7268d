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
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/bench/ejemplo_planos_bench.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

namespace fs = std::filesystem;

template <typename Ejecucion>
void mide_ejecucion_estribos(benchmark::State& state, Ejecucion ejecuta) {
  mide_ejemplo_planos_bench(
      state, "ESTRIBOS",
      [] {
        AjustesEstribos = AjustesDatosEstribos{};
        VentanaEstribos = nullptr;
      },
      [] { instala_programa_estribos(); },
      ejecuta);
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
