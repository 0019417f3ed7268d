// The ULS bending check of the girders on the largest deck (obra_larga_bj.hpp: 43 spans x 30
// divisions, 1290 bars): the six ultimate moments of both end sections of every bar
// (calcula_flector_ultimo_bj, 15480 ultimate-moment searches, a third of them after a staged
// equilibrium search) and the listing ".FLX" from a Kalmor2 My table (comprueba_flexion_elu_bj).
// The section files and the table are generated: a 300 x 25 cm slab with its reinforcement, a
// 600 x 30 mm top flange, a 1940 x 16 mm web (slender: the engine's web buckling works) and an
// 800 x 40 mm bottom flange for every section, and parabolic moments along each span.
// Counters: "secciones" the bar ends computed (2580), "avisos" the messages shown (0 expected),
// "aperturas" the file opens of the run as the path layer counts them (estadisticas_archivos()),
// "pared_cpu" its wall time over its process CPU time (getrusage: user and system).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bridges/twin_girder/bench/obra_larga_bj.hpp"
#include "bridges/twin_girder/flexion_elu_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace {

using namespace obra_larga_bj;

constexpr int kBarras = kVanos * kDivisiones;

// Process CPU time, user and system, in seconds.
double cpu_bfe() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  const auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return s(uso.ru_utime) + s(uso.ru_stime);
}

void escribe_secciones(const std::filesystem::path& carpeta) {
  std::string t;
  for (int n = 1; n <= kBarras; ++n)
    t += "*SEC_MIX_" + std::to_string(n) +
         "\r\n5\r\n1 300 0 50 0 25 25 25 0 0\r\n3 2.01 40 5\r\n2 60 3 0 35 0 0\r\n"
         "2 1.6 194 0 38 0 1\r\n2 80 4 0 232 0 0\r\n";
  std::ofstream(carpeta / "SECELUINI.MIX", std::ios::binary) << t;
  std::ofstream(carpeta / "SECELUFIN.MIX", std::ios::binary) << t;
}

// Moment (m·t) of a uniform load q (t/m) on a simply supported span at x.
double momento_vano(double q, double x) { return q * x * (kLuz - x) / 2.0; }

std::string fila(const char* cabeza, double my) {
  char b[160];
  std::snprintf(b, sizeof b, "%s%10.2f%10.2f%10.2f%10.2f%10.2f%10.2f", cabeza, -1.0, 0.1, 5.0,
                0.2, my, 0.3);
  return b;
}

// The Kalmor2 My table: 12 head lines, then 7 lines a bar.
void escribe_tabla_kalmor2(const std::filesystem::path& carpeta) {
  const std::filesystem::path dir = carpeta / "k4" / "ZIR.$SG" / "obratab.$KM";
  std::filesystem::create_directories(dir);
  std::string t;
  for (int i = 0; i < 12; ++i) t += "\r\n";
  const double paso = kLuz / kDivisiones;
  for (int n = 1; n <= kBarras; ++n) {
    const double x0 = ((n - 1) % kDivisiones) * paso, x1 = x0 + paso;
    char c[32];
    std::snprintf(c, sizeof c, "  %3d %8.3f", n, 0.0);
    t += fila(c, -0.3 * momento_vano(25.0, x0)) + "\r\n";
    t += fila("              ", momento_vano(25.0, x0)) + "\r\n";
    t += ".             Min: 12                        Max: 7\r\n";
    std::snprintf(c, sizeof c, "  %3d %8.3f", n, paso);
    t += fila(c, -0.3 * momento_vano(25.0, x1)) + "\r\n";
    t += fila("              ", momento_vano(25.0, x1)) + "\r\n";
    t += ".             Min: 12                        Max: 7\r\n.\r\n";
  }
  std::ofstream(dir / "!GTELU.005", std::ios::binary) << t;
}

void BM_FlexionElu(benchmark::State& state) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "twin_girder_bench_flexion";
  prepara_obra_larga_bj(carpeta);
  escribe_secciones(carpeta);
  escribe_tabla_kalmor2(carpeta);
  TablaVanosEluBJ longitudes, separacion;
  for (int s = 1; s <= kVanos; ++s) {
    longitudes[s] = kLuz;
    separacion[s] = kLuz / 4.0;
  }
  TValoresBarraSeccion metal, losa, met_pos, met_neg, pos, neg, f_pos, f_neg;
  const double paso = kLuz / kDivisiones;
  for (int n = 1; n <= kBarras; ++n) {
    const double x0 = ((n - 1) % kDivisiones) * paso;
    metal[n][1] = momento_vano(4.0, x0);
    metal[n][2] = momento_vano(4.0, x0 + paso);
  }
  AvisosBench avisos;
  ServicioAvisos& antes = servicio_avisos();
  instala_servicio_avisos(&avisos);
  reinicia_estadisticas_archivos();
  const double cpu0 = cpu_bfe();
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    try {
      calcula_flector_ultimo_bj(kVanos, kDivisiones, separacion, metal, met_pos, met_neg, pos, neg,
                                f_pos, f_neg, losa);
      comprueba_flexion_elu_bj(longitudes, metal, met_pos, met_neg, pos, neg, f_pos, f_neg);
    } catch (const ErrorPeticion&) {
      state.SkipWithError(("paso detenido: " + avisos.ultimo).c_str());
      break;
    }
  }
  const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const double cpu = cpu_bfe() - cpu0;
  state.counters["aperturas"] = static_cast<double>(estadisticas_archivos().aperturas);
  state.counters["pared_cpu"] = cpu > 0.0 ? pared / cpu : 0.0;
  state.counters["secciones"] = 2.0 * kBarras;
  state.counters["avisos"] = static_cast<double>(avisos.cuenta);
  instala_servicio_avisos(&antes);
  std::filesystem::remove_all(carpeta);
}

}  // namespace

BENCHMARK(BM_FlexionElu)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
