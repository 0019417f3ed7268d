#include "drawings/shell/resguardo_salidas.hpp"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/ruta.hpp"

ResguardoSalidasPlanos::ResguardoSalidasPlanos(const std::vector<std::string>& rutas)
    : excepciones_(std::uncaught_exceptions()) {
  for (const std::string& ruta : rutas) {
    Previa p;
    p.host = ruta_host(ruta);
    std::error_code e;
    // Only plain files are the run's: a folder or a device in a file's place is left alone.
    const auto estado = std::filesystem::symlink_status(p.host, e);
    if (std::filesystem::exists(estado) && !std::filesystem::is_regular_file(estado)) continue;
    p.existia = std::filesystem::is_regular_file(estado);
    if (p.existia) {
      std::ifstream f(p.host, std::ios::binary);
      p.bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
      // A file that cannot be read whole is left to the run: nothing of it would come back.
      if (!f.good() && !f.eof()) continue;
    }
    previas_.push_back(std::move(p));
  }
}

ResguardoSalidasPlanos::~ResguardoSalidasPlanos() {
  if (std::uncaught_exceptions() <= excepciones_) return;
  // The run's own failure is the one reported: a file that cannot be put back is passed over.
  for (const Previa& p : previas_) {
    std::error_code e;
    if (p.existia) {
      std::ofstream f(p.host, std::ios::binary | std::ios::trunc);
      f.write(p.bytes.data(), static_cast<std::streamsize>(p.bytes.size()));
      f.close();
      anota_creacion_host(p.host);
      cierre_escritura_host(p.host);
    } else if (std::filesystem::is_regular_file(std::filesystem::symlink_status(p.host, e)) &&
               std::filesystem::remove(p.host, e)) {
      anota_borrado_host(p.host);
    }
  }
}
