#pragma once
// Geometry shared by the section object's own units: a rotation applied to each point as it is
// read (so that queries on a rotated section never move the section), part and section limits
// and the fibre levels of thin parts and bar rows.

#include <cmath>

#include "section/registros.hpp"

namespace geometria_seccion {

// Rotation about the origin by an angle a: y' = y cos a + z sin a, z' = -y sin a + z cos a.
// An angle of 0 gives every point back unchanged.
struct Giro {
  double c = 1.0, s = 0.0;
  explicit Giro(double angulo) {
    if (angulo != 0.0) {
      c = std::cos(angulo);
      s = std::sin(angulo);
    }
  }
  bool nulo() const { return c == 1.0 && s == 0.0; }
  double y(double y0, double z0) const { return nulo() ? y0 : y0 * c + z0 * s; }
  double z(double y0, double z0) const { return nulo() ? z0 : -y0 * s + z0 * c; }
};

inline void actualiza_limites(double y, double z, double& ymin, double& ymax, double& zmin,
                              double& zmax) {
  if (y < ymin) ymin = y;
  if (y > ymax) ymax = y;
  if (z < zmin) zmin = z;
  if (z > zmax) zmax = z;
}

inline void inicia_limites(double& ymin, double& ymax, double& zmin, double& zmax) {
  ymin = zmin = 10000.0;
  ymax = zmax = -10000.0;
}

// Limits of part n: its points 1..num_puntos, then its bars 1..num_barras. A part number outside
// 1..50 or an "f" part leaves the start values (+10000 for the minima, -10000 for the maxima).
inline void limites_parte(const seccion& sec, int n, const Giro& g, double& ymin, double& ymax,
                          double& zmin, double& zmax) {
  inicia_limites(ymin, ymax, zmin, zmax);
  if (n < 1 || n > kMaxPartes) return;
  const parte& p = sec.partes[n];
  if (p.tipo == u'f') return;
  for (int i = 1; i <= p.num_puntos; ++i)
    actualiza_limites(g.y(p.y[i], p.z[i]), g.z(p.y[i], p.z[i]), ymin, ymax, zmin, zmax);
  for (int i = 1; i <= p.num_barras; ++i)
    actualiza_limites(g.y(p.y[i], p.z[i]), g.z(p.y[i], p.z[i]), ymin, ymax, zmin, zmax);
}

// Limits of the active parts: outlines by their points, "P" parts by their bars, "f" parts not.
inline void limites_seccion(const seccion& sec, const Giro& g, double& ymin, double& ymax,
                            double& zmin, double& zmax) {
  inicia_limites(ymin, ymax, zmin, zmax);
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (p.inactiva || p.tipo == u'f') continue;
    const int cuenta = p.tipo == u'P' ? p.num_barras : p.num_puntos;
    for (int k = 1; k <= cuenta; ++k)
      actualiza_limites(g.y(p.y[k], p.z[k]), g.z(p.y[k], p.z[k]), ymin, ymax, zmin, zmax);
  }
}

// Fibre levels of the section, in part order: an outline part less than 0.02 deep gives its
// mid-depth; a "P" part at most 0.001 deep gives its largest z, a deeper one its smallest and its
// largest z. Inactive parts and parts without points give none.
template <class F>
void recorre_niveles(const seccion& sec, const Giro& g, F&& nivel) {
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (p.inactiva) continue;
    double ymin, ymax, zmin, zmax;
    limites_parte(sec, i, g, ymin, ymax, zmin, zmax);
    if (zmin > zmax) continue;  // no points
    const double canto = zmax - zmin;
    if (p.tipo != u'P') {
      if (canto < 0.02) nivel((zmin + zmax) / 2);
    } else if (canto <= 0.001) {
      nivel(zmax);
    } else {
      nivel(zmin);
      nivel(zmax);
    }
  }
}

}  // namespace geometria_seccion
