#pragma once
// The numbers typed for a part of the generic section editor, read before the part is stored: each
// the whole text of its edit or cell within its range (ui/campos_numericos.hpp), a refused one
// named by its label or by its cell's column and row (ui/campos_tabla.hpp), the
// control marked, the request ended. By the part's form (the items of the editor's RadioGroup1):
//   0 trapezoids: Z0 either sign; b1, b2 0 or more and h above 0 (m) of every row;
//   1 outline points: y, z either sign (m) of every row;
//   2 bars: the diameter (mm) above 0, their count a whole number from 1, y and z either sign (m)
//     of the first and the last bar's rows;
//   4 thin plate: bt and e1 above 0, c1, b1, c2 and eInt1 0 or more (mm), y0 and z0 either sign
//     (m), alpha from -360 to 360 degrees;
// and in every case the group, a whole number from 1. Any other form reads the group alone.
// The values read are the ones the part takes ("3.0" bars are 3 bars): nothing reads those
// edits again.

namespace app {

class TGOLTF1;

// What the part takes from its edits: the bars' diameter (mm) and count (form 2; 0 for the other
// forms) and the group.
struct ValoresParteTecleada {
  double diametro = 0.0;
  int barras = 0;
  int grupo = 1;
};

ValoresParteTecleada exige_parte_tecleada(TGOLTF1& ventana, int forma);

}  // namespace app
