// A whole step-by-step run (calcula_vasmo_opcion) of a model of the largest size the engine takes,
// to 10,000 days with the logarithmic steps of the time model:
//
//   vasmo_bench_calculo [--benchmark_filter=...]
//
// The job is written into a temporary folder at start-up: the girder of the step benchmark (275
// panel points 2 m apart, chords 3 m apart, 52 posts: 550 nodes, 600 bars, 1800 sections of one
// 50 × 100 cm concrete section type), hypothesis 1 at 28 days (3 t/m on the top chord) and
// hypothesis 2 at 42 days (10 t horizontal on the top chord), 6 steps per decade; without cracking,
// or with it (the per-section cracked analysis and, from 42 days, the unloading and reloading).
//
// Counters (ms per run; the phases with fases 1, each without the file work done inside it):
//   paso             the step solutions (resuelve_paso_vasmo)
//   secciones        the section updates (actualiza_seccion_paso, actualiza_secciones_tiempo)
//   caracteristicas  section properties and the section state file
//   ficheros         every file call of the engine (text files and the binary ones)
//   resto            the run less the above (reading, heads, imposed strains …)
//   llamadas         file calls timed (of the last run): each adds two clock reads to the run
//   pasos            creep steps; primero/medio/ultimo: ms of the first, middle and last creep
//                    step (each up to the next "Tiempo: " line, a load step within included):
//                    they must stay alike, no step may rescan what the run wrote before it;
//                    paso_maximo: ms of the slowest creep step.
// VASMO_BENCH_PASOS set in the environment lists the time of every creep step on stderr.
//
// Counters of every case (of the last run):
//   pared_ms, cpu_ms   wall time and process CPU time (getrusage: user and system, all threads)
//   sistema_ms         the system part of cpu_ms (the kernel's side of the file work, mostly)
//   pared_cpu          their ratio: above 1 the run waits (on the disk) or shares its core
//   aperturas          file opens and folder listings as the path layer counts them
//   listados           (estadisticas_archivos, common/ruta.hpp)
//   aperturas_directas the same counted at the calls themselves by the wrappers below (fopen,
//   listados_directos  std::filebuf::open, the std::filesystem folder iterator): they must agree
//                      with the two above, else something opens or lists around the layer
//   consultas          questions about a name (std::filesystem status, symlink_status, file_size,
//                      last_write_time), counted by the wrappers
//   aperturas_seccion_paso  aperturas_directas / (sections × creep steps)
//   *_base             the same figures of the reference run (kBase below, vasmo/bench/README.md),
//                      measured before the engine kept its state in memory
//   mejora             pared_base_ms / pared_ms
//
// The phases are timed by wrapping the engine's own calls at link time (-Wl,--wrap, see
// CMakeLists.txt): the calls from one object of the library to another go through the wrappers.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_progreso.hpp"
#include "vasmo/bench/medida_bench.hpp"
#include "vasmo/bench/trabajo_viga.hpp"
#include "vasmo/engine/actualizacion_secciones_vasmo.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

namespace {

namespace fs = std::filesystem;
using medida_bench::ms_desde;
using medida_bench::Reloj;

// ---- Phase accounting ---------------------------------------------------------------------------

enum Fase { kResto, kPaso, kSecciones, kCaracteristicas, kNumFases };
struct Cuentas {
  double total[kNumFases] = {};
  double ficheros[kNumFases] = {};  // file time inside each phase
};
Cuentas g_cuentas;
Fase g_fase = kResto;
int g_profundidad_fichero = 0;
double g_llamadas_fichero = 0;  // outermost file calls timed

bool g_mide = false;  // the wrappers time only when asked: each timing costs a clock read

// What the run asks of the disk, counted at the calls themselves (always: an increment each).
struct Accesos {
  double aperturas = 0;  // fopen, std::filebuf::open
  double listados = 0;   // std::filesystem::directory_iterator opened on a folder
  double consultas = 0;  // std::filesystem status, symlink_status, file_size, last_write_time
};
Accesos g_accesos;

template <class F>
auto cuenta(double& contador, F&& f) {
  ++contador;
  return f();
}

// Process CPU time in ms, all threads: user and system, and the system part alone.
struct TiempoCpu {
  double total = 0, sistema = 0;
};
TiempoCpu cpu_proceso() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {ms(uso.ru_utime) + ms(uso.ru_stime), ms(uso.ru_stime)};
}

template <class F>
auto en_fase(Fase fase, F&& f) {
  if (!g_mide || g_fase != kResto) return f();
  g_fase = fase;
  const auto t0 = Reloj::now();
  struct Fin {
    Fase fase;
    Reloj::time_point t0;
    ~Fin() {
      g_cuentas.total[fase] += ms_desde(t0);
      g_fase = kResto;
    }
  } fin{fase, t0};
  return f();
}

template <class F>
auto en_fichero(F&& f) {
  if (!g_mide) return f();
  if (g_profundidad_fichero++ > 0) {
    struct Fin {
      ~Fin() { --g_profundidad_fichero; }
    } fin;
    return f();
  }
  ++g_llamadas_fichero;
  struct Fin {
    Reloj::time_point t0 = Reloj::now();
    ~Fin() {
      g_cuentas.ficheros[g_fase] += ms_desde(t0);
      --g_profundidad_fichero;
    }
  } fin;
  return f();
}

}  // namespace

// ---- Link-time wrappers -------------------------------------------------------------------------

// The wrappers (VASMO_ENVUELVE, medida_bench.hpp) time each call in its phase or as file work.
#define FASE(f) [](auto&& g) { return en_fase(f, g); }
#define FICHERO [](auto&& g) { return en_fichero(g); }

using T = TArchivoTexto;
using sv = std::string_view;

#define SV "St17basic_string_viewIcSt11char_traitsIcEE"

VASMO_ENVUELVE(void, resuelve_paso, "_Z19resuelve_paso_vasmov", (), (), FASE(kPaso))
VASMO_ENVUELVE(void, secciones_tiempo, "_Z26actualiza_secciones_tiempov", (), (), FASE(kSecciones))
VASMO_ENVUELVE(void, seccion_paso,
               "_Z22actualiza_seccion_pasoRK" ST
               "S6_i24ModoActualizacionSeccionRdS8_ddR9TablaFija"
               "IS9_IdLi1ELi31EELi1ELi10EEdddd",
               (const std::string& a, const std::string& b, int s, ModoActualizacionSeccion m,
                double& e, double& k, double k1, double e1, BloqueFibras& inc, double t1, double t2,
                double t3, double t4),
               (a, b, s, m, e, k, k1, e1, inc, t1, t2, t3, t4), FASE(kSecciones))
VASMO_ENVUELVE(void, caracteristicas, "_Z33calcula_caracteristicas_seccionesv", (), (),
               FASE(kCaracteristicas))
VASMO_ENVUELVE(void, estado_est, "_Z30actualiza_estado_secciones_estv", (), (),
               FASE(kCaracteristicas))

VASMO_ENVUELVE(void, destruye, "_ZN13TArchivoTextoD1Ev", (T * f), (f), FICHERO)
VASMO_ENVUELVE(void, asigna, "_ZN13TArchivoTexto6asignaE" SV, (T * f, sv n), (f, n), FICHERO)
VASMO_ENVUELVE(bool, abre_lectura, "_ZN13TArchivoTexto12abre_lecturaEv", (T * f), (f), FICHERO)
VASMO_ENVUELVE(bool, crea, "_ZN13TArchivoTexto4creaEv", (T * f), (f), FICHERO)
VASMO_ENVUELVE(bool, abre_anadir, "_ZN13TArchivoTexto11abre_anadirEv", (T * f), (f), FICHERO)
VASMO_ENVUELVE(void, cierra, "_ZN13TArchivoTexto6cierraEv", (T * f), (f), FICHERO)
VASMO_ENVUELVE(bool, fin_archivo, "_ZN13TArchivoTexto11fin_archivoEv", (T * f), (f), FICHERO)
VASMO_ENVUELVE(std::string, lee_linea, "_ZN13TArchivoTexto9lee_lineaB5cxx11Ev", (T * f), (f),
               FICHERO)
VASMO_ENVUELVE(void, salta_linea, "_ZN13TArchivoTexto11salta_lineaEv", (T * f), (f), FICHERO)
VASMO_ENVUELVE(void, salta_lineas, "_ZN13TArchivoTexto12salta_lineasEi", (T * f, int n), (f, n),
               FICHERO)
VASMO_ENVUELVE(std::string, lee_caracter, "_ZN13TArchivoTexto12lee_caracterB5cxx11Ev", (T * f), (f),
               FICHERO)
VASMO_ENVUELVE(double, lee_real, "_ZN13TArchivoTexto8lee_realEv", (T * f), (f), FICHERO)
VASMO_ENVUELVE(int, lee_entero, "_ZN13TArchivoTexto10lee_enteroEv", (T * f), (f), FICHERO)
VASMO_ENVUELVE(void, escribe, "_ZN13TArchivoTexto7escribeE" SV, (T * f, sv t), (f, t), FICHERO)
VASMO_ENVUELVE(void, escribe_linea, "_ZN13TArchivoTexto13escribe_lineaE" SV, (T * f, sv t), (f, t),
               FICHERO)
VASMO_ENVUELVE(std::FILE*, fopen, "fopen", (const char* n, const char* m), (n, m),
               [](auto&& g) { return cuenta(g_accesos.aperturas, [&] { return en_fichero(g); }); })
VASMO_ENVUELVE(int, fclose, "fclose", (std::FILE * f), (f), FICHERO)
VASMO_ENVUELVE(std::size_t, fread, "fread", (void* p, std::size_t t, std::size_t n, std::FILE* f),
               (p, t, n, f), FICHERO)
VASMO_ENVUELVE(std::size_t, fwrite, "fwrite",
               (const void* p, std::size_t t, std::size_t n, std::FILE* f), (p, t, n, f), FICHERO)

// Counted only, outside the file time.
#define APERTURA [](auto&& g) { return cuenta(g_accesos.aperturas, g); }
#define LISTADO [](auto&& g) { return cuenta(g_accesos.listados, g); }
#define CONSULTA [](auto&& g) { return cuenta(g_accesos.consultas, g); }
#define SFS "_ZNSt10filesystem"
#define RUTA_EC "ERKNS_7__cxx114pathERSt10error_code"
VASMO_ENVUELVE(std::filebuf*, abre_filebuf,
               "_ZNSt13basic_filebufIcSt11char_traitsIcEE4openEPKcSt13_Ios_Openmode",
               (std::filebuf * b, const char* n, std::ios_base::openmode m), (b, n, m), APERTURA)
VASMO_ENVUELVE(void, abre_carpeta,
               SFS "7__cxx1118directory_iteratorC1ERKNS0_4pathENS_17directory_options"
               "EPSt10error_code",
               (fs::directory_iterator * i, const fs::path& p, fs::directory_options o,
                std::error_code* ec),
               (i, p, o, ec), LISTADO)
VASMO_ENVUELVE(fs::file_status, estado, SFS "6status" RUTA_EC,
               (const fs::path& p, std::error_code& ec), (p, ec), CONSULTA)
VASMO_ENVUELVE(fs::file_status, estado_enlace, SFS "14symlink_status" RUTA_EC,
               (const fs::path& p, std::error_code& ec), (p, ec), CONSULTA)
VASMO_ENVUELVE(std::uintmax_t, tamano, SFS "9file_size" RUTA_EC,
               (const fs::path& p, std::error_code& ec), (p, ec), CONSULTA)
VASMO_ENVUELVE(fs::file_time_type, fecha, SFS "15last_write_time" RUTA_EC,
               (const fs::path& p, std::error_code& ec), (p, ec), CONSULTA)

namespace {

// ---- The job ------------------------------------------------------------------------------------

using namespace trabajo_viga;

// The time of every "Tiempo: " line.
class Marcas : public SalidaProgreso {
 public:
  std::vector<Reloj::time_point> marcas;
  std::vector<std::string> textos;
  void limpia_progreso() override {}
  void anade_linea_progreso(const std::string&) override {}
  void cambia_linea_progreso(int, const std::string& texto) override {
    marcas.push_back(Reloj::now());
    textos.push_back(texto);
  }
};

// Sections of the job: 1,800, three per bar.
constexpr double kSeccionesViga = 3.0 * (2 * (kPaneles - 1) + kPostes);

// The reference figures of each case: wall and CPU ms, opens and listings of the run before the
// engine kept its section state in memory and the paths their folder names (commit 66d07c1;
// vasmo/bench/README.md, "Medidas", says where and how they were measured). Opens and listings
// are the wrappers' counts.
struct Base {
  bool fisuracion, fases;
  double pared_ms, cpu_ms, aperturas, listados;
};
constexpr Base kBase[] = {
    {false, false, 45805, 37389, 414399, 5417},
    {false, true, 56887, 48964, 414399, 5417},
    {true, false, 93621, 74618, 565751, 5423},
    {true, true, 78556, 70445, 565751, 5423},
};

void BM_Calculo(benchmark::State& state) {
  const fs::path carpeta =
      fs::temp_directory_path() / ("vasmo_bench_calculo_" + std::to_string(getpid()));
  fs::create_directories(carpeta);
  escribe_trabajo(carpeta, 2, state.range(0) != 0);
  g_mide = state.range(1) != 0;
  fija_carpeta_actual(ruta_sistema(carpeta));
  Cuentas suma;
  double total = 0;
  double cpu = 0, sistema = 0;
  Accesos accesos;
  EstadisticasArchivos capa;
  std::vector<double> pasos;
  std::string tiempos;
  for (auto _ : state) {
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    reinicia_avisos_pretensado();
    ArchivoVmr = ruta_sistema(carpeta / "viga.VMR");
    CarpetaVmr = ruta_sistema(carpeta) + "\\";
    NombreVmr = "viga";
    TituloObra = ruta_sistema(carpeta / "viga");
    Marcas registro;
    g_cuentas = {};
    g_llamadas_fichero = 0;
    g_accesos = {};
    reinicia_estadisticas_archivos();
    const TiempoCpu cpu0 = cpu_proceso();
    const auto t0 = Reloj::now();
    try {
      calcula_vasmo_opcion(nullptr, &registro);
    } catch (const std::exception& e) {
      state.SkipWithError(("el cálculo se detuvo: " + std::string(e.what())).c_str());
      break;
    }
    const auto t1 = Reloj::now();
    total += ms_desde(t0);
    const TiempoCpu cpu1 = cpu_proceso();
    cpu += cpu1.total - cpu0.total;
    sistema += cpu1.sistema - cpu0.sistema;
    accesos = g_accesos;
    capa = estadisticas_archivos();
    for (int f = 0; f < kNumFases; ++f) {
      suma.total[f] += g_cuentas.total[f];
      suma.ficheros[f] += g_cuentas.ficheros[f];
    }
    pasos.clear();
    registro.marcas.push_back(t1);
    for (std::size_t i = 0; i + 1 < registro.marcas.size(); ++i)
      pasos.push_back(
          std::chrono::duration<double, std::milli>(registro.marcas[i + 1] - registro.marcas[i])
              .count());
    if (std::getenv("VASMO_BENCH_PASOS"))
      for (std::size_t i = 0; i < pasos.size(); ++i)
        std::fprintf(stderr, "%s %.1f\n", registro.textos[i].c_str(), pasos[i]);
    tiempos =
        registro.textos.empty() ? "" : registro.textos.front() + " … " + registro.textos.back();
  }
  const double n = static_cast<double>(state.iterations());
  double ficheros = 0;
  for (double f : suma.ficheros) ficheros += f;
  if (g_mide) {
    state.counters["paso"] = (suma.total[kPaso] - suma.ficheros[kPaso]) / n;
    state.counters["secciones"] = (suma.total[kSecciones] - suma.ficheros[kSecciones]) / n;
    state.counters["caracteristicas"] =
        (suma.total[kCaracteristicas] - suma.ficheros[kCaracteristicas]) / n;
    state.counters["ficheros"] = ficheros / n;
    state.counters["llamadas"] = g_llamadas_fichero;
    state.counters["resto"] = (total - suma.total[kPaso] - suma.total[kSecciones] -
                               suma.total[kCaracteristicas] - suma.ficheros[kResto]) /
                              n;
  }
  g_mide = false;
  state.counters["pasos"] = static_cast<double>(pasos.size());
  if (!pasos.empty()) {
    state.counters["primero"] = pasos.front();
    state.counters["medio"] = pasos[pasos.size() / 2];
    state.counters["ultimo"] = pasos.back();
    state.counters["paso_maximo"] = *std::max_element(pasos.begin(), pasos.end());
  }
  state.counters["pared_ms"] = total / n;
  state.counters["cpu_ms"] = cpu / n;
  state.counters["sistema_ms"] = sistema / n;
  if (cpu > 0) state.counters["pared_cpu"] = total / cpu;
  state.counters["aperturas"] = static_cast<double>(capa.aperturas);
  state.counters["listados"] = static_cast<double>(capa.listados);
  state.counters["aperturas_directas"] = accesos.aperturas;
  state.counters["listados_directos"] = accesos.listados;
  state.counters["consultas"] = accesos.consultas;
  if (!pasos.empty())
    state.counters["aperturas_seccion_paso"] =
        accesos.aperturas / (kSeccionesViga * static_cast<double>(pasos.size()));
  for (const Base& b : kBase)
    if (b.fisuracion == (state.range(0) != 0) && b.fases == (state.range(1) != 0)) {
      state.counters["pared_base_ms"] = b.pared_ms;
      state.counters["cpu_base_ms"] = b.cpu_ms;
      state.counters["aperturas_base"] = b.aperturas;
      state.counters["listados_base"] = b.listados;
      if (total > 0) state.counters["mejora"] = b.pared_ms / (total / n);
    }
  state.SetLabel(tiempos);
  reinicia_carpeta_actual();
  reinicia_modelo_vasmo();
  std::error_code ec;
  fs::remove_all(carpeta, ec);
}
// Without and with cracking, each without and with the phases timed (the clock reads of the
// file calls add to the run).
BENCHMARK(BM_Calculo)
    ->ArgNames({"fisuracion", "fases"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
