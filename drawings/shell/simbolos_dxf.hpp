#pragma once
// The recurring symbols of the general-arrangement drawings, written as LINE and TEXT entities
// into an open DXF entity file through the shell's entity writers: the level mark, the leader
// arrows of level notes, the break line, the hatched section arrow, the slope symbol, the marks at
// both ends of an axis, and a text at a point.
//
// Units: metres, y up, angles in degrees; every LINE has z = 0 at both ends. Sizes are fixed
// constants or DXF settings read from AjustesDXF at every call (texts converted with the locale's
// conversions: a setting that is not a number throws ErrorConversion, possibly after some entities
// were written). Only escribe_texto_punto_dxf applies the drawing scale EscalaDibujo.
//
// Settings (field: label, meaning):
//   axis-end marks:   Edit429 "FL_0" a, half length of the bar across the stem;
//                     Edit430 "FL_1" b, distance from the point to the bar;
//                     Edit431 "FL_2" c, head length beyond the bar and offset of the cross line;
//                     Edit432 "FL_3" d, half width of the open head; Edit433 "CLR_0" line colour;
//                     Edit434 "LF_0" e, stem length beyond the bar;
//                     Edit435 "LF_1" f, cross line length on its long side;
//                     Edit413 "Altura 4(título)" text height H (not scaled).
//   hatched arrow:    Edit478 "FL_a" head length a; Edit479 "FL_b" tail length b;
//                     Edit480 "FL_c" head width beyond the tail c; Edit481 "FL_d" tail half
//                     width d; Edit482 "FL_e" colour; Edit483 "FL_f" layer name;
//                     Edit484 "FL_g" spacing g of the hatch lines.
//
// What each routine leaves in the record: the hatched arrow its colour, layer and rotation 0; the
// slope symbol the text height 0.09 (and rotation 0 in its first case); the axis-end marks
// rotation 0, text height H and colour 0; escribe_texto_punto_dxf rotation 0 (its height is not
// changed). The others leave the record as it was, apart from the layer name that the entity
// writers map.

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// Level mark: a triangle 0.1 wide and 0.05 high with its apex at (x, y), a leader to y_rotulo and
// the label line from (x, y_rotulo) to (x_fin, y_rotulo). Five LINEs.
void dibuja_marca_nivel(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double x_fin,
                        double y_rotulo);

// Leader arrows of level notes: a triangle with its apex at (x, y) (above the point for "abajo",
// below it for "arriba"), a short stem, then a leader through (x2, y2) to (x3, y3). Six LINEs.
void dibuja_flecha_nivel_abajo(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                               double x2, double y2, double x3, double y3);
void dibuja_flecha_nivel_arriba(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                                double x2, double y2, double x3, double y3);

// Break line from (x1, y1) to (x2, y2) with its two 0.1 zig-zags. Five LINEs. The three reals
// after the points are taken and not used (the callers pass them).
void dibuja_linea_corte_dxf(TArchivoTexto& f, double x1, double y1, double x2, double y2, double,
                            double, double, Reg_AtribDXF& atrib);

// Hatched section arrow pointing to +x with its tip at (x, y): eight outline LINEs, then the head
// and tail hatch lines every g. A spacing g of 0 or less, or one so small that a hatch would take
// more than 10000 lines, writes a memo line and no hatch.
void dibuja_simbolo_rayado_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y);

// Slope symbol at the midpoint of A–B: a right angle, "1" on its horizontal leg and `texto` on its
// vertical leg, text height 0.09. Nothing when A and B share an abscissa or an ordinate. An empty
// `texto` is first set to the integer nearest |(yA − yB)/(xA − xB)| (halves to even), which the
// caller keeps.
void dibuja_simbolo_pendiente_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, std::string& texto,
                                  double xA, double yA, double xB, double yB);

// The marks at both ends (x1, y1) and (x2, y2) of an axis, pointing away from each point along -x
// (izq), +y (sup) or +x (der), then `texto` at each point in colour 4. The last real is taken and
// not used.
void dibuja_marcas_extremos_izq(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                                double x1, double y1, double x2, double y2, double);
void dibuja_marcas_extremos_sup(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                                double x1, double y1, double x2, double y2, double);
void dibuja_marcas_extremos_der(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                                double x1, double y1, double x2, double y2, double);

// TEXT `texto` at (x, y) with rotation 0 and the record's text height times EscalaDibujo. The
// record's rotation becomes 0; its height stays as it was, so repeated calls keep one size.
void escribe_texto_punto_dxf(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib,
                             double x, double y);

// Leader marks: a head 0.05 long and 0.05 wide with its apex on (x1, y1), pointing to +x
// (derecha) or −x (izquierda), drawn as its three sides and its middle line, then the leader from
// (x1, y1) to (x2, y2) and on to (x3, y3). Six LINEs; the record is not changed.
void dibuja_flecha_cota_derecha(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                                double x2, double y2, double x3, double y3);
void dibuja_flecha_cota_izquierda(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                                  double x2, double y2, double x3, double y3);
