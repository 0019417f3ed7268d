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
#include <sys/resource.h>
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
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

namespace fs = std::filesystem;

// Process CPU time (user + system) and its system part, in ms.
struct TiemposCpuEstribos {
  double cpu = 0.0;
  double sistema = 0.0;
};
TiemposCpuEstribos tiempos_cpu_estribos() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {ms(u.ru_utime) + ms(u.ru_stime), ms(u.ru_stime)};
}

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
  double pared = 0.0, cpu = 0.0, sistema = 0.0;
  EstadisticasArchivos cuentas;
  long long avisos = 0;
  fs::path carpeta;
  for (auto _ : state) {
    state.PauseTiming();
    carpeta = prepara_ejemplo_estribos();
    reinicia_estadisticas_archivos();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    const TiemposCpuEstribos c0 = tiempos_cpu_estribos();
    ejecuta();
    const TiemposCpuEstribos c1 = tiempos_cpu_estribos();
    pared += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    cpu += c1.cpu - c0.cpu;
    sistema += c1.sistema - c0.sistema;
    state.PauseTiming();
    cuentas = estadisticas_archivos();
    avisos = static_cast<long long>(avisos_registrados().textos().size());
    reinicia_carpeta_actual();
    fs::remove_all(carpeta);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pared_ms"] = pared / n;
  state.counters["cpu_ms"] = cpu / n;
  state.counters["sistema_ms"] = sistema / n;
  state.counters["pared_cpu"] = cpu > 0.0 ? pared / cpu : 0.0;
  state.counters["aperturas"] = static_cast<double>(cuentas.aperturas);
  state.counters["listados"] = static_cast<double>(cuentas.listados);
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
