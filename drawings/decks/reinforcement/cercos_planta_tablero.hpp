#pragma once
// The stirrups of the deck's transverse reinforcement entries seen from above, in the plan scripts
// of the reinforcement plan program: for each entry the row of stirrup bars across the deck at the
// middle of the entry's stretch, a dot with its leader, the bar description with its underline and
// the mark in a circle.
//
//  - dibuja_armado_planta_macizo: the intermediate entries whose plan point lies in no voided
//    stretch (solid deck);
//  - dibuja_armado_planta_aligerado: the intermediate entries whose plan point lies in a voided
//    stretch; the bars run between the webs and the voids of the stretch's void group;
//  - dibuja_armado_riostra_esviada: the diaphragm entries, along the section line.
//
// Each routine rebuilds the bar list with the stirrup group (5) of every entry
// (lista_barras_todas_familias): line 1 the entry count, then the intermediate entries and then
// the diaphragm entries, "mark,description,length". When the mark of line 2 starts with "0" the
// routine draws nothing. An entry from s to e = s + its bar length is governed by section k, the
// mean of the sections of s and e rounded half to even (seccion_gobierna_cercos_planta). Its plan
// point, written to (px, py), is the plan point of the abscissa (s + e) / 2 + 0.3 (solid and
// diaphragms) or (s + e) / 2 - 0.3 (voided); the diaphragm routine then moves it as it draws.
// Plan points are those of situa_abscisas_eje_planta.
//
// Stirrup count n: the leading digits of the description before its first "C"
// (numero_cercos_seccion_maciza). An entry whose description gives no count (no "C", no digits
// before it, or 0) draws nothing and leaves a memo line: for an intermediate entry the line of
// avisa_cercos_sin_numero ("Sección <j> (x = <middle>): sin número de cercos en "<description>""),
// for a diaphragm entry "Riostra <j>: sin número de cercos en "<description>"". The group lines
// are cleared before the list is rebuilt, so an entry whose typology the table lacks gives no
// count rather than the bar a former list left there. Entry counts past their tables (80
// intermediate, 25 diaphragm entries, 99 bar lines, 80 voided stretches, 50 void groups) are
// refused with the red memo line of comprueba_limite_tablero naming the limit, and the run ends.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/entidades_dxf.hpp"

// The governing section of an entry whose start lies in section `ks` and end in section `ke`: ke
// when the two differ by exactly 1, else their mean rounded to the nearest whole number, halves to
// the even one (3 and 6 give 4, 4 and 7 give 6).
std::int32_t seccion_gobierna_cercos_planta(std::int32_t ks, std::int32_t ke);

// Solid deck. `no_usado` is passed on by the driver and not read.
void dibuja_armado_planta_macizo(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double& px, double& py,
                                 Reg_ListaBarras& lista, Reg_ArmaduraPasivaTransversal& armadura,
                                 int familias_intermedias, int familias_riostra, int no_usado,
                                 const Reg_SeccionesTablero& secciones,
                                 const Reg_AligeramientosTablero& aligeramientos);

// Voided deck. The width across the deck is the one at the web tops (value 7) when the menu's
// "Quieres forzar los cercos extremos a una geometría rectangular?" is ticked
// (CercosExtremosRectangularesMenu), else the one at the cantilever roots (value 2).
void dibuja_armado_planta_aligerado(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double& px,
                                    double& py, Reg_ListaBarras& lista,
                                    Reg_ArmaduraPasivaTransversal& armadura,
                                    int familias_intermedias, int familias_riostra, int no_usado,
                                    const Reg_SeccionesTablero& secciones,
                                    const Reg_HuecosTablero& huecos,
                                    const Reg_AligeramientosTablero& aligeramientos);

// Diaphragm entries. `riostras_planta` (the skewed-diaphragm plans) widens the distribution lines
// by the skew of the governing section.
void dibuja_armado_riostra_esviada(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double& px,
                                   double& py, Reg_ListaBarras& lista,
                                   Reg_ArmaduraPasivaTransversal& armadura,
                                   int familias_intermedias, int familias_riostra, int no_usado,
                                   const Reg_SeccionesTablero& secciones, bool riostras_planta);
