// Drawing on image controls in world units.

#include "ventanas_comunes/dibujo_imagen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "common/numeros.hpp"

namespace {

// The platform's Round into a pixel coordinate (far-away points are held at the int range).
int a_entero(double v) {
  const long long n = redondea_par(v);
  constexpr long long kMin = std::numeric_limits<int>::min();
  constexpr long long kMax = std::numeric_limits<int>::max();
  return static_cast<int>(n < kMin ? kMin : (n > kMax ? kMax : n));
}

ui::Punto a_pixel(double x, double y, double s, double ox, double oy) {
  ui::Punto p;
  convierte_a_pixeles(p.X, p.Y, x, y, s, ox, oy);
  return p;
}

struct PuntoMundo {
  double x, y;
};

// Joins the points with lines from the first.
void une_puntos(ui::Canvas& lienzo, const std::vector<PuntoMundo>& puntos, double s, double ox,
                double oy) {
  for (std::size_t i = 0; i < puntos.size(); ++i) {
    const ui::Punto p = a_pixel(puntos[i].x, puntos[i].y, s, ox, oy);
    if (i == 0)
      lienzo.MoveTo(p.X, p.Y);
    else
      lienzo.LineTo(p.X, p.Y);
  }
}

// Turns a point by the angle a (radians) about the centre: with (y, z) the point relative to
// the centre, y' = y cos a + z sin a and z' = -y sin a + z cos a.
PuntoMundo gira_punto(PuntoMundo p, double cx, double cy, double a) {
  // With a = -pi/2, as the "Y" spring uses it, a point 1 to the right of the centre goes to 1
  // below it on the screen: y = 1, z = 0 gives (cx, cy + 1).
  const double y = p.x - cx;
  const double z = p.y - cy;
  return {cx + y * std::cos(a) + z * std::sin(a), cy - y * std::sin(a) + z * std::cos(a)};
}

void prepara_relleno(ui::Canvas& lienzo, bool relleno, ui::EstiloBrocha estilo) {
  if (!relleno) return;
  lienzo.Brush.Style = estilo;
  lienzo.Brush.Color = ui::clBlack;
}

ui::Rectangulo rectangulo_pixeles(double ancho, double alto, double cx, double cy, double s,
                                  double ox, double oy) {
  const ui::Punto p1 = a_pixel(cx - ancho / 2, cy - alto / 2, s, ox, oy);
  const ui::Punto p2 = a_pixel(cx + ancho / 2, cy + alto / 2, s, ox, oy);
  return ui::Rect(p1.X, p1.Y, p2.X, p2.Y);
}

}  // namespace

void ajusta_escala_imagen(const ui::Image& imagen, double& s, double& ox, double x1, double x2,
                          double y1, double y2, double& oy, double m) {
  const double ancho = imagen.Width;
  const double alto = imagen.Height;
  double rango_x = std::fabs(x2 - x1);
  double rango_y = std::fabs(y2 - y1);
  if (rango_x == 0) rango_x = 1;
  if (rango_y == 0) rango_y = 1;
  // The smaller ratio keeps the whole window inside without distortion. For a 200 by 100 image, x
  // and y from 0 to 10 and m = 0.1: s = 0.8 * min(20, 10) = 8, ox = 60 and oy = 10, so x covers
  // columns 60 to 140 and y rows 10 to 90. The margin m must be below 0.5 for a positive scale.
  s = (1 - 2 * m) * std::min(ancho / rango_x, alto / rango_y);
  ox = ancho / 2 - s * (x1 + x2) / 2;
  oy = alto / 2 - s * (y1 + y2) / 2;
}

void convierte_a_pixeles(int& columna, int& fila, double x, double y, double s, double ox,
                         double oy) {
  columna = a_entero(s * x + ox);
  fila = a_entero(s * y + oy);
}

void convierte_a_mundo(double& x, double& y, int columna, int fila, double s, double ox,
                       double oy) {
  if (std::fabs(s) <= 1e-6) {
    x = 0;
    y = 0;
    return;
  }
  // Pixels are whole numbers, so going to pixels and back returns a point only to within half a
  // pixel, that is 0.5 / s world units: 0.0625 when s = 8.
  x = (columna - ox) / s;
  y = (fila - oy) / s;
}

void dibuja_linea_imagen(ui::Image& imagen, double x1, double y1, double x2, double y2, double s,
                         double ox, double oy) {
  ui::Canvas& lienzo = *imagen.Canvas();
  const ui::Punto a = a_pixel(x1, y1, s, ox, oy);
  const ui::Punto b = a_pixel(x2, y2, s, ox, oy);
  lienzo.MoveTo(a.X, a.Y);
  lienzo.LineTo(b.X, b.Y);
}

void dibuja_arco_imagen(ui::Image& imagen, double cx, double cy, double r, double inicio,
                        double fin, double s, double ox, double oy) {
  // Arc takes two opposite corners of the box around the full circle, then the start and end
  // points. As y grows downwards, an angle of pi/2 lies below the centre here, unlike in
  // punto_en_circunferencia.
  const ui::Punto p1 = a_pixel(cx - r, cy - r, s, ox, oy);
  const ui::Punto p2 = a_pixel(cx + r, cy + r, s, ox, oy);
  const ui::Punto p3 = a_pixel(cx + r * std::cos(inicio), cy + r * std::sin(inicio), s, ox, oy);
  const ui::Punto p4 = a_pixel(cx + r * std::cos(fin), cy + r * std::sin(fin), s, ox, oy);
  imagen.Canvas()->Arc(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y);
}

void punto_en_circunferencia(double cx, double cy, double r, double angulo, double& x, double& y) {
  // fmod keeps the sign and brings 450 to 90. The quarter turns are given exactly, because the
  // cosine of pi/2 in floating point is not quite 0. An angle of -90 is not among them and goes
  // through the general formula, which puts it at cy + r, like 270.
  const double a = std::fmod(angulo, 360.0);
  if (a == 0) {
    x = cx + r;
    y = cy;
  } else if (a == 90) {
    x = cx;
    y = cy - r;
  } else if (a == 180) {
    x = cx - r;
    y = cy;
  } else if (a == 270) {
    x = cx;
    y = cy + r;
  } else {
    const double rad = a * std::numbers::pi / 180.0;
    x = cx + r * std::cos(rad);
    y = cy - r * std::sin(rad);
  }
}

void dibuja_arco_orientado_imagen(ui::Image& imagen, int cx, int cy, int sentido, ui::TColor color,
                                  double s, double ox, double oy, double angulo_inicio,
                                  double angulo_fin, double r) {
  ui::Canvas& lienzo = *imagen.Canvas();
  // Corners and end points in whole world units.
  auto redondeado = [&](double x, double y) {
    // Rounding to whole units happens before scaling: cx = 10 and r = 2.3 give 7.7 and 12.3, which
    // become 8 and 12, and with s = 10 and ox = 0 columns 80 and 120.
    return a_pixel(static_cast<double>(redondea_par(x)), static_cast<double>(redondea_par(y)), s,
                   ox, oy);
  };
  const ui::Punto p1 = redondeado(cx - r, cy - r);
  const ui::Punto p2 = redondeado(cx + r, cy + r);
  double x3 = 0, y3 = 0, x4 = 0, y4 = 0;
  punto_en_circunferencia(cx, cy, r, angulo_inicio, x3, y3);
  punto_en_circunferencia(cx, cy, r, angulo_fin, x4, y4);
  const ui::Punto p3 = redondeado(x3, y3);
  const ui::Punto p4 = redondeado(x4, y4);

  const ui::TColor color_previo = lienzo.Pen.Color;
  const int sentido_previo = lienzo.ArcDirection();
  if (color != 0) lienzo.Pen.Color = color;
  if (sentido != ui::AD_COUNTERCLOCKWISE) lienzo.SetArcDirection(sentido);
  lienzo.Arc(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y);
  lienzo.Pen.Color = color_previo;
  lienzo.SetArcDirection(sentido_previo);
}

void escribe_texto_imagen(ui::Image& imagen, const std::string& texto, double x, double y, double s,
                          double ox, double oy) {
  ui::Canvas& lienzo = *imagen.Canvas();
  const ui::Punto p = a_pixel(x, y, s, ox, oy);
  // The font's height is negative for sizes in points: half of it lifts the text to centre it.
  lienzo.TextOut(p.X, p.Y + lienzo.Font.Height() / 2, texto);
}

void dibuja_linea_marcas_imagen(ui::Image& imagen, double s, double ox, double oy, double espaciado,
                                double largo_impar, double largo_par, double x1, double y1,
                                double x2, double y2) {
  dibuja_linea_imagen(imagen, x1, y1, x2, y2, s, ox, oy);
  const double largo = std::hypot(x1 - x2, y1 - y2);
  // Without a length or a spacing there is nowhere to put ticks.
  if (!(largo > 0) || !(espaciado > 0)) return;
  // The whole spacings that fit, which gives n + 1 ticks. A length of 10 with a spacing of 3 has n
  // = 3 and a start of 0.5, so the ticks stand at 0.5, 3.5, 6.5 and 9.5 from the second end.
  const long long n = trunca(largo / espaciado);
  const double ux = (x1 - x2) / largo;
  const double uy = (y1 - y2) / largo;
  // Positive lengths put the ticks on one side only, a quarter turn on from the direction that
  // goes from the second end to the first. Ends (10, 0) and (0, 0) put them below the line on the
  // screen; swapping the ends puts them above.
  const double angulo = std::atan2(y1 - y2, x1 - x2) + std::numbers::pi / 2;
  const double arranque = (largo - espaciado * static_cast<double>(n)) / 2;
  for (long long k = 0; k <= n; ++k) {
    const double t = espaciado * static_cast<double>(k) + arranque;
    const double px = x2 + t * ux;
    const double py = y2 + t * uy;
    const double l = k % 2 == 0 ? largo_par : largo_impar;
    dibuja_linea_imagen(imagen, px, py, px + l * std::cos(angulo), py + l * std::sin(angulo), s, ox,
                        oy);
  }
}

void dibuja_circulo_imagen(ui::Image& imagen, bool relleno, ui::EstiloBrocha estilo, double s,
                           double ox, double oy, double diametro, double cx, double cy) {
  ui::Canvas& lienzo = *imagen.Canvas();
  prepara_relleno(lienzo, relleno, estilo);
  // The radius is rounded once and used on both sides of the centre, so the circle stays
  // symmetrical in pixels. With s = 4 and a diameter of 0.2 it is 0.4, which rounds to 0 and
  // leaves the single pixel.
  const int r = a_entero(s * diametro * 0.5);
  const ui::Punto c = a_pixel(cx, cy, s, ox, oy);
  if (r == 0)
    lienzo.SetPixel(c.X, c.Y, ui::clBlack);
  else
    lienzo.Ellipse(c.X - r, c.Y - r, c.X + r, c.Y + r);
}

void dibuja_rectangulo_imagen(ui::Image& imagen, bool relleno, ui::EstiloBrocha estilo, double s,
                              double ox, double oy, double ancho, double alto, double cx,
                              double cy) {
  ui::Canvas& lienzo = *imagen.Canvas();
  prepara_relleno(lienzo, relleno, estilo);
  const ui::Rectangulo r = rectangulo_pixeles(ancho, alto, cx, cy, s, ox, oy);
  lienzo.FillRect(r);
  lienzo.MoveTo(r.Left, r.Top);
  lienzo.LineTo(r.Right, r.Top);
  lienzo.LineTo(r.Right, r.Bottom);
  lienzo.LineTo(r.Left, r.Bottom);
  lienzo.LineTo(r.Left, r.Top);
  if (!relleno) lienzo.Brush.Color = ui::clWhite;
}

void dibuja_muelle_imagen(ui::Image& imagen, bool relleno, ui::EstiloBrocha estilo, char tipo,
                          double s, double ox, double oy, double ancho, double alto, double cx,
                          double cy) {
  ui::Canvas& lienzo = *imagen.Canvas();
  prepara_relleno(lienzo, relleno, estilo);
  const bool giro = tipo == 'T' || tipo == 't';
  if (relleno && giro) lienzo.FillRect(rectangulo_pixeles(ancho, alto, cx, cy, s, ox, oy));

  if (giro) {
    // A spiral that opens slowly: 30 points, a twentieth of a turn apart.
    std::vector<PuntoMundo> espiral;
    for (int i = 1; i <= 30; ++i) {
      const double t = i * std::numbers::pi / 10;
      // The factor grows from about 1.03 to 2.57 over some one and a half turns, so the radius
      // goes from about 0.29 to 0.73 of `ancho`. Both axes use `ancho`; `alto` plays no part in
      // the spiral.
      const double f = std::exp(0.1 * t);
      espiral.push_back({cx + ancho * std::cos(t) * f / 3.5, cy + ancho * std::sin(t) * f / 3.5});
    }
    une_puntos(lienzo, espiral, s, ox, oy);
  } else if (tipo == 'X' || tipo == 'x' || tipo == 'Y' || tipo == 'y') {
    std::vector<PuntoMundo> zigzag;
    for (int i = 0; i < 7; ++i) {
      // The line starts at the centre height and then alternates a quarter of `alto` to either
      // side. With `ancho` 12, `alto` 8 and centre (0, 0) the points are (-6, 0), (-4, 2), (-2,
      // -2), (0, 2), (2, -2), (4, 2) and (6, -2).
      const double y = i == 0 ? cy : (i % 2 == 1 ? cy + alto / 4 : cy - alto / 4);
      zigzag.push_back({cx - ancho / 2 + i * ancho / 6, y});
    }
    // The same zigzag is turned about its centre, so `ancho` is still the length of the spring,
    // now vertical: (-6, 0) goes to (0, -6).
    if (tipo == 'Y' || tipo == 'y')
      for (PuntoMundo& p : zigzag) p = gira_punto(p, cx, cy, -std::numbers::pi / 2);
    une_puntos(lienzo, zigzag, s, ox, oy);
  }
  if (!relleno) lienzo.Brush.Color = ui::clWhite;
}

void borra_imagen(ui::Image& imagen) {
  imagen.Canvas()->Rectangle(0, 0, imagen.Width, imagen.Height);
}

ui::Canvas* pinta_blanco_imagen(ui::Image& imagen) {
  ui::Canvas* lienzo = imagen.Canvas();
  const ui::Rectangulo todo = ui::Rect(0, 0, imagen.Width, imagen.Height);
  // In whiteness mode the copy ignores its source, so the canvas can serve as both ends, and pen
  // and brush do not matter. The mode afterwards is cmSrcCopy, whatever it was before.
  lienzo->CopyMode = ui::cmWhiteness;
  lienzo->CopyRect(todo, *lienzo, todo);
  lienzo->CopyMode = ui::cmSrcCopy;
  return lienzo;
}

ui::Canvas* limpia_lienzo_imagen(ui::Image& imagen) { return pinta_blanco_imagen(imagen); }
