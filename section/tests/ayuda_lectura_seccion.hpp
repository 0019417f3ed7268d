#pragma once
// Fixture of the tests that write and read section files: a fresh temporary folder that is also
// the current folder (PruebaConCarpeta), with the section reader's globals at their start values
// before and after each test.

#include "common/tests/ayuda_pruebas.hpp"
#include "section/lectura_seccion.hpp"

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
};
