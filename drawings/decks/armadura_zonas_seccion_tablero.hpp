#pragma once
// The transverse bars of a deck cross-section in the reinforcement drawing, zone by zone: the top
// and bottom bars of both cantilevers, the top and bottom bars of the central zone and, for
// sections with webs, the bars down the two webs. For every zone whose typology group has bars it
// draws the bar in place (hooks or legs, mark in a circle, leader), the anchorage strokes at its
// ends, and the bar detail beside the section (same shape moved by a fixed distance normal to the
// top face) with its description, mark and lengths. All output is CDL, written inside the
// caller's "REM SECCIONES-" block; no REM line of its own.
//
// Conventions
//  - Metres, angles in radians. The outline X[1..10], Y[1..10] (TContornoSeccion, see
//    reinforcement/listas_barras_tablero.hpp): 1 and 2 the top-face tips, 10 and 3 their
//    undersides, 9 and 4 the cantilever roots, 8..5 the bottom between them (9-8 and 4-5 the web
//    faces of a section with webs).
//  - K is the top-face angle atan((y2 - y1) / (x2 - x1)); c the bar cover (0.03, across and up).
//    D(P; u, v) = (x + u (cos K + sin K), y + v (cos K - sin K)) is desplaza_punto_diagonal and
//    A(P; u, v) = (x + u sin K, y + v cos K) is desplaza_punto_acimut (geometria_tablero.hpp).
//  - Bar lines: LINE at elevation 0 with colour Entero2 = 6, line type Entero4 = 1, Entero7 = 6.
//    Mark label: Entero2 = Entero4 = Entero7 = 1, text angle 0, height 0.1, width factor 1,
//    circle radius 0.17, centred 0.3 above (or below) the bar's midpoint, with a leader from the
//    bar up (or down) to the circle. The attribute record keeps the last values set.
//  - The bar-list line of a zone is its typology group + 1; a line whose first character does not
//    read as a non-zero digit (mark 0: no bars) skips the zone.
//  - The detail points are 1-based arrays of 20 (TPuntosBarraZona of
//    reinforcement/zonas_seccion_tablero.hpp); entry 5 of y carries the leg length of a central top
//    bar without cantilever bars.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/zonas_seccion_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/entidades_dxf.hpp"

// The bar cover of the transverse zone bars (m).
inline constexpr double kRecubrimientoBarraZona = 0.03;
// A central bar longer than this (m, anchorages included) is detailed as two bars.
inline constexpr double kLongitudMaximaBarraZona = 12.0;

// What a section bar drawer returns: the detail points (first to last), the bar start and end
// that the anchorage strokes leave from, and the bar length (0 for the cantilever bottom bars).
struct TBarraZonaSeccion {
  TPuntosBarraZona x;
  TPuntosBarraZona y;
  double inicio_x = 0.0;
  double inicio_y = 0.0;
  double fin_x = 0.0;
  double fin_y = 0.0;
  double longitud = 0.0;
};

// Draws every zone of one section (the order: left and right cantilever top, left and right
// cantilever bottom, central top, central bottom, right web, left web). First copies the outline
// from the point record into x, y (escribe_ptosxy_txt, which rewrites "ptosxy.txt" in the current
// folder) and moves it by (x0, y0). The bar list is refilled for every zone from the typology
// `codigo` at `abscisa` (lista_barras_zona_en_abscisa), its group lines cleared first so that a
// section without a stretch of its code draws no bar; `indicador_codigo` is 1 when the
// project's section definition code is 3 or more. Anchorages come from obten_anclaje_tablero
// (the data file). A write error on the script or the check file ends the run (ErrorES).
void dibuja_armadura_zonas_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, TContornoSeccion& x,
                                   TContornoSeccion& y, const Reg_Simbolos& puntos, double x0,
                                   double y0, double abscisa, const std::string& codigo,
                                   Reg_ArmaduraPasivaTransversal& armadura,
                                   int familias_intermedias, int familias_riostra, int grupos,
                                   int indicador_codigo, Reg_ListaBarras& lista);

// ---- Section bar drawers: each writes its bar lines and mark label and fills `barra` ----
// k is the top-face angle, c the cover, `linea` the bar-list line of the zone's bar.

// Left cantilever top bar: S = D(P1; c, -c), a 2c hook square to the top face, then level to
// Sx + x7. Points S, hook, end; length hook + run.
void dibuja_barra_voladizo_izq_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea,
                                   TBarraZonaSeccion& barra);
// Right cantilever top bar: S = D(P2; -c, -c), level back by x2 - x6.
void dibuja_barra_voladizo_der_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea,
                                   TBarraZonaSeccion& barra);
// Left cantilever bottom bar: from the tip underside P10 (hook up) to A(P9; -c, c); no length.
void dibuja_barra_voladizo_izq_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea,
                                   TBarraZonaSeccion& barra);
// Right cantilever bottom bar: from P3 (hook up) to A(P4; -c, c); no length.
void dibuja_barra_voladizo_der_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea,
                                   TBarraZonaSeccion& barra);
// Central top bar at y1 - 0.03: between the cantilever roots x9..x4 when `voladizos` (the
// cantilever top bars exist), else x1 + 0.05..x2 - 0.05 with legs down |y1 - y10| - 0.05 (their
// length in detail y[5]); x1..x2 for shape classes 1 and 2. Points S, E.
void dibuja_barra_zona_central_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea, int forma,
                                   bool voladizos, TBarraZonaSeccion& barra);
// Central bottom bar: leg, bottom run, leg, the outline points chosen by the shape class
// (points 1..4). Class 2 has no legs: the bar starts and ends at its run's ends (points 1 and 2,
// 3 and 4 coincide). Class 0 (no shape recognised) draws nothing and returns false.
bool dibuja_barra_zona_central_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea, int forma,
                                   TBarraZonaSeccion& barra);
// Web bars (shape classes above 4): from 0.07 below the top face down the face to S', then along
// the bottom to A'. Left: S' = D(P9; 2c, 2c), A' = D(P8; 2c, 2c); right, its mirror: S' =
// D(P4; -2c, 2c), A' = D(P5; -2c, 2c). Start the top of the leg, end A' (points 1, 2).
void dibuja_barra_lateral_der(TArchivoTexto& f, Reg_AtribDXF& atrib, const TContornoSeccion& x,
                              const TContornoSeccion& y, double k, double c,
                              const Reg_ListaBarras& lista, int linea, int forma,
                              TBarraZonaSeccion& barra);
void dibuja_barra_lateral_izq(TArchivoTexto& f, Reg_AtribDXF& atrib, const TContornoSeccion& x,
                              const TContornoSeccion& y, double k, double c,
                              const Reg_ListaBarras& lista, int linea, int forma,
                              TBarraZonaSeccion& barra);
