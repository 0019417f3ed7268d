/*
 * Works out the slab geometry of one station. The station is turned into a distance from station
 * 1, and that distance selects the slab and girder-depth stretches by search. Gross tributary
 * widths and concrete areas per girder come next, then a thickness that reproduces each area, then
 * the shear-lag factor, which trims the width and adjusts the thickness. Area, centroid and second
 * moment are taken from the reduced shape, so that order matters. The shear-lag factor depends
 * only on the station table and a half width, and can be asked for on its own.
 */
#include "bridges/twin_girder/losa_estacion_bj.hpp"

#include <algorithm>
#include <string>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "common/avisos.hpp"

namespace {

double chainage(const TablaReplanteo& tabla, int k) { return tabla[k][kReplanteoPK]; }

// Length of span k (1..vanos).
double luz_vano(const TablaReplanteo& tabla, int k, int divisiones) {
  // Neighbouring spans share their support station: with 20 divisions, span 1 runs over stations 1
  // to 21 and span 2 over 21 to 41.
  return chainage(tabla, k * divisiones + 1) - chainage(tabla, (k - 1) * divisiones + 1);
}

}  // namespace

// Each side of a support uses its own span. With spans of 30 and 40 m the zone runs from 25.5 to
// 36 m, both limits excluded. A single span has no interior support, so the result is false.
bool es_zona_apoyo_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla) {
  const double xs = chainage(tabla, s);
  for (int k = 1; k <= vanos - 1; ++k) {
    const double xp = chainage(tabla, k * divisiones + 1);
    if (xp - 0.15 * luz_vano(tabla, k, divisiones) < xs &&
        xs < xp + 0.15 * luz_vano(tabla, k + 1, divisiones))
      return true;
  }
  return false;
}

double calcula_beta_estacion_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla,
                                double b0) {
  const int ultima = vanos * divisiones + 1;
  // Integer division: 20 divisions give 5, and 10 give 2. Below four divisions q is 0, so no
  // blending range holds a station.
  const int q = divisiones / 4;
  const double L1 = luz_vano(tabla, 1, divisiones);
  const double Ln = luz_vano(tabla, vanos, divisiones);
  bool asignado = false;
  double beta = 0.0;
  // The flag, not the value of beta, tells the last step whether a case applied. The ranges below
  // do not overlap, as q is at most a quarter of a span.
  auto pon = [&](double valor) {
    beta = valor;
    asignado = true;
  };
  if (s == 1) pon(calcula_beta_ancho_eficaz_extremo(b0, L1));
  if (s == ultima) pon(calcula_beta_ancho_eficaz_extremo(b0, Ln));
  for (int k = 1; k <= vanos - 1; ++k)
    if (s == k * divisiones + 1)
      pon(calcula_beta_ancho_eficaz_apoyo(b0, luz_vano(tabla, k, divisiones),
                                          luz_vano(tabla, k + 1, divisiones)));
  // Linear blend by chainage, so unevenly spaced stations are weighted by real distance. With an
  // end factor of 0.6, a span factor of 1.0 and a station 3 m into a 7.5 m quarter, beta is 0.6 +
  // 0.4 x 0.4 = 0.76.
  if (s >= 2 && s <= q + 1) {
    const double ext = calcula_beta_ancho_eficaz_extremo(b0, L1);
    const double x_s = chainage(tabla, s) - chainage(tabla, 1);
    const double x_q = chainage(tabla, q + 1) - chainage(tabla, 1);
    pon(ext + (x_s / x_q) * (calcula_beta_ancho_eficaz_vano(b0, L1) - ext));
  }
  if (s >= ultima - q && s < ultima) {
    const double ext = calcula_beta_ancho_eficaz_extremo(b0, Ln);
    pon(ext + ((chainage(tabla, ultima) - chainage(tabla, s)) /
               (chainage(tabla, ultima) - chainage(tabla, ultima - q))) *
                  (calcula_beta_ancho_eficaz_vano(b0, Ln) - ext));
  }
  // Both sides start from the same support factor, but each climbs to the factor of its own span:
  // the next span after the support, span k before it.
  for (int k = 1; k <= vanos - 1; ++k) {
    const int p = k * divisiones + 1;
    const double Lk = luz_vano(tabla, k, divisiones);
    const double Lk1 = luz_vano(tabla, k + 1, divisiones);
    const double apo = calcula_beta_ancho_eficaz_apoyo(b0, Lk, Lk1);
    if (s > p && s <= p + q)
      pon(apo + ((chainage(tabla, s) - chainage(tabla, p)) /
                 (chainage(tabla, p + q) - chainage(tabla, p))) *
                    (calcula_beta_ancho_eficaz_vano(b0, Lk1) - apo));
    if (s >= p - q && s < p)
      pon(apo + ((chainage(tabla, p) - chainage(tabla, s)) /
                 (chainage(tabla, p) - chainage(tabla, p - q))) *
                    (calcula_beta_ancho_eficaz_vano(b0, Lk) - apo));
  }
  // Stations in the middle part of a span take the plain span factor. Supports were assigned
  // above, so just one span matches here.
  if (!asignado) {
    int tramo = 1;
    for (int k = 1; k <= vanos; ++k)
      if ((k - 1) * divisiones + 1 <= s && s <= k * divisiones + 1) tramo = k;
    beta = calcula_beta_ancho_eficaz_vano(b0, luz_vano(tabla, tramo, divisiones));
  }
  return beta;
}

void calcula_losa_estacion_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla,
                              const DatosTablero& tablero, const LosaSuperiorBJ& losa,
                              const CantoBJ& canto, LosaEstacionBJ& estacion) {
  // Both stretch searches below use this distance, not the chainage: a job starting at chainage
  // 1000 has 0 here at station 1.
  estacion.abscisa = chainage(tabla, s) - chainage(tabla, 1);
  estacion.separacion = tabla[s][kReplanteoSeparacion];
  const double x = estacion.abscisa;

  AbscisasTramos inicios(kAbscisaSinDefinir);
  AbscisasTramos finales(kAbscisaSinDefinir);
  for (int i = 1; i <= kMaxDefinicionesBJ; ++i) {
    inicios[i] = losa.definiciones[i].x_inicial;
    finales[i] = losa.definiciones[i].x_final;
  }
  // Definitions are numbered from 1, so 0 left after the search means that no stretch holds the
  // station.
  int n = 0;
  busca_tramo_abscisa_bj(vanos, divisiones, inicios, finales, x, n, false, false);
  if (n == 0)
    detiene_con_mensaje("No se ha definido losa superior en sección " + std::to_string(s));
  estacion.definicion_losa = n;
  const DefinicionLosaSuperiorBJ& def = losa.definiciones[n];
  const double a = def.a, b = def.b, c = def.c, d = def.d, e = def.e;
  estacion.a = a;
  estacion.b = b;
  estacion.c = c;
  estacion.d = d;
  estacion.e = e;
  const double h = a + b;
  const double se = estacion.separacion;
  const int nv = tablero.NumeroVigas;

  // Tributary widths and slab areas, before any reduction.
  RealesVigasBJ areas(0.0);
  for (int g = 2; g <= nv - 1; ++g) {
    estacion.AnchoTributario[g] = se;
    areas[g] = se * (a + b - e) + (c + d) * e;
  }
  estacion.AnchoTributario[1] = se / 2.0 + tablero.VoladizoIzquierdo;
  // An edge girder takes half a spacing on the inner side and the cantilever on the outer. The
  // cantilever beyond d / 2 counts at a + b / 2, the mean of a and a + b.
  areas[1] = (se / 2.0 + d / 2.0) * (a + b - e) + (c / 2.0 + d) * e +
             (a + b / 2.0) * (tablero.VoladizoIzquierdo - d / 2.0);
  estacion.AnchoTributario[nv] = se / 2.0 + tablero.VoladizoDerecho;
  areas[nv] = (se / 2.0 + d / 2.0) * (a + b - e) + (c / 2.0 + d) * e +
              (a + b / 2.0) * (tablero.VoladizoDerecho - d / 2.0);

  for (int g = 1; g <= nv; ++g) {
    const double W = estacion.AnchoTributario[g];
    // Solves area = h (W + d) / 2 + t (W - d) / 2 for t, so the idealised polygon keeps the real
    // area. With W = 5, d = 0.5, h = 0.3 and an area of 1.1, t is 0.275 / 2.25 = 0.122. W must
    // differ from d.
    estacion.EspesorEquivalente[g] = (areas[g] - h * (W + d) / 2.0) / ((W - d) / 2.0);
  }

  estacion.ZonaApoyo = es_zona_apoyo_bj(s, vanos, divisiones, tabla);

  for (int g = 1; g <= nv; ++g) {
    const double W = estacion.AnchoTributario[g];
    const double t = estacion.EspesorEquivalente[g];
    const double beta =
        std::min(calcula_beta_estacion_bj(s, vanos, divisiones, tabla, W / 2.0), 1.0);
    // Twice beta: the width is reduced only where beta is under one half.
    const double r = std::min(1.0, 2.0 * beta);
    // A beta of 0.4 gives r = 0.8; from 0.5 upwards r is 1 and both width and thickness stay as
    // they were.
    estacion.RelacionAnchoEficaz[g] = r;
    estacion.EspesorEquivalente[g] = t + (h - t) * (1.0 - r) * (W / 2.0) / (W / 2.0 - d);
    estacion.AnchoTributario[g] = r * W;
    estacion.beta = beta;
    estacion.relacion = r;

    const double Wr = estacion.AnchoTributario[g];
    const double tr = estacion.EspesorEquivalente[g];
    // Rectangle plus trapezoid. With Wr = 4, tr = 0.2, d = 1 and h = 0.5, A is 0.8 + 0.75 = 1.55,
    // the trapezoid's centroid lies at 0.32 and the whole centroid at about 0.206 below the top
    // face.
    const double A = Wr * tr + (Wr + d) * (h - tr) / 2.0;
    const double y_tr = (h - tr) * (2.0 * d + Wr) / (3.0 * (d + Wr)) + tr;
    const double y = tr * tr * Wr / (2.0 * A) + y_tr * (Wr + d) * (h - tr) / (2.0 * A);
    // Parallel-axis sum: the own second moment of each part plus its area times the squared
    // distance to y.
    const double I = Wr * tr * tr * tr / 12.0 + (tr / 2.0 - y) * (tr / 2.0 - y) * Wr * tr +
                     (h - tr) * (h - tr) * (h - tr) * (Wr * Wr + 4.0 * Wr * d + d * d) /
                         (36.0 * (Wr + d)) +
                     (y_tr - y) * (y_tr - y) * (Wr + d) * (h - tr) / 2.0;
    estacion.area[g] = A;
    estacion.centroide[g] = y;
    estacion.inercia[g] = I;
  }

  AbscisasTramos inicios_canto(kAbscisaSinDefinir);
  AbscisasTramos finales_canto(kAbscisaSinDefinir);
  for (int i = 1; i <= kMaxDefinicionesBJ; ++i) {
    inicios_canto[i] = canto.definiciones[i].x1;
    finales_canto[i] = canto.definiciones[i].x2;
  }
  int nc = 0;
  busca_tramo_abscisa_bj(vanos, divisiones, inicios_canto, finales_canto, x, nc, false, false);
  // Stops before the interpolation, which needs a stretch that was found.
  if (nc == 0) detiene_con_mensaje("No se ha definido canto en sección " + std::to_string(s));
  estacion.CantoEstacion = interpola_canto_BJ(canto, nc, x);
}
