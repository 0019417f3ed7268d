#pragma once
// The footing's (or pile cap's) bottom-face reinforcement in plan: a closed ring of bars at the
// cover distance from the footing's edges, cut from 12 m stock bars and joined by laps. The plan
// shows the ring's outline only; every piece of every bar family is sketched at its true length in
// a column below the plan, with its length, the lap dimensions and, on the labelled pieces, the
// description and the family's mark (repeated at the footing's edge with a leader).
//
// Arrangements (k, tipo_barra_perimetral_zapata_pilas): 1 and 2 when the ring with two laps fits
// two stock bars (24 m), 3 and 4 when it does not; each has its families ("**A", "**B", "**B1"),
// numbered 1, 2 (3) within the call. A splice bar of a long side that a stock bar cannot hold is
// cut into the fewest equal pieces that fit, each lapping the next (corta_empalmes_planta).
//
// The sketch column starts 2.5 below the footing (on piles, the piles' length below it); the
// title block follows the sketches. A .DES record per piece: its family number, the description,
// its length, its start and end in the sketch and the letter (I, D or A) the arrangement gives
// the piece. A family of several equal bars in one layer of the ring (the two splice bars of
// arrangement 3, the four corner bars of arrangement 4 ...) writes the pieces of each bar in turn
// and its description with that count before the diameter sign ("2í12a0.20"), so that the
// schedule counts bars of their own length, not one bar of the sum: every bar of a family is the
// one labelled piece and the unlabelled pieces drawn with it.
//
// Settings, told apart by the layer Entero3 on entry:
//   below 7 (the pier's plan view): the layer becomes 2; the bar-mark register is created anew;
//     one .DES record per piece; "Ultdespi.txt" receives the last family number;
//   7 / 8 (the plan of piles, transverse / longitudinal bottom bars): the register is appended
//     to, no .DES records, "Ultdespi.txt" untouched; titles "TRANSVERSAL CARA INF." and
//     "LONGITUDINAL CARA INF.".
// The .DES file receives "**ZAPATA_PLANTA" in both settings. The attributes set here (Entero2,
// Entero3, Entero4, Entero7, Entero9, AnguloTexto, AlturaTexto, FactorAncho) stay set for the
// next drawing routine.

#include "common/archivo_texto.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// The lap of the ring's bars of diameter `diametro` (mm): twice the anchorage of that diameter
// in the foundation's concrete, bottom position (busca_anclaje_diametro, which tells a diameter
// or concrete its table lacks and gives 0).
double solape_anillo_zapata_pilas(int diametro);

// The whole plan reinforcement of the footing of support s (tabla: the plan view's model; only
// the footing solid's extents are used) into the open script f and bar data file des.
void Armadura_Planta(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, TArchivoTexto& des,
                     Reg_AtribDXF& atrib);

// The ring outline: the footing extents inset by the cover c, four LINE commands at elevation 0
// (bottom, right, top, left) in colour 6.
void dibuja_rectangulo_recubrimiento(TArchivoTexto& f, Reg_AtribDXF& atrib, double xmin,
                                     double ymin, double xmax, double ymax, double c);

// The title block at x = xmin below y = t: the view name (by the layer Entero3), "ESCALA 1:100"
// and the metres note.
void escribe_titulo_planta_zapata(TArchivoTexto& f, Reg_AtribDXF& atrib, double xmin, double ymin,
                                  double xmax, double ymax, const double& t);
