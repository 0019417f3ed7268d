// The section step on the largest deck the job data hold (obra_larga_bj.hpp). Every table row
// and section file of every station is written. Counters (README.md):
//   pared_s, cpu_s, sistema_s  wall time, process CPU time (getrusage: user and system) and its
//                              system part, of the step alone
//   pared_cpu                  pared_s / cpu_s: above 1 the step waits (on the disk) or shares
//                              its core
//   aperturas, listados        file opens and folder listings of the step as the path layer
//                              counts them (estadisticas_archivos(), common/ruta.hpp)
//   estaciones, avisos         the deck's stations and the messages shown
//   pared_base_s, mejora       the reference wall time (README.md, before the step wrote each
//                              file once) and pared_base_s / pared_s

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bridges/twin_girder/bench/obra_larga_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"

namespace {

using namespace obra_larga_bj;

// The fastest wall time of the step before (README.md, "Medidas"), in seconds.
constexpr double kParedBaseS = 143.0;

// Process CPU time, user and system, in seconds.
struct TiempoCpu {
  double total = 0.0;
  double sistema = 0.0;
};

TiempoCpu tiempo_cpu() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  const auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {s(uso.ru_utime) + s(uso.ru_stime), s(uso.ru_stime)};
}

void BM_PasoSecciones(benchmark::State& state) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "twin_girder_bench_secciones";
  prepara_obra_larga_bj(carpeta);
  AvisosBench avisos;
  ServicioAvisos& antes = servicio_avisos();
  instala_servicio_avisos(&avisos);
  double pared = 0.0;
  TiempoCpu cpu;
  EstadisticasArchivos archivos;
  for (auto _ : state) {
    std::string barra;
    reinicia_estadisticas_archivos();
    const TiempoCpu cpu0 = tiempo_cpu();
    const auto t0 = std::chrono::steady_clock::now();
    try {
      preproceso_secciones_bj(barra);
    } catch (const ErrorPeticion&) {
      state.SkipWithError(("paso detenido: " + avisos.ultimo).c_str());
      break;
    }
    pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const TiempoCpu cpu1 = tiempo_cpu();
    cpu = {cpu1.total - cpu0.total, cpu1.sistema - cpu0.sistema};
    archivos = estadisticas_archivos();
  }
  state.counters["pared_s"] = pared;
  state.counters["cpu_s"] = cpu.total;
  state.counters["sistema_s"] = cpu.sistema;
  if (cpu.total > 0) state.counters["pared_cpu"] = pared / cpu.total;
  state.counters["aperturas"] = static_cast<double>(archivos.aperturas);
  state.counters["listados"] = static_cast<double>(archivos.listados);
  state.counters["estaciones"] = kVanos * kDivisiones + 1;
  state.counters["avisos"] = static_cast<double>(avisos.cuenta);
  state.counters["pared_base_s"] = kParedBaseS;
  if (pared > 0) state.counters["mejora"] = kParedBaseS / pared;
  instala_servicio_avisos(&antes);
  std::filesystem::remove_all(carpeta);
}

}  // namespace

BENCHMARK(BM_PasoSecciones)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
