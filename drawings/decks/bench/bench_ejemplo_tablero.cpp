// The five deck programs on the sample project's deck job (data/ejemplos/planos/TABLERO.ZIR: a
// prestressed slab deck on skewed supports), run as the menu runs them: the job opened from its
// point file under the DXF settings the suite loads at start, then each entry with the code a slab
// deck is drawn with ("Crear Todo", and "Crear Losas" of the bar schedule):
//   BM_PretensadoTablero       "Geometría del Pretensado"
//   BM_ArmaduraTablero         "Armadura del Tablero"
//   BM_GeometriaTablero        "Geometría del Tablero"
//   BM_ArmaduraPlantaTablero   "Armadura del Tablero en planta"
//   BM_DespieceTablero         "Despiece del Tablero"
//   BM_TodoTablero             the five one after another, as a user draws the whole deck
// Each iteration runs on a fresh copy of the job (copied outside the timing).
//
// Counters (the times in ms; the counts of the last iteration):
//   pared_ms, cpu_ms, sistema_ms  wall time, process CPU time (getrusage, user and system) and its
//                                 system part
//   pared_cpu                     pared_ms / cpu_ms: above 1 the run waits on the disk or shares
//                                 its core
//   aperturas, listados           file opens and folder listings as the path layer counts them
//                                 (estadisticas_archivos, common/ruta.hpp)
//   avisos                        the messages of the run (one closing box an entry)
//
//   decks_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/armadura_planta_programa_tablero.hpp"
#include "drawings/decks/armadura_programa_tablero.hpp"
#include "drawings/decks/despiece_programa_tablero.hpp"
#include "drawings/decks/geometria_programa_tablero.hpp"
#include "drawings/decks/pretensado_programa_tablero.hpp"
#include "drawings/decks/reinforcement/cuadro_despiece_tablero.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/bench/ejemplo_planos_bench.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

namespace fs = std::filesystem;

template <typename Ejecucion>
void mide_ejecucion_tablero(benchmark::State& state, Ejecucion ejecuta) {
  mide_ejemplo_planos_bench(
      state, "TABLERO",
      [] {},
      [] {
        instala_programa_pretensado_tablero();
        instala_programa_armadura_tablero();
        instala_programa_geometria_tablero();
        instala_programa_armadura_planta_tablero();
        instala_programa_despiece_tablero();
      },
      ejecuta);
}

void corre_pretensado_tablero() { ConductoresPlanos.crea_cdl_pretensado_tablero(21); }
void corre_armadura_tablero() { ConductoresPlanos.crea_cdl_armadura_tablero(21); }
void corre_geometria_tablero() { ConductoresPlanos.crea_cdl_geometria_tablero(21); }
void corre_armadura_planta_tablero() { ConductoresPlanos.crea_cdl_armadura_planta_tablero(21); }
void corre_despiece_tablero() {
  int o = kCodigoDespieceLosas;
  ConductoresPlanos.crea_despiece_tablero(o);
}

void BM_PretensadoTablero(benchmark::State& state) {
  mide_ejecucion_tablero(state, corre_pretensado_tablero);
}
void BM_ArmaduraTablero(benchmark::State& state) {
  mide_ejecucion_tablero(state, corre_armadura_tablero);
}
void BM_GeometriaTablero(benchmark::State& state) {
  mide_ejecucion_tablero(state, corre_geometria_tablero);
}
void BM_ArmaduraPlantaTablero(benchmark::State& state) {
  mide_ejecucion_tablero(state, corre_armadura_planta_tablero);
}
void BM_DespieceTablero(benchmark::State& state) {
  mide_ejecucion_tablero(state, corre_despiece_tablero);
}
void BM_TodoTablero(benchmark::State& state) {
  mide_ejecucion_tablero(state, [] {
    corre_pretensado_tablero();
    corre_armadura_tablero();
    corre_geometria_tablero();
    corre_armadura_planta_tablero();
    corre_despiece_tablero();
  });
}
BENCHMARK(BM_PretensadoTablero)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArmaduraTablero)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GeometriaTablero)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArmaduraPlantaTablero)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DespieceTablero)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TodoTablero)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
