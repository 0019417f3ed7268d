// The six-node triangle solution of the warping on one mesh (torsion_solucion.hpp): the edges
// numbered, one node of each separate piece held, the element stiffness and load by the three-point
// rule (exact for the quadratic integrands of straight-sided six-node triangles), and Eigen's
// sparse LDLT, whose factor is measured from its pattern before its values are worked out.
//
// Eigen's templates are slow to compile: the file holds this solution alone.

#include "section/torsion_solucion.hpp"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "section/torsion_seccion.hpp"

namespace solucion_torsion {

namespace {

// Key of the edge between vertices a and b, whichever way it is run.
std::uint64_t clave_arista(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}

// The numbers of the edges of the mesh, [t][k] for the edge of triangle t from its vertex k to
// vertex k + 1; `cuenta` receives the number of edges.
std::vector<std::array<int, 3>> numera_aristas(const Malla& m, int& cuenta) {
  std::unordered_map<std::uint64_t, int> numeros;
  numeros.reserve(m.triangulos.size() * 2);
  std::vector<std::array<int, 3>> aristas(m.triangulos.size());
  cuenta = 0;
  for (std::size_t t = 0; t < m.triangulos.size(); ++t)
    for (int k = 0; k < 3; ++k) {
      const auto [it, nueva] = numeros.try_emplace(
          clave_arista(m.triangulos[t][k], m.triangulos[t][(k + 1) % 3]), cuenta);
      if (nueva) ++cuenta;
      aristas[t][k] = it->second;
    }
  return aristas;
}

// ---------------------------------------------------------------------------------------------
// Solution on one mesh

int raiz(std::vector<int>& padre, int i) {
  while (padre[i] != i) i = padre[i] = padre[padre[i]];
  return i;
}

// The factorization of the stiffness, whose factor's size is known before it is computed.
class Factorizacion : public Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> {
 public:
  // After analyzePattern: the entries of L below its diagonal, and the operations of the
  // factorization, the sum over L's columns of their entries squared.
  void medida(double& entradas, double& operaciones) const {
    const auto* inicio = m_matrix.outerIndexPtr();
    entradas = operaciones = 0.0;
    for (Eigen::Index j = 0; j < m_matrix.outerSize(); ++j) {
      const double c = inicio[j + 1] - inicio[j];
      entradas += c;
      operaciones += c * c;
    }
  }
};

}  // namespace

// J of the mesh (section of size 1) with six-node triangles: nodes 0..2 at the vertices, 3..5 at
// the middle of the edges 0-1, 1-2, 2-0. `operaciones` is what is left of kMaxOperacionesTorsion;
// those of this factorization are taken off it.
Solucion resuelve_malla(const Malla& m, double& J, double& operaciones) {
  int num_aristas = 0;
  const std::vector<std::array<int, 3>> aristas = numera_aristas(m, num_aristas);
  const int nv = static_cast<int>(m.vertices.size());
  const int n = nv + num_aristas;

  // One node of each separate piece is held: its vertex of lowest number.
  std::vector<int> padre(static_cast<std::size_t>(nv));
  std::iota(padre.begin(), padre.end(), 0);
  for (const auto& t : m.triangulos)
    for (int k = 1; k < 3; ++k) {
      const int a = raiz(padre, t[0]), b = raiz(padre, t[k]);
      if (a != b) padre[std::max(a, b)] = std::min(a, b);
    }
  std::vector<int> libre(static_cast<std::size_t>(n));  // unknown of each node, -1 held
  int num_libres = 0;
  for (int i = 0; i < n; ++i) libre[i] = (i < nv && raiz(padre, i) == i) ? -1 : num_libres++;

  // Homogenised centroid: the origin of the integrals.
  double sw = 0.0, sy = 0.0, sz = 0.0;
  for (std::size_t t = 0; t < m.triangulos.size(); ++t) {
    const Punto& a = m.vertices[m.triangulos[t][0]];
    const Punto& b = m.vertices[m.triangulos[t][1]];
    const Punto& c = m.vertices[m.triangulos[t][2]];
    const double wa = m.pesos[t] * ((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2;
    sw += wa;
    sy += wa * (a.y + b.y + c.y) / 3;
    sz += wa * (a.z + b.z + c.z) / 3;
  }
  if (!(sw > 0.0)) return Solucion::SinSolucion;
  const double y0 = sy / sw, z0 = sz / sw;

  // Three-point rule, exact for quadratics: barycentric points (2/3, 1/6, 1/6) and their turns.
  static constexpr double kL[3][3] = {
      {2.0 / 3, 1.0 / 6, 1.0 / 6}, {1.0 / 6, 2.0 / 3, 1.0 / 6}, {1.0 / 6, 1.0 / 6, 2.0 / 3}};
  std::vector<Eigen::Triplet<double>> entradas;
  entradas.reserve(m.triangulos.size() * 21);
  Eigen::VectorXd f = Eigen::VectorXd::Zero(num_libres);
  double ip = 0.0;
  for (std::size_t t = 0; t < m.triangulos.size(); ++t) {
    const std::array<int, 3>& v = m.triangulos[t];
    double y[3], z[3];
    for (int k = 0; k < 3; ++k) {
      y[k] = m.vertices[v[k]].y - y0;
      z[k] = m.vertices[v[k]].z - z0;
    }
    const double doble = (y[1] - y[0]) * (z[2] - z[0]) - (y[2] - y[0]) * (z[1] - z[0]);
    // Gradients of the barycentric coordinates.
    double gy[3], gz[3];
    for (int k = 0; k < 3; ++k) {
      const int j = (k + 1) % 3, l = (k + 2) % 3;
      gy[k] = (z[j] - z[l]) / doble;
      gz[k] = (y[l] - y[j]) / doble;
    }
    const int nodo[6] = {
        v[0], v[1], v[2], nv + aristas[t][0], nv + aristas[t][1], nv + aristas[t][2]};
    const double w = m.pesos[t] * std::fabs(doble) / 2 / 3;  // weight of each point
    double k_e[6][6] = {};
    double f_e[6] = {};
    for (const auto& l : kL) {
      double dy[6], dz[6];
      for (int k = 0; k < 3; ++k) {
        dy[k] = (4 * l[k] - 1) * gy[k];
        dz[k] = (4 * l[k] - 1) * gz[k];
        const int j = (k + 1) % 3;
        dy[3 + k] = 4 * (l[k] * gy[j] + l[j] * gy[k]);
        dz[3 + k] = 4 * (l[k] * gz[j] + l[j] * gz[k]);
      }
      const double yq = l[0] * y[0] + l[1] * y[1] + l[2] * y[2];
      const double zq = l[0] * z[0] + l[1] * z[1] + l[2] * z[2];
      ip += w * (yq * yq + zq * zq);
      for (int a = 0; a < 6; ++a) {
        f_e[a] += w * (zq * dy[a] - yq * dz[a]);
        for (int b = 0; b <= a; ++b) k_e[a][b] += w * (dy[a] * dy[b] + dz[a] * dz[b]);
      }
    }
    for (int a = 0; a < 6; ++a) {
      const int i = libre[nodo[a]];
      if (i < 0) continue;
      f[i] += f_e[a];
      for (int b = 0; b < 6; ++b) {
        const int j = libre[nodo[b]];
        if (j < 0 || j > i) continue;  // the lower triangle only
        entradas.emplace_back(i, j, a >= b ? k_e[a][b] : k_e[b][a]);
      }
    }
  }
  Eigen::SparseMatrix<double> K(num_libres, num_libres);
  K.setFromTriplets(entradas.begin(), entradas.end());
  entradas = {};
  Factorizacion ldlt;
  ldlt.analyzePattern(K);
  if (ldlt.info() != Eigen::Success) return Solucion::SinSolucion;
  double entradas_factor = 0.0, operaciones_factor = 0.0;
  ldlt.medida(entradas_factor, operaciones_factor);
  if (entradas_factor > kMaxEntradasFactorTorsion || operaciones_factor > operaciones)
    return Solucion::DemasiadoGrande;
  operaciones -= operaciones_factor;
  ldlt.factorize(K);
  if (ldlt.info() != Eigen::Success) return Solucion::SinSolucion;
  const Eigen::VectorXd omega = ldlt.solve(f);
  if (ldlt.info() != Eigen::Success) return Solucion::SinSolucion;
  J = ip - omega.dot(f);
  return std::isfinite(J) && J > 0.0 ? Solucion::Resuelta : Solucion::SinSolucion;
}

}  // namespace solucion_torsion
