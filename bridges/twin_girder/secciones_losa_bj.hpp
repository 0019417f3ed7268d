#pragma once
// The deck slab sections across the deck at one station: the cantilever "Voladizo<s>", the
// transverse slab "VigaTrans<s>" and, where the station has a bottom slab, "LosaInferior<s>". Each
// is a rectangle as long as the length of deck the station represents and as deep as a slab
// thickness, with its torsion value in the head.

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"

// Area and centroid depth of the transverse slab and of the bottom slab, for the station's rows.
struct AreasLosaBJ {
  double aSup = 0.0, ySup = 0.0;
  double aInf = 0.0, yInf = 0.0;  // only meaningful where the station has a bottom slab
};

// Length of deck station s represents: half of each neighbouring division (half of one at the
// ends); N = vanos x divisiones + 1 stations.
double longitud_estacion_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla);

// Torsion value of a slab rectangle of thickness t and length L of concrete modulus Ec (kp/cm2).
double torsion_losa_bj(double Ec, double L, double t);

// Writes the three sections of station s. `Yinf` is the depth of the top of the bottom flange.
// Returns true when the station has a bottom slab (its file written, aInf and yInf set); otherwise
// aInf and yInf are left as they were.
bool escribe_secciones_losa_bj(int s, int vanos, int divisiones, const TablaReplanteo& tabla,
                               const LosaEstacionBJ& estacion, const LosaInferiorBJ& losa_inferior,
                               const MaterialesBJ& materiales, int modelo_ec, double Yinf,
                               AreasLosaBJ& areas);
