// The composite-bridge program's two runs on the example job of the program folder
// (data/ejemplos/zevu: two spans, the frame program's result tables beside it), started as
// `golt zevu <job>` starts it and driven through the main window's menu:
//
//   BM_PreprocesoZevu   "Preproceso" > "Ejecutar": the deck model, the section types, shear lag,
//                       widths, self-weights, effective sections, both time-dependent models,
//                       every frame-program model and the general-data listing
//   BM_PosprocesoZevu   "Posproceso" > "Calcular ELU+ELS+Contraflechas": its eight steps, on the
//                       job pre-processed and both deck models run by the time-dependent engine
//                       (outside the timing, as the user runs them from that program's window)
//
// Each iteration works on a fresh copy of the job (copied, and for the post-process prepared,
// outside the timing).
//
// Counters (the times in ms; the counts of the last iteration):
//   pared_ms, cpu_ms, sistema_ms  wall time, process CPU time (getrusage, user and system) and its
//                                 system part
//   pared_cpu                     pared_ms / cpu_ms: above 1 the run waits on the disk or shares
//                                 its core
//   aperturas, listados           file opens and folder listings as the path layer counts them
//                                 (estadisticas_archivos, common/ruta.hpp)
//   archivos                      the files of the job's folder after the run (all levels)
//   errores                       error boxes the run showed (0: a clean run)
//
//   composite_bench_proceso [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "common/bench/medida_ejecucion.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ui/aplicacion.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::composite::TQVpZEVU1Form1;

fs::path carpeta_bench_zevu() {
  return fs::temp_directory_path() / ("composite_bench_proceso_" + std::to_string(::getpid()));
}

// The program started on a fresh copy of the example, its job open: `golt zevu <copy>/obra.CPA`.
TQVpZEVU1Form1& arranca_ejemplo_zevu() {
  ui::Application().destruye_todo();
  app::reinicia_arranque();
  reinicia_lstcondp();
  reinicia_carpeta_actual();
  const fs::path carpeta = carpeta_bench_zevu();
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  fs::copy(fs::path(RAIZ_FUENTES) / "data/ejemplos/zevu", carpeta, fs::copy_options::recursive);
  app::arranca_programa();
  CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
  ui::servicios_registrados().limpia();
  const app::PeticionPrograma p =
      app::interpreta_argumentos({"zevu", (carpeta / "obra.CPA").string()});
  auto* v = p.error.empty() ? dynamic_cast<TQVpZEVU1Form1*>(app::ventana_programa(p.programa))
                            : nullptr;
  if (v == nullptr) throw std::runtime_error("golt zevu: " + p.error);
  v->Show();
  return *v;
}

// Both deck models run by the time-dependent engine, as its window's "Cálculo" > "Vasmo" runs
// them.
void calcula_modelos_zevu() {
  const fs::path carpeta = carpeta_bench_zevu();
  const std::string titulo = TituloObra;
  for (const char* modelo : {"obraNF.$VM/obraN.VMR", "obraF.$VM/obraF.VMR"}) {
    fija_trabajo_vasmo(ruta_sistema(carpeta / modelo));
    calcula_vasmo_opcion(nullptr, nullptr);
  }
  TituloObra = titulo;
}

long long errores_mostrados_zevu() {
  long long n = 0;
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    if (p.clase == ui::ClasePedido::ErrorOk ||
        ((p.clase == ui::ClasePedido::CajaMensaje || p.clase == ui::ClasePedido::DialogoMensaje) &&
         p.tipo == ui::TipoMensaje::mtError))
      ++n;
  return n;
}

long long archivos_carpeta_zevu() {
  long long n = 0;
  for (const auto& e : fs::recursive_directory_iterator(carpeta_bench_zevu()))
    if (e.is_regular_file()) ++n;
  return n;
}

// `prepara` runs outside the timing on the freshly opened job; `ejecuta` is timed.
template <typename Preparacion, typename Ejecucion>
void mide_ejecucion_zevu(benchmark::State& state, Preparacion prepara, Ejecucion ejecuta) {
  MedidaEjecucionBench medida;
  long long errores = 0, archivos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TQVpZEVU1Form1& v = arranca_ejemplo_zevu();
    prepara(v);
    ui::servicios_registrados().limpia();
    state.ResumeTiming();
    medida.mide([&] { ejecuta(v); });
    state.PauseTiming();
    errores = errores_mostrados_zevu();
    archivos = archivos_carpeta_zevu();
    state.ResumeTiming();
  }
  ui::Application().destruye_todo();
  app::reinicia_arranque();
  reinicia_carpeta_actual();
  fs::remove_all(carpeta_bench_zevu());
  medida.pon_contadores(state);
  state.counters["archivos"] = static_cast<double>(archivos);
  state.counters["errores"] = static_cast<double>(errores);
}

void BM_PreprocesoZevu(benchmark::State& state) {
  mide_ejecucion_zevu(
      state, [](TQVpZEVU1Form1&) {}, [](TQVpZEVU1Form1& v) { v.Ejecutar1->Click(); });
}
BENCHMARK(BM_PreprocesoZevu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PosprocesoZevu(benchmark::State& state) {
  mide_ejecucion_zevu(
      state,
      [](TQVpZEVU1Form1& v) {
        v.Ejecutar1->Click();
        calcula_modelos_zevu();
      },
      [](TQVpZEVU1Form1& v) { v.Clculo1->Click(); });
}
BENCHMARK(BM_PosprocesoZevu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
