#pragma once
// Readers of the piers, the pier section types and the construction process of the segmental
// bridge. Each opens the job's data file (ArchivoVmr), finds its block and reads it line by line,
// skipping comment lines; a malformed required number shows its message and ends the command.

#include "vasmo/dovelas/registros_dovelas.hpp"

// [PILAS PTE DOVELAS M]: one line per pier 1..num_pilas (height, base and top section types,
// typology D/S, number of lifts). An unknown typology only warns.
void lee_pilas_pte_dovelas(int num_pilas, TablaPilasDovelas& pilas);

// [SECCIONES TIPO PILAS M]: the number of types, then five lines per type. The tapers (third and
// fourth values of the outer and void lines) are optional and 0 when absent or unreadable.
void lee_secciones_tipo_pilas(int& num_secciones, TablaSeccionesPilaDovelas& secciones);

// [PROCESO CONSTRUCTIVO DIAS]: the casting times of every deck bar (dovelas[k].tiempo) and of every
// pier lift (pilas[p].tiempos); the loading intervals of the two falsework zones (0 unless the
// zone's interval between segments is 0 and a third value is given).
void lee_proceso_constructivo_dovelas(const definicion_dovelas& definicion,
                                      TablaPilasDovelas& pilas, TablaDovelas& dovelas,
                                      double& carga_cimbra_1, double& carga_cimbra_2);
