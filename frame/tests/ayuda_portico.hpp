#pragma once
// A bar of the frame's plane (XZ) between two points, with fresh ends and its matrices sized, for
// the tests and the benchmark of the frame analysis.

#include "frame/estructura.hpp"

namespace prueba_portico {

inline TBarra barra_plano(double x1, double z1, double x2, double z2) {
  TBarra b;
  b.Inicializa();
  b.NudoI.X = x1;
  b.NudoI.Z = z1;
  b.NudoF.X = x2;
  b.NudoF.Z = z2;
  return b;
}

}  // namespace prueba_portico
