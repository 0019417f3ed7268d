/*
 * Opens a named section file from the project's "secciones" folder for reading; a failed open
 * becomes a warning box and false, so callers test the result first.
 */
#include "drawings/piers/secciones_poligonales_pilas.hpp"

#include <string>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

bool abre_archivo_sec(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(CarpetaProyecto + "\\secciones\\" + nombre + ".sec");
  if (f.abre_lectura()) return true;
  resultado_es();
  muestra_error_ok("Archivo NO encontrado :" + nombre + ".sec");
  return false;
}

void cierra_archivo_sec(TArchivoTexto& f) { f.cierra(); }
