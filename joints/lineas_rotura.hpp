#pragma once
// Yield-line mechanisms of an end plate: the loaded bolt rows, the virtual displacements of a
// mechanism, the internal work of its yield lines per unit plastic moment, and the scans for the
// characteristic positions of the hinges (single peak and band). Positions z in mm down the
// plate; forces in kN. The named values of a pattern live in a TL_Elementos (SUMK, SUMWext).

#include <vector>

#include "joints/modelo_union.hpp"

namespace joints {

// Collects the loaded rows (F ≠ 0) of `filas` in order into the module's collected rows
// (indexed from 1) and returns their count.
double recoge_filas_cargadas(const MatrizFilas& filas);
// F·δ of a load F at z for a mechanism with hinges at a and c and its peak at b.
double desplazamiento_virtual_triangular(double a, double b, double c, double z, double F);
// F/2 when a − 0.001 ≤ z ≤ b + 0.001, else 0.
double desplazamiento_virtual_meseta(double a, double b, double z, double F);
// Internal work per unit plastic moment of the lines at q, zs1, zs2, r and the vertical lines at m.
double trabajo_interno_lineas(int borde_inf, int borde_sup, double zmin, double zmax, double q,
                              double zs1, double zs2, double r, double m, double ly);
// The single-peak scan (modes −1, 1, 2, 4) and the band scan (modes 1 to 4).
double calcula_z_caracteristica_tr(int modo, const MatrizFilas& filas, int borde_inf,
                                   int borde_sup, double nGrupo1, double myGR2, double myGR1,
                                   double ly, double zmax, double zmin);
double calcula_z_caracteristica_ch(int modo, const MatrizFilas& filas, int borde_inf,
                                   int borde_sup, double no_usado, double myGR2, double myGR1,
                                   double ly, double zmax, double zmin);
// The integer part of x when x ≥ 0, of x − 1 when x < 0 (−2.5 and −2.0 both give −3).
int redondea_entero_abajo(double x);

}  // namespace joints
