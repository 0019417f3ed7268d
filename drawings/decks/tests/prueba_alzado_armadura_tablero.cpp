// The transverse reinforcement in the deck elevation and the schedule's stirrup widths, checked
// on the CDL lines written against a deck sketched by hand.
//
// Deck: five sections at 0, 7.5, 15, 22.5 and 30, total depth 1.5 (0.3 + 1.2) except 2.0 at the
// pier section 15; the deck top at y0 = 0, so the bar level near the soffit is -1.45 (-1.95 at
// the pier). Pier 1 is 1.0 wide; the bearing seat 0.5 long. Typology "A" (intermediate) and "R"
// (diaphragm) carry their stirrup bar as group 5, mark 7.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "drawings/decks/reinforcement/alzado_armadura_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_armadura_tablero.hpp"

namespace {

constexpr double kTolAlzadoArm = 1e-4;

struct RectaAlzadoArm {
  double x1, y1, x2, y2;
};

bool cerca_alzado_arm(double a, double b) { return std::fabs(a - b) < kTolAlzadoArm; }

class PruebaAlzadoArmaduraTablero : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    escribe_lineas_tablero("obra.RE1", archivo_re1_armadura("100", "200"));
    f.asigna(sistema("a.cdl"));
    ASSERT_TRUE(f.crea());
    secciones->numero_secciones = 5;
    for (int i = 1; i <= 5; ++i) {
      abscisas[2 * i - 1] = 7.5 * (i - 1);
      auto& s = secciones->secciones[i];
      s.geometria[5] = 0.3;
      s.geometria[8] = i == 3 ? 1.7 : 1.2;
      s.riostra = i == 1 || i == 3 || i == 5;
    }
    apoyos->bloques_pilas[1] = std::make_shared<BloquePilaApoyoTablero>();
    apoyos->bloques_pilas[1]->ancho = 1.0;
    armadura->numero_tipologias = 2;
    tipologia(1, "A", "3Cí12");
    tipologia(2, "R", "3Cí12");
  }

  void tipologia(int t, const std::string& codigo, const std::string& cercos) {
    auto& tp = armadura->tipologias[t];
    tp.codigo = codigo;
    for (int g = 1; g <= 8; ++g) {
      tp.enteros[g] = g + 2;
      tp.barras[g] = " 2í10";
    }
    tp.enteros[5] = 7;
    tp.barras[5] = " " + cercos;
  }

  void pasivas(int familias) {
    dibuja_barras_pasivas_alzado(f, 0.0, 0.0, atrib, 0.5, lista, 1, 2.0, abscisas, *secciones,
                                 *armadura, familias, armadura->numero_tipologias,
                                 armadura->tipologias, 6);
  }
  void riostras(int familias) {
    dibuja_barras_riostras_alzado(f, 0.0, 0.0, atrib, 0.5, lista, 1, 2.0, abscisas, *secciones,
                                  *armadura, familias, armadura->numero_tipologias,
                                  armadura->tipologias, 6, *apoyos);
  }
  void cercos(int familias) {
    dibuja_cercos_riostras_alzado(f, 0.0, 0.0, atrib, 0.5, lista, 2.0, *armadura, familias,
                                  armadura->numero_tipologias, armadura->tipologias, 6);
  }

  std::vector<std::string> lineas_alzado_arm() {
    f.cierra();
    auto ls = lineas_host(host("a.cdl"));
    for (auto& l : ls) l = cp1252_a_utf8(l);
    f.asigna(sistema("a.cdl"));
    EXPECT_TRUE(f.crea());
    return ls;
  }
  static std::vector<RectaAlzadoArm> rectas(const std::vector<std::string>& ls) {
    std::vector<RectaAlzadoArm> r;
    for (const auto& l : ls) {
      RectaAlzadoArm s{};
      double z;
      if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf", &s.x1, &s.y1, &z, &s.x2, &s.y2) == 5)
        r.push_back(s);
    }
    return r;
  }
  static int cuenta_recta(const std::vector<RectaAlzadoArm>& ls, RectaAlzadoArm e) {
    int n = 0;
    for (const auto& s : ls)
      if (cerca_alzado_arm(s.x1, e.x1) && cerca_alzado_arm(s.y1, e.y1) &&
          cerca_alzado_arm(s.x2, e.x2) && cerca_alzado_arm(s.y2, e.y2))
        ++n;
    return n;
  }
  static bool tiene_linea(const std::vector<std::string>& ls, const std::string& l) {
    for (const auto& s : ls)
      if (s == l) return true;
    return false;
  }
  // The hook strokes at the top of a leg at x.
  static bool tiene_ganchos(const std::vector<RectaAlzadoArm>& r, double x, double yt) {
    return cuenta_recta(r, {x + 0.06, yt, x + 0.12, yt - 0.1}) == 1 &&
           cuenta_recta(r, {x, yt - 0.05, x + 0.06, yt - 0.15}) == 1;
  }

  TArchivoTexto f;
  Reg_AtribDXF atrib;
  Reg_ListaBarras lista;
  TAbscisasPuntosTablero abscisas;
  std::unique_ptr<Reg_SeccionesTablero> secciones = std::make_unique<Reg_SeccionesTablero>();
  std::unique_ptr<Reg_ApoyosTablero> apoyos = std::make_unique<Reg_ApoyosTablero>();
  std::unique_ptr<Reg_ArmaduraPasivaTransversal> armadura =
      std::make_unique<Reg_ArmaduraPasivaTransversal>();
};

TEST_F(PruebaAlzadoArmaduraTablero, EntradaIntermediaEnCantoConstante) {
  // From 10 to 20 at constant depth 1.5: the symbol at 15.05, the dot at -0.725.
  armadura->secciones_intermedias[1] = {"A", 10.0, 20.0};
  // The pier section as deep as the others: depth 1.5 all along.
  secciones->secciones[3].geometria[8] = 1.2;
  pasivas(1);
  const auto ls = lineas_alzado_arm();
  const auto r = rectas(ls);
  EXPECT_TRUE(tiene_linea(ls, "CIRCLE 15.0500,-0.7250,0.0000,0.0400,0,5,0,1,0,0,5,0"));
  // The vertical around its dot, hooked at both ends.
  EXPECT_EQ(cuenta_recta(r, {15.05, -0.05, 15.05, -0.685}), 1);
  EXPECT_EQ(cuenta_recta(r, {15.05, -0.765, 15.05, -1.45}), 1);
  EXPECT_EQ(cuenta_recta(r, {15.05, -0.05, 15.11, -0.15}), 1);
  EXPECT_EQ(cuenta_recta(r, {15.05, -1.45, 14.99, -1.35}), 1);
  // The stretch inset by 0.05 at both ends, with its oblique ticks.
  EXPECT_TRUE(tiene_linea(ls, "LINE 10.0500,-0.7250,0.0000,19.9500,-0.7250,0.0000,1,0,1,0,0,1,0"));
  EXPECT_EQ(cuenta_recta(r, {10.13, -0.645, 9.97, -0.805}), 1);
  EXPECT_EQ(cuenta_recta(r, {20.03, -0.645, 19.87, -0.805}), 1);
  // The label: "3CØ12" (5 characters) over its underline from (15.35, -1.85), the leader up to
  // the dot, the mark 7 in its circle 0.25 before.
  EXPECT_TRUE(tiene_linea(ls, "TEXT 15.3500,-1.8000,`3CØ12`,0.0000,0.1800,1.0000,0,1,0,0,0,0,1"));
  EXPECT_EQ(cuenta_recta(r, {15.35, -1.85, 15.35 + 0.9, -1.85}), 1);
  EXPECT_TRUE(
      tiene_linea(ls, "LEADER 15.3500,-1.8500,15.0500,-0.7650,0.2000,1.0000,0,1,0,1,,0,0,1"));
  EXPECT_TRUE(tiene_linea(ls, "CIRCLE 15.1000,-1.8000,0.0000,0.2200,0,1,0,1,0,0,1,0"));
  EXPECT_TRUE(tiene_linea(ls, "TEXT 15.0100,-1.8900,\"7\",0.0000,0.1800,1.0000,0,1,0,0,0,0,1"));
}

TEST_F(PruebaAlzadoArmaduraTablero, EntradaIntermediaSobreCantoVariableInterpolaElIntrados) {
  // From 10 to 16: xm = 13.05 between 7.5 (depth 1.5) and 15 (2.0): yl = -1.45 - 0.5 x 5.55/7.5.
  armadura->secciones_intermedias[1] = {"A", 10.0, 16.0};
  pasivas(1);
  const auto r = rectas(lineas_alzado_arm());
  const double yl = -1.45 - 0.5 * 5.55 / 7.5;
  const double ym = yl / 2;
  EXPECT_EQ(cuenta_recta(r, {13.05, ym - 0.04, 13.05, yl}), 1);
  EXPECT_EQ(cuenta_recta(r, {10.05, ym, 15.95, ym}), 1);
}

TEST_F(PruebaAlzadoArmaduraTablero, JaulasDeRiostrasExtremasEIntermediaConPatasYGanchos) {
  // The first entry reaches over the seat at the start, the last at the end; the middle one sits
  // on pier 1 (1.0 wide), whose section is deeper: its bottom goes down round the pier.
  armadura->diafragmas[1] = {"R", 0.0, 1.0};
  armadura->diafragmas[2] = {"R", 14.0, 16.5};
  armadura->diafragmas[3] = {"R", 29.0, 30.0};
  riostras(3);
  const auto r = rectas(lineas_alzado_arm());
  const double yt = -0.05;

  // First entry: -0.45 .. 0.95, straight bottom at -1.45.
  EXPECT_EQ(cuenta_recta(r, {-0.45, yt, -0.45, -1.45}), 1);
  EXPECT_EQ(cuenta_recta(r, {-0.45, yt, 0.95, yt}), 1);
  EXPECT_EQ(cuenta_recta(r, {-0.45, -1.45, 0.95, -1.45}), 1);
  // Last entry: 29.05 .. 30.45.
  EXPECT_EQ(cuenta_recta(r, {29.05, yt, 30.45, yt}), 1);
  EXPECT_EQ(cuenta_recta(r, {29.05, -1.45, 30.45, -1.45}), 1);

  // Middle entry 14.05 .. 16.45, xm = 15.25: the pier section's station moves by 0.5 towards
  // each end, so yL = -1.45 - 0.5 x 6.55/7 and yR = -1.95 + 0.5 x 0.95/7; the bottom runs down
  // to -2.0 + 0.05 between 14.75 and 15.75.
  const double yL = -1.45 - 0.5 * 6.55 / 7;
  const double yR = -1.95 + 0.5 * 0.95 / 7;
  EXPECT_EQ(cuenta_recta(r, {14.05, yt, 14.05, yL}), 1);
  EXPECT_EQ(cuenta_recta(r, {14.05, yt, 16.45, yt}), 1);
  EXPECT_EQ(cuenta_recta(r, {14.05, yL, 14.75, -1.95}), 1);
  EXPECT_EQ(cuenta_recta(r, {16.45, yR, 15.75, -1.95}), 1);
  EXPECT_EQ(cuenta_recta(r, {14.75, -1.95, 15.75, -1.95}), 1);
  // Three stirrups: the start leg and five more every 2.4 / 5 = 0.48, each down to the soffit
  // level at its abscissa; hooks at the start leg and at legs 1 and 3 only.
  // The stations of the pier section seen from either side: 14.5 before it, 15.5 after it.
  auto nivel = [](double x) {
    return x < 15.0 ? -1.45 - 0.5 * (x - 7.5) / 7 : -1.95 + 0.5 * (x - 15.5) / 7;
  };
  for (int m = 1; m <= 5; ++m) {
    const double x = 14.05 + m * 0.48;
    // The last leg stands on the end leg at 16.45.
    EXPECT_EQ(cuenta_recta(r, {x, yt, x, nivel(x)}), m == 5 ? 2 : 1) << m;
    EXPECT_EQ(tiene_ganchos(r, x, yt), m == 1 || m == 3) << m;
  }
  EXPECT_TRUE(tiene_ganchos(r, 14.05, yt));
}

TEST_F(PruebaAlzadoArmaduraTablero, RiostraSobrePilaConIntradosIgualCierraElFondo) {
  // A constant-depth deck: both ends at the same level over the pier, so the bottom runs from
  // leg to leg instead of a lone stroke under the pier.
  secciones->secciones[3].geometria[8] = 1.2;
  armadura->diafragmas[1] = {"R", 0.0, 1.0};
  armadura->diafragmas[2] = {"R", 14.0, 16.0};
  armadura->diafragmas[3] = {"R", 29.0, 30.0};
  riostras(3);
  const auto r = rectas(lineas_alzado_arm());
  EXPECT_EQ(cuenta_recta(r, {14.05, -1.45, 15.95, -1.45}), 1);
  EXPECT_EQ(cuenta_recta(r, {14.5, -1.45, 15.5, -1.45}), 0);
}

TEST_F(PruebaAlzadoArmaduraTablero, TableroEsviadoMeteLaJaulaYNoLasDemasMarcas) {
  struct Caso {
    std::string a1, a2;
    double k;
  };
  for (const Caso& c : {Caso{"100", "200", 0.0}, Caso{"100", "250", 0.05}}) {
    SCOPED_TRACE(c.a2);
    escribe_lineas_tablero("obra.RE1", archivo_re1_armadura(c.a1, c.a2));
    // A single entry is the first and the last: over both seats, no pier.
    armadura->diafragmas[1] = {"R", 3.0, 5.0};
    armadura->secciones_intermedias[1] = {"A", 10.0, 12.0};
    secciones->secciones[3].geometria[8] = 1.2;
    riostras(1);
    pasivas(1);
    const auto r = rectas(lineas_alzado_arm());
    const double yt = -0.05 - c.k;
    EXPECT_EQ(cuenta_recta(r, {2.55, yt, 5.45, yt}), 1);
    EXPECT_EQ(cuenta_recta(r, {2.55, yt, 2.55, -1.45 + c.k}), 1);
    EXPECT_EQ(cuenta_recta(r, {2.55, -1.45 + c.k, 5.45, -1.45 + c.k}), 1);
    EXPECT_EQ(cuenta_recta(r, {11.05, -0.05, 11.05, -0.685}), 1);
  }
}

TEST_F(PruebaAlzadoArmaduraTablero, BandaDeCercosBajoElTablero) {
  armadura->diafragmas[1] = {"R", 0.0, 1.0};
  armadura->diafragmas[2] = {"R", 14.0, 16.5};
  armadura->diafragmas[3] = {"R", 29.0, 30.0};
  cercos(3);
  const auto r = rectas(lineas_alzado_arm());
  // Middle entry 14.05 .. 16.45, three stirrups: width step (2.4 - 0.2) / 3, each rectangle 0.1
  // wider so that neighbours overlap, tops 3 below the greatest depth 2.0, the second 0.08 lower.
  const double p = 2.2 / 3;
  for (int m = 1; m <= 3; ++m) {
    const double x1 = 14.05 + (m - 1) * p;
    const double x2 = x1 + p + 0.1;
    const double yt = m == 2 ? -5.08 : -5.0;
    const double yb = yt - 1.5;
    EXPECT_EQ(cuenta_recta(r, {x1, yt, x1, yb}), 1) << m;
    EXPECT_EQ(cuenta_recta(r, {x1, yt, x2, yt}), 1) << m;
    EXPECT_EQ(cuenta_recta(r, {x2, yt, x2, yb}), 1) << m;
    EXPECT_EQ(cuenta_recta(r, {x1, yb, x2, yb}), 1) << m;
    EXPECT_TRUE(tiene_ganchos(r, x1, yt)) << m;
  }
  // The first entry starts over the seat at -0.45.
  EXPECT_EQ(cuenta_recta(r, {-0.45, -5.0, -0.45, -6.5}), 1);
  EXPECT_EQ(r.size(), 3u * 3u * 6u);
}

TEST_F(PruebaAlzadoArmaduraTablero, DescripcionSinCuentaDeCercos) {
  // Without "C" nor "c" neither the cage nor the band gets a stirrup, and the band names the
  // description in the memo; a lower-case "c" counts for the band only; "12C" is twelve.
  struct Caso {
    std::string descripcion;
    int n_jaula;  // stirrups of the cage
    int rectangulos;
    bool aviso;
  };
  for (const Caso& c : {Caso{"4í12", 0, 0, true}, Caso{"Cí12", 0, 0, true},
                        Caso{"3cí12", 0, 3, false}, Caso{"12Cí12", 12, 12, false}}) {
    SCOPED_TRACE(c.descripcion);
    memo_tablero.clear();
    tipologia(2, "R", c.descripcion);
    armadura->diafragmas[1] = {"R", 3.0, 5.0};
    riostras(1);
    const auto jaula = rectas(lineas_alzado_arm());
    // Top, two end legs, underline, bottom, two hook strokes; then 2n - 1 legs and the hooks
    // of n - 1 of them.
    const int n = c.n_jaula;
    EXPECT_EQ(static_cast<int>(jaula.size()), 7 + (n == 0 ? 0 : 2 * n - 1 + 2 * (n - 1)));
    cercos(1);
    const auto banda = rectas(lineas_alzado_arm());
    EXPECT_EQ(static_cast<int>(banda.size()), 6 * c.rectangulos);
    EXPECT_EQ(memo_tiene_tablero("Riostra 1: sin número de cercos en \"" + c.descripcion + "\""),
              c.aviso);
  }
}

TEST_F(PruebaAlzadoArmaduraTablero, AnchosDeCercoParaElDespiece) {
  TContornoSeccion X, Y;
  X[1] = 0.0;
  X[2] = 10.0;
  X[7] = 1.0;
  X[6] = 3.1;  // bottom width 2.1
  auto con_cercos = [&](const std::string& d) {
    lista[6] = "7," + d + ",2.50";
    return lista;
  };
  double v = -1;
  // Solid section: (2.1 - 0.1) / (2n - 1), all the leading digits read.
  calcula_ancho_cerco_maciza(4, X, Y, 5, con_cercos("4Cí12"), 1.0, v);
  EXPECT_NEAR(v, 2.0 / 7, 1e-12);
  calcula_ancho_cerco_maciza(4, X, Y, 5, con_cercos("12Cí12"), 1.0, v);
  EXPECT_NEAR(v, 2.0 / 23, 1e-12);
  // Diaphragm: support width 1.2 between the ends, end width 0.8 at sections 1 and 5.
  calcula_ancho_cerco_riostra(3, X, Y, 5, con_cercos("4Cí12"), 1.0, v, 5, 0.8, 1.2);
  EXPECT_NEAR(v, 0.4, 1e-12);
  calcula_ancho_cerco_riostra(5, X, Y, 5, con_cercos("12Cí12"), 1.0, v, 5, 0.8, 1.2);
  EXPECT_NEAR(v, 0.8 / 12 + 0.1, 1e-12);
  calcula_ancho_cerco_riostra(1, X, Y, 5, con_cercos("í12"), 1.0, v, 5, 0.8, 1.2);
  EXPECT_EQ(v, 0.0);
  EXPECT_TRUE(memo_tiene_tablero("Sección 1: sin número de cercos en \"í12\""));
}

TEST_F(PruebaAlzadoArmaduraTablero, AnchoDeCercoAligeradaEsLaMediaDeLosHuecosLibres) {
  // Bottom face 1.0 .. 9.0 under a top 10 wide (axis at 5); voids 1.0 wide, legs 0.55 from each
  // void centre. Two voids at +2 and -2 (given out of order): clear widths 1.45, 2.9, 1.45, each
  // counted once. Three voids at -2.5, 0, 2.5: 0.95, 1.4, 1.4, 0.95.
  TContornoSeccion X, Y;
  X[1] = 0.0;
  X[2] = 10.0;
  X[7] = 1.0;
  X[6] = 9.0;
  struct Caso {
    std::vector<double> posiciones;
    std::string descripcion;
    double ancho;
  };
  for (const Caso& c :
       {Caso{{2.0, -2.0}, "3Cí12", 5.8 / 3}, Caso{{-2.5, 0.0, 2.5}, "4Cí12", 1.175}}) {
    auto huecos = std::make_unique<Reg_HuecosTablero>();
    huecos->numero_grupos = 1;
    huecos->grupos[1].numero_huecos = static_cast<int>(c.posiciones.size());
    for (std::size_t i = 0; i < c.posiciones.size(); ++i) {
      huecos->grupos[1].huecos[static_cast<int>(i) + 1].valores[1] = c.posiciones[i];
      huecos->grupos[1].huecos[static_cast<int>(i) + 1].valores[3] = 1.0;
    }
    lista[6] = "7," + c.descripcion + ",2.50";
    double v = -1;
    calcula_ancho_cerco_aligerada(4, X, Y, 5, lista, 1.0, v, *huecos);
    EXPECT_NEAR(v, c.ancho, 1e-9) << c.descripcion;
  }
}

}  // namespace
