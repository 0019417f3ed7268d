#pragma once
// Helpers of the section builders (the builders themselves are methods of TSeccion, declared with
// the class in section/seccion.hpp and defined in constructores_seccion.cpp).

#include "section/rutinas_seccion.hpp"

// Reverses the order of the points 1..n in place (point i swaps with point n + 1 - i).
void invierte_orden_puntos(int n, TPuntosParte& y, TPuntosParte& z);
