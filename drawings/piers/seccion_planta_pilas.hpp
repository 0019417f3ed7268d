#pragma once
// The plan-section view of the reinforcement program: horizontal cuts through the first shaft of
// a pier, stacked downwards from y = 0. Each section shows the shaft's outline at its cut height
// (interpolated between the two shaft pieces that bracket it), the longitudinal bars with their
// labels and marks, the stirrups of one stirrup stretch (cercos_seccion_pilas.hpp) and the title
// "SECCION A-A", "SECCION B-B" ...
//
// Sections: one per longitudinal stretch of the pier drawing but the last, each cut at the middle
// of its stretch (stretches stacked from the shaft's base), showing the stirrups of the stirrup
// stretch found at the top of its longitudinal stretch; then, for the last longitudinal stretch,
// one section for the last stirrup stretch, or, with a single longitudinal stretch, one section
// per stirrup stretch (all titled A-A), cut at the middle between the top of the previous
// stretches and the lowest bearing level above the foundation.
//
// Each section is placed below the previous one with a clear gap of one text height. A face of
// more than 80 points cannot be interpolated: that section is left out with the memo line
// "Pila <s>: la sección <K> tiene <n> puntos (máximo 80); no se dibuja", and the view goes on.
//
// The view writes the line "**CERCOS" into the ".DES" file before any section; the stirrup
// drawer adds its records under it. The stirrup stretches are those of the drawing's own
// TRAMOPIL.TMP record (a missing file: the warning box, then the I/O error ends the run). After
// the sections, every stirrup family the elevations numbered that no section recorded (a stretch
// no section cuts, a type of a stretch other than its last) is recorded as a cut at the middle of
// its stretch would show it, so that the schedule lists it, counted over its own stretch.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// The whole plan-section view of support s (pier drawing i, 1-based) over the element table
// `tabla` as the plan builder left it. The first shaft's outline points come back as they came
// in; its visible flags stay as the last section left them, its four drawing attributes are 1 and
// the table's number of bearings is 0.
void dibuja_seccion_planta_cercos(TArchivoTexto& f, int s, Reg_PilaDibujo& tabla,
                                  TArchivoTexto& des, int i, Reg_AtribDXF& atrib);

// Draws the table with face p as the only visible face of the first shaft's solid (every other
// face hidden along with its first `puntos` points) and no bearings. The saved buffers are not
// read (kept for the callers' argument order).
void dibuja_tramo_fuste_planta(int caras, int p, int puntos, const CoordenadasSeccionPilas& xs,
                               const CoordenadasSeccionPilas& ys, Reg_AtribDXF& atrib,
                               Reg_PilaDibujo& tabla, int s, TArchivoTexto& f);

// Longitudinal bars of section K (pier drawing i) on face p1 of the shaft solid `caras`, already
// interpolated at D (between E at p1 and F at p2) and moved down by h: circles, leaders, tails,
// the labels (bar count + the notation of line K) and the marks numbered J. e is the first
// shaft's transverse position, c1 and c2 the section file's two mechanical values (polygon shape;
// kept for the callers' argument order: the polygon bars are moved by each cut type's own values,
// as the plan outlines are, so that they sit inside the outline).
void dibuja_armadura_seccion_tramo(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const CarasSolidoPila& caras, int K, int i, double e, double c1,
                                   double c2, double D, double F, double& E, int p2, double h,
                                   int& J, int p1, int s);

// "SECCION " + L + "-" + L at (xmin of face p1, h), L the letter of K (A to J; none beyond), then
// h lowered by twice the face's width (circle, polygon) or diagonal plus the text height
// (rectangle).
void escribe_titulo_seccion_tramo(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                  const CarasSolidoPila& caras, int s, int K, double& h, int p1);

// The title text of section K: "SECCION A-A" for 1 ... "SECCION J-J" for 10; "SECCION -" for a
// number without a letter.
std::string titulo_seccion_tramo(int K);

// The circular section's second labelled bar: n/4 rounded to the nearest whole number, halves to
// the even one, kept within 1 .. n (1 for n below 2).
int barra_rotulo_circular_pilas(int n);
