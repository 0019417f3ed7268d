#pragma once
// The construction process of a composite deck (**PROCESO_CONSTRUCTIVO of the job's data file):
// when every deck bar is erected in steel and when its bottom slab and its deck slab are cast.
// Reading it writes the two time-dependent models of the deck (modelos_vasmo_tablero.hpp).
//
// Block layout, line by line:
//   the number of steel phases S;
//   per steel phase: a line with the number c of blocks, then one line with c pairs "first last"
//     of deck bar numbers;
//   the number of bottom-slab phases B; per phase a line with its casting date (days), a line
//     with c, a line with the c pairs;
//   the number of deck-slab phases T and, per phase, the same three lines.
// Every block holds an even number of bars (last - first + 1 even; a pair "5 4" holds none):
// a Vasmo bar is two deck bars.
//
// Deck bars are numbered 1 .. NumeroVanos × DivisionesVano along the deck; per-bar tables are
// indexed by that number, per-phase tables by the phase (1-based). 10000 stands for "never" (a bar
// no phase names). NumeroFasesMetalicas (S) lives with the deck model (modelo_tablero.hpp).

#include <utility>
#include <vector>

#include "common/salida_estado.hpp"
#include "common/tabla.hpp"

inline constexpr int kMaxBarrasProceso = 1290;  // 43 spans × 30 divisions
inline constexpr int kMaxFasesProceso = 44;     // phases of one kind
inline constexpr double kSinFaseProceso = 10000.0;

// Per deck bar: 0.25·q − 0.02 for the steel phase q that erects it (its Vasmo activation time,
// just before the phase's hypothesis time 0.25·q), and the casting dates (days) of the bottom
// slab and of the deck slab over it.
extern TablaFija<double, 1, kMaxBarrasProceso> TiempoFaseMetalica;
extern TablaFija<double, 1, kMaxBarrasProceso> FechaLosaInferior;
extern TablaFija<double, 1, kMaxBarrasProceso> FechaLosaTablero;
// Per deck bar: the bottom-slab and the deck-slab phase that casts it (0: none). Phases that share
// a date share one hypothesis of the models (modelos_vasmo_tablero.hpp).
extern TablaFija<int, 1, kMaxBarrasProceso> FaseLosaInferiorBarra;
extern TablaFija<int, 1, kMaxBarrasProceso> FaseTableroBarra;
// Per phase: the casting date (days) of each bottom-slab and deck-slab phase.
extern TablaFija<double, 1, kMaxFasesProceso> FechasFaseLosaInferior;
extern TablaFija<double, 1, kMaxFasesProceso> FechasFaseTablero;
extern int NumeroFasesLosaInferior;  // B
extern int NumeroFasesTablero;       // T

// Reads **PROCESO_CONSTRUCTIVO of ArchivoDatos ("Lectura de proceso constructivo... " to `estado`,
// which may be nullptr) into the globals above and NumeroFasesMetalicas, after setting every
// per-bar time and date to 10000 and every per-bar slab phase to 0. A bar listed again in a later
// phase of the same kind takes that phase. An odd block halts with "Error de entrada: nº impar de
// barras en bloque". A steel-bar count other than the deck's and a deck bar erected in no steel
// phase are reported (muestra_mensaje) and the reading goes on. After the block, for each model
// (uncracked, then cracked): the structure file, the steel, slab and dead-load hypotheses and the
// data file.
void lee_proceso_constructivo_zevu(SalidaEstado* estado);

// Empties the globals above (times and dates 10000, slab phases and counts 0); the deck model's
// reset (reinicia_modelo_tablero) calls it, so a job never keeps the phases of the one before.
void reinicia_proceso_constructivo();

// Reports the first deck bar 1 .. NumeroVanos × DivisionesVano missing from the first
// NumeroVanos × DivisionesVano entries of `lista` (the bars of the steel phases, in reading order):
// "**PROCESO CONSTRUCTIVO: La barra <k> no se activa en la fase metálica. Revisar datos".
void comprueba_barras_fase_metalica(const std::vector<int>& lista);

// One phase of **PROCESO_CONSTRUCTIVO as the data file writes it: its casting date (0 for a steel
// phase) and its blocks of deck bars, first and last.
struct fase_proceso_leida {
  double fecha = 0.0;
  std::vector<std::pair<int, int>> bloques;
};
struct proceso_constructivo_leido {
  std::vector<fase_proceso_leida> metalicas;
  std::vector<fase_proceso_leida> losa_inferior;
  std::vector<fase_proceso_leida> tablero;
};

// Reads **PROCESO_CONSTRUCTIVO of ArchivoDatos phase by phase, blocks as written (no bar is
// marked, no model file written, no block checked): the listings echo it.
proceso_constructivo_leido lee_fases_proceso_constructivo();
