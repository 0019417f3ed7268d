#pragma once
// Readers of the deck geometry: the span lengths from the plan setting-out file (BaseObra +
// ".re1"), the section table from the section files (".Int" between supports, ".Rio" at the
// supports) and the setting-out listings (".Re1", ".Re0"), the diaphragm widths, the void groups
// and voided stretches, the sections to draw, the type and A-A section numbers and the plan widths
// of the reinforcement plans (".caj" for a box girder, ".int" otherwise).
//
// Conventions shared by every reader here:
//   - Companion files are opened with abre_lectura: a file that does not open shows its message
//     box and reads as empty (every value 0); nothing halts.
//   - Headers are found with busca_cabecera_tablero_planos and I/O results reported with
//     muestra_error_io_tablero (memo, red, "Error"); reading goes on with zeros.
//   - Values are read line by line: a value past the end of its line (or of the file) is 0; a
//     malformed number leaves I/O error 106 pending for the reader's check, and counts as 0.
//   - Counts read beyond their tables are refused with comprueba_limite_tablero (memo line naming
//     the block and the limit, then the run ends) before anything is written.

#include "drawings/decks/datos_tablero.hpp"

// Most setting-out points the span reader takes (the section table's size).
inline constexpr int kMaxPuntosReplanteoLuces = kMaxSeccionesTablero;

// Span lengths and total length of a deck of `vanos` spans with `divisiones` divisions each, from
// the plan points of BaseObra + ".re1": each span is the length of the polyline through its
// division points; the total is raised to the hundredth (redondea_a_centesimas), the spans are not.
// Memo: "Leyendo Luces" at the start, cleared at the end.
void lee_luces_tablero(int vanos, int divisiones, Reg_LucesTablero& luces);

// Section count (vanos x divisiones + 1) and sections 1..count: geometry from ".Rio" at the
// supports (diaphragm flag set) and from ".Int" elsewhere, azimuths from ".Re1", setting-out values
// from ".Re0". Makes CarpetaTrabajoPlanos the current folder first. Memo: "Leyendo Secciones".
void lee_secciones_tablero(int vanos, int divisiones, Reg_SeccionesTablero& secciones);

// The two diaphragm widths under "**ANCHO_RIOSTRA" of the data file. Memo: "Leyendo ancho de
// Riostra".
void lee_ancho_riostra_tablero(Reg_SeccionesTablero& secciones);

// Void groups and voided stretches under "**ALIGERAMIENTOS" of the data file. Memo: "Leyendo
// Aligeramientos".
void lee_aligeramientos_tablero(Reg_AligeramientosTablero& aligeramientos,
                                Reg_HuecosTablero& huecos);

// Sizes of the same block for the initialisers: the group count, the largest void count of a group
// (0 without groups) and the stretch count. A count past its table (50 groups, 50 voids a group,
// 80 stretches) ends the run naming the block, the file, the count and its bounds
// (comprueba_cuenta_tablero).
void cuenta_aligeramientos_tablero(int& grupos, int& maximo_huecos, int& tramos);

// The void group count alone.
void lee_num_grupos_aligeramiento(int& numero);

// Sections to draw in the geometry drawing ("**SECCIONES_DEFINICION_GEOMETRICA"), both marks false.
void lee_secciones_dibujo_geometria(Reg_SeccionesDibujo& secciones);

// The first integer under "**SECCIONES_DEFINICION_GEOMETRICA".
void lee_num_secciones_geometria(int& numero);

// Type section number ("**SECCION_TIPO_DEFINICION_GEOMETRICA").
void lee_seccion_tipo_dibujo(Reg_SeccionesTablero& secciones);

// A-A section number ("**SECCION_A_A_DEFINICION_GEOMETRICA"); clears the nine A-A switches.
void lee_seccion_a_a_dibujo(Reg_SeccionesTablero& secciones);

// Plan widths 1..9: with `cajon` the nine values of the second line of BaseObra + ".caj"; otherwise
// computed from the first section line of BaseObra + ".int".
void lee_fichero_cajon_tablero(bool cajon, Reg_AnchosPlanta& anchos);

// The same, but without `cajon` computed from section `seccion` of the section table.
void lee_anchos_planta_seccion(bool cajon, int seccion, const Reg_SeccionesTablero& secciones,
                               Reg_AnchosPlanta& anchos);
