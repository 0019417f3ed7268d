#pragma once
// The age-adjusted effective modulus (Trost) run of a job: the staged frame of <job>.VMR,
// <job>.MTA and <job><n>.hip (job = TituloObra) solved in three passes over the load hypotheses,
// one per delayed effect:
//   1. creep together with the instantaneous loads: each hypothesis k is loaded at t_k and then the
//      load of every hypothesis m = 1..k creeps over the interval that ends 0.01 day before the
//      next hypothesis time (the calculation time T after the last one): 1 + k solves;
//   2. shrinkage: one solve per interval;
//   3. relaxation of the prestress: one solve per family and interval, none without families.
// Every delayed solve is followed by a recovery: the section forces of that solve, read back from
// <job>.ESF by the pass title and the time block, give the instantaneous terms of the sections.
//
// The run has no messages of its own: the readers and the step solution stop it (Detencion,
// ErrorES) after theirs.

#include "common/salida_estado.hpp"
#include "vasmo/engine/esfuerzos_trost_vasmo.hpp"

// The whole run. Sets FactorModulo to 10 and ModoTrost on (as the analysis window's "Trost" item
// does) and writes its progress texts in panel 0 of the status bar, the last one saying that the
// run finished and which files it wrote, or why it stopped; a run that stops removes the files it
// had written (archivos_calculo_vasmo.hpp).
void ejecuta_calculo_trost(SalidaEstado* barra_estado);

// One solve at TiempoActual (resuelve_estructura_paso without accumulation).
void resuelve_estructura_trost(SalidaEstado* barra_estado);
