#pragma once
// A lateral weld group of the weld tests: two symmetric flange seams along x (L 150, gap 100) at
// zTF = -100 and zBF = 100, with the throat given.

#include "section/soldaduras.hpp"

namespace prueba_soldaduras {

inline TSoldaduraLat grupo_alas(double garganta) {
  TSoldaduraLat l;
  l.zTF = -100;
  l.zBF = 100;
  l.NumCordones = 2;
  l.Dimensiona();
  for (int i = 0; i < 2; ++i) {
    l.Situacion[i] = i == 0 ? u'S' : u'I';
    l.Simetria[i] = true;
    l.e[i] = 100;
    l.L[i] = 150;
    l.a[i] = garganta;
  }
  l.CalculaGeometria();
  return l;
}

}  // namespace prueba_soldaduras
