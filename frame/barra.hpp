#pragma once
// Free routines of the bar element shared by the stiffness (barra.cpp) and the load terms
// (cargas_barra.cpp): the Simpson rule of the flexibility integrals, the check of the bar's data,
// the stiffness of the bar rigidly joined at both ends and the condensation of an elastic end
// connection.

#include <array>

#include "common/matriz.hpp"
#include "frame/estructura.hpp"

// Connection stiffness from which a bar end is rigidly joined to its node; below it the rotation
// about local y is joined through a spring of that stiffness (a hinge for 0 or a small value).
inline constexpr double RigidezUnionRigida = 1e50;

// Intervals of every flexibility integral along a bar.
inline constexpr int IntervalosSimpson = 100;

// Composite Simpson rule over [0, longitud] with `intervalos` intervals of N functions at once:
// f(i, x, valores) writes the N values at point i (0 to intervalos), abscissa x, and integral k is
// h/3 · (f_k(0) + 4·Σ odd points + 2·Σ even interior points + f_k(L)), each summed on its own
// exactly as a single integral would be. The abscissae are obtained from 0 by adding h once for
// each point (the rounding of that sum decides on which side of a concentrated load a point falls).
template <int N, class Funcion>
void integra_simpson_varias(double longitud, int intervalos, Funcion&& f, double (&integrales)[N]) {
  const double h = longitud / intervalos;
  double x = 0.0;
  double extremos[N] = {}, impares[N] = {}, pares[N] = {};
  double valores[N];
  for (int i = 0; i <= intervalos; ++i) {
    f(i, x, valores);
    double* suma = i == 0 || i == intervalos ? extremos : i % 2 == 1 ? impares : pares;
    for (int k = 0; k < N; ++k) suma[k] += valores[k];
    x += h;
  }
  for (int k = 0; k < N; ++k) integrales[k] = h / 3.0 * (extremos[k] + 4.0 * impares[k] + 2.0 * pares[k]);
}

// The composite Simpson rule of one function f over [0, longitud].
template <class Funcion>
double integra_simpson(double longitud, int intervalos, Funcion&& f) {
  double integral[1];
  integra_simpson_varias<1>(
      longitud, intervalos, [&](int, double x, double (&v)[1]) { v[0] = f(x); }, integral);
  return integral[0];
}

// Ends the request with a message when the bar cannot be integrated: a length, modulus E or G, or
// a section property at any integration point that is not a positive finite number (a zero would
// be a divisor of the flexibility integrals).
void comprueba_datos_barra(const TBarra& barra);

// The four section properties of a bar at the points of the Simpson rule with IntervalosSimpson
// intervals (x = 0, then h added once a point), worked out once for the element or its load terms.
struct PropiedadesEnPuntos {
  static constexpr int Puntos = IntervalosSimpson + 1;
  double area[Puntos], inercia_y[Puntos], inercia_z[Puntos], torsion[Puntos];
};
void propiedades_en_puntos(const TBarra& barra, PropiedadesEnPuntos& p);
// The same followed by the check of comprueba_datos_barra (which it is).
void propiedades_comprobadas(const TBarra& barra, PropiedadesEnPuntos& p);

// A 12 × 12 matrix and a 12-entry vector of the element, held in place (no allocation).
using Matriz12 = std::array<std::array<double, 12>, 12>;
using Vector12 = std::array<double, 12>;

// The 12 × 12 local stiffness of the bar as if both ends were rigidly joined to their nodes,
// solved from the flexibility system of the bar (row r: end forces of a unit displacement r).
void rigidez_local_sin_uniones(const TBarra& barra, TMatriz& rigidez);
void rigidez_local_sin_uniones(const TBarra& barra, Matriz12& rigidez);
// The same from the bar's properties at the points.
void rigidez_local_sin_uniones(const TBarra& barra, const PropiedadesEnPuntos& p,
                               Matriz12& rigidez);

// Joins local degree of freedom `grado` of a bar to its node through a rotational spring of
// stiffness `k` in series with the bar end, and condenses the bar end's own rotation out of
// `rigidez` (12 × 12) and, when given, of the end-force vector `cargas` (12 × 1). k = 0 releases
// the degree of freedom (its row and column become zero); a large k leaves the matrix as it was.
// The result is symmetric and positive semidefinite whenever `rigidez` is.
void condensa_union(TMatriz& rigidez, TMatriz* cargas, int grado, double k);
void condensa_union(Matriz12& rigidez, Vector12* cargas, int grado, double k);
