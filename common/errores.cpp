/*
 * Builds the I/O error texts, for the exception and for a run's closing line, around one shared
 * rendering of code and cause.
 */
#include "common/errores.hpp"

#include "common/ruta.hpp"

std::string codigo_con_causa_es(int codigo) {
  return std::to_string(codigo) + " (" + causa_error_es(codigo) + ")";
}

// Only the message takes the screen form of the path; archivo_ keeps the one received, so
// motivo_error_es converts it again.
ErrorES::ErrorES(int codigo, const std::string& archivo)
    : ErrorPeticion("Error de E/S " + codigo_con_causa_es(codigo) + " en el fichero " +
                    ruta_pantalla(archivo)),
      codigo_(codigo),
      archivo_(archivo) {}

std::string motivo_error_es(const ErrorES& e) {
  return "error de E/S " + codigo_con_causa_es(e.codigo()) + " en el fichero " +
         ruta_pantalla(e.archivo());
}
