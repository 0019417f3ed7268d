// Steps 2 and 3 of the pre-processor (the 3D model with its stages, and every load case) on the
// largest deck the job data hold (obra_larga_bj.hpp). Step 1 runs once before, untimed, to
// write the section tables the two steps read. The counters give each step's seconds, the bars
// of the listing and the messages shown.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bridges/twin_girder/bench/obra_larga_bj.hpp"
#include "bridges/twin_girder/hipotesis_bj.hpp"
#include "bridges/twin_girder/listado_barras_bj.hpp"
#include "bridges/twin_girder/modelo_3d_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"

namespace {

using namespace obra_larga_bj;

double segundos_desde(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_PasosModeloHipotesis(benchmark::State& state) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "twin_girder_bench_modelo";
  prepara_obra_larga_bj(carpeta);
  AvisosBench avisos;
  ServicioAvisos& antes = servicio_avisos();
  instala_servicio_avisos(&avisos);
  double modelo = 0.0, hipotesis = 0.0;
  try {
    std::string barra;
    preproceso_secciones_bj(barra);
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      preproceso_modelo_3d_bj();
      modelo = segundos_desde(t0);
      t0 = std::chrono::steady_clock::now();
      preproceso_hipotesis_bj(barra);
      hipotesis = segundos_desde(t0);
    }
  } catch (const ErrorPeticion&) {
    state.SkipWithError(("paso detenido: " + avisos.ultimo).c_str());
  }
  ListadoBarrasBJ listado;
  listado.lee(BaseObra + ".CBA");
  state.counters["modelo_s"] = modelo;
  state.counters["hipotesis_s"] = hipotesis;
  state.counters["barras"] = static_cast<double>(listado.num_barras());
  state.counters["avisos"] = static_cast<double>(avisos.cuenta);
  if (avisos.cuenta > 0) state.SetLabel("primer aviso: " + avisos.primero);
  instala_servicio_avisos(&antes);
  std::filesystem::remove_all(carpeta);
}

}  // namespace

BENCHMARK(BM_PasosModeloHipotesis)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
