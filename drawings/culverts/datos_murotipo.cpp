#include "drawings/culverts/datos_murotipo.hpp"

#include <numbers>

void inicializa_armadura_murotipo(datos_muros_ARMADURA_prefabricado& armadura) {
  const grupo_barras_prefabricado no_dado;
  armadura.cimentacion.clear();
  auto& z = armadura.armadura_zapatas_PREFABRICADO;
  for (auto* g : {&z.principal_inferior, &z.principal_talon, &z.principal_superior,
                  &z.principal_inferior2, &z.principal_talon2, &z.principal_superior2,
                  &z.reparto_inferior, &z.reparto_superior, &z.perimetral})
    *g = no_dado;
  auto& m = armadura.armadura_muro_prefabricado;
  for (int i = 1; i <= kMaxBarrasMuroMurotipo; ++i) {
    m.refuerzo_cara_tierras[i] = no_dado;
    m.h_cara_tierras[i] = no_dado;
    m.cercos[i] = no_dado;
  }
  for (auto* g : {&m.vertical_cara_exterior_izq, &m.vertical_cara_exterior_der,
                  &m.vertical_cara_exterior_CEN, &m.vertical_contrafuerte, &m.reserva_1,
                  &m.reserva_2, &m.patas, &m.patas2, &m.u})
    *g = no_dado;
}

namespace {

// One family's quantity: per metre from the spacing, else the bars' section from the count. A
// spacing of zero or less (not given, or written "a0") falls back to the count rather than
// dividing by it.
long double cuantia_familia_murotipo(int n, int phi, double s) {
  const long double seccion =
      std::numbers::pi_v<long double> * static_cast<long double>(phi) * phi / 400.0L;
  long double a = s > 0.0 ? seccion / s : -1.0L;
  if (!(a > 0.0L)) a = seccion * n;
  return a > 0.0L ? a : 0.0L;
}

}  // namespace

double cuantia_armadura_murotipo(int N1, int PHI1, double S1, int N2, int PHI2, double S2) {
  return static_cast<double>(cuantia_familia_murotipo(N1, PHI1, S1) +
                             cuantia_familia_murotipo(N2, PHI2, S2));
}
