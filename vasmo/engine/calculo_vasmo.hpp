#pragma once
// The step-by-step calculation run of a staged plane frame: it reads the job's model (TituloObra,
// with ArchivoVmr, CarpetaVmr and NombreVmr set as the analysis window's "Abrir" leaves them),
// writes the heads of the result files and walks the calculation times from the first load
// hypothesis to TiempoFinal, alternating load steps (a hypothesis applied at its time, prestress
// transfer, instantaneous response) and creep steps (creep, shrinkage, relaxation and temperature
// of the interval turned into imposed strains and solved).
//
// Two ways in, the same sequence:
// - calcula_vasmo_menu, the menu run: the Trost switch off, progress in the shared results
//   window's log, the status texts in its status bar, the thermal strains of the environment
//   history (IncDeformacionImpuesta, one line per section in CarpetaVmr + "Temperaturas.TMP") and,
//   at the end, <job>.des copied to <job>.des.corr;
// - calcula_vasmo_opcion, option 0 of the window: no temperatures and no copy; the memo is cleared
//   at every creep step and the "Tiempo: " line goes to the rich-text log.
// Both set FactorModulo to 10.0 (the scale of the analysis's own runs) before reading the model.
//
// Progress: line 2 (the third) of the log becomes "Tiempo: " + the end of each creep step, and
// "Cálculo terminado" is appended when the run ends. A stop in the reading (a data file without
// its structure file too), the model size or the engine (Detencion) ends the run without it, and
// so does a time step too small to change the time (a message, then Detencion).
//
// The last line of the status bar (and of the main window's, when the run writes in another one)
// says that the run finished and which files it wrote, or why it stopped; a run that stops
// removes the files it had written (archivos_calculo_vasmo.hpp).
//
// Sinks may be null (nothing shown); the status bar null is the main window's.

#include <string>

#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"

// Unloading and reloading cycle of a cracked analysis: the creep steps that start at these ages
// (days, exactly) solve the accumulated loads removed and applied again (files 996 and 997).
inline constexpr double kTiempoDescargaFisuracion1 = 42.0;
inline constexpr double kTiempoDescargaFisuracion2 = 187.0;
// The creep step before a load time ends this much earlier (days).
inline constexpr double kMargenAntesDeCarga = 0.01;

inline constexpr const char* kTextoCalculoTerminado = "Cálculo terminado";

// The menu run, on the shared results window: `memo` cleared at every creep step, `registro` its
// log (cleared and given three empty lines first), `barra` its status bar.
void calcula_vasmo_menu(SalidaProgreso* memo, SalidaProgreso* registro,
                        SalidaEstado* barra = salida_estado_principal());

// Option 0: `memo` the main window's memo (cleared at every creep step), `registro` its rich-text
// log.
void calcula_vasmo_opcion(SalidaProgreso* memo, SalidaProgreso* registro);

// "Tiempo: " + t in fixed notation, 5 significant digits and 2 decimals.
std::string texto_tiempo_progreso(double t);
