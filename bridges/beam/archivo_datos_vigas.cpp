#include "bridges/beam/archivo_datos_vigas.hpp"

#include <filesystem>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace bridges::beam {

bool abre_archivo_datos_proyecto(const std::string& archivo) {
  ArchivoDatos.clear();
  CarpetaProyecto.clear();
  if (const int codigo = codigo_lectura_archivo(archivo); codigo != 0) {
    muestra_error_ok(mensaje_apertura_archivo(codigo, archivo));
    return false;
  }
  ArchivoDatos = ruta_sistema(std::filesystem::absolute(archivo));
  std::string nombre;
  separa_ruta_archivo(ArchivoDatos, nombre, CarpetaProyecto);
  return true;
}

}  // namespace bridges::beam
