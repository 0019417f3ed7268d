#pragma once
// The system's paths and the host's. Texts of the system keep the original form ("\" between
// levels, maybe a drive letter); they become host paths here, at the operating-system call, and
// nowhere else:
//  - "\" becomes "/", a leading "\" is the root, a drive letter ("D:") is dropped (what follows
//    it is then taken from the root), doubled separators collapse; "/" is taken as "\", so host
//    paths given as they are also work; "." and ".." levels are applied (".." at the root stays);
//  - a name without a folder resolves against the current folder (a value of this module, never
//    the process's working folder);
//  - each level that exists is matched without regard to case, so "SECCIONES\a.SEC" finds
//    "Secciones/a.sec" (an exact match first; among names differing only in case, the first in
//    byte order); levels that do not exist keep the case they were written with.
// Host paths (the executable's folder, dialog results) enter in the system's form through
// ruta_sistema.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The host path of a system path.
std::filesystem::path ruta_host(std::string_view ruta);
// The system form of a host path: "/" becomes "\" (an absolute host path starts with "\").
std::string ruta_sistema(const std::filesystem::path& host);

// A system path as the user reads it on this host: "\" becomes "/" and a drive letter ("D:") is
// dropped and doubled separators show once, so "\home\ana\Puente1" shows as "/home/ana/Puente1";
// a relative name stays relative and keeps its case and levels. Every file or folder name that reaches the screen (status bars,
// captions, fields, lists, messages) goes through here; files and internal texts keep the system
// form.
std::string ruta_pantalla(std::string_view ruta);

// The current folder in system form, without a trailing "\" (as the platform gives it). Starts as
// the process's working folder when first asked.
std::string carpeta_actual();
// Sets the current folder (system form; a relative folder is taken against the current one). The
// text is kept as written (drive letter and case), with separators, "." and ".." normalised.
void fija_carpeta_actual(std::string_view carpeta);
// Back to the process's working folder (tests).
void reinicia_carpeta_actual();

// True when the path names an existing regular file / folder.
bool existe_fichero(std::string_view ruta);
bool existe_carpeta(std::string_view ruta);
// Creates one folder; false when it exists already or cannot be created.
bool crea_carpeta(std::string_view ruta);
// Removes a file; false when it could not be removed.
bool borra_fichero(std::string_view ruta);

// Attribute bits of folder listings, with the original values.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

struct EntradaCarpeta {
  std::string nombre;  // the name as stored on the disk
  int atributos = 0;   // faDirectory, faReadOnly, faHidden (names starting with "."), faArchive
  std::uintmax_t tamano = 0;
};

// Windows wildcard match, without regard to case: "*" any run, "?" one character; "*.*" matches
// every name, also those without a point.
bool coincide_mascara(std::string_view nombre, std::string_view mascara);

// Entries of a folder whose names match the mask, sorted by name without regard to case. As the
// original's enumeration: ordinary files always qualify; an entry with faHidden, faSysFile or
// faDirectory qualifies only when the filter holds those bits too (faReadOnly and faArchive never
// exclude). "." and ".." are listed when the filter holds faDirectory, as the platform does. A
// missing folder gives no entries.
std::vector<EntradaCarpeta> lista_carpeta(std::string_view carpeta, std::string_view mascara,
                                          int filtro);
