#pragma once
// Closed-form St Venant torsion constants [m4] for the tests that check the
// section's numerical constant, or that check a frame built with it, against a
// hand calculation.

#include <cmath>

// A solid rectangle a x b (either way round): a b^3 [1/3 - 0.21 (b/a)(1 -
// (b/a)^4 / 12)], b the smaller side, within about 0.5 % of the exact series.
inline double torsion_rectangulo_estimada(double a, double b) {
  if (a < b) {
    const double t = a;
    a = b;
    b = t;
  }
  const double r = b / a;
  return a * b * b * b * (1.0 / 3 - 0.21 * r * (1 - std::pow(r, 4) / 12));
}

// The precast beam of the beam-bridge example (data/ejemplos/puente-vigas,
// "Viga1"): a top slab 2.6 x 0.25 m, a web 0.2 m thick, a bottom flange 0.6 x
// 0.2 m, and haunches 0.15 m deep where the web meets each flange. The estimate
// for thick open sections (I and T sections): flanges by the rectangle above,
// the web c d^3 / 3 between the flanges (1.1 m), and alpha D^4 at each joint, D
// the largest circle inscribed in the joint and alpha = 0.15 t / t1 (thinner
// over thicker plate; the haunches are in D). At the top joint the circle
// touches the slab's top face and both haunch lines, D = 2 (1.55 - 2.41 / 1.8)
// = 0.42222 m; at the bottom it touches the bottom face and both haunch lines,
// D = 2 (0.34 / 1.8) = 0.37778 m. In all 0.02379 m4; such estimates hold to
// about 10 %.
inline double torsion_viga_prefabricada_estimada() {
  const double d_sup = 2 * (1.55 - 2.41 / 1.8), d_inf = 2 * (0.34 / 1.8);
  return torsion_rectangulo_estimada(2.6, 0.25) + torsion_rectangulo_estimada(0.6, 0.2) +
         1.1 * 0.2 * 0.2 * 0.2 / 3 + 0.15 * 0.2 / 0.25 * std::pow(d_sup, 4) +
         0.15 * std::pow(d_inf, 4);
}
