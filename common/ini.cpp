#include "common/ini.hpp"

#include <optional>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/texto.hpp"

// Lookup rules of the classic profile functions: lines are read without their leading and
// trailing blanks; "[name]" opens a section; "key=value" splits at the first "=", both sides
// trimmed; a value enclosed in one pair of matching quotes loses them; lines starting with ";"
// are comments. The first matching section and the first matching key in it win.
//
// Settings files are read and written beside the suite's other files, but a settings access
// never leaves an I/O error pending (the profile functions do not touch it).

namespace {

// Keeps the pending I/O error as it was before the settings access.
class ConservaErrorES {
 public:
  ConservaErrorES() : previo_(resultado_es()) {}
  ~ConservaErrorES() { fija_error_es(previo_); }
  ConservaErrorES(const ConservaErrorES&) = delete;
  ConservaErrorES& operator=(const ConservaErrorES&) = delete;

 private:
  int previo_;
};

// The lines of a file. A missing file (or folder) reads as no lines and `legible` stays true; a
// file that exists but cannot be read gives `legible` false, so that writing never replaces it.
std::vector<std::string> lee_lineas(std::string_view archivo, bool& legible) {
  std::vector<std::string> lineas;
  legible = true;
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) {
    int codigo = resultado_es();
    legible = codigo == 2 || codigo == 3;
    return lineas;
  }
  try {
    while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
    f.cierra();
  } catch (const ErrorES&) {
    legible = false;
    lineas.clear();
  }
  return lineas;
}

// The section named on a line, if the line opens one.
std::optional<std::string> seccion_de(const std::string& linea) {
  std::string l = recorta(linea);
  if (l.empty() || l[0] != '[') return std::nullopt;
  std::size_t cierre = l.find(']');
  if (cierre == std::string::npos) cierre = l.size();
  return recorta(std::string_view(l).substr(1, cierre - 1));
}

// The key and value of a "key=value" line.
bool clave_valor(const std::string& linea, std::string& clave, std::string& valor) {
  std::string l = recorta(linea);
  if (l.empty() || l[0] == ';' || l[0] == '[') return false;
  std::size_t igual = l.find('=');
  if (igual == std::string::npos) return false;
  clave = recorta(std::string_view(l).substr(0, igual));
  valor = recorta(std::string_view(l).substr(igual + 1));
  return true;
}

// Where a section starts (index of its header) and ends (one past its last line).
struct Tramo {
  std::size_t cabecera;
  std::size_t fin;
};

std::optional<Tramo> busca_seccion(const std::vector<std::string>& lineas,
                                   std::string_view seccion) {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    auto s = seccion_de(lineas[i]);
    if (!s || !iguales_sin_mayusculas(*s, seccion)) continue;
    std::size_t fin = i + 1;
    while (fin < lineas.size() && !seccion_de(lineas[fin])) ++fin;
    return Tramo{i, fin};
  }
  return std::nullopt;
}

}  // namespace

std::string lee_valor_ini(std::string_view archivo, std::string_view seccion, std::string_view clave,
                          std::string_view defecto) {
  ConservaErrorES conserva;
  bool legible = true;
  std::vector<std::string> lineas = lee_lineas(archivo, legible);
  auto tramo = busca_seccion(lineas, seccion);
  if (!tramo) return std::string(defecto);
  std::string k, v;
  for (std::size_t i = tramo->cabecera + 1; i < tramo->fin; ++i) {
    if (!clave_valor(lineas[i], k, v) || !iguales_sin_mayusculas(k, clave)) continue;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    return v;
  }
  return std::string(defecto);
}

bool escribe_valor_ini(std::string_view archivo, std::string_view seccion, std::string_view clave,
                       std::string_view valor) {
  ConservaErrorES conserva;
  bool legible = true;
  std::vector<std::string> lineas = lee_lineas(archivo, legible);
  if (!legible) return false;  // never replace a file whose lines could not be read
  std::string nueva = std::string(clave) + "=" + std::string(valor);
  if (auto tramo = busca_seccion(lineas, seccion)) {
    std::string k, v;
    bool hecho = false;
    for (std::size_t i = tramo->cabecera + 1; i < tramo->fin && !hecho; ++i) {
      if (clave_valor(lineas[i], k, v) && iguales_sin_mayusculas(k, clave)) {
        lineas[i] = k + "=" + std::string(valor);  // the key keeps its written form
        hecho = true;
      }
    }
    if (!hecho) {
      // After the section's last non-blank line, so the blank line before the next stays.
      std::size_t donde = tramo->fin;
      while (donde > tramo->cabecera + 1 && recorta(lineas[donde - 1]).empty()) --donde;
      lineas.insert(lineas.begin() + static_cast<std::ptrdiff_t>(donde), nueva);
    }
  } else {
    if (!lineas.empty() && !recorta(lineas.back()).empty()) lineas.emplace_back();
    lineas.push_back("[" + std::string(seccion) + "]");
    lineas.push_back(nueva);
  }
  // A file that holds the value already is not written again (it may stand in a read-only
  // folder).
  if (archivo_tiene_lineas(archivo, lineas)) return true;
  try {
    TArchivoTexto f;
    f.asigna(archivo);
    if (!f.crea()) return false;
    for (const auto& l : lineas) f.escribe_linea(l);
    f.cierra();
  } catch (const ErrorES&) {
    return false;
  }
  return true;
}
