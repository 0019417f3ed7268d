#pragma once
// The face bars of an abutment body or wing wall shown in elevation by one representative bar and
// the extent of the set: the middle bar of the position drawn piece by piece with its laps, its
// label, a dot at the label point and a line across the bar there, reaching half the width of the
// distribution to each side and ending in arrowheads.
//
// Units: coordinates and lengths in m, diameters in mm, directions in degrees counter-clockwise
// from +x. The position is read from the cutting schedule BaseObra + "Med" + n + ".des" (opened
// and closed within the call): its data line (PHI1, S1, N1, bond position "SUP"/"INF", PHI2, S2,
// N2, element code "EST"/"CIM"), its transversal point line (pairs of points, each pair one line)
// and the segment lines of its middle bar (field 4 = trunc(N/2), N the last bar index read from
// the first segment line after "MED").
//
// Common arguments, in order: the entity file, the position, the abutment number n (1..10), the
// caller's record (the drawers set its colour, 5 before the bar; the layer is the caller's), four
// points A, B, C, D as xA, yA, xB, yB, xC, yC, xD, yD (segment AB the first segment of the
// distribution, CD the second), the reinforcement records (only armaduras[n].recubrimiento is
// read), three factors r1, r2, r3 and the face text ("", "INT" or "EXT") handed on to the label.
//
// With xA = yA = 0 the bar drawers take AB and CD from the transversal line instead, each pair set
// back inside the concrete by d = PHI1/2000 + recubrimiento (retranquea_linea_est): AB the pair
// of fields 2 and 3, CD the pair ending at field k - 2 (k the number of comma fields).
//
// The bar: piece 1 shows a 0.2 tick at 45 degrees clockwise from its first segment (the hook) and
// its second segment; every further piece a lap line of the lap length (twice the anchorage of
// the body, EST, or of the foundation, CIM, concrete) drawn back from the end of the piece before,
// then its first segment shortened by the lap and shifted by (p - 1) x (0.05, 0.05). Only one
// segment per piece is drawn and annotated: label, dot of radius 0.02, extent line +-90 degrees
// from the segment, half the length of AB each way, with the arrow marks of
// dibuja_flecha_distribucion (directions A->C and B->D).
//
// The line drawers draw no bar: a line between the (factor-scaled) midpoints of AB and CD, and
// the label, dot and extent line at the reference point. The label shows the piece letter of the
// longest segment of the middle bar (the first of equal ones in piece order), with P its number of
// pieces, and that segment's direction orients the extent line: the main leg of the bar rather than
// a hook.
//
// The middle bar is looked for within the position's block from its first segment line on, so a
// position of one or two bars (middle index 0) draws its bar 0 whole; the search never runs into
// the next block. AB keeps the pair of fields 2 and 3 whatever later pairs the transversal line
// has.
//
// Bad input never crashes and is never reported as drawn: a schedule without the position's
// block gets "No existe la cabecera #<position>" on the menu memo (a schedule that does not open
// stays silent) and nothing is drawn; nothing either for a data line whose PHI1, S1, N1 or S2 is
// not a number (the format report of the detailing files), a block without a "MED" line or
// without segment lines of its middle bar, and, by the bar drawers, a bar with S1 <= 0 and
// N1 <= 0. The record keeps the colour of the last
// entity (the labels and the arrow marks change it and the shared record AtributosDXF).

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "dxf/entidades_dxf.hpp"

// Middle bar with the label leader up; reference point the midpoint of CD; the bar starts at it
// when xA and yA are both non-zero, else at (xA, yA).
void dibuja_distribucion_barra(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                               double xa, double ya, double xb, double yb, double xc, double yc,
                               double xd, double yd, const TArmadurasEstribos& armaduras, double r1,
                               double r2, double r3, const std::string& texto_cara);

// The same with the label leader down.
void dibuja_distribucion_barra_abajo(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                     double xa, double ya, double xb, double yb, double xc,
                                     double yc, double xd, double yd,
                                     const TArmadurasEstribos& armaduras, double r1, double r2,
                                     double r3, const std::string& texto_cara);

// Middle bar with the reference point R = M_AB + r1 (M_CD - M_AB): the bar starts at R when xA
// and yA are both non-zero, else at M_CD; the label of piece 1 goes at R, those of later pieces
// at (xS + (xE - xS)/2 r2, yS + (yE - yS)/2 r3); arrow directions 0. Before each annotation a
// vertical segment (90 with r1 < 1, or 270) makes r3 = r1, a horizontal one (0 with r1 < 1, or
// 180) r2 = r1, for the rest of the call.
void dibuja_distribucion_barra_fraccion(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                        double xa, double ya, double xb, double yb, double xc,
                                        double yc, double xd, double yd,
                                        const TArmadurasEstribos& armaduras, double r1, double r2,
                                        double r3, const std::string& texto_cara);

// No bar: with r1 < 1, a layer containing "Vertical" makes r2 = r1 and one containing
// "Horizontal" r3 = r1; M'_AB = (xA + (xB - xA)/2 r2, yA + (yB - yA)/2 r3), M'_CD likewise; the
// line M'_AB - M'_CD, and at R = M'_AB + r1 (M'_CD - M'_AB) the label (leader up), the dot and
// the extent line. The points are always the caller's.
void dibuja_linea_distribucion(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                               double xa, double ya, double xb, double yb, double xc, double yc,
                               double xd, double yd, const TArmadurasEstribos& armaduras, double r1,
                               double r2, double r3, const std::string& texto_cara);

// The same with the label leader down.
void dibuja_linea_distribucion_abajo(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                     double xa, double ya, double xb, double yb, double xc,
                                     double yc, double xd, double yd,
                                     const TArmadurasEstribos& armaduras, double r1, double r2,
                                     double r3, const std::string& texto_cara);
