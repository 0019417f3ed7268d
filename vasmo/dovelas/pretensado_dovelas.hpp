#pragma once
// The cantilever tendons of the segmental model: the block [PRETENSADO VOLADIZO
// M MPa CM2] of the job's data file expanded into prestressing families, and
// the **PRETENSADO block of the generated data file.

#include <string>

#include "vasmo/dovelas/registros_dovelas.hpp"

// Reads [PRETENSADO VOLADIZO M MPa CM2] of ArchivoVmr and adds one family per
// segment of every description line and per T (line by line, then segment by
// segment, then T by T). N is the number of deck bars. Forces in t, areas in
// cm2.
void lee_pretensado_voladizo(const definicion_dovelas& definicion, int N,
                             const TablaDovelas& dovelas, const TablaBarrasTablero& tablero,
                             TablaFamiliasDovelas& familias, int& num_familias);

// The left bar of segment a of T t (the first bar whose numero is a and te is
// t) and its symmetric bar of the right half span, k_izquierda + 2a - 1.
// Returns false (k_izquierda = 0) when no bar matches.
bool busca_dovela_te(int a, int t, int N, const TablaDovelas& dovelas, int& k_izquierda,
                     int& k_derecha);

// Appends the **PRETENSADO block of the families to the generated data file
// `archivo`.
void escribe_pretensado_dovelas(const std::string& archivo, int num_familias,
                                const TablaFamiliasDovelas& familias);
