// A whole age-adjusted effective modulus run (ejecuta_calculo_trost) of a model of the largest
// size the engine takes, with 5, 10 and 20 load hypotheses:
//
//   vasmo_bench_trost [--benchmark_filter=...]
//
// The job is written into a temporary folder at start-up: the girder of the step benchmark (275
// panel points 2 m apart, chords 3 m apart, 52 posts: 550 nodes, 600 bars, 1800 sections of one
// 50 × 100 cm concrete section type), no prestress (no relaxation pass), hypotheses every 14 days
// from 28 days, alternately 3 t/m on the top chord and 10 t horizontal at a top node, to 10,000
// days. The creep pass makes 1 + k solves for hypothesis k, each followed by the read-back of the
// section forces of all 1800 sections from <job>.ESF.
//
// Counters (of the last run):
//   soluciones    solves of the run (creep: 1 + k for hypothesis k; shrinkage: one per interval)
//   lectura_ms    the read-back: every read of <job>.ESF (opening, lines, skips) and the parse of
//                 its force lines (the engine's calls wrapped at link time, see CMakeLists.txt)
//   lectura_pct   its share of the run
//   lineas_esf    lines of <job>.ESF at the end of the run
//   lineas_leidas lines of <job>.ESF read or skipped by the run: a read-back that rereads the
//                 file after every solve makes this grow with solves × file, i.e. with the fourth
//                 power of the hypotheses; one that reads each line once keeps it near lineas_esf.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "vasmo/bench/medida_bench.hpp"
#include "vasmo/bench/trabajo_viga.hpp"
#include "vasmo/engine/calculo_trost_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

namespace {

namespace fs = std::filesystem;
using medida_bench::ms_desde;
using medida_bench::Reloj;

double g_lectura_ms = 0;
double g_lineas_leidas = 0;
int g_profundidad = 0;

bool es_esf(const TArchivoTexto* f) {
  const std::string& n = f->nombre();
  return n.size() >= 4 && n.compare(n.size() - 4, 4, ".ESF") == 0;
}

// Times f() when `cuenta` (outermost timed call only).
template <class F>
auto en_lectura(bool cuenta, F&& f) {
  if (!cuenta || g_profundidad > 0) return f();
  ++g_profundidad;
  struct Fin {
    Reloj::time_point t0 = Reloj::now();
    ~Fin() {
      g_lectura_ms += ms_desde(t0);
      --g_profundidad;
    }
  } fin;
  return f();
}

}  // namespace

// ---- Link-time wrappers -------------------------------------------------------------------------

// The wrappers (VASMO_ENVUELVE, medida_bench.hpp) time the call when `cuenta`.
#define LECTURA(cuenta) [&](auto&& g) { return en_lectura(cuenta, g); }

using T = TArchivoTexto;

VASMO_ENVUELVE(bool, abre_lectura, "_ZN13TArchivoTexto12abre_lecturaEv", (T * f), (f),
               LECTURA(es_esf(f)))
VASMO_ENVUELVE(bool, fin_archivo, "_ZN13TArchivoTexto11fin_archivoEv", (T * f), (f),
               LECTURA(es_esf(f)))
// The two line readers also count the lines of <job>.ESF they go through.
std::string real_lee_linea(T* f) __asm__("__real__ZN13TArchivoTexto9lee_lineaB5cxx11Ev");
std::string envuelve_lee_linea(T* f) __asm__("__wrap__ZN13TArchivoTexto9lee_lineaB5cxx11Ev");
std::string envuelve_lee_linea(T* f) {
  if (!es_esf(f)) return real_lee_linea(f);
  ++g_lineas_leidas;
  return en_lectura(true, [&] { return real_lee_linea(f); });
}
void real_salta_lineas(T* f, int n) __asm__("__real__ZN13TArchivoTexto12salta_lineasEi");
void envuelve_salta_lineas(T* f, int n) __asm__("__wrap__ZN13TArchivoTexto12salta_lineasEi");
void envuelve_salta_lineas(T* f, int n) {
  if (!es_esf(f)) return real_salta_lineas(f, n);
  if (n > 0) g_lineas_leidas += n;
  en_lectura(true, [&] { real_salta_lineas(f, n); });
}
VASMO_ENVUELVE(void, valores_esfuerzos, "_Z21lee_valores_esfuerzosRK" ST "S6_RdS7_",
               (const std::string& l, const std::string& a, double& N, double& M), (l, a, N, M),
               LECTURA(true))

namespace {

// ---- The job ------------------------------------------------------------------------------------

using namespace trabajo_viga;

long cuenta_lineas(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  long n = 0;
  for (std::string l; std::getline(f, l);) ++n;
  return n;
}

void BM_Trost(benchmark::State& state) {
  const int hipotesis = static_cast<int>(state.range(0));
  const fs::path carpeta =
      fs::temp_directory_path() / ("vasmo_bench_trost_" + std::to_string(getpid()));
  fs::create_directories(carpeta);
  escribe_trabajo(carpeta, hipotesis, false);
  fija_carpeta_actual(ruta_sistema(carpeta));
  double total = 0, lectura = 0;
  for (auto _ : state) {
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    reinicia_avisos_pretensado();
    reinicia_indice_esfuerzos_trost();
    ArchivoVmr = ruta_sistema(carpeta / "viga.VMR");
    CarpetaVmr = ruta_sistema(carpeta) + "\\";
    NombreVmr = "viga";
    TituloObra = ruta_sistema(carpeta / "viga");
    g_lectura_ms = 0;
    g_lineas_leidas = 0;
    const auto t0 = Reloj::now();
    try {
      ejecuta_calculo_trost(nullptr);
    } catch (const std::exception& e) {
      state.SkipWithError(("el cálculo se detuvo: " + std::string(e.what())).c_str());
      break;
    }
    total += ms_desde(t0);
    lectura += g_lectura_ms;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["lectura_ms"] = lectura / n;
  state.counters["lectura_pct"] = total > 0 ? 100.0 * lectura / total : 0.0;
  state.counters["lineas_esf"] = static_cast<double>(cuenta_lineas(carpeta / "viga.ESF"));
  state.counters["lineas_leidas"] = g_lineas_leidas;
  state.counters["soluciones"] = hipotesis + hipotesis * (hipotesis + 1) / 2.0 + hipotesis;
  reinicia_carpeta_actual();
  reinicia_modelo_vasmo();
  reinicia_indice_esfuerzos_trost();
  std::error_code ec;
  fs::remove_all(carpeta, ec);
}
BENCHMARK(BM_Trost)
    ->ArgName("hipotesis")
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
