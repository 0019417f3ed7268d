// The section step on the largest deck the job data hold (obra_larga_bj.hpp). Every table row
// and section file of every station is written; the counters give the stations and the messages
// shown.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridges/twin_girder/bench/obra_larga_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace {

using namespace obra_larga_bj;

void BM_PasoSecciones(benchmark::State& state) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "twin_girder_bench_secciones";
  prepara_obra_larga_bj(carpeta);
  AvisosBench avisos;
  ServicioAvisos& antes = servicio_avisos();
  instala_servicio_avisos(&avisos);
  for (auto _ : state) {
    std::string barra;
    try {
      preproceso_secciones_bj(barra);
    } catch (const ErrorPeticion&) {
      state.SkipWithError(("paso detenido: " + avisos.ultimo).c_str());
      break;
    }
  }
  state.counters["estaciones"] = kVanos * kDivisiones + 1;
  state.counters["avisos"] = static_cast<double>(avisos.cuenta);
  instala_servicio_avisos(&antes);
  std::filesystem::remove_all(carpeta);
}

}  // namespace

BENCHMARK(BM_PasoSecciones)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
