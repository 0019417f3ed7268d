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

inline constexpr int kCodigoDeformacionImpuesta = 1;
inline constexpr int kCodigoCurvaturaImpuesta = 2;
inline constexpr int kCodigoPretensadoEquivalente = 20;

// Starts the load tables of the step afresh and gives every active bar with section 1 area above
// 0.001 its two load types NumCargasTipo + 2i - 1 (code 1) and NumCargasTipo + 2i (code 2).
void genera_deformaciones_impuestas();

// Adds the loads of family f to the step's tables; when `escribir` the family's lines are
// appended to <job>.PRT (created first when PrimeraFamilia is set), otherwise nothing is written.
void genera_fuerzas_equiv_pretensado(int f, bool escribir);

// Creates <job>.PRT and writes its head.
void inicia_archivo_prt();
