#pragma once
// The view builders of a pier: they fill the solids of the pier's element table (modelo_pilas.hpp)
// from the intermediate record files, in the coordinates of one view, for Dib_pila_3d to draw.
//
// Pier frame (metres): x across the deck along the support line (shafts and bearings are placed
// along x), y along the deck axis, z vertical from the support's foundation level (the top of the
// footing: the footing lies below 0, the shafts above it). Supports are numbered from 1.
//
// Elements and their faces (each face a closed outline; consecutive faces are joined point to
// point, so every face of a solid lists its points in the same order):
//   shaft k (1..N)   one face per pier section (SF.TMP), its outline by the section's kind:
//                    circular (35 points on the outer diameter; 2 in the reinforcement program),
//                    rectangular (4 corners), polygonal (its ".sec" file moved so that its
//                    reference point comes to the shaft's position); face j at
//                    z = H * height_j / S, H the lowest bearing z minus the foundation level,
//                    S the sum of the section heights (every face at 0 when S is 0);
//   plinth i, bearing i (1..K)  two faces: the NEOP rectangle C by B (a 35-point circle of
//                    diameter B when C is 0), widened by 0.06 for the plinth; bearing from
//                    y_i - Zc - A to y_i - Zc, plinth from z_i - Zc up to the bearing's bottom;
//                    moved along x to the bearing's transverse position;
//   footing          one face per step (SZ.TMP): the step type's rectangle centred on the origin
//                    at the step's stored (negative) depth;
//   pile (1..P)      head at the footing's bottom (the sum of the stored step depths) and tip at
//                    L deeper (L the terrain depth with the pile diameter as factor; in the
//                    reinforcement program the tip is at Cb - Zc - L, Cb the support's **CIMBRA
//                    value and Zc its foundation level): 35-point circles on a grid of NPY
//                    columns along x (DPY apart) by NPZ rows along y (DPZ apart) centred on the
//                    pier axis, numbered row by row, x fastest.
//
// Views and their projection (layers 1 3D, 2 plan, 3 frontal, 4 lateral):
//   3D       (x, y, z) as built;
//   plan     z := 0; the element's narrower faces dropped (descarta_caras_estrechas);
//   frontal  y := 0, then y and z swapped: drawing point (x, z); hidden points "FRONTAL";
//   lateral  x := 0, swap y/z, swap x/z: drawing point (y, z); hidden points "LATERAL".
// Attributes (line type, seventh integer, colour, layer): shafts, plinths and bearings 1, 1, 1,
// the view's layer; footing colour 6 (the reinforcement program's plan and elevations: 1); piles
// 1, 2, 2, 1 in 3D, 3, 1, 1, 2 in plan, 1, 1, 1, the view's layer in the elevations. Circular faces
// (circular shafts, round bearings and plinths, piles) are flagged circular in 3D and plan only.
// In the reinforcement program's elevations a circular shaft and a pile are the two ends of their
// diameter lying in the view plane: (r, 0), (-r, 0) in the frontal view, (0, r), (0, -r) in the
// lateral one, so each projects to a band exactly 2r wide.
//
// Element records: Armar_Pila_3d takes a new solid from the run store for every element of the
// pier; the other views rebuild the faces of the solids the table already holds (a slot without
// a solid gets a new one). Counts N, K and P are rewritten by each builder.
//
// The geometry program reports each builder's step on the memo and in the tracking file
// ("Procedimiento : Armar_Planta" ...) and says its progress lines on the memo; the reinforcement
// program's plan assembly is silent. A count beyond the model's bounds (20 shafts, 10 sections,
// 10 bearings, 5 footing steps, 5 piles, 100 points) is refused before anything is written for
// it: memo line "Pila <s>: <what> (<n>) supera el máximo de <m>" and ErrorRango.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

using ListaFustesPila = TablaFija<std::int32_t, 1, kMaxFustesPila>;
using ListaApoyosPila = TablaFija<std::int32_t, 1, kMaxApoyosElementos>;
using ListaPilotesPila = TablaFija<std::int32_t, 1, kMaxPilotesPila>;

// Margin of a plinth (the bearing bed) over its bearing, each way.
inline constexpr double kMargenCamaApoyo = 0.06;
// Overhang of the plan's centre lines past the footing and past each pile.
inline constexpr double kVueloEjesPlanta = 0.2;

// The four views (layers 1 to 4).
enum class VistaPila { Tres_D = 1, Planta = 2, Frontal = 3, Lateral = 4 };

// The view builders. s is the support; the table belongs to the caller.
void Armar_Pila_3d(int s, Reg_PilaDibujo& tabla);
void Armar_Planta(int s, Reg_PilaDibujo& tabla);
void Armar_Frontal(int s, Reg_PilaDibujo& tabla);
void Armar_Lateral(int s, Reg_PilaDibujo& tabla);

// The element builders: the first n shafts, plinths or bearings of the list (n at most the
// list's size), the footing, and the piles of the support's grid (PILOTCIM.TMP). The elevation
// builders take the view name ("FRONTAL" or "LATERAL") for the hidden points.
void Armar_Fuste_3d(int s, ListaFustesPila& fustes, int n);
void Armar_CamaFuste_3d(int s, ListaApoyosPila& camas, int n);
void Armar_Neop_3d(int s, ListaApoyosPila& apoyos, int n);
void Armar_Zap_3d(int s, std::int32_t& zapata);
void Armar_pilotes_3d(int s, ListaPilotesPila& pilotes);

void Armar_Fuste_planta(int s, ListaFustesPila& fustes, int n);
void Armar_CamaFuste_planta(int s, ListaApoyosPila& camas, int n);
void Armar_Neop_planta(int s, ListaApoyosPila& apoyos, int n);
void Armar_Zap_planta(int s, std::int32_t& zapata);
void Armar_pilotes_planta(int s, ListaPilotesPila& pilotes);

void Armar_Fuste_Frontal(int s, ListaFustesPila& fustes, int n, const std::string& vista);
void Armar_CamaFuste_Frontal(int s, ListaApoyosPila& camas, int n, const std::string& vista);
void Armar_Neop_Frontal(int s, ListaApoyosPila& apoyos, int n, const std::string& vista);
void Armar_Zap_Frontal(int s, std::int32_t& zapata, const std::string& vista);
void Armar_pilotes_Frontal(int s, ListaPilotesPila& pilotes, const std::string& vista);

void Armar_Fuste_Lateral(int s, ListaFustesPila& fustes, int n, const std::string& vista);
void Armar_CamaFuste_Lateral(int s, ListaApoyosPila& camas, int n, const std::string& vista);
void Armar_Neop_Lateral(int s, ListaApoyosPila& apoyos, int n, const std::string& vista);
void Armar_Zap_Lateral(int s, std::int32_t& zapata, const std::string& vista);
void Armar_pilotes_Lateral(int s, ListaPilotesPila& pilotes, const std::string& vista);

// Centre of pile (c, m) of a grid of npy columns sx apart by npz rows sy apart, centred on the
// pier axis (c and m from 1).
double centro_x_pilote(int c, int npy, double sx);
double centro_y_pilote(int m, int npz, double sy);

// The footing's extents in an elevation of support s (the table's faces of a frontal or lateral
// view): x from its outlines, the top at the foundation level (0) and the bottom at the sum of its
// steps' stored depths, where the piles' heads stand. Each step's outline lies at that step's own
// depth, so the outlines alone give a one-step footing no depth at all: every bar measured from the
// footing's top or bottom (footing, shaft and pile bars) and the elevations' dimensions (its
// depth, its top label, the piles below it) take them from here. A table without a footing solid
// gives x 0.
void extension_zapata_alzado(int s, const Reg_PilaDibujo& tabla, ExtremosElementoPila& extremos);

// The plan's centre lines, after the plan has been drawn: sets the attribute record (line type 3,
// Entero9 -3, Entero7 1, colour 1, text 0 degrees, 0.18 high, factor 1.0, layer 2; left so for
// the routines that follow), reports "Procedimiento : Ejes_cent_Planta", then writes at z 0 two
// LINEs across the footing's plan extents through their middle (overhanging 0.2 each end) and
// the same two lines for each pile's first face. A footing without faces gets no lines.
void Ejes_cent_Planta(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib);

// The end of a pier: the geometry program reports "Procedimiento: Lib_pila_3d". Both programs
// then release the pier's solids (piles, footing, bearings, plinths and shafts held by the table)
// and clear the table's references and counts.
void Lib_pila_3d(int s, Reg_PilaDibujo& tabla);
