// The bar-shape sketches of types 20 to 34: two bars with an end leg and an inclined part, a bar
// with a hook at each end, a closed stirrup, and the open frames built from the ten-element kit.
// Every sketch is a table of strokes held as data and written in order by one interpreter.

#include "drawings/detailing/formas_marco_barras.hpp"

#include <array>
#include <initializer_list>

namespace {

// A coordinate of a stroke: origin + w·ancho + h·alto + c (the origin being x or y of the
// sketch's reference point, or of the frame's corner).
struct CoordMarco {
  double w = 0.0;
  double h = 0.0;
  double c = 0.0;
  double en(double origen, double ancho, double alto) const {
    return origen + w * ancho + h * alto + c;
  }
};

enum class ClaseTrazo {
  Barra,                 // bar line p1–p2
  Cota,                  // dimension line p1–p2
  EtiquetaCentradaX,     // angle 0, centred on p1.x at height p1.y
  EtiquetaCentradaY,     // angle 90 at p1.x, centred on p1.y
  EtiquetaDesde90,       // angle 90 starting at p1
  EtiquetaInclinada,     // along the last bar line, angle kept
  EtiquetaInclinadaNorm  // along the last bar line, a negative angle turned into 360 − |angle|
};

struct TrazoMarco {
  ClaseTrazo clase = ClaseTrazo::Barra;
  int valor = 0;               // index into v for a label
  bool con_anclaje = false;    // the label shows v[valor] + the anchorage length
  CoordMarco x1, y1, x2, y2;  // x2, y2 only for lines
};

constexpr CoordMarco k(double c) { return {0.0, 0.0, c}; }
constexpr CoordMarco kw(double w, double c = 0.0) { return {w, 0.0, c}; }
constexpr CoordMarco kwh(double w, double h, double c = 0.0) { return {w, h, c}; }

constexpr TrazoMarco barra_marco(CoordMarco x1, CoordMarco y1, CoordMarco x2, CoordMarco y2) {
  return {ClaseTrazo::Barra, 0, false, x1, y1, x2, y2};
}
constexpr TrazoMarco cota_marco(CoordMarco x1, CoordMarco y1, CoordMarco x2, CoordMarco y2) {
  return {ClaseTrazo::Cota, 0, false, x1, y1, x2, y2};
}
constexpr TrazoMarco etiqueta_x(int valor, CoordMarco cx, CoordMarco y, bool anclaje = false) {
  return {ClaseTrazo::EtiquetaCentradaX, valor, anclaje, cx, y, {}, {}};
}
constexpr TrazoMarco etiqueta_y(int valor, CoordMarco x, CoordMarco cy) {
  return {ClaseTrazo::EtiquetaCentradaY, valor, false, x, cy, {}, {}};
}
constexpr TrazoMarco etiqueta_desde_90(int valor, CoordMarco x, CoordMarco y) {
  return {ClaseTrazo::EtiquetaDesde90, valor, false, x, y, {}, {}};
}
constexpr TrazoMarco etiqueta_inclinada(int valor, bool normaliza, bool anclaje) {
  return {normaliza ? ClaseTrazo::EtiquetaInclinadaNorm : ClaseTrazo::EtiquetaInclinada, valor,
          anclaje, {}, {}, {}, {}};
}

// Writes the strokes in order from the origin (ox, oy).
void dibuja_trazos_marco(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresForma& v,
                         std::span<const TrazoMarco> trazos, double ox, double oy, double ancho,
                         double alto, double anclaje) {
  double bx1 = ox, by1 = oy, bx2 = ox, by2 = oy;  // the last bar line, for inclined labels
  for (const TrazoMarco& t : trazos) {
    const double x1 = t.x1.en(ox, ancho, alto), y1 = t.y1.en(oy, ancho, alto);
    const double x2 = t.x2.en(ox, ancho, alto), y2 = t.y2.en(oy, ancho, alto);
    const double valor = t.valor > 0 ? v[t.valor] + (t.con_anclaje ? anclaje : 0.0) : 0.0;
    switch (t.clase) {
      case ClaseTrazo::Barra:
        linea_barra_forma(f, atrib, x1, y1, x2, y2);
        bx1 = x1, by1 = y1, bx2 = x2, by2 = y2;
        break;
      case ClaseTrazo::Cota:
        linea_cota_forma(f, atrib, x1, y1, x2, y2);
        break;
      case ClaseTrazo::EtiquetaCentradaX:
        etiqueta_forma_centrada_x(f, atrib, valor, x1, y1);
        break;
      case ClaseTrazo::EtiquetaCentradaY:
        etiqueta_forma_centrada_y(f, atrib, valor, x1, y1);
        break;
      case ClaseTrazo::EtiquetaDesde90:
        etiqueta_forma(f, atrib, valor, x1, y1, 90.0);
        break;
      case ClaseTrazo::EtiquetaInclinada:
      case ClaseTrazo::EtiquetaInclinadaNorm:
        etiqueta_forma_inclinada(f, atrib, valor, bx1, by1, bx2, by2,
                                 t.clase == ClaseTrazo::EtiquetaInclinadaNorm);
        break;
    }
  }
}

// ---- Bars with an end leg, the hooked bar and the stirrup (origin: the reference point) ----

// 20: end leg up, inclined part falling to the right; the inclined part carries the anchorage.
constexpr std::array kForma20 = {
    barra_marco(k(0), k(0), k(0), kwh(0, 1)),
    etiqueta_y(2, k(-0.03), kwh(0, 0.5)),
    barra_marco(k(0), k(0), kw(1), kwh(0, -1)),
    etiqueta_inclinada(1, true, true),
    cota_marco(k(-0.27), k(0.03), k(-0.27), kwh(0, -1, -0.03)),
    etiqueta_desde_90(3, k(-0.43), kwh(0, -1, -0.03)),
};

// 21: inclined part rising to the right, end leg up at its upper end.
constexpr std::array kForma21 = {
    barra_marco(kw(1), kwh(0, 1), kw(1), kwh(0, 2)),
    etiqueta_y(2, kw(1, 0.11), kwh(0, 1.5)),
    barra_marco(k(0), k(0), kw(1), kwh(0, 1)),
    etiqueta_inclinada(1, false, true),
    cota_marco(kw(1, 0.24), k(-0.03), kw(1, 0.24), kwh(0, 1, 0.03)),
    etiqueta_desde_90(3, kw(1, 0.43), k(0.03)),
};

// 25: straight bar with a hook down at each end.
constexpr std::array kForma25 = {
    barra_marco(k(0), k(0), k(0), kwh(0, -1)),
    etiqueta_y(2, k(-0.03), kwh(0, -0.5)),
    barra_marco(k(0), k(0), kw(2), k(0)),
    etiqueta_x(1, kw(1), k(0.01), true),
    barra_marco(kw(2), k(0), kw(2), kwh(0, -1)),
    etiqueta_y(2, kw(2, 0.11), kwh(0, -0.5)),
};

// 26: closed square stirrup of side ancho/2 with its hook at the upper left corner; bottom
// B = y − alto, top T = y − alto + ancho/2.
constexpr std::array kForma26 = {
    barra_marco(k(0), kwh(0, -1), k(0), kwh(0.5, -1)),
    etiqueta_y(1, k(-0.03), kwh(0.25, -1)),
    barra_marco(k(0), kwh(0.5, -1), kw(0.5), kwh(0.5, -1)),
    etiqueta_x(2, kw(0.25), kwh(0.5, -1, 0.03)),
    barra_marco(kw(0.5), kwh(0, -1), kw(0.5), kwh(0.5, -1)),
    etiqueta_y(1, kw(0.5, 0.11), kwh(0.25, -1)),
    barra_marco(k(0), kwh(0, -1), kw(0.5), kwh(0, -1)),
    etiqueta_x(2, kw(0.25), kwh(0, -1, -0.12)),
    barra_marco(k(0.05), kwh(0.5, -1), k(0.1), kwh(0.5, -1, -0.05)),
    barra_marco(k(0), kwh(0.5, -1, -0.05), k(0.05), kwh(0.5, -1, -0.1)),
};

// ---- The frame kit (origin: the corner C) ----

constexpr std::array kPataIzqExterior = {
    barra_marco(k(0), k(0), kw(0.5), k(0)),
    etiqueta_x(1, kw(0.25), k(0.03)),
};
constexpr std::array kPataIzqInterior = {
    barra_marco(kw(0.5), k(0), kw(1), k(0)),
    etiqueta_x(1, kw(0.75), k(0.03)),
};
constexpr std::array kLadoIzqVertical = {
    barra_marco(kw(0.5), k(0), kw(0.5), kw(-1)),
    cota_marco(k(-0.1), k(0.05), k(-0.1), kw(-1, -0.05)),
    etiqueta_y(4, k(-0.21), kw(-0.5)),
};
constexpr std::array kLadoIzqInclinado = {
    barra_marco(kw(0.5), k(0), kwh(0.5, 1), kw(-1)),
    cota_marco(k(-0.1), k(0.05), k(-0.1), kw(-1, -0.05)),
    etiqueta_y(5, k(-0.21), kw(-0.5)),
    cota_marco(kw(0.5, -0.05), kw(-1, -0.1), kwh(0.5, 1, 0.05), kw(-1, -0.1)),
    etiqueta_x(4, kwh(0.5, 0.5), kw(-1, -0.27)),
};
constexpr std::array kFondoTrasVertical = {
    barra_marco(kw(0.5), kw(-1), kwh(1.5, 2), kw(-1)),
    etiqueta_x(2, kwh(1, 1), kw(-1, 0.03)),
};
constexpr std::array kFondoTrasInclinado = {
    barra_marco(kwh(0.5, 1), kw(-1), kwh(1.5, 1), kw(-1)),
    etiqueta_x(2, kwh(1, 1), kw(-1, 0.03)),
};
constexpr std::array kLadoDerVertical = {
    barra_marco(kwh(1.5, 2), kw(-1), kwh(1.5, 2), k(0)),
    cota_marco(kwh(2, 2, 0.1), k(0.05), kwh(2, 2, 0.1), kw(-1, -0.05)),
    etiqueta_y(4, kwh(2, 2, 0.21), kw(-0.5)),
};
constexpr std::array kLadoDerInclinado = {
    barra_marco(kwh(1.5, 1), kw(-1), kwh(1.5, 2), k(0)),
    cota_marco(kwh(2, 2, 0.1), k(0.05), kwh(2, 2, 0.1), kw(-1, -0.05)),
    etiqueta_y(5, kwh(2, 2, 0.21), kw(-0.5)),
    cota_marco(kwh(1.5, 1, -0.05), kw(-1, -0.1), kwh(1.5, 2, 0.05), kw(-1, -0.1)),
    etiqueta_x(4, kwh(1.5, 1.5), kw(-1, -0.27)),
};
constexpr std::array kPataDerExterior = {
    barra_marco(kwh(1.5, 2), k(0), kwh(2, 2), k(0)),
    etiqueta_x(3, kwh(1.75, 2), k(0.03)),
};
constexpr std::array kPataDerInterior = {
    barra_marco(kwh(1.5, 2), k(0), kwh(1, 2), k(0)),
    etiqueta_x(3, kwh(1.25, 2), k(0.03)),
};

std::span<const TrazoMarco> trazos_elemento(ElementoMarco e) {
  switch (e) {
    case ElementoMarco::PataIzqExterior: return kPataIzqExterior;
    case ElementoMarco::PataIzqInterior: return kPataIzqInterior;
    case ElementoMarco::LadoIzqVertical: return kLadoIzqVertical;
    case ElementoMarco::LadoIzqInclinado: return kLadoIzqInclinado;
    case ElementoMarco::FondoTrasVertical: return kFondoTrasVertical;
    case ElementoMarco::FondoTrasInclinado: return kFondoTrasInclinado;
    case ElementoMarco::LadoDerVertical: return kLadoDerVertical;
    case ElementoMarco::LadoDerInclinado: return kLadoDerInclinado;
    case ElementoMarco::PataDerExterior: return kPataDerExterior;
    case ElementoMarco::PataDerInterior: return kPataDerInterior;
  }
  return {};
}

using enum ElementoMarco;

// The frames of types 22, 23, 24 and 27 to 34.
constexpr std::array kMarco22 = {PataIzqExterior, LadoIzqVertical, FondoTrasVertical,
                                 LadoDerVertical, PataDerExterior};
constexpr std::array kMarco23 = {PataIzqInterior, LadoIzqVertical, FondoTrasVertical,
                                 LadoDerVertical, PataDerInterior};
constexpr std::array kMarco24 = {PataIzqInterior, LadoIzqInclinado, FondoTrasInclinado,
                                 LadoDerInclinado, PataDerInterior};
constexpr std::array kMarco27 = {PataIzqInterior, LadoIzqInclinado, FondoTrasInclinado};
constexpr std::array kMarco28 = {PataIzqExterior, LadoIzqInclinado, FondoTrasInclinado};
constexpr std::array kMarco29 = {PataIzqExterior, LadoIzqVertical, FondoTrasVertical};
constexpr std::array kMarco30 = {LadoIzqVertical, FondoTrasVertical, LadoDerVertical};
constexpr std::array kMarco31 = {LadoIzqInclinado, FondoTrasInclinado, LadoDerInclinado};
constexpr std::array kMarco32 = {LadoIzqVertical, FondoTrasVertical};
constexpr std::array kMarco33 = {LadoIzqInclinado, FondoTrasInclinado};
constexpr std::array kMarco34 = {PataIzqExterior, LadoIzqInclinado};

void dibuja_marco(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresForma& v, int tipo, double x,
                  double y, double ancho, double alto) {
  const double cx = x - 0.2, cy = y + 0.25;
  for (const ElementoMarco e : elementos_marco(tipo))
    dibuja_elemento_marco(f, atrib, v, e, cx, cy, ancho, alto);
}

}  // namespace

void dibuja_elemento_marco(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresForma& v,
                           ElementoMarco elemento, double cx, double cy, double ancho,
                           double alto) {
  dibuja_trazos_marco(f, atrib, v, trazos_elemento(elemento), cx, cy, ancho, alto, 0.0);
}

std::span<const ElementoMarco> elementos_marco(int tipo) {
  switch (tipo) {
    case 22: return kMarco22;
    case 23: return kMarco23;
    case 24: return kMarco24;
    case 27: return kMarco27;
    case 28: return kMarco28;
    case 29: return kMarco29;
    case 30: return kMarco30;
    case 31: return kMarco31;
    case 32: return kMarco32;
    case 33: return kMarco33;
    case 34: return kMarco34;
    default: return {};
  }
}

void dibuja_forma_marco_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, int tipo, const ValoresForma& v,
                            double x, double y, double ancho, double alto, double anclaje) {
  switch (tipo) {
    case 20: dibuja_trazos_marco(f, atrib, v, kForma20, x, y, ancho, alto, anclaje); break;
    case 21: dibuja_trazos_marco(f, atrib, v, kForma21, x, y, ancho, alto, anclaje); break;
    case 25: dibuja_trazos_marco(f, atrib, v, kForma25, x, y, ancho, alto, anclaje); break;
    case 26: dibuja_trazos_marco(f, atrib, v, kForma26, x, y, ancho, alto, 0.0); break;
    default: dibuja_marco(f, atrib, v, tipo, x, y, ancho, alto); break;
  }
}
