#pragma once
// Wall-type stretches: a placed wall is divided into stretches, each designed as one wall type of
// constant height. The type height is the section height rounded up to the next multiple of 0.5 m,
// then moved in steps of the project's height increment; a new stretch opens wherever the height
// leaves the band of the current type or the terrain type changes. Also the length and the mean
// height of a stretch, from the wall's sections, for the quantities.
//
// The sections are read from the wall's files written by the placement: M.LM1 (M.EM1 when the
// foundation is stepped) and M.LM2, after their header's "." line. A missing file halts through the
// file helpers; a malformed number ends the run with the input/output error (ErrorES 106). The
// section's chainage is the upper one when the wall is set out from the upper axis (`sup` = 1), the
// lower one otherwise.

#include <string>

#include "common/tabla.hpp"
#include "geometry/ejes_planta.hpp"
#include "walls/datos_muros.hpp"
#include "walls/listados_muros.hpp"

namespace walls {

// The terrain type at `pk`: each pair (chainage, type) gives the terrain up to its chainage; the
// last pair's terrain also applies beyond it. `num_terrenos` >= 1.
int busca_terreno_pk(int num_terrenos, const TablaFija<double, 1, kMaxTerrenosMuro>& pk_terreno,
                     const TablaFija<std::int32_t, 1, kMaxTerrenosMuro>& tipo_terreno, double pk);

// The type height of a first section of height h: the next multiple of 0.5 m strictly above h.
double altura_tipo_inicial(double h);

// Divides wall n into stretches. Reads `muro.sup`, `muro.escalonado`, `muro.eje_superior.a` (a_s)
// and the wall's terrain list; the slope width of a section is d_sup - |a_s| - berma1. Sets
// `muro.pk_final` to the chainage of the wall's last section. A wall that needs more than
// kMaxTramosMuro stretches is refused: the message texto_exceso_tramos(n) is shown
// (muestra_error_ok), the first kMaxTramosMuro stretches stay in `tramos`, `muro.pk_final` is left
// unchanged and the result is false. The caller then stops that wall only (nothing more is written
// for it; files already written stay) and goes on with the next wall. True when the wall was
// divided.
bool define_tramos_muro(int n, DatosMuro& muro, double berma1, double incremento_altura,
                        int& num_tramos, TablaTramosMuro& tramos);

// The refusal's message.
std::string texto_exceso_tramos(int n);

// define_tramos_muro, then, when it succeeded, the wall's M.TRM (escribe_listado_trm). Same result.
bool prepara_tramos_muro(int n, DatosMuro& muro, double berma1, double incremento_altura,
                         const eje_planta& eje_sup, const eje_planta& eje_inf,
                         const std::string& DescripcionObra, int& num_tramos,
                         TablaTramosMuro& tramos);

// Length L = pk1 - pk0 and mean height Hm of the stretch [pk0, pk1] of wall n: the trapezoids
// between the sections from the one at pk0 (within 1e-5) to the one at pk1, divided by L; when L <=
// 0, the height of the last section read.
void calcula_altura_media_tramo(int n, int sup, bool escalonado, double pk0, double pk1, double& L,
                                double& Hm);

}  // namespace walls
