// The underpass's plan alignment engine and its listing job.P01.
//
// A transition clothoid is placed from its point of infinite radius, which is either the end of a
// straight or, between two arcs, a point reached along the exit clothoid of the first arc. Its
// local coordinates are the road geometry's clothoid (geometry/ejes_planta); they are turned into
// the plan by the azimuth of the tangent at the point of infinite radius.

#include "drawings/culverts/planta_paso_inferior.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/listados.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/lectura_paso_inferior.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "geometry/ejes_planta.hpp"

using paso_inferior::elemento_planta;
using paso_inferior::TEjesPlantaPi;

namespace {

constexpr double kPiPi = std::numbers::pi;
// The crossing search stops when both Pk ranges are narrower than twice this.
constexpr double kErrorCrucePi = 0.0001;
// A range this short is not narrowed further.
constexpr double kRangoMinimoCrucePi = 0.00005;
constexpr int kPasadasCrucePi = 50;
constexpr int kPartesMaximasCrucePi = 4;

// Length of the clothoid of parameter A between curvature 0 and radius R.
double longitud_clotoide_pi(double A, double radio) { return A * A / std::abs(radio); }

// Half the central angle of an arc with chord c; a chord beyond the diameter gives a half circle.
double medio_angulo_arco_pi(double radio, double c) {
  const double r2 = std::max(radio * radio - c * c / 4.0, 0.0);
  return angulo_vector(std::sqrt(r2), c / 2.0);
}

double reduce_azimut_pi(double az) {
  if (az < 0.0) return az + 400.0;
  if (az > 400.0) return az - 400.0;
  return az;
}

// A point on the clothoid that leaves a curve of radius `radio` and reaches curvature 0 at S (with
// azimuth az_s), at length L before S.
void punto_clotoide_salida_pi(double sx, double sy, double az_s, double A, double radio, double L,
                              double& x, double& y, double& az) {
  double xc = 0.0, yc = 0.0, tau = 0.0;
  calcula_clotoide_pi(A, L, xc, yc, tau);
  const double b = radio > 0.0 ? yc : -yc;
  double gx = 0.0, gy = 0.0;
  gira_vector(300.0 - az_s, xc, b, gx, gy);
  suma_vectores(sx, sy, gx, gy, x, y);
  az = radio > 0.0 ? az_s - tau : az_s + tau;
}

// A point on the clothoid that starts with curvature 0 at E (azimuth az_e) and enters a curve of
// radius `radio`, at length L after E.
void punto_clotoide_entrada_pi(double ex, double ey, double az_e, double A, double radio, double L,
                               double& x, double& y, double& az) {
  double xc = 0.0, yc = 0.0, tau = 0.0;
  calcula_clotoide_pi(A, L, xc, yc, tau);
  const double b = radio >= 0.0 ? -yc : yc;
  double gx = 0.0, gy = 0.0;
  gira_vector(100.0 - az_e, xc, b, gx, gy);
  suma_vectores(ex, ey, gx, gy, x, y);
  az = radio > 0.0 ? az_e + tau : az_e - tau;
}

// Between an arc left through a clothoid and an arc entered through one: the point of infinite
// radius is found from each arc's end along its own clothoid, so that the transition meets both
// arcs exactly; up to it the point lies on the exit clothoid, after it on the entering one.
void punto_transicion_entre_arcos_pi(const elemento_planta& previo, const elemento_planta& actual,
                                     double pk, double& x, double& y, double& az) {
  const double l_salida = longitud_clotoide_pi(previo.a_salida, previo.radio);
  const double l_entrada = longitud_clotoide_pi(actual.a_entrada, actual.radio);
  double xc = 0.0, yc = 0.0, tau = 0.0;
  if (pk <= previo.pk_fin + l_salida) {
    double ex = 0.0, ey = 0.0, az_e = 0.0;
    evalua_elemento_planta_pi(previo, previo.pk_fin - previo.pk_inicio, ex, ey, az_e);
    calcula_clotoide_pi(previo.a_salida, l_salida, xc, yc, tau);
    const double az_s = previo.radio > 0.0 ? az_e + tau : az_e - tau;
    double gx = 0.0, gy = 0.0;
    gira_vector(300.0 - az_s, xc, previo.radio > 0.0 ? yc : -yc, gx, gy);
    punto_clotoide_salida_pi(ex - gx, ey - gy, az_s, previo.a_salida, previo.radio,
                             previo.pk_fin + l_salida - pk, x, y, az);
  } else {
    double sx = 0.0, sy = 0.0, az_i = 0.0;
    evalua_elemento_planta_pi(actual, 0.0, sx, sy, az_i);
    calcula_clotoide_pi(actual.a_entrada, l_entrada, xc, yc, tau);
    const double az_e = actual.radio > 0.0 ? az_i - tau : az_i + tau;
    double gx = 0.0, gy = 0.0;
    gira_vector(100.0 - az_e, xc, actual.radio >= 0.0 ? -yc : yc, gx, gy);
    punto_clotoide_entrada_pi(sx - gx, sy - gy, az_e, actual.a_entrada, actual.radio,
                              pk - (actual.pk_inicio - l_entrada), x, y, az);
  }
}

}  // namespace

void calcula_pk_elementos_pi(paso_inferior::eje_planta& eje) {
  for (int k = 1; k <= eje.num_elementos; ++k) {
    elemento_planta& e = eje.elementos[k];
    if (k == 1) {
      e.pk_inicio = eje.pk_origen;
    } else {
      // The clothoid of each curve side; two straights meet with no transition between them.
      const elemento_planta& previo = eje.elementos[k - 1];
      double hueco = 0.0;
      if (e.radio != 0.0) hueco += longitud_clotoide_pi(e.a_entrada, e.radio);
      if (previo.radio != 0.0) hueco += longitud_clotoide_pi(previo.a_salida, previo.radio);
      e.pk_inicio = previo.pk_fin + hueco;
    }
    const double c = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
    double longitud = c;
    if (e.radio != 0.0) {
      if (c > 2.0 * std::abs(e.radio))
        escribe_mensaje_menu("Error en tramo " + entero_a_texto(k) + " del eje " + eje.nombre +
                             ": la cuerda es mayor que el diámetro del arco");
      longitud = std::abs(e.radio) * 2.0 * medio_angulo_arco_pi(e.radio, c);
    }
    e.pk_fin = e.pk_inicio + longitud;
  }
}

void calcula_pk_conjunto_pi(std::int32_t n, TEjesPlantaPi& ejes) {
  for (int k = 1; k <= n; ++k) calcula_pk_elementos_pi(ejes[k]);
}

void calcula_pk_planta_pi(std::int32_t n_sup, std::int32_t n_inf, TEjesPlantaPi& ejes_sup,
                          TEjesPlantaPi& ejes_inf) {
  calcula_pk_conjunto_pi(n_sup, ejes_sup);
  calcula_pk_conjunto_pi(n_inf, ejes_inf);
}

void evalua_elemento_planta_pi(const elemento_planta& e, double s, double& x, double& y,
                               double& az) {
  evalua_tramo_eje(x, y, az, e.x1, e.y1, e.x2, e.y2, e.radio, e.a_entrada, s);
}

void calcula_clotoide_pi(double A, double L, double& xc, double& yc, double& tau) {
  // No transition without a parameter or a length; the road geometry's clothoid would take a zero
  // parameter as 10, which is not this program's reading of it.
  if (A == 0.0 || L <= 0.0) {
    xc = yc = tau = 0.0;
    return;
  }
  calcula_clotoide(A, L, xc, yc, tau);
}

void evalua_eje_planta_pi(const paso_inferior::eje_planta& eje, double pk, double& x, double& y,
                          double& az) {
  x = y = az = 0.0;
  const int n = eje.num_elementos;
  if (n < 1) return;
  int i = 1;
  while (pk > eje.elementos[i].pk_fin && i < n) ++i;
  const elemento_planta& actual = eje.elementos[i];
  // On the element, beyond the last one or before the first one: the element, extended.
  if (pk >= actual.pk_inicio || i == 1) {
    evalua_elemento_planta_pi(actual, pk - actual.pk_inicio, x, y, az);
    return;
  }
  const elemento_planta& previo = eje.elementos[i - 1];
  if (actual.radio == 0.0 || actual.a_entrada == 0.0) {
    // The transition leaves the previous curve and reaches curvature 0 at this element's start.
    double sx = 0.0, sy = 0.0, az_s = 0.0;
    evalua_elemento_planta_pi(actual, 0.0, sx, sy, az_s);
    punto_clotoide_salida_pi(sx, sy, az_s, previo.a_salida, previo.radio, actual.pk_inicio - pk,
                             x, y, az);
  } else if (previo.radio == 0.0 || previo.a_salida == 0.0) {
    // The transition starts at the previous element's end and enters this curve.
    double ex = 0.0, ey = 0.0, az_e = 0.0;
    evalua_elemento_planta_pi(previo, previo.pk_fin - previo.pk_inicio, ex, ey, az_e);
    punto_clotoide_entrada_pi(ex, ey, az_e, actual.a_entrada, actual.radio, pk - previo.pk_fin, x,
                              y, az);
  } else {
    punto_transicion_entre_arcos_pi(previo, actual, pk, x, y, az);
  }
  az = reduce_azimut_pi(az);
}

void calcula_punto_desplazado_pi(const paso_inferior::eje_planta& eje, double pk,
                                 double desplazamiento, double& x, double& y, double& az) {
  double xe = 0.0, ye = 0.0;
  evalua_eje_planta_pi(eje, pk, xe, ye, az);
  const double normal = (az + 100.0) * kPiPi / 200.0;
  x = xe + desplazamiento * std::sin(normal);
  y = ye + desplazamiento * std::cos(normal);
}

bool punto_en_rectangulo_pi(double x1, double y1, double x2, double y2, double x, double y) {
  return std::min(x1, x2) <= x && x <= std::max(x1, x2) && std::min(y1, y2) <= y &&
         y <= std::max(y1, y2);
}

bool interseca_segmentos_pi(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double& x, double& y) {
  const bool vertical_1 = x2 - x1 == 0.0;
  const bool vertical_2 = x4 - x3 == 0.0;
  // Two vertical chords are parallel, whatever slope a sloping one has.
  if (vertical_1 && vertical_2) return false;
  if (vertical_1) {
    const double m2 = (y4 - y3) / (x4 - x3);
    x = x1;
    y = y3 + m2 * (x - x3);
  } else if (vertical_2) {
    const double m1 = (y2 - y1) / (x2 - x1);
    x = x3;
    y = y1 + m1 * (x - x1);
  } else {
    const double m1 = (y2 - y1) / (x2 - x1);
    const double m2 = (y4 - y3) / (x4 - x3);
    if (m1 == m2) return false;
    x = (y3 - y1 + m1 * x1 - m2 * x3) / (m1 - m2);
    y = y1 + m1 * (x - x1);
  }
  return punto_en_rectangulo_pi(x1, y1, x2, y2, x, y) &&
         punto_en_rectangulo_pi(x3, y3, x4, y4, x, y);
}

cruce_ejes_pi interseca_ejes_pi(const paso_inferior::eje_planta& eje_a, double d_a,
                                const paso_inferior::eje_planta& eje_b, double d_b) {
  cruce_ejes_pi r;
  const auto inicio = [](const paso_inferior::eje_planta& e) {
    return e.num_elementos > 0 ? e.elementos[1].pk_inicio : e.pk_origen;
  };
  const auto fin = [](const paso_inferior::eje_planta& e) {
    return e.num_elementos > 0 ? e.elementos[e.num_elementos].pk_fin : e.pk_origen;
  };
  const double ini_a = inicio(eje_a), fin_a = fin(eje_a);
  const double ini_b = inicio(eje_b), fin_b = fin(eje_b);
  double lo_a = ini_a, hi_a = fin_a, lo_b = ini_b, hi_b = fin_b;
  // Each pass at least halves one of the two ranges, so the passes needed grow with the log of
  // the axes' lengths: 50 passes reach the tolerance only on axes up to about 3 km. The limit is
  // 50 or, on longer axes, the halvings both ranges need plus a margin.
  const auto mitades = [](double largo) {
    return largo > 2.0 * kErrorCrucePi ? static_cast<int>(std::ceil(std::log2(largo / kErrorCrucePi)))
                                       : 0;
  };
  const int limite_pasadas =
      std::max(kPasadasCrucePi, mitades(fin_a - ini_a) + mitades(fin_b - ini_b) + 4);
  int partes = 2;
  int pasadas = 0;
  double error = 1000.0;
  // The chord ends of each line, partes + 1 of them.
  double xa[kPartesMaximasCrucePi + 1], ya[kPartesMaximasCrucePi + 1];
  double xb[kPartesMaximasCrucePi + 1], yb[kPartesMaximasCrucePi + 1];
  while (error > kErrorCrucePi && pasadas < limite_pasadas) {
    const double u_a = (hi_a - lo_a) / partes;
    const double u_b = (hi_b - lo_b) / partes;
    double az = 0.0;
    for (int j = 0; j <= partes; ++j) {
      calcula_punto_desplazado_pi(eje_a, lo_a + j * u_a, d_a, xa[j], ya[j], az);
      calcula_punto_desplazado_pi(eje_b, lo_b + j * u_b, d_b, xb[j], yb[j], az);
    }
    bool cruce = false;
    for (int j = 0; j < partes && !cruce; ++j) {
      for (int k = 0; k < partes && !cruce; ++k) {
        double x = 0.0, y = 0.0;
        if (!interseca_segmentos_pi(xa[j], ya[j], xa[j + 1], ya[j + 1], xb[k], yb[k], xb[k + 1],
                                    yb[k + 1], x, y))
          continue;
        cruce = true;
        // Only the longer range is narrowed, to the part whose chord crosses.
        const double largo_a = hi_a - lo_a, largo_b = hi_b - lo_b;
        if (largo_b >= largo_a && largo_b > kRangoMinimoCrucePi) {
          const double lo = lo_b + k * u_b;
          hi_b = lo_b + (k + 1) * u_b;
          lo_b = lo;
        } else if (largo_a > kRangoMinimoCrucePi) {
          const double lo = lo_a + j * u_a;
          hi_a = lo_a + (j + 1) * u_a;
          lo_a = lo;
        }
      }
    }
    if (cruce) {
      error = std::max((hi_b - lo_b) / 2.0, (hi_a - lo_a) / 2.0);
      ++pasadas;
    } else if (partes < kPartesMaximasCrucePi) {
      ++partes;
      lo_a = ini_a, hi_a = fin_a, lo_b = ini_b, hi_b = fin_b;
      error = 1000.0;
      pasadas = 0;
    } else {
      pasadas = limite_pasadas + 1;
    }
  }
  r.encontrado = pasadas < limite_pasadas;
  r.pk_a = (lo_a + hi_a) / 2.0;
  r.pk_b = (lo_b + hi_b) / 2.0;
  calcula_punto_desplazado_pi(eje_a, r.pk_a, d_a, r.x_a, r.y_a, r.az_a);
  calcula_punto_desplazado_pi(eje_b, r.pk_b, d_b, r.x_b, r.y_b, r.az_b);
  return r;
}

void escribe_listado_planta_pi(TArchivoTexto& f, const std::string& obra, std::int32_t n,
                               const TEjesPlantaPi& ejes, bool superior) {
  for (int k = 1; k <= n; ++k) {
    const paso_inferior::eje_planta& eje = ejes[k];
    if (k > 1) f.escribe_linea("\f");
    escribe_cabecera_listado_pi(f, obra);
    f.escribe_linea();
    escribe_blancos(f, 5);
    f.escribe_linea("LISTADO DE PUNTOS SINGULARES EJES EN PLANTA");
    f.escribe_linea();
    escribe_raya_pi(f);
    escribe_blancos(f, 5);
    f.escribe_linea("  Pk        Long.      x1          y1         Az1         R       A_ant ");
    escribe_blancos(f, 5);
    f.escribe_linea("                       x2          y2         Az2                 A_post"
                    "                  ");
    escribe_blancos(f, 5);
    f.escribe_linea(
        "                       xc          yc                                                ");
    escribe_blancos(f, 5);
    f.escribe_linea("  [m]        [m]      [m]         [m]         [g]        [m]       [m]    ");
    escribe_raya_pi(f);
    f.escribe_linea();
    escribe_blancos(f, 5);
    f.escribe_linea(std::string(superior ? "Eje sup no. " : "Eje inf no. ") + entero_a_texto(k) +
                    ": " + eje.nombre);
    f.escribe_linea();

    double pk = eje.pk_origen;
    for (int i = 1; i <= eje.num_elementos; ++i) {
      const elemento_planta& e = eje.elementos[i];
      const double hueco = i == 1 ? 0.0 : e.pk_inicio - eje.elementos[i - 1].pk_fin;
      double x = 0.0, y = 0.0, az = 0.0;
      evalua_eje_planta_pi(eje, e.pk_inicio, x, y, az);
      escribe_blancos(f, 5);
      f.escribe(fijo_pi(pk, 3, 8) + fijo_pi(hueco, 3, 9) + fijo_pi(x, 3, 13) + fijo_pi(y, 3, 13) +
                fijo_pi(az, 4, 9) + fijo_pi(e.radio, 2, 9));
      double xc = 0.0, yc = 0.0, az_c = 0.0;
      if (e.radio != 0.0) {
        f.escribe(fijo_pi(e.a_entrada, 2, 9));
        calcula_punto_desplazado_pi(eje, e.pk_inicio, e.radio, xc, yc, az_c);
      }
      f.escribe_linea();

      const double longitud = e.pk_fin - e.pk_inicio;
      pk += longitud;
      evalua_eje_planta_pi(eje, e.pk_fin, x, y, az);
      escribe_blancos(f, 5);
      f.escribe(fijo_pi(pk, 3, 8) + fijo_pi(longitud, 3, 9) + fijo_pi(x, 3, 13) +
                fijo_pi(y, 3, 13) + fijo_pi(az, 4, 9));
      if (e.radio != 0.0) {
        f.escribe_linea(fijo_pi(e.a_salida, 2, 18));
        escribe_blancos(f, 5);
        f.escribe(fijo_pi(xc, 3, 30) + fijo_pi(yc, 3, 13));
      }
      f.escribe_linea();
      if (i < eje.num_elementos) pk += eje.elementos[i + 1].pk_inicio - e.pk_fin;
    }
  }
}

void genera_listado_planta_pi(const std::string& obra, const std::string& carpeta) {
  // Read afresh: the listing shows the data file as it stands, whatever the tables hold.
  TEjesPlantaPi ejes_sup, ejes_inf;
  std::int32_t n_sup = 0, n_inf = 0;
  lee_ejes_planta_pi("**DEF_EJES_PLANTA_SUP", obra, carpeta, ejes_sup, n_sup);
  lee_ejes_planta_pi("**DEF_EJES_PLANTA_INF", obra, carpeta, ejes_inf, n_inf);
  calcula_pk_planta_pi(n_sup, n_inf, ejes_sup, ejes_inf);
  if (n_sup + n_inf < 1) return;

  // A file that cannot be created stops the run at the first write, with the input/output error.
  TArchivoTexto f;
  crea_archivo_texto_pi(f, ruta_archivo_pi(carpeta, obra, "P01"));
  escribe_listado_planta_pi(f, obra, n_sup, ejes_sup, true);
  if (n_inf > 0) {
    f.escribe_linea("\f");
    escribe_listado_planta_pi(f, obra, n_inf, ejes_inf, false);
  }
  f.cierra();
}
