#pragma once
// The registered program libraries, the start's own table and the order of creation.

#include <span>
#include <string_view>

#include "ventanas_comunes/registro_programas.hpp"

namespace app {

// Every library that registers (REGISTRA in its folder's CMakeLists), in the order the build
// lists them, then the start's own table. Written by the build (bibliotecas_registradas.cpp).
std::span<const registro::RegistroBiblioteca* const> bibliotecas_registradas();

// The start's own table: the rows of the classes no library builds yet.
const registro::RegistroBiblioteca& registro_app();

// The fixed order of creation: the instance variables of the rows it places, in order, a class
// created twice named twice (orden_creacion.cpp).
std::span<const std::string_view> orden_creacion();

}  // namespace app
