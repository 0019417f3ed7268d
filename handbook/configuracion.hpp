#pragma once
// The handbook's configuration file "GOLT1.CFG" of the program folder: the default language and
// design code of the projects created and opened.
//
// GOLT1.CFG: each block is found from the start of the file by its exact header line; its value is
// the line after it, split at blanks:
//   [IDIOMA]   language number (0 when unreadable or missing)
//   [NORMA]    code family (0 when unreadable), code sub-entry (-1, the family itself, when
//              unreadable); a missing block gives 0 and -1
// A missing file gives 0, 0, -1. Nothing is ever written back to it.
//
// The configuration window that chooses and applies a language and code is
// handbook/ventanas/configuracion_golt.hpp.

#include <string>

namespace app {

// Number of languages (the configuration window's language buttons).
inline constexpr int NUMERO_IDIOMAS = 4;

// Reads CarpetaPrograma + "\GOLT1.CFG" into the language, the code family and the sub-entry.
void lee_configuracion_golt(int& idioma, int& familia, int& subentrada);

// The integer that `texto` holds once trimmed, else `defecto`: how the fields of GOLT1.CFG read,
// and the point counts of the configuration window too.
int entero_configuracion(const std::string& texto, int defecto);

}  // namespace app
