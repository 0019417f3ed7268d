#pragma once
// A twin-girder job for the window tests, written into a folder: the section-step job of the
// engine tests (two girders, one span of 40 m in 4 divisions) with the bearings of the model-step
// tests and the load blocks, an option
// block naming the project data file and the folder of the frame program's jobs, the setting-out,
// and the project data file with the eight combinations (self-weight and dead load in every one)
// and their two factor blocks. And the converted creep-force table of a first analysis, which the
// time-dependent step reads and whose presence offers that step.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/twin_girder/modelo_3d_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_cargas_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ui/servicios.hpp"

// Writes the job `nombre` into `carpeta` (host) with its setting-out (the job name up to its first
// "." + ".RE1") and "proyecto.CPA"; the frame program's jobs go to `carpeta`/k4. `kalmor` replaces
// that folder's line of the option block when not empty. The job's host path.
inline std::filesystem::path escribe_obra_ventanas_bj(const std::filesystem::path& carpeta,
                                                      const std::string& nombre,
                                                      const std::string& kalmor = "") {
  namespace fs = std::filesystem;
  fs::create_directories(carpeta / "k4");
  std::vector<std::string> l = obra_secciones_bj();
  // Two elastomeric bearings under the girders at each support.
  const char* apoyos = "2 0 0.05 0.30 0.40 0.04";
  l.insert(l.end(), {"**APOYOS_DEFINITIVOS", apoyos, "-3 3", apoyos, "-3 3"});
  const std::vector<std::string> cargas = bloques_cargas_bj(1);
  l.insert(l.end(), cargas.begin(), cargas.end());
  l.insert(l.end(), {"**OPC", ruta_sistema(carpeta / "proyecto.CPA"),
                     kalmor.empty() ? ruta_sistema(carpeta / "k4") + "\\" : kalmor});
  auto escribe = [](const fs::path& ruta, const std::vector<std::string>& lineas) {
    std::ofstream f(ruta, std::ios::binary);
    for (const std::string& x : lineas) f << x << "\r\n";
  };
  escribe(carpeta / nombre, l);
  std::ofstream(carpeta / (nombre.substr(0, nombre.find('.')) + ".RE1"), std::ios::binary)
      << replanteo_secciones_bj(5);

  std::vector<std::string> cpa = {"Proyecto de prueba"};
  for (const char* e : {"ELU", "ELSCP", "ELSFRIF", "ELSFR0F", "ELSPPIF", "ELSPP0F",
                        "ELUDISTORSION", "ELSSCFR"})
    cpa.insert(cpa.end(), {std::string("[COMBINACION ") + e + "]", "1",
                           "1 0 1 0 0 0 0 0 0 0 0 0 0 0 0", "P P P P P P P P P P P P P P P"});
  for (const char* b : {"**PESO_PROPIO_MX", "**CARGA_MUERTA_MX"})
    cpa.insert(cpa.end(), {b, "*ELU", "1.00 1.35 0.60 1.00 0.80", "*ELS",
                           "1.00 1.00 0.60 1.00 0.80"});
  escribe(carpeta / "proyecto.CPA", cpa);
  return carpeta / nombre;
}

// The converted creep-force table of the job's girder bars (girders 1 and 2, bars 1 to 4) in the
// job folder of the frame program `k4p` (host, the ".K4P" folder): per bar a start line (label,
// abscissa, N in field 4, M in field 8), an end line (N in field 2, M in field 6) and a line of
// one field.
inline void escribe_momentos_diferidos_bj(const std::filesystem::path& k4p) {
  std::filesystem::create_directories(k4p / "OUT");
  std::ofstream f(k4p / "OUT" / "MOMENTOS_TrostDiferido.txt", std::ios::binary);
  f << "MOMENTOS TrostDiferido\r\n\r\n";
  for (int g = 1; g <= 2; ++g)
    for (int n = 1; n <= 4; ++n) {
      f << "  " << 100000 + 1000 * g + n << "  0.000  1  -120.0  0  0  0  300.0\r\n";
      f << "  10.000  -110.0  0  0  0  280.0\r\n";
      f << ".\r\n";
    }
}

// The start-up of "golt bijacena" with the program folder the start-up sets (the suite's data
// folder): its main window, shown; null (after a failed expectation) when there is none.
inline bridges::twin_girder::TFichaGeneralDIdOD* arranca_bijacena_bj() {
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  app::arranca_programa();
  const app::PeticionPrograma p = app::interpreta_argumentos({"bijacena"});
  EXPECT_TRUE(p.error.empty()) << p.error;
  auto* v = dynamic_cast<bridges::twin_girder::TFichaGeneralDIdOD*>(
      app::ventana_programa(p.programa));
  EXPECT_NE(v, nullptr);
  if (v != nullptr) v->Show();
  return v;
}

// The job of the window tests written into `obra` (host) with the span's vertical stiffeners (3)
// in the diaphragm block that the girder steps read, and opened from the main window `v` through
// its open dialog. The job folder of the frame program (host, the ".K4P" folder).
inline std::filesystem::path abre_obra_rigidizada_bj(bridges::twin_girder::TFichaGeneralDIdOD& v,
                                                     const std::filesystem::path& obra) {
  const std::filesystem::path archivo = escribe_obra_ventanas_bj(obra, "obra.RUd");
  std::stringstream s;
  s << std::ifstream(archivo, std::ios::binary).rdbuf();
  std::string bytes = s.str();
  const std::string sin_leer = "linea sin leer";
  bytes.replace(bytes.find(sin_leer), sin_leer.size(), "3");
  std::ofstream(archivo, std::ios::binary) << bytes;
  ui::servicios_registrados().archivos.push_back(archivo.string());
  v.Abrir1->Click();
  return ruta_host(CarpetaKalmor + "/obra.K4P");
}

// The pre-processor's steps 1 and 2 on the open job: the section tables and the 3D model with its
// stage table (".FAS"), which the ULS bending step reads.
inline void escribe_secciones_y_modelo_bj() {
  std::string barra;
  preproceso_secciones_bj(barra);
  preproceso_modelo_3d_bj();
}

// What the serviceability checks read of the open job in `obra` (host): the section tables of the
// section step, the steel-stage moments (".MET", ".INF"), the temperature and time-dependent
// stresses (".TEM", ".TNS") and the frame program's SLS envelopes in its job folder `k4p`.
inline void escribe_entradas_els_bj(const std::filesystem::path& obra,
                                    const std::filesystem::path& k4p) {
  std::string barra;
  preproceso_secciones_bj(barra);
  std::string met = "[MYMETAL]\r\n";
  for (int n = 1; n <= 4; ++n) met += "   " + std::to_string(n) + " -1.00 -1.50\r\n\r\n";
  std::ofstream(obra / "obra.MET", std::ios::binary) << met;
  std::ofstream(obra / "obra.INF", std::ios::binary) << "[MYLOSAINF]\r\n";
  for (const char* x : {"obra.TEM", "obra.TNS"}) {
    std::string t = "[TENSIONES EN LA SECCI\xD3N]\r\n";
    for (int i = 0; i < 5; ++i) t += "cabeza\r\n";
    for (int s = 1; s <= 5; ++s)
      t += std::to_string(s) + " " + std::to_string(10 * (s - 1)) + " 1.0 -1.0 0 0 0 0\r\n";
    std::ofstream(obra / x, std::ios::binary) << t;
  }
  DatosResultadosBJ d;
  for (const char* c : {"ELSFR0F", "ELSFRIF", "ELSPP0F", "ELSPPIF"}) {
    d.envolvente = c;
    escribe_envolventes_km4_bj(k4p, d, {5, 3});
  }
  d.envolvente = "ELSCP";
  escribe_envolventes_km4_bj(k4p, d, {5});
}
