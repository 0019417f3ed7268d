#pragma once
// Effective width of flanges under shear lag (EN 1993-1-5 3.2.1, Table 3.1): pure functions
// without state, shared by the bridge programs that reduce their deck flanges.
//
// Conventions:
// - κ = α0·b0/Le, a pure number: b0 the flange outstand or half the width between webs, Le the
//   effective length of the zone, both in the same unit. Flanges here carry no longitudinal
//   stiffeners, so α0 = 1 and the callers pass κ = b0/Le.
// - β is the factor on the flange width, 0 < β ≤ 1; κ ≤ 0.02 gives 1 (the whole width works).
// - The three zones: sagging in a span (β1), hogging at an interior support (β2) and an end
//   support (β0).

// β1 = 1/(1 + 6.4κ²) for 0.02 < κ ≤ 0.70, 1/(5.9κ) above.
double beta_ancho_eficaz_vano_en(double kappa);
// β2 = 1/(1 + 6(κ − 1/(2500κ)) + 1.6κ²) for 0.02 < κ ≤ 0.70, 1/(8.6κ) above.
double beta_ancho_eficaz_apoyo_en(double kappa);
// β0 = (0.55 + 0.025/κ)·β1, never above β1.
double beta_ancho_eficaz_extremo_en(double kappa);
