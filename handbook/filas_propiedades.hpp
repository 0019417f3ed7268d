#pragma once
// The figures of the section properties table, one row a part and a total row, and the placing
// data of a thin plate shown in the part form. No window code: both are computed from the section
// held in memory.
//
// Directions are those of the section drawings beside the table: y grows to the right and z
// downwards on the picture, as the section's own axes run (section/dibujo_seccion.hpp). So "sup"
// names the fibre drawn at the top, zmin, "inf" the one drawn at the bottom, zmax, the left fibre
// is ymin and the right one ymax, and each section modulus uses its own fibre:
//   Wy,sup = Iy / (zg - zmin)   Wy,inf = Iy / (zmax - zg)
//   Wz,izq = Iz / (yg - ymin)   Wz,der = Iz / (ymax - yg)

#include "section/registros.hpp"

class TSeccion;

namespace app {

// One row of the properties table in the table's units: E in MPa, n (E over the reference
// modulus, 2 decimals), A in cm2, ymin and zmin in cm, Iy and Iz in cm4, the moduli in cm3, b and
// h in cm. `grupo` is the part's group (0 for the total row).
struct FilaPropiedades {
  double E = 0.0, n = 0.0, A = 0.0, ymin = 0.0, zmin = 0.0, Iy = 0.0, Iz = 0.0;
  double Wy_sup = 0.0, Wy_inf = 0.0, Wz_izq = 0.0, Wz_der = 0.0, b = 0.0, h = 0.0;
  int grupo = 0;
};

// Row r of the table: 1 ... N gives part r alone, N + 1 the whole section (the material is then
// part 1's). Other parts are left out through their exclusion flags while the row is computed;
// the section ends with every part included, as it was. A hole 'H' alone gives what it takes
// away: the figures of its outline with the sign that runs it against the outline that holds it
// (A, Iy, Iz and the moduli below 0 for a hole inside a solid part), so that the parts' areas add
// up to the total row's where the parts do not overlap. A part without area has 0 for its second moments and
// moduli. A modulus whose inertia is at most 1e-12 m4, or whose fibre lies on the centroid, is 0;
// n is 0 when the section has no reference modulus.
FilaPropiedades calcula_fila_propiedades(TSeccion& seccion, int r);

// Where the part form places a thin plate of points P1 ... P5 (m, degrees): with d12 = |P2 - P1|
// and d23 = |P3 - P2|, when d23 >= d12 the midpoint of P4 and P5 and 360 minus the angle of
// P3 - P2, otherwise the midpoint of P3 and P4 and 360 minus the angle of P2 - P1. The angle of a
// vector (dy, dz) runs from the y axis towards the z axis, 0 to 360.
void situa_chapa_delgada(const parte& p, double& y0, double& z0, double& alpha);

// The free width left in a thin plate, eInt2 = bt - c1 - b1 - c2 - eInt1 (m).
double ancho_interior_chapa(const parte& p);

}  // namespace app
