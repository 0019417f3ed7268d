#pragma once
// The small routines that the deck reinforcement drawings and the deck bar schedule share: the
// fields of a bar list, the anchorage length of a bar in the deck concrete, the test whether a
// file holds a header line, the centimetre comparison, the shape class of a deck cross-section,
// the anchorage stroke of a transverse bar, and the bar-list housekeeping. None keeps state.
//
// Bar list (Reg_ListaBarras, lines 1..100): line 1 holds the number n of bar lines in decimal;
// lines 2..n+1 one bar each as "mark,description,length" (e.g. "12,5í16,3.45": mark 12, five bars
// of diameter 16, 3.45 m). The description carries the diameter after the sign "í"; a group
// without bars has the mark 0 and the description " í0". Lines past n+1 are never read.
//  - Fields: the first is the line up to its first comma; the rest r (at most 80 characters) is
//    what follows that comma; the second field is r up to its first comma, the third what follows
//    it. A field whose comma is missing is empty, and so is everything after it.
//  - Numbers in list lines are read as far as they go: leading blanks skipped; an integer stops at
//    the first non-digit and keeps the digits read ("12C" is 12, "A" or "" is 0); a real takes the
//    longest prefix of the form [sign] digits [. digits] [exponent] ("1.20m" is 1.2, "x" is 0).
//  - A line number outside 1..100, read directly or reached through the count of line 1, ends the
//    run with the range error (ErrorRango); nothing is read or written outside the list.
//
// Lengths are metres and diameters millimetres. The section outline is the ten points
// X[1..10], Y[1..10] of a deck cross-section at drawing scale: 1 the left top corner, then the
// outline's points taken backwards from the right top corner (2 right top corner, 3 right edge
// underside, 4 right cantilever root, 5 right web top, 6 right bottom corner, 7 left bottom corner,
// 8 left web top, 9 left cantilever root, 10 left edge underside).
//
// Also used, under their first-built names: redondea_a_centesimas (rounding a bar length up to the
// hundredth) and limpia_tablas_estribo (clearing the transverse reinforcement record), both in
// drawings/shell/ayudas_planos.hpp.

#include <string>
#include <string_view>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The ten outline values (x or y) of a deck cross-section, 1-based.
using TContornoSeccion = TablaFija<double, 1, 10>;

// Two lengths are equal to the centimetre when they differ by at most this much (m).
inline constexpr double kToleranciaCm = 0.01;

// The real at the start of `s`: blanks skipped, then the longest prefix of the form
// [sign] digits [. digits] [e|E [sign] digits] holding a digit before the exponent; 0 without one
// (and for a value out of a double's range). The bar lists' numbers are read this way.
double real_inicial_lista(std::string_view s);
// The integer at the start of `s`: blanks skipped, the digits up to the first non-digit (0 when
// there are none); a value past the 32-bit range stays at its largest.
int entero_inicial_lista(std::string_view s);

// The diameter of bar line i: 0 when the first character of the line does not read as a non-zero
// integer (a count line, a group without bars, a blank or a letter); otherwise the integer of the
// two characters after the first "í" of the description cut to 15 characters, or of its first two
// characters when it has no "í" ("12C" gives 12).
int obten_diametro_barra_lista(const Reg_ListaBarras& lista, int i);
// The length of bar line i: its third field read as a real.
double obten_longitud_barra_lista(const Reg_ListaBarras& lista, int i);
// The description of bar line i: its second field cut to 17 characters.
void obten_descripcion_barra_lista(const Reg_ListaBarras& lista, int i, std::string& descripcion);
// The mark of bar line i: of the line's first 25 characters, the text before the first comma, cut
// to 10 characters and cut again before a blank inside it ("12 A" gives "12"); empty when the
// first comma lies past character 25.
void obten_marca_barra_lista(const Reg_ListaBarras& lista, int i, std::string& marca);

// The bar line at which the running total of the lengths of lines 2, 3 … n+1 reaches x (within
// a millimetre's millionth, so that an x equal to a sum of stretch lengths falls on its stretch).
// When the total never reaches x (also for n <= 0): 0, and the memo is cleared, turned red and
// left with the one line "Long.total armaduras <total> x seccion <x>" (4 decimals).
int busca_tramo_armadura_abscisa(const Reg_ListaBarras& lista, double x);

// Drops the bar lines 2..k+1: lines k+2..n+1 (n of line 1) move up to 2..n-k+1, lines after those
// keep their text; line 1 becomes `nuevo_conteo` in decimal. A negative k ends the run with the
// range error.
void descarta_lineas_lista_barras(Reg_ListaBarras& lista, int k, int nuevo_conteo);

// Empty: the list is a value and holds nothing to release. The deck reinforcement drivers and the
// bar schedule call them at their start and end.
void libera_lista_barras(Reg_ListaBarras& lista);
void finaliza_lista_barras(Reg_ListaBarras& lista);

// The anchorage length (m) of a bar of `diametro` mm in the deck concrete, "SUP" for a top bar and
// any other position for a bottom bar, from busca_anclaje_diametro (drawings/shell/
// anclajes_planos.hpp). The deck concrete strength fc (kp/cm²) is the second real of the second
// line under "**CARACTERISTICAS_MATERIALES" of ArchivoDatos, read anew on every call (0 when the
// block is missing, after its red "Falta" memo lines). fc below 250: the memo is cleared, turned
// red and gets "Material tablero no contemplado <250", and the lookup goes on.
// A data file that does not open, or a value there that is not a number, ends the run (ErrorES).
double obten_anclaje_tablero(int diametro, const std::string& posicion);

// Whether a line of `archivo` (system form) equals `cabecera` exactly, with data after it: a
// header on the file's last line counts as missing, an empty file gives false. Nothing goes to
// the memo; a file that does not open ends the run (ErrorES).
void existe_cabecera_en_fichero(const std::string& cabecera, bool& encontrada,
                                const std::string& archivo);

// |a - b| <= 0.01, both ends included (a hair of slack absorbs the binary representation of
// decimal lengths: 1.00 and 1.01 are equal, 1.00 and 1.0101 are not).
bool es_igual_cm(double a, double b);

// The shape class 0..8 of the outline X, Y (see the top of this file), with eq = es_igual_cm; the
// last test that holds wins, 0 when none does:
//  1 slab with cantilevers and flat underside: eq(Y8,Y9), eq(Y8,Y7), !eq(X9,X10), eq(X9,X7)
//  2 no cantilevers: eq(X4,X3), eq(Y4,Y3)
//  3 haunch with width, no web: !eq(X9,X8), eq(X8,X7), eq(Y8,Y7)
//  4 neither haunch width nor web: eq(X9,X8), eq(X8,X7), eq(Y8,Y7)
//  with a web of height (!eq(Y5,Y6)): 5 inclined with haunch, 6 vertical with haunch, 7 inclined
//  without haunch, 8 vertical without haunch (vertical: eq(X5,X6); no haunch: eq(X5,X4)).
int clasifica_forma_seccion(const TContornoSeccion& x, const TContornoSeccion& y);

// Draws the anchorage stroke of length L from (x0, y0) at angle `a` (radians, counter-clockwise
// from +x) as one CDL LINE at elevation 0 and returns its end (x1, y1): forwards (+cos, +sin)
// unless the zone is "VoDrInTr", "AnclaIzq" or "VoDrSuTr" (backwards, -cos, -sin) or "LatIzqIn"
// (+cos, -sin). Sets the attributes Entero2 = 6, Entero4 = 1 and Entero7 = 6 first; they stay.
void dibuja_linea_anclaje_zona(TArchivoTexto& cdl, double L, double x0, double y0, double a,
                               Reg_AtribDXF& atrib, const std::string& zona, double& x1,
                               double& y1);
