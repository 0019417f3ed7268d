// The wing stage and the "ALE" wing blocks written into a bar-definition file and an Aux file,
// compared byte for byte with lines written out here from the block format.
//
// Point table of the fixture: X[k] = k / 10 and Y[k] = k / 100 (m), except Y[108] = 1.10 so that
// the line P107-P108 does not pass through P102: d = (1.02 - 1.07)(10.7 - 10.8)/(1.07 - 1.10)
// = -1/6, and the meeting point on the horizontal of P102 is (10.7 - 1/6, 1.02). Anchorages are
// those of the detailing fixture's abutment concrete: Ø12 0.44 / 0.63, Ø16 0.58 / 0.83,
// Ø20 0.73 / 1.04 (INF / SUP). Hooks with L not given: Ø12 0.084, Ø16 0.112, Ø20 0.170.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "drawings/abutments/barras_aleta_est.hpp"
#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"

namespace {

using namespace ayuda_barras_be;

const TablaPuntosBe t_al({{108, 1.10}});
const double kD_al = -1.0 / 6.0;

std::string datos_al(int phi, double s, const std::string& cara, char li = '+', char lf = '+',
                     double L = -1000) {
  return linea_datos_be(
      {.phi1 = phi, .s1 = s, .l = L, .cara = cara, .lado_inicial = li, .lado_final = lf});
}

class PruebaBarrasAletaEst : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    t_al.llena(puntos);
    for (auto* t : {&arm.armadura_aleta_der, &arm.armadura_aleta_izq}) {
      auto& a = *t;
      a[1] = barras_be(16, 0.20);
      a[2] = barras_be(20, 0.15);
      a[3] = barras_be(12, 0.25);
      a[4] = barras_be(16, 0.20);
      a[5] = barras_be(20, 0.20);
    }
  }
  // Runs the wing stage of abutment n into aletas.tMp1 / aletas.Aux; returns the counter left.
  int escribe(int n, const std::string& der, const std::string& izq) {
    arm.tipo_aleta_derecha = der;
    arm.tipo_aleta_izquierda = izq;
    return ejecuta_familia_be(
        sistema("aletas.Aux"), sistema("aletas.tMp1"), 33,
        [&](salida_barras_est& s) { escribe_barras_aletas_est(s, n, puntos, arm); });
  }
  std::vector<std::string> lineas_tmp1() const { return lineas_host(host("aletas.tMp1")); }
  std::vector<std::string> posiciones_escritas() const { return lineas_posicion_be(lineas_tmp1()); }

  Ptos puntos;
  datos_ARMADURA arm;
};

// Right wing "ALE" of abutment 1, left wing of no known type. The decimal separator of the
// system is ',' during the run: the anchorage texts still go out with '.'.
TEST_F(PruebaBarrasAletaEst, AletaDerechaALEEscribeSusCincoBloques) {
  const char separador = separador_decimal_sistema();
  fija_separador_decimal_sistema(',');
  const int fin = escribe(1, "ALE", "0");
  fija_separador_decimal_sistema(separador);
  EXPECT_EQ(fin, 65);

  EsperadoBarrasBe e;
  const std::string r1 = g1_be({t_al.p(85), t_al.xy(85, 73), t_al.xy(85, 73), t_al.p(85)});
  const std::string r2 =
      g1_be({t_al.xy(85, 73), t_al.xy(85, 74), t_al.xy(85, 74), t_al.xy(85, 73)});
  const std::string ini1 = g1_be({t_al.p(102), t_al.xy(107, 102, kD_al), t_al.p(108), t_al.p(101)});
  const std::string h1 = patillas_be(0.112, t_al.ang3(107, 102, 102), 0.112, t_al.ang(108, 101));
  e.bloque(51, "armadura_aleta_der.ALE.h_cara_tierras", datos_al(16, 0.2, "INF"),
           {{r1, ini1, marca_be(), h1}, {r2, ini1, anclada_be("0.58"), h1}});
  const std::string ini2 = g1_be({t_al.p(108), t_al.p(101), t_al.p(102), t_al.p(103)});
  const std::string h2 = patillas_be(0.170, t_al.ang(101, 108), 0.170, t_al.ang(102, 103));
  e.bloque(53, "armadura_aleta_der.ALE.h_cara_exterior", datos_al(20, 0.15, "SUP"),
           {{r1, ini2, marca_be(), h2}, {r2, ini2, anclada_be("1.04"), h2}});
  e.bloque(55, "armadura_aleta_der.ALE.cercos_verticales", datos_al(12, 0.25, "INF", '+', '-'),
           {{g1_be({t_al.p(85), t_al.xy(73, 85), t_al.xy(73, 85), t_al.p(85)}),
             g1_be({t_al.p(707), t_al.p(708), t_al.p(705), t_al.p(706), t_al.p(707), t_al.p(708),
                    t_al.p(705)}),
             g1_be({t_al.p(703), t_al.p(704), t_al.p(701), t_al.p(702), t_al.p(703), t_al.p(704),
                    t_al.p(701)}),
             patillas_be(0.084, 335, 0.084, 315)}});
  const std::string rp = g1_be({t_al.p(101), t_al.p(108), t_al.p(108), t_al.p(101)});
  e.bloque(56, "armadura_aleta_der.ALE.cara_superior", datos_al(16, 0.2, "INF"),
           {{rp, g1_be({t_al.p(73), t_al.p(72), t_al.p(71), t_al.p(75)}), marca_be(),
             patillas_be(0.58, t_al.ang(72, 73), 0.58,
                         TablaPuntosBe::angulo(t_al.x(85), t_al.y(85), t_al.x(85), t_al.y(75)))}});
  e.bloque(57, "armadura_aleta_der.ALE.cara_inferior", datos_al(20, 0.2, "INF"),
           {{rp, g1_be({t_al.p(75), t_al.p(74), t_al.p(73), t_al.p(72)}), marca_be(),
             patillas_be(0.73, t_al.ang(73, 74), 0.73, t_al.ang(73, 72))}});

  EXPECT_EQ(lee_bytes("aletas.tMp1"), une_crlf_be(e.tmp1));
  EXPECT_EQ(lee_bytes("aletas.Aux"), une_crlf_be(e.aux));
  // A memo line after each end line only, with the counter past the block's numbers.
  const std::vector<std::string> memo = {"Generando armadura 53", "Generando armadura 55",
                                         "Generando armadura 56", "Generando armadura 57",
                                         "Generando armadura 58"};
  EXPECT_EQ(LineasMenu, memo);
}

// Left wing "ALE" of abutment 1: its own points, faces and anchorage faces.
TEST_F(PruebaBarrasAletaEst, AletaIzquierdaALEEscribeSusCincoBloques) {
  EXPECT_EQ(escribe(1, "", "ALE"), 72);

  EsperadoBarrasBe e;
  const std::string r1 = g1_be({t_al.p(41), t_al.xy(41, 62), t_al.xy(41, 62), t_al.p(41)});
  const std::string r2 = g1_be({t_al.p(62), t_al.xy(62, 63), t_al.xy(62, 63), t_al.p(62)});
  const std::string ini1 = g1_be({t_al.p(104), t_al.p(105), t_al.xy(106, 103, kD_al), t_al.p(103)});
  const std::string h1 = patillas_be(0.112, t_al.ang(105, 104), 0.112, t_al.ang3(106, 103, 103));
  e.bloque(65, "armadura_aleta_izq.ALE.h_cara_tierras", datos_al(16, 0.2, "SUP"),
           {{r1, ini1, marca_be(), h1}, {r2, ini1, anclada_be("0.83"), h1}});
  const std::string ini2 = g1_be({t_al.p(102), t_al.p(103), t_al.p(104), t_al.p(105)});
  const std::string h2 = patillas_be(0.170, t_al.ang(103, 102), 0.170, t_al.ang(104, 105));
  e.bloque(67, "armadura_aleta_izq.ALE.h_cara_exterior", datos_al(20, 0.15, "INF"),
           {{r1, ini2, marca_be(), h2}, {r2, ini2, anclada_be("0.73"), h2}});
  e.bloque(69, "armadura_aleta_izq.ALE.cercos_verticales", datos_al(12, 0.25, "INF", '+', '-'),
           {{g1_be({t_al.p(41), t_al.xy(42, 41), t_al.xy(42, 41), t_al.p(41)}),
             g1_be({t_al.p(747), t_al.p(748), t_al.p(745), t_al.p(746), t_al.p(747), t_al.p(748),
                    t_al.p(745)}),
             g1_be({t_al.p(743), t_al.p(744), t_al.p(741), t_al.p(742), t_al.p(743), t_al.p(744),
                    t_al.p(741)}),
             patillas_be(0.084, 335, 0.084, 315)}});
  const std::string rp = g1_be({t_al.p(105), t_al.p(104), t_al.p(104), t_al.p(105)});
  e.bloque(
      70, "armadura_aleta_izq.ALE.cara_superior", datos_al(16, 0.2, "INF"),
      {{rp, g1_be({t_al.p(58), t_al.p(42), t_al.p(41), t_al.p(62)}), marca_be(),
        patillas_be(0.58, TablaPuntosBe::angulo(t_al.x(53), t_al.y(53), t_al.x(53), t_al.y(58)),
                    0.58, t_al.ang(41, 62))}});
  e.bloque(71, "armadura_aleta_izq.ALE.cara_inferior", datos_al(20, 0.2, "INF"),
           {{rp, g1_be({t_al.p(41), t_al.p(62), t_al.p(63), t_al.p(58)}), marca_be(),
             patillas_be(0.73, t_al.ang(62, 41), 0.73, t_al.ang(62, 63))}});

  EXPECT_EQ(lee_bytes("aletas.tMp1"), une_crlf_be(e.tmp1));
  EXPECT_EQ(lee_bytes("aletas.Aux"), une_crlf_be(e.aux));
}

// The lines that differ by abutment: the initial polylines of the two horizontal blocks, in both
// line groups. Lines 3 and 7 of the file are block 1's, lines 14 and 18 block 2's.
TEST_F(PruebaBarrasAletaEst, LasHorizontalesTomanLaVarianteDelEstribo) {
  const std::string tramo_102 =
      g1_be({t_al.p(102), t_al.xy(107, 102, kD_al), t_al.p(108), t_al.p(101)});
  const std::string tramo_104 =
      g1_be({t_al.p(104), t_al.p(105), t_al.xy(106, 103, kD_al), t_al.p(103)});
  const std::string ext_108 = g1_be({t_al.p(108), t_al.p(101), t_al.p(102), t_al.p(103)});
  const std::string ext_102 = g1_be({t_al.p(102), t_al.p(103), t_al.p(104), t_al.p(105)});
  const struct {
    int n;
    bool derecha;
    const std::string& bloque1;
    const std::string& bloque2;
  } casos[] = {{1, true, tramo_102, ext_108},
               {2, true, tramo_104, ext_102},
               {1, false, tramo_104, ext_102},
               {2, false, tramo_102, ext_108}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.n) + (c.derecha ? " derecha" : " izquierda"));
    escribe(c.n, c.derecha ? "ALE" : "", c.derecha ? "" : "ALE");
    const auto l = lineas_tmp1();
    ASSERT_GT(l.size(), 18u);
    EXPECT_EQ(l[3], c.bloque1);
    EXPECT_EQ(l[7], c.bloque1);
    EXPECT_EQ(l[14], c.bloque2);
    EXPECT_EQ(l[18], c.bloque2);
  }
}

// Which wings write and which numbers they use; the counter is left past the last wing number.
TEST_F(PruebaBarrasAletaEst, NumeracionDeLasAletasPorTipoYEstribo) {
  const std::vector<std::string> ale_der = {"#51", "#53", "#55", "#56", "#57"};
  const std::vector<std::string> ale_izq = {"#65", "#67", "#69", "#70", "#71"};
  std::vector<std::string> ambas = ale_der;
  ambas.insert(ambas.end(), ale_izq.begin(), ale_izq.end());
  // The other two lists, called by the stage: "MVL" seven numbers, "A+M" thirteen (two blocks of
  // two line groups; on the left its third block comes between them).
  const std::vector<std::string> mvl_am = {"#51", "#52", "#53", "#54", "#55", "#56", "#57",
                                           "#65", "#67", "#68", "#70", "#71", "#72", "#73",
                                           "#74", "#75", "#76", "#77"};
  const std::vector<std::string> am_mvl = {"#51", "#53", "#55", "#56", "#57", "#58", "#59",
                                           "#60", "#61", "#62", "#63", "#65", "#66", "#67",
                                           "#68", "#69", "#70", "#71"};
  const struct {
    int n;
    const char* der;
    const char* izq;
    std::vector<std::string> posiciones;
    int fin;
  } casos[] = {
      {1, "ALE", "ALE", ambas, 72},
      {2, "ALE", "ALE", ambas, 72},
      {1, "MVL", "A+M", mvl_am, 78},
      {2, "A+M", "MVL", am_mvl, 72},
      {1, "ALE", "", ale_der, 65},
      {1, "", "ALE", ale_izq, 72},
      // Type texts compare exactly; anything else writes nothing for that wing.
      {1, "ale", "ALE ", {}, 65},
      {1, "0", "", {}, 65},
      // Abutments past the second have no wings of their own.
      {3, "ALE", "ALE", {}, 65},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.n) + " " + c.der + "/" + c.izq);
    EXPECT_EQ(escribe(c.n, c.der, c.izq), c.fin);
    EXPECT_EQ(posiciones_escritas(), c.posiciones);
    // One Aux line per block.
    EXPECT_EQ(lineas_host(host("aletas.Aux")).size(), c.posiciones.size());
  }
}

// A hook length given in the item is used and reported under the number of its line group: the
// second group of a two-group block is named by the second number.
TEST_F(PruebaBarrasAletaEst, LaPatillaDelSegundoGrupoLlevaElSegundoNumero) {
  arm.armadura_aleta_der[1] = barras_be(16, 0.20, 0.5);
  escribe(1, "ALE", "");
  const auto l = lineas_tmp1();
  ASSERT_GT(l.size(), 9u);
  EXPECT_EQ(l[1], datos_al(16, 0.2, "INF", '+', '+', 0.5));
  const std::string h = patillas_be(0.5, t_al.ang3(107, 102, 102), 0.5, t_al.ang(108, 101));
  EXPECT_EQ(l[5], h);
  EXPECT_EQ(l[9], h);
  EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(),
                      "la barra 51tiene longitud predefinida :0.5"),
            LineasMenu.end());
  EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(),
                      "la barra 52tiene longitud predefinida :0.5"),
            LineasMenu.end());
}

// P107 and P108 at the same height: the line through them never meets the horizontal of P102.
// d is 0 (the meeting points take X107 and X106 as they are) and the memo says so once per
// abutment, before any block.
TEST_F(PruebaBarrasAletaEst, RectasParalelasDanDesplazamientoNulo) {
  puntos.Ptos_y[108] = puntos.Ptos_y[107];
  const std::string aviso =
      "Aletas: P107 y P108 a la misma cota, sin intersección con la horizontal de P102; d = 0";

  escribe(1, "ALE", "ALE");
  const auto l = lineas_tmp1();
  ASSERT_GT(l.size(), 3u);
  EXPECT_EQ(l[3],
            g1_be({t_al.p(102), t_al.xy(107, 102), f203_be(10.8) + f203_be(1.07), t_al.p(101)}));
  ASSERT_FALSE(LineasMenu.empty());
  EXPECT_EQ(LineasMenu.front(), aviso);
  EXPECT_EQ(std::count(LineasMenu.begin(), LineasMenu.end(), aviso), 1);
  for (const auto& linea : l) {
    EXPECT_EQ(linea.find("nan"), std::string::npos) << linea;
    EXPECT_EQ(linea.find("inf"), std::string::npos) << linea;
  }

  EXPECT_EQ(desplazamiento_interseccion_aleta_est(puntos), 0.0);
  puntos.Ptos_y[108] = 1.10;
  EXPECT_NEAR(desplazamiento_interseccion_aleta_est(puntos), kD_al, 1e-12);
}

// The anchorage text has no fixed decimals: whatever the general format gives, with '.'.
TEST_F(PruebaBarrasAletaEst, LaPoligonalAncladaEscribeElAnclajeSinDecimalesFijos) {
  const struct {
    double anclaje;
    const char* texto;
  } casos[] = {{0.6, "0.6"}, {1.04, "1.04"}, {1.0, "1"}, {0.125, "0.125"}};
  const char separador = separador_decimal_sistema();
  fija_separador_decimal_sistema(',');
  for (const auto& c : casos) EXPECT_EQ(linea_anclada_aleta_est(c.anclaje), anclada_be(c.texto));
  fija_separador_decimal_sistema(separador);
}

}  // namespace
