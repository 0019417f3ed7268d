#pragma once
// Drawing in model coordinates on an image, a composite section drawn with its properties, and
// the small listing and packing helpers of the composite-bridge program.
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
#include "ui/color.hpp"
#include "ui/lienzo.hpp"

struct parte_mixta;
struct seccion_mixta;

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

// ---- A composite section with its properties --------------------------------------------------
// For the windows that show one: the composite-bridge program's results window
// (bridges/composite/ventanas/dibujo_seccion_zevu.hpp, which adds the diagrams of a state) and the
// type-section viewer of the tools. The window gives the layout units and, when it has one, the
// canvas whose pen takes the outline colours. Parts of code "PR" and inactive parts are not drawn.
// Nothing here clears an image: a drawing goes over what the image holds. Every pixel is the
// nearest integer, halves to even.

// Texts of the drawing.
inline constexpr const char* kTituloCaracteristicasMixta = "Carac. mecánicas";
// Longest property text; a longer one is cut.
inline constexpr int kLargoTextoPropiedad = 20;

// Part i is drawn (and diagrammed): active and not a "PR".
bool parte_mixta_dibujada(const seccion_mixta& seccion, int i);

// The colour of a part's outline: white for "HO", red for "RP", sky blue otherwise.
ui::TColor color_parte_mixta(const parte_mixta& parte);

// The outline of a part scaled into `imagen` with the model ranges received (the window of
// calcula_escala_imagen, above), in the image's current pen. "HO": the closed heptagon
// (xo, yo), (xo + b1, yo), (xo + b1, yo + h3), (xo + b3 + b4, yo + h1), (xo + b3, yo + h1),
// (xo + b2, yo + h2), (xo, yo + h2); any other part the parallelogram (xo, yo), (xo + w, yo),
// (xo + w − h·s, yo + h), (xo − h·s, yo + h), w the horizontal width, h the vertical extent and
// s = tan(angle). A depth d is drawn at the model y = −d, so the section stands upright: its top
// fibre highest, the deeper parts below it.
void dibuja_contorno_parte_mixta(const parte_mixta& parte, double rango_x, double rango_y,
                                 ui::Image& imagen);

// Part i of a section drawn: a reinforcement layer ("RP", es_capa_armadura) as a line at its own
// level across the concrete part that holds that depth (inset by 2 % of that part's top width at
// each end), or across the outlines of the other parts drawn when no concrete part holds it; any
// other part as its outline (dibuja_contorno_parte_mixta). A layer's bar area and bar count are
// no width and no depth: drawn as its outline, it showed as a band as deep as its number of bars.
void dibuja_parte_seccion_mixta(const seccion_mixta& seccion, int i, double rango_x,
                                double rango_y, ui::Image& imagen);

// The six property texts of a section on a canvas, at column `columna`: "Carac. mecánicas" on
// row `fila_titulo`, then "xgr: " yG/100 " m", " Ar: " A/10000 " m2", " Iy: " I/1e6 " E-02 m4",
// " Iz: " Iz/1e6 " E-02 m4" and " It: " It/1e6 " E-02 m4" on the rows fila_primera + k·paso
// (k = 0 .. 4, pixels, each the nearest integer), each number in 5 characters with 3 decimals and
// each text cut at kLargoTextoPropiedad. They take the canvas's current font.
void escribe_propiedades_seccion_mixta(ui::Canvas& lienzo, const seccion_mixta& seccion,
                                       int columna, int fila_titulo, double fila_primera,
                                       double paso);

// Draws every part drawn (dibuja_parte_seccion_mixta) scaled into `imagen` and writes the six
// property texts beside it, at column ux/8: "Carac. mecánicas" (row 0.1·uy), then "xgr: " yG/100
// " m", " Ar: " A/10000 " m2", " Iy: " I/1e6 " E-02 m4", " Iz: " Iz/1e6 " E-02 m4" and
// " It: " It/1e6 " E-02 m4" on rows 2·uy to 6·uy, each number in 5 characters with 3 decimals
// (ux, uy: the layout units of the window, pixels). The model window is xmin = −Wmax/2,
// ymin = −1.5·ymax, xmax = 1.1·Wmax, ymax = 0.1·ymax (section extent, depths drawn at −depth),
// so a section centred on x = 0 fills the columns up to 62.5 % of the image and the rows from
// 6.25 % (depth 0) to 68.75 % (depth ymax); the aspect is not kept. (Taken with the depth as the
// model y, ymin = −ymax/2 and ymax = 1.1·ymax, the same rows showed the section upside down.)
// With `lienzo_colores`, its pen takes each part's colour (color_parte_mixta, solid) before the
// outline and ends white; without it the outlines take the image's own pen. The texts are written
// with the image's current font.
void dibuja_seccion_mixta_propiedades(const seccion_mixta& seccion, ui::Image& imagen, double ux,
                                      double uy, ui::Canvas* lienzo_colores);

// The 5-blank margin of a listing line (no line end).
void escribe_sangria_zevu(TArchivoTexto& f);
// 74 "_" and the line end.
void escribe_separador_zevu(TArchivoTexto& f);

// Twelve codes, element k the k-th; each must be 0 to 255 (ErrorRango otherwise).
using TVector12 = TablaFija<std::uint8_t, 1, 12>;
void asigna_vector_12(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int c9,
                      int c10, int c11, int c12, TVector12& vector);
