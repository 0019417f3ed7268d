/*
 * Pads integers for listings and reads data lines, emptying the outputs first so a closed file
 * yields no words.
 */
#include "vasmo/dovelas/utilidades_dovelas.hpp"

#include "common/texto.hpp"
#include "section/rutinas_seccion.hpp"

std::string entero_derecha(int valor, int ancho) {
  return alinea_derecha(std::to_string(valor), ancho);
}

void lee_linea_dovelas(TArchivoTexto& f, int& n, TCampos& campos) {
  campos = TCampos();
  n = 0;
  if (f.abierto()) lee_linea_sin_comentarios(f, n, campos);
}
