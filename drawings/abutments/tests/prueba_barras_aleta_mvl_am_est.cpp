// The "MVL" and "A+M" wing blocks as the wing stage writes them into a bar-definition file and an
// Aux file, compared byte for byte with files written out here from the block tables: the "#"
// line, the data line (width 5, then 14 columns of one blank and 20 characters, reals with 3
// decimals), groups of distribution line, initial and final polylines (kind in 5, then ",x y"
// each %20.3f twice) and the hook line, then ".". Abutment 1 has an "MVL" right wing and an "A+M"
// left wing, abutment 2 the other way round, so each table is checked with both abutment variants.
//
// Point table of the fixture: X[k] = k / 10 and Y[k] = k / 100 (m), except Y[108] = 1.10, so every
// point is distinct and a wrong point number shows in the coordinates. Then the intersection
// offset is d = (1.02 - 1.07)(10.7 - 10.8) / (1.07 - 1.10) = -1/6, and X107 + d (10.533) and
// X106 + d (10.433) differ from every other X.
// Anchorages of the detailing fixture's abutment concrete (300), INF / SUP: Ø8 0.29 / 0.42,
// Ø10 0.37 / 0.52, Ø12 0.44 / 0.63, Ø16 0.58 / 0.83, Ø20 0.73 / 1.04. Hooks (L not given): 7Ø
// below 20 mm, 8.5Ø from 20 mm: Ø8 0.056, Ø10 0.070, Ø12 0.084, Ø16 0.112, Ø20 0.170.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "drawings/abutments/barras_aleta_est.hpp"
#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"

namespace {

using namespace ayuda_barras_be;

// Holds only for the heights in t_mam: the expected X of a meeting point is built from this
// number, not from the stage's own calculation, so a change to P102, P107 or P108 in the table
// must be worked out again here.
constexpr double kD_mam = -1.0 / 6.0;

// Without the override Y[108] would be 1.08 and d would be 0.005 / -0.01 = -0.5. X107 + d would
// then be 10.2, the X of P102 itself, and a missing or misplaced offset could pass unseen.
const TablaPuntosBe t_mam({{108, 1.10}});

// Keyed by diameter in mm, lengths in m: 7 x 0.016 = 0.112 and 8.5 x 0.020 = 0.170. The lookups
// use at(), which throws for a missing key, so a new diameter in kItems_mam needs an entry here
// and in both anchorage maps.
const std::map<int, double> kPatilla_mam = {
    {8, 0.056}, {10, 0.070}, {12, 0.084}, {16, 0.112}, {20, 0.170}};
const std::map<int, double> kAnclajeInf_mam = {
    {8, 0.29}, {10, 0.37}, {12, 0.44}, {16, 0.58}, {20, 0.73}};
const std::map<int, double> kAnclajeSup_mam = {
    {8, 0.42}, {10, 0.52}, {12, 0.63}, {16, 0.83}, {20, 1.04}};

// Diameter and spacing of the wing items (the left wing's spacings are 0.01 wider, so an item
// of the wrong wing shows). [20], the tenth "A+M" item, is never written.
struct ItemMam {
  int phi;
  double s;
};
// The key is the index into the armadura_aleta_der and armadura_aleta_izq arrays: 6 to 10 feed the
// "MVL" tables, 11 to 19 the "A+M" ones. The tables below do not write the items in index order.
const std::map<int, ItemMam> kItems_mam = {
    {6, {16, 0.20}},  {7, {20, 0.15}},  {8, {12, 0.25}},  {9, {10, 0.20}},  {10, {8, 0.30}},
    {11, {12, 0.20}}, {12, {10, 0.20}}, {13, {8, 0.15}},  {14, {16, 0.25}}, {15, {20, 0.20}},
    {16, {20, 0.15}}, {17, {16, 0.25}}, {18, {12, 0.30}}, {19, {10, 0.30}}, {20, {8, 0.10}}};

// The expected files of one wing, built block by block from its first position.
struct EsperadoAletaMam {
  // Picks the item path in the block name and the spacing: item 8 gives 0.25 on the right wing and
  // 0.26 on the left.
  bool der;
  // Part of the block name, not the wing type text: the type is "A+M" but the name says "am".
  std::string familia;  // "MVL" or "am"
  // Number of the next block. After the last block of a wing it is the first number that wing did
  // not use, which the tests check against 78 and 64.
  int posicion;
  // References to the caller's vectors. Both wings of a test append to the same pair, so the right
  // wing's table has to be built before the left one's to match the order in the files.
  std::vector<std::string>& tmp1;
  std::vector<std::string>& aux;

  const ItemMam& item(int i) const { return kItems_mam.at(i); }
  // Must stay in step with SetUp, which loads the same 0.01 difference into the left wing's items.
  double s(int i) const { return item(i).s + (der ? 0.0 : 0.01); }
  double patilla(int i) const { return kPatilla_mam.at(item(i).phi); }
  // The anchorage is picked by the calling table, not by the face text of the block: some blocks
  // write "SUP" and still take this length.
  double inf(int i) const { return kAnclajeInf_mam.at(item(i).phi); }
  double sup(int i) const { return kAnclajeSup_mam.at(item(i).phi); }

  // Adds one block at the current position. The data line is rebuilt from item i, and the final
  // side is '+' unless the caller says otherwise. Each entry of grupos is one line group:
  // distribution, initial polyline, final polyline or its substitute, hooks.
  void bloque(const std::string& nombre, int i, const std::string& cara,
              const std::vector<std::vector<std::string>>& grupos, char lado_final = '+') {
    agrega_bloque_be(
        tmp1, aux, posicion,
        std::string("datos_armadura[n_secc].") +
            (der ? "armadura_aleta_der." : "armadura_aleta_izq.") + familia + "." + nombre,
        linea_datos_be({.phi1 = item(i).phi, .s1 = s(i), .cara = cara, .lado_final = lado_final}),
        grupos);
    // Each line group uses a number, though the block is written under the first only: a two-group
    // block at 65 leaves 67 for the next one.
    posicion += static_cast<int>(grupos.size());
  }
};

// The "MVL" table of the right wing.
void mvl_derecha_mam(EsperadoAletaMam& e, int n) {
  const double d = kD_mam;
  // Only the initial polyline changes with the abutment; the hook angles are taken from the same
  // points for both. The order of the blocks is items 8, 9, 6, 7, 10, taking numbers 51 to 57 with
  // 6 and 7 used twice.
  e.bloque(
      "h_cara_tierras", 8, "INF",
      {{g1_be({t_mam.p(80), t_mam.p(85), t_mam.p(85), t_mam.p(80)}),
        n == 1 ? g1_be({t_mam.p(102), t_mam.xy(107, 102, d), t_mam.p(108), t_mam.p(101)})
               : g1_be({t_mam.p(104), t_mam.p(105), t_mam.xy(106, 103, d), t_mam.p(103)}),
        marca_be(),
        patillas_be(e.patilla(8), t_mam.ang3(107, 102, 102), e.patilla(8), t_mam.ang(108, 101))}});
  e.bloque("h_cara_exterior", 9, "INF",
           {{g1_be({t_mam.p(85), t_mam.p(80), t_mam.p(80), t_mam.p(85)}),
             n == 1 ? g1_be({t_mam.p(108), t_mam.p(101), t_mam.p(102), t_mam.p(103)})
                    : g1_be({t_mam.p(102), t_mam.p(103), t_mam.p(104), t_mam.p(105)}),
             marca_be(),
             patillas_be(e.patilla(9), t_mam.ang(101, 108), e.patilla(9), t_mam.ang(102, 103))}});
  // A mixed point takes X from the first index and Y from the second: xy(85, 80) is (8.5, 0.80).
  // The line serves the straight bars of both faces.
  const std::string rep_recto =
      g1_be({t_mam.xy(85, 80), t_mam.xy(72, 80), t_mam.xy(73, 85), t_mam.p(85)});
  // The four points share X80 = 8.0, so the bar is drawn vertical; the last argument moves the two
  // ends by 1 and -1 in Y.
  const std::string ini_recto =
      g1_be({t_mam.xy(80, 80, 0, 1), t_mam.p(80), t_mam.xy(80, 85), t_mam.xy(80, 85, 0, -1)});
  const std::string rep_doblado = g1_be({t_mam.p(85), t_mam.p(73), t_mam.p(74), t_mam.xy(85, 74)});
  // Straight and turned bars are two blocks with the same name and item, not two groups of one
  // block, so each has its own data line, Aux line and number.
  e.bloque("v_cara_tierras", 6, "SUP",
           {{rep_recto, ini_recto, marca_be(), patillas_be(e.patilla(6), 0, 0, 0)}});
  // The turned end is measured in anchorage lengths instead of hooks: for Ø16 "SUP", 2 x 0.83 =
  // 1.66 at 90 degrees and 0.35 x 0.83 = 0.2905 at 0.
  e.bloque("v_cara_tierras", 6, "SUP",
           {{rep_doblado, g1_be({t_mam.p(80), t_mam.xy(80, 85), t_mam.xy(80, 75), t_mam.p(89)}),
             marca_be(), patillas_be(2.0 * e.sup(6), 90, 0.35 * e.sup(6), 0)}});
  e.bloque("v_cara_exterior", 7, "INF",
           {{rep_recto, ini_recto, marca_be(), patillas_be(e.patilla(7), 0, 0, 0)}});
  e.bloque("v_cara_exterior", 7, "INF",
           {{rep_doblado, g1_be({t_mam.p(80), t_mam.p(85), t_mam.xy(85, 75), t_mam.p(89)}),
             marca_be(), patillas_be(2.0 * e.inf(7), 90, 0.35 * e.inf(7), 0)}});
  // Here the abutment changes the distribution line and leaves the initial polyline alone, the
  // reverse of the horizontal blocks.
  e.bloque("piel", 10, "INF",
           {{n == 1 ? g1_be({t_mam.p(105), t_mam.p(104), t_mam.p(104), t_mam.p(105)})
                    : g1_be({t_mam.p(101), t_mam.p(108), t_mam.p(108), t_mam.p(101)}),
             g1_be({t_mam.p(73), t_mam.p(72), t_mam.p(71), t_mam.p(79)}), marca_be(),
             patillas_be(e.patilla(10), 270, e.patilla(10), 270)}});
}

// The "MVL" table of the left wing.
void mvl_izquierda_mam(EsperadoAletaMam& e, int n) {
  const double d = kD_mam;
  // The variants are swapped against the right wing: the polyline through P104, P105 and P103
  // belongs to abutment 1 here and to abutment 2 there.
  e.bloque(
      "h_cara_tierras", 8, "INF",
      {{g1_be({t_mam.p(41), t_mam.xy(41, 43), t_mam.xy(41, 43), t_mam.p(41)}),
        n == 1 ? g1_be({t_mam.p(104), t_mam.p(105), t_mam.xy(106, 103, d), t_mam.p(103)})
               : g1_be({t_mam.p(102), t_mam.xy(107, 102, d), t_mam.p(108), t_mam.p(101)}),
        marca_be(),
        patillas_be(e.patilla(8), t_mam.ang(105, 104), e.patilla(8), t_mam.ang3(106, 103, 103))}});
  e.bloque("h_cara_exterior", 9, "INF",
           {{g1_be({t_mam.p(41), t_mam.p(43), t_mam.p(52), t_mam.p(57)}),
             n == 1 ? g1_be({t_mam.p(102), t_mam.p(103), t_mam.p(104), t_mam.p(105)})
                    : g1_be({t_mam.p(108), t_mam.p(101), t_mam.p(102), t_mam.p(103)}),
             marca_be(),
             patillas_be(e.patilla(9), t_mam.ang(103, 102), e.patilla(9), t_mam.ang(104, 105))}});
  const std::string rep_recto =
      g1_be({t_mam.p(41), t_mam.xy(57, 41), t_mam.p(57), t_mam.xy(41, 57)});
  const std::string ini_recto =
      g1_be({t_mam.xy(41, 41, 0, 1), t_mam.p(41), t_mam.xy(41, 57), t_mam.xy(41, 57, 0, -1)});
  const std::string rep_doblado =
      g1_be({t_mam.xy(41, 57), t_mam.p(57), t_mam.xy(57, 45), t_mam.xy(41, 45)});
  e.bloque("v_cara_tierras", 6, "SUP",
           {{rep_recto, ini_recto, marca_be(), patillas_be(e.patilla(6), 0, 0, 0)}});
  // The polyline stays on X41 until its last point, while the outer face below moves over to X43
  // from its second point on.
  e.bloque("v_cara_tierras", 6, "SUP",
           {{rep_doblado, g1_be({t_mam.p(41), t_mam.xy(41, 43), t_mam.xy(41, 44), t_mam.p(45)}),
             marca_be(), patillas_be(2.0 * e.sup(6), 90, 0.35 * e.sup(6), 0)}});
  e.bloque("v_cara_exterior", 7, "INF",
           {{rep_recto, ini_recto, marca_be(), patillas_be(e.patilla(7), 0, 0, 0)}});
  e.bloque("v_cara_exterior", 7, "INF",
           {{rep_doblado, g1_be({t_mam.p(41), t_mam.p(43), t_mam.xy(43, 44), t_mam.p(45)}),
             marca_be(), patillas_be(2.0 * e.inf(7), 90, 0.35 * e.inf(7), 0)}});
  // Not swapped between wings: the distribution line for a given abutment is the same as in the
  // right wing's table.
  e.bloque("piel", 10, "INF",
           {{n == 1 ? g1_be({t_mam.p(105), t_mam.p(104), t_mam.p(104), t_mam.p(105)})
                    : g1_be({t_mam.p(101), t_mam.p(108), t_mam.p(108), t_mam.p(101)}),
             g1_be({t_mam.p(58), t_mam.p(51), t_mam.p(41), t_mam.p(43)}), marca_be(),
             patillas_be(e.patilla(10), 270, e.patilla(10), 270)}});
}

// A stirrup polygon of seven corners: base + a, b, c, e, a, b, c.
std::string cerco_mam(char kind, int base, int a, int b, int c, int e) {
  // The first three corners come again after the fourth, so the line closes and runs on two sides
  // further: base 700 with 7, 8, 5, 6 gives 707, 708, 705, 706, 707, 708, 705.
  return polilinea_be(kind,
                      {t_mam.p(base + a), t_mam.p(base + b), t_mam.p(base + c), t_mam.p(base + e),
                       t_mam.p(base + a), t_mam.p(base + b), t_mam.p(base + c)});
}

// The "A+M" table of the right wing.
void am_derecha_mam(EsperadoAletaMam& e, int n) {
  const double d = kD_mam;
  // Distribution line of the first group in both horizontal "_a" blocks; rep2 is that of the
  // second group. The two groups of a block share the initial polyline and the hooks.
  const std::string rep1 =
      g1_be({t_mam.p(80), t_mam.xy(80, 92), t_mam.xy(72, 92), t_mam.xy(72, 80)});
  const std::string rep2 =
      g1_be({t_mam.xy(80, 92), t_mam.xy(80, 93), t_mam.xy(92, 93), t_mam.p(92)});
  {
    // The bend is read from the table as P802 or P803, so no offset d enters here; the "_m" blocks
    // further down use both.
    const std::string ini = n == 1
                                ? g1_be({t_mam.p(107), t_mam.p(802), t_mam.p(108), t_mam.p(101)})
                                : g1_be({t_mam.p(106), t_mam.p(803), t_mam.p(105), t_mam.p(104)});
    const std::string h =
        patillas_be(e.patilla(11), t_mam.ang(802, 107), e.patilla(11), t_mam.ang(108, 101));
    // The first group ends in the mark line and the second in the anchorage text. "0.44" is the
    // "INF" length of item 11's Ø12 written by hand, so it has to change with that diameter.
    e.bloque("h_cara_tierras_a", 11, "INF",
             {{rep1, ini, marca_be(), h}, {rep2, ini, anclada_be("0.44"), h}});
  }
  {
    const std::string ini = n == 1
                                ? g1_be({t_mam.p(108), t_mam.p(101), t_mam.p(801), t_mam.p(102)})
                                : g1_be({t_mam.p(103), t_mam.p(804), t_mam.p(104), t_mam.p(105)});
    const std::string h =
        patillas_be(e.patilla(12), t_mam.ang(801, 102), e.patilla(12), t_mam.ang(101, 108));
    e.bloque("h_cara_exterior_a", 12, "INF",
             {{rep1, ini, marca_be(), h}, {rep2, ini, anclada_be("0.37"), h}});
  }
  const std::string rep_m = g1_be({t_mam.xy(85, 80), t_mam.p(85), t_mam.p(94), t_mam.xy(94, 80)});
  e.bloque("h_cara_tierras_m", 18, "INF",
           {{rep_m,
             n == 1 ? g1_be({t_mam.p(102), t_mam.xy(107, 102, d), t_mam.p(802), t_mam.p(108)})
                    : g1_be({t_mam.p(105), t_mam.p(803), t_mam.xy(106, 103, d), t_mam.p(103)}),
             marca_be(),
             patillas_be(e.patilla(18), t_mam.ang(103, 102), e.patilla(18), t_mam.ang(107, 108))}});
  e.bloque("h_cara_exterior_m", 19, "INF",
           {{rep_m,
             n == 1 ? g1_be({t_mam.p(101), t_mam.p(801), t_mam.p(102), t_mam.p(103)})
                    : g1_be({t_mam.p(102), t_mam.p(103), t_mam.p(804), t_mam.p(104)}),
             marca_be(),
             patillas_be(e.patilla(19), t_mam.ang3(107, 102, 102), e.patilla(19),
                         t_mam.ang(108, 101))}});
  // The points go in pairs, the two at Y80 and then P85 and P94, whereas rep_m goes round the same
  // corners.
  const std::string rep_recto =
      g1_be({t_mam.xy(85, 80), t_mam.xy(94, 80), t_mam.p(85), t_mam.p(94)});
  const std::string ini_recto =
      g1_be({t_mam.xy(80, 80, 0, 1), t_mam.p(80), t_mam.xy(80, 85), t_mam.xy(80, 85, 0, -1)});
  const std::string rep_doblado =
      g1_be({t_mam.p(85), t_mam.p(94), t_mam.xy(85, 75), t_mam.xy(94, 75)});
  const std::string ini_doblado =
      g1_be({t_mam.p(80), t_mam.xy(80, 85), t_mam.xy(80, 75), t_mam.p(79)});
  // The turned bars of both faces share these end angles, which come from the points; the "MVL"
  // table has fixed 90 and 0.
  const double a1 = t_mam.ang_a_mixto(85, 85, 80), a2 = t_mam.ang3(85, 89, 89);
  // The tierras bars write "SUP" but anchor their turned ends with the "INF" length.
  e.bloque("v_cara_tierras_m", 16, "SUP",
           {{rep_recto, ini_recto, marca_be(), patillas_be(e.sup(16), 0, 0, 0)}});
  // Both end lengths are full multiples of the anchorage: 2 x 0.73 = 1.46 and 0.73 for Ø20, with
  // no 0.35 factor as in the "MVL" table.
  e.bloque(
      "v_cara_tierras_m", 16, "SUP",
      {{rep_doblado, ini_doblado, marca_be(), patillas_be(2.0 * e.inf(16), a1, e.inf(16), a2)}});
  e.bloque("v_cara_exterior_m", 17, "INF",
           {{rep_recto, ini_recto, marca_be(), patillas_be(e.inf(17), 0, 0, 0)}});
  e.bloque(
      "v_cara_exterior_m", 17, "INF",
      {{rep_doblado, ini_doblado, marca_be(), patillas_be(2.0 * e.inf(17), a1, e.inf(17), a2)}});
  // The final side keeps its default '+' and the polygons are of kind '4'; the left wing has '-'
  // and kind '1'.
  e.bloque("cercos_verticales_a", 13, "INF",
           {{g1_be({t_mam.xy(93, 80), t_mam.xy(72, 80), t_mam.xy(72, 93), t_mam.p(93)}),
             cerco_mam('4', 700, 7, 8, 5, 6), cerco_mam('4', 700, 4, 3, 2, 1),
             patillas_be(e.patilla(13), 0, e.patilla(13), 270)}});
  const std::string rep_planta = g1_be({t_mam.p(101), t_mam.p(108), t_mam.p(108), t_mam.p(101)});
  e.bloque("cara_superior_a", 14, "INF",
           {{rep_planta, g1_be({t_mam.p(92), t_mam.p(72), t_mam.p(71), t_mam.p(86)}), marca_be(),
             patillas_be(e.inf(14), t_mam.ang(72, 73), e.inf(14), t_mam.ang(85, 75))}});
  // Five points in the initial polyline, against four in the upper face's. The end angles are the
  // same as there, and only the length follows the item: 0.73 for Ø20.
  e.bloque("cara_inferior_a", 15, "INF",
           {{rep_planta, g1_be({t_mam.p(94), t_mam.p(93), t_mam.p(92), t_mam.p(72), t_mam.p(80)}),
             marca_be(), patillas_be(e.inf(15), t_mam.ang(72, 73), e.inf(15), t_mam.ang(85, 75))}});
}

// The "A+M" table of the left wing, in its own order.
void am_izquierda_mam(EsperadoAletaMam& e, int n) {
  const double d = kD_mam;
  // The distribution line goes from P41 to the height of P62 and folds back on itself, so the
  // second point is written twice.
  const std::string rep1 = g1_be({t_mam.p(41), t_mam.xy(41, 62), t_mam.xy(41, 62), t_mam.p(41)});
  const std::string rep2 = g1_be({t_mam.p(62), t_mam.xy(62, 63), t_mam.xy(62, 63), t_mam.p(63)});
  {
    const std::string ini = n == 1
                                ? g1_be({t_mam.p(104), t_mam.p(105), t_mam.p(803), t_mam.p(106)})
                                : g1_be({t_mam.p(107), t_mam.p(802), t_mam.p(108), t_mam.p(101)});
    const std::string h =
        patillas_be(e.patilla(11), t_mam.ang(105, 104), e.patilla(11), t_mam.ang(803, 106));
    e.bloque("h_cara_tierras_a", 11, "INF",
             {{rep1, ini, marca_be(), h}, {rep2, ini, anclada_be("0.44"), h}});
  }
  const std::string rep_m = g1_be({t_mam.xy(64, 41), t_mam.p(64), t_mam.p(58), t_mam.xy(58, 41)});
  // On this wing the blocks alternate: item 18 comes between 11 and 12. It therefore takes the
  // single number 67, and the next two-group block takes 68 and 69.
  e.bloque("h_cara_tierras_m", 18, "INF",
           {{rep_m,
             n == 1 ? g1_be({t_mam.p(105), t_mam.p(803), t_mam.xy(106, 103, d), t_mam.p(103)})
                    : g1_be({t_mam.p(102), t_mam.xy(107, 102, d), t_mam.p(802), t_mam.p(108)}),
             marca_be(),
             patillas_be(e.patilla(18), t_mam.ang3(107, 102, 102), e.patilla(18),
                         t_mam.ang(108, 101))}});
  {
    const std::string ini = n == 1
                                ? g1_be({t_mam.p(103), t_mam.p(804), t_mam.p(104), t_mam.p(105)})
                                : g1_be({t_mam.p(102), t_mam.p(801), t_mam.p(101), t_mam.p(108)});
    const std::string h =
        patillas_be(e.patilla(12), t_mam.ang(104, 103), e.patilla(12), t_mam.ang(104, 105));
    e.bloque("h_cara_exterior_a", 12, "INF",
             {{rep1, ini, marca_be(), h}, {rep2, ini, anclada_be("0.37"), h}});
  }
  e.bloque("h_cara_exterior_m", 19, "INF",
           {{rep_m,
             n == 1 ? g1_be({t_mam.p(102), t_mam.p(103), t_mam.p(804), t_mam.p(104)})
                    : g1_be({t_mam.p(103), t_mam.p(102), t_mam.p(801), t_mam.p(101)}),
             marca_be(),
             patillas_be(e.patilla(19), t_mam.ang3(107, 102, 102), e.patilla(19),
                         t_mam.ang(103, 104))}});
  const std::string rep_recto =
      g1_be({t_mam.xy(64, 41), t_mam.xy(58, 41), t_mam.p(64), t_mam.p(58)});
  const std::string ini_recto =
      g1_be({t_mam.xy(41, 41, 0, 1), t_mam.p(41), t_mam.p(43), t_mam.xy(43, 43, 0, -1)});
  // The straight vertical bars of this wing have a real final polyline, from X52 to X57, where the
  // right wing's table has the mark line.
  const std::string fin_recto =
      g1_be({t_mam.xy(52, 52, 0, 1), t_mam.p(52), t_mam.p(57), t_mam.xy(57, 57, 0, -1)});
  const std::string rep_doblado =
      g1_be({t_mam.p(64), t_mam.p(58), t_mam.xy(64, 60), t_mam.xy(58, 60)});
  // The end here is the plain hook, 0.170 for Ø20; the right wing's straight bars take the
  // anchorage length instead.
  e.bloque("v_cara_tierras_m", 16, "SUP",
           {{rep_recto, ini_recto, fin_recto, patillas_be(e.patilla(16), 0, 0, 0)}});
  // Anchored with the "SUP" length, 2 x 1.04 = 2.08 and 0.35 x 1.04 = 0.364, and the second leg is
  // at 180 degrees.
  e.bloque("v_cara_tierras_m", 16, "SUP",
           {{rep_doblado, g1_be({t_mam.p(41), t_mam.xy(41, 64), t_mam.xy(41, 60), t_mam.p(46)}),
             marca_be(), patillas_be(2.0 * e.sup(16), 90, 0.35 * e.sup(16), 180)}});
  // The outer face is written as "SUP" on this wing and as "INF" on the right one, and its turned
  // bars take the "SUP" length to match.
  e.bloque("v_cara_exterior_m", 17, "SUP",
           {{rep_recto, ini_recto, fin_recto, patillas_be(e.patilla(17), 0, 0, 0)}});
  e.bloque("v_cara_exterior_m", 17, "SUP",
           {{rep_doblado, g1_be({t_mam.p(41), t_mam.p(43), t_mam.xy(43, 44), t_mam.p(45)}),
             marca_be(), patillas_be(2.0 * e.sup(17), 90, 0.35 * e.sup(17), 180)}});
  // The second polygon runs through 763, 764, 761, 762, not in the falling order 704, 703, 702,
  // 701 of the right wing.
  e.bloque("cercos_verticales_a", 13, "INF",
           {{g1_be({t_mam.p(41), t_mam.xy(63, 41), t_mam.xy(41, 63), t_mam.p(63)}),
             cerco_mam('1', 760, 7, 8, 5, 6), cerco_mam('1', 760, 3, 4, 1, 2),
             patillas_be(e.patilla(13), 0, e.patilla(13), 270)}},
           '-');
  const std::string rep_planta = g1_be({t_mam.p(105), t_mam.p(104), t_mam.p(104), t_mam.p(105)});
  e.bloque("cara_superior_a", 14, "INF",
           {{rep_planta, g1_be({t_mam.p(57), t_mam.p(52), t_mam.p(41), t_mam.p(62)}), marca_be(),
             patillas_be(e.inf(14), t_mam.ang(53, 58), e.inf(14), t_mam.ang(41, 62))}});
  e.bloque("cara_inferior_a", 15, "INF",
           {{rep_planta, g1_be({t_mam.p(64), t_mam.p(63), t_mam.p(62), t_mam.p(42), t_mam.p(52)}),
             marca_be(), patillas_be(e.inf(15), t_mam.ang(53, 58), e.inf(15), t_mam.ang(41, 62))}});
}

// Loads the points and both wings' items from the tables above, so the stage and the expected
// lines work from the same numbers. Each test runs the stage for one abutment and pair of wing
// types, then builds the two expected files and compares whole files.
class PruebaBarrasAletaMvlAm : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    t_mam.llena(puntos);
    // Item 20 is loaded as well, so a stage that wrote it would add a block the expected files do
    // not have.
    for (const auto& [i, it] : kItems_mam) {
      for (const bool der : {true, false}) {
        grupo_barras& g = der ? arm.armadura_aleta_der[i] : arm.armadura_aleta_izq[i];
        // Only diameter and spacing are set. The hook length stays as not given, which the
        // expected lengths in kPatilla_mam depend on.
        g.PHI1 = it.phi;
        g.S1 = it.s + (der ? 0.0 : 0.01);
      }
    }
  }
  // Runs the wing stage of abutment n into aletas.tMp1 / aletas.Aux; returns the counter left.
  int escribe(int n, const std::string& der, const std::string& izq) {
    // The stage reads the wing types from arm, so they must be in place before the run below.
    arm.tipo_aleta_derecha = der;
    arm.tipo_aleta_izquierda = izq;
    return ejecuta_familia_be(
        sistema("aletas.Aux"), sistema("aletas.tMp1"), 42,
        [&](salida_barras_est& s) { escribe_barras_aletas_est(s, n, puntos, arm); });
  }

  Ptos puntos;
  datos_ARMADURA arm;
};

// Abutment 1: "MVL" right wing (51-57), "A+M" left wing (65-77, the tenth item unused).
TEST_F(PruebaBarrasAletaMvlAm, Estribo1AletaDerechaMVLIzquierdaAM) {
  EXPECT_EQ(escribe(1, "MVL", "A+M"), 78);

  std::vector<std::string> tmp1, aux;
  EsperadoAletaMam der{true, "MVL", 51, tmp1, aux};
  mvl_derecha_mam(der, 1);
  EsperadoAletaMam izq{false, "am", 65, tmp1, aux};
  am_izquierda_mam(izq, 1);
  // Checks the expected table itself: its eleven blocks must use thirteen numbers, 65 to 77,
  // before the files are compared.
  EXPECT_EQ(izq.posicion, 78);
  EXPECT_EQ(lee_bytes("aletas.tMp1"), une_crlf_be(tmp1));
  EXPECT_EQ(lee_bytes("aletas.Aux"), une_crlf_be(aux));

  // One memo line after each block: none for the second numbers 66 and 69.
  std::vector<std::string> memo;
  // Each value is the counter after a block: 51 gives 52, and the two-group block at 65 gives 67.
  // The jump from 58 to 67 is there because the left wing starts at 65 whatever the right one
  // used.
  for (int p : {52, 53, 54, 55, 56, 57, 58, 67, 68, 70, 71, 72, 73, 74, 75, 76, 77, 78})
    memo.push_back("Generando armadura " + std::to_string(p));
  EXPECT_EQ(LineasMenu, memo);
}

// Abutment 2: "A+M" right wing (51-63), "MVL" left wing (65-71); the abutment-2 lines.
TEST_F(PruebaBarrasAletaMvlAm, Estribo2AletaDerechaAMIzquierdaMVL) {
  EXPECT_EQ(escribe(2, "A+M", "MVL"), 72);

  std::vector<std::string> tmp1, aux;
  EsperadoAletaMam der{true, "am", 51, tmp1, aux};
  am_derecha_mam(der, 2);
  // The right wing ends at 63 and leaves 64 unused, since the left wing's numbers start at 65.
  EXPECT_EQ(der.posicion, 64);
  EsperadoAletaMam izq{false, "MVL", 65, tmp1, aux};
  mvl_izquierda_mam(izq, 2);
  EXPECT_EQ(lee_bytes("aletas.tMp1"), une_crlf_be(tmp1));
  EXPECT_EQ(lee_bytes("aletas.Aux"), une_crlf_be(aux));
}

// The same types on the other wings and abutments: abutment 2 with an "MVL" right wing and an
// "A+M" left wing, abutment 1 the other way round.
TEST_F(PruebaBarrasAletaMvlAm, VariantesDeEstriboEnCadaAleta) {
  struct Caso {
    int n;
    const char* der;
    const char* izq;
  };
  // With the two tests above, this covers both types on both wings for both abutments.
  for (const Caso c : {Caso{2, "MVL", "A+M"}, Caso{1, "A+M", "MVL"}}) {
    SCOPED_TRACE(c.n);
    escribe(c.n, c.der, c.izq);
    std::vector<std::string> tmp1, aux;
    // One flag settles both wings, because the cases always pair "MVL" with "A+M"; a case with the
    // same type twice would need a second one.
    const bool der_mvl = std::string(c.der) == "MVL";
    EsperadoAletaMam der{true, der_mvl ? "MVL" : "am", 51, tmp1, aux};
    // Has to run before the left wing's table, as both append to the same vectors.
    der_mvl ? mvl_derecha_mam(der, c.n) : am_derecha_mam(der, c.n);
    EsperadoAletaMam izq{false, der_mvl ? "am" : "MVL", 65, tmp1, aux};
    der_mvl ? am_izquierda_mam(izq, c.n) : mvl_izquierda_mam(izq, c.n);
    EXPECT_EQ(lee_bytes("aletas.tMp1"), une_crlf_be(tmp1));
    EXPECT_EQ(lee_bytes("aletas.Aux"), une_crlf_be(aux));
  }
}

}  // namespace
