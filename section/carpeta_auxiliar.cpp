/*
 * Builds the auxiliary folder's path by plain concatenation; only the second function touches the
 * disk.
 */
#include "section/carpeta_auxiliar.hpp"

#include "common/archivos.hpp"
#include "common/ruta.hpp"

std::string carpeta_auxiliar_proyecto(const std::string& carpeta_proyecto) {
  // No separator is added: "C:\P" would give "C:\PSECCIONES\AUXILIAR\".
  return carpeta_proyecto + "SECCIONES\\AUXILIAR\\";
}

std::string prepara_carpeta_auxiliar_proyecto(const std::string& carpeta_proyecto) {
  const std::string carpeta = carpeta_auxiliar_proyecto(carpeta_proyecto);
  if (!existe_carpeta(carpeta)) crea_ruta_carpetas(carpeta);
  return carpeta;
}
