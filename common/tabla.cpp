/*
 * Throws the out-of-range error shared by the table templates.
 */
#include "common/tabla.hpp"

// An empty Arreglo reports its limits as 0..-1.
void lanza_fuera_de_rango(long long indice, long long minimo, long long maximo) {
  throw ErrorRango("Índice " + std::to_string(indice) + " fuera de los límites " +
                   std::to_string(minimo) + ".." + std::to_string(maximo));
}
