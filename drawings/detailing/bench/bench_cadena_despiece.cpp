// The detailing chain of one structure, file to file, on a generated bar-definition file of 500
// positions: setting-out (.tmp), cutting schedule (.des), measurements (.med), listing (.txt),
// summary (.resum) and wall table (gr.txt). Every position has bars over the 12 m stock (13 to
// 31 m, the last bar of the spread longer than the first, so lengths are interpolated), two
// families (Ø16 at 0.20 and Ø12 at 0.40 over 2 m: 12 + 7 bars) and a corner, and alternates the
// abutment and foundation laps; one position in ten is an L bar.
// Counters: "posiciones" the positions of the file; "lineas_des" and "lineas_txt" the lines of
// the schedule and of the listing, which must stay alike from step to step (a change in them is a
// change of the chain's results, not of its speed); "estado" 0 when every file was written;
// "ms_replanteo", "ms_despiece" and "ms_mediciones" the time of the setting-out, of the cutting
// schedule and of the four measurement files.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr int kPosiciones = 500;

void escribe_lineas(const std::filesystem::path& ruta, const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  std::ofstream(ruta, std::ios::binary) << t;
}

std::string punto(double x, double y) {
  return "," + formatea_fijo(x, 3, 20) + formatea_fijo(y, 3, 20);
}

std::string entero(int v) { return " " + alinea_derecha(std::to_string(v), 20); }
std::string real(double v) { return " " + formatea_fijo(v, 3, 20); }
std::string texto(const std::string& v) { return " " + alinea_derecha(v, 20); }

// The bar-definition file: the two title lines, then each position with one group.
std::vector<std::string> definicion_barras() {
  std::vector<std::string> l = {"[nro_posi]", alinea_derecha("PHI1", 5)};
  for (const char* t : {"S1", "N1", "L", "CAPAS", "SEP_V", "INF", "PHI2", "S2", "N2", "VECES", "H",
                        "Tipo", "+/-", "+/-"})
    l[1] += " " + alinea_derecha(t, 20);
  for (int p = 1; p <= kPosiciones; ++p) {
    const double largo = 13.0 + (p % 19);  // 13 to 31 m
    const bool cim = p % 2 == 0;
    l.push_back("#" + std::to_string(p));
    l.push_back(alinea_derecha("16", 5) + real(0.2) + entero(-1000) + real(largo) + entero(1) +
                real(-1000) + texto(cim ? "INF" : "SUP") + entero(12) + real(0.4) + entero(-1000) +
                entero(1) + texto(cim ? "CIM" : "EST") + entero(100) + texto("+") + texto("+"));
    l.push_back(alinea_derecha("1", 5) + punto(0, 0) + punto(2, 0));
    if (p % 10 == 0) {  // an L bar: a 1 m leg, then the run
      l.push_back(alinea_derecha("1", 5) + punto(0, -1) + punto(0, 0) + punto(0, 1) +
                  punto(largo, 1) + punto(largo + 1, 1));
      l.push_back(alinea_derecha("1", 5) + punto(0, -1) + punto(0, 0) + punto(0, 1) +
                  punto(largo + 1.5, 1) + punto(largo + 2.5, 1));
    } else {
      l.push_back(alinea_derecha("1", 5) + punto(-1, 0) + punto(0, 0) + punto(largo, 0) +
                  punto(largo + 1, 0));
      l.push_back(alinea_derecha("1", 5) + punto(-1, 0) + punto(0, 0) + punto(largo + 0.75, 0) +
                  punto(largo + 1.75, 0));
    }
    l.push_back(formatea_fijo(0, 3, 20) + " " + formatea_fijo(0, 3, 20) + " " +
                formatea_fijo(0, 3, 20) + " " + formatea_fijo(0, 3, 20));
    l.push_back(".");
  }
  return l;
}

std::size_t cuenta_lineas(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::size_t n = 0;
  for (std::string l; std::getline(f, l);) ++n;
  return n;
}

void BM_CadenaDespiece(benchmark::State& state) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "detailing_bench_cadena_despiece";
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  escribe_lineas(carpeta / "obra.cpa",
                 {"**ANCLAJES_TOLVEX", "250", "12 0.49 0.70", "16 0.65 0.93", "300", "12 0.44 0.63",
                  "16 0.58 0.83", "**DOBLADO_TOLVEX", "12 0.048", "16 0.064", "**FIN"});
  escribe_lineas(carpeta / "obra.dat", {"**CARACTERISTICAS_MATERIALES", "HA EST HA CIM ACERO",
                                        "1 300 300 250", "5100", "**RECUBRIMIENTO", "0.05"});
  escribe_lineas(carpeta / "obraMed1.tMp1", definicion_barras());
  std::vector<std::string> rotulos;
  for (int p = 1; p <= kPosiciones; ++p)
    rotulos.push_back(std::to_string(p) + "          datos_armadura.posicion_" + std::to_string(p));
  escribe_lineas(carpeta / "obra1Barra.Aux", rotulos);

  ArchivoCpa = ruta_sistema(carpeta / "obra.cpa");
  ArchivoDatos = ruta_sistema(carpeta / "obra.dat");
  BaseObra = ruta_sistema(carpeta / "obra");
  TArmadurasEstribos armaduras;
  for (int i = 1; i <= 10; ++i) armaduras[i].recubrimiento = 0.05;

  // Milliseconds of each step of the last run.
  double ms[3] = {0, 0, 0};
  const auto mide = [](double& destino, const auto& paso) {
    const auto t0 = std::chrono::steady_clock::now();
    paso();
    destino =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  };
  for (auto _ : state) {
    mide(ms[0], [&] { genera_replanteo_estribo(1, armaduras); });
    mide(ms[1], [] { genera_despiece_des(1); });
    mide(ms[2], [] {
      genera_medicion_med(1);
      genera_listado_medicion_txt(1);
      genera_resumen_barras_resum(1);
      escribe_tabla_gr_txt(BaseObra + "Med1");
    });
  }
  state.counters["ms_replanteo"] = ms[0];
  state.counters["ms_despiece"] = ms[1];
  state.counters["ms_mediciones"] = ms[2];
  int estado = 0;
  for (const char* f : {"obraMed1.tmp", "obraMed1.des", "obraMed1.med", "obraMed1.txt",
                        "obra1.resum", "obraMed1gr.txt"})
    if (!std::filesystem::exists(carpeta / f)) estado = 1;
  state.counters["posiciones"] = kPosiciones;
  state.counters["lineas_des"] = static_cast<double>(cuenta_lineas(carpeta / "obraMed1.des"));
  state.counters["lineas_txt"] = static_cast<double>(cuenta_lineas(carpeta / "obraMed1.txt"));
  state.counters["estado"] = estado;
  std::filesystem::remove_all(carpeta);
}

}  // namespace

BENCHMARK(BM_CadenaDespiece)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
