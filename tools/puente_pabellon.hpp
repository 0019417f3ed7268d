#pragma once
// The tables of a pavilion bridge (its rib and window members): one section built from the lines
// of the sections table that carry its code, and the load cases of the forces table that carry
// theirs. Both tables are text files of "|"-separated fields, one line per part or per case.
//
// Sections table: each line containing the section code is one rectangular steel part, its
// first four fields width, depth, top level and the shift added to z (m), in the order of
// TSeccion::LeeSeccionTrapecios. Forces table: each line containing the forces code is one load
// case whose six components start at its second field (TEsfuerzos::LeeArchivo). A table that
// cannot be opened is reported by its reader and leaves the section as it was, or no cases. The
// stress check of the section is not built.

#include <string>

#include "section/seccion.hpp"

namespace tools {

// Separator of the fields of both tables, and the field of the first force component.
inline constexpr char kSeparadorTablasPabellon = '|';
inline constexpr int kColumnaEsfuerzosPabellon = 2;

// Fills `seccion` from the sections table and gives it new load cases from the forces table.
void lee_seccion_esfuerzos_pabellon(TSeccion& seccion, const std::string& archivo_secciones,
                                    const std::string& codigo_seccion,
                                    const std::string& archivo_esfuerzos,
                                    const std::string& codigo_esfuerzos);

}  // namespace tools
