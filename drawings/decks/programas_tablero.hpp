#pragma once
// What the deck drawing programs share: the counts and table limits of a run (each program adds
// its own), the one reading of the deck's counts into them, the count records the drawers are
// called with, and the choice of the parts an option draws.

#include <string>

#include "drawings/shell/menu_planos.hpp"

// The drawers' count records (hojas_secciones_tablero.hpp, planta_tablero.hpp). Only declared here:
// the program headers this one serves are included by the start-up code, beside other programs'
// tables of the same names.
struct CantidadesSeccionesTablero;
struct CuentasPlantaTablero;

// The counts and table limits every deck drawing program keeps for one run.
struct LimitesProgramaTablero {
  std::string nombre_programa;  // "ZIZE1", "ZIZE3" ...
  bool esviaje = false;         // the deck is skewed
  int vanos = 0;                // spans
  int divisiones = 0;           // divisions per span
  double entrega = 0.0;         // bearing seat length
  int tamano_luces = 0;         // size of the span table: spans + 1
  int vanos_luces = 0;          // spans of the span table
  int secciones = 0;            // deck sections: spans x divisions + 1
  int puntos = 0;               // sections and the points midway: 2 x sections - 1
  int tramos_aligerados = 0;    // voided stretches
  int grupos_huecos = 0;        // void groups
  int huecos_grupo = 0;         // voids in the largest group
  int tipos_pila = 0;           // pier section types
  int filas_apoyo = 0;          // the support table's second and third dimensions
  int aparatos_apoyo = 0;
  int tipologia = 0;  // 0: the elevation and the plan take their slab-deck branch
};

// The counts and table limits of the programs that draw or schedule the passive reinforcement
// (reinforcement, reinforcement plan, bar schedule).
struct LimitesArmaduraProgramaTablero : LimitesProgramaTablero {
  int familias_intermedias = 0;  // intermediate-section reinforcement entries
  int familias_riostra = 0;      // diaphragm reinforcement entries
  int tipologias = 0;            // reinforcement typologies
  int lineas_tipologia = 0;      // bar lines of one typology
};

// The shared counts at their largest values (43 spans, 30 divisions, seat length 0, 1291
// sections, 2581 points, 80 stretches, 50 groups of at most 50 voids, 10 pier types, supports
// 5 x 10, typology 0) and the program's name.
void inicializa_limites_programa_tablero(LimitesProgramaTablero& limites,
                                         const std::string& nombre_programa);

// The general data (spans, divisions, seat length) and the span-table size, section and point
// counts derived from them.
void lee_cantidades_generales_programa_tablero(LimitesProgramaTablero& limites);
// The void counts: groups, the largest group, voided stretches (each held to its table: a count
// past it ends the run naming the block and the file).
void lee_cantidades_aligeramientos_programa_tablero(LimitesProgramaTablero& limites);
// The deck's counts by which a part sizes the deck tables (sections, spans, supports, voids): the
// general data with the counts derived from them, the span table's spans (the deck's) and the
// void counts. Every program's part readers start with it, so that each count is read once and
// alike in all five programs.
void lee_cantidades_tablero_programa_tablero(LimitesProgramaTablero& limites);
// The deck's counts and the two reinforcement entry counts, intermediate and diaphragm (0 for a
// missing block): the start of the reinforcement programs' readers.
void lee_cantidades_armadura_programa_tablero(LimitesArmaduraProgramaTablero& limites);

// The count records of the section sheets and of the plan, from the run's counts.
CantidadesSeccionesTablero cantidades_secciones_programa_tablero(
    const LimitesProgramaTablero& limites, int secciones_dibujo);
CuentasPlantaTablero cuentas_planta_programa_tablero(const LimitesProgramaTablero& limites);

// Whether the option draws the part of code `codigo`: the option "every part" or that code.
bool dibuja_parte_programa_tablero(int opcion, int codigo_todo, int codigo);

// Makes the drawing suite's working folder (the project's) the current folder.
void entra_carpeta_programa_tablero();

// One run of a deck drawing program, for as long as it lives: the drawing suite's run
// (EjecucionPlanos: the folders resolved once, the tracking log written once), with the working
// folder made the current folder at its start.
class EjecucionProgramaTablero {
 public:
  EjecucionProgramaTablero() { entra_carpeta_programa_tablero(); }
  EjecucionProgramaTablero(const EjecucionProgramaTablero&) = delete;
  EjecucionProgramaTablero& operator=(const EjecucionProgramaTablero&) = delete;

 private:
  const EjecucionPlanos ejecucion_;
};
