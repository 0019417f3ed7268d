#pragma once
// The job of the time-dependent analysis: the data file chosen (or typed) by the user and the
// names the engine derives from it.

#include <string>

// Sets the job from its data file `archivo`: ArchivoVmr := archivo; TituloObra := archivo without
// the extension of its file name (a point in a folder name is no extension); CarpetaVmr := its
// folder, ending in its separator ("" when the name has no folder); NombreVmr := the file name up
// to its first point; ArchivoDatosListados := archivo. Both "\" and "/" separate folders.
void fija_trabajo_vasmo(const std::string& archivo);

// The data file the run reads, the one the listings' heads name: the job's data file, set by
// fija_trabajo_vasmo, or the model file of a program that writes the engine's listings for a job
// of its own (the non-linear analysis). System form.
extern std::string ArchivoDatosListados;

// The heads' line "Archivo: " + the data file of job `obra` (a data file without its extension),
// as the user reads its name: ArchivoDatosListados when it is that job's file, else obra + ".VMR".
std::string linea_archivo_listado(const std::string& obra);
