#pragma once
// The job of the time-dependent analysis: the data file chosen (or typed) by the user and the
// names the engine derives from it.

#include <string>

// Sets the job from its data file `archivo`: ArchivoVmr := archivo; TituloObra := archivo without
// the extension of its file name (a point in a folder name is no extension); CarpetaVmr := its
// folder, ending in its separator ("" when the name has no folder); NombreVmr := the file name up
// to its first point. Both "\" and "/" separate folders.
void fija_trabajo_vasmo(const std::string& archivo);
