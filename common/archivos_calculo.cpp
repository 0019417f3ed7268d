/*
 * Takes a snapshot of some folders before a run and later compares them with what is on disk to
 * tell which files and subfolders the run made. The constructor notes the size and time of change
 * of each regular file, the subfolders, and the folders that do not exist yet. It must therefore
 * run before anything is written. The query lists the folders afresh on each call, and the discard
 * builds on it, deleting files first and folders after. The free functions at the end only word
 * the closing lines.
 */
#include "common/archivos_calculo.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

#include "common/ruta.hpp"

namespace fs = std::filesystem;

namespace {

// Regular files directly in `carpeta` (none when it cannot be listed).
template <class F>
void recorre_archivos(const fs::path& carpeta, F&& f) {
  cuenta_listado_carpeta();
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code e2;
    if (!it->is_regular_file(e2) || e2) continue;
    f(it->path());
  }
}

// The folders directly in `carpeta` (none when it cannot be listed).
std::set<fs::path> subcarpetas(const fs::path& carpeta) {
  std::set<fs::path> r;
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code e2;
    // A symbolic link to a folder is left out here, so the discard never takes one for a folder
    // the run made.
    if (it->is_directory(e2) && !e2 && !it->is_symlink(e2)) r.insert(it->path());
  }
  return r;
}

// The outermost folder of `carpeta` (itself included) that does not exist.
fs::path primera_inexistente(const fs::path& carpeta) {
  fs::path r = carpeta;
  std::error_code ec;
  // With only /a existing, /a/b/c/d climbs through /a/b/c to /a/b and stops there, returning /a/b.
  // The test p != r ends the climb at the root, whose parent is itself.
  for (fs::path p = carpeta.parent_path(); !p.empty() && p != r && !fs::exists(p, ec);
       p = p.parent_path())
    r = p;
  return r;
}

}  // namespace

ArchivosCalculo::ArchivosCalculo(const std::vector<fs::path>& carpetas, Filtro del_calculo)
    : del_calculo_(std::move(del_calculo)) {
  for (const fs::path& c : carpetas)
    if (std::find(carpetas_.begin(), carpetas_.end(), c) == carpetas_.end())
      carpetas_.push_back(c);
  for (const fs::path& carpeta : carpetas_) {
    std::error_code ec;
    if (!fs::is_directory(carpeta, ec)) {
      // No subfolder set is stored for such a folder, as removing its outermost new folder takes
      // everything below with it.
      inexistentes_.insert(primera_inexistente(carpeta));
      continue;
    }
    subcarpetas_previas_[carpeta] = subcarpetas(carpeta);
    recorre_archivos(carpeta, [&](const fs::path& p) {
      std::error_code e2;
      Huella h;
      h.cambio = fs::last_write_time(p, e2);
      if (!e2) h.tamano = fs::file_size(p, e2);
      if (!e2) previos_[p] = h;
    });
  }
}

std::vector<fs::path> ArchivosCalculo::escritos() const {
  std::vector<fs::path> r;
  for (const fs::path& carpeta : carpetas_)
    recorre_archivos(carpeta, [&](const fs::path& p) {
      if (!del_calculo_(p)) return;
      std::error_code ec;
      const auto cambio = fs::last_write_time(p, ec);
      const auto tamano = ec ? 0 : fs::file_size(p, ec);
      const auto previo = previos_.find(p);
      // The end() test must come before the uses of previo->second. A file rewritten at the same
      // size, say 1200 bytes, is still caught by its time.
      if (ec || previo == previos_.end() || previo->second.cambio != cambio ||
          previo->second.tamano != tamano)
        r.push_back(p);
    });
  // Directory iteration gives no fixed order.
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<fs::path> ArchivosCalculo::descarta() const {
  std::vector<fs::path> borrados;
  for (const fs::path& p : escritos()) {
    std::error_code ec;
    if (fs::remove(p, ec)) {
      borrados.push_back(p);
      anota_borrado_host(p);
    }
  }
  // The folders the run made hold nothing but what it wrote.
  std::set<fs::path> nuevas = inexistentes_;
  for (const auto& [carpeta, previas] : subcarpetas_previas_)
    for (const fs::path& s : subcarpetas(carpeta))
      if (previas.count(s) == 0) nuevas.insert(s);
  for (const fs::path& c : nuevas) {
    std::error_code ec;
    // A folder noted as missing may never have been made, or may have gone already with an outer
    // one, which sorts before it.
    if (!fs::is_directory(c, ec)) continue;
    // On failure remove_all returns the largest uintmax_t, which is above 0, so ec has to be
    // tested too.
    if (fs::remove_all(c, ec) > 0 && !ec) {
      borrados.push_back(c);
      anota_borrado_host(c);
    }
  }
  return borrados;
}

std::string cuenta_escritos(std::size_t n, bool breve) {
  if (n == 0) return breve ? "ninguno escrito" : "ningún archivo escrito";
  if (n == 1) return breve ? "1 escrito" : "1 archivo escrito";
  return std::to_string(n) + (breve ? " escritos" : " archivos escritos");
}

std::string linea_archivos_escritos(const std::string& que, const std::string& carpeta,
                                    const std::vector<std::string>& nombres,
                                    std::size_t nombres_max) {
  std::string lista;
  for (std::size_t i = 0; i < nombres.size() && i < nombres_max; ++i)
    lista += (i == 0 ? "" : ", ") + nombres[i];
  // Three names a, b, c with nombres_max 2 give "a, b, …", while the count still says 3.
  if (nombres.size() > nombres_max) lista += ", …";
  return que + ": " + cuenta_escritos(nombres.size()) + " en " + carpeta + " (" + lista + ")";
}

std::string linea_ejecucion_detenida(const std::string& que, const std::string& motivo) {
  return que + " detenido (" + motivo + "): " + kSinArchivosEjecucion;
}
