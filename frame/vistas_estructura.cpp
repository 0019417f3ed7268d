// Views of the frame model and picking: the view's axes, the fit of the model into an image, the
// conversions between pixels and model coordinates, and the searches for the node, the point and
// the bar nearest to the mouse.
//
// Nothing is kept between calls: each routine takes the image's size and the model's box afresh,
// so a pick agrees with the picture drawn on the same image as long as neither has changed.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/numericos.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"
#include "frame/dibujo_estructura.hpp"
#include "frame/estructura.hpp"
#include "ui/lienzo.hpp"

namespace {

// Search radius of the pickers [m]: nothing farther is found.
constexpr double DistanciaBusqueda = 1000.0;

// The mapping of the box with its vertical limits multiplied by `signo`.
EscalaImagen ajuste_con_signo(const ui::Image& imagen, double hmin, double hmax, double vmin,
                              double vmax, int signo) {
  EscalaImagen e;
  ajusta_escala_imagen(imagen, e.s, e.ox, hmin, hmax, signo * vmin, signo * vmax, e.oy,
                       MargenVista);
  return e;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Views

bool ejes_vista(char vista, int& eje_h, int& eje_v) {
  switch (vista) {
    case 'X':
      eje_h = 1;
      eje_v = 2;
      return true;
    case 'Y':
      eje_h = 0;
      eje_v = 2;
      return true;
    case 'Z':
      eje_h = 0;
      eje_v = 1;
      return true;
    default:
      eje_h = 0;
      eje_v = 0;
      return false;
  }
}

bool grados_vista(char vista, int& horizontal, int& vertical, int& giro) {
  switch (vista) {
    case 'X':
      horizontal = 1;
      vertical = 2;
      giro = 5;
      return true;
    case 'Y':
      horizontal = 0;
      vertical = 2;
      giro = 4;
      return true;
    case 'Z':
      horizontal = 0;
      vertical = 1;
      giro = 3;
      return true;
    default:
      horizontal = 0;
      vertical = 0;
      giro = 0;
      return false;
  }
}

bool coordenadas_vista(const TNudo& nudo, char vista, double& h, double& v) {
  int eje_h = 0, eje_v = 0;
  if (!ejes_vista(vista, eje_h, eje_v)) {
    h = v = 0.0;
    return false;
  }
  const double p[3] = {nudo.X, nudo.Y, nudo.Z};
  h = p[eje_h];
  v = p[eje_v];
  return true;
}

EscalaImagen ajusta_vista(const ui::Image& imagen, double hmin, double hmax, double vmin,
                          double vmax) {
  return ajuste_con_signo(imagen, hmin, hmax, vmin, vmax, -1);
}

bool TEstructura::LimitesVista(char vista, double& hmin, double& hmax, double& vmin,
                               double& vmax) const {
  int eje_h = 0, eje_v = 0;
  if (!ejes_vista(vista, eje_h, eje_v)) {
    hmin = hmax = vmin = vmax = 0.0;
    return false;
  }
  TTresReales maximo, minimo;
  CalculaLimites(maximo, minimo);
  hmin = minimo[eje_h];
  hmax = maximo[eje_h];
  vmin = minimo[eje_v];
  vmax = maximo[eje_v];
  return true;
}

// ------------------------------------------------------------------------------------------------
// Conversions

void TEstructura::ConviertePixelACoord(const ui::Image& imagen, char vista, int px, int py,
                                       double& h, double& v) const {
  double hmin = 0, hmax = 0, vmin = 0, vmax = 0;
  if (!LimitesVista(vista, hmin, hmax, vmin, vmax)) {
    h = v = 0.0;
    return;
  }
  const EscalaImagen e = ajusta_vista(imagen, hmin, hmax, vmin, vmax);
  double abajo = 0.0;
  convierte_a_mundo(h, abajo, px, py, e.s, e.ox, e.oy);
  v = 0.0 - abajo;
}

void TEstructura::ConvierteCoordAPixel(const ui::Image& imagen, char vista, double h,
                                       double v_signo, int signo, int& px, int& py) const {
  double hmin = 0, hmax = 0, vmin = 0, vmax = 0;
  if (!LimitesVista(vista, hmin, hmax, vmin, vmax)) {
    px = py = 0;
    return;
  }
  const EscalaImagen e = ajuste_con_signo(imagen, hmin, hmax, vmin, vmax, signo);
  convierte_a_pixeles(px, py, h, v_signo, e.s, e.ox, e.oy);
}

// ------------------------------------------------------------------------------------------------
// Picking

void TEstructura::BuscaNudoCercano(char vista, double h, double v, std::int32_t& nudo,
                                   double& distancia) const {
  nudo = -1;
  distancia = DistanciaBusqueda;
  int eje_h = 0, eje_v = 0;
  if (!ejes_vista(vista, eje_h, eje_v)) return;
  for (const TNudo& n : Nudos) {
    const double p[3] = {n.X, n.Y, n.Z};
    const double d = distancia_dos_puntos(h, v, p[eje_h], p[eje_v]);
    if (d < distancia) {  // strictly: the earlier node keeps a tie
      distancia = d;
      nudo = n.Numero;
    }
  }
}

void TEstructura::BuscaPuntoCercano(const Arreglo<double>& x, const Arreglo<double>& y, double h,
                                    double v, std::int32_t& indice, double& distancia) const {
  distancia = DistanciaBusqueda;
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const double d = distancia_dos_puntos(h, v, x[i], y[i]);
    if (d < distancia) {
      distancia = d;
      indice = static_cast<std::int32_t>(i);
    }
  }
}

void TEstructura::BuscaBarraCercana(char vista, int n, const Arreglo<std::int32_t>& barras,
                                    const Arreglo<bool>& es_inicial, double h, double v,
                                    std::int32_t& barra, bool& inicial) const {
  int eje_h = 0, eje_v = 0;
  if (!ejes_vista(vista, eje_h, eje_v)) return;
  double mejor = DistanciaBusqueda;
  // A count beyond the candidate lists is held to them.
  const int candidatos = std::min({n, barras.longitud(), es_inicial.longitud()});
  for (int i = 0; i < candidatos; ++i) {
    const TBarra& b = Barras[barras[i]];
    double hi = 0, vi = 0, hf = 0, vf = 0;
    coordenadas_vista(b.NudoI, vista, hi, vi);
    coordenadas_vista(b.NudoF, vista, hf, vf);
    // 1 on the bar, growing off it: the level lines are ellipses with the bar ends as foci. A bar
    // without length rates infinite (or NaN) and is never taken.
    const double r =
        (distancia_dos_puntos(h, v, hf, vf) + distancia_dos_puntos(h, v, hi, vi)) / b.Longitud;
    if (r < mejor) {
      mejor = r;
      barra = barras[i];
      inicial = es_inicial[i];
    }
  }
}

void TEstructura::ResaltaNudoCercano(int px, int py, ui::Image& imagen, char vista, double& h,
                                     double& v, bool redibuja) const {
  if (vista == 'x' || vista == 'y' || vista == 'z')
    vista = static_cast<char>(std::toupper(static_cast<unsigned char>(vista)));
  ConviertePixelACoord(imagen, vista, px, py, h, v);
  std::int32_t numero = -1;
  double distancia = 0.0;
  BuscaNudoCercano(vista, h, v, numero, distancia);
  // Node n is entry n - 1 of the table.
  if (numero < 1 || numero > NumNudos || numero > Nudos.longitud()) return;
  coordenadas_vista(Nudos[numero - 1], vista, h, v);
  int qx = 0, qy = 0;
  ConvierteCoordAPixel(imagen, vista, h, -v, -1, qx, qy);
  if (!redibuja) return;

  DibujaEstructura(imagen, vista, 1, 1, true, 0, 0, 0, 0, 0.5, false, {});
  ui::Canvas& lienzo = *imagen.Canvas();
  const int r = imagen.Width / 200;
  lienzo.Pen.Color = ui::clRed;
  lienzo.Ellipse(qx - r, qy - r, qx + r, qy + r);
  lienzo.Pen.Color = ui::clBlack;
}
