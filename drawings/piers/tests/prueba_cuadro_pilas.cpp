// The pier setting-out table on the pier fixture: the column widths from the text height and
// factor, the fixed positions of the title, headings, first row and rules, the cells of a
// two-shaft and a one-shaft support (heights from the bearing levels, section extents), and the
// pile columns worked by hand from the footing size and the pile spacings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cuadro_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// One TEXT or LINE of the script: a text's insertion point, its text and colour; a line's ends.
struct EntidadCuadroPilas {
  bool texto = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string cadena;
  int color = 0;
};

std::vector<std::string> campos_cuadro_pilas(const std::string& s) {
  std::vector<std::string> c;
  std::stringstream ss(s);
  std::string x;
  while (std::getline(ss, x, ',')) c.push_back(x);
  return c;
}

// The TEXT and LINE lines of a script's bytes, in order.
std::vector<EntidadCuadroPilas> entidades_cuadro_pilas(const std::string& bytes) {
  std::vector<EntidadCuadroPilas> r;
  std::stringstream ss(cp1252_a_utf8(bytes));
  std::string l;
  while (std::getline(ss, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    EntidadCuadroPilas e;
    if (l.rfind("TEXT ", 0) == 0) {
      const auto c = campos_cuadro_pilas(l.substr(5));
      e.texto = true;
      e.x1 = std::stod(c[0]);
      e.y1 = std::stod(c[1]);
      const std::size_t a = l.find_first_of("\"`");
      const std::size_t b = l.find(l[a], a + 1);
      e.cadena = l.substr(a + 1, b - a - 1);
      const auto resto = campos_cuadro_pilas(l.substr(b + 2));
      e.color = std::stoi(resto[4]);
    } else if (l.rfind("LINE ", 0) == 0) {
      const auto c = campos_cuadro_pilas(l.substr(5));
      e.x1 = std::stod(c[0]);
      e.y1 = std::stod(c[1]);
      e.x2 = std::stod(c[3]);
      e.y2 = std::stod(c[4]);
    } else {
      continue;
    }
    r.push_back(e);
  }
  return r;
}

class CuadroPilas : public PruebaObraPilas {
 protected:
  // The table of drawing i, drawn with the run's default attributes into its own script.
  std::vector<EntidadCuadroPilas> cuadro(int i) {
    crea_intermedios_pilas(lee_numero_apoyos_pilas());
    Reg_AtribDXF atrib;
    inicializa_atributos_pilas(atrib);
    TArchivoTexto f;
    abre_archivo_cdl_pilas(BaseObra + "T", f);
    dibuja_cuadro_replanteo_pilas(i, atrib, f);
    cierra_archivo_cdl_pilas(f);
    return entidades_cuadro_pilas(lee_bytes("obraT.cdl"));
  }
  // The texts standing at height y, in their order.
  static std::vector<std::string> fila(const std::vector<EntidadCuadroPilas>& e, double y) {
    std::vector<std::string> r;
    for (const auto& x : e)
      if (x.texto && std::abs(x.y1 - y) < 1e-9) r.push_back(x.cadena);
    return r;
  }
  static const EntidadCuadroPilas* busca_texto(const std::vector<EntidadCuadroPilas>& e,
                                               const std::string& t) {
    for (const auto& x : e)
      if (x.texto && x.cadena == t) return &x;
    return nullptr;
  }
  static int lineas(const std::vector<EntidadCuadroPilas>& e, bool verticales) {
    int n = 0;
    for (const auto& x : e)
      if (!x.texto && (x.x1 == x.x2) == verticales) ++n;
    return n;
  }
};

TEST(CuadroPilasAnchos, CadaColumnaMideSusCaracteresPorAlturaYFactor) {
  struct Caso {
    double altura, factor;
    double pila, x, az, fuste, otra;
  };
  const std::vector<Caso> casos = {{0.18, 1.0, 0.9, 2.16, 1.62, 1.08, 1.62},
                                   {0.25, 0.8, 1.0, 2.4, 1.8, 1.2, 1.8}};
  for (const auto& c : casos) {
    Reg_AtribDXF a;
    inicializa_atributos_pilas(a);
    a.AlturaTexto = c.altura;
    a.FactorAncho = c.factor;
    Reg_AnchosCuadro w;
    anchos_cuadro_replanteo_pilas(a, w);
    EXPECT_NEAR(w.pila, c.pila, 1e-12) << c.altura;
    EXPECT_NEAR(w.x, c.x, 1e-12) << c.altura;
    EXPECT_NEAR(w.y, c.x, 1e-12) << c.altura;
    EXPECT_NEAR(w.az, c.az, 1e-12) << c.altura;
    EXPECT_NEAR(w.fuste, c.fuste, 1e-12) << c.altura;
    EXPECT_NEAR(w.otra, c.otra, 1e-12) << c.altura;
  }
}

// Support 1 of the fixture: two rectangular shafts 2.00 x 1.20 over a circular section of
// diameter 1.20, two bearings, a footing 6.00 x 4.00 of steps 1.50 + 1.00, no piles.
TEST_F(CuadroPilas, DosFustesConDosApoyosDanDosFilasConSuAlturaCadaUno) {
  const auto e = cuadro(1);
  // Title, heading band and first row where the default height 0.18 puts them.
  const auto* titulo = busca_texto(e, "CUADRO REPLANTEO PILAS");
  ASSERT_NE(titulo, nullptr);
  EXPECT_NEAR(titulo->x1, 0.09, 1e-9);
  EXPECT_NEAR(titulo->y1, 0.54, 1e-9);
  EXPECT_EQ(titulo->color, 5);
  const auto* pila = busca_texto(e, "PILA");
  ASSERT_NE(pila, nullptr);
  EXPECT_NEAR(pila->x1, 0.09, 1e-9);
  EXPECT_NEAR(pila->y1, 0.18, 1e-9);
  EXPECT_EQ(pila->color, 1);
  // Headings without pile columns: D1 follows C.
  EXPECT_EQ(fila(e, 0.18),
            (std::vector<std::string>{"PILA", "X", "Y", "Az", "FUSTE", "Z1", "Z2", "Z3", "H", "A",
                                      "B", "C", "D1", "D2", "D3", "D4"}));
  // Bearing levels 102.350 / 102.400 (the z of obra.RE3) over the foundation level -2.00: each
  // shaft under its own bearing.
  EXPECT_EQ(fila(e, -0.18),
            (std::vector<std::string>{"0", "1000.000", "2000.000", "140.000", "1", "-2.000",
                                      "102.350", "102.400", "104.350", "6.000", "4.000", "2.500",
                                      "1.200", "1.199", "2.000", "1.198"}));
  EXPECT_EQ(fila(e, -0.54),
            (std::vector<std::string>{"2", "104.400", "1.200", "1.199", "2.000", "1.198"}));
  // A cell centred in its column: "1000.000" (1.44 long) in X (0.9 to 3.06).
  EXPECT_NEAR(busca_texto(e, "1000.000")->x1, 1.26, 1e-9);
  // The shaft number of row 2 sits in the FUSTE column (from 6.84, 1.08 wide) under row 1's.
  EXPECT_NEAR(busca_texto(e, "2")->x1, 6.84 + (1.08 - 0.18) / 2, 1e-9);
  // Rules: the heading band at 0.09 and 0.45, then one under each row; the verticals at 0 and
  // after each of the 16 columns, from the last row's rule up to 0.45; W = 16 columns' ends.
  std::vector<double> horizontales;
  for (const auto& x : e)
    if (!x.texto && x.y1 == x.y2) {
      horizontales.push_back(x.y1);
      EXPECT_NEAR(x.x1, 0.0, 1e-9);
      EXPECT_NEAR(x.x2, 0.9 + 2 * 2.16 + 1.62 + 1.08 + 11 * 1.62, 1e-9);
    }
  ASSERT_EQ(horizontales.size(), 4u);
  EXPECT_NEAR(horizontales[0], 0.09, 1e-9);
  EXPECT_NEAR(horizontales[1], 0.45, 1e-9);
  EXPECT_NEAR(horizontales[2], -0.27, 1e-9);
  EXPECT_NEAR(horizontales[3], -0.63, 1e-9);
  EXPECT_EQ(lineas(e, true), 17);
  for (const auto& x : e)
    if (!x.texto && x.x1 == x.x2) {
      EXPECT_NEAR(std::min(x.y1, x.y2), -0.63, 1e-9);
      EXPECT_NEAR(std::max(x.y1, x.y2), 0.45, 1e-9);
    }
}

// Support 1 with a single-shaft upper section (PILA_A, 2.00 x 1.00): one row, its height from the
// mean of the two bearing levels.
TEST_F(CuadroPilas, UnFusteConDosApoyosTomaLaMediaDeSusCotas) {
  cambia_datos_pilas("8.00 2", "8.00 3");
  const auto e = cuadro(1);
  EXPECT_EQ(fila(e, -0.18),
            (std::vector<std::string>{"0", "1000.000", "2000.000", "140.000", "1", "-2.000",
                                      "102.350", "102.400", "104.375", "6.000", "4.000", "2.500",
                                      "1.000", "1.199", "2.000", "1.198"}));
  EXPECT_TRUE(fila(e, -0.54).empty());
  EXPECT_EQ(lineas(e, false), 3);
}

// Support 2 on piles, its footing made 6.00 x 6.00 under 2 x 2 piles 3.60 and 3.00 apart:
// D = (6 - 3.6) / 2, G = (6 - 3.0) / 2; pile length 2.00 + 3.50 + 4.00 x diameter 1.00. Its two
// shafts (PILA_B over PILA_A) with a single bearing match neither height rule: H stays empty.
TEST_F(CuadroPilas, LasColumnasDePilotesSalenDeLaZapataYLasSeparaciones) {
  cambia_datos_pilas({{"2 3                      NPY NPZ", "2 2"},
                      {"3.00 2.50                DPY DPZ", "3.60 3.00"},
                      {"8.00 5.50", "6.00 6.00"}});
  const auto e = cuadro(2);
  EXPECT_EQ(fila(e, 0.18),
            (std::vector<std::string>{"PILA", "X", "Y", "Az", "FUSTE", "Z1", "Z2", "H", "A", "B",
                                      "C", "D", "E", "F", "G", "L.Pilote", "Ø.Pilote", "D1",
                                      "D2", "D3", "D4"}));
  EXPECT_EQ(fila(e, -0.18),
            (std::vector<std::string>{"1", "1020.000", "2000.000", "160.000", "1", "-3.500",
                                      "101.900", "6.000", "6.000", "1.800", "1.200", "3.600",
                                      "3.000", "1.500", "9.500", "1.000", "1.200", "1.000",
                                      "3.600", "2.000"}));
  EXPECT_EQ(fila(e, -0.54),
            (std::vector<std::string>{"2", "1.200", "1.000", "3.600", "2.000"}));
  // The pile cells stand in their columns: D right after C (5 + 12 + 12 + 9 + 6 + 6 x 9 chars).
  const auto* d = busca_texto(e, "1.200");
  ASSERT_NE(d, nullptr);
  EXPECT_NEAR(d->x1, 0.18 * (44 + 54) + (1.62 - 5 * 0.18) / 2, 1e-9);
  EXPECT_EQ(lineas(e, true), 1 + 5 + 1 + 1 + 4 + 6 + 4);
}

// More shafts than the table holds end the run with the range error, named on the memo.
TEST_F(CuadroPilas, MasFustesQueLaTablaTerminanConElErrorDeRango) {
  cambia_datos_pilas({{"8.00 2", "8.00 1"}, {"3", "6"}});
  EXPECT_THROW(cuadro(1), ErrorRango);
  EXPECT_TRUE(memo_tiene_pilas("Pila 0: fustes (6) supera el máximo de 5"));
}

// A support whose footing has no steps has no footing type to read: its A, B and C cells show 0
// and the table is still written.
TEST_F(CuadroPilas, UnaZapataSinEscalonesNoLeeNingunTipo) {
  auto l = lineas_datos_pilas();
  auto z = std::find(l.begin(), l.end(), "**DEFINICION_ZAPATAS");
  ASSERT_NE(z, l.end());
  *(z + 1) = "0";
  l.erase(z + 2, z + 4);
  escribe_lineas_pilas("obra", l);
  const auto e = cuadro(1);
  const auto r = fila(e, -0.18);
  ASSERT_EQ(r.size(), 16u);
  EXPECT_EQ((std::vector<std::string>(r.begin() + 9, r.begin() + 12)),
            (std::vector<std::string>{"0.000", "0.000", "0.000"}));
  EXPECT_NE(busca_texto(e, "CUADRO REPLANTEO PILAS"), nullptr);
}

}  // namespace
