// Hot paths of the strain-plane engine on two sections: a reinforced-concrete rectangle with 20
// bars and a welded I section of slender plates (effective outlines swapped in at every
// integration). Each benchmark times one request of the section-analysis tools: the stresses of
// one strain plane, one ultimate moment, and one N-M interaction diagram of 36 points (by axial
// levels, and by rays through the origin).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "common/ruta.hpp"
#include "section/bench/secciones_bench.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"

namespace {

using secciones_bench::diagrama_por_axiles;
using secciones_bench::i_soldada_esbelta;
using secciones_bench::rectangulo_armado;

const TSeccion& seccion_de(int caso) {
  static const TSeccion rectangulo = rectangulo_armado();
  static const TSeccion doble_t = i_soldada_esbelta();
  return caso == 0 ? rectangulo : doble_t;
}

const char* nombre_de(int caso) { return caso == 0 ? "rectangulo_20_barras" : "I_soldada_esbelta"; }

// Strain plane of the benchmarks: top fibre near failure, neutral axis at about 40 % of the depth.
void plano_de(int caso, double& kappa, double& x) {
  if (caso == 0) {
    x = 0.32;
    kappa = 0.0035 / x;
  } else {
    x = 0.50;
    kappa = 0.0016 / x;
  }
}

void BM_TensionesPlano(benchmark::State& estado) {
  const int caso = static_cast<int>(estado.range(0));
  const TSeccion& s = seccion_de(caso);
  double kappa = 0.0, x = 0.0;
  plano_de(caso, kappa, x);
  for (auto _ : estado) {
    double N = 0.0, M = 0.0;
    calcula_esfuerzos_plano_deformacion(s.datos, s.materiales.leyes, kappa, x, 0.0, N, M);
    benchmark::DoNotOptimize(N);
    benchmark::DoNotOptimize(M);
  }
  estado.SetLabel(nombre_de(caso));
}

void BM_MomentoUltimo(benchmark::State& estado) {
  const int caso = static_cast<int>(estado.range(0));
  const TSeccion& s = seccion_de(caso);
  const double N = 0.3 * s.CalculaAxilUniforme(false, -99.0);
  for (auto _ : estado) benchmark::DoNotOptimize(s.CalculaMomentoUltimo(1, N, 0.0));
  estado.SetLabel(nombre_de(caso));
}

// 36 points: the radial failure points of rays 10 degrees apart in the plane scaled by the
// capacities.
std::vector<std::pair<double, double>> diagrama_radial(const TSeccion& s, double N_ref,
                                                       double M_ref) {
  std::vector<std::pair<double, double>> puntos;
  for (int i = 0; i < 36; ++i) {
    const double t = i * std::numbers::pi / 18.0;
    bool convergido = false;
    double Nu = 0.0, Mu = 0.0;
    s.CalculaAgotamientoRadial(convergido, Nu, 0.5 * N_ref * std::cos(t), 0.5 * M_ref * std::sin(t),
                               -99.0, Mu);
    puntos.emplace_back(Nu, Mu);
  }
  return puntos;
}

void BM_DiagramaInteraccion36(benchmark::State& estado) {
  const int caso = static_cast<int>(estado.range(0));
  const TSeccion& s = seccion_de(caso);
  for (auto _ : estado) benchmark::DoNotOptimize(diagrama_por_axiles(s));
  estado.SetLabel(nombre_de(caso));
}

void BM_DiagramaRadial36(benchmark::State& estado) {
  const int caso = static_cast<int>(estado.range(0));
  const TSeccion& s = seccion_de(caso);
  const double N_ref = std::fabs(s.CalculaAxilUniforme(false, -99.0));
  const double M_ref = std::fabs(s.CalculaMomentoUltimo(1, 0.0, 0.0));
  for (auto _ : estado) benchmark::DoNotOptimize(diagrama_radial(s, N_ref, M_ref));
  estado.SetLabel(nombre_de(caso));
}

BENCHMARK(BM_TensionesPlano)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MomentoUltimo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramaInteraccion36)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramaRadial36)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The searches log their failures to "QVdc.LOG" in the current folder: keep it out of the way.
  const auto carpeta = std::filesystem::temp_directory_path() / "section_bench";
  std::filesystem::create_directories(carpeta);
  fija_carpeta_actual(ruta_sistema(carpeta));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
