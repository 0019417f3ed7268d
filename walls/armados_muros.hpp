#pragma once
// Standard bar arrangements of the walls and the per-diameter lengths added at the bar ends.
//
// Units: diameters in mm, spacings in m, areas in cm2 per metre of wall, lengths in m.
// Tables are 1-based. An arrangement that could not be chosen has diameter and spacing -1 and
// area 1000000 (kSinArmado).

#include "common/tabla.hpp"

namespace walls {

struct armado_tipo {
  double diametro = 0.0;    // mm
  double separacion = 0.0;  // m
  double area = 0.0;        // cm2/m
  bool operator==(const armado_tipo&) const = default;
};

constexpr int kMaxArmadosTipo = 20;  // capacity of a table of arrangements
constexpr int kNumArmadosTipo = 18;  // entries of the standard table
using TablaArmados = TablaFija<armado_tipo, 1, kMaxArmadosTipo>;

// The arrangement returned when no entry of the table is enough.
inline constexpr armado_tipo kSinArmado{-1.0, -1.0, 1000000.0};

// Area per metre of bars of diameter d (mm) at spacing s (m): (d / 10)^2 * 3.1416 / 4 / s.
double area_armado(double diametro, double separacion);

// The 18 standard arrangements: for each spacing 0.10, 0.15, 0.20, 0.30 the diameters 12, 16,
// 20, 25 (entries 1 to 16), then 25 at 0.075 (17) and 25 at 0.05 (18). Entries beyond are left
// as they were.
void inicializa_tabla_armados(int& num_armados, TablaArmados& armados);

// Length added at each end of a bar (m) for a diameter in whole mm; 0 for a diameter outside
// the table (6, 8, 10, 12, 16, 20, 25, 32).
double longitud_anclaje_1(int diametro);
double longitud_anclaje_2(int diametro);

}  // namespace walls
