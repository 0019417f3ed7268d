#pragma once
// The user's own folder of the suite. What the suite keeps for each user from one session to the
// next (the handbook's recent projects and last project folder, the diagrams of the column
// studies, the section engine's log of searches without a solution) is written there, never into
// the program folder, which a system-wide install keeps read-only.
//
// CarpetaUsuario (system form, no trailing "\") is set once by the start-up, beside
// CarpetaPrograma, from the desktop's convention (carpeta_usuario_entorno): $XDG_CONFIG_HOME +
// "\golt", else $HOME + "\.config\golt". It is made when first written. While it is empty (a start
// with neither variable, a program step run without the start-up) the per-user files stand in the
// program folder, where older installs kept them.
//
// Reading falls back on the program folder: a file that the user's folder does not hold yet is
// read from the program folder when it is there (an older install's history is not lost); writing
// always goes to the user's folder, and the program folder's copy is left as it was.
//
// Names given here are relative to those folders, in system form ("PathHistGOLT.tmp",
// "Pandeo\P-1.sec.MN-fi20").

#include <string>

// The user's folder of the suite; "" uses the program folder.
extern std::string CarpetaUsuario;

// The user's folder of the suite as the environment gives it (system form): $XDG_CONFIG_HOME +
// "\golt" when that variable holds an absolute path, else $HOME + "\.config\golt"; "" when neither
// does.
std::string carpeta_usuario_entorno();

// The folder the per-user files are written in: CarpetaUsuario, or CarpetaPrograma while it is
// empty. No trailing "\".
std::string carpeta_archivos_usuario();

// The per-user file `nombre` to read: the user's folder's when it is there, else the program
// folder's when that one is there, else the user's folder's (a file that does not exist yet).
std::string archivo_usuario_lectura(const std::string& nombre);

// The per-user file `nombre` to write: in the user's folder, whose folders (and those of `nombre`)
// are made when missing; a folder that cannot be made is left for the file's creation to report.
std::string archivo_usuario_escritura(const std::string& nombre);
