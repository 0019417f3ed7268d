#pragma once
// Small builders for the section object's tests: parts set point by point and laws by modulus.

#include <initializer_list>
#include <utility>

#include "section/constructores_seccion.hpp"
#include "section/seccion.hpp"

namespace prueba_seccion {

// Appends a part with the given kind, law and points (as given, no closing point added).
template <class Puntos>
parte& anade_parte(seccion& s, char16_t tipo, int ley, const Puntos& puntos) {
  const int n = ++s.num_partes;
  parte& p = s.partes[n];
  p.tipo = tipo;
  p.ley = ley;
  int i = 0;
  for (const auto& [y, z] : puntos) {
    ++i;
    p.y[i] = y;
    p.z[i] = z;
  }
  p.num_puntos = i;
  if (tipo == u'P' || tipo == u'p' || tipo == u'f') p.num_barras = i;
  return p;
}
inline parte& anade_parte(seccion& s, char16_t tipo, int ley,
                          std::initializer_list<std::pair<double, double>> puntos) {
  return anade_parte<std::initializer_list<std::pair<double, double>>>(s, tipo, ley, puntos);
}
inline parte& anade_parte(TSeccion& s, char16_t tipo, int ley,
                          std::initializer_list<std::pair<double, double>> puntos) {
  return anade_parte(s.datos, tipo, ley, puntos);
}

// Closed rectangle (five points) of width b and height h with its corner of smallest y and z at
// (y0, z0), run so that its area comes out positive with z downwards.
inline parte& anade_rectangulo(seccion& s, int ley, double y0, double z0, double b, double h) {
  return anade_parte(s, u'X', ley,
                     {{y0, z0}, {y0, z0 + h}, {y0 + b, z0 + h}, {y0 + b, z0}, {y0, z0}});
}
inline parte& anade_rectangulo(TSeccion& s, int ley, double y0, double z0, double b, double h) {
  return anade_rectangulo(s.datos, ley, y0, z0, b, h);
}

// The outlines of a section built as anade_rectangulo runs them (adding their area with z
// downwards) run the other way round, every point kept, so that they add their area in a file of
// a type given with z upwards ("Gen", "Cir"), which the reader turns over. Bars stay as they are.
inline void invierte_contornos(TSeccion& s) {
  for (int k = 1; k <= s.datos.num_partes; ++k) {
    parte& p = s.datos.partes[k];
    if (p.tipo == u'P' || p.tipo == u'p' || p.tipo == u'f') continue;
    invierte_orden_puntos(p.num_puntos, p.y, p.z);
  }
}

// Law n with modulus e.
inline void fija_ley(TSeccion& s, int n, double e) { s.materiales.leyes[n].modulo = e; }

}  // namespace prueba_seccion
