/*
 * Maps one part of a reinforcing bar from the bar's own coordinates into the small sketch cell of
 * its schedule row, then writes the part and its length to the drawing. dibuja_tramo_croquis_pilas
 * drives the rest: it stretches the bar's box to suit the cell, stores the scaling and only then
 * converts the end points. The two escala functions read that stored scaling, so it has to be set
 * for the same box first. Text position and angle are worked out on the mapped points, in drawing
 * units.
 */
#include "drawings/piers/croquis_pilas.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"

namespace {

// The sketch cell of a schedule row, relative to the row's reference point.
constexpr double kCeldaIzqCroquis = 0.05;
constexpr double kCeldaDerCroquis = 1.70;
constexpr double kCeldaInfCroquis = 0.05;
constexpr double kCeldaSupCroquis = 0.45;
constexpr double kAlturaTextoCroquis = 0.08;
constexpr double kHolguraTextoCroquis = 0.04;  // gap between a part and its length text

// The scaling last set: source and target origins and the two factors.
struct EscalaCroquis {
  // These defaults are the identity: until a scaling is set, x and y come back unchanged.
  double xs0 = 0.0, ys0 = 0.0, xt0 = 0.0, yt0 = 0.0, kx = 1.0, ky = 1.0;
};
EscalaCroquis escala_croquis;

}  // namespace

void define_escala_croquis_pilas(double destino_sup, double destino_der, double destino_inf,
                                 double destino_izq, double origen_sup, double origen_der,
                                 double origen_inf, double origen_izq) {
  EscalaCroquis& e = escala_croquis;
  e.xt0 = destino_izq;
  e.yt0 = destino_inf;
  e.xs0 = origen_izq;
  e.ys0 = origen_inf;
  const double ancho = origen_der - origen_izq;
  const double alto = origen_sup - origen_inf;
  // The test prevents a division by zero. A box 4.0 wide onto a cell 1.65 wide gives kx = 0.4125.
  e.kx = ancho != 0.0 ? (destino_der - destino_izq) / ancho : 1.0;
  e.ky = alto != 0.0 ? (destino_sup - destino_inf) / alto : 1.0;
}

double escala_x_croquis_pilas(double x) {
  const EscalaCroquis& e = escala_croquis;
  return (x - e.xs0) * e.kx + e.xt0;
}

double escala_y_croquis_pilas(double y) {
  const EscalaCroquis& e = escala_croquis;
  return (y - e.ys0) * e.ky + e.yt0;
}

void ajusta_proporcion_croquis_pilas(double& origen_izq, double& origen_inf, double& origen_der,
                                     double& origen_sup, double destino_izq, double destino_inf,
                                     double destino_der, double destino_sup) {
  const double ancho = origen_der - origen_izq;
  const double alto = origen_sup - origen_inf;
  // A flat box keeps its zero height (scaled 1:1 in y); a point stays a point.
  if (alto == 0.0) return;
  // The target proportion carries one unit on each side, so the fit is never quite exact.
  const double ct = std::abs((destino_der - destino_izq + 1.0) / (destino_sup - destino_inf + 1.0));
  // A vertical bar has zero width, so cs is 0 and its box is widened. Otherwise the x factor would
  // be 1.0 and the bar would lie on the cell's left edge instead of in its middle.
  const double cs = std::abs(ancho / alto);
  if (cs > ct) {
    // For the 1.65 by 0.40 cell, ct = 2.65 / 1.40 = 1.893; a 4 by 1 box has cs = 4, so its height
    // becomes 4 / 1.893 = 2.11.
    const double nuevo = std::abs(ancho) / ct;
    const double centro = (origen_inf + origen_sup) / 2.0;
    origen_inf = centro - nuevo / 2.0;
    origen_sup = centro + nuevo / 2.0;
  } else if (cs < ct) {
    const double nuevo = ct * std::abs(alto);
    const double centro = (origen_izq + origen_der) / 2.0;
    origen_izq = centro - nuevo / 2.0;
    origen_der = centro + nuevo / 2.0;
  }
}

void dibuja_tramo_croquis_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double caja_izq,
                                double caja_inf, double caja_der, double caja_sup, char codigo,
                                double longitud, double x1, double y1, double x2, double y2,
                                double x0, double y0) {
  const double izq = x0 + kCeldaIzqCroquis;
  const double der = x0 + kCeldaDerCroquis;
  const double inf = y0 + kCeldaInfCroquis;
  const double sup = y0 + kCeldaSupCroquis;
  // The two calls take the edges in different orders: left, bottom, right, top here, but top,
  // right, bottom, left in the next. The box parameters are copies, so the caller's box is intact
  // for the bar's next part.
  ajusta_proporcion_croquis_pilas(caja_izq, caja_inf, caja_der, caja_sup, izq, inf, der, sup);
  define_escala_croquis_pilas(sup, der, inf, izq, caja_sup, caja_der, caja_inf, caja_izq);
  const double ax = escala_x_croquis_pilas(x1);
  const double ay = escala_y_croquis_pilas(y1);
  const double bx = escala_x_croquis_pilas(x2);
  const double by = escala_y_croquis_pilas(y2);
  const double mx = (ax + bx) / 2.0;
  const double my = (ay + by) / 2.0;
  if (codigo == 'X')
    escribe_circulo_cdl_pilas(f, atrib, mx, my, 0.0);
  else
    escribe_linea_cdl_pilas(f, atrib, ax, ay, 0.0, bx, by, 0.0);
  if (codigo == 'Z') return;

  const double altura_previa = atrib.AlturaTexto;
  const double angulo_previo = atrib.AnguloTexto;
  atrib.AlturaTexto = kAlturaTextoCroquis;
  atrib.Entero2 = 1;
  atrib.Entero4 = 1;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double grados = dx == 0.0 ? 90.0 : std::atan(std::abs(dy / dx)) * 180.0 / std::numbers::pi;
  atrib.AnguloTexto = grados;
  const std::string texto = texto_longitud_despiece_pilas(std::abs(longitud));
  const double w = ancho_texto_pilas(atrib, texto);
  const double h = kAlturaTextoCroquis;
  double xt = mx - w / 2.0;
  double yt = my - h - kHolguraTextoCroquis;  // 'A' and 'X'
  switch (codigo) {
    case 'S':
      yt = my + h / 2.0;
      break;
    case 'I':
      // Text turned 90 degrees grows towards smaller x from its insertion point, so here it covers
      // mx - 0.12 to mx - 0.04, and for 'D' mx + 0.04 to mx + 0.12.
      xt = mx - h / 2.0;
      yt = my - w / 2.0;
      break;
    case 'D':
      xt = mx + h + kHolguraTextoCroquis;
      yt = my - w / 2.0;
      break;
    case 'N': {
      // Centred on the midpoint along the part's direction and lifted off it by the gap.
      const double a = grados * std::numbers::pi / 180.0;
      // At 30 degrees with w = 0.40 this gives xt = mx - 0.173 - 0.020 and yt = my - 0.100 +
      // 0.035.
      xt = mx - (w / 2.0) * std::cos(a) - kHolguraTextoCroquis * std::sin(a);
      yt = my - (w / 2.0) * std::sin(a) + kHolguraTextoCroquis * std::cos(a);
      break;
    }
    default:
      break;
  }
  escribe_texto_cdl_pilas(f, texto, atrib, xt, yt);
  atrib.AlturaTexto = altura_previa;
  atrib.AnguloTexto = angulo_previo;
}
