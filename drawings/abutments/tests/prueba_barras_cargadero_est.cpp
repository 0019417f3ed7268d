// The bearing-beam blocks of EAB, SAB and EFL abutments written into a bar-definition file and an
// Aux file, compared byte for byte with files written out here line by line from the block
// layout: "#" line, data line (width 5, then 14 columns of one blank and 20 characters), groups of
// distribution line, initial and final polylines and hook line, then ".".
//
// Point table: X[k] = k / 10 and Y[k] = k / 100 (m), so a wrong point number shows in the
// coordinates; Y[1033] is lowered to 8.65 so that the first stirrup is 1.5 m deep. Bt = 1.2,
// entrega 0.4, junta 0.1: stirrups 2.0 m wide. Anchorages of the detailing fixture's abutment
// concrete (INF / SUP): Ø12 0.44 / 0.63, Ø16 0.58 / 0.83, Ø20 0.73 / 1.04. Stirrup hook of Ø8:
// 7 diameters, 0.056 m.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawings/abutments/barras_cargadero_est.hpp"
#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"

namespace {

using namespace ayuda_barras_be;

const TablaPuntosBe t_ca({{1033, 8.65}});

// Two significant digits, four exponent digits, a blank for the plus sign: " 9.8E+0000".
std::string e_ca(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1E", v);  // "9.8E+00"
  std::string s = b;
  const auto e = s.find('E');
  const int exponente = std::stoi(s.substr(e + 1));
  char t[16];
  std::snprintf(t, sizeof t, "E%c%04d", exponente < 0 ? '-' : '+', std::abs(exponente));
  s = s.substr(0, e) + t;
  return s[0] == '-' ? s : " " + s;
}

std::string cerco_ca(double W, double H) {
  const std::string a = e_ca(10), b = e_ca(10 - W), c = e_ca(10 - H);
  return g1_be({a + a, b + a, b + c, a + c, a + a, b + a, b + c});
}

grupo_barras item_ca(int phi, double s, int n = -1000) {
  grupo_barras g;
  g.PHI1 = phi;
  g.S1 = s;
  g.N1 = g.N2 = n;
  return g;
}
std::string datos_ca(const grupo_barras& g, const std::string& cara, char l1, char l2) {
  return linea_datos_be(
      {g.PHI1, g.S1, g.N1, g.L, g.CAPAS, g.SEP_V, cara, g.PHI2, g.S2, g.N2, g.VECES, l1, l2});
}

using Grupos_ca = GruposBe;

// The expected files, block by block, with the numbers each block uses.
struct EsperadoCargadero {
  std::vector<std::string> tmp1, aux, memo;
  int pos = 21;
  EsperadoCargadero() { memo.push_back("Generando armadura 21"); }
  void bloque(const std::string& etiqueta, const std::string& datos, const Grupos_ca& grupos) {
    agrega_bloque_be(tmp1, aux, pos, "datos_armadura[n_secc].armadura_cargadero." + etiqueta, datos,
                     grupos);
    salta(static_cast<int>(grupos.size()));
  }
  void salta(int numeros) {
    pos += numeros;
    memo.push_back("Generando armadura " + std::to_string(pos));
  }
};

class PruebaBarrasCargaderoEst : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    t_ca.llena(puntos);
    geo.Bt = "1.2";
    geo.entrega = 0.4;
    geo.junta = 0.1;
    auto& c = arm.armadura_cargadero;
    c[1] = item_ca(8, 0.15, 4);
    c[2] = item_ca(20, 0.20);
    c[3] = item_ca(16, 0.20);
    c[4] = item_ca(12, 0.20);
    c[5] = item_ca(10, 0.30);
  }
  // The point file with "*TIPO_CARGADERO_E1" followed by `tipo` (no header when empty).
  void pon_tipo(const std::string& tipo) {
    std::vector<std::string> l = lineas_puntos_despiece();
    l.pop_back();
    if (!tipo.empty()) l.insert(l.end(), {"*TIPO_CARGADERO_E1", tipo + " tipo de cargadero"});
    l.push_back("**FIN");
    escribe_lineas_despiece("obra.dat", l);
  }
  // Runs the family into carg.tMp1 / carg.Aux from 21 and returns the counter it leaves.
  int escribe(const std::string& cuerpo, const std::string& tipo, const std::string& izq = "ALE") {
    pon_tipo(tipo);
    reinicia_menu_planos();
    geo.tipo = cuerpo;
    arm.tipo_estribo = cuerpo;
    arm.tipo_aleta_izquierda = izq;
    return ejecuta_familia_be(
        sistema("carg.Aux"), sistema("carg.tMp1"), 21,
        [&](salida_barras_est& s) { escribe_barras_cargadero_est(s, 1, geo, puntos, arm); });
  }
  std::vector<std::string> posiciones() const {
    return lineas_posicion_be(lineas_host(host("carg.tMp1")));
  }

  Ptos puntos;
  datos_ARMADURA arm;
  datos_geometria geo;
};

// The expected blocks of one arrangement and type, from the blocks' tables.
EsperadoCargadero esperado_ca(const datos_ARMADURA& arm, bool primera, const std::string& tipo,
                              bool con_piel) {
  const auto& c = arm.armadura_cargadero;
  EsperadoCargadero e;
  const double W = 1.2 + 0.4 + 0.1 + 0.3;
  const int ref = primera ? 1033 : 1016;
  const int cadena[8] = {1015, 1038, 1275, 1036, 1037, 1276, 1039, 1035};
  Grupos_ca cercos;
  for (int k = 0; k < 7; ++k) {
    const int q = cadena[k], p = cadena[k + 1];
    cercos.push_back({g1_be({t_ca.p(p), t_ca.xy(q, p), t_ca.xy(q, p), t_ca.p(p)}),
                      cerco_ca(W, std::fabs(t_ca.y(q) - t_ca.y(ref))),
                      cerco_ca(W, std::fabs(t_ca.y(p) - t_ca.y(ref))),
                      patillas_be(0.056, 345, 0.056, 315)});
  }
  e.bloque("cercos", datos_ca(c[1], "INF", '+', '-'), cercos);

  const std::string rep = g1_be({t_ca.p(57), t_ca.p(49), t_ca.p(49), t_ca.p(57)});
  const std::string sup = datos_ca(c[2], "INF", '+', '+');
  const std::string lat = datos_ca(c[4], "INF", '+', '+');
  const double as = 0.73, al = 0.44;
  const std::string hp =
      patillas_be(t_ca.dist(109, 102), t_ca.ang(109, 102), t_ca.dist(305, 309), t_ca.ang(305, 309));
  const std::string ini_g1 = g1_be({t_ca.p(102), t_ca.p(109), t_ca.p(305), t_ca.p(309)});
  const std::string ini_g2 = g1_be({t_ca.p(312), t_ca.p(308), t_ca.p(110), t_ca.p(103)});
  const std::string rep_g2 =
      g1_be({t_ca.xy(1025, 1023), t_ca.xy(1025, 1035), t_ca.xy(1025, 1035), t_ca.xy(1025, 1023)});
  const auto piel = [&](bool marcador) {
    if (!con_piel) return e.salta(1);
    e.bloque(
        "piel", datos_ca(c[5], "INF", '+', '+'),
        {{g1_be({t_ca.p(1015), t_ca.p(1022), t_ca.p(1022), t_ca.p(1015)}), ini_g1,
          marcador ? marca_be('1') : g1_be({t_ca.p(310), t_ca.p(306), t_ca.p(109), t_ca.p(102)}),
          hp},
         {rep_g2, ini_g2,
          marcador ? marca_be('1') : g1_be({t_ca.p(103), t_ca.p(110), t_ca.p(307), t_ca.p(311)}),
          hp}});
  };
  const auto verticales = [&] {
    const std::string v = "longitudinal_laterales(VERTICALES)";
    e.bloque(v, lat,
             {{rep, polilinea_be('4', {t_ca.p(1014), t_ca.p(1015), t_ca.p(1016), t_ca.p(1019)}),
               marca_be('4'), patillas_be(al, t_ca.ang(1015, 1038), al, t_ca.ang(1016, 1019))}});
    e.bloque(v, lat,
             {{rep, polilinea_be('4', {t_ca.p(1016), t_ca.p(1019), t_ca.p(1035), t_ca.p(1020)}),
               marca_be('4'), patillas_be(al, t_ca.ang(1019, 1016), al, t_ca.ang(1035, 1039))}});
  };

  if (tipo == "1") {
    const double a2 = primera ? as : 2 * as, g = t_ca.ang(1015, 1016);
    e.bloque("longitudinal_superior", sup,
             {{rep,
               polilinea_be('4', {t_ca.p(1036, 0, -1), t_ca.p(1036), t_ca.p(1264), t_ca.p(1275),
                                  t_ca.p(1038), t_ca.p(1015), t_ca.p(1016)}),
               marca_be('4'), patillas_be(a2, g, a2, g)}});
    e.bloque(
        "longitudinal_superior", sup,
        {{rep,
          primera ? g1_be({t_ca.p(1036, 0, 1), t_ca.p(1036), t_ca.p(1037), t_ca.p(1037, 0, 1)})
                  : g1_be({t_ca.p(1037, 0, 1), t_ca.p(1037), t_ca.p(1036), t_ca.p(1036, 0, 1)}),
          marca_be('1'), patillas_be(as, t_ca.ang(1036, 1037), as, t_ca.ang(1037, 1036))}});
    e.bloque("longitudinal_superior", sup,
             {{rep,
               g1_be({t_ca.p(1019), t_ca.p(1035), t_ca.p(1039), t_ca.p(1276), t_ca.p(1265),
                      t_ca.p(1037), t_ca.p(1037)}),
               marca_be('4'), patillas_be(a2, g, a2, g)}});
    if (primera) {
      piel(false);
      e.bloque("longitudinal_laterales", lat,
               {{rep, polilinea_be('4', {t_ca.p(1014), t_ca.p(1015), t_ca.p(1033), t_ca.p(1034)}),
                 marca_be('4'), patillas_be(al, t_ca.ang(1015, 1038), al, t_ca.ang(1033, 1034))}});
      e.bloque("longitudinal_laterales", lat,
               {{rep, polilinea_be('4', {t_ca.p(1020), t_ca.p(1035), t_ca.p(1034), t_ca.p(1033)}),
                 marca_be('4'), patillas_be(al, t_ca.ang(1035, 1039), al, t_ca.ang(1034, 1033))}});
    } else {
      e.bloque("longitudinal_laterales(HORIZONTAL EXT)", lat,
               {{g1_be({t_ca.p(1015), t_ca.p(1022), t_ca.p(1022), t_ca.p(1015)}), ini_g1,
                 g1_be({t_ca.p(310), t_ca.p(306), t_ca.p(109), t_ca.p(102)}), hp},
                {g1_be({t_ca.p(1035), t_ca.p(1023), t_ca.p(1023), t_ca.p(1035)}), ini_g2,
                 g1_be({t_ca.p(103), t_ca.p(110), t_ca.p(307), t_ca.p(311)}), hp},
                {g1_be({t_ca.p(1022), t_ca.p(1016), t_ca.p(1023), t_ca.p(1018)}),
                 g1_be({t_ca.p(102), t_ca.p(109), t_ca.p(110), t_ca.p(103)}), marca_be('4'), hp}});
      verticales();
    }
  } else if (tipo == "0") {
    const int i = primera ? 1033 : 1016, d = primera ? 1034 : 1019;
    e.bloque("longitudinal_superior", datos_ca(c[2], "INF", '-', '+'),
             {{rep, g1_be({t_ca.p(i), t_ca.xy(i, 1036), t_ca.xy(d, 1037), t_ca.p(d)}),
               marca_be('1'), patillas_be(as, 90, as, 90)}});
    piel(true);
    if (primera) {
      e.bloque("longitudinal_laterales", lat,
               {{rep,
                 polilinea_be('4', {t_ca.p(1036, 0, -1), t_ca.p(1036), t_ca.p(1038), t_ca.p(1015),
                                    t_ca.p(1033), t_ca.p(1034)}),
                 marca_be('4'), patillas_be(al, 270, 0, 0)}});
      e.bloque("longitudinal_laterales", lat,
               {{rep,
                 polilinea_be('4', {t_ca.p(1033), t_ca.p(1034), t_ca.p(1035), t_ca.p(1039),
                                    t_ca.p(1037), t_ca.p(1037, 0, -1)}),
                 marca_be('4'), patillas_be(0, 0, al, 270)}});
    } else {
      verticales();
    }
  }
  if (primera)
    e.bloque("longitudinal_inferior", datos_ca(c[3], "SUP", '+', '+'),
             {{rep, g1_be({t_ca.p(1014), t_ca.p(1033), t_ca.p(1034), t_ca.p(1020)}), marca_be('1'),
               patillas_be(0.83, 90, 0.83, 90)}});
  else
    e.bloque("longitudinal_inferior", datos_ca(c[3], "INF", '+', '+'),
             {{rep, g1_be({t_ca.p(1014), t_ca.p(1016), t_ca.p(1019), t_ca.p(1020)}), marca_be('1'),
               patillas_be(0.58, 90, 0.58, 90)}});
  return e;
}

// Every body type with a bearing beam, of type "1" and "0", with and without the front-face skin
// bars: both files byte for byte, the memo and the counter left.
TEST_F(PruebaBarrasCargaderoEst, CadaCuerpoYTipoEscribeSusBloques) {
  struct Caso {
    const char* cuerpo;
    const char* tipo;
    bool niveles_iguales;
    int contador;
  };
  const Caso casos[] = {
      {"EAB", "1", false, 36}, {"SAB", "1", false, 36}, {"EFL", "1", false, 37},
      {"EAB", "0", false, 34}, {"SAB", "0", false, 34}, {"EFL", "0", false, 34},
      {"EAB", "1", true, 35},  {"EFL", "1", true, 37},  {"EFL", "0", true, 33},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cuerpo) + " tipo " + c.tipo +
                 (c.niveles_iguales ? " niveles iguales" : ""));
    puntos.Ptos_y[1024] = c.niveles_iguales ? t_ca.y(1027) : t_ca.y(1024);
    EXPECT_EQ(escribe(c.cuerpo, c.tipo), c.contador);
    const EsperadoCargadero e =
        esperado_ca(arm, std::string(c.cuerpo) != "EFL", c.tipo, !c.niveles_iguales);
    EXPECT_EQ(e.pos, c.contador);
    EXPECT_EQ(lee_bytes("carg.tMp1"), une_crlf_be(e.tmp1));
    EXPECT_EQ(lee_bytes("carg.Aux"), une_crlf_be(e.aux));
    EXPECT_EQ(LineasMenu, e.memo);
  }
}

// The numbering of the Part's cases, the stirrup of the worked example written out in full, and
// the types that choose no longitudinal set.
TEST_F(PruebaBarrasCargaderoEst, NumeracionYCercoDeEjemplo) {
  EXPECT_EQ(escribe("EFL", "1"), 37);
  EXPECT_EQ(posiciones(),
            (std::vector<std::string>{"#21", "#28", "#29", "#30", "#31", "#34", "#35", "#36"}));
  EXPECT_EQ(escribe("EAB", "1", "MVL"), 36);
  EXPECT_EQ(posiciones(),
            (std::vector<std::string>{"#21", "#28", "#29", "#30", "#31", "#33", "#34", "#35"}));
  // First stirrup group: 2.0 wide, 1.5 deep (Y1015 10.15 above Y1033 8.65).
  const auto lineas = lineas_host(host("carg.tMp1"));
  ASSERT_GT(lineas.size(), 4u);
  EXPECT_EQ(lineas[3],
            "    1, 1.0E+0001 1.0E+0001, 8.0E+0000 1.0E+0001, 8.0E+0000 8.5E+0000, 1.0E+0001 "
            "8.5E+0000, 1.0E+0001 1.0E+0001, 8.0E+0000 1.0E+0001, 8.0E+0000 8.5E+0000");
  // The MVL left wing spreads the longitudinal bars over P58-P48.
  EXPECT_EQ(lineas[lineas.size() - 5], g1_be({t_ca.p(58), t_ca.p(48), t_ca.p(48), t_ca.p(58)}));

  struct Caso {
    const char* cuerpo;
    const char* tipo;
    std::vector<std::string> posiciones;
    int contador;
  };
  const std::vector<Caso> casos = {
      {"EAB", "2", {"#21", "#28"}, 29},
      // No header: the reader's "0", so the blocks of type "0".
      {"EFL", "", {"#21", "#28", "#29", "#31", "#32", "#33"}, 34},
      {"EC1", "1", {}, 21},
      {"EC2", "0", {}, 21},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cuerpo) + " '" + c.tipo + "'");
    EXPECT_EQ(escribe(c.cuerpo, c.tipo), c.contador);
    EXPECT_EQ(posiciones(), c.posiciones);
    if (c.posiciones.empty()) {
      EXPECT_EQ(lee_bytes("carg.Aux"), "");
      EXPECT_TRUE(LineasMenu.empty());
    }
  }
}

// A stirrup side above 10 m would write negative relative values (a negative Y runs into its X),
// and a Bt that is no number has no width: the stirrup block is refused with a memo line naming
// its position, and its seven numbers are still used. A side of exactly 10 m is still written.
TEST_F(PruebaBarrasCargaderoEst, CercoMayorDeDiezMetrosSeRehusa) {
  struct Caso {
    const char* nombre;
    std::string bt;
    double y1015;
    const char* aviso;  // "" when the block is written
  };
  const std::string lado =
      "Estribo 1: cercos del cargadero con un lado mayor de 10 m, no se "
      "genera la posición 21";
  const std::vector<Caso> casos = {
      {"ancho 10.1", "9.3", t_ca.y(1015), lado.c_str()},
      {"alto 10.5", "1.2", 8.65 + 10.5, lado.c_str()},
      {"Bt no numerico", "1,2", t_ca.y(1015),
       "Estribo 1: Bt no es un número (1,2), no se generan los cercos del cargadero, posición 21"},
      {"ancho 10 justo", "9.2", t_ca.y(1015), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    geo.Bt = c.bt;
    puntos.Ptos_y[1015] = c.y1015;
    EXPECT_EQ(escribe("SAB", "2"), 29);
    const auto lineas = lineas_host(host("carg.tMp1"));
    const bool escrito = std::string(c.aviso).empty();
    const std::vector<std::string> esperadas =
        escrito ? std::vector<std::string>{"#21", "#28"} : std::vector<std::string>{"#28"};
    EXPECT_EQ(posiciones(), esperadas);
    if (escrito) {
      ASSERT_GT(lineas.size(), 3u);
      EXPECT_EQ(lineas[3].substr(0, 47), "    1, 1.0E+0001 1.0E+0001, 0.0E+0000 1.0E+0001");
      continue;
    }
    for (const auto& l : lineas) EXPECT_EQ(l.find("E+"), std::string::npos) << l;
    EXPECT_EQ(LineasMenu,
              (std::vector<std::string>{"Generando armadura 21", c.aviso, "Generando armadura 28",
                                        "Generando armadura 29"}));
  }
}

// A left wing type the family does not know gives no distribution line for the longitudinal
// bars: they are left out (one memo line), each still using its number; stirrups and skin stay.
TEST_F(PruebaBarrasCargaderoEst, AletaIzquierdaDesconocidaDejaFueraLasLongitudinales) {
  EXPECT_EQ(escribe("EFL", "1", ""), 37);
  EXPECT_EQ(posiciones(), (std::vector<std::string>{"#21", "#31"}));
  const std::string aviso =
      "Estribo 1: tipo de aleta izquierda \"\" no contemplado, no se generan las barras "
      "longitudinales del cargadero";
  EXPECT_EQ(std::count(LineasMenu.begin(), LineasMenu.end(), aviso), 1);
  EXPECT_EQ(LineasMenu.back(), "Generando armadura 37");
}

}  // namespace
