// The vectors of one step of the plane frame.

#include "vasmo/engine/vectores_paso_vasmo.hpp"

// Node 2, for example, owns entries 4 to 6.
TablaFija<double, 1, kMaxEcuacionesVasmo> DesplazamientosPaso;
TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3> CargasPaso;
TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3> ReaccionesPaso;

// Each table is replaced by a newly constructed one, so no value of an earlier step stays behind
// in any entry.
void anula_vectores_paso() {
  DesplazamientosPaso = TablaFija<double, 1, kMaxEcuacionesVasmo>();
  CargasPaso = TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3>();
  ReaccionesPaso = TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3>();
}

bool es_nudo_inactivo(int n) { return NudosInactivos.count(n) != 0; }
