/*
 * Checks the span and division counts of a deck and turns them into its number of setting-out
 * sections.
 */
#include "bridges/beam/losa_vigas.hpp"

#include <string>

#include "bridges/beam/lectores_vigas.hpp"

namespace bridges::beam {

namespace {

const std::string kBloqueDatosGeneralesLosa = "**DATOS_GENERALES";

}  // namespace

int secciones_tablero_vigas(int vanos, int divisiones, const std::string& archivo) {
  comprueba_cuenta_vigas("Número de vanos", vanos, 1, kMaxVanosTablero, kBloqueDatosGeneralesLosa,
                         archivo);
  // Spans must be checked first, since they divide here: 4 spans allow 1290 / 4 = 322 divisions.
  comprueba_cuenta_vigas("Número de divisiones por vano", divisiones, 1,
                         (kMaxSeccionesTablero - 1) / vanos, kBloqueDatosGeneralesLosa, archivo);
  return static_cast<int>(static_cast<long long>(vanos) * divisiones + 1);
}

}  // namespace bridges::beam
