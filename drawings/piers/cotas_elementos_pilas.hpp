#pragma once
// The dimensions of one element of a pier (footing, piles, shafts, bearings), written into the
// pier's script by whichever view calls them: the lateral and frontal elevations, the plan and the
// plan bearing detail choose the routines, the letter and the level.
//
// Most dimensions carry the letters of the pier setting-out table instead of values: A footing
// width across the deck, B footing length along it, C footing depth, D/E transverse pile edge
// distance and spacing, G/F longitudinal ones, H shaft height, D1..D4 shaft widths at top and
// bottom. Measured values (2 decimals) are written only in the plan: the shaft width and the
// bearing spacings. The pile embedment carries the fixed text "0.15".
//
// Conventions (cotas_pilas.hpp): every routine starts from the dimension preset (h = 0.18) or the
// letter preset (h = 0.35); a dimension is its TEXT, its LINE and its end marks; texts above a
// horizontal line sit 0.07 above it, centred on the span (start = centre - L/2, L the drawn
// length); end marks take the angle pi/2 on horizontal lines, 0 on vertical ones. The end mark
// leaves colour 5 in the record; the routines set colour 1 again only where stated below.
// Drawing coordinates in metres, x to the right and y up on the sheet, whatever the view.
//
// The work record: its footing quadruple is filled by the view before any of these routines;
// the shaft, bearing and pile quadruples are filled where each routine says (they keep the last
// element visited). Element lists are the pier's solid handles (modelo_pilas.hpp); an empty pile
// or bearing slot leaves its quadruple as it was, so a dimension to it repeats the previous
// position. Counts and indexes stay within the element table (ErrorRango beyond it).
//
// Piles are numbered row by row: piles 1..NPY form the first transverse row, pile 1 + k*NPY starts
// row k + 1 (NPY piles across, NPZ along).

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// The pile-head embedment written on the first pile head of acota_empotramiento_pilotes (metres).
inline constexpr double kEmpotramientoPilotesCota = 0.15;

// Two stacked rows under the footing, letter c ("A" across, "B" along): first row at y - 5h with
// c + "/2" over each half (end marks at the footing's least x, middle and greatest x), then the
// whole c 5h lower (marks at both edges). y becomes the second row's level.
void acota_zapata_mitades(TArchivoTexto& f, Reg_AtribDXF& atrib,
                          const Reg_ExtremosCotaPila& extremos, const std::string& letra,
                          double& y);

// The vertical dimension "C" of the footing's depth at x_derecha + 3h (x_derecha: the footing's
// right edge), from its least to its greatest y.
void acota_canto_zapata(TArchivoTexto& f, Reg_AtribDXF& atrib,
                        const Reg_ExtremosCotaPila& extremos, double x_derecha);

// The chain of the pile centres 1, 1 + k, 1 + 2k, ... (m piles) at y - 5h: spacing letter "E",
// or "F" when the edge letter c is "G"; lines between centres without overhang; then the edge
// dimensions c from the footing's least x to the first centre and from the footing's greatest x
// to the last one. A chain of a single pile (m below 2) writes one zero-length spacing dimension
// at pile 1. The pile quadruple is left with the last pile; y becomes the chain's level.
// Frontal elevation and plan: c "D", m = NPY, k = 1; lateral elevation: c "G", m = NPZ, k = NPY.
void acota_separacion_pilotes(TArchivoTexto& f, Reg_AtribDXF& atrib,
                              Reg_ExtremosCotaPila& extremos, const std::string& letra, double& y,
                              const ListaPilotesPila& pilotes, int m, int k);

// The pile heads inside the footing (line type 2, 0.15 high above the footing's least y) of the
// piles k, 2k, ... below `ultimo` and the first index at or above it; at the first pile walked
// the vertical dimension "0.15" (end marks of scale 3) a pile diameter right of its head. A step
// k below 1 draws nothing. Frontal: k = 1, ultimo = NPY; lateral: k = NPY,
// ultimo = (NPZ - 1) * NPY + 1 (the far column).
void acota_empotramiento_pilotes(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                 Reg_ExtremosCotaPila& extremos, int k,
                                 const ListaPilotesPila& pilotes, int ultimo);

// Per shaft 1..n: the width of its last face (acota_horizontal_pila, text `etiqueta`) at
// `nivel` + 3h ("D1" lateral, "D3" frontal; the level is the caller's, above the bearings).
void acota_ancho_fuste_superior(TArchivoTexto& f, Reg_AtribDXF& atrib, int n,
                                const ListaFustesPila& fustes, double nivel,
                                const std::string& etiqueta);
// Per shaft 1..n: the width of its first face 3h below that face's least y ("D2" lateral, "D4"
// frontal).
void acota_ancho_fuste_inferior(TArchivoTexto& f, Reg_AtribDXF& atrib, int n,
                                const ListaFustesPila& fustes, const std::string& etiqueta);

// Per shaft 1..n (letter preset): the section-cut arrows with their letters "A" (colour 5, left by
// the arrows) half-way up the shaft plus 3h, and the height dimension "H" 3h right of the shaft,
// or 3h right of x_derecha (the footing's right edge) when the letter is "B" (lateral) or when the
// letter is "A" (frontal) and there is a single shaft. The shaft quadruple is left with shaft n.
void Cota_Fuste(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos, int n,
                const ListaFustesPila& fustes, double x_derecha, const std::string& letra);

// Plan: the measured width of the shaft in the shaft quadruple, a quarter of the way from the
// footing's lower edge up to the shaft's lower edge (shaft and footing quadruples filled).
void acota_ancho_fuste_planta(TArchivoTexto& f, Reg_AtribDXF& atrib,
                              const Reg_ExtremosCotaPila& extremos);

// Plan: the measured spacings between the centres of bearings 1..n, three quarters of the way
// from the footing's lower edge up to the shaft's lower edge (shaft and footing quadruples
// filled), and, when `nota` is set, the note "APOYOS DE NEOPRENOS" / "(VER DETALLE)" with leaders
// to bearings 1 and n. The colour is set once before the chain: the second and later spacings come
// out in colour 5, left by the end marks. With one bearing or none nothing is drawn (the bearing
// quadruple still takes bearing 1); otherwise it is left with bearing n.
void acota_neoprenos_planta(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos,
                            const ListaApoyosPila& apoyos, int n, bool nota);
