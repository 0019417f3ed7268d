#pragma once
// Stresses of the construction process, phase by phase, at both end sections of every calculation
// point (puntos_calculo.hpp), from the results of the deck's uncracked time-dependent model
// (resultados_vasmo.hpp): the structural-steel stresses at the top and bottom fibre, the web shear
// stress of the model's shear force, their comparison stresses, and the concrete stresses of the
// slabs, with the marks of the sections that yield, crack or crush.
//
// Stations. The time-dependent model has one bar k for every two points and three stations per
// bar, 3k − 2, 3k − 1 and 3k. Point n odd (k = (n + 1)/2): "der" is station 3k − 2, "izq" 3k − 1;
// n even (k = n/2): "der" is 3k − 1, "izq" 3k (estacion_vasmo_punto).
//
// Web shear stress of a section: τ = 1000·V/(2·A) (kg/cm2), V the deck's shear force (t) and A
// AreaAlmas of the section (cm2, the webs of the half section); a section with A not above
// kAreaAlmasMinima has τ = 0. The serviceability stresses of the frame program's envelopes
// (tensiones_servicio.hpp) use the same τ for their forces.
//
// Limits (kg/cm2): fy = FyAcero; fck = FckHormigon; fct = 3·(fck/10)^(2/3), which equals the
// mean tensile strength 0.30·fck^(2/3) of EN 1992-1-1 (MPa) after the change of units.
//
// Files (<job> = CarpetaProyecto + NombreObra; Windows-1252, CR LF; (w, d) fixed notation with d
// decimals right-aligned in w characters):
//   <job>PC.RES      3 blanks and
//                      "Barra  Pos.    Sig_sup   Sig_inf   Tau    Sig_co_sup   Sig_co_inf",
//                    3 blanks and
//                      "               [Kg/cm2]  [Kg/cm2] [Kg/cm2]  [Kg/cm2]     [Kg/cm2]",
//                    3 blanks and 76 "-"; then per phase q the block
//                      "   FASE: " q (2) "  " name; ""
//                      per point n: n (6) "    ini" σsup (11, 2) σinf τ σco_sup σco_inf (10, 2)
//                                   n (6) "    fin" the same for the end section
//                                   ""
//   <job>R.F<q>      the listing header (module 10, margin 5, TituloProyecto), the construction-
//                    process head (escribe_cabecera_proceso_constructivo) with the phase name, then
//                    per section of every point erected by phase q:
//                      steel line     span (4) on the "der" side of the span's first point,
//                                     else 4 blanks; x (8, 2); "   "; "der"/"izq"; "     ";
//                                     σsup (11, 2); σinf, τ, σco_sup, σco_inf (10, 2); the steel
//                                     mark
//                      concrete line  24 blanks; once the slabs exist, the top and bottom stress of
//                                     concrete parts 1, 2, 3 (10, 2 each) and the concrete mark
//                      ""
//                    x is the side's abscissa in its span (m).
//   <job>R.F<q>.DPL  "[x,s_coSup,s_coInf,fsk,-fsk MPa]", then per listed section the running
//                    abscissa X (m) and σco_sup, σco_inf, fy, −fy in MPa (puntos_calculo.hpp). X
//                    starts at 0 and advances by L(v)/d over listed points only.
// Marks of a section: steel "           +" when |σco_sup| or |σco_inf| exceeds fy; concrete
// "    *" when the top-fibre stress of concrete part k (k = PartesHormigonVasmo of the station)
// exceeds fct, then one "!" per concrete part 1 .. 3 whose top or bottom stress is below −fck.
//
// Status texts go to `estado` as "Mensaje: <text>", log lines to `progreso`; either may be
// nullptr. A listing that cannot be created, or a failed write, throws ErrorES; a missing
// **PROCESO_CONSTRUCTIVO halts (cabecera); the time-dependent readers report their own failures.

#include <string>

#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "common/archivo_texto.hpp"
#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"
#include "common/tabla.hpp"

// A web area not above this (cm2) is no web: its section carries no shear stress.
inline constexpr double kAreaAlmasMinima = 0.001;

// Web shear stress of the time-dependent model at both sections of every point (kg/cm2).
extern TablaPuntos TensionTangencialVasmo;

// Whether each point's steel bar exists in a phase, by point 1 .. P.
using TActividadPuntos = TablaFija<bool, 1, kMaxPuntosCalculo>;

// TensionTangencialVasmo back to zero (tests, a new job).
void reinicia_tensiones_proceso();

// τ = 1000·cortante/(2·area) (cortante in t, area in cm2, τ in kg/cm2); 0 when area is not above
// kAreaAlmasMinima.
double tension_tangencial_almas(double cortante, double area);

// For every point and side: τ of CortanteVasmo at the side's station over AreaAlmas of the side,
// into TensionTangencialVasmo.
void calcula_tension_tangencial_vasmo();

// The phase loop: lines 0 .. 50 of `progreso` blanked; the concrete-part counts read
// (lee_partes_hormigon_vasmo); the materials of the data file read
// (lee_caracteristicas_materiales_posproceso into FyAcero, GammaAcero, ModuloAcero), so that the
// limits never depend on an earlier step having loaded a section; <job>PC.RES created with its
// head; status "Calculando tensiones del proceso constructivo..." and "Lectura de proceso
// constructivo... ", the steel phases of **PROCESO_CONSTRUCTIVO read (E of them). For q = 1 ..
// NumFasesPC: status "Fase nº<q> del proceso constr."; a phase beyond E has its slabs and keeps
// the points of every steel phase, an earlier one has the points erected by phases 1 .. q
// (pairs "first last"; a pair with last < first erects nothing); line q of `progreso` becomes
// "Fase: <q>  <name>"; at t = TiempoFase[q] the status texts and steps "Leyendo Cortante del
// Vasmo" (lee_cortantes_vasmo), "Cálculo Tensión Tangencial" (calcula_tension_tangencial_vasmo),
// "Lectura de tensión normal en el acero de VASMO" (lee_tensiones_acero_vasmo, uncracked),
// "Lectura de tensiones en el Hormigón de VASMO" (lee_tensiones_hormigon_vasmo), "Cálculo Tensión
// decomparación" (escribe_tensiones_fase_pc), "Generando Fichero deResultados"
// (escribe_listado_fase_pc).
void calcula_tensiones_proceso_constructivo(SalidaEstado* estado, SalidaProgreso* progreso);

// The block of phase q of <job>PC.RES into the open file `f`, every point whatever its
// activity; the comparison stresses of every section into `comparacion_inferior` and
// `comparacion_superior`.
void escribe_tensiones_fase_pc(TArchivoTexto& f, int q, const std::string& fase,
                               TablaPuntos& comparacion_inferior,
                               TablaPuntos& comparacion_superior);

// <job>R.F<q> and <job>R.F<q>.DPL of phase q for the points whose flag is set in `activas`;
// `losas` writes the concrete values; `partes` the concrete-part count of each station.
void escribe_listado_fase_pc(int q, const std::string& fase, const TActividadPuntos& activas,
                             bool losas,
                             const TablaFija<int, 1, kMaxEstacionesVasmoTablero>& partes,
                             const TablaPuntos& comparacion_inferior,
                             const TablaPuntos& comparacion_superior);
