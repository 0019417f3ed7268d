// The views of a panel entry: the front view's outline against a hand sketch, the sections E
// (their count, depths and titles, and the stirrup-level counts they refuse) and the plan with
// the span's panel point file.
#include "drawings/culverts/vistas_murotipo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "drawings/culverts/lectura_murotipo.hpp"
#include "drawings/culverts/replanteo_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

struct LineaVistaEsperada {
  double x1, y1, x2, y2;
};

class VistasMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    reinicia_ajustes_dxf();
    AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
    reinicia_contador_entidades_dxf();
    AtributosDXF = Reg_AtribDXF{};
    CarpetaTrabajoPlanos = sistema();
    AlturaTexto3 = 0.2;
    AlturaTexto4 = 0.35;
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    AtributosDXF = Reg_AtribDXF{};
    PruebaMurotipo::TearDown();
  }

  // Opens the entity file every test draws into.
  void abre_entidades_vista() {
    f_.asigna("vista.tmf");
    ASSERT_TRUE(f_.crea());
  }
  // Closes it and reads its entities back.
  std::vector<EntidadDxfLeida> entidades_vista() {
    f_.cierra();
    return lee_entidades_dxf(lineas_dxf_leidas(lee_bytes("vista.tmf")));
  }
  static std::vector<EntidadDxfLeida> de_tipo_vista(const std::vector<EntidadDxfLeida>& e,
                                                    const std::string& tipo) {
    std::vector<EntidadDxfLeida> r;
    for (const auto& x : e)
      if (x.tipo == tipo) r.push_back(x);
    return r;
  }
  // One wall of one span holding one entry of `cantidad` panels of `archivo`.
  static DATOS_CANT_MURO_PREFABRICADO un_tramo_vista(const std::string& archivo, int cantidad) {
    DATOS_CANT_MURO_PREFABRICADO m;
    m.numero_muros = 1;
    m.muros[1].numero_tramos = 1;
    m.muros[1].tramos[1].numero_paneles = 1;
    m.muros[1].tramos[1].paneles[1].cantidad = cantidad;
    m.muros[1].tramos[1].paneles[1].archivo_tipo = archivo;
    return m;
  }
  // The point file with `m` stirrup levels (level i at 0.5 i) and as many horizontal bars.
  void escribe_cercos_vista(int m) {
    std::vector<std::string> l = {"**MUROS", "1", "1", "1 1 PANEL_T1.dat 2.40",
                                  "**ARMADURA_MURO", "0", std::to_string(m)};
    const auto cimentacion = lineas_armadura_cimentacion_murotipo();
    l.insert(l.begin() + 4, cimentacion.begin(), cimentacion.end());
    for (int i = 1; i <= m; ++i) l.push_back("Ø10a0.20 " + std::to_string(0.5 * i));
    for (int i = 1; i <= m; ++i) l.emplace_back("Ø12a0.20");
    for (const char* s :
         {"Ø12a0.20", "Ø12a0.20", "Ø16a0.15 0.30 0.20", "Ø12a0.25 0.10 0.05 0.00", "Ø12a0.20",
          "Ø10a0.20", "Ø12a0.30", "Ø10a0.25", "**FIN"})
      l.emplace_back(s);
    escribe_lineas_murotipo("obra.dat", l);
  }

  TArchivoTexto f_;
  ContornoVistaMurotipo contorno_;
  double x0_ = 0.0, y0_ = 0.0;
};

// A small panel drawn by hand (B1 1, BC 0.4, B2 1, B3 = B4 0.2, H1 3, H2 2, HZ 0.5, R1 = R2 0.1,
// H4 0.3), with vertical openings and with the toe and heel slopes P2 2 and P1 0.8: the outline
// P1..P14, its closing line and the counterfort, in drawing order, on "CONTORNO"; the DXF the
// entities go into audits clean.
TEST_F(VistasMurotipo, AlzadoFrontalSegunCroquis) {
  struct Caso {
    double P1, P2;
    std::vector<LineaVistaEsperada> lineas;
  };
  const auto contorno = [](double x5, double x10, double x11, double x12) {
    const std::vector<std::pair<double, double>> p = {
        {0, 0},        {0, -3},       {0, -3.5},      {0.2, -3.5},  {x5, -3.1},
        {1, -3.1},     {1, -3.5},     {1.4, -3.5},    {1.4, -3.1},  {x10, -3.1},
        {x11, -3.5},   {x12, -3.5},   {x12, -3},      {x12, -1}};
    std::vector<LineaVistaEsperada> l;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
      l.push_back({p[i].first, p[i].second, p[i + 1].first, p[i + 1].second});
    l.push_back({x12, -1, 0, 0});
    l.push_back({1, -3.1, 1, -0.6});
    l.push_back({1, -0.6, 1.4, -0.6});
    l.push_back({1.4, -0.6, 1.4, -3.1});
    l.push_back({1, -0.9, 1.4, -0.9});
    return l;
  };
  const Caso casos[] = {
      {0.0, 0.0, contorno(0.2, 2.6, 2.6, 2.8)},
      // (HZ - R2)/P2 = 0.2 at the toe; at the heel B2 - |0.4/0.8 + B4| = 0.3, then 0.5 and 0.2.
      {0.8, 2.0, contorno(0.4, 1.7, 2.2, 2.4)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.P1);
    geometria_panel_prefabricado g;
    g.B1 = 1.0, g.BC = 0.4, g.B2 = 1.0, g.B3 = 0.2, g.B4 = 0.2, g.H1 = 3.0, g.H2 = 2.0;
    g.HZ = 0.5, g.R1 = 0.1, g.R2 = 0.1, g.H4 = 0.3, g.P1 = c.P1, g.P2 = c.P2;
    DATOS_CANT_MURO_PREFABRICADO muros;
    abre_entidades_vista();
    dibuja_alzado_frontal_murotipo(f_, contorno_, x0_, y0_, g, muros, 100);
    const auto lineas = de_tipo_vista(entidades_vista(), "LINE");
    TArchivoTexto dxf;
    escribe_cabecera_dxf(dxf, "frontal.dxf");
    completa_archivo_dxf(dxf, "vista.tmf");
    ASSERT_EQ(lineas.size(), c.lineas.size());
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lineas[i].capa, "CONTORNO");
      EXPECT_EQ(lineas[i].color, 0);
      EXPECT_NEAR(lineas[i].x1, c.lineas[i].x1, 1e-4);
      EXPECT_NEAR(lineas[i].y1, c.lineas[i].y1, 1e-4);
      EXPECT_NEAR(lineas[i].x2, c.lineas[i].x2, 1e-4);
      EXPECT_NEAR(lineas[i].y2, c.lineas[i].y2, 1e-4);
    }
    // The outline record keeps the corner points the panel drawings read.
    EXPECT_NEAR(contorno_.x[12], c.lineas[11].x1, 1e-12);
    EXPECT_NEAR(contorno_.y[17], -0.9, 1e-12);
    const AuditoriaDxf a = audita_dxf(host("frontal.dxf"));
    if (!a.disponible) continue;
    EXPECT_TRUE(a.limpio()) << a.informe;
    EXPECT_EQ(a.cuenta("LINE"), 18);
  }
}

// Three stirrup levels (0.5, 1.0 and the top level alt = 3 - 0.05 - 0.3 = 2.65 of PANEL_T1) give
// seven sections 5 apart; their depths below the top level, drawn first to last, are the base,
// the top level itself for the one the level list does not give, then 0, 0.825 (midway to the
// top), 1.65, 1.9 and 2.15; titles at the sixth, fourth and second counted from the last.
TEST_F(VistasMurotipo, CortesEConTresNiveles) {
  escribe_cercos_vista(3);
  geometria_panel_prefabricado g;
  ASSERT_TRUE(lee_panel_tipo_murotipo(g, "PANEL_T1.dat"));
  DATOS_CANT_MURO_PREFABRICADO muros = un_tramo_vista("PANEL_T1.dat", 1);
  x0_ = 10.0;
  y0_ = -50.0;
  abre_entidades_vista();
  dibuja_cortes_e_murotipo(f_, contorno_vista_4, x0_, y0_, g, muros, 1, 1, 1);
  const auto e = entidades_vista();
  EXPECT_EQ(de_tipo_vista(e, "LINE").size(), 70u);
  EXPECT_DOUBLE_EQ(g.cotas_cercos[3], 2.65);
  EXPECT_DOUBLE_EQ(g.altura_ultimo_cerco, 2.65);

  const double profundidades[] = {2.65, 0.0, 0.0, 0.825, 1.65, 1.9, 2.15};
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const int b = 20 * (k - 1);
    EXPECT_DOUBLE_EQ(contorno_vista_4.x[b + 1], 10.0 + 90.0 + 5.0 * (k - 1));  // S0
    EXPECT_DOUBLE_EQ(contorno_vista_4.y[b + 2], -50.0 - 1.0 - 0.4 - 1.0);     // S1
    // S4 - S3 = B5 + (depth + R2)/P3.
    const double d = (contorno_vista_4.x[b + 5] - contorno_vista_4.x[b + 4] - 0.3) * 0.25 - 0.05;
    EXPECT_NEAR(d, profundidades[k - 1], 1e-12);
  }
  std::vector<std::string> titulos;
  std::vector<double> x_titulos;
  for (const auto& t : de_tipo_vista(e, "TEXT"))
    if (t.texto.rfind("CORTE", 0) == 0) titulos.push_back(t.texto), x_titulos.push_back(t.x1);
  EXPECT_EQ(titulos, (std::vector<std::string>{"CORTE E3-E3", "CORTE E2-E2", "CORTE E1-E1"}));
  EXPECT_EQ(x_titulos, (std::vector<double>{105.0, 115.0, 125.0}));
  EXPECT_EQ(de_tipo_vista(e, "TEXT").size(), 9u);
  for (const auto& t : de_tipo_vista(e, "TEXT")) {
    if (t.texto.rfind("(NOTA", 0) == 0) {
      EXPECT_EQ(t.texto, "(NOTA:TODAS LAS COTAS ESTAN EN CENTIMETROS).");
    }
  }
}

// The number of sections follows the stirrup levels; a count the sections cannot take (none, or
// more than three) is told in the memo with the panel type and the entry goes without sections,
// the run carrying on.
TEST_F(VistasMurotipo, CortesESegunNivelesDeCercos) {
  struct Caso {
    int m;
    std::size_t lineas;
    std::vector<std::string> titulos;
  };
  const Caso casos[] = {
      {1, 30, {"CORTE E1-E1"}},
      {2, 50, {"CORTE E2-E2", "CORTE E1-E1"}},
      {0, 0, {}},
      {4, 0, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.m);
    memo_murotipo.clear();
    escribe_cercos_vista(c.m);
    geometria_panel_prefabricado g;
    ASSERT_TRUE(lee_panel_tipo_murotipo(g, "PANEL_T1.dat"));
    DATOS_CANT_MURO_PREFABRICADO muros = un_tramo_vista("PANEL_T1.dat", 1);
    abre_entidades_vista();
    EXPECT_NO_THROW(dibuja_cortes_e_murotipo(f_, contorno_vista_4, x0_, y0_, g, muros, 1, 1, 1));
    const auto e = entidades_vista();
    EXPECT_EQ(de_tipo_vista(e, "LINE").size(), c.lineas);
    std::vector<std::string> titulos;
    for (const auto& t : de_tipo_vista(e, "TEXT"))
      if (t.texto.rfind("CORTE", 0) == 0) titulos.push_back(t.texto);
    EXPECT_EQ(titulos, c.titulos);
    const std::string aviso = "Cortes E no dibujados: PANEL_T1.dat tiene " +
                              std::to_string(c.m) + " niveles de cercos (1 a 3)";
    EXPECT_EQ(memo_tiene_murotipo(aviso), c.lineas == 0);
  }
}

// One span of one entry of three PANEL_T1 panels: the point file holds "." and a line per panel,
// each panel starting where the previous one ends (half the 0.02 allowance at each inner joint,
// none at the wall's ends); the entry dimension carries the count and the type's title words.
TEST_F(VistasMurotipo, PlantaYArchivoDePuntos) {
  DATOS_CANT_MURO_PREFABRICADO muros = un_tramo_vista("PANEL_T1.dat", 3);
  geometria_panel_prefabricado g;
  TablaReplanteoMurotipo tabla;
  calcula_replanteo_tramo_murotipo(g, muros, 1, 1, tabla);
  ASSERT_TRUE(lee_panel_tipo_murotipo(g, "PANEL_T1.dat"));
  double ax = 0.0, ay = 0.0;
  abre_entidades_vista();
  dibuja_planta_murotipo(f_, contorno_vista_6, x0_, y0_, g, muros, 100, "obraT1T1",
                         "PANEL_T1.dat", 1, 1, 1, tabla, ax, ay);
  const auto e = entidades_vista();

  const auto lineas = lineas_dxf_leidas(lee_bytes("PTOSM1T1"));
  ASSERT_EQ(lineas.size(), 4u);
  EXPECT_EQ(lineas[0], ".");
  // Q5 of each panel: its start + its start margin + B3; Q8 ends the heel.
  const double inicio[] = {200.0, 202.41, 204.83};
  const double margen[] = {0.0, 0.01, 0.01};
  for (int m = 1; m <= 3; ++m) {
    SCOPED_TRACE(m);
    const std::string& l = lineas[m];
    ASSERT_EQ(l.substr(0, l.find(',')), "1 1 1 1 " + std::to_string(m));
    std::string resto = l.substr(l.find(',') + 1);
    for (char& ch : resto)
      if (ch == ',') ch = ' ';
    std::istringstream in(resto);
    std::vector<double> v;
    for (double d; in >> d;) v.push_back(d);
    ASSERT_EQ(v.size(), 16u);
    const double x = inicio[m - 1] + margen[m - 1];
    const double q[16] = {x + 0.2 + 0.45 / 1.2, 0.45, x + 1.0, 0.45, x + 1.4, 0.45,
                          x + 1.4 + 1.0 - (0.45 / 0.8 + 0.2), 0.45, x + 0.2, 0.0, x + 1.0, 0.0,
                          x + 1.4, 0.0, x + 1.4 + 1.0 - 0.2, 0.0};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(v[i], q[i], 0.0006) << i;
  }
  EXPECT_NEAR(ax, 200.0 + 3 * 2.42 - 0.02, 1e-9);
  EXPECT_NEAR(ay, 0.0, 1e-12);

  std::vector<std::string> textos;
  for (const auto& t : de_tipo_vista(e, "TEXT")) textos.push_back(t.texto);
  for (const char* s : {"3 PANELES Panel prefabricado", "B1", "PLANTA", "ALZADO",
                        "(NOTA:TODAS LAS COTAS ESTAN EN METROS)."}) {
    EXPECT_NE(std::find(textos.begin(), textos.end(), s), textos.end()) << s;
  }
}

// A span of two one-panel entries of the example's 4 m panel (HZ 0.60, key HD 0.30 with slopes
// P5 = P4 = 2 and bottom BD 0.40, Xt 0.30, Z1 0.60, Z2 2.00, B1 + B2 + BC = 2.40, allowance
// 0.02), the second entry's type without a key (HD 0). Every entry leaves the footing's elevation
// (100 to 104) and its section beside the span's start (31 to 39) in the plan outline, where the
// bar definitions read them; the key depth is the entry's own.
//   span: 2 x (2.40 + 0.02 - 0.01) = 4.82; the footing 0.60 + 2.00 = 2.60 wide, its top level
//   4 x 0.60 = 2.40 above the entry's origin, 200 to the right of it;
//   E100 (200, y0 + 2.40), E101 = E100 + 0.60, E103 (204.82, E100), E102 = E103 + 0.60,
//   E104 = E100 - HD;
//   section 2 x (0.60 + 2.00) = 5.20 left of E101: 31 (194.80, y0 + 3.00), 32 0.60 below it,
//   39 at 0.60 - 0.30 = 0.30 right of 32, 33 = 39 + (HD / 2, -HD), 34 = 33 + 0.40,
//   35 = 34 + (HD / 2, +HD), 36 at 2.60 right of 32, 37 above 36 at 31's level.
TEST_F(VistasMurotipo, EveryEntryLeavesTheFootingsElevationAndSectionInThePlanOutline) {
  std::vector<std::string> tipo = {"4.00", "4.00", "0.30", "0.60", "0.30", "1.00", "1.00",
                                   "0.20", "0.20", "0.30", "0.30", "0.20", "0.40", "0.40",
                                   "0.05", "0.05", "3.00", "3.00", "2.50", "2.00", "2.00",
                                   "0.30", "0.20", "0.60", "2.00", "0.02"};
  escribe_lineas_murotipo("PANEL_LLAVE.dat", lineas_panel_murotipo(tipo));
  tipo[4] = "0.00";
  escribe_lineas_murotipo("PANEL_LISO.dat", lineas_panel_murotipo(tipo));
  DATOS_CANT_MURO_PREFABRICADO muros = un_tramo_vista("PANEL_LLAVE.dat", 1);
  muros.muros[1].tramos[1].numero_paneles = 2;
  muros.muros[1].tramos[1].paneles[2].cantidad = 1;
  muros.muros[1].tramos[1].paneles[2].archivo_tipo = "PANEL_LISO.dat";
  geometria_panel_prefabricado g;
  TablaReplanteoMurotipo tabla;
  calcula_replanteo_tramo_murotipo(g, muros, 1, 1, tabla);
  double ax = 0.0, ay = 0.0;
  abre_entidades_vista();
  const struct {
    int entrada;
    const char* tipo;
    double y0, hd;
  } casos[] = {{1, "PANEL_LLAVE.dat", 0.0, 0.30}, {2, "PANEL_LISO.dat", -50.0, 0.0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    ASSERT_TRUE(lee_panel_tipo_murotipo(g, c.tipo));
    ContornoVistaMurotipo v;
    double x0 = 0.0, y0 = c.y0;
    dibuja_planta_murotipo(f_, v, x0, y0, g, muros, 101, "obraT1T1", c.tipo, c.entrada, 1, 1,
                           tabla, ax, ay);
    const double yb = c.y0 + 2.40;
    const struct {
      int i;
      double x, y;
    } puntos[] = {{100, 200.0, yb},         {101, 200.0, yb + 0.60},  {102, 204.82, yb + 0.60},
                  {103, 204.82, yb},        {104, 200.0, yb - c.hd},  {31, 194.80, yb + 0.60},
                  {32, 194.80, yb},         {39, 195.10, yb},
                  {33, 195.10 + c.hd / 2.0, yb - c.hd},
                  {34, 195.50 + c.hd / 2.0, yb - c.hd},
                  {35, 195.50 + c.hd, yb},  {36, 197.40, yb},
                  {37, 197.40, yb + 0.60}};
    for (const auto& q : puntos) {
      EXPECT_NEAR(v.x[q.i], q.x, 1e-9) << q.i;
      EXPECT_NEAR(v.y[q.i], q.y, 1e-9) << q.i;
    }
    // The bar definitions write the key's blocks only where y104 differs from y100.
    EXPECT_EQ(v.y[104] != v.y[100], c.hd != 0.0);
  }
  f_.cierra();
}

}  // namespace
