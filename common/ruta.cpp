#include "common/ruta.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

#include "common/cp1252.hpp"
#include "common/texto.hpp"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> carpeta_en_curso;  // system form; unset until first asked

bool es_separador(char c) { return c == '\\' || c == '/'; }

// True when the text starts with a drive letter ("D:").
bool tiene_unidad(std::string_view ruta) {
  return ruta.size() >= 2 && std::isalpha(static_cast<unsigned char>(ruta[0])) && ruta[1] == ':';
}

// The levels of a path, without empty ones (doubled separators collapse).
std::vector<std::string> niveles(std::string_view ruta) {
  std::vector<std::string> r;
  std::string actual;
  for (char c : ruta) {
    if (es_separador(c)) {
      if (!actual.empty()) r.push_back(std::move(actual));
      actual.clear();
    } else {
      actual += c;
    }
  }
  if (!actual.empty()) r.push_back(std::move(actual));
  return r;
}

// Applies "." and ".." to a list of levels; ".." above the root stays at the root.
std::vector<std::string> resuelve_puntos(const std::vector<std::string>& entrada) {
  std::vector<std::string> r;
  for (const auto& n : entrada) {
    if (n == ".") continue;
    if (n == "..") {
      if (!r.empty()) r.pop_back();
      continue;
    }
    r.push_back(n);
  }
  return r;
}

// The name on the disk of a level of `carpeta` written as `nivel`: the exact name when it exists,
// else the first (in sorted order) that differs only in case; nothing when none exists.
std::optional<std::string> nombre_en_disco(const fs::path& carpeta, const std::string& nivel) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(carpeta / nivel, ec))) return nivel;
  std::optional<std::string> mejor;
  fs::directory_iterator it(carpeta, ec);
  if (ec) return std::nullopt;
  for (fs::directory_iterator fin; it != fin; it.increment(ec)) {
    if (ec) break;
    std::string nombre = it->path().filename().string();
    if (iguales_sin_mayusculas(nombre, nivel) && (!mejor || nombre < *mejor)) mejor = nombre;
  }
  return mejor;
}

// The characters of a text, each as its own bytes (a stray byte is a character of its own).
std::vector<std::string_view> caracteres(std::string_view s) {
  std::vector<std::string_view> r;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t largo = largo_caracter_utf8(s, i);
    r.push_back(s.substr(i, largo));
    i += largo;
  }
  return r;
}

// Sort key of a name without regard to case.
std::string clave_orden(const std::string& nombre) { return mayusculas_ansi(nombre); }

}  // namespace

fs::path ruta_host(std::string_view ruta) {
  if (ruta.empty()) return {};
  fs::path base;
  std::string_view resto = ruta;
  if (tiene_unidad(ruta)) {
    resto.remove_prefix(2);
    base = "/";
  } else if (es_separador(ruta[0])) {
    base = "/";
  } else {
    base = ruta_host(carpeta_actual());
    if (base.empty()) base = "/";
  }
  // Levels of the base are taken as they are (they came from a resolved folder); the written
  // levels are matched against the disk one by one.
  std::vector<std::string> escritos = niveles(resto);
  fs::path actual = base;
  bool existe = true;
  for (const auto& nivel : escritos) {
    if (nivel == ".") continue;
    if (nivel == "..") {
      if (actual.has_relative_path()) actual = actual.parent_path();
      // Going up from a missing level lands in a folder that may exist again.
      std::error_code ec;
      existe = fs::is_directory(actual, ec);
      continue;
    }
    if (existe) {
      std::optional<std::string> en_disco = nombre_en_disco(actual, nivel);
      if (en_disco) {
        actual /= *en_disco;
        continue;
      }
      existe = false;
    }
    actual /= nivel;
  }
  return actual;
}

std::string ruta_sistema(const fs::path& host) {
  std::string s = host.string();
  std::replace(s.begin(), s.end(), '/', '\\');
  return s;
}

std::string ruta_pantalla(std::string_view ruta) {
  if (tiene_unidad(ruta)) {
    ruta.remove_prefix(2);
    if (ruta.empty() || !es_separador(ruta[0])) return "/" + ruta_pantalla(ruta);
  }
  std::string r;
  r.reserve(ruta.size());
  for (char c : ruta) {
    if (!es_separador(c)) {
      r += c;
    } else if (r.empty() || r.back() != '/') {
      r += '/';  // doubled separators of a joined name show once
    }
  }
  return r;
}

std::string carpeta_actual() {
  if (!carpeta_en_curso) {
    std::error_code ec;
    fs::path trabajo = fs::current_path(ec);
    std::string s = ec ? std::string("\\") : ruta_sistema(trabajo);
    while (s.size() > 1 && s.back() == '\\') s.pop_back();
    carpeta_en_curso = s;
  }
  return *carpeta_en_curso;
}

void fija_carpeta_actual(std::string_view carpeta) {
  // Kept as text (drive letter and written case included), with "." and ".." applied and
  // separators normalised; a relative folder is joined to the current one.
  std::string prefijo;
  std::vector<std::string> lista;
  if (tiene_unidad(carpeta)) {
    prefijo = std::string(carpeta.substr(0, 2));
    lista = niveles(carpeta.substr(2));
  } else if (!carpeta.empty() && es_separador(carpeta[0])) {
    lista = niveles(carpeta);
  } else {
    std::string base = carpeta_actual();
    if (tiene_unidad(base)) {
      prefijo = base.substr(0, 2);
      base = base.substr(2);
    }
    lista = niveles(base);
    for (auto& n : niveles(carpeta)) lista.push_back(std::move(n));
  }
  lista = resuelve_puntos(lista);
  std::string r = prefijo;
  for (const auto& n : lista) r += "\\" + n;
  if (lista.empty()) r += "\\";
  carpeta_en_curso = r;
}

void reinicia_carpeta_actual() { carpeta_en_curso.reset(); }

bool existe_fichero(std::string_view ruta) {
  std::error_code ec;
  return !ruta.empty() && fs::is_regular_file(ruta_host(ruta), ec);
}

bool existe_carpeta(std::string_view ruta) {
  std::error_code ec;
  return !ruta.empty() && fs::is_directory(ruta_host(ruta), ec);
}

bool crea_carpeta(std::string_view ruta) {
  if (ruta.empty()) return false;
  std::error_code ec;
  return fs::create_directory(ruta_host(ruta), ec) && !ec;
}

bool borra_fichero(std::string_view ruta) {
  if (ruta.empty()) return false;
  fs::path host = ruta_host(ruta);
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(host, ec))) return false;
  return fs::remove(host, ec) && !ec;
}

bool coincide_mascara(std::string_view nombre, std::string_view mascara) {
  if (mascara == "*" || mascara == "*.*") return true;
  const std::string nombre_may = mayusculas_ansi(nombre);
  const std::string mascara_may = mayusculas_ansi(mascara);
  const std::vector<std::string_view> n = caracteres(nombre_may);
  const std::vector<std::string_view> m = caracteres(mascara_may);
  // Greedy wildcard match with backtracking to the last "*".
  std::size_t i = 0, j = 0, estrella = std::string::npos, marca = 0;
  while (i < n.size()) {
    if (j < m.size() && (m[j] == "?" || m[j] == n[i])) {
      ++i;
      ++j;
    } else if (j < m.size() && m[j] == "*") {
      estrella = j++;
      marca = i;
    } else if (estrella != std::string::npos) {
      j = estrella + 1;
      i = ++marca;
    } else {
      return false;
    }
  }
  while (j < m.size() && m[j] == "*") ++j;
  return j == m.size();
}

std::vector<EntradaCarpeta> lista_carpeta(std::string_view carpeta, std::string_view mascara,
                                          int filtro) {
  std::vector<EntradaCarpeta> r;
  fs::path host = ruta_host(carpeta);
  std::error_code ec;
  if (!fs::is_directory(host, ec)) return r;
  constexpr int excluyentes = faHidden | faSysFile | faDirectory;
  auto admite = [&](const EntradaCarpeta& e) {
    return (e.atributos & excluyentes & ~filtro) == 0 && coincide_mascara(e.nombre, mascara);
  };
  if (filtro & faDirectory) {
    for (const char* punto : {".", ".."}) {
      EntradaCarpeta e{punto, faDirectory, 0};
      if (admite(e)) r.push_back(e);
    }
  }
  fs::directory_iterator it(host, ec);
  if (ec) return r;
  for (fs::directory_iterator fin; it != fin; it.increment(ec)) {
    if (ec) break;
    EntradaCarpeta e;
    e.nombre = it->path().filename().string();
    std::error_code ec2;
    fs::file_status estado = it->status(ec2);  // follows links, as the name would be opened
    if (ec2) estado = it->symlink_status(ec2);
    if (fs::is_directory(estado)) {
      e.atributos |= faDirectory;
    } else {
      e.atributos |= faArchive;
      if (fs::is_regular_file(estado)) {
        std::uintmax_t t = it->file_size(ec2);
        if (!ec2) e.tamano = t;
      }
    }
    if (!e.nombre.empty() && e.nombre[0] == '.') e.atributos |= faHidden;
    if ((estado.permissions() & fs::perms::owner_write) == fs::perms::none)
      e.atributos |= faReadOnly;
    if (admite(e)) r.push_back(std::move(e));
  }
  std::stable_sort(r.begin(), r.end(), [](const EntradaCarpeta& a, const EntradaCarpeta& b) {
    std::string ka = clave_orden(a.nombre), kb = clave_orden(b.nombre);
    if (ka != kb) return ka < kb;
    return a.nombre < b.nombre;
  });
  return r;
}
