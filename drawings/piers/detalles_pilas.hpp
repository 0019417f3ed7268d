#pragma once
// The bearing detail of a pier (option codes 21 and 27): an elevation of the top of the shafts,
// the plinths and the bearings with the deck soffit above them (Detalle_Frontal), then a plan of
// the same parts placed below it (Detalle_Planta). Both rebuild the pier's element table with
// their own variants of the view builders (vistas_pilas.hpp), draw it with Dib_pila_3d and then
// annotate it. Everything of the detail is on layer 7.
//
// Levels of the frontal detail are measured from the support's foundation level Zc; H, the top
// of the shafts, is the lowest bearing z less Zc. Detalle_Frontal returns H - 0.9 (the level of
// its mortar note); the driver passes it to Detalle_Planta, which draws the plan moved by that
// level - 5 in y.
//
// A support with no bearing has no detail: both routines write the memo (and tracking) line
// "Pila <s>: sin apoyos, no se dibuja el detalle de apoyos" and write nothing into the script;
// the level is left as it was. The shaft slice of a pier with a single section is built from that
// one section at both of its levels (a prismatic slice 0.2 high).

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// Height of the shaft slice shown in the frontal detail.
inline constexpr double kAlturaRodajaDetalle = 0.2;
// Drop from the frontal detail's returned level to the plan detail.
inline constexpr double kSeparacionDetallePlanta = 5.0;

// The frontal detail of support s; `cota` gets H - 0.9 (unchanged for a support with no bearing).
void Detalle_Frontal(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int s, double& cota,
                     Reg_PilaDibujo& tabla);
// The plan detail of support s, 5 below `cota`.
void Detalle_Planta(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int s, double cota,
                    Reg_PilaDibujo& tabla);

// Frontal builders (view name "FRONTAL"): shafts as slices 0.2 high at their top (H out), plinths
// and bearings as their frontal builders, all on layer 7.
void Detalle_Fuste_Frontal(int s, ListaFustesPila& fustes, int n, double& H,
                           const std::string& vista);
void Detalle_Cama_Frontal(int s, ListaApoyosPila& camas, int n, const std::string& vista);
void Detalle_Neopreno_Frontal(int s, ListaApoyosPila& apoyos, int n, const std::string& vista);

// The deck soffit over the k bearings, turned by the bearings' levels, and the short lines from
// each bearing up to it; `cota_tablero` gets the soffit's higher end.
void dibuja_tablero_detalle_frontal(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int s,
                                    double& cota_tablero, int k, const ListaApoyosPila& apoyos);
// The Zn labels (2k of them), the bearing labels and the mortar note of the frontal detail;
// `cota` goes from H to H - 0.9, `x_titulo` gets the first plinth's least x.
void acota_detalle_frontal(int s, TArchivoTexto& cdl, Reg_AtribDXF& atrib, double& x_titulo,
                           double& cota, const ListaApoyosPila& camas, double& cota_tablero, int k,
                           const ListaApoyosPila& apoyos);
// "ALZADO" at (x_titulo, cota - 1.75).
void escribe_titulo_detalle_frontal(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double x_titulo,
                                    double cota);

// Plan builders: as the plan's builders, on layer 7, every face moved by dy in y; a shaft shows
// only its top section.
void Detalle_apoyos_Fuste_planta(int s, ListaFustesPila& fustes, int n, double dy);
void Detalle_apoyos_CamaFuste_planta(int s, ListaApoyosPila& camas, int n, double dy);
void Detalle_apoyos_Neop_planta(int s, ListaApoyosPila& apoyos, int n, double dy);
// The footing's plan faces moved by dy (built for its extents, not drawn).
void arma_zapata_detalle_planta(int s, std::int32_t& zapata, double dy);
// Centre lines, mortar notes and bearing labels of the plan detail.
void dibuja_notas_detalle_planta(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int s,
                                 std::int32_t zapata, const ListaApoyosPila& apoyos, int n, int k,
                                 const ListaFustesPila& fustes);
// The depth of shaft r (its last face), dimensioned left of it.
void acota_canto_fuste_detalle(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                               const ListaFustesPila& fustes, int r);
