// The frame of the charts along a deck: stations in metres, scale and window, the value axis with
// its grid and labels, the abscissa scale with the supports, and the titles of both axes.

#include "bridges/composite/ventanas/ejes_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"

namespace bridges::composite {

// ------------------------------------------------------------------------------------------------
// Stations

EstacionesTablero::EstacionesTablero(const std::vector<double>& longitudes, int divisiones)
    : longitudes_(longitudes), divisiones_(divisiones) {
  if (longitudes_.empty() || divisiones_ < 1)
    throw ErrorCalculo("El tablero no tiene vanos o divisiones (" +
                       std::to_string(longitudes_.size()) + " vanos, " +
                       std::to_string(divisiones_) +
                       " divisiones): el gráfico no puede situar sus estaciones");
  x_.reserve(static_cast<std::size_t>(barras()) + 1);
  x_.push_back(0.0);
  double inicio = 0.0;
  for (int v = 1; v <= vanos(); ++v) {
    const double l = longitudes_[static_cast<std::size_t>(v - 1)];
    if (!(l > 0.0) || !std::isfinite(l))
      throw ErrorCalculo("La longitud del vano " + std::to_string(v) + " no es válida (" +
                         formatea_fijo(l, 3) + " m): el gráfico no puede situar sus estaciones");
    // Each station from the span's start, so that the span's end is its length exactly.
    for (int j = 1; j <= divisiones_; ++j) x_.push_back(inicio + j * l / divisiones_);
    inicio += l;
  }
}

double EstacionesTablero::x(int k) const {
  if (k < 0 || k > barras())
    throw ErrorRango("Estación " + std::to_string(k) + " fuera del tablero (0 a " +
                     std::to_string(barras()) + ")");
  return x_[static_cast<std::size_t>(k)];
}

double EstacionesTablero::unidad() const { return barras() > 0 ? longitud() / barras() : 0.0; }

std::vector<double> EstacionesTablero::apoyos() const {
  std::vector<double> r;
  for (int v = 0; v <= vanos(); ++v) r.push_back(x(v * divisiones_));
  return r;
}

// ------------------------------------------------------------------------------------------------
// Abscissa scale

int decimales_escala_abscisas(double paso) {
  if (paso >= 1.0) return 0;
  return static_cast<int>(std::ceil(-std::log10(paso) - 1e-9));
}

double paso_escala_abscisas(double longitud, double pixeles_metro,
                            const std::function<int(const std::string&)>& ancho_texto) {
  constexpr int kMaximoPasos = 10;
  constexpr int kSeparacion = 8;
  const double potencia = std::pow(10.0, std::floor(std::log10(longitud)) - 2.0);
  double paso = potencia;
  for (int e = 0; e < 8; ++e)
    for (double f : {1.0, 2.0, 5.0}) {
      paso = f * potencia * std::pow(10.0, e);
      if (longitud / paso > kMaximoPasos + 1e-9) continue;
      const int ancho = ancho_texto(formatea_fijo(longitud, decimales_escala_abscisas(paso)));
      if (paso * pixeles_metro >= ancho + kSeparacion) return paso;
    }
  return paso;
}

// ------------------------------------------------------------------------------------------------
// Frame

EjesTablero::EjesTablero(ui::Image& imagen, EstacionesTablero estaciones)
    : imagen_(&imagen), estaciones_(std::move(estaciones)) {}

void EjesTablero::fija_escala(double maximo, double minimo) {
  paso_ = obten_paso_eje(maximo - minimo);
  kmax_ = static_cast<int>(trunca(maximo / paso_)) + 1;
  kmin_ = static_cast<int>(trunca(std::abs(minimo) / paso_)) + 1;
  tope_ = kmax_ * paso_;
  base_ = kmin_ * paso_;
  const double l = longitud();
  const double y_max = 1.2 * tope_;
  // The abscissa scale at −1.1·BASE needs its room below: a share `a` of the image's height.
  double y_min = -1.2 * base_;
  const int alto = imagen_->Height;
  if (alto > 0) {
    const double a =
        (kBajoEscalaAbscisas + imagen_->Canvas()->TextHeight("0") + 4.0) / static_cast<double>(alto);
    if (a < 0.5) y_min = std::min(y_min, (-1.1 * base_ - a * y_max) / (1.0 - a));
  }
  double relacion = 0.0;
  calcula_escala_imagen(desplazamiento_x_, desplazamiento_y_, rango_x_, -0.5 * l, y_min, 1.25 * l,
                        y_max, rango_y_, relacion, *imagen_);
}

ui::Punto EjesTablero::pixel(double x, double y) const {
  return pixel_escala(*imagen_, x, y, rango_x_, rango_y_, desplazamiento_x_, desplazamiento_y_);
}

void EjesTablero::linea(double x1, double y1, double x2, double y2) const {
  ui::Canvas& c = *imagen_->Canvas();
  const ui::Punto a = pixel(x1, y1), b = pixel(x2, y2);
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
}

void EjesTablero::texto(const std::string& t, int alineacion, double x, double y) const {
  escribe_texto_escala(t, alineacion, *imagen_, x, y, rango_x_, rango_y_, desplazamiento_x_,
                       desplazamiento_y_);
}

namespace {

void pluma(ui::Canvas& c, ui::TColor color, ui::EstiloPluma estilo) {
  c.Pen.Color = color;
  c.Pen.Style = estilo;
  c.Pen.Width = 1;
}

}  // namespace

void EjesTablero::dibuja_ejes(const EstiloEjesTablero& estilo) const {
  ui::Canvas& c = *imagen_->Canvas();
  const double l = longitud();
  pluma(c, estilo.color_ejes, ui::EstiloPluma::psSolid);
  linea(0.0, 0.0, l, 0.0);
  for (int k = 0; k <= barras(); ++k) linea(x(k), -tope_ / 100.0, x(k), tope_ / 100.0);
  const std::vector<double> apoyos = estaciones_.apoyos();
  for (std::size_t v = 1; v + 1 < apoyos.size(); ++v)
    linea(apoyos[v], -tope_ / 25.0, apoyos[v], tope_ / 25.0);
  linea(0.0, -1.1 * base_, 0.0, 1.1 * tope_);

  if (estilo.etiquetas_color_ejes) c.Font.Color = estilo.color_ejes;
  // The pixels the labels take left and right, for the title of the values beside them.
  int izquierda = std::numeric_limits<int>::max(), derecha = std::numeric_limits<int>::min();
  for (int k = -kmin_; k <= kmax_; ++k) {
    const double y = k * paso_;
    linea(-0.5 * u(), y, 0.0, y);
    if (k != 0) {
      pluma(c, estilo.color_rejilla, estilo.estilo_rejilla);
      linea(0.0, y, l, y);
      pluma(c, estilo.color_ejes, ui::EstiloPluma::psSolid);
    }
    const double valor = estilo.valores_negados && k != 0 ? -y : y;
    const std::string etiqueta = formatea_fijo(valor, estilo.decimales, estilo.ancho);
    texto(etiqueta, kAlineacionDerecha, estilo.x_etiquetas * u(), y);
    // Alignment 3 starts the text half its width right of its point.
    const int ancho = c.TextWidth(etiqueta);
    const int inicio = pixel(estilo.x_etiquetas * u(), y).X +
                       static_cast<int>(redondea_par(ancho / 2.0));
    izquierda = std::min(izquierda, inicio);
    derecha = std::max(derecha, inicio + ancho);
  }
  dibuja_escala_abscisas(estilo);
  dibuja_titulo_valores(estilo, izquierda, derecha);
  pluma(c, estilo.color_ejes, ui::EstiloPluma::psSolid);
}

void EjesTablero::dibuja_escala_abscisas(const EstiloEjesTablero& estilo) const {
  ui::Canvas& c = *imagen_->Canvas();
  const double l = longitud();
  const double y = -1.1 * base_;
  pluma(c, estilo.color_ejes, ui::EstiloPluma::psSolid);
  linea(0.0, y, l, y);

  const ui::TColor fuente = c.Font.Color;
  c.Font.Color = estilo.color_ejes;
  const double pixeles_metro = imagen_->Width / rango_x_;
  const double paso =
      paso_escala_abscisas(l, pixeles_metro, [&c](const std::string& t) { return c.TextWidth(t); });
  const int decimales = decimales_escala_abscisas(paso);
  const int n = static_cast<int>(std::floor(l / paso + 1e-9));
  for (int k = 0; k <= n; ++k) {
    const ui::Punto p = pixel(k * paso, y);
    c.MoveTo(p.X, p.Y);
    c.LineTo(p.X, p.Y + 4);
    const std::string numero = formatea_fijo(k * paso, decimales);
    c.TextOut(p.X - static_cast<int>(redondea_par(c.TextWidth(numero) / 2.0)),
              p.Y + kBajoEscalaAbscisas, numero);
  }
  const ui::Punto fin = pixel(l, y);
  c.TextOut(fin.X + 6,
            fin.Y - static_cast<int>(redondea_par(c.TextHeight(kTituloAbscisasTablero) / 2.0)),
            kTituloAbscisasTablero);
  c.Font.Color = fuente;

  // The supports: a triangle under the line, apex on it; a grid line up from the interior ones.
  const ui::Brocha brocha = c.Brush;
  c.Brush.Color = estilo.color_ejes;
  c.Brush.Style = ui::EstiloBrocha::bsSolid;
  const std::vector<double> apoyos = estaciones_.apoyos();
  for (double a : apoyos) {
    const ui::Punto p = pixel(a, y);
    c.Polygon({p, ui::Punto{p.X - kMedioAnchoApoyo, p.Y + kAltoApoyo},
               ui::Punto{p.X + kMedioAnchoApoyo, p.Y + kAltoApoyo}});
  }
  c.Brush = brocha;
  pluma(c, estilo.color_rejilla, estilo.estilo_rejilla);
  for (std::size_t v = 1; v + 1 < apoyos.size(); ++v) linea(apoyos[v], y, apoyos[v], 1.1 * tope_);
}

void EjesTablero::dibuja_titulo_valores(const EstiloEjesTablero& estilo, int izquierda,
                                        int derecha) const {
  if (estilo.titulo_valores.empty()) return;
  ui::Canvas& c = *imagen_->Canvas();
  const int alto = c.TextHeight(estilo.titulo_valores);
  const int largo = c.TextWidth(estilo.titulo_valores);
  // Left of the value ticks; left of the labels too when they stand where the title would.
  int fin = pixel(-0.5 * u(), 0.0).X - 3;
  if (izquierda < fin && derecha > fin - alto) fin = izquierda - 3;
  // Along the axis's upper part, ending at its top: the legend stands about the middle of the
  // chart's height. (Centred on an axis too short for it.) Never above the line of the chart's
  // title, centred on TOPE + PASO/2 and running across the axis, which would hide its end.
  const int bajo_titulo = pixel(0.0, tope_ + 0.5 * paso_).Y + (alto + 1) / 2 + kHolguraTitulo;
  const int arriba = std::max(pixel(0.0, 1.1 * tope_).Y, bajo_titulo);
  const int abajo = pixel(0.0, -1.1 * base_).Y;
  const int comienzo = arriba + largo <= abajo ? arriba + largo : (arriba + abajo + largo) / 2;
  const ui::Fuente fuente = c.Font;
  c.Font.Color = estilo.color_ejes;
  // Written upwards: the text's box runs from its point up and to the right by its height.
  c.Font.Orientation = 900;
  c.TextOut(fin - alto, comienzo, estilo.titulo_valores);
  c.Font = fuente;
}

}  // namespace bridges::composite
