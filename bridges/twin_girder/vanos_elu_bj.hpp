#pragma once
// The per-span values the twin-girder ULS girder steps share (pasos_elu_bj.hpp).
//
// Per span k (1 .. vanos): length L_k = chainage of station k·D + 1 - chainage of station
// (k - 1)·D + 1 (setting-out record, value 3, m); stiffener spacing a_k = L_k / (n_k + 1) with
// n_k the vertical stiffeners of the span, read from "[DIAFRAGMA INTERMEDIO BJ mm]": after the
// header the type line, a line whose field 1 is the number of profiles p, p profile lines and
// the line of diaphragms per span are skipped; field k of the next line is n_k. Arrays are
// indexed from 1 (44 entries).

#include "common/tabla.hpp"

constexpr int kMaxVanosEluBJ = 44;
using TablaVanosEluBJ = TablaFija<double, 1, kMaxVanosEluBJ>;
// Vertical stiffeners of each span.
using RigidizadoresVanosEluBJ = TablaFija<int, 1, kMaxVanosEluBJ>;

// Span lengths (m) from the setting-out points of the job.
void calcula_longitudes_vanos_bj(int vanos, int divisiones, TablaVanosEluBJ& longitudes);
// Stiffener spacing per span (m) from the lengths and the diaphragm block of ArchivoDatos. A
// malformed count halts with "Error en lectura de número de perfiles del diafragma en
// [DIAFRAGMA INTERMEDIO BJ mm]" or "Error en lectura de número de rigidizadores verticales en
// [DIAFRAGMA INTERMEDIO BJ mm]"; a missing block halts (header search).
void calcula_separacion_rigidizadores_bj(int vanos, const TablaVanosEluBJ& longitudes,
                                         TablaVanosEluBJ& separaciones);
// The vertical stiffeners n_k of each span from the diaphragm block of ArchivoDatos (the halts
// as calcula_separacion_rigidizadores_bj), and a_k = L_k / (n_k + 1) from them.
void lee_rigidizadores_vanos_bj(int vanos, RigidizadoresVanosEluBJ& rigidizadores);
void separaciones_rigidizadores_bj(int vanos, const RigidizadoresVanosEluBJ& rigidizadores,
                                   const TablaVanosEluBJ& longitudes,
                                   TablaVanosEluBJ& separaciones);
