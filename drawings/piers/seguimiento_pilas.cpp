/*
 * Passes the geometry program's step lines to the menu memo and, in debug mode, to a file that is
 * opened and closed again for each line.
 */
#include "drawings/piers/seguimiento_pilas.hpp"

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/proceso.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

std::string ruta_seguimiento_pilas() { return ruta_archivo_pilas("Error.err"); }

void crea_seguimiento_obra() {
  if (!depuracion_pedida()) return;
  const std::string ruta = ruta_seguimiento_pilas();
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.crea()) throw ErrorES(resultado_es(), ruta);
  f.escribe_linea("Seguimiento de la Obra : " + ArchivoDatos);
  f.escribe_linea();
  f.cierra();
}

void escribe_seguimiento(const std::string& texto) {
  if (!es_geometria_pilas()) return;
  escribe_mensaje_menu(texto);
  if (!depuracion_pedida()) return;
  const std::string ruta = ruta_seguimiento_pilas();
  TArchivoTexto f;
  f.asigna(ruta);
  // The existence test picks the open mode: appending keeps the lines already there, while
  // creating covers a step logged before crea_seguimiento_obra has made the file.
  if (!(existe_fichero(ruta) ? f.abre_anadir() : f.crea())) throw ErrorES(resultado_es(), ruta);
  f.escribe_linea(texto);
  f.escribe_linea();
  f.cierra();
}
