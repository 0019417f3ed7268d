#pragma once
// A composite section drawn on an image with its mechanical properties, and the diagrams of its
// state under a computed strain plane on the results image (resultados_zevu.hpp): strains and
// stresses of every active part and the label of a moment-curvature point.
//
// A part's strain plane: at depth y (cm, downwards from the top fibre) the strain is
// k·y + e0, k its accumulated curvature and e0 its accumulated strain at depth 0. A part reaches
// from its cota to its lower edge (fondo_parte_mixta): a reinforcement layer lies at its cota
// alone, and its strain and stress are drawn there. Parts of code
// "PR" and inactive parts are neither drawn nor diagrammed.
//
// Order of a stress-state or moment-curvature step: the results window shown,
// dibuja_seccion_mixta_imagen, dibuja_diagrama_deformaciones, dibuja_diagrama_tensiones,
// escribe_punto_momento_curvatura (dibuja_estado_seccion_resultados does the four). Only the
// section clears, and only the results image.
//
// Layout, in the units Ux and Uy of the results image (its width and height): three panels side
// by side share one band of depths, so that a part, its strain and its stress stand on the same
// rows, the top fibre highest.
//   depths    a depth y at row Uy·(0.1 + 0.4·(y − ymin)/(ymax − ymin)), ymin and ymax the extent
//             of the section (calcula_extension_seccion_mixta): rows grow with depth
//   section   columns 0.02·Ux to 0.31·Ux, upright, its depths on the rows above; horizontally
//             centred at the scale of the depths when it fits, narrowed to the panel when it is
//             wider (the aspect is then not kept); its properties on the panel's left column,
//             "Carac. mecánicas" on row 0.6·Uy and the five values from row 0.64·Uy, 0.04·Uy apart
//   strains   zero axis at column Ux/2 from row 0.1·Uy to 0.5·Uy; a strain ε at column
//             Ux·(ε/0.06 + 0.5): ±0.01 reach the panel's edges Ux/3 and 2·Ux/3
//   stresses  zero axis at column X0 = 5·Ux/6; each part hatched with 41 lines from X0 to
//             X0 + Ux·σ/21600 (σ kg/cm2) at the rows of its depths: ±3600 reach 2·Ux/3 and Ux
//   lists     part i on row Uy·(0.62 + 0.02·i): its number and its strain (‰) at its lower edge
//             from column 0.4·Ux, its number and its stress there from column X0 − 40
// Every pixel is the nearest integer, halves to even. The section (and so a state) drawn on the
// results image starts from a black image: its lines are white, sky blue and red, and a state
// replaces the one before (the run shows one state at a time).

#include <string>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "ui/lienzo.hpp"

namespace bridges::composite {

// Texts of the diagrams (the drawing's own: dibujo_escala.hpp).
inline constexpr const char* kTituloDeformacionesMixta = "Deformaciones (%.):";
inline constexpr const char* kTituloTensionesMixta = "Tensiones kg/cm2:";

// The section with its properties in `imagen`, laid out as above in the units of that image.
// The results image is painted black first (oscurece_imagen_resultados) and its pen takes the
// outline colours (color_parte_mixta) and ends white; on any other image nothing is cleared and
// the outlines take that image's own pen. The model origin offsets (DesplazamientoX,
// DesplazamientoY) are left at the section's window.
void dibuja_seccion_mixta_imagen(const seccion_mixta& seccion, ui::Image& imagen);

// The strain diagram on the results image: the zero axis, the strain of part 1 at its top
// (at 0.4·Ux, 0.06·Uy) and of part n at its lower edge (at 0.4·Ux, 0.5·Uy), one segment per
// part and its list line, and "Deformaciones (%.):" at (0.4·Ux, 0.6·Uy). Strains in ‰, 5:3.
void dibuja_diagrama_deformaciones(const seccion_mixta& seccion, ui::Image& imagen);
// The segment of part i from its top to its lower edge, white for "HO" and sky blue otherwise,
// and its list line.
void dibuja_deformacion_parte(const parte_mixta& parte, int i, double cota_minima,
                              double cota_maxima);

// The stress diagram on the results image: the zero axis, the hatching and list line of every
// part, and "Tensiones kg/cm2:" at (X0 − 40, 0.6·Uy). The material laws run on copies of the
// parts: the state codes of `seccion` stay as the engine left them.
void dibuja_diagrama_tensiones(const seccion_mixta& seccion, ui::Image& imagen);
// The 41 hatch lines of part i at depths yo + j·h/40 (j = 0 .. 40): "HO" white, with
// tension_hormigon at the part's compression limit and stress-free strain; any other part sky
// blue, with 0 strictly between its upper and its lower effective limit (the ineffective zone
// of a buckled web) and tension_acero elsewhere. Its list line gives the stress of the last line,
// 5:2.
void dibuja_tension_parte(const parte_mixta& parte, int i, double cota_minima, double cota_maxima);

// The label of a moment-curvature point on the results image: "PUNTO:" and n, "M(m.Mp)=" and
// the moment (m·t, 6:2), "1/r(10-3m-1)=" and the curvature ×100000 (1/cm given, 10⁻³/m shown,
// 6:2). The stress-state run passes point 0.
void escribe_punto_momento_curvatura(int n, double momento, double curvatura);

// One step of a stress-state or moment-curvature run on the results image, in the order above,
// on a black image (the window is not shown here). Nothing happens without a results window.
void dibuja_estado_seccion_resultados(const seccion_mixta& seccion, int punto, double momento,
                                      double curvatura);

}  // namespace bridges::composite
