// The plan drawing of a bolt.

#include "joints/ventanas/dibujo_tornillo.hpp"

#include <algorithm>
#include <numbers>

#include "section/rutinas_seccion.hpp"
#include "ui/color.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"

namespace joints {

// Positions and sizes arrive in mm and are scaled to metres just before each drawing call, so t1
// must be pixels per metre; a caller whose scale is per mm passes 1000 times it.
void dibuja_tornillo(const TTornilloTR& tornillo, ui::Image& imagen, int modo, double t1,
                     double t2, double t3, double x, double y) {
  const TTornilloTR& b = tornillo;
  // Lengths in mm, drawn in m.
  constexpr double m = 1.0 / 1000;
  if (modo == 0) {
    dibuja_circulo_imagen(imagen, false, ui::EstiloBrocha::bsClear, t1, t2, t3, b.d0 * m, x * m,
                          y * m);
    return;
  }
  if (modo != 1 && modo != 2) return;
  dibuja_circulo_imagen(imagen, false, ui::EstiloBrocha::bsClear, t1, t2, t3, b.s * m, x * m,
                        y * m);
  dibuja_circulo_imagen(imagen, false, ui::EstiloBrocha::bsClear, t1, t2, t3, b.d * m, x * m,
                        y * m);
  // The hexagon across corners: each vertex turned 60° further about the centre.
  double xa = x + b.e / 2, ya = y;
  // Each pass starts again from the first vertex and turns it by i times 60°, so rounding doesn't
  // build up; with e = 20 about (0, 0), (10, 0) goes to x = 5 at i = 1, and i = 6 closes the
  // outline.
  for (int i = 1; i <= 6; ++i) {
    TPuntosParte px, py;
    px[1] = x + b.e / 2;
    py[1] = y;
    gira_puntos_poligono(1, px, py, x, y, i * std::numbers::pi / 3);
    dibuja_linea_imagen(imagen, xa * m, ya * m, px[1] * m, py[1] * m, t1, t2, t3);
    xa = px[1];
    ya = py[1];
  }
  if (modo == 2) {
    // The largest limit serves as a diameter: 66 mm reaches 33 mm from the centre.
    const double diametro = std::max({b.mmin, b.pmin, b.CalculaE1Min(), b.CalculaP1Min(),
                                      b.CalculaP2Min(), b.CalculaE2Min()});
    ui::Canvas& lienzo = *imagen.Canvas();
    lienzo.Pen.Color = 255;
    lienzo.Brush.Style = ui::EstiloBrocha::bsClear;
    dibuja_circulo_imagen(imagen, false, ui::EstiloBrocha::bsClear, t1, t2, t3, diametro * m,
                          x * m, y * m);
    // Without this reset, the next bolt in the caller's loop would start in red.
    lienzo.Pen.Color = ui::clBlack;
    lienzo.Brush.Style = ui::EstiloBrocha::bsSolid;
  }
}

}  // namespace joints
