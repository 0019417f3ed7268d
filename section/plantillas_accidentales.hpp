#pragma once
// The template material files of the program folder's "MaterialesAcc": the laws of the accidental
// design situation, which the pier reader copies into every project beside the persistent ones of
// "Materiales" (escribe_materiales_plantilla).

#include <string>

class TMateriales;

// Writes HA-25 ... HA-40, B-400-S, B-500-S and ficticio (".MAT") into `carpeta` (system form)
// with the suite's own material writer. The pivot fibre's law does not depend on the situation:
// it is read from the persistent templates of `carpeta_persistente` and written again.
void escribe_materiales_plantilla_accidental(const std::string& carpeta,
                                             const std::string& carpeta_persistente);

// The concrete and steel templates of a design situation, shared by both template writers: laws
// n + 1 ... of `m`, parabola-rectangle concrete HA-25 ... HA-<fck_maxima> (every 5 MPa, fcd =
// fck / gamma_c) then the bilinear steels B-400-S and B-500-S (fyd = fyk / gamma_s), each with
// coef_auxiliar 1.0 and its partial factor as coef_parcial, written into m.carpeta as it goes;
// `n` ends at the last law written.
void escribe_hormigones_y_aceros_plantilla(TMateriales& m, int& n, int fck_maxima,
                                          double gamma_c, double gamma_s);
