// Fuzz target of the settings files: lookups of the sections and keys the file itself names and of
// absent ones, then a value written into the first section and key the file names (or new ones)
// and read back. The written value must be the one read; the rest is the reader's own behaviour.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ini.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

// Printable ASCII without the characters that make a line a section, a comment or a pair:
// names the writer can put on a line so that the reader finds them again.
bool nombre_sencillo(std::string_view s) {
  if (s.empty() || s.front() == ' ' || s.back() == ' ' || s.front() == ';') return false;
  for (char c : s)
    if (c < ' ' || c > '~' || c == '[' || c == ']' || c == '=') return false;
  return true;
}

// The section names ("[...]") and keys ("...=") of the raw lines, as candidates for lookups.
void nombres_del_archivo(std::string_view bytes, std::vector<std::string>& secciones,
                         std::vector<std::string>& claves) {
  std::size_t inicio = 0;
  while (inicio < bytes.size() && secciones.size() + claves.size() < 16) {
    std::size_t fin = bytes.find_first_of("\r\n", inicio);
    if (fin == std::string_view::npos) fin = bytes.size();
    std::string_view linea = bytes.substr(inicio, fin - inicio);
    const auto a = linea.find('[');
    const auto c = linea.find(']');
    if (a != std::string_view::npos && c != std::string_view::npos && c > a)
      secciones.push_back(recorta(linea.substr(a + 1, c - a - 1)));
    if (const auto igual = linea.find('='); igual != std::string_view::npos)
      claves.push_back(recorta(linea.substr(0, igual)));
    inicio = fin + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const std::string archivo = fuzz::escribe_entrada("A.INI", datos, n);
  const std::string_view bytes(reinterpret_cast<const char*>(datos), n);

  std::vector<std::string> secciones{"General", "no esta"};
  std::vector<std::string> claves{"Idioma", "no esta"};
  nombres_del_archivo(bytes, secciones, claves);
  for (const std::string& s : secciones)
    for (const std::string& c : claves) lee_valor_ini(archivo, s, c, "defecto");

  std::string seccion = "Nueva";
  for (const std::string& s : secciones)
    if (nombre_sencillo(s)) {
      seccion = s;
      break;
    }
  std::string clave = "Clave";
  for (const std::string& c : claves)
    if (nombre_sencillo(c)) {
      clave = c;
      break;
    }
  const std::string valor = "valor escrito";
  if (!escribe_valor_ini(archivo, seccion, clave, valor)) return 0;
  const std::string leido = lee_valor_ini(archivo, seccion, clave, "ninguno");
  if (leido != valor)
    fuzz::falla("escrito [" + seccion + "] " + clave + "=" + valor + ", se lee '" + leido + "'");
  return 0;
}
