#pragma once
// What the benchmarks of whole runs measure of the stretch they time: wall time, the process's CPU
// time (getrusage: user and system, all threads) and its system part, summed over the iterations,
// and the file opens and folder listings of the last stretch as the path layer counts them
// (estadisticas_archivos, common/ruta.hpp). Header only: the benchmarks include it, the suite's
// libraries do not.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "common/ruta.hpp"

class MedidaEjecucionBench {
 public:
  // Times `ejecuta()`, its file counts taken from zero.
  template <typename Ejecucion>
  void mide(Ejecucion&& ejecuta) {
    reinicia_estadisticas_archivos();
    const auto t0 = std::chrono::steady_clock::now();
    const Cpu c0 = cpu_proceso();
    ejecuta();
    const Cpu c1 = cpu_proceso();
    const auto t1 = std::chrono::steady_clock::now();
    pared_ += std::chrono::duration<double, std::milli>(t1 - t0).count();
    cpu_ += c1.total - c0.total;
    sistema_ += c1.sistema - c0.sistema;
    cuentas_ = estadisticas_archivos();
  }

  // pared_ms, cpu_ms, sistema_ms (means of the iterations), pared_cpu (above 1 the run waits on
  // the disk or shares its core), aperturas and listados (the last stretch's).
  void pon_contadores(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["pared_ms"] = pared_ / n;
    state.counters["cpu_ms"] = cpu_ / n;
    state.counters["sistema_ms"] = sistema_ / n;
    state.counters["pared_cpu"] = cpu_ > 0.0 ? pared_ / cpu_ : 0.0;
    state.counters["aperturas"] = static_cast<double>(cuentas_.aperturas);
    state.counters["listados"] = static_cast<double>(cuentas_.listados);
  }

 private:
  struct Cpu {
    double total = 0.0;  // ms, user and system
    double sistema = 0.0;
  };
  static Cpu cpu_proceso() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(u.ru_utime) + ms(u.ru_stime), ms(u.ru_stime)};
  }

  double pared_ = 0.0, cpu_ = 0.0, sistema_ = 0.0;
  EstadisticasArchivos cuentas_;
};
