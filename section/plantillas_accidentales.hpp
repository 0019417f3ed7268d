#pragma once
// The template material files of the program folder's "MaterialesAcc": the laws of the accidental
// design situation, which the pier reader copies into every project beside the persistent ones of
// "Materiales" (escribe_materiales_plantilla).

#include <string>

// Writes HA-25 ... HA-40, B-400-S, B-500-S and ficticio (".MAT") into `carpeta` (system form)
// with the suite's own material writer. The pivot fibre's law does not depend on the situation:
// it is read from the persistent templates of `carpeta_persistente` and written again.
void escribe_materiales_plantilla_accidental(const std::string& carpeta,
                                             const std::string& carpeta_persistente);
