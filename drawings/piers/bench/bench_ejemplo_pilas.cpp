// The two pier programs on the sample project's pier job (data/ejemplos/planos/PILAS.ZIR: two
// piers on pile caps), run as the menu runs them: the job opened from its point file under the
// DXF settings the suite loads at start, then
//   BM_GeometriaPilas  every entry of "Geometría de Pilas" (codes 21 to 27) one after another;
//   BM_ArmaduraPilas   "Crear Armadura de Pilas" (code 21) with a fresh bar-numbering register.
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
//   piers_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/armadura_pilas.hpp"
#include "drawings/piers/geometria_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/bench/ejemplo_planos_bench.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

namespace fs = std::filesystem;

template <typename Ejecucion>
void mide_ejecucion_pilas(benchmark::State& state, Ejecucion ejecuta) {
  mide_ejemplo_planos_bench(
      state, "PILAS",
      [] {
        vacia_solidos_pila();
        fija_programa_pilas(ProgramaPilas::Geometria);
      },
      [] {
        instala_programa_geometria_pilas();
        instala_programa_armadura_pilas();
      },
      ejecuta);
}

void BM_GeometriaPilas(benchmark::State& state) {
  mide_ejecucion_pilas(state, [] {
    for (int codigo = kCodigoGeometriaPilasTodo; codigo <= kCodigoGeometriaPilasDetalles;
         ++codigo) {
      int opcion = codigo;
      ConductoresPlanos.crea_cdl_geometria_pilas(opcion);
    }
  });
}
BENCHMARK(BM_GeometriaPilas)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArmaduraPilas(benchmark::State& state) {
  mide_ejecucion_pilas(state, [] {
    escribe_mensaje_menu("archivo auxiliar " + nuevo_archivo_auxiliar_despiece());
    ConductoresPlanos.crea_cdl_armadura_pilas(kCodigoArmaduraPilasTodo);
  });
}
BENCHMARK(BM_ArmaduraPilas)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
