#pragma once
// The bar-shape sketches of types 20 to 34 and the frame kit they are built from.
//
// Types 22, 23, 24 and 27 to 34 are open frames assembled from ten elements hung from the corner
// C = (x − 0.2, y + 0.25): a frame runs from the level of C down to C − ancho, its left side
// starts at C + ancho/2. Each element writes its bar line, then its dimension lines and labels.
// The frame's values: v[1] left top leg, v[2] bottom, v[3] right top leg, v[4] height of a
// vertical side or horizontal run of an inclined one, v[5] height of an inclined side.

#include <span>

#include "drawings/detailing/piezas_formas_barras.hpp"

enum class ElementoMarco {
  PataIzqExterior,     // left top leg pointing out
  PataIzqInterior,     // left top leg pointing in
  LadoIzqVertical,     // vertical left side, its height dimensioned on the left
  LadoIzqInclinado,    // inclined left side, height on the left and run below
  FondoTrasVertical,   // bottom after a vertical left side
  FondoTrasInclinado,  // bottom after an inclined left side
  LadoDerVertical,     // vertical right side, its height dimensioned on the right
  LadoDerInclinado,    // inclined right side, height on the right and run below
  PataDerExterior,     // right top leg pointing out
  PataDerInterior,     // right top leg pointing in
};

// Writes one element of the frame whose corner is (cx, cy).
void dibuja_elemento_marco(TArchivoTexto& f, Reg_AtribDXF& atrib, const ValoresForma& v,
                           ElementoMarco elemento, double cx, double cy, double ancho,
                           double alto);

// The elements of the frame of shape type `tipo` in drawing order; empty for a type that is not a
// frame (20, 21, 25, 26 and everything outside 20 to 34).
std::span<const ElementoMarco> elementos_marco(int tipo);

// The sketch of shape type `tipo` (20 to 34) at (x, y), as dibuja_forma_barra_dxf draws it; 20,
// 21 and 25 add `anclaje` to their anchored labels, the others do not read it. Nothing for any
// other type.
void dibuja_forma_marco_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, int tipo, const ValoresForma& v,
                            double x, double y, double ancho, double alto, double anclaje);
