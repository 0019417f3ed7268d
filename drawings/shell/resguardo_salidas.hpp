#pragma once
// The files a drawing run rewrites, kept as they were before it. A run that fails once it has
// begun to write (a bound of the detailing chain met halfway, a write error) would otherwise leave
// the drawings and schedules of an earlier good run overwritten, removed or half-written. The
// guard reads the named files when it is made; when its scope ends by an exception, each file
// that existed gets its former bytes back and each one the run created is removed. A scope that
// ends normally changes nothing. Paths in the system's form (common/ruta.hpp).
//
// A run whose files in a folder cannot be named in advance (one per piece of a wall) names the
// folder: each file in it then is kept the same way, and each file the run adds to it is removed.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class ResguardoSalidasPlanos {
 public:
  explicit ResguardoSalidasPlanos(const std::vector<std::string>& rutas,
                                  const std::vector<std::string>& carpetas = {});
  ~ResguardoSalidasPlanos();
  ResguardoSalidasPlanos(const ResguardoSalidasPlanos&) = delete;
  ResguardoSalidasPlanos& operator=(const ResguardoSalidasPlanos&) = delete;

 private:
  struct Previa {
    std::filesystem::path host;
    bool existia = false;
    std::string bytes;
  };
  void guarda(const std::filesystem::path& host);

  std::vector<Previa> previas_;
  struct Carpeta {
    std::filesystem::path host;
    std::set<std::string> nombres;  // the files it held
  };
  std::vector<Carpeta> carpetas_;
  int excepciones_ = 0;
};
