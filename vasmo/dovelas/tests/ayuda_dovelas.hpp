#pragma once
// What several tests of the segmental-bridge preprocessor share: the bytes of a fixture.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The raw bytes of the fixture `ruta` of the tests' data folder ("" when missing).
inline std::string lee_fixture(const std::string& ruta) {
  std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
