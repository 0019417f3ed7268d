/*
 * Decides where per-user files are read and written, using the user's folder when one is set and
 * the program folder otherwise. These functions return paths and open no file; only the one for
 * writing touches the disk, by making missing folders. CarpetaUsuario is shared state read at each
 * call, so changing it redirects later paths but not those already handed out.
 */
#include "common/archivos_usuario.hpp"

#include <cstdlib>
#include <filesystem>

#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

std::string CarpetaUsuario;

namespace {

// The suite's folder inside the user's configuration folder.
constexpr const char* kCarpetaSuite = "golt";

// A folder without its trailing "\" (the program folder may carry one).
std::string sin_barra_final(std::string carpeta) {
  while (carpeta.size() > 1 && carpeta.back() == '\\') carpeta.pop_back();
  // The size test keeps a lone "\" from becoming an empty path.
  return carpeta;
}

std::string en_carpeta_usuario(const std::string& carpeta, const std::string& nombre) {
  return carpeta + "\\" + nombre;
}

}  // namespace

std::string carpeta_usuario_entorno() {
  namespace fs = std::filesystem;
  // The desktop's convention: a relative $XDG_CONFIG_HOME is not to be used.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME");
      xdg != nullptr && fs::path(xdg).is_absolute())
    return ruta_sistema((fs::path(xdg) / kCarpetaSuite).lexically_normal());
  // Also reached when XDG_CONFIG_HOME is set but relative.
  if (const char* casa = std::getenv("HOME"); casa != nullptr && fs::path(casa).is_absolute())
    return ruta_sistema((fs::path(casa) / ".config" / kCarpetaSuite).lexically_normal());
  return {};
}

std::string carpeta_archivos_usuario() {
  return sin_barra_final(CarpetaUsuario.empty() ? CarpetaPrograma : CarpetaUsuario);
}

std::string archivo_usuario_lectura(const std::string& nombre) {
  const std::string propio = en_carpeta_usuario(carpeta_archivos_usuario(), nombre);
  // Without a user's folder, propio already lies in the program folder, so there is no second
  // place to try.
  if (CarpetaUsuario.empty() || existe_fichero(propio)) return propio;
  const std::string del_programa = en_carpeta_usuario(sin_barra_final(CarpetaPrograma), nombre);
  return existe_fichero(del_programa) ? del_programa : propio;
}

std::string archivo_usuario_escritura(const std::string& nombre) {
  const std::string ruta = en_carpeta_usuario(carpeta_archivos_usuario(), nombre);
  std::string archivo;
  std::string carpeta;
  // The folder is taken from the full path because nombre may hold folders itself:
  // "Pandeo\P-1.sec.MN-fi20" needs Pandeo made too.
  separa_ruta_archivo(ruta, archivo, carpeta);
  carpeta = sin_barra_final(carpeta);
  if (!existe_carpeta(carpeta)) crea_ruta_carpetas(carpeta);
  return ruta;
}
