#include "geometry/ejes_planta.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/numericos.hpp"
#include "common/texto.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

// Azimuth (radians, from +Y toward +X, 0 to 2 pi) of the vector (dx, dy).
double azimut_vector(double dx, double dy) { return angulo_vector(dy, dx); }

// Point and azimuth on a spiral placed from an anchor point (x0, y0) with azimuth az0 where the
// spiral's local distance is l0 (l0 = 0: the anchor is the point of zero curvature). The point
// lies at local distance l. `hacia_atras`: the spiral's origin lies ahead of the anchor and is
// walked backwards; `gira_izquierda`: walked from its origin, the spiral turns counter-clockwise
// as its local frame does (otherwise the local point is mirrored).
void punto_espiral(double a, double l, double l0, double x0, double y0, double az0,
                   bool hacia_atras, bool gira_izquierda, double& x, double& y, double& azimut) {
  const double signo = gira_izquierda ? 1.0 : -1.0;
  double xl = 0.0, yl = 0.0, tau = 0.0;
  double x0l = 0.0, y0l = 0.0, tau0 = 0.0;
  if (l0 > 0.0) calcula_clotoide(a, l0, x0l, y0l, tau0);
  const double w = (hacia_atras ? 300.0 : 100.0) - az0 - signo * tau0;
  double dx = 0.0, dy = 0.0;
  if (l > 0.0) {
    calcula_clotoide(a, l, xl, yl, tau);
    gira_vector(w, xl, signo * yl, dx, dy);
  }
  double dx0 = 0.0, dy0 = 0.0;
  if (l0 > 0.0) gira_vector(w, x0l, signo * y0l, dx0, dy0);
  x = x0 + dx - dx0;
  y = y0 + dy - dy0;
  // A turn to the left lowers the azimuth (walked backwards, the counter-clockwise spiral is a
  // clockwise one going forward, and tau grows backwards).
  azimut = az0 - signo * (tau - tau0);
}

// Point and azimuth at chainage pk inside the transition between element q and the next one, p.
// False when an end of the two elements gives no point.
bool evalua_transicion(const tramo_eje& q, const tramo_eje& p, double pk, double& x, double& y,
                       double& azimut) {
  double xq = 0.0, yq = 0.0, azq = 0.0;  // end of q
  double xp = 0.0, yp = 0.0, azp = 0.0;  // start of p
  evalua_tramo_eje(xq, yq, azq, q.x_inicio, q.y_inicio, q.x_fin, q.y_fin, q.radio, q.a_entrada,
                   q.pk_fin - q.pk_inicio);
  evalua_tramo_eje(xp, yp, azp, p.x_inicio, p.y_inicio, p.x_fin, p.y_fin, p.radio, p.a_entrada,
                   0.0);
  if (azq == kSinResultadoEje || azp == kSinResultadoEje) return false;
  const bool curvas = q.radio != 0.0 && p.radio != 0.0;
  if (curvas && (q.radio > 0.0) == (p.radio > 0.0)) {
    // One spiral between the two curvatures, from the larger radius to the smaller.
    const double a = p.a_entrada != 0.0 ? p.a_entrada : q.a_salida;
    if (std::abs(p.radio) > std::abs(q.radio)) {
      const double l0 = a * a / std::abs(p.radio);
      punto_espiral(a, l0 + (p.pk_inicio - pk), l0, xp, yp, azp, true, q.radio > 0.0, x, y, azimut);
    } else {
      const double l0 = a * a / std::abs(q.radio);
      punto_espiral(a, l0 + (pk - q.pk_fin), l0, xq, yq, azq, false, p.radio < 0.0, x, y, azimut);
    }
  } else if (curvas && q.a_salida != 0.0 && p.a_entrada != 0.0) {
    // S-curve: the exit spiral of q down to the inflection point, then the entry spiral of p.
    const double lq = q.a_salida * q.a_salida / std::abs(q.radio);
    const double d = pk - q.pk_fin;
    if (d <= lq) {
      punto_espiral(q.a_salida, lq - d, lq, xq, yq, azq, true, q.radio > 0.0, x, y, azimut);
    } else {
      const double lp = p.a_entrada * p.a_entrada / std::abs(p.radio);
      punto_espiral(p.a_entrada, lp - (p.pk_inicio - pk), lp, xp, yp, azp, false, p.radio < 0.0, x,
                    y, azimut);
    }
  } else if (p.radio == 0.0 || p.a_entrada == 0.0) {
    punto_espiral(q.a_salida, p.pk_inicio - pk, 0.0, xp, yp, azp, true, q.radio > 0.0, x, y,
                  azimut);
  } else {
    punto_espiral(p.a_entrada, pk - q.pk_fin, 0.0, xq, yq, azq, false, p.radio < 0.0, x, y, azimut);
  }
  return true;
}

}  // namespace

void estrecha_intervalo(double& lo, double& hi, int k, int n) {
  const double paso = (hi - lo) / n;
  const double nuevo_lo = lo + k * paso;
  const double nuevo_hi = k == n - 1 ? hi : nuevo_lo + paso;
  lo = nuevo_lo;
  hi = nuevo_hi;
}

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
  const tramo_eje& p = eje.tramos[i];
  if (pk >= p.pk_inicio) {
    evalua_tramo_eje(x, y, azimut, p.x_inicio, p.y_inicio, p.x_fin, p.y_fin, p.radio, p.a_entrada,
                     pk - p.pk_inicio);
    if (azimut == kSinResultadoEje) return;
  } else if (!evalua_transicion(eje.tramos[i - 1], p, pk, x, y, azimut)) {
    x = y = azimut = kSinResultadoEje;
    return;
  }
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
  if (azimut == kSinResultadoEje) {
    // Outside the axis there is no point to move.
    x = y = kSinResultadoEje;
    return;
  }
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

void calcula_pk_tramos_eje(eje_planta& eje) {
  const int n = eje.num_tramos;
  for (int i = 1; i <= n; ++i) {
    tramo_eje& p = eje.tramos[i];
    if (i == 1) {
      p.pk_inicio = eje.pk_inicial;
    } else {
      const tramo_eje& q = eje.tramos[i - 1];
      double espiral = 0.0;
      if (q.radio == 0.0) {
        if (std::abs(p.radio) > 1e-10) espiral = p.a_entrada * p.a_entrada / std::abs(p.radio);
      } else if (p.radio == 0.0) {
        if (std::abs(q.radio) > 1e-10) espiral = q.a_salida * q.a_salida / std::abs(q.radio);
      } else if ((p.radio > 0.0) != (q.radio > 0.0)) {
        // Exit spiral of q down to the inflection point, then entry spiral of p.
        espiral = p.a_entrada * p.a_entrada / std::abs(p.radio) +
                  q.a_salida * q.a_salida / std::abs(q.radio);
      } else {
        // One spiral joining the two curvatures.
        const double a = p.a_entrada != 0.0 ? p.a_entrada : q.a_salida;
        espiral = a * a * std::abs(1.0 / p.radio - 1.0 / q.radio);
      }
      p.pk_inicio = q.pk_fin + espiral;
    }
    const double c = std::hypot(p.x_fin - p.x_inicio, p.y_fin - p.y_inicio);
    if (p.radio == 0.0) {
      p.pk_fin = p.pk_inicio + c;
    } else {
      const double r2 = p.radio * p.radio - c * c / 4.0;
      if (r2 < 0.0)
        detiene_con_mensaje("Error en tramo " + entero_a_texto(i) + " del eje \"" + eje.nombre +
                            "\"");
      p.pk_fin = p.pk_inicio + std::abs(p.radio) * 2.0 * std::atan2(c / 2.0, std::sqrt(r2));
    }
  }
}

void calcula_clotoide(double A, double L, double& x, double& y, double& tau) {
  A = std::abs(A);
  if (A == 0.0) {
    muestra_mensaje(
        "El parámetro de la clotoide,A, es nulo. Se adopta A=10. Revise los datos de "
        "trazado...");
    A = 10.0;
  }
  // The Fresnel series summed until its terms no longer change the result:
  //   x = L sum (-1)^n k^4n / ((4n + 1) (2n)! 2^2n),
  //   y = L sum (-1)^n k^(4n+2) / ((4n + 3) (2n + 1)! 2^(2n+1)),  k = L / A.
  // Its first three terms are the usual road-design formula; summing on keeps long spirals
  // (L / A near 1 and above) exact to the millimetre and below.
  const double k = L / A;
  const double k4 = k * k * k * k;
  double tx = 1.0;            // (-1)^n k^4n / ((2n)! 2^2n)
  double ty = k * k / 2.0;    // (-1)^n k^(4n+2) / ((2n + 1)! 2^(2n+1))
  double sx = 0.0;
  double sy = 0.0;
  for (int n = 0; n < 100; ++n) {
    const double ax = tx / (4.0 * n + 1.0);
    const double ay = ty / (4.0 * n + 3.0);
    sx += ax;
    sy += ay;
    if (std::abs(ax) <= 1e-17 * std::abs(sx) && std::abs(ay) <= 1e-17 * std::abs(sy)) break;
    tx *= -k4 / ((2.0 * n + 1.0) * (2.0 * n + 2.0) * 4.0);
    ty *= -k4 / ((2.0 * n + 2.0) * (2.0 * n + 3.0) * 4.0);
  }
  x = L * sx;
  y = L * sy;
  tau = (L * k / A / 2.0) * 200.0 / kPi;
}

void gira_vector(double angulo, double x, double y, double& x_girado, double& y_girado) {
  const double r = std::hypot(x, y);
  const double f = angulo_vector(x, y) + angulo * kPi / 200.0;
  x_girado = r * std::cos(f);
  y_girado = r * std::sin(f);
}

void suma_vectores(double x1, double y1, double x2, double y2, double& x, double& y) {
  x = x1 + x2;
  y = y1 + y2;
}

void genera_eje_auxiliar_azimut(eje_planta& eje, double x, double y, double azimut, double h) {
  const double t = azimut * kPi / 200.0;
  eje.nombre = "Eje auxiliar";
  eje.num_tramos = 1;
  eje.pk_inicial = 0.0;
  eje.alzado_asociado = 0;
  eje.num_ejes_asociados = 0;
  tramo_eje& tramo = eje.tramos[1];
  tramo = tramo_eje{};
  tramo.pk_fin = 2.0 * h;
  tramo.x_inicio = x - h * std::sin(t);
  tramo.y_inicio = y - h * std::cos(t);
  tramo.x_fin = x + h * std::sin(t);
  tramo.y_fin = y + h * std::cos(t);
}
