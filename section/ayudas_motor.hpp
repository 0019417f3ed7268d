#pragma once
// Small operations of the section-analysis engine on a section record: extreme coordinates of the
// section, of its bars or of one part, the homogenised centroid, the placement of fictitious
// parts, the engine's own reader steps, and the lenient number reading of the load-case reader.
// Every extreme search starts from 10000 (minima) and -10000 (maxima) and keeps the first of equal
// values.

#include <string>
#include <string_view>

#include "section/registros.hpp"

// Over all parts, active or not: the points of outline parts, the bars of 'P' parts ('f' parts
// count for nothing).
void calcula_limites_seccion_qvdc(const seccion& sec, double& ymin, double& ymax, double& zmin,
                                  double& zmax);
// The same over outline parts only, with the number of the part of each extreme (1 when none).
void localiza_limites_seccion_qvdc(const seccion& sec, double& ymin, double& ymax, double& zmin,
                                   double& zmax, int& parte_ymin, int& parte_ymax,
                                   int& parte_zmin, int& parte_zmax);
// Sections of type "Rec1" and "T": the whole section; otherwise the points of the 'P' parts only
// (+-10000 without them).
void calcula_limites_armadura_qvdc(const seccion& sec, double& ymin, double& ymax, double& zmin,
                                   double& zmax);
// Smallest and largest z of the part's points.
void calcula_limites_parte_qvdc(const parte& p, double& zmin, double& zmax);
// Depth of the homogenised centroid over all parts (each weighted by its law's modulus over the
// first part's, a hole taken off the outline that holds it whichever way its points run); 0 when
// the weighted area vanishes (within the rounding of the parts' own areas, whatever the section's
// size).
double calcula_centroide_seccion_qvdc(const seccion& sec, const ecuaciones& leyes);
// Both coordinates of that centroid (0 and 0 when the weighted area vanishes).
void calcula_centroide_yz_seccion_qvdc(const seccion& sec, const ecuaciones& leyes, double& yg,
                                       double& zg);
// Places the first point of every "ficticio" part inside the section's bounding box.
void coloca_partes_ficticias(seccion& sec);

// Reader steps of the engine's section reader.
void inicia_seccion_qvdc(seccion& sec);
// Reads carpeta + "\" + archivo into one law (modulus, branches, strength and coefficients); the
// header search logs to "QVdc.LOG" in the current folder.
void lee_material_qvdc(const std::string& carpeta, const std::string& archivo,
                       ecuacion_constitutiva& ley);
// As genera_puntos_parte_procedural.
void genera_puntos_parte_qvdc(parte& p, bool z_hacia_arriba);
// As invierte_seccion_vertical / desplaza_origen_y_seccion, from the extremes of
// calcula_limites_seccion_qvdc (which count the bars of 'P' parts).
void invierte_seccion_vertical_qvdc(seccion& sec);
void desplaza_origen_y_seccion_qvdc(seccion& sec);

// The number in the text, or 0 when it is not one.
double lee_real_o_cero(std::string_view texto);
