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
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"

namespace {

// Closed rectangle outline with positive area for z downwards.
parte& anade_rectangulo(TSeccion& s, int ley, double y0, double z0, double b, double h) {
  const int n = ++s.datos.num_partes;
  parte& p = s.datos.partes[n];
  p.tipo = u'X';
  p.ley = ley;
  const double ys[5] = {y0, y0, y0 + b, y0 + b, y0};
  const double zs[5] = {z0, z0 + h, z0 + h, z0, z0};
  for (int i = 1; i <= 5; ++i) {
    p.y[i] = ys[i - 1];
    p.z[i] = zs[i - 1];
  }
  p.num_puntos = 5;
  return p;
}

// 0.40 x 0.80 concrete rectangle (fck 30) with 20 bars of 20 mm (B 500 S): six at the top, six at
// the bottom and four on each side.
TSeccion rectangulo_armado() {
  TSeccion s;
  s.datos.nombre = "RECT20";
  s.materiales.DefineHormigonParabolaRectangulo(1, "", 30.0, 1.5, 1.0);
  s.materiales.DefineAceroArmaduraB(2, "", 200000.0, 500.0 / 1.15, 10.0, 1.15);
  anade_rectangulo(s, 1, -0.20, 0.0, 0.40, 0.80).material = "HA-30";
  const int n = ++s.datos.num_partes;
  parte& barras = s.datos.partes[n];
  barras.tipo = u'P';
  barras.ley = 2;
  barras.diametro = 0.020;
  barras.material = "B-500-S";
  int k = 0;
  auto barra = [&](double y, double z) {
    ++k;
    barras.y[k] = y;
    barras.z[k] = z;
  };
  for (int i = 0; i < 6; ++i) barra(-0.15 + 0.06 * i, 0.05);
  for (int i = 0; i < 6; ++i) barra(-0.15 + 0.06 * i, 0.75);
  for (int i = 1; i <= 4; ++i) {
    barra(-0.15, 0.05 + 0.14 * i);
    barra(0.15, 0.05 + 0.14 * i);
  }
  barras.num_puntos = k;
  barras.num_barras = k;
  return s;
}

// Welded I of S 355: flanges 400 x 15, web 1200 x 10, all three slender (class 4) plates.
TSeccion i_soldada_esbelta() {
  TSeccion s;
  s.datos.nombre = "ISOLD";
  // Elastic-plastic up to 1 % in both senses.
  s.materiales.leyes[1].nombre = "S355";
  s.materiales.DefineAceroArmaduraB(1, "", 210000.0, 355.0, 10.0, 1.0);
  auto chapa = [&](double y0, double z0, double b, double h) -> parte& {
    parte& p = anade_rectangulo(s, 1, y0, z0, b, h);
    p.material = "S355";
    p.es_chapa = true;
    return p;
  };
  auto ala = [&](double z0) {
    parte& p = chapa(-0.20, z0, 0.40, 0.015);
    p.chapa_c1 = p.chapa_c2 = 0.195;
    p.chapa_eint1 = 0.010;
    p.chapa_e1 = 0.015;
    p.chapa_bt = 0.40;
  };
  ala(0.0);
  parte& alma = chapa(-0.005, 0.015, 0.010, 1.20);
  alma.chapa_b1 = 1.20;
  alma.chapa_e1 = 0.010;
  alma.chapa_bt = 1.20;
  ala(1.215);
  return s;
}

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
  const double N = 0.3 * s.CalculaAxilUltimo(false, 0.0, -99.0, 0.0);
  for (auto _ : estado) benchmark::DoNotOptimize(s.CalculaMomentoUltimo(1, N, 0.0));
  estado.SetLabel(nombre_de(caso));
}

// 36 points: 18 axial levels from the compression to the tension capacity, the ultimate moment at
// each in both senses.
std::vector<std::pair<double, double>> diagrama_por_axiles(const TSeccion& s) {
  const double Nc = s.CalculaAxilUltimo(false, 0.0, -99.0, 0.0);
  const double Nt = s.CalculaAxilUltimo(true, 0.0, -99.0, 0.0);
  std::vector<std::pair<double, double>> puntos;
  for (const int sentido : {1, -1})
    for (int i = 0; i < 18; ++i) {
      const double N = Nc + (Nt - Nc) * i / 17.0;
      puntos.emplace_back(N, s.CalculaMomentoUltimo(sentido, N, 0.0));
    }
  return puntos;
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
    s.CalculaAgotamientoRadial(convergido, Nu, 0.5 * N_ref * std::cos(t),
                               0.5 * M_ref * std::sin(t), -99.0, Mu);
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
  const double N_ref = std::fabs(s.CalculaAxilUltimo(false, 0.0, -99.0, 0.0));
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
