#pragma once
// The last load cases of the load-case step (hipotesis_bj.hpp), in the order the step writes them:
// transverse, longitudinal and vertical wind (case group 3), one settlement case per support and
// the temperature case (group 4) with its table of self-equilibrating stresses BaseObra + ".TEM".
// None of them belongs to a combination file. The caller shows the status text of each case.
//
// Units: pressures of "**CARGAS" in kg/m2 (/ 100 gives kN/m2), heights and depths in m, loads
// written in kN/m and kN m/m; settlement in m; temperatures in degrees; stresses of ".TEM" in MPa.
// Stations 1 .. N + 1, stretch i from station i to i + 1 (N = vanos x divisiones). Deck values per
// station from the centroid table: h_s = column 16 (girder depth), c_s = column 3 (centroid of the
// left girder's ultimate-limit-state section), depths positive downwards from the top of the slab.
//
// Every load is placed on a bar of the bar listing found by its label (coordenadas_barra_bj); a
// label the listing lacks is reported there and its line is not written.
//
// ".TEM" (created anew): the listing header (module 11, margin 5), an empty line, the title lines,
// "[TENSIONES EN LA SECCIÓN]", a rule, two column lines, the rule and an empty line
// (lineas_cabecera_temperatura_bj), then one row per station 1 .. N + 1 (fila_temperatura_bj). The
// layout with a bottom slab holds two more columns; it is chosen by the deck, for every station.
// The rows carry the stresses of the last girder.

#include <string>
#include <vector>

#include "bridges/twin_girder/datos_cargas_bj.hpp"

// "VienTran": per stretch i, on girder 1 (label 101000 + i) the force q = (h + hp1 + hp2) wd / 100
// at both ends (local Y) and the moment ((h + hp1) 0.6 - h + c) q (local X); per pier j and shaft k
// (label 10000 + 100 j + k) the pressure on piers times the depth of the pier's type (local Y).
void genera_viento_transversal_bj(const DatosCargasBJ& d);
// "VienLong": a quarter of the deck's force shared by the girders (local X on every girder bar);
// per shaft the pressure on piers times the width of the pier's type (local Z).
void genera_viento_longitudinal_bj(const DatosCargasBJ& d);
// "VienVert": on girder 1 the force wv / 100 Wr (global Z) and the moment -(0.25 Wr - a0) q
// (local X), Wr the square deck width at each end, a0 the left overhang.
void genera_viento_vertical_bj(const DatosCargasBJ& d);
// One case per support when the settlement is not 0: "E-1" on the lowest connection bar of every
// girder at station 1 (its start), "P-<j>" on the shafts of pier j
// (their end), "E-2" on the connections at station N + 1. Each line imposes (0, 0, -s). Nothing
// is written when the settlement is 0.
void genera_descensos_apoyos_bj(const DatosCargasBJ& d);
// "Temperat": free strains Tc 1e-5 (concrete) and Ts 1.2e-5 (steel); per girder bar an imposed
// curvature and an imposed axial strain from the temperature strains of the section tables
// (calcula_tensiones_temperatura_bj or, with a bottom slab at both ends of the stretch,
// calcula_tensiones_temperatura_li_bj), and the ".TEM" table. Slab definitions are found with
// both ends of their ranges held. A structure type other than twin girder shows "Tipo de
// estructura no válida: Debe ser BIJACENA" and ends the step before any file is written.
void genera_temperatura_bj(const DatosCargasBJ& d);

// The lines of ".TEM" after the listing header and its empty line, up to the empty line before
// the rows.
std::vector<std::string> lineas_cabecera_temperatura_bj(bool con_losa_inferior);

// Stresses of one station (MPa).
struct TensionesTemperaturaBJ {
  double sup_losa = 0.0, inf_losa = 0.0;          // top slab, upper and lower fibre
  double sup_acero = 0.0, inf_acero = 0.0;        // steel section
  double sup_losa_inf = 0.0, inf_losa_inf = 0.0;  // bottom slab
};
// The row of station s at chainage pk.
std::string fila_temperatura_bj(int s, double pk, bool con_losa_inferior,
                                const TensionesTemperaturaBJ& t);
