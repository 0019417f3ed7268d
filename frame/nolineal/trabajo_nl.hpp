#pragma once
// The job the non-linear windows work on: the model file given to them (on the command line, by
// its host name as the user typed it), checked when it is given. The job globals are those of
// common/envolventes_nl.hpp and common/lstcondp.hpp: ArchivoModeloNL (the model file),
// CarpetaModeloNL (its folder, with the trailing "\"), BaseModeloNL (folder + name without the
// extension) and TituloObra (= BaseModeloNL), all in system form.

#include <string>

// Opens the job of the model file `archivo` (host form, absolute or relative to the process's
// working folder). A file that does not exist, or that cannot be read, is reported at once
// ("No existe el archivo <name>" / "No se puede leer el archivo <name>", the name as given, in host
// form) and leaves no job: the four globals are emptied and the result is false.
bool abre_modelo_nl(const std::string& archivo);
// Its message for a model file that does not open (the error number of codigo_lectura_archivo):
// "No existe el archivo <name>" for a missing file or folder, else "No se puede leer el archivo
// <name>", the name as given in the host's form.
std::string mensaje_modelo_nl(int codigo, const std::string& archivo);

// True when a job is open (ArchivoModeloNL not empty); otherwise shows "No se ha abierto ningún
// modelo" and gives false. The windows' commands ask it first, so that no message of theirs
// names a file of an empty job.
bool hay_modelo_nl();
