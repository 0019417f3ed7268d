#pragma once
// The counts of a run of the deck geometry program (geometria_programa_tablero.hpp), which its
// parts' drawings (detalles_apoyo_tablero.hpp) size their tables from.

#include "drawings/decks/programas_tablero.hpp"

// The counts and table limits of one run of the program: the shared ones and the sections of the
// geometric definition.
struct LimitesZize3 : LimitesProgramaTablero {
  int secciones_geometria = 0;  // sections of the geometric definition
};
