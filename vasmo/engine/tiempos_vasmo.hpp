#pragma once
// Time steps, run state and environment history of the step-by-step analysis.
//
// Times are in days. The hypothesis times T_k are the first reals of `Hipotesis`[k], k =
// 1..`NumHipotesis`, in increasing order. A run starts with `inicializa_calculo_vasmo` and calls
// `calcula_tiempos_discretizacion` until `TiempoActual` reaches `TiempoFinal`: the first call gives
// T_1; later calls take one logarithmic step from the reference time (the last hypothesis applied
// when `VuelveAEmpezar` is 1, else T_1), move a step that passes T_k or lands within 0.01 days of
// it onto T_k (k = `HipotesisSiguiente`), and never pass `TiempoFinal`.
//
// Only the logarithmic time model (`ModeloTiempo` 2) advances between hypotheses: a run with any
// other model is refused by `comprueba_modelo_tiempo` before its first step.
//
// The run state itself (ModeloTiempo, HipotesisSiguiente, DeformacionAcumulada …) lives in
// modelo_vasmo.hpp; the routines here read and change it.

#include <string>

#include "vasmo/engine/modelo_vasmo.hpp"

// Steps within this distance before a hypothesis time are moved onto it (days).
inline constexpr double kToleranciaTiempoCarga = 0.01;
// A time this close to a hypothesis time is a load time for the results (days).
inline constexpr double kToleranciaTiempoSalida = 1e-4;
// The most calculation times a model-4 run may count.
inline constexpr int kMaxTiemposCalculo = 400;

// Resets the run state: TiempoActual 0, NumPasos 0, accumulated strains cleared, the part histories
// of sections 1..NumSecciones cleared, HipotesisSiguiente 1, start switches on.
void inicializa_calculo_vasmo();

// Refuses, with a message and Detencion, a time model other than 2 and a first step or a number of
// steps per decade that is not above 0 (none of them would advance). Called at the first step.
void comprueba_modelo_tiempo();

// Sets TiempoActual to the next calculation time and EsTiempoDeCarga.
void calcula_tiempos_discretizacion();

// One logarithmic step of TiempoActual from the reference time tr.
void avanza_tiempo_logaritmico(double tr);

// Counts the calculation times of the whole run into n (model 4), then sets VuelveAEmpezar to 1. A
// count beyond kMaxTiemposCalculo is refused with a message and Detencion.
void genera_tiempos_logaritmicos(int& n);

// True when results are to be written at time t.
bool es_tiempo_de_salida(double t);

// Ambient temperature (degrees C) at t, interpolated in HistoriaAmbiental. A time at or before the
// first measurement takes the first measurement's temperature, one after the last the last's. 0
// without measurements.
double interpola_temperatura_ambiental(double t);

// Mean relative humidity (percent) of the **HISTORIA_AMBIENTAL block of ArchivoVmr, weighted by
// time (trapezoids). One measurement, or a history whose first and last times coincide, gives the
// first measurement's humidity. A missing file or block is reported by the Vasmo file helpers and
// leaves h at 0.
void calcula_humedad_media(double& h);

// Forgets what a run keeps in memory for itself (olvida_memoria_calculo) and deletes
// TituloObra + "AG." + n (n = 1..3 NumBarras), TituloObra + ".MRG" and, with con_est,
// TituloObra + ".EST", each shown in the status bar. The run no longer writes the first two (older
// versions did, and a run of theirs left unfinished may have left them).
void borra_archivos_auxiliares(bool con_est);

// Forgets what a run keeps in memory in place of files it wrote and read back: the creep states
// of the sections, the copy of the step's rows for the reactions, the copy of the restart file
// and the creep fits of the parts.
void olvida_memoria_calculo();
