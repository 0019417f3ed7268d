#pragma once
// Emptying a chart's series, shared by the chart fillers (llenado_graficos.hpp) and the results
// window's chart (pantalla_rud.hpp).

#include "ui/grafico.hpp"

// Hides the right axis, puts every series on the left axis and empties it, repaints the chart.
void limpia_grafico_series(ui::Chart& grafico);
