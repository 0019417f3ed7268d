#include "drawings/decks/reinforcement/contorno_seccion_tablero.hpp"

void calcula_contorno_seccion_tablero(double x0, double y0, double c, int k,
                                      const Reg_SeccionesTablero& secciones, Reg_Simbolos& puntos,
                                      Reg_ExtremosDibujo& extremos) {
  const Reg_SeccionTablero& sec = secciones.secciones[k];
  const auto& g = sec.geometria;
  auto& x = puntos.x;
  auto& y = puntos.y;

  // Left half, from the top corner down to the bottom corner, then the bottom and the right half
  // back up: every horizontal step is divided by c, every vertical one is not.
  x[1] = x0;
  y[1] = y0;
  x[2] = x[1];
  y[2] = y[1] - g[3];
  x[3] = x[2] + (g[1] / c - g[2] / c) / 2.0;
  y[3] = y[2] - (g[4] - g[3]);
  x[4] = x[3] + g[6] / c * (g[5] - g[4]);
  y[4] = y[3] - (g[5] - g[4]);
  x[5] = x[4] + g[9] / c * g[8];
  y[5] = y[4] - g[8];
  x[6] = x[5] + g[7] / c - 2.0 * g[9] / c * g[8];
  y[6] = y[5];
  x[7] = x[6] + g[9] / c * g[8];
  y[7] = y[6] + g[8];
  x[8] = x[7] + g[6] / c * (g[5] - g[4]);
  y[8] = y[7] + (g[5] - g[4]);
  x[9] = x[8] + (g[1] / c - g[2] / c) / 2.0;
  y[9] = y[8] + (g[4] - g[3]);
  x[10] = x[9];
  y[10] = y[9] + g[3];

  // The crown: the elevation at the axis above the mean of the two edges.
  const double h = sec.replanteo[4] - (sec.replanteo[5] + sec.replanteo[6]) / 2.0;
  x[11] = x[10] - g[1] / 2.0 / c;
  y[11] = y[10] + h;
  x[12] = x[1];
  y[12] = y[1];
  puntos.numero_puntos = 24;
  if (h != 0.0) {
    x[13] = x[10];
    y[13] = y[10];
    puntos.numero_puntos = 26;
  }
  puntos.centro_x = 0.0;
  puntos.centro_y = 0.0;
  puntos.radio = 0.0;

  extremos[1] = x[1];
  extremos[2] = y[5];
  extremos[3] = x[9];
  extremos[4] = y[1] + h;
  extremos[5] = x[1];
  extremos[6] = y[5];
  extremos[7] = x[9];
  extremos[8] = y[1];
  extremos[9] = x0;
  extremos[10] = y0;
}
