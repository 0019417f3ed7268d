/*
 * Computes area, bending inertias and torsion constants for a row of equal shafts and for one
 * shaft alone. The helpers take plain dimensions and keep no state.
 * calcula_propiedades_seccion_pila feeds them from the record twice, once with the real shaft
 * count and once with 1, and writes the results back into that record.
 */
#include "bridges/composite/pilas_km.hpp"

#include <cmath>
#include <numbers>

#include "section/pilas_secciones_tipo.hpp"

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

double area_fustes_pila(int tipo, int fustes, double D1, double D2, double d1, double d2) {
  if (tipo == 1) return fustes * (D1 * D2 - d1 * d2);
  if (tipo == 0) return fustes * kPi * (D1 * D1 - d1 * d1) / 4.0;
  return 0.0;
}

double inercia_fustes_pila(int tipo, int fustes, double D1, double D2, double d1, double d2) {
  if (tipo == 1) return fustes * (D1 * std::pow(D2, 3) - d1 * std::pow(d2, 3)) / 12.0;
  if (tipo == 0) return fustes * kPi * (std::pow(D1, 4) - std::pow(d1, 4)) / 64.0;
  return 0.0;
}

double inercia_conjunto_fustes_pila(int tipo, int fustes, double e, double D1, double D2,
                                    double d1, double d2) {
  double propia = 0.0;
  if (tipo == 1)
    propia = fustes * (std::pow(D1, 3) * D2 - std::pow(d1, 3) * d2) / 12.0;
  else if (tipo == 0)
    propia = fustes * kPi * (std::pow(D1, 4) - std::pow(d1, 4)) / 64.0;
  else
    return 0.0;
  // Shafts i and ns + 1 - i stand at ±e (ns - 2i + 1)/2 from the centre of the row.
  const double area_fuste = area_fustes_pila(tipo, 1, D1, D2, d1, d2);
  double steiner = 0.0;
  for (int i = 1; i <= fustes / 2; ++i) {
    // With 4 shafts at e = 6 the distances are 9 and 3, so the sum is 2 A (81 + 9) = 180 A.
    const double distancia = e * (fustes - 2 * i + 1) / 2.0;
    steiner += 2.0 * area_fuste * distancia * distancia;
  }
  return propia + steiner;
}

void calcula_propiedades_seccion_pila(seccion_pila& t) {
  // Other kinds must leave here: the helpers return 0.0 for them, which would overwrite values
  // already in the record.
  if (t.tipo != 0 && t.tipo != 1) return;
  const double D1 = t.ancho, D2 = t.canto, d1 = t.ancho_interior, d2 = t.canto_interior;
  const int ns = t.num_fustes;
  t.area = area_fustes_pila(t.tipo, ns, D1, D2, d1, d2);
  t.inercia_torsion = calcula_inercia_torsion_pila(t.tipo, ns, D1, D2, d1, d2);
  t.inercia_y = inercia_fustes_pila(t.tipo, ns, D1, D2, d1, d2);
  t.inercia_z = inercia_conjunto_fustes_pila(t.tipo, ns, t.separacion_fustes, D1, D2, d1, d2);
  t.area_fuste = area_fustes_pila(t.tipo, 1, D1, D2, d1, d2);
  t.inercia_torsion_fuste = calcula_inercia_torsion_pila(t.tipo, 1, D1, D2, d1, d2);
  t.inercia_y_fuste = inercia_fustes_pila(t.tipo, 1, D1, D2, d1, d2);
  // One shaft makes the pair loop run zero times, so the spacing of 0.0 has no effect.
  t.inercia_z_fuste = inercia_conjunto_fustes_pila(t.tipo, 1, 0.0, D1, D2, d1, d2);
}
