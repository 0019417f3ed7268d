// One calculation step of the plane frame on a generated model of the largest size the engine
// takes: a rigid-jointed girder of 275 panel points (2 m apart, 548 m long), a bottom and a top
// chord 3 m apart joined by 52 posts: 550 nodes and 600 prismatic bars, a pin and five rollers
// under the bottom chord, and one load hypothesis (3 t/m on the whole top chord and a horizontal
// force of 10 t at mid-length).
//
// The same girder is numbered in stretches of s panel points, the bottom chord of a stretch
// first and then its top chord: the posts span s nodes and the chords s + 1 where two stretches
// meet, so the semi-band is b = s + 1. s = 1 numbers the chords alternately (b = 2, the narrow
// numbering); s = 59 gives the widest band the rows take (b = 60). The elimination of the 3N
// equations takes at most (3b)² / 2 operations each: its cost is bounded by N × b².
//
//   BM_Paso/s             the whole step (resuelve_estructura_paso) as a run calls it
//   BM_Partes/s           the same step phase by phase, each one in a counter (ms per step):
//                           numeracion   the numbering test and the semi-band
//                           elementos    local stiffness (with its "debug." listing),
//                                        transformation matrices and global blocks
//                           ensamblaje   rows, stiffness blocks, inactive nodes, equivalent
//                                        node loads and supports
//                           eliminacion  triangulation and back substitution
//                           reacciones   reactions (from <job>.MRG) and bar forces
//                           ficheros     <job>.MRG, the three row listings and the result
//                                        lines of .DES/.DESPARC, .REA and .ESF
//   BM_Eliminacion/s/p/lleno
//                         triangulation and back substitution alone of a girder of p panel
//                         points (2p nodes) numbered in stretches of s, with the posts of the
//                         step's girder or (lleno 1) a post at every panel point, whose rows fill
//                         the whole band; ns_por_Nb2 is the time divided by N × b². Multipliers
//                         that stay zero are not eliminated, so on the step's girder the time
//                         grows more slowly than N × b²; with full rows it tends to N × b²
//
//   vasmo_bench_paso [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "vasmo/bench/medida_bench.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/barras_paso_vasmo.hpp"
#include "vasmo/engine/lineas_paso_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/solucion_paso_vasmo.hpp"

namespace {

namespace fs = std::filesystem;
using medida_bench::ms_desde;
using medida_bench::Reloj;

constexpr int kPanelesMaximos = 275;  // 550 nodes
constexpr double kPanel = 2.0;
constexpr double kCanto = 3.0;
const char* const kResultados[] = {".DES", ".DESPARC", ".REA", ".ESF"};

// Node of panel point k (1..paneles), bottom or top chord, numbered in stretches of s.
int numero_nudo(int k, bool arriba, int s, int paneles) {
  const int g = (k - 1) / s;
  const int j = (k - 1) % s + 1;
  const int largo = std::min(s, paneles - g * s);
  return 2 * s * g + (arriba ? largo : 0) + j;
}

void prismatica(barra& b, double area, double inercia) {
  b.t_ini = 0;
  b.t_fin = 100;
  for (int k = 1; k <= 3; ++k) {
    b.Ah[k] = area;
    b.Bh[k] = 0.0;
    b.Ih[k] = inercia;
  }
}

// The girder of `paneles` panel points numbered in stretches of s, with 600 - 2 (paneles - 1)
// posts at the full size and as many per metre otherwise, or a post at every panel point when
// lleno (at most 200 panel points). Bars go bottom chord, top chord, posts; every chord bar from
// its lower panel point to the next.
void monta_viga(int s, int paneles, bool lleno = false) {
  reinicia_modelo_vasmo();
  reinicia_rigideces_vasmo();
  FactorModulo = 1.0;
  TiempoActual = 10.0;
  TiempoReferencia = 5.0;
  for (int r : {9, 10, 11}) SalidaResultados[r] = true;
  NumNudos = 2 * paneles;
  for (int k = 1; k <= paneles; ++k)
    for (bool arriba : {false, true})
      Nudos[numero_nudo(k, arriba, s, paneles)] = {kPanel * (k - 1), arriba ? kCanto : 0.0, 0, 0};
  const int postes = lleno ? paneles : std::max(2, 52 * (paneles - 1) / (kPanelesMaximos - 1));
  int i = 0;
  const auto anade = [&](int n1, int n2, double area, double inercia) {
    barra& b = Barras[++i];
    b.nudo1 = n1;
    b.nudo2 = n2;
    prismatica(b, area, inercia);
  };
  for (bool arriba : {false, true})
    for (int k = 1; k < paneles; ++k)
      anade(numero_nudo(k, arriba, s, paneles), numero_nudo(k + 1, arriba, s, paneles), 0.18,
            0.0054);
  for (int p = 0; p < postes; ++p) {
    const int k = 1 + static_cast<int>(std::lround(double(p) * (paneles - 1) / (postes - 1)));
    anade(numero_nudo(k, false, s, paneles), numero_nudo(k, true, s, paneles), 0.09, 0.000675);
  }
  NumBarras = i;
  for (int a = 0; a < 6; ++a) {
    const int k = 1 + a * (paneles - 1) / 5;
    Apoyos[a + 1] = {numero_nudo(k, false, s, paneles), a == 0 ? 1e30 : 0.0, 1e30, 0.0};
  }
  NumApoyos = 6;
  NumCargasTipo = 1;
  CargasTipo[1].tipo = 5;
  CargasTipo[1].valores[1] = 3.0;
  for (int b = paneles; b <= 2 * (paneles - 1); ++b) {  // the top chord
    carga_barra& c = CargasBarra[++NumBarrasCargadas];
    c.barra = b;
    c.num_cargas = 1;
    c.cargas[1] = 1;
  }
  CargasNudo[++NumCargasNudo] = {numero_nudo(paneles / 2, true, s, paneles), 10.0, 0.0, 0.0, 0.0};
  calcula_longitud_angulo_barras();
}

// A folder of its own as the current folder, with the job's empty result files.
class Carpeta {
 public:
  Carpeta() : ruta_(fs::temp_directory_path() / ("vasmo_bench_paso_" + std::to_string(getpid()))) {
    fs::create_directories(ruta_);
    fija_carpeta_actual(ruta_sistema(ruta_));
  }
  ~Carpeta() {
    reinicia_carpeta_actual();
    std::error_code ec;
    fs::remove_all(ruta_, ec);
  }
  // The job's names, and its result files emptied (they grow by one block per step).
  void prepara_trabajo() const {
    TituloObra = "viga";
    CarpetaVmr = ruta_sistema(ruta_) + "\\";
    vacia_resultados();
  }
  void vacia_resultados() const {
    for (const char* ext : kResultados) fs::resize_file(crea(ext), 0);
  }

 private:
  fs::path crea(const char* ext) const {
    const fs::path p = ruta_ / (std::string("viga") + ext);
    if (!fs::exists(p)) std::fclose(std::fopen(p.c_str(), "wb"));
    return p;
  }
  fs::path ruta_;
};

void cifras_modelo(benchmark::State& state) {
  state.counters["nudos"] = NumNudos;
  state.counters["barras"] = NumBarras;
  state.counters["banda"] = AnchoBanda;
  state.counters["N*b^2"] = static_cast<double>(NumNudos) * AnchoBanda * AnchoBanda;
}

void BM_Paso(benchmark::State& state) {
  Carpeta carpeta;
  monta_viga(static_cast<int>(state.range(0)), kPanelesMaximos);
  carpeta.prepara_trabajo();
  for (auto _ : state) {
    resuelve_estructura_paso(nullptr, false, "NLineal", ".");
    benchmark::DoNotOptimize(DesplazamientosTotales);
    state.PauseTiming();
    carpeta.vacia_resultados();
    state.ResumeTiming();
  }
  cifras_modelo(state);
}
BENCHMARK(BM_Paso)->Arg(1)->Arg(59)->Unit(benchmark::kMillisecond);

// Time of each phase, accumulated over the iterations.
struct Fases {
  double numeracion = 0, elementos = 0, ensamblaje = 0, eliminacion = 0, reacciones = 0,
         ficheros = 0;
};

template <class F>
void mide(double& acumulado, F&& f) {
  const auto t0 = Reloj::now();
  f();
  acumulado += ms_desde(t0);
}

// The step as resuelve_estructura_paso takes it, with the writers taken out of the computing
// phases (their switches off there) and called in the same order; the displacements are those of
// the whole call.
void paso_por_fases(Fases& t) {
  mide(t.numeracion, [] {
    if (!comprueba_numeracion_nudos()) throw Detencion("numeración");
    restablece_numeracion_nudos();
  });
  anula_vectores_paso();
  mide(t.elementos, [] {
    calcula_matrices_transformacion();
    calcula_rigideces_barras(true);
    transforma_rigideces_barras();
  });
  mide(t.ensamblaje, [] {
    crea_filas_sistema();
    NudosInactivos.clear();
    const rigidez_barra* g = RigidecesGlobalesBarras.get();
    for (int i = 1; i <= NumBarras && g != nullptr; ++i, g = g->siguiente.get()) {
      if (!esta_barra_activa_paso(i)) continue;
      const barra& b = std::as_const(Barras)[i];
      suma_bloques_barra(b.nudo1, b.nudo2, *g);
    }
    marca_nudos_inactivos(nullptr);
  });
  mide(t.ficheros, [] { guarda_matriz_mrg(); });
  mide(t.ensamblaje, [] {
    ensambla_cargas_paso();
    for (int q = 1; q <= NumNudos; ++q)
      for (int d = 1; d <= 3; ++d) {
        const double carga = std::as_const(CargasPaso)[d][q];
        fila_nudo(q).cargas[d] = std::fabs(carga) > kCargaMinimaFila ? carga : 0.0;
      }
  });
  mide(t.ficheros, [] { vuelca_sistema_nudos("DB0", "ANTES INTRODUCCION DE COACCIONES"); });
  mide(t.ensamblaje, [] { introduce_coacciones(); });
  mide(t.ficheros, [] { vuelca_sistema_nudos("DB1", "DESPUES INTRODUCCION DE COACCIONES"); });
  mide(t.eliminacion, [] {
    if (triangula_sistema() != 0) throw Detencion("pivote nulo");
  });
  mide(t.ficheros, [] { vuelca_sistema_nudos("DB2", "DIAGONALIZADA"); });
  mide(t.eliminacion, [] { sustituye_desplazamientos(); });
  mide(t.ficheros, [] { escribe_desplazamientos_des(); });
  mide(t.reacciones, [] { calcula_reacciones(); });
  mide(t.ficheros, [] { escribe_reacciones_rea(); });
  SalidaResultados[10] = false;
  mide(t.reacciones, [] { calcula_esfuerzos_barras(); });
  SalidaResultados[10] = true;
  mide(t.ficheros, [] { escribe_esfuerzos_esf(); });
  libera_filas_sistema();
  libera_rigideces_globales();
  reinicia_rigideces_vasmo();
  MovimientosApoyos = TablaFija<TablaFija<double, 1, kMaxApoyosVasmo>, 1, 3>();
}

void BM_Partes(benchmark::State& state) {
  Carpeta carpeta;
  monta_viga(static_cast<int>(state.range(0)), kPanelesMaximos);
  carpeta.prepara_trabajo();
  // The phases must solve what the whole call solves.
  resuelve_estructura_paso(nullptr, false, "NLineal", ".");
  const TablaFija<double, 1, kMaxEcuacionesVasmo> referencia = DesplazamientosPaso;
  Fases t;
  paso_por_fases(t);
  for (int e = 1; e <= 3 * NumNudos; ++e)
    if (std::as_const(DesplazamientosPaso)[e] != std::as_const(referencia)[e]) {
      state.SkipWithError("las fases no dan los desplazamientos del paso");
      return;
    }
  t = Fases{};
  for (auto _ : state) {
    paso_por_fases(t);
    state.PauseTiming();
    carpeta.vacia_resultados();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["numeracion"] = t.numeracion / n;
  state.counters["elementos"] = t.elementos / n;
  state.counters["ensamblaje"] = t.ensamblaje / n;
  state.counters["eliminacion"] = t.eliminacion / n;
  state.counters["reacciones"] = t.reacciones / n;
  state.counters["ficheros"] = t.ficheros / n;
  cifras_modelo(state);
}
BENCHMARK(BM_Partes)->Arg(1)->Arg(59)->Unit(benchmark::kMillisecond);

// Rows assembled and supported once per iteration (untimed), then eliminated and substituted.
void BM_Eliminacion(benchmark::State& state) {
  Carpeta carpeta;
  monta_viga(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
             state.range(2) != 0);
  carpeta.prepara_trabajo();
  restablece_numeracion_nudos();
  anula_vectores_paso();
  calcula_matrices_transformacion();
  calcula_rigideces_barras(true);
  transforma_rigideces_barras();
  ensambla_cargas_paso();
  double ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    crea_filas_sistema();
    const rigidez_barra* g = RigidecesGlobalesBarras.get();
    for (int i = 1; i <= NumBarras && g != nullptr; ++i, g = g->siguiente.get()) {
      const barra& b = std::as_const(Barras)[i];
      suma_bloques_barra(b.nudo1, b.nudo2, *g);
    }
    for (int q = 1; q <= NumNudos; ++q)
      for (int d = 1; d <= 3; ++d) fila_nudo(q).cargas[d] = std::as_const(CargasPaso)[d][q];
    introduce_coacciones();
    state.ResumeTiming();
    mide(ms, [&] {
      if (triangula_sistema() != 0) state.SkipWithError("pivote nulo");
      sustituye_desplazamientos();
    });
    benchmark::DoNotOptimize(DesplazamientosPaso);
  }
  cifras_modelo(state);
  state.counters["ns_por_Nb2"] =
      ms * 1e6 / static_cast<double>(state.iterations()) / state.counters["N*b^2"];
  libera_filas_sistema();
  libera_rigideces_globales();
  reinicia_rigideces_vasmo();
}
// The girder of the step: band 2, 8, 16, 30, 60 at 550 nodes; 138, 276 and 550 nodes at bands 8
// and 60. Then the girder with a post at every panel point, whose rows fill the whole band as they
// are eliminated: band 2 to 60 at 400 nodes, and 100, 200, 400 nodes at band 60.
BENCHMARK(BM_Eliminacion)
    ->ArgNames({"s", "paneles", "lleno"})
    ->Args({1, 275, 0})
    ->Args({7, 275, 0})
    ->Args({15, 275, 0})
    ->Args({29, 275, 0})
    ->Args({59, 275, 0})
    ->Args({7, 69, 0})
    ->Args({7, 138, 0})
    ->Args({59, 69, 0})
    ->Args({59, 138, 0})
    ->Args({1, 200, 1})
    ->Args({7, 200, 1})
    ->Args({15, 200, 1})
    ->Args({29, 200, 1})
    ->Args({59, 200, 1})
    ->Args({59, 50, 1})
    ->Args({59, 100, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
