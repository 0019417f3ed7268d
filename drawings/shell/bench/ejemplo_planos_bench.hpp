#pragma once
// The drawing programs' benchmarks on a job of the sample project (data/ejemplos/planos): each
// iteration a fresh copy of the job in a scratch folder of the process, opened as the menu opens
// it, one run timed, the copy removed. Header only: the benchmarks include it.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common/avisos.hpp"
#include "common/bench/medida_ejecucion.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"

// A fresh copy of job `obra` ("PILAS" for PILAS.ZIR) with the suite's state back to its start:
// `reinicia` resets the program's own, the DXF settings are loaded as at start, `instala` puts in
// the program's drivers, and the job's point file is opened. Returns the scratch folder.
inline std::filesystem::path prepara_ejemplo_planos_bench(const std::string& obra,
                                                          const std::function<void()>& reinicia,
                                                          const std::function<void()>& instala) {
  namespace fs = std::filesystem;
  const fs::path carpeta =
      fs::temp_directory_path() / (obra + "_bench_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  instala_servicio_avisos(nullptr);
  avisos_registrados().limpia();
  reinicia_lstcondp();
  reinicia_menu_planos();
  reinicia_ajustes_dxf();
  reinicia();
  fija_carpeta_actual(ruta_sistema(carpeta));
  CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
  fs::copy(fs::path(RAIZ_FUENTES) / "data/ejemplos/planos" / (obra + ".ZIR"),
           carpeta / (obra + ".ZIR"), fs::copy_options::recursive);
  carga_ajustes_dxf_inicio();
  instala();
  abre_obra_planos((carpeta / (obra + ".ZIR") / (obra + ".dat")).string());
  return carpeta;
}

// Times `ejecuta` once an iteration on a fresh copy of job `obra` (prepared and removed outside
// the timing): the counters of MedidaEjecucionBench, and `avisos`, the messages of the last run
// (1: its closing box only).
template <typename Ejecucion>
void mide_ejemplo_planos_bench(benchmark::State& state, const std::string& obra,
                               const std::function<void()>& reinicia,
                               const std::function<void()>& instala, Ejecucion ejecuta) {
  MedidaEjecucionBench medida;
  long long avisos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path carpeta = prepara_ejemplo_planos_bench(obra, reinicia, instala);
    state.ResumeTiming();
    medida.mide(ejecuta);
    state.PauseTiming();
    avisos = static_cast<long long>(avisos_registrados().textos().size());
    reinicia_carpeta_actual();
    std::filesystem::remove_all(carpeta);
    state.ResumeTiming();
  }
  medida.pon_contadores(state);
  state.counters["avisos"] = static_cast<double>(avisos);
}
