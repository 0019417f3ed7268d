#pragma once
// Showing one constitutive law of a materials object: its points in two string grids and its
// curve in a chart.

#include <string>

#include "section/materiales.hpp"
#include "ui/controles.hpp"
#include "ui/grafico.hpp"

// Compression and tension points of law n: each grid gets the header row "Deformaciónx1000" |
// "Tension [kN/m2]" and one row per point (strain x 1000 with 3 decimals, stress with none).
// A grid is resized to 2 columns and the point count + 1 rows.
void LlenaTablasLey(const TMateriales& materiales, int n, ui::StringGrid& rejilla_compresion,
                    ui::StringGrid& rejilla_traccion);

// Draws law n into the chart's first series (a series is added when the chart has none), with
// compression plotted positive in per mille and MPa: writes the scratch file carpeta + nombre +
// ".BORR" and fills the series from it, logging to carpeta + "LOG.LOG". The points run from the
// last compression point down to the first, then from the first tension point up to the last,
// so the line joins only neighbouring points of the law. The axis titles and the series title
// (texto_serie + " " + nombre) are the caller's texts.
void DibujaLeyMaterial(const TMateriales& materiales, int n, ui::Chart& grafico,
                       const std::string& texto_serie, const std::string& titulo_eje_1,
                       const std::string& titulo_eje_2);
