// The footing bar definitions of a type-wall span: the two files byte for byte against blocks
// typed by hand from the outline below and the anchorage table of the walls fixture (concrete 300,
// upper position: Ø10 0.52, Ø12 0.63, Ø16 0.83), then which blocks the footing's shape removes,
// the perimeter inset without a spacing and the extents when the lower spacing is not given.
//
// Outline (m). Plan (contorno_vista_6): upper edge 1 (0, 3) to 6 (10, 3.25), wall face 2 (0, 2)
// to 5 (10, 2), 7 (0, 1) to 8 (10, 1), lower edge 3 (0, 0) to 4 (10, -0.5): dy_superior 0.25,
// ancho_comun min(3, 3.75) = 3, dy_inferior 0.5. Footing section: 36 (20, 5.5) over 37 (20, 5),
// so the distribution hooks are 0.75 x 0.5 = 0.375; key sides 39 (21, 5)-33 (21, 4.75) and
// 34 (21.5, 4.625)-35 (21.5, 5). Elevation: 100 (0, 20), 101 (0, 20.5), 102 (10, 20.5),
// 103 (10, 20), key bottom 104 (0, 19.75). Key in contorno_vista_3: top 39 (5, 0)-35 (5.75, 0),
// ancho_diente 0.75; bottom 33 (5.25, -0.5)-34 (5.5, -0.5), 0.25 wide.
// Groups: reparto_superior Ø10 a 0.25, reparto_inferior Ø12 a 0.20, perimetral Ø16 a 0.30
// (inset 0.15 + recubrimiento_1 0.05 = 0.2).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/culverts/barras_zapata_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"

namespace {

// Right-aligned in 20.
std::string c20_bzm(const std::string& t) { return std::string(20 - t.size(), ' ') + t; }
// A point item from the two coordinates' texts.
std::string pt_bzm(const std::string& x, const std::string& y) { return c20_bzm(x) + c20_bzm(y); }
std::string items_bzm(const std::vector<std::string>& items) {
  std::string s = "    1";
  for (const auto& i : items) s += "," + i;
  return s;
}
const std::string kK_bzm = items_bzm({c20_bzm("0.00 0.00"), c20_bzm("0.00 0.00"),
                                      c20_bzm("1000.00>0.00"), c20_bzm("1000.00 0.00"),
                                      c20_bzm("0.00 0.00")});
std::string anclaje_bzm(const std::string& a) {
  return items_bzm({c20_bzm("0.00 0.00"), c20_bzm("0.00 0.00"), c20_bzm(a + ">0.00"),
                    c20_bzm(a + " 0.00"), c20_bzm("0.00 0.00")});
}
std::string extension_bzm(const std::string& w) {
  return items_bzm({c20_bzm(w + ">0.00"), c20_bzm(w + ">0.00")});
}
std::string patillas_bzm(const std::string& l1, const std::string& a1, const std::string& l2,
                         const std::string& a2) {
  return c20_bzm(l1) + " " + c20_bzm(a1) + " " + c20_bzm(l2) + " " + c20_bzm(a2);
}
// Data line of a group with only PHI1 and S1 given, signs "+" "+".
std::string datos_bzm(const std::string& phi, const std::string& s1) {
  const std::string ni = " " + c20_bzm("-1000"), nr = " " + c20_bzm("-1000.000");
  return std::string(5 - phi.size(), ' ') + phi + " " + c20_bzm(s1) + ni + nr + ni + nr + " " +
         c20_bzm("SUP") + ni + nr + ni + ni + " " + c20_bzm("CIM") + " " + c20_bzm("100") + " " +
         c20_bzm("+") + " " + c20_bzm("+");
}

grupo_barras_prefabricado grupo_bzm(int phi, double s1) {
  grupo_barras_prefabricado g;
  g.PHI1 = phi;
  g.S1 = s1;
  return g;
}

class BarrasZapataMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    pon_datos();
  }

  // The outline and the groups of the file's opening comment.
  void pon_datos() {
    const auto punto = [](ContornoVistaMurotipo& v, int i, double x, double y) {
      v.x[i] = x;
      v.y[i] = y;
    };
    punto(v6, 1, 0, 3);
    punto(v6, 2, 0, 2);
    punto(v6, 3, 0, 0);
    punto(v6, 4, 10, -0.5);
    punto(v6, 5, 10, 2);
    punto(v6, 6, 10, 3.25);
    punto(v6, 7, 0, 1);
    punto(v6, 8, 10, 1);
    punto(v6, 36, 20, 5.5);
    punto(v6, 37, 20, 5);
    punto(v6, 39, 21, 5);
    punto(v6, 33, 21, 4.75);
    punto(v6, 34, 21.5, 4.625);
    punto(v6, 35, 21.5, 5);
    punto(v6, 100, 0, 20);
    punto(v6, 101, 0, 20.5);
    punto(v6, 102, 10, 20.5);
    punto(v6, 103, 10, 20);
    punto(v6, 104, 0, 19.75);
    punto(v3, 39, 5, 0);
    punto(v3, 35, 5.75, 0);
    punto(v3, 33, 5.25, -0.5);
    punto(v3, 34, 5.5, -0.5);
    armadura.recubrimiento_1 = 0.05;
    armadura.armadura_zapatas_PREFABRICADO.reparto_superior = grupo_bzm(10, 0.25);
    armadura.armadura_zapatas_PREFABRICADO.reparto_inferior = grupo_bzm(12, 0.20);
    armadura.armadura_zapatas_PREFABRICADO.perimetral = grupo_bzm(16, 0.30);
  }

  void escribe() {
    escribe_barras_zapata_murotipo(v1, v2, v3, v4, v5, v6, "ZAPATA", armadura, 2);
  }
  std::vector<std::string> etiquetas() const { return lineas_host(host("obra2Barra.Aux")); }
  std::vector<std::string> definiciones() const { return lineas_host(host("obraMed2.tMp1")); }
  // The position numbers of the label file.
  std::vector<int> posiciones() const {
    std::vector<int> p;
    for (const auto& l : etiquetas()) p.push_back(std::stoi(l));
    return p;
  }
  // The lines of block p of the definition file, from "#p" to its end line.
  std::vector<std::string> bloque(int p) const {
    const auto d = definiciones();
    std::vector<std::string> b;
    bool dentro = false;
    for (const auto& l : d) {
      if (l == "#" + std::to_string(p)) dentro = true;
      if (dentro) b.push_back(l);
      if (dentro && l == ".") break;
    }
    return b;
  }

  ContornoVistaMurotipo v1, v2, v3, v4, v5, v6;
  datos_muros_ARMADURA_prefabricado armadura;
};

const std::string kEtiquetaZapata_bzm = "MURO_armadura_prefabricado.armadura_zapatas_PREFABRICADO.";

TEST_F(BarrasZapataMurotipo, ConTodasLasCondicionesEscribeNueveBloquesYTreceTramos) {
  escribe();
  EXPECT_EQ(memo_murotipo.front(), "**************************");

  std::vector<std::string> aux;
  for (const char* l : {"7          reparto_superior", "10          reparto_inferior",
                        "11          reparto_inferior", "12          reparto_inferior",
                        "13          reparto_inferior", "16          perimetral",
                        "17          perimetral", "18          perimetral", "19          perimetral"}) {
    const std::string s = l;
    const auto corte = s.find_last_of(' ') + 1;
    aux.push_back(s.substr(0, corte) + kEtiquetaZapata_bzm + s.substr(corte));
  }
  EXPECT_EQ(etiquetas(), aux);

  const std::string e100 = pt_bzm("0.000", "20.000"), e101 = pt_bzm("0.000", "20.500"),
                    e102 = pt_bzm("10.000", "20.500"), e103 = pt_bzm("10.000", "20.000");
  const std::string sup = items_bzm({e103, e102, e101, e100});
  const std::string inf = items_bzm({e101, e100, e103, e102});
  const std::string diente =
      items_bzm({e100, pt_bzm("0.000", "19.750"), pt_bzm("10.000", "19.750"), e103});
  const std::string abajo = patillas_bzm("0.375", "270.000", "0.375", "270.000");
  const std::string arriba = patillas_bzm("0.375", "90.000", "0.375", "90.000");
  const std::string perimetro = items_bzm({pt_bzm("0.000", "20.200"), pt_bzm("0.000", "20.300"),
                                           pt_bzm("10.000", "20.300"),
                                           pt_bzm("10.000", "20.200")});
  const std::string p1 = pt_bzm("0.000", "3.000"), p2 = pt_bzm("0.000", "2.000"),
                    p3 = pt_bzm("0.000", "0.000"), p4 = pt_bzm("10.000", "-0.500"),
                    p5 = pt_bzm("10.000", "2.000"), p6 = pt_bzm("10.000", "3.250"),
                    p7 = pt_bzm("0.000", "1.000"), p8 = pt_bzm("10.000", "1.000");
  const std::string r10 = datos_bzm("10", "0.250"), r12 = datos_bzm("12", "0.200"),
                    r16 = datos_bzm("16", "0.300");

  const std::vector<std::string> esperadas = {
      "[nro_posi]",
      definiciones().at(1),  // the column titles: the wall writer's layout, checked there
      "#7", r10,
      extension_bzm("0.25"), sup, anclaje_bzm("0.52"), abajo,
      extension_bzm("3"), sup, kK_bzm, abajo,
      extension_bzm("0.5"), sup, anclaje_bzm("0.52"), abajo, ".",
      "#10", datos_bzm("12", "0.200"),
      extension_bzm("0.25"), inf, anclaje_bzm("0.63"), arriba, ".",
      // 3 - 0.75 + 0.20
      "#11", r12, extension_bzm("2.45"), inf, kK_bzm, arriba, ".",
      "#12", r12, extension_bzm("0.5"), inf, anclaje_bzm("0.63"), arriba, ".",
      // key bottom 0.25 (contorno_vista_3), sides 0.375 - 0.20 and 0.25 - 0.20
      "#13", r12,
      extension_bzm("0.25"), diente, kK_bzm, arriba,
      extension_bzm("0.175"), diente, kK_bzm, arriba,
      extension_bzm("0.05"), diente, kK_bzm, arriba, ".",
      "#16", r16, perimetro, items_bzm({p2, p5, p6, p1, p2, p5}), kK_bzm,
      patillas_bzm("0.830", "180.000", "0.830", "0.000"), ".",
      "#17", r16, perimetro, items_bzm({p8, p7, p3, p4, p8, p7}), kK_bzm,
      patillas_bzm("0.830", "0.000", "0.830", "180.000"), ".",
      "#18", r16, perimetro,
      items_bzm({p5, pt_bzm("0.200", "2.000"), pt_bzm("0.200", "1.000"), p8}), kK_bzm,
      patillas_bzm("0.830", "90.000", "0.830", "270.000"), ".",
      "#19", r16, perimetro,
      items_bzm({p7, pt_bzm("9.800", "1.000"), pt_bzm("9.800", "2.000"), p2}), kK_bzm,
      patillas_bzm("0.830", "270.000", "0.830", "90.000"), ".",
  };
  const auto d = definiciones();
  ASSERT_EQ(d.size(), esperadas.size());
  for (std::size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i], esperadas[i]) << "line " << i + 1;
  EXPECT_EQ(d.at(1).substr(0, 5), " PHI1");
  // Nothing was mended: every spacing is given.
  for (const auto& l : memo_murotipo) EXPECT_EQ(l.find("Posición"), std::string::npos) << l;
}

// The shape of the footing removes blocks; the others keep their numbers.
TEST_F(BarrasZapataMurotipo, LaFormaDeLaZapataQuitaBloques) {
  struct Caso {
    const char* nombre;
    void (*cambia)(ContornoVistaMurotipo& v3, ContornoVistaMurotipo& v6);
    std::vector<int> posiciones;
    const char* tramo1_bloque7;  // extent of block 7's first tramo
    const char* tramo3_bloque7;
  };
  const Caso casos[] = {
      {"upper edge level", [](auto&, auto& a6) { a6.y[6] = a6.y[1]; },
       {7, 11, 12, 13, 16, 17, 18, 19}, "0", "0.5"},
      {"lower edge level", [](auto&, auto& a6) { a6.y[4] = a6.y[3]; },
       {7, 10, 11, 13, 16, 17, 18, 19}, "0.25", "0"},
      // ancho_comun 3: a key exactly as wide drops block 11, the spacing added after the test
      {"key as wide as the common width", [](auto& a3, auto&) { a3.x[35] = a3.x[39] + 3; },
       {7, 10, 12, 13, 16, 17, 18, 19}, "0.25", "0.5"},
      {"key wider", [](auto& a3, auto&) { a3.x[39] = a3.x[35] + 3.5; },
       {7, 10, 12, 13, 16, 17, 18, 19}, "0.25", "0.5"},
      {"no key", [](auto&, auto& a6) { a6.y[104] = a6.y[100]; },
       {7, 10, 11, 12, 16, 17, 18, 19}, "0.25", "0.5"},
      {"all level, no key", [](auto&, auto& a6) {
         a6.y[6] = a6.y[1];
         a6.y[4] = a6.y[3];
         a6.y[104] = a6.y[100];
       },
       {7, 11, 16, 17, 18, 19}, "0", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pon_datos();
    c.cambia(v3, v6);
    escribe();
    EXPECT_EQ(posiciones(), c.posiciones);
    // The definition file has the same blocks in the same order.
    std::vector<int> bloques;
    for (const auto& l : definiciones())
      if (!l.empty() && l[0] == '#') bloques.push_back(std::stoi(l.substr(1)));
    EXPECT_EQ(bloques, c.posiciones);
    // Block 7 keeps its three tramos, a level edge giving an extent of 0.
    const auto b7 = bloque(7);
    ASSERT_EQ(b7.size(), 15u);
    EXPECT_EQ(b7[2], extension_bzm(c.tramo1_bloque7));
    EXPECT_EQ(b7[6], extension_bzm("3"));
    EXPECT_EQ(b7[10], extension_bzm(c.tramo3_bloque7));
  }
}

// Without a spacing of its own the perimeter levels sit 0.1 + recubrimiento_1 inside the footing.
TEST_F(BarrasZapataMurotipo, PerimetralSinSeparacionSeMeteCeroUnoMasRecubrimiento) {
  for (double s1 : {-1000.0, 0.0}) {
    SCOPED_TRACE(s1);
    armadura.armadura_zapatas_PREFABRICADO.perimetral.S1 = s1;
    escribe();
    for (int p : {16, 17, 18, 19})
      EXPECT_EQ(bloque(p).at(2),
                items_bzm({pt_bzm("0.000", "20.150"), pt_bzm("0.000", "20.350"),
                           pt_bzm("10.000", "20.350"), pt_bzm("10.000", "20.150")}));
  }
}

// A lower spacing that is not given counts as 0 in the extents of blocks 11 and 13 (not 1000 m
// off), each block naming itself on the memo; the group is still written as it is.
TEST_F(BarrasZapataMurotipo, RepartoInferiorSinSeparacionCuentaCeroEnLasExtensiones) {
  armadura.armadura_zapatas_PREFABRICADO.reparto_inferior.S1 = -1000.0;
  escribe();
  const auto b11 = bloque(11);
  ASSERT_EQ(b11.size(), 7u);
  EXPECT_EQ(b11[1], datos_bzm("12", "-1000.000"));
  EXPECT_EQ(b11[2], extension_bzm("2.25"));
  const auto b13 = bloque(13);
  ASSERT_EQ(b13.size(), 15u);
  EXPECT_EQ(b13[2], extension_bzm("0.25"));
  EXPECT_EQ(b13[6], extension_bzm("0.375"));
  EXPECT_EQ(b13[10], extension_bzm("0.25"));
  EXPECT_TRUE(memo_tiene_murotipo("Posición 11: reparto_inferior sin separación, se toma 0"));
  EXPECT_TRUE(memo_tiene_murotipo("Posición 13: reparto_inferior sin separación, se toma 0"));

  // Block 11 is still decided before the spacing: a key as wide as the common width drops it.
  memo_murotipo.clear();
  v3.x[35] = v3.x[39] + 3;
  escribe();
  EXPECT_TRUE(bloque(11).empty());
  EXPECT_FALSE(memo_tiene_murotipo("Posición 11: reparto_inferior sin separación, se toma 0"));
}

}  // namespace
