#pragma once
// Drawing of a pier's model (modelo_pilas.hpp) into its CDL script: each solid's visible faces as
// closed polylines or circles, the edges between consecutive faces, and the level marks of the
// bearings. The lines go through the pier script writers (cdl_pilas.hpp) with the solid's
// attributes copied into the caller's record.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// Draws every solid of pier s's table: shafts 1 to num_fustes, plinths and then bearings 1 to
// num_apoyos, the footing (when its handle is not 0), piles 1 to num_pilotes. For each solid its
// line type, seventh attribute, colour and layer go to Entero4, Entero7, Entero2 and Entero3; the
// reinforcement program keeps a layer of 7 or more already in the record for the footing and the
// piles (its piles plan sets the layer first). Then every visible face (dibuja_cara_3d) and, for
// a = 1 to faces - 1 with face a visible, the edges a -> a + 1 (dibuja_aristas_3d).
// The geometry program first writes the tracking line "Procedimiento: Dib_pila_3d".
// A count past the model's bounds (20 shafts, 10 bearings, 5 piles, 10 faces, 100 points) or a
// visible polygonal face without points is refused before anything of the pier is drawn
// (comprueba_limite_pila: memo line naming the pier, ErrorRango).
void Dib_pila_3d(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib);

// One face of n points. Circular: Radio = (greatest x - least x) / 2 and one CIRCLE at the
// middle of the points' box, at the z of point 1 (the points' flags do not count). Otherwise: a
// LINE from point i to i + 1 (i = 1 to n - 1) when both are visible, then the closing LINE from
// point 1 to point n when both are visible (one point: a line to itself; two points: the segment
// twice).
void dibuja_cara_3d(TArchivoTexto& f, Reg_AtribDXF& atrib, int n, std::uint8_t circular,
                    const PuntosContornoPilas& puntos);

// The edges between face a and face a + 1 (a from 1 to 9): for every point i of face a, a LINE to
// point i of face a + 1 when both are visible.
void dibuja_aristas_3d(TArchivoTexto& f, Reg_AtribDXF& atrib, const CarasSolidoPila& caras, int a);

// The level marks "Z2", "Z3" … of the bearings of support s over its ns shafts (handles in
// `fustes`) and nb bearings, in a view whose heights start at the foundation level; `vista` is
// the view letter ("B" puts the last shaft's mark on its right when ns = nb). Leaves the text
// attributes it set (I9 -3, I4 1, I7 1, I2 1, R1 0, R2 0.18, R3 1, R4 0.2, R5 1) and the shaft's
// extents in `extremos`.
void dibuja_cotas_apoyos(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos,
                         int nb, int ns, int s,
                         const TablaFija<std::int32_t, 1, kMaxFustesPila>& fustes,
                         const std::string& vista);
