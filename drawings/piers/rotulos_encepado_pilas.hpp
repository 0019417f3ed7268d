#pragma once
// Call-outs of the pile cap's bars in the front ("FRONTAL") and side ("LATERAL") elevations of a
// pier on piles: bar sections as small circles at the cover, labels from the foundation
// reinforcement type (GSC.TMP, kind 1), bar marks and leaders.
//
// Each routine works on one support s and one view: x0 and x1 are the cap's left and right edge
// in the view, y0 its bottom level, c the cover. The pile count n and spacing come from the
// support's PILOTCIM.TMP record (first count and spacing for "FRONTAL", second for "LATERAL"),
// D is the pile diameter, and the edge margin e = (|x1 - x0| - D - (n - 1) spacing) / 2 is the
// distance from the cap edge to the first pile. Bar circles: radius 0.03, colour 6 (Entero7 6);
// labels, marks and leaders: colour 1 (Entero7 1), text angle 0. h is the text height of the
// attribute record. The radius is restored as found.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// The cap's bottom bars between and beside the piles (label: text 3 of the record for
// "FRONTAL", text 4 otherwise), one call-out per pile and a closing one at the far edge.
void rotula_pilotes_frontal_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int marca,
                                  const RegistroGSC& armadura, int s, double x0, double x1,
                                  double y0, const std::string& vista, double c);
// The bars at the two faces of every pile (label: text 1 for "FRONTAL", text 2 otherwise), and
// the further layers (integer 1 / 2 of the record) stacked above them.
void rotula_armadura_pilotes_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int marca,
                                   const RegistroGSC& armadura, int s, double x0, double x1,
                                   double y0, const std::string& vista, double c);
// The vertical bars between the piles, from y0 + c to yt - c, with their count (integer 3) and
// label (text 5).
void rotula_cercos_pilotes_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int marca,
                                 const RegistroGSC& armadura, int s, double x0, double x1,
                                 double y0, double yt, const std::string& vista, double c);
