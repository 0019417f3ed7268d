#pragma once
// The history of the deformation plane of one section of one element of the non-linear frame
// analysis: the phase tables `base` + ".Fase<k>.PlDefTot" (k = 1, 2, ...; written by the
// analysis, frame/nolineal/resultados_nl.hpp) gathered into one file.
//
// A line of a phase table belongs to the section when its first two blank-separated fields are
// whole numbers equal to the element number and to the section index (1 to 3); it is copied
// whole, followed by "    Fase: " and the phase number right-aligned in 2 characters. Phases are
// read in order from 1 while their table exists: the first one missing ends the gathering, so
// the tables after a gap are not read. Files are created and opened with the time-dependent
// engine's helpers, which show their own message and let the caller go on.

#include <string>

namespace tools {

// The gathered file: base + "-Nudo-" + element + "-Sec-" + section + ".PlDefTot".
std::string nombre_evolucion_plano_deformacion(const std::string& base, int elemento, int seccion);

// Writes the gathered file of the element and section; returns the number of phase tables found
// (0 when the file could not be created).
int genera_evolucion_plano_deformacion(const std::string& base, int elemento, int seccion);

}  // namespace tools
