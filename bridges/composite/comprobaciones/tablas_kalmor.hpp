#pragma once
// Readers of the frame program's result tables, point by point, for the checks along the deck.
//
// Point block. From a table the caller has opened and positioned (past its head lines), the
// block of one point: for its start section ("der") a first row with the point number k, one
// value that is skipped and the six components N, Vy, Vz, Mx, My, Mz (t, m·t), then a second row
// with the six components only; the first row is the minimum, stored at row 2k of the side's
// envelope (EnvolventeDer / EnvolventeIzq, see puntos_calculo.hpp), the second the maximum, at row
// 2k − 1. Each row ends at its line end: what follows the values on a line is skipped.
//   Envelope tables (7 lines a bar): der MIN, der MAX, one line, izq MIN, izq MAX, two lines.
//   Thermal tables (6 lines a point): der MIN, der MAX, combination text, izq MIN, izq MAX,
//   combination text; the text (up to 80 characters) names the combination of the minimum ("Min")
//   and of the maximum ("Max").
// Point numbers outside 1 .. kMaxPuntosCalculo halt with a message naming the table.
//
// Numbers are read by the text-file object: a malformed number throws ErrorES 106, and so does a
// read from a table that could not be opened (103), ending the calculation in progress.

#include <string>

#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

inline constexpr int kMaxCombinacionesTermicas = 3;
inline constexpr int kCaracteresTextoCombinacion = 80;

// Thermal combinations of the frame program's list file of the case being checked: the
// identifier (" " + the first 4 characters of the line without blanks + " ") and factor of each
// combination line that holds the thermal hypothesis (A), and of the line that follows each of
// them (B). Filled by the list-file reader of the serviceability stresses; read here.
extern TablaFija<std::string, 1, kMaxCombinacionesTermicas> CombinacionesTermicasA;
extern TablaFija<std::string, 1, kMaxCombinacionesTermicas> CombinacionesTermicasB;
extern TablaFija<double, 1, kMaxCombinacionesTermicas> FactoresTermicosA;
extern TablaFija<double, 1, kMaxCombinacionesTermicas> FactoresTermicosB;
// The four tables above back to empty texts and zero factors (tests, a new job).
void reinicia_combinaciones_termicas();

// Both sides of one point from an envelope table: 7 lines.
void lee_bloque_envolvente_kalmor(TArchivoTexto& f);
// One side of one point: its two rows into EnvolventeDer (der = true) or EnvolventeIzq, then one
// line skipped after a "der" side and two after an "izq" side, so that a "der" call followed by
// an "izq" call reads what lee_bloque_envolvente_kalmor reads.
void lee_lado_envolvente_kalmor(TArchivoTexto& f, bool der);
// Both sides of one point from a thermal table: 6 lines; the rows into the envelopes and each
// combination text through separa_participacion_termica into ParticipacionTermicaDer /
// ParticipacionTermicaIzq of the point.
void lee_bloque_envolvente_termica(TArchivoTexto& f);

// The participation of the thermal action in the MIN row and in the MAX row named by one
// combination text. The first blank-separated field of the text is split at "Max": the minimum
// part runs from "Min" up to "Max", the maximum part from "Max" to the end of the field (the
// whole field when it has no "Max"). A part takes the first i = 1 .. 3 whose identifier
// CombinacionesTermicasA[i] it contains (factor FactoresTermicosA[i]), else whose
// CombinacionesTermicasB[i] it contains (factor FactoresTermicosB[i]). Identifiers are sought
// without their framing blanks, and an empty one never matches. No match: not taking part,
// factor 0.
void separa_participacion_termica(const std::string& texto, participacion_termica& minimo,
                                  participacion_termica& maximo);

// The vertical displacement (m, its magnitude) of node `nudo` in a displacement table: the file
// `f` (bound to its name, e.g. by abre_tabla_kalmor) is read from its start; 10 head lines are
// skipped, then rows of a node number, two values and the displacement. A table that cannot be
// opened throws ErrorES with its opening error. A table whose rows end without the node halts
// with the message "Nudo <n> no encontrado en el archivo <f>" (f in the host's form).
double lee_desplazamiento_nudo_kalmor(TArchivoTexto& f, int nudo);
