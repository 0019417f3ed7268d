// The composite-section engine on one half box section of a deck (depths downwards, cm):
//   top slab, half width 300, 25 thick with a haunch to 35 over the web;
//   inclined web 1.2 × 200 (kind 1, plate buckling), 5.7°;
//   bottom flange 150 × 2.5 with two stiffeners (kind 2, effective width);
//   bottom slab 140 × 20 on the flange; two layers of bars in the top slab.
// Concrete by the parabola-rectangle law, steel fy 3550, gamma 1.1, the panel 5 m long.
//
//   BM_MomentoUltimo          one ultimate moment from the unloaded state, sagging, N = 0: the
//                             curvature search and the final solve (what the deck check does six
//                             times at every bar end)
//   BM_MomentoUltimoNegativo  the same, hogging
//   BM_DiagramaSoloCalculo    the 21 solves of a moment-curvature run after its ultimate
//                             curvature, without listings
//   BM_DiagramaMomentoCurvatura  the whole run with its ".MCV" and ".MC" files
//
// Counters: "soluciones" are strain-plane solves per iteration; "asignaciones" the heap
// allocations per iteration (operator new counted below): the section copy and the result texts
// account for a few, the strip loops of the solves for none. The shape to keep: the hogging
// moment costs about as much as the sagging one, and the whole run costs its ultimate search plus
// 21 solves plus the listings.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace {
std::atomic<long long> asignaciones{0};

// Out of line, so that the compiler does not pair the replaced operators with malloc and free.
[[gnu::noinline]] void* reserva_contada(std::size_t n) {
  asignaciones.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void libera_contada(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t n) { return reserva_contada(n); }
void operator delete(void* p) noexcept { libera_contada(p); }
void operator delete(void* p, std::size_t) noexcept { libera_contada(p); }

namespace {

// Allocations per iteration of the loop just run.
void cuenta_asignaciones(benchmark::State& state, long long antes) {
  state.counters["asignaciones"] =
      static_cast<double>(asignaciones.load() - antes) / static_cast<double>(state.iterations());
}

class SinAvisos final : public ServicioAvisos {
 public:
  void mensaje(const std::string&) override {}
  void error_ok(const std::string&) override {}
};

class SinCaja final : public SalidaProgreso {
 public:
  void limpia_progreso() override {}
  void anade_linea_progreso(const std::string&) override {}
  void cambia_linea_progreso(int, const std::string&) override {}
};

parte_mixta acero(double espesor, double h, double yo, int clase, double angulo = 0.0) {
  parte_mixta p;
  p.tipo = "AE";
  p.resistencia = 3550.0;
  p.modulo = 2100000.0;
  p.gamma = 1.1;
  p.estado = "el";
  p.espesor = espesor;
  p.ancho = espesor / std::cos(angulo);
  p.altura = h;
  p.cota = yo;
  p.clase = clase;
  p.angulo = angulo;
  p.caso_abolladura = U'b';
  p.rigidez = "ME";
  p.separacion_rigidizadores = 1.0;
  p.limite_eficaz_inferior = yo;
  p.limite_eficaz_superior = yo;
  p.deformacion_limite_compresion = -1.2 * 3550.0 / 2100000.0;
  p.deformacion_limite_traccion = 5.8 * 3550.0 / 2100000.0;
  return p;
}

parte_mixta hormigon(double b1, double b2, double b3, double b4, double e1, double e2, double e3,
                     double yo) {
  parte_mixta p;
  p.tipo = "HO";
  p.resistencia = 350.0;
  p.modulo = 355000.0;
  p.gamma = 1.5;
  p.estado = "el";
  p.b1 = b1;
  p.b2 = b2;
  p.b3 = b3;
  p.b4 = b4;
  p.ancho = b1;
  p.altura = e1;
  p.e1 = e1;
  p.e2 = e2;
  p.e3 = e3;
  p.cota = yo;
  p.deformacion_limite_compresion = -0.0035;
  p.deformacion_limite_traccion = 0.02;
  return p;
}

parte_mixta barras(double area, double n, double yo) {
  parte_mixta p;
  p.tipo = "RP";
  p.resistencia = 5100.0;
  p.modulo = 2100000.0;
  p.gamma = 1.15;
  p.estado = "el";
  p.ancho = area;
  p.altura = n;
  p.cota = yo;
  p.deformacion_limite_compresion = -0.004;
  p.deformacion_limite_traccion = 0.01;
  return p;
}

seccion_mixta seccion_cajon() {
  seccion_mixta s;
  const parte_mixta partes[] = {
      hormigon(300.0, 20.0, 160.0, 40.0, 35.0, 25.0, 25.0, 0.0),
      barras(2.01, 15.0, 5.0),
      barras(2.01, 15.0, 20.0),
      acero(1.2, 200.0, 35.0, 1, 0.1),
      acero(150.0, 2.5, 235.0, 2),
      hormigon(140.0, 0.0, 0.0, 0.0, 20.0, 20.0, 20.0, 215.0),
  };
  s.n_partes = static_cast<int>(std::size(partes));
  for (int i = 1; i <= s.n_partes; ++i) {
    s.partes[i] = partes[i - 1];
    s.activa[i] = 1;
  }
  s.partes[5].valor_adicional = 2.0;
  return s;
}

struct Entorno {
  SinAvisos avisos;
  Entorno() {
    FyAcero = 3550.0;
    GammaAcero = 1.1;
    ModuloAcero = 2100000.0;
    LeyHormigon = U'P';
    LongitudPanel = 500.0;
    instala_servicio_avisos(&avisos);
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / "composite_bench_seccion";
    std::filesystem::create_directories(carpeta);
    CarpetaProyecto = ruta_sistema(carpeta) + "\\";
    NombreObra = "CAJON";
    BaseObra = CarpetaProyecto + NombreObra;
  }
};

Entorno& entorno() {
  static Entorno e;
  return e;
}

void momento_ultimo(benchmark::State& state, bool positiva) {
  entorno();
  const seccion_mixta base = seccion_cajon();
  SinCaja caja;
  seccion_mixta s = base;
  const long long antes = asignaciones.load();
  for (auto _ : state) {
    s = base;
    escribe_resultado_agotamiento(s, positiva, caja, 0.0);
    benchmark::ClobberMemory();
  }
  cuenta_asignaciones(state, antes);
  // The half section's ultimate moment, m·t (the same every iteration).
  state.counters["Mu_mt"] = s.momento_ultimo;
}

void BM_MomentoUltimo(benchmark::State& state) { momento_ultimo(state, true); }
void BM_MomentoUltimoNegativo(benchmark::State& state) { momento_ultimo(state, false); }

void BM_DiagramaSoloCalculo(benchmark::State& state) {
  entorno();
  seccion_mixta base = seccion_cajon();
  const double ku = calcula_curvatura_agotamiento(base, true, 0.0);
  seccion_mixta s = base;
  const long long antes = asignaciones.load();
  for (auto _ : state) {
    s = base;
    double m = 0.0, de = 0.0;
    bool fallo = false;
    calcula_estado_deformacion(s, 0.0, 0.0, m, de, fallo);
    for (int i = 1; i <= 20; ++i) calcula_estado_deformacion(s, ku / 20.0, 0.0, m, de, fallo);
    benchmark::ClobberMemory();
  }
  cuenta_asignaciones(state, antes);
  state.counters["soluciones"] = 21;
}

void BM_DiagramaMomentoCurvatura(benchmark::State& state) {
  entorno();
  const seccion_mixta base = seccion_cajon();
  seccion_mixta s = base;
  for (auto _ : state) {
    s = base;
    calcula_diagrama_momento_curvatura(1, true, s, 0.0);
  }
  state.counters["Mmax_mt"] = s.incremento_momento_maximo / 100000.0;
}

}  // namespace

BENCHMARK(BM_MomentoUltimo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MomentoUltimoNegativo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiagramaSoloCalculo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiagramaMomentoCurvatura)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
