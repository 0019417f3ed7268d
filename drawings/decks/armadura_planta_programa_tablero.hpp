#pragma once
// The deck reinforcement plan program: the drawing-suite menu's "Armadura del Tablero en planta"
// group calls crea_cdl_armadura_planta_tablero with an option code, and the run writes the CDL
// scripts of the top slab's reinforcement in plan, each drawn over the deck plan:
//
//   21 every part, in this order:
//      "LSU" the top face: the face bars, the typology letters and, on a slab deck, the
//            transverse stirrup rows (and the diaphragm rows when the deck is square)
//      "LIN" the bottom face, drawn the same way
//      "RES" the skewed diaphragms on the top face     } only on a skewed slab deck
//      "REI" the skewed diaphragms on the bottom face  }
//   22 only LSU, 23 only LIN, 24 only RES, 25 only REI; any other code writes no script.
//
// Each script is "<BaseObra><part>.CDL", starting with the VIEW line and ending with
// "REM FINAL.PLANTA", "AUTO", "REDRAW". On a skewed deck LSU and LIN draw no diaphragm entry and
// RES and REI only the diaphragm entries. Every run first checks the reinforcement blocks of the
// data file (findings to the memo; the run goes on) and reads the reinforcement entries and
// typologies; whatever the option, it ends with the memo line " " and the box
// "Se ha conluido la creación de Archivos CDL , DUde4".

#include "drawings/decks/programas_tablero.hpp"

// The option codes of the menu's "Armadura del Tablero en planta" group.
inline constexpr int kCodigoArmaduraPlantaTodo = 21;
inline constexpr int kCodigoArmaduraPlantaSuperior = 22;
inline constexpr int kCodigoArmaduraPlantaInferior = 23;
inline constexpr int kCodigoArmaduraPlantaRiostraSuperior = 24;
inline constexpr int kCodigoArmaduraPlantaRiostraInferior = 25;

// The counts and table limits of one run of the program: the shared ones and those of the
// passive reinforcement.
struct LimitesZize4 : LimitesArmaduraProgramaTablero {};

// Every count at its largest value (43 spans, 30 divisions, 1291 sections, 2581 points, supports
// 5 x 10, 80 stretches, 50 groups of at most 50 voids, 10 pier types, 25 diaphragm entries,
// 20 typologies of 6 bar lines, seat length 0, typology 0, not skewed) and the program name
// "ZIZE4".
void inicializa_limites_zize4(LimitesZize4& limites);

// The project's counts: the general data and those derived from them, the void counts and the two
// reinforcement entry counts (0 for a missing block) as every reinforcement program reads them
// (lee_cantidades_armadura_programa_tablero), the pier section types, the typology count, the
// skew and the bridge typology.
void lee_cantidades_zize4(LimitesZize4& limites);

// The run (see above).
void crea_cdl_armadura_planta_tablero(int opcion);

// Puts crea_cdl_armadura_planta_tablero into the drawing suite's table of drivers.
void instala_programa_armadura_planta_tablero();
