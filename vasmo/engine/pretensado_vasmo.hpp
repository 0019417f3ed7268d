#pragma once
// Tendon layout and prestress force after the instantaneous losses of a prestressing family, and
// the layout listing <job>.DEP.
//
// Units: abscissae and ordinates in m, forces in t, the family's modulus Ep in kg/cm2, its area
// Ap in cm2, the anchorage penetration `PenetracionAnclaje` in mm. The friction coefficient
// `CoefRozamiento` (mu) acts per unit of angle change (the change of the slope dy/dx), the wobble
// coefficient `CoefRozamientoParasito` (k) per metre.
//
// A family gives its tendon as layout points 1..n (abscissa x, ordinate y, slope dy/dx), the
// abscissa measured along the family's bars from 0 at the start of its first bar. Between points
// i-1 and i the tendon follows one curve of the form
//     y(x) = y0 + A |s (x - x0)|^n_c        (|b|^e read as 0 when |b| < 1e-10)
// chosen by the end slopes: a zero first slope gives a curve with its vertex at the first point, a
// zero last slope one with its vertex at the last point, two non-zero slopes a straight line. A
// stretch whose two end slopes are both zero and whose ends differ in height is two parabolas,
// each with its vertex at an end, meeting at mid-stretch with a common slope; a flat stretch
// (same height at both ends) stays flat.
//
// The force at x is the jacking force less the friction losses from the jacked end (curvature and
// wobble) and, near a jacked end, the loss from the anchorage set, whose zone length follows from
// the area of the triangular loss diagram. A jacking force of 0 means that end is not jacked.
// Degenerate tendons are reported once per family (until the family is read again):
//  - fewer than two layout points or a tendon of zero length: no losses are computed, the force is
//    the larger jacking force;
//  - mu = k = 0: no friction, and the anchorage set has no zone to act over (its zone length grows
//    without bound as the friction vanishes and its loss tends to 0): the force is the jacking
//    force, without losses.
// Nothing here writes a NaN into a table or into the listing.

#include <string>

#include "vasmo/engine/modelo_vasmo.hpp"

// One power curve y0 + A |s (x - x0)|^n_c.
struct curva_potencia {
  double A = 0.0;
  double n_c = 0.0;
  double s = 1.0;
  double x0 = 0.0;
  double y0 = 0.0;
};

// The curve of one stretch: `primera` alone, or, when `partida`, `primera` up to `x_corte` and
// `segunda` beyond it (the two parabolas of a stretch with zero slopes at both ends).
struct curva_tramo {
  curva_potencia primera;
  bool partida = false;
  double x_corte = 0.0;
  curva_potencia segunda;
};

// The curve of the stretch from (x1, y1) with slope m1 to (x2, y2) with slope m2.
curva_tramo calcula_curva_tramo_trazado(double x1, double y1, double m1, double x2, double y2,
                                        double m2);
// Ordinate of the stretch's curve at x.
double ordenada_curva_tramo(const curva_tramo& c, double x);
// Slope of the stretch's curve at x; `pendiente_inicio` (the stored slope of the stretch's first
// point) where the power law gives none (at or before the origin of a curve of exponent <= 1).
double pendiente_curva_tramo(const curva_tramo& c, double x, double pendiente_inicio);

// The stretch (i-1, i) holding x in a layout of n >= 2 points: the first i from 2 on with
// x[i] >= x, or |x[i] - x| <= 0.03, or i >= n. Returns i.
int busca_tramo_trazado(const familia_pretensado& fam, double x);

// Tendon ordinate y and slope dy/dx of family f (1..150, else ErrorRango) at x. A family with a
// single point gives that point's ordinate and slope; one without points 0 and 0.
void calcula_trazado_familia(int f, double x, double& y, double& pendiente);
// Tendon force of family f (1..150, else ErrorRango) at x after the instantaneous losses (t).
double calcula_tension_inicial_familia(int f, double x);

// Creates <job>.DEP (`TituloObra` + ".DEP") and writes its head.
void inicia_archivo_dep();
// Appends the layout table of every family, m points per bar, to <job>.DEP; nothing when the
// .DEP switch (`SalidaResultados`[8]) is off.
void escribe_trazado_pretensado_dep(int m);

// Forgets which families have had their degenerate tendon reported (tests, a new reading).
void reinicia_avisos_pretensado();
// Forgets it for family f only (its data has just been read again).
void olvida_aviso_pretensado(int f);
