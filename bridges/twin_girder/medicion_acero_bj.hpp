#pragma once
// Structural-steel quantities of a twin-girder deck ("Cuantías"): the weight of the longitudinal
// girders, the intermediate and support diaphragms, the diaphragm uprights and the vertical
// stiffeners (estimated equal to the uprights), in tonnes and in kg per m² of deck.
//
// Inputs: the job data file (spans, divisions, girders and cantilevers, diaphragms, top slab), the
// setting-out stations (chainage and deck width W), the section-area table BaseObra + ".ARE"
// (steel areas of the girders, fields 3 to 5, and of the intermediate-diaphragm profiles, fields
// 8 on) and the girder depth of ".CDG" (column 16). Steel 7850 kg/m³.
//
// Per element i (Δ = ch(i + 1) − ch(i)): girders += 7850 Δ (mean left + mean right + (g − 2) mean
// central area); deck area += Δ (W(i) + W(i + 1))/2. Diaphragms span the outer girders,
// L(s) = W(s) − both cantilevers: intermediate ones at every station whose number leaves a
// remainder other than 1 by the divisions (L A_p 7850 per profile), support ones at every support
// (L (d1 d2 + d3 d4 + d5 d6)/10^6 7850 per profile). The upright height of a station is the
// girder depth less the slab over the girder, C16 − (a + b), a and b of the top-slab definition
// holding the station's abscissa ch(s) − ch(1).
//
// No file is written: the ten result lines and an empty line go to `escribe`, one call per line.
// A deck area of 0 (or less) gives no kg/m²: the five tonnes lines are written, then
// "Superficie del tablero: " + area + " m2. No se calculan los kg/m2" and the empty line.
// A station that no top-slab definition holds halts with "No se ha definido losa superior en
// sección <s>". A bad area value shows "Error al leer el área de la sección <s>" followed by
// " en viga izquierda", " en viga derecha", " en viga central" or " en perfil <p> de diafragma",
// and halts.

#include <functional>
#include <string>

// The sink of the result lines (the main window's log memo).
using EscribeLineaMedicionBJ = std::function<void(const std::string&)>;

void escribe_medicion_acero_bj(const EscribeLineaMedicionBJ& escribe);
