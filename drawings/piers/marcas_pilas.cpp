/*
 * Keeps bar mark numbers in two small text files, where a key line is followed by a line with the
 * number. One file is replaced whole and holds just the running last mark; the other grows by
 * appended pairs and is searched by key. No mark stays in memory between calls, so what one call
 * writes reaches the next through the file.
 */
#include "drawings/piers/marcas_pilas.hpp"

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/texto.hpp"
#include "drawings/piers/elementos_pilas.hpp"

namespace {

constexpr const char* kArchivoUltimoDespiece = "Ultdespi.txt";  // in the current folder
constexpr const char* kClaveUltimoDespiece = "**ULTIMO";
constexpr int kLargoLineaMarcas = 255;  // lines are read as short strings

std::string lee_linea_marcas(TArchivoTexto& f) {
  return copia(f.lee_linea(), 1, kLargoLineaMarcas);
}

}  // namespace

int lee_ultimo_despiece_pilas() {
  TArchivoTexto f;
  f.asigna(kArchivoUltimoDespiece);
  if (!f.abre_lectura()) {
    // The error code is taken before the warning, so that nothing done while showing it can
    // replace the code thrown afterwards.
    const int codigo = resultado_es();
    muestra_error_ok("Archivo NO encontrado :ultdespi.txt");
    throw ErrorES(codigo, kArchivoUltimoDespiece);
  }
  // A file without the key line: no mark used yet.
  int m = 0;
  while (!f.fin_archivo()) {
    if (lee_linea_marcas(f) == kClaveUltimoDespiece) {
      m = f.lee_entero();
      break;
    }
  }
  f.cierra();
  return m;
}

void escribe_ultimo_despiece_pilas(int m) {
  TArchivoTexto f;
  f.asigna(kArchivoUltimoDespiece);
  if (!f.crea()) throw ErrorES(resultado_es(), kArchivoUltimoDespiece);
  f.escribe_linea(kClaveUltimoDespiece);
  f.escribe_linea(std::to_string(m));
  f.cierra();
}

int busca_marca_registro_pilas(const std::string& clave) {
  TArchivoTexto f;
  if (!abre_archivo_nro_despiece(f)) return 0;
  int m = 0;
  while (!f.fin_archivo()) {
    if (lee_linea_marcas(f) == clave) {
      m = f.lee_entero();
      // Stopping here makes a key noted twice, say with 7 and then 9, still give 7.
      break;
    }
  }
  cierra_archivo_nro_despiece(f);
  return m;
}

void anota_marca_registro_pilas(const std::string& clave, int m) {
  TArchivoTexto f;
  anade_archivo_nro_despiece(f);
  f.escribe_linea(clave);
  f.escribe_linea(std::to_string(m));
  cierra_archivo_nro_despiece(f);
}
