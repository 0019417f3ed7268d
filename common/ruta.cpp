#include "common/ruta.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "common/cp1252.hpp"
#include "common/resultado_es.hpp"
#include "common/texto.hpp"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> carpeta_en_curso;  // system form; unset until first asked

EstadisticasArchivos estadisticas;

// Questions that go to the disk wait for the files handed to the writing threads (defined
// below; a listing waits for all of them, espera_escrituras_host).
void espera_escritura_de(const fs::path& host);

// ---------------------------------------------------------------------------------------------
// Folder names kept while a scope is open

int ambitos_abiertos = 0;

// One name of a kept folder.
struct EntradaEnMemoria {
  // What the name is when opened, links followed; none while not known yet (a link is asked the
  // first time it matters; the listing itself tells every other name).
  fs::file_type tipo = fs::file_type::none;
  bool enlace = false;  // a symbolic link (removing it removes the link, never a folder)
};

// The names of a folder of many files, kept compactly: the names back to back in one text, each
// entry its place there, and two open-addressing tables of entry numbers, one by the exact name
// and one (made when first needed) by the name's key without regard to case. A removed name
// stays as a dead entry until the tables next grow with more dead entries than live ones. An
// entry found stays where it is until the next name is added to the folder.
class NombresEnMemoria {
 public:
  struct Par {
    EntradaEnMemoria second;
    std::uint32_t inicio = 0, largo = 0;
    bool vivo = true;
  };

  std::string_view nombre(const Par& p) const { return {texto_.data() + p.inicio, p.largo}; }

  // The live entry of the name as written, or null (compared with end()).
  Par* find(std::string_view nombre) {
    if (por_nombre_.empty()) return nullptr;
    const std::size_t mascara = por_nombre_.size() - 1;
    for (std::size_t i = std::hash<std::string_view>{}(nombre) & mascara;; i = (i + 1) & mascara) {
      const std::uint32_t r = por_nombre_[i];
      if (r == 0) return nullptr;
      Par& p = pares_[r - 1];
      if (p.vivo && p.largo == nombre.size() && this->nombre(p) == nombre) return &p;
    }
  }
  Par* end() const { return nullptr; }

  // Room for about `nombres` names of `bytes` in all, made at once (a folder about to be listed).
  void reserva(std::size_t nombres, std::size_t bytes) {
    texto_.reserve(bytes);
    pares_.reserve(nombres);
    if (2 * nombres > por_nombre_.size()) rehace(nombres);
  }

  // Adds a name that is not there yet; false (and nothing changes) when it is. `nuevo`: the
  // caller knows it is not there (a folder's listing names each entry once).
  bool anade(std::string_view nombre, EntradaEnMemoria e, bool nuevo = false) {
    if (!nuevo && find(nombre) != nullptr) return false;
    if (2 * (ocupadas_ + 1) > por_nombre_.size()) {
      if (pares_.size() > 2 * vivos_ + 64) compacta();  // more dead entries than live ones
      rehace(2 * (vivos_ + 1));
    }
    Par p;
    p.second = e;
    p.inicio = static_cast<std::uint32_t>(texto_.size());
    p.largo = static_cast<std::uint32_t>(nombre.size());
    texto_.append(nombre);
    pares_.push_back(p);
    const auto r = static_cast<std::uint32_t>(pares_.size());
    pon(por_nombre_, std::hash<std::string_view>{}(nombre), r);
    if (con_claves_) pon(por_clave_, hash_clave(nombre), r);
    ++ocupadas_;
    ++vivos_;
    return true;
  }

  // Removes a name; what it was, when it was there.
  std::optional<EntradaEnMemoria> quita(std::string_view nombre) {
    Par* p = find(nombre);
    if (p == nullptr) return std::nullopt;
    p->vivo = false;
    --vivos_;
    return p->second;
  }

  // Every live entry, in the order the names came.
  template <class F>
  void recorre(F&& f) {
    for (Par& p : pares_)
      if (p.vivo) f(p);
  }

  // The live entry that the name written as `nivel` matches without regard to case, the first
  // in byte order when several do; null when none. Indexes the names by their key the first time.
  Par* busca_sin_mayusculas(std::string_view nivel) {
    if (!con_claves_) {
      con_claves_ = true;
      rehace(por_nombre_.size() / 2);
    }
    if (por_clave_.empty()) return nullptr;
    Par* mejor = nullptr;
    const std::size_t mascara = por_clave_.size() - 1;
    for (std::size_t i = hash_clave(nivel) & mascara;; i = (i + 1) & mascara) {
      const std::uint32_t r = por_clave_[i];
      if (r == 0) return mejor;
      Par& p = pares_[r - 1];
      if (p.vivo && iguales_sin_mayusculas(nombre(p), nivel) &&
          (mejor == nullptr || nombre(p) < nombre(*mejor)))
        mejor = &p;
    }
  }
  bool con_claves() const { return con_claves_; }

  void clear() { *this = NombresEnMemoria{}; }

 private:
  // The key of a name without regard to case: two names are equal without regard to case
  // (iguales_sin_mayusculas) exactly when their keys are equal.
  static std::size_t hash_clave(std::string_view nombre) {
    if (es_ascii_ruta(nombre) && nombre.size() <= 256) {
      char may[256];
      for (std::size_t i = 0; i < nombre.size(); ++i) {
        const char c = nombre[i];
        may[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
      }
      return std::hash<std::string_view>{}(std::string_view(may, nombre.size()));
    }
    return std::hash<std::string>{}(mayusculas_ansi(nombre));
  }
  static bool es_ascii_ruta(std::string_view s) {
    for (const char c : s)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
  }
  static void pon(std::vector<std::uint32_t>& tabla, std::size_t h, std::uint32_t r) {
    const std::size_t mascara = tabla.size() - 1;
    std::size_t i = h & mascara;
    while (tabla[i] != 0) i = (i + 1) & mascara;
    tabla[i] = r;
  }
  // The live entries alone, their names back to back again.
  void compacta() {
    std::string texto;
    texto.reserve(texto_.size());
    std::vector<Par> pares;
    pares.reserve(vivos_);
    for (Par p : pares_) {
      if (!p.vivo) continue;
      const std::string_view n = nombre(p);
      p.inicio = static_cast<std::uint32_t>(texto.size());
      texto.append(n);
      pares.push_back(p);
    }
    texto_ = std::move(texto);
    pares_ = std::move(pares);
  }
  // Both tables anew, over the live entries, for at least `nombres` names at half load.
  void rehace(std::size_t nombres) {
    std::size_t ranuras = 16;
    while (ranuras < 2 * nombres) ranuras *= 2;
    por_nombre_.assign(ranuras, 0);
    if (con_claves_) por_clave_.assign(ranuras, 0);
    ocupadas_ = 0;
    for (std::size_t k = 0; k < pares_.size(); ++k) {
      if (!pares_[k].vivo) continue;
      const std::string_view n = nombre(pares_[k]);
      const auto r = static_cast<std::uint32_t>(k + 1);
      pon(por_nombre_, std::hash<std::string_view>{}(n), r);
      if (con_claves_) pon(por_clave_, hash_clave(n), r);
      ++ocupadas_;
    }
  }

  std::string texto_;
  std::vector<Par> pares_;
  std::vector<std::uint32_t> por_nombre_, por_clave_;  // entry number + 1; 0 is a free slot
  std::size_t ocupadas_ = 0;  // slots of por_nombre_ in use, dead entries' included
  std::size_t vivos_ = 0;
  bool con_claves_ = false;
};

// The names of one folder.
struct CarpetaEnMemoria {
  // False when the folder could not be listed: its questions then go to the disk as outside a
  // scope (without listing it again).
  bool listada = false;
  // The names, indexed by their key without regard to case the first time a name is not found
  // as written more than a few times (a file about to be made is one): a folder of many files
  // whose names are nearly all found as written never needs that index.
  NombresEnMemoria nombres;
  int busquedas_sin_claves = 0;  // names not found as written, answered by going through them all
};

// The kept folders by their host path.
std::unordered_map<std::string, CarpetaEnMemoria> carpetas_en_memoria;

// Adds a name that is not there yet; a name already kept stays as it is.
void anade_nombre(CarpetaEnMemoria& c, const std::string& nombre, EntradaEnMemoria e) {
  c.nombres.anade(nombre, e);
}

// Names not found as written that a folder answers by going through its names, before it indexes
// them by their key.
constexpr int kBusquedasSinClaves = 8;

// Removes a name; what it was, when it was kept.
std::optional<EntradaEnMemoria> quita_nombre(CarpetaEnMemoria& c, const std::string& nombre) {
  return c.nombres.quita(nombre);
}

// A folder's entries as the disk lists them ("." and ".." left out), with the type that came with
// each name (d_type; asked with lstat when the file system leaves it out): `f(nombre, entrada)`.
// False when the folder cannot be opened or the listing is cut short.
template <class F>
bool lee_carpeta_disco(const fs::path& carpeta, F&& f) {
  DIR* d = ::opendir(carpeta.c_str());
  if (d == nullptr) return false;
  bool completa = true;
  for (;;) {
    errno = 0;
    const dirent* de = ::readdir(d);
    if (de == nullptr) {
      completa = errno == 0;
      break;
    }
    const char* n = de->d_name;
    if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
    unsigned char tipo = de->d_type;
    EntradaEnMemoria e;
    if (tipo == DT_UNKNOWN) {
      struct stat st;
      if (::fstatat(::dirfd(d), n, &st, AT_SYMLINK_NOFOLLOW) == 0)
        tipo = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR
                                            : S_ISREG(st.st_mode) ? DT_REG
                                                                  : DT_FIFO;
    }
    // The type that came with the name, without a stat (a link's target is asked when needed).
    switch (tipo) {
      case DT_LNK: e.enlace = true; break;
      case DT_DIR: e.tipo = fs::file_type::directory; break;
      case DT_REG: e.tipo = fs::file_type::regular; break;
      case DT_UNKNOWN: break;  // not told: asked when it matters
      default: e.tipo = fs::file_type::unknown;  // exists, neither a file nor a folder
    }
    f(std::string_view(n), e);
  }
  ::closedir(d);
  return completa;
}

// The kept names of a folder, listing it the first time it is asked for.
CarpetaEnMemoria& carpeta_en_memoria(const fs::path& carpeta) {
  auto [pos, nueva] = carpetas_en_memoria.try_emplace(carpeta.native());
  CarpetaEnMemoria& c = pos->second;
  if (!nueva) return c;
  espera_escrituras_host();
  ++estadisticas.listados;
  // The folder's size on the disk (its entries' bytes on the usual file systems) sizes the kept
  // names at once rather than by doubling: a folder of a hundred thousand files is kept without
  // copying them over and over.
  struct stat st;
  if (::stat(carpeta.c_str(), &st) == 0 && st.st_size > 0) {
    const auto bytes = std::min<std::size_t>(static_cast<std::size_t>(st.st_size), 64u << 20);
    c.nombres.reserva(bytes / 40, bytes);
  }
  const bool completa = lee_carpeta_disco(carpeta, [&](std::string_view nombre, EntradaEnMemoria e) {
    c.nombres.anade(nombre, e, /*nuevo=*/true);
  });
  if (!completa) {
    // Not listable, or a listing cut short, is not kept: the folder is asked as outside a scope.
    c.nombres.clear();
    return c;
  }
  c.listada = true;
  return c;
}

// What a kept name is, asking the disk once for a link.
fs::file_type tipo_de_entrada(EntradaEnMemoria& e, const fs::path& ruta) {
  if (e.tipo == fs::file_type::none) {
    std::error_code ec;
    e.tipo = fs::status(ruta, ec).type();
    if (e.tipo == fs::file_type::not_found) e.tipo = fs::file_type::none;  // a broken link
    if (e.tipo == fs::file_type::none) return fs::file_type::not_found;
  }
  return e.tipo;
}

// True when a host path is in that form already: no empty level but the root's, no "." or ".."
// level, no trailing "/" (what ruta_host gives).
bool ya_en_forma_normal(const std::string& s) {
  if (s.empty()) return false;
  if (s == "/") return true;
  std::size_t inicio = s[0] == '/' ? 1 : 0;
  for (;;) {
    const std::size_t fin = std::min(s.find('/', inicio), s.size());
    const std::size_t largo = fin - inicio;
    if (largo == 0) return false;  // "//", or a trailing "/"
    if (s[inicio] == '.' && (largo == 1 || (largo == 2 && s[inicio + 1] == '.'))) return false;
    if (fin == s.size()) return true;
    inicio = fin + 1;
  }
}

// A host path in the form the kept folders are keyed by (no "." or "..", no trailing "/").
fs::path forma_normal(const fs::path& host) {
  if (ya_en_forma_normal(host.native())) return host;
  fs::path p = host.lexically_normal();
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return p;
}

// The kept folder of a host path's parent, when it is kept and was listed.
CarpetaEnMemoria* carpeta_padre_en_memoria(const fs::path& p) {
  auto it = carpetas_en_memoria.find(p.parent_path().native());
  return it != carpetas_en_memoria.end() && it->second.listada ? &it->second : nullptr;
}

void nota_creacion(const fs::path& host, EntradaEnMemoria e, bool carpeta_nueva) {
  if (ambitos_abiertos == 0) return;
  const fs::path p = forma_normal(host);
  if (!p.has_filename()) return;
  if (CarpetaEnMemoria* c = carpeta_padre_en_memoria(p)) anade_nombre(*c, p.filename().string(), e);
  if (carpeta_nueva) {
    // A folder just made is empty: known without listing it.
    CarpetaEnMemoria& c = carpetas_en_memoria[p.native()];
    c = CarpetaEnMemoria{};
    c.listada = true;
  }
}

void nota_borrado(const fs::path& host) {
  if (ambitos_abiertos == 0) return;
  const fs::path p = forma_normal(host);
  if (!p.has_filename()) return;
  std::optional<EntradaEnMemoria> era;
  if (CarpetaEnMemoria* c = carpeta_padre_en_memoria(p)) era = quita_nombre(*c, p.filename().string());
  if (era && !era->enlace && era->tipo == fs::file_type::regular) return;
  // A folder removed takes its kept names, and those of its subfolders, with it.
  const std::string& raiz = p.native();
  for (auto it = carpetas_en_memoria.begin(); it != carpetas_en_memoria.end();) {
    const std::string& k = it->first;
    const bool debajo = k.size() > raiz.size() && k.compare(0, raiz.size(), raiz) == 0 &&
                        k[raiz.size()] == '/';
    if (k == raiz || debajo)
      it = carpetas_en_memoria.erase(it);
    else
      ++it;
  }
}

// True when the host path is a folder (the ".." of a resolution).
bool es_carpeta_host(const fs::path& host) { return tipo_host(host) == fs::file_type::directory; }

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
  espera_escrituras_host();
  ++estadisticas.listados;
  lee_carpeta_disco(carpeta, [&](std::string_view nombre, EntradaEnMemoria) {
    if (iguales_sin_mayusculas(nombre, nivel) && (!mejor || nombre < *mejor)) mejor = nombre;
  });
  return mejor;
}

// The same from the kept names of the folder; `previa` is the kept entry of the folder itself
// (null when not known), so that a level below a file is missing without asking.
std::optional<std::string> nombre_en_memoria(const fs::path& carpeta, const std::string& nivel,
                                             EntradaEnMemoria*& previa) {
  if (previa != nullptr && !previa->enlace && previa->tipo != fs::file_type::none &&
      previa->tipo != fs::file_type::directory) {
    previa = nullptr;
    return std::nullopt;
  }
  previa = nullptr;
  CarpetaEnMemoria& c = carpeta_en_memoria(carpeta);
  if (!c.listada) {
    // Not listable (no read permission, gone): only the exact name can be told, as outside.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(carpeta / nivel, ec))) return nivel;
    return std::nullopt;
  }
  if (auto* exacto = c.nombres.find(nivel)) {
    previa = &exacto->second;
    return nivel;
  }
  NombresEnMemoria::Par* mejor = nullptr;
  if (!c.nombres.con_claves() && c.busquedas_sin_claves < kBusquedasSinClaves) {
    // A few misses (a file about to be made) go through the names rather than index them all.
    ++c.busquedas_sin_claves;
    c.nombres.recorre([&](NombresEnMemoria::Par& p) {
      const std::string_view nombre = c.nombres.nombre(p);
      if (iguales_sin_mayusculas(nombre, nivel) &&
          (mejor == nullptr || nombre < c.nombres.nombre(*mejor)))
        mejor = &p;
    });
  } else {
    mejor = c.nombres.busca_sin_mayusculas(nivel);
  }
  if (mejor == nullptr) return std::nullopt;
  previa = &mejor->second;
  return std::string(c.nombres.nombre(*mejor));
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
  const bool en_memoria = ambitos_abiertos > 0;
  EntradaEnMemoria* previa = nullptr;  // the kept entry of `actual`, when known
  for (const auto& nivel : escritos) {
    if (nivel == ".") continue;
    if (nivel == "..") {
      if (actual.has_relative_path()) actual = actual.parent_path();
      // Going up from a missing level lands in a folder that may exist again.
      std::error_code ec;
      existe = en_memoria ? es_carpeta_host(actual) : fs::is_directory(actual, ec);
      previa = nullptr;
      continue;
    }
    if (existe) {
      std::optional<std::string> en_disco =
          en_memoria ? nombre_en_memoria(actual, nivel, previa) : nombre_en_disco(actual, nivel);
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
  return !ruta.empty() && tipo_host(ruta_host(ruta)) == fs::file_type::regular;
}

bool existe_carpeta(std::string_view ruta) {
  return !ruta.empty() && tipo_host(ruta_host(ruta)) == fs::file_type::directory;
}

namespace {

// Folders the suite could not make for lack of access (host paths in normal form): a file asked
// for below one of them is missing because access was denied, not because of a wrong path.
std::set<std::string> carpetas_denegadas;

bool acceso_denegado(const std::error_code& ec) {
  return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
         ec == std::errc::read_only_file_system;
}

}  // namespace

bool crea_carpeta(std::string_view ruta) {
  if (ruta.empty()) return false;
  const fs::path host = ruta_host(ruta);
  std::error_code ec;
  const bool creada = fs::create_directory(host, ec) && !ec;
  if (creada) nota_creacion(host, {fs::file_type::directory, false}, true);
  if (creada) {
    carpetas_denegadas.erase(forma_normal(host).native());
  } else if (acceso_denegado(ec)) {
    carpetas_denegadas.insert(forma_normal(host).native());
  }
  return creada;
}

int codigo_error_host(int numero_errno, const fs::path& host) {
  const fs::path carpeta = host.parent_path();
  const bool carpeta_existe = !host.empty() && tipo_host(carpeta) == fs::file_type::directory;
  if (numero_errno == ENOENT && !carpeta_existe && !host.empty()) {
    for (fs::path p = forma_normal(carpeta);; p = p.parent_path()) {
      if (carpetas_denegadas.count(p.native()) != 0) return 5;
      if (!p.has_relative_path()) break;
    }
  }
  return codigo_error_es(numero_errno, carpeta_existe);
}

std::string causa_error_es(int codigo) {
  switch (codigo) {
    case 2:
      return "no existe el fichero";
    case 3:
      return "no existe la carpeta";
    case 4:
      return "demasiados ficheros abiertos";
    case 5:
      return "acceso denegado";
    case 100:
      return "lectura más allá del final del fichero";
    case 101:
      return "no se pudo escribir en el disco: disco lleno o error de escritura";
    case 103:
      return "fichero no abierto";
    case 104:
      return "fichero no abierto para lectura";
    case 105:
      return "fichero no abierto para escritura";
    case 106:
      return "formato numérico no válido";
    default:
      return "error de entrada/salida";
  }
}

namespace {

// File contents kept while a scope is open, by their host path in the form the kept folders are
// keyed by.
int lecturas_abiertas = 0;
std::unordered_map<std::string, std::string> lecturas_en_memoria;
// The files open for writing, by the same key, with how many writers each has.
std::unordered_map<std::string, int> escrituras_abiertas;

// A file (or, with `con_debajo`, a folder and everything below it) written, made or removed: read
// it again.
void olvida_lecturas(const fs::path& host, bool con_debajo = true) {
  if (lecturas_abiertas == 0 || lecturas_en_memoria.empty()) return;
  const std::string raiz = forma_normal(host).native();
  if (!con_debajo) {
    lecturas_en_memoria.erase(raiz);
    return;
  }
  for (auto it = lecturas_en_memoria.begin(); it != lecturas_en_memoria.end();) {
    const std::string& k = it->first;
    const bool debajo = k.size() > raiz.size() && k.compare(0, raiz.size(), raiz) == 0 &&
                        k[raiz.size()] == '/';
    if (k == raiz || debajo)
      it = lecturas_en_memoria.erase(it);
    else
      ++it;
  }
}

}  // namespace

bool borra_fichero(std::string_view ruta) {
  if (ruta.empty()) return false;
  fs::path host = ruta_host(ruta);
  std::error_code ec;
  // A kept name tells whether it is a folder; any other is asked (it may have been made behind
  // the suite's back, and a folder is never removed here).
  const EntradaEnMemoria* conocida = nullptr;
  if (ambitos_abiertos > 0) {
    const fs::path p = forma_normal(host);
    if (CarpetaEnMemoria* c = carpeta_padre_en_memoria(p)) {
      auto it = c->nombres.find(p.filename().string());
      if (it != c->nombres.end() && (it->second.enlace || it->second.tipo != fs::file_type::none))
        conocida = &it->second;
    }
  }
  if (conocida != nullptr) {
    if (!conocida->enlace && conocida->tipo == fs::file_type::directory) return false;
  } else if (fs::is_directory(fs::symlink_status(host, ec))) {
    return false;
  }
  espera_escritura_de(host);
  const bool borrado = fs::remove(host, ec) && !ec;
  olvida_lecturas(host);
  if (!ec) nota_borrado(host);  // removed now, or not there at all
  return borrado;
}

AmbitoLecturasEnMemoria::AmbitoLecturasEnMemoria() { ++lecturas_abiertas; }

AmbitoLecturasEnMemoria::~AmbitoLecturasEnMemoria() {
  if (--lecturas_abiertas == 0) lecturas_en_memoria.clear();
}

const std::string* lectura_en_memoria(const fs::path& host) {
  if (lecturas_abiertas == 0) return nullptr;
  auto it = lecturas_en_memoria.find(forma_normal(host).native());
  return it != lecturas_en_memoria.end() ? &it->second : nullptr;
}

void guarda_lectura_en_memoria(const fs::path& host, const std::string& bytes) {
  if (lecturas_abiertas == 0) return;
  std::string clave = forma_normal(host).native();
  if (escrituras_abiertas.count(clave) > 0) return;  // still being written
  lecturas_en_memoria[std::move(clave)] = bytes;
}

void cierre_escritura_host(const fs::path& host) {
  auto it = escrituras_abiertas.find(forma_normal(host).native());
  if (it != escrituras_abiertas.end() && --it->second <= 0) escrituras_abiertas.erase(it);
  olvida_lecturas(host, /*con_debajo=*/false);
}

AmbitoRutasEnMemoria::AmbitoRutasEnMemoria() { ++ambitos_abiertos; }

AmbitoRutasEnMemoria::~AmbitoRutasEnMemoria() {
  if (--ambitos_abiertos == 0) carpetas_en_memoria.clear();
}

bool rutas_en_memoria() { return ambitos_abiertos > 0; }

fs::file_type tipo_host(const fs::path& host) {
  if (ambitos_abiertos > 0) {
    // The nearest kept folder above the path answers when it lists the next level down: the
    // parent tells the name itself; a folder higher up can only tell that a level is missing.
    const fs::path p = forma_normal(host);
    fs::path hijo = p;
    fs::path carpeta = p.parent_path();
    for (bool ultimo = true; p.has_filename() && carpeta != hijo; ultimo = false) {
      auto it = carpetas_en_memoria.find(carpeta.native());
      if (it != carpetas_en_memoria.end() && it->second.listada) {
        auto e = it->second.nombres.find(hijo.filename().string());
        if (e == it->second.nombres.end()) return fs::file_type::not_found;
        if (ultimo) return tipo_de_entrada(e->second, p);
        if (tipo_de_entrada(e->second, hijo) != fs::file_type::directory)
          return fs::file_type::not_found;
        break;
      }
      hijo = carpeta;
      carpeta = carpeta.parent_path();
    }
  }
  espera_escritura_de(host);
  std::error_code ec;
  return fs::status(host, ec).type();
}

std::FILE* abre_fichero_host(const fs::path& host, const char* modo) {
  espera_escritura_de(host);
  ++estadisticas.aperturas;
  if (std::strpbrk(modo, "wa+") != nullptr) olvida_lecturas(host, /*con_debajo=*/false);
  std::FILE* f = std::fopen(host.c_str(), modo);
  if (f != nullptr && std::strpbrk(modo, "wa+") != nullptr)
    ++escrituras_abiertas[forma_normal(host).native()];
  if (f != nullptr && ambitos_abiertos > 0) {
    // A writing mode has made the file, or opened one that was there.
    if (std::strpbrk(modo, "wa") != nullptr)
      nota_creacion(host, {fs::file_type::regular, false}, false);
  }
  return f;
}

void anota_creacion_host(const fs::path& host) {
  olvida_lecturas(host);
  nota_creacion(host, {}, false);
}

void anota_borrado_host(const fs::path& host) {
  olvida_lecturas(host);
  nota_borrado(host);
}

EstadisticasArchivos estadisticas_archivos() { return estadisticas; }

void reinicia_estadisticas_archivos() { estadisticas = {}; }

void cuenta_apertura_archivo() { ++estadisticas.aperturas; }

void cuenta_listado_carpeta() { ++estadisticas.listados; }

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
  if (tipo_host(host) != fs::file_type::directory) return r;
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
  espera_escrituras_host();
  ++estadisticas.listados;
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

// ---------------------------------------------------------------------------------------------
// Files written by threads of their own

namespace {

// One whole file or block handed over, numbered in the order handed over (from 1) among all of
// them and among those of its thread; given back as it was when it is not written.
struct EncargoEscritura {
  std::uint64_t orden = 0;
  std::uint64_t numero = 0;
  fs::path host;
  EscrituraPendiente escritura;
};

// Two threads create files in one folder about twice as fast as one; more do not help (the
// folder takes one creation at a time). A path always goes to the same thread, so that a file
// handed over twice ends as handed over last.
constexpr std::size_t kHilosSegundoPlano = 2;
// Above this many bytes waiting in a thread's queue, handing over waits for that thread.
constexpr std::size_t kBytesEnColaSegundoPlano = std::size_t{32} << 20;
// A sleeping thread is woken when its queue holds this many files or bytes (or when the step
// waits for it): waking it for every small file would cost the step more than the write.
constexpr std::size_t kArchivosParaDespertar = 64;
constexpr std::size_t kBytesParaDespertar = std::size_t{256} << 10;

struct HiloEscritura {
  std::condition_variable hay_trabajo;  // the thread waits for files or for its end
  // The thread's own: the files it appended to last, kept open for their next blocks (the most
  // recent last).
  std::vector<std::pair<fs::path, int>> anadidos;
  // The step's own: their names as the step hands the blocks over (an open is counted for a name
  // not among them).
  std::vector<fs::path> nombres_anadidos;
  std::deque<EncargoEscritura> cola;    // handed over, not yet taken by the thread
  std::size_t bytes_en_cola = 0;
  std::uint64_t ultimo = 0;             // the number of the last file handed to it
  // Every file of this thread up to this number is on the disk, or given back.
  std::atomic<std::uint64_t> hechos{0};
  bool esperando = false;  // asleep until woken
  std::thread hilo;
};

struct EscritorSegundoPlano {
  std::mutex m;
  std::condition_variable avance;  // the step waits for the threads
  HiloEscritura hilos[kHilosSegundoPlano];
  std::uint64_t orden = 0;  // of the last file handed over
  // A file could not be written: the threads give back what they hold, and take nothing more
  // until the step has taken what was given back.
  std::atomic<bool> detenido{false};
  std::vector<EncargoEscritura> fallidas;
  bool termina = false;
  std::atomic<bool> paso_espera{false};  // the step sleeps until a thread tells it
  // Batches written, for the step to free: its texts are freed by the thread that made them, so
  // that the threads never wait on its memory.
  std::vector<std::deque<EncargoEscritura>> escritos;
  // The step's own (no lock): for the key of each host path handed over, its thread and the
  // thread's number for it. Keys are hashes: two paths of one hash only make a question wait
  // a little longer.
  std::unordered_map<std::size_t, std::pair<std::size_t, std::uint64_t>> pendientes;
};

int ambitos_segundo_plano = 0;
std::unique_ptr<EscritorSegundoPlano> escritor_segundo_plano;

// Writes `texto` to `fd` in the files' code page, as TArchivoTexto converts it: false when it
// could not be written whole.
bool escribe_texto_fd(int fd, const std::string& texto) {
  if (texto.empty()) return true;
  const std::string bytes = utf8_a_cp1252(texto);
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    hecho += static_cast<std::size_t>(n);
  }
  return true;
}

// Creates `host` with `texto` as TArchivoTexto would: the same bytes, the same open flags and
// rights. False when it cannot be opened or written whole.
bool escribe_texto_host(const fs::path& host, const std::string& texto) {
  const int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool bien = escribe_texto_fd(fd, texto);
  return ::close(fd) == 0 && bien;
}

// Files a thread keeps open for their next blocks.
constexpr std::size_t kAnadidosAbiertos = 8;

// Moves `host` to the end of a list of the most recent names, kept to kAnadidosAbiertos: true
// when it was not there.
bool anota_anadido(std::vector<fs::path>& nombres, const fs::path& host) {
  const auto it = std::find(nombres.begin(), nombres.end(), host);
  const bool nuevo = it == nombres.end();
  if (!nuevo) nombres.erase(it);
  if (nombres.size() >= kAnadidosAbiertos) nombres.erase(nombres.begin());
  nombres.push_back(host);
  return nuevo;
}

// Appends `texto` to `host` as TArchivoTexto appends (Windows-1252, no file made), through the
// thread's open file when it has it open.
bool anade_texto_host(HiloEscritura& h, const fs::path& host, const std::string& texto) {
  auto& v = h.anadidos;
  int fd = -1;
  const auto it = std::find_if(v.begin(), v.end(), [&](const auto& a) { return a.first == host; });
  if (it != v.end()) {
    fd = it->second;
    v.erase(it);
    // Still the file of that name (not removed and made again since its last block).
    struct stat abierto, nombrado;
    if (::fstat(fd, &abierto) != 0 || ::stat(host.c_str(), &nombrado) != 0 ||
        abierto.st_dev != nombrado.st_dev || abierto.st_ino != nombrado.st_ino) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) fd = ::open(host.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  if (!escribe_texto_fd(fd, texto)) {
    ::close(fd);
    return false;
  }
  if (v.size() >= kAnadidosAbiertos) {
    ::close(v.front().second);
    v.erase(v.begin());
  }
  v.emplace_back(host, fd);
  return true;
}

// The key of a host path among the pending files.
std::size_t clave_pendiente(const fs::path& host) {
  const std::string& s = host.native();
  return std::hash<std::string>{}(ya_en_forma_normal(s) ? s : forma_normal(host).native());
}

// Tells a waiting step that a thread went on (under the lock, so that it cannot miss it).
void avisa_al_paso(EscritorSegundoPlano& e) {
  if (!e.paso_espera.load()) return;
  const std::lock_guard<std::mutex> cierre(e.m);
  e.avance.notify_all();
}

// Under the lock: thread `h` gives back the files of its batch from `desde`, and its queue.
void devuelve_archivos(EscritorSegundoPlano& e, HiloEscritura& h,
                       std::deque<EncargoEscritura>& lote,
                       std::deque<EncargoEscritura>::iterator desde) {
  for (auto it = desde; it != lote.end(); ++it)
    e.fallidas.push_back(std::move(*it));
  for (EncargoEscritura& resto : h.cola)
    e.fallidas.push_back(std::move(resto));
  h.cola.clear();
  h.bytes_en_cola = 0;
  h.hechos.store(h.ultimo);
  e.avance.notify_all();
}

// A thread: takes its whole queue at a time and writes it in order, until it is told to end and
// its queue is empty.
void escribe_en_segundo_plano(EscritorSegundoPlano& e, HiloEscritura& h) {
  std::deque<EncargoEscritura> lote;
  for (;;) {
    {
      std::unique_lock<std::mutex> cierre(e.m);
      h.esperando = true;
      h.hay_trabajo.wait(cierre, [&] { return e.termina || !h.cola.empty(); });
      h.esperando = false;
      if (h.cola.empty()) {
        for (const auto& a : h.anadidos) ::close(a.second);
        return;
      }
      lote.swap(h.cola);
      h.bytes_en_cola = 0;
      e.avance.notify_all();  // a step held back by the queue's size goes on
    }
    for (auto it = lote.begin(); it != lote.end(); ++it) {
      const bool escrito =
          !e.detenido.load() && (it->escritura.anade
                                     ? anade_texto_host(h, it->host, it->escritura.texto)
                                     : escribe_texto_host(it->host, it->escritura.texto));
      if (escrito) {
        h.hechos.store(it->numero);
        avisa_al_paso(e);
        continue;
      }
      // This file and every one after it go back to the step, in their order.
      const std::lock_guard<std::mutex> cierre(e.m);
      e.detenido.store(true);
      devuelve_archivos(e, h, lote, it);
      break;
    }
    {
      const std::lock_guard<std::mutex> cierre(e.m);
      e.escritos.push_back(std::move(lote));
    }
    lote = std::deque<EncargoEscritura>();
  }
}

// Waits until every file of thread `i` up to number `n` is done.
void espera_hasta(EscritorSegundoPlano& e, std::size_t i, std::uint64_t n) {
  HiloEscritura& h = e.hilos[i];
  if (h.hechos.load() >= n) return;
  std::unique_lock<std::mutex> cierre(e.m);
  if (h.esperando) h.hay_trabajo.notify_one();  // files left in its queue unannounced
  e.paso_espera.store(true);
  e.avance.wait(cierre, [&] { return h.hechos.load() >= n; });
  e.paso_espera.store(false);
}

// Waits until every file handed over is done.
void espera_todas(EscritorSegundoPlano& e) {
  for (std::size_t i = 0; i < kHilosSegundoPlano; ++i) {
    std::uint64_t ultimo = 0;
    {
      const std::lock_guard<std::mutex> cierre(e.m);
      ultimo = e.hilos[i].ultimo;
    }
    espera_hasta(e, i, ultimo);
  }
}

void espera_escritura_de(const fs::path& host) {
  EscritorSegundoPlano* e = escritor_segundo_plano.get();
  if (e == nullptr || e->pendientes.empty()) return;
  auto it = e->pendientes.find(clave_pendiente(host));
  if (it == e->pendientes.end()) return;
  espera_hasta(*e, it->second.first, it->second.second);
  e->pendientes.erase(it);
}


// The files given back, in the order they were handed over, taken from the threads, which go on
// taking files. Waits for the threads to have given back all they held.
std::vector<EncargoEscritura> toma_fallidas(EscritorSegundoPlano& e) {
  if (!e.detenido.load()) return {};
  // A thread that was writing when another failed gives back the rest at its next file.
  espera_todas(e);
  std::vector<EncargoEscritura> fallidas;
  {
    const std::lock_guard<std::mutex> cierre(e.m);
    fallidas = std::move(e.fallidas);
    e.fallidas.clear();
    e.detenido.store(false);
  }
  e.pendientes.clear();  // every file handed over is on the disk or given back here
  std::stable_sort(fallidas.begin(), fallidas.end(),
                   [](const EncargoEscritura& a, const EncargoEscritura& b) { return a.orden < b.orden; });
  for (const EncargoEscritura& f : fallidas) {
    if (f.escritura.anade) continue;
    // Noted as made when handed over; what the disk holds now counts.
    std::error_code ec;
    if (fs::exists(fs::status(f.host, ec)))
      nota_creacion(f.host, {fs::file_type::regular, false}, false);
    else
      nota_borrado(f.host);
  }
  return fallidas;
}

}  // namespace

AmbitoEscriturasEnSegundoPlano::AmbitoEscriturasEnSegundoPlano() {
  if (ambitos_segundo_plano++ > 0) return;
  escritor_segundo_plano = std::make_unique<EscritorSegundoPlano>();
  EscritorSegundoPlano& e = *escritor_segundo_plano;
  for (HiloEscritura& h : e.hilos) h.hilo = std::thread([&e, &h] { escribe_en_segundo_plano(e, h); });
}

AmbitoEscriturasEnSegundoPlano::~AmbitoEscriturasEnSegundoPlano() {
  if (--ambitos_segundo_plano > 0) return;
  EscritorSegundoPlano& e = *escritor_segundo_plano;
  {
    const std::lock_guard<std::mutex> cierre(e.m);
    e.termina = true;
  }
  for (HiloEscritura& h : e.hilos) h.hay_trabajo.notify_all();
  for (HiloEscritura& h : e.hilos) h.hilo.join();
  // Files given back that no step took: one more plain try each, the failure left pending as a
  // write error (a destructor cannot tell it otherwise).
  const std::vector<EncargoEscritura> fallidas = toma_fallidas(e);
  escritor_segundo_plano.reset();
  for (const EncargoEscritura& f : fallidas) {
    // A block is not written again: part of it may be there.
    if (f.escritura.anade || !escribe_texto_host(f.host, f.escritura.texto)) fija_error_es(101);
    if (!f.escritura.anade) anota_creacion_host(f.host);
  }
}

namespace {

// Hands a whole file or a block to add to one over to the thread of its path.
bool encarga_host(const fs::path& host, std::string nombre, std::string&& texto, bool anade) {
  EscritorSegundoPlano* e = escritor_segundo_plano.get();
  if (e == nullptr) return false;
  const std::size_t clave = clave_pendiente(host);
  const std::size_t i = clave % kHilosSegundoPlano;
  HiloEscritura& h = e->hilos[i];
  EncargoEscritura encargo{0, 0, host, {std::move(nombre), std::move(texto), anade}};
  bool despierta = false;
  std::vector<std::deque<EncargoEscritura>> escritos;  // freed here, out of the lock
  {
    std::unique_lock<std::mutex> cierre(e->m);
    escritos.swap(e->escritos);
    if (!e->detenido.load() && h.bytes_en_cola >= kBytesEnColaSegundoPlano) {
      e->paso_espera.store(true);
      e->avance.wait(cierre, [&] {
        return e->detenido.load() || h.bytes_en_cola < kBytesEnColaSegundoPlano;
      });
      e->paso_espera.store(false);
    }
    encargo.orden = ++e->orden;
    if (e->detenido.load()) {
      // Stopped at an earlier file: this one would not have been made either.
      e->fallidas.push_back(std::move(encargo));
      return true;
    }
    encargo.numero = ++h.ultimo;
    h.bytes_en_cola += encargo.escritura.texto.size();
    h.cola.push_back(std::move(encargo));
    e->pendientes[clave] = {i, h.ultimo};
    // A busy thread finds the file when it looks at its queue again.
    despierta = h.esperando && (h.cola.size() >= kArchivosParaDespertar ||
                                h.bytes_en_cola >= kBytesParaDespertar);
  }
  if (despierta) h.hay_trabajo.notify_one();
  // Written, for the layer: never read from a kept copy; made (counted, its name kept) or, for a
  // block, counted when its thread opens the file for it.
  olvida_lecturas(host, /*con_debajo=*/false);
  if (anade) {
    if (anota_anadido(h.nombres_anadidos, host)) ++estadisticas.aperturas;
    return true;
  }
  ++estadisticas.aperturas;
  nota_creacion(host, {fs::file_type::regular, false}, false);
  return true;
}

}  // namespace

bool encarga_texto_host(const fs::path& host, std::string nombre, std::string&& texto) {
  return encarga_host(host, std::move(nombre), std::move(texto), /*anade=*/false);
}

bool encarga_anadido_host(const fs::path& host, std::string nombre, std::string&& texto) {
  return encarga_host(host, std::move(nombre), std::move(texto), /*anade=*/true);
}

void espera_escrituras_host() {
  EscritorSegundoPlano* e = escritor_segundo_plano.get();
  if (e == nullptr || e->pendientes.empty()) return;
  espera_todas(*e);
  e->pendientes.clear();
}

std::vector<EscrituraPendiente> escrituras_host_fallidas() {
  EscritorSegundoPlano* e = escritor_segundo_plano.get();
  if (e == nullptr) return {};
  std::vector<EscrituraPendiente> r;
  for (EncargoEscritura& f : toma_fallidas(*e)) r.push_back(std::move(f.escritura));
  return r;
}
