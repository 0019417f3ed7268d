#pragma once
// The general-data listing that ends the composite-bridge pre-process, CarpetaProyecto +
// NombreObra + ".DAT": spans, construction process, section types, piers, bearings, rheology,
// materials, loads, load test and the combination envelopes. It replaces the first listing
// written while the deck is read.

#include <string>

#include "common/archivo_texto.hpp"

// Writes the whole listing.
void escribe_listado_datos_zevu();

// Head of one envelope: title, separator, column head, separator.
void escribe_cabecera_envolvente_dat(TArchivoTexto& f, const std::string& titulo);
