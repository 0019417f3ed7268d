#pragma once
// The deck geometry drawing program: the drawing-suite menu's "Geometría del Tablero" group calls
// crea_cdl_geometria_tablero with an option code, and the run writes the CDL scripts of the
// deck's geometry drawings from the project's deck data file and its companion files:
//
//   21 every part, in this order:
//      "-C3" the sections of the geometric definition, section A-A and the type section
//      "-D3" the materials table and general notes
//      "-B3" the setting-out table
//      "-F3" the plan ("REM PLANTA" ... "REM FINAL.PLANTA")
//      "-G3" the bearing details at the intermediate supports
//   22 only -B3, 23 only -C3, 24 only -D3, 25 only -F3, 26 only -G3; any other code writes no
//   script.
//
// Each script is "<BaseObra><part>.CDL", opened just before its part is drawn (VIEW line) and
// closed after it ("AUTO", "REDRAW"), so a run that stops keeps the scripts already closed. Every
// run sets its counts anew (inicializa_limites_zize3), each part reads the counts it needs just
// before it is drawn, and the run ends with the message box "Se han creado los archivos CDL,
// DEvo3" whatever the option. Missing blocks and I/O errors are reported in the menu memo by the
// readers, and the drawing goes on with the values read.

#include <string>

#include "drawings/decks/limites_geometria_tablero.hpp"
#include "drawings/decks/programas_tablero.hpp"

// The option codes of the menu's "Geometría del Tablero" group.
inline constexpr int kCodigoGeometriaTableroTodo = 21;
inline constexpr int kCodigoGeometriaTableroReplanteo = 22;
inline constexpr int kCodigoGeometriaTableroSecciones = 23;
inline constexpr int kCodigoGeometriaTableroMateriales = 24;
inline constexpr int kCodigoGeometriaTableroPlanta = 25;
inline constexpr int kCodigoGeometriaTableroDetalles = 26;

// Every count at its largest value (43 spans, 30 divisions, 1291 sections, 2581 points, supports
// 5 x 10, 50 geometry sections, 80 stretches, 50 groups of at most 50 voids, 10 pier types,
// seat length 0, typology 0), the program name "ZIZE3" and the skew of the deck.
void inicializa_limites_zize3(LimitesZize3& limites);

// The count readers of each part: the general data (spans, divisions, seat length) with the
// span-table size, sections and points derived from them, and what the part reads besides.
//   secciones (-C3): the deck's counts (lee_cantidades_tablero_programa_tablero: the span table's
//     spans and the void counts besides); geometry sections.
//   replanteo (-B3): nothing more.
//   planta (-F3): the deck's counts; pier types.
//   detalle (-G3): the deck's counts.
void lee_cantidades_secciones_zize3(LimitesZize3& limites);
void lee_cantidades_replanteo_zize3(LimitesZize3& limites);
void lee_cantidades_planta_zize3(LimitesZize3& limites);
void lee_cantidades_detalle_zize3(LimitesZize3& limites);

// The run (see above).
void crea_cdl_geometria_tablero(int opcion);

// Puts crea_cdl_geometria_tablero into the drawing suite's table of drivers.
void instala_programa_geometria_tablero();
