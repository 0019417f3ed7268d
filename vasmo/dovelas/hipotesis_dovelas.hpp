#pragma once
// Segment numbering and load hypotheses of the generated segmental model: every distinct casting
// time of the deck bars and every tensioning time of a cantilever family is one hypothesis; the
// hypotheses go to the **HIPOTESIS_DE_CARGA block of the generated data file and to one load file
// each (CarpetaVmr + "D-" + NombreVmr + i + ".HIP").

#include <string>

#include "common/tabla.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"

// Bars listed by clasifica_barras_cimbra (bar numbers or deck-bar indices).
using ListaBarrasCimbra = TablaFija<int, 1, kMaxBarrasVasmo>;

// Sets `numero` (segment within its half span, 1 at the pier; 0 on falsework) and `te` of the deck
// bars 1..num_barras.
void asigna_fases_dovelas(int num_dovelas, int barras_cimbra_1, int barras_cimbra_2,
                          TablaDovelas& dovelas, int num_barras);

// One hypothesis per distinct casting time (within 1e-5) holding the bars' numbers (nudo_inicial),
// sorted by time.
void agrupa_dovelas_por_tiempo(int num_barras, const TablaDovelas& dovelas, int& num_hipotesis,
                               TablaHipotesisDovelas& hipotesis);

// True when some hypothesis lies within 1e-5 of t; indice is then the last such one.
bool busca_hipotesis_tiempo(int num_hipotesis, const TablaHipotesisDovelas& hipotesis, int& indice,
                            double t);

// Ascending time (whole records exchanged).
void ordena_hipotesis(int num_hipotesis, TablaHipotesisDovelas& hipotesis);

// Puts every family into the first hypothesis at its tensioning time, or into a new one without
// bars. The _dovelas variant sorts afterwards.
void anade_tesados_hipotesis(int num_familias, const TablaFamiliasDovelas& familias,
                             int& num_hipotesis, TablaHipotesisDovelas& hipotesis);
void anade_tesados_hipotesis_dovelas(int num_familias, const TablaFamiliasDovelas& familias,
                                     int& num_hipotesis, TablaHipotesisDovelas& hipotesis);

// Appends the **HIPOTESIS_DE_CARGA block to the generated data file.
void escribe_hipotesis_carga_dovelas(const std::string& archivo_vmr, int num_hipotesis,
                                     const TablaHipotesisDovelas& hipotesis);

// Writes the load file of every hypothesis.
void escribe_hipotesis_dovelas(int num_hipotesis, const TablaHipotesisDovelas& hipotesis,
                               int num_barras, const TablaDovelas& dovelas, int barras_cimbra_1,
                               int barras_cimbra_2, double carga_cimbra_1, double carga_cimbra_2);

// k = the first deck bar whose nudo_inicial is b (0 when none).
void busca_dovela_barra(int b, int num_barras, const TablaDovelas& dovelas, int& k);

// Splits the bars of one hypothesis into those whose deck-bar index lies in k1..k2 or k3..k4
// (lista_barras, with their indices in lista_dovelas, num_dentro) and the others (num_fuera).
void clasifica_barras_cimbra(int k1, int k2, int k3, int k4, ListaBarrasCimbra& lista_barras,
                             ListaBarrasCimbra& lista_dovelas, int& num_fuera, int& num_dentro,
                             const hipotesis_dovelas& hipotesis, const TablaDovelas& dovelas,
                             int num_barras);
