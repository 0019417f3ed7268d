#pragma once
// The one emitter of DXF group lines shared by every DXF writer of the suite: a group is its code
// line then its value line, written through the text file (whose every write throws ErrorES on
// failure, so a failing line ends the request there). Entities are written through the one
// entity writer (entidad_dxf.hpp), which emits its lines here; the R12 header writes its own
// groups here directly.

#include <string>

#include "common/archivo_texto.hpp"

// One group: `codigo` exactly as given ("  0", " 10", "  62", "330" ...), then `valor`.
void escribe_grupo_dxf(TArchivoTexto& f, const std::string& codigo, const std::string& valor);

// Fixed notation with the point and exactly `decimales` decimals, no leading blanks, "-" before
// every negative value, also one that rounds to zero (-0.00001 with 4 decimals: "-0.0000").
std::string real_fijo_dxf(double valor, int decimales);

// The 23-character scientific form: a blank or "-", one digit, ".", fourteen digits, "E", the
// exponent's sign and four digits (0.25: " 2.50000000000000E-0001").
std::string real_cientifico_dxf(double valor);
