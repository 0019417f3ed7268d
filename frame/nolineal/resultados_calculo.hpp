#pragma once
// The result files of one run, kept whole or not at all. A run writes a set of files beside its
// model (strain planes, convergence tables, force, displacement and reaction files, their phase
// copies, listings): when it is abandoned half way, none of them may stay, as a half-written file
// does not stay. The guard notes, before the run, the files of the folders the run writes into;
// `descarta` then removes every file of those folders that the run created or rewrote.
//
// What counts as written by the run: a file whose name begins with one of the run's prefixes
// (compared without regard to case) and that was not there before, or whose size or time of last
// change differs from the noted ones; so a file of the user's that another program changes in the
// same folder meanwhile is left alone. Files that are the run's input or trace are never removed:
// models ("*.xmat", any case) and the log "ZIR.LOG". Subfolders (the sections and materials) are
// not looked at.
//
// Folders are given in system form, with or without their trailing "\"; a folder given twice is
// noted once.

#include <filesystem>
#include <string>
#include <vector>

#include "common/archivos_calculo.hpp"

class ResultadosCalculo {
 public:
  ResultadosCalculo(const std::vector<std::string>& carpetas,
                    const std::vector<std::string>& prefijos);

  // Removes the files the run wrote; returns their names (host paths), sorted.
  std::vector<std::filesystem::path> descarta() const { return archivos_.descarta(); }

 private:
  ArchivosCalculo archivos_;
};

// True for the files a guard never removes (see above); `nombre` is a file name without folder.
bool archivo_protegido_calculo(const std::string& nombre);
