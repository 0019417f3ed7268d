#pragma once
// Shared bits of the section-window tests: the section model's fixture folder.

#include <filesystem>
#include <string>

// The section model's own fixtures (section/tests/data): "Mixta.sec" and its material files.
inline std::filesystem::path datos_seccion() {
  return std::filesystem::path(DATOS_PRUEBA).parent_path().parent_path().parent_path() / "tests" /
         "data";
}
