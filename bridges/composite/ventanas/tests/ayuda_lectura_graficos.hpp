#pragma once
// A chart along a deck read back from its image's display list as its user reads it, with nothing
// of the drawing code: the numbers of the abscissa scale (one row of numbers, each centred on its
// tick) give the metres of a pixel column, the numbers of the value axis (each centred on its
// height) the value of a pixel row; the triangles under the scale are the supports; a series is
// every line drawn in its pen. Used by the chart tests of both bridge programs and of the desktop.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/lienzo.hpp"

class LecturaGraficoTablero {
 public:
  struct Punto {
    double x = 0.0;  // m
    double valor = 0.0;
  };

  explicit LecturaGraficoTablero(ui::Image& imagen) {
    const ui::Canvas& lienzo = *imagen.Canvas();
    struct Numero {
      double valor;
      ui::Punto esquina;
      int ancho, alto;
    };
    std::vector<Numero> numeros;
    for (const ui::Trazo& t : lienzo.trazos()) {
      if (t.orden == ui::Orden::Polygon && t.puntos.size() == 3) triangulos_.push_back(t.puntos);
      if (t.orden == ui::Orden::LineTo) lineas_.push_back(&t);
      if (t.orden != ui::Orden::TextOut || t.fuente.Orientation != 0) continue;
      double v = 0.0;
      if (!numero(t.texto, v)) continue;
      const ui::Tamano tam = lienzo.TextExtent(t.texto);
      numeros.push_back({v, t.puntos[0], tam.cx, tam.cy});
    }
    // The scale: the row that holds most numbers.
    std::map<int, int> filas;
    for (const Numero& n : numeros) ++filas[n.esquina.Y];
    int fila = 0, cuantos = 0;
    for (const auto& [y, k] : filas)
      if (k > cuantos) fila = y, cuantos = k;
    std::vector<std::pair<double, double>> en_x, en_y;
    for (const Numero& n : numeros) {
      if (cuantos >= 2 && n.esquina.Y == fila)
        en_x.emplace_back(n.esquina.X + n.ancho / 2.0, n.valor);
      else
        en_y.emplace_back(n.esquina.Y + n.alto / 2.0, n.valor);
    }
    valida_ = ajusta(en_x, x0_, mx_) && ajusta(en_y, y0_, my_);
    numeros_x_ = static_cast<int>(en_x.size());
  }

  // Both scales were found (two numbers or more each).
  bool valida() const { return valida_; }
  int numeros_escala() const { return numeros_x_; }
  double x_de(double columna) const { return x0_ + mx_ * columna; }
  double valor_de(double fila) const { return y0_ + my_ * fila; }
  // What one pixel is worth along each axis.
  double metros_pixel() const { return std::abs(mx_); }
  double valor_pixel() const { return std::abs(my_); }

  // The supports: the apex (its highest corner) of every triangle, in metres.
  std::vector<double> apoyos() const {
    std::vector<double> r;
    for (const auto& t : triangulos_) {
      const ui::Punto* apice = &t[0];
      for (const ui::Punto& p : t)
        if (p.Y < apice->Y) apice = &p;
      r.push_back(x_de(apice->X));
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  // The ends of the lines of a pen as read: pairs (start, end).
  std::vector<std::pair<Punto, Punto>> serie(ui::TColor color, ui::EstiloPluma estilo) const {
    std::vector<std::pair<Punto, Punto>> r;
    for (const ui::Trazo* t : lineas_)
      if (t->pluma.Color == color && t->pluma.Style == estilo)
        r.push_back({lee(t->puntos[0]), lee(t->puntos[1])});
    return r;
  }
  // The values a series of that pen shows at x (every line end within a pixel and a half of it).
  std::vector<double> valores_en(ui::TColor color, ui::EstiloPluma estilo, double x) const {
    std::vector<double> r;
    for (const auto& [a, b] : serie(color, estilo))
      for (const Punto& p : {a, b})
        if (std::abs(p.x - x) <= 1.5 * metros_pixel()) r.push_back(p.valor);
    return r;
  }
  // Whether a value lies among those read, within `pixeles` pixels of the value axis.
  bool muestra(const std::vector<double>& valores, double esperado, double pixeles = 1.5) const {
    for (double v : valores)
      if (std::abs(v - esperado) <= pixeles * valor_pixel()) return true;
    return false;
  }

 private:
  static bool numero(const std::string& texto, double& valor) {
    const std::size_t a = texto.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    const std::string s = texto.substr(a, texto.find_last_not_of(' ') - a + 1);
    char* fin = nullptr;
    valor = std::strtod(s.c_str(), &fin);
    return fin != s.c_str() && *fin == '\0';
  }
  // value = v0 + m·pixel through the pairs (pixel, value), least squares.
  static bool ajusta(const std::vector<std::pair<double, double>>& p, double& v0, double& m) {
    if (p.size() < 2) return false;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : p) sx += x, sy += y, sxx += x * x, sxy += x * y;
    const double n = static_cast<double>(p.size());
    const double d = n * sxx - sx * sx;
    if (d == 0.0) return false;
    m = (n * sxy - sx * sy) / d;
    v0 = (sy - m * sx) / n;
    return true;
  }
  Punto lee(ui::Punto p) const { return {x_de(p.X), valor_de(p.Y)}; }

  std::vector<std::vector<ui::Punto>> triangulos_;
  std::vector<const ui::Trazo*> lineas_;
  bool valida_ = false;
  int numeros_x_ = 0;
  double x0_ = 0.0, mx_ = 0.0, y0_ = 0.0, my_ = 0.0;
};
