// The transverse zone bars of a deck cross-section, checked against hand-worked coordinates of the
// joined project's section (top width 12.00, cantilevers 2.00 from 0.25 to 0.45 deep, haunch to
// 2.10 at 0.55, inclined webs to the bottom at 1.20; shape class 5) drawn with its left top corner
// at the origin: outline P1 (0, 0), P2 (12, 0), P3 (12, -0.25), P4 (10, -0.45), P5 (9.9, -0.55),
// P6 (9.575, -1.2), P7 (2.425, -1.2), P8 (2.1, -0.55), P9 (2, -0.45), P10 (0, -0.25). Top face
// level (K = 0), so the cover offsets are plain (±0.03 or ±0.06 in x and y).
// Anchorages from an anchorage table of concretes 200 and 300 (m):
//   300: Ø12 top 0.55 bottom 0.40, Ø16 top 0.83 bottom 0.58;  200: Ø12 0.70 0.50, Ø16 0.90 0.60.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/numeros.hpp"
#include "drawings/decks/armadura_zonas_seccion_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/shell/anclajes_planos.hpp"

namespace {

// Record order of the outline: 1 left top corner, then down the left side and up the right side.
struct AzsPunto {
  double x, y;
};
const std::vector<AzsPunto> kSeccionObraAzs = {{0, 0},      {0, -0.25},   {2, -0.45},
                                                {2.1, -0.55}, {2.425, -1.2}, {9.575, -1.2},
                                                {9.9, -0.55}, {10, -0.45},   {12, -0.25},
                                                {12, 0}};

// The same section with its central part widened by `ancho` (the right half moved right).
Reg_Simbolos puntos_seccion_azs(double ancho = 0.0) {
  Reg_Simbolos p;
  int k = 0;
  for (const auto& q : kSeccionObraAzs) {
    ++k;
    p.x[k] = q.x + (k >= 6 ? ancho : 0.0);
    p.y[k] = q.y;
  }
  p.numero_puntos = 24;
  return p;
}

class ArmaduraZonasSeccion : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    ArchivoCpa = sistema("obra.cpa");
    escribe_lineas_tablero("obra.cpa", {"**ANCLAJES_TOLVEX", "200", "12 0.50 0.70", "16 0.60 0.90",
                                        "300", "12 0.40 0.55", "16 0.58 0.83"});
    hormigon(300);
    armadura.secciones_intermedias[1] = {"A", 0.0, 60.0};
    armadura.numero_tipologias = 1;
    armadura.tipologias[1].codigo = "A";
    for (int g = 1; g <= 8; ++g) armadura.tipologias[1].barras[g] = " í0";
  }
  void hormigon(int fc) {
    escribe_lineas_tablero("obra.dat", {"**CARACTERISTICAS_MATERIALES", "1.0 HP-40",
                                        "150 " + std::to_string(fc) + " 250 250 1.5",
                                        "5100 1.15"});
  }
  // Group g of the typology gets mark m and the description d (e.g. " 5í16").
  void grupo(int g, int m, const std::string& d) {
    armadura.tipologias[1].enteros[g] = m;
    armadura.tipologias[1].barras[g] = d;
  }
  // Draws the zones of the section into "zonas.cdl" and returns its lines (UTF-8).
  std::vector<std::string> dibuja(const Reg_Simbolos& puntos, const std::string& codigo = "A",
                                  int indicador = 0) {
    TArchivoTexto f;
    f.asigna(sistema("zonas.cdl"));
    EXPECT_TRUE(f.crea());
    dibuja_armadura_zonas_seccion(f, atrib, x, y, puntos, 0.0, 0.0, 15.0, codigo, armadura, 1, 0,
                                  8, indicador, lista);
    f.cierra();
    std::vector<std::string> lineas;
    std::istringstream s(cp1252_a_utf8(lee_bytes("zonas.cdl")));
    for (std::string l; std::getline(s, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lineas.push_back(l);
    }
    return lineas;
  }
  static int cuenta_azs(const std::vector<std::string>& lineas, const std::string& trozo) {
    int n = 0;
    for (const auto& l : lineas) n += l.find(trozo) != std::string::npos;
    return n;
  }
  // The LINE from (x1, y1) to (x2, y2), as the script writes it.
  static std::string linea_azs(const std::string& x1, const std::string& y1, const std::string& x2,
                               const std::string& y2) {
    return "LINE " + x1 + "," + y1 + ",0.0000," + x2 + "," + y2 + ",0.0000,";
  }

  Reg_AtribDXF atrib;
  TContornoSeccion x, y;
  Reg_ArmaduraPasivaTransversal armadura;
  Reg_ListaBarras lista;
};

TEST_F(ArmaduraZonasSeccion, AnclajeDeLosVoladizosSegunHormigonDiametroYCara) {
  // The stroke at the end of each cantilever bar, as long as the table's anchorage: the top bar
  // ends at (0.03 + x7, -0.03) = (2.455, -0.03) and its stroke runs on along the top face; the
  // bottom bar ends at the root, A(P9; -0.03, 0.03) = (2, -0.42), and its stroke carries on with
  // the underside's slope (1 in 10) into the deck, past the root.
  const struct {
    int fc, d;
    double a_sup, a_inf;
  } casos[] = {{300, 12, 0.55, 0.40}, {300, 16, 0.83, 0.58}, {200, 16, 0.90, 0.60}};
  for (const auto& c : casos) {
    hormigon(c.fc);
    grupo(1, 5, " 5í" + std::to_string(c.d));
    grupo(3, 7, " 7í" + std::to_string(c.d));
    const auto l = dibuja(puntos_seccion_azs());
    const std::string fin = formatea_fijo(2.455 + c.a_sup, 4);
    EXPECT_EQ(cuenta_azs(l, linea_azs("2.4550", "-0.0300", fin, "-0.0300")), 1)
        << c.fc << " Ø" << c.d;
    const double k = std::atan(0.1);
    const std::string xi = formatea_fijo(2.0 + c.a_inf * std::cos(k), 4);
    const std::string yi = formatea_fijo(-0.42 - c.a_inf * std::sin(k), 4);
    EXPECT_EQ(cuenta_azs(l, linea_azs("2.0000", "-0.4200", xi, yi)), 1) << c.fc << " Ø" << c.d;
  }
}

TEST_F(ArmaduraZonasSeccion, BarraCentralSuperiorUnaBarraHastaDoceMetrosYDosPasados) {
  // With the cantilever top bars present, the central top bar runs from x9 to x4 at -0.03 and
  // counts two top anchorages (Ø12: 0.55). The length is rounded up to the hundredth before the
  // 12 m test: 10.90 + 1.10 = 12.00 is one bar; 10.894 gives 11.994, written 12.00, one bar;
  // 10.904 gives 12.004, rounded to 12.01: two bars meeting at (x1 + x2) / 2.
  grupo(1, 5, " 5í16");
  grupo(2, 9, " 9í12");
  const struct {
    double barra;
    int barras;
    std::string total;
  } casos[] = {{10.90, 1, " - 12.00"}, {10.894, 1, " - 12.00"}, {10.904, 2, ""}};
  for (const auto& c : casos) {
    const double ancho = c.barra - 8.0;
    const auto l = dibuja(puntos_seccion_azs(ancho));
    const std::string fin = formatea_fijo(10.0 + ancho, 4);
    EXPECT_EQ(cuenta_azs(l, linea_azs("2.0000", "-0.0300", fin, "-0.0300")), 1) << c.barra;
    // Each bar of the detail carries the description once.
    EXPECT_EQ(cuenta_azs(l, "9Ø12"), c.barras) << c.barra;
    if (!c.total.empty()) {
      EXPECT_EQ(cuenta_azs(l, c.total), 1) << c.barra;
    }
  }
}

TEST_F(ArmaduraZonasSeccion, SinBarrasDeVoladizoLaCentralSuperiorLlevaPatillasYNoAnclaje) {
  grupo(2, 9, " 9í12");
  const auto l = dibuja(puntos_seccion_azs());
  // From x1 + 0.05 to x2 - 0.05 at -0.03, legs down |y1 - y10| - 0.05 = 0.20.
  EXPECT_EQ(cuenta_azs(l, linea_azs("0.0500", "-0.0300", "11.9500", "-0.0300")), 1);
  EXPECT_EQ(cuenta_azs(l, linea_azs("0.0500", "-0.0300", "0.0500", "-0.2300")), 1);
  EXPECT_EQ(cuenta_azs(l, linea_azs("11.9500", "-0.0300", "11.9500", "-0.2300")), 1);
  // No anchorage stroke leaves the bar's ends.
  EXPECT_EQ(cuenta_azs(l, "LINE 11.9500,-0.0300,0.0000,12.5000"), 0);
  EXPECT_EQ(cuenta_azs(l, "LINE 0.0500,-0.0300,0.0000,-0.5000"), 0);
}

TEST_F(ArmaduraZonasSeccion, BarraCentralInferiorSubePorLasAlmasYAnclaHaciaDentro) {
  // Shape class 5: the bar climbs the outer web faces from S1 = D(P8; 0.06, 0.06) = (2.16, -0.49)
  // down to A' = (2.485, -1.14), along the bottom to B' = (9.515, -1.14) and up to
  // E1 = D(P5; -0.06, 0.06) = (9.84, -0.49). Its bottom anchorage (Ø12: 0.40) is negated: the
  // strokes run from both ends towards the centre, (9.44, -0.49) and (2.56, -0.49), inside the
  // concrete; the other way the right one would end at (10.24, -0.49), below the cantilever's
  // underside (-0.426 there), out of the section.
  grupo(4, 11, " 11í12");
  const auto l = dibuja(puntos_seccion_azs());
  EXPECT_EQ(cuenta_azs(l, linea_azs("2.1600", "-0.4900", "2.4850", "-1.1400")), 1);
  EXPECT_EQ(cuenta_azs(l, linea_azs("2.4850", "-1.1400", "9.5150", "-1.1400")), 1);
  EXPECT_EQ(cuenta_azs(l, linea_azs("9.5150", "-1.1400", "9.8400", "-0.4900")), 1);
  EXPECT_EQ(cuenta_azs(l, linea_azs("9.8400", "-0.4900", "9.4400", "-0.4900")), 1);
  EXPECT_EQ(cuenta_azs(l, linea_azs("2.1600", "-0.4900", "2.5600", "-0.4900")), 1);
  // The detail 5.5 below: the same strokes moved down, still pointing inwards.
  EXPECT_EQ(cuenta_azs(l, linea_azs("9.8400", "-5.9900", "9.4400", "-5.9900")), 1);
}

TEST_F(ArmaduraZonasSeccion, SeccionSinTipologiaNoRepiteLasBarrasDeLaAnterior) {
  grupo(1, 5, " 5í16");
  grupo(2, 9, " 9í12");
  EXPECT_GT(cuenta_azs(dibuja(puntos_seccion_azs()), "LINE "), 0);
  // The next section lies in no stretch of its code: the list the first one left is not drawn.
  EXPECT_EQ(cuenta_azs(dibuja(puntos_seccion_azs(), "B"), "LINE "), 0);
}

TEST_F(ArmaduraZonasSeccion, ZonasSinBarrasNoDibujanNada) {
  // Marks 0 in every group: nothing at all, and the check file of the outline is written.
  const auto l = dibuja(puntos_seccion_azs());
  EXPECT_TRUE(l.empty() || (l.size() == 1 && l[0].empty()));
  EXPECT_EQ(lee_bytes("ptosxy.txt").substr(0, 14), "j    x     y\r\n");
  EXPECT_DOUBLE_EQ(x[6], 9.575);
  EXPECT_DOUBLE_EQ(y[9], -0.45);
}

}  // namespace

namespace {

TEST_F(ArmaduraZonasSeccion, BarrasDeAlmaSimetricasYTrazoSuperiorVueltoConVoladizoCorto) {
  // Group 6, Ø12 (top 0.55, bottom 0.40), both webs at 45° (P9-P8 and P4-P5). Left: S' =
  // D(P9; 0.06, 0.06) = (2.06, -0.39), up the face to S1 = (1.74, -0.07), along to A' = (2.16,
  // -0.49); the bottom stroke 0.40 down the web to (2.4428, -0.7728). The right bar is its mirror
  // about x = 6: S1 (10.26, -0.07), A' (9.84, -0.49), stroke to (9.5572, -0.7728).
  // The top strokes run into the cantilevers (1.19 and 10.81) while the cantilevers' bottoms
  // (x9 - x10 = 2.00) are longer than the anchorage; with the tips moved in to 1.60 and 10.40
  // (0.40 < 0.55) they turn back into the deck (2.29 and 9.71).
  grupo(6, 13, " 13í12");
  const struct {
    double punta;
    std::string izq, der;
  } casos[] = {{0.0, "1.1900", "10.8100"}, {1.6, "2.2900", "9.7100"}};
  for (const auto& c : casos) {
    auto p = puntos_seccion_azs();
    p.x[1] = p.x[2] = c.punta;
    p.x[9] = p.x[10] = 12.0 - c.punta;
    const auto l = dibuja(p);
    EXPECT_EQ(cuenta_azs(l, linea_azs("1.7400", "-0.0700", "2.0600", "-0.3900")), 1);
    EXPECT_EQ(cuenta_azs(l, linea_azs("2.0600", "-0.3900", "2.1600", "-0.4900")), 1);
    EXPECT_EQ(cuenta_azs(l, linea_azs("2.1600", "-0.4900", "2.4428", "-0.7728")), 1);
    EXPECT_EQ(cuenta_azs(l, linea_azs("10.2600", "-0.0700", "9.9400", "-0.3900")), 1);
    EXPECT_EQ(cuenta_azs(l, linea_azs("9.9400", "-0.3900", "9.8400", "-0.4900")), 1);
    EXPECT_EQ(cuenta_azs(l, linea_azs("9.8400", "-0.4900", "9.5572", "-0.7728")), 1);
    EXPECT_EQ(cuenta_azs(l, linea_azs("1.7400", "-0.0700", c.izq, "-0.0700")), 1) << c.punta;
    EXPECT_EQ(cuenta_azs(l, linea_azs("10.2600", "-0.0700", c.der, "-0.0700")), 1) << c.punta;
  }
}

}  // namespace

namespace {

TEST_F(ArmaduraZonasSeccion, TodasLasZonasEnCadaClaseDeSeccion) {
  // Every group with bars, on sections of several shape classes and both section codes: each
  // drawn zone labels its detail with the bar's description, and no coordinate is left undefined.
  for (int g : {1, 2, 3, 4, 6}) grupo(g, 20 + g, " " + std::to_string(20 + g) + "í12");
  const auto obra = puntos_seccion_azs();
  auto vertical = obra;  // webs without slope: class 6
  vertical.x[5] = 2.1, vertical.x[6] = 9.9;
  // A 12.00 x 1.20 rectangle (class 4): no webs, and both central bars pass 12 m with their
  // anchorages (12 + 2 x 0.55 on top; 2 x 1.07 + 11.88 - 2 x 0.55 below), two labels each.
  auto losa = obra;
  for (int k : {2, 3, 4, 5}) losa.x[k] = 0.0;
  for (int k : {6, 7, 8, 9}) losa.x[k] = 12.0;
  for (int k = 2; k <= 9; ++k) losa.y[k] = -1.2;
  const struct {
    const char* que;
    Reg_Simbolos puntos;
    int zonas;
  } casos[] = {{"class 5", obra, 8}, {"class 6", vertical, 8}, {"rectangle", losa, 8}};
  for (const auto& c : casos) {
    for (int indicador : {0, 1}) {
      const auto l = dibuja(c.puntos, "A", indicador);
      std::string todo;
      for (const auto& s : l) todo += s + "\n";
      EXPECT_EQ(todo.find("nan"), std::string::npos) << c.que << "\n" << todo;
      EXPECT_EQ(todo.find("inf"), std::string::npos) << c.que;
      int descripciones = 0;
      for (int g : {1, 2, 3, 4, 6})
        descripciones += cuenta_azs(l, std::to_string(20 + g) + "Ø12");
      EXPECT_EQ(descripciones, c.zonas) << c.que << " " << indicador;
    }
  }
}

}  // namespace
