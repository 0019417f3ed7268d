#include "drawings/shell/resguardo_salidas.hpp"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "common/ruta.hpp"

ResguardoSalidasPlanos::ResguardoSalidasPlanos(const std::vector<std::string>& rutas,
                                               const std::vector<std::string>& carpetas)
    : excepciones_(std::uncaught_exceptions()) {
  for (const std::string& ruta : rutas) guarda(ruta_host(ruta));
  for (const std::string& carpeta : carpetas) {
    Carpeta c;
    c.host = ruta_host(carpeta);
    std::error_code e;
    for (const auto& a : std::filesystem::directory_iterator(c.host, e)) {
      if (!a.is_regular_file(e)) continue;
      c.nombres.insert(a.path().filename().string());
      guarda(a.path());
    }
    carpetas_.push_back(std::move(c));
  }
}

void ResguardoSalidasPlanos::guarda(const std::filesystem::path& host) {
  Previa p;
  p.host = host;
  std::error_code e;
  // Only plain files are the run's: a folder or a device in a file's place is left alone.
  const auto estado = std::filesystem::symlink_status(p.host, e);
  if (std::filesystem::exists(estado) && !std::filesystem::is_regular_file(estado)) return;
  p.existia = std::filesystem::is_regular_file(estado);
  if (p.existia) {
    std::ifstream f(p.host, std::ios::binary);
    p.bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    // A file that cannot be read whole is left to the run: nothing of it would come back.
    if (!f.good() && !f.eof()) return;
  }
  previas_.push_back(std::move(p));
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
  // The files the run added to a named folder.
  for (const auto& carpeta : carpetas_) {
    std::error_code e;
    std::vector<std::filesystem::path> nuevos;
    for (const auto& a : std::filesystem::directory_iterator(carpeta.host, e))
      if (a.is_regular_file(e) && !carpeta.nombres.count(a.path().filename().string()))
        nuevos.push_back(a.path());
    for (const auto& n : nuevos)
      if (std::filesystem::remove(n, e)) anota_borrado_host(n);
  }
}
