/*
 * Turns the setting-out records and result tables of a deck into the geometry that load cases
 * need: levels, widths, plan points and stretch lengths. Stations and spans count from 1, and span
 * i owns the stations from (i - 1) * divisiones + 1 to i * divisiones + 1, so neighbours share a
 * support station. Widths and plan points come from d.replanteo, which must be filled first, while
 * levels and lengths are looked up in the tables of BaseObra.
 */
#include "bridges/twin_girder/datos_cargas_bj.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/lstcondp.hpp"

namespace {

// The pointer is dereferenced unchecked: d.replanteo starts as null and must be set before any
// width, cosine or plan point is asked for.
const PuntoReplanteo& punto_replanteo_cargas(const DatosCargasBJ& d, int s) {
  return (*d.replanteo)[s];
}

}  // namespace

double nivel_cargas_bj(int s) { return 100.0 - lee_valor_cdg_bj(BaseObra, s, 12); }

double ancho_recto_bj(const DatosCargasBJ& d, int s) {
  return punto_replanteo_cargas(d, s)[kReplanteoAnchoRecto];
}

double ancho_estacion_bj(const DatosCargasBJ& d, int s) {
  return punto_replanteo_cargas(d, s)[kReplanteoAncho];
}

double coseno_oblicuidad_bj(const DatosCargasBJ& d, int s) {
  const PuntoReplanteo& p = punto_replanteo_cargas(d, s);
  // Angles are in grads, 200 to pi. A transverse azimuth 100 below the axis gives cos 0 = 1; 20
  // grads of skew gives about 0.951.
  return std::cos((p[kReplanteoAzTransversal] - p[kReplanteoAzEje] + 100.0) * std::numbers::pi /
                  200.0);
}

void punto_desde_borde_izquierdo_bj(const DatosCargasBJ& d, int s, double distancia, double& x,
                                    double& y) {
  const PuntoReplanteo& p = punto_replanteo_cargas(d, s);
  // Dividing by the cosine turns the square distance into one along the transverse line: width 12,
  // distance 1 and cosine 0.8 give t = 6 - 1.25 = 4.75. The cosine must not be zero.
  const double t = p[kReplanteoAncho] / 2.0 - distancia / coseno_oblicuidad_bj(d, s);
  const double a = p[kReplanteoAzTransversal] * std::numbers::pi / 200.0;
  x = p[kReplanteoX] + t * std::sin(a);
  y = p[kReplanteoY] + t * std::cos(a);
}

void punto_desde_borde_derecho_bj(const DatosCargasBJ& d, int s, double distancia, double& x,
                                  double& y) {
  const PuntoReplanteo& p = punto_replanteo_cargas(d, s);
  const double t = p[kReplanteoAncho] / 2.0 - distancia / coseno_oblicuidad_bj(d, s);
  const double a = p[kReplanteoAzTransversal] * std::numbers::pi / 200.0;
  x = p[kReplanteoX] - t * std::sin(a);
  y = p[kReplanteoY] - t * std::cos(a);
}

double longitud_tramo_vano_bj(const DatosCargasBJ& d, int i) {
  const int div = d.divisiones;
  // With 3 divisions or fewer the middle rows would reach row 0 or the span before: the first
  // stretch of the span stands for all (the stretches of a span are equal).
  int m = (i - 1) * div + div / 2;
  if (div <= 3) m = (i - 1) * div + 2;
  // Span 2 with 8 divisions takes rows 12 and 11; with 3 divisions it takes rows 5 and 4.
  return lee_valor_area_bj(BaseObra, m, 2) - lee_valor_area_bj(BaseObra, m - 1, 2);
}

double ancho_maximo_vano_bj(const DatosCargasBJ& d, int i) {
  double w = 0.0;
  for (int s = (i - 1) * d.divisiones + 1; s <= i * d.divisiones + 1; ++s)
    w = std::max(w, ancho_recto_bj(d, s));
  return w;
}

void extremos_barra_bj(const BarraListadoBJ& b, carga_bj& carga) {
  carga.x1 = b.puntos[1];
  carga.y1 = b.puntos[2];
  carga.z1 = b.puntos[3];
  carga.x2 = b.puntos[4];
  carga.y2 = b.puntos[5];
  carga.z2 = b.puntos[6];
}

bool coordenadas_barra_bj(const DatosCargasBJ& d, int etiqueta, carga_bj& carga) {
  const BarraListadoBJ* b = d.barras.busca_avisando(etiqueta);
  // On a missing bar carga keeps its previous points.
  if (b == nullptr) return false;
  extremos_barra_bj(*b, carga);
  return true;
}
