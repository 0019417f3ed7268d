#include "common/errores.hpp"

#include "common/ruta.hpp"

ErrorES::ErrorES(int codigo, const std::string& archivo)
    : ErrorPeticion("Error de E/S " + std::to_string(codigo) + " en el fichero " +
                    ruta_pantalla(archivo)),
      codigo_(codigo),
      archivo_(archivo) {}
