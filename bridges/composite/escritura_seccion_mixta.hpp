#pragma once
// The writer of composite-section blocks (*SEC_MIX_<n>), the layout that lee_seccion_mixta_tipo
// and lee_partes_seccion_mixta (seccion_mixta.hpp) read: what is written here reads back as the
// same record, field for field, for every part kind.
//
// Units and conventions are those of the record (seccion_mixta.hpp): cm, cm2, angles kept in
// radians and written in degrees, depths downwards from the top fibre, half sections.
//
// Block, one item a line ("(w, d)": fixed notation, d decimals, at least w characters):
//   two empty lines
//   *SEC_MIX_<n>                 n = (vano - 1)·DivisionesVano + posicion, whole
//   <parts> (width 2)            then, for a section of other than 2 webs, its web count (width
//                                2, after a blank); the reader takes 2 webs when there is none
//   one part line per part, in order:
//   "AE"  2 b/e h degrees yo xo (each (7, 2)), kind (width 2), then by kind:
//           2, 6        stiffener count (4, 0)
//           11          buckling case letter
//           12, 13, 14  stiffener count (4, 0), buckling case letter
//         b/e = horizontal width × cos(angle); kind 6: × 2 / stiffener count, since the reader
//         multiplies by count/2.
//   "HO"  1 b1 b2 b3 b4 h1 h2 h3 yo xo, each (7, 1)
//   "RP"  3 bar_area (7, 2), number_of_bars yo xo, each (7, 1)
//   "PR"  0 kind (width 4), profile count (one-digit mantissa exponent form, " 2.0E+0000"; a
//         count that form does not hold, as one reduced by shear lag, with the mantissa digits
//         it needs to read back equal, " 1.746E+0000"), three blanks and the profile name (the
//         name it was read with; "HEB300" when the part has none)
// Every part line, whatever its kind, is complete and ends with a line end. A number that fills
// its width gets one blank before it, so that no two fields run together.
//
// Writing errors throw the I/O error of the text file (archivo_texto.hpp).

#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"

// Profile name written for a "PR" part that was not read from a data file.
inline constexpr const char* kPerfilPorDefectoMixta = "HEB300";

// Writes section `seccion` as block *SEC_MIX_<(vano - 1)·DivisionesVano + posicion> to the open
// file `f` (the file is left open).
void escribe_seccion_mixta(TArchivoTexto& f, const seccion_mixta& seccion, int vano,
                           int posicion);
// Writes one part line, ended, to the open file `f`.
void escribe_parte_seccion_mixta(const parte_mixta& parte, TArchivoTexto& f);
