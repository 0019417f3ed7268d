#pragma once
// Flexural buckling reduction (EN 1993-1-1 6.3.1.2) and the plate sums of the flange contribution
// to the shear buckling resistance (EN 1993-1-5 5.4). The section-object methods that use these
// are TSeccion::CalculaChiPandeo, TSeccion::CalculaClase and TSeccion::CalculaDatosChapas.

#include "section/registros.hpp"

// Reduction factor chi for the relative slenderness lambda and the imperfection factor alpha:
// phi = 0.5 (1 + alpha (lambda - 0.2) + lambda^2),
// chi = min(1, 1 / (phi + sqrt(phi^2 - lambda^2))).
double calcula_chi_esbeltez(double lambda, double alpha);

// Width (m) of the flange plate p of thickness t that counts in the flange term bf tf^2 fyf:
// each outstand up to 15 epsilon t from the web that holds it, the internal panel up to
// 15 epsilon t from each of its two webs, the gaps whole; epsilon = sqrt(235000 / fy) with fy the
// strength of the part's law (kN/m2). A law without a positive strength leaves the panels
// uncapped. 0 for a part that is not a plate.
double ancho_eficaz_ala(const ecuaciones& leyes, const parte& p, double t);
