#pragma once
// Section properties of the pier section types of the composite bridge: a row of ns equal shafts,
// circular or rectangular, solid or hollow, at a constant spacing e between the axes of
// neighbouring shafts, standing along the direction of D1.
//
// Conventions: lengths in m, areas in m2, second moments and torsion constants in m4.
//   kind (tipo) 0 circular: D1 the outer diameter, d1 the inner one (0 solid); D2, d2 not read.
//   kind 1 rectangular: D1 x D2 outside, d1 x d2 the void (solid when d1 or d2 is 0).
//   kind 2 (polygonal) and any other: nothing is computed here; its values come from its table.
// I1 is the second moment about the axis parallel to D1 (D1 D2^3/12 for a solid rectangle, the
// record's inercia_y); I2 the one about the axis parallel to D2, across the row, which takes the
// parallel-axis terms of the shafts (the record's inercia_z). The torsion constant adds the shafts'
// own constants, with no parallel-axis term (calcula_inercia_torsion_pila,
// section/pilas_secciones_tipo.hpp: solid by pi D^4/32 or by the coefficient table of the solid
// rectangle, hollow by Bredt's formula on the mean line of the wall).
//
// On a seccion_pila record (common/registros_puente.hpp) the fields are: tipo = kind,
// ancho = D1, canto = D2, ancho_interior = d1, canto_interior = d2, num_fustes = ns,
// separacion_fustes = e.

#include "common/registros_puente.hpp"

// Area of ns shafts: rectangular ns (D1 D2 - d1 d2); circular ns pi (D1^2 - d1^2)/4; 0 otherwise.
double area_fustes_pila(int tipo, int fustes, double D1, double D2, double d1, double d2);
// I1 of ns shafts: rectangular ns (D1 D2^3 - d1 d2^3)/12; circular ns pi (D1^4 - d1^4)/64.
double inercia_fustes_pila(int tipo, int fustes, double D1, double D2, double d1, double d2);
// I2 of the row: the shafts' own ns (D1^3 D2 - d1^3 d2)/12 (circular ns pi (D1^4 - d1^4)/64) plus,
// with A_s the area of one shaft, the sum over i = 1 .. trunc(ns/2) of 2 A_s (e (ns - 2i + 1)/2)^2:
// the shafts stand in pairs symmetric about the row's centre; the middle one of an odd row adds
// nothing.
double inercia_conjunto_fustes_pila(int tipo, int fustes, double e, double D1, double D2,
                                    double d1, double d2);

// Fills the eight results of a type of kind 0 or 1 from its dimensions: area, inercia_torsion,
// inercia_y (I1) and inercia_z (I2) of the whole row of num_fustes shafts at separacion_fustes,
// and area_fuste, inercia_torsion_fuste, inercia_y_fuste and inercia_z_fuste of one shaft. A type
// of another kind is left as it is.
void calcula_propiedades_seccion_pila(seccion_pila& tipo);
