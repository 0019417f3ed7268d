#pragma once
// The symbolic stirrup detail of a diaphragm section in the deck reinforcement drawing (section
// part "-B2"): a dot at mid-depth with one vertical leg through it, a distribution line across the
// bottom width ended by tick marks, and the label of the bar (description, underline, leader to
// the dot, circle with the mark). The bar is group 5 of the typology in force at the abscissa:
// line 6 of the bar list.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Fills the bar list for x (lista_barras_zona_en_abscisa) and draws the detail with the outline
// X, Y as the zone drawers leave it (listas_barras_tablero.hpp). With Y1 the top, h = |Y1 - Y7|
// and w = X6 - X7: the dot at (X7 + w/2 - 0.5, Y1 - h/2), the label level Y1 + h/3, the knee of
// the leader w/6 left of the dot. The count in the description does not change the drawing, but
// a description that does not start with a non-zero count (a group without bars, " í0") draws
// nothing and leaves the memo line of avisa_cercos_sin_numero (cercos_seccion_tablero.hpp). The
// offsets are not read.
void dibuja_armado_seccion_riostra(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int entrada,
                                   double& x0, double& y0, const TContornoSeccion& X,
                                   const TContornoSeccion& Y, double x, Reg_ListaBarras& lista,
                                   Reg_ArmaduraPasivaTransversal& armadura,
                                   int familias_intermedias, int familias_riostra, int lineas,
                                   const std::string& codigo);
