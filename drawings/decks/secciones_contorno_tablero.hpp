#pragma once
// The drawing pieces of a deck cross-section at 1:50: the outline, the setting-out axis, the local
// axes, the level marks, the depth and width dimension rows (numbers, "VAR" in section A-A, the
// labels C1..C4 and D1..D4 in the type section), the total width, the angle of inclined faces, the
// bearings of a support section with the mortar note, the voids (from the ".hue" void file and
// the circular voids of the void table) and the titles. The section sheets call them in a fixed
// order for each section; all output is CDL.
//
// Conventions
//  - The outline of the section lives in the point record (calcula_contorno_seccion_tablero,
//    reinforcement/contorno_seccion_tablero.hpp): x[k], y[k] for points 1..12, or 1..13 with a
//    crown. The extents record carries the layout of one section from piece to piece:
//    e1 current left limit, e2 current bottom limit, e4 current top limit, e5 outline left x,
//    e6 outline bottom y, e7 outline right x, e8 outline top y, e9 and e10 the drawing's x origin
//    and y offset (set by the outline). The rows move e1, e2 and e4 outwards.
//  - s is the width divisor: |cos(skew)| for a section drawn along its skewed section line, 1
//    otherwise. It divides the transverse positions and widths taken from the data where stated;
//    void sizes are never divided. A zero s is the caller's to avoid.
//  - Each piece sets the attributes it needs (colour Entero2 = Entero7, line type Entero4, text
//    height AlturaTexto, FactorAncho 1.0, Entero9 -3, AnguloTexto 0) and leaves them set.
//  - Numbers are written with two decimals ("1.50"); dimension texts are 0.1 high; a text's
//    length is its number of characters x AlturaTexto x FactorAncho.
//  - Sections are numbered 1..1291, supports 1..44; a number outside them throws ErrorRango.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The keyword that opens the voids in the void file.
inline constexpr const char* kCabeceraHuecosSeccion = "**GEOMETRIA_HUECOS_INT";

// ---- Outline and axes ----

// Computes the outline of section i at (x0, y0) with the divisor s into the point record and the
// extents, draws it (dibuja_contorno_puntos), then e2 := e6.
void dibuja_contorno_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                             const Reg_SeccionesTablero& secciones, double s, double x0, double y0,
                             Reg_Simbolos& puntos, Reg_ExtremosDibujo& extremos);
// LINEs from point k to k + 1 for k = 1 .. (count / 2) - 1, colour 3, line type 1; the segment
// from point 12 to point 13 (a crown's straight top) in line type 2.
void dibuja_contorno_puntos(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos);

// The dashed setting-out axis at half the total width (value 1 / 2 / s + e9) with its leader and
// the label "EJE DE REPLANTEO".
void dibuja_eje_replanteo_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                                  const Reg_SeccionesTablero& secciones, double s,
                                  const Reg_ExtremosDibujo& extremos);
// The local axes Y and Z at the top of the setting-out axis; only for a section whose setting-out
// value 4 differs from the mean of values 5 and 6.
void dibuja_ejes_yz_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                            const Reg_SeccionesTablero& secciones, double s,
                            const Reg_ExtremosDibujo& extremos);
// The level marks Z1 (point 1), Z0 (point 11) and Z2 (point 10) above the section.
void dibuja_cotas_z_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                            const Reg_ExtremosDibujo& extremos);

// ---- Dimension rows ----

// The depth rows at the left: the four intervals of points 1..5 (a zero interval keeps its end
// mark but gets no text), then the total depth further left; e1 := the x of the last text.
void acota_cantos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                          Reg_ExtremosDibujo& extremos);
// The first row only, with "VAR" for an interval whose geometry varies along the deck (the flags
// partes_a_a of the section table, see calcula_variaciones_seccion).
void acota_cantos_seccion_aa(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                             const Reg_SeccionesTablero& secciones, Reg_ExtremosDibujo& extremos);
// The first row only, with the labels "C1".."C4".
void acota_cantos_seccion_tipo(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                               Reg_ExtremosDibujo& extremos);

// The width row below the section, at e10 - 2.4: the seven intervals of points 2..9; e2 := its y.
void acota_anchos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                          Reg_ExtremosDibujo& extremos);
// The same with "VAR" for an interval whose geometry varies along the deck.
void acota_anchos_seccion_aa(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                             const Reg_SeccionesTablero& secciones, Reg_ExtremosDibujo& extremos);
// The same with the labels "D1", "D2", "D3", "D4", "D3", "D2", "D1".
void acota_anchos_seccion_tipo(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                               Reg_ExtremosDibujo& extremos);

// The total width (value 1 / s) above the section, `filas` x 0.8 + 0.8 over e8 (filas: the
// prestress families at the section, 0 elsewhere); the text is "ANCHOS" when `titulo` is "TIPO".
// e4 := the row's y.
void acota_ancho_total_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                               const Reg_SeccionesTablero& secciones, double s,
                               const std::string& titulo, int filas,
                               Reg_ExtremosDibujo& extremos);

// Sets flag k (partes_a_a[k], k = 1..9) when geometry value k of some section that is not a
// support (diaphragm) section differs from its value in section 1. Flags are never cleared here.
void calcula_variaciones_seccion(Reg_SeccionesTablero& secciones);

// ---- Face angles ----

// The angle of the inclined face at point 6 (geometry value 9, towards point 7) and at point 7
// (geometry value 6, towards point 8): dashed reference line, the angle 90 - arctan(v) in degrees
// with the degree sign, and its arc. Nothing when the value is 0.
void dibuja_angulo_punto6(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                          const Reg_SeccionesTablero& secciones, const Reg_Simbolos& puntos);
void dibuja_angulo_punto7(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                          const Reg_SeccionesTablero& secciones, const Reg_Simbolos& puntos);

// ---- Bearings ----

// The bearings of support j (1..44) under the section at e6 (position k / s), each with its
// bracket (dimension when `con_cota`), the mortar note after the last, and the row of spacings at
// e6 - 0.9; e2 := that row's y, or e6 for a single bearing. A bearing count outside
// 0..kMaxAparatosApoyo ends the run naming it (comprueba_cuenta_tablero), before anything is drawn.
void dibuja_apoyos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int j,
                           const Reg_ApoyosTablero& apoyos, double s, bool con_cota,
                           Reg_ExtremosDibujo& extremos);
// The bearing-mortar note "0.03(MIN)" beside a bearing of width w at (x, y).
void dibuja_nota_mortero_apoyo(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                               double w);

// ---- Voids ----

// The voids of section i read from the void file BaseObra + ".hue": only when the void table has
// groups, the section is not a support section and its abscissa (entry 2i - 1 of the cable
// abscissas) lies in a voided stretch. The blocks after "**GEOMETRIA_HUECOS_INT" whose abscissa
// rounds (halves to even) to the section's rounded abscissa are drawn, centred at
// (e5 + value 1 / 2 + horizontal position) / s and the vertical position + e10. A file that does
// not open: the warning box "Archivo NO encontrado :" + the file, and no void is drawn.
void dibuja_huecos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                           const Reg_SeccionesTablero& secciones, double s,
                           const Reg_AligeramientosTablero& aligeramientos,
                           const Reg_HuecosTablero& huecos, const Reg_CablePx& cable_px,
                           const Reg_ExtremosDibujo& extremos);
// The five void shapes with their top centre at (m, o): a circle of diameter a (centre at (m, o));
// a rectangle a wide, h high; the chamfered rectangles (left, right: the chamfer runs from the
// top corner on that side to the bottom centre); a trapezoid a wide at the top, b at the bottom.
void dibuja_hueco_circular(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o, double a);
void dibuja_hueco_rectangular(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o, double a,
                              double h);
void dibuja_hueco_chaflan_izquierdo(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o,
                                    double a, double h);
void dibuja_hueco_chaflan_derecho(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o,
                                  double a, double h);
void dibuja_hueco_trapecial(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o, double a,
                            double b, double h);

// The circular voids (type 0) of the void table at section i, under the same conditions as
// dibuja_huecos_seccion, each with its axes and annotation (dibuja_aligeramiento_circular_acotado).
void dibuja_aligeramientos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                                   const Reg_SeccionesTablero& secciones, double s,
                                   const Reg_AligeramientosTablero& aligeramientos,
                                   const Reg_HuecosTablero& huecos, const Reg_CablePx& cable_px,
                                   Reg_ExtremosDibujo& extremos);
// Void j of a group of n at (x, y) with diameters d (horizontal) and d2 (vertical); x_anterior the
// previous void's x (unused for j = 1). The first void gets the diameter label and its depth
// below the top; a group of several gets the spacing row at e6 - 0.45 (e2 := its y at j = n).
void dibuja_aligeramiento_circular_acotado(TArchivoTexto& f, Reg_AtribDXF& atrib, double x,
                                           double y, double d, double d2, int j, int n,
                                           double x_anterior, Reg_ExtremosDibujo& extremos);

// ---- Titles ----

// The title of a section sheet under the section (at e2 - 0.5), with the scale and the note. By
// `tipo`: "PL3" "SECCION-" + v; "PL1" and "ZIZE2" "SECCION-" + (2v - 1) ("ALZADO POR - A" for
// "PL1" with v = 1); "A-A" "SECCION A-A"; "TIPO" "SECCION TIPO".
void escribe_titulo_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& tipo, int v,
                            const Reg_Simbolos& puntos, const Reg_ExtremosDibujo& extremos);
// The same with the title "SECCION " + nombre + "-" + nombre.
void escribe_titulo_seccion_armadura(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                     const std::string& nombre, const Reg_Simbolos& puntos,
                                     const Reg_ExtremosDibujo& extremos);
