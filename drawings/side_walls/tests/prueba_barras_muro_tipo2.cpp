// Type-2 bar definitions of a side-wall piece, checked byte for byte against blocks typed from
// the position tables, with the anchorage lengths of a small hand table and the maximum height
// without starter bars taken from the DXF settings.
//
// The piece (left wall, x across the wall, z the level, m): a footing 0.96 deep from x = -1 to
// x = 4, the front face vertical at x = 0, the back face battered 0.28 horizontal to 0.96 vertical
// from P5 (1.98, 0) through P2 (1.70, 0.96) to the crest P1 (0.30, 5.76). The end section lies
// 0.5 lower with its crest at 4.30 (P11 at x = 0.58). The right wall is its mirror in x.
// With hse = 1.54 the starter tops lie 0.96 + 1.54 = 2.5 along the faces from the footing bottom:
// E1 = (1.28, 2.40), E2 = (0, 2.50), E3 = (1.28, 1.90), E4 = (0, 2.00).
//
// Anchorage of the wall concrete 300 (metres, INF / SUP): Ø10 0.40 / 0.60, Ø12 0.60 / 0.80,
// Ø16 0.80 / 1.00, Ø20 1.00 / 1.20, Ø25 1.20 / 1.60 (the footing concrete 250 of the chain
// keeps the detailing fixture's rows).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/side_walls/barras_muro_tipo2.hpp"
#include "drawings/side_walls/replanteo_muros.hpp"

namespace {

using namespace ayuda_barras_be;

struct PuntoBm2 {
  double x, z;
};

// Points 1..20 of the left piece.
std::vector<PuntoBm2> seccion_izq_bm2() {
  return {{0.30, 5.76},  {1.70, 0.96},   {4.00, 0.96},  {4.00, 0.00},  {1.98, 0.00},
          {0.00, 0.00},  {-1.00, 0.00},  {-1.00, 0.96}, {0.00, 0.96},  {0.00, 5.76},
          {0.58, 4.30},  {1.70, 0.46},   {4.00, 0.46},  {4.00, -0.50}, {1.98, -0.50},
          {0.00, -0.50}, {-1.00, -0.50}, {-1.00, 0.46}, {0.00, 0.46},  {0.00, 4.30}};
}

std::string pt_bm2(double x, double z) { return f203_be(x) + f203_be(z); }

familia_barras familia_bm2(int phi, double s, double L = 0.0, int veces = 0) {
  familia_barras f;
  f.phi1 = phi;
  f.s1 = s;
  f.num1 = -1000;
  f.phi2 = -1000;
  f.s2 = -1000.0;
  f.num2 = -1000;
  f.L = L;
  f.veces = veces;
  return f;
}

ColumnasBe columnas_bm2(int phi, double s, const std::string& cara, char s1, char s2,
                        double L = 0.0, int veces = 0) {
  ColumnasBe c;
  c.phi1 = phi;
  c.s1 = s;
  c.l = L;
  c.capas = 0;
  c.sep_v = 0.0;
  c.cara = cara;
  c.veces = veces;
  c.lado_inicial = s1;
  c.lado_final = s2;
  return c;
}

const std::string kL3VerticalBm2 = "    1,12.5>0,12.5>0";

class PruebaBarrasMuroTipo2 : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    escribe_lineas_despiece(
        "obra.cpa",
        {"**ANCLAJES_TOLVEX", "250",          "8 0.33 0.47",  "10 0.41 0.58", "12 0.49 0.70",
         "16 0.65 0.93",      "20 0.81 1.16", "25 1.01 1.44", "300",          "8 0.20 0.40",
         "10 0.40 0.60",      "12 0.60 0.80", "16 0.80 1.00", "20 1.00 1.20", "25 1.20 1.60",
         "**DOBLADO_TOLVEX",  "8 0.032",      "10 0.040",     "12 0.048",     "16 0.064",
         "20 0.140",          "25 0.175",     "**FIN"});
    reinicia_ajustes_dxf();
    AjustesDXF.FijaTexto("Edit494", "1.54");
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };

    datos_muros_ARMADURA& a = armadura.armadura[3];
    a.cimentacion = "DIR";
    a.recubrimiento = 0.0;  // 0.05 is taken
    a.armadura_zapatas.principal_inferior = familia_bm2(16, 0.20);
    a.armadura_zapatas.principal_inferior.phi2 = 12;
    a.armadura_zapatas.principal_inferior.s2 = 0.20;
    a.armadura_zapatas.principal_superior = familia_bm2(20, 0.20);
    a.armadura_zapatas.reparto_inferior = familia_bm2(16, 0.25);
    a.armadura_zapatas.reparto_superior = familia_bm2(16, 0.15);
    a.armadura_zapatas.perimetral = familia_bm2(12, 0.20, 0.0, 1);
    a.armadura_muro.v_cara_tierras = familia_bm2(20, 0.20);
    a.armadura_muro.refuerzo_cara_tierras = familia_bm2(25, 0.20, 2.0);
    a.armadura_muro.espera_v_cara_tierras = familia_bm2(16, 0.20);
    a.armadura_muro.espera_refuerzo_cara_tierras = familia_bm2(20, 0.10, 2.0);
    a.armadura_muro.vertical_cara_exterior = familia_bm2(12, 0.15);
    a.armadura_muro.h_cara_tierras = familia_bm2(16, 0.20);
    a.armadura_muro.h_cara_exterior = familia_bm2(12, 0.25);
    a.armadura_muro.piel_laterales = familia_bm2(10, 0.30);

    // Points 201..220 of an earlier piece, then this piece's twenty points.
    for (int k = 201; k <= 220; ++k) puntos.x[k] = puntos.z[k] = 99.0;
    coloca_seccion(false, 0.0);
    puntos.numero = contador;
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    PruebaDespiece::TearDown();
  }

  // The piece's points at 221..240, mirrored for the right wall, all levels moved by dz.
  void coloca_seccion(bool derecha, double dz) {
    const auto s = seccion_izq_bm2();
    for (int k = 1; k <= 20; ++k) {
      puntos.x[220 + k] = derecha ? 0.0 - s[k - 1].x : s[k - 1].x;  // no -0
      puntos.z[220 + k] = s[k - 1].z + dz;
    }
  }

  // Point k of the piece as written (3 decimals, right-aligned in 20, x then z).
  std::string P(int k) const { return pt_bm2(puntos.x[220 + k], puntos.z[220 + k]); }

  void ejecuta(bool derecha) {
    if (derecha)
      escribe_barras_muroest_tipo2_der(1, armadura, contador, primer_punto, L, puntos, tipo);
    else
      escribe_barras_muroest_tipo2_izq(1, armadura, contador, primer_punto, L, puntos, tipo);
  }

  std::vector<std::string> tmp1() const { return lineas_host(host("obraMed1.tMp1")); }
  std::vector<std::string> aux() const { return lineas_host(host("obra1Barra.Aux")); }

  // The lines of block #p (from "#p" to "." included), empty when missing.
  std::vector<std::string> bloque(int p) const {
    const auto l = tmp1();
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (l[i] == "#" + std::to_string(p)) {
        std::vector<std::string> b;
        for (std::size_t j = i; j < l.size(); ++j) {
          b.push_back(l[j]);
          if (l[j] == ".") break;
        }
        return b;
      }
    }
    return {};
  }

  bool memo_tiene(const std::string& texto) const {
    for (const auto& l : memo)
      if (l == texto) return true;
    return false;
  }

  MURO_armadura armadura;
  puntos_muro puntos;
  int contador = 240;
  int primer_punto = -7;
  double L = 12.5;
  int tipo = 3;
  std::vector<std::string> memo;
};

// The expected files begin with the two header lines.
EsperadoBarrasBe esperado_bm2() {
  EsperadoBarrasBe e("MURO_armadura.armadura[n_TIPO].");
  e.tmp1 = {"[nro_posi]", titulos_definicion_barras()};
  return e;
}

// Positions 9 to 15 of the piece with the anchorages of the side's position text; x3 is the
// abscissa of the heel end.
void horizontales_bm2(EsperadoBarrasBe& e, const std::string& cara,
                      const std::vector<std::string>& p, const std::vector<std::string>& a,
                      double x3) {
  const auto bloque = [&](int pos, const std::string& etiqueta, const ColumnasBe& c,
                          const std::vector<std::string>& puntos_linea, const std::string& an) {
    e.bloque(pos, etiqueta, linea_datos_be(c),
             {{g1_be(puntos_linea), anclada_be("12.500"), marca_be(),
               patillas_texto_be(an, "0.000", an, "0.000")}});
  };
  bloque(9, "armadura_muro.h_cara_tierras", columnas_bm2(16, 0.20, cara, '+', '+'),
         {p[1], p[2], p[11], p[12]}, a[0]);
  bloque(10, "armadura_muro.h_cara_EXTERIOR", columnas_bm2(12, 0.25, cara, '+', '+'),
         {p[10], p[9], p[20], p[19]}, a[1]);
  bloque(11, "armadura_zapatas.reparto_inferior", columnas_bm2(16, 0.25, cara, '+', '+'),
         {p[4], p[7], p[14], p[17]}, a[0]);
  bloque(12, "armadura_zapatas.reparto_SUPerior", columnas_bm2(16, 0.15, cara, '+', '+'),
         {p[8], p[9], p[18], p[19]}, a[0]);
  bloque(13, "armadura_zapatas.reparto_SUPerior", columnas_bm2(16, 0.15, cara, '+', '+'),
         {p[2], p[3], p[12], p[13]}, a[0]);
  bloque(14, "armadura_zapatas.perimetral", columnas_bm2(12, 0.20, cara, '+', '+', 0.0, 2),
         {pt_bm2(x3, 0.86), pt_bm2(x3, 0.10), pt_bm2(x3, 0.10), pt_bm2(x3, 0.86)}, a[1]);
  bloque(15, "armadura_muro.piel_laterales", columnas_bm2(10, 0.30, cara, '+', '+', 0.0, 2),
         {p[1], p[10], p[10], p[1]}, a[2]);
}

}  // namespace

// A tall left piece (H = 4.8 > hse = 1.54): starter forms of 3 and 7, positions 5 and 8, no 6.
TEST_F(PruebaBarrasMuroTipo2, MuroIzquierdoAltoByteAByte) {
  ejecuta(false);

  std::vector<std::string> p{""};  // p[k] = Pk
  for (int k = 1; k <= 20; ++k) p.push_back(P(k));
  EsperadoBarrasBe e = esperado_bm2();
  const auto vertical = [&](int pos, const std::string& etiqueta, const ColumnasBe& c,
                            const std::vector<std::string>& s1, const std::vector<std::string>& s2,
                            const std::vector<std::string>& h) {
    e.bloque(pos, etiqueta, linea_datos_be(c),
             {{kL3VerticalBm2, g1_be(s1), g1_be(s2), patillas_texto_be(h[0], h[1], h[2], h[3])}});
  };
  ColumnasBe c1 = columnas_bm2(16, 0.20, "SUP", '+', '-');
  c1.phi2 = 12;
  c1.s2 = 0.20;
  vertical(1, "armadura_zapatas.principal_inferior", c1, {p[8], p[7], p[4], p[3]},
           {p[18], p[17], p[14], p[13]}, {"0.670", "90.000", "0.670", "90.000"});
  vertical(2, "armadura_zapatas.principal_superior", columnas_bm2(20, 0.20, "INF", '+', '-'),
           {p[4], p[3], p[8], p[7]}, {p[14], p[13], p[18], p[17]},
           {"0.670", "270.000", "0.670", "270.000"});
  vertical(3, "armadura_muro.v_cara_tierras", columnas_bm2(20, 0.20, "SUP", '+', '-'),
           {pt_bm2(0.28, 2.40), pt_bm2(1.28, 2.40), p[1], p[10]},
           {pt_bm2(0.28, 1.90), pt_bm2(1.28, 1.90), p[11], p[20]},
           {"1.000", "286.260", "0.200", "180.000"});
  // dx = 1.68 * 2.0 / 5.76; the bars rise Lr = 2 from the footing bottom.
  vertical(4, "armadura_muro.refuerzo_cara_tierras", columnas_bm2(25, 0.20, "SUP", '+', '-', 2.0),
           {p[6], p[5], pt_bm2(1.397, 2.0), pt_bm2(0.397, 2.0)},
           {p[16], p[15], pt_bm2(1.397, 1.5), pt_bm2(0.397, 1.5)},
           {"0.420", "180.000", "0.000", "180.000"});
  vertical(5, "armadura_muro.espera_v_cara_tierras", columnas_bm2(16, 0.20, "SUP", '+', '-'),
           {p[6], p[5], pt_bm2(1.28, 2.40), pt_bm2(0.28, 2.40)},
           {p[16], p[15], pt_bm2(1.28, 1.90), pt_bm2(0.28, 1.90)},
           {"0.280", "180.000", "0.800", "106.260"});
  vertical(7, "armadura_muro.vertical_cara_exterior", columnas_bm2(12, 0.15, "SUP", '+', '-'),
           {p[1], p[10], pt_bm2(0, 2.5), pt_bm2(1, 2.5)},
           {p[11], p[20], pt_bm2(0, 2.0), pt_bm2(1, 2.0)}, {"0.200", "0.000", "0.600", "270.000"});
  vertical(8, "armadura_muro.vertical_cara_exterior", columnas_bm2(12, 0.15, "SUP", '+', '-'),
           {pt_bm2(1, 2.5), pt_bm2(0, 2.5), p[6], p[5]},
           {pt_bm2(1, 2.0), pt_bm2(0, 2.0), p[16], p[15]}, {"0.600", "90.000", "0.210", "0.000"});
  horizontales_bm2(e, "INF", p, {"0.800", "0.600", "0.400"}, 4.0);

  EXPECT_EQ(lee_bytes("obraMed1.tMp1"), une_crlf_be(e.tmp1));
  EXPECT_EQ(lee_bytes("obra1Barra.Aux"), une_crlf_be(e.aux));
  EXPECT_EQ(primer_punto, 220);
  EXPECT_TRUE(memo_tiene("**************************3"));
  EXPECT_EQ(armadura.armadura[3].armadura_zapatas.perimetral.veces, 2);
  EXPECT_EQ(armadura.armadura[3].armadura_muro.piel_laterales.veces, 2);
}

// The right mirror: its own signs, lines and hooks, "SUP" throughout, a(SUP) in 9 to 15, and the
// reinforcement bars rising d(7,8) + Lr with the slope of P1 P2.
TEST_F(PruebaBarrasMuroTipo2, MuroDerechoAltoByteAByte) {
  coloca_seccion(true, 0.0);
  ejecuta(true);

  std::vector<std::string> p{""};  // p[k] = Pk
  for (int k = 1; k <= 20; ++k) p.push_back(P(k));
  EsperadoBarrasBe e = esperado_bm2();
  const auto vertical = [&](int pos, const std::string& etiqueta, const ColumnasBe& c,
                            const std::vector<std::string>& s1, const std::vector<std::string>& s2,
                            const std::vector<std::string>& h) {
    e.bloque(pos, etiqueta, linea_datos_be(c),
             {{kL3VerticalBm2, g1_be(s1), g1_be(s2), patillas_texto_be(h[0], h[1], h[2], h[3])}});
  };
  ColumnasBe c1 = columnas_bm2(16, 0.20, "SUP", '+', '+');
  c1.phi2 = 12;
  c1.s2 = 0.20;
  vertical(1, "armadura_zapatas.principal_inferior", c1, {p[3], p[4], p[7], p[8]},
           {p[18], p[17], p[14], p[13]}, {"0.670", "90.000", "0.670", "90.000"});
  vertical(2, "armadura_zapatas.principal_superior", columnas_bm2(20, 0.20, "SUP", '+', '+'),
           {p[7], p[8], p[3], p[4]}, {p[14], p[13], p[18], p[17]},
           {"0.670", "270.000", "0.670", "270.000"});
  vertical(3, "armadura_muro.v_cara_tierras", columnas_bm2(20, 0.20, "SUP", '+', '-'),
           {p[10], p[1], pt_bm2(-1.28, 2.40), pt_bm2(-0.28, 2.40)},
           {p[20], p[11], pt_bm2(-1.28, 1.90), pt_bm2(-0.28, 1.90)},
           {"0.200", "0.000", "1.000", "253.740"});
  // dx = 1.4 * 2.0 / 4.8, t = 0.96 + 2.0.
  vertical(4, "armadura_muro.refuerzo_cara_tierras", columnas_bm2(25, 0.20, "SUP", '+', '-', 2.0),
           {pt_bm2(-0.397, 2.96), pt_bm2(-1.397, 2.96), p[5], p[6]},
           {pt_bm2(-0.397, 2.46), pt_bm2(-1.397, 2.46), p[15], p[16]},
           {"0.000", "0.000", "0.420", "0.000"});
  vertical(5, "armadura_muro.espera_v_cara_tierras", columnas_bm2(16, 0.20, "SUP", '+', '-'),
           {pt_bm2(-0.28, 2.40), pt_bm2(-1.28, 2.40), p[5], p[6]},
           {pt_bm2(-0.28, 1.90), pt_bm2(-1.28, 1.90), p[15], p[16]},
           {"0.800", "73.740", "0.280", "0.000"});
  vertical(7, "armadura_muro.vertical_cara_exterior", columnas_bm2(12, 0.15, "SUP", '-', '+'),
           {p[1], p[10], pt_bm2(0, 2.5), pt_bm2(1, 2.5)},
           {p[11], p[20], pt_bm2(0, 2.0), pt_bm2(1, 2.0)},
           {"0.200", "180.000", "0.600", "270.000"});
  vertical(8, "armadura_muro.vertical_cara_exterior", columnas_bm2(12, 0.15, "SUP", '+', '-'),
           {p[5], p[6], pt_bm2(0, 2.5), pt_bm2(-1, 2.5)},
           {p[15], p[16], pt_bm2(0, 2.0), pt_bm2(-1, 2.0)},
           {"0.210", "180.000", "0.600", "90.000"});
  horizontales_bm2(e, "SUP", p, {"1.000", "0.800", "0.600"}, -4.0);

  EXPECT_EQ(lee_bytes("obraMed1.tMp1"), une_crlf_be(e.tmp1));
  EXPECT_EQ(lee_bytes("obra1Barra.Aux"), une_crlf_be(e.aux));
}

// Which numbers are written, by hse, Lr and the levels; and the anchorage side position 4 takes
// from position 3 (0.35 × a: Ø25 INF 1.20 after the starter form, SUP 1.60 after the short one).
TEST_F(PruebaBarrasMuroTipo2, PosicionesSegunAlturaSinEspera) {
  struct Caso {
    const char* nombre;
    const char* hse;
    double Lr;
    double dz;  // all levels moved
    std::vector<int> numeros;
    const char* h1_pos4;
  };
  const std::vector<Caso> casos = {
      {"default text 0: every form with starters",
       "0",
       2.0,
       0.0,
       {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       "0.420"},
      {"wall exactly hse high: short forms, no 5 or 8",
       "4.8",
       2.0,
       0.0,
       {1, 2, 3, 4, 7, 9, 10, 11, 12, 13, 14, 15},
       "0.560"},
      {"no reinforcement height: no 4",
       "1.54",
       0.0,
       0.0,
       {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       nullptr},
      {"footing top below 0: 5 without 8",
       "4.0",
       2.0,
       -1.5,
       {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15},
       "0.560"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    AjustesDXF.FijaTexto("Edit494", c.hse);
    armadura.armadura[3].armadura_muro.refuerzo_cara_tierras.L = c.Lr;
    coloca_seccion(false, c.dz);
    ejecuta(false);
    std::vector<std::string> esperados;
    for (int k : c.numeros) esperados.push_back("#" + std::to_string(k));
    EXPECT_EQ(lineas_posicion_be(tmp1()), esperados);
    EXPECT_EQ(aux().size(), c.numeros.size());
    if (c.h1_pos4 != nullptr) {
      const auto b = bloque(4);
      ASSERT_EQ(b.size(), 7u);
      EXPECT_EQ(b[5].substr(0, 20), s20_be(c.h1_pos4));
    }
  }
}

// The short forms of positions 3 and 7 (H <= hse): down into the footing with a foot hook.
TEST_F(PruebaBarrasMuroTipo2, FormasCortasIzquierda) {
  AjustesDXF.FijaTexto("Edit494", "4.8");
  ejecuta(false);
  EXPECT_EQ(bloque(3),
            (std::vector<std::string>{
                "#3", linea_datos_be(columnas_bm2(20, 0.20, "SUP", '+', '-')), kL3VerticalBm2,
                g1_be({P(6), P(5), P(1), P(10)}), g1_be({P(16), P(15), P(11), P(20)}),
                patillas_texto_be("0.420", "180.000", "0.200", "180.000"), "."}));
  EXPECT_EQ(bloque(7),
            (std::vector<std::string>{"#7", linea_datos_be(columnas_bm2(12, 0.15, "SUP", '+', '-')),
                                      kL3VerticalBm2, g1_be({P(1), P(10), P(6), P(5)}),
                                      g1_be({P(11), P(20), P(16), P(15)}),
                                      patillas_texto_be("0.200", "0.000", "0.280", "0.000"), "."}));
}

// Input the piece cannot be written from: nothing is created or changed, and the memo says which
// wall and piece were skipped where the frame does not simply stop.
TEST_F(PruebaBarrasMuroTipo2, EntradasQueNoEscriben) {
  struct Caso {
    const char* nombre;
    const char* hse;
    double L;
    int tipo;
    std::vector<std::string> memo;
    int primer_punto;
  };
  const std::vector<Caso> casos = {
      {"hse not a number",
       "1,5 m",
       12.5,
       3,
       {"dato no numérico en ALTURA MAXIMA SIN ESPERA: 1,5 m",
        "Armadura no generada: muro 1 pieza tipo 3"},
       -7},
      {"L = 0", "1.54", 0.0, 3, {"**************************3"}, 220},
      {"type outside 1..50",
       "1.54",
       12.5,
       51,
       {"**************************51", "Armadura no generada: muro 1 pieza tipo 51"},
       220},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    escribe_bytes("obraMed1.tMp1", "anterior\r\n");
    escribe_bytes("obra1Barra.Aux", "anterior\r\n");
    memo.clear();
    primer_punto = -7;
    AjustesDXF.FijaTexto("Edit494", c.hse);
    L = c.L;
    tipo = c.tipo;
    ejecuta(false);
    EXPECT_EQ(memo, c.memo);
    EXPECT_EQ(primer_punto, c.primer_punto);
    EXPECT_EQ(lee_bytes("obraMed1.tMp1"), "anterior\r\n");
    EXPECT_EQ(lee_bytes("obra1Barra.Aux"), "anterior\r\n");
  }
}

// A footing on piles gets only the head lines and an empty label file; a label file that cannot
// be created gives the side's warning and no definition file.
TEST_F(PruebaBarrasMuroTipo2, PilotesYArchivoNoCreado) {
  armadura.armadura[3].cimentacion = "PIL";
  ejecuta(true);
  EXPECT_EQ(lee_bytes("obraMed1.tMp1"), une_crlf_be({"[nro_posi]", titulos_definicion_barras()}));
  EXPECT_EQ(lee_bytes("obra1Barra.Aux"), "");

  armadura.armadura[3].cimentacion = "DIR";
  for (const bool derecha : {false, true}) {
    BaseObra = sistema("falta\\obra");
    avisos_registrados().limpia();
    ejecuta(derecha);
    EXPECT_EQ(ultimo_aviso(), derecha ? "File access error; Asignando Archivo barra.aux"
                                      : "File access error; Asignando Archivo barar.aux");
    EXPECT_FALSE(std::filesystem::exists(host("falta")));
  }
}

// The definitions pass through the setting-out and the cutting schedule of the chain on both
// walls: every written position reaches the schedule (position 1 twice, for its second group of
// bars), and no position 6.
TEST_F(PruebaBarrasMuroTipo2, PasanPorElReplanteoYElDespiece) {
  for (const bool derecha : {false, true}) {
    SCOPED_TRACE(derecha ? "right" : "left");
    coloca_seccion(derecha, 0.0);
    ejecuta(derecha);
    int n = 1;
    genera_replanteo_barras_muroest(n, armadura);
    genera_despiece_des(1);
    std::vector<std::string> posiciones;
    for (const auto& l : lineas_despiece(1, ".des"))
      if (!l.empty() && l[0] == '#') posiciones.push_back(l);
    posiciones.erase(std::unique(posiciones.begin(), posiciones.end()), posiciones.end());
    EXPECT_EQ(posiciones, lineas_posicion_be(tmp1()));
    EXPECT_EQ(posiciones.size(), 14u);
  }
}
