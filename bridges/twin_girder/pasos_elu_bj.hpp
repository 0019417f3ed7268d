#pragma once
// The three girder steps of the twin-girder ULS post-processor, run in this order by the ULS
// window: bending (".FLX"), shear (".COR", ".COR.DPL") and moment-shear interaction (".ITR",
// which reads back the two listings before it). Each reads the job itself (ArchivoDatos,
// BaseObra, CarpetaKalmor, NombreObra), shows its title in `barra_paso` ("Ejecutando posproceso
// ELU Flexión", "... ELU Cortante", "... ELU Interacción M-V", then "Posproceso acabado") and
// its sub-task in `barra_accion` (cleared to " " at the end); null sinks: the principal one.
//
// Per span k (1 .. vanos): length L_k = chainage of station k·D + 1 - chainage of station
// (k - 1)·D + 1 (setting-out record, value 3, m); stiffener spacing a_k = L_k / (n_k + 1) with
// n_k the vertical stiffeners of the span, read from "[DIAFRAGMA INTERMEDIO BJ mm]": after the
// header the type line, a line whose field 1 is the number of profiles p, p profile lines and
// the line of diaphragms per span are skipped; field k of the next line is n_k. Arrays are
// indexed from 1 (44 entries).

#include <string>

#include "common/tabla.hpp"

class SalidaEstado;
class SalidaProgreso;

constexpr int kMaxVanosEluBJ = 44;
using TablaVanosEluBJ = TablaFija<double, 1, kMaxVanosEluBJ>;

// Span lengths (m) from the setting-out points of the job.
void calcula_longitudes_vanos_bj(int vanos, int divisiones, TablaVanosEluBJ& longitudes);
// Stiffener spacing per span (m) from the lengths and the diaphragm block of ArchivoDatos. A
// malformed count halts with "Error en lectura de número de perfiles del diafragma en
// [DIAFRAGMA INTERMEDIO BJ mm]" or "Error en lectura de número de rigidizadores verticales en
// [DIAFRAGMA INTERMEDIO BJ mm]"; a missing block halts (header search).
void calcula_separacion_rigidizadores_bj(int vanos, const TablaVanosEluBJ& longitudes,
                                         TablaVanosEluBJ& separaciones);

// Bending: the stage moments (momentos_metal_bj.hpp) with the bottom-slab moments read back from
// ".INF" by bar, the bar being field 1 of its line (0 without bottom slab or without a line;
// ".INF" is not opened without bottom slab), the ultimate moments and ".FLX". The
// engine's result block goes to `memo` (the main window's log; nowhere when null), whose lines 0
// to 200 are blanked at the end.
void posproceso_flexion_elu_bj(SalidaEstado* barra_paso = nullptr,
                               SalidaEstado* barra_accion = nullptr,
                               SalidaProgreso* memo = nullptr);
void posproceso_cortante_elu_bj(SalidaEstado* barra_paso = nullptr,
                                SalidaEstado* barra_accion = nullptr);
// Interaction: needs ".FLX" and ".COR" of the two steps before it (read back in t, m·t).
void posproceso_interaccion_elu_bj(SalidaEstado* barra_paso = nullptr,
                                   SalidaEstado* barra_accion = nullptr);
