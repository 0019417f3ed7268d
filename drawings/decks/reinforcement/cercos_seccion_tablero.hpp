#pragma once
// The stirrups of a deck cross-section in the reinforcement drawing (section part "-B2"): every
// leg of the stirrup bar (group 5 of the typology in force, line 6 of the bar list) as a vertical
// line with its small hook strokes, then one leader with the bar description, its underline and
// a circle with the bar mark. Written to the open CDL script; lengths in metres of the drawing.
//
//  - dibuja_cercos_seccion_maciza: a solid section (its abscissa in no voided stretch); the
//    section view with open legs and, 9 - (Y1 - Y7) below it, a lower view of closed stirrups.
//  - dibuja_cercos_seccion_aligerada: a voided section, legs and hooks in the section view;
//    dibuja_cercos_aligerada_bis then draws the same stirrups closed in the detail view 8.8 below
//    (it reads the bar list the first one left and is always called right after it).
//
// The outline X[1..10], Y[1..10] is the one the zone drawers leave (see listas_barras_tablero.hpp:
// 1 left top corner, 2 right top corner, … 6 right and 7 left end of the bottom face), already
// moved by the drawing offsets; the offsets x0, y0 and the section's entry are not read except
// for the memo lines below.
//
// Stirrup count n: in a solid section the digits at the start of the description before its
// first "C" (leading blanks skipped; none, or no "C", is 0); in a voided section the first field
// of the description split at "C" (at "c" when it holds no upper-case "C") read with lee_entero:
// a field that is not a whole number shows "Error Leyendo el número de Cercos :" + description
// and the drawing run ends (Detencion; the menu and the job stay).
//
// A count n <= 0 in a solid section draws nothing (no leg, no label) and leaves the memo line of
// avisa_cercos_sin_numero below. A void group past the void table (50 groups), or one holding more
// than 50 voids, is refused as comprueba_limite_tablero refuses a count (red memo line naming the
// limit, the run ends), and nothing is drawn.
//
// The end stirrups of a voided section lean with the web unless the menu's switch
// CercosExtremosRectangularesMenu (drawings/shell/menu_planos.hpp) is set: then they are
// rectangular.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Solid section: fills the bar list for x (lista_barras_zona_en_abscisa with `codigo` and
// `lineas` bar lines) and draws the section view and the lower view.
void dibuja_cercos_seccion_maciza(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int entrada, double& x0,
                                  double& y0, const TContornoSeccion& X, const TContornoSeccion& Y,
                                  double x, Reg_ListaBarras& lista,
                                  Reg_ArmaduraPasivaTransversal& armadura, int familias_intermedias,
                                  int familias_riostra, int lineas, const std::string& codigo);

// Voided section, section view: fills the bar list the same way and draws legs and hooks.
void dibuja_cercos_seccion_aligerada(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int entrada,
                                     double& x0, double& y0, const TContornoSeccion& X,
                                     const TContornoSeccion& Y, double x, Reg_ListaBarras& lista,
                                     Reg_ArmaduraPasivaTransversal& armadura,
                                     int familias_intermedias, int familias_riostra, int lineas,
                                     Reg_HuecosTablero& huecos,
                                     const Reg_SeccionesTablero& secciones,
                                     const std::string& codigo,
                                     const Reg_AligeramientosTablero& aligeramientos);

// Voided section, detail view 8.8 below: the same stirrups closed, from the bar list as left.
// The typology code and the entry counts are not read.
void dibuja_cercos_aligerada_bis(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int entrada, double& x0,
                                 double& y0, const TContornoSeccion& X, const TContornoSeccion& Y,
                                 double x, Reg_ListaBarras& lista,
                                 Reg_ArmaduraPasivaTransversal& armadura, int familias_intermedias,
                                 int familias_riostra, int lineas, Reg_HuecosTablero& huecos,
                                 const Reg_SeccionesTablero& secciones, const std::string& codigo,
                                 const Reg_AligeramientosTablero& aligeramientos);

// The stirrup count of a solid section's description (see the top of this file).
int numero_cercos_seccion_maciza(const std::string& descripcion);

// The memo line of a stirrup bar that gives no count (nothing is drawn for it):
// "Sección <entrada> (x = <x, 2 decimals>): sin número de cercos en "<descripcion>"".
void avisa_cercos_sin_numero(int entrada, double x, const std::string& descripcion);
