#include "vasmo/engine/trabajo_vasmo.hpp"

#include "common/lstcondp.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

void fija_trabajo_vasmo(const std::string& archivo) {
  const std::size_t separador = archivo.find_last_of("\\/");
  const std::size_t inicio_nombre = separador == std::string::npos ? 0 : separador + 1;
  const std::string nombre = archivo.substr(inicio_nombre);

  ArchivoVmr = archivo;
  const std::size_t ultimo_punto = nombre.rfind('.');
  TituloObra =
      ultimo_punto == std::string::npos ? archivo : archivo.substr(0, inicio_nombre + ultimo_punto);
  CarpetaVmr = archivo.substr(0, inicio_nombre);
  NombreVmr = nombre.substr(0, nombre.find('.'));
}
