#pragma once
// The lines of an envelope file of the non-linear model read back as numbers: "<bar> <section>
// max N V M_ref M_cdg  min N V M_ref M_cdg" (frame/nolineal/envolventes_xmat.hpp), the lines after
// the head "[ENVOLVENTE Barra\Sec\...]".

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

struct LineaEnvolventeNL {
  int barra = 0, seccion = 0;
  std::array<double, 4> max{}, min{};  // N, V, M_ref, M_cdg
};

inline LineaEnvolventeNL lee_linea_envolvente_nl(const std::string& l) {
  std::istringstream in(l);
  LineaEnvolventeNL r;
  std::string palabra;
  in >> r.barra >> r.seccion >> palabra;  // "max"
  for (double& v : r.max) in >> v;
  in >> palabra;  // "min"
  for (double& v : r.min) in >> v;
  EXPECT_FALSE(in.fail()) << l;
  return r;
}

// Every member line of the file's lines.
inline std::vector<LineaEnvolventeNL> lineas_envolvente_nl(const std::vector<std::string>& l) {
  std::vector<LineaEnvolventeNL> r;
  bool cabeza = true;
  for (const std::string& linea : l) {
    if (!cabeza) r.push_back(lee_linea_envolvente_nl(linea));
    if (linea.rfind("[ENVOLVENTE Barra", 0) == 0) cabeza = false;
  }
  EXPECT_FALSE(cabeza) << "sin la cabecera de las líneas de la envolvente";
  return r;
}

// The line of bar `barra`, section `seccion` (a failure, and zeros, when there is none).
inline LineaEnvolventeNL linea_envolvente_nl(const std::vector<std::string>& l, int barra,
                                             int seccion) {
  for (const LineaEnvolventeNL& r : lineas_envolvente_nl(l))
    if (r.barra == barra && r.seccion == seccion) return r;
  ADD_FAILURE() << "sin la línea de la barra " << barra << ", sección " << seccion;
  return {};
}

// Each of the four forces within half the last digit the file writes.
inline void espera_fuerzas_nl(const std::array<double, 4>& leidas,
                              const std::array<double, 4>& a_mano, const std::string& que) {
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(leidas[k], a_mano[k], 0.006) << que << " " << k;
}
