/*
 * Prepares what the ArchivosCalculo guard works with: the folders turned into host paths and a
 * filter that judges files by name. The filter refuses protected names first and then accepts a
 * match with an upper-case prefix. Noting and removing files is left to the guard.
 */
#include "frame/nolineal/resultados_calculo.hpp"

#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> carpetas_host(const std::vector<std::string>& carpetas) {
  std::vector<fs::path> r;
  for (const std::string& c : carpetas)
    if (!c.empty()) r.push_back(ruta_host(c));
  return r;
}

// Whether the file can be the run's: one of its prefixes, and neither a model nor the log.
ArchivosCalculo::Filtro filtro_prefijos(const std::vector<std::string>& prefijos) {
  std::vector<std::string> mayus;
  // An empty prefix would match every name, so it is dropped; with none left the filter accepts
  // nothing.
  for (const std::string& p : prefijos)
    if (!p.empty()) mayus.push_back(mayusculas(p));
  return [mayus](const fs::path& archivo) {
    const std::string nombre = archivo.filename().string();
    if (archivo_protegido_calculo(nombre)) return false;
    const std::string m = mayusculas(nombre);
    for (const std::string& p : mayus)
      if (m.compare(0, p.size(), p) == 0) return true;
    return false;
  };
}

}  // namespace

bool archivo_protegido_calculo(const std::string& nombre) {
  const std::string m = mayusculas(nombre);
  // Without the size test, m.size() - 5 would wrap round for shorter names.
  return m == "ZIR.LOG" || (m.size() >= 5 && m.compare(m.size() - 5, 5, ".XMAT") == 0);
}

ResultadosCalculo::ResultadosCalculo(const std::vector<std::string>& carpetas,
                                     const std::vector<std::string>& prefijos)
    : archivos_(carpetas_host(carpetas), filtro_prefijos(prefijos)) {}
