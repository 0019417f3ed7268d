#pragma once
// The longitudinal bars of one reinforcement block in the deck face plans (LSU, LIN): for each
// stretch of the block's bar list, one representative bar along the deck over the stretch, its
// lap extensions into the neighbouring stretches, the lap dimension at its start, and across the
// deck at the stretch's middle section the distribution line with the bar's label. The face
// routines call dibuja_armadura_longitudinal_planta twice per block: first with their own layer
// (everything drawn on layer 20), then with layer 2 (top face) or 3 (bottom face), where the
// stretch lines and laps are drawn again and the labels carry the bar length.
//
// Conventions
//  - Bar list (Reg_ListaBarras, see reinforcement/listas_barras_tablero.hpp): line 1 the number of
//    stretches n, lines 2..n+1 "mark,description,length" with the stretch length along the deck;
//    the first stretch starts at abscissa 0 and each further one where the previous ended.
//  - Position type (1..6), zone ("VOL", "CEN", "LAT"), side ("SUP", "INF") and the section-code
//    flag (1 when the deck's section code is 3 or more) choose the transverse offsets of the
//    label line (calcula_ext_barra_a_pinf / _c_pinf); the anchorage position text is "SUP" on
//    the top face and "INF" on the bottom face.
//  - Attribute Entero3 (the layer) is saved on entry and restored on return; the other
//    attributes keep the last value set.
//  - Lengths in metres; plan points in the drawing coordinates of the deck plan.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/puntos_planta_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Draws every stretch of one longitudinal block. `longitud_tablero` is not used. `tipo` may be
// changed (type 5 for the lateral bars of the bottom face with section-code flag 0) and `anchos`
// is left holding the plan widths of the last stretch's middle section. In the second pass
// (Entero3 2 or 3 on entry) each label reads "<description>-<L>", L the bar length with two
// decimals: the stretch length plus an anchorage at each end, where an end on a deck end takes
// the bearing seat ("**ENTREGA") less 0.05 instead of the anchorage; "**ENTREGA_MAS_JUNTA" is
// read too (its values do not enter the length). The central block, drawn once per side, draws
// its stretch lines, laps and lap dimensions on its first side only (types 2 and 4 on side "INF"
// without the section code, 5 and 6 with it).
void dibuja_armadura_longitudinal_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                         Reg_AtribDXF& atrib, bool esviaje_copia,
                                         double longitud_tablero, bool esviaje,
                                         int indicador_codigo, char clase,
                                         const std::string& zona, const std::string& cara,
                                         int& tipo, Reg_AnchosPlanta& anchos, double entrega,
                                         const Reg_ListaBarras& lista,
                                         const std::string& posicion_anclaje);

// The lap extensions of a stretch from section ia to ib with end points `inicio` and `fin`: a
// LINE from `inicio` back by `anclaje` along the axis azimuth of section ia, unless ia is the
// first deck section, and a LINE from `fin` forward by `anclaje` along that of ib, unless ib is
// the last. Returns the two extension ends (the stretch ends themselves where nothing is drawn).
void dibuja_prolongaciones_solape(TArchivoTexto& f, int ia, int ib, PuntoPlantaTablero inicio,
                                  PuntoPlantaTablero fin, double anclaje, Reg_AtribDXF& atrib,
                                  const Reg_SeccionesTablero& secciones,
                                  PuntoPlantaTablero& inicio_prolongado,
                                  PuntoPlantaTablero& fin_prolongado);

// The dimension of the lap a0 + a1 that starts at `inicio_prolongado` and runs along the axis
// azimuth of section ia: a line 0.45 / cos(skew) to the side with end marks and the length
// written with two decimals.
void acota_solape_planta(TArchivoTexto& f, int ia, const Reg_SeccionesTablero& secciones,
                         double anclaje_anterior, double anclaje,
                         PuntoPlantaTablero inicio_prolongado, Reg_AtribDXF& atrib);

// The two lines under `cabecera` ("**ENTREGA_MAS_JUNTA") of the project data file, the first five
// characters of each read as a real (a, then b): the six values b, b, a - b, b, b, a - b. A
// missing header gives the "Falta" memo lines and six zeros; five characters that are not a
// number end the run with the conversion error.
void lee_entrega_mas_junta(const std::string& cabecera, double& v1, double& v2, double& v3,
                           double& v4, double& v5, double& v6);

// The first real of the line under `cabecera` ("**ENTREGA") of the project data file; 0 after the
// "Falta" memo lines when the header is missing.
void lee_valor_entrega(const std::string& cabecera, double& entrega);
