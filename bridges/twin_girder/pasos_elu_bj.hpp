#pragma once
// The three girder steps of the twin-girder ULS post-processor, run in this order by the ULS
// window: bending (".FLX"), shear (".COR", ".COR.DPL") and moment-shear interaction (".ITR",
// which reads back the two listings before it). Each reads the job itself (ArchivoDatos,
// BaseObra, CarpetaKalmor, NombreObra), shows its title in `barra_paso` ("Ejecutando posproceso
// ELU Flexión", "... ELU Cortante", "... ELU Interacción M-V", then "Posproceso acabado") and
// its sub-task in `barra_accion` (cleared to " " at the end); null sinks: the principal one.
// The span lengths and stiffener spacings they share: vanos_elu_bj.hpp.

#include <string>

#include "bridges/twin_girder/vanos_elu_bj.hpp"

class SalidaEstado;
class SalidaProgreso;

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
