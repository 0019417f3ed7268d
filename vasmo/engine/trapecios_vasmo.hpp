#pragma once
// Properties of the horizontal trapezoids that make up a concrete part, and the 3x3 matrix
// products and sums of the element transformations.
//
// A trapezoid has its top width b_sup, its bottom width b_inf and its height h; `dist` is the
// distance from the reference axis down to its top side. Depths grow downwards.

#include "common/tabla.hpp"

// Row-major 3x3 matrix, entries [1..3][1..3].
using Matriz3x3 = TablaFija<TablaFija<double, 1, 3>, 1, 3>;

// (b1 + b2)/2·h.
double calcula_area_trapecio(double b1, double b2, double h);
// Depth of the centroid below the reference axis; dist when h = 0. Both widths 0 with h != 0
// has no centroid: ErrorCalculo.
double calcula_centroide_trapecio(double b_sup, double b_inf, double h, double dist);
// First moment about the reference axis: area × centroid depth.
double calcula_momento_estatico_trapecio(double b_sup, double b_inf, double h, double dist);
// Second moment about the reference axis; 0 when h <= 0.
double calcula_inercia_trapecio(double b_sup, double b_inf, double h, double dist);

// C = A·B. A and B are taken by value, so C may be either of them.
void multiplica_matrices_3x3(Matriz3x3 a, Matriz3x3 b, Matriz3x3& c);
// C = A + B, every entry of magnitude below 1e-6 set to 0. C may be A or B.
void suma_matrices_3x3(Matriz3x3 a, Matriz3x3 b, Matriz3x3& c);
