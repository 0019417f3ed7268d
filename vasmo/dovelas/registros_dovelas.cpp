/*
 * Derives the half-span length and the number of deck bars from the layout.
 */
#include "vasmo/dovelas/registros_dovelas.hpp"

double definicion_dovelas::semivano() const {
  double l = 0.0;
  for (int i = 1; i <= num_dovelas; ++i) l += long_dovela[i];
  return l;
}

int definicion_dovelas::num_barras_tablero() const {
  return 2 * num_pilas * num_dovelas + barras_cimbra_1 + barras_cimbra_2;
}
