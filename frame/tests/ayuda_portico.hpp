#pragma once
// Small frames built by hand for the tests and the benchmark of the frame analysis: nodes, bars
// between them, and an image control to draw them into.

#include "frame/estructura.hpp"
#include "ui/lienzo.hpp"

namespace prueba_portico {

// A bar of the frame's plane (XZ) between two points, with fresh ends and its matrices sized.
inline TBarra barra_plano(double x1, double z1, double x2, double z2) {
  TBarra b;
  b.Inicializa();
  b.NudoI.X = x1;
  b.NudoI.Z = z1;
  b.NudoF.X = x2;
  b.NudoF.Z = z2;
  return b;
}

inline TNudo nudo(double x, double y, double z, int numero) {
  TNudo n;
  n.X = x;
  n.Y = y;
  n.Z = z;
  n.Numero = numero;
  return n;
}

// A bar between two numbered nodes, with its geometry.
inline TBarra barra(const TNudo& i, const TNudo& f) {
  TBarra b;
  b.Inicializa(false);
  b.NudoI = i;
  b.NudoF = f;
  b.CalculaGeometria();
  return b;
}

inline void anade(TEstructura& e, const TBarra& b) {
  e.Barras.push_back(b);
  e.NumBarras = e.Barras.longitud();
}

// An image control of the given size.
struct Lamina : ui::Image {
  Lamina(int ancho, int alto) {
    Width = ancho;
    Height = alto;
  }
};

}  // namespace prueba_portico
