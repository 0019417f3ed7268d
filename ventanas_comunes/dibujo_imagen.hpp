#pragma once
// Drawing on image controls in world units. One mapping turns a world point (x, y) into the pixel
// (round(s x + ox), round(s y + oy)): s is the scale in pixels per world unit, ox and oy the
// offsets in pixels. The world y axis grows downwards, as pixel rows do (pass -y for y upwards).
// The routines draw with the canvas's current pen, brush and font unless they say otherwise.

#include <string>

#include "ui/color.hpp"
#include "ui/lienzo.hpp"

// The mapping that fits the world window x1..x2, y1..y2 centred in the image, leaving the margin
// m (a fraction of the image) on each side. A range of exactly 0 counts as 1.
void ajusta_escala_imagen(const ui::Image& imagen, double& s, double& ox, double x1, double x2,
                          double y1, double y2, double& oy, double m);
void convierte_a_pixeles(int& columna, int& fila, double x, double y, double s, double ox,
                         double oy);
// The inverse mapping; (0, 0) when |s| is at most 1e-6.
void convierte_a_mundo(double& x, double& y, int columna, int fila, double s, double ox, double oy);

void dibuja_linea_imagen(ui::Image& imagen, double x1, double y1, double x2, double y2, double s,
                         double ox, double oy);
// Circular arc about (cx, cy), angles in radians, drawn in the canvas's arc direction.
void dibuja_arco_imagen(ui::Image& imagen, double cx, double cy, double r, double inicio,
                        double fin, double s, double ox, double oy);
// The point of a circle at an angle in degrees (taken modulo 360, keeping its sign), with the
// angle measured counter-clockwise on the screen (rows grow downwards).
void punto_en_circunferencia(double cx, double cy, double r, double angulo, double& x, double& y);
// Circular arc about a centre in whole world units, angles in degrees; the corners and end points
// are rounded to whole world units. A pen colour other than 0 and an arc direction other than
// counter-clockwise are used for this arc only.
void dibuja_arco_orientado_imagen(ui::Image& imagen, int cx, int cy, int sentido, ui::TColor color,
                                  double s, double ox, double oy, double angulo_inicio,
                                  double angulo_fin, double r);
// Text centred vertically on the point, starting there.
void escribe_texto_imagen(ui::Image& imagen, const std::string& texto, double x, double y, double s,
                          double ox, double oy);
// The line between the two ends with ticks every `espaciado`, centred along it and standing at
// right angles to it; ticks of odd number are `largo_impar` long, of even number `largo_par`.
void dibuja_linea_marcas_imagen(ui::Image& imagen, double s, double ox, double oy, double espaciado,
                                double largo_impar, double largo_par, double x1, double y1,
                                double x2, double y2);
// Circle of the given diameter about the centre; one that maps to a radius of 0 pixels is a
// single black pixel. Filled: the brush takes the style and black.
void dibuja_circulo_imagen(ui::Image& imagen, bool relleno, ui::EstiloBrocha estilo, double s,
                           double ox, double oy, double diametro, double cx, double cy);
// Rectangle of the given size about the centre, filled with the brush and outlined with the pen.
// Filled: the brush takes the style and black first; not filled: the brush is white afterwards.
void dibuja_rectangulo_imagen(ui::Image& imagen, bool relleno, ui::EstiloBrocha estilo, double s,
                              double ox, double oy, double ancho, double alto, double cx,
                              double cy);
// Spring symbol in the rectangle of the given size about the centre: "T" rotational (a spiral),
// "X" along x, "Y" along y (zigzags); either case.
void dibuja_muelle_imagen(ui::Image& imagen, bool relleno, ui::EstiloBrocha estilo, char tipo,
                          double s, double ox, double oy, double ancho, double alto, double cx,
                          double cy);
// A rectangle over the whole image with the current pen and brush.
void borra_imagen(ui::Image& imagen);
// Fills the whole image white and returns its canvas (the two are the same).
ui::Canvas* pinta_blanco_imagen(ui::Image& imagen);
ui::Canvas* limpia_lienzo_imagen(ui::Image& imagen);
