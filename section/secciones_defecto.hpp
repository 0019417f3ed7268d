#pragma once
// The default sections of the program folder ("\Secciones"), which every new handbook project
// receives: "SEC0", "PilarTipo" (the column of the standard frames) and "DintelTipo" (the beam and
// rafter), each a rolled steel profile of S275, and their plate sections "SEC0-V", "PilarTipo-V",
// "DintelTipo-V" (web strip and flange outstands as slender plates, the form the shear and plate
// checks read from a project's "Secciones\Auxiliar"). All six files go side by side into one
// folder; the project creation sorts them into "Secciones" and "Secciones\Auxiliar".
//
// Profiles (catalogue dimensions, mm): SEC0 IPE 200, PilarTipo HEB 200, DintelTipo IPE 300.
// The files name the material "S275" only; its law is read from the project's materials folder
// when a section is opened.

#include <filesystem>
#include <string>
#include <vector>

// Names of the six files, the three sections first, each with its ".SEC".
const std::vector<std::string>& nombres_secciones_defecto();

// Writes the six files into `destino` (created when missing), through the handbook's section
// writer. A scratch folder inside `destino` holds the S275 law and the plate sections while they
// are made and is removed afterwards. A write failure throws ErrorES.
void escribe_secciones_defecto(const std::filesystem::path& destino);
