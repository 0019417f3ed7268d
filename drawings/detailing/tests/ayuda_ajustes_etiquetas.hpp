#pragma once
// The label settings that have no design value in the settings store, set for the drawing tests:
// text height and colours of the bar dimensions, the arrowhead, the stirrup and spacing words and
// the word before a shape's total length.
#include <string>
#include <utility>
#include <vector>

#include "dxf/ajustes_dxf.hpp"

inline void fija_ajustes_etiquetas_prueba() {
  const std::vector<std::pair<std::string, std::string>> campos = {
      {"Edit456", "0.1"}, {"Edit457", "7"},    {"Edit458", "5"},    {"Edit459", "0.2"},
      {"Edit460", "6"},   {"Edit485", "0.04"}, {"Edit486", "0.12"}, {"Edit487", "1"},
      {"Edit488", "c"},   {"Edit490", "U"},    {"Edit491", "a"},    {"Edit492", " L="}};
  for (const auto& [c, v] : campos) AjustesDXF.FijaTexto(c, v);
}

// The label settings above plus the dimension sizes, colours and the distribution-mark height that
// the bar drawers read (Edit414 … Edit422, Edit461).
inline void fija_ajustes_dibujo_barras_prueba() {
  fija_ajustes_etiquetas_prueba();
  const std::vector<std::pair<std::string, std::string>> campos = {
      {"Edit414", "0.30"}, {"Edit415", "0.05"}, {"Edit416", "0.05"}, {"Edit417", "0.05"},
      {"Edit418", "0.10"}, {"Edit419", "0.10"}, {"Edit420", "5"},    {"Edit421", "5"},
      {"Edit422", "7"},    {"Edit461", "0.1"}};
  for (const auto& [c, v] : campos) AjustesDXF.FijaTexto(c, v);
}
