#pragma once
// The files one run writes into some folders, found by comparing the folders with how they were
// before it: a file that is new, or whose size or time of last change differs, is the run's. A
// run that is abandoned removes them, so that none of its results stays half done beside the
// model, while the files it did not touch (a previous run's, the user's) stay as they were.
// Which files can be the run's at all is the caller's filter (by name or extension); the files of
// subfolders are not looked at.
//
// The folders the run made are the run's too, whole, with what they hold: a subfolder of a folder
// looked at that was not there before the run, and, for a folder looked at that did not exist
// yet, the outermost of its folders that did not (the run's working folders, such as a frame
// program's job made for it). An abandoned run removes them as well.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class ArchivosCalculo {
 public:
  using Filtro = std::function<bool(const std::filesystem::path&)>;

  // Notes the files of the folders (host paths; a folder given twice is noted once) as they are.
  ArchivosCalculo(const std::vector<std::filesystem::path>& carpetas, Filtro del_calculo);

  // The run's files so far, sorted by path.
  std::vector<std::filesystem::path> escritos() const;
  // Removes the run's files, then the folders it made; the files and folders it removed.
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
  // The subfolders of each folder looked at, as they were.
  std::map<std::filesystem::path, std::set<std::filesystem::path>> subcarpetas_previas_;
  // The outermost folders of those looked at that did not exist.
  std::set<std::filesystem::path> inexistentes_;
};

// The end of the status line of a run that stopped and removed its files.
inline constexpr const char* kSinArchivosEjecucion = "no queda ningún archivo de esta ejecución.";
// How many files a run wrote, for its closing line: "ningún archivo escrito", "1 archivo escrito",
// "<n> archivos escritos"; `breve` where the line already says they are files: "ninguno escrito",
// "1 escrito", "<n> escritos".
std::string cuenta_escritos(std::size_t n, bool breve = false);
// The closing line of a run that wrote files: "<que>: <n> archivos escritos en <carpeta> (<name>,
// <name>, …)", the names as given, at most `nombres_max` of them and "…" for the rest.
std::string linea_archivos_escritos(const std::string& que, const std::string& carpeta,
                                    const std::vector<std::string>& nombres,
                                    std::size_t nombres_max = SIZE_MAX);
// "<que> detenido (<motivo>): " followed by kSinArchivosEjecucion.
std::string linea_ejecucion_detenida(const std::string& que, const std::string& motivo);
