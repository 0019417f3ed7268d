#pragma once
// The plane geometry that completes a bar drawn leg by leg from the cutting schedule: the fillet
// that rounds the corner between two consecutive legs with the bend radius, the lengthening of a
// leg at an acute bend, and the short tick that marks each end of a lap between two pieces.
//
// Points in metres, directions in degrees counter-clockwise from +x, diameters in mm. The bend
// sense is the text "+" or "-" of the position's data line in the cutting schedule: it tells on
// which side of the bar the bends turn. Any other sense text leaves the vertex shift unsigned and
// the arc angles at their defaults (0, 270), lengthens nothing and draws the tick diagonally at
// (+L, +L).

#include <string>

#include "common/archivo_texto.hpp"

// The fillet of radius `radio` at the vertex P1 between the leg C–P1 and the leg P1–P2 (the
// vertex is passed twice, as the first leg's end and the second leg's start; the second copy is
// the one used for the second leg). Gives the tangent point T1 on C–P1, T2 on P1–P2, the centre O
// and the arc's start and end angles (rounded to 0.001 degree; the DXF arc runs counter-clockwise
// from start to end). P2 = P1 (a missing second leg) takes the second leg straight on from the
// first. The centre comes from the vertex shift of geometria_barras.hpp; where that shift is not
// the one of a circle tangent to both legs (its turn test misjudges an obtuse right turn) the
// tangent circle's shift, R/sin(φ/2) along the bisector, is used. `no_usado` plays no part.
void calcula_acuerdo_doblado(double cx, double cy, double p1x, double p1y, double p1x_b,
                             double p1y_b, double p2x, double p2y, double& t1x, double& t1y,
                             double& t2x, double& t2y, double& ox, double& oy, double radio,
                             const std::string& sentido, double& angulo_inicio,
                             double& angulo_fin, bool no_usado);

// At an acute bend, lengthens leg j (length l1, direction a1) or leg j + 1 (length l2, direction
// a2) of piece i (both counted from 1) by 1.25·(bend radius of `diametro` + diametro/2000):
//   "+": l2 when i = 1, j = 1 and 0 < a1 − a2 < 90; l1 when j > 1 and 0 < a1 + 180 − a2 < 90;
//   "-": l2 when 0 < a2 − a1 < 90.
// Directions are compared as given (no reduction to [0, 360)).
void alarga_tramo_doblado(double& l1, double a1, double& l2, double a2, const std::string& sentido,
                          int i, int j, int diametro);

// The lap-end tick at (x, y): one LINE of the shared record AtributosDXF, from (x, y) to
// (x + ex, y + ey). Its length L is the setting Edit461 ("Longitud de línea corte"), read at
// every call. The tick stands across the bar (direction p + 90): ex = L·|cos(p + 90)| and
// ey = L·|sin(p + 90)|, each rounded to 0.01, then signed toward the inner side of the bend
// given by the bisector of p and q and the sense (the fillet's sign rule); when those signs would
// lay the tick along an inclined bar, its y component is turned over so that it crosses the bar.
// Each end coordinate is rounded to 0.001. With an unknown sense the tick is the diagonal (+L, +L).
// `p` above 360 is taken less 360. dibuja_corte_inicio_tramo works with p + 180 (the leg seen
// from its start) and gives p back unchanged.
void dibuja_corte_fin_tramo(double& p, double q, double x, double y, TArchivoTexto& f,
                            const std::string& sentido);
void dibuja_corte_inicio_tramo(double& p, double q, double x, double y, TArchivoTexto& f,
                               const std::string& sentido);
