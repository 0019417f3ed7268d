#pragma once
// The reinforcement program's shaft bars in the front ("FRONTAL") and side ("LATERAL") views:
// the longitudinal bars (starter bars anchored in the footing, then each height stretch lapped
// over its anchorage length) and the hoops of each stretch. Every family is drawn once at the
// shaft's axis and once as a bending detail left of the footing, with its designation and mark.
// A stretch longer than a 12 m stock bar is cut into stock bars lapped over the same anchorage,
// the last one up to the stretch's top; each piece is drawn, numbered, registered and listed as a
// stretch of its own (so "stretch j" below counts pieces).
//
// Marks: the front view starts from the last mark of "Ultdespi.txt", numbers each family (every
// shaft shows the same marks) and registers them for the last shaft: the starter bars under
// "**Z1", stretch j under "**Z" + (j + 1), the top stretch under "**Z" + (m + 1), then
// "**ARMADURA_FUSTE_FRON" with the last longitudinal mark (also written to "Ultdespi.txt"); the
// hoops end with "**ARMADURA_CERCO_FUSTE_LAT_FRON" and leave "Ultdespi.txt" at their last mark so
// no later family of the pier reuses one. The side view takes no mark: its longitudinal bars
// start after "**Z1" less one (when the front view registered it; else after the footing's
// "**F1", or the last mark on piles), its hoops after "**ARMADURA_FUSTE_FRON".
//
// Longitudinal bars go to the ".DES" file (front view, shaft 1 only: the starter bars' straight
// part with code 'D' and hook with code 'A', each stretch with code 'I'); the hoops go to the
// scratch file "DESCERCO.TMP" of the current folder (shaft 1's marks):
//
//   **DESPIECE_CERCO_TRAMO_<k>
//   <mark> <stretch length, 2 decimals>      (one line per hoop of each type of the stretch)
//
// Levels are measured from the footing's real top and bottom (extension_zapata_alzado,
// vistas_pilas.hpp): the starter bars from a cover above its bottom to twice their anchorage above
// its top, the stretches and hoops from its top, the top stretch up to a cover below the shaft's
// head.
//
// A stretch's hoop is drawn at its mid-height with the shaft's width there: the two sections whose
// heights bracket that mid-height (its height above the foundation) give the width by linear
// interpolation of their outlines' extremes; outside them the first or last section's outline.
//
// Arguments shared by the drawers: the open script, the support number s, the view's element
// table (solid handles, modelo_pilas.hpp), the ".DES" file, the view name ("FRONTAL" or
// "LATERAL"), the pier's position in the drawing list and the attribute record.
// Past the model's tables (20 shafts, 10 sections, 10 stretches): ErrorRango before anything is
// stored beyond them.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// Longitudinal bars shown in the view for support s, from the type of its first section:
// circular, the bars of the outer perimeter; rectangular, those along the outer width (front,
// lateral false) or depth (side, lateral true); polygonal, the exterior contour's bars less the
// number of faces.
int numero_barras_fuste_pilas(int s, bool lateral);

// The starter bars, the stretch bars and the top stretch of every shaft, with their details. When
// the stretches below already reach the shaft's top (the top bar would have no length), the top
// stretch is left out with a memo line naming the pier.
void dibuja_armadura_longitudinal_fuste_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                              TArchivoTexto& des, const std::string& vista,
                                              int posicion, Reg_AtribDXF& atrib);

// The hoops of every stretch of every shaft, the last stretch (which has no length of its own)
// running up to the shaft's top; rewrites "DESCERCO.TMP".
void dibuja_cercos_fuste_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo, int posicion,
                               const std::string& vista, Reg_AtribDXF& atrib);

// The pair of consecutive sections k, k + 1 (k from 1 to n - 1) of support s whose heights
// bracket h (height of k <= h <= height of k + 1): superior = k + 1, inferior = k; the last such
// pair wins; both 0 when none does.
void busca_secciones_altura_pilas(int& superior, int& inferior, int n, int s, double h);
