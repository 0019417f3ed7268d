#pragma once
// Statics of a cantilever wall type worked by hand, for the walls tests: the wall and the soil on
// its heel as one body, pushed on the virtual back (the vertical through the heel end, from the
// underside of the footing up to the earth surface).
//
// Axes: x from the toe edge towards the soil, y up from the underside of the footing; moments
// about the toe edge at the underside. Units: m, t, t m, t/m2, t/m3; angles in degrees.
// - Weights: concrete (2.5 t/m3) and soil as polygons, area and centroid by the shoelace formula.
//   The soil is that in front of the virtual back: over the sloping back face and the heel, up to
//   the surface, which leaves the back edge of the crown rising 1 in `talud` over `distmax` (none
//   when distmax <= 0) and then runs level.
// - Thrust: the trial wedges behind the virtual back integrated here (the area between the plane
//   through the foot of the back and the surface, in closed form for each plane), searched over
//   planes a thousandth of a degree apart; the thrust horizontal (delta = 0), so E = W tan(theta -
//   fi). The surcharge q adds Kah q Ht at half the height.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace walls::prueba {

struct Figura {
  double area = 0.0, x = 0.0;  // m2; x of the centroid
};
// A simple polygon given by its vertices in order (either way round).
inline Figura figura(const std::vector<std::pair<double, double>>& v) {
  double doble = 0.0, sx = 0.0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto [x0, y0] = v[i];
    const auto [x1, y1] = v[(i + 1) % v.size()];
    const double c = x0 * y1 - x1 * y0;
    doble += c;
    sx += (x0 + x1) * c;
  }
  return {std::fabs(doble) / 2.0, sx / (3.0 * doble)};
}

struct MuroAMano {
  double H = 0.0, LP = 0.0, LT = 0.0, HZ = 0.0, BS = 0.0, P = 0.0;  // back face 1 : P
  double distmax = 0.0, talud = 1.5;
  double gamma = 0.0, fi = 0.0, mu = 0.0;  // soil; mu the friction under the footing
  double q = 0.0;                          // crown surcharge, t/m2
};

struct EstaticaMuro {
  double B = 0.0, Pm = 0.0, MPm = 0.0, Pt = 0.0, MPt = 0.0;
  double Ht = 0.0;                // height of the virtual back
  double Kah = 0.0, theta = 0.0;  // of the earth alone; the worst plane
  double Eh = 0.0, MEh = 0.0;     // with the surcharge
  double gd = 0.0, gv = 0.0;      // sliding, overturning
  double N = 0.0, M = 0.0;        // vertical load, its moment about the centre of the footing
};

// Area of the wedge behind a vertical back of height Ht whose surface rises 1 in T over D from
// its top and then runs level, cut by the plane through its foot at tan t.
inline double area_cuna_a_mano(double Ht, double D, double T, double t) {
  const double k = (D > 0.0 ? 1.0 / T : 0.0) - t;
  const double fD = Ht + k * D;  // depth of the wedge where the slope ends
  if (fD <= 0.0) return Ht * Ht / (-k) / 2.0;
  return (Ht + fD) / 2.0 * D + fD * fD / (2.0 * t);
}

inline EstaticaMuro estatica_muro(const MuroAMano& m) {
  EstaticaMuro r;
  const double xc = m.LP + m.BS, xb = xc + m.H / m.P, yc = m.HZ + m.H;
  r.B = xb + m.LT;
  const Figura zapata = figura({{0, 0}, {r.B, 0}, {r.B, m.HZ}, {0, m.HZ}});
  const Figura alzado = figura({{m.LP, m.HZ}, {xb, m.HZ}, {xc, yc}, {m.LP, yc}});
  r.Pm = 2.5 * (zapata.area + alzado.area);
  r.MPm = 2.5 * (zapata.area * zapata.x + alzado.area * alzado.x);

  std::vector<std::pair<double, double>> tierras{{xc, yc}, {xb, m.HZ}, {r.B, m.HZ}};
  r.Ht = yc;
  double resto = 0.0;  // the slope beyond the heel end
  if (m.distmax > 0.0 && xc + m.distmax < r.B) {
    r.Ht = yc + m.distmax / m.talud;
    tierras.push_back({r.B, r.Ht});
    tierras.push_back({xc + m.distmax, r.Ht});
  } else if (m.distmax > 0.0) {
    r.Ht = yc + (r.B - xc) / m.talud;
    resto = xc + m.distmax - r.B;
    tierras.push_back({r.B, r.Ht});
  } else {
    tierras.push_back({r.B, yc});
  }
  const Figura t = figura(tierras);
  r.Pt = m.gamma * t.area;
  r.MPt = r.Pt * t.x;

  const double grado = std::numbers::pi / 180.0;
  double E = 0.0;
  for (int i = 1; i < static_cast<int>((90.0 - m.fi) * 1000.0); ++i) {
    const double theta = m.fi + i / 1000.0;
    const double e = m.gamma * area_cuna_a_mano(r.Ht, resto, m.talud, std::tan(theta * grado)) *
                     std::tan((theta - m.fi) * grado);
    if (e > E) E = e, r.theta = theta;
  }
  r.Kah = 2.0 * E / (m.gamma * r.Ht * r.Ht);
  r.Eh = E + r.Kah * m.q * r.Ht;
  r.MEh = E * r.Ht / 3.0 + r.Kah * m.q * r.Ht * r.Ht / 2.0;
  r.gd = (r.Pm + r.Pt) * m.mu / r.Eh;
  r.gv = (r.MPm + r.MPt) / r.MEh;
  r.N = r.Pm + r.Pt;
  r.M = r.N * r.B / 2.0 - r.MPm - r.MPt + r.MEh;
  return r;
}

}  // namespace walls::prueba
