#pragma once
// The head and the **SECCION_TIPO block of the generated data file of a segmental bridge: three
// section types per deck bar (start, middle, end), then three per bar of every pier.

#include <string>

#include "vasmo/dovelas/registros_dovelas.hpp"

// Creates `archivo` and writes its head and its section types from the deck bars, the piers and
// the pier section types of the model.
void escribe_secciones_tipo_dovelas(const std::string& archivo, const modelo_dovelas& modelo);
