#pragma once
// The Kalmor structure file of the composite bridge (kms.inp, and kms1.inp for the eigenmode
// analysis) and the bar-end section tables of the ultimate-limit-state deck model it is written
// from.
//
// Conventions: lengths in m, areas in m2, second moments in m4, levels in m (the deck model's
// datum is 100 m: a deck node stands at 100 + the centroid ordinate of its sections, which is
// negative, measured upward from the top of the section); plan angles of the setting-out file in
// grads; moduli E in t/m2 (10 x kg/cm2). Spans i = 1 .. n (NumeroVanos), bars j = 1 .. d
// (DivisionesVano) per span, supports i = 1 .. n + 1; k(i) = (i - 1) d + 1 is the deck node over
// support i. Every table is 1-based.
//
// Numbering of the structure file (the number after "S" on a bar, orientation, release, material
// or section line is a bar number):
//   1 .. n d + 1                deck nodes, node k at setting-out point k
//   1 .. n d                    deck bars, bar k from node k to node k + 1
//   2001, 2002                  skew nodes 1 m below the first and the last deck node, and the
//                               skew bars that join them to it (only at an end support without
//                               pier)
//   1000 + i                    pier-head node of support i and the link bar from the deck
//   10000 + 10 i + s            top node of shaft s of support i and the shaft bar
//   11000 + 10 i + s            bars that join the shaft tops
//   12000 + 10 i + s            base node of shaft s (a support condition)
//
// Number formats of the file: f3/f2/f1 fixed with 3/2/1 decimals and no leading blanks; e10 a
// blank or minus sign, one digit, the point, one digit, "E", the exponent's sign and four digits
// (" 5.2E-0001"); w10.3 and w10.6 fixed right-aligned in 10 characters. The file is Windows-1252
// with CR LF line ends (crea_archivo_zir). Its layout, in order (an empty line between blocks as
// written by the code, each block headed by a "/" comment line):
//   title; deck nodes "K x y z  K k"; skew nodes "K x y z K 2001|2002"; pier nodes (head and
//   shaft tops at 100 - D, shaft bases at 100 - D - H, shafts spread along the support line at
//   the type's spacing); support rotations "R dx dy 0 dx 2dy 0 K k" (the fixed "R 0 10 0 10 0 0"
//   when |dx| is not above 0.00001; 2dy below 0.01 becomes 1); supports "L A K n"; deck bars
//   "I 1 2 G nd S 1 S 1 - nd"; pier bars and links; skew bars; orientations "O b S n" (degrees);
//   bearings (escribe_apoyo_km) with "G A R Z S n" hinges of the shafts of a many-shaft pier;
//   materials (steel "M 10E G S 1 - nd 2001 - 2002", pier concrete "M Ec Ec/2.4 S ..." listing
//   the pier bars, only when some support has a pier); deck sections "Q A Iy Iz Ix /" e10 with
//   " A S k" / " E S k"; pier sections "Q A Iy Iz Ix A|E S n" (w10.3, w10.6 x 3), the rigid
//   "Q 10.0 10.0 10.0 10.0 K S n" of joints and links; the rigid skew bars
//   "Q 1e+5 1e+5 1e+5 1e+5 K S 2001 - 2002"; "E".

#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ordenes_km.hpp"
#include "common/tabla.hpp"

// The number of construction phases of the deck model: the structure writer takes the
// definitive bearing types when its phase equals it, the provisional ones otherwise. The model
// generator sets it before writing its file sets.
extern int NumeroFases;

// Fills SeccionInicioBarra/SeccionFinBarra (A m2, 0, c m, Iy m4, Iz m4, h m) and
// TorsionInicioBarra/TorsionFinBarra (Ix m4) of every bar j = 1 .. d of every span i = 1 .. n
// from SeccionesBrutas (G) or SeccionesBrutasFisuradas (F) of the bar end's section type
// (TipoSeccionInicioBarra/TipoSeccionFinBarra): with p = trunc(0.2 d) and q = trunc(0.8 d) + 1,
// the bars next to an interior support, where the slab is in tension, take F:
//   span 1 (also a single span): j < q G G; j = q G F; j > q F F;
//   last span (n > 1):           j < p F F; j = p F G; j > p G G;
//   spans between:               j < p or j > q F F; j = p F G; j = q G F; else G G.
// From a record R: A = 2 R.area/1e4, c = -R.cdg/100, Iy = 2 R.inercia_y/1e8,
// Iz = R.inercia_z/1e8, h = the deepest level reached by a part of R/100, Ix =
// R.inercia_torsion/1e8 (area and Iy are of the half section). Other entries are left alone.
void calcula_secciones_elu_tablero();

// Writes carpeta + "\" + archivo: the structure of deck and piers of construction phase `fase`
// (the dynamic structure, with the seismic conditions of the bearings, when `dinamica` is set).
// X, Y are the setting-out coordinates (XReplanteo, YReplanteo); the writer rotates copies of them
// by the mean azimuth less 100 grads, so the deck runs along the x axis; they are not changed.
// Reads first, from ArchivoDatos: **DATOS_GENERALES, **PILAS_SECCIONES_TIPO (computing the
// properties of the circular and rectangular types, calcula_propiedades_seccion_pila),
// **DEFINICION_PILAS, **APOYOS_DEFINITIVOS, **MODELO_EC and **CARACTERISTICAS_MATERIALES (the
// pier concrete, value 5); from BaseObra + ".RE1" under **REPLANTEO_EN_PLANTA the azimuth (value
// 5) and the support-line direction (value 6) of every point. Uses the bar-end section tables as
// the caller left them, ModuloAcero (the reference modulus of the deck, kg/cm2) and, in the
// dynamic structure, CondicionesApoyoSismo. A missing block or an unreadable value shows its
// reader's message and halts before the file is created; the file is written whole or removed.
// No global is changed.
void escribe_estructura_km(int fase, const std::string& carpeta, const std::string& archivo,
                           const std::string& titulo, bool dinamica, const TablaReplanteoKm& X,
                           const TablaReplanteoKm& Y);
