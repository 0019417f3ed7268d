#pragma once
// The bending-shape sketches of the deck bar schedule: the small drawing at the end of each
// schedule row, labelled with the lengths of the bar's legs, written into the open CDL script.
//
// A sketch is schematic: its geometry depends only on the origin (x, y), the half-width a and the
// hook rise h (the schedule passes 0.5 and 0.15); the bar's values only appear as the printed
// numbers. Legs, arcs and circles are drawn with Entero2 = Entero7 = 5, texts and dimension lines
// with 1; texts at height 0.08 and width factor 1. The sketches leave in the record what the last
// element set (colour, text angle, height, width factor, and Radio/AnguloInicio/AnguloFin of the
// last arc or circle); every other field, the layer included, is the caller's.
//
// A value is printed in fixed point with two decimals and no blanks (12.5 -> "12.50"); its drawn
// width is taken as 0.08 per character, which is how the texts are centred. The end legs of the
// straight, hooked and cranked bars print their value plus the anchorage (the straight bar plus
// twice the anchorage); stirrups, frames and types 10, 13, 14 and 19 never add it. Nothing is
// validated: a zero, negative or stale value is printed as it stands. A failing write throws
// ErrorES from the CDL writers.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "dxf/entidades_dxf.hpp"

// The shape values v[1] … v[20] of a schedule row (lengths in metres).
using ValoresFormaTablero = TablaFija<double, 1, 20>;

// The printed text of a value: two decimals, "." separator, no leading blanks.
std::string texto_valor_forma_tablero(double valor);

// The sketch of shape type `tipo` at (x, y): types 1 to 34 by their own routine, 51 and 52 by
// that of type 34; any other type draws nothing.
void dibuja_forma_barra_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, int tipo, double x,
                                double y, double a, double h, const ValoresFormaTablero& v,
                                double anclaje);

// The sketch of each shape type, same arguments.
void dibuja_forma_1_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_2_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_3_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_4_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_5_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_6_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_7_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_8_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_9_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_10_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_11_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_12_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_13_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_14_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_15_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_16_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_17_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_18_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_19_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_20_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_21_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_22_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_23_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_24_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_25_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_26_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_27_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_28_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_29_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_30_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_31_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_32_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_33_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
void dibuja_forma_34_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresFormaTablero& v,
                           double x, double y, double a, double h, double anclaje);
