#pragma once
// Fixture of the tests that write and read section files: a fresh temporary folder that is also
// the current folder (PruebaConCarpeta), with the section reader's globals at their start values
// before and after each test.

#include <filesystem>
#include <string>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/torsion_seccion.hpp"

class PruebaLecturaSeccion : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_lectura_seccion();
  }
  void TearDown() override {
    reinicia_lectura_seccion();
    PruebaConCarpeta::TearDown();
  }
  // A section of the temporary folder whose laws come from the fixtures (DATOS_PRUEBA).
  TSeccion nueva(const std::string& nombre, const std::string& tipo) const {
    TSeccion s;
    s.carpeta_seccion = sistema() + "\\";
    s.materiales.carpeta = ruta_sistema(DATOS_PRUEBA);
    s.datos.nombre = nombre;
    s.datos.tipo = tipo;
    return s;
  }
};

// The same with the torsion's kept constants cleared before and after each test and the steel law
// of the fixtures, S355.MAT, in the temporary folder (the sections built by
// section/tests/ayuda_casos_torsion.hpp read it there).
class PruebaSeccionesS355 : public PruebaLecturaSeccion {
 protected:
  void SetUp() override {
    PruebaLecturaSeccion::SetUp();
    reinicia_torsion_seccion();
    std::filesystem::copy_file(std::filesystem::path(DATOS_PRUEBA) / "S355.MAT", host("S355.MAT"));
  }
  void TearDown() override {
    reinicia_torsion_seccion();
    PruebaLecturaSeccion::TearDown();
  }
  // A file of the folder read as the frame reader reads it, its laws from the folder.
  TSeccion leida(const std::string& archivo) const {
    TSeccion s;
    s.carpeta_seccion = sistema();
    s.materiales.carpeta = sistema() + "\\";
    s.nombre_archivo = archivo;
    s.LeeArchivoSec(false, "", false, false);
    return s;
  }
};
