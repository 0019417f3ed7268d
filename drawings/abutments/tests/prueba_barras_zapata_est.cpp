// The footing bars of an abutment on a spread footing: the five blocks written byte for byte from
// a hand-made point table, the lines chosen by body and wing types, the anchorage taken for hooks
// of zero length, and the refusal of unknown wing types.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/barras_zapata_est.hpp"
#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using namespace ayuda_barras_be;

// The data line of a footing item typed by hand: PHI1, S1, N1 and the face given, VECES 1.
std::string zap_datos(const char* phi, const char* s1, const char* n1, const char* cara) {
  return linea_datos_texto_be({phi, s1, n1, "-1000.000", "-1000", "-1000.000", cara, "-1000",
                               "-1000.000", "-1000", "1", "CIM", "100", "+", "+"});
}

class PruebaBarrasZapataEst : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    pon(1036, 0.0, 1.2); pon(1037, 0.0, -0.4); pon(1038, 6.5, -0.4); pon(1039, 6.5, 1.2);
    // The outline of the other bodies lies elsewhere, so a wrong choice shows.
    pon(1016, 100.0, 1.2); pon(1017, 100.0, -0.4); pon(1018, 106.5, -0.4); pon(1019, 106.5, 1.2);
    pon(45, 12.0, -0.4); pon(46, 14.0, -0.4); pon(47, 14.0, 0.8);
    pon(59, 10.0, 1.2); pon(60, 10.0, -0.4);
    pon(75, 20.0, -0.4); pon(76, 21.0, -0.4); pon(77, 21.0, 0.6); pon(78, 22.0, 0.6);
    pon(79, 22.0, 1.6); pon(88, 23.0, -0.4); pon(89, 23.0, 0.6);
    pon(112, 0.0, 0.0); pon(113, 6.5, 0.0); pon(114, 6.5, 3.25); pon(115, 0.0, 3.25);
    geometria.tipo = "EC1";
    datos.tipo_estribo = "EC1";
    datos.tipo_cimentacion = "DIR";
    datos.tipo_aleta_derecha = "ALE";
    datos.tipo_aleta_izquierda = "ALE";
    const int phi[] = {16, 16, 12, 12, 12};
    for (int i = 1; i <= 5; ++i) {
      datos.armadura_zapatas[i].PHI1 = phi[i - 1];
      datos.armadura_zapatas[i].S1 = i <= 2 ? 0.2 : 0.25;
      datos.armadura_zapatas[i].VECES = 1;
    }
    datos.armadura_zapatas[5].S1 = -1000.0;
    datos.armadura_zapatas[5].N1 = 4;
  }
  void pon(int k, double x, double y) {
    puntos.Ptos_x[k] = x;
    puntos.Ptos_y[k] = y;
  }
  // Runs the family into zap.Aux and zap.tMp1; returns its result.
  bool escribe() {
    bool hecho = false;
    posicion_final =
        ejecuta_familia_be(sistema("zap.Aux"), sistema("zap.tMp1"), 40, [&](salida_barras_est& s) {
          hecho = escribe_barras_zapata_est(s, geometria, puntos, datos);
        });
    return hecho;
  }
  // Line i (0-based) of the bar-definition output.
  std::string linea(int i) { return lineas_host(host("zap.tMp1")).at(i); }

  Ptos puntos;
  datos_geometria geometria;
  datos_ARMADURA datos;
  int posicion_final = 0;
};

// Lines of each block: "#", data, distribution, initial, final, hooks, "."; block p starts at
// line 7 (p - 1).
int zap_linea_de(int posicion, int desplazamiento) { return 7 * (posicion - 1) + desplazamiento; }

TEST_F(PruebaBarrasZapataEst, BloquesDeUnEstriboEc1ConAletasAleByteAByte) {
  ASSERT_TRUE(escribe());
  const std::string f0 = pt_texto_be("0.000", "1.200"), f1 = pt_texto_be("0.000", "-0.400"),
                    f2 = pt_texto_be("6.500", "-0.400"), f3 = pt_texto_be("6.500", "1.200");
  const std::string p46 = pt_texto_be("14.000", "-0.400"), p47 = pt_texto_be("14.000", "0.800"),
                    p59 = pt_texto_be("10.000", "1.200"), p60 = pt_texto_be("10.000", "-0.400");
  const std::string p76 = pt_texto_be("21.000", "-0.400"), p77 = pt_texto_be("21.000", "0.600"),
                    p78 = pt_texto_be("22.000", "0.600"), p79 = pt_texto_be("22.000", "1.600");
  const std::string p112 = pt_texto_be("0.000", "0.000"), p113 = pt_texto_be("6.500", "0.000"),
                    p114 = pt_texto_be("6.500", "3.250"), p115 = pt_texto_be("0.000", "3.250");
  const std::vector<std::string> esperado = {
      "#1", zap_datos("16", "0.200", "-1000", "SUP"), polilinea_be('1', {f1, f2, f1, f2}),
      polilinea_be('1', {p59, p60, p46, p47}), polilinea_be('1', {p76, p77, p78, p79}),
      patillas_texto_be("1.200", "90.000", "0.900", "90.000"), ".", "#2",
      zap_datos("16", "0.200", "-1000", "INF"), polilinea_be('1', {f3, f0, f0, f3}),
      polilinea_be('1', {p46, p47, p59, p60}), polilinea_be('1', {p78, p79, p76, p77}),
      patillas_texto_be("0.900", "270.000", "1.200", "270.000"), ".", "#3",
      zap_datos("12", "0.250", "-1000", "SUP"), polilinea_be('1', {p60, p46, p46, p60}),
      polilinea_be('1', {f0, f1, f2, f3}), marca_be(),
      patillas_texto_be("1.200", "90.000", "0.900", "90.000"), ".", "#4",
      zap_datos("12", "0.250", "-1000", "INF"), polilinea_be('1', {p47, p59, p59, p47}),
      polilinea_be('1', {f2, f3, f0, f1}), marca_be(),
      patillas_texto_be("1.200", "270.000", "0.900", "270.000"), ".", "#5",
      zap_datos("12", "-1000.000", "4", "INF"), polilinea_be('4', {p59, p60, p59, p60}),
      polilinea_be('4', {p115, p112, p113, p114, p115, p112, p113}), marca_be(),
      // Perimeter hooks: the anchorage of Ø12 in the abutment concrete (300), bottom position.
      patillas_texto_be("0.440", "90.000", "0.440", "0.000"), "."};
  std::string bytes;
  for (const auto& l : esperado) bytes += l + "\r\n";
  EXPECT_EQ(lee_bytes("zap.tMp1"), bytes);

  const char* items[] = {"principal_inferior", "principal_superior", "reparto_inferior",
                         "reparto_superior", "perimetral"};
  std::string aux;
  for (int p = 1; p <= 5; ++p) {
    aux += std::to_string(p) + "          datos_armadura[n_secc].armadura_zapatas." + items[p - 1] +
           "\r\n";
  }
  EXPECT_EQ(lee_bytes("zap.Aux"), aux);
  // The counter starts at 1 and is left at 6; no memo line after the last block.
  EXPECT_EQ(posicion_final, 6);
  EXPECT_EQ(LineasMenu, (std::vector<std::string>{"Generando armadura 2", "Generando armadura 3",
                                                  "Generando armadura 4",
                                                  "Generando armadura 5"}));
}

// The lines chosen by the body type and each wing type.
TEST_F(PruebaBarrasZapataEst, LineasSegunCuerpoYTiposDeAleta) {
  struct Caso {
    const char* cuerpo;
    const char* izquierda;
    const char* derecha;
    std::vector<int> reparto1, inicial1, final1, inicial2, final2, reparto3, reparto5;
    std::string patillas1, patillas2;
  };
  const std::vector<Caso> casos = {
      {"EC2",
       "ALE",
       "MVL",
       {1037, 1038, 1037, 1038},
       {59, 60, 46, 47},
       {88, 89, 75, 76},
       {46, 47, 59, 60},
       {75, 76, 88, 89},
       {60, 46, 46, 60},
       {59, 60, 59, 60},
       patillas_texto_be("1.200", "90.000", "0.900", "90.000"),
       patillas_texto_be("0.900", "270.000", "1.200", "270.000")},
      {"EAB",
       "MVL",
       "A+M",
       {1017, 1018, 1017, 1018},
       {59, 60, 45, 46},
       {78, 79, 75, 76},
       {45, 46, 59, 60},
       {75, 76, 78, 79},
       {60, 45, 45, 60},
       {59, 46, 59, 60},
       patillas_texto_be("1.200", "90.000", "1.500", "0.000"),
       patillas_texto_be("1.500", "180.000", "1.200", "270.000")},
      {"SAB",
       "A+M",
       "ALE",
       {1017, 1018, 1017, 1018},
       {59, 60, 46, 47},
       {76, 77, 78, 79},
       {46, 47, 59, 60},
       {78, 79, 76, 77},
       {60, 46, 46, 60},
       {59, 47, 59, 60},
       patillas_texto_be("1.200", "90.000", "0.900", "90.000"),
       patillas_texto_be("0.900", "270.000", "1.200", "270.000")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cuerpo) + " " + c.izquierda + " " + c.derecha);
    geometria.tipo = datos.tipo_estribo = c.cuerpo;
    datos.tipo_aleta_izquierda = c.izquierda;
    datos.tipo_aleta_derecha = c.derecha;
    ASSERT_TRUE(escribe());
    const auto linea_de = [&](char tipo, const std::vector<int>& numeros) {
      std::vector<std::string> items;
      for (int k : numeros) {
        items.push_back(punto_barra_est(puntos.Ptos_x[k], puntos.Ptos_y[k]));
      }
      return polilinea_be(tipo, items);
    };
    EXPECT_EQ(linea(zap_linea_de(1, 2)), linea_de('1', c.reparto1));
    EXPECT_EQ(linea(zap_linea_de(1, 3)), linea_de('1', c.inicial1));
    EXPECT_EQ(linea(zap_linea_de(1, 4)), linea_de('1', c.final1));
    EXPECT_EQ(linea(zap_linea_de(1, 5)), c.patillas1);
    EXPECT_EQ(linea(zap_linea_de(2, 3)), linea_de('1', c.inicial2));
    EXPECT_EQ(linea(zap_linea_de(2, 4)), linea_de('1', c.final2));
    EXPECT_EQ(linea(zap_linea_de(2, 5)), c.patillas2);
    EXPECT_EQ(linea(zap_linea_de(3, 2)), linea_de('1', c.reparto3));
    EXPECT_EQ(linea(zap_linea_de(5, 2)), linea_de('4', c.reparto5));
  }
}

// Coincident P59 and P60: each hook between them takes the anchorage of the item's diameter on
// the block's face (abutment concrete 300: Ø16 0.58 / 0.83, Ø12 0.44 / 0.63), angle 0.
TEST_F(PruebaBarrasZapataEst, PatillaDeLongitudNulaTomaElAnclaje) {
  pon(60, 10.0, 1.2);
  ASSERT_TRUE(escribe());
  const std::vector<std::pair<int, std::string>> casos = {
      {1, patillas_texto_be("0.830", "0.000", "0.900", "90.000")},
      {2, patillas_texto_be("0.900", "270.000", "0.580", "0.000")},
      {3, patillas_texto_be("0.630", "0.000", "0.900", "90.000")},
      {4, patillas_texto_be("0.440", "0.000", "0.900", "270.000")},
  };
  for (const auto& [posicion, patillas] : casos) {
    EXPECT_EQ(linea(zap_linea_de(posicion, 5)), patillas) << "#" << posicion;
  }
}

// A wing type the families do not know (empty in abutments 3 to 10) refuses the abutment with a
// memo line naming it and the type; the family then writes nothing. EFL bodies have no footing or
// wall and pass.
TEST_F(PruebaBarrasZapataEst, TipoDeAletaDesconocidoRechazaElEstribo) {
  struct Caso {
    int n;
    const char* cuerpo;
    const char* derecha;
    const char* izquierda;
    bool valido;
    std::string memo;
  };
  const std::vector<Caso> casos = {
      {1, "EC1", "ALE", "MVL", true, ""},
      {2, "EC2", "A+M", "A+M", true, ""},
      {3, "EC1", "", "", false,
       "Estribo 3: tipo de aleta derecha \"\" no contemplado, no se genera su armadura"},
      {4, "SAB", "MVL", "ale", false,
       "Estribo 4: tipo de aleta izquierda \"ale\" no contemplado, no se genera su armadura"},
      {5, "EFL", "", "", true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.n);
    reinicia_menu_planos();
    datos.tipo_estribo = geometria.tipo = c.cuerpo;
    datos.tipo_aleta_derecha = c.derecha;
    datos.tipo_aleta_izquierda = c.izquierda;
    EXPECT_EQ(comprueba_tipos_aleta_est(c.n, datos), c.valido);
    EXPECT_EQ(LineasMenu, c.memo.empty() ? std::vector<std::string>{}
                                         : std::vector<std::string>{c.memo});
    if (!c.valido) {
      EXPECT_FALSE(escribe());
      EXPECT_EQ(lee_bytes("zap.tMp1"), "");
      EXPECT_EQ(lee_bytes("zap.Aux"), "");
    }
  }
}

}  // namespace
