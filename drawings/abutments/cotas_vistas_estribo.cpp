/*
 * Turns tables of dimension rows into the dimensions of the abutment views: the front elevation by
 * body type, the lateral elevations of the wings, the plan and the cross sections. A caller names
 * a view, the view picks its list, and one loop resolves each row to a length and an anchor, then
 * passes both to the shell routine for that kind of dimension. Anchors come from the point table,
 * the sheet origin, the drawing limits or the end of the previous row of the same kind. Points and
 * limits must be in place before the call, as they are read as they stand. Row order matters,
 * because chained rows continue from the rows before them.
 */
#include "drawings/abutments/cotas_vistas_estribo.hpp"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <set>
#include <string>

#include "common/proceso.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

// Each list is data: one row per dimension, in the order it is written. The columns are those of
// cota_vista_estribo: kind, the two points of the length, anchor x, anchor y, row, zero rule.

namespace {

// As anchor x this gives limites.x_min and as anchor y limites.y_min. The tables use it as the x
// of left dimensions and the y of lower ones, so that these line up on the limit of the drawing
// and not on their own points.
constexpr int kCvMin = kCotaMinimo;
// The opposite side: x_max or y_max by column, used in the tables as the x of right dimensions and
// the y of upper ones.
constexpr int kCvMax = kCotaMaximo;
// Gives x0 in the anchor x column and y0 in the anchor y column. Among the tables here, only the
// EFL one uses it.
constexpr int kCvOri = kCotaOrigen;
// Continues from the end of the last row of the same kind. It belongs in the y column for L and R
// and in the x column for T and B, because the stored end is a y for the first pair and an x for
// the second. In the other column it would give a coordinate of the wrong axis.
constexpr int kCvCad = kCotaEncadenada;
// Goes in the first point column, where it replaces the measured length by kLongitudFijaCota; the
// second point, written 0 in these rows, is then not read. It has no meaning as an anchor: there
// it would be taken for a point number.
constexpr int kCvFija = kCotaFija;
constexpr bool kCvSalta = true;    // a zero length is not drawn
constexpr bool kCvDibuja = false;  // drawn whatever its length

// The fixed length of the two marks at the lower corners of the front elevations.
constexpr double kLongitudFijaCota = 0.1;

// Front elevation, body type EC1.
constexpr cota_vista_estribo kCotasFrontalEC1[] = {
    // clang-format off
    {'L',     1014,  1015,    1037,    1014,  2,  kCvSalta},  // 1
    {'L',     1015,  1016,    1037,  kCvCad,  2,  kCvSalta},  // 2
    {'L',     1036,  1037,    1037,  kCvCad,  2,  kCvSalta},  // 3
    {'R',     1020,  1035,    1038,    1020,  2,  kCvSalta},  // 4
    {'R',     1035,  1019,    1038,    1035,  2,  kCvSalta},  // 5
    {'R',     1019,  1018,    1038,    1019,  2,  kCvSalta},  // 6
    {'T',     1020,  1014,    1014,  kCvMax,  1,  kCvSalta},  // 7
    {'B',     1017,  1037,    1037,  kCvMin,  1,  kCvSalta},  // 8
    {'B',     1018,  1017,    1017,  kCvMin,  1,  kCvSalta},  // 9
    {'B',     1038,  1018,    1018,  kCvMin,  1,  kCvSalta},  // 10
    {'B',     1038,  1037,    1037,  kCvMin,  2,  kCvSalta},  // 11
    {'B',     1027,  1014,       1,    1024,  1,  kCvSalta},  // 12
    {'B',     1027,  1024,    1027,    1024,  1,  kCvSalta},  // 13
    {'B',     1024,  1025,    1024,    1024,  1,  kCvSalta},  // 14
    {'B',     1025,  1026,    1025,    1024,  1,  kCvSalta},  // 15
    {'B',     1026,  1020,    1026,    1024,  1,  kCvSalta},  // 16
    {'B',     1014,  1020,       1,    1024,  2,  kCvSalta},  // 17
    {'L',     1027,  1024,    1027,    1027,  1,  kCvSalta},  // 18
    {'R',     1026,  1025,    1026,    1026,  1,  kCvSalta},  // 19
    {'L',  kCvFija,     0,    1037,    1037,  1, kCvDibuja},  // 20
    {'R',  kCvFija,     0,    1038,    1038,  1, kCvDibuja},  // 21
    // clang-format on
};

// Front elevation, body type EC2. The top dimension (fifth) measures X1020 − X1014.
constexpr cota_vista_estribo kCotasFrontalEC2[] = {
    // clang-format off
    {'L',     1014,  1024,  kCvMin,    1014,  1,  kCvSalta},  // 1
    {'L',     1024,  1016,  kCvMin,  kCvCad,  1,  kCvSalta},  // 2
    {'L',     1016,  1017,  kCvMin,  kCvCad,  1,  kCvSalta},  // 3
    {'R',     1020,  1026,  kCvMax,    1020,  1,  kCvSalta},  // 4
    {'T',     1020,  1014,    1014,    1014,  1,  kCvSalta},  // 5
    {'B',     1017,  1037,    1037,  kCvMin,  1,  kCvSalta},  // 6
    {'B',     1017,  1018,    1017,  kCvMin,  1,  kCvSalta},  // 7
    {'B',     1038,  1018,    1018,  kCvMin,  1,  kCvSalta},  // 8
    {'B',     1038,  1037,    1037,  kCvMin,  2,  kCvSalta},  // 9
    {'R',     1026,  1019,  kCvMax,    1026,  1,  kCvSalta},  // 10
    {'R',     1019,  1018,  kCvMax,    1019,  1,  kCvSalta},  // 11
    {'B',        3,     1,       1,  kCvMin,  1,  kCvSalta},  // 12
    {'B',        4,     3,       3,       4,  1,  kCvSalta},  // 13
    {'B',        6,     4,       4,       4,  1,  kCvSalta},  // 14
    {'B',        8,     6,       6,       4,  1,  kCvSalta},  // 15
    {'B',       10,     8,       8,       4,  1,  kCvSalta},  // 16
    {'B',       10,     1,    1014,       4,  2,  kCvSalta},  // 17
    {'L',  kCvFija,     0,    1037,    1037,  1, kCvDibuja},  // 18
    {'R',  kCvFija,     0,    1038,    1038,  1, kCvDibuja},  // 19
    // clang-format on
};

// Front elevation, body type EAB.
constexpr cota_vista_estribo kCotasFrontalEAB[] = {
    // clang-format off
    {'L',     1014,  1015,  kCvMin,    1014,  1,  kCvSalta},  // 1
    {'L',     1015,  1016,  kCvMin,  kCvCad,  1,  kCvSalta},  // 2
    {'L',     1016,  1017,  kCvMin,  kCvCad,  1,  kCvSalta},  // 3
    {'R',     1020,  1035,  kCvMax,    1020,  1,  kCvSalta},  // 4
    {'T',       10,  1014,    1014,  kCvMax,  1,  kCvSalta},  // 5
    {'B',     1017,  1018,    1017,  kCvMin,  1,  kCvSalta},  // 6
    {'R',     1035,  1019,  kCvMax,    1035,  1,  kCvSalta},  // 7
    {'R',     1019,  1018,  kCvMax,    1019,  1,  kCvSalta},  // 8
    {'B',     1038,  1014,    1014,    1036,  1,  kCvSalta},  // 9
    {'B',     1038,  1036,    1038,    1036,  1,  kCvSalta},  // 10
    {'B',     1036,  1037,    1036,    1036,  1,  kCvSalta},  // 11
    {'B',     1037,  1039,    1037,    1036,  1,  kCvSalta},  // 12
    {'B',     1039,  1020,    1039,    1036,  1,  kCvSalta},  // 13
    {'B',       10,     1,    1014,       4,  2,  kCvSalta},  // 14
    {'L',     1038,  1036,    1038,    1038,  1,  kCvSalta},  // 15
    {'R',     1039,  1037,    1039,    1039,  1,  kCvSalta},  // 16
    {'L',  kCvFija,     0,    1017,    1017,  1, kCvDibuja},  // 17
    {'R',  kCvFija,     0,    1018,    1018,  1, kCvDibuja},  // 18
    // clang-format on
};

// Front elevation, body type SAB.
constexpr cota_vista_estribo kCotasFrontalSAB[] = {
    // clang-format off
    {'L',     1014,  1015,  kCvMin,    1014,  1,  kCvSalta},  // 1
    {'L',     1015,  1016,  kCvMin,  kCvCad,  1,  kCvSalta},  // 2
    {'L',     1016,  1017,  kCvMin,  kCvCad,  1,  kCvSalta},  // 3
    {'R',     1020,  1024,  kCvMax,    1020,  1,  kCvSalta},  // 4
    {'T',       10,  1014,    1014,  kCvMax,  1,  kCvSalta},  // 5
    {'B',     1020,  1014,    1014,  kCvMin,  1,  kCvSalta},  // 6
    {'B',     1017,  1018,    1017,  kCvMin,  1,  kCvSalta},  // 7
    {'R',     1024,  1019,  kCvMax,    1024,  1,  kCvSalta},  // 8
    {'R',     1019,  1018,  kCvMax,    1019,  1,  kCvSalta},  // 9
    {'B',     1038,  1014,    1014,    1036,  1,  kCvSalta},  // 10
    {'B',     1038,  1036,    1038,    1036,  1,  kCvSalta},  // 11
    {'B',     1036,  1037,    1036,    1036,  1,  kCvSalta},  // 12
    {'B',     1037,  1039,    1037,    1036,  1,  kCvSalta},  // 13
    {'B',     1039,  1020,    1039,    1036,  1,  kCvSalta},  // 14
    {'B',       10,     1,    1014,       4,  2,  kCvSalta},  // 15
    {'L',     1038,  1036,    1038,    1038,  1,  kCvSalta},  // 16
    {'R',     1039,  1037,    1039,    1039,  1,  kCvSalta},  // 17
    {'L',  kCvFija,     0,    1017,    1017,  1, kCvDibuja},  // 18
    {'R',  kCvFija,     0,    1018,    1018,  1, kCvDibuja},  // 19
    // clang-format on
};

// Front elevation, body type EFL: every dimension drawn, the first ones from the origin.
constexpr cota_vista_estribo kCotasFrontalEFL[] = {
    // clang-format off
    {'L',     1014,  1015,  kCvMin,  kCvOri,  1, kCvDibuja},  // 1
    {'L',     1015,  1016,  kCvMin,  kCvCad,  1, kCvDibuja},  // 2
    {'R',     1020,  1035,  kCvMax,    1020,  1, kCvDibuja},  // 3
    {'T',       10,  1014,  kCvOri,  kCvMax,  1, kCvDibuja},  // 4
    {'B',     1020,  1014,  kCvOri,  kCvMin,  1, kCvDibuja},  // 5
    {'R',     1035,  1019,  kCvMax,    1035,  1, kCvDibuja},  // 6
    {'B',     1038,  1014,  kCvOri,    1036,  1, kCvDibuja},  // 7
    {'B',     1038,  1036,    1038,    1036,  1, kCvDibuja},  // 8
    {'B',     1036,  1037,    1036,    1036,  1, kCvDibuja},  // 9
    {'B',     1039,  1037,    1037,    1037,  1, kCvDibuja},  // 10
    {'B',     1039,  1020,    1039,    1039,  1, kCvDibuja},  // 11
    {'L',     1038,  1036,    1038,    1038,  1, kCvDibuja},  // 12
    {'R',     1039,  1037,    1039,    1039,  1, kCvDibuja},  // 13
    // clang-format on
};

// Lateral elevation of the wing drawn second, type "ALE".
constexpr cota_vista_estribo kCotasLateralA1ALE[] = {
    // clang-format off
    {'R',       42,    50,      47,      41,  1, kCvDibuja},  // 1
    {'R',       50,    48,      47,  kCvCad,  1, kCvDibuja},  // 2
    {'R',       48,    60,      47,  kCvCad,  1, kCvDibuja},  // 3
    {'T',       42,    41,      41,      42,  1, kCvDibuja},  // 4
    {'T',       50,    51,  kCvCad,      41,  1, kCvDibuja},  // 5
    {'B',       60,    58,      60,      60,  1, kCvDibuja},  // 6
    {'B',       48,    58,  kCvCad,      60,  1, kCvDibuja},  // 7
    {'B',       47,    48,  kCvCad,      60,  1, kCvDibuja},  // 8
    {'B',       60,    47,      60,      60,  2, kCvDibuja},  // 9
    {'L',       41,    62,      41,      41,  1, kCvDibuja},  // 10
    {'L',       63,    62,      41,      62,  1, kCvDibuja},  // 11
    {'L',       63,    58,      41,      63,  1, kCvDibuja},  // 12
    {'L',       58,    60,      41,      58,  1, kCvDibuja},  // 13
    {'B',       63,    62,      62,      63,  1, kCvDibuja},  // 14
    {'L',       53,    55,      55,      53,  1, kCvDibuja},  // 15
    {'L',       65,    55,      55,      55,  1, kCvDibuja},  // 16
    {'L',       65,    56,      55,      65,  1, kCvDibuja},  // 17
    // clang-format on
};

// Lateral elevation of the wing drawn first, type "ALE".
constexpr cota_vista_estribo kCotasLateralA3ALE[] = {
    // clang-format off
    {'L',       71,    82,      79,      71,  1,  kCvSalta},  // 1
    {'L',       82,    80,      79,  kCvCad,  1,  kCvSalta},  // 2
    {'L',       79,    78,      79,  kCvCad,  1,  kCvSalta},  // 3
    {'R',       71,    87,      87,      71,  1, kCvDibuja},  // 4
    {'R',       88,    87,      87,      87,  1, kCvDibuja},  // 5
    {'R',       88,    89,      87,      88,  1, kCvDibuja},  // 6
    {'R',       72,    73,      77,      72,  1, kCvDibuja},  // 7
    {'R',       74,    73,      77,      73,  1, kCvDibuja},  // 8
    {'R',       76,    74,      77,      74,  1, kCvDibuja},  // 9
    {'R',       76,    77,      77,      76,  1, kCvDibuja},  // 10
    {'T',       84,    82,      82,  kCvMax,  2,  kCvSalta},  // 11
    {'T',       72,    71,  kCvCad,  kCvMax,  2,  kCvSalta},  // 12
    {'B',       80,    78,      78,  kCvMin,  1,  kCvSalta},  // 13
    {'B',       75,    80,  kCvCad,  kCvMin,  1,  kCvSalta},  // 14
    {'B',       77,    75,  kCvCad,  kCvMin,  1,  kCvSalta},  // 15
    {'B',       74,    73,      74,      74,  1,  kCvSalta},  // 16
    {'B',       77,    78,      78,      78,  2,  kCvSalta},  // 17
    // clang-format on
};

// Lateral elevation of the wing drawn second, type "MVL".
constexpr cota_vista_estribo kCotasLateralA1MVL[] = {
    // clang-format off
    {'R',       50,    51,      46,      51,  1, kCvDibuja},  // 1
    {'R',       50,    57,      46,      50,  1, kCvDibuja},  // 2
    {'R',       57,    45,  kCvMax,  kCvCad,  1, kCvDibuja},  // 3
    {'T',       51,    42,      41,      42,  1, kCvDibuja},  // 4
    {'T',       49,    51,      51,      42,  1, kCvDibuja},  // 5
    {'B',       57,    60,      60,      60,  1, kCvDibuja},  // 6
    {'B',       57,    47,      57,      60,  1, kCvDibuja},  // 7
    {'B',       47,    46,      47,      60,  1, kCvDibuja},  // 8
    {'B',       45,    60,      60,      60,  2, kCvDibuja},  // 9
    {'L',       52,    53,      55,      52,  1,  kCvSalta},  // 10
    {'L',       55,    53,      55,      53,  1,  kCvSalta},  // 11
    {'L',       55,    56,      55,      55,  1,  kCvSalta},  // 12
    // clang-format on
};

// Lateral elevation of the wing drawn first, type "MVL".
constexpr cota_vista_estribo kCotasLateralA3MVL[] = {
    // clang-format off
    {'L',       71,    78,      76,      71,  1,  kCvSalta},  // 1
    {'L',       78,    77,      76,  kCvCad,  1,  kCvSalta},  // 2
    {'L',       75,    76,  kCvMin,  kCvCad,  1,  kCvSalta},  // 3
    {'T',       79,    78,      78,      71,  1,  kCvSalta},  // 4
    {'T',       72,    71,  kCvCad,      71,  1,  kCvSalta},  // 5
    {'B',       77,    75,      75,  kCvMin,  1,  kCvSalta},  // 6
    {'B',       77,    85,  kCvCad,  kCvMin,  1,  kCvSalta},  // 7
    {'B',       89,    85,  kCvCad,  kCvMin,  1,  kCvSalta},  // 8
    {'B',       89,    75,      75,  kCvMin,  2,  kCvSalta},  // 9
    {'R',       80,    82,      82,      80,  1, kCvDibuja},  // 10
    {'R',       83,    82,      82,      82,  1, kCvDibuja},  // 11
    {'R',       83,    84,      82,      83,  1, kCvDibuja},  // 12
    // clang-format on
};

// Lateral elevation of the wing drawn second, type "A+M".
constexpr cota_vista_estribo kCotasLateralA1AM[] = {
    // clang-format off
    {'R',       52,    51,      47,      41,  1, kCvDibuja},  // 1
    {'R',       50,    58,      47,  kCvCad,  1, kCvDibuja},  // 2
    {'R',       58,    46,      47,  kCvCad,  1, kCvDibuja},  // 3
    {'T',       52,    42,      42,      41,  1, kCvDibuja},  // 4
    {'T',       50,    52,      52,      41,  1, kCvDibuja},  // 5
    {'B',       58,    60,      60,      60,  1, kCvDibuja},  // 6
    {'B',       48,    58,  kCvCad,      60,  1, kCvDibuja},  // 7
    {'B',       46,    48,  kCvCad,      60,  1, kCvDibuja},  // 8
    {'B',       46,    60,      60,      60,  2, kCvDibuja},  // 9
    {'B',       63,    62,      62,      63,  1, kCvDibuja},  // 10
    {'L',       41,    62,      41,      41,  1,  kCvSalta},  // 11
    {'L',       63,    62,      41,      62,  1,  kCvSalta},  // 12
    {'L',       63,    64,      41,      63,  1,  kCvSalta},  // 13
    {'L',       60,    64,      41,      64,  1,  kCvSalta},  // 14
    {'L',       53,    54,      54,      53,  1,  kCvSalta},  // 15
    {'L',       55,    54,      54,      54,  1,  kCvSalta},  // 16
    {'L',       55,    56,      54,      55,  1,  kCvSalta},  // 17
    // clang-format on
};

// Lateral elevation of the wing drawn first, type "A+M".
constexpr cota_vista_estribo kCotasLateralA3AM[] = {
    // clang-format off
    {'L',       71,    89,      75,      71,  1,  kCvSalta},  // 1
    {'L',       89,    77,      75,  kCvCad,  1,  kCvSalta},  // 2
    {'L',       76,    75,  kCvMin,  kCvCad,  1,  kCvSalta},  // 3
    {'T',       88,    89,      88,  kCvMax,  1,  kCvSalta},  // 4
    {'T',       72,    71,  kCvCad,  kCvMax,  1,  kCvSalta},  // 5
    {'B',       75,    77,      75,  kCvMin,  1,  kCvSalta},  // 6
    {'B',       77,    85,      77,  kCvMin,  1,  kCvSalta},  // 7
    {'B',       85,    79,      85,  kCvMin,  1,  kCvSalta},  // 8
    {'B',       75,    79,      75,  kCvMin,  2,  kCvSalta},  // 9
    {'R',       80,    82,      82,      80,  1, kCvDibuja},  // 10
    {'R',       83,    82,      82,      82,  1, kCvDibuja},  // 11
    {'R',       83,    84,      82,      83,  1, kCvDibuja},  // 12
    {'R',       92,    72,      72,      72,  1, kCvDibuja},  // 13
    {'R',       92,    93,      72,      92,  1, kCvDibuja},  // 14
    {'R',       94,    93,      72,      93,  1, kCvDibuja},  // 15
    {'R',       94,    79,      72,      94,  1, kCvDibuja},  // 16
    {'B',       93,    94,      93,      93,  2,  kCvSalta},  // 17
    // clang-format on
};

// Plan.
constexpr cota_vista_estribo kCotasPlanta[] = {
    // clang-format off
    {'L',      111,   124,  kCvMin,     111,  2, kCvDibuja},  // 1
    {'L',      124,   107,  kCvMin,     124,  2, kCvDibuja},  // 2
    {'L',      102,   107,  kCvMin,     107,  2, kCvDibuja},  // 3
    {'L',      121,   102,  kCvMin,     102,  2, kCvDibuja},  // 4
    {'L',      109,   121,  kCvMin,     121,  2, kCvDibuja},  // 5
    {'L',      109,   113,  kCvMin,     109,  2, kCvDibuja},  // 6
    {'L',      113,   112,  kCvMin,     112,  3, kCvDibuja},  // 7
    {'B',      113,   114,     113,     113,  1,  kCvSalta},  // 8
    {'B',      121,   122,     121,     113,  2,  kCvSalta},  // 9
    {'L',      101,   102,  kCvMin,     101,  1, kCvDibuja},  // 10
    {'B',      121,   302,     121,     121,  2,  kCvSalta},  // 11
    {'B',      302,   301,     302,     121,  2,  kCvSalta},  // 12
    {'B',      301,   303,     301,     121,  2,  kCvSalta},  // 13
    {'B',      303,   304,     303,     121,  2,  kCvSalta},  // 14
    {'B',      122,   304,     304,     121,  2,  kCvSalta},  // 15
    {'R',      104,   103,  kCvMax,     104,  1, kCvDibuja},  // 16
    {'T',      101,   108,     101,     101,  1, kCvDibuja},  // 17
    {'T',      104,   105,     105,     104,  1, kCvDibuja},  // 18
    {'B',      112,   113,     112,     113,  4,  kCvSalta},  // 19
    {'B',      113,   114,     113,     113,  3,  kCvSalta},  // 20
    {'B',      115,   114,     115,     113,  4,  kCvSalta},  // 21
    // clang-format on
};

// Cross sections.
constexpr cota_vista_estribo kCotasSecciones[] = {
    // clang-format off
    {'R',      401,   404,     406,     401,  1, kCvDibuja},  // 1
    {'R',      406,   404,     406,     404,  1, kCvDibuja},  // 2
    {'R',      406,   407,     406,     406,  1, kCvDibuja},  // 3
    {'T',      419,   418,     419,     401,  1, kCvDibuja},  // 4
    {'T',      401,   402,     401,     401,  1, kCvDibuja},  // 5
    {'T',      402,   404,     402,     401,  1, kCvDibuja},  // 6
    {'T',      404,   406,     404,     401,  1, kCvDibuja},  // 7
    {'T',      413,   414,     413,     401,  2, kCvDibuja},  // 8
    {'B',      403,   425,     403,     403,  1, kCvDibuja},  // 9
    {'B',      404,   425,     425,     403,  1, kCvDibuja},  // 10
    {'B',      408,   407,     408,     408,  2, kCvDibuja},  // 11
    {'L',      401,   414,     401,     401,  1,  kCvSalta},  // 12
    {'L',      412,   414,     401,     414,  1,  kCvSalta},  // 13
    {'L',      412,   411,     401,     412,  1,  kCvSalta},  // 14
    {'L',      410,   411,     401,     411,  1,  kCvSalta},  // 15
    {'L',      420,   419,     419,     419,  2,  kCvSalta},  // 16
    {'B',      409,   410,     409,     408,  1, kCvDibuja},  // 17
    {'B',      405,   410,     410,     408,  1, kCvDibuja},  // 18
    {'B',      405,   407,     405,     408,  1, kCvDibuja},  // 19
    // clang-format on
};

// Each view's list and the name of its routine in the debug memo lines, in the order of
// vista_cotas_estribo.
struct lista_vista_cotas {
  // Refers to one of the constant tables above, which last as long as the program, so no rows are
  // copied. The span carries the length, which lets lists of 12 to 21 rows share one type.
  std::span<const cota_vista_estribo> lista;
  // Ends up as the prefix of the notes on unset points, for example "acota_planta_estribo: punto
  // 111 sin fijar (0, 0)".
  const char* nombre;
};

// The position of a row is its key: the enumerator's value is used directly as the index. A view
// added or moved here needs the same change in vista_cotas_estribo, or a view would be dimensioned
// with the list of another.
constexpr lista_vista_cotas kVistasCotas[] = {
    {kCotasFrontalEC1, "acota_alzado_frontal_EC1"},
    {kCotasFrontalEC2, "acota_alzado_frontal_EC2"},
    {kCotasFrontalEAB, "acota_alzado_frontal_EAB"},
    {kCotasFrontalSAB, "acota_alzado_frontal_SAB"},
    {kCotasFrontalEFL, "acota_alzado_frontal_EFL"},
    {kCotasLateralA1ALE, "acota_alzado_lateral_A1_ALE"},
    {kCotasLateralA3ALE, "acota_alzado_lateral_A3_ALE"},
    {kCotasLateralA1MVL, "acota_alzado_lateral_A1_MVL"},
    {kCotasLateralA3MVL, "acota_alzado_lateral_A3_MVL"},
    {kCotasLateralA1AM, "acota_alzado_lateral_A1_AM"},
    {kCotasLateralA3AM, "acota_alzado_lateral_A3_AM"},
    {kCotasPlanta, "acota_planta_estribo"},
    {kCotasSecciones, "acota_secciones_estribo"},
};
// With the 13 rows above this holds only while secciones has the value 12. It stops the build when
// a view is added on one side alone, provided secciones stays the last enumerator. It compares
// sizes, not order, so two swapped rows would still compile.
static_assert(std::size(kVistasCotas) ==
              static_cast<std::size_t>(vista_cotas_estribo::secciones) + 1);

// Left and right dimensions measure a difference of y and chain along y; the other kinds measure
// and chain along x. A letter outside L, R, T and B counts as horizontal, in line with the default
// branches further down, which treat it as B.
bool es_vertical_cota(char clase) { return clase == 'L' || clase == 'R'; }

// The index of a kind in the running chains.
int indice_clase_cota(char clase) {
  // The result stays within 0 to 3, which is what keeps the four-entry array of chain ends from
  // being indexed out of range. A fifth kind would need a larger array as well as a case here.
  switch (clase) {
    case 'L':
      return 0;
    case 'R':
      return 1;
    case 'T':
      return 2;
    // Stands for 'B', the remaining kind, and matches the default of the drawing switch, so that a
    // row is chained and drawn as the same kind.
    default:
      return 3;
  }
}

// Reads the points of the table for one list, noting in debug runs the ones still as cleared.
class lector_puntos_cota {
 public:
  // Keeps references to the point table and the name, so both must outlive the reader. Here the
  // reader is a local of the routine that receives them, which ensures it.
  lector_puntos_cota(const Ptos& puntos, const std::string& nombre)
      : puntos_(puntos), nombre_(nombre), depuracion_(depuracion_pedida()) {}

  // Reads x after the debug check. The value is returned whether or not the point was reported, so
  // a debug run draws the same as a normal one. The number indexes the table directly, with no
  // range check, so it has to be a valid point number.
  double x(int k) {
    vigila(k);
    return puntos_.Ptos_x[k];
  }
  // The same for y. The check looks at both coordinates whichever one is asked for, so a point at
  // height 0 with a nonzero x is not reported.
  double y(int k) {
    vigila(k);
    return puntos_.Ptos_y[k];
  }

 private:
  // Called before each read, so it covers just the points the list really uses, as ends of a
  // length or as anchors.
  void vigila(int k) {
    // Outside debug runs this returns at once and the set stays empty. In debug runs a point
    // already reported is passed over, since one point often serves several rows: 1014 appears in
    // five rows of the EC1 list and would otherwise repeat its line.
    if (!depuracion_ || avisados_.contains(k)) return;
    // The pair (0, 0) is taken as the mark of a cleared entry; one nonzero coordinate is enough
    // for the point to count as set.
    if (puntos_.Ptos_x[k] != 0.0 || puntos_.Ptos_y[k] != 0.0) return;
    avisados_.insert(k);
    escribe_mensaje_menu(nombre_ + ": punto " + std::to_string(k) + " sin fijar (0, 0)");
  }

  const Ptos& puntos_;
  const std::string& nombre_;
  // Asked once, when the reader is built, so a whole list is either checked or not.
  bool depuracion_;
  // Belongs to one reader and so to one list: a point missing in two views is reported once under
  // each view's name.
  std::set<int> avisados_;
};

}  // namespace

// Draws any list of rows. For each row it works out the length, then the anchor, then the new end
// of the chain, and only then decides whether to write. That order lets the chain read the old end
// before it is replaced, and lets a row that is not drawn still pass its place on.
void acota_vista_estribo(TArchivoTexto& f, const TExtremosDibujoEst& limites, const Ptos& puntos,
                         Reg_AtribDXF& atributos, double x0, double y0,
                         std::span<const cota_vista_estribo> lista, const std::string& nombre) {
  // Set once for the whole list. The record is the caller's own and the former layer is not put
  // back here, so code that draws something else afterwards has to set its layer again.
  atributos.Capa = "COTAS";
  // Built per call, so that the record of points already reported starts empty for each list.
  lector_puntos_cota p(puntos, nombre);
  // Where the chain of each kind (L, R, T, B) goes on: the end of its last dimension.
  double cadena[4] = {0.0, 0.0, 0.0, 0.0};
  for (const cota_vista_estribo& c : lista) {
    const bool vertical = es_vertical_cota(c.clase);
    // Stays at this value for the rows marked kCotaFija, which have no pair of points to measure.
    double L = kLongitudFijaCota;
    // The absolute difference makes the order of the two points irrelevant: 1020 then 1014 gives
    // the same length as 1014 then 1020. Where the dimension starts is set by the anchor alone.
    if (c.desde != kCotaFija) {
      L = vertical ? std::fabs(p.y(c.desde) - p.y(c.hasta))
                   : std::fabs(p.x(c.desde) - p.x(c.hasta));
    }
    // A reference, so the anchor below reads the old end through it and the later assignment
    // updates the array. Each kind has its own end, so an R row between two L rows does not
    // disturb the left chain.
    double& fin_cadena = cadena[indice_clase_cota(c.clase)];
    // Turns an anchor column into a coordinate. The special codes are tested first and anything
    // else is a point number, so a code must not coincide with a point used as an anchor. The
    // return type is deduced, so each branch has to yield the same type, double.
    const auto ancla = [&](int ref, bool eje_x) {
      switch (ref) {
        case kCotaMinimo:
          return eje_x ? limites.x_min : limites.y_min;
        case kCotaMaximo:
          return eje_x ? limites.x_max : limites.y_max;
        case kCotaOrigen:
          return eje_x ? x0 : y0;
        case kCotaEncadenada:
          // Ignores the axis asked for, as one number is stored per kind. It is 0.0 until a row of
          // that kind has been handled, so a list must give the first row of a chain an explicit
          // anchor, as the tables above do.
          return fin_cadena;
        default:
          return eje_x ? p.x(ref) : p.y(ref);
      }
    };
    // Both anchors are fixed before the chain end changes; after the assignment below, a chained
    // row would start at its own end.
    const double X = ancla(c.en_x, true);
    const double Y = ancla(c.en_y, false);
    // Vertical chains run downwards and horizontal ones to the right, so the anchor of a row that
    // others continue is its upper or left end. In EC1, with y1014 = 10.0, y1015 = 9.6 and y1016 =
    // 4.0, the first row has L = 0.4 from 10.0 and leaves 9.6; the second, chained, has L = 5.6
    // from 9.6 and leaves 4.0, where the third begins. Rows with an explicit anchor also set the
    // end, which restarts the chain there.
    fin_cadena = vertical ? Y - L : X + L;
    // Comes after the chain update on purpose: a skipped row leaves the end at its own anchor, and
    // the next chained row continues from there rather than from an older place. The comparison is
    // exact, so it is met when the two coordinates are equal.
    if (c.salta_cero && L == 0.0) continue;
    // The four calls differ only in the routine, which decides the side of the dimension; length,
    // anchor and row number are passed alike.
    switch (c.clase) {
      case 'L':
        acota_vertical_izq(f, 0.0, 0.0, atributos, L, X, Y, 0.0, 0.0, c.fila);
        break;
      case 'R':
        acota_vertical_der(f, 0.0, 0.0, atributos, L, X, Y, 0.0, 0.0, c.fila);
        break;
      case 'T':
        acota_horizontal_sup(f, 0.0, 0.0, atributos, L, X, Y, 0.0, 0.0, c.fila);
        break;
      default:
        acota_horizontal_inf(f, 0.0, 0.0, atributos, L, X, Y, 0.0, 0.0, c.fila);
        break;
    }
  }
}

// The usual entry for the sheet's own views: it looks up the list and its name and leaves the work
// to the general overload, which can also be called with a list that is not in the table.
void acota_vista_estribo(TArchivoTexto& f, const TExtremosDibujoEst& limites, const Ptos& puntos,
                         Reg_AtribDXF& atributos, double x0, double y0, vista_cotas_estribo vista) {
  // The enumerator's value is the index and is not checked, so it must be one of the listed views,
  // 0 to 12.
  const lista_vista_cotas& v = kVistasCotas[static_cast<std::size_t>(vista)];
  // The name is a character pointer, so a temporary string is made for the call. It lasts until
  // the call returns, which is long enough for the reader that keeps a reference to it.
  acota_vista_estribo(f, limites, puntos, atributos, x0, y0, v.lista, v.nombre);
}
