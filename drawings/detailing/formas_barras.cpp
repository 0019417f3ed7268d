#include "drawings/detailing/formas_barras.hpp"

// Each of the sketches 1 to 19 is a table of pieces drawn in order: bar lines, dimension lines,
// arcs, circles and labels. A coordinate of a piece is a linear form k + a·W + b·h relative to
// the reference point (or, for a radius, to nothing); a label names the value v[i] it shows and
// how many anchorage lengths are added to it. One drawer walks the tables, so the geometry of
// every sketch is data and only the hook of the trapezoidal stirrup, whose direction depends on
// W and h, is worked out in code.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "drawings/detailing/formas_marco_barras.hpp"

namespace {

// cos 75° and sin 75°: the lap strokes of the circular hoop.
constexpr double kCos75 = 0.25881904510252076;
constexpr double kSin75 = 0.96592582628906829;

// k + w·W + h·h: a coordinate relative to the reference point, in terms of the nominal sizes.
struct Lineal {
  double k = 0.0;
  double w = 0.0;
  double h = 0.0;
  constexpr Lineal(double constante = 0.0) : k(constante) {}
  constexpr Lineal(double constante, double por_ancho, double por_alto)
      : k(constante), w(por_ancho), h(por_alto) {}
  double valor(double base, double ancho, double alto) const {
    return base + k + w * ancho + h * alto;
  }
};
constexpr Lineal operator+(Lineal a, Lineal b) { return {a.k + b.k, a.w + b.w, a.h + b.h}; }
constexpr Lineal operator-(Lineal a, Lineal b) { return {a.k - b.k, a.w - b.w, a.h - b.h}; }
constexpr Lineal operator*(double s, Lineal a) { return {s * a.k, s * a.w, s * a.h}; }
constexpr Lineal W{0.0, 1.0, 0.0};
constexpr Lineal H{0.0, 0.0, 1.0};

enum class Pieza {
  Barra,                     // (x1, y1)–(x2, y2) in bar colour
  Cota,                      // (x1, y1)–(x2, y2) in dimension colour
  Arco,                      // centre (x1, y1), radius r, from a0 to a1 degrees
  Circulo,                   // centre (x1, y1), radius r
  EtiquetaCentradaX,         // angle 0 centred on x1, at y1
  EtiquetaHastaX,            // angle 0 ending at x1, at y1
  EtiquetaCentradaY,         // angle 90 at x1, centred on y1
  EtiquetaDesde,             // starting at (x1, y1), angle a0
  EtiquetaInclinada,         // along (x1, y1)–(x2, y2)
  EtiquetaInclinadaNormal,   // the same with a negative angle normalised to 360 − |angle|
  GanchoTrapecio,            // the hook stroke of the trapezoidal stirrup from the corner (x1, y1)
};

struct Elemento {
  Pieza pieza;
  Lineal x1, y1, x2, y2, r;
  double a0 = 0.0;
  double a1 = 0.0;
  int valor = 0;    // the v[i] a label shows
  int anclajes = 0; // anchorage lengths added to it
};

constexpr Elemento barra(Lineal x1, Lineal y1, Lineal x2, Lineal y2) {
  return {Pieza::Barra, x1, y1, x2, y2, {}};
}
constexpr Elemento cota(Lineal x1, Lineal y1, Lineal x2, Lineal y2) {
  return {Pieza::Cota, x1, y1, x2, y2, {}};
}
constexpr Elemento arco(Lineal xc, Lineal yc, Lineal r, double a0, double a1) {
  return {Pieza::Arco, xc, yc, {}, {}, r, a0, a1};
}
constexpr Elemento circulo(Lineal xc, Lineal yc, Lineal r) {
  return {Pieza::Circulo, xc, yc, {}, {}, r};
}
constexpr Elemento centrada_x(int i, Lineal cx, Lineal y, int anclajes = 0) {
  return {Pieza::EtiquetaCentradaX, cx, y, {}, {}, {}, 0.0, 0.0, i, anclajes};
}
constexpr Elemento hasta_x(int i, Lineal ex, Lineal y) {
  return {Pieza::EtiquetaHastaX, ex, y, {}, {}, {}, 0.0, 0.0, i, 0};
}
constexpr Elemento centrada_y(int i, Lineal x, Lineal cy) {
  return {Pieza::EtiquetaCentradaY, x, cy, {}, {}, {}, 0.0, 0.0, i, 0};
}
constexpr Elemento desde(int i, Lineal x, Lineal y, double angulo = 0.0) {
  return {Pieza::EtiquetaDesde, x, y, {}, {}, {}, angulo, 0.0, i, 0};
}
constexpr Elemento inclinada(int i, Lineal x1, Lineal y1, Lineal x2, Lineal y2, int anclajes = 0) {
  return {Pieza::EtiquetaInclinada, x1, y1, x2, y2, {}, 0.0, 0.0, i, anclajes};
}
constexpr Elemento inclinada_normal(int i, Lineal x1, Lineal y1, Lineal x2, Lineal y2,
                                    int anclajes = 0) {
  return {Pieza::EtiquetaInclinadaNormal, x1, y1, x2, y2, {}, 0.0, 0.0, i, anclajes};
}

// The pieces of the sketch of each type, 1 to 19 (index 0 unused).
const std::vector<Elemento> kFormas[20] = {
    {},
    // 1: L bar, leg up at the start
    {barra(0, 0, 0, H), centrada_y(2, -0.03, 0.5 * H), barra(0, 0, 2.0 * W, 0),
     centrada_x(1, W, -0.17, 1)},
    // 2: L bar, leg up at the end
    {barra(0, 0, 2.0 * W, 0), centrada_x(1, W, -0.17, 1), barra(2.0 * W, 0, 2.0 * W, H),
     centrada_y(2, 2.0 * W + 0.09, 0.5 * H)},
    // 3: straight bar
    {barra(0, 0, 2.0 * W, 0), centrada_x(1, W, -0.17, 2)},
    // 4: L bar, leg down at the start
    {barra(0, 0, 0, -1.0 * H), centrada_y(2, -0.03, -0.5 * H), barra(0, 0, 2.0 * W, 0),
     centrada_x(1, W, 0.01, 1)},
    // 5: L bar, leg down at the end
    {barra(0, 0, 2.0 * W, 0), centrada_x(1, W, 0.01, 1), barra(2.0 * W, 0, 2.0 * W, -1.0 * H),
     centrada_y(2, 2.0 * W + 0.09, -0.5 * H)},
    // 6: bent-up bar, end leg up; the anchorage on the ascent
    {barra(0, 0, 0, H), centrada_y(2, -0.03, 0.5 * H), barra(0, 0, W, -1.0 * H),
     inclinada_normal(1, 0, 0, W, -1.0 * H), barra(W, -1.0 * H, 1.5 * W, -1.0 * H),
     centrada_x(3, 1.25 * W, -1.0 * H - 0.11), barra(1.5 * W, -1.0 * H, 2.0 * W, H),
     inclinada(4, 1.5 * W, -1.0 * H, 2.0 * W, H, 1), cota(-0.27, 0.03, -0.27, -1.0 * H - 0.03),
     desde(5, -0.43, -1.0 * H - 0.03, 90.0),
     cota(2.0 * W + 0.1, -1.0 * H - 0.03, 2.0 * W + 0.1, H + 0.03),
     centrada_y(6, 2.0 * W + 0.21, 0)},
    // 7: bent-up bar with a flat end; the anchorage on the flat end
    {barra(0, 0, 0, H), centrada_y(2, -0.03, 0.5 * H), barra(0, 0, W, -1.0 * H),
     inclinada_normal(1, 0, 0, W, -1.0 * H), barra(W, -1.0 * H, 1.5 * W, -1.0 * H),
     centrada_x(3, 1.25 * W, -1.0 * H - 0.11), barra(1.5 * W, -1.0 * H, 2.0 * W, H),
     inclinada(4, 1.5 * W, -1.0 * H, 2.0 * W, H), cota(-0.27, 0.03, -0.27, -1.0 * H - 0.03),
     desde(5, -0.43, -1.0 * H - 0.03, 90.0),
     cota(2.5 * W + 0.1, -1.0 * H - 0.03, 2.5 * W + 0.1, H + 0.03),
     centrada_y(6, 2.5 * W + 0.21, 0), barra(2.0 * W, H, 2.5 * W, H),
     centrada_x(7, 2.25 * W, H + 0.03, 1)},
    // 8: bent-up bar, leg up at the high end; the anchorage on the descent
    {barra(2.0 * W, H, 2.0 * W, 2.0 * H), centrada_y(2, 2.0 * W + 0.11, 1.5 * H + 0.03),
     barra(0, 0, W, -1.0 * H), inclinada_normal(4, 0, 0, W, -1.0 * H, 1),
     barra(W, -1.0 * H, 1.5 * W, -1.0 * H), centrada_x(3, 1.25 * W, -1.0 * H - 0.11),
     barra(1.5 * W, -1.0 * H, 2.0 * W, H), inclinada(1, 1.5 * W, -1.0 * H, 2.0 * W, H),
     cota(-0.09, 0.03, -0.09, -1.0 * H - 0.03), desde(5, -0.2, -1.0 * H + 0.03, 90.0),
     cota(2.0 * W + 0.16, -1.0 * H - 0.03, 2.0 * W + 0.16, H + 0.03),
     centrada_y(6, 2.0 * W + 0.25, 0)},
    // 9: type 8 with a flat start; the anchorage on the flat start
    {barra(2.0 * W, H, 2.0 * W, 2.0 * H), centrada_y(2, 2.0 * W + 0.11, 1.5 * H + 0.03),
     barra(0, 0, W, -1.0 * H), inclinada_normal(4, 0, 0, W, -1.0 * H),
     barra(W, -1.0 * H, 1.5 * W, -1.0 * H), centrada_x(3, 1.25 * W, -1.0 * H - 0.11),
     barra(1.5 * W, -1.0 * H, 2.0 * W, H), inclinada(1, 1.5 * W, -1.0 * H, 2.0 * W, H),
     cota(-0.5 * W - 0.09, 0.03, -0.5 * W - 0.09, -1.0 * H - 0.03),
     desde(5, -0.5 * W - 0.2, -1.0 * H + 0.03, 90.0),
     cota(2.0 * W + 0.16, -1.0 * H - 0.03, 2.0 * W + 0.16, H + 0.03),
     centrada_y(6, 2.0 * W + 0.25, 0), barra(0, 0, -0.5 * W, 0),
     centrada_x(7, -0.25 * W, 0.03, 1)},
    // 10: Z bar
    {barra(0, 0, 0, H), centrada_y(2, -0.03, 0.5 * H), barra(0, 0, 2.0 * W, 0),
     centrada_x(1, W, -0.17), barra(2.0 * W, 0, 2.0 * W, -1.0 * H),
     centrada_y(3, 2.0 * W + 0.11, -0.5 * H)},
    // 11: closed square stirrup of side W/2, hook at the upper right corner
    {barra(0, 0, 0, 0.5 * W), centrada_y(2, -0.03, 0.25 * W), barra(0, 0.5 * W, 0.5 * W, 0.5 * W),
     centrada_x(1, 0.25 * W, 0.5 * W + 0.03), barra(0.5 * W, 0, 0.5 * W, 0.5 * W),
     centrada_y(4, 0.5 * W + 0.11, 0.25 * W), barra(0, 0, 0.5 * W, 0),
     centrada_x(3, 0.25 * W, -0.12), barra(0.5 * W - 0.05, 0.5 * W, 0.5 * W - 0.1, 0.5 * W - 0.05),
     barra(0.5 * W, 0.5 * W - 0.05, 0.5 * W - 0.05, 0.5 * W - 0.1)},
    // 12: circular hoop of radius r = W/4 about the reference point
    {circulo(0, 0, 0.25 * W),
     cota(0.25 * W + 0.1, 0.25 * W + 0.05, 0.25 * W + 0.1, -0.25 * W - 0.05),
     desde(1, 0.25 * W + 0.14, -0.04),
     barra(kCos75 * 0.25 * W, kSin75 * 0.25 * W, kCos75 * (0.25 * W - 0.05),
           kSin75 * (0.25 * W - 0.05)),
     barra(-kCos75 * 0.25 * W, kSin75 * 0.25 * W, -kCos75 * (0.25 * W - 0.05),
           kSin75 * (0.25 * W - 0.05)),
     centrada_x(2, 0, 0.25 * W + 0.08)},
    // 13: straight bar with a 180-degree hook at each end
    {barra(0, 0, 2.0 * W, 0), centrada_x(3, W, -0.11), barra(0, H, H, H),
     hasta_x(1, 0.5 * H, H + 0.11), barra(2.0 * W, H, 2.0 * W - H, H),
     desde(1, 2.0 * W - 0.5 * H, H + 0.11), arco(0, 0.5 * H, 0.5 * H, 90.0, 270.0),
     arco(2.0 * W, 0.5 * H, 0.5 * H, 270.0, 450.0)},
    // 14: U bar, legs up at both ends
    {barra(0, 0, 0, H), centrada_y(2, -0.03, 0.5 * H), barra(0, 0, 2.0 * W, 0),
     centrada_x(1, W, -0.17), barra(2.0 * W, 0, 2.0 * W, H),
     centrada_y(2, 2.0 * W + 0.11, 0.5 * H)},
    // 15: quarter-circle bar with two straight legs, T = Y + 0.08
    {barra(0, 0.08, W, 0.08), centrada_x(1, 0.5 * W, 0.11), barra(W, 0.08, W, 0.08 - 1.0 * W),
     centrada_y(1, W + 0.11, 0.08 - 0.5 * W), barra(W - 0.5 * H, 0.08, W - H, 0.08 - 1.0 * H),
     barra(W, 0.08 - 0.5 * H, W - 0.5 * H, 0.08 - 1.5 * H),
     hasta_x(2, W - 0.5 * H - 0.03, 0.04 - 1.5 * H), arco(W, 0.08, W, 180.0, 270.0)},
    // 16: closed trapezoidal stirrup, B = Y − 0.1
    {barra(0, -0.1, 2.0 * W, -0.1), centrada_x(1, W, -0.1 - 0.11),
     barra(2.0 * W, -0.1, 2.0 * W - H, -0.1 + 0.5 * W), desde(3, 2.0 * W, -0.1 + 0.25 * W + 0.04),
     barra(2.0 * W - H, -0.1 + 0.5 * W, H, -0.1 + 0.5 * W), centrada_x(2, W, -0.1 + 0.5 * W + 0.03),
     barra(0, -0.1, H, -0.1 + 0.5 * W), hasta_x(3, 0, -0.1 + 0.25 * W + 0.04),
     barra(1.25 * H, -0.1 + 0.5 * W, 1.5 * H, -0.1 + 0.5 * W - 0.5 * H),
     {Pieza::GanchoTrapecio, 0, -0.1, {}, {}, {}},
     desde(4, 1.5 * H + 0.03, -0.1 + 0.5 * W - 0.5 * H)},
    // 17: closed loop with a round left end, B = Y − 0.3
    {barra(0, -0.3 + W, 2.0 * W, -0.3 + W), centrada_x(2, W, -0.3 + W + 0.03),
     barra(0, -0.3, 2.0 * W, -0.3),
     barra(2.0 * W, -0.3 + 0.5 * H, 2.0 * W - 0.5 * H, -0.3 + 1.5 * H),
     barra(2.0 * W - 0.5 * H, -0.3, 2.0 * W - H, -0.3 + H),
     hasta_x(3, 2.0 * W - H - 0.03, -0.3 + H),
     barra(2.0 * W, -0.3, 2.0 * W, -0.3 + W), desde(1, 2.0 * W + 0.03, -0.3 + 0.5 * W - 0.04),
     arco(0, -0.3 + 0.5 * W, 0.5 * W, 90.0, 270.0)},
    // 18: trapezoidal channel with outward top legs, C = (X − 0.2, Y + 0.25)
    {barra(-0.2, 0.25, -0.2 + 0.5 * W, 0.25), centrada_x(1, -0.2 + 0.25 * W, 0.25 + 0.03),
     barra(-0.2 + 0.5 * W, 0.25, -0.2 + 0.5 * W + H, 0.25 - 1.0 * W),
     cota(-0.2 - 0.1, 0.25 + 0.05, -0.2 - 0.1, 0.25 - 1.0 * W - 0.05),
     centrada_y(5, -0.2 - 0.21, 0.25 - 0.5 * W),
     cota(-0.2 + 0.5 * W - 0.05, 0.25 - 1.0 * W - 0.1, -0.2 + 0.5 * W + H + 0.05,
          0.25 - 1.0 * W - 0.1),
     centrada_x(4, -0.2 + 0.5 * W + 0.5 * H, 0.25 - 1.0 * W - 0.27),
     barra(-0.2 + 0.5 * W + H, 0.25 - 1.0 * W, -0.2 + 1.5 * W + H, 0.25 - 1.0 * W),
     centrada_x(2, -0.2 + W + H, 0.25 - 1.0 * W + 0.03),
     barra(-0.2 + 1.5 * W + H, 0.25 - 1.0 * W, -0.2 + 1.5 * W + 2.0 * H, 0.25),
     cota(-0.2 + 2.0 * W + 2.0 * H + 0.1, 0.25 + 0.05, -0.2 + 2.0 * W + 2.0 * H + 0.1,
          0.25 - 1.0 * W - 0.05),
     centrada_y(5, -0.2 + 2.0 * W + 2.0 * H + 0.21, 0.25 - 0.5 * W),
     cota(-0.2 + 1.5 * W + H - 0.05, 0.25 - 1.0 * W - 0.1, -0.2 + 1.5 * W + 2.0 * H + 0.05,
          0.25 - 1.0 * W - 0.1),
     centrada_x(4, -0.2 + 1.5 * W + 1.5 * H, 0.25 - 1.0 * W - 0.27),
     barra(-0.2 + 1.5 * W + 2.0 * H, 0.25, -0.2 + 2.0 * W + 2.0 * H, 0.25),
     centrada_x(3, -0.2 + 1.75 * W + 2.0 * H, 0.25 + 0.03)},
    // 19: L bar, leg up at the start with a short return at its top
    {barra(0, 0, 0, H), centrada_y(2, -0.03, 0.5 * H), barra(0, 0, 2.0 * W, 0),
     centrada_x(3, W, -0.17), barra(0, H, H, H), centrada_x(1, 0.5 * H, H + 0.09)},
};

void dibuja_tabla_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, int tipo, const ValoresForma& v,
                        double x, double y, double ancho, double alto, double anclaje) {
  for (const Elemento& e : kFormas[tipo]) {
    const double x1 = e.x1.valor(x, ancho, alto);
    const double y1 = e.y1.valor(y, ancho, alto);
    const double x2 = e.x2.valor(x, ancho, alto);
    const double y2 = e.y2.valor(y, ancho, alto);
    const double r = e.r.valor(0.0, ancho, alto);
    const double valor = e.valor >= 1 ? v[e.valor] + e.anclajes * anclaje : 0.0;
    switch (e.pieza) {
      case Pieza::Barra: linea_barra_forma(f, atrib, x1, y1, x2, y2); break;
      case Pieza::Cota: linea_cota_forma(f, atrib, x1, y1, x2, y2); break;
      case Pieza::Arco: arco_barra_forma(f, atrib, x1, y1, r, e.a0, e.a1); break;
      case Pieza::Circulo: circulo_barra_forma(f, atrib, x1, y1, r); break;
      case Pieza::EtiquetaCentradaX: etiqueta_forma_centrada_x(f, atrib, valor, x1, y1); break;
      case Pieza::EtiquetaHastaX: etiqueta_forma_hasta_x(f, atrib, valor, x1, y1); break;
      case Pieza::EtiquetaCentradaY: etiqueta_forma_centrada_y(f, atrib, valor, x1, y1); break;
      case Pieza::EtiquetaDesde: etiqueta_forma(f, atrib, valor, x1, y1, e.a0); break;
      case Pieza::EtiquetaInclinada:
        etiqueta_forma_inclinada(f, atrib, valor, x1, y1, x2, y2, false);
        break;
      case Pieza::EtiquetaInclinadaNormal:
        etiqueta_forma_inclinada(f, atrib, valor, x1, y1, x2, y2, true);
        break;
      case Pieza::GanchoTrapecio: {
        // From the corner along the slanted side (angle φ) short of its half by 0.03, then a
        // stroke of (h/4, −h/2).
        const double phi = std::atan((ancho / 2.0) / alto);
        const double d = std::hypot(ancho / 2.0, alto / 2.0) - 0.03;
        const double px = x1 + d * std::cos(phi);
        const double py = y1 + d * std::sin(phi);
        linea_barra_forma(f, atrib, px, py, px + alto / 4.0, py - alto / 2.0);
        break;
      }
    }
  }
}

}  // namespace

void dibuja_forma_barra_dxf(TArchivoTexto& f, const std::string& base_listado, Reg_AtribDXF& atrib,
                            double x, double y, int tipo, double ancho, double alto,
                            const ValoresForma& v, double anclaje, const std::string& posicion,
                            int numero) {
  if (tipo >= 1 && tipo <= 19) {
    dibuja_tabla_forma(f, atrib, tipo, v, x, y, ancho, alto, anclaje);
  } else if (tipo >= 20 && tipo <= 34) {
    dibuja_forma_marco_dxf(f, atrib, tipo, v, x, y, ancho, alto, anclaje);
  } else if (tipo == 100) {
    dibuja_forma_100_dxf(f, base_listado, atrib, x, y, posicion, numero);
  }
}
