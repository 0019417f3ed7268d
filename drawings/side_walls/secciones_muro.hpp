#pragma once
// The two-dimensional sheet of one side wall: the cross-sections of every piece and the unfolded
// elevation of the whole wall, written into the wall's 2D entity file ("izq2d" / "der2d").
//
// Pieces. A piece is a pair of rows of the wall geometry table BaseObra + n + "m.dto" (start row
// S, end row E; the rows follow the line "."), or, for a wall read from the point file
// (`desde_archivo_punto` = 1), the single pair formed from the wall entry `n_tipos` of MURO. A pair
// whose start row has a negative "Y", or whose start or end row is missing, is not drawn.
//
// Sections. Piece k (from 1) is drawn in the band where the drawing y is the level − 100·k: its
// start section with origin x = 0, its end section with origin x = 40; ten LINE entities each,
// z = 0, layer "CONTORNO", colour 1. Section coordinates: x across the wall, z the true level (m).
// Left wall: the battered (earth) face and the heel toward +x, the vertical face and the toe
// toward −x; the right wall mirrors every offset. Vertex roles (1..10 start, 11..20 end):
//   1 crest of the battered face, 2 its foot, 3/4 top/bottom of the heel end, 5 underside of the
//   footing on the battered face's line, 6 underside below the vertical face, 7/8 bottom/top of
//   the toe end, 9 foot of the vertical face, 10 crest of the vertical face.
//
// Point table. The twenty vertices of piece k are points 181 + 20k to 200 + 20k of
// tabla_puntos_muro (x = section abscissa, y = 0, z = true level); the table holds 90 pieces. The
// point count of the table is not changed here (the driver's point writers read the whole table).
//
// Unfolded elevation. After the last piece, from x = 100 on, each piece as a quadrilateral of its
// length d ("d" of E) between the levels of vertices 1..4 (start) and 11..14 (end), with the true
// levels as y; dimensions on layer "COTAS" (the shell's dimension primitives, sizes times
// EscalaDibujo).
//
// Questions (Yes/No, through the ui services): "Quieres hacer la armadura del muro  = " + n and
// "Quieres hacer la zapata IZQUIERDA|DERECHA con secciones rectangulares?"; the second, asked
// only when MURO.zapata_preguntada does not tell that it has been answered for this wall, sets
// MURO.zapata_rectangular (1 Yes, 0 No). The reinforcement of the pieces is a separate step
// (PasosArmaduraMuro below), called only when the first question is answered Yes.
//
// Errors: a table that does not open is reported by its opener and the first read ends the call
// with ErrorES; a needed column that is not a number ends it with ErrorConversion. A missing "."
// line is reported on the menu memo and draws no piece.

#include <functional>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/side_walls/datos_muros.hpp"

// The 2D sheet of left wall n. Arguments in the driver's order: the 2D entity file, the element
// file (not used), the attribute record (its layer and colour are set here), the point table, two
// reals of the driver (not used), n, the wall records, the reinforcement records (handed on), the
// mode (not used). `n_tipos` 0 becomes 1.
void dibuja_secciones_muro_izq(TArchivoTexto& f2d, TArchivoTexto& elemento, Reg_AtribDXF& atrib,
                               puntos_muro& puntos, double& x_cuadro, double& y_cuadro, int n,
                               MURO& muro, MURO_armadura& armadura, int modo);
// The same for right wall n.
void dibuja_secciones_muro_der(TArchivoTexto& f2d, TArchivoTexto& elemento, Reg_AtribDXF& atrib,
                               puntos_muro& puntos, double& x_cuadro, double& y_cuadro, int n,
                               MURO& muro, MURO_armadura& armadura, int modo);

// What a piece hands to the reinforcement steps: the values of the reinforcement pipeline's
// argument list (pieces drawn, first point 200, spare 0, levels z1/z2 of the crest at the start and
// at the end, the piece length d, the type number, start abscissa 0, the level at which the
// piece's tables go, the piece number k) and the running point counter.
struct PiezaArmaduraMuro {
  int contador_puntos = 200;
  int piezas_dibujadas = 0;
  int primer_punto = 200;
  int reserva = 0;
  double z1 = 0.0;
  double z2 = 0.0;
  double d = 0.0;
  int tipo = 0;
  double x_inicio = 0.0;
  double y_cuadro = 0.0;
  int k = 0;
};

// The reinforcement steps of one side, in the order the drawers call them: per piece the pipeline
// (bar definitions, setting-out, cutting schedule, quantities), then, once CarpetaProyecto +
// "\Med" exists, the bar drawer of the piece; after the last piece the schedule tables. A step
// left empty does nothing (the reinforcement routines install themselves here).
struct PasosArmaduraMuro {
  std::function<void(TArchivoTexto&, puntos_muro&, int n, MURO&, MURO_armadura&,
                     PiezaArmaduraMuro&)>
      crea_armadura;
  std::function<void(TArchivoTexto&, int n, Reg_AtribDXF&, puntos_muro&, MURO_armadura&,
                     PiezaArmaduraMuro&)>
      dibuja_barras;
  std::function<void(TArchivoTexto&, puntos_muro&, int n, MURO&, MURO_armadura&,
                     PiezaArmaduraMuro&)>
      genera_cuadros;
};
extern PasosArmaduraMuro PasosArmaduraMuroIzq;
extern PasosArmaduraMuro PasosArmaduraMuroDer;
