#pragma once
// The wing walls sheet of an abutment: two lateral elevations, one per wing wall, each with the
// body cut along the road axis, the wing seen from the side, its cross-sections beside it, the
// blinding concrete, the piles and, in the geometry drawing, its dimensions and notes. The sheet
// itself is `dibuja_aletas_estribo` (pasos_estribo.hpp, where the driver finds every sheet);
// what the sheet works out for the constructions of its two elevations
// (alzado_lateral_primero.hpp, alzado_lateral_segundo.hpp) is the record of
// valores_alzado_lateral.hpp.
//
// Conventions:
//   - The sheet draws abutments 1 and 2 only (their wing records, 1-2 and 3-4, and their level
//     differences); for any other abutment it writes a memo line and draws nothing.
//   - Before anything else it rewrites separacion_neoprenos of abutments 1 and 2 (first to last
//     bearing) and, for EAB and SAB bodies, Bi of the drawn abutment in the sheet's copy.
//   - The first elevation is drawn at x0, the second at x0 + 50; the caller sees x0 increased.
//   - An elevation whose wing type is not "ALE", "MVL" or "A+M", or whose values cannot be
//     worked out (a text that is not a number, a skew cosine of 0 under a correction), is left
//     out with a memo line naming the abutment; the other elevation is drawn all the same.
//   - A construction draws its points, wing sections, outline, blinding concrete, extents, piles
//     and point moves; the sheet then sets the "COTAS" and "NOTAS" layers and, in the geometry
//     drawing, calls the elevation's dimension and notes routines.

#include <string>

#include "drawings/abutments/pasos_estribo.hpp"
#include "drawings/abutments/valores_alzado_lateral.hpp"

// Which elevation of the sheet, and the construction that draws it.
enum class elevacion_lateral { primera, segunda };

// The wing record shown by an elevation of abutment k (1 or 2): abutment 1's first elevation shows
// wing 1 and its second wing 2; abutment 2's first shows wing 4 and its second wing 3. 0 for any
// other abutment.
int aleta_alzado_lateral(int k, elevacion_lateral e);

// The values of one elevation of the sheet's abutment (hoja.k), with their memo lines as the
// construction of wing type `tipo` announces them. False, with a memo line naming the abutment,
// when a text is not a number or a correction would divide by a skew cosine of 0.
bool calcula_valores_alzado_lateral(datos_hoja_estribo& hoja, elevacion_lateral e,
                                    const std::string& tipo, valores_alzado_lateral& v);
