#include "common/errores.hpp"

ErrorES::ErrorES(int codigo, const std::string& archivo)
    : ErrorPeticion("Error de E/S " + std::to_string(codigo) + " en el fichero " + archivo),
      codigo_(codigo),
      archivo_(archivo) {}
