#pragma once
// Pictures of the plane-frame model on image controls: the view of the model, its fit into an
// image, and the arrows, arcs and lines the model, load, reaction and diagram pictures are made of.
//
// A view looks along one global axis ('X', 'Y' or 'Z'); its two other axes become the image's
// horizontal axis (h, to the right) and vertical axis (v, upwards). A picture fits a box of the
// model (hmin..hmax, vmin..vmax) into the image with the margin 0.2: the box fills 60 % of the
// image along its tighter direction, centred. Pixel rows grow downwards, so the mapping is made on
// the box with its vertical limits negated and every point is mapped as (h, -v).
//
// The routines below that take a model box fit it themselves, each call afresh; the force arrow
// (dibuja_flecha_fuerza) is in section/dibujo_seccion.hpp.

#include <string>

#include "section/dibujo_seccion.hpp"
#include "ui/color.hpp"
#include "ui/lienzo.hpp"

class TNudo;

// Colours of the frame pictures.
inline constexpr ui::TColor kColorNaranja = 0x3378E4;
inline constexpr ui::TColor kColorVerdePrimavera = 0x7FFF00;

// Margin fraction of every frame picture.
inline constexpr double MargenVista = 0.2;

// Indices (0 X, 1 Y, 2 Z) of the model axes shown across and up in the view; false for a letter
// other than 'X', 'Y' and 'Z' (upper case only).
bool ejes_vista(char vista, int& eje_h, int& eje_v);
// Degrees of freedom (indices into a node's six-entry tables) drawn in the view: horizontal and
// vertical displacement and rotation ('X': 1, 2, 5; 'Y': 0, 2, 4; 'Z': 0, 1, 3); false for
// another letter.
bool grados_vista(char vista, int& horizontal, int& vertical, int& giro);
// The node's coordinates on the view's two axes; false (and 0, 0) for an unknown letter.
bool coordenadas_vista(const TNudo& nudo, char vista, double& h, double& v);

// The mapping of the model box into the image (margin 0.2, vertical limits negated): a model
// point (h, v) is the pixel e.pixel(h, -v).
EscalaImagen ajusta_vista(const ui::Image& imagen, double hmin, double hmax, double vmin,
                          double vmax);

// Arrowhead at the image-oriented point (x, y') (y' = -v): the triangle B1 = (x, y' + L),
// B2 = (x, y' - L), apex (x + L / tan(angulo), y'), turned about the point by `giro` radians from
// the x axis towards the y' axis (clockwise on the screen; unturned it points to the right). Draws
// B1-B2, B2-apex, B1-apex and, with `linea_eje`, the point to the apex. Pen as it is.
void dibuja_punta_flecha(ui::Image& imagen, bool linea_eje, double angulo, double L,
                         const EscalaImagen& e, double giro, double x, double y);

// Moment arrow: the circular arc of `radio` about (ch, cv) drawn counter-clockwise on the screen
// from the point at angle a2 to the point at angle a1 (image-oriented angles). With the head
// letter "S" or "s" an arrowhead (half base |base_cabeza| · factor_cabeza, angle
// `angulo_cabeza` degrees) at centre + radio (cos a1, sin a1) turned by pi/2 + a2 when `sentido`
// is set, else at centre - radio (cos a1, sin a1) turned by a1 - pi/2; then a value other than 0
// written with three decimals, its top-left corner half its width left of the centre's pixel.
// Pen colour and width are set.
void dibuja_flecha_momento(ui::Image& imagen, int ancho_pluma, ui::TColor color, double ch,
                           double cv, double radio, double a2, double a1, double hmin, double hmax,
                           double vmin, double vmax, double factor_cabeza, double angulo_cabeza,
                           const std::string& letra_cabeza, bool sentido, double valor,
                           int base_cabeza);

// A line between two model points in the fit of the box; pen colour and width are set.
void dibuja_linea_modelo(ui::Image& imagen, int ancho_pluma, ui::TColor color, double h1, double v1,
                         double h2, double v2, double hmin, double hmax, double vmin, double vmax);
