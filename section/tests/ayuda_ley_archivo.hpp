#pragma once
// A stress-strain law as a material file (".MAT") gives it, for the tests that check a user of the
// section engine with a calculation of their own: the modulus line and the two branches, each a
// polyline of (strain, stress [kN/m2]) from the origin outwards. Between two points the stress is
// linear in the strain; beyond a branch's last point a fibre carries nothing, as the engine reads
// a law. Read straight from the file's numbers, not through the suite's reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct LeyArchivoPrueba {
  double modulo = 0;
  std::vector<std::pair<double, double>> compresion, traccion;

  double tension(double e) const {
    const auto& rama = e < 0 ? compresion : traccion;
    for (std::size_t i = 1; i < rama.size(); ++i) {
      const auto [e0, s0] = rama[i - 1];
      const auto [e1, s1] = rama[i];
      if ((e - e0) * (e - e1) <= 0 && e0 != e1) return s0 + (s1 - s0) * (e - e0) / (e1 - e0);
    }
    return 0.0;
  }
};

// The law after the file's "**MATERIALES" line: the modulus, then each branch as its point count,
// its failure switch and the points (stress, strain).
inline LeyArchivoPrueba lee_ley_archivo_prueba(const std::filesystem::path& archivo) {
  std::ifstream entrada(archivo, std::ios::binary);
  const std::string texto(std::istreambuf_iterator<char>(entrada), {});
  const std::size_t i = texto.find("**MATERIALES");
  LeyArchivoPrueba ley;
  if (i == std::string::npos) {
    ADD_FAILURE() << "sin ley en " << archivo;
    return ley;
  }
  std::istringstream f(texto.substr(i + 12));
  f >> ley.modulo;
  for (auto* rama : {&ley.compresion, &ley.traccion}) {
    int n = 0, rotura = 0;
    f >> n >> rotura;
    for (int k = 0; k < n; ++k) {
      double s = 0, e = 0;
      f >> s >> e;
      rama->push_back({e, s});
    }
  }
  EXPECT_FALSE(f.fail()) << archivo;
  return ley;
}
