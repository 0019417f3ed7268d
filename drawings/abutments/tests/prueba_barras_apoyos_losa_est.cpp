// The bearing-plinth, corbel-reinforcement and transition-slab bars: the seven blocks written byte
// for byte from a hand-made point table, the repetition counts of the plinths set from the bearing
// count and the switches, the bar variant of the plinths and the corbel lines chosen by body and
// right wing type.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/barras_apoyos_losa_est.hpp"
#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using namespace ayuda_barras_be;

// The data line of an item with PHI1, S1, N1, SEP_V and VECES given; the rest not given.
std::string apl_datos(const char* phi, const char* s1, const char* n1, const char* sep_v,
                      const char* veces) {
  return linea_datos_texto_be({phi, s1, n1, "-1000.000", "-1000", sep_v, "INF", "-1000",
                               "-1000.000", "-1000", veces, "CIM", "100", "+", "+"});
}
// The closed rectangle of relative points with corner (10, 10), as typed by hand.
std::string apl_rectangulo(const std::string& x, const std::string& y) {
  const std::string a = " 1.0E+0001", b = x, c = y;
  return "    1," + a + a + "," + b + a + "," + b + c + "," + a + c + "," + a + a + "," + b + a +
         "," + b + c;
}

class PruebaBarrasApoyosLosaEst : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    pon(1017, 0.0, 0.0); pon(1018, 8.0, 0.0);     // footing of EAB, SAB and EFL
    pon(1037, 50.0, 0.0); pon(1038, 58.0, 0.0);   // footing of EC1 and EC2
    pon(1022, 0.0, 2.0); pon(1023, 0.0, 3.0); pon(1024, 8.0, 2.0); pon(1025, 8.0, 3.0);
    pon(88, 20.0, 0.0); pon(87, 21.0, 5.0); pon(81, 22.0, 3.0); pon(80, 22.0, 1.0);
    pon(83, 30.0, 0.0); pon(82, 31.0, 2.0); pon(77, 33.0, 1.0);
    pon(117, 0.0, 0.0); pon(118, 10.0, 0.0); pon(119, 10.0, -6.0); pon(120, 0.0, -6.0);
    pon(417, 0.0, 4.7); pon(418, 0.0, 5.0); pon(419, 6.0, 5.0); pon(420, 6.0, 4.7);
    pon(421, 6.4, 4.7); pon(422, 6.4, 3.0);
    geometria.numero_apoyos = 3;
    datos.tipo_estribo = "EAB";
    datos.tipo_aleta_derecha = "ALE";
    datos.tipo_aleta_izquierda = "MVL";
    auto& a = datos.armadura_apoyos;
    a[1].N1 = 4; a[1].PHI1 = 12; a[1].SEP_V = 0.5;   // "4Ø12", then 0.5
    a[2].N1 = 3; a[2].PHI1 = 16; a[2].SEP_V = 0.5;   // "3Ø16"
    pon_item(datos.armadura_mensula[3], 16, 0.2, 1);  // "Ø16a0.20"
    auto& l = datos.armadura_losa_transicion;
    pon_item(l[1], 12, 0.2, -1000); pon_item(l[2], 20, 0.2, -1000);
    pon_item(l[3], 12, 0.2, -1000); pon_item(l[4], 20, 1.0, -1000);
  }
  void pon(int k, double x, double y) {
    puntos.Ptos_x[k] = x;
    puntos.Ptos_y[k] = y;
  }
  static void pon_item(grupo_barras& g, int phi, double s, int veces) {
    g.PHI1 = phi;
    g.S1 = s;
    g.VECES = veces;
  }
  // Runs the three families one after the other into apl.Aux and apl.tMp1.
  void escribe(bool con_cercos = false, bool con_barras = false) {
    ArchivosBarrasBe a(sistema("apl.Aux"), sistema("apl.tMp1"), 97);
    ASSERT_TRUE(a.aux_creado);
    ASSERT_TRUE(a.tmp1_creado);
    escribe_barras_apoyos_est(a.salida, geometria, puntos, datos, con_cercos, con_barras);
    posicion_tras_apoyos = a.salida.posicion;
    escribe_refuerzo_mensula_est(a.salida, puntos, datos);
    escribe_barras_losa_transicion_est(a.salida, puntos, datos);
    posicion_final = a.cierra();
  }
  // Line d of block b (0-based, seven lines each) of the bar-definition output.
  std::string linea(int b, int d) { return lineas_host(host("apl.tMp1")).at(7 * b + d); }

  Ptos puntos;
  datos_geometria geometria;
  datos_ARMADURA datos;
  int posicion_tras_apoyos = 0;
  int posicion_final = 0;
};

TEST_F(PruebaBarrasApoyosLosaEst, BloquesConCercosByteAByte) {
  escribe();
  // Stirrups of 98: w = 0.1·4 + 0.2 = 0.6, h = 0.3; of 99: w = 0.1·3 + 0.3 = 0.6, h = 0.4. Their
  // hooks are 7 diameters (no predefined length): Ø12 0.084, Ø16 0.112. Anchorages of the
  // abutment concrete (300), bottom: Ø16 0.58, Ø20 0.73.
  const std::string f1 = pt_texto_be("0.000", "0.000"), f2 = pt_texto_be("8.000", "0.000");
  const std::string p117 = pt_texto_be("0.000", "0.000"), p118 = pt_texto_be("10.000", "0.000"),
                    p119 = pt_texto_be("10.000", "-6.000"), p120 = pt_texto_be("0.000", "-6.000");
  const std::string p417 = pt_texto_be("0.000", "4.700"), p418 = pt_texto_be("0.000", "5.000"),
                    p419 = pt_texto_be("6.000", "5.000"), p420 = pt_texto_be("6.000", "4.700");
  const std::vector<std::string> esperado = {
      "#98",
      apl_datos("12", "-1000.000", "4", "0.500", "2"),
      "    1,0.450>0,0.450>0",
      apl_rectangulo(" 9.4E+0000", " 9.7E+0000"),
      marca_be(),
      patillas_texto_be("0.084", "345.000", "0.084", "315.000"),
      ".",
      "#99",
      apl_datos("16", "-1000.000", "3", "0.500", "6"),
      "    1,0.50>0,0.50>0",
      apl_rectangulo(" 9.4E+0000", " 9.6E+0000"),
      marca_be(),
      patillas_texto_be("0.112", "345.000", "0.112", "315.000"),
      ".",
      "#100",
      apl_datos("16", "0.200", "-1000", "-1000.000", "1"),
      g1_be({f1, f2, f1, f2}),
      g1_be({pt_texto_be("20.000", "0.000"), pt_texto_be("21.000", "3.000"),
             pt_texto_be("22.000", "3.000"), pt_texto_be("22.000", "1.000")}),
      marca_be(),
      patillas_texto_be("0.150", "270.000", "0.580", "270.000"),
      ".",
      "#110",
      apl_datos("12", "0.200", "-1000", "-1000.000", "-1000"),
      g1_be({p117, p118, p117, p118}),
      g1_be({p417, p418, p419, p420}),
      marca_be(),
      patillas_texto_be("0.200", "270.000", "0.200", "270.000"),
      ".",
      "#111",
      apl_datos("20", "0.200", "-1000", "-1000.000", "-1000"),
      g1_be({p117, p118, p118, p117}),
      g1_be({p419, p420, p417, p418}),
      marca_be(),
      patillas_texto_be("0.200", "90.000", "0.200", "90.000"),
      ".",
      "#112",
      apl_datos("12", "0.200", "-1000", "-1000.000", "2"),
      g1_be({p120, p117, p117, p120}),
      g1_be({p120, p117, p118, p119}),
      marca_be(),
      patillas_texto_be("0.200", "90.000", "0.200", "90.000"),
      ".",
      "#113",
      apl_datos("20", "1.000", "-1000", "-1000.000", "-1000"),
      g1_be({p117, p118, p118, p117}),
      g1_be({pt_texto_be("6.000", "4.750"), pt_texto_be("6.400", "4.750"),
             pt_texto_be("6.400", "3.000"), pt_texto_be("6.400", "2.000")}),
      marca_be(),
      patillas_texto_be("1.460", "180.000", "0.730", "270.000"),
      "."};
  std::string bytes;
  for (const auto& l : esperado) bytes += l + "\r\n";
  EXPECT_EQ(lee_bytes("apl.tMp1"), bytes);

  const std::string r = "          datos_armadura[n_secc].";
  EXPECT_EQ(lee_bytes("apl.Aux"),
            "98" + r + "armadura_apoyos.cercos_longitudinal\r\n" +
            "99" + r + "armadura_apoyos.cercos_transversal\r\n" +
            "100" + r + "armadura_mensula.refuerzo\r\n" +
            "110" + r + "armadura_losa_transicion.long_sup\r\n" +
            "111" + r + "armadura_losa_transicion.long_inf\r\n" +
            "112" + r + "armadura_losa_transicion.trans\r\n" +
            "113" + r + "armadura_losa_transicion.ancla\r\n");
  EXPECT_EQ(posicion_tras_apoyos, 100);
  EXPECT_EQ(posicion_final, 114);
  std::vector<std::string> memo;
  for (int p : {98, 98, 99, 100, 101, 110, 111, 112, 113, 114})
    memo.push_back("Generando armadura " + std::to_string(p));
  EXPECT_EQ(LineasMenu, memo);
}

// VECES of the plinths: 98 the bearing count with "Armado con cercos", else 1; 99 the bearing
// count; both doubled only when SEP_V lies strictly between 0 and 1. A second run on the changed
// records gives the same values, and the transition slab's trans holds 2.
TEST_F(PruebaBarrasApoyosLosaEst, VecesDeLosApoyosSegunCercosYSeparacion) {
  struct Caso {
    bool cercos;
    int apoyos;
    double sep_v;
    int veces98, veces99;
  };
  const Caso casos[] = {
      {false, 3, 0.5, 2, 6},  {true, 3, 0.25, 6, 6},    {true, 3, 0.0, 3, 3},
      {true, 3, 1.0, 3, 3},   {false, 2, 1.0, 1, 2},    {true, 2, -1000.0, 2, 2},
      {false, 4, 0.999, 2, 8}, {true, 0, 0.5, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.apoyos) + (c.cercos ? " cercos " : " ") +
                 std::to_string(c.sep_v));
    geometria.numero_apoyos = c.apoyos;
    datos.armadura_apoyos[1].SEP_V = datos.armadura_apoyos[2].SEP_V = c.sep_v;
    for (int vez = 0; vez < 2; ++vez) {
      escribe(c.cercos, false);
      EXPECT_EQ(datos.armadura_apoyos[1].VECES, c.veces98);
      EXPECT_EQ(datos.armadura_apoyos[2].VECES, c.veces99);
      EXPECT_EQ(datos.armadura_losa_transicion[3].VECES, 2);
      // Column 11 of the data lines.
      EXPECT_EQ(linea(0, 1).substr(5 + 21 * 9, 21), " " + s20_be(std::to_string(c.veces98)));
      EXPECT_EQ(linea(1, 1).substr(5 + 21 * 9, 21), " " + s20_be(std::to_string(c.veces99)));
    }
  }
}

// "Armado con barras": 98 follows the front elevation with anchorage hooks, 99 is an open U with
// legs of 1 m; both keep their polar-step distribution lines.
TEST_F(PruebaBarrasApoyosLosaEst, ApoyosArmadosConBarras) {
  escribe(true, true);
  EXPECT_EQ(linea(0, 2), "    1,0.450>0,0.450>0");
  EXPECT_EQ(linea(0, 3), g1_be({pt_texto_be("0.000", "3.000"), pt_texto_be("8.000", "3.000"),
                                pt_texto_be("8.000", "2.000"), pt_texto_be("0.000", "2.000")}));
  EXPECT_EQ(linea(0, 5), patillas_texto_be("0.440", "180.000", "0.440", "180.000"));
  EXPECT_EQ(linea(1, 2), "    1,0.50>0,0.50>0");
  EXPECT_EQ(linea(1, 3), "    1, 1.0E+0001 9.0E+0000, 1.0E+0001 1.0E+0001, 9.4E+0000 1.0E+0001,"
                         " 9.4E+0000 9.0E+0000");
  EXPECT_EQ(linea(1, 4), marca_be());
  EXPECT_EQ(linea(1, 5), patillas_texto_be("0.580", "270.000", "0.580", "270.000"));
  EXPECT_EQ(datos.armadura_apoyos[1].VECES, 6);
}

// The corbel reinforcement: the footing points by body type, the line along the right wing by its
// type.
TEST_F(PruebaBarrasApoyosLosaEst, RefuerzoMensulaSegunCuerpoYAletaDerecha) {
  struct Caso {
    const char* cuerpo;
    const char* derecha;
    std::string reparto, inicial;
  };
  const std::string f1 = pt_texto_be("0.000", "0.000"), f2 = pt_texto_be("8.000", "0.000"),
                    c1 = pt_texto_be("50.000", "0.000"), c2 = pt_texto_be("58.000", "0.000");
  const std::string ale = g1_be({pt_texto_be("20.000", "0.000"), pt_texto_be("21.000", "3.000"),
                                 pt_texto_be("22.000", "3.000"), pt_texto_be("22.000", "1.000")});
  const std::string mvl = g1_be({pt_texto_be("30.000", "0.000"), pt_texto_be("31.000", "5.000"),
                                 pt_texto_be("21.000", "5.000"), pt_texto_be("33.000", "1.000")});
  const Caso casos[] = {
      {"EC1", "ALE", g1_be({c1, c2, c1, c2}), ale},
      {"EC2", "MVL", g1_be({c1, c2, c1, c2}), mvl},
      {"SAB", "A+M", g1_be({f1, f2, f1, f2}), mvl},
      {"EFL", "ALE", g1_be({f1, f2, f1, f2}), ale},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cuerpo) + " " + c.derecha);
    datos.tipo_estribo = c.cuerpo;
    datos.tipo_aleta_derecha = c.derecha;
    escribe();
    EXPECT_EQ(linea(2, 0), "#100");
    EXPECT_EQ(linea(2, 2), c.reparto);
    EXPECT_EQ(linea(2, 3), c.inicial);
  }
}


// A plinth item without its bar count would give a stirrup some 100 m wide: the block is left out
// with a memo line and its number is still used. Bars along the front (98 with "Armado con
// barras") do not depend on the count and are written.
TEST_F(PruebaBarrasApoyosLosaEst, ApoyoSinNumeroDeBarrasSeOmite) {
  struct Caso {
    bool con_barras;
    std::vector<std::string> bloques;
    std::vector<std::string> avisos;
  };
  const std::string aviso = "Armadura bajo apoyos: falta el número de barras de la posición ";
  const Caso casos[] = {
      {false, {"#100", "#110"}, {aviso + "98, no se genera", aviso + "99, no se genera"}},
      {true, {"#98", "#100"}, {aviso + "99, no se genera"}},
  };
  datos.armadura_apoyos[1].N1 = datos.armadura_apoyos[2].N1 = -1000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.con_barras);
    reinicia_menu_planos();
    escribe(true, c.con_barras);
    EXPECT_EQ(linea(0, 0), c.bloques[0]);
    EXPECT_EQ(linea(1, 0), c.bloques[1]);
    EXPECT_EQ(posicion_tras_apoyos, 100);
    std::vector<std::string> avisos;
    for (const std::string& l : LineasMenu)
      if (l.starts_with("Armadura bajo apoyos")) avisos.push_back(l);
    EXPECT_EQ(avisos, c.avisos);
    EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(), "Generando armadura 100"),
              LineasMenu.end());
  }
}

}  // namespace
