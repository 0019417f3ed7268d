#pragma once
// Drawing in model coordinates on an image, and the small listing and packing helpers of the
// composite-bridge program.
//
// Drawing window. The model rectangle [x_min, x_min + rango_x] × [y_min, y_min + rango_y] fills
// the image; x grows to the right and y upwards. DesplazamientoX/DesplazamientoY move the model
// origin to the image's lower left corner (−x_min, −y_min, set by calcula_escala_imagen; the
// callers pass these two globals as its offset outputs). A model point (x, y) falls on the pixel
//   p_x = round(W·(x + DesplazamientoX)/rango_x),  p_y = round((1 − (y + DesplazamientoY)/rango_y)·H)
// W, H the image's Width and Height (pixels, y downwards); round to the nearest integer.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "ui/lienzo.hpp"

// Offsets of the model origin (model units).
extern double DesplazamientoX;
extern double DesplazamientoY;

// Width of the listing margin and of the separator line (characters).
inline constexpr int kSangriaListadoTablero = 5;
inline constexpr int kAnchoSeparadorMixta = 74;

// Alignments of escribe_texto_escala: the text's middle at the point, or its end. Any other value
// puts its start there.
inline constexpr int kAlineacionCentro = 2;
inline constexpr int kAlineacionDerecha = 3;

// The window of the model in the image. With x_max·y_max ≠ 0 both ranges are the extents given
// (the aspect is not corrected); with y_max = 0, rango_y = rango_x·H/W; otherwise (x_max = 0)
// rango_x = rango_y·W/H. relacion = rango_x/rango_y; desplazamiento_x = −x_min,
// desplazamiento_y = −y_min.
void calcula_escala_imagen(double& desplazamiento_x, double& desplazamiento_y, double& rango_x,
                           double x_min, double y_min, double x_max, double y_max,
                           double& rango_y, double& relacion, ui::Image& imagen);
// Writes the text at the model point, centred vertically; alineacion 2 centres it horizontally,
// 3 moves it right by half its width. Nothing is drawn when the point lies on or beyond the
// image's right edge or top edge.
void escribe_texto_escala(const std::string& texto, int alineacion, ui::Image& imagen, double x,
                          double y, double rango_x, double rango_y);
// The same with the origin offsets given instead of DesplazamientoX and DesplazamientoY.
void escribe_texto_escala(const std::string& texto, int alineacion, ui::Image& imagen, double x,
                          double y, double rango_x, double rango_y, double desplazamiento_x,
                          double desplazamiento_y);
// The pixel of a model point for the origin offsets given (the rule above).
ui::Punto pixel_escala(const ui::Image& imagen, double x, double y, double rango_x, double rango_y,
                       double desplazamiento_x, double desplazamiento_y);
// A line between two model points.
void dibuja_linea_escala(ui::Image& imagen, double x1, double y1, double x2, double y2,
                         double rango_x, double rango_y);

// The 5-blank margin of a listing line (no line end).
void escribe_sangria_zevu(TArchivoTexto& f);
// 74 "_" and the line end.
void escribe_separador_zevu(TArchivoTexto& f);

// Twelve codes, element k the k-th; each must be 0 to 255 (ErrorRango otherwise).
using TVector12 = TablaFija<std::uint8_t, 1, 12>;
void asigna_vector_12(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int c9,
                      int c10, int c11, int c12, TVector12& vector);
