#pragma once
// Plan and angle geometry shared by the deck drawings.
//
// Conventions
//  - Azimuths are in grads (400 to the circle), clockwise from north (+y of the plan). Drawing
//    angles are in radians, counter-clockwise from +x, unless a routine says otherwise.
//  - Plan drawing coordinates: the origin is the axis point of section 1 moved 50 north, so a plan
//    point (X, Y) is drawn at (X - X1, Y - Y1 - 50), X1 and Y1 the plan x and y of section 1.
//  - Side: "INF" negates the offset; any other text (in practice "SUP") keeps it.
//  - The offset of a section point is measured normal to the deck axis; the point lies on the
//    section line, which is skewed by s = (100 - (section-line azimuth - axis azimuth)) pi / 200,
//    so the distance along the section line is offset / cos s. A skew of a right angle (cos s = 0)
//    is the caller's to avoid.
//  - Section numbers and point lists are indexed from 1; a section outside 1..1291 or a point
//    outside the point list throws ErrorRango (the tables are bounds-checked).
//  - Only `busca_riostra_en_abscisa` reads a file (the project data file, `ArchivoDatos`); every
//    other routine reads and changes nothing but its arguments.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Angle conversions.
double convierte_acimut_a_radianes(double acimut);   // (100 - acimut) pi / 200
double convierte_acimut_a_radianes2(double acimut);  // the same
double convierte_giro_a_radianes(double giro);       // clockwise grads -> counter-clockwise radians
// (100 - (a - b)) pi / 200: with a the section-line azimuth and b the axis azimuth, the skew of a
// section (0 for a square one).
double calcula_angulo_relativo_rad(double a, double b);

// Plan points of deck sections (plan drawing coordinates). `codigo`: 1 the axis point, 2 half of
// geometry value 1, 3 half of value 2, 4 half of value 7, 5 half of (value 7 - 2 value 8 value 9).
void calcula_borde_seccion_planta(int i, int codigo, const std::string& cara,
                                  const Reg_SeccionesTablero& secciones, double& x, double& y);
void calcula_punto_seccion_planta(int i, const std::string& cara,
                                  const Reg_SeccionesTablero& secciones, double d, double& x,
                                  double& y);
// Offset d normal to the axis direction of section i (skew ignored).
void calcula_punto_normal_eje_planta(int i, const std::string& cara,
                                     const Reg_SeccionesTablero& secciones, double d, double& x,
                                     double& y);
// From (x0, y0) along the section line of section i, stretched by the skew.
void desplaza_punto_seccion_planta(int i, const std::string& cara,
                                   const Reg_SeccionesTablero& secciones, double x0, double y0,
                                   double d, double& x, double& y);
// From (x0, y0) by d in the direction of the section line's drawing angle plus the skew.
void desplaza_punto_direccion_planta(int i, const std::string& cara,
                                     const Reg_SeccionesTablero& secciones, double x0, double y0,
                                     double d, double& x, double& y);
// Plan length of the axis polyline from section 1 to section n (n = 1: sections 1 to 2).
double calcula_longitud_eje_planta(int n, const Reg_SeccionesTablero& secciones);

// Point offsets (no section involved); `a` in radians.
void desplaza_punto_direccion_cara(double& x, double& y, const std::string& cara, double x0,
                                   double y0, double d, double a);
void desplaza_punto_normal_cara(double& x, double& y, const std::string& cara, double x0,
                                double y0, double d, double a);
void desplaza_punto_normal(double x0, double y0, double& x, double& y, double a, double r);
// (x0 + dx sin a, y0 + dy cos a): along a direction given as an azimuth in radians.
void desplaza_punto_acimut(double& x, double& y, double x0, double y0, double dx, double dy,
                           double a);
// The corner (dx, dy) turned clockwise by a and added to (x0, y0).
void desplaza_punto_diagonal(double& x, double& y, double x0, double y0, double dx, double dy,
                             double a);

// Intersections. P1 and P2 must be distinct (the caller's responsibility).
// A and B: the feet of the perpendiculars from P1 and P2 on the parallel to P1P2 through P3.
void proyecta_segmento_paralela(double x1, double y1, double x2, double y2, double x3, double y3,
                                double& xa, double& ya, double& xb, double& yb);
// The foot of the perpendicular from P3 on the line P1P2.
void pie_perpendicular_recta(double x1, double y1, double x2, double y2, double x3, double y3,
                             double& x, double& y);

// Point lists (x[1..], y[1..]). Replaces points 1..n+e by
// ((x - p) cos a + (y - q) sin a, -(x - p) sin a + (y - q) cos a).
void transforma_puntos_giro(int n, int e, TablaFija<double, 1, kMaxPuntosSimbolos>& x, double p,
                            double q, double a, TablaFija<double, 1, kMaxPuntosSimbolos>& y);
// Turns points 1..n counter-clockwise by a about (cx, cy), stores them back and draws the closed
// polygon as n CDL LINEs at elevation 0 (k to k + 1, then n to 1).
void dibuja_poligono_girado(TArchivoTexto& f, int n, TablaFija<double, 1, kMaxPuntosSimbolos>& x,
                            double cx, double cy, double a,
                            TablaFija<double, 1, kMaxPuntosSimbolos>& y, Reg_AtribDXF& atrib);

// Number of the section at abscissa x along the deck (spans of `luces`, `divisiones` divisions
// each): a point inside a diaphragm (widths read under "**ANCHO_RIOSTRA" of the project data
// file) gives the support section, any other point the first section past x.
std::int32_t busca_riostra_en_abscisa(double x, int divisiones, int num_luces,
                                      const Reg_LucesTablero& luces);
