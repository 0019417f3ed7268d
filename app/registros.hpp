#pragma once
// The registered program libraries and the start's own table.

#include <span>

#include "ventanas_comunes/registro_programas.hpp"

namespace app {

// Every library that registers (REGISTRA in its folder's CMakeLists), in the order the build
// lists them, then the start's own table. Written by the build (bibliotecas_registradas.cpp).
std::span<const registro::RegistroBiblioteca* const> bibliotecas_registradas();

// The start's own table: the rows of the classes no library builds yet.
const registro::RegistroBiblioteca& registro_app();

}  // namespace app
