// The all-hypotheses run of the beam-bridge window on a deck of 1,500 bars (10 beams of 150 one-
// metre bars, each continuous over five spans of 30 m on its own supports; 1,510 nodes) with three
// hypotheses, and the share of it that writing the result files takes (the same ".ESF" and
// ".RESF" files written again on their own).
//
//   BM_TodasLasHipotesis        the whole run: loads, solution, forces and result files
//   BM_EscrituraResultados      the result files alone
//
//   beam_bench_calculo [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bridges/beam/resultados_puente_vigas.hpp"
#include "bridges/beam/ventanas/listas_archivos_vigas.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace {

namespace fs = std::filesystem;
using namespace bridges::beam;

constexpr int kVigas = 10, kBarrasViga = 150, kBarrasVano = 30;

void escribe(const fs::path& p, const std::string& texto) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << texto;
}

std::string hipotesis(const std::string& nombre, const char* q, const char* barras) {
  return "Hip\xF3tesis " + nombre + "\r\n[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]\r\nq|Z|G/90|0/100|" +
         q + "/" + q + "|" + barras + "\r\nEOCab\r\n";
}

struct Proyecto {
  fs::path carpeta = fs::temp_directory_path() / "beam_bench_calculo";
  std::unique_ptr<TDUdUveasF> ventana;
  std::unique_ptr<TDUdUveDataModule1> modulo;

  Proyecto() {
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    const fs::path datos = fs::path(DATOS_PRUEBA) / "calculo";
    for (const char* c : {"SECCIONES", "MATERIALES"})
      fs::copy(datos / c, carpeta / c, fs::copy_options::recursive);
    fs::create_directories(carpeta / "Resultados");
    std::string modelo;
    for (int v = 0; v < kVigas; ++v) {
      const std::string y = std::to_string(2 * v);
      for (int k = 0; k < kBarrasViga; ++k) {
        // Supports at the start of every span (the first one fixed along the beam) and at the
        // end of the last bar.
        std::string inicio = "F F F F F F", fin = "F F F F F F";
        if (k % kBarrasVano == 0) inicio = k == 0 ? "B B B B F F" : "F B B B F F";
        if (k == kBarrasViga - 1) fin = "F B B B F F";
        modelo += "B " + std::to_string(k) + " " + y + " 0  " + std::to_string(k + 1) + " " + y +
                  " 0  V" + std::to_string(v + 1) + "-" + std::to_string(1 + k / kBarrasVano) +
                  "|G" + std::to_string(v + 1) + "  " + inicio + "  " + fin +
                  "  1 Viga1.sec 3e7 1.25e7\r\n";
      }
    }
    escribe(carpeta / "DATOS" / "TableroV.eDAT", modelo);
    escribe(carpeta / "DATOS" / "1.1.HIP", hipotesis("1.1", "-10", "1 a 1500"));
    escribe(carpeta / "DATOS" / "3.1.HIP", hipotesis("3.1", "-5", "1 a 1500"));
    escribe(carpeta / "DATOS" / "4.1.HIP", hipotesis("4.1", "-20", "1 a 750"));

    CarpetaProyecto = ruta_sistema(carpeta) + "\\";
    fija_carpeta_actual(CarpetaProyecto);
    ventana = std::make_unique<TDUdUveasF>();
    ventana->inicia();
    modulo = std::make_unique<TDUdUveDataModule1>();
    ventana->LeeEstructuraMemoria(CarpetaProyecto + "DATOS\\", "TableroV.eDAT",
                                  ventana->Estructura);
    lista_hipotesis_en_combo(ventana->Estructura->Carpeta, *ventana->ComboBoxEx1, true, "");
  }
};

Proyecto& proyecto() {
  static Proyecto p;
  return p;
}

void BM_TodasLasHipotesis(benchmark::State& state) {
  Proyecto& p = proyecto();
  for (auto _ : state) p.ventana->ToolButton5Click();
  state.counters["barras"] = p.ventana->Estructura->NumBarras;
  state.counters["hipotesis"] = p.ventana->ComboBoxEx1->Items.Count();
  if (!fs::exists(p.carpeta / "Resultados" / "4.1.ESF")) state.SkipWithError("sin resultados");
}
BENCHMARK(BM_TodasLasHipotesis)->Unit(benchmark::kMillisecond);

void BM_EscrituraResultados(benchmark::State& state) {
  Proyecto& p = proyecto();
  const TEstructura& e = *p.ventana->Estructura;
  for (auto _ : state) {
    for (int i = 0; i < p.ventana->ComboBoxEx1->Items.Count(); ++i) {
      EscritorResultadosHip escritor(carpeta_resultados(), p.ventana->ComboBoxEx1->Items[i]);
      for (int b = 0; b < e.NumBarras; ++b)
        escritor.escribe_barra(b, e.Barras[b].Esfuerzos, e.Barras[b].Secciones[0].nombre_archivo);
      escritor.cierra();
    }
  }
}
BENCHMARK(BM_EscrituraResultados)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
