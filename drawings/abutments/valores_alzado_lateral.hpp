#pragma once
// The values the wing walls sheet (aletas_estribo.hpp) works out for one lateral elevation and
// hands to the construction that draws it (alzado_lateral_primero.hpp, alzado_lateral_segundo.hpp).

// What the sheet works out for one elevation, at the start of it, and hands to its construction.
// The lengths along the front (Lt_e, Lp_e, bi_e, bs_e) are divided by the skew cosine when
// "Esviaje en Estribo" is ticked, the footing ones (ecej_e, excentricidad_e, bt_e, bl_e) when
// "Esviaje en Zapata" is; a divided value passes through its shortest text as the records hold it.
struct valores_alzado_lateral {
  int aleta = 0;       // the wing record the elevation shows (index into hoja.aletas)
  double dzA12 = 0.0;  // z of A1 minus z of A2 of the abutment
  double dzA34 = 0.0;  // z of A3 minus z of A4 of the abutment
  double Lt_e = 0.0;
  double Lp_e = 0.0;
  double bi_e = 0.0;
  double bs_e = 0.0;
  double ecej_e = 0.0;  // seat depth with joint
  double excentricidad_e = 0.0;
  double bt_e = 0.0;
  double bl_e = 0.0;
};
