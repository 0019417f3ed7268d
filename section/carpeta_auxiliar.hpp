#pragma once
// The auxiliary folder of a project's sections: the programs' working files of sections (the
// working copies of the user's sections and frames, the plotting sections of the strain-plane
// diagrams, the buckling choices saved), kept apart from the sections the user saved, so that
// they never show in the user's lists nor take the name of a user's file.

#include <string>

// `carpeta_proyecto` (ending in "\") + "SECCIONES\AUXILIAR\".
std::string carpeta_auxiliar_proyecto(const std::string& carpeta_proyecto);

// The same folder, made (with the folders above it) when missing.
std::string prepara_carpeta_auxiliar_proyecto(const std::string& carpeta_proyecto);
