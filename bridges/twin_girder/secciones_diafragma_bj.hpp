#pragma once
// The intermediate-diaphragm profile sections of one station of the section step:
// "Diafragma" + k + "Secc" + s, an I of three steel plates (material 5) whose widths are spread
// over the division bars of the span, with the area and centroid depth of every profile kept for
// the station's ".CDG" and ".ARE" rows.

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "common/tabla.hpp"

// Area (m2) and centroid depth below the top face of the deck slab (m) of every profile.
struct PerfilesDiafragmaEstacionBJ {
  TablaFija<double, 1, kMaxPerfilesDiafragmaBJ> area{0.0};
  TablaFija<double, 1, kMaxPerfilesDiafragmaBJ> centroide{0.0};
  // False when the span of the station has no diaphragm: no profile file was written and the
  // centroid column takes the dash filler.
  bool con_diafragmas = false;
};

// Checks the diaphragm data once before the stations: more than two profiles, or diaphragms with
// `divisiones` = 1 (no division bar to spread them over), are refused with a message naming the
// block. False when refused; the section step then ends the request.
bool comprueba_diafragma_intermedio_bj(const DiafragmaIntermedio& diafragma, int vanos,
                                       int divisiones);

// The span (1..vanos) whose diaphragms a station takes: the last j with
// (j - 1) divisiones + 1 <= estacion <= j divisiones + 1 (the span after an interior support).
int vano_diafragma_estacion_bj(int estacion, int vanos, int divisiones);

// Whether station `estacion` carries the intermediate-diaphragm profiles: the span it takes its
// diaphragms from has some and the spans are divided. A station that does not has no profile
// section, no profile area and no diaphragm bar in the model.
bool estacion_con_diafragmas_bj(int estacion, int vanos, int divisiones,
                                const DiafragmaIntermedio& diafragma);

// Writes the profile sections of station `estacion` (girder depth `canto_estacion`, m) and fills
// `perfiles`. At a station without diaphragms every profile's area is 0 and no centroid is formed
// (the values of another span never carry over).
void escribe_perfiles_diafragma_bj(int estacion, int vanos, int divisiones, double canto_estacion,
                                   const DiafragmaIntermedio& diafragma,
                                   PerfilesDiafragmaEstacionBJ& perfiles);
