#pragma once
// The cross-section outline of a deck section, as the deck drawings and the reinforcement
// schedules draw it.

#include "drawings/decks/datos_tablero.hpp"

// The outline of section k (1..1291) with its left top corner at (x0, y0), into the point record
// and the drawing extents. Horizontal distances are divided by c (1, or the cosine of the skew
// when the section is drawn along its skewed section line); depths are not.
//
// Points, with Gn geometry value n of the section: 1 (x0, y0) left top corner; 2 left edge
// underside (G3 down); 3 left cantilever root ((G1 - G2) / 2 / c across, G4 - G3 down); 4 left web
// top (G6 (G5 - G4) / c across, G5 - G4 down); 5 left bottom corner (G9 G8 / c across, G8 down);
// 6 right bottom corner (G7 / c - 2 G9 G8 / c across); 7 to 10 the right side, mirrored, up to the
// right top corner; 11 the crown on the axis (G1 / 2 / c back from point 10, h up); 12 point 1
// again; 13 point 10 again, only when the crown h = (setting-out value 4) - (mean of setting-out
// values 5 and 6) is not 0. The count field is twice the number of points (24, or 26 with a
// crown); the record's circle (centre and radius) is set to 0.
//
// Extents: 1 to 4 x1, y5, x9, y1 + h; 5 to 8 x1, y5, x9, y1; 9 and 10 x0, y0. A zero c is the
// caller's to avoid.
void calcula_contorno_seccion_tablero(double x0, double y0, double c, int k,
                                      const Reg_SeccionesTablero& secciones, Reg_Simbolos& puntos,
                                      Reg_ExtremosDibujo& extremos);
