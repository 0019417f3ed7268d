// Steps 2 and 3 of the pre-processor (the 3D model with its stages, and every load case) on the
// largest deck the job data hold (obra_larga_bj.hpp). Step 1 runs once before, untimed, to
// write the section tables the two steps read. Counters (README.md), per step ("modelo_",
// "hipotesis_"):
//   <paso>_s, <paso>_cpu_s   wall time and process CPU time (getrusage: user and system)
//   <paso>_pared_cpu         wall / CPU: above 1 the step waits (on the disk) or shares its core
//   <paso>_aperturas         file opens of the step as the path layer counts them
//                            (estadisticas_archivos(), common/ruta.hpp)
// and "aperturas", "pared_cpu" of the two steps together, the bars of the listing and the
// messages shown.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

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
#include "common/ruta.hpp"

namespace {

using namespace obra_larga_bj;

double segundos_desde(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Process CPU time, user and system, in seconds.
double cpu_bmh() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  const auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return s(uso.ru_utime) + s(uso.ru_stime);
}

// Wall, CPU and opens of one step.
struct MedidaPasoBmh {
  double pared = 0.0, cpu = 0.0;
  long long aperturas = 0;
};

template <class Paso>
MedidaPasoBmh mide_paso_bmh(Paso&& paso) {
  reinicia_estadisticas_archivos();
  const double c0 = cpu_bmh();
  const auto t0 = std::chrono::steady_clock::now();
  paso();
  MedidaPasoBmh m;
  m.pared = segundos_desde(t0);
  m.cpu = cpu_bmh() - c0;
  m.aperturas = estadisticas_archivos().aperturas;
  return m;
}

void BM_PasosModeloHipotesis(benchmark::State& state) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "twin_girder_bench_modelo";
  prepara_obra_larga_bj(carpeta);
  AvisosBench avisos;
  ServicioAvisos& antes = servicio_avisos();
  instala_servicio_avisos(&avisos);
  MedidaPasoBmh modelo, hipotesis;
  try {
    std::string barra;
    preproceso_secciones_bj(barra);
    for (auto _ : state) {
      modelo = mide_paso_bmh([] { preproceso_modelo_3d_bj(); });
      hipotesis = mide_paso_bmh([&] { preproceso_hipotesis_bj(barra); });
    }
  } catch (const ErrorPeticion&) {
    state.SkipWithError(("paso detenido: " + avisos.ultimo).c_str());
  }
  ListadoBarrasBJ listado;
  listado.lee(BaseObra + ".CBA");
  const auto cociente = [](double a, double b) { return b > 0.0 ? a / b : 0.0; };
  for (const auto& [nombre, m] : {std::pair<const char*, const MedidaPasoBmh&>{"modelo", modelo},
                                  std::pair<const char*, const MedidaPasoBmh&>{"hipotesis", hipotesis}}) {
    const std::string p = nombre;
    state.counters[p + "_s"] = m.pared;
    state.counters[p + "_cpu_s"] = m.cpu;
    state.counters[p + "_pared_cpu"] = cociente(m.pared, m.cpu);
    state.counters[p + "_aperturas"] = static_cast<double>(m.aperturas);
  }
  state.counters["aperturas"] = static_cast<double>(modelo.aperturas + hipotesis.aperturas);
  state.counters["pared_cpu"] = cociente(modelo.pared + hipotesis.pared, modelo.cpu + hipotesis.cpu);
  state.counters["barras"] = static_cast<double>(listado.num_barras());
  state.counters["avisos"] = static_cast<double>(avisos.cuenta);
  if (avisos.cuenta > 0) state.SetLabel("primer aviso: " + avisos.primero);
  instala_servicio_avisos(&antes);
  std::filesystem::remove_all(carpeta);
}

}  // namespace

BENCHMARK(BM_PasosModeloHipotesis)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
