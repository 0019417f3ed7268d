#pragma once
// The footing reinforcement of the pier reinforcement program's front ("FRONTAL") and side
// ("LATERAL") elevations: the bars that run along the view (drawn inside the footing and again,
// detached below it, as a bending detail with hooks and lengths), the bars that run across the
// view (two end dots with a label) and the side-face bars seen end-on (a column of dots at each
// side). Bars longer than the 12 m stock length are cut into as many lapped pieces as they need,
// none longer than the stock: the first with the left hook, whole stock bars between, the last
// with the right hook (a straight part that fits a stock bar with one hook keeps it whole and
// laps a short piece with the right hook).
//
// Units and axes: metres, x to the right and y up in the elevation; the footing's bounding box is
// left x, bottom y, right x, top y; h is the footing depth, r the reinforcement cover. Derived:
// hook length H = 0.75 h; straight length of a bar along the view L = (right x - left x) - 2 r.
//
// Bar marks: the front view takes new marks (Ultdespi.txt's last mark + 1) and files them in the
// bar-number register under keys ("**D1"/"**D2" the first and last top-layer pieces, "**F1"/"**F2"
// the bottom-layer ones, pieces between them taking the marks between; "**C" top family across,
// "**E" bottom family across); the side view quotes the front view's keys, so each family shows
// one mark in both views, and gives the pieces after the first of a cut bar the next free marks
// (each piece is a row of its own in the schedule). A key that is
// not registered gives mark 0: the side view then writes no schedule record for a bar along the
// view and draws no bubble.
//
// Schedule: every straight part and every hook of a bar along the view gives one .DES record
// (codes "A" straight, "I" left hook, "D" right hook) with its mark and designation, unless the
// designation is empty or the mark is 0.
//
// Attributes: bars, hooks and dots in colour 6 (Entero7 6, line type 1), texts, leaders and
// underlines in colour 1 (Entero7 1), text angle 0. The radius is restored as found.
//
// Designations without a usable spacing (0 or unreadable) draw no side-face dots: the column is
// left empty rather than divided by zero.

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// Stock length of a reinforcing bar (m).
constexpr double kLongitudComercialBarraPilas = 12.0;

// One bar family along the view. layer "I" (bottom, y0 = bottom y) or "S" (top, y0 = top y);
// view "FRONTAL" or "LATERAL"; lap = twice the anchorage length of the bar; the bending detail
// is drawn at y0 - |dy| (a caller wanting the detail at row e passes dy = y0 - e). Writes the
// .DES records to des (open for writing).
void dibuja_barra_zapata_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                               const std::string& designacion, double x_izquierda, double y0,
                               double x_derecha, double h, double r, double solape, double dy,
                               const std::string& capa, const std::string& vista,
                               TArchivoTexto& des);

// The bar inside the footing, from x = left x + r to x + L at y0 + r, with hooks of length H
// up at both ends (bottom layer).
void dibuja_barra_zapata_inferior_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                        double x_izquierda, double y0, double x_derecha,
                                        double longitud, double r, double patilla);
// The same at y0 - r with hooks down (top layer).
void dibuja_barra_zapata_superior_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                        double x_izquierda, double y0, double x_derecha,
                                        double longitud, double r, double patilla);

// One bar family across the view: two end dots, leaders, the designation and the mark bubble.
// Layer "I" passes to the bottom drawer, any other letter to the top drawer. y is the footing's
// bottom (layer "I") or top (layer "S") level; dy is accepted for the callers' symmetry with
// the bar along the view and not used (the label's place follows from the footing).
void dibuja_barras_zapata_en_corte_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                         const std::string& designacion, double x_izquierda,
                                         double y, double x_derecha, double h, double r,
                                         double dy, const std::string& capa,
                                         const std::string& vista);
void dibuja_barras_zapata_inferior_en_corte_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                                  const std::string& designacion,
                                                  double x_izquierda, double y, double x_derecha,
                                                  double h, double r, const std::string& vista);
void dibuja_barras_zapata_superior_en_corte_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                                  const std::string& designacion,
                                                  double x_izquierda, double y, double x_derecha,
                                                  double h, double r, const std::string& vista);

// The side-face bars of the footing of support s seen end-on: a column of dots at each side,
// with leaders, designation and the mark registered under the key the perimeter type t and the
// view select ("**A", "**B", "**B1"; "****" when no rule applies). A column whose key is not
// registered takes the mark passed in `marca` (none when it is 0 or less). marca returns the
// right column's mark.
void dibuja_barras_laterales_zapata_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int& marca,
                                          int s, const std::string& vista, int tipo,
                                          const std::string& designacion, double solape,
                                          double r, double h, double x_izquierda,
                                          double y_inferior, double x_derecha,
                                          double y_superior);

// Register keys of the side-face columns (the rule tables), for the plan dimensions less twice
// the cover (a = A - 2r, b = B - 2r).
std::string clave_columna_izquierda_zapata_pilas(int tipo, double a, double b,
                                                 const std::string& vista);
std::string clave_columna_derecha_zapata_pilas(int tipo, double a, double b,
                                               const std::string& vista);

// Perimeter-bar type 1 to 4 of the footing of support s (its first step's plan dimensions),
// lap = twice the anchorage, r the cover.
int tipo_barra_perimetral_zapata_pilas(int s, double solape, double r);
// The same rule for given plan dimensions a and b.
int tipo_barra_perimetral_pilas(double a, double b, double solape, double r);
