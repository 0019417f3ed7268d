#pragma once
// The body outlines of the front elevation: for each body type ("EC1", "EC2", "EAB", "SAB",
// "EFL") the outline points 1014 to 1042 (and 350) stored in the sheet's point table, the deck
// seated on the body (asienta_tablero_alzado_frontal) at its fixed place in the construction, and
// the lines on layer "CONTORNO" (hidden column edges of SAB on "CONTORNO OCULTO"), colour 0; and
// the piles under the foundation of a pile-founded abutment.
//
// Conventions:
//   - Drawing units are metres; y grows upwards. The sheet origin (hoja.x0, hoja.y0) is point 1014,
//     the top of the front at its left end. Widths along the front are divided by the skew cosine
//     c = cos_esvi of the abutment's body record (hoja.geometria[hoja.k]); heights are not.
//   - The deck section's width `uno` and cantilever edge thickness `tres` are those of the sheet's
//     deck section (hoja.secciones, entry hoja.seccion); the deck cross-section 1-12 must already
//     be stored, as the seating reads it.
//   - The slope m of the seat line is lineas.pendiente(k): m1 for abutment 1, m2 for abutment 2,
//     0 for any other abutment (their column tops, when not level, are then level too; an EC2
//     wall of such an abutment keeps the seat-line points the seating stored).
//   - Points by type (xk, yk the point table's entries):
//       1014 top left, 1015/1035 left/right end just under the cantilever edges (not EC2),
//       1016/1019 foot of the body at the two ends, 1017/1018 bottom of the footing under them
//       (EFL: the same points as 1016/1019), 1020/1021 top right and top middle, 1022/1023 seat
//       levels at the two ends (y1016 + he1, y1019 + he2), 350 middle of the footing;
//       EC1, EC2: 1036-1039 footing corners; EC2: 1024-1027 wall corners (1024 top left at the
//       seat level y1022, 1026 top right Bm·m higher, 1025/1027 feet);
//       EAB, SAB: 1040 (x only) left edge of the footing, 1033/1034 underside of the cap at the
//       two ends, 1025-1028 corners of the last column drawn; after the seating the foot points
//       1016-1019 become the footing corners; SAB: 1041/1042 bottom of the curtain wall.
//   - EFL recomputes the seat heights he1, he2, he3 of abutments 1 and 2 whose type is "EFL" from
//     their cap depth Hc (written into the sheet's copy of the records).
//   - Each point is announced on the memo by its trace text ("Procesando:Ptos[1014]" …) before it
//     is stored.
//   - Columns (EAB, SAB): NF must be a whole number of at least 1 and SF, CF numbers; otherwise a
//     memo line naming the abutment is written, the columns are left out and the rest of the
//     outline is drawn. The axis spacing of consecutive columns is dimensioned below (row 1).
//   - Bad data (a body type outside the five, a value read as a number that is not one, a skew
//     cosine of 0, a deck section the table does not hold): one memo line naming the abutment, and
//     nothing stored or drawn; the routines then return false.

#include <string>

#include "drawings/abutments/lineas_apoyo_alzado.hpp"
#include "drawings/abutments/pasos_estribo.hpp"

// The memo line that bad data of the outline of abutment hoja.k would give, or "" when the
// outline can be drawn (the column data are not part of it). Nothing is written.
std::string dato_no_valido_contorno_alzado(const datos_hoja_estribo& hoja);

// The outline of the abutment's body type; false (with its memo line) when nothing was drawn.
bool dibuja_contorno_alzado_frontal(datos_hoja_estribo& hoja, const lineas_apoyo_alzado& lineas);

// One routine per body type (the dispatcher above calls the one of hoja.geometria[k].tipo).
bool dibuja_contorno_alzado_frontal_EC1(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas);
bool dibuja_contorno_alzado_frontal_EC2(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas);
bool dibuja_contorno_alzado_frontal_EAB(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas);
bool dibuja_contorno_alzado_frontal_SAB(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas);
bool dibuja_contorno_alzado_frontal_EFL(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas);

// The piles under the foundation of abutment hoja.k between its lower corners P = (xP, yP), left,
// and Q = (xQ, yQ), right, on the record's layer: the first pile D/2 inside P, npy − 2 further
// piles stepping D/2 + dpy from it when npy is more than 2, the last pile D/2 inside Q (so two at
// least). Each pile is 4.0 long below the foundation, with its sides continued up through the
// footing depth Hz in colour 8. Points 561-564 and 585-588 hold the last pile. The sheet record
// stands for the entity file, the point table, the attribute record and the abutment records.
// A diameter, Hz, npy (a whole number) or dpy that is not a number: a memo line naming the
// abutment, no pile drawn, false.
bool dibuja_pilotes_alzado_frontal(datos_hoja_estribo& hoja, double xP, double yP, double xQ,
                                   double yQ);

// The columns of EAB and SAB bodies as the front elevation and the plan draw them: NF a whole
// number of 1 to kMaxColumnasFrontalesEst, SF and CF numbers. Otherwise the memo gets `aviso`
// followed by what is wrong ("NF no es un número entero mayor o igual que 1 (…)", "NF fuera de
// rango (…; de 1 a 50 columnas frontales)", "SF no es un número (…)", …) and the result is false.
struct datos_columnas {
  int NF = 0;
  double SF = 0.0, CF = 0.0;
};
bool lee_columnas_estribo(const datos_geometria& g, const std::string& aviso, datos_columnas& col);
