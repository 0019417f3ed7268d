#pragma once
// The deck bar schedule program: the drawing-suite menu's "Despiece del Tablero" group calls
// crea_despiece_tablero with an option code:
//
//   22 composite decks, 23 slab decks: the bar list of the whole deck ("despiece.txt"), grouped
//      by position ("despiagr.txt"), drawn into "<BaseObra>DES.CDL" as the bar schedule and, 5.0
//      below it, the measurement table; the measurement pass also writes "<BaseObra>.Med";
//   24 others: the bars given in the data file's "**DESPIECE" block, one script per element.
//
// Any other code draws nothing. Every run ends with the memo line "fin " and the box
// "Se ha concluido la creación del despiece CDL, VOvi7", but option 22 on a job without
// "<BaseObra>.re7" (the composite sections' outline points): that run ends at once, before
// anything is written, with the error box naming the file (host form) as its reason; so does
// option 24 on a data file without "**DESPIECE".

// The option codes of the menu's "Despiece del Tablero" group.
inline constexpr int kCodigoDespieceMixtas = 22;
inline constexpr int kCodigoDespieceLosas = 23;
inline constexpr int kCodigoDespieceOtros = 24;

// The run (see above).
void crea_despiece_tablero(int opcion);

// Puts crea_despiece_tablero into the drawing suite's table of drivers.
void instala_programa_despiece_tablero();
