// The banded stiffness solution of generated plane frames: a grid of `columnas` column lines
// (columnas - 1 bays of 6 m) and `niveles` levels (niveles - 1 storeys of 3.5 m), clamped at the
// ground, every beam under a uniform load and every left column top under a horizontal force.
//
// Bars go storey by storey, the columns first and then the beams above them, so the node numbering
// gives a band width of 2·columnas - 1 nodes from two storeys up (the first storey interleaves two
// levels; the others span `columnas`; a single storey has a band of 2). The elimination costs about 6N rows × (6b)² operations: linear in the node
// count N for a fixed band, quadratic in the band b for a fixed node count.
//
//   BM_Solucion/N          the whole solution (assembly, supports, elimination, back
//                          substitution) of a 5-column grid of N nodes: b = 9 whatever N
//   BM_Reduccion/N         the elimination and back substitution alone of the same grids
//   BM_AnchoBanda/c        the elimination and back substitution of grids of about 2,000 nodes
//                          with c column lines: b = 2c - 1

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "common/ruta.hpp"
#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "frame/solucion_lineal.hpp"

namespace {

constexpr double Vano = 6.0, Altura = 3.5;

TBarra barra(double x1, double z1, double x2, double z2) {
  TBarra b = prueba_portico::barra_plano(x1, z1, x2, z2);
  for (int i = 0; i < 3; ++i) {  // a 0.40 x 0.60 concrete section
    b.Area[i] = 0.24;
    b.InerciaY[i] = 0.0072;
    b.InerciaZ[i] = 0.0032;
    b.InerciaTorsion[i] = 0.0075;
  }
  b.E = 3e7;
  b.G = 1.25e7;
  b.CalculaGeometria();
  return b;
}

void carga(TBarra& b, double q, double a, double c) {
  TCargaP p;
  p.Qz1 = p.Qz2 = q;
  p.PosicionInicial = a;
  p.LongitudCargada = c;
  b.Cargas.push_back(p);
  b.NumCargas = b.Cargas.longitud();
}

// The numbered and supported grid of columnas x niveles nodes.
TEstructura rejilla(int columnas, int niveles) {
  TEstructura e;
  e.Carpeta = ruta_sistema(std::filesystem::temp_directory_path()) + "\\";
  e.NombreArchivo = "rejilla";
  for (int s = 0; s + 1 < niveles; ++s) {
    for (int i = 0; i < columnas; ++i) {
      TBarra b = barra(i * Vano, s * Altura, i * Vano, (s + 1) * Altura);
      if (i == 0) carga(b, 10.0, Altura, 0.0);  // horizontal force at the top (local z is -X)
      e.Barras.push_back(b);
    }
    for (int i = 0; i + 1 < columnas; ++i) {
      TBarra b = barra(i * Vano, (s + 1) * Altura, (i + 1) * Vano, (s + 1) * Altura);
      carga(b, 25.0, 0.0, Vano);
      e.Barras.push_back(b);
    }
  }
  e.NumBarras = e.Barras.longitud();
  e.NumeraNudos();
  for (TNudo& n : e.Nudos)
    if (n.Z == 0.0) n.Muelles.llena(RigidezInfinita);
  return e;
}

void cifras(benchmark::State& state, const TEstructura& e) {
  state.counters["nudos"] = e.NumNudos;
  state.counters["banda"] = e.AnchoBanda;
  state.counters["N*b^2"] = static_cast<double>(e.NumNudos) * e.AnchoBanda * e.AnchoBanda;
}

void BM_Solucion(benchmark::State& state) {
  const int nudos = static_cast<int>(state.range(0));
  TEstructura e = rejilla(5, nudos / 5);
  for (auto _ : state) {
    e.EnsamblaRigidezPorNudos(true);
    e.AplicaCoacciones();
    if (!ReduceMatrizBanda(e)) state.SkipWithError("matriz singular");
    SustituyeHaciaAtras(e);
    benchmark::DoNotOptimize(e.VectorDesplazamientos.data());
  }
  cifras(state, e);
}
BENCHMARK(BM_Solucion)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Elimination (`elimina`, ReduceMatrizBanda unless told) and back substitution of an assembled,
// supported band (re-copied untimed).
template <typename Eliminacion = bool (*)(TEstructura&)>
void reduce(benchmark::State& state, TEstructura& e, Eliminacion elimina = ReduceMatrizBanda) {
  e.EnsamblaRigidezPorNudos(true);
  e.AplicaCoacciones();
  const TMatriz ensamblada = e.MatrizRigidez;
  for (auto _ : state) {
    state.PauseTiming();
    e.MatrizRigidez = ensamblada;
    state.ResumeTiming();
    if (!elimina(e)) state.SkipWithError("matriz singular");
    SustituyeHaciaAtras(e);
    benchmark::DoNotOptimize(e.VectorDesplazamientos.data());
  }
  cifras(state, e);
}

void BM_Reduccion(benchmark::State& state) {
  TEstructura e = rejilla(5, static_cast<int>(state.range(0)) / 5);
  reduce(state, e);
}
BENCHMARK(BM_Reduccion)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_AnchoBanda(benchmark::State& state) {
  const int columnas = static_cast<int>(state.range(0));
  TEstructura e = rejilla(columnas, 2000 / columnas);
  reduce(state, e);
}
BENCHMARK(BM_AnchoBanda)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The grid of 10,000 nodes on 20 column lines (a band of 39 nodes): ReduceMatrizBanda (argument
// 0) against TEstructura::EliminaFila row after row (argument 1), which leave the same band.
void BM_BandaAncha(benchmark::State& state) {
  TEstructura e = rejilla(20, 500);
  if (state.range(0) == 0) {
    reduce(state, e);
    return;
  }
  reduce(state, e, [](TEstructura& x) {
    for (std::int32_t n = 0; n < x.NumNudos; ++n)
      for (int i = 0; i < 6; ++i) x.EliminaFila(n, i);
    return true;
  });
}
BENCHMARK(BM_BandaAncha)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
