#pragma once
// The prestress geometry drawing program: the drawing-suite menu's "Geometría del Pretensado"
// group calls crea_cdl_pretensado_tablero with an option code, and the run writes the CDL scripts
// of a post-tensioned deck's prestress drawings from the project's deck data file and its
// companion files:
//
//   21 every part, in this order:
//      "-A1" the cable elevation, then the cable setting-out table
//      "-C1" the deck sections with the prestress
//      "-D1" the materials table and general notes, then the prestress notes
//      "-E1" the prestress definition in plan
//      "-F1" the deck plan, its point numbers and the cables in plan ("... REM FINAL.PLANTA")
//   22 only -A1, 24 only -C1, 25 only -D1, 26 only -E1, 27 only -F1; 23 and any other code write
//   no script.
//
// Each script is "<BaseObra><part>.CDL", opened just before its part is drawn (VIEW line) and
// closed after it ("AUTO", "REDRAW"). Every part first reads its counts; a deck without cable
// families stops the run there with the box "Es un tablero sin pretensado" (that part's script is
// not created, nothing after it is drawn, no closing). Otherwise the run ends with the memo line
// "fin.....  " and the box "Se ha finalizado la creación de archivos CDL, ZUzi1", whatever the
// option. The drawing attributes, extents and point record are cleared once per run, so with
// option 21 each part starts from the extents the parts before it left.

#include <string>

#include "drawings/decks/programas_tablero.hpp"

// The option codes of the menu's "Geometría del Pretensado" group.
inline constexpr int kCodigoPretensadoTableroTodo = 21;
inline constexpr int kCodigoPretensadoTableroAlzado = 22;
inline constexpr int kCodigoPretensadoTableroSecciones = 24;
inline constexpr int kCodigoPretensadoTableroMateriales = 25;
inline constexpr int kCodigoPretensadoTableroTablaCables = 26;
inline constexpr int kCodigoPretensadoTableroPlanta = 27;

// The counts and table limits of one run of the program: the shared ones and those of the
// prestress.
struct LimitesZize1 : LimitesProgramaTablero {
  int familias = 0;              // cable families
  int cables_total = 0;          // cables of all families together
  int cables_familia = 0;        // cables of the largest family
  int secciones_pretensado = 0;  // prestress sections
};

// Every count at its largest value (43 spans, 30 divisions, 1291 sections, 2581 points, 100
// families of at most 100 cables, 50 prestress sections, 80 stretches, 50 groups of at most 50
// voids, 10 pier types, supports 5 x 10, seat length 0, typology 0) and the program name "ZIZE1".
void inicializa_limites_zize1(LimitesZize1& limites);

// The count readers of each part. Each reads the general data (spans, divisions, seat length),
// derives the span-table size, sections and points, and reads the number of cable families; the
// parts that size the deck's tables read them as lee_cantidades_tablero_programa_tablero does (the
// span table's spans and the void counts besides), before the families. Then:
//   alzado (-A1, before the elevation): the deck's counts; pier types.
//   cuadro (-A1, before the setting-out table): spans of the span table.
//   secciones (-C1): the deck's counts; cable totals; prestress sections.
//   materiales (-D1), tabla_cables (-E1): nothing more.
//   planta (-F1): the deck's counts; cable totals; pier types; the skew of the deck.
void lee_cantidades_alzado_zize1(LimitesZize1& limites);
void lee_cantidades_cuadro_zize1(LimitesZize1& limites);
void lee_cantidades_secciones_zize1(LimitesZize1& limites);
void lee_cantidades_materiales_zize1(LimitesZize1& limites);
void lee_cantidades_tabla_cables_zize1(LimitesZize1& limites);
void lee_cantidades_planta_zize1(LimitesZize1& limites);

// The run (see above).
void crea_cdl_pretensado_tablero(int opcion);

// Puts crea_cdl_pretensado_tablero into the drawing suite's table of drivers.
void instala_programa_pretensado_tablero();
