#pragma once
// The drawing layer of the twin-girder results window: the chart window in world coordinates,
// the tick rule of a value axis, the pen and text helpers, and the common frame of every chart
// along the girder (axes, ticks, grid, labels, legend, title and series).
//
// Chart window. OrigenX and OrigenY are added to a world x and y before scaling (minus the
// window's minimum x and y); AnchoVentana and AltoVentana are its world width and height. A world
// point (x, y) falls on the pixel
//   p_x = round(W·(x + OrigenX)/ancho),  p_y = round((1 − (y + OrigenY)/alto)·H)
// W, H the image's current Width and Height; world y grows upwards. Every chart overwrites the
// window.
//
// Girder line. n = spans × divisions per span elements (lee_divisiones_tablero_bj, at most 1290);
// element i runs from station i − 1 to station i. The world x of a chart is the station's distance
// from the first support in metres (estaciones_tablero_bj: the span lengths of the setting-out,
// each span in equal divisions, as the listings print x), so that a chart is drawn to scale; the
// supports lie at the span ends. The frame of the charts (axes, grid, labels, the scale in metres
// with the supports, the titles of both axes) is the one of the composite program's charts,
// bridges/composite/ventanas/ejes_tablero.hpp; offsets given in elements (a label 0.7 element left
// of the axis, a curve 0.1 element to the right) are taken in the mean element u = L/n.
//
// The routines without an image argument act on Image1 of the results window (FichaResultados);
// with no window created they do nothing. Pen colour, style and width and the font persist on the
// canvas from one drawing to the next.

#include <functional>
#include <string>
#include <vector>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/composite/ventanas/ejes_tablero.hpp"
#include "ui/color.hpp"
#include "ui/lienzo.hpp"

// The chart window (world units).
extern double OrigenX;
extern double OrigenY;
extern double AnchoVentana;
extern double AltoVentana;

// Alignment codes of escribe_texto_escala_bj: 2 centres the text on the point, 3 begins it half
// its width to the right of the point; any other code begins it at the point.
inline constexpr int kAlineacionInicioBJ = 1;
inline constexpr int kAlineacionCentroBJ = 2;
inline constexpr int kAlineacionDerechaBJ = 3;

// Paints the whole results image white.
void borra_imagen_resultados_bj();
// The tick spacing of a value axis covering `extension`: 0.2 for 0; else a factor (0.2, 0.25,
// 0.4, 0.5, 0.8, 1.0 or 1.5, by the first two significant digits) times the decade of |extension|.
double calcula_paso_escala_bj(double extension);
// Sets the chart window: with y_max·x_max ≠ 0 the width and height are the extents given; with
// the product 0 and y_max ≠ 0 the width follows the image's aspect; with y_max = 0 the height
// does. relacion = ancho/alto; origen_x = −x_min, origen_y = −y_min.
void calcula_escala_imagen_bj(double& origen_x, double& origen_y, double& ancho, double x_min,
                              double y_min, double x_max, double y_max, double& alto,
                              double& relacion, ui::Image& imagen);
// Pen colour of the results image; also sets its pen style to solid.
void fija_color_lapiz_bj(ui::TColor color);
// Pen style and width of the results image.
void fija_estilo_lapiz_bj(ui::EstiloPluma estilo, int ancho);
// A line between two pixels with the current pen (move to, line to).
void traza_linea_escala_bj(ui::Image& imagen, int px1, int py1, int px2, int py2);
// A line between two world points (not clipped).
void dibuja_linea_escala_bj(ui::Image& imagen, double x1, double y1, double x2, double y2,
                            double ancho, double alto);
// Writes a text at a world point, centred vertically, aligned horizontally by `alineacion`.
// Nothing is written when the point lies at or beyond the window's right or top edge.
void escribe_texto_escala_bj(const std::string& texto, int alineacion, ui::Image& imagen,
                             double x, double y, double ancho, double alto);

// ---- Frame of a chart along the girder ---------------------------------------------------------
//
// A chart runs, in order: inicia_grafico_viga_bj (reads n, clears the image), the range over its
// values (RangoValoresBJ), fija_escala_grafico_viga_bj (tick, top, bottom, window),
// dibuja_ejes_grafico_viga_bj, its legend (escribe_leyenda_grafico_bj), its series
// (dibuja_serie_viga_bj), its title (escribe_titulo_grafico_bj) and its limit lines
// (dibuja_linea_limite_bj).

struct MarcoGraficoBJ {
  ui::Image* imagen = nullptr;
  int vanos = 0;
  int divisiones = 0;
  int n = 0;         // elements of the girder line
  bridges::composite::EjesTablero ejes;  // stations, window and axes
  double paso = 0.0; // tick spacing of the value axis
  int itop = 0;      // ticks above and below the axis
  int ibot = 0;
  double tope = 0.0; // itop × paso
  double base = 0.0; // ibot × paso
};

// The value range of a chart: starts at (vmax, vmin), every value drawn widens it.
struct RangoValoresBJ {
  double vmax = 0.0;
  double vmin = 0.0;
  void amplia(double v) {
    if (v > vmax) vmax = v;
    if (v < vmin) vmin = v;
  }
  // Both reals of elements 1 to n, reversed when `invertida`.
  void amplia(const TValoresBarraSeccion& serie, int n, bool invertida = false);
};

// The stations of the job's deck: each span as long as the setting-out's chainages from its first
// station to its last (lee_pk_estaciones_bj, replanteo_bj.hpp; the lengths the checks take), in
// `divisiones` equal elements. ErrorCalculo when a span has no positive length; Detencion when the
// job has no ".RE1", after the reader's message.
bridges::composite::EstacionesTablero estaciones_tablero_bj(int vanos, int divisiones);
// Reads the spans and divisions of the job (lee_divisiones_tablero_bj: halts on a deck without
// elements or beyond 1290) and its stations, and clears the image.
MarcoGraficoBJ inicia_grafico_viga_bj(ui::Image& imagen);
// tick = calcula_paso_escala_bj(vmax − vmin); itop = Trunc(vmax/tick) + 1, ibot =
// Trunc(|vmin|/tick) + 1; the window from (−0.5 L, below −1.1 base as far as the scale in metres
// needs, at least −1.2 base) to (1.25 L, 1.2 tope), L the deck's length; its origin offsets in
// OrigenX and OrigenY, its width and height in AnchoVentana and AltoVentana.
void fija_escala_grafico_viga_bj(MarcoGraficoBJ& marco, const RangoValoresBJ& rango);
// Pen blue: the horizontal axis, a station tick of ±tope/100 at every station, a support tick of
// ±tope/25 at every interior support, the vertical axis from −1.1 base to 1.1 tope; for j = −ibot
// to itop a tick half an element long, a sky-blue grid line across for j ≠ 0, and the label j ×
// tick (at least `ancho_etiqueta` characters, `decimales` decimals) `x_etiquetas` elements from
// the axis with alignment 3, in the font colour the canvas has (blue first when
// `etiquetas_azules`); a chart that draws −v (`valores_negados`) labels −j × tick, the value the
// height stands for. Under it the scale in metres with a triangle at every support, and the
// value axis's title `titulo_valores` (quantity and unit) written upwards beside it.
void dibuja_ejes_grafico_viga_bj(const MarcoGraficoBJ& marco, double x_etiquetas = -0.7,
                                 int decimales = 0, int ancho_etiqueta = 5,
                                 bool etiquetas_azules = false,
                                 const std::string& titulo_valores = "",
                                 bool valores_negados = false);
// The factor of the k-th legend entry (k from 0): 1.1, 1.0, 0.9, 0.8, 0.7 (from `primero`).
double factor_leyenda_bj(int k, double primero = 1.1);
// A legend entry in `color` (pen colour and font colour) at (−0.45 L,
// ((itop + ibot) × f / 2 − ibot) × tick), alignment 1.
void escribe_leyenda_grafico_bj(const MarcoGraficoBJ& marco, const std::string& texto,
                                ui::TColor color, double f);
// A legend of entries in order, the k-th (from 0) at factor_leyenda_bj(k, primero).
struct EntradaLeyendaBJ {
  std::string texto;
  ui::TColor color;
};
void escribe_leyenda_grafico_bj(const MarcoGraficoBJ& marco,
                                const std::vector<EntradaLeyendaBJ>& entradas,
                                double primero = 1.1);
// One value of a series: the start or end value of element i.
using ValorElementoBJ = std::function<double(int i)>;
// A series along the girder, pen `color` and `estilo`, width 1: for i = 1 to n a segment from
// (x(i − 1) + dx·u, inicio(i)) to (x(i) + dx·u, fin(i)), x(k) the station's abscissa and dx in
// elements; with connectors first (i ≥ 2) a vertical step at x(i − 1) + dx·u from fin(i − 1) to
// inicio(i).
void dibuja_serie_viga_bj(const MarcoGraficoBJ& marco, const ValorElementoBJ& inicio,
                          const ValorElementoBJ& fin, ui::TColor color, ui::EstiloPluma estilo,
                          bool conectores, double dx = 0.0);
// The same over a bar series ([i][1] start, [i][2] end), drawing −v when `invertida`.
void dibuja_serie_viga_bj(const MarcoGraficoBJ& marco, const TValoresBarraSeccion& serie,
                          ui::TColor color, ui::EstiloPluma estilo, bool conectores,
                          bool invertida = false);
// Pen and font blue, pen solid width 1; `texto` at (−0.45 L, y), alignment 1. The first title line
// goes at y = tope + 0.5 tick, further lines at tope, tope − 0.5 tick and tope − tick.
void escribe_titulo_grafico_bj(const MarcoGraficoBJ& marco, const std::string& texto, double y);
// A limit line, fuchsia, solid, width 3, from (0, valor) to (L, valor); when `con_valor` the value
// (width 7, 2 decimals) at (L, valor), alignment 1, in the current font.
void dibuja_linea_limite_bj(const MarcoGraficoBJ& marco, double valor, bool con_valor = true);
