#pragma once
// Small helpers shared by the block readers and the listings of the segmental-bridge preprocessor.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"

// An integer right-aligned in `ancho` characters (a longer one is written whole).
std::string entero_derecha(int valor, int ancho);

// The next data line of a block (comments skipped) into n words; a closed file gives an empty
// line, so the first number read from it fails with its own message.
void lee_linea_dovelas(TArchivoTexto& f, int& n, TCampos& campos);
