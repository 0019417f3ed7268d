// The section step on the largest deck the job data hold: 43 spans of 40 m, each cut into 30
// divisions (1290 divisions, 1291 stations), 20 girders 3 m apart, one lintel and a pier of two
// sections at every interior support. Every table row and section file of every station is
// written; the counters give the stations and the messages shown.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace {

constexpr int kVanos = 43, kDivisiones = 30, kVigas = 20;
constexpr double kLuz = 40.0;
constexpr double kLongitud = kVanos * kLuz;

class AvisosBench final : public ServicioAvisos {
 public:
  void mensaje(const std::string& t) override {
    ++cuenta;
    ultimo = t;
  }
  void error_ok(const std::string& t) override { mensaje(t); }
  long long cuenta = 0;
  std::string ultimo;
};

std::string num(double x) { return std::to_string(x); }

std::string datos() {
  const std::string L = num(kLongitud);
  std::vector<std::string> l = {"Tablero de 43 vanos", "**TIPO_DE_ESTRUCTURA", "BIJACENA",
                                "**DATOS_GENERALES", std::to_string(kVanos) + " " +
                                std::to_string(kDivisiones),
                                "[TABLERO VIGAS BJ m]", std::to_string(kVigas), "3.0 3.0",
                                "[DIAFRAGMA INTERMEDIO BJ mm]", "1", "2",
                                "300 10 200 12 0 0 150/SUP", "300 10 200 12 0 0 150/INF"};
  std::string por_vano;
  for (int v = 1; v <= kVanos; ++v) por_vano += "3 ";
  l.insert(l.end(), {por_vano, "linea sin leer", "100 10 50 8 5", "[DINTEL TIPO BJ m]", "1", "1",
                     "2.0 1.5", "[DEFINICION DINTEL BJ m]"});
  for (int k = 1; k < kVanos; ++k) l.insert(l.end(), {"2", "0.0 1", "60.0 1"});
  l.insert(l.end(), {"**PILAS_SECCIONES_TIPO", "1", "0", "2.0", "0", "12 0.032", "1",
                     "**DEFINICION_PILAS"});
  for (int k = 1; k <= kVanos + 1; ++k) l.insert(l.end(), {"2", "90 1", "100 1"});
  l.insert(l.end(),
           {"**CARACTERISTICAS_MATERIALES", "1.35 1.5 1.6", "150 300 250 250 1.5",
            "5100 1.15 2100000", "19000 1.15 2000000", "3550 1.1 2100000", "2750 3550", "300",
            "**MODELO_EC", "1", "**PARAMETROS_REOLOGICOS", "350 2.5 0.8", "[LOSA SUPERIOR BJ m]",
            "1", "0.20 0.10 0.50 0.80 0.10 0 " + L, "[LOSA INFERIOR BJ m]", "1",
            "0.25 0 " + num(kLuz / 4), "[ARMADURA PASIVA LOSA SUPERIOR BJ m]", "1", "1",
            "f16a0.20 0.05 0 " + L, "[ARMADURA PASIVA LOSA INFERIOR BJ m]", "1", "1",
            "f12a0.20 0.04 0 " + num(kLuz / 4), "[CANTO m]", "1", "0 2.0 0 " + L,
            "[CHAPAS BJ mm, m]", "4", "0-Ala superior", "1", "600 30 0 0.30 0 " + L,
            "7-Ala inferior", "1", "800 40 0 0 " + L, "1-Alma", "1", "16 0 0 " + L,
            "6-Rigidizador", "1", "150 12 0 0.50/SUP 0 " + L, "**PROCESO_CONSTRUCTIVO", "1", "1",
            "1 " + std::to_string(kVanos * kDivisiones), "1", "28", "1", "1 1", "1", "28", "1",
            "1 " + std::to_string(kVanos * kDivisiones)});
  std::string t;
  for (const std::string& x : l) t += x + "\r\n";
  return t;
}

// Straight deck along Y, 3 m cantilevers and 19 spacings of 3 m.
std::string replanteo() {
  std::string t = "Replanteo\r\n**REPLANTEO_EN_PLANTA\r\n";
  const double paso = kLuz / kDivisiones;
  for (int i = 1; i <= kVanos * kDivisiones + 1; ++i) {
    const double y = paso * (i - 1);
    t += std::to_string(i) + " " + num(1000.0 + y) + " 500.0 " + num(2000.0 + y) +
         " 0.0 300.0 " + num(6.0 + 3.0 * (kVigas - 1)) + " 0.0\r\n";
  }
  return t;
}

void BM_PasoSecciones(benchmark::State& state) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "twin_girder_bench_secciones";
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta / "k4");
  std::ofstream(carpeta / "obra.RUd", std::ios::binary) << utf8_a_cp1252(datos());
  std::ofstream(carpeta / "obra.RE1", std::ios::binary) << replanteo();
  AvisosBench avisos;
  ServicioAvisos& antes = servicio_avisos();
  instala_servicio_avisos(&avisos);
  CarpetaProyecto = ruta_sistema(carpeta) + "\\";
  CarpetaPrograma = CarpetaProyecto + "programa";
  NombreObra = "obra";
  BaseObra = CarpetaProyecto + NombreObra;
  ArchivoDatos = BaseObra + ".RUd";
  CarpetaKalmor = CarpetaProyecto + "k4";
  TituloProyecto = "Tablero de 43 vanos";
  fija_carpeta_actual(ruta_sistema(carpeta));
  for (auto _ : state) {
    std::string barra;
    try {
      preproceso_secciones_bj(barra);
    } catch (const ErrorPeticion&) {
      state.SkipWithError(("paso detenido: " + avisos.ultimo).c_str());
      break;
    }
  }
  state.counters["estaciones"] = kVanos * kDivisiones + 1;
  state.counters["avisos"] = static_cast<double>(avisos.cuenta);
  instala_servicio_avisos(&antes);
  std::filesystem::remove_all(carpeta);
}

}  // namespace

BENCHMARK(BM_PasoSecciones)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
