#pragma once
// The reinforcement of a pier's two elevations in the pier reinforcement program. After the
// elevation's outline has been drawn from its view model (Armar_Frontal / Armar_Lateral, then
// Dib_pila_3d), the driver calls, for that view:
//
//   Armadura_Frontal / Armadura_Lateral   the footing or pile-cap bars, family by family, each
//                                          with its label on its own row below the footing, then
//                                          the view's title block;
//   dibuja_armadura_fuste_frontal / _lateral   the shaft and pile bars and their hoops.
//
// The front elevation is drawn first: it gives the footing families their bar marks and records
// them in the bar-numbering register; the side elevation looks the same marks up, so each family
// carries one mark in both views. Layer 3 is used for everything of the front elevation, 4 for the
// side elevation.
//
// Bar data: each routine appends to the open bar data file (<BaseObra>.DES) its block header
// ("**ZAPATA_FRONTAL", "**ZAPATA_LATERAL", "**FUSTE_FRONTAL", "**PILOTES_FRONTAL") and the drawers
// append their bars' lines.
//
// The footing's extents are extension_zapata_alzado's (vistas_pilas.hpp): its outline's x
// extremes, its top at the foundation level and its bottom the depth of its steps below, so that
// every bar of the footing, the shaft and the piles is measured from where the footing really is.
//
// Label rows: e starts 2.5 below the footing's lowest point (below the piles when the pier stands
// on piles) and moves as each family is labelled; the title block starts 5 text heights below the
// last row.
//
// Marks taken here: a pile cap's bars over the piles (front: the last mark + 1, + 2 recorded under
// "**E", then one more for the vertical bars; side: from the mark under "**F1"). A footing's
// vertical bars and links (item 5) get the next free mark in the front elevation (last mark + 1,
// saved as the last mark and in the register under kClaveVerticalesZapataPilas); the side
// elevation looks that key up, so the links show the same mark in both views (a side view drawn
// without its front view takes a new mark the same way). The last mark never goes backwards: the
// side view of a pile cap, which reuses the front view's marks, leaves a higher last mark as it is.

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// Register key of a footing's vertical bars and links.
inline constexpr const char* kClaveVerticalesZapataPilas = "**VERTICALES_ZAPATA";

// The label rows of an elevation's footing families, from the start row e0 (2.5 below the
// footing, or the pile tip): fila[k] the row of item k (for a pile cap items 1 and 2 are the
// between-piles label "... E/PILOTES" and the layers label "... S/PILOTES"), `titulo` the row the
// title block starts from.
struct FilasRotulosZapataPilas {
  TablaFija<double, 1, 5> fila;
  double titulo = 0.0;
};
FilasRotulosZapataPilas filas_rotulos_zapata_pilas(bool lateral, bool encepado, double e0);

// Footing or pile-cap reinforcement of the side / front elevation of support s (from 1), from the
// faces the view builder left in `tabla`, and the title block. `des` is the open bar data file.
void Armadura_Lateral(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, TArchivoTexto& des,
                      Reg_AtribDXF& atrib);
void Armadura_Frontal(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, TArchivoTexto& des,
                      Reg_AtribDXF& atrib);

// Shaft and pile reinforcement of the side / front elevation; i is the pier's position in the
// drawing list (from 1).
void dibuja_armadura_fuste_lateral(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla,
                                   TArchivoTexto& des, int i, Reg_AtribDXF& atrib);
void dibuja_armadura_fuste_frontal(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla,
                                   TArchivoTexto& des, int i, Reg_AtribDXF& atrib);

// Title blocks "ALZADO LATERAL" / "ALZADO FRONTAL" at x = xmin from the label row e: heading 0.35
// high in colour 5 at e - 0.9, "ESCALA 1:100" 0.35 lower, the note on units 0.36 lower still (both
// 0.18 high, colour 1). e comes back as the last line's y; the text height is left at 0.18.
void escribe_titulo_alzado_lateral_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double xmin,
                                         double& e);
void escribe_titulo_alzado_frontal_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double xmin,
                                         double& e);
