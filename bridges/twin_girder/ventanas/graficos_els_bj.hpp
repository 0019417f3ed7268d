#pragma once
// Serviceability-limit-state charts of the twin-girder results window, along the girder line on
// the common chart frame (graficos_bj.hpp): the cambers of every girder, the stresses of the local
// plastification check and the cracking results. Every series is drawn with connectors, values
// as they are (positive upwards). Each routine hands back the top of its value axis and its tick
// spacing in `tope` and `paso`.

#include <string>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/contraflechas_els_bj.hpp"
#include "ui/lienzo.hpp"

// The tensile strength of the deck concrete that bounds its stresses from above (MPa):
// 0.21·(r/10)^(2/3), r the strength value of the materials block as the results window passes it.
double traccion_limite_hormigon_bj(double resistencia);

// Cambers (mm) of girders 1 to g (g read from the job, lee_tablero_vigas): the left girder green
// solid, the right girder red dotted, the central girders red dash-dot; labels at x = −6.0.
void dibuja_contraflechas_bj(const TablaContraflechasBJ& contraflechas, double& tope,
                             double& paso, ui::Image& imagen);

// Local plastification stresses (MPa). `material` "AE" (structural steel) or "HMG" (concrete),
// `combinacion` "FR" or "PP", `tiempo` "CERO" or "INFINITO"; `limite` L. The eight series in the
// reader's order (upper and lower value of the My minimum, My maximum, Vz minimum, Vz maximum).
// The limit lines: for "HMG" traccion_limite_hormigon_bj(resistencia) above and −L below; for any
// other material L and −L. The range starts from both limit lines.
void dibuja_plastificaciones_locales_bj(
    const std::string& material, bool fisurado, const std::string& combinacion,
    const std::string& tiempo, double limite, const TValoresBarraSeccion& m_min_sup,
    const TValoresBarraSeccion& m_min_inf, const TValoresBarraSeccion& m_max_sup,
    const TValoresBarraSeccion& m_max_inf, const TValoresBarraSeccion& v_min_sup,
    const TValoresBarraSeccion& v_min_inf, const TValoresBarraSeccion& v_max_sup,
    const TValoresBarraSeccion& v_max_inf, double& tope, double& paso, ui::Image& imagen,
    double resistencia);

// Cracking results: `material` "HMG" (concrete stresses, MPa), "AE" (reinforcement stresses, MPa)
// or "WK" (crack widths, mm); the upper series green, the lower red; for "HMG" and "WK" a limit
// line at L.
void dibuja_fisuracion_bj(const std::string& material, bool fisurado,
                          const TValoresBarraSeccion& superior, double limite,
                          const TValoresBarraSeccion& inferior, double& tope, double& paso,
                          ui::Image& imagen);
