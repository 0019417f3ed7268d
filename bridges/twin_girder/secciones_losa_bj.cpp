/*
 * Writes the slab cross-sections of one deck station as rectangles and hands back the area and
 * centroid depth of the transverse and bottom slabs. The length of deck the station stands for is
 * worked out first, since it is the width of all the rectangles and enters their torsion values.
 * The two top-slab sections come first and do not depend on the bottom slab. The bottom-slab
 * section follows only if a definition covers the station's abscissa.
 */
#include "bridges/twin_girder/secciones_losa_bj.hpp"

#include <string>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/secciones_kalmor4_bj.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/salida_estado.hpp"

namespace {

// Without a principal status sink the text is dropped and the calculation goes on.
void muestra_estado_losa(const std::string& texto) {
  if (SalidaEstado* salida = salida_estado_principal()) salida->muestra_estado(texto);
}

// The top edge lies at y = 0 and the slab hangs below it, so the depth enters as negative
// ordinates. The corners run round the outline from the lower left one, and the contour is written
// in this order.
PuntosContorno rectangulo_losa(double L, double t) {
  PuntosContorno r;
  r.x[1] = 0.0;
  r.y[1] = -t;
  r.x[2] = L;
  r.y[2] = -t;
  r.x[3] = L;
  r.y[3] = 0.0;
  r.x[4] = 0.0;
  r.y[4] = 0.0;
  return r;
}

// One rectangle section: head with its torsion value, contour 1, "$".
void escribe_rectangulo_losa(const std::string& nombre, int material, double torsion,
                             const PuntosContorno& r) {
  // The order of these three calls matters: the first creates the file and the other two append to
  // it.
  abre_seccion_torsion_bj(nombre, material, torsion);
  anade_contorno_seccion_bj(nombre, 1, 4, material, 1.0, r);
  cierra_seccion_bj(nombre);
}

}  // namespace

// The end stations are handled apart because they have one neighbour only. With chainages 0, 5 and
// 12 the lengths are 2.5, 6 and 3.5, which add up to the deck length of 12.
double longitud_estacion_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla) {
  const int N = vanos * divisiones + 1;
  auto pk = [&](int k) { return tabla[k][kReplanteoPK]; };
  if (s == 1) return (pk(2) - pk(1)) / 2.0;
  if (s == N) return (pk(N) - pk(N - 1)) / 2.0;
  return (pk(s + 1) - pk(s)) / 2.0 + (pk(s) - pk(s - 1)) / 2.0;
}

// The factor 10 turns kp/cm2 into t/m2, and L t^3 / 6 is half the L t^3 / 3 of a thin rectangle.
// Ec = 300000, L = 5 and t = 0.25 give about 16276.
double torsion_losa_bj(double Ec, double L, double t) {
  return 10.0 * Ec / 2.4 * L * t * t * t / 6.0;
}

bool escribe_secciones_losa_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla,
                               const LosaEstacionBJ& estacion, const LosaInferiorBJ& losa_inferior,
                               const MaterialesBJ& materiales, int modelo_ec, double Yinf,
                               AreasLosaBJ& areas) {
  const std::string sec = std::to_string(s);
  muestra_estado_losa("Creando secciones de losa superior en sección " + sec);
  const double L = longitud_estacion_bj(s, vanos, divisiones, tabla);
  const double Ec_tablero = calcula_modulo_Ec(modelo_ec, materiales.hormigon_tablero);
  const double a = estacion.a, b = estacion.b, c = estacion.c, d = estacion.d, e = estacion.e;

  // The cantilever thickness as the data model defines it.
  const double t_v = a + b * (1.0 + d) / 2.0;
  escribe_rectangulo_losa("Voladizo" + sec, 0, torsion_losa_bj(Ec_tablero, L, t_v),
                          rectangulo_losa(L, t_v));

  // The interior slab area of a girder spacing over the spacing.
  const double t_t = a + b - e + (d + c) * e / estacion.separacion;
  const PuntosContorno trans = rectangulo_losa(L, t_t);
  escribe_rectangulo_losa("VigaTrans" + sec, 0, torsion_losa_bj(Ec_tablero, L, t_t), trans);
  areas.aSup = calcula_area_rect_bj(trans, 1.0);
  // Needs aSup from the line before, as the centroid is the static moment over the area.
  areas.ySup = calcula_momento_est_rect_bj(trans, 1.0) / areas.aSup;

  // Both ends of a stretch held, so a station at the start of a bottom slab has it.
  AbscisasTramos inicios(kAbscisaSinDefinir);
  AbscisasTramos finales(kAbscisaSinDefinir);
  for (int i = 1; i <= kMaxDefinicionesBJ; ++i) {
    inicios[i] = losa_inferior.definiciones[i].x_inicial;
    finales[i] = losa_inferior.definiciones[i].x_final;
  }
  int n = 0;
  busca_tramo_abscisa_bj(vanos, divisiones, inicios, finales, estacion.abscisa, n, false, false);
  // The two top-slab files are already written at this point, so false speaks of the bottom slab
  // alone.
  if (n == 0) return false;

  muestra_estado_losa("Creando secciones de losa inferior en sección " + sec);
  const double f = losa_inferior.definiciones[n].f;
  const double Ec_inferior = calcula_modulo_Ec(modelo_ec, materiales.hormigon_losa_inferior);
  const PuntosContorno inf = rectangulo_losa(L, f);
  escribe_rectangulo_losa("LosaInferior" + sec, 6, torsion_losa_bj(Ec_inferior, L, f), inf);
  areas.aInf = calcula_area_rect_bj(inf, 1.0);
  // The slab rests on the bottom flange, so its centroid is half a thickness above Yinf: 2.00 and
  // f = 0.30 give 1.85.
  areas.yInf = Yinf - f + f / 2.0;
  return true;
}
