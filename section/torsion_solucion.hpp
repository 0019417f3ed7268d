#pragma once
// The finite-element solution of the St Venant warping on one triangle mesh, for the torsion
// constant of torsion_seccion.cpp (whose header gives the problem, the method and the bounds).
//
// Units: the mesh is of the section scaled to size 1 (its coordinates are fractions of the
// section's size), so J comes out for that size and the caller scales it by the size^4. Axes y, z
// as the section; triangles counter-clockwise, vertices numbered from 0. Each triangle carries the
// weight of its region (the modulus ratio of the part, the sum where parts overlap).

#include <array>
#include <vector>

namespace solucion_torsion {

struct Punto {
  double y = 0.0, z = 0.0;
};

// A triangle mesh with one weight per triangle.
struct Malla {
  std::vector<Punto> vertices;
  std::vector<std::array<int, 3>> triangulos;
  std::vector<double> pesos;
};

// The outcome of the solution of one mesh.
enum class Solucion {
  Resuelta,
  SinSolucion,      // the solver failed, or J came out no positive number
  DemasiadoGrande,  // refused before the factorization (kMaxEntradasFactorTorsion, the operations)
};

// J of the mesh with six-node triangles (nodes at the vertices and the middles of the edges), each
// separate piece with a node held at 0: J = Ip - w'K w about the homogenised centroid.
// `operaciones` is what is left of the bound on the factorizations' operations (the sum over the
// factor's columns of their entries squared); those of this factorization are taken off it. A
// factor of more than kMaxEntradasFactorTorsion entries, or past `operaciones`, is not computed
// (DemasiadoGrande).
Solucion resuelve_malla(const Malla& m, double& J, double& operaciones);

}  // namespace solucion_torsion
