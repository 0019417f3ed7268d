#pragma once
// The labels of the longitudinal bar layers of a deck cross-section in the reinforcement-in-section
// drawing. Each layer that the project data file defines (a "*_LONGITUDINAL_SUP" block) gets a dot
// at its first and last bar, the bar description of the stretch that holds the section, the bar
// mark in a circle beside it, an underline and two leaders from the label to the dots.
//
// The outline is the ten points P1..P10 of the section (listas_barras_tablero.hpp), K the angle of
// the top face P1-P2 and c = 0.03 the bar cover. D(P; u, v) with an angle a is
// desplaza_punto_diagonal: (x + u (cos a + sin a), y + v (cos a - sin a)).
//
// Attributes of every entity: I2 = 1, I4 = 1, I7 = 1; dots CIRCLE R6 = 0.02; mark circle
// R6 = 0.17; texts R2 = 0.1, R3 = 1.0, R1 = 0 (the top layers: the layer angle in degrees). The
// leaders are LINEs. Everything lies at elevation 0. A failed write throws ErrorES.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The end dot of the last top layer labelled in one section: the next top layer starts after it
// when the section code is 3 or more. `dibujado` is false until a top layer has been labelled.
struct TPuntoFinCapa {
  double x = 0.0;
  double y = 0.0;
  bool dibujado = false;
};

// Labels every longitudinal layer of one section, in this order: the top faces of the left
// cantilever ("**VOLADIZO_IZQUIERDO_CARA_SUPERIOR_LONGITUDINAL_SUP"), of the central zone and of
// the right cantilever, the bottom faces of the left cantilever, of the central zone and of the
// right cantilever, and the torsion block on the left and on the right web. A layer whose block
// is missing is skipped silently, and so is one whose stretches do not reach `abscisa` (the
// stretch search has reported it on the memo). Each present block is checked against the deck
// length first (its report goes to the memo; the drawing goes on).
//
// The outline is refilled from `simbolos` (written to ptosxy.txt) and moved by (x0, y0), as the
// zone drawer does; `lista` is scratch. `codigo_secciones` is 1 when the project's section code is
// 3 or more, else 0; `raiz_izquierda` and `raiz_derecha` are the abscissas r1 and r2 of the two
// cantilever roots that the driver computes for the section. On return (x0, y0) is the middle of
// the top face, ((x1 + x2) / 2, (y1 + y2) / 2).
void dibuja_armadura_longitudinal_seccion(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                          TContornoSeccion& contorno_x,
                                          TContornoSeccion& contorno_y,
                                          const Reg_Simbolos& simbolos, double& x0, double& y0,
                                          double abscisa, Reg_ListaBarras& lista,
                                          const Reg_LucesTablero& luces, int codigo_secciones,
                                          double raiz_izquierda, double raiz_derecha);

// One top layer: `clave` "Arm-7" (left cantilever, x1 to r1, corner P9), "Arm-11" (central,
// r1 to r2, corner P4) or "Arm-8" (right cantilever, r2 to x2, corner P3). With the section code 0
// the layer lies two covers inside the top face from xs to xe; with 1 its end dot lies over the
// corner point (the foot of the perpendicular from it), except for "Arm-8" (over x2), and a
// central or right layer starts 0.05 after the previous top layer's end dot. `xs`, `xe` the layer's
// start and end x, (xq, yq) its corner point, `x2` the right end of the top face, `y1` the top
// face level, `k` the top-face angle. `anterior` carries the end dot from one top layer to the
// next (in-out).
void dibuja_rotulo_capa_superior(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double xs, double xe,
                                 double xq, double yq, double x2, double y1, double k,
                                 int codigo_secciones, const std::string& clave,
                                 const std::string& descripcion, const std::string& marca,
                                 TPuntoFinCapa& anterior);

// One bottom layer from (xa, ya) to (xb, yb); `clave` 'I', 'C' or 'D' (left, central, right): the
// label of D reads away from the label point with the mark after it, the others end at the label
// point with the mark before them.
void dibuja_rotulo_capa_inferior(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double xa, double ya,
                                 double xb, double yb, char clave, int codigo_secciones, double k,
                                 const std::string& descripcion, const std::string& marca);

// One lateral (torsion) layer on the left ('I') or right ('D') web face from (xa, ya) to (xb, yb);
// a vertical face is labelled on its outer side.
void dibuja_rotulo_capa_lateral(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double xa, double ya,
                                double xb, double yb, char clave, int codigo_secciones, double k,
                                const std::string& descripcion, const std::string& marca);
