#include "common/errores.hpp"

#include "common/ruta.hpp"

ErrorES::ErrorES(int codigo, const std::string& archivo)
    : ErrorPeticion("Error de E/S " + std::to_string(codigo) + " en el fichero " +
                    ruta_pantalla(archivo)),
      codigo_(codigo),
      archivo_(archivo) {}

std::string motivo_error_es(const ErrorES& e) {
  return "error de E/S " + std::to_string(e.codigo()) + " en el fichero " +
         ruta_pantalla(e.archivo());
}
