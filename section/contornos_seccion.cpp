// The outlines of a section: the sign of a hole, the readers' check of the outlines, the check of
// a section's area and the naming of a section in messages.
//
// Every test works on the outline's distinct points in plain doubles, with the tolerance of the
// header taken from the section's size: a point lies on a side when it is that close to it, two
// sides cross when each has its ends on the two sides of the other's line, each end clear of it by
// more than the tolerance, and an outline that passes through one of its own points (or along one
// of its sides) crosses itself there only when it goes from one side of its other pass to the
// other, neither of its directions running along that pass.

#include "section/contornos_seccion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"

// The helpers live in a namespace of their own: the library is built in unity batches, where an
// unnamed namespace of one file meets those of the others.
namespace contornos_seccion_detalle {
namespace {

struct PuntoC {
  double y = 0.0, z = 0.0;
};

// One outline: its distinct points (closed from the last back to the first), with the number in
// the part of each, and its part.
struct ContornoC {
  int parte = 0;
  std::vector<PuntoC> p;
  std::vector<int> numero;
  double doble_area = 0.0;  // twice the area, positive when counter-clockwise in (y, z)
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
};

bool es_barra_contorno(char16_t tipo) { return tipo == u'P' || tipo == u'p' || tipo == u'f'; }

double cruz(const PuntoC& o, const PuntoC& a, const PuntoC& b) {
  return (a.y - o.y) * (b.z - o.z) - (b.y - o.y) * (a.z - o.z);
}

double distancia(const PuntoC& a, const PuntoC& b) { return std::hypot(b.y - a.y, b.z - a.z); }

// Size of the section: the larger side of the box of every part's points (bars left out).
double tamano_seccion(const seccion& sec) {
  double ymin = 1e300, ymax = -1e300, zmin = 1e300, zmax = -1e300;
  for (int n = 1; n <= std::clamp(sec.num_partes, 0, kMaxPartes); ++n) {
    const parte& pt = sec.partes[n];
    if (es_barra_contorno(pt.tipo)) continue;
    for (int i = 1; i <= std::clamp(pt.num_puntos, 0, kMaxPuntos); ++i) {
      if (!std::isfinite(pt.y[i]) || !std::isfinite(pt.z[i])) continue;
      ymin = std::min(ymin, pt.y[i]);
      ymax = std::max(ymax, pt.y[i]);
      zmin = std::min(zmin, pt.z[i]);
      zmax = std::max(zmax, pt.z[i]);
    }
  }
  return ymax >= ymin ? std::max(ymax - ymin, zmax - zmin) : 0.0;
}

// Largest distance of an outline point from the axes: |y| or |z| over every part's points (bars
// left out).
double alcance_seccion(const seccion& sec) {
  double r = 0.0;
  for (int n = 1; n <= std::clamp(sec.num_partes, 0, kMaxPartes); ++n) {
    const parte& pt = sec.partes[n];
    if (es_barra_contorno(pt.tipo)) continue;
    for (int i = 1; i <= std::clamp(pt.num_puntos, 0, kMaxPuntos); ++i)
      if (std::isfinite(pt.y[i]) && std::isfinite(pt.z[i]))
        r = std::max({r, std::fabs(pt.y[i]), std::fabs(pt.z[i])});
  }
  return r;
}

// The outline of part n, or nothing for a bar part or an outline that encloses nothing (fewer than
// three distinct points, all on one line, or a point that is no finite number).
std::optional<ContornoC> contorno_de(const seccion& sec, int n, double tol) {
  const parte& pt = sec.partes[n];
  if (es_barra_contorno(pt.tipo)) return std::nullopt;
  ContornoC c;
  c.parte = n;
  for (int i = 1; i <= std::clamp(pt.num_puntos, 0, kMaxPuntos); ++i) {
    const PuntoC q{pt.y[i], pt.z[i]};
    if (!std::isfinite(q.y) || !std::isfinite(q.z)) return std::nullopt;
    if (!c.p.empty() && distancia(c.p.back(), q) <= tol) continue;
    c.p.push_back(q);
    c.numero.push_back(i);
  }
  while (c.p.size() > 1 && distancia(c.p.back(), c.p.front()) <= tol) {
    c.p.pop_back();
    c.numero.pop_back();
  }
  if (c.p.size() < 3) return std::nullopt;
  bool en_linea = true;
  const double base = distancia(c.p[0], c.p[1]);
  for (std::size_t i = 2; i < c.p.size() && en_linea; ++i)
    en_linea = std::fabs(cruz(c.p[0], c.p[1], c.p[i])) <= tol * base;
  if (en_linea) return std::nullopt;
  c.ymin = c.zmin = 1e300;
  c.ymax = c.zmax = -1e300;
  for (std::size_t i = 0, m = c.p.size(); i < m; ++i) {
    const PuntoC& a = c.p[i];
    const PuntoC& b = c.p[(i + 1) % m];
    c.doble_area += a.y * b.z - b.y * a.z;
    c.ymin = std::min(c.ymin, a.y);
    c.ymax = std::max(c.ymax, a.y);
    c.zmin = std::min(c.zmin, a.z);
    c.zmax = std::max(c.zmax, a.z);
  }
  return c;
}

// Whether q lies on the side a-b (within tol).
bool sobre_lado(const PuntoC& q, const PuntoC& a, const PuntoC& b, double tol) {
  const double l = distancia(a, b);
  if (l <= tol) return distancia(q, a) <= tol;
  const double t = ((q.y - a.y) * (b.y - a.y) + (q.z - a.z) * (b.z - a.z)) / (l * l);
  if (t < 0) return distancia(q, a) <= tol;
  if (t > 1) return distancia(q, b) <= tol;
  return std::fabs(cruz(a, b, q)) / l <= tol;
}

enum class Lugar { Dentro, Fuera, Borde };

// Where q lies against an outline: on its border, or inside (a winding number other than 0) or out.
Lugar lugar(const ContornoC& c, const PuntoC& q, double tol) {
  int vueltas = 0;
  for (std::size_t i = 0, m = c.p.size(); i < m; ++i) {
    const PuntoC& a = c.p[i];
    const PuntoC& b = c.p[(i + 1) % m];
    if (sobre_lado(q, a, b, tol)) return Lugar::Borde;
    const double lado = cruz(a, b, q);
    if (a.z <= q.z) {
      if (b.z > q.z && lado > 0) ++vueltas;
    } else if (b.z <= q.z && lado < 0) {
      --vueltas;
    }
  }
  return vueltas != 0 ? Lugar::Dentro : Lugar::Fuera;
}

// The points that stand for a hole: its points, then the middles of its sides.
template <class F>
void recorre_muestras(const ContornoC& h, F&& f) {
  const std::size_t m = h.p.size();
  for (std::size_t i = 0; i < m; ++i) f(h.p[i]);
  for (std::size_t i = 0; i < m; ++i) {
    const PuntoC& a = h.p[i];
    const PuntoC& b = h.p[(i + 1) % m];
    f(PuntoC{(a.y + b.y) / 2, (a.z + b.z) / 2});
  }
}

// Whether the box of h lies within that of s.
bool caja_dentro(const ContornoC& s, const ContornoC& h, double tol) {
  return h.ymin >= s.ymin - tol && h.ymax <= s.ymax + tol && h.zmin >= s.zmin - tol &&
         h.zmax <= s.zmax + tol;
}

// Whether the solid s holds the hole h: the first of h's points (or middles of sides) that is not
// on s's border lies inside it (a hole whose points are all on the border is held).
bool sostiene(const ContornoC& s, const ContornoC& h, double tol) {
  if (!caja_dentro(s, h, tol)) return false;
  std::optional<bool> dentro;
  recorre_muestras(h, [&](const PuntoC& q) {
    if (dentro) return;
    const Lugar l = lugar(s, q, tol);
    if (l != Lugar::Borde) dentro = l == Lugar::Dentro;
  });
  return dentro.value_or(true);
}

// Where sides a-b and c-d cross, each going from one side of the other's line to the other by
// more than tol at both ends.
std::optional<PuntoC> cruce(const PuntoC& a, const PuntoC& b, const PuntoC& c, const PuntoC& d,
                            double tol) {
  if (std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y) ||
      std::max(a.z, b.z) < std::min(c.z, d.z) || std::max(c.z, d.z) < std::min(a.z, b.z))
    return std::nullopt;
  const double lab = distancia(a, b), lcd = distancia(c, d);
  if (lab <= tol || lcd <= tol) return std::nullopt;
  const double dc = cruz(a, b, c) / lab, dd = cruz(a, b, d) / lab;
  const double da = cruz(c, d, a) / lcd, db = cruz(c, d, b) / lcd;
  const auto opuestos = [tol](double u, double v) {
    return (u > tol && v < -tol) || (u < -tol && v > tol);
  };
  if (!opuestos(dc, dd) || !opuestos(da, db)) return std::nullopt;
  const double f = dc / (dc - dd);
  return PuntoC{c.y + (d.y - c.y) * f, c.z + (d.z - c.z) * f};
}

// Direction angle of the vector from o to a, in [0, 2 pi).
double angulo(const PuntoC& o, const PuntoC& a) {
  const double t = std::atan2(a.z - o.z, a.y - o.y);
  return t < 0 ? t + 2 * std::numbers::pi : t;
}

// Whether a pass through q from `entra` to `sale` (the points before and after) goes from one side
// to the other of another pass through q from `otro_entra` to `otro_sale`: the two directions of
// the first lie in different sectors of those of the second, and neither runs along them.
bool pasa_al_otro_lado(const PuntoC& q, const PuntoC& otro_entra, const PuntoC& otro_sale,
                       const PuntoC& entra, const PuntoC& sale) {
  constexpr double kAnguloIgual = 1e-9;  // rad: two directions this close are one
  const double dos_pi = 2 * std::numbers::pi;
  const auto giro = [dos_pi](double desde, double hasta) {
    return std::fmod(hasta - desde + 2 * dos_pi, dos_pi);
  };
  const double a1 = angulo(q, otro_entra), b1 = angulo(q, otro_sale);
  const double sector = giro(b1, a1);
  const auto lado = [&](const PuntoC& x, bool& sobre) {
    const double t = angulo(q, x);
    const double g = giro(b1, t);
    const auto cerca = [&](double u, double v) {
      const double d = std::fabs(u - v);
      return std::min(d, dos_pi - d) <= kAnguloIgual;
    };
    sobre = sobre || cerca(t, a1) || cerca(t, b1);
    return g < sector;
  };
  bool sobre = false;
  const bool l1 = lado(entra, sobre);
  const bool l2 = lado(sale, sobre);
  return !sobre && l1 != l2;
}

// How an outline crosses itself, in words that name its points by their numbers in the part and a
// place by its distance along a side, which the readers' turn-over and shifts do not change.
std::string numero_punto(const ContornoC& c, std::size_t i) { return entero_a_texto(c.numero[i]); }

std::string metros(double d) { return formatea_general(d, 6) + " m"; }

// "del punto a al b" for the side from point i of the outline.
std::string lado_desde(const ContornoC& c, std::size_t i) {
  return "del punto " + numero_punto(c, i) + " al " + numero_punto(c, (i + 1) % c.p.size());
}

std::optional<std::string> cruce_propio(const ContornoC& c, double tol) {
  const std::size_t m = c.p.size();
  const auto sig = [m](std::size_t i) { return (i + 1) % m; };
  const auto ant = [m](std::size_t i) { return (i + m - 1) % m; };
  // Sides that cross at a point inside both.
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = i + 2; j < m; ++j) {
      if (i == 0 && j == m - 1) continue;  // neighbours through the closing side
      if (const auto x = cruce(c.p[i], c.p[sig(i)], c.p[j], c.p[sig(j)], tol))
        return "sus lados " + lado_desde(c, i) + " y " + lado_desde(c, j) + " se cruzan a " +
               metros(distancia(c.p[i], *x)) + " del punto " + numero_punto(c, i);
    }
  // A point the outline passes through again: at another of its points, or along a side.
  for (std::size_t j = 0; j < m; ++j) {
    const PuntoC& q = c.p[j];
    for (std::size_t i = 0; i < m; ++i) {
      if (i == j) continue;
      if (distancia(c.p[i], q) <= tol) {
        if (i < j && pasa_al_otro_lado(q, c.p[ant(i)], c.p[sig(i)], c.p[ant(j)], c.p[sig(j)]))
          return "pasa dos veces por el mismo sitio, sus puntos " + numero_punto(c, i) + " y " +
                 numero_punto(c, j) + ", y allí se cruza";
      } else if (sig(i) != j && distancia(c.p[sig(i)], q) > tol &&
                 sobre_lado(q, c.p[i], c.p[sig(i)], tol)) {
        if (pasa_al_otro_lado(q, c.p[i], c.p[sig(i)], c.p[ant(j)], c.p[sig(j)]))
          return "su punto " + numero_punto(c, j) + " cae sobre su lado " + lado_desde(c, i) +
                 ", a " + metros(distancia(c.p[i], q)) + " del punto " + numero_punto(c, i) +
                 ", y allí se cruza";
      }
    }
  }
  return std::nullopt;
}

[[noreturn]] void rechaza(const seccion& sec, const std::string& archivo,
                          const std::string& motivo) {
  muestra_error_ok("La sección" + designa_seccion(sec.nombre, archivo) + " no se puede leer: " +
                   motivo);
  detiene_programa();
}

// The solid outlines and the holes of the section (with activity or not).
struct ContornosSeccion {
  double tol = 0.0;
  std::vector<ContornoC> macizos, huecos;
};

ContornosSeccion contornos_de(const seccion& sec, bool activas) {
  ContornosSeccion r;
  r.tol = kToleranciaContorno * tamano_seccion(sec);
  for (int n = 1; n <= std::clamp(sec.num_partes, 0, kMaxPartes); ++n) {
    const parte& pt = sec.partes[n];
    if (activas && pt.inactiva) continue;
    auto c = contorno_de(sec, n, r.tol);
    if (!c) continue;
    (pt.tipo == u'H' ? r.huecos : r.macizos).push_back(std::move(*c));
  }
  return r;
}

// The solid of least area among those that hold the hole, or null.
const ContornoC* contenedor(const std::vector<ContornoC>& macizos, const ContornoC& h, double tol) {
  const ContornoC* mejor = nullptr;
  for (const ContornoC& s : macizos)
    if (sostiene(s, h, tol) &&
        (mejor == nullptr || std::fabs(s.doble_area) < std::fabs(mejor->doble_area)))
      mejor = &s;
  return mejor;
}

// What keeps hole h from lying whole inside solid s: a point of h outside it, or a side of h that
// crosses its border or leaves it; "" when h lies inside.
std::string fuera_de(const ContornoC& s, const ContornoC& h, double tol) {
  const std::size_t m = h.p.size();
  const std::string contorno = "l contorno de la parte " + entero_a_texto(s.parte);
  for (std::size_t i = 0; i < m; ++i)
    if (lugar(s, h.p[i], tol) == Lugar::Fuera)
      return "su punto " + numero_punto(h, i) + " queda fuera de" + contorno;
  for (std::size_t i = 0; i < m; ++i) {
    const PuntoC& a = h.p[i];
    const PuntoC& b = h.p[(i + 1) % m];
    for (std::size_t j = 0, k = s.p.size(); j < k; ++j)
      if (const auto x = cruce(a, b, s.p[j], s.p[(j + 1) % k], tol))
        return "su lado " + lado_desde(h, i) + " cruza e" + contorno + " a " +
               metros(distancia(a, *x)) + " del punto " + numero_punto(h, i);
    if (lugar(s, PuntoC{(a.y + b.y) / 2, (a.z + b.z) / 2}, tol) == Lugar::Fuera)
      return "su lado " + lado_desde(h, i) + " sale de" + contorno + " a " +
             metros(distancia(a, b) / 2) + " del punto " + numero_punto(h, i);
  }
  return "";
}

// Why h does not lie whole inside any of the outlines `dentro_de`: "" when it lies whole inside
// one; otherwise what keeps it from the one of least area inside which some of it lies, or
// `ninguno` when it lies outside them all.
std::string fuera_de_todos(const std::vector<const ContornoC*>& dentro_de, const ContornoC& h,
                           double tol, const std::string& ninguno) {
  for (const ContornoC* s : dentro_de)
    if (caja_dentro(*s, h, tol) && fuera_de(*s, h, tol).empty()) return "";
  const ContornoC* mejor = nullptr;
  for (const ContornoC* s : dentro_de) {
    bool alguno = false;
    recorre_muestras(h, [&](const PuntoC& q) {
      alguno = alguno || lugar(*s, q, tol) == Lugar::Dentro;
    });
    if (alguno && (mejor == nullptr || std::fabs(s->doble_area) < std::fabs(mejor->doble_area)))
      mejor = s;
  }
  const std::string motivo = mejor == nullptr ? "" : fuera_de(*mejor, h, tol);
  return motivo.empty() ? ninguno : motivo;
}

// Whether an outline counts negative in the area sums (calcula_momento_parte: positive when its
// points run clockwise in (y, z)).
bool resta_area(const ContornoC& c) { return c.doble_area > 0.0; }

// The refusal of a solid part k that counts negative and lies whole inside no part that counts
// positive (`motivo`): which way its points run for the section's type, and how to mend it.
std::string motivo_parte_contraria(const seccion& sec, const ContornoC& k,
                                   const std::string& motivo) {
  const bool arriba = tipo_con_z_hacia_arriba(sec.tipo);
  const std::string tipo = "\"" + texto_visible(sec.tipo) + "\"";
  const std::string parte = "la parte " + entero_a_texto(k.parte);
  const std::string fuera = " no está entera dentro de una parte que sume área (" + motivo + ")";
  if (sec.partes[k.parte].tipo == u'T')
    return parte + ", un apilamiento de trapecios, resta área: sus trapecios se generan en el " +
           "sentido que suma con z hacia abajo, y una sección de tipo " + tipo +
           " da z hacia arriba; y" + fuera +
           ". Escríbala como polígono X con sus puntos en sentido antihorario, o hágala un hueco "
           "de tipo H si ha de quitar área.";
  return parte + " resta área: sus puntos van en sentido horario, dibujados con y hacia la " +
         "derecha y z hacia " + (arriba ? "arriba" : "abajo") +
         " como los da una sección de tipo " + tipo + "; y" + fuera +
         ". Si es maciza, invierta el orden de sus puntos (en sentido antihorario suma área); si "
         "ha de quitar área, hágala un hueco de tipo H.";
}

// Whether the section holds a part of kind 'H' (the sums skip the search without one).
bool tiene_huecos(const seccion& sec) {
  for (int n = 1; n <= std::clamp(sec.num_partes, 0, kMaxPartes); ++n)
    if (sec.partes[n].tipo == u'H') return true;
  return false;
}

}  // namespace
}  // namespace contornos_seccion_detalle

void sentidos_partes(const seccion& sec, bool activas, SentidosPartes& sentidos) {
  using namespace contornos_seccion_detalle;
  sentidos.fill(1.0);
  if (!tiene_huecos(sec)) return;
  const double tol = kToleranciaContorno * tamano_seccion(sec);
  // The solid outlines, once for every hole: those that may hold one, and those that inactivity
  // leaves out of the sums.
  std::vector<ContornoC> macizos, inactivos;
  const int num = std::clamp(sec.num_partes, 0, kMaxPartes);
  for (int k = 1; k <= num; ++k) {
    const parte& pt = sec.partes[k];
    if (pt.tipo == u'H') continue;
    auto s = contorno_de(sec, k, tol);
    if (s) (activas && pt.inactiva ? inactivos : macizos).push_back(std::move(*s));
  }
  double total = 0.0;
  for (const ContornoC& s : macizos) total += s.doble_area;
  for (int n = 1; n <= num; ++n) {
    if (sec.partes[n].tipo != u'H') continue;
    const auto h = contorno_de(sec, n, tol);
    if (!h) continue;  // encloses nothing: its moments vanish whatever the factor
    double referencia = total;
    if (const ContornoC* s = contenedor(macizos, *h, tol)) {
      referencia = s->doble_area;
    } else if (contenedor(inactivos, *h, tol) != nullptr) {
      sentidos[n] = 0.0;
      continue;
    }
    // Against the reference; a hole in a section without solid area takes area away as one
    // drawn against an outline run the way the section's sums count as positive (clockwise in
    // (y, z)).
    if (referencia == 0.0) referencia = -1.0;
    sentidos[n] = (h->doble_area > 0) == (referencia > 0) ? -1.0 : 1.0;
  }
}

double sentido_parte(const seccion& sec, int n, bool activas) {
  if (n < 1 || n > kMaxPartes || sec.partes[n].tipo != u'H') return 1.0;
  SentidosPartes sentidos;
  sentidos_partes(sec, activas, sentidos);
  return sentidos[n];
}

void comprueba_contornos_seccion(const seccion& sec, const std::string& archivo) {
  using namespace contornos_seccion_detalle;
  if (sec.tipo == "PDef" || sec.tipo == "Pten") return;
  const ContornosSeccion c = contornos_de(sec, false);
  const auto propio = [&](const ContornoC& k) {
    const auto x = cruce_propio(k, c.tol);
    if (!x) return;
    const parte& pt = sec.partes[k.parte];
    if (pt.tipo == u'A') {
      // A ring's points are generated, not the file's: it is named by its sides and radii. Once
      // generated it holds its outer sides, its inner ones and three joining points, and the
      // inner radius, the outer one following from the area.
      const int exteriores = std::max(pt.num_puntos - pt.num_lados_interior - 3, 1);
      const double r_int = pt.radio;
      const double r_ext = std::sqrt(r_int * r_int + pt.area_anillo / std::numbers::pi);
      const double apotema = r_ext * std::cos(std::numbers::pi / exteriores);
      rechaza(sec, archivo,
              "el anillo de la parte " + entero_a_texto(k.parte) + " (" +
                  entero_a_texto(exteriores) + " lados exteriores de radio " + metros(r_ext) +
                  ", " + entero_a_texto(pt.num_lados_interior) +
                  " lados interiores de radio " + metros(r_int) +
                  ") se cruza consigo mismo: su contorno interior sale del exterior, cuyos lados "
                  "pasan a " +
                  metros(apotema) +
                  " del centro. Dé al anillo más lados exteriores o un área mayor (un radio "
                  "interior menor).");
    }
    rechaza(sec, archivo,
            "el contorno de la parte " + entero_a_texto(k.parte) + " se cruza consigo mismo: " +
                *x +
                ". Un contorno ha de rodear su área sin cruzarse (las partes sí pueden solaparse "
                "entre sí).");
  };
  // In part order, solids and holes alike.
  std::vector<const ContornoC*> todos;
  for (const ContornoC& k : c.macizos) todos.push_back(&k);
  for (const ContornoC& k : c.huecos) todos.push_back(&k);
  std::sort(todos.begin(), todos.end(),
            [](const ContornoC* a, const ContornoC* b) { return a->parte < b->parte; });
  for (const ContornoC* k : todos) propio(*k);

  // A solid part run the way that takes area away is a hole by its winding: it must lie whole
  // inside a part that adds area, or the section would hold a negative piece of material.
  std::vector<const ContornoC*> suman;
  for (const ContornoC& k : c.macizos)
    if (!resta_area(k)) suman.push_back(&k);
  for (const ContornoC& k : c.macizos) {
    if (!resta_area(k)) continue;
    const std::string motivo =
        fuera_de_todos(suman, k, c.tol, "queda fuera de todas las que suman");
    if (!motivo.empty()) rechaza(sec, archivo, motivo_parte_contraria(sec, k, motivo));
  }

  std::vector<const ContornoC*> macizos;
  for (const ContornoC& k : c.macizos) macizos.push_back(&k);
  for (const ContornoC& h : c.huecos) {
    const std::string motivo =
        fuera_de_todos(macizos, h, c.tol, "queda fuera de todo contorno macizo de la sección");
    if (motivo.empty()) continue;
    rechaza(sec, archivo,
            "el hueco de la parte " + entero_a_texto(h.parte) +
                " no está dentro de un contorno macizo de la sección: " + motivo +
                ". Un hueco ha de quedar entero dentro de la parte a la que quita área.");
  }
}

void comprueba_area_seccion(const TSeccion& s, const std::string& archivo) {
  using namespace contornos_seccion_detalle;
  const double area = s.CalculaArea();
  // The least area the sums tell from the rounding of the coordinates (kAreaMinimaSumas).
  const double tamano = tamano_seccion(s.datos);
  const double minima = kAreaMinimaSumas * tamano * (tamano + alcance_seccion(s.datos));
  if (area > minima) return;
  const std::string& de = archivo.empty() ? s.ArchivoSeccion() : archivo;
  const std::string cabeza = "La sección" + designa_seccion(s.datos.nombre, de) +
                             " tiene un área de " + formatea_general(area * 10000.0, 6) + " cm2: ";
  if (area < -minima)
    throw ErrorCalculo(cabeza +
                       "sus contornos van en el sentido contrario al que pide su tipo (\"" +
                       texto_visible(s.datos.tipo) +
                       "\"; \"Gen\" y \"Cir\" se dan con z hacia arriba), o no encierran área.");
  throw ErrorCalculo(cabeza +
                     "sus contornos no encierran área, o la que encierran es tan pequeña o tan "
                     "delgada, frente al tamaño de la sección y a su distancia al origen, que las "
                     "sumas de la sección no la distinguen del redondeo de sus coordenadas.");
}

std::string motivo_modulo_referencia(const seccion& sec, const ecuaciones& leyes,
                                     const std::string& carpeta_materiales) {
  if (sec.num_partes < 1) return "";
  const ecuacion_constitutiva& ley = leyes[sec.partes[1].ley];
  if (ley.modulo != 0.0 && std::isfinite(ley.modulo)) return "";
  std::string carpeta = carpeta_materiales;
  if (!carpeta.empty() && carpeta.back() != '\\') carpeta += '\\';
  const std::string archivo = ruta_pantalla(carpeta + ley.nombre + ".MAT");
  return "el módulo de elasticidad de la ley de la parte 1 (archivo " + texto_visible(archivo) +
         ") vale " + formatea_general(ley.modulo, 6) +
         ", y las propiedades de la sección se homogeneizan dividiendo por él";
}

std::string designa_seccion(const std::string& nombre, const std::string& archivo) {
  std::string t = nombre.empty() ? std::string() : " " + texto_visible(nombre);
  if (!archivo.empty() && existe_fichero(archivo))
    t += " del archivo " + texto_visible(ruta_pantalla(archivo));
  else if (nombre.empty())
    t += " sin nombre";
  return t;
}
