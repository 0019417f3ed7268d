#include "geometry/ejes_planta.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/numericos.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

// Azimuth (radians, from +Y toward +X, 0 to 2 pi) of the vector (dx, dy).
double azimut_vector(double dx, double dy) { return angulo_vector(dy, dx); }

struct PuntoPlano {
  double x = 0.0;
  double y = 0.0;
};

// The n + 1 offset points of the axis at lo, lo + paso, ..., hi (the last one exactly at hi, so
// that rounding never carries it past the end of the axis).
void puntos_division(const eje_planta& eje, double d, double lo, double hi, int n,
                     std::vector<PuntoPlano>& puntos) {
  puntos.resize(static_cast<std::size_t>(n) + 1);
  const double paso = (hi - lo) / n;
  double azimut = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double pk = i == n ? hi : lo + i * paso;
    calcula_punto_eje(eje, pk, d, puntos[static_cast<std::size_t>(i)].x,
                      puntos[static_cast<std::size_t>(i)].y, azimut);
  }
}

// Narrows [lo, hi] to its k-th of n pieces.
void estrecha_intervalo(double& lo, double& hi, int k, int n) {
  const double paso = (hi - lo) / n;
  const double nuevo_lo = lo + k * paso;
  const double nuevo_hi = k == n - 1 ? hi : nuevo_lo + paso;
  lo = nuevo_lo;
  hi = nuevo_hi;
}

}  // namespace

void evalua_tramo_eje(double& x, double& y, double& azimut, double x_inicio, double y_inicio,
                      double x_fin, double y_fin, double radio, double campo_8, double s) {
  const double dx = x_fin - x_inicio;
  const double dy = y_fin - y_inicio;
  const double c = std::hypot(dx, dy);
  if (radio != 0.0) {
    const double r2 = radio * radio - c * c / 4.0;
    if (r2 < 0.0) {
      // No arc of this radius joins the two points.
      x = y = azimut = kSinResultadoEje;
      return;
    }
    const double medio_angulo = std::atan2(c / 2.0, std::sqrt(r2));
    const double t0 = azimut_vector(dx, dy) - (radio > 0.0 ? 1.0 : -1.0) * medio_angulo;
    const double xc = x_inicio + radio * std::cos(t0);
    const double yc = y_inicio - radio * std::sin(t0);
    const double t = t0 + s / radio;
    x = xc - radio * std::cos(t);
    y = yc + radio * std::sin(t);
    azimut = t * 200.0 / kPi;
  } else if (c > 0.001) {
    x = x_inicio + s * dx / c;
    y = y_inicio + s * dy / c;
    azimut = azimut_vector(dx, dy) * 200.0 / kPi;
  } else {
    x = x_inicio;
    y = y_inicio;
    azimut = campo_8;
  }
}

void evalua_eje_pk(const eje_planta& eje, double pk, double& x, double& y, double& azimut) {
  x = y = azimut = kSinResultadoEje;
  const int n = eje.num_tramos;
  if (n < 1) return;
  if (pk < eje.tramos[1].pk_inicio || pk > eje.tramos[n].pk_fin) return;
  int i = 1;
  while (pk > eje.tramos[i].pk_fin && i < n) ++i;
  const tramo_eje& t = eje.tramos[i];
  if (pk < t.pk_inicio) return;  // inside a transition between two elements
  evalua_tramo_eje(x, y, azimut, t.x_inicio, t.y_inicio, t.x_fin, t.y_fin, t.radio, t.a_entrada,
                   pk - t.pk_inicio);
  if (azimut == kSinResultadoEje) return;
  if (azimut < 0.0)
    azimut += 400.0;
  else if (azimut > 400.0)
    azimut -= 400.0;
}

void calcula_punto_eje(const eje_planta& eje, double pk, double d, double& x, double& y,
                       double& azimut) {
  double x0 = 0.0;
  double y0 = 0.0;
  evalua_eje_pk(eje, pk, x0, y0, azimut);
  const double normal = (azimut + 100.0) * kPi / 200.0;
  x = x0 + d * std::sin(normal);
  y = y0 + d * std::cos(normal);
}

void genera_eje_auxiliar(eje_planta& eje, double x1, double y1, double x2, double y2, double e) {
  procedimiento_vacio_texto("Generando eje auxiliar");
  const double d = std::hypot(x2 - x1, y2 - y1);
  if (d == 0.0) throw ErrorCalculo("División por cero");
  const double ux = (x2 - x1) / d;
  const double uy = (y2 - y1) / d;
  eje.nombre = "Eje auxiliar";
  eje.num_tramos = 1;
  eje.pk_inicial = 0.0;
  eje.alzado_asociado = 0;
  eje.num_ejes_asociados = 0;
  tramo_eje& t = eje.tramos[1];
  t.pk_inicio = 0.0;
  t.pk_fin = d + 2.0 * e;
  t.x_inicio = x1 - e * ux;
  t.y_inicio = y1 - e * uy;
  t.x_fin = x2 + e * ux;
  t.y_fin = y2 + e * uy;
  t.radio = 0.0;
  t.a_entrada = 0.0;
  t.a_salida = 0.0;
}

void calcula_interseccion_ejes(const eje_planta& eje_a, const eje_planta& eje_b, double d_a,
                               double d_b, double& pk_a, double& pk_b, double& x_a, double& y_a,
                               double& x_b, double& y_b, double& azimut_a, double& azimut_b,
                               bool& encontrado) {
  encontrado = false;
  if (eje_a.num_tramos < 1 || eje_b.num_tramos < 1) {
    pk_a = pk_b = x_a = y_a = x_b = y_b = azimut_a = azimut_b = kSinResultadoEje;
    return;
  }
  const double inicio_a = eje_a.tramos[1].pk_inicio;
  const double fin_a = eje_a.tramos[eje_a.num_tramos].pk_fin;
  const double inicio_b = eje_b.tramos[1].pk_inicio;
  const double fin_b = eje_b.tramos[eje_b.num_tramos].pk_fin;
  std::vector<PuntoPlano> puntos_a;
  std::vector<PuntoPlano> puntos_b;

  for (int pase = 1; pase <= 2 && !encontrado; ++pase) {
    int n_a = pase + 4;
    int n_b = pase + 5;
    double lo_a = inicio_a, hi_a = fin_a;
    double lo_b = inicio_b, hi_b = fin_b;
    // Each pass refines from the full ranges (a second pass that kept the first one's converged
    // error measure would not refine at all and would return the middle of the axes).
    double error = 1000.0;
    int iteraciones = 0;
    while (error > 0.0003 && iteraciones < 1000) {
      puntos_division(eje_a, d_a, lo_a, hi_a, n_a, puntos_a);
      puntos_division(eje_b, d_b, lo_b, hi_b, n_b, puntos_b);
      int corte_a = -1;
      int corte_b = -1;
      for (int i = 0; i < n_a && corte_a < 0; ++i) {
        const PuntoPlano& a1 = puntos_a[static_cast<std::size_t>(i)];
        const PuntoPlano& a2 = puntos_a[static_cast<std::size_t>(i) + 1];
        for (int j = 0; j < n_b; ++j) {
          const PuntoPlano& b1 = puntos_b[static_cast<std::size_t>(j)];
          const PuntoPlano& b2 = puntos_b[static_cast<std::size_t>(j) + 1];
          double xi = 0.0;
          double yi = 0.0;
          if (interseccion_segmentos(xi, yi, a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y)) {
            corte_a = i;
            corte_b = j;
            break;
          }
        }
      }
      if (corte_a >= 0) {
        const double ancho_a = hi_a - lo_a;
        const double ancho_b = hi_b - lo_b;
        if (ancho_a > ancho_b) {
          if (ancho_a > 0.00015) estrecha_intervalo(lo_a, hi_a, corte_a, n_a);
        } else if (ancho_b > 0.00015) {
          estrecha_intervalo(lo_b, hi_b, corte_b, n_b);
        }
        error = std::max((hi_a - lo_a) / 2.0, (hi_b - lo_b) / 2.0);
        ++iteraciones;
      } else if (n_a > 30 || n_b > 30) {
        iteraciones = 1001;
      } else {
        ++n_a;
        ++n_b;
        error = 1000.0;
        lo_a = inicio_a;
        hi_a = fin_a;
        lo_b = inicio_b;
        hi_b = fin_b;
        iteraciones = 0;
      }
    }
    pk_a = (lo_a + hi_a) / 2.0;
    pk_b = (lo_b + hi_b) / 2.0;
    calcula_punto_eje(eje_a, pk_a, d_a, x_a, y_a, azimut_a);
    calcula_punto_eje(eje_b, pk_b, d_b, x_b, y_b, azimut_b);
    encontrado = std::hypot(x_a - x_b, y_a - y_b) < 0.001;
  }
}
