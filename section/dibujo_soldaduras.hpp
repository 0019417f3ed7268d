#pragma once
// Pictures of the weld groups: the seams of a frontal weld in the plane of the cross-section, the
// seams of a lateral weld in its three situations and in side view, and the stress diagrams over
// the depth of a group. Views: "X" (y across, z down), "Y" (x across, z down), "Z" (x across,
// y down); every picture is fitted to the extremes of its view with a margin of 0.15.

#include "section/soldaduras.hpp"
#include "ui/lienzo.hpp"

// Font colour of the image's canvas: grey when `gris`, else black.
void pon_color_texto_imagen(ui::Image& imagen, bool gris);

// Seams of the frontal weld (view "X"), mirror copies of symmetric seams, numbers when asked.
void DibujaSoldadura(TSoldaduraFr& soldadura, ui::Image& imagen, bool numera);
// Seams of the lateral weld by situation: top flange ("S") and bottom flange ("I") in plan
// (view "Z"), web ("W") in side view (view "Y").
void DibujaSoldadura(TSoldaduraLat& soldadura, ui::Image& ala_superior, ui::Image& alma,
                     ui::Image& ala_inferior, bool numera);
// Side view of every seam of the lateral weld (view "Y").
void DibujaVista(TSoldaduraLat& soldadura, ui::Image& imagen);

// Stress diagrams over the depth: view "X" when `frontal`, else "Y"; the extremes are stored in
// the group's ymin, ymax, zmin, zmax. The largest value reaches 45% of the width from the axis.
void DibujaTensionesNormales(TSoldaduraFr& soldadura, bool frontal, ui::Image& imagen, double N,
                             double M);
void DibujaTensionesCordones(TSoldaduraFr& soldadura, bool frontal, ui::Image& imagen, double V);

// Weld coordinates (view "X") of a pixel of the frontal picture; the stored extremes are kept.
void ConviertePixelAMundo(TSoldaduraFr& soldadura, const ui::Image& imagen, int columna, int fila,
                          double& y, double& z);
