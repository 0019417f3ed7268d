// The points of the result diagrams of the frame page and their proposed scales.

#include "handbook/diagramas_portico.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/numericos.hpp"

namespace app {

namespace {

constexpr double kPi = std::numbers::pi;
// Half the gap [m] around a concentrated load at which the diagram's jump is drawn.
constexpr double kSaltoCarga = 0.001;

// Alfa of a bar, raised by 2 pi when negative.
double angulo_positivo(double a) { return a < 0.0 ? a + 2.0 * kPi : a; }

std::int32_t barras_modelo(const TEstructura& e) {
  return std::min<std::int32_t>(e.NumBarras, e.Barras.longitud());
}

// Whether the bar's local z (EjesLocales) is its direction turned clockwise in the picture (X to
// the right, Z up), towards the ordinates' direction Alfa - pi/2: so on a bar running towards -X
// that those axes do not take as vertical. On every other bar local z is the direction turned
// counter-clockwise, away from the ordinates' direction.
bool ejes_girados_a_derechas(const TBarra& b) {
  const double dx = b.NudoF.X - b.NudoI.X, dy = b.NudoF.Y - b.NudoI.Y,
               dz = b.NudoF.Z - b.NudoI.Z;
  if (dx == 0.0 && dy == 0.0 && dz == 0.0) return false;
  TTresReales eje_x, eje_y, eje_z;
  EjesLocales(dx, dy, dz, eje_x, eje_y, eje_z);
  // Local z against the clockwise normal (dz, -dx).
  return eje_z[0] * dz - eje_z[2] * dx > 0.0;
}

// The direction of the bar as the node diagrams take it: (dx, dz) from the first end to the second
// and its Alfa, or for a bar whose axes turn clockwise those of the same bar drawn the other way.
struct DireccionDibujo {
  double dx, dz, alfa;
};

DireccionDibujo direccion_dibujo(const TBarra& b) {
  const double dx = b.NudoF.X - b.NudoI.X, dz = b.NudoF.Z - b.NudoI.Z;
  if (!ejes_girados_a_derechas(b)) return {dx, dz, b.Alfa};
  return {-dx, -dz, angulo_positivo(b.Alfa - kPi)};
}

}  // namespace

void puntos_extremos_barras(const TEstructura& e, int componente, Arreglo<double>& x,
                            Arreglo<double>& z, Arreglo<double>& angulo,
                            Arreglo<std::int32_t>& signo) {
  const std::int32_t n = barras_modelo(e);
  x.fija_longitud(2 * n);
  z.fija_longitud(2 * n);
  angulo.fija_longitud(2 * n);
  signo.fija_longitud(2 * n);
  for (std::int32_t i = 0; i < n; ++i) {
    const TBarra& b = e.Barras[i];
    const TNudo* extremos[2] = {&b.NudoI, &b.NudoF};
    // On a bar whose axes turn clockwise the ordinates run along local +z, not -z: N (the same
    // value whichever way the bar runs) and My (tension on the side away from local z) change
    // sign to land where the bar drawn the other way draws them; Vz, whose value changes sign
    // with the direction of local x as the ordinates' direction does, lands there already.
    const bool invierte = componente != 2 && ejes_girados_a_derechas(b);
    for (int k = 0; k < 2; ++k) {
      x[2 * i + k] = extremos[k]->X;
      z[2 * i + k] = extremos[k]->Z;
      angulo[2 * i + k] = b.Alfa - kPi / 2.0;
      signo[2 * i + k] = invierte ? -1 : 1;
    }
  }
}

void puntos_nudos_diagrama(const TEstructura& e, Arreglo<double>& x, Arreglo<double>& z,
                           Arreglo<std::int32_t>& signo, Arreglo<double>& angulo) {
  const std::int32_t n = e.Nudos.longitud();
  x.fija_longitud(n);
  z.fija_longitud(n);
  signo.fija_longitud(n);
  angulo.fija_longitud(n);
  for (std::int32_t k = 0; k < n; ++k) {
    const TNudo& nudo = e.Nudos[k];
    x[k] = nudo.X;
    z[k] = nudo.Z;
    bool inicial = false;
    const std::int32_t b1 = e.BuscaBarraConNudo(k + 1, 0, inicial);
    if (b1 < 0) {
      signo[k] = 1;
      angulo[k] = 1.5 * kPi;
      continue;
    }
    const std::int32_t b2 = e.BuscaBarraConNudo(k + 1, b1 + 1, inicial);
    // A bar whose axes turn clockwise counts as drawn the other way, so that a bar gives its node
    // the same point whichever way it was drawn.
    const DireccionDibujo d1 = direccion_dibujo(e.Barras[b1]);
    signo[k] = (d1.dx >= 0.0 && d1.dz >= 0.0) ? 1 : -1;
    double a = angulo_positivo(d1.alfa) - kPi / 2.0;
    if (b2 >= 0)
      a = (angulo_positivo(d1.alfa) + angulo_positivo(direccion_dibujo(e.Barras[b2]).alfa)) / 2.0 -
          kPi / 2.0;
    angulo[k] = a < 0.0 ? a + 2.0 * kPi : a;
  }
}

void ordena_reales_con_indices(Arreglo<double>& valores, Arreglo<std::int32_t>& indices) {
  const int n = valores.longitud();
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (valores[j] < valores[i]) {
        std::swap(valores[i], valores[j]);
        std::swap(indices[i], indices[j]);
      }
}

void permuta_reales(Arreglo<double>& valores, const Arreglo<std::int32_t>& indices) {
  const Arreglo<double> antes = valores;
  for (int i = 0; i < indices.longitud() && i < valores.longitud(); ++i)
    valores[i] = antes[indices[i]];
}

int puntos_intermedios_barra(const TBarra& barra, int componente, Arreglo<double>& abscisas,
                             Arreglo<double>& x, Arreglo<double>& z, Arreglo<double>& valores) {
  abscisas.clear();
  x.clear();
  z.clear();
  valores.clear();
  const double l = barra.Longitud;
  const double x1 = barra.NudoI.X, z1 = barra.NudoI.Z;
  const double x2 = barra.NudoF.X, z2 = barra.NudoF.Z;
  auto anade = [&](double t) {
    abscisas.push_back(t);
    x.push_back(l != 0.0 ? x1 + (x2 - x1) * t / l : x1);
    z.push_back(l != 0.0 ? z1 + (z2 - z1) * t / l : z1);
    valores.push_back(barra.CalculaEsfuerzoEnX(componente, t));
  };
  const int cargas = std::min<int>(barra.NumCargas, barra.Cargas.longitud());
  for (int c = 0; c < cargas; ++c) {
    const TCargaP& carga = barra.Cargas[c];
    if (carga.LongitudCargada != 0.0) continue;
    if (abscisas.empty()) anade(0.0);
    const double a = carga.PosicionInicial;
    anade(a - kSaltoCarga);
    anade(a);
    anade(a + kSaltoCarga);
  }
  if (abscisas.empty()) return 0;
  anade(l);
  const int n = abscisas.longitud();
  Arreglo<std::int32_t> indices(n);
  for (int i = 0; i < n; ++i) indices[i] = i;
  ordena_reales_con_indices(abscisas, indices);
  permuta_reales(x, indices);
  permuta_reales(z, indices);
  permuta_reales(valores, indices);
  return n;
}

int puntos_por_barra_diagrama(const TEstructura& e) {
  int puntos = 20;
  for (std::int32_t i = 0; i < barras_modelo(e); ++i) {
    const TBarra& b = e.Barras[i];
    const int cargas = std::min<int>(b.NumCargas, b.Cargas.longitud());
    int concentradas = 0;
    for (int c = 0; c < cargas; ++c)
      if (b.Cargas[c].LongitudCargada == 0.0) ++concentradas;
    puntos = std::max(puntos, 3 * concentradas + 2);
  }
  return puntos;
}

double escala_propuesta(double extension, double rango, double factor_nulo) {
  const double escala = rango > 1e-5 ? 0.2 * extension / rango : factor_nulo * extension;
  return escala < 0.001 ? 0.001 : escala;
}

double extension_modelo(const TEstructura& e) {
  TTresReales maximo, minimo;
  e.CalculaLimites(maximo, minimo);
  return maximo_real(maximo[0] - minimo[0], maximo[2] - minimo[2]);
}

}  // namespace app
