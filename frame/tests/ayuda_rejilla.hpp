#pragma once
// Structure files generated for the tests of large models: a plane grid of column lines and
// levels whose bars name the section files of the tests' project (frame/tests/data/proyecto:
// RECT and RECT2 in SECCIONES, their steel in MATERIALES), and a listing of bar results whose
// lines begin with "B", which a user may open as a structure by mistake.

#include <string>

namespace prueba_rejilla {

inline constexpr double Vano = 6.0;    // [m] between column lines
inline constexpr double Altura = 3.5;  // [m] between levels

// `columnas` column lines and `niveles` levels (the ground one clamped): columnas · niveles nodes.
// Storey by storey, the columns (section RECT, named "RECT" or, every other storey, "rect.sec")
// and then the beams above them (section RECT2, group "vigas"). Lines end with CR LF.
inline std::string texto_rejilla(int columnas, int niveles) {
  std::string t;
  const auto numero = [](double v) { return std::to_string(v); };
  for (int nivel = 1; nivel < niveles; ++nivel) {
    const double z0 = (nivel - 1) * Altura, z1 = nivel * Altura;
    const std::string apoyo = nivel == 1 ? "B B B B B B" : "F F F F F F";
    const std::string pilar = nivel % 2 == 0 ? "rect.sec" : "RECT";
    for (int c = 0; c < columnas; ++c)
      t += "B " + numero(c * Vano) + " 0 " + numero(z0) + " " + numero(c * Vano) + " 0 " +
           numero(z1) + " P" + std::to_string(nivel) + "-" + std::to_string(c + 1) + " " +
           apoyo + " F F F F F F 1 " + pilar + "\r\n";
    for (int c = 0; c + 1 < columnas; ++c)
      t += "B " + numero(c * Vano) + " 0 " + numero(z1) + " " + numero((c + 1) * Vano) + " 0 " +
           numero(z1) + " V" + std::to_string(nivel) + "-" + std::to_string(c + 1) +
           "|Gvigas F F F F F F F F F F F F 1 RECT2\r\n";
  }
  return t;
}

// Bars of the grid.
constexpr int barras_rejilla(int columnas, int niveles) {
  return (niveles - 1) * (2 * columnas - 1);
}

// `lineas` lines of a listing of bar results: words and numbers, each line beginning with "B".
inline std::string texto_listado(int lineas) {
  std::string t;
  for (int i = 1; i <= lineas; ++i) {
    const std::string n = std::to_string(i);
    t += "Barra " + n + " Nudo inicial " + n + " Nudo final " + std::to_string(i + 1) +
         " Axil -" + n + ".250 kN Cortante 3.5 kN Momento " + n + ".75 kNm Tensión máxima 120 " +
         "MPa Comprobación CUMPLE\r\n";
  }
  return t;
}

}  // namespace prueba_rejilla
