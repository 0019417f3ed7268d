#pragma once
// Fixture of the tests that read a section as the section-analysis window's "Calcula Su" reads it
// (TSeccion::LeeArchivoSec uncentred, the laws adjusted, from the folder of the file) and check
// it against the strip integration of section/tests/ayuda_integracion_fibras.hpp: a temporary
// folder holding the program folder's laws HA-30, B-500-S and S-355, and the example beam
// Viga-Z1 read from its own project.

#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "common/tests/ayuda_pruebas.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_integracion_fibras.hpp"

// fyd of B-500-S.MAT (kN/m2) and the area of a bar of diameter d.
constexpr double kFydB500S = 434782.609;
inline double area_de_barra(double d) { return std::numbers::pi * d * d / 4.0; }

class PruebaCalculaSu : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    for (const char* m : {"HA-30.MAT", "B-500-S.MAT", "S-355.MAT"})
      std::filesystem::copy_file(std::filesystem::path(RAIZ_FUENTES) / "data" / "Materiales" / m,
                                 host(m));
  }
  // A section file of the folder, written with `texto`, as "Calcula Su" reads it.
  TSeccion lee(const std::string& nombre, const std::string& texto) const {
    std::ofstream(host(nombre), std::ios::binary) << texto;
    TSeccion s;
    s.carpeta_seccion = sistema();
    s.materiales.carpeta = sistema() + "\\";
    s.nombre_archivo = nombre;
    s.LeeArchivoSec(false, "", false, true);
    return s;
  }
  // A section of the integration, written as its "Gen" file.
  TSeccion lee(const std::string& nombre, const integracion_fibras::Seccion& seccion) const {
    return lee(nombre, seccion.seccion_gen(nombre));
  }
  // The example beam from its own folder.
  TSeccion lee_viga_z1() const {
    std::filesystem::copy(
        std::filesystem::path(RAIZ_FUENTES) / "data" / "ejemplos" / "analisis-seccional",
        host("Viga"),
        std::filesystem::copy_options::recursive |
            std::filesystem::copy_options::overwrite_existing);
    TSeccion s;
    s.carpeta_seccion = sistema("Viga\\Secciones");
    s.materiales.carpeta = sistema("Viga\\Materiales") + "\\";
    s.nombre_archivo = "Viga-Z1.sec";
    s.LeeArchivoSec(false, "", false, true);
    return s;
  }
};
