#include "handbook/configuracion.hpp"

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace app {

namespace {

// The fields of the line after the exact header `cab` of `archivo`; false when the file cannot be
// opened (silently) or the header is missing.
bool campos_tras_cabecera(const std::string& archivo, const std::string& cab, TCampos& campos) {
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) {
    resultado_es();
    return false;
  }
  bool encontrado = false;
  cabecera_exacta(cab, f, encontrado);
  if (!encontrado) return false;
  int n = 0;
  separa_campos(f.lee_linea(), ' ', n, campos);  // missing fields read "x"
  return true;
}

}  // namespace

int entero_configuracion(const std::string& texto, int defecto) {
  int v = 0;
  return convierte_entero(recorta(texto), v) ? v : defecto;
}

void lee_configuracion_golt(int& idioma, int& familia, int& subentrada) {
  idioma = 0;
  familia = 0;
  subentrada = -1;
  const std::string archivo = CarpetaPrograma + "\\GOLT1.CFG";
  TCampos campos;
  if (campos_tras_cabecera(archivo, "[IDIOMA]", campos))
    idioma = entero_configuracion(campos[1], 0);
  if (campos_tras_cabecera(archivo, "[NORMA]", campos)) {
    familia = entero_configuracion(campos[1], 0);
    subentrada = entero_configuracion(campos[2], -1);
  }
}

}  // namespace app
