// St Venant torsion constant of a section by finite elements.
//
// 1. The outlines of the counted parts (torsion_seccion.hpp) that enclose something (not all their
//    points on one line) are moved to the centre of their bounding box and scaled by its larger
//    side, so that the mesh works on a section of size 1 whatever the units and the place of the
//    origin, and rounded to a grid (kRejilla of that size), so that parts drawn to touch share
//    their corners even through rounding. A size out of range, or an outline that the grid would
//    change, is refused here.
// 2. The crossings of the outlines' edges are counted (and refused past kMaxCrucesTorsion); then
//    the edges are split where they cross (a first constrained Delaunay triangulation, CGAL's),
//    and the pieces become the constraints of the triangulation that is meshed, which thus never
//    cross. Its faces, grouped into regions across the unconstrained edges, each lie wholly
//    inside or outside each outline: the weight of a region is the sum of the weights of the
//    outlines that wind round one of its points, each by its winding number. Regions of weight
//    zero or less are void and are neither meshed nor solved.
// 3. The solid regions are meshed by CGAL's Delaunay refinement (angles of at least about 20
//    degrees, edges no longer than a size), first with a size from the section's area over its
//    perimeter, then refined further with the size halved, level by level. Slivers that the
//    rounding of points along a slanted constraint leaves at its side are not taken. Before each
//    level its triangles are estimated from the level before, and the refinement stops as soon
//    as the mesh passes the bound; between levels the user may stop the run.
// 4. On each level the warping function is solved with six-node triangles (torsion_solucion.cpp,
//    Eigen's sparse LDLT; one node of each separate piece held at 0, which fixes the piece's free
//    constant) and J = Ip - w'K w = Ip - w'f follows from the solution; all integrals are exact
//    for the quadratic integrands of straight-sided quadratic triangles (three-point rule). The
//    factor's size and operations are known from its pattern before its values are worked out: a
//    factorization past the bounds is not made.
//
// This is the one file of the suite that includes CGAL: its templates take some 30 s to compile,
// so it is built apart from the library's unity batches (section/CMakeLists.txt).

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

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/contornos_seccion.hpp"
#include "section/torsion_solucion.hpp"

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
// Largest change of an outline's area that the snapping grid may make, as a fraction of that area.
// The grid moves a point by half a nanometre in a metre: an outline that it changes by a thousandth
// is some microns thick in a metre, far thinner than any mesh of the bounds could follow.
constexpr double kCambioRejilla = 1e-3;
// Edges of the outlines up to which they go into the mesh one by one (some 0.1 s), as they always
// have; more go in in one go.
constexpr std::size_t kAristasUnaAUna = 2000;
// Pairs of edges that the count of crossings may look at (some 0.3 s at the most, when they all
// need the exact test).
constexpr long kMaxParesCruces = 10000000;

using Nucleo = CGAL::Exact_predicates_inexact_constructions_kernel;
using solucion_torsion::Malla;
using solucion_torsion::Punto;
using solucion_torsion::Solucion;

// One counted outline: its points (closed from the last back to the first), its weight and the
// number of its part.
struct Contorno {
  double peso = 0.0;
  std::vector<Punto> puntos;
  int parte = 0;
};

// How the messages name the section: by its file, in the host's form, when it was read from one
// that is there, with its name line when that is not empty (designa_seccion). Worked out only for
// a message.
struct Designacion {
  const std::string& nombre;
  const std::string& archivo;

  std::string texto() const { return designa_seccion(nombre, archivo); }
};

[[noreturn]] void falla(const Designacion& seccion, const std::string& motivo) {
  throw ErrorCalculo("No se ha podido calcular la constante de torsión de la sección" +
                     seccion.texto() + ": " + motivo);
}

// The outlines that count (see the header), with the weight of their part.
std::vector<Contorno> contornos_seccion(const seccion& sec, const ecuaciones& leyes,
                                        const std::string& carpeta_materiales,
                                        const Designacion& designacion) {
  std::vector<Contorno> contornos;
  double e1 = 0.0;
  bool con_referencia = false;
  SentidosPartes sentido;
  sentidos_partes(sec, true, sentido);
  for (int n = 1; n <= sec.num_partes; ++n) {
    const parte& p = sec.partes[n];
    if (p.inactiva || p.tipo == u'P' || p.tipo == u'p' || p.tipo == u'f') continue;
    if (p.num_puntos < 3) continue;
    if (!con_referencia) {
      const std::string motivo = motivo_modulo_referencia(sec, leyes, carpeta_materiales);
      if (!motivo.empty()) falla(designacion, motivo);
      e1 = leyes[sec.partes[1].ley].modulo;
      con_referencia = true;
    }
    Contorno c;
    c.parte = n;
    // A hole takes its weight away from the outline that holds it, whichever way its points run.
    c.peso = leyes[p.ley].modulo / e1 * sentido[n];
    if (!std::isfinite(c.peso))
      falla(designacion, "el módulo de la parte " + entero_a_texto(n) + " no es un número válido");
    if (c.peso == 0.0) continue;
    c.puntos.reserve(static_cast<std::size_t>(p.num_puntos));
    for (int i = 1; i <= p.num_puntos; ++i) {
      if (!std::isfinite(p.y[i]) || !std::isfinite(p.z[i]))
        falla(designacion, "el punto " + entero_a_texto(i) + " de la parte " + entero_a_texto(n) +
                               " no tiene coordenadas válidas");
      c.puntos.push_back({p.y[i], p.z[i]});
    }
    contornos.push_back(std::move(c));
  }
  return contornos;
}

// Why a section needs more of the mesh or of its solution than the bounds allow: features small
// beside its size (thin parts, narrow gaps), or sides so short that the outlines' own points make
// most of the mesh.
enum class Causa { Detalles, LadosCortos };

// A section that needs more of the mesh or of its solution than the bounds allow (`que`, the bound
// it passes), and why.
[[noreturn]] void malla_excesiva(const Designacion& seccion, const std::string& que,
                                 Causa causa = Causa::Detalles) {
  falla(seccion, que + (causa == Causa::LadosCortos
                            ? " (lados muy cortos frente al tamaño de la sección)"
                            : " (detalles muy pequeños frente al tamaño de la sección)"));
}
[[noreturn]] void malla_demasiado_fina(const Designacion& seccion, Causa causa = Causa::Detalles) {
  malla_excesiva(seccion,
                 "la malla necesitaría más de " + entero_a_texto(kMaxTriangulosTorsion) +
                     " elementos",
                 causa);
}

// A section whose outlines the mesher cannot take: pieces of outline crossing or touching in
// clusters finer than the rounding of their points.
[[noreturn]] void contornos_enredados(const Designacion& seccion) {
  falla(seccion,
        "sus contornos se cruzan o se acercan tanto entre sí que no se pueden dividir en "
        "triángulos");
}

// A section with nothing to twist: no outline that encloses area, or only void.
[[noreturn]] void sin_area(const Designacion& seccion) {
  falla(seccion,
        "no tiene ningún contorno que encierre área (las barras y las partes inactivas no "
        "cuentan)");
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

// Whether every point of an outline lies on one line (exactly): such an outline encloses nothing.
bool en_linea(const std::vector<Punto>& p) {
  std::size_t j = 1;
  while (j < p.size() && p[j].y == p[0].y && p[j].z == p[0].z) ++j;
  if (j >= p.size()) return true;
  const Nucleo::Point_2 a(p[0].y, p[0].z), b(p[j].y, p[j].z);
  for (std::size_t i = j + 1; i < p.size(); ++i)
    if (CGAL::orientation(a, b, Nucleo::Point_2(p[i].y, p[i].z)) != CGAL::COLLINEAR) return false;
  return true;
}

// The outlines moved and scaled to a section of size 1 about the centre of their bounding box,
// snapped to the grid, without repeated consecutive points. Outlines whose points all lie on one
// line enclose nothing: they are dropped first, so that they set neither the size nor anything
// else. Outlines left with fewer than three distinct points are dropped. `escala` is the size (m).
//
// Refused with a message: a size outside kTamanoMinimoTorsion .. kTamanoMaximoTorsion, and an
// outline that the grid would change by more than kCambioRejilla of its area (one smaller than
// some thousandths of the section's size in its thickness, which no mesh of the bounds could
// resolve either).
std::vector<Contorno> normaliza(const std::vector<Contorno>& todos, double& escala,
                                const Designacion& designacion) {
  std::vector<const Contorno*> contornos;
  for (const Contorno& c : todos)
    if (!en_linea(c.puntos)) contornos.push_back(&c);
  escala = 0.0;
  std::vector<Contorno> resultado;
  if (contornos.empty()) return resultado;
  double ymin = 1e300, ymax = -1e300, zmin = 1e300, zmax = -1e300;
  for (const Contorno* c : contornos)
    for (const Punto& p : c->puntos) {
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
      zmin = std::min(zmin, p.z);
      zmax = std::max(zmax, p.z);
    }
  escala = std::max(ymax - ymin, zmax - zmin);
  if (!(escala >= kTamanoMinimoTorsion && escala <= kTamanoMaximoTorsion))
    falla(designacion,
          "su tamaño" + (std::isfinite(escala) ? ", " + formatea_general(escala, 6) + " m," : "") +
              " está fuera del intervalo de " + formatea_general(kTamanoMinimoTorsion) + " a " +
              formatea_general(kTamanoMaximoTorsion) + " m que admite el cálculo");
  const double yc = (ymin + ymax) / 2, zc = (zmin + zmax) / 2;
  const auto ajusta = [&](double x, double c) {
    return std::nearbyint((x - c) / escala / kRejilla) * kRejilla;
  };
  for (const Contorno* c : contornos) {
    Contorno n;
    n.peso = c->peso;
    n.parte = c->parte;
    for (const Punto& p : c->puntos) {
      const Punto q{ajusta(p.y, yc), ajusta(p.z, zc)};
      if (!n.puntos.empty() && q.y == n.puntos.back().y && q.z == n.puntos.back().z) continue;
      n.puntos.push_back(q);
    }
    while (n.puntos.size() > 1 && n.puntos.back().y == n.puntos.front().y &&
           n.puntos.back().z == n.puntos.front().z)
      n.puntos.pop_back();
    if (n.puntos.size() < 3) n.puntos.clear();
    // The change of area that the grid makes, beside the outline's own area: the sum of the
    // triangles from its first point to each side, taken without sign, which is its area when it
    // is convex and also counts the lobes of an outline that crosses itself (all on the section
    // of size 1, about the centre, as the snapped outline).
    std::vector<Punto> original;
    original.reserve(c->puntos.size());
    for (const Punto& p : c->puntos) original.push_back({(p.y - yc) / escala, (p.z - zc) / escala});
    double propia = 0.0;
    for (std::size_t i = 1; i + 1 < original.size(); ++i)
      propia += std::fabs((original[i].y - original[0].y) * (original[i + 1].z - original[0].z) -
                          (original[i + 1].y - original[0].y) * (original[i].z - original[0].z));
    if (std::fabs(doble_area(n.puntos) - doble_area(original)) > kCambioRejilla * propia)
      falla(designacion, "la parte " + entero_a_texto(n.parte) +
                             " es demasiado delgada o pequeña frente al tamaño de la sección (" +
                             formatea_general(escala, 6) + " m)");
    if (!n.puntos.empty()) resultado.push_back(std::move(n));
  }
  return resultado;
}

// ---------------------------------------------------------------------------------------------
// Mesh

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

// Crossings of the outlines' edges, counted up to `tope` (a count above `tope` stops there): the
// pairs of edges that meet, but for those that only share an end (the sides of an outline that
// follow one another, the corners of parts drawn to touch). The edges are swept in the order of
// their least coordinate along the axis that they cover less, each against those whose range along
// it overlaps its own, with a test of the other axis before the exact one. A section has at most
// 50 parts of 500 points, so at most 25000 edges and some 3e8 pairs; an ordinary one makes far
// fewer pairs, each edge meeting those of its neighbourhood (concentric circles of 500 sides, 50
// of them, some 3e6). The pairs looked at are bounded by kMaxParesCruces: past it (thousands of
// long edges side by side, all overlapping one another, which no mesh of the bounds could follow
// either) the result is -1.
long cuenta_cruces(const std::vector<Contorno>& contornos, long tope) {
  struct Arista {
    double a0, a1, b0, b1;  // range along the sweep's axis and along the other
    Nucleo::Point_2 p, q;
  };
  double largo_y = 0.0, largo_z = 0.0;
  for (const Contorno& c : contornos)
    for (std::size_t i = 0, n = c.puntos.size(); i < n; ++i) {
      largo_y += std::fabs(c.puntos[(i + 1) % n].y - c.puntos[i].y);
      largo_z += std::fabs(c.puntos[(i + 1) % n].z - c.puntos[i].z);
    }
  const bool por_y = largo_y <= largo_z;
  std::vector<Arista> aristas;
  for (const Contorno& c : contornos)
    for (std::size_t i = 0, n = c.puntos.size(); i < n; ++i) {
      const Punto& p = c.puntos[i];
      const Punto& q = c.puntos[(i + 1) % n];
      const double pa = por_y ? p.y : p.z, qa = por_y ? q.y : q.z;
      const double pb = por_y ? p.z : p.y, qb = por_y ? q.z : q.y;
      aristas.push_back({std::min(pa, qa), std::max(pa, qa), std::min(pb, qb), std::max(pb, qb),
                         Nucleo::Point_2(p.y, p.z), Nucleo::Point_2(q.y, q.z)});
    }
  std::sort(aristas.begin(), aristas.end(),
            [](const Arista& a, const Arista& b) { return a.a0 < b.a0; });
  long cruces = 0, pares = 0;
  for (std::size_t i = 0; i < aristas.size(); ++i) {
    const Arista& e = aristas[i];
    for (std::size_t j = i + 1; j < aristas.size() && aristas[j].a0 <= e.a1; ++j) {
      if (++pares > kMaxParesCruces) return -1;
      const Arista& f = aristas[j];
      if (f.b1 < e.b0 || f.b0 > e.b1) continue;
      if (e.p == f.p || e.p == f.q || e.q == f.p || e.q == f.q) continue;
      if (!CGAL::do_intersect(Nucleo::Segment_2(e.p, e.q), Nucleo::Segment_2(f.p, f.q))) continue;
      if (++cruces > tope) return cruces;
    }
  }
  return cruces;
}

// The constrained triangulation of the outlines, refined level by level.
class Mallado {
 public:
  // `con_cruces`: some of the outlines' edges meet elsewhere than at their ends.
  Mallado(const std::vector<Contorno>& contornos, double signo, double peso_nulo, bool con_cruces)
      : contornos_(contornos), signo_(signo), peso_nulo_(peso_nulo) {
    std::vector<Nucleo::Point_2> puntos;
    std::vector<std::pair<std::size_t, std::size_t>> aristas;
    for (const Contorno& c : contornos) {
      const std::size_t primero = puntos.size(), n = c.puntos.size();
      for (std::size_t i = 0; i < n; ++i) {
        puntos.emplace_back(c.puntos[i].y, c.puntos[i].z);
        aristas.emplace_back(primero + i, primero + (i + 1) % n);
      }
    }
    if (aristas.size() <= kAristasUnaAUna) {
      // The crossings are found first, apart: the mesher then works on pieces of outline that
      // meet only at their ends. (Refining a triangulation whose constraints cross, at points
      // rounded to doubles, can leave the mesher a zone it cannot mend.) Edge by edge, in the
      // outlines' order: the mesh, and so the value, of a section are those it has always had.
      TriangulacionCruces cruces;
      for (const auto& [a, b] : aristas) cruces.insert_constraint(puntos[a], puntos[b]);
      for (const auto& arista : cruces.constrained_edges()) {
        const auto& cara = arista.first;
        const int i = arista.second;
        t_.insert_constraint(cara->vertex(cara->cw(i))->point(),
                             cara->vertex(cara->ccw(i))->point());
      }
    } else {
      // Many edges go in in one go, their points in spatial order, which spares each edge the walk
      // to its place (seconds for some tens of thousands). Edges that meet only at their ends go
      // straight into the mesh's triangulation (should two of them cross after all, it starts
      // again the other way); otherwise the crossings are found apart first, as above.
      if (!con_cruces) {
        try {
          t_.insert_constraints(puntos.begin(), puntos.end(), aristas.begin(), aristas.end());
        } catch (const Triangulacion::Intersection_of_constraints_exception&) {
          t_.clear();
          con_cruces = true;
        }
      }
      if (con_cruces) {
        TriangulacionCruces cruces;
        cruces.insert_constraints(puntos.begin(), puntos.end(), aristas.begin(), aristas.end());
        puntos.clear();
        aristas.clear();
        for (const auto& arista : cruces.constrained_edges()) {
          const auto& cara = arista.first;
          const int i = arista.second;
          aristas.emplace_back(puntos.size(), puntos.size() + 1);
          puntos.push_back(cara->vertex(cara->cw(i))->point());
          puntos.push_back(cara->vertex(cara->ccw(i))->point());
        }
        t_.insert_constraints(puntos.begin(), puntos.end(), aristas.begin(), aristas.end());
      }
    }
    vertices_contornos_ = t_.number_of_vertices();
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
  // Vertices of the outlines (crossings included), before any refinement, and of the mesh now.
  std::size_t vertices_contornos() const { return vertices_contornos_; }
  std::size_t vertices() const { return t_.number_of_vertices(); }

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
  std::size_t vertices_contornos_ = 0;
  std::unique_ptr<Mallador> mallador_;
};

// Triangles of the mesh once refined to `tamano`: a triangle whose longest side passes it splits
// into about (side / tamano)^2, the others stay. (The grading about small features adds some,
// which the bound inside the refinement catches.)
double triangulos_refinados(const Malla& m, double tamano) {
  double total = 0.0;
  for (const auto& t : m.triangulos) {
    double lado = 0.0;
    for (int k = 0; k < 3; ++k) {
      const Punto& a = m.vertices[t[k]];
      const Punto& b = m.vertices[t[(k + 1) % 3]];
      lado = std::max(lado, (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    }
    total += std::max(1.0, lado / (tamano * tamano));
  }
  return total;
}

// J (m4) of the outlines, solved level by level until it settles, within the bounds of the
// header: the crossings are counted before they are triangulated, each level's triangles are
// estimated before it is built and bounded while it is, each factorization is measured before it
// is computed, and the user may stop the run between levels.
double resuelve_torsion(const std::vector<Contorno>& originales, const Designacion& seccion) {
  double escala = 0.0;
  const std::vector<Contorno> contornos = normaliza(originales, escala, seccion);
  // The section's direction: that of its total homogenised area (an outline run clockwise in
  // (y, z) has a positive area in the section's sums).
  double area = 0.0, peso_max = 0.0;
  for (const Contorno& c : contornos) {
    area -= c.peso * doble_area(c.puntos) / 2;
    peso_max = std::max(peso_max, std::fabs(c.peso));
  }
  if (contornos.empty() || area == 0.0) sin_area(seccion);
  const double signo = area > 0 ? -1.0 : 1.0;  // winding numbers count counter-clockwise turns
  const long cruces = cuenta_cruces(contornos, kMaxCrucesTorsion);
  if (cruces < 0) malla_excesiva(seccion, "sus contornos tienen demasiados lados juntos");
  if (cruces > kMaxCrucesTorsion)
    falla(seccion, "sus contornos se cruzan entre sí más de " + entero_a_texto(kMaxCrucesTorsion) +
                       " veces");

  // A triangulation of V vertices has at most 2 V triangles.
  const std::size_t max_vertices = kMaxTriangulosTorsion / 2;
  double operaciones = kMaxOperacionesTorsion;  // left for the factorizations
  double resueltos = 0.0;                       // triangles of the meshes solved
  try {
    Mallado mallado(contornos, signo, kPesoNuloTorsion * peso_max, cruces > 0);
    // When the outlines' own points are a quarter of the mesh's or more, their sides are what is
    // short: a mesh graded about short sides holds two or three vertices for each of theirs, one
    // graded about thin parts or narrow gaps hundreds.
    const auto causa = [&] {
      return 4 * mallado.vertices_contornos() >= mallado.vertices() ? Causa::LadosCortos
                                                                     : Causa::Detalles;
    };
    const auto resuelve = [&](const Malla& malla) {
      double J = 0.0;
      switch (resuelve_malla(malla, J, operaciones)) {
        case Solucion::Resuelta:
          break;
        case Solucion::SinSolucion:
          falla(seccion, "el sistema de ecuaciones no tiene solución");
        case Solucion::DemasiadoGrande:
          malla_excesiva(seccion, "la malla de " +
                                      entero_a_texto(static_cast<int>(malla.triangulos.size())) +
                                      " elementos que necesita es demasiado grande para resolverla",
                         causa());
      }
      resueltos += static_cast<double>(malla.triangulos.size());
      return J;
    };
    if (!(mallado.area() > 0.0)) sin_area(seccion);
    double tamano = std::min(kTamanoMaximo, mallado.area() / mallado.perimetro());
    // The first mesh and its first halving need at least this many triangles (equilateral ones
    // of the full size): a section that cannot fit is refused before it is meshed.
    if (4 * mallado.area() / (kAreaEquilatero * tamano * tamano) > kMaxTriangulosTorsion)
      malla_demasiado_fina(seccion);
    if (!mallado.refina(tamano, max_vertices)) malla_demasiado_fina(seccion, causa());
    Malla malla = mallado.malla();
    std::size_t triangulos = malla.triangulos.size();
    double anterior = resuelve(malla);
    // Each level halves the size. Where the input's own points already make the triangles
    // smaller, a halving may leave the mesh almost as it was: it is halved again before the values
    // are compared, so that the change measured is that of a finer mesh.
    for (int nivel = 1; nivel <= 40; ++nivel) {
      // Within a stoppable run the window may take the user's stop here, which ends the run
      // (outside one there is no stop to take, and the window's events wait for the value).
      if (ejecucion_detenible_en_curso()) procesa_mensajes_pendientes();
      const double estimados = triangulos_refinados(malla, tamano / 2);
      if (estimados > kMaxTriangulosTorsion) malla_demasiado_fina(seccion, causa());
      if (resueltos + estimados > kMaxTriangulosTotalesTorsion)
        malla_excesiva(seccion,
                       "el valor no se estabiliza antes de que sus mallas sumen " +
                           entero_a_texto(kMaxTriangulosTotalesTorsion) + " elementos",
                       causa());
      tamano /= 2;
      if (!mallado.refina(tamano, max_vertices)) malla_demasiado_fina(seccion, causa());
      malla = mallado.malla();
      if (2 * malla.triangulos.size() < 3 * triangulos) continue;
      const double actual = resuelve(malla);
      if (std::fabs(actual - anterior) < kToleranciaTorsion * actual) {
        const double J = actual * std::pow(escala, 4);
        if (!(std::isfinite(J) && J > 0.0))
          falla(seccion,
                "el valor obtenido, " + formatea_general(J, 6) + " m4, no es un número positivo");
        return J;
      }
      anterior = actual;
      triangulos = malla.triangulos.size();
    }
  } catch (const CGAL::Failure_exception&) {  // a failed check of CGAL's own (CGAL_DEBUG above)
    contornos_enredados(seccion);
  } catch (const Triangulacion::Intersection_of_constraints_exception&) {
    contornos_enredados(seccion);
  }
  malla_demasiado_fina(seccion);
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

double constante_torsion_seccion(const seccion& sec, const ecuaciones& leyes,
                                 const std::string& archivo,
                                 const std::string& carpeta_materiales) {
  const Designacion designacion{sec.nombre, archivo};
  const std::vector<Contorno> contornos =
      contornos_seccion(sec, leyes, carpeta_materiales, designacion);
  if (contornos.empty()) sin_area(designacion);
  std::vector<double> k = clave(contornos);
  Guardados& g = guardados();
  {
    const std::lock_guard<std::mutex> cierre(g.cierre);
    if (const auto it = g.valores.find(k); it != g.valores.end()) return it->second;
  }
  const double J = resuelve_torsion(contornos, designacion);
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
