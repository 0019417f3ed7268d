/*
 * Opens, names and reports the model file that the non-linear windows share through global
 * strings. abre_modelo_nl either fills them from one absolute path or empties the four that
 * describe the job and shows the reason; hay_modelo_nl later judges by the path string alone
 * whether a job is open.
 */
#include "frame/nolineal/trabajo_nl.hpp"

#include <filesystem>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace fs = std::filesystem;

namespace {

void sin_trabajo() {
  ArchivoModeloNL.clear();
  CarpetaModeloNL.clear();
  BaseModeloNL.clear();
  TituloObra.clear();
}

}  // namespace

bool abre_modelo_nl(const std::string& archivo) {
  if (const int codigo = codigo_lectura_archivo(archivo); codigo != 0) {
    sin_trabajo();
    muestra_mensaje(mensaje_modelo_nl(codigo, archivo));
    return false;
  }
  const fs::path ruta = fs::absolute(archivo);
  ArchivoModeloNL = ruta_sistema(ruta);
  std::string solo_nombre;
  separa_ruta_archivo(ArchivoModeloNL, solo_nombre, CarpetaModeloNL);
  // replace_extension changes the path it is called on, so it works on a copy of `ruta`: "Pórtico
  // 1.xmat" gives a base ending in "Pórtico 1".
  BaseModeloNL = ruta_sistema(fs::path(ruta).replace_extension());
  TituloObra = BaseModeloNL;
  // The engine's listings written for this job name the model file as the file read.
  ArchivoDatosListados = ArchivoModeloNL;
  return true;
}

std::string mensaje_modelo_nl(int codigo, const std::string& archivo) {
  return (codigo == 2 || codigo == 3 ? "No existe el archivo " : "No se puede leer el archivo ") +
         ruta_pantalla(archivo);
}

bool hay_modelo_nl() {
  if (!ArchivoModeloNL.empty()) return true;
  muestra_mensaje("No se ha abierto ningún modelo");
  return false;
}
