#pragma once
// The fields of a line of a data file: the table they are read into and the splitting at a
// separator that every reader of the suite starts from.

#include <string>
#include <string_view>

#include "common/tabla.hpp"

// Fields of separa_campos and words of lee_linea_en_palabras: entries 1 to 80.
using TCampos = TablaFija<std::string, 1, 80>;

// Field and line helpers. A separator is one character, given as its text.
// separa_campos: fields between separators, numbered from 1. Every character up to the blank
// (code 32) is dropped at both ends of the text and after each separator; with the blank as
// separator runs of blanks count as one. Entries n+1 to n+10 become "x", the rest are untouched;
// more than 70 fields end the request with ErrorRango.
void separa_campos(std::string_view texto, std::string_view separador, int& n, TCampos& campos);
inline void separa_campos(std::string_view texto, char separador, int& n, TCampos& campos) {
  separa_campos(texto, std::string_view(&separador, 1), n, campos);
}
