#pragma once
// The frame of the charts along a deck, one for both bridge programs: the composite results window
// (graficos_tablero_zevu.hpp and its construction-phase chart in menus_resultados_zevu.hpp) and the
// twin-girder results window (graficos_bj.hpp). A chart draws on an image's canvas in model
// units: x in metres along the deck, y in the unit of its values; pixels as pixel_escala
// (dibujo_escala.hpp) with the window the frame fixes.
//
// Stations. A deck of S spans of lengths L(1) .. L(S) (m), each divided into d equal bars, has
// N = S·d bars and N + 1 stations; station k = (v − 1)·d + j (j = 0 .. d) stands at
//   x(k) = L(1) + … + L(v − 1) + j·L(v)/d,
// the abscissa the listings print, measured from the first support. Bar i runs from station i − 1
// (its start side, "der" in the listings) to station i (its end side, "izq"). The supports stand
// at the span ends x(v·d), v = 0 .. S. (Numbered 0 .. N along the axis, as the charts had them,
// every span was drawn as wide as the others whatever its length.)
//
// Layout unit. What the charts place in bars (the value labels 0.7 bar left of the value axis, the
// value ticks half a bar long, a curve shifted 0.1 bar, a limit label 0.7 bar after the deck's
// end) is placed in u = L/N, L the deck's length: the mean bar. On a deck of equal bars the
// picture is the one the bar numbering drew, now to scale.
//
// Scale and window (fija_escala). From the greatest and least value plotted, VMAX ≥ 0 ≥ VMIN:
// PASO = obten_paso_eje(VMAX − VMIN), KMAX = Trunc(VMAX/PASO) + 1, KMIN = Trunc(|VMIN|/PASO) + 1,
// TOPE = KMAX·PASO, BASE = KMIN·PASO: the value axis reaches one step beyond each extreme. The
// model window runs from x = −0.5·L to 1.25·L (the legend on the left, limit labels on the right)
// and from y = 1.2·TOPE down to −1.2·BASE, or lower where the abscissa scale under −1.1·BASE needs
// the room for its support marks and numbers (kBajoEscalaAbscisas pixels and one text height).
//
// Axes (dibuja_ejes), in the axis colour, solid, 1 pixel, unless said:
//   - the zero line from x = 0 to L, a tick of ±TOPE/100 at every station and of ±TOPE/25 at
//     every interior support; the value axis at x = 0 from −1.1·BASE to 1.1·TOPE;
//   - for k = −KMIN .. KMAX a tick from −0.5·u to 0 at y = k·PASO, for k ≠ 0 a grid line from 0
//     to L in the grid's colour and style, and the label of k·PASO (the value it stands for:
//     −k·PASO on a chart of negated values) in `ancho` characters with `decimales` decimals at
//     (x_etiquetas·u, k·PASO), alignment 3, in the font's colour (the axis colour first when
//     asked);
//   - the abscissa scale at y = −1.1·BASE: its line from 0 to L; at every multiple of its step
//     (1, 2 or 5 times a power of ten: the first that numbers the deck with at most ten labels
//     that do not crowd) a tick 4 pixels down and its number below; the title "x [m]" after the
//     line's end; a triangle under the line at every support, apex on the line; and at every
//     interior support a grid line up to 1.1·TOPE;
//   - the title of the value axis, written upwards beside the axis's upper part and ending at its
//     top (the legends stand about the middle of the height), left of its ticks and of any label
//     that stands there.
// The texts of the abscissa scale and the title are in the axis colour; the frame leaves the pen
// in the axis colour, solid, 1 pixel, and the brush and the font as it found them.
//
// Signs. A chart that plots the negated value (the bending charts draw a sagging moment below the
// axis, their listings print it positive) labels its axis with the values themselves and says in
// its title which way the positive values go.

#include <functional>
#include <string>
#include <vector>

#include "ui/color.hpp"
#include "ui/lienzo.hpp"

namespace bridges::composite {

// Room under the abscissa scale's line before its numbers (pixels): the ticks (4) and the
// support triangles (8), and a gap.
inline constexpr int kBajoEscalaAbscisas = 10;
// Half the base and the height of a support triangle (pixels).
inline constexpr int kMedioAnchoApoyo = 5;
inline constexpr int kAltoApoyo = 8;
// The title of the abscissa scale.
inline constexpr const char* kTituloAbscisasTablero = "x [m]";
// Gap between the line of a chart's title and the upper end of the value axis's title (pixels).
inline constexpr int kHolguraTitulo = 2;

class EstacionesTablero {
 public:
  EstacionesTablero() = default;
  // `longitudes`: the span lengths, span 1 first (m). ErrorCalculo when there is no span, no
  // division, or a length that is not a positive number: a chart could not place its stations.
  EstacionesTablero(const std::vector<double>& longitudes, int divisiones);

  int vanos() const { return static_cast<int>(longitudes_.size()); }
  int divisiones() const { return divisiones_; }
  int barras() const { return vanos() * divisiones_; }
  // Station k, 0 .. N (m); ErrorRango outside.
  double x(int k) const;
  double longitud() const { return x_.empty() ? 0.0 : x_.back(); }
  // The mean bar, L/N (m).
  double unidad() const;
  // The supports, the first and the last included (m).
  std::vector<double> apoyos() const;

 private:
  std::vector<double> longitudes_;
  std::vector<double> x_;
  int divisiones_ = 0;
};

// How the axes of a chart look and what its value axis says.
struct EstiloEjesTablero {
  ui::TColor color_ejes = ui::clBlue;
  ui::TColor color_rejilla = ui::clSkyBlue;
  ui::EstiloPluma estilo_rejilla = ui::EstiloPluma::psDot;
  double x_etiquetas = -0.7;  // bars (u)
  int decimales = 0;
  int ancho = 5;
  bool etiquetas_color_ejes = false;  // the labels in the axis colour, not the font's own
  bool valores_negados = false;       // the curves plot −value
  std::string titulo_valores;         // the value axis's title: quantity and [unit]
};

class EjesTablero {
 public:
  EjesTablero() = default;
  EjesTablero(ui::Image& imagen, EstacionesTablero estaciones);

  // Step, top, base and the model window (see the head) from the extremes of the values plotted.
  void fija_escala(double maximo, double minimo);
  void dibuja_ejes(const EstiloEjesTablero& estilo) const;

  // Model point to pixel, and lines and texts in model units with the canvas's pen and font
  // (texts as escribe_texto_escala: not written at or past the right or top edge).
  ui::Punto pixel(double x, double y) const;
  void linea(double x1, double y1, double x2, double y2) const;
  void texto(const std::string& t, int alineacion, double x, double y) const;

  const EstacionesTablero& estaciones() const { return estaciones_; }
  double x(int k) const { return estaciones_.x(k); }
  double longitud() const { return estaciones_.longitud(); }
  double u() const { return estaciones_.unidad(); }
  int barras() const { return estaciones_.barras(); }
  ui::Image& imagen() const { return *imagen_; }

  double paso() const { return paso_; }
  double tope() const { return tope_; }
  double base() const { return base_; }
  int kmax() const { return kmax_; }
  int kmin() const { return kmin_; }
  // The window: origin offsets (−x_min, −y_min) and model ranges.
  double desplazamiento_x() const { return desplazamiento_x_; }
  double desplazamiento_y() const { return desplazamiento_y_; }
  double rango_x() const { return rango_x_; }
  double rango_y() const { return rango_y_; }

 private:
  void dibuja_escala_abscisas(const EstiloEjesTablero& estilo) const;
  void dibuja_titulo_valores(const EstiloEjesTablero& estilo, int izquierda, int derecha) const;

  ui::Image* imagen_ = nullptr;
  EstacionesTablero estaciones_;
  double paso_ = 0.0, tope_ = 0.0, base_ = 0.0;
  int kmax_ = 0, kmin_ = 0;
  double desplazamiento_x_ = 0.0, desplazamiento_y_ = 0.0, rango_x_ = 0.0, rango_y_ = 0.0;
};

// The step of the abscissa scale of a deck `longitud` metres long drawn `pixeles_metro` pixels a
// metre: 1, 2 or 5 times a power of ten, the first that gives at most ten steps and numbers 8
// pixels apart or more (`ancho_texto` measures a number as it is written).
double paso_escala_abscisas(double longitud, double pixeles_metro,
                            const std::function<int(const std::string&)>& ancho_texto);
// The decimals a number of the scale needs for a step: none from 1 up, else as many as the step.
int decimales_escala_abscisas(double paso);

}  // namespace bridges::composite
