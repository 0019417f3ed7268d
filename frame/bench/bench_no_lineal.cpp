// The non-linear frame analysis on a simply supported reinforced-concrete beam of 20 bars
// (0.30 x 0.50, 3 bars of 16 mm; the section fixtures of frame/nolineal/tests/data/calculo), 10 m
// under 6 kN/m (75 kNm at midspan):
//
//   BM_IteracionNoLineal   a whole run limited to one iteration: model reading, the linear
//                          solution, the 60 section analyses, the imposed deformations and the
//                          result files
//   BM_SeccionNoLineal     one section analysis (curvature for the midspan moment)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "frame/nolineal/calculo_nl.hpp"
#include "section/estados_ultimos.hpp"
#include "section/lectura_seccion.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kBarras = 20;

// A project folder with the sections, the materials and the model, as current folder.
struct Proyecto {
  fs::path carpeta;
  Proyecto() {
    carpeta = fs::temp_directory_path() / ("bench_no_lineal_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    const fs::path datos =
        fs::path(__FILE__).parent_path().parent_path() / "nolineal" / "tests" / "data" / "calculo";
    for (const char* c : {"secciones", "materiales"})
      fs::copy(datos / c, carpeta / c, fs::copy_options::recursive);
    std::string m = "Viga\r\n\r\n[NUDOS M]\r\n";
    for (int i = 1; i <= kBarras + 1; ++i)
      m += "K " + std::to_string(10.0 * (i - 1) / kBarras) + " 0.000 K " + std::to_string(i) +
           "\r\n";
    m += "\r\n[BARRAS]\r\n";
    for (int i = 1; i <= kBarras; ++i)
      m += "I " + std::to_string(i) + " " + std::to_string(i + 1) + " S " + std::to_string(i) +
           "\r\n";
    m += "\r\n[APOYOS]\r\nL B B L K 1\r\nL L B L K " + std::to_string(kBarras + 1) +
         "\r\n\r\n[SECCIONES]\r\n";
    for (const char* c : {"A", "I", "E"})
      m += std::string("Q RC30x50 ") + c + " 1 - " + std::to_string(kBarras) + "\r\n";
    m += "\r\n[CARGAS kN m]\r\n1\r\n5 6 S 1 - " + std::to_string(kBarras) +
         "\r\n\r\n[TOLERANCIAS CONVERGENCIA]\r\n0.00001 0.0000001 1\r\n0\r\n";
    std::ofstream(carpeta / "viga.xmat", std::ios::binary) << m;
    fija_carpeta_actual(ruta_sistema(carpeta));
    CarpetaModeloNL = ruta_sistema(carpeta) + "\\";
    BaseModeloNL = CarpetaModeloNL + "viga";
    ArchivoModeloNL = BaseModeloNL + ".xmat";
    TituloObra = BaseModeloNL;
    CarpetaVmr = CarpetaModeloNL;
  }
  ~Proyecto() {
    reinicia_carpeta_actual();
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  }
};

void BM_IteracionNoLineal(benchmark::State& state) {
  Proyecto p;
  for (auto _ : state) {
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    const ResultadoNoLineal r = calcula_no_lineal(nullptr);
    benchmark::DoNotOptimize(r);
  }
  state.counters["secciones"] = 3 * kBarras;
}
BENCHMARK(BM_IteracionNoLineal)->Unit(benchmark::kMillisecond);

void BM_SeccionNoLineal(benchmark::State& state) {
  Proyecto p;
  auto sec = std::make_unique<seccion>();
  auto leyes = std::make_unique<ecuaciones>();
  lee_seccion_y_materiales(CarpetaModeloNL + "secciones", CarpetaModeloNL + "materiales", "RC30x50",
                           *sec, *leyes);
  for (auto _ : state) {
    double x = 0;
    bool ok = false;
    benchmark::DoNotOptimize(calcula_curvatura_para_momento(*sec, *leyes, 0.0, 75.0, 0.0, x, ok));
  }
}
BENCHMARK(BM_SeccionNoLineal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
