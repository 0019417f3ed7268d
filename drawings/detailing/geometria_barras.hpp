#pragma once
// Plane geometry of the bar detailing: points in metres, directions in degrees counter-clockwise
// from +x in [0, 360), slopes dy/dx with +1e8 / -1e8 for vertical lines, diameters in mm.
// Bar lengths are brought to whole centimetres with redondea_a_centesimas (ayudas_planos.hpp).

#include <string>

// The slope given to a vertical line (rising; falling is its negative).
inline constexpr double kPendienteVertical = 100000000.0;

// Direction of the segment from (x1, y1) to (x2, y2) in [0, 360); 0 for coincident points.
double calcula_angulo_grados(double x1, double y1, double x2, double y2);

// Slope of the segment truncated toward zero to thousandths; +-kPendienteVertical for a vertical
// one by the sense of y, 0 for coincident points.
double calcula_pendiente_recta(double x1, double y1, double x2, double y2);

// Tangent of `angulo` (degrees), first brought above 0 by whole turns in place; exactly 90 and
// 270 give +-kPendienteVertical. Angles of 360 or more are not reduced.
double calcula_pendiente_angulo(double& angulo);

double calcula_distancia_puntos(double x1, double y1, double x2, double y2);

// The end of the segment of length `longitud` at `angulo` degrees from (x0, y0): each projection
// rounded to whole millimetres, halves to even.
void calcula_punto_polar(double& x, double& y, double longitud, double x0, double y0,
                         double angulo);

// The shifts (as magnitudes) of the vertex where segment b (arriving, its direction taken back
// from the vertex) meets segment a (leaving) when both move by `d`; the lengths play no part.
// The caller applies the signs.
void calcula_desplazamiento_vertice(double& dx, double& dy, double longitud_b, double pendiente_b,
                                    double angulo_b, double longitud_a, double pendiente_a,
                                    double angulo_a, double d);

// x + c/1000 + diametro/2000: the axis of a bar of `diametro` mm behind a cover of `c` mm.
double calcula_posicion_eje_barra(int diametro, double c, double x);

// The hook length (m): 7 diameters below 20 mm, 8.5 from 20 mm; a greater predefined length is
// used instead and reported ("la barra " + nombre + "tiene longitud predefinida :" + value).
double obten_longitud_patilla(int diametro, double predefinida, const std::string& nombre);
