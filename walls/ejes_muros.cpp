// The road axes of the walls program.

#include "walls/ejes_muros.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "walls/datos_muros.hpp"

namespace walls {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFuera = kSinResultadoEje;

// Projection: the sign search ends when the normal misses the point by a cosine below this; the
// distance search when two distances differ by less than this.
constexpr double kToleranciaProyeccion = 0.0005;
constexpr int kPasesProyeccion = 50;
// A projection within this of an end of the axis is checked against that end.
constexpr double kToleranciaExtremo = 0.01;

// Intersection: half-width of the chainage ranges at which the search ends, the width below
// which a range is not narrowed further, the divisions and the passes allowed.
constexpr double kSemiAnchoInterseccion = 0.0005;
constexpr double kAnchoMinimoInterseccion = 0.00025;
constexpr int kDivisionesIniciales = 5;
constexpr int kDivisionesMaximas = 16;
constexpr int kPasesInterseccion = 1000;

// First and last chainage of an axis with elements.
double pk_inicio_eje(const eje_planta& eje) { return eje.tramos[1].pk_inicio; }
double pk_fin_eje(const eje_planta& eje) { return eje.tramos[eje.num_tramos].pk_fin; }

// Cosine of the angle between the axis direction at pk and the direction from the axis point to
// (x, y): its sign tells whether the point lies ahead of the normal at pk or behind it.
double coseno_normal(const eje_planta& eje, double pk, double x, double y) {
  double xe = 0.0, ye = 0.0, az = 0.0;
  evalua_eje_planta(eje, pk, xe, ye, az);
  // Azimuth (from +y, clockwise) of the vector to the point.
  const double alfa = angulo_vector(y - ye, x - xe);
  return std::cos(alfa - az * kPi / 200.0);
}

double distancia_a_eje(const eje_planta& eje, double pk, double x, double y) {
  double xe = 0.0, ye = 0.0, az = 0.0;
  evalua_eje_planta(eje, pk, xe, ye, az);
  return distancia_entre_puntos(xe, ye, x, y);
}

}  // namespace

void lee_ejes_planta_muros(const std::string& cab, int& num_ejes, TEjesPlanta& ejes) {
  lee_ejes_en_planta(cab, num_ejes, ejes);
}

void calcula_pk_elementos_eje(eje_planta& eje) { calcula_pk_tramos_eje(eje); }

void calcula_pk_ejes(int num_ejes, TEjesPlanta& ejes) {
  for (int k = 1; k <= num_ejes; ++k) calcula_pk_elementos_eje(ejes[k]);
}

void evalua_elemento_eje(const tramo_eje& t, double s, double azimut_punto, double& x, double& y,
                         double& azimut) {
  evalua_tramo_eje(x, y, azimut, t.x_inicio, t.y_inicio, t.x_fin, t.y_fin, t.radio, azimut_punto,
                   s);
}

void evalua_eje_planta(const eje_planta& eje, double pk, double& x, double& y, double& azimut) {
  evalua_eje_pk(eje, pk, x, y, azimut);
}

void coordenadas_clotoide(double A, double L, double& u, double& v, double& tau) {
  calcula_clotoide(A, L, u, v, tau);
}

double distancia_entre_puntos(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double signo_real(double x) { return x > 0.0 ? 1.0 : -1.0; }

void punto_desplazado_eje_planta(const eje_planta& eje, double d, double pk, double& x, double& y,
                                 double& azimut) {
  calcula_punto_eje(eje, pk, d, x, y, azimut);
}

void proyecta_punto_eje_planta(const eje_planta& eje, double x, double y, double& pk, double& x_eje,
                               double& y_eje, double& azimut, double& distancia, bool& encontrado) {
  encontrado = false;
  pk = x_eje = y_eje = azimut = distancia = kFuera;
  if (eje.num_tramos < 1) return;
  const double inicio = pk_inicio_eje(eje);
  const double fin = pk_fin_eje(eje);
  const double paso_barrido = (fin - inicio) / 100.0;

  // The nearest of 100 chainages spread along the axis.
  double mejor = inicio;
  double distancia_mejor = 10000.0;
  for (int k = 0; k < 100; ++k) {
    const double p = inicio + k * paso_barrido;
    const double d = distancia_a_eje(eje, p, x, y);
    if (d < distancia_mejor) {
      distancia_mejor = d;
      mejor = p;
    }
  }

  // Around it, the chainage where the side of the point changes. The bracket is kept on the axis:
  // outside it there is no point to compare with.
  double lo = std::max(inicio, mejor - 2.0 * paso_barrido);
  double hi = std::min(fin, mejor + 2.0 * paso_barrido);
  double paso = (hi - lo) / 10.0;
  // `desde` walks forward with `actual` while the side stays the same; [lo, hi] is the bracket.
  double desde = lo;
  double actual = lo + paso;
  // The walk stops at the end of the axis (a rounding past it still counts as the end).
  for (int pase = 0; pase < kPasesProyeccion && !encontrado && actual <= fin + 1e-9 * paso;
       ++pase) {
    if (signo_real(coseno_normal(eje, desde, x, y)) !=
        signo_real(coseno_normal(eje, std::min(actual, fin), x, y))) {
      lo = desde = actual - paso;
      hi = actual;
      paso = (hi - lo) / 10.0;
      actual = lo + paso;
      encontrado = std::abs(coseno_normal(eje, (lo + hi) / 2.0, x, y)) < kToleranciaProyeccion;
    } else {
      desde = actual;
      actual += paso;
    }
  }
  if (encontrado) {
    pk = (lo + hi) / 2.0;
  } else {
    // By distances on the last bracket (a walk that found no change of side leaves it alone).
    actual = (lo + hi) / 2.0;
    for (int contador = 1; !encontrado && contador < kPasesProyeccion; contador += 2) {
      const double d_lo = distancia_a_eje(eje, lo, x, y);
      const double d_actual = distancia_a_eje(eje, actual, x, y);
      const double d_hi = distancia_a_eje(eje, hi, x, y);
      if (std::abs(d_lo - d_actual) > std::abs(d_hi - d_actual))
        lo = actual;
      else
        hi = actual;
      encontrado = std::abs(d_lo - d_actual) < kToleranciaProyeccion;
      actual = (lo + hi) / 2.0;
    }
    pk = actual;
  }
  evalua_eje_planta(eje, pk, x_eje, y_eje, azimut);
  distancia = distancia_entre_puntos(x_eje, y_eje, x, y);
  // The distances settle at an end of the axis when the point lies beyond it: no normal of the
  // axis passes through such a point.
  if (encontrado && distancia > kToleranciaExtremo) {
    if ((pk >= fin - kToleranciaExtremo && coseno_normal(eje, fin, x, y) > kToleranciaProyeccion) ||
        (pk <= inicio + kToleranciaExtremo &&
         coseno_normal(eje, inicio, x, y) < -kToleranciaProyeccion))
      encontrado = false;
  }
}

void interseccion_ejes_muros(const eje_planta& eje_a, const eje_planta& eje_b, double d_a,
                             double d_b, double& pk_a, double& pk_b, double& x_a, double& y_a,
                             double& x_b, double& y_b, bool& encontrado) {
  encontrado = false;
  pk_a = pk_b = x_a = y_a = x_b = y_b = kFuera;
  if (eje_a.num_tramos < 1 || eje_b.num_tramos < 1) return;
  const double inicio_a = pk_inicio_eje(eje_a), fin_a = pk_fin_eje(eje_a);
  const double inicio_b = pk_inicio_eje(eje_b), fin_b = pk_fin_eje(eje_b);
  double lo_a = inicio_a, hi_a = fin_a;
  double lo_b = inicio_b, hi_b = fin_b;
  int n = kDivisionesIniciales;
  double semi_ancho = std::max(hi_a - lo_a, hi_b - lo_b) / 2.0;
  int pases = 0;
  bool fallida = false;
  std::vector<PuntoPlano> puntos_a, puntos_b;

  while (semi_ancho > kSemiAnchoInterseccion && pases < kPasesInterseccion) {
    ++pases;
    puntos_division(eje_a, d_a, lo_a, hi_a, n, puntos_a);
    puntos_division(eje_b, d_b, lo_b, hi_b, n, puntos_b);
    int corte_a = -1, corte_b = -1;
    for (int i = 0; i < n && corte_a < 0; ++i) {
      const PuntoPlano& a1 = puntos_a[static_cast<std::size_t>(i)];
      const PuntoPlano& a2 = puntos_a[static_cast<std::size_t>(i) + 1];
      for (int j = 0; j < n; ++j) {
        const PuntoPlano& b1 = puntos_b[static_cast<std::size_t>(j)];
        const PuntoPlano& b2 = puntos_b[static_cast<std::size_t>(j) + 1];
        double xi = 0.0, yi = 0.0;
        if (interseccion_segmentos(xi, yi, a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y)) {
          corte_a = i;
          corte_b = j;
          break;
        }
      }
    }
    if (corte_a >= 0) {
      // The longer range shrinks to the part that crosses.
      if (hi_a - lo_a > hi_b - lo_b) {
        if (hi_a - lo_a > kAnchoMinimoInterseccion) estrecha_intervalo(lo_a, hi_a, corte_a, n);
      } else if (hi_b - lo_b > kAnchoMinimoInterseccion) {
        estrecha_intervalo(lo_b, hi_b, corte_b, n);
      }
      semi_ancho = std::max(hi_a - lo_a, hi_b - lo_b) / 2.0;
    } else if (n >= kDivisionesMaximas) {
      fallida = true;
      break;
    } else {
      // From the full ranges again, with one more division.
      ++n;
      lo_a = inicio_a;
      hi_a = fin_a;
      lo_b = inicio_b;
      hi_b = fin_b;
      semi_ancho = std::max(hi_a - lo_a, hi_b - lo_b) / 2.0;
    }
  }
  pk_a = (lo_a + hi_a) / 2.0;
  pk_b = (lo_b + hi_b) / 2.0;
  double az = 0.0;
  punto_desplazado_eje_planta(eje_a, d_a, pk_a, x_a, y_a, az);
  punto_desplazado_eje_planta(eje_b, d_b, pk_b, x_b, y_b, az);
  encontrado = !fallida && semi_ancho <= kSemiAnchoInterseccion;
}

void genera_eje_auxiliar_muro(eje_planta& eje, double a, double azimut, double x, double y) {
  genera_eje_auxiliar_azimut(eje, x, y, azimut, a);
}

void lee_ejes_alzado(const std::string& cab, int& num_ejes, TEjesAlzado& ejes) {
  lee_trazado_alzado(cab, num_ejes, ejes);
}

void calcula_pendientes_alzado(eje_alzado& eje) {
  const int n = eje.num_vertices;
  for (int k = 2; k <= n; ++k)
    if (!(eje.vertices[k].pk > eje.vertices[k - 1].pk))
      detiene_con_mensaje("Los P.K. de los vértices del eje en alzado \"" + eje.nombre +
                          "\" no son estrictamente crecientes");
  for (int k = 1; k <= n; ++k) {
    vertice_alzado& v = eje.vertices[k];
    v.pendiente_entrada = v.pendiente_salida = v.longitud_acuerdo = 0.0;
    if (k == 1 || k == n) continue;
    const vertice_alzado& anterior = eje.vertices[k - 1];
    const vertice_alzado& siguiente = eje.vertices[k + 1];
    v.pendiente_entrada = (v.cota - anterior.cota) / (v.pk - anterior.pk);
    v.pendiente_salida = (siguiente.cota - v.cota) / (siguiente.pk - v.pk);
    v.longitud_acuerdo = std::abs(v.pendiente_salida - v.pendiente_entrada) * v.kv;
  }
  if (n == 2) {
    // With no interior vertex the level evaluation reads the single straight's grade from the
    // last vertex; without it the alignment would come out flat.
    vertice_alzado& v = eje.vertices[2];
    const vertice_alzado& anterior = eje.vertices[1];
    v.pendiente_entrada = v.pendiente_salida = (v.cota - anterior.cota) / (v.pk - anterior.pk);
  }
}

void lee_ejes_obra_muros() {
  lee_ejes_planta_muros("**DEF_EJES_PLANTA_INF", EjesInferiores.num_ejes_planta,
                        EjesInferiores.ejes_planta);
  lee_ejes_planta_muros("**DEF_EJES_PLANTA_SUP", EjesSuperiores.num_ejes_planta,
                        EjesSuperiores.ejes_planta);
  lee_ejes_alzado("**TRAZADO_ALZADO_INF", EjesInferiores.num_ejes_alzado,
                  EjesInferiores.ejes_alzado);
  lee_ejes_alzado("**TRAZADO_ALZADO_SUP", EjesSuperiores.num_ejes_alzado,
                  EjesSuperiores.ejes_alzado);
  for (GrupoEjes* g : {&EjesSuperiores, &EjesInferiores}) {
    calcula_pk_ejes(g->num_ejes_planta, g->ejes_planta);
    for (int k = 1; k <= g->num_ejes_alzado; ++k) calcula_pendientes_alzado(g->ejes_alzado[k]);
  }
}

void lee_datos_plano_general(datos_plano_general& datos) {
  const std::string cab = "**DATOS_PLANO_GENERAL";
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera(cab, f, "RUD.LOG");
  for (double& r : datos.reales) r = lee_real_linea(f);
  for (int& e : datos.enteros) e = lee_entero_linea(f);
  comprueba_lectura_zir(cab, f.nombre());
  f.cierra();
}

}  // namespace walls
