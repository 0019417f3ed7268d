#pragma once
// The linear solution of the plane frame for the loads of one calculation step: numbering test,
// transformation matrices, banded assembly, supports, elimination, back substitution, reactions,
// bar forces and the step's result lines (banda_vasmo, barras_paso_vasmo, lineas_paso_vasmo).
//
// Before the call the caller has read the model (nodes, bars, supports, sections), set
// TiempoActual and TiempoReferencia, put the step's loads in the load tables, set the imposed
// support movements (MovimientosApoyos) and created the result files with their heads. After it:
// DesplazamientosTotales holds the totals, AxilPaso/CortantePaso/MomentoPaso the forces of this
// step, NudosInactivos the nodes without stiffness, AnchoBanda the semi-band of the nodes' own
// numbering, and MovimientosApoyos is all zeros. A bar is active by esta_barra_activa_paso.
//
// Halts (Detencion, after the texts; the imposed movements are cleared and the rows freed):
// - numbering: the message "Aun renumerando, la diferencia no es admisible. Se abandona el
//   cálculo", then the status text "No es posible renumerar la estructura. Se abandona el
//   cálculo"; also when the nodes' own numbering is wider than the 61 blocks of the rows;
// - zero pivot (a mechanism): "Pivote nulo en el nudo <n>, dirección <u|v|giro>. Se abandona el
//   cálculo" in a message and in the status bar; no result lines are written for the step and
//   the totals are left as they were.

#include <string>

#include "common/salida_estado.hpp"
#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Numbering texts.
inline constexpr const char* kTextoRenumeracionNoAdmisible =
    "Aun renumerando, la diferencia no es admisible. Se abandona el cálculo";
inline constexpr const char* kTextoNoRenumerable =
    "No es posible renumerar la estructura. Se abandona el cálculo";

// The solution of one step (see above). acumula: read the block headed by cabecera_acum less
// its last character from nombre_acum + ".DES" and append the new one under cabecera_acum.
void resuelve_estructura_paso(SalidaEstado* barra_estado, bool acumula,
                              const std::string& nombre_acum, const std::string& cabecera_acum);

// Whether the frame can be numbered with a semi-band of at most 60 (breadth-first numberings
// from every start node, bounded by AnchoBanda). On failure shows the numbering message.
bool comprueba_numeracion_nudos();

// AnchoBanda from the nodes' own numbering: the largest |nudo1 - nudo2| over all bars of the
// table, 1 without bars.
void restablece_numeracion_nudos();

// Last numbering found by comprueba_numeracion_nudos: numero[k] is the new number of node k,
// inversa[m] the node numbered m, banda its semi-band (kept for inspection only).
struct numeracion_nudos {
  TablaFija<int, 1, kMaxNudosVasmo> numero;
  TablaFija<int, 1, kMaxNudosVasmo> inversa;
  int banda = 0;
};
extern numeracion_nudos NumeracionCandidata;
