#pragma once
// The strains listing <job>.DEF of a run read back by the tests: its blocks after the head, one per
// time listed, each with its lines and, by section code (10 bar + i), the section's two lines.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

// Strain (1e-6) and curvature (1e-6/m) of one section in a block of the .DEF: its first line
// (the step's instantaneous increment) and its second line (the delayed increment), each with the
// totals after it.
struct SeccionDef {
  double inc_eps1 = 0, eps1 = 0, inc_k1 = 0, k1 = 0;
  double inc_eps2 = 0, eps2 = 0, inc_k2 = 0, k2 = 0;
};

// One time of the .DEF: its time as written, its lines and its sections by code (10 bar + i).
struct BloqueDef {
  std::string tiempo;
  std::vector<std::string> lineas;
  std::map<int, SeccionDef> secciones;
};

inline std::vector<double> numeros_linea(const std::string& linea) {
  std::istringstream in(linea);
  std::vector<double> v;
  double x = 0;
  while (in >> x) v.push_back(x);
  return v;
}

// The blocks of a .DEF after its head: a line of six numbers opens a block (time, code and the
// first line's four values), one of five is the first line of another section, one of four the
// second line of the section before it.
inline std::vector<BloqueDef> lee_bloques_def(const std::string& bytes) {
  std::vector<BloqueDef> bloques;
  std::istringstream in(bytes);
  std::string linea;
  int guiones = 0;
  bool titulo = false;
  SeccionDef* seccion = nullptr;
  while (std::getline(in, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (guiones < 2) {
      titulo = titulo || linea == "DEFORMACIONES";
      if (titulo && linea == std::string(80, '-')) ++guiones;
      continue;
    }
    if (linea.empty()) continue;
    const std::vector<double> v = numeros_linea(linea);
    if (v.size() == 6) {
      bloques.push_back({linea.substr(0, 8), {}, {}});
      while (bloques.back().tiempo.front() == ' ') bloques.back().tiempo.erase(0, 1);
    }
    EXPECT_FALSE(bloques.empty()) << linea;
    if (bloques.empty()) return bloques;
    BloqueDef& b = bloques.back();
    b.lineas.push_back(linea);
    if (v.size() == 6 || v.size() == 5) {
      const std::size_t i = v.size() - 5;
      seccion = &b.secciones[static_cast<int>(v[i])];
      *seccion = {v[i + 1], v[i + 2], v[i + 3], v[i + 4]};
    } else if (v.size() == 4 && seccion != nullptr) {
      seccion->inc_eps2 = v[0];
      seccion->eps2 = v[1];
      seccion->inc_k2 = v[2];
      seccion->k2 = v[3];
      seccion = nullptr;
    } else {
      ADD_FAILURE() << "línea que no es del listado: " << linea;
    }
  }
  return bloques;
}
