// Redrawing the frame picture on mouse moves: a generated grid of 13 column lines and 41 levels
// (1,000 bars, 533 nodes, the ground level clamped) read from its structure file, drawn in view
// 'Y' on a 1200 x 800 image, as the main window does on every mouse move over its picture.
//
//   BM_DibujaYResalta      DibujaEstructura, then ResaltaNudoCercano with the redraw (which
//                          draws the model again and rings the node): the frame budget is 16 ms
//   BM_DibujaEstructura    the model with its support symbols alone
//   BM_ResaltaSinRedibujo  the pick alone: pixel to model, nearest node, node to pixel
//   BM_DibujaCargas        the model and a uniform load on every beam
//
//   frame_bench_dibujo [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "common/ruta.hpp"
#include "frame/bench/rejilla.hpp"
#include "frame/estructura.hpp"
#include "ui/lienzo.hpp"

namespace {

namespace fs = std::filesystem;

struct Lamina : ui::Image {
  Lamina(int ancho, int alto) {
    Width = ancho;
    Height = alto;
  }
};

// The grid, read once for all the benchmarks; its project folder is removed afterwards.
struct Modelo {
  TEstructura e;
  fs::path carpeta;

  Modelo() {
    carpeta = fs::temp_directory_path() / ("frame_bench_dibujo_" + std::to_string(getpid()));
    fs::create_directories(carpeta);
    const std::string proyecto = ruta_sistema(carpeta) + "\\";
    fija_carpeta_actual(ruta_sistema(carpeta));  // the section reader's logs go there
    const rejilla::Rejilla r{13, 41};
    rejilla::escribe_proyecto(proyecto, r);
    e.LeeEstructura(proyecto + "DATOS\\" + rejilla::nombre_rejilla(r) + ".eDAT", proyecto);
    e.AgrupaBarrasAlfa();  // the rows of bars the load table refers to
  }
  ~Modelo() {
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  }
};

Modelo& modelo() {
  static Modelo m;
  return m;
}

void cifras(benchmark::State& state, const TEstructura& e) {
  state.counters["barras"] = e.NumBarras;
  state.counters["nudos"] = e.NumNudos;
}

// Mouse positions that wander over the picture.
ui::Punto raton(long long i) {
  return ui::Point(static_cast<int>(150 + (i * 37) % 900), static_cast<int>(100 + (i * 53) % 600));
}

void BM_DibujaYResalta(benchmark::State& state) {
  const TEstructura& e = modelo().e;
  Lamina im{1200, 800};
  double h = 0, v = 0;
  long long i = 0;
  for (auto _ : state) {
    e.DibujaEstructura(im, 'Y', 2, 1, true, 0, 0, 0, 0, 0.5, false, {});
    const ui::Punto p = raton(i++);
    e.ResaltaNudoCercano(p.X, p.Y, im, 'Y', h, v, true);
    benchmark::DoNotOptimize(im.Canvas()->trazos().data());
  }
  cifras(state, e);
  state.counters["entradas"] = static_cast<double>(im.Canvas()->trazos().size());
}
BENCHMARK(BM_DibujaYResalta)->Unit(benchmark::kMillisecond);

void BM_DibujaEstructura(benchmark::State& state) {
  const TEstructura& e = modelo().e;
  Lamina im{1200, 800};
  for (auto _ : state) {
    e.DibujaEstructura(im, 'Y', 2, 1, true, 0, 0, 0, 0, 0.5, false, {});
    benchmark::DoNotOptimize(im.Canvas()->trazos().data());
  }
  cifras(state, e);
}
BENCHMARK(BM_DibujaEstructura)->Unit(benchmark::kMillisecond);

void BM_ResaltaSinRedibujo(benchmark::State& state) {
  const TEstructura& e = modelo().e;
  Lamina im{1200, 800};
  double h = 0, v = 0;
  long long i = 0;
  for (auto _ : state) {
    const ui::Punto p = raton(i++);
    e.ResaltaNudoCercano(p.X, p.Y, im, 'Y', h, v, false);
    benchmark::DoNotOptimize(h);
  }
  cifras(state, e);
}
BENCHMARK(BM_ResaltaSinRedibujo)->Unit(benchmark::kMicrosecond);

void BM_DibujaCargas(benchmark::State& state) {
  const TEstructura& e = modelo().e;
  // A uniform load down on every horizontal bar, at its start, along its own length.
  TCargasP cargas;
  for (const TBarra& b : e.Barras) {
    if (std::fabs(b.NudoI.Z - b.NudoF.Z) > 1e-9) continue;
    TCargaP c;
    c.Tipo = 'q';
    c.Qz1 = c.Qz2 = c.ValorInicial = c.ValorFinal = -rejilla::CargaViga;
    c.XCarga = b.NudoI.X;
    c.ZCarga = b.NudoI.Z;
    c.AnguloDibujo = -std::numbers::pi / 2;
    c.LongitudTabla = b.Longitud;
    c.GrupoCarga = e.BuscaGrupoDeBarra(static_cast<std::int32_t>(&b - e.Barras.data()) + 1);
    cargas.push_back(c);
  }
  Lamina im{1200, 800};
  for (auto _ : state) {
    e.DibujaCargas(im, 'Y', cargas, 1, 1, true, 0.1);
    benchmark::DoNotOptimize(im.Canvas()->trazos().data());
  }
  cifras(state, e);
  state.counters["cargas"] = static_cast<double>(cargas.size());
  state.counters["entradas"] = static_cast<double>(im.Canvas()->trazos().size());
}
BENCHMARK(BM_DibujaCargas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
