/*
 * Collects the rows of one section of one element from consecutive phase tables into a single text
 * file. The output is created first; the phases are then walked from 1, each line passes through a
 * filter on its leading fields, and matches are appended with their phase at once, so nothing is
 * held in memory between tables. The output name comes from a public function, which lets a caller
 * locate the result.
 */
#include "tools/evolucion_plano_deformacion.hpp"

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "frame/nolineal/resultados_nl.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace tools {

namespace {

// Whether the line's first two fields are the element and the section.
bool es_de_la_seccion(const std::string& linea, int elemento, int seccion) {
  TCampos campos;
  int n = 0;
  separa_campos(linea, ' ', n, campos);
  // Fields count from 1 here, so both indices read below need at least two of them.
  if (n < 2) return false;
  int e = 0, s = 0;
  return convierte_entero(campos[1], e) && convierte_entero(campos[2], s) && e == elemento &&
         s == seccion;
}

}  // namespace

std::string nombre_evolucion_plano_deformacion(const std::string& base, int elemento, int seccion) {
  return base + "-Nudo-" + entero_a_texto(elemento) + "-Sec-" + entero_a_texto(seccion) +
         ".PlDefTot";
}

int genera_evolucion_plano_deformacion(const std::string& base, int elemento, int seccion) {
  TArchivoTexto salida;
  crea_archivo_vasmo(salida, nombre_evolucion_plano_deformacion(base, elemento, seccion));
  if (!salida.abierto()) return 0;  // shown by the creator
  int fase = 1;
  for (;; ++fase) {
    const std::string tabla = base + sufijo_fase_nl(fase, false) + ".PlDefTot";
    if (existe_archivo_vasmo(tabla) == 0) break;
    TArchivoTexto f;
    abre_lectura_vasmo(f, tabla);
    // The continue still advances fase, so a table that exists but does not open adds no rows yet
    // counts in the result.
    if (!f.abierto()) continue;  // shown by the opener
    while (!f.fin_archivo()) {
      const std::string linea = f.lee_linea();
      if (es_de_la_seccion(linea, elemento, seccion))
        salida.escribe_linea(linea + "    Fase: " + alinea_derecha(entero_a_texto(fase), 2));
    }
    f.cierra();
  }
  salida.cierra();
  // fase stops at the first missing table: with tables 1 to 3 present it ends at 4 and 3 is
  // returned.
  return fase - 1;
}

}  // namespace tools
