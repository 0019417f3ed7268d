#pragma once
// Extents of the pier's outlines and solids, the small plane geometry they need, and the marking
// of hidden points in the elevations.
//
// Conventions: drawing coordinates in metres, x to the right, y upwards on the sheet (the frontal
// elevation draws (x, z) and the lateral one (y, z) of the pier, Armar_Frontal/Armar_Lateral).
// Points are 1-based tables of at most 100 (PuntosContornoPilas); a count above 100 reaches an
// entry past the table and throws ErrorRango, as does a face count above 10 or a shaft or bearing
// number outside its table. Extents take every point, visible or not. Besides their results
// (extents, feet, intersections), only the hidden-point routines and descarta_caras_estrechas
// change anything: visible flags of points or faces.
//
// Helpers the project already has and that the pier programs call as they are: the lesser and
// greater of two reals are common/numericos' minimo_real and maximo_real (the second when equal);
// the direction of a vector in radians, 0 to 2 pi with straight down giving -pi/2, is
// common/numericos' calcula_angulo_vector.
//
// Hidden points. For a face seen in an elevation, the near line is the face's edge toward the
// viewer: in the frontal view the horizontal line through the least y of its points, in the
// lateral view the vertical line through their greatest x. Each point i of the face looks at the
// viewer along its sight segment, from the point to its foot on the near line (vertical segments
// in the frontal view, horizontal ones in the lateral view). The point is hidden, and its visible
// flag cleared, when that segment crosses the face's own outline beyond the point, that is when
// the face's body stands between the point and the viewer:
//  - the obstacles are every edge of the closed outline (point j to j + 1, and point n back to
//    point 1 when n is 3 or more), so the result does not depend on where the outline starts;
//  - a crossing counts anywhere past the point itself up to and including the near line (a point
//    behind an edge that lies on the near line is hidden; a point on the near line never is);
//  - the outline must pass from one side of the sight segment to the other: an edge that only
//    touches it, or a vertex where the outline touches it and turns back, does not hide; a crossing
//    through a vertex counts once;
//  - an edge whose direction is within kParaleloOcultosPilas of the sight segment's (the sine of
//    the angle between them) counts as parallel and never hides;
//  - positions within kToleranciaOcultosPilas metres count as equal.
// The drawing then leaves out every outline segment and every edge between faces with a hidden end.

#include <cstdint>
#include <string>

#include "common/tabla.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"

// Directions closer than this (sine of the angle between them) count as parallel.
inline constexpr double kParaleloOcultosPilas = 0.01;
// Positions closer than this (metres) count as the same; far below any drawn detail.
inline constexpr double kToleranciaOcultosPilas = 1e-6;
// A line through two points closer than this to horizontal or vertical (in the difference of
// their coordinates) is taken as horizontal or vertical.
inline constexpr double kRectaEjeOcultosPilas = 0.001;

// ---------------------------------------------------------------- extents
// Least or greatest x or y over points 1 to n (point 1's value when n is below 2).
double calcula_x_minima(int n, const PuntosContornoPilas& puntos);
double calcula_x_maxima(int n, const PuntosContornoPilas& puntos);
double calcula_y_minima(int n, const PuntosContornoPilas& puntos);
double calcula_y_maxima(int n, const PuntosContornoPilas& puntos);

// The extents over all faces 1 to num_caras of a solid into `extremos` (faces with no point are
// skipped; all 0 when no face has a point).
void extension_objeto(const Reg_SolidoPila& solido, ExtremosElementoPila& extremos);

// The shaft quadruple of `extremos` from shaft r (1 to 20) of a pier's shaft list (solid handles,
// modelo_pilas.hpp). An empty slot (handle 0) leaves the quadruple as it was.
void calcula_extremos_fuste(const TablaFija<std::int32_t, 1, kMaxFustesPila>& fustes,
                            Reg_ExtremosCotaPila& extremos, int r);
// The footing quadruple from the footing solid.
void calcula_extremos_zapata(const Reg_SolidoPila& zapata, Reg_ExtremosCotaPila& extremos);
// The bearing quadruple from bearing element r (1 to 10) of a pier's bearing list; an empty slot
// leaves the quadruple as it was.
void calcula_extremos_neopreno(const TablaFija<std::int32_t, 1, kMaxApoyosElementos>& apoyos,
                               Reg_ExtremosCotaPila& extremos, int r);

// ---------------------------------------------------------------- plane geometry
// True when (px, py) lies strictly inside the box with corners (ax, ay) and (bx, by):
// min(ax, bx) < px < max(ax, bx) and min(ay, by) < py < max(ay, by).
bool punto_dentro_rectangulo(double px, double py, double ax, double ay, double bx, double by);

// Intersection of y = m1 x + c1 and y = m2 x + c2: x = (c1 - c2) / (m2 - m1), y = m1 x + c1.
// Parallel lines (m1 equal to m2) throw ErrorCalculo.
void interseccion_rectas(double& x, double& y, double m1, double c1, double m2, double c2);

// The foot of the perpendicular from (px, py) to the line through (ax, ay) and (bx, by). A line
// horizontal within kRectaEjeOcultosPilas gives (px, ay); a vertical one gives (ax, py). Two
// coincident points give (ax, ay).
void proyecta_punto_recta(double& x, double& y, double ax, double ay, double bx, double by,
                          double px, double py);

// ---------------------------------------------------------------- hidden points
// For each of faces 1 to num_caras: its near line for the view ("FRONTAL" or "LATERAL"; any other
// text changes nothing) and oculta_puntos_cara. Faces with no point are left alone.
void oculta_puntos_vista(int num_caras, CarasSolidoPila& caras, const std::string& vista);

// Clears the visible flag of the points of the outline (points 1 to n) hidden from the near line
// through (ax, ay) and (bx, by), as the opening comment describes. Points already hidden stay so.
void oculta_puntos_cara(int n, PuntosContornoPilas& puntos, double ax, double ay, double bx,
                        double by);

// Plan views: w1 is the x extent of face 1; for i = 2 to n, when face i is wider in x than w1,
// face i - 1 is made not visible.
void descarta_caras_estrechas(int n, CarasSolidoPila& caras);
