#pragma once
// Section-level operations of the deck's composite sections: clearing the properties, the
// drawing variant of the area/centroid/Iy computation, the depth of a section and the part
// selections the section tables and the self-weights recompute with.
//
// Units as in seccion_mixta.hpp: cm, cm2, cm4, depths downwards from the top fibre, every part
// homogenised by modulo/ModuloAcero. A section record is half a section. The selections set the
// active mark of parts 1 to n_partes and (unless stated) recompute area, cdg and inercia_y with
// calcula_propiedades_seccion_mixta (propiedades_seccion_mixta.hpp) without the compressed-zone
// restriction; inercia_z and inercia_torsion are left as they were.
//
// Slab kinds ("HO" parts): a slab with b3 > 0.01 has a haunch and is the top slab; one with
// b3 < 0.01 is the bottom slab. calcula_losa_superior and calcula_losa_inferior tell them by the
// depth of their top instead (cota < 0.01, resp. cota > 0.1).

#include "bridges/composite/seccion_mixta.hpp"

// Limits of the selections: the haunch width that makes a slab the top slab, and the top depths
// (cm) of a slab lying at the top fibre or below it.
inline constexpr double kAnchoCartelaLosaSuperior = 0.01;
inline constexpr double kCotaLosaSuperior = 0.01;
inline constexpr double kCotaLosaInferior = 0.1;
// Strips per whole centimetre of a slab in the drawing variant.
inline constexpr int kRebanadasPorCmDibujo = 10;

// cdg, area, inercia_y, inercia_z and inercia_torsion become 0.
void anula_propiedades_seccion(seccion_mixta& seccion);

// As calcula_propiedades_seccion_mixta, for the section drawing: every active part counts, "PR"
// too (a rectangle of width ancho over altura), and a slab is cut in 10 strips per whole
// centimetre of its (clipped) height. cdg stays 0 when the area is 0.
void calcula_propiedades_seccion_dibujo(seccion_mixta& seccion, bool recorta, double curvatura,
                                        double deformacion);

// canto (m): the deepest reach over every part, active or not, of an "AE" plate (cota + altura)
// or a slab (cota + e3), over 100; 0 without such parts.
void calcula_canto_seccion(seccion_mixta& seccion);

// The top slab (b3 > 0.01) and the "RP" layers whose top lies above the bottom cota + e1 of the
// last such slab; recomputes.
void calcula_losa_superior_con_armadura(seccion_mixta& seccion);
// The bottom slab (b3 < 0.01) and the "RP" layers strictly between cota and cota + e1 of the last
// such slab; recomputes, or sets area, cdg and inercia_y to 0 when tiene_losa_inferior is 0.
void calcula_losa_inferior_con_armadura(seccion_mixta& seccion);
// The slabs whose top lies at the top fibre (cota < 0.01); recomputes. n: modulo/ModuloAcero of
// the last such slab (left as it was when there is none).
void calcula_losa_superior(seccion_mixta& seccion, double& n);
// The slabs lying below the top fibre (cota > 0.1); recomputes, or sets area, cdg and inercia_y
// to 0 when tiene_losa_inferior is 0.
void calcula_losa_inferior(seccion_mixta& seccion);
// The "AE" plates; recomputes.
void calcula_seccion_metalica(seccion_mixta& seccion);
// Clears the mark of every top slab (b3 > 0.01), the cracked section; other marks stay and
// nothing is recomputed.
void anula_losa_superior(seccion_mixta& seccion);
