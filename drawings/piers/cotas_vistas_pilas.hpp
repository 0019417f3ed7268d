#pragma once
// The dimensions of a pier's three drawn views: the lateral and frontal elevations (Cota_Lateral,
// Cota_Frontal) and the plan (Cota_Planta). The driver calls each after the view has been built
// and drawn, inside the view's REM section of the pier's script; they write the shaft widths and
// heights, the bearing levels, the pile and footing dimensions stacked under (and, in the plan,
// left of) the view, the level labels, the setting-out note, the chainage arrow and the title
// block "ALZADO LATERAL" / "ALZADO FRONTAL" / "PLANTA" with its scale and note.
//
// Drawing coordinates as the views draw them (metres, x to the right, y up on the sheet): the
// lateral elevation draws the pier's (y, z), the frontal one its (x, z), the plan its (x, y).
// Most dimensions carry the letters of the pier setting-out table instead of values (A, B footing
// width and length, C depth, D/E transverse pile edge and spacing, G/F longitudinal ones, H shaft
// height, D1..D4 shaft widths); the plan writes measured shaft widths and bearing spacings.
//
// Stacking: rows stacked under a view sit 5h = 0.9 apart (h the dimension text height 0.18),
// starting at the footing's least y: pile tips (when piles), pile chain, footing halves, whole
// footing, title. The plan stacks its longitudinal columns leftwards from the footing's least x
// in the same way.
//
// The views' layers: lateral 4, frontal 3, plan 2 (Entero3). Every routine leaves the attribute
// record as its last writer left it. The tracking lines ("Procedimiento : ...") go through
// escribe_seguimiento. Pile counts, the pile length and the azimuths come from the project
// readers (their own missing-block and I/O behaviour); a count of 0 draws no pile dimension.
// The elevations take the footing's extents from extension_zapata_alzado (vistas_pilas.hpp): its
// top at the foundation level and its bottom at the sum of its steps' depths, where the pile heads
// stand, so "C" spans the footing's depth, "Z1" points at its top and the piles are dimensioned
// from their heads; its step outlines alone would give a one-step footing no depth. The plan
// takes its extents from the outlines. A pier without a footing solid is dimensioned with a
// footing of x 0 (the plan: a quadruple of zeros).
//
// The routines named "_lateral" and "_frontal" of each pair draw the same; each elevation calls
// its own.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// ---------------------------------------------------------------- elevations
// All dimensions of the lateral (frontal) elevation of support s's pier.
void Cota_Lateral(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib);
void Cota_Frontal(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib);

// Greatest y over bearings 1..n (the bearing quadruple left with the last one); 0 when there is
// no bearing or every top lies below 0.
double calcula_cota_neoprenos(Reg_ExtremosCotaPila& extremos, const ListaApoyosPila& apoyos, int n);

// The frontal labels "Zn1", "Zn2" ... of bearings 1..n, 3h above each bearing's top, with their
// underline, a line down to the bearing and a leader; `nivel` is raised to the highest label
// level.
void Cotas_Zn_neoprenos(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos,
                        double& nivel, int n, const ListaApoyosPila& apoyos);

// The vertical dimension "L.PILOTES" 3h right of x_derecha, from the footing's least y down to
// the pile tips at (footing greatest y - c).
void acota_longitud_pilotes_lateral(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    const Reg_ExtremosCotaPila& extremos, double x_derecha,
                                    double c);
void acota_longitud_pilotes_frontal(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    const Reg_ExtremosCotaPila& extremos, double x_derecha,
                                    double c);

// The horizontal dimension "í.PILOTES" of pile 1 (its quadruple filled here) half-way down the
// piles; the text ends h before the pile's left side.
void acota_diametro_pilotes_lateral(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ExtremosCotaPila& extremos, double c,
                                    const ListaPilotesPila& pilotes);
void acota_diametro_pilotes_frontal(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ExtremosCotaPila& extremos, double c,
                                    const ListaPilotesPila& pilotes);

// The footing top label "Z1" with its underline and leader.
void marca_cota_z1_lateral(TArchivoTexto& f, Reg_AtribDXF& atrib,
                           const Reg_ExtremosCotaPila& extremos);
void marca_cota_z1_frontal(TArchivoTexto& f, Reg_AtribDXF& atrib,
                           const Reg_ExtremosCotaPila& extremos);

// The title block at the footing's least x: the title (h 0.35, colour 5) 5h below y, "ESCALA
// 1:100" 0.35 lower and "(NOTA: TODAS LAS COTAS ESTAN EN METROS)" 0.36 lower (h 0.18, colour 1).
// y is not changed.
void escribe_titulo_alzado_lateral(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const Reg_ExtremosCotaPila& extremos, double y);
void escribe_titulo_alzado_frontal(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const Reg_ExtremosCotaPila& extremos, double y);

// ---------------------------------------------------------------- plan
// All dimensions of the plan of support s's pier.
void Cota_Planta(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib);

// The longitudinal pile chain G/F/G 5h left of x (text at 90 degrees) over the first pile of
// every transverse row (1, 1 + npy, ..., 1 + (npz - 1) npy; a single row gives one zero-length
// "F" at pile 1); x becomes the chain's abscissa.
void Armar_cota_pilotes_long(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos,
                             double& x, const ListaPilotesPila& pilotes, int npz, int npy);

// The footing length left of x: halves "B/2" 5h left, the whole "B" 5h further; x follows.
void Armar_cota_Zap_Long(TArchivoTexto& f, Reg_AtribDXF& atrib,
                         const Reg_ExtremosCotaPila& extremos, double& x);

// The note "PUNTO BASICO DE" / "REPLANTEO(X,Y)" with a leader to the footing's centre and the
// label "Az" left of the footing.
void Cota_Notas_zap(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosCotaPila& extremos);

// The arrow "AVANCE DEL PK" from the footing's centre, half the footing's diagonal long, at the
// angle of the azimuth (deck axis - support line + 300) grads; an end more than 0.001 above the
// footing's top is lowered to 2h above it. Equal azimuths point it along +x.
void Cota_Avance_pk(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosCotaPila& extremos,
                    double acimut_apoyo, double acimut_eje);

// The title block "PLANTA" (as escribe_titulo_alzado_lateral).
void escribe_titulo_planta(TArchivoTexto& f, Reg_AtribDXF& atrib,
                           const Reg_ExtremosCotaPila& extremos, double y);
