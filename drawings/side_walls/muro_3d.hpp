#pragma once
// The three-dimensional model of one side wall and its footing: for every straight piece of the
// wall, two closed cross-section outlines of ten vertices (one at the start of the piece, one at
// its end), drawn as DXF LINE entities into the wall's 3D entity file and stored in the point
// table; after the last piece the formwork element writer (escribe_elemento_encofrado) joins the
// outlines into the element file and draws the edges between them.
//
// Pieces. A piece is a pair of rows of the wall geometry table BaseObra + n + "m.dto" (start row
// S, end row E, the rows after the line "."; an empty S ends the reading, an empty E skips the
// pair, a pair whose S has a negative "Y" is skipped), or, for a wall read from the point file
// (`desde_archivo_punto` = 1), the single pair formed from wall entry `n_tipos` of MURO: from
// (100, 100) along +X over `Longitud`, crest falling from `Hmax` to `Hmin`, footing top at 0.
//
// Units and axes: metres, plan x/y and level z as in the table; plan directions in degrees,
// counter-clockwise from +X. Each outline: 1 crest of the battered (earth) face, 2 its foot,
// 3/4 top/bottom of the heel end, 5 underside of the footing on the battered face's line, 6 and 9
// underside and top of the footing below the vertical face, 7/8 bottom/top of the toe end, 10
// crest of the vertical face. The left wall has its battered side at θ + α and its vertical side
// at θ − β (θ the piece's direction); the right wall swaps them (battered θ − β, vertical θ + α).
// A batter P of 0 is taken as a vertical battered face (no horizontal offset).
//
// Point table: vertices from point 201 on, twenty a piece (start outline first), so piece k holds
// points 181 + 20k to 200 + 20k; at most 90 pieces fit, further pairs are not built (memo line).
// The table's point count is not changed.
//
// Colours: the start outline without a colour group (0), the end outline 2; layer "CONTORNO".
//
// Question (Yes/No, through the ui services), unless MURO.zapata_preguntada tells that it has
// been answered for this wall: "Quieres hacer la zapata IZQUIERDA con secciones rectangulares?"
// (DERECHA for the right wall); sets MURO.zapata_rectangular (1 Yes, else 0). With 1 the end outline keeps the start row's footing
// (Lt, Lp, Bs) and both sides follow the bisector of the joint; with 0 the end outline takes the
// end row's Lt, Lp and Bs.
//
// Errors: a table that does not open is reported by its opener, and the header search then ends
// the call with ErrorES (nothing handed to the element writer); a needed column that is not a
// number ends it with ErrorConversion. A table without the line "." is reported on the menu memo
// and builds no piece.

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/side_walls/datos_muros.hpp"

// The 3D model of left wall n. Arguments in the driver's order: the 3D entity file, the element
// file, the attribute record (its layer and colour are set here), the point table, the schedule
// origin (not read), n, the wall records (`zapata_rectangular` written; `n_tipos` 0 becomes 1),
// the reinforcement records (not read). The plan distance of each pair goes to the menu memo.
void crea_muro_izquierdo_3d(TArchivoTexto& entidades, TArchivoTexto& elemento,
                            Reg_AtribDXF& atrib, puntos_muro& puntos, double x_origen,
                            double y_origen, int n, MURO& muro, const MURO_armadura& armadura);

// The same for right wall n, mirrored; `n_tipos` is read as it stands and no distance line is
// written.
void crea_muro_derecho_3d(TArchivoTexto& entidades, TArchivoTexto& elemento, Reg_AtribDXF& atrib,
                          puntos_muro& puntos, double x_origen, double y_origen, int n,
                          MURO& muro, const MURO_armadura& armadura);
