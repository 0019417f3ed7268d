#pragma once
// The files one run writes into some folders, found by comparing the folders with how they were
// before it: a file that is new, or whose size or time of last change differs, is the run's. A
// run that is abandoned removes them, so that none of its results stays half done beside the
// model, while the files it did not touch (a previous run's, the user's) stay as they were.
// Which files can be the run's at all is the caller's filter (by name or extension); subfolders
// are not looked at.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class ArchivosCalculo {
 public:
  using Filtro = std::function<bool(const std::filesystem::path&)>;

  // Notes the files of the folders (host paths; a folder given twice is noted once) as they are.
  ArchivosCalculo(const std::vector<std::filesystem::path>& carpetas, Filtro del_calculo);

  // The run's files so far, sorted by path.
  std::vector<std::filesystem::path> escritos() const;
  // Removes the run's files; those it removed.
  std::vector<std::filesystem::path> descarta() const;
  // The folders looked at, in the order given.
  const std::vector<std::filesystem::path>& carpetas() const { return carpetas_; }

 private:
  struct Huella {
    std::filesystem::file_time_type cambio;
    std::uintmax_t tamano = 0;
  };
  std::vector<std::filesystem::path> carpetas_;
  Filtro del_calculo_;
  std::map<std::filesystem::path, Huella> previos_;
};

// The end of the status line of a run that stopped and removed its files.
inline constexpr const char* kSinArchivosEjecucion = "no queda ningún archivo de esta ejecución.";
// "<que> detenido (<motivo>): " followed by kSinArchivosEjecucion.
std::string linea_ejecucion_detenida(const std::string& que, const std::string& motivo);
