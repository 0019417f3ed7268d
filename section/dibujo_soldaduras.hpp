#pragma once
// Pictures of the weld groups: the seams of a frontal weld in the plane of the cross-section, the
// seams of a lateral weld in its three situations and in side view, the stress diagrams over the
// depth of a frontal group and the charts of the lateral check's stresses along its seams. Views: "X" (y across, z down), "Y" (x across, z down), "Z" (x across,
// y down); every picture is fitted to the extremes of its view with a margin of 0.15.

#include <vector>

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

// Stress diagrams over the depth of a frontal weld (the frontal check's "Sigma" and "Tau"): view
// "X" when `frontal`, else "Y"; the extremes are stored in the group's ymin, ymax, zmin, zmax.
// Hatches from the axis at each ordinate, positive values to the right; the largest value reaches
// 45% of the width from the axis and the largest and smallest values are written at their hatches
// (MPa, 2 decimals). The title in the top left corner names the value and its unit.
void DibujaTensionesNormales(TSoldaduraFr& soldadura, bool frontal, ui::Image& imagen, double N,
                             double M);
void DibujaTensionesCordones(TSoldaduraFr& soldadura, bool frontal, ui::Image& imagen, double V);

// The lateral check's stresses as charts, one line per seam, drawn along the seam: across, the
// distance s from the seam's start (mm, from 0 to the longest seam's length); up, the stress (MPa)
// with the sign the check's table gives it. Both axes are to scale, with round ticks written at
// the left and bottom edges and their titles ("s [mm]" under the bottom edge, the stress's name
// and unit above the chart); a grey line marks the zero stress. Each seam is drawn at 101 points,
// t = k / 100 of its length (both ends included), in a colour of its own, named in the legend under
// the title as the seam grid names it (TSoldaduraLat::NombreCordon); a line that later ones cover
// is drawn wider, so that every seam shows.
//   DibujaTensionesTransversales: TSoldaduraLat::TensionTransversal(i, t, N, M), "Sigma [MPa]", the
//     check's "Sigma" (its ends are the results' "Sigma,zi" and "Sigma,zf");
//   DibujaTensionesCortantes: TensionCordon(i, V), "Tau [MPa]", the check's "Tau".
// A stress that is not finite (a load on a group without throat) is said in words, with no chart.
// What was drawn is returned, for the pointer's read-out.
struct DiagramaCordones {
  ui::Rectangulo area;  // the chart's frame, pixels (its right and bottom edges drawn)
  double s_max = 1.0;   // mm at the right edge
  double v_min = -1.0;  // MPa at the bottom edge
  double v_max = 1.0;   // MPa at the top edge
  // The drawn points of each seam (from 0), 101 each; empty when nothing was drawn.
  std::vector<std::vector<ui::Punto>> series;

  ui::Punto pixel(double s, double v) const;
  // The seam (from 0) and the fraction t (k / 100) of the drawn point nearest to the pixel; false
  // when nothing was drawn.
  bool punto_cercano(int columna, int fila, int& cordon, double& t) const;
};
DiagramaCordones DibujaTensionesTransversales(TSoldaduraLat& soldadura, ui::Image& imagen,
                                              double N, double M);
DiagramaCordones DibujaTensionesCortantes(TSoldaduraLat& soldadura, ui::Image& imagen, double V);

// The seam point nearest to a pixel of the side view drawn by DibujaVista on the same image: its
// seam (from 0) and its fraction t of the seam's length (0 its start); false without seams.
bool CordonEnPixelVista(TSoldaduraLat& soldadura, const ui::Image& imagen, int columna, int fila,
                        int& cordon, double& t);

// Weld coordinates (view "X") of a pixel of the frontal picture; the stored extremes are kept.
void ConviertePixelAMundo(TSoldaduraFr& soldadura, const ui::Image& imagen, int columna, int fila,
                          double& y, double& z);
