// The crossing search of the underpass on two plan axes of the largest size, 1,291 elements each:
// 1 m straights and 1 m arcs of radius 1000 m turning alternately right and left, every arc
// entered and left through 1 m clothoids (A² = 1000), about 2.6 km an axis. Axis A runs east, axis
// B north across its middle; each is offset as a box face line would be.
//
// The reading step runs this search once per box line and upper line or border row (a few dozen
// times a run); one search should stay well under 0.5 s. The counter `encontrado` must stay 1: the
// search narrows one Pk range per pass, so axes of this length still reach 0.0001 within its 50
// passes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "drawings/culverts/planta_paso_inferior.hpp"
#include "geometry/ejes_planta.hpp"

namespace {

constexpr double kRadioBench = 1000.0;
constexpr double kLongitudBench = 1.0;  // of every straight, arc and clothoid
const double kParametroBench = std::sqrt(kLongitudBench * kRadioBench);

// An axis of n elements from (x, y) along azimuth az (grads), walked element by element: the
// start of each element is where the clothoid from the previous one ends.
paso_inferior::eje_planta eje_largo_bench(double x, double y, double az, int n) {
  paso_inferior::eje_planta eje;
  eje.nombre = "Eje largo";
  eje.num_elementos = n;
  double signo = 1.0;
  for (int k = 1; k <= n; ++k) {
    paso_inferior::elemento_planta& e = eje.elementos[k];
    e.x1 = x, e.y1 = y;
    const double t = az * std::numbers::pi / 200.0;
    double xc = 0, yc = 0, tau = 0, gx = 0, gy = 0;
    calcula_clotoide_pi(kParametroBench, kLongitudBench, xc, yc, tau);
    if (k % 2 == 1) {
      // A straight, then the clothoid entering the next arc.
      e.x2 = x + kLongitudBench * std::sin(t), e.y2 = y + kLongitudBench * std::cos(t);
      const double radio = signo * kRadioBench;
      gira_vector(100.0 - az, xc, radio > 0 ? -yc : yc, gx, gy);
      x = e.x2 + gx, y = e.y2 + gy;
      az += radio > 0 ? tau : -tau;
    } else {
      // An arc, then the clothoid leaving it, back to the next straight.
      const double radio = signo * kRadioBench;
      e.radio = radio, e.a_entrada = kParametroBench, e.a_salida = kParametroBench;
      const double t1 = t + kLongitudBench / radio;
      e.x2 = x + radio * std::cos(t) - radio * std::cos(t1);
      e.y2 = y - radio * std::sin(t) + radio * std::sin(t1);
      const double az_e = t1 * 200.0 / std::numbers::pi;
      az = radio > 0 ? az_e + tau : az_e - tau;
      gira_vector(300.0 - az, xc, radio > 0 ? yc : -yc, gx, gy);
      x = e.x2 - gx, y = e.y2 - gy;
      signo = -signo;
    }
  }
  calcula_pk_elementos_pi(eje);
  return eje;
}

void BM_CruceEjesLargos(benchmark::State& estado) {
  const paso_inferior::eje_planta a = eje_largo_bench(0.0, 0.0, 100.0, 1291);
  const paso_inferior::eje_planta b = eje_largo_bench(1300.0, -1300.0, 0.0, 1291);
  bool encontrado = false;
  for (auto _ : estado) {
    const cruce_ejes_pi c = interseca_ejes_pi(a, 3.0, b, -3.5);
    encontrado = c.encontrado;
    benchmark::DoNotOptimize(c);
  }
  estado.counters["encontrado"] = encontrado ? 1.0 : 0.0;
}
BENCHMARK(BM_CruceEjesLargos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
