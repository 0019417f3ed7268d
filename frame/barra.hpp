#pragma once
// Free routines of the bar element shared by the stiffness (barra.cpp) and the load terms
// (cargas_barra.cpp): the Simpson rule of the flexibility integrals, the check of the bar's data,
// the stiffness of the bar rigidly joined at both ends and the condensation of an elastic end
// connection.

#include "common/matriz.hpp"
#include "frame/estructura.hpp"

// Connection stiffness from which a bar end is rigidly joined to its node; below it the rotation
// about local y is joined through a spring of that stiffness (a hinge for 0 or a small value).
inline constexpr double RigidezUnionRigida = 1e50;

// Intervals of every flexibility integral along a bar.
inline constexpr int IntervalosSimpson = 100;

// Composite Simpson rule of f over [0, longitud] with `intervalos` intervals:
// h/3 · (f(0) + 4·Σ odd points + 2·Σ even interior points + f(L)). The abscissae are obtained from
// 0 by adding h once for each point (the rounding of that sum decides on which side of a
// concentrated load a point falls).
template <class Funcion>
double integra_simpson(double longitud, int intervalos, Funcion&& f) {
  const double h = longitud / intervalos;
  double x = 0.0;
  double extremos = 0.0, impares = 0.0, pares = 0.0;
  for (int i = 0; i <= intervalos; ++i) {
    const double valor = f(x);
    if (i == 0 || i == intervalos)
      extremos += valor;
    else if (i % 2 == 1)
      impares += valor;
    else
      pares += valor;
    x += h;
  }
  return h / 3.0 * (extremos + 4.0 * impares + 2.0 * pares);
}

// Ends the request with a message when the bar cannot be integrated: a length, modulus E or G, or
// a section property at any integration point that is not a positive finite number (a zero would
// be a divisor of the flexibility integrals).
void comprueba_datos_barra(const TBarra& barra);

// The 12 × 12 local stiffness of the bar as if both ends were rigidly joined to their nodes,
// solved from the flexibility system of the bar (row r: end forces of a unit displacement r).
void rigidez_local_sin_uniones(const TBarra& barra, TMatriz& rigidez);

// Joins local degree of freedom `grado` of a bar to its node through a rotational spring of
// stiffness `k` in series with the bar end, and condenses the bar end's own rotation out of
// `rigidez` (12 × 12) and, when given, of the end-force vector `cargas` (12 × 1). k = 0 releases
// the degree of freedom (its row and column become zero); a large k leaves the matrix as it was.
// The result is symmetric and positive semidefinite whenever `rigidez` is.
void condensa_union(TMatriz& rigidez, TMatriz* cargas, int grado, double k);
