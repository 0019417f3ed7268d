#pragma once
// Loads generated at each time step: the strains that creep, shrinkage and temperature impose on
// the bar sections, and the equivalent loads of a prestressing family at tensioning (anchorage
// forces and distributed loads along its bars), written also to <job>.PRT.
//
// Generated load types (CargasTipo):
//   code 1:  imposed strain at the sections 1, 2, 3 of a bar (values 1..3; value 4 is 0);
//   code 2:  imposed curvature at the three sections (values 1..3; value 4 is 0);
//   code 20: p1 (transverse load on the first half, t/m), m (distributed moment, tm/m),
//            p2 (transverse load on the second half, t/m), n (axial load, t/m).

#include <vector>

inline constexpr int kCodigoDeformacionImpuesta = 1;
inline constexpr int kCodigoCurvaturaImpuesta = 2;
inline constexpr int kCodigoPretensadoEquivalente = 20;

// Starts the load tables of the step afresh and gives every active bar with section 1 area above
// 0.001 its two load types NumCargasTipo + 2i - 1 (code 1) and NumCargasTipo + 2i (code 2).
void genera_deformaciones_impuestas();

// Adds the loads of family f to the step's tables; when `escribir` the family's lines are
// appended to <job>.PRT (created first when PrimeraFamilia is set), otherwise nothing is written.
void genera_fuerzas_equiv_pretensado(int f, bool escribir);

// Anchorage forces of a family at its two ends (H, V, M).
struct fuerzas_anclaje {
  double H1 = 0.0, V1 = 0.0, M1 = 0.0;
  double H2 = 0.0, V2 = 0.0, M2 = 0.0;
};

// One bar of a family in <job>.PRT: its length and equivalent loads p1, p2, n and m.
struct fila_prt {
  int barra = 0;
  double L = 0.0;
  double p1 = 0.0, p2 = 0.0, n = 0.0, m = 0.0;
};

// Appends the part of family f to <job>.PRT: two empty lines, the family with its anchorage
// forces, an empty line and one line per bar. A failed append ends the request (ErrorES).
void anade_familia_prt(int f, const fuerzas_anclaje& an, const std::vector<fila_prt>& filas);

// Creates <job>.PRT and writes its head.
void inicia_archivo_prt();
