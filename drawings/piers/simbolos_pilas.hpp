#pragma once
// The drawn symbols of the pier reinforcement views: dimension lines with their ticks and measured
// length, the bar mark (a circle with the bar number), bar stretches with their call-outs (label,
// bar mark and leader), the two fixed direction symbols and the arrow strokes, plus the small
// parsers of bar descriptions and the plane helpers the bar layouts share.
//
// Everything writes through the pier script writers (cdl_pilas.hpp) into the open script, with the
// caller's attribute record: Entero2 colour, Entero4 line type, Entero7 the seventh attribute,
// Entero9 the text attribute, AnguloTexto in degrees, AlturaTexto h, Radio R. A routine leaves the
// attributes it changes as it set them, unless a restore is stated. Coordinates in metres; every z
// written is 0. Lengths are shown as |L| with 2 decimals.
//
// Helpers the project already has and that these routines call as they are:
//  - the dimension tick (a stroke in colour 1 along the dimension and a slash in colour 5) is
//    dibuja_marca_cota_geopil (cdl_pilas.hpp), shared by both pier programs;
//  - the transverse position of a shaft is calcula_posicion_fuste (elementos_pilas.hpp).

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// Bar mark at (x, y): radius R := h, colour and seventh attribute 1. With text angle 0 the circle's
// centre is (x - 1.5 h, y + h/2) and the number is centred on it; with any other text angle the
// centre is (x - h/2, y - 1.5 h) and the number runs upwards through it. The CIRCLE comes first,
// then the TEXT; the centre is returned in (cx, cy).
void dibuja_marca_barra_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero, double x,
                              double y, double& cx, double& cy);

// Plain vertical dimension from (x, y) to (x, y + L) (the "inversa" form: to (x, y - L)): the line
// in colour 6, seventh attribute 6, line type 1; then |L| at 90 degrees, colour 1, seventh
// attribute 1, text attribute -3, height 0.1 (the caller's height restored), left of the line.
void acota_vertical_simple_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                                 double largo);
void acota_vertical_simple_inversa_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x,
                                         double y, double largo);

// Dimension between (x1, y) and (x2, y): the ticks (angle in radians, size class 1 to 3), the text
// |x2 - x1| centred 0.07 above the line (current height and text attribute, angle 0), then the line
// from x1 to x2 extended 0.2 past both ends (either end may come first), in colour 1.
void acota_horizontal_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double angulo_marca,
                            int clase_marca, double x1, double x2, double y);
// Dimension between (x, y1) and (x, y2): the same, the text at 90 degrees 0.07 left of the line.
void acota_vertical_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double angulo_marca,
                          int clase_marca, double y1, double y2, double x);

// Bar stretches. The stretch line is drawn first (colour 6, seventh attribute 6, line type 1); with
// `rotula` set, the labels and bar marks follow (colour 1, seventh attribute 1, text attribute -3);
// last, always, the length |L| at height 0.1 (the caller's height restored).
//
// Stretch from (x, y) to (x + L, y). The label (cut to 30 characters) with its bar mark above the
// middle; a second copy with its bar mark at the level yb - 0.4 (sense "S": yb + 0.2, and outside
// the "PLANTA" view at the stretch's end), moved right past the end for a label holding
// "E/PILOTES" (0.95 lower) or "S/PILOTES" (1.5 lower, this rule tested last); the leader runs from
// the second mark to yb - d, or for sense "I" upwards to yb + d (to the end of the stretch for the
// pile labels, "E/PILOTES" tested first).
void acota_barra_horizontal_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero, double x,
                                  double y, double largo, const std::string& rotulo, double yb,
                                  double d, const std::string& sentido, const std::string& vista,
                                  bool rotula);
// Stretch from (x, y) to (x - L, y); label cut to 20 characters; second label at (x2, yb - 0.4)
// (sense "S": yb + 0.2); leader to yb + d for sense "I", else to yb - d.
void acota_barra_horizontal_izquierda_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero,
                                            double x, double y, double largo,
                                            const std::string& rotulo, double yb, double d,
                                            const std::string& sentido, double x2, bool rotula);
// Stretch from (x, y) down to (x, y - L); label (cut to 20 characters) at 90 degrees left of it,
// then a horizontal label ending 2 h before x2 at the level of yb - L/2 with a leader to x2; the
// length right of the line.
void acota_barra_vertical_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero, double x,
                                double y, double largo, const std::string& rotulo, double yb,
                                double x2, bool rotula);
// The same with the labels to the right (the horizontal one starting 4 h past x2, its leader back
// to x2) and the length left of the line.
void acota_barra_vertical_derecha_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero,
                                        double x, double y, double largo,
                                        const std::string& rotulo, double yb, double x2,
                                        bool rotula);

// Label (in the caller's attributes) and bar mark at (x + 2 h, y - h/2) (negative angle: the label left of x, the mark 2 R left
// of x), then a leader from (tx, ty) to the mark's circle in the direction of `angulo` (radians).
void rotula_barra_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, int numero, double x, double y,
                        double angulo, const std::string& rotulo, double tx, double ty);

// A zone of hoops from y to y + altura between xi and xd (a shaft's stretch or a pile), in colour 6
// and line type 1: the hoop across at mid-height with its two end strokes (0.07 by 0.05), a dot of
// radius 0.03 at its middle, and the zone's end ticks (size class 2) at y and y + altura. Leaves the
// radius at 0.03 and the pen as the ticks leave it.
void dibuja_zona_cercos_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double xi, double xd, double y,
                              double altura);

// The title block of a reinforcement view at (x, y): the title 0.35 high in colour 5, 0.35 lower
// "ESCALA 1:100" and two text heights lower "(NOTA: TODAS LAS COTAS ESTAN EN METROS)", both 0.18
// high in colour 1 (text attribute -3, line type 1, width factor 1, angle 0). Returns the last
// line's y; the text height is left at 0.18.
double escribe_titulo_vista_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& titulo,
                                  double x, double y);

// The two direction symbols of 17 strokes: the table's points turned about the origin by `giro`
// (radians) and moved by (dx, dy), drawn with colour, seventh attribute and line type 1. The
// second symbol is the first mirrored in y. The reference point is not used (kept for the
// callers' argument order).
void dibuja_simbolo_sentido_pilas(TArchivoTexto& f, double x_ref, double y_ref, double giro,
                                  double dx, double dy, Reg_AtribDXF& atrib);
void dibuja_simbolo_sentido_inverso_pilas(TArchivoTexto& f, double x_ref, double y_ref,
                                          double giro, double dx, double dy, Reg_AtribDXF& atrib);

// Two arrow strokes at (x1, y1): with u the direction (x1, y1)->(x2, y2), v the direction
// (x3, y3)->(x4, y4) and d = (-cos(pi/4 - v), sin(pi/4 - v)): B1 = (x1, y1) + 0.08 (cos u, sin u),
// B2 = (x1, y1) - 0.08 (cos v, sin v); LINE B1 to E1 = B1 + 0.08 d and LINE B2 to E2 = B2 + 0.08 d.
// The four points are returned.
struct FlechasPilas {
  double bx1 = 0.0, by1 = 0.0, ex1 = 0.0, ey1 = 0.0;
  double bx2 = 0.0, by2 = 0.0, ex2 = 0.0, ey2 = 0.0;
};
FlechasPilas dibuja_flechas_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                                  double x2, double y2, double x3, double y3, double x4,
                                  double y4);

// Bar texts such as "í16a0.20" (UTF-8; positions count characters).
// Diameter: the integer written right after "í" (its digits up to the next "a", or without one
// among the following characters); 0 when there is no "í" or no number there.
int diametro_texto_barra(const std::string& texto);
// Spacing: the real read from the (at most 10) characters after the first "a"; 0 without one.
double separacion_texto_barra(const std::string& texto);
// Text field k of a foundation reinforcement record: footing (kind 0) k = 1 to 5; pile cap
// (kind 1) k = 3, 4, 5, 14 (its 6th to 9th texts); anything else gives "".
std::string texto_armadura_cimentacion(int k, const RegistroGSC& registro);
// "A" to "J" for k = 1 to 10, `defecto` otherwise.
std::string letra_tipo_pilas(int k, const std::string& defecto);

// Geometry.
// a1 + (t - b1) / (b2 - b1) * (a2 - a1).
double interpola_pilas(double a1, double a2, double b1, double t, double b2);
// Midpoint M of (x1, y1)-(x2, y2) moved: x = Mx + a sin g, y = My - b cos g, g the segment's
// direction (a = b: moved by a to the right of the segment).
void punto_medio_desplazado_pilas(double& x, double& y, double x1, double y1, double x2, double y2,
                                  double a, double b);
// Points of a section outline handed to the bar layouts (at most 80).
constexpr int kMaxPuntosSeccionPilas = 80;
using CoordenadasSeccionPilas = TablaFija<double, 1, kMaxPuntosSeccionPilas>;
// For r = 1..filas: point r of face k of the solid is made visible, its x and y stored in xs[r],
// ys[r], then replaced by the values interpolated at t between a (face k) and b (face k2), towards
// point r of face k2. More than 80 rows throws ErrorRango.
void posiciona_puntos_seccion_pilas(int filas, Reg_SolidoPila& solido, int k, int k2, double a,
                                    double t, double b, CoordenadasSeccionPilas& xs,
                                    CoordenadasSeccionPilas& ys);
// First pile of row k of support s: NPY x (k - 1) + 1, NPY the support's piles per row.
int primer_pilote_fila(int apoyo, int k);
