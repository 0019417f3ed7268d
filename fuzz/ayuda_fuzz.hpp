#pragma once
// What every fuzz target shares: a temporary folder of the process, the input written into it as a
// file, the suite's state back to its start before each input, and the catch of the desktop.
//
// Folders (host paths under the system's temporary folder, one set per process):
//   suite_fuzz_<pid>_<start>/entrada/   emptied before each input; the input file and the logs
//                                 of the readers go here, and it is the current folder;
//   suite_fuzz_<pid>_<start>/proyecto/  a project copied once from the repository's fixtures:
//                                 MATERIALES/ (the template laws and the tests' laws) and
//                                 SECCIONES/ (the structure tests' sections).
// Readers take names in the system's form ("\" between levels); `sistema` gives them.
//
// A reader may end the request with the suite's own exceptions (the ErrorPeticion family of
// common/errores.hpp, what ui::despacha ends a request with); como_peticion swallows those and
// nothing else, so any other exception, a sanitizer report or a hang reaches the fuzzer as a
// defect. Messages go to the recording service, so nothing waits for a user.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/errores.hpp"

namespace fuzz {

// The folders above, created on first use; the process's folder is removed at its exit.
const std::filesystem::path& carpeta_entrada();
const std::filesystem::path& carpeta_proyecto();

// The repository's folder, for fixtures a target copies beside its input, and the system form of
// its data/ folder, the program folder as the repository ships it (only read).
std::filesystem::path raiz_fuentes();
std::string sistema_programa();

// System form of a folder or of a name inside it ("" gives the folder itself, without "\").
std::string sistema_entrada(std::string_view nombre = "");
std::string sistema_proyecto(std::string_view nombre = "");

// Before each input: the entry folder emptied and made the current folder, the recording message
// service in force and empty, no pending I/O error, the project globals at their start values.
void prepara_entrada();

// Copies a fixture file over `destino`. The fuzzer's timer signals can interrupt the copy
// ("Interrupted system call"): it is tried again; any other failure ends the process as a failure
// of the target, not of the reader.
void copia_archivo(const std::filesystem::path& origen, const std::filesystem::path& destino);
// The same for every file of the folder `origen` but `salvo` (a name, or "" for none), into the
// entry folder.
void copia_carpeta_a_entrada(const std::filesystem::path& origen, std::string_view salvo = "");

// Writes the input's bytes as file `nombre` of the entry folder; returns its system path.
std::string escribe_entrada(std::string_view nombre, const std::uint8_t* datos, std::size_t n);

// Runs one request: the suite's own end of a request is accepted, anything else escapes.
template <class Peticion>
void como_peticion(Peticion&& peticion) {
  try {
    peticion();
  } catch (const ErrorPeticion&) {
  }
}

// A property the target checks broke: prints what and aborts, so that the fuzzer keeps the input.
// The line starts "ERROR:", as does the one an exception that escapes a target prints before the
// abort: a fuzzer running in forks shows only such lines of its jobs.
[[noreturn]] void falla(std::string_view que);

}  // namespace fuzz
