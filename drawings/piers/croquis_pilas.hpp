#pragma once
// The bar-shape sketch of the reinforcement schedule: each straight part (or hook) of a bar, as the
// ".DES" records give it (two end points and a one-letter code), is scaled from the bar's box into
// the sketch cell of its schedule row and drawn with its length beside it.
//
// Sketch cell of a row whose reference point is (X0, Y0): x from X0 + 0.05 to X0 + 1.70, y from
// Y0 + 0.05 to Y0 + 0.45.
//
// Codes: 'A' length below the part, 'S' above, 'I' to its left, 'D' to its right, 'N' along an
// inclined part, 'X' the part drawn as a circle (length written as for 'A'), 'Z' no length.
//
// The scaling is unit-level state that lives for the run: define_escala_croquis_pilas sets it,
// escala_x/y_croquis_pilas read it, and every dibuja_tramo_croquis_pilas call sets it afresh from
// its own bar box (so a part never depends on an earlier one).

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// Sets the scaling from the source box onto the target box: kx = target width / source width,
// ky = target height / source height; a factor is 1.0 when its source extent is 0.
void define_escala_croquis_pilas(double destino_sup, double destino_der, double destino_inf,
                                 double destino_izq, double origen_sup, double origen_der,
                                 double origen_inf, double origen_izq);
// (x - xs0) kx + xt0 and (y - ys0) ky + yt0 with the state last set.
double escala_x_croquis_pilas(double x);
double escala_y_croquis_pilas(double y);

// Widens the source box (in/out) about its centre so that its proportions match the target's,
// taken as abs((target width + 1) / (target height + 1)): a box too wide gets a taller height, one
// too tall a wider width; equal proportions leave it unchanged. A box of zero height or zero size
// is left unchanged (its factor is then 1.0).
void ajusta_proporcion_croquis_pilas(double& origen_izq, double& origen_inf, double& origen_der,
                                     double& origen_sup, double destino_izq, double destino_inf,
                                     double destino_der, double destino_sup);

// Draws one part of a bar's sketch: the bar's box (its parts' extents), the part's code and
// length, its end points and the row's reference point. A LINE, or for 'X' a CIRCLE of the
// record's radius at the part's mapped midpoint; then (unless 'Z') the length's absolute value with
// 2 decimals, height 0.08, at the angle atan(abs(dy / dx)) of the mapped part (90 when vertical).
// Leaves colour 1 and line type 1 in the record; its text height and angle are restored.
void dibuja_tramo_croquis_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double caja_izq,
                                double caja_inf, double caja_der, double caja_sup, char codigo,
                                double longitud, double x1, double y1, double x2, double y2,
                                double x0, double y0);
