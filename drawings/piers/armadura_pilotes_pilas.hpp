#pragma once
// The reinforcement program's pile bars: the longitudinal bars and hoops of the piles in the
// front and side views (below the footing), the pile cap's bands in the plan of piles and one
// pile's cross-section. Pile bars are cut into 12 m stock pieces lapped over twice the anchorage.
// Bar texts come from the pier's footing reinforcement type (GSC.TMP, the record numbered under
// "**ARMADURA_CIMENTACION" for the support): the pile bars are its text at +228 (text 14 of
// texto_armadura_cimentacion, e.g. "16í25": count, "í", diameter), the pile hoops its text at +244
// (e.g. "í10a0.20": "í", diameter, "a", spacing). The anchorage la is that of the pile bars'
// diameter in the shaft and pile concrete, bottom position.
//
// Front view: piles 1 to ny (ny = lee_pilotes_y_pilas); side view: the first pile of each of the
// ny rows (primer_pilote_fila). A pile the model does not hold is not drawn. The footing's top is
// the model's footing top; the bars start a cover above the tip, at footing top + r - (Lp + h).
// Bending details and their ".DES" records (front view only) are drawn once, led to the last pile.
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

#include "common/archivo_texto.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/shell/entidades_dxf.hpp"

// The cut of a pile bar of total length lt into stock pieces of S = `stock` metres lapped over
// `solape` (twice the anchorage), r the cover. A bar not above the stock length is one bar of
// lt - 2 r. Otherwise the number of full pieces is int((lt + solape int(lt / S)) / S); piece i
// starts (i - 1) (S - solape) above the first and the last piece runs from n (S - solape) up to
// the bar's top, so its length is lt - n (S - solape) (for one full piece: lt - S + solape).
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

// The pile cap's bands over the pile rows and the zones between them (plan of piles).
void dibuja_armadura_encepado_planta_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                           Reg_AtribDXF& atrib);

// One pile's cross-section with its hoop and bars; writes "**PILOTES" to the ".DES" file.
void dibuja_seccion_pilote_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                 TArchivoTexto& des, int posicion, Reg_AtribDXF& atrib);
