#pragma once
// What the tests of the history windows read back: the lines of a table as the suite reads them
// and the points of a chart series.

#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "ui/grafico.hpp"

namespace vasmo_ventanas_pruebas {

using Lineas = std::vector<std::string>;
using Puntos = std::vector<std::pair<double, double>>;

// The lines of a file (system path) read through the suite's codec (the tables are
// Windows-1252); none when it does not open.
inline Lineas lineas_tabla(const std::string& ruta) {
  Lineas l;
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.abre_lectura()) return l;
  while (!f.fin_archivo()) l.push_back(f.lee_linea());
  return l;
}

// The (x, y) points of series i (from 0) of the chart.
inline Puntos puntos_serie(const ui::Chart& g, int i) {
  Puntos p;
  for (const ui::PuntoSerie& q : g.Series(i)->puntos()) p.emplace_back(q.X, q.Y);
  return p;
}

}  // namespace vasmo_ventanas_pruebas
