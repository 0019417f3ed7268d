#pragma once
// The reinforcement program's pile bars: the longitudinal bars and hoops of the piles in the
// front and side views (below the footing), the pile cap's bands and the piles' bars in the plan
// of piles, and one pile's cross-section. Pile bars are cut into 12 m stock pieces lapped over
// twice the anchorage.
// Bar texts come from the pier's footing reinforcement type (GSC.TMP, the record numbered under
// "**ARMADURA_CIMENTACION" for the support): the pile bars are its text at +228 (text 14 of
// texto_armadura_cimentacion, e.g. "16í25": count, "í", diameter), the pile hoops its text at +244
// (e.g. "í10a0.20": "í", diameter, "a", spacing). The anchorage la is that of the pile bars'
// diameter in the shaft and pile concrete, bottom position.
//
// Front view: piles 1 to ny (ny = lee_pilotes_y_pilas); side view: the first pile of each of the
// ny rows (primer_pilote_fila). A pile the model does not hold is not drawn. The footing's top and
// depth h are extension_zapata_alzado's (vistas_pilas.hpp): its top at the foundation level, its
// bottom at the piles' heads; the bars start a cover above the tip, at footing top + r - (Lp + h).
// Bending details and their ".DES" records (front view only) are drawn once, led to the last pile.
// The full pieces of a cut bar share one mark and one ".DES" record, whose text carries the bar
// count times the number of full pieces ("16í25" cut into three full pieces: "48í25"), so the
// schedule counts every piece of stock length once.
//
// Marks continue the shaft's numbering, one mark per family so the schedule never merges two
// different bars: with c the shaft's last hoop mark (register key
// "**ARMADURA_CERCO_FUSTE_LAT_FRON") the full pieces take c + 1, the last piece (when the bar is
// cut) c + 2, the hoops the mark after the last piece's. Both views compute the same marks from the
// register; the front view registers piece k under "**Z" + (k + 1) and the last bar mark under
// "**ARMADURA_PILOTE_FRON", and keeps "Ultdespi.txt" at the last mark it used. A support without
// piles draws and writes nothing.
//
// "CERPILOT.TMP" (current folder, rewritten by the hoop drawer):
//   **DESPIECE_CERCO_PILOT
//   <hoop mark> <Lp - 2 r, 2 decimals>
//
// More than 5 pile objects in the model: ErrorRango.

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// The cut of a pile bar of total length lt into stock pieces of S = `stock` metres lapped over
// `solape` (twice the anchorage), r the cover. A bar not above the stock length is one bar of
// lt - 2 r. Otherwise the number of full pieces is int((lt + solape int(lt / S)) / S); piece i
// starts (i - 1) (S - solape) above the first and the last piece runs from n (S - solape) up to
// the bar's top, so its length is lt - n (S - solape) (for one full piece: lt - S + solape). When
// that last piece would still be longer than the stock, n is the fewest full pieces that leave it
// within: ceil((lt - S) / (S - solape)).
struct CortePilotePilas {
  int piezas = 0;              // full pieces (0 when lt is not above the stock length)
  double longitud_ultima = 0;  // the last piece (or the single bar)
  double inicio_ultima = 0;    // the last piece's start above the first piece's start
};
CortePilotePilas corta_barra_pilote_pilas(double lt, double solape, double r, int stock = 12);

// The marks of the pile families from the shaft's last hoop mark c and the number of full pieces.
struct MarcasPilotesPilas {
  int piezas = 0;  // full pieces (or the single bar)
  int ultima = 0;  // the last piece (= piezas when the bar is not cut)
  int cercos = 0;  // the hoops
};
MarcasPilotesPilas marcas_pilotes_pilas(int c, int piezas_enteras);

// Total length of a pile's longitudinal bar: from a cover above the tip up to 0.1 below the
// footing's top: (lp - r) + (h - 0.1).
double longitud_barra_pilote_pilas(double lp, double r, double h);

void dibuja_armadura_pilotes_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                   TArchivoTexto& des, const std::string& vista, int posicion,
                                   Reg_AtribDXF& atrib);

// Rewrites "CERPILOT.TMP".
void dibuja_cercos_pilotes_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                 TArchivoTexto& des, const std::string& vista, int posicion,
                                 Reg_AtribDXF& atrib);

// The pile cap's bottom bars along x in the plan of piles (layer set by the caller). With nx x ny
// piles (lee_pilotes_x/y_pilas) of diameter D = 2r at DX, DY (PILOTCIM.TMP), cover c and the
// footing's plan extents, every band is a bar line from xmin + c to xmax - c with its dot, label,
// circled mark, leader and width dimension (bandas_encepado_pilas gives the heights):
//  - the two edge bands and the gaps between rows: the cap's between-piles text (its text 3, the
//    one the front view draws first), mark k; dot at xmin + c + h/2, label from xmin + c + h + 2 H
//    (H the text height); the bottom edge's lower stroke at ymin + c;
//  - over each row: the over-piles text (text 1), mark k + 1; dot at the row's first pile centre
//    xmin + h + r, label 3 H right of it;
//  - in each gap, per pile column, the layered bars "<n>C<text 5>" (n its layer count), mark
//    k + 2: n pieces of (DX - 2r) / n from xmin + c + h + (j - 1) DX, H below the gap's middle,
//    alternately c lower and back; the last piece with dot, label, mark and the gap's dimension.
//    No layers: no layered bars.
// k is the register's "**F1" entry (the front view's); without it, the marks after the run's last
// one ("Ultdespi.txt", advanced to k + 2). Then six ".DES" entries, position k + 2, text 5: I of
// J = |footing depth| - 2c, S of D - 2c, D of the cap's width less 2c, A of D - 2c and two hooks
// Z. A support without piles draws and writes nothing; more than 5 pile objects: ErrorRango.
void dibuja_armadura_encepado_planta_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                           TArchivoTexto& des, Reg_AtribDXF& atrib);

// The plan geometry of the bands: h and m the clear distances from the cap's sides (along x and
// along y) to the nearest piles' outline, and the band heights from the top down: top edge, then
// per row its centre line and the next band (gap middle, or the bottom edge after the last row).
struct BandasEncepadoPilas {
  double h = 0.0;
  double m = 0.0;
  std::vector<double> alturas;  // 1 + 2 ny values
};
BandasEncepadoPilas bandas_encepado_pilas(double x_min, double y_min, double x_max, double y_max,
                                          int nx, int ny, double dx, double dy, double diametro,
                                          double recubrimiento);

// The piles' longitudinal bars seen end-on in the plan of piles: in every pile of the model, the
// bar count of the pile bar text as dots on the same circle the pile section uses.
void dibuja_armadura_pilotes_planta_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                          Reg_AtribDXF& atrib);

// The field of the pile cap's reinforcement record that holds the pile bars
// (texto_armadura_cimentacion), and the bar count of such a text ("16í25": 16): the integer before
// the diameter sign, 0 without one or when it does not read.
inline constexpr int kTextoBarrasPilotePilas = 14;
int barras_texto_pilote_pilas(const std::string& texto);

// One pile's cross-section with its hoop and bars; writes "**PILOTES" to the ".DES" file and, after
// it, the hoop drawn there: its two hooks (lee_patilla_esperas_pilas) and its round of 2 pi R, R
// the hoop's radius (half the pile's diameter less the cover), under its mark and text, which the
// schedule counts over the hoops' zone of "CERPILOT.TMP"; a hoop longer than a stock bar is cut
// into lapped pieces (escribe_cerco_des_pilas, cercos_seccion_pilas.hpp).
void dibuja_seccion_pilote_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                 TArchivoTexto& des, int posicion, Reg_AtribDXF& atrib);
