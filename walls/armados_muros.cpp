// Standard bar arrangements and the per-diameter end lengths of the bars.

#include "walls/armados_muros.hpp"

namespace walls {

// For 12 mm at 0.10 m: 1.2 * 1.2 * 3.1416 / 4 / 0.10 = 11.31 cm2/m. The spacing must not be 0.
double area_armado(double diametro, double separacion) {
  const double d_cm = diametro / 10.0;
  return d_cm * d_cm * 3.1416 / 4.0 / separacion;
}

void inicializa_tabla_armados(int& num_armados, TablaArmados& armados) {
  constexpr double kSeparaciones[] = {0.10, 0.15, 0.20, 0.30};
  constexpr double kDiametros[] = {12.0, 16.0, 20.0, 25.0};
  int i = 0;
  for (double s : kSeparaciones) {
    for (double d : kDiametros) {
      // Raised before the write because the table starts at 1; 12 mm at 0.15 m is entry 5.
      ++i;
      armados[i] = armado_tipo{d, s, area_armado(d, s)};
    }
  }
  // Written by fixed index, so these two rely on the loops filling exactly 4 * 4 = 16 entries.
  armados[17] = armado_tipo{25.0, 0.075, area_armado(25.0, 0.075)};
  armados[18] = armado_tipo{25.0, 0.05, area_armado(25.0, 0.05)};
  num_armados = kNumArmadosTipo;
}

namespace {

struct LongitudesExtremo {
  int diametro;
  double anclaje_1;
  double anclaje_2;
};

constexpr LongitudesExtremo kLongitudesExtremo[] = {
    {6, 0.20, 0.25},  {8, 0.25, 0.30},  {10, 0.30, 0.40}, {12, 0.35, 0.45},
    {16, 0.45, 0.60}, {20, 0.60, 0.85}, {25, 1.00, 1.35}, {32, 1.55, 2.20},
};

// Only exact diameters match: 14 gives null, which the callers turn into a length of 0.
const LongitudesExtremo* busca_diametro(int diametro) {
  for (const LongitudesExtremo& l : kLongitudesExtremo) {
    if (l.diametro == diametro) return &l;
  }
  return nullptr;
}

}  // namespace

double longitud_anclaje_1(int diametro) {
  const LongitudesExtremo* l = busca_diametro(diametro);
  return l ? l->anclaje_1 : 0.0;
}

double longitud_anclaje_2(int diametro) {
  const LongitudesExtremo* l = busca_diametro(diametro);
  return l ? l->anclaje_2 : 0.0;
}

}  // namespace walls
