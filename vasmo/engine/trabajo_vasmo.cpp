/*
 * Keeps the names of the current job, all derived from one data file path. fija_trabajo_vasmo cuts
 * the path into the globals, and linea_archivo_listado later strips ArchivoDatosListados again to
 * see whether it belongs to the job being listed.
 */
#include "vasmo/engine/trabajo_vasmo.hpp"

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

std::string ArchivoDatosListados;

namespace {

// A file name without the extension of its last level (a point in a folder name is no extension).
std::string sin_extension(const std::string& archivo) {
  const std::size_t separador = archivo.find_last_of("\\/");
  const std::size_t inicio_nombre = separador == std::string::npos ? 0 : separador + 1;
  const std::size_t punto = archivo.rfind('.');
  // The last point counts if it lies within the file name: "a.b\puente" is returned whole.
  return punto == std::string::npos || punto < inicio_nombre ? archivo : archivo.substr(0, punto);
}

}  // namespace

std::string linea_archivo_listado(const std::string& obra) {
  const bool suyo = !ArchivoDatosListados.empty() && sin_extension(ArchivoDatosListados) == obra;
  return "Archivo: " + ruta_pantalla(suyo ? ArchivoDatosListados : obra + ".VMR");
}

void fija_trabajo_vasmo(const std::string& archivo) {
  const std::size_t separador = archivo.find_last_of("\\/");
  const std::size_t inicio_nombre = separador == std::string::npos ? 0 : separador + 1;
  const std::string nombre = archivo.substr(inicio_nombre);

  ArchivoVmr = archivo;
  ArchivoDatosListados = archivo;
  // Two different points are used: "a.b\puente.v2.vmr" gives TituloObra "a.b\puente.v2", cut at
  // the last, and NombreVmr "puente", cut at the first.
  const std::size_t ultimo_punto = nombre.rfind('.');
  TituloObra =
      ultimo_punto == std::string::npos ? archivo : archivo.substr(0, inicio_nombre + ultimo_punto);
  CarpetaVmr = archivo.substr(0, inicio_nombre);
  NombreVmr = nombre.substr(0, nombre.find('.'));
}
