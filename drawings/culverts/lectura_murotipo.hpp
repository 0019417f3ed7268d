#pragma once
// The readers of the precast type-wall data: the walls, spans and panel entries of the point file
// ("**MUROS"), the 26 values of a panel-type file ("**DATOS") and the reinforcement blocks of the
// point file ("**ARMADURA_CIMENTACION", "**RECUBRIMIENTO_CIMENTACION", "**ARMADURA_MURO").
//
// Point-file layout (values first on each line, separated by blanks; what follows is a comment):
//   **MUROS                      number of walls; then for each wall its number of spans; then
//                                for each span: n, n pairs <cantidad> <panel-type file>, length
//   **ARMADURA_CIMENTACION       nine notations: principal inferior, principal superior, principal
//                                talon, reparto superior, reparto inferior, perimetral, principal
//                                inferior 2, principal superior 2, principal talon 2
//   **RECUBRIMIENTO_CIMENTACION  three covers
//   **ARMADURA_MURO              earth-face count n + n lines (notation, L, SEP_V); stirrup count
//                                m + m lines (notation, and below m the level height); as many
//                                horizontal earth-face notations as the last count read; exterior
//                                left, exterior right, counterfort (notation, two reals), side bars
//                                (notation, three allowances), legs, second legs, U bars, exterior
//                                centre.
//
// Progress and data problems go to the menu memo; missing files and headers are warning dialogs.
// Counts beyond the tables (5 walls, 25 spans, 39 entries a span line, 10 bars a wall table) are
// refused, and so are negative bar and stirrup counts of "**ARMADURA_MURO": the memo gets "Error"
// and a line naming the block and the limit, and the block is read no further. A count or "**DATOS" value that is not numeric reads 0 (convierte_formato_dato); any
// other value that is not numeric ends the request with the conversion error.

#include <string>

#include "drawings/culverts/datos_murotipo.hpp"

// Reads "**MUROS" of ArchivoDatos into `muros` after the point-file guard (comprueba_archivo_y_cabecera,
// which also makes CarpetaProyecto the current folder), then writes "Cantidad de Muros Tipo a
// dibujar :" + the number of walls to the memo. False when nothing was read (a missing point file,
// shown as "Error no existe archivo   " + the file as the screen shows it; a missing block, shown
// by the guard; a wall count below 1; a count refused): the caller then ends the run. When the
// guard fails `muros` keeps what it held.
bool lee_cantidad_muros_murotipo(DATOS_CANT_MURO_PREFABRICADO& muros);

// The block reader behind it: `cabecera` of the point file `archivo`. A wall count below 1 shows
// the error dialog "Error la cantidad de Muros es INCORRECTO ,cabecera **Estribos" (one Cancel
// button) and reads nothing more. False for that and for a refused count (`numero_muros` is then
// 0, so nothing is drawn): walls, spans or entries beyond their tables, or more than
// kMaxPanelesTramoMurotipo panels in a span, all its entries together.
bool lee_muros_murotipo(const std::string& archivo, DATOS_CANT_MURO_PREFABRICADO& muros,
                        const std::string& cabecera);

// Checks the panel-type file `archivo` (relative to CarpetaProyecto unless a full path) and reads
// its "**DATOS" block into `geometria`; true. A missing file shows "Error no existe archivo   " +
// the file as the screen shows it; a missing block writes "No existe la cabecera **DATOS" to the
// memo and shows "Error no existe cabecera  **DATOS". Either ends the request (Detencion, its
// reason naming the panel-type file and the point file whose "**MUROS" names it), the geometry
// untouched: the drawings are never made with another panel's geometry.
bool lee_panel_tipo_murotipo(geometria_panel_prefabricado& geometria, const std::string& archivo);

// The block reader behind it: the 26 values after `cabecera` (H1 H2 H4 HZ HD B1 B2 B3 B4 B5 B6 B7
// BC BD R1 R2 P1 P2 P3 P4 P5 Xt E Z1 Z2 resguardo, one a line) after clearing the ten
// cotas_cercos.
void lee_geometria_panel_murotipo(const std::string& archivo, geometria_panel_prefabricado& geometria,
                                  const std::string& cabecera);

// Reads the reinforcement blocks of ArchivoDatos into `armadura`. `tipo` "CIMENTACION" reads the
// footing and its cover, "MURO" also the wall; `geometria` receives the stirrup levels
// (numero_cercos, cotas_cercos 1..m-1); `muros` is not used. Footing groups merge with what the
// record holds by the larger quantity: when both differ and the held one is positive the dialog
// "El armado de cimentación en el fichero " + point file + " es diferente que el anterior, se
// armará con la mayor cuantía" is shown. An empty line writes "Error leyendo armadura en " +
// point file to the memo and leaves its groups as they were. A block that is not there (the search
// writes "Error" and "Falta <block>") ends the request (Detencion, its reason "falta <block> en el
// archivo de puntos <file>"), the record untouched.
void lee_armadura_murotipo(datos_muros_ARMADURA_prefabricado& armadura, const std::string& tipo,
                           geometria_panel_prefabricado& geometria,
                           const DATOS_CANT_MURO_PREFABRICADO& muros);
