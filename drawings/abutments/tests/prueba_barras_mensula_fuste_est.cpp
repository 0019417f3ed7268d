// The corbel, parapet-wall and shaft blocks written into a bar-definition file and an Aux file,
// compared byte for byte with files written out here from the block tables: "#" line, the data
// line (width 5, then 14 columns of one blank and 20 characters), groups of distribution line,
// initial and final polylines and hook line, then ".".
//
// Point table: X[k] = k / 10 and Y[k] = k / 100 (m), so a wrong point number shows in the
// coordinates. Anchorages of the detailing fixture's concrete: Ø8 0.29 / 0.42, Ø12 0.44 / 0.63,
// Ø16 0.58 / 0.83, Ø20 0.73 / 1.04 (INF / SUP). Hook lengths: 7 Ø below 20 mm, 8.5 Ø from 20.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "drawings/abutments/barras_fuste_est.hpp"
#include "drawings/abutments/barras_mensula_est.hpp"
#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"

namespace {

using namespace ayuda_barras_be;

const TablaPuntosBe t_mf;

std::string rep_mf(int a, int b, int c, int d) {
  return g1_be({t_mf.p(a), t_mf.p(b), t_mf.p(c), t_mf.p(d)});
}

std::string datos_mf(const grupo_barras& g, const std::string& cara, char l1, char l2) {
  return linea_datos_be({.phi1 = g.PHI1,
                         .s1 = g.S1,
                         .l = g.L,
                         .cara = cara,
                         .veces = g.VECES,
                         .lado_inicial = l1,
                         .lado_final = l2});
}

class PruebaBarrasMensulaFusteEst : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    t_mf.llena(puntos);
    arm.armadura_mensula[1] = barras_be(20, 0.15);
    arm.armadura_mensula[2] = barras_be(12, 0.20);
    arm.armadura_murete[1] = barras_be(16, 0.20);
    arm.armadura_murete[2] = barras_be(8, 0.25);
    arm.armadura_fuste[1] = barras_be(16, 0.15);  // v_laterales
    arm.armadura_fuste[2] = barras_be(20, 0.20);  // v_antpost
    arm.armadura_fuste[3] = barras_be(8, 0.10);   // cercos
    geo.NF = "3";
    geo.SF = "4.000";
    geo.CF = "1.200";
    geo.Bs = "1.600";
    // The sheets' width at the foot: Bs + (he1 - Hc) / P = 1.6 + (4.0 - 1.0) / 3.
    geo.Bi = "2.600";
  }

  // Runs `familia` into mf.tMp1 / mf.Aux from counter `desde`; returns the counter it leaves.
  template <typename F>
  int escribe(F familia, const std::string& tipo, const std::string& der, const std::string& izq,
              int desde) {
    geo.tipo = tipo;
    arm.tipo_estribo = tipo;
    arm.tipo_aleta_derecha = der;
    arm.tipo_aleta_izquierda = izq;
    return ejecuta_familia_be(sistema("mf.Aux"), sistema("mf.tMp1"), desde,
                              [&](salida_barras_est& s) { familia(s, geo, puntos, arm); });
  }
  void compara(const EsperadoBarrasBe& e) {
    EXPECT_EQ(lee_bytes("mf.tMp1"), une_crlf_be(e.tmp1));
    EXPECT_EQ(lee_bytes("mf.Aux"), une_crlf_be(e.aux));
  }

  Ptos puntos;
  datos_ARMADURA arm;
  datos_geometria geo;
};

// ---- Corbel and parapet wall ----

// The eight positions written out from the block tables for one body and wing combination.
EsperadoBarrasBe mensula_esperada_mf(const std::string& cuerpo, const std::string& der,
                                     const std::string& izq) {
  const bool ec = cuerpo == "EC1" || cuerpo == "EC2";
  const bool der_ale = der == "ALE";
  EsperadoBarrasBe e;
  const double A20i = 0.73, A16i = 0.58;
  e.bloque(
      80, "armadura_mensula.principal", datos_mf(barras_be(20, 0.15), "INF", '+', '+'),
      {{ec ? rep_mf(1037, 1038, 1037, 1038) : rep_mf(1016, 1018, 1016, 1018),
        ec ? (der_ale ? g1_be({t_mf.p(75), t_mf.p(89), t_mf.p(88), t_mf.p(87), t_mf.xy(71, 86),
                               t_mf.xy(71, 86, 0, -1)})
                      : g1_be({t_mf.p(85), t_mf.p(84), t_mf.p(83), t_mf.p(82), t_mf.xy(71, 81),
                               t_mf.xy(71, 81, 0, -1)}))
           : (der_ale ? g1_be({t_mf.p(74), t_mf.p(87), t_mf.xy(71, 86), t_mf.xy(71, 86, 0, -1)})
                      : g1_be({t_mf.p(85), t_mf.p(82), t_mf.xy(71, 81), t_mf.xy(71, 81, 0, -1)})),
        marca_be(), ec ? patillas_be(A20i, 225, 0, 180) : patillas_be(A20i, 270, A20i, 270)}});
  const std::string plan = g1_be({t_mf.p(109), t_mf.p(102), t_mf.p(103), t_mf.p(110)});
  const std::string h12 = patillas_be(0.084, 90, 0.084, 90), h8 = patillas_be(0.056, 90, 0.056, 90);
  std::vector<std::string> r;
  if (izq == "ALE")
    r = {rep_mf(54, 55, 55, 54), rep_mf(55, 65, 65, 55), rep_mf(65, 56, 56, 65)};
  else if (izq == "MVL")
    r = {rep_mf(53, 54, 54, 53), rep_mf(54, 55, 55, 54), rep_mf(55, 56, 56, 55)};
  else
    r = {rep_mf(61, 54, 54, 61), rep_mf(54, 55, 55, 54), rep_mf(55, 56, 56, 55)};
  e.bloque(81, "armadura_mensula.h_reparto", datos_mf(barras_be(12, 0.2), "INF", '-', '+'),
           {{r[0], plan, marca_be(), h12},
            {r[1], plan, marca_be(), h12},
            {r[2], plan, marca_be(), h12}});
  e.bloque(84, "armadura_murete.v", datos_mf(barras_be(16, 0.2), "INF", '+', '+'),
           {{ec ? rep_mf(1017, 1018, 1017, 1018) : rep_mf(1017, 1019, 1017, 1019),
             der_ale ? g1_be({t_mf.p(86, 0, -1), t_mf.p(86), t_mf.p(85), t_mf.p(71), t_mf.p(83),
                              t_mf.p(83, 0, -1)})
                     : g1_be({t_mf.p(81, 0, -1), t_mf.p(81), t_mf.p(80), t_mf.p(71), t_mf.p(86),
                              t_mf.p(86, 0, -1)}),
             marca_be(), patillas_be(A16i, 270, A16i, 270)}});
  if (izq == "ALE")
    r = {rep_mf(53, 54, 54, 53), rep_mf(42, 53, 42, 53), rep_mf(57, 42, 57, 42)};
  else if (izq == "MVL")
    r = {rep_mf(52, 53, 53, 52), rep_mf(51, 52, 51, 52), rep_mf(58, 51, 58, 51)};
  else
    r = {rep_mf(53, 61, 61, 53), rep_mf(52, 53, 52, 53), rep_mf(57, 52, 57, 52)};
  e.bloque(
      85, "armadura_murete.h", datos_mf(barras_be(8, 0.25), "INF", '+', '+'),
      {{r[0], plan, marca_be(), h8}, {r[1], plan, marca_be(), h8}, {r[2], plan, marca_be(), h8}});
  return e;
}

// Every body type and every wing type on each side, starting wherever the wings left the counter.
TEST_F(PruebaBarrasMensulaFusteEst, MensulaYMuretePorCuerpoYAletas) {
  const struct {
    const char *cuerpo, *der, *izq;
  } casos[] = {{"EC1", "ALE", "ALE"},
               {"EC2", "MVL", "MVL"},
               {"EAB", "A+M", "A+M"},
               {"SAB", "ALE", "MVL"},
               {"EFL", "MVL", "ALE"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cuerpo) + " " + c.der + " " + c.izq);
    reinicia_menu_planos();
    EXPECT_EQ(escribe(escribe_barras_mensula_est, c.cuerpo, c.der, c.izq, 77), 88);
    compara(mensula_esperada_mf(c.cuerpo, c.der, c.izq));
    const std::vector<std::string> memo = {"Generando armadura 81", "Generando armadura 84",
                                           "Generando armadura 85", "Generando armadura 88"};
    EXPECT_EQ(LineasMenu, memo);
  }
}

// A predefined length longer than the hook replaces both hooks of every group, one memo line per
// hook, naming the group's position.
TEST_F(PruebaBarrasMensulaFusteEst, LongitudPredefinidaEnLasHorizontales) {
  arm.armadura_murete[2].L = 0.5;
  escribe(escribe_barras_mensula_est, "EC1", "ALE", "ALE", 80);
  const auto lineas = lineas_host(host("mf.tMp1"));
  EXPECT_EQ(std::count(lineas.begin(), lineas.end(), patillas_be(0.5, 90, 0.5, 90)), 3);
  std::vector<std::string> predefinidas;
  for (const auto& l : LineasMenu)
    if (l.find("longitud predefinida") != std::string::npos) predefinidas.push_back(l);
  const std::vector<std::string> esperadas = {
      "la barra 85tiene longitud predefinida :0.5", "la barra 85tiene longitud predefinida :0.5",
      "la barra 86tiene longitud predefinida :0.5", "la barra 86tiene longitud predefinida :0.5",
      "la barra 87tiene longitud predefinida :0.5", "la barra 87tiene longitud predefinida :0.5"};
  EXPECT_EQ(predefinidas, esperadas);
}

// An EFL abutment beyond the second has no wing types: the step writes nothing (a block would
// lack a line), says why and leaves the counter past its numbers.
TEST_F(PruebaBarrasMensulaFusteEst, MensulaSinTipoDeAletaNoSeEscribe) {
  EXPECT_EQ(escribe(escribe_barras_mensula_est, "EFL", "", "", 77), 88);
  EXPECT_EQ(lee_bytes("mf.tMp1"), "");
  EXPECT_EQ(lee_bytes("mf.Aux"), "");
  const std::vector<std::string> memo = {
      "Armadura de ménsula y murete no generada: tipo de aleta derecha \"\" no contemplado"};
  EXPECT_EQ(LineasMenu, memo);
}

// ---- Shaft ----

// Relative points about (20, 20) with CF = 1.2, Bs = 1.6, Bi = 2.6: 18.8, 18.4 and 17.4 keep two
// significant digits.
const std::string kS20_mf = " 2.0E+0001", kS188_mf = " 1.9E+0001", kS184_mf = " 1.8E+0001",
                  kS174_mf = " 1.7E+0001";
std::string estribo_mf(const std::string& y) {
  const std::string a = kS20_mf + kS20_mf, b = kS188_mf + kS20_mf, c = kS188_mf + y,
                    d = kS20_mf + y;
  return g1_be({a, b, c, d, a, b, c});
}
std::string largo_mf(const std::string& t) { return "    1," + t + ">0," + t + ">0"; }

std::string vertical_mf(int k) {
  return g1_be({t_mf.p(k, 1), t_mf.p(k), t_mf.xy(k, 1016), t_mf.xy(k, 1016, 0, -1)});
}
std::string pie_mf() {
  return g1_be({t_mf.p(410, 0, 1), t_mf.p(410), t_mf.xy(410, 407), t_mf.p(407)});
}
EsperadoBarrasBe fuste_esperado_mf(bool sab, const std::string& izq) {
  grupo_barras cercos = barras_be(8, 0.10), lat = barras_be(16, 0.15), ant = barras_be(20, 0.20);
  cercos.VECES = 3;
  lat.VECES = 6;
  ant.VECES = 3;
  const std::string sup = estribo_mf(kS184_mf), inf = estribo_mf(kS174_mf);
  const std::string hc = patillas_be(0.056, 345, 0.056, 315), nada = patillas_be(0, 0, 0, 0);
  EsperadoBarrasBe e;
  int pos = 88;
  if (sab) {
    e.bloque(pos, "armadura_fuste.cercos", datos_mf(cercos, "INF", '+', '-'),
             {{rep_mf(1033, 1041, 1041, 1033), sup, sup, hc},
              {g1_be({t_mf.p(1041), t_mf.xy(1041, 1016), t_mf.xy(1041, 1026), t_mf.p(1041)}), sup,
               inf, hc}});
    pos += 2;
  } else {
    e.bloque(pos++, "armadura_fuste.cercos", datos_mf(cercos, "INF", '+', '-'),
             {{rep_mf(1025, 1026, 1026, 1025), sup, inf, hc}});
  }
  // Side bars: EAB anchors on INF (Ø16 0.58), SAB on SUP (0.83).
  const double A = sab ? 0.83 : 0.58;
  e.bloque(
      pos, "armadura_fuste.v_laterales", datos_mf(lat, sab ? "SUP" : "INF", '+', '-'),
      {{largo_mf("1.600"), vertical_mf(1033), marca_be(), nada},
       {largo_mf("1"), vertical_mf(sab ? 1041 : 1033), anclada_be(sab ? "0.83" : "0.58"), nada},
       {largo_mf("2.600"), pie_mf(), marca_be(), patillas_be(2 * A, 90, sab ? 2 * A : A, 0)}});
  pos += 3;
  // Front and back bars: Ø20 SUP 1.04.
  const std::string junto_aleta =
      izq == "MVL" ? g1_be({t_mf.p(47, 0, -1), t_mf.p(47), t_mf.p(69), t_mf.p(48), t_mf.p(48, -1)})
                   : g1_be({t_mf.p(48, 0, -1), t_mf.p(48), t_mf.p(69), t_mf.p(49), t_mf.p(49, -1)});
  const std::string hp = patillas_be(2 * 1.04, 90, sab ? 2 * 1.04 : 1.04, 0);
  e.bloque(pos, "armadura_fuste.v_antpost", datos_mf(ant, "SUP", '+', '-'),
           {{largo_mf("1.200"), vertical_mf(1033), marca_be(), nada},
            {largo_mf("1.2"), junto_aleta, marca_be(), nada},
            {largo_mf("1.200"), pie_mf(), marca_be(), hp},
            {largo_mf("1.200"), pie_mf(), marca_be(), hp}});
  return e;
}

// EAB and SAB with each left wing type; the last stirrup has the width Bi the sheets give.
TEST_F(PruebaBarrasMensulaFusteEst, FustePorCuerpoYAletaIzquierda) {
  const struct {
    const char* cuerpo;
    const char* izq;
    int fin;
    std::vector<int> memo;  // the numbers of the "Generando armadura" lines
  } casos[] = {
      {"EAB", "ALE", 96, {89, 92, 96}},
      {"EAB", "MVL", 96, {89, 92, 96}},
      {"SAB", "A+M", 97, {90, 93, 97}},
      {"SAB", "MVL", 97, {90, 93, 97}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cuerpo) + " " + c.izq);
    reinicia_menu_planos();
    EXPECT_EQ(escribe(escribe_barras_fuste_est, c.cuerpo, "ALE", c.izq, 88), c.fin);
    compara(fuste_esperado_mf(std::string(c.cuerpo) == "SAB", c.izq));
    std::vector<std::string> memo;
    for (int k : c.memo) memo.push_back("Generando armadura " + std::to_string(k));
    EXPECT_EQ(LineasMenu, memo);
  }
}

// VECES becomes NF (stirrups, front and back bars) and 2 × NF (side bars) in the record itself; an
// NF that is not a whole number, a width that is not a number, and the bodies without a shaft
// write nothing and change nothing.
TEST_F(PruebaBarrasMensulaFusteEst, VecesDelFusteSegunNF) {
  const struct {
    const char* cuerpo;
    const char* nf;
    const char* bi;
    int cercos, laterales, antpost;  // -1000: untouched, no block written
    const char* aviso;
  } casos[] = {
      {"EAB", "3", "2.600", 3, 6, 3, nullptr},
      {"SAB", "1", "2.600", 1, 2, 1, nullptr},
      {"EAB", "2.000", "2.600", 2, 4, 2, nullptr},
      {"SAB", "2.500", "2.600", -1000, -1000, -1000,
       "Armadura del fuste no generada: NF no es un número entero mayor o igual que 1 (2.500)"},
      {"EAB", "x", "2.600", -1000, -1000, -1000,
       "Armadura del fuste no generada: NF no es un número entero mayor o igual que 1 (x)"},
      {"SAB", "3", "2,6", -1000, -1000, -1000,
       "Armadura del fuste no generada: Bi no es un número (2,6)"},
      {"EC1", "3", "2.600", -1000, -1000, -1000, nullptr},
      {"EC2", "3", "2.600", -1000, -1000, -1000, nullptr},
      {"EFL", "3", "2.600", -1000, -1000, -1000, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cuerpo) + " NF " + c.nf + " Bi " + c.bi);
    reinicia_menu_planos();
    geo.Bi = c.bi;
    for (int i = 1; i <= 3; ++i) arm.armadura_fuste[i].VECES = -1000;
    geo.NF = c.nf;
    const int fin = escribe(escribe_barras_fuste_est, c.cuerpo, "ALE", "ALE", 88);
    EXPECT_EQ(arm.armadura_fuste[3].VECES, c.cercos);
    EXPECT_EQ(arm.armadura_fuste[1].VECES, c.laterales);
    EXPECT_EQ(arm.armadura_fuste[2].VECES, c.antpost);
    if (c.cercos == -1000) {
      EXPECT_EQ(fin, 88);
      EXPECT_EQ(lee_bytes("mf.tMp1"), "");
      const std::vector<std::string> memo =
          c.aviso ? std::vector<std::string>{c.aviso} : std::vector<std::string>{};
      EXPECT_EQ(LineasMenu, memo);
    } else {
      // The data lines show the same values.
      const auto lineas = lineas_host(host("mf.tMp1"));
      int vistas = 0;
      for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
        if (!lineas[i].empty() && lineas[i][0] == '#') {
          const int esperado = vistas == 1 ? c.laterales : c.cercos;
          EXPECT_EQ(lineas[i + 1].substr(5 + 9 * 21, 21), " " + d20_be(esperado));
          ++vistas;
        }
      EXPECT_EQ(vistas, 3);
    }
  }
}

// A whole reinforcement run of the fixture project, foundations lowered under the bearings, with
// abutment 2 as EAB and as SAB (NF 2, Bs 0.8, P 1.2, CF 0.4, Hc 1.0): the last shaft stirrup is
// CF × Bi with the Bi that the sheets work out, Bs + (he1 - Hc) / P, which the length line of the
// side bars at the foot shows; not the zero width of the "0" the reader leaves in Bi.
class PruebaHojasFuste_mf : public PruebaHojasEstribo {};

TEST_F(PruebaHojasFuste_mf, UltimoCercoConElAnchoInferiorDeLasHojas) {
  for (const std::string tipo : {"EAB", "SAB"}) {
    SCOPED_TRACE(tipo);
    const bool sab = tipo == "SAB";
    corre_geometria_hojas(cuerpo_hojas("EC1", 1, "DIR", 1), cuerpo_hojas(tipo, 2, "PIL", 2),
                          true);
    std::vector<std::string> lineas = lineas_host(host("obra.dat"));
    lineas.insert(std::find(lineas.begin(), lineas.end(), "**FIN"),
                  {"**ARMADURAS_ESTRIBOS", "*FUSTE_E2", "Ø16a0.20", "Ø16a0.20", "Ø10a0.20",
                   "**FIN_ARMADURAS"});
    escribe_lineas_estribos("obra.dat", lineas);
    crea_dxf_estribos(BaseObra, true, sistema());

    const auto med = lineas_host(host("obraMed2.tMp1"));
    const auto cercos = std::find(med.begin(), med.end(), "#88");
    const auto laterales = std::find(med.begin(), med.end(), sab ? "#90" : "#89");
    ASSERT_NE(cercos, med.end());
    ASSERT_NE(laterales, med.end());
    // Group 3 of the side bars: "    1,<Bi>>0,<Bi>>0".
    const std::string pie = *(laterales + 10);
    ASSERT_EQ(pie.substr(0, 6), "    1,");
    const std::string Bi = pie.substr(6, pie.find('>') - 6);
    double bi = 0.0;
    ASSERT_TRUE(convierte_real(Bi, bi)) << pie;
    EXPECT_GT(bi, 0.8);  // he1 above Hc: wider at the foot than at the top
    EXPECT_EQ(pie, "    1," + Bi + ">0," + Bi + ">0");
    const std::string x = exponencial_barra_est(20.0 - 0.4), y = exponencial_barra_est(20.0 - bi);
    const std::string a = kS20_mf + kS20_mf, b = x + kS20_mf;
    EXPECT_EQ(*(cercos + (sab ? 8 : 4)), g1_be({a, b, x + y, kS20_mf + y, a, b, x + y}));
  }
}

}  // namespace
