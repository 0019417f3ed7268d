#include "drawings/piers/ocultos_pilas.hpp"

#include <cmath>

#include "common/errores.hpp"
#include "common/numericos.hpp"

// ---------------------------------------------------------------------------------------------
// Extents

namespace {

// Least (menor) or greatest x or y of points 1 to n; point 1 alone when n is below 2.
double extremo_puntos_pilas(int n, const PuntosContornoPilas& puntos, bool en_x, bool menor) {
  auto valor = [&](int i) { return en_x ? puntos[i].x : puntos[i].y; };
  double r = valor(1);
  for (int i = 2; i <= n; ++i) r = menor ? minimo_real(r, valor(i)) : maximo_real(r, valor(i));
  return r;
}

}  // namespace

double calcula_x_minima(int n, const PuntosContornoPilas& puntos) {
  return extremo_puntos_pilas(n, puntos, true, true);
}
double calcula_x_maxima(int n, const PuntosContornoPilas& puntos) {
  return extremo_puntos_pilas(n, puntos, true, false);
}
double calcula_y_minima(int n, const PuntosContornoPilas& puntos) {
  return extremo_puntos_pilas(n, puntos, false, true);
}
double calcula_y_maxima(int n, const PuntosContornoPilas& puntos) {
  return extremo_puntos_pilas(n, puntos, false, false);
}

void extension_objeto(const Reg_SolidoPila& solido, ExtremosElementoPila& extremos) {
  ExtremosElementoPila e;
  bool primera = true;
  for (int f = 1; f <= solido.num_caras; ++f) {
    const Reg_CaraSolido& cara = solido.caras[f];
    const int n = cara.num_puntos;
    if (n < 1) continue;
    const double x0 = calcula_x_minima(n, cara.puntos);
    const double y0 = calcula_y_minima(n, cara.puntos);
    const double x1 = calcula_x_maxima(n, cara.puntos);
    const double y1 = calcula_y_maxima(n, cara.puntos);
    if (primera) {
      e = {x0, y0, x1, y1};
      primera = false;
    } else {
      e.x_min = minimo_real(e.x_min, x0);
      e.y_min = minimo_real(e.y_min, y0);
      e.x_max = maximo_real(e.x_max, x1);
      e.y_max = maximo_real(e.y_max, y1);
    }
  }
  extremos = e;
}

void calcula_extremos_fuste(const TablaFija<std::int32_t, 1, kMaxFustesPila>& fustes,
                            Reg_ExtremosCotaPila& extremos, int r) {
  const std::int32_t h = fustes[r];
  if (h != 0) extension_objeto(solido_pila(h), extremos.fuste);
}

void calcula_extremos_zapata(const Reg_SolidoPila& zapata, Reg_ExtremosCotaPila& extremos) {
  extension_objeto(zapata, extremos.zapata);
}

void calcula_extremos_neopreno(const TablaFija<std::int32_t, 1, kMaxApoyosElementos>& apoyos,
                               Reg_ExtremosCotaPila& extremos, int r) {
  const std::int32_t h = apoyos[r];
  if (h != 0) extension_objeto(solido_pila(h), extremos.neopreno);
}

// ---------------------------------------------------------------------------------------------
// Plane geometry

bool punto_dentro_rectangulo(double px, double py, double ax, double ay, double bx, double by) {
  return minimo_real(ax, bx) < px && px < maximo_real(ax, bx) && minimo_real(ay, by) < py &&
         py < maximo_real(ay, by);
}

void interseccion_rectas(double& x, double& y, double m1, double c1, double m2, double c2) {
  if (m2 == m1) throw ErrorCalculo("División por cero");
  x = (c1 - c2) / (m2 - m1);
  y = m1 * x + c1;
}

void proyecta_punto_recta(double& x, double& y, double ax, double ay, double bx, double by,
                          double px, double py) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const bool horizontal = std::fabs(dy) < kRectaEjeOcultosPilas;
  const bool vertical = std::fabs(dx) < kRectaEjeOcultosPilas;
  if (horizontal && vertical) {
    x = ax;
    y = ay;
  } else if (horizontal) {
    x = px;
    y = ay;
  } else if (vertical) {
    x = ax;
    y = py;
  } else {
    const double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    x = ax + t * dx;
    y = ay + t * dy;
  }
}

// ---------------------------------------------------------------------------------------------
// Hidden points
//
// For point P with foot F on the near line, the sight segment is P + s u, 0 <= s <= L, u the unit
// vector from P to F and L = |PF|. Every outline vertex Q gets its signed distance from the sight
// line, lado(Q) = (Q - P) x u (0 within the tolerance), and its position along it,
// avance(Q) = (Q - P) . u. An edge whose ends lie strictly on opposite sides crosses the line at
// avance(Q1) + (avance(Q2) - avance(Q1)) lado(Q1) / (lado(Q1) - lado(Q2)); a vertex on the line is
// a crossing when the outline's nearest vertices off the line before and after it lie on opposite
// sides (a stretch along the line that reaches P itself is not). P is hidden by the first
// crossing at a position s with 0 < s <= L.

namespace {

struct RayoOcultoPilas {
  double px, py;  // the point
  double ux, uy;  // unit direction toward the near line
  double largo;   // length of the sight segment

  double lado(const Reg_Punto3d& q) const {
    const double d = (q.x - px) * uy - (q.y - py) * ux;
    return std::fabs(d) <= kToleranciaOcultosPilas ? 0.0 : d;
  }
  double avance(const Reg_Punto3d& q) const { return (q.x - px) * ux + (q.y - py) * uy; }
  bool en_tramo(double s) const {
    return s > kToleranciaOcultosPilas && s <= largo + kToleranciaOcultosPilas;
  }
};

// Whether the edge from q1 to q2 crosses the sight segment past the point.
bool arista_cruza_pilas(const RayoOcultoPilas& r, const Reg_Punto3d& q1, const Reg_Punto3d& q2) {
  const double l1 = r.lado(q1);
  const double l2 = r.lado(q2);
  if (!(l1 * l2 < 0.0)) return false;
  const double ex = q2.x - q1.x;
  const double ey = q2.y - q1.y;
  const double le = std::hypot(ex, ey);
  if (std::fabs(ex * r.uy - ey * r.ux) < kParaleloOcultosPilas * le) return false;
  const double a1 = r.avance(q1);
  const double a2 = r.avance(q2);
  return r.en_tramo(a1 + (a2 - a1) * l1 / (l1 - l2));
}

// The side of the sight line of the nearest vertex off it from vertex k, walking the closed
// outline backwards (paso -1) or forwards (paso 1); 0 when the walk reaches the point itself
// (vertex i: a stretch of outline along the sight that starts at the point does not cover it).
double lado_vecino_pilas(const RayoOcultoPilas& r, int n, const PuntosContornoPilas& p, int i,
                         int k, int paso) {
  for (int m = 1; m < n; ++m) {
    const int v = ((k - 1 + paso * m) % n + n) % n + 1;
    if (v == i) return 0.0;
    const double l = r.lado(p[v]);
    if (l != 0.0) return l;
  }
  return 0.0;
}

// Whether the closed outline crosses the sight segment of point i at vertex k, which lies on
// the sight line.
bool vertice_cruza_pilas(const RayoOcultoPilas& r, int n, const PuntosContornoPilas& p, int i,
                         int k) {
  if (!r.en_tramo(r.avance(p[k]))) return false;
  return lado_vecino_pilas(r, n, p, i, k, -1) * lado_vecino_pilas(r, n, p, i, k, 1) < 0.0;
}

}  // namespace

void oculta_puntos_cara(int n, PuntosContornoPilas& puntos, double ax, double ay, double bx,
                        double by) {
  if (n < 2) return;
  const PuntosContornoPilas& p = puntos;
  // Decide every point on the outline as given, then clear the flags.
  TablaFija<bool, 1, kMaxPuntosContorno> oculto;
  for (int i = 1; i <= n; ++i) {
    double fx = 0.0;
    double fy = 0.0;
    proyecta_punto_recta(fx, fy, ax, ay, bx, by, p[i].x, p[i].y);
    const double largo = std::hypot(fx - p[i].x, fy - p[i].y);
    if (largo <= kToleranciaOcultosPilas) continue;
    const RayoOcultoPilas r{p[i].x, p[i].y, (fx - p[i].x) / largo, (fy - p[i].y) / largo, largo};
    bool o = false;
    for (int j = 1; j < n && !o; ++j) o = arista_cruza_pilas(r, p[j], p[j + 1]);
    if (n >= 3) {
      if (!o) o = arista_cruza_pilas(r, p[n], p[1]);
      for (int k = 1; k <= n && !o; ++k) {
        if (k != i && r.lado(p[k]) == 0.0) o = vertice_cruza_pilas(r, n, p, i, k);
      }
    }
    oculto[i] = o;
  }
  for (int i = 1; i <= n; ++i) {
    if (oculto[i]) puntos[i].visible = 0;
  }
}

void oculta_puntos_vista(int num_caras, CarasSolidoPila& caras, const std::string& vista) {
  const bool frontal = vista == "FRONTAL";
  if (!frontal && vista != "LATERAL") return;
  for (int f = 1; f <= num_caras; ++f) {
    Reg_CaraSolido& cara = caras[f];
    const int n = cara.num_puntos;
    if (n < 1) continue;
    if (frontal) {
      const double y = calcula_y_minima(n, cara.puntos);
      oculta_puntos_cara(n, cara.puntos, 0.0, y, 10.0, y);
    } else {
      const double x = calcula_x_maxima(n, cara.puntos);
      oculta_puntos_cara(n, cara.puntos, x, 0.0, x, 10.0);
    }
  }
}

void descarta_caras_estrechas(int n, CarasSolidoPila& caras) {
  if (n < 2) return;
  const auto ancho = [&](int f) {
    const Reg_CaraSolido& c = caras[f];
    return calcula_x_maxima(c.num_puntos, c.puntos) - calcula_x_minima(c.num_puntos, c.puntos);
  };
  const double w1 = ancho(1);
  for (int i = 2; i <= n; ++i) {
    if (w1 < ancho(i)) caras[i - 1].visible = 0;
  }
}
