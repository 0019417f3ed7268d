// The CDL-to-DXF translator on a generated script of 100,000 drawing commands: lines, texts with
// quoted commas, circles, leaders, arcs, points and splines over point blocks, mixed with lines
// that are no commands, translated with the program folder's base file.
// Counters: "entidades" the commands of the script, "estado" the file's result (0 expected).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/ruta.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

constexpr int kOrdenes = 100000;

// Writes the script; 100,000 commands in groups of ten (a spline and its block count as one).
void escribe_guion(const std::filesystem::path& ruta) {
  std::string t;
  t.reserve(static_cast<std::size_t>(kOrdenes) * 48);
  for (int n = 0; n < kOrdenes / 10; ++n) {
    const std::string x = std::to_string(n % 977) + "." + std::to_string(n % 10);
    const std::string y = std::to_string(n % 613);
    t += "LINE " + x + "," + y + ",0," + y + "," + x + ",0,2,5,3,0,0,0,0\r\n";
    t += "LINE " + y + "," + x + ",0," + x + "," + y + ",0,1,4,2,0,0,0,0\r\n";
    t += "LINE 0," + x + ",0,1," + y + ",0,8,3,0,0,0,0,0\r\n";
    t += "TEXT " + x + "," + y + ",`Cota " + x + ", " + y + "`,0,2.5,0,0,4,7,0,0,0,0\r\n";
    t += "CIRCLE " + x + "," + y + ",0,1.5,0,8,6,1,0,0,0,0\r\n";
    t += "LEADER " + x + "," + y + ",5,5,0,0,0,1,7,4,0,0,0,0\r\n";
    t += "ARC " + x + "," + y + ",0,2,0,90,0,15,7,3,0,0,0,0\r\n";
    t += "POINT " + x + "," + y + ",0,0,6,0,0,0\r\n";
    t += "TEXT " + y + "," + x + ",\"N " + y + "\",90,1.5,0,0,2,9,0,0,0,0\r\n";
    if (n % 50 == 0) t += "REM bloque " + std::to_string(n) + "\r\nREDRAW\r\n";
    t += "ARRAY\r\n" + x + ",0\r\n" + y + ",1\r\n" + x + ",2\r\n" + y + ",3\r\n}\r\n";
    t += "SPLINE 0,0,4,0,0,1,9,2,0,0,0,0\r\n";
  }
  std::ofstream(ruta, std::ios::binary) << t;
}

void BM_TraductorCdl(benchmark::State& state) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "shell_bench_traductor_cdl";
  std::filesystem::create_directories(carpeta);
  const std::filesystem::path guion = carpeta / "plano.cdl";
  escribe_guion(guion);
  const std::string base = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data" / "baseDxf.dxf");
  int estado = 0;
  for (auto _ : state) {
    const auto r = traduce_archivos_cdl({ruta_sistema(guion)}, base);
    estado = r.at(0).Estado;
    if (estado != 0) {
      state.SkipWithError(r[0].Texto.c_str());
      break;
    }
  }
  state.counters["entidades"] = kOrdenes;
  state.counters["estado"] = estado;
  std::filesystem::remove_all(carpeta);
}

}  // namespace

BENCHMARK(BM_TraductorCdl)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
