#pragma once
// Grid titles from a language file: a keyword block of "key=value" lines, one per column, found
// from the start of the file with the logged header search (traced to "RUd.LOG" in the current
// folder with GOLT_DEPURACION=1; a missing block ends the request after "No se encontró ", the
// header, " en " and the file). Every window that titles a database grid from the language file,
// the handbook's and the joint windows alike, calls this one reader.

#include <string>

#include "common/archivo_texto.hpp"
#include "ui/dbgrid.hpp"

// Reads one line of `f`: the key is the text before the first "=", the value the rest (further
// "=" kept, blanks right after each "=" dropped); the line is trimmed at both ends first. A line
// without "=" is all key.
void lee_clave_valor(TArchivoTexto& f, std::string& clave, std::string& valor);

// Column titles of `rejilla` from `bloque` of `archivo`: line i titles column i (from 0), until a
// value "EOCab" or the end of the file; a key whose last character is "C" or "c" centres that
// title, any other leaves its alignment. A block with more lines than the grid has columns ends
// the request (range error) after titling the columns it has; a grid without any column yet (not
// bound to its table) is left as it is.
void lee_tabla_a_dbgrid(const std::string& archivo, const std::string& bloque,
                        ui::DBGrid& rejilla);
