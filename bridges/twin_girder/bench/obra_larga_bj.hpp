#pragma once
// The largest deck the twin-girder job data hold, for the benchmarks of the pre-processor's
// steps: 43 spans of 40 m, each cut into 30 divisions (1290 divisions, 1291 stations), 20 girders
// 3 m apart, one lintel and a pier of two shafts at every interior support, bearings under every
// girder at every support, and the loads of every span. `prepara_obra_larga_bj` writes the job
// into a fresh folder and points the project globals at it.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace obra_larga_bj {

inline constexpr int kVanos = 43, kDivisiones = 30, kVigas = 20;
inline constexpr double kLuz = 40.0;
inline constexpr double kLongitud = kVanos * kLuz;

class AvisosBench final : public ServicioAvisos {
 public:
  void mensaje(const std::string& t) override {
    if (cuenta++ == 0) primero = t;
    ultimo = t;
  }
  void error_ok(const std::string& t) override { mensaje(t); }
  long long cuenta = 0;
  std::string primero, ultimo;
};

inline std::string num(double x) { return std::to_string(x); }

// The size of a deck built the same way: the largest by default; the tests take a small one.
struct DimensionesObraBJ {
  int vanos = kVanos;
  int divisiones = kDivisiones;
  int vigas = kVigas;
};

inline std::string titulo(const DimensionesObraBJ& d) {
  return "Tablero de " + std::to_string(d.vanos) + " vanos";
}

inline std::string datos(const DimensionesObraBJ& d = {}) {
  const std::string L = num(d.vanos * kLuz);
  std::vector<std::string> l = {titulo(d), "**TIPO_DE_ESTRUCTURA", "BIJACENA",
                                "**DATOS_GENERALES", std::to_string(d.vanos) + " " +
                                std::to_string(d.divisiones),
                                "[TABLERO VIGAS BJ m]", std::to_string(d.vigas), "3.0 3.0",
                                "[DIAFRAGMA INTERMEDIO BJ mm]", "1", "2",
                                "300 10 200 12 0 0 150/SUP", "300 10 200 12 0 0 150/INF"};
  std::string por_vano;
  for (int v = 1; v <= d.vanos; ++v) por_vano += "3 ";
  l.insert(l.end(), {por_vano, "linea sin leer", "100 10 50 8 5", "[DINTEL TIPO BJ m]", "1", "1",
                     "2.0 1.5", "[DEFINICION DINTEL BJ m]"});
  for (int k = 1; k < d.vanos; ++k) l.insert(l.end(), {"2", "0.0 1", "60.0 1"});
  l.insert(l.end(), {"**PILAS_SECCIONES_TIPO", "1", "0", "2.0", "0", "12 0.032", "1",
                     "**DEFINICION_PILAS"});
  for (int k = 1; k <= d.vanos + 1; ++k) l.insert(l.end(), {"2", "90 1", "100 1"});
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
            "1 " + std::to_string(d.vanos * d.divisiones), "1", "28", "1", "1 1", "1", "28", "1",
            "1 " + std::to_string(d.vanos * d.divisiones)});
  // An elastomeric bearing under every girder at every support.
  l.push_back("**APOYOS_DEFINITIVOS");
  std::string posiciones;
  for (int g = 1; g <= d.vigas; ++g) posiciones += num(3.0 * g - 1.5 * (d.vigas + 1)) + " ";
  for (int k = 1; k <= d.vanos + 1; ++k)
    l.insert(l.end(), {std::to_string(d.vigas) + " 0 0.05 0.30 0.40 0.04", posiciones});
  // Loads: one vehicle per span 3 m right of the axis, dead loads, wind, temperature, braking.
  l.insert(l.end(), {"**CARGAS", "0.4", "0"});
  for (int k = 1; k <= d.vanos; ++k) l.push_back("1 3.0 0 0.5 0.5");
  // The dead loads 3.5 m inside the deck's edges.
  const std::string borde = d.vigas == kVigas ? "28.0" : num(1.5 * (d.vigas + 1) - 3.5);
  for (int k = 1; k <= d.vanos; ++k)
    l.push_back("0.25 0.8 -" + borde + " 0.8 " + borde + " 0 0");
  l.insert(l.end(), {"15 20", "200 100 150 1.0 0.5 50", "30", "**CARRO_TIPO", "4 TCarro",
                     "15 15 15 15", "1.5 1.5 1.5", "2.0", "", "**VELOCIDAD_MAXIMA_KM/H", "80",
                     "**DESCENSO_DE_APOYOS", "0.01", "**ESPESOR_PAVIMENTO", "8"});
  std::string t;
  for (const std::string& x : l) t += x + "\r\n";
  return t;
}

// Straight deck along Y, 3 m cantilevers and 19 spacings of 3 m.
inline std::string replanteo(const DimensionesObraBJ& d = {}) {
  std::string t = "Replanteo\r\n**REPLANTEO_EN_PLANTA\r\n";
  const double paso = kLuz / d.divisiones;
  for (int i = 1; i <= d.vanos * d.divisiones + 1; ++i) {
    const double y = paso * (i - 1);
    t += std::to_string(i) + " " + num(1000.0 + y) + " 500.0 " + num(2000.0 + y) +
         " 0.0 300.0 " + num(6.0 + 3.0 * (d.vigas - 1)) + " 0.0\r\n";
  }
  return t;
}


// Writes the job into the fresh folder `carpeta` (its frame-program folder "k4" and a program
// folder with the suite's material files included) and points the project globals and the
// current folder at it. `d` another size of deck.
inline void prepara_obra_larga_bj(const std::filesystem::path& carpeta,
                                  const DimensionesObraBJ& d = {}) {
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta / "k4");
  // The program folder with the material files the readers open.
  std::filesystem::create_directories(carpeta / "programa");
  for (const char* c : {"Materiales", "MaterialesAcc"})
    std::filesystem::copy(std::filesystem::path(RAIZ_FUENTES) / "data" / c,
                          carpeta / "programa" / c, std::filesystem::copy_options::recursive);
  std::ofstream(carpeta / "obra.RUd", std::ios::binary) << utf8_a_cp1252(datos(d));
  std::ofstream(carpeta / "obra.RE1", std::ios::binary) << replanteo(d);
  CarpetaProyecto = ruta_sistema(carpeta) + "\\";
  CarpetaPrograma = CarpetaProyecto + "programa";
  NombreObra = "obra";
  BaseObra = CarpetaProyecto + NombreObra;
  ArchivoDatos = BaseObra + ".RUd";
  CarpetaKalmor = CarpetaProyecto + "k4";
  TituloProyecto = titulo(d);
  fija_carpeta_actual(ruta_sistema(carpeta));
}

}  // namespace obra_larga_bj
