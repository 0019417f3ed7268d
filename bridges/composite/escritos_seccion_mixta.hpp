#pragma once
// Writers that turn a composite section record (seccion_mixta.hpp: half section, kg, cm) into
// lines of other files. Each writes into an open text file and never opens one itself. Below,
// "(w, d)" is a number in fixed notation with d decimals right-aligned in at least w characters.
//
// Characteristics tables (".RES"): each row follows an empty line and starts with the 5-blank
// margin of the composite-bridge listings:
//   <5 blanks>number(4, integer) cdg/100 2·area/10000 2·inercia_y/1e6 inercia_z/1e6
//             inercia_torsion/1e6                                    each (10, 2)
// The per-element twin puts a second number (4) after the first and ends the row with "\tini"
// (start of the element) or "\tfin". Area and Iy are doubled (the record is half a section); Iz
// and the torsion constant already belong to the whole section.
//
// Section script of a ".MIX" file (coordinates (10, 3) as pairs (horizontal, -depth), no
// separator other than the widths):
//   L 'cm' Q T
//   S
//   per "AE" or "HO" part, in order: "T /", its corners one a line, each ending " /" but the
//   last, which ends " M " + material name; then an empty line.
//     "AE" plate ('AE' + the first 3 digits of trunc(fy/10)):  (x0, -yo) (x0 - h tan a, -yo - h)
//          (x0 - h tan a + wh, -yo - h) (x0 + wh, -yo)
//     "HO" slab ('H' + the first 3 digits of trunc(fck)):  (x0, -yo) (x0 + b1, -yo)
//          (x0 + b1, -yo - e3) (x0 + b3 + b4, -yo - e1) (x0 + b3, -yo - e1) (x0 + b2, -yo - e2)
//          (x0, -yo - e2)
//   * B 'B1'
//   per "RP" layer (its bars at their level yo): "L " x0, -yo, x0 + wh, -yo, 2·wh·h (each (10, 3)),
//   then
//   " M 'AEH" + the first 3 digits of trunc(fyk/10 - 10) + "'"
//   *
// (x0: the part's desplazamiento; wh: its ancho; h: its altura.)
//
// Concrete records of the time-dependent analysis's section blocks: a head line of seven fields
// separated by one blank: type (integer), Ec28 (7, 0), curing period 3.0 (7, 1), hardening time
// (7, 2), ys = yo (7, 2), 300 (5), 1 (3); then one line per trapezoid: top width (3, 1), bottom
// width (7, 1), depth (7, 1), one blank between them; widths are full widths (twice the half
// widths). A reinforcement line: z (3, 2), y (7, 2), A (7, 2), one blank between them.

#include <array>

#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"

// Two depths of a concrete part closer than this are equal in its trapezoid records (cm).
inline constexpr double kToleranciaCantoHormigon = 0.001;

// The nine values of the interior geometry of a section, m, from its parts in order (the last
// part that gives a value wins; 0 when none does):
//   [0] top slab width 2·b1/100 and [1] web-centre distance 2·(b3 + b4/2)/100, [2] its edge
//   thickness e3/100, [3] its thickness over the web e1/100 (the slab with b3 > 0.01);
//   [4] depth to the bottom of the bottom plates (cota + altura)/100 ("AE" kinds 2 to 4);
//   [5] tangent of the web's angle ("AE" kind 1); [6] bottom width 2·Σ ancho/100 ("AE" kinds 2 to
//   4); [7] bottom-slab thickness e1/100 (a slab with b3 < 0.01 whose cota/100 is not smaller
//   than [4] as found so far); [8] 0.
std::array<double, 9> calcula_geometria_seccion_intermedia(const seccion_mixta& seccion);

void escribe_caracteristicas_seccion_res(TArchivoTexto& f, const seccion_mixta& seccion,
                                         int numero);
void escribe_caracteristicas_seccion_res_fase(TArchivoTexto& f, const seccion_mixta& seccion,
                                              int numero, int numero_2, bool inicio);

void escribe_seccion_mix(const seccion_mixta& seccion, TArchivoTexto& f);

// A concrete part as one rectangle (type 1): 2·b1 by e1. `tiempo`: the time at which the part
// joins the section (days).
void escribe_rectangulo_vasmo(TArchivoTexto& f, const parte_mixta& parte, double tiempo);
// A concrete part in one to three trapezoids, by its depths e1, e2, e3:
//   e1 = e2 = e3            type 1: 2b1 2b1 e1
//   e1 = e2, e3 other       type 2: 2b1 2b1 e3; 2b1 2(b3 + b4) e2 - e3
//   e1 = e3 > e2            type 2: 2b1 2b1 e2; 2b1 2(b1 - b3) e3 - e2
//   e1 > e2 = e3            type 2: 2b1 2b1 e2; 2b1 2b4 e1 - e2
//   e1 > e2 > e3            type 3: 2b1 2b1 e3; 2b1 W e2 - e3; W - 2b2 2b4 e1 - e2,
//                           W = 2(b3 + b4 + (b1 - b3 - b4)/(e1 - e3)·(e1 - e2))
//   e1 > e3 > e2            type 3: 2b1 2b1 e2; 2(b1 - b2) V e3 - e2; V 2b4 e1 - e3,
//                           V = 2(b1 - b2 - (b3 - b2)/(e1 - e2)·(e3 - e2))
// A part whose depths fit no row writes nothing.
void escribe_hormigon_vasmo(TArchivoTexto& f, const parte_mixta& parte, double tiempo);
// A reinforcement layer: z = p2 + 1 when its cota is not less than p4, else
// (NumeroFasesMetalicas + 1)·0.25 - p1 + 1 + p3; y = cota (the layer's level);
// A = 2·altura·ancho.
void escribe_acero_vasmo(TArchivoTexto& f, const parte_mixta& parte, double p1, double p2,
                         double p3, double p4);
