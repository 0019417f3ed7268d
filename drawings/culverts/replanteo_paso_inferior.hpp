#pragma once
// The setting-out of the underpass box and its wing walls, from the point tables the reading step
// left: the box ends placed where the embankment slope of the upper road meets the box, their
// optional straightening, the box surfaces Z2 and Z4 and the check values of every point, the
// distance of every point from the box start, and the listings base.ALE (wing walls) and base.RES
// (box).
//
// Conventions:
//   - N = NumPuntos. In each table entry 1 is the box start, entries 2..N+1 the crossings sorted by
//     pk_inf, entry N+2 the box end. t = 1, 2, 3 numbers PuntosCentral, PuntosDerecho,
//     PuntosIzquierdo; C(j), R(j), L(j) their entries.
//   - Elevations: Z1 = cota_sup (upper road), Z2 = cota_z2 (box top surface), Z3 = cota_inf (lower
//     road), Z4 = cota_z4 (box bottom surface). Slopes and cross slopes are fractions.
//   - Angles: azimuths in grads clockwise from +Y; a "math angle" is counter-clockwise from +X, in
//     degrees unless said otherwise; angulo_aleta is in degrees.
//   - The cross-section construction of a point P against its centre-line partner C: Q is where
//     the line through C square to the lower road at C meets the line through P along the lower
//     road at P; B = |C - Q|; s1 = +|C - Q| when Q lies left of the lower road at C, else minus;
//     s2 = +|P - Q| when Q lies ahead of P along the lower road, else minus.
//
// Refusals end the request (Detencion) after their memo line, with nothing written; the reason is
// the memo line followed by " (datos de " + the job's data file + ")":
//   - N outside 1..28: "Número de puntos de replanteo = N, debe estar entre 1 y 28";
//   - talud_aletas 0: "Talud de aletas nulo: no se pueden replantear las aletas";
//   - a box end where the embankment falls along the box exactly as the box top does:
//     "Extremo del cajón indeterminado: la caída del terraplén es igual a la pendiente de Z2";
//   - straightening an end whose two face points coincide: "Extremo inicial del cajón: los
//     puntos de los bordes coinciden, no se puede escuadrar" ("Extremo final del cajón: ..." at
//     the box end); or whose lower road runs along the line between them: "Extremo inicial del
//     cajón: el eje inferior es paralelo a la línea de bordes".
//   A line L–R parallel to the Y axis is straightened like any other: the line is taken by its
//   direction, and Z1 of the centre is interpolated on Y there.

#include <cstdint>

#include "drawings/culverts/datos_paso_inferior.hpp"

namespace paso_inferior {

inline constexpr int kMaxComprobacionPi = 32;  // entries per table of the check values

// The check values of one entry of one table.
struct valores_comprobacion {
  double B = 0.0;    // distance of the box line from the centre line, on the centre's section
  double s1 = 0.0;   // Z1 - Z2 - espesor_superior (fill over the box)
  double s2 = 0.0;   // Z3 - Z4
  double g = 0.0;    // Z2 - Z3
  double Hl = 0.0;   // Z2 - Z4
  double ext = 0.0;  // extension of the box beyond its end crossing (negative or 0)
  double d = 0.0;    // distance from entry 1 of the same table
};

// Per table t (1..3) and entry j (1..32).
using TComprobacionPi =
    TablaFija<TablaFija<valores_comprobacion, 1, kMaxComprobacionPi>, 1, 3>;
extern TComprobacionPi ValoresComprobacion;

}  // namespace paso_inferior

// A point of the plan (X, Y) in metres, for the geometric helpers below.
struct punto_plano_pi {
  double x = 0.0, y = 0.0;
};

// The whole setting-out step: box ends, straightening (planta = 1), box elevations, distances,
// then the wing-wall listing base.ALE. Data it cannot take end the request (see the refusals).
void genera_puntos_replanteo_pi();

// Entry 1 of each table becomes a copy of entry 2, entry N+2 a copy of entry N+1.
void copia_extremos_pi();
// The box end `extremo` (1 or N+2) of table t from its reference crossing k, with the clearance
// h; an undefined end ends the request (see the refusals).
void calcula_extremo_cajon_pi(std::int32_t k, int t, std::int32_t extremo, double h);
// Straightens the end entry a (1 or N+2) of the three tables (or ends the request, see the
// refusals).
void escuadra_extremo_cajon_pi(std::int32_t a);
// Z2, Z4 and B of entry k of table t by the cross-section construction, then its check values.
void calcula_cotas_cajon_pi(std::int32_t k, int t);
// d(t, j): the distance from entry 1 of table t to its entry j.
void calcula_distancia_origen_pi(int t, std::int32_t j);

// The skew of the two roads from a square crossing, degrees: | |az2 - az1| - 100 |·0.9, less 180
// when that is 180 or more.
double angulo_cruce_pi(double az1, double az2);
// The intersection of the line through p1 along u1 with the line through p2 along u2; false when
// they are parallel.
bool interseca_rectas_pi(punto_plano_pi p1, punto_plano_pi u1, punto_plano_pi p2,
                         punto_plano_pi u2, punto_plano_pi& corte);
double producto_escalar_pi(punto_plano_pi a, punto_plano_pi b);
double producto_vectorial_pi(punto_plano_pi a, punto_plano_pi b);  // a.x·b.y - a.y·b.x
// +1 when v·u >= 0, else -1.
int signo_proyeccion_pi(punto_plano_pi v, punto_plano_pi u);

// Writes base + ".RES".
void escribe_replanteo_cajon_pi();

// ---- Wing walls ----
// Wall 1 starts at R(1), 2 at R(N+2), 3 at L(1), 4 at L(N+2).

// Computes and writes base + ".ALE".
void escribe_replanteo_aletas_pi();
// The angle in grads between wing wall w and the direction across the upper road.
double calcula_angulo_aleta_pi(int w, double az_inf, double az_sup);
// One elevation row of the wing wall of the right (left) face that starts at entry `extremo`.
void escribe_alzado_aleta_derecha_pi(TArchivoTexto& f, std::int32_t extremo);
void escribe_alzado_aleta_izquierda_pi(TArchivoTexto& f, std::int32_t extremo);
// The page headers of the plan and the elevation pages.
void escribe_cabecera_aletas_planta_pi(TArchivoTexto& f);
void escribe_cabecera_aletas_alzado_pi(TArchivoTexto& f);
