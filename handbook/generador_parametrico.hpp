#pragma once
// Welded steel sections built from a few plates: an I section, a rectangular hollow section, a
// box with two webs set in from the top plate's edges, and a circular hollow section, written as
// the parts of a section object.
//
// Conventions. Lengths in m. y horizontal (0 on the axis of symmetry), z upwards; every generated
// section has its top fibre at z = 0 and hangs below it. Parts and points are numbered from 1.
// The plate lists are indexed from 0 (index 0 for plate 1); an entry a kind needs and the list
// lacks counts as 0.
//
// Every plate becomes a closed four-corner polygon part of kind 'X' (five points, the fifth
// repeating the first) with its thin-plate data: bt the plate's total width, e1 its thickness,
// c1 = c2 the outstands on either side, b1 the internal panel between the webs and eInt1 the
// thickness of the webs it rests on (0 for a web). The circular tube is one 63-point ring part
// (31 points on the outer circle, 31 on the inner one traversed the other way, the first point
// repeated) without thin-plate data, marked a hollow section ("T" after its law's name in the
// section file), so that its fire section factor takes its outer boundary.
//
// After the plates are placed top to bottom, the part order is reversed (the bottom part comes
// first), every part's point order is reversed (the corners read 1, 4, 3, 2, 1 of the top-down
// listing), the plates are left liable to buckle (chapa_compacta clear) and every part takes
// group 1. Each part written starts from an empty record, so nothing of what the section held
// before leaks into it; parts beyond the generated count keep what they held and are not part of
// the section. Every part takes law 1, whose name is the material's and which is read from the
// section's materials folder ("<material>.MAT"; a missing file ends the request with the
// reader's message).

#include <string>
#include <vector>

#include "section/registros.hpp"

class TSeccion;

namespace app {

// Kinds of the generator.
enum TipoGeneradorParametrico : int {
  SECCION_I = 0,           // b = [top flange, web height, bottom flange], e = their thicknesses
  SECCION_TUBULAR = 1,     // b = [width, web height], e = [flange, web thickness]
  SECCION_DOS_ALMAS = 2,   // as the I section; the webs set in by dx[1] from the top plate's edges
  SECCION_TUBO_CIRCULAR = 3  // b = [outer diameter], e = [wall thickness]
};

// Points of the circular tube's ring (31 outer, 31 inner, the first repeated).
inline constexpr int PUNTOS_TUBO_CIRCULAR = 63;

// Writes the parts of `s` for kind `tipo` (0 to 3; any other kind leaves `s` as it was).
void GeneraSeccionParametrica(TSeccion& s, int tipo, const std::vector<double>& b,
                              const std::vector<double>& e, const std::string& material,
                              const std::vector<double>& dx);

// Reverses the order of the parts of `datos`: with n parts, part i and part n + 1 - i exchange
// their whole records.
void InvierteOrdenPartes(seccion& datos);

}  // namespace app
