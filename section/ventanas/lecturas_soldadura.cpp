/*
 * Maps a picture pixel to a weld ordinate, finds the first seam that spans it and writes the
 * ordinate and two stresses into three edits.
 */
#include "section/ventanas/lecturas_soldadura.hpp"

#include <algorithm>

#include "common/numeros.hpp"
#include "section/dibujo_soldaduras.hpp"
#include "section/soldaduras.hpp"
#include "ui/controles.hpp"
#include "ui/lienzo.hpp"

void muestra_tensiones_soldadura_en_punto(ui::Image& imagen, TSoldaduraFr& soldadura, int x,
                                          double M, double F, double N, int y,
                                          ui::LabeledEdit& ordenada, ui::LabeledEdit& normal,
                                          ui::LabeledEdit& cordon) {
  double yw = 0, z = 0;
  ConviertePixelAMundo(soldadura, imagen, x, y, yw, z);
  ordenada.Text = formatea_fijo_o_guion(z, 2);
  // The least of the declared count and both array lengths, so no index passes either array: 4
  // seams with 3 entries in z0 give 3.
  const int n = std::max(0, std::min({soldadura.NumCordones, soldadura.z0.longitud(),
                                      soldadura.zf.longitud()}));
  for (int i = 0; i < n; ++i) {
    // A seam's ends may come in either order; both limits count, so at an ordinate shared by two
    // seams the lower index wins.
    const double z1 = std::min(soldadura.z0[i], soldadura.zf[i]);
    const double z2 = std::max(soldadura.z0[i], soldadura.zf[i]);
    if (z >= z1 && z <= z2) {
      normal.Text = formatea_fijo_o_guion(soldadura.TensionNormal(N, M, z), 2);
      cordon.Text = formatea_fijo_o_guion(soldadura.TensionCordon(i, F), 2);
      return;
    }
  }
  normal.Text = "0.00";
  cordon.Text = "0.00";
}
