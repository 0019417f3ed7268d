#pragma once
// The top slab of one station of the section step: the slab width belonging to each girder, its
// equivalent thickness, the support zone, the shear-lag reduction of the width, the idealised slab
// polygon of each girder (a band of width W and thickness t over a trapezoid from W down to the
// full-depth width d at the full thickness h) with its area, centroid depth and second moment, and
// the girder depth at the station. Lengths in m.

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "common/tabla.hpp"

using RealesVigasBJ = TablaFija<double, 1, kMaxVigasBJ>;

struct LosaEstacionBJ {
  int definicion_losa = 0;      // the top-slab definition that holds the station
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0, e = 0.0;  // its parameters
  double abscisa = 0.0;         // x_s: chainage minus the chainage of station 1
  double separacion = 0.0;      // girder spacing of the station
  bool ZonaApoyo = false;       // within 0.15 L of an interior support (strict)
  double CantoEstacion = 0.0;   // top face of the slab to the underside of the girder
  RealesVigasBJ AnchoTributario{0.0};     // after the reduction: the effective width
  RealesVigasBJ EspesorEquivalente{0.0};  // after the reduction: the reduced thickness
  RealesVigasBJ RelacionAnchoEficaz{0.0};
  RealesVigasBJ area{0.0};       // slab polygon of each girder
  RealesVigasBJ centroide{0.0};  // depth below the top face
  RealesVigasBJ inercia{0.0};    // about its centroid
  // beta (at most 1) and r of the last girder, used for every girder by the later sections.
  double beta = 0.0;
  double relacion = 0.0;
};

// The shear-lag factor of a slab of half width b0 at station s (the end, support and span factors
// with the quarter-span blending); `divisiones` per span, `vanos` spans.
double calcula_beta_estacion_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla,
                                double b0);

// True when station s lies strictly within 0.15 of the adjacent span lengths of an interior
// support.
bool es_zona_apoyo_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla);

// The whole slab of station s. A station outside every top-slab stretch shows
// "No se ha definido losa superior en sección <s>" and halts; one outside every girder-depth
// stretch, "No se ha definido canto en sección <s>" (a girder of no depth would place the bottom
// plates, the diaphragms and the model's levels at the slab's top face).
void calcula_losa_estacion_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla,
                              const DatosTablero& tablero, const LosaSuperiorBJ& losa,
                              const CantoBJ& canto, LosaEstacionBJ& estacion);
