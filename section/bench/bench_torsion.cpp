// The bounds of the torsion constant (section/torsion_seccion.hpp) as a user meets them: parts
// that cross one another thousands of times, a data file with one decimal point misplaced, crowds
// of small holes, thin plates, sizes far from any bridge's, the constructions that come nearest to
// each bound of the solver, and two sections of the suite's data beside them. Each case is solved
// in a process of its own (fork), of which the benchmark takes the CPU time (user and system: the
// machine's other work inflates it far less than the wall time, but it does inflate it, by a half
// and more with every core busy) and the peak resident memory (that of the process, some 10 MB of
// it the program's own before the case starts).
//
// Every case must end, with a value or with the solver's message, within kCpuMaximo of CPU time
// and kMemoriaMaxima of memory; a case past either, or that ends any other way (a crash, another
// exception, a value that is no positive number), is reported as an error, and the program ends
// with status 1. The time of each case is the one iteration's CPU time (manual time).
//
//   section_bench_torsion [--benchmark_filter=...] [--benchmark_counters_tabular=true]
//
// Counters: cpu_ms and pared_ms (the case's process), memoria_mb (its peak resident set),
// valor (J in m4; 0 when the solver refused the section). The label is "J = <value>" or the
// cause the solver's message gives. The cases of the suite's data must stay in milliseconds; the
// slowest of the others ("huecos_7x7_250_lados", "anillos_concentricos_22") take 2.5 to 3 s of one
// core and 150 MB, measured with every core of an 8-core machine kept busy by other builds (less
// on a quiet one): 2 s and more short of the 5 s allowed.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_casos_torsion.hpp"
#include "section/torsion_seccion.hpp"

namespace {

namespace ct = casos_torsion;
namespace fs = std::filesystem;

// What every case must stay within.
constexpr double kCpuMaximo = 5.0;        // s
constexpr double kMemoriaMaxima = 500.0;  // MB

bool excedido = false;     // some case passed a bound or ended badly
fs::path carpeta_trabajo;  // this process's temporary folder

// A section file of the repository's data, read with its laws from `materiales` (both relative to
// data/), with the text `de` replaced by `a` when given (a slip of the keyboard).
TSeccion de_los_datos(const std::string& archivo, const std::string& materiales,
                      const std::string& de = "", const std::string& a = "") {
  const fs::path datos = fs::path(RAIZ_FUENTES) / "data";
  std::ifstream f(datos / archivo, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(f), {});
  if (!de.empty()) bytes.replace(bytes.find(de), de.size(), a);
  const fs::path copia = carpeta_trabajo / fs::path(archivo).filename();
  std::ofstream(copia, std::ios::binary) << bytes;
  TSeccion s;
  s.carpeta_seccion = ruta_sistema(copia.parent_path());
  s.materiales.carpeta = ruta_sistema(datos / materiales) + "\\";
  s.nombre_archivo = copia.filename().string();
  s.LeeArchivoSec(false, "", false, false);
  return s;
}

struct Caso {
  const char* nombre;
  std::function<TSeccion()> seccion;
};

const std::vector<Caso>& casos() {
  static const std::vector<Caso> lista = {
      // The suite's data: milliseconds.
      {"dintel_tipo_ipe300", [] { return de_los_datos("Secciones/DintelTipo.SEC", "Materiales"); }},
      {"viga_puente_vigas",
       [] {
         return de_los_datos("ejemplos/puente-vigas/SECCIONES/Viga1.sec",
                             "ejemplos/puente-vigas/MATERIALES");
       }},
      // Parts that cross one another thousands of times (a reader takes them: parts may
      // overlap), and stars whose chords cross, built in memory (a reader refuses an outline that
      // crosses itself).
      {"discos_solapados_50", [] { return ct::discos_solapados(50); }},
      {"estrellas_50", [] { return ct::estrellas(50); }},
      {"dintel_con_0300.55",
       [] {
         return de_los_datos("Secciones/DintelTipo.SEC", "Materiales",
                             "\r\n0.0035500000 0.1243000000\r\n",
                             "\r\n0300.5500000 0.1243000000\r\n");
       }},
      {"cuadrado_49_huecos_499_lados",
       [] { return ct::cuadrado_con_huecos("Huecos49", 7, 499, 0.05); }},
      {"placa_1m_0.5mm", [] { return ct::placa("Placa", 1.0, 0.0005); }},
      {"placa_1m_1nm", [] { return ct::placa("Placa", 1.0, 1e-9); }},
      {"rectangulo_y_linea_1e12m", [] { return ct::rectangulo_y_linea("ConLinea", 1e12); }},
      {"cuadrado_1.5e300m", [] { return ct::cuadrado("Enorme", 1.5e300); }},
      // Nearest to the bounds: values after two large solutions (crowded points, many holes of
      // short sides, a thin plate, slots), a factorization past the operations' bound, a first
      // mesh past the triangles' bound, and edges that all overlap.
      {"anillos_concentricos_22", [] { return ct::anillos_concentricos("Anillos", 22); }},
      {"huecos_7x7_250_lados", [] { return ct::cuadrado_con_huecos("Huecos", 7, 250, 0.05); }},
      {"placa_1m_1mm", [] { return ct::placa("Placa", 1.0, 0.001); }},
      {"ranuras_20_de_0.5mm", [] { return ct::cuadrado_con_ranuras("Ranuras", 20, 0.0005, 0.9); }},
      {"tiras_5_de_0.5mm", [] { return ct::cuadrado_con_tiras("Tiras", 5, 0.0005, 0.9); }},
      {"anillos_concentricos_50", [] { return ct::anillos_concentricos("Anillos", 50); }},
      {"zigzags_50", [] { return ct::zigzags("Zigzags"); }},
  };
  return lista;
}

// The outcome of one case, as its process reports it through a pipe: "J <value>", "M <message>"
// for the solver's refusal, or "X <what>" for any other end.
std::string en_proceso(const Caso& caso, double& cpu, double& pared, double& memoria) {
  int tubo[2];
  if (pipe(tubo) != 0) return "X sin tubería";
  std::fflush(nullptr);
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t hijo = fork();
  if (hijo == 0) {
    close(tubo[0]);
    std::string r;
    try {
      const TSeccion s = caso.seccion();
      const double J = s.CalculaConstanteTorsion();
      char texto[64];
      std::snprintf(texto, sizeof texto, "J %.10g", J);
      r = texto;
    } catch (const ErrorCalculo& e) {
      r = std::string("M ") + e.what();
    } catch (const std::exception& e) {
      r = std::string("X ") + e.what();
    }
    (void)!write(tubo[1], r.data(), r.size());
    _exit(0);
  }
  close(tubo[1]);
  std::string r;
  char bloque[512];
  for (ssize_t n; (n = read(tubo[0], bloque, sizeof bloque)) > 0;) r.append(bloque, n);
  close(tubo[0]);
  int estado = 0;
  rusage uso{};
  wait4(hijo, &estado, 0, &uso);
  pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  cpu = s(uso.ru_utime) + s(uso.ru_stime);
  memoria = uso.ru_maxrss / 1024.0;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return "X el proceso acabó con una señal";
  return r.empty() ? "X sin resultado" : r;
}

void BM_ConstanteTorsion(benchmark::State& estado, const Caso* caso) {
  double cpu = 0.0, pared = 0.0, memoria = 0.0;
  std::string r;
  for (auto _ : estado) {
    r = en_proceso(*caso, cpu, pared, memoria);
    estado.SetIterationTime(cpu);
  }
  double valor = 0.0;
  std::string error;
  if (r.starts_with("J ")) {
    valor = std::strtod(r.c_str() + 2, nullptr);
    estado.SetLabel("J = " + r.substr(2) + " m4");
    if (!(std::isfinite(valor) && valor > 0.0)) error = "valor que no es positivo: " + r;
  } else if (r.starts_with("M ")) {
    const auto dos_puntos = r.find(": ");
    estado.SetLabel(dos_puntos == std::string::npos ? r.substr(2) : r.substr(dos_puntos + 2));
  } else {
    error = "acabó mal: " + r.substr(2);
  }
  if (cpu > kCpuMaximo) error += " más de 5 s de CPU;";
  if (memoria > kMemoriaMaxima) error += " más de 500 MB;";
  estado.counters["cpu_ms"] = cpu * 1000;
  estado.counters["pared_ms"] = pared * 1000;
  estado.counters["memoria_mb"] = memoria;
  estado.counters["valor"] = valor;
  if (!error.empty()) {
    excedido = true;
    estado.SkipWithError(error.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The reader logs to "QVdc.LOG" in the current folder, and the cases copy data files: both into
  // a temporary folder of this process.
  carpeta_trabajo =
      fs::temp_directory_path() / ("section_bench_torsion_" + std::to_string(getpid()));
  fs::create_directories(carpeta_trabajo);
  fija_carpeta_actual(ruta_sistema(carpeta_trabajo));
  for (const Caso& c : casos())
    benchmark::RegisterBenchmark((std::string("BM_ConstanteTorsion/") + c.nombre).c_str(),
                                 BM_ConstanteTorsion, &c)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(carpeta_trabajo, ec);
  return excedido ? 1 : 0;
}
