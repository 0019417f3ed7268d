#pragma once
// Pictures of a section on an image control: the section itself (optionally rotated, with axes),
// a rotated copy of a section record with text labels, the linear strain profile of a strain plane
// and the stresses that plane produces, and the conversion of a pixel of such a picture back to
// section coordinates. Also the force arrow used for the axes.
//
// Every picture is drawn in world coordinates: one mapping (EscalaImagen) fits two world ranges
// into the image, the first across it, the second down it. Outlines, bars and diagram lines are
// drawn with the canvas's current pen.

#include <string>
#include <vector>

#include "section/registros.hpp"
#include "ui/color.hpp"
#include "ui/lienzo.hpp"

class TSeccion;

// World-to-pixel mapping of a picture: pixel = (round(s x + ox), round(s y + oy)).
struct EscalaImagen {
  double s = 1.0;
  double ox = 0.0;
  double oy = 0.0;

  // Fits x1..x2 across and y1..y2 down the image, centred, leaving the margin fraction m on each
  // side. A range of 0 (or one that is not finite) counts as 1, so the scale is always usable.
  static EscalaImagen ajusta(const ui::Image& imagen, double x1, double x2, double y1, double y2,
                             double m);
  ui::Punto pixel(double x, double y) const;
  // The inverse mapping; (0, 0) when |s| is at most 1e-6.
  void mundo(int columna, int fila, double& x, double& y) const;

  void linea(ui::Image& imagen, double x1, double y1, double x2, double y2) const;
  // Unfilled circle of the given world diameter; one of radius 0 pixels is a single black pixel.
  void circulo(ui::Image& imagen, double diametro, double cx, double cy) const;
  // Text starting at the point, centred vertically on it.
  void texto(ui::Image& imagen, const std::string& texto, double x, double y) const;
  // The line between the ends with ticks every `espaciado` at right angles to it, centred along
  // it; odd ticks `largo_impar` long, even ticks `largo_par`.
  void linea_marcas(ui::Image& imagen, double espaciado, double largo_impar, double largo_par,
                    double x1, double y1, double x2, double y2) const;
};

// Clears the image's picture to white at the control's size and returns its canvas.
ui::Canvas* blanquea_imagen(ui::Image& imagen);

// One arrow on the image, for the section pictures and the frame's load and reaction pictures.
// The four extremes are fitted with margin 0.2, (x1, x2) across and (-y1, -y2) down; the pen
// takes the colour and the width; the shaft runs from (xa, ya) to (xb, yb), the second
// coordinates negated (they grow upwards). Style "S" or "s" draws a head of two strokes back from
// (xb, yb) at +-`semiangulo` degrees from the arrow's direction, each `fraccion` of the shaft when
// `escala_cabeza` is set (else `fraccion` world units); other styles draw no
// head and no label. A `valor` other than 0 is then written (texto_valor_flecha) with its top-left
// corner at the middle of the shaft's end pixels (sums halved, truncated) moved by `alineacion`,
// w and h being the text's extent (halves truncated):
//   code  1     2     3     4    5     6    7    8     9
//   dx    0    -w/2  -w     0   -w/2  -w    0   -w/2  -w
//   dy   -h/2  -h/2  -h/2   0    0     0    h/2  h/2   h/2
// Any other code leaves the corner at the middle.
void dibuja_flecha_fuerza(ui::Image& imagen, int ancho_pluma, ui::TColor color, bool escala_cabeza,
                          int alineacion, double valor, const std::string& estilo,
                          double semiangulo, double fraccion, double x1, double x2, double y1,
                          double y2, double xa, double ya, double xb, double yb);

// The label of an arrow: three decimals in fixed notation (the exponent form from 1e18 on, as the
// platform's fixed format with 18 significant digits).
std::string texto_valor_flecha(double valor);

// Strain of the fibre at ordinate z: (z - Xn) * Curvatura.
double calcula_deformacion_fibra(double Xn, double Curvatura, double z);

// Draws the section (all parts when Parte is 0, else only part Parte) rotated by Angulo (rad).
// AjustaAncho narrows the image to the section's proportions; InvierteZ draws z growing
// downwards (else upwards); DibujaEjes adds the axes, y to the right and z the way it grows on
// the picture; MuestraInactivas also draws inactive parts; Margen is the margin fraction of the
// fit. The section is left as it was.
void DibujaSeccion(TSeccion& objeto, ui::Image& Imagen, int Parte, double Angulo,
                   bool AjustaAncho, bool InvierteZ, bool DibujaEjes, ui::TColor ColorFondo,
                   bool MuestraInactivas, double Margen);

// The section as its own axes stand: z growing downwards as the engine takes it (the sense of its
// tables' zg, of the sectional analysis window and of the active-section picture), on white,
// the image's size kept. The handbook draws its sections through this.
void dibuja_seccion_ejes_propios(TSeccion& seccion, ui::Image& imagen, int parte, bool ejes,
                                 bool inactivas, double margen, double angulo = 0.0);

// Draws a copy of the record turned by -Angulo with NumEtiquetas labels at
// (EtiquetaY[i], EtiquetaZ[i]) aligned by Alineaciones[i] (codes 0..9; 0 repeats the previous
// label's offset, none for the first). GiraTextos turns the font with the picture.
void DibujaSeccionGirada(ui::Image& Imagen, const seccion& Seccion,
                         const std::vector<double>& EtiquetaY,
                         const std::vector<double>& EtiquetaZ,
                         const std::vector<std::string>& Textos, int NumEtiquetas,
                         const std::vector<int>& Alineaciones, double Angulo, bool GiraTextos,
                         bool AjustaAncho);

// The linear strain profile of the plane (Xn, Curvatura) in the section turned by Angulo, and the
// stresses that plane produces in every part but the holes ('H', which carry none). The section is turned through GiraSeccion (which
// re-reads its file) and given back as it was before the call.
void DibujaDiagramaDeformaciones(TSeccion& objeto, ui::Image& Imagen, double Xn,
                                 double Curvatura, double Angulo);
void DibujaPlanoDeformacion(TSeccion& objeto, ui::Image& Imagen, double Xn, double Curvatura,
                            double Angulo);

// Section coordinates of the pixel (Px, Py) of a picture drawn by the two diagrams.
void ConviertePixelAMundo(const TSeccion& objeto, const ui::Image& Imagen, int Px, int Py,
                          double& Y, double& Z);
