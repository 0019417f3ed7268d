#pragma once
// Settings files in the ini form: "[section]" lines and "key=value" lines. Sections and keys are
// found without regard to case; a missing section or key reads as "" (or the default). Writing
// keeps every other line of the file as it was, and creates the file, the section or the key when
// missing; a file that would not change is not written again. Files are Windows-1252 with CR LF,
// like every other file of the suite.

#include <string>
#include <string_view>

std::string lee_valor_ini(std::string_view archivo, std::string_view seccion, std::string_view clave,
                          std::string_view defecto = "");
// False when the file could not be written.
bool escribe_valor_ini(std::string_view archivo, std::string_view seccion, std::string_view clave,
                       std::string_view valor);
