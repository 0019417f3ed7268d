#pragma once
// The project data file that the beam-bridge program and the setting-out calculator are started
// on. Both work on ArchivoDatos in its folder, CarpetaProyecto (the system's form, the folder with
// its trailing "\"); the name the user gave is in the host's form and only reaches the screen in
// it.

#include <string>

namespace bridges::beam {

// Opens the project data file the user named (`archivo` as given; a relative name is taken from
// the process's working folder). When it can be read, ArchivoDatos names it and CarpetaProyecto is
// its folder; true. Otherwise the message "Error <code> en la apertura del fichero <archivo>" (the
// name as the user gave it; a code of the platform's numbering: 2 missing, 3 folder missing, 5 no
// access or a folder), ArchivoDatos and CarpetaProyecto left empty so that no window shows a name
// as loaded, and false.
bool abre_archivo_datos_proyecto(const std::string& archivo);

// The message of the programs of this folder when no data file is loaded.
inline constexpr const char* MensajeSinArchivoDatos =
    "No hay archivo de datos: abra el programa con el nombre del archivo de datos del proyecto.";

}  // namespace bridges::beam
