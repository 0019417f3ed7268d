// The cable elevation, checked on the CDL lines it writes against hand sketches: the choice of
// soffit by the depths, the broken soffit through a pier, the support labels' level by program,
// a cable family's spline through its ordinates (split in blocks of 74 points), the extensions
// over the seats and the anchorage symbols turned by the family's angles, and the whole
// elevation read from the joined two-span job.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawings/decks/alzado_cables_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"

namespace {

using PuntoAct = std::pair<double, double>;

struct LineaAct {
  double x1, y1, x2, y2;
  int color;
};

std::vector<LineaAct> lineas_act(const std::vector<std::string>& ls) {
  std::vector<LineaAct> r;
  for (const std::string& l : ls) {
    LineaAct s{};
    double z1 = 0.0, z2 = 0.0;
    if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf,%d", &s.x1, &s.y1, &z1, &s.x2, &s.y2,
                    &z2, &s.color) == 7)
      r.push_back(s);
  }
  return r;
}

// The point blocks of the SPLINE commands, in order.
std::vector<std::vector<PuntoAct>> splines_act(const std::vector<std::string>& ls) {
  std::vector<std::vector<PuntoAct>> r;
  bool dentro = false;
  for (const std::string& l : ls) {
    if (l.rfind("ARRAY SPLTMP", 0) == 0) {
      r.emplace_back();
      dentro = true;
    } else if (l == "}") {
      dentro = false;
    } else if (dentro) {
      PuntoAct p;
      if (std::sscanf(l.c_str(), "%lf,%lf", &p.first, &p.second) == 2) r.back().push_back(p);
    }
  }
  return r;
}

std::vector<std::string> textos_act(const std::vector<std::string>& ls) {
  std::vector<std::string> r;
  for (const std::string& l : ls) {
    const auto a = l.find('"');
    if (l.rfind("TEXT ", 0) == 0 && a != std::string::npos)
      r.push_back(l.substr(a + 1, l.find('"', a + 1) - a - 1));
  }
  return r;
}

bool hay_linea_act(const std::vector<LineaAct>& ls, double x1, double y1, double x2, double y2,
                   double tol = 1e-4) {
  for (const LineaAct& l : ls)
    if (std::fabs(l.x1 - x1) < tol && std::fabs(l.y1 - y1) < tol && std::fabs(l.x2 - x2) < tol &&
        std::fabs(l.y2 - y2) < tol)
      return true;
  return false;
}

class PruebaAlzadoCables : public PruebaObraTablero {
 protected:
  void SetUp() override {
    PruebaObraTablero::SetUp();
    f.asigna(sistema("a.cdl"));
    ASSERT_TRUE(f.crea());
  }
  std::vector<std::string> lineas() {
    f.cierra();
    return lineas_host(host("a.cdl"));
  }
  // Sections with the given depths, one division a span apart of `paso` points; diaphragms at
  // the ends and where `riostras` says; points midway.
  void llena_secciones(const std::vector<double>& cantos, const std::vector<int>& riostras,
                       double paso) {
    const int n = static_cast<int>(cantos.size());
    secciones->numero_secciones = n;
    for (int i = 1; i <= n; ++i) {
      secciones->secciones[i].geometria[5] = cantos[i - 1];
      secciones->secciones[i].geometria[8] = 0.0;
      secciones->secciones[i].riostra = i == 1 || i == n;
    }
    for (int i : riostras) secciones->secciones[i].riostra = true;
    inicializa_cable_px(cable_px, std::max(1, 2 * n - 1));
    for (int k = 1; k <= 2 * n - 1; ++k) (*cable_px)[k] = (k - 1) * paso;
    luces.longitud_total = (2 * n - 2) * paso;
  }

  TArchivoTexto f;
  Reg_AtribDXF atrib;
  Reg_ExtremosDibujo extremos;
  std::unique_ptr<Reg_SeccionesTablero> secciones = std::make_unique<Reg_SeccionesTablero>();
  std::unique_ptr<Reg_FamiliasCables> familias = std::make_unique<Reg_FamiliasCables>();
  std::unique_ptr<Reg_ApoyosTablero> apoyos = std::make_unique<Reg_ApoyosTablero>();
  std::unique_ptr<Reg_Simbolos> simbolos = std::make_unique<Reg_Simbolos>();
  Reg_LucesTablero luces;
  Reg_CablePx cable_px;
};

TEST_F(PruebaAlzadoCables, IntradosSegunLosCantos) {
  struct Caso {
    std::vector<double> cantos;
    bool constante, variable;
    int splines;  // 0: straight or broken lines
  };
  const Caso casos[] = {
      {{}, false, true, 0},
      {{1.2}, true, true, 0},
      {{1.2, 1.2, 1.2}, true, false, 0},
      {{1.0, 1.1, 1.3}, false, true, 1},
      {{1.0, 1.0, 1.3}, false, false, 0},
  };
  for (const Caso& c : casos) {
    llena_secciones(c.cantos, {}, 5.0);
    EXPECT_EQ(es_canto_constante(*secciones), c.constante) << c.cantos.size();
    EXPECT_EQ(es_canto_variable(*secciones), c.variable) << c.cantos.size();
  }
  // The deck outline picks the soffit: a constant depth gets one straight line at the depth.
  llena_secciones({1.2, 1.2, 1.2}, {}, 5.0);
  dibuja_alzado_tablero(f, 0.0, 0.0, "ZIZE1", 0, extremos, atrib, cable_px, *secciones, luces,
                        *apoyos, 0.6);
  llena_secciones({1.0, 1.1, 1.3}, {}, 5.0);
  dibuja_alzado_tablero(f, 0.0, 0.0, "ZIZE1", 0, extremos, atrib, cable_px, *secciones, luces,
                        *apoyos, 0.6);
  const auto ls = lineas();
  const auto segmentos = lineas_act(ls);
  EXPECT_TRUE(hay_linea_act(segmentos, 0.0, -1.2, 20.0, -1.2));
  // The end faces of the slab deck at -s and L + s.
  EXPECT_TRUE(hay_linea_act(segmentos, -0.6, 0.0, -0.6, -1.2));
  EXPECT_TRUE(hay_linea_act(segmentos, 20.6, 0.0, 20.6, -1.3));
  const auto sp = splines_act(ls);
  ASSERT_EQ(sp.size(), 1u);
  ASSERT_EQ(sp[0].size(), 3u);
  EXPECT_NEAR(sp[0][1].first, 10.0, 1e-4);
  EXPECT_NEAR(sp[0][1].second, -1.1, 1e-4);
  EXPECT_EQ(extremos[2], -1.0);
  EXPECT_EQ(extremos[3], 20.0);
  EXPECT_EQ(extremos[1], -0.6);
}

TEST_F(PruebaAlzadoCables, IntradosQuebradoPorUnaPila) {
  // Two spans of 20, two divisions: sections at 0, 10, 20 (pier 1.2 wide), 30, 40. The soffit
  // drops into the pier and stays deep to the end: the equal-depth run after the pier starts at
  // the pier's face, not at the deck start.
  llena_secciones({1.0, 1.0, 1.5, 1.5, 1.5}, {3}, 5.0);
  apoyos->bloques_pilas[1] = std::make_shared<BloquePilaApoyoTablero>();
  apoyos->bloques_pilas[1]->ancho = 1.2;
  dibuja_intrados_quebrado(f, atrib, 0.0, cable_px, *secciones, *apoyos);
  const auto segmentos = lineas_act(lineas());
  ASSERT_EQ(segmentos.size(), 4u);
  EXPECT_TRUE(hay_linea_act(segmentos, 0.0, -1.0, 10.0, -1.0));
  EXPECT_TRUE(hay_linea_act(segmentos, 10.0, -1.0, 19.4, -1.5));
  EXPECT_TRUE(hay_linea_act(segmentos, 19.4, -1.5, 20.6, -1.5));
  EXPECT_TRUE(hay_linea_act(segmentos, 20.6, -1.5, 40.0, -1.5));
}

TEST_F(PruebaAlzadoCables, NivelDeLosRotulosDeApoyoSegunElPrograma) {
  llena_secciones({1.2, 1.2, 1.2}, {}, 5.0);
  const std::pair<const char*, double> casos[] = {
      {"ZIZE1", 0.5}, {"ZIZE2", 3.0}, {"VAVORE", 5.0}, {"OTRO", 0.5}};
  for (const auto& [programa, base] : casos) {
    Reg_ExtremosDibujo e;
    TArchivoTexto g;
    g.asigna(sistema("p.cdl"));
    ASSERT_TRUE(g.crea());
    rotula_apoyos_alzado(g, atrib, e, 0.0, programa, cable_px, *secciones);
    g.cierra();
    const auto ls = lineas_host(host("p.cdl"));
    const auto segmentos = lineas_act(ls);
    ASSERT_EQ(segmentos.size(), 2u) << programa;  // the two abutments' axes
    EXPECT_NEAR(segmentos[0].y1, base + 1.17, 1e-4) << programa;
    EXPECT_NEAR(e[4], base + 2.67, 1e-12) << programa;
    const auto ts = textos_act(ls);
    EXPECT_EQ(ts, (std::vector<std::string>{"    EJE DE APOYOS", "   ESTRIBO - 1",
                                             " EJE DE APOYOS", "ESTRIBO - 2"}));
  }
}

TEST_F(PruebaAlzadoCables, CableDeUnaFamiliaPorSusOrdenadas) {
  // 100 points 0.5 apart; the family has a cable from point 3 to point 90 at z = -(k / 100).
  inicializa_cable_px(cable_px, 100);
  for (int k = 1; k <= 100; ++k) (*cable_px)[k] = 0.5 * (k - 1);
  familias->numero_familias = 1;
  familias->puntos_cable = 100;
  for (int k = 3; k <= 90; ++k) familias->puntos[1][k].x = -k / 100.0;
  dibuja_familias_cables(f, atrib, *familias, cable_px);
  const auto ls = lineas();
  const auto sp = splines_act(ls);
  // 88 points: a full block of 74 and a second of 15 opened by the 74th point.
  ASSERT_EQ(sp.size(), 2u);
  ASSERT_EQ(sp[0].size(), 74u);
  ASSERT_EQ(sp[1].size(), 15u);
  EXPECT_NEAR(sp[0][0].first, 1.0, 1e-4);
  EXPECT_NEAR(sp[0][0].second, -0.03, 1e-4);
  EXPECT_EQ(sp[1][0], sp[0][73]);
  EXPECT_NEAR(sp[1][14].first, 44.5, 1e-4);
  EXPECT_NEAR(sp[1][14].second, -0.90, 1e-4);
  // Drawn in colour 6 and line type 3 (the record's first integer left at 0).
  bool color = false;
  for (const auto& l : ls) color |= l.rfind("SPLINE P2NN, SPLTMP, 74 , 0,0,6,1,3", 0) == 0;
  EXPECT_TRUE(color);
}

TEST_F(PruebaAlzadoCables, ProlongacionesYAnclajesGirados) {
  // Deck 0..20 in 5 points; seat 0.6. Family 1 leaves the start with slope -0.1 and ends at the
  // deck end; family 2 starts inside at x = 10 with its anchorage turned by |-0.3|, and ends
  // 0.05 short of the deck end (drawn by the end extension only); family 3 is continued by
  // another one at its end (code 6: no symbol of its own).
  inicializa_cable_px(cable_px, 5);
  for (int k = 1; k <= 5; ++k) (*cable_px)[k] = 5.0 * (k - 1);
  familias->numero_familias = 3;
  familias->puntos_cable = 5;
  familias->puntos[1][1] = {-0.5, -0.1};
  familias->puntos[1][5] = {-0.4, 0.0};
  Reg_FamiliaCable& f2 = familias->familias[2];
  f2.abscisa_inicial = 10.0;
  f2.cota_inicial = -0.8;
  f2.anclaje_inicial = 1;
  f2.angulo_inicial = -0.3;
  f2.abscisa_final = 19.95;
  f2.anclaje_final = 2;
  Reg_FamiliaCable& f3 = familias->familias[3];
  f3.abscisa_final = 12.0;
  f3.anclaje_final = 6;
  prolonga_cables_inicio(f, atrib, *simbolos, *familias, cable_px, 0.6);
  prolonga_cables_fin(f, atrib, *simbolos, *familias, cable_px, 0.6);
  EXPECT_NO_THROW(dibuja_anclajes_interiores(f, atrib, *simbolos, *familias, cable_px, 5));
  const auto segmentos = lineas_act(lineas());

  // The extension at the start rises over the seat; its arrow points out along it.
  const double y2 = -0.5 + 0.1 * 0.6;
  EXPECT_TRUE(hay_linea_act(segmentos, 0.0, -0.5, -0.6, y2));
  const double a1 = std::atan2(0.06, -0.6);
  EXPECT_TRUE(hay_linea_act(segmentos, -0.6, y2, -0.6 - 0.4 * std::cos(a1) - 0.0617 * std::sin(a1),
                            y2 - 0.4 * std::sin(a1) + 0.0617 * std::cos(a1), 2e-4));
  // No slope at the end: no extension there.
  EXPECT_FALSE(hay_linea_act(segmentos, 20.0, -0.4, 20.6, -0.4));
  // Family 2's start anchorage at (10, -0.8), turned by 0.3.
  const double a2 = 0.3;
  EXPECT_TRUE(hay_linea_act(segmentos, 10.0, -0.8, 10.0 - 0.4 * std::cos(a2) - 0.0617 * std::sin(a2),
                            -0.8 - 0.4 * std::sin(a2) + 0.0617 * std::cos(a2), 2e-4));
  // Two arrows of 16 strokes and the extension: nothing at 19.95 nor at family 3's end.
  EXPECT_EQ(segmentos.size(), 33u);
}

TEST_F(PruebaAlzadoCables, HuecosDeCadaTramoAligeradoYGrupoQueNoExiste) {
  // One group: a rectangular void (top 0.2 down, 0.5 high) and a circular one (centre 0.6 down,
  // diameter 0.4). Stretch 1 runs 2..8 with group 1 at both ends; stretch 2 names group 0, which
  // the table does not hold: nothing drawn for it, and the drawing goes on.
  auto aligeramientos = std::make_unique<Reg_AligeramientosTablero>();
  auto huecos = std::make_unique<Reg_HuecosTablero>();
  huecos->numero_grupos = 1;
  GrupoHuecosTablero& g = huecos->grupos[1];
  g.numero_huecos = 2;
  g.huecos[1].tipo = 1;
  g.huecos[1].valores[2] = -0.2;
  g.huecos[1].valores[5] = 0.5;
  g.huecos[2].tipo = 0;
  g.huecos[2].valores[2] = 0.6;
  g.huecos[2].valores[3] = 0.4;
  aligeramientos->numero_tramos = 2;
  aligeramientos->tramos[1] = {2.0, 8.0, 1, 1};
  aligeramientos->tramos[2] = {10.0, 14.0, 0, 1};
  extremos[4] = 3.0;
  ASSERT_NO_THROW(dibuja_aligeramientos_alzado(f, atrib, extremos, 0.0, *aligeramientos, *huecos,
                                               false));
  const auto segmentos = lineas_act(lineas());
  ASSERT_EQ(segmentos.size(), 8u);
  EXPECT_TRUE(hay_linea_act(segmentos, 2.0, -0.2, 8.0, -0.2));
  EXPECT_TRUE(hay_linea_act(segmentos, 2.0, -0.7, 8.0, -0.7));
  EXPECT_TRUE(hay_linea_act(segmentos, 2.0, -0.4, 8.0, -0.4));
  EXPECT_TRUE(hay_linea_act(segmentos, 8.0, -0.4, 8.0, -0.8));
  EXPECT_NEAR(extremos[4], 4.05, 1e-12);
}

TEST_F(PruebaAlzadoCables, RotulosDeFamiliasQueEmpiezanEnLaMismaAbscisa) {
  // Families 1 and 2 start at x = 0 (2 and 1 cables), family 3 at x = 30. Labels stand 0.5 over
  // the support axes' top (extent 4 = 3.0).
  familias->numero_familias = 3;
  familias->familias[1].cota_inicial = -0.3;
  familias->familias[2].cota_inicial = -0.9;
  familias->familias[3].abscisa_inicial = 30.0;
  familias->familias[3].cota_inicial = -0.5;
  familias->cables_familia[1] = 2;
  familias->cables_familia[2] = 1;
  familias->cables_familia[3] = 1;
  extremos[4] = 3.0;
  rotula_familias_cables(f, atrib, extremos, *familias);
  const auto ls = lineas();
  std::vector<std::vector<double>> directrices;
  for (const auto& l : ls) {
    double x1, y1, x2, y2;
    if (std::sscanf(l.c_str(), "LEADER %lf,%lf,%lf,%lf", &x1, &y1, &x2, &y2) == 4)
      directrices.push_back({x1, y1, x2, y2});
  }
  ASSERT_EQ(directrices.size(), 3u);
  const double r = std::sqrt(0.08) + 0.05;
  const double yr = 3.5;
  // Family 1: from (0.7, yr) down to its start (0.5, -0.3).
  EXPECT_NEAR(directrices[0][0], 0.7, 1e-4);
  EXPECT_NEAR(directrices[0][1], yr, 1e-4);
  EXPECT_NEAR(directrices[0][2], 0.5, 1e-4);
  EXPECT_NEAR(directrices[0][3], -0.3, 1e-4);
  // Family 2: 0.08 further left, stacked 0.7 over family 1's "FAMILIA" text.
  const double yf1 = yr + 0.07 + r + 2 * r;
  EXPECT_NEAR(directrices[1][2], 0.42, 1e-4);
  EXPECT_NEAR(directrices[1][3], -0.9, 1e-4);
  EXPECT_NEAR(directrices[1][1], yr + (yf1 - yr) + 0.7, 1e-4);
  // Family 3 far away: back on the row, 0.5 right of its start.
  EXPECT_NEAR(directrices[2][1], yr, 1e-4);
  EXPECT_NEAR(directrices[2][2], 30.5, 1e-4);
  // Cables numbered across the families; one label each.
  const auto ts = textos_act(ls);
  EXPECT_EQ(ts, (std::vector<std::string>{"1", "2", "FAMILIA - 1", "3", "FAMILIA - 2", "4",
                                           "FAMILIA - 3"}));
}

TEST_F(PruebaAlzadoCables, AlzadoDeLaObraDeDosVanos) {
  prepara_obra_tablero();
  // Family 1 over the first span, family 2 over the second, meeting at the pier; family 1
  // leaves the deck start with a slope.
  std::vector<std::string> prl = {"DEFINICION GEOMETRICA DEL PRETENSADO", "**DEF_GEOM_PRET"};
  for (int fa = 1; fa <= 2; ++fa) {
    prl.push_back("Cable n\u00ba " + std::to_string(fa));
    for (int p = 1; p <= kPuntosObraTablero; ++p) {
      const bool en_vano = fa == 1 ? p <= 9 : p >= 9;
      const std::string z = en_vano ? (fa == 1 ? "-0.6" : "-0.7") : "0.0";
      prl.push_back(std::to_string(p) + " " + z + (fa == 1 && p == 1 ? " -0.05" : " 0.0"));
    }
  }
  escribe_lineas_tablero("obra.PRL", prl);
  CuentasAlzadoTablero cuentas;
  cuentas.numero_familias = 2;
  cuentas.puntos_cable = kPuntosObraTablero;
  cuentas.numero_secciones = kSeccionesObraTablero;
  cuentas.vanos_luces = kVanosObraTablero;
  cuentas.tramos_aligerados = 2;
  cuentas.grupos_huecos = 1;
  cuentas.huecos_grupo = 2;
  auto aligeramientos = std::make_unique<Reg_AligeramientosTablero>();
  auto huecos = std::make_unique<Reg_HuecosTablero>();
  dibuja_alzado_pretensado(f, kVanosObraTablero, kDivisionesObraTablero, 0.0, 0.0, "ZIZE1", 0,
                           cuentas, *familias, *aligeramientos, *huecos, extremos, atrib,
                           cable_px, *secciones, luces, *apoyos, *simbolos, 0.6);
  const auto ls = lineas();
  ASSERT_GE(ls.size(), 2u);
  EXPECT_EQ(ls.front(), "REM ALZADO");
  EXPECT_EQ(ls.back(), "REM FINAL.ALZADO");
  EXPECT_TRUE(memo_tiene_tablero("Dibujando Alzado"));
  EXPECT_EQ(memo_tablero.back(), "<borra>");

  const auto ts = textos_act(ls);
  const auto cuenta = [&](const std::string& t) {
    int n = 0;
    for (const auto& x : ts) n += x == t ? 1 : 0;
    return n;
  };
  for (const char* t : {"   ESTRIBO - 1", "PILA - 1", "ESTRIBO - 2", "FAMILIA - 1", "FAMILIA - 2",
                        "X", "Z", "A", "ALZADO DE CABLES", "ESCALA 1:100", "17", "60.00", "0.60",
                        "1.20"})
    EXPECT_GE(cuenta(t), 1) << t;
  // 22 cables numbered across the families (12 + 10), each in its circle.
  EXPECT_GE(cuenta("22"), 1);
  int circulos = 0;
  for (const auto& l : ls)
    circulos += l.rfind("CIRCLE ", 0) == 0 && l.find(",0.3328,") != std::string::npos ? 1 : 0;
  EXPECT_EQ(circulos, 22);
  // Two void stretches of two voids, each dimensioned with its length.
  EXPECT_EQ(cuenta("24.00"), 4);

  const auto segmentos = lineas_act(ls);
  EXPECT_TRUE(hay_linea_act(segmentos, 0.0, -1.2, 60.0, -1.2));     // constant-depth soffit
  EXPECT_TRUE(hay_linea_act(segmentos, 0.0, -0.6, -0.6, -0.57));    // start extension
  // The circular voids (centre 0.60 down, diameter 0.70) from their top to their bottom.
  EXPECT_TRUE(hay_linea_act(segmentos, 3.0, -0.25, 27.0, -0.25));
  EXPECT_TRUE(hay_linea_act(segmentos, 33.0, -0.95, 57.0, -0.95));
  const auto sp = splines_act(ls);
  ASSERT_EQ(sp.size(), 2u);
  ASSERT_EQ(sp[0].size(), 9u);
  EXPECT_NEAR(sp[1][0].first, 30.0, 1e-4);
  EXPECT_NEAR(sp[1][0].second, -0.7, 1e-4);
  // The title goes last, under everything else.
  EXPECT_LT(extremos[2], -1.2);
}

}  // namespace
