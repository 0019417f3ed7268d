#pragma once
// The deck reinforcement drawing program: the drawing-suite menu's "Armadura del Tablero" group
// calls crea_cdl_armadura_tablero with an option code, and the run writes the CDL scripts of the
// deck's passive reinforcement drawings from the project's deck data file and its companion files:
//
//   21 every part, in this order:
//      "-A2" the deck elevation with the longitudinal passive bars by stretches, the symbols of
//            the transverse reinforcement, the diaphragm cages and the stirrup bands
//      "-B2" the cross-sections chosen under **CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR, each with its
//            zone bars, stirrups, longitudinal bar labels and title, wrapped in
//            "REM SECCIONES-<code>" ... "REM FINAL.SECCIONES-<code>"
//      "-D2" the materials table
//   22 only -A2, 23 only -B2, 25 only -D2; any other code writes no script.
//
// Each script is "<BaseObra><part>.CDL", opened just before its part is drawn (VIEW line) and
// closed after it ("AUTO", "REDRAW"). Every run first checks the reinforcement blocks of the data
// file (findings to the memo; the run goes on) and reads the reinforcement entries and
// typologies. In -B2 each section has its own place, diaphragm sections included: its outline's
// top left corner at x = 0, the first at y = 0 and each next one 20.8 below the middle of the top
// face of the one before it (so 20.8 apart on a level top face); its title 13.6 below that
// middle. With no section chosen the memo gets "No hay secciones a dibujar" and no -B2
// script is created; more than 20 chosen sections, or more reinforcement entries than their
// tables hold (80, 25), are refused with the red memo line naming the limit and end the run
// (the script being written is removed). Otherwise, whatever the option, the run ends with the
// memo line " " and the box "Se ha finalizado la creación de Archivos CDL, ZEze2".

#include <string>

#include "drawings/decks/programas_tablero.hpp"

// The option codes of the menu's "Armadura del Tablero" group.
inline constexpr int kCodigoArmaduraTableroTodo = 21;
inline constexpr int kCodigoArmaduraTableroAlzado = 22;
inline constexpr int kCodigoArmaduraTableroSecciones = 23;
inline constexpr int kCodigoArmaduraTableroMateriales = 25;

// The counts and table limits of one run of the program: the shared ones and those of the
// passive reinforcement.
struct LimitesZize2 : LimitesArmaduraProgramaTablero {
  int secciones_dibujo = 0;  // sections to draw
};

// Every count at its largest value (43 spans, 30 divisions, 1291 sections, 2581 points, supports
// 5 x 10, 80 stretches, 50 groups of at most 50 voids, 50 sections to draw, 25 diaphragm entries,
// 20 typologies of 6 bar lines, seat length 0, typology 0) and the program name "ZIZE2".
void inicializa_limites_zize2(LimitesZize2& limites);

// The count readers:
//   lee_cantidades_zize2 (every run): the general data and the counts derived from them, the void
//     counts, the two reinforcement entry counts (0 for a missing block), as every reinforcement
//     program reads them (lee_cantidades_armadura_programa_tablero); the skew of the deck.
//   lee_cantidades_secciones_zize2 (-B2): the general data and derived counts, the void counts and
//     the number of sections to draw (0 when the block is missing).
//   lee_cantidades_materiales_zize2 (-D2): the general data and derived counts.
void lee_cantidades_zize2(LimitesZize2& limites);
void lee_cantidades_secciones_zize2(LimitesZize2& limites);
void lee_cantidades_materiales_zize2(LimitesZize2& limites);

// The run (see above).
void crea_cdl_armadura_tablero(int opcion);

// Puts crea_cdl_armadura_tablero into the drawing suite's table of drivers.
void instala_programa_armadura_tablero();
