#pragma once
// Blocks of the general-data listing built from families of records: the parameter tables of a
// parametric deck section and the prestressing tendons in elevation.

#include "common/archivo_texto.hpp"

// Heads of the three parameter tables (constant, parabolic by stretches, derived).
void escribe_cabecera_parametros_constantes(TArchivoTexto& f);
void escribe_cabecera_parametros_parabolicos(TArchivoTexto& f);
void escribe_cabecera_parametros_deducidos(TArchivoTexto& f);

// Head of the prestress block and its family rows (family line and an empty line, one line per
// segment, two empty lines).
void escribe_cabecera_pretensado_alzado(TArchivoTexto& f);
void escribe_familias_pretensado(TArchivoTexto& f);
