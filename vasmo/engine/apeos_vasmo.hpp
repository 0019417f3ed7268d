#pragma once
// Removal of a shore or stay: the accumulated axial force of the removed bar, read from the
// forces file <job>.ESF, is released into the structure as a pair of nodal loads.

#include <string>

// obra: the job path without extension (TituloObra); numero_barras: bars of the model; barra: the
// removed bar; num_cargas: the count of CargasNudo, updated. Nothing changes without
// obra + ".ESF".
void genera_hipotesis_quitar_apeo(const std::string& obra, int numero_barras, int barra,
                                  int& num_cargas);

// Adds the force N along the axis of `barra` to the nodal loads: node 1 receives -N (cos, sin) of
// AnguloBarra, node 2 +N (cos, sin); every matching entry changes, a node without one gets a new
// entry (node 1 first).
void anade_axil_barra_cargas_nudo(int barra, int& num_cargas, double N);
