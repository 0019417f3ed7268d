// Speed of the column-instability tool: one interaction table (21 reduced axial forces, each with
// its ultimate moment and, for every slenderness, the first-order moment the column carries) of a
// 0.40 x 0.50 m reinforced-concrete column, written as the tool writes it.
//   tools_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "tools/inestabilidad.hpp"
#include "tools/tests/pilar_prueba.hpp"

namespace {

using tools::prueba::kAcero;
using tools::prueba::kHormigon;
using tools::prueba::kPilar;

void escribe(const std::filesystem::path& ruta, const char* bytes) {
  std::filesystem::create_directories(ruta.parent_path());
  std::ofstream(ruta, std::ios::binary) << bytes;
}

void TablaInteraccion(benchmark::State& estado) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / ("suite_bench_pandeo_" + std::to_string(::getpid()));
  escribe(carpeta / "obra" / "Secciones" / "P1.sec", kPilar);
  escribe(carpeta / "obra" / "Materiales" / "HA-30.MAT", kHormigon);
  escribe(carpeta / "obra" / "Materiales" / "B-500-S.MAT", kAcero);
  std::filesystem::create_directories(carpeta / "programa");
  CarpetaPrograma = ruta_sistema(carpeta / "programa");
  tools::TPilar pilar;
  tools::asigna_archivo_seccion(pilar, ruta_sistema(carpeta / "obra" / "Secciones" / "P1.sec"));
  const tools::DatosDiagrama datos;
  const std::vector<double> esbelteces = {20, 35, 50, 70, 100, 140};
  for (auto _ : estado) {
    tools::TablaInteraccion tabla;
    if (!tools::escribe_tabla_interaccion(pilar, "BENCH", datos, 20, esbelteces, tabla)) {
      estado.SkipWithError("la tabla no se escribió");
      break;
    }
  }
  std::filesystem::remove_all(carpeta);
}
BENCHMARK(TablaInteraccion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
