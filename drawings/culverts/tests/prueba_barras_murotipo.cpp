// The wall bar definitions of a precast type wall: the layout of the two files and the families
// whose geometry the tests work out by hand from a few outline points.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "drawings/culverts/barras_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "drawings/shell/ayudas_planos.hpp"

namespace {

// A text right-aligned in 20 (how the expected columns are built).
std::string a20_barras_mt(const std::string& s) { return std::string(20 - s.size(), ' ') + s; }

class PruebaBarrasMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    inicializa_armadura_murotipo(armadura);
    armadura.recubrimiento_2 = 0.05;
    armadura.recubrimiento_3 = 0.04;
    auto& m = armadura.armadura_muro_prefabricado;
    m.numero_refuerzo_cara_tierras = 1;
    m.numero_cercos = 1;
    m.numero_h_cara_tierras = 1;
    m.refuerzo_cara_tierras[1].SEP_V = 0.10;
    m.refuerzo_cara_tierras[1].PHI1 = 12;
    m.refuerzo_cara_tierras[1].L = 1.5;
    geometria.H1 = geometria.H2 = 3.0;
    geometria.R2 = 0.05;
    geometria.HZ = 0.5;
    geometria.P3 = 0.25;  // batter offset t = 2
    geometria.B1 = 2.5;
    geometria.B2 = 3.0;
    geometria.BC = 0.4;
    geometria.H4 = 0.35;
    geometria.R1 = 0.05;
    geometria.cotas_cercos[1] = 0.5;
    geometria.cotas_cercos[2] = 1.6;
    // V6: a heel (points 100 and 104 at different levels).
    v6.y[100] = 0.0;
    v6.y[104] = -0.5;
  }

  void escribe() {
    escribe_barras_murotipo(v1, v2, v3, v4, v5, v6, "E1", armadura, 2, geometria);
  }
  std::vector<std::string> definiciones() const { return lineas_host(host("obraMed2.tMp1")); }
  std::vector<std::string> etiquetas() const { return lineas_host(host("obra2Barra.Aux")); }
  // The lines of block "#p" from its position line to its end line.
  std::vector<std::string> bloque(int p) const {
    const auto l = definiciones();
    std::vector<std::string> b;
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (l[i] != "#" + std::to_string(p)) continue;
      for (std::size_t k = i; k < l.size(); ++k) {
        b.push_back(l[k]);
        if (l[k] == ".") break;
      }
      break;
    }
    return b;
  }
  std::vector<int> posiciones() const {
    std::vector<int> p;
    for (const auto& l : definiciones())
      if (l.size() > 1 && l[0] == '#') p.push_back(std::stoi(l.substr(1)));
    return p;
  }

  datos_muros_ARMADURA_prefabricado armadura;
  geometria_panel_prefabricado geometria;
  ContornoVistaMurotipo v1, v2, v3, v4, v5, v6;
};

TEST_F(PruebaBarrasMurotipo, CabeceraYBloquesDadoYNoDadoByteAByte) {
  auto& z = armadura.armadura_zapatas_PREFABRICADO;
  z.principal_inferior.PHI1 = 16;
  z.principal_inferior.S1 = 0.2;
  z.principal_inferior.N1 = 7;
  z.principal_inferior.L = 1.0625;  // a tie: halves go to the even digit
  // V1 points 5 and 6, V2 31, 32, 36, 37, V3 41, 42, 46, 47; V3 36-37 is 1.5 long: h = 1.125.
  v1.x[5] = 0.5; v1.y[5] = -1.0; v1.x[6] = 2.0; v1.y[6] = -1.5;
  v2.x[31] = 10.0; v2.y[31] = 1.0; v2.x[32] = 11.0; v2.y[32] = 1.0;
  v2.x[36] = 10.0; v2.y[36] = 0.0; v2.x[37] = 11.0; v2.y[37] = 0.0;
  v3.x[36] = 0.0; v3.y[36] = 0.0; v3.x[37] = 0.0; v3.y[37] = 1.5;
  v3.x[41] = 20.0; v3.y[41] = 1.0; v3.x[42] = 21.0; v3.y[42] = 1.0;
  v3.x[46] = 20.0; v3.y[46] = 0.0; v3.x[47] = 21.0; v3.y[47] = 0.0;
  escribe();

  const std::string bytes = lee_bytes("obraMed2.tMp1");
  std::string columnas = " PHI1";
  for (const char* t : {"S1", "N1", "L", "CAPAS", "SEP_V", "INF", "PHI2", "S2", "N2", "VECES",
                        "H", "Tipo", "+/-", "+/-"})
    columnas += " " + a20_barras_mt(t);
  EXPECT_EQ(bytes.substr(0, 12 + columnas.size() + 2), "[nro_posi]\r\n" + columnas + "\r\n");

  const std::string nd = "           -1000.000";  // eleven blanks
  const std::string ni = a20_barras_mt("-1000");
  const auto fin = " " + a20_barras_mt("CIM") + " " + a20_barras_mt("100") + " " +
                   a20_barras_mt("+") + " " + a20_barras_mt("-");
  const auto p = [](const char* x, const char* y) { return a20_barras_mt(x) + a20_barras_mt(y); };
  const std::vector<std::string> esperado1 = {
      "#1",
      "   16 " + a20_barras_mt("0.200") + " " + a20_barras_mt("7") + " " +
          a20_barras_mt("1.062") + " " + ni + " " + nd + " " + a20_barras_mt("SUP") + " " + ni +
          " " + nd + " " + ni + " " + ni + fin,
      "    1," + p("0.500", "-1.000") + "," + p("0.500", "-1.500") + "," + p("2.000", "-1.500") +
          "," + p("0.500", "-1.000"),
      "    1," + p("10.000", "1.000") + "," + p("11.000", "1.000") + "," + p("10.000", "0.000") +
          "," + p("11.000", "0.000"),
      "    1," + p("20.000", "1.000") + "," + p("21.000", "1.000") + "," + p("20.000", "0.000") +
          "," + p("21.000", "0.000"),
      a20_barras_mt("1.125") + " " + a20_barras_mt("90.000") + " " + a20_barras_mt("1.125") + " " +
          a20_barras_mt("90.000"),
      "."};
  EXPECT_EQ(bloque(1), esperado1);

  // A group not given is written as it stands.
  const auto b2 = bloque(2);
  ASSERT_EQ(b2.size(), 7u);
  EXPECT_EQ(b2[1], "-1000 " + nd + " " + ni + " " + nd + " " + ni + " " + nd + " " +
                       a20_barras_mt("SUP") + " " + ni + " " + nd + " " + ni + " " + ni + fin);
  EXPECT_EQ(b2[5], a20_barras_mt("1.125") + " " + a20_barras_mt("270.000") + " " +
                       a20_barras_mt("1.125") + " " + a20_barras_mt("270.000"));

  const auto aux = etiquetas();
  ASSERT_GE(aux.size(), 2u);
  EXPECT_EQ(aux[0],
            "1          MURO_armadura_prefabricado.armadura_zapatas_PREFABRICADO."
            "principal_inferior");
  EXPECT_EQ(aux[1],
            "2          MURO_armadura_prefabricado.armadura_zapatas_PREFABRICADO."
            "principal_superior");
  EXPECT_TRUE(memo_tiene_murotipo(std::string(26, '*')));
}

TEST_F(PruebaBarrasMurotipo, LineaConstanteYLongitudesEnTextoCorto) {
  escribe();
  const std::string K = "    1," + a20_barras_mt("0.00 0.00") + "," + a20_barras_mt("0.00 0.00") +
                        "," + a20_barras_mt("1000.00>0.00") + "," +
                        a20_barras_mt("1000.00 0.00") + "," + a20_barras_mt("0.00 0.00");
  EXPECT_EQ(bloque(20).at(4), K);
  EXPECT_EQ(bloque(47).at(4), K);
  std::string K4 = K;
  K4[4] = '4';
  EXPECT_EQ(bloque(30).at(4), K4);

  // The extent of a family as the shortest text of its length: B1 2.5, B2 3, H4 0.35, BC 0.4.
  const struct {
    int p;
    const char* texto;
  } casos[] = {{45, "2.5>0.00"}, {46, "3>0.00"}, {30, "0.35>0.00"}, {48, "0.4>0.00"},
               {31, "0.5>0.00"}, {40, "0.9>0.00"}};  // 40: z1 + H4 + R1 = 0.5 + 0.35 + 0.05
  for (const auto& c : casos)
    EXPECT_EQ(bloque(c.p).at(2), "    1," + a20_barras_mt(c.texto) + "," + a20_barras_mt(c.texto))
        << c.p;
}

TEST_F(PruebaBarrasMurotipo, PatillaDeCercosFrenteAlDesplome) {
  // The stirrup hook is 7 diameters below 20 mm, 8.5 from 20 mm, or the batter offset HZ / P3
  // when that is larger (then told on the memo).
  const struct {
    int phi;
    double hz, p3;
    const char* patilla;
    bool memo;
  } casos[] = {{12, 0.0, 0.0, "0.084", false},
               {20, 0.01, 1.0, "0.170", false},
               {12, 0.5, 5.0, "0.100", true},
               {20, 0.3, 1.0, "0.300", true}};
  for (const auto& c : casos) {
    memo_murotipo.clear();
    armadura.armadura_muro_prefabricado.cercos[1].PHI1 = c.phi;
    geometria.HZ = c.hz;
    geometria.P3 = c.p3;
    escribe();
    const std::string l = a20_barras_mt(c.patilla) + " " + a20_barras_mt("315.000") + " " +
                          a20_barras_mt(c.patilla) + " " + a20_barras_mt("315.000");
    EXPECT_EQ(bloque(30).at(5), l) << c.phi << " " << c.hz;
    EXPECT_EQ(bloque(31).at(5), l) << c.phi << " " << c.hz;
    bool aviso = false;
    for (const auto& m : memo_murotipo)
      aviso = aviso || m.starts_with("la barra 30tiene longitud predefinida :");
    EXPECT_EQ(aviso, c.memo) << c.phi << " " << c.hz;
  }
}

TEST_F(PruebaBarrasMurotipo, TalonSoloCuandoElPieTieneAltura) {
  const struct {
    double y104;
    std::vector<int> p;
  } casos[] = {
      {-0.5, {1, 2, 3, 4, 5, 6, 20, 30, 31, 40, 45, 46, 47, 48, 50, 51, 52, 55, 56}},
      {0.0, {1, 2, 4, 5, 20, 30, 31, 40, 45, 46, 47, 48, 50, 51, 52, 55, 56}},
  };
  for (const auto& c : casos) {
    v6.y[104] = c.y104;
    escribe();
    EXPECT_EQ(posiciones(), c.p) << c.y104;
    const auto aux = etiquetas();
    ASSERT_EQ(aux.size(), c.p.size());
    EXPECT_TRUE(aux[2].starts_with(std::to_string(c.p[2]) + "          MURO_")) << aux[2];
  }
}

TEST_F(PruebaBarrasMurotipo, DosNivelesDeCercosUsanLosBloquesDeLaSeccionE) {
  auto& m = armadura.armadura_muro_prefabricado;
  m.numero_cercos = 2;
  m.numero_h_cara_tierras = 2;
  // V4 point i at (i, 1000 + i): a point item names its point.
  for (int i = 1; i <= kPuntosContornoMurotipo; ++i) {
    v4.x[i] = i;
    v4.y[i] = 1000 + i;
  }
  escribe();
  EXPECT_EQ(posiciones(), (std::vector<int>{1, 2, 3, 4, 5, 6, 20, 30, 31, 32, 40, 41, 45, 46, 47,
                                            48, 50, 51, 52, 55, 56}));
  // Stirrup inset d = 3 x 0.04 + 0.024 = 0.144.
  const auto pt = [](double x, double y) {
    return formatea_fijo(x, 3, 20) + formatea_fijo(y, 3, 20);
  };
  // Shape A on the block starting at point b: b+5, (b+2 - d, y b+5), (b+2 - d, y b+3), b+4,
  // b+5, (b+2 - d, y b+6), (b+2 - d, y b+3).
  const auto forma_a = [&](int b) {
    const double x2 = b + 2 - 0.144;
    return "    4," + pt(b + 5, 1000 + b + 5) + "," + pt(x2, 1000 + b + 5) + "," +
           pt(x2, 1000 + b + 3) + "," + pt(b + 4, 1000 + b + 4) + "," + pt(b + 5, 1000 + b + 5) +
           "," + pt(x2, 1000 + b + 6) + "," + pt(x2, 1000 + b + 3);
  };
  const auto forma_b = [&](int b) {
    const double x2 = b + 2 - 0.144;
    return "    4," + pt(b + 9, 1000 + b + 9) + "," + pt(x2, 1000 + b + 5) + "," +
           pt(x2, 1000 + b + 3) + "," + pt(b + 10, 1000 + b + 10) + "," +
           pt(b + 9, 1000 + b + 9) + "," + pt(x2, 1000 + b + 6) + "," + pt(x2, 1000 + b + 3);
  };
  const auto c31 = bloque(31);
  const auto c32 = bloque(32);
  ASSERT_EQ(c31.size(), 7u);
  ASSERT_EQ(c32.size(), 7u);
  EXPECT_EQ(c31[3], forma_a(81));
  EXPECT_EQ(c31[4], forma_a(41));
  EXPECT_EQ(c32[3], forma_a(41));
  EXPECT_EQ(c32[4], forma_b(1));
  EXPECT_EQ(c32[2], "    1," + a20_barras_mt("1.1>0.00") + "," + a20_barras_mt("1.1>0.00"));
  // Block 30: shape C on block 0, its last point at x of point 1 - d.
  const std::string c30 = bloque(30).at(3);
  EXPECT_TRUE(c30.starts_with("    4," + pt(10, 1010) + "," + pt(3 - 0.144, 1010) + ","));
  EXPECT_TRUE(c30.ends_with("," + pt(1 - 0.144, 1004))) << c30;
  // The last horizontal bar reaches the crest: z2 + H4 + R1 = 1.1 + 0.35 + 0.05.
  EXPECT_EQ(bloque(41).at(2),
            "    1," + a20_barras_mt("1.5>0.00") + "," + a20_barras_mt("1.5>0.00"));
  EXPECT_EQ(bloque(40).at(2),
            "    1," + a20_barras_mt("0.5>0.00") + "," + a20_barras_mt("0.5>0.00"));
}

TEST_F(PruebaBarrasMurotipo, SinDesplomeCaraDeTierrasYLateralesArrancanDelPunto) {
  // P3 = 0: t = 0, the earth-face bar starts at x38 - D1 and the side bars' Y is y5 of V2.
  geometria.P3 = 0.0;
  v3.x[38] = 4.0; v3.y[38] = 0.5; v3.y[3] = 0.25;
  v3.x[10] = 4.0; v3.y[10] = 0.0; v3.x[11] = 4.0; v3.y[11] = 3.0;  // earth face vertical
  v2.x[2] = 1.0; v2.x[10] = 3.0; v2.y[5] = 0.75;
  armadura.armadura_muro_prefabricado.v_laterales_descuento_1 = 0.5;
  escribe();
  const auto pt = [](double x, double y) {
    return formatea_fijo(x, 3, 20) + formatea_fijo(y, 3, 20);
  };
  // D1 = 0.10 - 0.05; E = V3 point 38 + (anchorage 0.44 of Ø12 "INF" + L 1.5) upwards, x - D1.
  EXPECT_EQ(bloque(20).at(3), "    1," + pt(2.95, 0.3) + "," + pt(3.95, 0.3) + "," +
                                  pt(3.95, 2.44) + "," + pt(2.95, 2.44));
  EXPECT_EQ(bloque(20).at(5), a20_barras_mt("0.630") + " " + a20_barras_mt("180.000") + " " +
                                  a20_barras_mt("0.000") + " " + a20_barras_mt("0.000"));
  // W = (3 - 1) - 0.5 = 1.5, X = 1.5; Y = y5 = 0.75 and Y' = 0.
  const auto b55 = bloque(55);
  const auto b56 = bloque(56);
  ASSERT_EQ(b55.size(), 7u);
  EXPECT_EQ(b55[2], "    1," + a20_barras_mt("1.5>0.00") + "," + a20_barras_mt("1.5>0.00"));
  EXPECT_EQ(b55[3], "    4," + pt(2.5, 0.75) + "," + pt(1.5, 0.75) + "," + pt(1.5, 0.75) + "," +
                        pt(2.5, 0.75));
  EXPECT_EQ(b55[4], "    4," + pt(1, 0) + "," + pt(0, 0) + "," + pt(0, 0) + "," + pt(1, 0));
  // 55 and 56 are one block under two numbers.
  EXPECT_EQ(std::vector<std::string>(b55.begin() + 1, b55.end()),
            std::vector<std::string>(b56.begin() + 1, b56.end()));
}

// A point line of the expected points (tag and items), values with 3 decimals in 20.
std::string puntos_barras_mt(char tag, const std::vector<std::pair<double, double>>& puntos) {
  std::string l = "    " + std::string(1, tag);
  for (const auto& [x, y] : puntos) l += "," + formatea_fijo(x, 3, 20) + formatea_fijo(y, 3, 20);
  return l;
}

TEST_F(PruebaBarrasMurotipo, TalonPorLasVistasLaterales) {
  auto& z = armadura.armadura_zapatas_PREFABRICADO;
  z.principal_talon.PHI1 = 16;
  z.principal_talon2.PHI1 = 12;
  // Side view: 33-34-35 along +x, 36-37 0.5 apart, 39 two below 33.
  v2.x[33] = 0; v2.y[33] = 0; v2.x[34] = 1; v2.y[34] = 0; v2.x[35] = 3; v2.y[35] = 0;
  v2.x[36] = 0; v2.y[36] = -1; v2.x[37] = 0; v2.y[37] = -1.5; v2.x[39] = 0; v2.y[39] = -2;
  // Other face: R's length takes points 36-37 (0.4) and 34-35 (1), not 46-47 nor 44-45.
  v3.x[34] = 0; v3.y[34] = 0; v3.x[35] = 0; v3.y[35] = 1;
  v3.x[36] = 5; v3.y[36] = 0; v3.x[37] = 5; v3.y[37] = -0.4;
  v3.x[43] = 10; v3.y[43] = 0; v3.x[44] = 11; v3.y[44] = 0; v3.x[45] = 13; v3.y[45] = 0;
  v3.x[46] = 10; v3.y[46] = -1; v3.x[47] = 10; v3.y[47] = -1.25; v3.x[49] = 10; v3.y[49] = -3;
  v6.x[34] = 0; v6.y[34] = 0; v6.x[35] = -1; v6.y[35] = 0;
  escribe();
  const auto b3 = bloque(3);
  ASSERT_EQ(b3.size(), 7u);
  // R = 34 + (0.75 x 0.5 + 2) along 34->35; Q = 33 + (0.5 + 2) along 33->39.
  EXPECT_EQ(b3[3], puntos_barras_mt('1', {{0, -1.5}, {0, -2.5}, {0, 0}, {1, 0}, {3.375, 0},
                                          {2.375, 0}}));
  // R = 44 + (0.75 x 0.4 + 1) along 44->45; Q = 43 + (0.25 + 3) along 43->49.
  EXPECT_EQ(b3[4], puntos_barras_mt('1', {{10, -1.25}, {10, -3.25}, {10, 0}, {11, 0}, {12.3, 0},
                                          {11.3, 0}}));
  // Anchorage of Ø16 "INF" in the fixture's concrete, then V3 34->35 (block 3) or V6 (block 6).
  EXPECT_EQ(b3[5], a20_barras_mt("0.580") + " " + a20_barras_mt("0.000") + " " +
                       a20_barras_mt("0.000") + " " + a20_barras_mt("90.000"));
  const auto b6 = bloque(6);
  ASSERT_EQ(b6.size(), 7u);
  EXPECT_EQ(b6[3], b3[3]);
  EXPECT_EQ(b6[5], a20_barras_mt("0.440") + " " + a20_barras_mt("0.000") + " " +
                       a20_barras_mt("0.000") + " " + a20_barras_mt("180.000"));
  EXPECT_EQ(etiquetas().at(2),
            "3          MURO_armadura_prefabricado.armadura_zapatas_PREFABRICADO.principal_talon");
}

TEST_F(PruebaBarrasMurotipo, LineaDelContrafuerteSegunSusPuntos) {
  const struct {
    double y11, valor_2;
    std::vector<std::pair<double, double>> puntos;
    const char* c;
  } casos[] = {
      // 11 and 12 level: four points from 12, the start hook towards point 10.
      {5.0, 0.0, {{3, 4}, {3, 5}, {4, 7}, {4, 0}}, "225.000"},
      {5.0, 0.2, {{3, 4}, {3, 5}, {4, 7}, {4, 0}}, "225.000"},
      {4.0, 0.0, {{2, 3}, {2, 4}, {3, 5}, {4, 7}, {4, 0}}, "270.000"},
      {4.0, 0.2, {{2, 3}, {2, 4}, {3, 5}, {3, 6}}, "270.000"},
  };
  v3.x[1] = 4; v3.y[1] = 6; v3.x[2] = 4; v3.y[2] = 0; v3.y[13] = 7;
  v3.x[10] = 1; v3.y[10] = 4; v3.x[11] = 2; v3.x[12] = 3; v3.y[12] = 5;
  auto& m = armadura.armadura_muro_prefabricado;
  m.contrafuerte_valor_1 = 0.3;
  for (const auto& c : casos) {
    v3.y[11] = c.y11;
    m.contrafuerte_valor_2 = c.valor_2;
    escribe();
    const auto b = bloque(47);
    ASSERT_EQ(b.size(), 7u);
    EXPECT_EQ(b[3], puntos_barras_mt('1', c.puntos)) << c.y11 << " " << c.valor_2;
    EXPECT_EQ(b[5], a20_barras_mt("0.300") + " " + a20_barras_mt(c.c) + " " +
                        formatea_fijo(c.valor_2, 3, 20) + " " + a20_barras_mt("90.000"));
  }
}

TEST_F(PruebaBarrasMurotipo, SeparacionDeCaraDeTierrasNoDadaCuentaCero) {
  // No earth-face bar: its separation is not given. The side bars still take D1 from it, which
  // counted as -1000 would put their top about 500 m up.
  auto& m = armadura.armadura_muro_prefabricado;
  m.numero_refuerzo_cara_tierras = 0;
  m.refuerzo_cara_tierras[1].SEP_V = kSeparacionAusente;
  m.v_laterales_descuento_1 = 0.45;
  m.v_laterales_descuento_2 = 0.05;
  geometria.P3 = 0.5;
  v2.x[2] = 1.0; v2.x[10] = 3.0; v2.y[5] = 0.75;
  escribe();
  // D = 0 - 0.05; W = 1.55, X = 1.45, Y = (1.55 + 0.05 + 0.1) x 0.5 + 0.75; W' = 1.5, Y' = 0.75.
  const auto b55 = bloque(55);
  ASSERT_EQ(b55.size(), 7u);
  EXPECT_EQ(b55[3], puntos_barras_mt('4', {{2.45, 0.75}, {1.45, 0.75}, {1.45, 1.6}, {2.45, 1.6}}));
  EXPECT_EQ(b55[4], puntos_barras_mt('4', {{1, 0}, {0, 0}, {0, 0.75}, {1, 0.75}}));
  EXPECT_TRUE(memo_tiene_murotipo("refuerzo_cara_tierras[1] sin separación, se toma 0"));
}

TEST_F(PruebaBarrasMurotipo, CantidadesFueraDeLasTablasSeRechazan) {
  const struct {
    int refuerzos, cercos, horizontales;
    const char* memo;
  } casos[] = {
      {11, 1, 1,
       "Armadura no generada: la cantidad de refuerzos de cara de tierras (11) supera el máximo "
       "de 10"},
      {1, 4, 4, "Armadura no generada: la cantidad de niveles de cercos (4) supera el máximo de 3"},
      {1, 3, 2,
       "Armadura no generada: la cantidad de niveles de cercos (3) supera la de barras "
       "horizontales de cara de tierras (2)"},
  };
  for (const auto& c : casos) {
    memo_murotipo.clear();
    auto& m = armadura.armadura_muro_prefabricado;
    m.numero_refuerzo_cara_tierras = c.refuerzos;
    m.numero_cercos = c.cercos;
    m.numero_h_cara_tierras = c.horizontales;
    EXPECT_NO_THROW(escribe());
    EXPECT_TRUE(memo_tiene_murotipo(c.memo)) << c.memo;
    // Only the heading lines: the chain gets no stale definitions for this entry.
    EXPECT_EQ(definiciones().size(), 2u);
    EXPECT_TRUE(etiquetas().empty());
  }
}

TEST_F(PruebaBarrasMurotipo, ArchivoQueNoSePuedeCrearTerminaLaPeticion) {
  BaseObra = sistema("no_existe\\obra");
  EXPECT_THROW(escribe(), ErrorES);
  const auto textos = avisos().textos();
  ASSERT_FALSE(textos.empty());
  EXPECT_EQ(textos.front(), "File access error; Asignando Archivo barra.aux");
}

}  // namespace
