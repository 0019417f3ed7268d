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
//
// Matching a level costs a listing of its folder. While a calculation runs, an
// AmbitoRutasEnMemoria keeps the names of every folder it has listed, so that each folder is
// listed once (see the class below); outside any scope every resolution asks the disk.

#include <cstdint>
#include <cstdio>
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

// The I/O error code of a failed open of the host path `host` whose errno is `numero_errno`, by
// its meaning (codigo_error_es): a missing folder is "path not found" (3), except a folder that
// crea_carpeta could not make for lack of access, or one below it: its files are "access denied"
// (5), as is a file the host refuses (permission, read-only file system).
int codigo_error_host(int numero_errno, const std::filesystem::path& host);
// The cause of an I/O error code in words, for the messages that show the code: "acceso denegado"
// for 5, "no existe la carpeta" for 3, and so on.
std::string causa_error_es(int codigo);

// Folder names kept in memory for the length of a calculation. While at least one scope is open,
// the names of each folder that a resolution lists are kept, together with what each name is (a
// file, a folder, anything else), and serve every later resolution there: the same answer as a
// fresh listing (the exact name first, else the first in byte order among names differing only
// in case; a missing level keeps its written case), with no listing and no stat (a link is
// followed once). existe_fichero, existe_carpeta, tipo_host and the checks of TArchivoTexto's
// opens answer from the kept names too. What the suite itself does updates them at once: a
// folder made by crea_carpeta (known empty), a file removed by borra_fichero, a file made
// through abre_fichero_host (TArchivoTexto's crea and abre_anadir, the copies of archivos.hpp),
// a run's file removed by ArchivosCalculo. Anything else that changes a kept folder during the
// scope is NOT seen: a file made there by another program, by a test behind the suite's back,
// or by code that writes a host path by other means, is taken as missing (existe_fichero is
// false, another case of its name keeps the written case; an open of its exact name still
// finds it, the open itself asking the disk) until the last scope closes. Such code tells the
// layer through anota_creacion_host / anota_borrado_host.
// Scopes nest: the names are dropped when the last one closes. Single-threaded, as the engines.
class AmbitoRutasEnMemoria {
 public:
  AmbitoRutasEnMemoria();
  ~AmbitoRutasEnMemoria();
  AmbitoRutasEnMemoria(const AmbitoRutasEnMemoria&) = delete;
  AmbitoRutasEnMemoria& operator=(const AmbitoRutasEnMemoria&) = delete;
};
// True while a scope is open.
bool rutas_en_memoria();

// File contents kept in memory for the length of a step. While at least one scope is open,
// TArchivoTexto::abre_lectura keeps the bytes of each file it reads, and every later reading of
// that file (existe_archivo's included) takes them from memory: a step whose readers each open
// the job's data file reads it once. A file the suite writes, makes or removes meanwhile
// (abre_fichero_host in a writing mode, borra_fichero, anota_creacion_host / anota_borrado_host)
// is read from the disk again. A file changed by other means during the scope is NOT seen: the
// scope is for a step that reads files it does not write. Scopes nest: the contents are dropped
// when the last one closes. Single-threaded, as the engines.
class AmbitoLecturasEnMemoria {
 public:
  AmbitoLecturasEnMemoria();
  ~AmbitoLecturasEnMemoria();
  AmbitoLecturasEnMemoria(const AmbitoLecturasEnMemoria&) = delete;
  AmbitoLecturasEnMemoria& operator=(const AmbitoLecturasEnMemoria&) = delete;
};
// The kept bytes of a host file (null outside a scope or when not kept), and keeping them
// (nothing outside a scope).
const std::string* lectura_en_memoria(const std::filesystem::path& host);
void guarda_lectura_en_memoria(const std::filesystem::path& host, const std::string& bytes);

// Whole text files written by threads of their own for the length of a step. A step that writes
// many files, each whole, hands them over (encarga_texto_host) and goes on computing while two
// threads put them on the disk, each as TArchivoTexto creates and writes it (Windows-1252, the
// mode and rights of a created file); the files of one path are written in the order handed
// over, by the same thread. For the layer a file handed over is made at once: it counts as an
// open, its kept reading is dropped and its name is noted in the kept names. Until it is on the
// disk, every question the layer asks the disk about it waits for it: opening it
// (abre_fichero_host), telling what it is when no kept name answers (tipo_host), removing it, and
// any listing of a folder while files are pending. The first file that cannot be written stops
// both threads: that file and every one handed over that they had not written yet are given
// back, in the order handed over, by escrituras_host_fallidas, for the step to write them itself
// (so that the creation's message and I/O error are those of a plain write). Handing over a very
// large amount waits while the threads catch up. Scopes nest; the last one to close waits for
// every file. Files are handed over from one thread only.
class AmbitoEscriturasEnSegundoPlano {
 public:
  AmbitoEscriturasEnSegundoPlano();
  ~AmbitoEscriturasEnSegundoPlano();
  AmbitoEscriturasEnSegundoPlano(const AmbitoEscriturasEnSegundoPlano&) = delete;
  AmbitoEscriturasEnSegundoPlano& operator=(const AmbitoEscriturasEnSegundoPlano&) = delete;
};
// A file handed over and not written: the name it was given with and its text (UTF-8); `anade`
// for a block to add at the end of a file (encarga_anadido_host), which may have been written in
// part.
struct EscrituraPendiente {
  std::string nombre;
  std::string texto;
  bool anade = false;
};
// Hands the whole text of the file `host` (the system name `nombre`, for the caller's messages)
// to the thread: true, or false outside a scope (the text is then left to the caller, who writes
// the file itself).
bool encarga_texto_host(const std::filesystem::path& host, std::string nombre, std::string&& texto);
// Hands a block of text to add at the end of the existing file `host`, as TArchivoTexto appends
// (never making the file): written after every file and block handed over before for that path.
// A thread keeps the last few files it appended to open for their next blocks: a file written in
// many blocks is opened once. False outside a scope.
bool encarga_anadido_host(const std::filesystem::path& host, std::string nombre,
                          std::string&& texto);
// Waits until every file handed over is on the disk, or given back after a file that could not be
// written. Nothing to do outside a scope.
void espera_escrituras_host();
// The files the threads did not write once one failed (in the order handed over), taken from the
// layer, after which the threads take files again: empty, without waiting, while none has failed.
std::vector<EscrituraPendiente> escrituras_host_fallidas();

// What a host path names, following links (not_found when missing; none when it cannot be told).
// Inside a scope it comes from the kept names of its folder; outside, from the disk.
std::filesystem::file_type tipo_host(const std::filesystem::path& host);
// Opens a host path with fopen's mode, counted as an open; a file made by a writing mode is noted
// in the kept names. Binary readers and writers of the suite open through here. A file opened in
// a writing mode counts as being written until cierre_escritura_host: meanwhile its bytes are
// never kept, however often it is read (a reading would keep what had reached the disk so far).
std::FILE* abre_fichero_host(const std::filesystem::path& host, const char* modo);
// A file abre_fichero_host opened for writing is closed: its bytes may be kept again, read anew.
void cierre_escritura_host(const std::filesystem::path& host);
// A file or folder made or removed by other means (a library writing its own file): the kept
// names of its folder follow. Nothing to do outside a scope.
void anota_creacion_host(const std::filesystem::path& host);
void anota_borrado_host(const std::filesystem::path& host);

// What the suite has asked of the disk, for the benchmarks: every file open (TArchivoTexto, the
// binary readers and writers through abre_fichero_host, the readability checks of archivos.hpp)
// and every folder listing (the name matching of ruta_host, lista_carpeta, the run's file notes
// of ArchivosCalculo). Plain counters, never reset by the layer itself.
struct EstadisticasArchivos {
  long long aperturas = 0;
  long long listados = 0;
};
EstadisticasArchivos estadisticas_archivos();
void reinicia_estadisticas_archivos();
// Counts one open / one listing made by other means than the routines above.
void cuenta_apertura_archivo();
void cuenta_listado_carpeta();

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
