#pragma once
// Reader of the bearings of every support of the bridge project data file (".CPA"),
// "**APOYOS_DEFINITIVOS", with the pot-bearing catalogue CarpetaPrograma + "\LSTPOTS.DB" for the
// dimensions of pot bearings.
//
// Layout of "**APOYOS_DEFINITIVOS" (required), two lines per support i = 1 .. spans + 1, each
// split at blanks:
//   1. number of bearings, bearing type, then by type:
//      0, 1 (elastomeric): height, dimension along the bridge axis, transverse dimension,
//            net height
//      2 (sliding pot), 4 (guided pot): catalogue denomination, L1, L2, Ws, provisional type
//      3 (fixed pot): catalogue denomination
//      5, 6 and any other type: nothing more
//   2. the coordinate of each bearing (an empty line for a support without bearings).
//
// Catalogue "LSTPOTS.DB": blocks "**APOYOS_PL" (sliding), "**APOYOS_PF" (fixed) and "**APOYOS_PU"
// (guided); after a block's header one bearing per line, split at blanks: 1 denomination,
// 3 dimension along the bridge axis, 5 Ws (fixed bearings), 6 twice L1 = L2 (fixed bearings),
// 7 height; fields 5 and 6 of sliding and guided rows must be numbers and are not used; field 2
// and the fields after 7 are not read. A row matches when its denomination is within 0.001 of the
// one asked for; the block ends at the next "**" line or at the end of the file.
//
// Units are those of the project file and the catalogue (m in the suite's data); nothing is
// converted. Tables are indexed from 1 (support, then bearing).
//
// Halts (message shown, then Detencion): a missing project file, catalogue or block; a field that
// does not read (its message names the field and the support); fewer than 1 or more than 45
// supports (the spans given plus one) or a number of bearings outside 0 to 20; a denomination
// not in its catalogue block ("No se encuentra el Apoyo tipo PF-<denomination>" in the
// 23-character scientific form, then "Pues ahora me apago!!").

#include <cstdint>
#include <string>

#include "common/tabla.hpp"

constexpr int kMaxApoyos = 45;          // supports of a bridge (44 spans)
constexpr int kMaxNeoprenosApoyo = 20;  // bearings of one support

// What "**APOYOS_DEFINITIVOS" gives per support. The reader writes only the entries the support's
// type sets (the table below); the others keep the caller's values.
//   type            0, 1      2, 4          3                5, 6   other
//   provisional     = type    field 7       = type           = type  -
//   longitudinal    field 4   catalogue 3   catalogue 3      0      -
//   transversal     field 5   0             0                0      -
//   altura          field 3   catalogue 7   catalogue 7      0      -
//   altura_neta     field 6   -             -                0      -
//   l1, l2          -         fields 4, 5   catalogue 6 / 2  0      -
//   ws              -         field 6       catalogue 5      0      -
// The count, the type and the coordinates are set for every type.
struct TApoyosCpa {
  TablaFija<std::int32_t, 1, kMaxApoyos> num_neoprenos;
  TablaFija<std::int32_t, 1, kMaxApoyos> tipo;
  TablaFija<std::int32_t, 1, kMaxApoyos> tipo_provisional;
  TablaFija<double, 1, kMaxApoyos> dimension_longitudinal;  // along the bridge axis
  TablaFija<double, 1, kMaxApoyos> dimension_transversal;
  TablaFija<double, 1, kMaxApoyos> altura;
  TablaFija<double, 1, kMaxApoyos> altura_neta;
  TablaFija<double, 1, kMaxApoyos> l1;
  TablaFija<double, 1, kMaxApoyos> l2;
  TablaFija<double, 1, kMaxApoyos> ws;
  // coordenadas[i][j]: coordinate of bearing j of support i.
  TablaFija<TablaFija<double, 1, kMaxNeoprenosApoyo>, 1, kMaxApoyos> coordenadas;
};

// Reads "**APOYOS_DEFINITIVOS" of `archivo` (the programs pass ArchivoDatos) for `num_vanos` + 1
// supports into `apoyos`, looking pot bearings up in CarpetaPrograma + "\LSTPOTS.DB"; ends with
// comprueba_lectura_zir("**APOYOS_DEFINITIVOS").
void Lee_Geometria_apoyos(const std::string& archivo, int num_vanos, TApoyosCpa& apoyos);
