#pragma once
// The deck's edge files, derived from the setting-out files of the job (<job> = BaseObra):
// <job>.BOR (edges of the skewed sections) and <job>.BOR.RECTO (edges of the straight sections),
// written from <job>.RE1, <job>.RE0 and <job>.RE0.RECTO, and their reading, with the elevation
// files, into the slab.

#include <string>

#include "common/archivo_texto.hpp"

namespace bridges::beam {

class TLosaV;

// Both take the deck's size as read from "**DATOS_GENERALES" of ArchivoDatos: a size outside the
// deck's bounds halts before anything is sized (secciones_tablero_vigas, losa_vigas.hpp).

// Writes <job>.BOR and, when ModoTablero is 1 or <job>.RE0.RECTO exists, <job>.BOR.RECTO for a
// deck of num_vanos x divisiones + 1 sections. Nothing when <job>.RE1 or <job>.RE0 is missing.
void genera_bordes_tablero(int num_vanos, int divisiones);

// The heading lines of an edge file, up to "**DATOS_X_Y_Z".
void escribe_cabecera_bordes(TArchivoTexto& f, bool rectas);

// Fills the slab's section arrays from <base>.BOR, .RE0.RECTO, .RE0, .Z0EjeRep and .BOR.RECTO.
void lee_bordes_tablero(TLosaV& losa, const std::string& base, int num_vanos, int divisiones);

}  // namespace bridges::beam
