#pragma once
// Fixture of the tests on the non-linear model's result files: a temporary folder holding copies
// of fixture files whose model is "modelo", with BaseModeloNL pointed at it, and the lines of its
// files read back in UTF-8.

#include <initializer_list>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/envolventes_nl.hpp"
#include "common/tests/ayuda_pruebas.hpp"

class PruebaModeloNL : public PruebaConCarpeta {
 protected:
  // Copies the files of the fixture folder `carpeta` and names their model the current one.
  void copia_modelo(const std::string& carpeta, std::initializer_list<const char*> archivos) {
    for (const char* f : archivos) copia_fixture(carpeta + "/" + f);
    BaseModeloNL = sistema("modelo");
  }
  void TearDown() override {
    BaseModeloNL.clear();
    PruebaConCarpeta::TearDown();
  }
  std::vector<std::string> lineas(const std::string& nombre) const {
    std::vector<std::string> v = lineas_host(host(nombre));
    for (std::string& l : v) l = cp1252_a_utf8(l);
    return v;
  }
};
