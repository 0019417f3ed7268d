#pragma once
// Loading a two-column plot file of the analysis into a chart.

#include <string>

#include "ui/grafico.hpp"

// Opens the file, finds the line equal to `clave` and, after clearing the chart's first and second
// series and setting the axes of the first one to logarithmic or linear scale, adds every (x, y)
// line that follows to the first series, labelled with the keyword, in gray. The first series
// shows, titled with the keyword; the others are hidden. A malformed number ends the request with
// the I/O error (ErrorES).
void carga_serie_grafico_vasmo(const std::string& nombre, const std::string& clave,
                               ui::Chart& grafico, bool logaritmico);
