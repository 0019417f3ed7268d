// The wall blocks of EC1 and EC2 abutments written into a bar-definition file and an Aux file,
// compared byte for byte with files written out here from the block format: "#" line, the data
// line (width 5, then 14 columns of one blank and 20 characters, reals with 3 decimals), groups of
// distribution line, initial and final polylines (kind in 5, then ",x y" each %20.3f twice) and the
// hook line, then ".".
//
// Point table of the fixture: X[k] = k / 10 and Y[k] = k / 100 (m), so every point is distinct and
// a wrong point number shows in the coordinates. Anchorages are those of the detailing fixture's
// abutment concrete (300): Ø8 0.29 / 0.42, Ø12 0.44 / 0.63, Ø16 0.58 / 0.83, Ø20 0.73 / 1.04
// (INF / SUP).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawings/abutments/barras_muro_est.hpp"
#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"

namespace {

using namespace ayuda_barras_be;

// Runs the wall reinforcement writer on a fixed point table and a fixed set of bar records, then
// checks the two text files, the returned counter and the menu messages. The fixture loads points
// and records, a test sets the typed skin text if it needs one, and escribe passes the body and
// wing types and runs the writer. Two tests build the complete expected files, adding blocks in
// the order of writing; the last checks position numbers case by case. AjustesEstribos and
// LineasMenu live outside the fixture, so their state has to be reset between runs.
const TablaPuntosBe t_mu;

// The columns a wall item gives (PHI1, S1, N1, L first); the face goes in with the line.
using DatosMuroPrueba = ColumnasBe;
// The columns come in by value, so setting the face changes only this copy. That lets one test
// object, such as the side-skin columns, serve for two blocks.
std::string datos_mu(DatosMuroPrueba d, const std::string& cara) {
  d.cara = cara;
  return linea_datos_be(d);
}

// Every Aux label of the family starts with this.
const std::string kPrefijo_mu = "datos_armadura[n_secc].armadura_muro.";

// GoogleTest builds a new fixture object for each test, so changes the writer makes to arm or
// puntos end with the test. Within a test that loops over cases they carry over from one case to
// the next.
class PruebaBarrasMuroEst : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    // The settings are global, so a skin text left by an earlier test would add or change a skin
    // block here. They go back to their defaults before the run and again in TearDown.
    AjustesEstribos = AjustesDatosEstribos{};
    t_mu.llena(puntos);
    auto& m = arm.armadura_muro;
    // Records 3 to 9 differ from one another in diameter, spacing or length, so a block that took
    // its data from the wrong one of them would show it in its data line. Record 3 alone is given
    // a length, 2.5.
    m[1] = m[2] = barras_be(16, 0.20);
    m[3] = barras_be(12, 0.20, 2.5);
    m[4] = barras_be(12, 0.20);
    m[5] = barras_be(20, 0.15);
    m[6] = barras_be(12, 0.25);
    m[7] = barras_be(10, 0.20);
    m[8] = barras_be(20, 0.20);
    m[9] = barras_be(8, 0.30);
  }
  void TearDown() override {
    AjustesEstribos = AjustesDatosEstribos{};
    PruebaDespiece::TearDown();
  }
  // Runs the family into muro.tMp1 / muro.Aux and returns the counter it leaves.
  int escribe(const std::string& tipo, const std::string& der, const std::string& izq) {
    // The body type goes into both the geometry and the reinforcement data, and the two must
    // agree. The wing types go only into the reinforcement data.
    geo_.tipo = tipo;
    arm.tipo_estribo = tipo;
    arm.tipo_aleta_derecha = der;
    arm.tipo_aleta_izquierda = izq;
    // The starting counter is 7, yet the first block expected is 21 and bodies without a wall
    // block return 21. The family therefore sets its own first number instead of going on from the
    // one it receives.
    return ejecuta_familia_be(
        sistema("muro.Aux"), sistema("muro.tMp1"), 7,
        [&](salida_barras_est& s) { escribe_barras_muro_est(s, geo_, puntos, arm); });
  }
  // Reads back only the position lines of the file last written, so escribe must run first. An
  // empty result means that no block was written.
  std::vector<std::string> posiciones_escritas() const {
    return lineas_posicion_be(lineas_host(host("muro.tMp1")));
  }

  Ptos puntos;
  // Input and output at once: the writer stores VECES in the side-skin record, and the tests read
  // records back after the run.
  datos_ARMADURA arm;
  datos_geometria geo_;
};

// EC1, both wings ALE, distinct levels at 1027 and 1024, skin bars typed on the data window.
TEST_F(PruebaBarrasMuroEst, EC1ConAletasALEEscribeSusTreceBloques) {
  // Must be set after SetUp, which clears it, and before escribe. It yields the extra Ø12 at 0.20
  // block at position 38.
  AjustesEstribos.piel_cargadero = "Ø12a0.20";
  // A block takes one number per group: 4 single blocks, 7 exterior stretches, 2 single blocks, 3
  // exterior horizontals, 3 skin blocks under the bearing beam and 2 at the sides make 21, and 21
  // + 21 = 42.
  EXPECT_EQ(escribe("EC1", "ALE", "ALE"), 42);

  // Text piles up in the order of the calls to bloque, so these must follow the order in which the
  // writer emits its blocks. The prefix completes the labels given below for the Aux file.
  EsperadoBarrasBe e{kPrefijo_mu};
  // Shared by the three starter blocks 23, 24 and 32. xy takes X from its first point and Y from
  // its second, so xy(58, 56) is (5.8, 0.56), a point of no single table entry.
  const std::string ini_esp = g1_be({t_mu.xy(58, 56), t_mu.p(58), t_mu.xy(58, 46), t_mu.p(46)});
  const std::string fin_esp = g1_be({t_mu.xy(75, 89), t_mu.p(75), t_mu.xy(75, 78), t_mu.p(78)});
  const double s1 = t_mu.ang(75, 89), s2 = t_mu.ang3(75, 77, 78);
  e.bloque(21, "v_cara_tierras", datos_mu({16, 0.2}, "INF"),
           {{g1_be({t_mu.xy(1019, 56), t_mu.xy(1016, 56), t_mu.p(1016), t_mu.p(1019)}),
             g1_be({t_mu.xy(56, 50), t_mu.p(56), t_mu.p(58), t_mu.xy(58, 46)}),
             g1_be({t_mu.xy(89, 81), t_mu.p(89), t_mu.p(75), t_mu.xy(75, 77)}),
             patillas_be(0.58, t_mu.ang(75, 89), 0, 0)}});
  // The length 2.5 of record 3 must show twice: in the L column and as an offset of 2.5 on the
  // points at the top of the polylines. These bars have no hooks.
  e.bloque(22, "refuerzo_cara_tierras", datos_mu({12, 0.2, -1000, 2.5}, "SUP"),
           {{g1_be({t_mu.p(1019, 0, 2.5), t_mu.p(1016, 0, 2.5), t_mu.p(1017), t_mu.p(1018)}),
             g1_be({t_mu.xy(58, 56), t_mu.p(58, 0, 2.5), t_mu.p(58), t_mu.xy(58, 46)}),
             g1_be({t_mu.xy(75, 89), t_mu.p(75, 0, 2.5), t_mu.p(75), t_mu.xy(75, 77)}),
             patillas_be(0, 0, 0, 0)}});
  // Starter hooks use the SUP anchorage of Ø16: 0.83 in full at the first end and 0.35 × 0.83 =
  // 0.2905 at the second.
  e.bloque(23, "espera_v_cara_tierras", datos_mu({16, 0.2}, "SUP"),
           {{g1_be({t_mu.p(1019), t_mu.p(1016), t_mu.p(1017), t_mu.p(1018)}), ini_esp, fin_esp,
             patillas_be(0.83, s1, 0.35 * 0.83, s2)}});
  // Here the first hook is twice the anchorage, 2 × 0.63 = 1.26, not once as in block 23; the
  // second stays at 0.35 × 0.63 = 0.2205.
  e.bloque(24, "espera_refuerzo_cara_tierras", datos_mu({12, 0.2}, "SUP"),
           {{g1_be({t_mu.p(1019), t_mu.p(1016), t_mu.p(1016), t_mu.p(1019)}), ini_esp, fin_esp,
             patillas_be(2 * 0.63, s1, 0.35 * 0.63, s2)}});
  // Each pair is {a, b}, the two points that bound a stretch. For {1027, 1015} the distribution
  // line runs at Y 10.27 between X 102.7 and 101.5, and the initial polyline stands on 1015. The
  // first stretch ends in a mark and the others in a polyline on a.
  const int tramos[7][2] = {{1027, 1015}, {1275, 1027}, {1024, 1275}, {1025, 1024},
                            {1276, 1025}, {1276, 1026}, {1035, 1026}};
  std::vector<std::vector<std::string>> grupos5;
  for (int g = 0; g < 7; ++g) {
    const int a = tramos[g][0], b = tramos[g][1];
    grupos5.push_back(
        {g1_be({t_mu.p(a), t_mu.xy(b, a), t_mu.xy(b, a), t_mu.p(a)}),
         g1_be({t_mu.p(b, 1), t_mu.p(b), t_mu.xy(b, 1016), t_mu.xy(b, 1016, 1)}),
         g == 0 ? marca_be('1')
                : g1_be({t_mu.p(a, -1), t_mu.p(a), t_mu.xy(a, 1016), t_mu.xy(a, 1016, -1)}),
         patillas_be(t_mu.dist(81, 83), t_mu.ang(81, 83), 0, 0)});
  }
  // Seven groups take the numbers 25 to 31, so the next block is 32.
  e.bloque(25, "vertical_cara_exterior", datos_mu({20, 0.15}, "INF"), grupos5);
  // Same label and bars as block 25, but these are the starters: they reuse the starter polylines,
  // with hooks of 2 × 0.73 = 1.46 and 0.35 × 0.73 = 0.2555.
  e.bloque(32, "vertical_cara_exterior", datos_mu({20, 0.15}, "INF"),
           {{g1_be({t_mu.p(1019), t_mu.p(1016), t_mu.p(1016), t_mu.p(1019)}), ini_esp, fin_esp,
             patillas_be(2 * 0.73, s1, 0.35 * 0.73, s2)}});
  // Hook lengths are distances between table points less 0.1: from 109 to 102 the steps are 0.7
  // and 0.07, so 0.703 - 0.1 = 0.603; from 305 to 309, 0.402 - 0.1 = 0.302.
  const double d1 = t_mu.dist(109, 102) - 0.1, d2 = t_mu.dist(305, 309) - 0.1;
  e.bloque(33, "h_cara_tierras", datos_mu({12, 0.25}, "INF"),
           {{g1_be({t_mu.xy(1016, 56), t_mu.xy(1016, 58), t_mu.xy(1019, 89), t_mu.xy(1019, 75)}),
             g1_be({t_mu.p(110), t_mu.p(103), t_mu.p(102), t_mu.p(109)}),
             g1_be({t_mu.p(109), t_mu.p(102), t_mu.p(103), t_mu.p(110)}),
             patillas_be(d1, t_mu.ang(102, 109), d2, t_mu.ang(103, 110))}});
  // The first two groups share this hook line. The third ends on 110 and 103 instead of 305 and
  // 309, so its second hook is worked out separately. The angles run from 109 to 102, the reverse
  // of block 33.
  const std::string h8 = patillas_be(d1, t_mu.ang(109, 102), d2, t_mu.ang(305, 309));
  e.bloque(
      34, "h_cara_exterior", datos_mu({10, 0.2}, "INF"),
      {{g1_be({t_mu.p(1015), t_mu.p(1022), t_mu.p(1022), t_mu.p(1015)}),
        g1_be({t_mu.p(102), t_mu.p(109), t_mu.p(305), t_mu.p(309)}),
        g1_be({t_mu.p(310), t_mu.p(306), t_mu.p(109), t_mu.p(102)}), h8},
       {g1_be({t_mu.xy(1025, 1023), t_mu.xy(1025, 1035), t_mu.xy(1025, 1035), t_mu.xy(1025, 1023)}),
        g1_be({t_mu.p(312), t_mu.p(308), t_mu.p(110), t_mu.p(103)}),
        g1_be({t_mu.p(103), t_mu.p(110), t_mu.p(307), t_mu.p(311)}), h8},
       {g1_be({t_mu.p(1022), t_mu.p(1016), t_mu.p(1019), t_mu.p(1035)}),
        g1_be({t_mu.p(102), t_mu.p(109), t_mu.p(110), t_mu.p(103)}),
        g1_be({t_mu.p(103), t_mu.p(110), t_mu.p(109), t_mu.p(102)}),
        patillas_be(d1, t_mu.ang(109, 102), t_mu.dist(110, 103) - 0.1, t_mu.ang(110, 103))}});
  const std::string rep_piel = g1_be({t_mu.p(57), t_mu.p(49), t_mu.p(49), t_mu.p(57)});
  const double ap = t_mu.ang(1015, 1016);
  // The skin bars of record 8 are written on both sides of the typed ones, as blocks 37 and 39,
  // with hooks of twice the Ø20 anchorage. The typed Ø12 in between takes a single anchorage,
  // 0.44.
  e.bloque(37, "piel_cargadero", datos_mu({20, 0.2}, "INF"),
           {{rep_piel,
             polilinea_be('4', {t_mu.p(1024, 0, -1), t_mu.p(1024), t_mu.p(1264), t_mu.p(1275),
                                t_mu.p(1027), t_mu.p(1015), t_mu.p(1016)}),
             marca_be('4'), patillas_be(2 * 0.73, ap, 2 * 0.73, ap)}});
  // The typed Ø12a0.20: no count, no second family.
  e.bloque(38, "piel_cargadero", datos_mu({12, 0.2}, "INF"),
           {{rep_piel, g1_be({t_mu.p(1023), t_mu.p(1025), t_mu.p(1024), t_mu.p(1022)}),
             marca_be('1'), patillas_be(0.44, t_mu.ang(1024, 1025), 0.44, t_mu.ang(1025, 1024))}});
  e.bloque(39, "piel_cargadero", datos_mu({20, 0.2}, "INF"),
           {{rep_piel,
             polilinea_be('4', {t_mu.xy(1035, 1019), t_mu.p(1035), t_mu.p(1026), t_mu.p(1276),
                                t_mu.p(1265), t_mu.p(1025), t_mu.p(1025, 0, -1)}),
             marca_be('4'), patillas_be(2 * 0.73, ap, 2 * 0.73, ap)}});
  const std::string rep_lat = g1_be({t_mu.p(58), t_mu.p(48), t_mu.p(48), t_mu.p(58)});
  DatosMuroPrueba piel{8, 0.3};
  // Record 9 is set up without a count; the 2 comes from the writer, and both side-skin blocks
  // must show it.
  piel.veces = 2;
  e.bloque(
      40, "piel_laterales", datos_mu(piel, "INF"),
      {{rep_lat, g1_be({t_mu.p(58), t_mu.p(48), t_mu.p(50), t_mu.p(51)}),
        g1_be({t_mu.p(84), t_mu.p(82), t_mu.p(80), t_mu.xy(80, 77)}), patillas_be(0, 0, 0, 0)}});
  // The starter hooks of the Ø8 side skin are 0.35 × 0.29 = 0.1015 and 2 × 0.29 = 0.58, on the INF
  // anchorage.
  e.bloque(
      41, "espera_piel_laterales", datos_mu(piel, "INF"),
      {{rep_lat, g1_be({t_mu.xy(58, 46), t_mu.xy(48, 46), t_mu.p(48), t_mu.p(50)}), marca_be('4'),
        patillas_be(0.35 * 0.29, t_mu.ang(46, 60), 2 * 0.29, t_mu.ang(48, 50))}});

  // The comparison is on raw bytes, so line endings, blanks and column widths count as much as the
  // values.
  EXPECT_EQ(lee_bytes("muro.tMp1"), une_crlf_be(e.tmp1));
  EXPECT_EQ(lee_bytes("muro.Aux"), une_crlf_be(e.aux));
  // The point-file bars are back in the item, and the side skin keeps VECES 2.
  EXPECT_EQ(arm.armadura_muro[8], barras_be(20, 0.20));
  EXPECT_EQ(arm.armadura_muro[9].VECES, 2);
  // The first message shows the starting number and each later one the counter left by a block,
  // which makes 14 messages for 13 blocks. The seven-group block therefore takes the message from
  // 25 straight to 32.
  const std::vector<std::string> memo = {
      "Generando armadura 21", "Generando armadura 22", "Generando armadura 23",
      "Generando armadura 24", "Generando armadura 25", "Generando armadura 32",
      "Generando armadura 33", "Generando armadura 34", "Generando armadura 37",
      "Generando armadura 38", "Generando armadura 39", "Generando armadura 40",
      "Generando armadura 41", "Generando armadura 42"};
  EXPECT_EQ(LineasMenu, memo);
}

// EC2, right wing MVL and left wing ALE: three exterior stretches, four exterior horizontals, only
// the last skin block under the bearing beam. Block 1 takes the hook angle 84 → 85, as the starter
// blocks of a right MVL wing do.
TEST_F(PruebaBarrasMuroEst, EC2ConAletaDerechaMVLEscribeSusBloques) {
  // The last number is 42, although EC2 writes fewer blocks than EC1: numbers 28 to 31, 38 and 39
  // are passed over without a block.
  EXPECT_EQ(escribe("EC2", "MVL", "ALE"), 43);

  EsperadoBarrasBe e{kPrefijo_mu};
  const std::string ini_esp = g1_be({t_mu.xy(58, 56), t_mu.p(58), t_mu.xy(58, 46), t_mu.p(46)});
  // Only the right end changes with an MVL wing, to points 84, 85 and 75. The left wing is ALE as
  // in the EC1 test, so the initial polyline is the same.
  const std::string fin_esp = g1_be({t_mu.xy(85, 84), t_mu.p(85), t_mu.xy(85, 75), t_mu.p(75)});
  const double s1 = t_mu.ang(84, 85), s2 = t_mu.ang3(85, 74, 75);
  e.bloque(21, "v_cara_tierras", datos_mu({16, 0.2}, "INF"),
           {{g1_be({t_mu.xy(1019, 56), t_mu.xy(1016, 56), t_mu.p(1016), t_mu.p(1019)}),
             g1_be({t_mu.xy(56, 50), t_mu.p(56), t_mu.p(58), t_mu.xy(58, 46)}),
             g1_be({t_mu.xy(84, 87), t_mu.p(84), t_mu.p(85), t_mu.xy(85, 89)}),
             patillas_be(0.58, t_mu.ang(84, 85), 0, 0)}});
  e.bloque(22, "refuerzo_cara_tierras", datos_mu({12, 0.2, -1000, 2.5}, "SUP"),
           {{g1_be({t_mu.p(1019, 0, 2.5), t_mu.p(1016, 0, 2.5), t_mu.p(1017), t_mu.p(1018)}),
             g1_be({t_mu.xy(58, 56), t_mu.p(58, 0, 2.5), t_mu.p(58), t_mu.xy(58, 46)}),
             g1_be({t_mu.xy(85, 84), t_mu.p(85, 0, 2.5), t_mu.p(85), t_mu.xy(85, 89)}),
             patillas_be(0, 0, 0, 0)}});
  e.bloque(23, "espera_v_cara_tierras", datos_mu({16, 0.2}, "SUP"),
           {{g1_be({t_mu.p(1019), t_mu.p(1016), t_mu.p(1017), t_mu.p(1018)}), ini_esp, fin_esp,
             patillas_be(0.83, s1, 0.35 * 0.83, s2)}});
  e.bloque(24, "espera_refuerzo_cara_tierras", datos_mu({12, 0.2}, "SUP"),
           {{g1_be({t_mu.p(1019), t_mu.p(1016), t_mu.p(1016), t_mu.p(1019)}), ini_esp, fin_esp,
             patillas_be(2 * 0.63, s1, 0.35 * 0.63, s2)}});
  // The EC2 exterior verticals have a hook at the start only, one Ø20 INF anchorage long, at a
  // fixed 90 degrees. In EC1 its length and angle come from points 81 and 83.
  const std::string h5 = patillas_be(0.73, 90, 0, 0);
  const std::string ini_1014 =
      g1_be({t_mu.p(1014, 1), t_mu.p(1014), t_mu.p(1016), t_mu.p(1016, 1)});
  e.bloque(
      25, "vertical_cara_exterior", datos_mu({20, 0.15}, "INF"),
      {{g1_be({t_mu.p(1014), t_mu.xy(1025, 1014), t_mu.p(1025), t_mu.p(1016)}), ini_1014,
        marca_be('1'), h5},
       {g1_be({t_mu.p(1024), t_mu.p(1026), t_mu.p(1027), t_mu.p(1025)}),
        g1_be({t_mu.p(1024, 1), t_mu.p(1024), t_mu.p(1025), t_mu.p(1025, 1)}), marca_be('1'), h5},
       {g1_be({t_mu.xy(1027, 1020), t_mu.p(1020), t_mu.p(1019), t_mu.p(1027)}), ini_1014,
        marca_be('1'), h5}});
  // The three groups above end at 27, yet the starters keep position 32, the same as in EC1. The
  // writer jumps to that number instead of counting on from 28.
  e.bloque(32, "vertical_cara_exterior", datos_mu({20, 0.15}, "INF"),
           {{g1_be({t_mu.p(1019), t_mu.p(1016), t_mu.p(1016), t_mu.p(1019)}), ini_esp, fin_esp,
             patillas_be(2 * 0.73, s1, 0.35 * 0.73, s2)}});
  const double d1 = t_mu.dist(109, 102) - 0.1, d2 = t_mu.dist(305, 309) - 0.1;
  e.bloque(33, "h_cara_tierras", datos_mu({12, 0.25}, "INF"),
           {{g1_be({t_mu.xy(1016, 56), t_mu.xy(1016, 58), t_mu.xy(1019, 84), t_mu.xy(1019, 85)}),
             g1_be({t_mu.p(110), t_mu.p(103), t_mu.p(102), t_mu.p(109)}),
             g1_be({t_mu.p(109), t_mu.p(102), t_mu.p(103), t_mu.p(110)}),
             patillas_be(d1, t_mu.ang(102, 109), d2, t_mu.ang(103, 110))}});
  // Four groups take 34 to 37. The hook lengths are those of block 33, but the angles are fixed:
  // 90 at both outer ends of the wall face and 0 at the ends next to the openings between groups.
  e.bloque(34, "h_cara_exterior", datos_mu({10, 0.2}, "INF"),
           {{g1_be({t_mu.xy(1014, 1024), t_mu.p(1014), t_mu.xy(1020, 1026), t_mu.xy(1020, 1014)}),
             g1_be({t_mu.p(1014), t_mu.p(1016), t_mu.p(1019), t_mu.p(1020)}), marca_be('1'),
             patillas_be(d1, 90, d2, 90)},
            {g1_be({t_mu.p(1016), t_mu.xy(1014, 1024), t_mu.xy(1025, 1024), t_mu.p(1025)}),
             g1_be({t_mu.p(1014), t_mu.p(1016), t_mu.p(1025), t_mu.p(1019)}), marca_be('1'),
             patillas_be(d1, 90, d2, 0)},
            {g1_be({t_mu.p(1025), t_mu.p(1024), t_mu.p(1027), t_mu.p(1026)}),
             g1_be({t_mu.p(1024), t_mu.p(1025), t_mu.p(1027), t_mu.p(1026)}), marca_be('1'),
             patillas_be(d1, 90, d2, 0)},
            {g1_be({t_mu.p(1027), t_mu.p(1026), t_mu.xy(1019, 1026), t_mu.p(1019)}),
             g1_be({t_mu.p(1016), t_mu.p(1027), t_mu.p(1019), t_mu.p(1020)}), marca_be('1'),
             patillas_be(d1, 0, d2, 90)}});
  const double ap = t_mu.ang(1015, 1016);
  // The skin block comes at 40 because 38 and 39 are used up without writing anything; the menu
  // messages below still list both numbers.
  e.bloque(40, "piel_cargadero", datos_mu({20, 0.2}, "INF"),
           {{g1_be({t_mu.p(57), t_mu.p(49), t_mu.p(49), t_mu.p(57)}),
             g1_be({t_mu.p(1027), t_mu.p(1026), t_mu.p(1024), t_mu.p(1025)}), marca_be('4'),
             patillas_be(2 * 0.73, ap, 2 * 0.73, ap)}});
  const std::string rep_lat = g1_be({t_mu.p(58), t_mu.p(48), t_mu.p(48), t_mu.p(58)});
  DatosMuroPrueba piel{8, 0.3};
  piel.veces = 2;
  // The left side matches EC1. On the right, an MVL wing moves the final polyline to points 79, 78
  // and 77.
  e.bloque(
      41, "piel_laterales", datos_mu(piel, "INF"),
      {{rep_lat, g1_be({t_mu.p(58), t_mu.p(48), t_mu.p(50), t_mu.p(51)}),
        g1_be({t_mu.p(79), t_mu.p(78), t_mu.p(77), t_mu.xy(77, 75)}), patillas_be(0, 0, 0, 0)}});
  e.bloque(
      42, "espera_piel_laterales", datos_mu(piel, "INF"),
      {{rep_lat, g1_be({t_mu.xy(58, 46), t_mu.xy(48, 46), t_mu.p(48), t_mu.p(50)}), marca_be('4'),
        patillas_be(0.35 * 0.29, t_mu.ang(46, 60), 2 * 0.29, t_mu.ang(48, 50))}});

  EXPECT_EQ(lee_bytes("muro.tMp1"), une_crlf_be(e.tmp1));
  EXPECT_EQ(lee_bytes("muro.Aux"), une_crlf_be(e.aux));
  // Messages follow the counter and not the blocks: 28 appears although the next block is 32, and
  // 39 and 40 appear after the two numbers passed over.
  const std::vector<std::string> memo = {
      "Generando armadura 21", "Generando armadura 22", "Generando armadura 23",
      "Generando armadura 24", "Generando armadura 25", "Generando armadura 28",
      "Generando armadura 33", "Generando armadura 34", "Generando armadura 38",
      "Generando armadura 39", "Generando armadura 40", "Generando armadura 41",
      "Generando armadura 42", "Generando armadura 43"};
  EXPECT_EQ(LineasMenu, memo);
}

// The numbering in the other cases: equal levels at 1027 and 1024 (EC1), other body types, and a
// typed skin text that is not a bar notation.
TEST_F(PruebaBarrasMuroEst, NumeracionSegunNivelesTipoYTextoTecleado) {
  // One run of the numbering test. posiciones lists the position lines in file order, and contador
  // is the returned counter, which can pass numbers missing from the list: with the invalid text,
  // 38 is missing but the run still ends at 42.
  struct Caso {
    const char* nombre;
    const char* tipo;
    bool niveles_iguales;
    const char* tecleado;
    std::vector<std::string> posiciones;
    int contador;
  };
  const std::vector<Caso> casos = {
      {"niveles iguales",
       "EC1",
       true,
       "Ø0a0.00",
       {"#21", "#22", "#23", "#24", "#32", "#33", "#35", "#36", "#37", "#38", "#39"},
       40},
      {"EAB", "EAB", false, "Ø0a0.00", {}, 21},
      {"SAB", "SAB", false, "Ø0a0.00", {}, 21},
      {"EFL", "EFL", false, "Ø0a0.00", {}, 21},
      {"texto no valido",
       "EC1",
       false,
       "Øxa0.2",
       {"#21", "#22", "#23", "#24", "#25", "#32", "#33", "#34", "#37", "#39", "#40", "#41"},
       42},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Menu messages gather across the loop, and the check for an empty list needs them cleared
    // before each run.
    reinicia_menu_planos();
    // puntos is shared by all the cases, so the level has to be written every time: the first case
    // sets Y of 1024 to 10.27, equal to 1027, and the later ones need 10.24 back.
    puntos.Ptos_y[1024] = c.niveles_iguales ? t_mu.y(1027) : t_mu.y(1024);
    AjustesEstribos.piel_cargadero = c.tecleado;
    EXPECT_EQ(escribe(c.tipo, "ALE", "A+M"), c.contador);
    EXPECT_EQ(posiciones_escritas(), c.posiciones);
    // Bodies without wall blocks must leave no trace: an empty Aux file and no message, though the
    // counter still moves to 21.
    if (c.posiciones.empty()) {
      EXPECT_EQ(lee_bytes("muro.Aux"), "");
      EXPECT_TRUE(LineasMenu.empty());
    }
    // Converted to std::string because comparing a const char pointer with a literal would compare
    // addresses and not text.
    if (std::string(c.tecleado) == "Øxa0.2") {
      EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(),
                          "Dato de armadura no válido en Armadura de piel bajo cargadero, "
                          "texto: Øxa0.2"),
                LineasMenu.end());
      // A text that cannot be read must leave record 8 with its own bars, since block 39 is still
      // written after the failed one.
      EXPECT_EQ(arm.armadura_muro[8], barras_be(20, 0.20));
    }
  }
}

}  // namespace
