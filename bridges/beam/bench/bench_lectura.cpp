// The pointer read-out of a structure-drawing frame over a drawn envelope: a deck of 10 beams of
// 150 bars (1,500 bars, 1,510 nodes) in view Z on a 680 x 600 picture, its envelope table of
// 6,000 rows (two sections a bar, Max and Min) as the table drawn and the hypothesis table of
// 3,000 rows. One mouse move filters the table drawn (groups and Max/Min), finds the node and bar
// under the pointer, locates the bar's row and then the row of the hypothesis table; the pointer
// goes back and forth between the start and the end node of a bar in the middle of the deck.
//
//   BM_LecturaGruposYValor   groups "1|3|5|7" with the Max rows: the budget is well under 10 ms
//   BM_LecturaSinGrupos      no group: the filter in force is kept, with the Max condition
//
//   beam_bench_lectura [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <memory>

#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/tests/ayuda_marcos.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"

namespace {

using namespace bridges::beam;

struct Escena {
  std::unique_ptr<TDUdUveasF> ventana = std::make_unique<TDUdUveasF>();
  std::unique_ptr<TDUdUveDataModule1> modulo = std::make_unique<TDUdUveDataModule1>();
  ui::DataSet envolvente;
  TFrameEstr1 marco;
  int px[2] = {0, 0}, py[2] = {0, 0};

  Escena() {
    DUdUveasF = ventana.get();
    DUdUveDataModule1 = modulo.get();
    const auto barras = prueba_marcos::tablero(10, 150, 5);
    ventana->Estructura = std::make_unique<TEstructura>();
    prueba_marcos::crea_modelo(*ventana->Estructura, barras);
    prueba_marcos::define_resultados(envolvente, true);
    prueba_marcos::llena_resultados(envolvente, barras, true);
    prueba_marcos::define_resultados(*modulo->ClientDataSetHip1, false);
    prueba_marcos::llena_resultados(*modulo->ClientDataSetHip1, barras, false);
    modulo->DataSetDibujado = &envolvente;
    marco.RadioGroup1Click();
    marco.DiagramaDibujado = true;
    marco.Esfuerzo = 6;
    marco.FiltraValor = true;
    // Beam 3 (y = 4), bar 75: its start node (74, 4) and end node (75, 4), a little inside.
    ventana->Estructura->ConvierteCoordAPixel(*marco.Image1, 'Z', 74.1, -4.0, -1, px[0], py[0]);
    ventana->Estructura->ConvierteCoordAPixel(*marco.Image1, 'Z', 74.9, -4.0, -1, px[1], py[1]);
  }
};

Escena& escena() {
  static Escena e;
  return e;
}

void lee(benchmark::State& state, const char* grupos) {
  Escena& e = escena();
  e.marco.LabeledEditFiltro1->Text = grupos;
  e.envolvente.SetFiltered(false);
  e.envolvente.SetFilter("");
  int i = 0;
  for (auto _ : state) {
    e.marco.Image1MouseMove(0, e.px[i], e.py[i]);
    i = 1 - i;
    benchmark::DoNotOptimize(e.marco.LabeledEditEsf1->Text);
  }
  if (e.marco.LabeledEditEsf1->Text.empty()) state.SkipWithError("nada leído");
  state.counters["filas"] = e.envolvente.RecordCount();
}

void BM_LecturaGruposYValor(benchmark::State& state) { lee(state, "1|3|5|7"); }
BENCHMARK(BM_LecturaGruposYValor)->Unit(benchmark::kMillisecond);

void BM_LecturaSinGrupos(benchmark::State& state) { lee(state, ""); }
BENCHMARK(BM_LecturaSinGrupos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
