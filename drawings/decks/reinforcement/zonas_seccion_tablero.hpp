#pragma once
// The bar sketches of the transverse reinforcement zones in a deck cross-section drawing: every
// zone bar drawn in the section is drawn again beside it, shifted normal to the bar, with its
// description, its mark in a circle and its segment lengths. Also the small helpers of the section
// drawings: the check file of the ten outline points ("ptosxy.txt"), the translation of those
// points and the typology code in force at an abscissa. None keeps state.
//
// Zone codes (compared exactly): "VoIzSuTr" / "VoDrSuTr" left / right cantilever top face,
// "VoIzInTr" / "VoDrInTr" left / right cantilever bottom face, "ZoCeSuTr" / "ZoCeInTr" central
// zone top / bottom face, "InterSup" / "InterInf" intermediate zone top / bottom face.
//
// A zone bar is n points (n <= 20) X[1..n], Y[1..n] in drawing units of the section sheet. For a
// cantilever or intermediate bar point 2 ends a leg that starts at point 1 and the main run goes
// 1, 3, 4, ...; for the central top bar the fifth Y entry carries the hook length. The sketch is
// the bar shifted by r normal to its direction a (radians): P'i = (Xi - sin(a) r, Yi + cos(a) r).
//
// The label of a sketch (description d of at most 17 characters and mark m of a bar-list line)
// hangs from an anchor M on the sketch at the side offset o: leader end A = M + o (-sin a, cos a);
// d ends at A (its start T = A - len(d) 0.1 (cos a, sin a), written 0.05 above the leader); the
// mark circle (radius 0.17) is centred 0.2 before T, the mark centred in it. Label texts: height
// 0.1, width factor 1, angle a in degrees; attributes Entero2 = Entero4 = Entero7 = 1. Sketch
// lines: Entero2 = 6, Entero4 = 1, Entero7 = 6. All at elevation 0.
//
// The switch `sin_patillas` is the same for the three routines of a zone: false turns the ends of
// a central top bar down as hooks; true runs them straight and the central top bar's length then
// counts two anchorages. `codigo_seccion` (0 or 1, from the section drawing) changes the drawing
// of the central zones as said below.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Largest number of points of a zone bar.
inline constexpr int kMaxPuntosBarraZona = 20;

// The points of a zone bar (x or y), 1-based.
using TPuntosBarraZona = TablaFija<double, 1, kMaxPuntosBarraZona>;

// Sketch and label of one zone bar of n points (2 <= n <= 20; more ends the run with the range
// error). Shifts the points by r normal to a into xd, yd and draws P'1-P'2; P'1-P'3 when n > 2 and
// the zone is not central; P'2-P'3 when n > 2, codigo_seccion = 0 and the zone is "ZoCeInTr";
// P'i-P'i+1 for i = 3..n-1; for "ZoCeSuTr" with codigo_seccion = 0 and hooks, the two strokes down
// from (x'1, y'1) and (x'2, y'1) by |y'1 - y'2| + 0.05. The end point is P'n; P'1 for "InterSup";
// for the central zones P'1 when codigo_seccion = 0, else P'n-1. The label anchor is the midpoint
// of P'2 P'3 (bottom cantilevers; "ZoCeInTr" with codigo_seccion = 0), of P'1 P'3 (top
// cantilevers) or of P'1 P'2 (the rest), offset 0.5 up (-0.5 for the bottom-face zones); its
// leader end is returned in (x_rotulo, y_rotulo).
void dibuja_rotulo_zona_armadura(TArchivoTexto& cdl, double& x_fin, double& y_fin,
                                 const TPuntosBarraZona& x, const TPuntosBarraZona& y, int n,
                                 double a, double r, const std::string& zona, Reg_AtribDXF& atrib,
                                 const Reg_ListaBarras& lista, int linea, int codigo_seccion,
                                 bool sin_patillas, double& x_rotulo, double& y_rotulo,
                                 TPuntosBarraZona& xd, TPuntosBarraZona& yd);

// Sketch and labels of the two overlapping bars of a central zone (a central bar over 12 m drawn
// as two bars): "ZoCeSuTr" n = 4, bar A = P'1-P'2 and bar B = P'3-P'4; "ZoCeInTr" n = 6, bar A =
// P'1-P'2-P'3 and bar B = P'4-P'5-P'6. All points are shifted by r, bar A's again by 0.25 more
// (top) or less (bottom) so that the bars stand apart. Top: with hooks, strokes down from P'1 and
// P'4 as long as y[5] (the input's fifth y) and extensions s inwards from P'2 and P'3; straight,
// extensions s at both ends of each bar. Bottom: extensions s at the outer ends P'1 and P'6 along
// the web for section class > 4, else horizontal; lap extensions t inwards from P'3 and P'4.
// Both bars get the label of the same list line (top: midpoints of P'1 P'2 and P'3 P'4, +0.5;
// bottom: of P'2 P'3 and P'4 P'5, -0.5); the leader ends are returned. With codigo_seccion = 1 the
// bottom labels hang from the midpoints of the first pieces, P'1 P'2 and P'4 P'5.
// x_no_usado and y_no_usado are not read.
void dibuja_barras_zona_central(TArchivoTexto& cdl, double x_no_usado, double y_no_usado,
                                const TPuntosBarraZona& x, const TPuntosBarraZona& y, int n,
                                double a, double r, const std::string& zona, Reg_AtribDXF& atrib,
                                const Reg_ListaBarras& lista, int linea, int codigo_seccion,
                                bool sin_patillas, double s, double t, int clase_seccion,
                                double& x_rotulo_a, double& y_rotulo_a, double& x_rotulo_b,
                                double& y_rotulo_b, TPuntosBarraZona& xd, TPuntosBarraZona& yd);

// One length text: L with 2 decimals at (x, y). Underlined (`subrayada`): " - " + L written 0.05
// higher and a LINE from (x, y) along `angulo` (radians) as long as the text (0.1 a character).
// Sets Entero2 = Entero7 = 1, AlturaTexto = 0.1 and FactorAncho = 1; the text angle is the
// caller's.
void escribe_longitud_tramo_barra(TArchivoTexto& cdl, double L, Reg_AtribDXF& atrib, double x,
                                  double y, double angulo, bool subrayada);

// The segment lengths of a zone sketch (xd, yd as dibuja_rotulo_zona_armadura or
// dibuja_barras_zona_central returned them), each rounded up to the hundredth
// (redondea_a_centesimas): the total length underlined at the label point (x_rotulo, y_rotulo),
// then the piece lengths as plain texts. The outline is taken from `puntos` through
// escribe_ptosxy_txt. A = anchorage, Lt = the bar's total length (> 12: drawn as two bars),
// E = extension, clase_seccion = the shape class of the outline. For the cantilever zones the
// leg-length text point becomes the new label point. `a` is changed while writing and restored.
// n, `no_usado` and `real_no_usado` are not read.
void calcula_barra_zona_seccion(TArchivoTexto& cdl, const TPuntosBarraZona& xd,
                                const TPuntosBarraZona& yd, int n, double& a,
                                const std::string& zona, Reg_AtribDXF& atrib, int no_usado,
                                bool sin_patillas, double& x_rotulo, double& y_rotulo, double A,
                                double Lt, double E, double real_no_usado, int clase_seccion,
                                const Reg_Simbolos& puntos);

// The ten outline points from the point record: Q1 = point 1, Qk = point 12 - k for k = 2..10;
// then rewrites "ptosxy.txt" in the current folder: "j    x     y" and one line a point,
// "<j>  <x>  <y>" with two decimals (CR LF ends). A file that cannot be written ends the run
// with the I/O error.
void escribe_ptosxy_txt(const Reg_Simbolos& puntos, TContornoSeccion& qx, TContornoSeccion& qy);

// Moves the ten outline points by (dx, dy).
void traslada_puntos_contorno(double dx, double dy, TContornoSeccion& qx, TContornoSeccion& qy);

// The typology code in force at abscissa x: the code of the last of the intermediate stretches
// 1..intermedias, then of the diaphragm stretches 1..riostras, whose ends hold x (ends included);
// a diaphragm stretch wins over every intermediate one and sets `es_riostra` (never cleared here:
// the caller clears it). " " when no stretch holds x. Counts beyond 80 and 25 end the run with
// the range error. `no_usado` is not read.
std::string busca_tipo_armado_abscisa(double x, const Reg_ArmaduraPasivaTransversal& armadura,
                                      int intermedias, int riostras, int no_usado,
                                      bool& es_riostra);
