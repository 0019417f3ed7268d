#pragma once
// Extents and cell widths of a composite section, over all its parts whether active or not.

#include "bridges/composite/seccion_mixta.hpp"

// Extent of the section over every part, "PR" too (cm): the least yo (from 100000), the greatest
// yo + h (from 0; a reinforcement layer counts with its yo, its h being a bar count), the
// greatest horizontal width (from 0).
void calcula_extension_seccion_mixta(const seccion_mixta& seccion, double& cota_minima,
                                     double& cota_maxima, double& ancho_maximo);

// Half widths of the closed cell (m) for the torsion checks: top = max(b3 + b4/2, b1 − b3 −
// b4/2)/100 of the last "HO" part at the top fibre (yo < 0.01); bottom = Σ horizontal width/100
// of the parts of kind 2 to 4.
void calcula_anchos_celda_mixta(const seccion_mixta& seccion, double& ancho_superior,
                                double& ancho_inferior);

// Torsion half widths (m) of the closed cell for its Bredt constant: top = max(b4/2 + b3, b1 − b3
// − b4/2)/100 of the last "HO" part with yo below 0.1; bottom = the sum over the "AE" plates of
// kind 2 to 4 of (b/e)/cos(angle) when b/e exceeds h (a horizontal plate), else h·tan(angle),
// over 100. A width of exactly 0 is told ("Cálculo de la Inercia a Torsión: Error de datos: …")
// and taken as 1e-10; the computation goes on.
void calcula_anchos_torsion_mixta(const seccion_mixta& seccion, double& ancho_superior,
                                  double& ancho_inferior);
