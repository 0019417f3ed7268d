// St Venant torsion constant of a section by finite elements.
//
// 1. The outlines of the counted parts (torsion_seccion.hpp) are moved to the centre of their
//    bounding box and scaled by its larger side, so that the mesh works on a section of size 1
//    whatever the units and the place of the origin, and rounded to a grid (kRejilla of that
//    size), so that parts drawn to touch share their corners even through rounding.
// 2. The edges of all the outlines are split where they cross (a first constrained Delaunay
//    triangulation, CGAL's), and the pieces become the constraints of the triangulation that is
//    meshed, which thus never cross. Its faces, grouped into regions across the unconstrained
//    edges, each lie wholly inside or outside each outline: the weight of a region is the sum of
//    the weights of the outlines that wind round one of its points, each by its winding number.
//    Regions of weight zero or less are void and are neither meshed nor solved.
// 3. The solid regions are meshed by CGAL's Delaunay refinement (angles of at least about 20
//    degrees, edges no longer than a size), first with a size from the section's area over its
//    perimeter, then refined further with the size halved, level by level. Slivers that the
//    rounding of points along a slanted constraint leaves at its side are not taken.
// 4. On each level the warping function is solved with six-node triangles (Eigen's sparse
//    LDLT; one node of each separate piece held at 0, which fixes the piece's free constant) and
//    J = Ip - w'K w = Ip - w'f follows from the solution; all integrals are exact for the
//    quadratic integrands of straight-sided quadratic triangles (three-point rule).
//
// This is the one file of the suite that includes CGAL and Eigen: their templates take some 30 s
// to compile, so it is built apart from the library's unity batches (section/CMakeLists.txt).

#include "section/torsion_seccion.hpp"

// CGAL's own checks stay on in every build (NDEBUG would take them out): on outlines degenerate
// enough to break the mesher's geometry, a check fails and throws, which ends the request with a
// message, where unchecked the mesher could run off its data.
#define CGAL_DEBUG
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/texto.hpp"

namespace {

// Snapping grid, as a fraction of the section's size: far below any drawn dimension (a nanometre
// in a metre), far above the rounding of the points' arithmetic.
constexpr double kRejilla = 1e-9;
// Quality of the mesh: CGAL's bound on the squared sine of the smallest angle (0.125: about
// 20.7 degrees, the largest for which Delaunay refinement is sure to end).
constexpr double kCalidadMalla = 0.125;
// Starting size: the section's area over its perimeter (half the thickness of a thin wall, a
// quarter of a square's side), but no more than this fraction of its size.
constexpr double kTamanoMaximo = 0.1;
// A triangle whose area is below this fraction of its longest side squared (an angle of some
// 1e-10 rad) is a sliver, not a piece of the section.
constexpr double kAstilla = 1e-10;
// Area of an equilateral triangle of side 1.
constexpr double kAreaEquilatero = 0.4330127018922193;

struct Punto {
  double y = 0.0, z = 0.0;
};

// One counted outline: its points (closed from the last back to the first) and its weight.
struct Contorno {
  double peso = 0.0;
  std::vector<Punto> puntos;
};

[[noreturn]] void falla(const std::string& nombre, const std::string& motivo) {
  throw ErrorCalculo("No se ha podido calcular la constante de torsión de la sección " + nombre +
                     ": " + motivo);
}

// The outlines that count (see the header), with the weight of their part.
std::vector<Contorno> contornos_seccion(const seccion& sec, const ecuaciones& leyes) {
  std::vector<Contorno> contornos;
  double e1 = 0.0;
  bool con_referencia = false;
  for (int n = 1; n <= sec.num_partes; ++n) {
    const parte& p = sec.partes[n];
    if (p.inactiva || p.tipo == u'P' || p.tipo == u'p' || p.tipo == u'f') continue;
    if (p.num_puntos < 3) continue;
    if (!con_referencia) {
      e1 = leyes[sec.partes[1].ley].modulo;
      if (e1 == 0.0) throw ErrorCalculo("División por cero");
      con_referencia = true;
    }
    Contorno c;
    c.peso = leyes[p.ley].modulo / e1;
    if (!std::isfinite(c.peso))
      falla(sec.nombre, "el módulo de la parte " + entero_a_texto(n) + " no es un número válido");
    if (c.peso == 0.0) continue;
    c.puntos.reserve(static_cast<std::size_t>(p.num_puntos));
    for (int i = 1; i <= p.num_puntos; ++i) {
      if (!std::isfinite(p.y[i]) || !std::isfinite(p.z[i]))
        falla(sec.nombre, "el punto " + entero_a_texto(i) + " de la parte " + entero_a_texto(n) +
                              " no tiene coordenadas válidas");
      c.puntos.push_back({p.y[i], p.z[i]});
    }
    contornos.push_back(std::move(c));
  }
  return contornos;
}

// A section whose mesh would pass the bound.
[[noreturn]] void malla_demasiado_fina(const std::string& nombre) {
  falla(nombre, "la malla necesitaría más de " + entero_a_texto(kMaxTriangulosTorsion) +
                    " elementos (detalles muy pequeños frente al tamaño de la sección)");
}

// A section whose outlines the mesher cannot take: pieces of outline crossing or touching in
// clusters finer than the rounding of their points.
[[noreturn]] void contornos_enredados(const std::string& nombre) {
  falla(nombre,
        "sus contornos se cruzan o se acercan tanto entre sí que no se pueden dividir en "
        "triángulos");
}

// ---------------------------------------------------------------------------------------------
// Geometry of the outlines

// Twice the area of a closed outline, positive when it runs counter-clockwise in (y, z).
double doble_area(const std::vector<Punto>& p) {
  double s = 0.0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    const Punto& a = p[i];
    const Punto& b = p[(i + 1) % n];
    s += a.y * b.z - b.y * a.z;
  }
  return s;
}

// Winding number of a closed outline about q (counter-clockwise turns count +1).
int vueltas(const std::vector<Punto>& p, const Punto& q) {
  int w = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    const Punto& a = p[i];
    const Punto& b = p[(i + 1) % n];
    const double lado = (b.y - a.y) * (q.z - a.z) - (q.y - a.y) * (b.z - a.z);
    if (a.z <= q.z) {
      if (b.z > q.z && lado > 0) ++w;
    } else if (b.z <= q.z && lado < 0) {
      --w;
    }
  }
  return w;
}

// The outlines moved and scaled to a section of size 1 about the centre of their bounding box,
// snapped to the grid, without repeated consecutive points; outlines of fewer than three distinct
// points are dropped. `escala` is the size.
std::vector<Contorno> normaliza(const std::vector<Contorno>& contornos, double& escala) {
  double ymin = 1e300, ymax = -1e300, zmin = 1e300, zmax = -1e300;
  for (const Contorno& c : contornos)
    for (const Punto& p : c.puntos) {
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
      zmin = std::min(zmin, p.z);
      zmax = std::max(zmax, p.z);
    }
  escala = std::max(ymax - ymin, zmax - zmin);
  std::vector<Contorno> resultado;
  if (!(escala > 0.0) || !std::isfinite(escala)) return resultado;
  const double yc = (ymin + ymax) / 2, zc = (zmin + zmax) / 2;
  const auto ajusta = [&](double x, double c) {
    return std::nearbyint((x - c) / escala / kRejilla) * kRejilla;
  };
  for (const Contorno& c : contornos) {
    Contorno n;
    n.peso = c.peso;
    for (const Punto& p : c.puntos) {
      const Punto q{ajusta(p.y, yc), ajusta(p.z, zc)};
      if (!n.puntos.empty() && q.y == n.puntos.back().y && q.z == n.puntos.back().z) continue;
      n.puntos.push_back(q);
    }
    while (n.puntos.size() > 1 && n.puntos.back().y == n.puntos.front().y &&
           n.puntos.back().z == n.puntos.front().z)
      n.puntos.pop_back();
    if (n.puntos.size() >= 3) resultado.push_back(std::move(n));
  }
  return resultado;
}

// ---------------------------------------------------------------------------------------------
// Mesh

// A triangle mesh with one weight per triangle; triangles counter-clockwise.
struct Malla {
  std::vector<Punto> vertices;
  std::vector<std::array<int, 3>> triangulos;
  std::vector<double> pesos;
};

using Nucleo = CGAL::Exact_predicates_inexact_constructions_kernel;
using BaseVertice =
    CGAL::Triangulation_vertex_base_with_info_2<int, Nucleo,
                                                CGAL::Delaunay_mesh_vertex_base_2<Nucleo>>;
using BaseCara = CGAL::Delaunay_mesh_face_base_2<
    Nucleo, CGAL::Constrained_triangulation_face_base_2<
                Nucleo, CGAL::Triangulation_face_base_with_info_2<int, Nucleo>>>;
using Estructura = CGAL::Triangulation_data_structure_2<BaseVertice, BaseCara>;
// The mesh's triangulation takes constraints that never cross (the mesher's own case).
using Triangulacion = CGAL::Constrained_Delaunay_triangulation_2<Nucleo, Estructura>;
// The outlines as given, crossing one another where parts overlap or an outline crosses itself:
// a plain triangulation that splits its constraints where they cross.
using TriangulacionCruces =
    CGAL::Constrained_Delaunay_triangulation_2<Nucleo, CGAL::Default, CGAL::Exact_predicates_tag>;
using Criterios = CGAL::Delaunay_mesh_size_criteria_2<Triangulacion>;
using Mallador = CGAL::Delaunay_mesher_2<Triangulacion, Criterios>;
using Cara = Triangulacion::Face_handle;

// Weight of the section at q: the outlines' weights by their winding numbers, `signo` giving
// the section's own direction.
double peso_en(const std::vector<Contorno>& contornos, double signo, const Punto& q) {
  double w = 0.0;
  for (const Contorno& c : contornos) {
    const int v = vueltas(c.puntos, q);
    if (v != 0) w += signo * c.peso * v;
  }
  return w;
}

// Groups the finite faces into regions across the unconstrained edges (info = region number) and
// gives each region's weight, taken at the centre of one of its faces.
std::vector<double> regiones(Triangulacion& t, const std::vector<Contorno>& contornos,
                             double signo) {
  for (const Cara f : t.all_face_handles()) f->info() = -1;
  std::vector<double> pesos;
  std::vector<Cara> pila;
  for (const Cara f : t.finite_face_handles()) {
    if (f->info() >= 0) continue;
    const int r = static_cast<int>(pesos.size());
    const auto c = CGAL::centroid(t.triangle(f));
    pesos.push_back(peso_en(contornos, signo, {c.x(), c.y()}));
    f->info() = r;
    pila.push_back(f);
    while (!pila.empty()) {
      const Cara g = pila.back();
      pila.pop_back();
      for (int i = 0; i < 3; ++i) {
        const Cara h = g->neighbor(i);
        if (g->is_constrained(i) || t.is_infinite(h) || h->info() >= 0) continue;
        h->info() = r;
        pila.push_back(h);
      }
    }
  }
  return pesos;
}

// Whether a triangle is a sliver: flatter than kAstilla (its area over its longest side squared).
bool astilla(const Nucleo::Triangle_2& t) {
  double lado = 0.0;
  for (int i = 0; i < 3; ++i) lado = std::max(lado, CGAL::squared_distance(t[i], t[i + 1]));
  return std::fabs(t.area()) <= kAstilla * lado;
}

// The constrained triangulation of the outlines, refined level by level.
class Mallado {
 public:
  Mallado(const std::vector<Contorno>& contornos, double signo, double peso_nulo)
      : contornos_(contornos), signo_(signo), peso_nulo_(peso_nulo) {
    // The crossings are found first, apart: the mesher then works on pieces of outline that
    // meet only at their ends. (Refining a triangulation whose constraints cross, at points
    // rounded to doubles, can leave the mesher a zone it cannot mend.)
    TriangulacionCruces cruces;
    for (const Contorno& c : contornos)
      for (std::size_t i = 0, n = c.puntos.size(); i < n; ++i) {
        const Punto& a = c.puntos[i];
        const Punto& b = c.puntos[(i + 1) % n];
        cruces.insert_constraint(Nucleo::Point_2(a.y, a.z), Nucleo::Point_2(b.y, b.z));
      }
    for (const auto& arista : cruces.constrained_edges()) {
      const auto& cara = arista.first;
      const int i = arista.second;
      t_.insert_constraint(cara->vertex(cara->cw(i))->point(), cara->vertex(cara->ccw(i))->point());
    }
    if (t_.dimension() < 2) return;
    // The solid faces are the mesher's domain; their area and the length of their boundary
    // (edges between a solid face and a void or outer one) size the first mesh.
    pesos_ = regiones(t_, contornos_, signo_);
    for (const Cara f : t_.all_face_handles()) f->set_in_domain(false);
    for (const Cara f : t_.finite_face_handles()) {
      if (!solida(f)) continue;
      f->set_in_domain(true);
      area_ += t_.triangle(f).area();
      for (int i = 0; i < 3; ++i)
        if (!solida(f->neighbor(i))) perimetro_ += std::sqrt(t_.segment(f, i).squared_length());
    }
  }
  Mallado(const Mallado&) = delete;
  Mallado& operator=(const Mallado&) = delete;

  double area() const { return area_; }
  double perimetro() const { return perimetro_; }

  // Refines until every solid triangle has its edges no longer than `tamano` and its angles
  // within the quality bound; false as soon as the mesh passes `max_vertices`.
  bool refina(double tamano, std::size_t max_vertices) {
    const Criterios criterios(kCalidadMalla, tamano);
    if (!mallador_) {
      mallador_ = std::make_unique<Mallador>(t_, criterios);
      mallador_->init(true);  // the domain is the faces marked above
    } else {
      mallador_->set_criteria(criterios);
    }
    while (!mallador_->is_refinement_done()) {
      mallador_->step_by_step_refine_mesh();
      if (t_.number_of_vertices() > max_vertices) return false;
    }
    return true;
  }

  // The solid triangles with their weights: those the mesher has kept in its domain, less the
  // slivers that the rounding of points along a constraint can leave at its side.
  Malla malla() {
    pesos_ = regiones(t_, contornos_, signo_);
    Malla m;
    int n = 0;
    for (const auto v : t_.finite_vertex_handles()) v->info() = -1;
    for (const Cara f : t_.finite_face_handles()) {
      if (!f->is_in_domain() || !solida(f) || astilla(t_.triangle(f))) continue;
      std::array<int, 3> tri{};
      for (int i = 0; i < 3; ++i) {
        const auto v = f->vertex(i);
        if (v->info() < 0) {
          v->info() = n++;
          m.vertices.push_back({v->point().x(), v->point().y()});
        }
        tri[i] = v->info();
      }
      m.triangulos.push_back(tri);
      m.pesos.push_back(pesos_[f->info()]);
    }
    return m;
  }

 private:
  bool solida(Cara f) const { return !t_.is_infinite(f) && pesos_[f->info()] > peso_nulo_; }

  const std::vector<Contorno>& contornos_;
  double signo_, peso_nulo_;
  Triangulacion t_;
  std::vector<double> pesos_;  // of each region
  double area_ = 0.0, perimetro_ = 0.0;
  std::unique_ptr<Mallador> mallador_;
};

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

// J of the mesh (section of size 1) with six-node triangles: nodes 0..2 at the vertices, 3..5 at
// the middle of the edges 0-1, 1-2, 2-0. False when the solver fails.
bool resuelve_malla(const Malla& m, double& J) {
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
  if (!(sw > 0.0)) return false;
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
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> ldlt(K);
  if (ldlt.info() != Eigen::Success) return false;
  const Eigen::VectorXd omega = ldlt.solve(f);
  if (ldlt.info() != Eigen::Success) return false;
  J = ip - omega.dot(f);
  return std::isfinite(J) && J > 0.0;
}

// J (m4) of the outlines, solved level by level until it settles.
double resuelve_torsion(const std::vector<Contorno>& originales, const std::string& nombre) {
  double escala = 0.0;
  const std::vector<Contorno> contornos = normaliza(originales, escala);
  // The section's direction: that of its total homogenised area (an outline run clockwise in
  // (y, z) has a positive area in the section's sums).
  double area = 0.0, peso_max = 0.0;
  for (const Contorno& c : contornos) {
    area -= c.peso * doble_area(c.puntos) / 2;
    peso_max = std::max(peso_max, std::fabs(c.peso));
  }
  if (contornos.empty() || area == 0.0) return 0.0;
  const double signo = area > 0 ? -1.0 : 1.0;  // winding numbers count counter-clockwise turns

  const std::size_t max_vertices = kMaxTriangulosTorsion / 2;
  try {
    Mallado mallado(contornos, signo, kPesoNuloTorsion * peso_max);
    if (!(mallado.area() > 0.0)) return 0.0;
    double tamano = std::min(kTamanoMaximo, mallado.area() / mallado.perimetro());
    // The first mesh and its first halving need at least this many triangles (equilateral ones
    // of the full size): a section that cannot fit is refused before it is meshed.
    if (4 * mallado.area() / (kAreaEquilatero * tamano * tamano) > kMaxTriangulosTorsion)
      malla_demasiado_fina(nombre);
    if (!mallado.refina(tamano, max_vertices)) malla_demasiado_fina(nombre);
    const Malla primera = mallado.malla();
    std::size_t triangulos = primera.triangulos.size();
    double anterior = 0.0;
    if (!resuelve_malla(primera, anterior))
      falla(nombre, "el sistema de ecuaciones no tiene solución");
    // Each level halves the size. Where the input's own points already make the triangles
    // smaller, a halving may leave the mesh almost as it was: it is halved again before the values
    // are compared, so that the change measured is that of a finer mesh.
    for (int nivel = 1; nivel <= 40; ++nivel) {
      tamano /= 2;
      if (!mallado.refina(tamano, max_vertices)) malla_demasiado_fina(nombre);
      const Malla fina = mallado.malla();
      if (2 * fina.triangulos.size() < 3 * triangulos) continue;
      double actual = 0.0;
      if (!resuelve_malla(fina, actual))
        falla(nombre, "el sistema de ecuaciones no tiene solución");
      if (std::fabs(actual - anterior) < kToleranciaTorsion * actual)
        return actual * std::pow(escala, 4);
      anterior = actual;
      triangulos = fina.triangulos.size();
    }
  } catch (const CGAL::Failure_exception&) {  // a failed check of CGAL's own (CGAL_DEBUG above)
    contornos_enredados(nombre);
  } catch (const Triangulacion::Intersection_of_constraints_exception&) {
    contornos_enredados(nombre);
  }
  malla_demasiado_fina(nombre);
}

// ---------------------------------------------------------------------------------------------
// Kept values

struct Guardados {
  std::mutex cierre;
  std::map<std::vector<double>, double> valores;
  long soluciones = 0;
};

Guardados& guardados() {
  static Guardados g;
  return g;
}

// Everything the value depends on: each outline's weight, point count and points.
std::vector<double> clave(const std::vector<Contorno>& contornos) {
  std::vector<double> k;
  for (const Contorno& c : contornos) {
    k.push_back(c.peso);
    k.push_back(static_cast<double>(c.puntos.size()));
    for (const Punto& p : c.puntos) {
      k.push_back(p.y);
      k.push_back(p.z);
    }
  }
  return k;
}

}  // namespace

double constante_torsion_seccion(const seccion& sec, const ecuaciones& leyes) {
  const std::vector<Contorno> contornos = contornos_seccion(sec, leyes);
  if (contornos.empty()) return 0.0;
  std::vector<double> k = clave(contornos);
  Guardados& g = guardados();
  {
    const std::lock_guard<std::mutex> cierre(g.cierre);
    if (const auto it = g.valores.find(k); it != g.valores.end()) return it->second;
  }
  const double J = resuelve_torsion(contornos, sec.nombre);
  const std::lock_guard<std::mutex> cierre(g.cierre);
  ++g.soluciones;
  g.valores.emplace(std::move(k), J);
  return J;
}

long numero_soluciones_torsion() {
  Guardados& g = guardados();
  const std::lock_guard<std::mutex> cierre(g.cierre);
  return g.soluciones;
}

void reinicia_torsion_seccion() {
  Guardados& g = guardados();
  const std::lock_guard<std::mutex> cierre(g.cierre);
  g.valores.clear();
  g.soluciones = 0;
}
