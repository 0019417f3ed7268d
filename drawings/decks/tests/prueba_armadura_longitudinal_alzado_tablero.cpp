// The longitudinal reinforcement in elevation, checked on the CDL lines it writes against hand
// sketches of the joined two-span job (60 m, constant depth 1.20, seat 0.60, pier width 1.20):
// the stretch dimensions and the seats, the closing of the bar lines over the seats, the labels of
// the entries (pulled back over the seat, reaching past the deck end when skewed), the central-zone
// bars with their lap ticks, the length check of a bar block, the bottom bar level by a pier.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/decks/alzado_cables_tablero.hpp"
#include "drawings/decks/armadura_longitudinal_alzado_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/tests/obra_armado_tablero.hpp"

namespace {

struct LineaAla {
  double x1, y1, x2, y2;
  int color;
};
struct TextoAla {
  double x, y;
  std::string texto;
};

std::vector<LineaAla> lineas_ala(const std::vector<std::string>& ls) {
  std::vector<LineaAla> r;
  for (const std::string& l : ls) {
    LineaAla s{};
    double z1 = 0.0, z2 = 0.0;
    if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf,%d", &s.x1, &s.y1, &z1, &s.x2, &s.y2,
                    &z2, &s.color) == 7)
      r.push_back(s);
  }
  return r;
}

// TEXT x,y,"t",… or TEXT x,y,`t`,… (a text with the diameter sign).
std::vector<TextoAla> textos_ala(const std::vector<std::string>& ls) {
  std::vector<TextoAla> r;
  for (const std::string& l : ls) {
    if (l.rfind("TEXT ", 0) != 0) continue;
    TextoAla t{};
    if (std::sscanf(l.c_str(), "TEXT %lf,%lf,", &t.x, &t.y) != 2) continue;
    const auto a = l.find_first_of("\"`");
    if (a == std::string::npos) continue;
    t.texto = l.substr(a + 1, l.find(l[a], a + 1) - a - 1);
    r.push_back(t);
  }
  return r;
}

bool cerca_ala(double a, double b) { return std::fabs(a - b) < 2e-4; }

bool hay_linea_ala(const std::vector<LineaAla>& ls, double x1, double y1, double x2, double y2) {
  for (const LineaAla& l : ls)
    if (cerca_ala(l.x1, x1) && cerca_ala(l.y1, y1) && cerca_ala(l.x2, x2) && cerca_ala(l.y2, y2))
      return true;
  return false;
}

bool hay_texto_ala(const std::vector<TextoAla>& ts, const std::string& t, double x, double y) {
  for (const TextoAla& a : ts)
    if (a.texto == t && cerca_ala(a.x, x) && cerca_ala(a.y, y)) return true;
  return false;
}

// The lap ticks: short lines 0.05 across and 0.1 up or down.
int cuenta_patillas_ala(const std::vector<LineaAla>& ls) {
  int n = 0;
  for (const LineaAla& l : ls)
    n += cerca_ala(std::fabs(l.x2 - l.x1), 0.05) && cerca_ala(std::fabs(l.y2 - l.y1), 0.1) ? 1 : 0;
  return n;
}

Reg_ArmaduraPasivaTransversal::Tramo tramo_ala(const char* codigo, double a, double b) {
  Reg_ArmaduraPasivaTransversal::Tramo t;
  t.tipologia = codigo;
  t.abscisa_inicial = a;
  t.abscisa_final = b;
  return t;
}

class PruebaArmaduraLongitudinalAlzado : public PruebaObraArmadoTablero {
 protected:
  void SetUp() override {
    PruebaObraArmadoTablero::SetUp();
    f.asigna(sistema("a.cdl"));
    ASSERT_TRUE(f.crea());
  }
  std::vector<std::string> lineas() {
    f.cierra();
    return lineas_host(host("a.cdl"));
  }
  // Writes the job and reads the deck records the elevation steps use.
  void lee_obra(const OpcionesObraTablero& o = {}) {
    prepara_obra_armado_tablero(o);
    // Anchorage lengths of the deck concrete (350): second value for a top bar.
    ArchivoCpa = sistema("obra.cpa");
    escribe_lineas_tablero("obra.cpa", {"**ANCLAJES_TOLVEX", "350", "16 0.60 0.90",
                                        "20 0.75 1.10", "25 0.95 1.40"});
    lee_registros();
  }
  void lee_registros() {
    inicializa_secciones_tablero(*secciones, kSeccionesObraTablero);
    inicializa_apoyos_tablero(*apoyos, kVanosObraTablero + 1, 10, 5);
    inicializa_luces_tablero(luces, kVanosObraTablero);
    inicializa_cable_px(cable_px, kPuntosObraTablero);
    lee_secciones_tablero(kVanosObraTablero, kDivisionesObraTablero, *secciones);
    lee_apoyos_tablero(kVanosObraTablero, *apoyos);
    lee_luces_tablero(kVanosObraTablero, kDivisionesObraTablero, luces);
    calcula_cable_px(kVanosObraTablero, kDivisionesObraTablero, cable_px, luces);
  }
  // The job's data file with the central top block replaced by `bloque` (its lines after the
  // header), or without it when `bloque` is empty.
  void escribe_bloque_central_superior(const std::vector<std::string>& bloque) {
    std::vector<std::string> l = datos_obra_armado_tablero();
    auto p = std::find(l.begin(), l.end(),
                       std::string("**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP"));
    ASSERT_NE(p, l.end());
    p = l.erase(p, p + 5);
    if (!bloque.empty()) {
      p = l.insert(p, "**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP") + 1;
      l.insert(p, bloque.begin(), bloque.end());
    }
    escribe_lineas_tablero("obra.dat", l);
  }

  TArchivoTexto f;
  Reg_AtribDXF atrib;
  Reg_ExtremosDibujo extremos;
  Reg_ListaBarras lista;
  std::unique_ptr<Reg_SeccionesTablero> secciones = std::make_unique<Reg_SeccionesTablero>();
  std::unique_ptr<Reg_ApoyosTablero> apoyos = std::make_unique<Reg_ApoyosTablero>();
  std::unique_ptr<Reg_ArmaduraPasivaTransversal> armadura =
      std::make_unique<Reg_ArmaduraPasivaTransversal>();
  Reg_LucesTablero luces;
  Reg_CablePx cable_px;
};

// Two intermediate stretches and two diaphragm stretches: each stretch dimensioned with its
// length, the first intermediate one closed at its start too, every diaphragm one at both ends;
// the seats divided by the size of the end sections' skew cosine, over the seats outside the deck.
TEST_F(PruebaArmaduraLongitudinalAlzado, TramosYEntregasAcotados) {
  struct Caso {
    bool esviada;
    double fila_riostras;
    std::string entrega;  // s / |cos| with two decimals
    double largo_entrega;
  };
  const double c20 = std::cos(20.0 * std::numbers::pi / 200.0);
  for (const Caso& c : {Caso{false, 3.75, "0.60", 0.6}, Caso{true, 3.0, "0.63", 0.6 / c20}}) {
    SCOPED_TRACE(c.esviada);
    lee_obra({.esviada = c.esviada});
    f.asigna(sistema("a.cdl"));
    ASSERT_TRUE(f.crea());
    armadura->secciones_intermedias[1] = tramo_ala("A", 0.0, 20.0);
    armadura->secciones_intermedias[2] = tramo_ala("B", 20.0, 60.0);
    armadura->diafragmas[1] = tramo_ala("R", 29.0, 31.0);
    armadura->diafragmas[2] = tramo_ala("R", 59.0, 60.0);
    acota_familias_int_alzado(f, atrib, *armadura, 2, 0.0);
    acota_familias_rio_alzado(f, atrib, *armadura, 2, 0.0, c.esviada);
    acota_entregas_armadura(f, atrib, *secciones, cable_px, 0.0, 0.6);
    const auto ls = lineas();
    const auto rs = lineas_ala(ls);
    const auto ts = textos_ala(ls);

    EXPECT_TRUE(hay_linea_ala(rs, 0.0, 3.75, 20.0, 3.75));
    EXPECT_TRUE(hay_linea_ala(rs, 20.0, 3.75, 60.0, 3.75));
    EXPECT_TRUE(hay_texto_ala(ts, "20.00", 10.0 - 5 * 0.09, 3.8));
    EXPECT_TRUE(hay_texto_ala(ts, "40.00", 40.0 - 5 * 0.09, 3.8));
    // End marks: vertical strokes 0.3 either side of the row.
    for (double x : {0.0, 20.0, 60.0})
      EXPECT_TRUE(hay_linea_ala(rs, x, 4.05, x, 3.45)) << x;
    const double fr = c.fila_riostras;
    EXPECT_TRUE(hay_linea_ala(rs, 29.0, fr, 31.0, fr));
    for (double x : {29.0, 31.0, 59.0})
      EXPECT_TRUE(hay_linea_ala(rs, x, fr + 0.3, x, fr - 0.3)) << x;
    EXPECT_TRUE(hay_texto_ala(ts, "2.00", 30.0 - 4 * 0.09, fr + 0.05));
    EXPECT_TRUE(hay_texto_ala(ts, "1.00", 59.5 - 4 * 0.09, fr + 0.05));

    const double s = c.largo_entrega;
    EXPECT_TRUE(hay_linea_ala(rs, 0.0, 3.75, -s, 3.75));
    EXPECT_TRUE(hay_linea_ala(rs, 60.0, 3.75, 60.0 + s, 3.75));
    EXPECT_TRUE(hay_texto_ala(ts, c.entrega, -s / 2 - 4 * 0.09, 3.8));
    EXPECT_TRUE(hay_texto_ala(ts, c.entrega, 60.0 + s / 2 - 4 * 0.09, 3.8));
  }
}

// The top and bottom bar lines closed over each seat 0.05 inside the deck ends, and the bottom
// bar line of a constant-depth deck: one straight line 0.05 over the soffit.
TEST_F(PruebaArmaduraLongitudinalAlzado, LineasDeArmaduraYCierresSobreLasEntregas) {
  lee_obra();
  dibuja_linea_armadura_superior(f, atrib, 0.0, 0.0, luces.longitud_total);
  cierra_armadura_extremos(f, atrib, 0.0, 0.0, 0.6, *secciones, cable_px);
  dibuja_armadura_inferior_alzado(f, atrib, 0.0, *secciones, luces, cable_px, *apoyos);
  const auto rs = lineas_ala(lineas());
  ASSERT_EQ(rs.size(), 8u);
  const std::vector<LineaAla> esperadas = {
      {0.0, -0.05, 60.0, -0.05, 5},                                    // top
      {0.0, -0.05, -0.55, -0.05, 5}, {-0.55, -0.05, -0.55, -1.15, 5},  // start
      {0.0, -1.15, -0.55, -1.15, 5},
      {60.0, -0.05, 60.55, -0.05, 5}, {60.55, -0.05, 60.55, -1.15, 5},  // end
      {60.0, -1.15, 60.55, -1.15, 5},
      {0.0, -1.15, 60.0, -1.15, 5},  // bottom
  };
  for (std::size_t k = 0; k < esperadas.size(); ++k) {
    const LineaAla& e = esperadas[k];
    EXPECT_TRUE(hay_linea_ala({rs[k]}, e.x1, e.y1, e.x2, e.y2)) << k;
    EXPECT_EQ(rs[k].color, 5) << k;
  }
}

// The central-zone bars of the job under "**ZONA_CENTRAL_…" (24 + 12 + 24): every bar labelled at
// its middle with its leader down to its bar line, and the lap ticks of the middle bar only, at the
// anchorage lengths past its end and before its start. A block of one or two bars has no ticks.
TEST_F(PruebaArmaduraLongitudinalAlzado, BarrasDeLaZonaCentralConSusPatillas) {
  lee_obra();
  const double a25 = 1.40;
  const double a16 = 0.90;
  const double a20 = 1.10;
  memo_tablero.clear();

  dibuja_armadura_central_superior(f, atrib, lista, luces, 0.0);
  const double canto = calcula_canto_maximo_secciones(*secciones);
  dibuja_armadura_central_inferior(f, atrib, lista, luces, 0.0, canto, *secciones, cable_px,
                                   *apoyos);
  const auto ls = lineas();
  const auto rs = lineas_ala(ls);
  const auto ts = textos_ala(ls);

  // Marks in their circles over the middle of each bar: top at 0.55, bottom at -1.65.
  for (const double xm : {12.0, 30.0, 48.0}) {
    const int k = static_cast<int>(xm / 18.0);
    EXPECT_TRUE(hay_texto_ala(ts, std::to_string(23 + k), xm - 0.38, 0.55 - 0.09)) << xm;
    EXPECT_TRUE(hay_texto_ala(ts, std::to_string(32 + k), xm - 0.38, -1.65 - 0.09)) << xm;
  }
  // Leaders down to the top bar line, and to the bottom one (0.05 over the 1.20 soffit).
  std::vector<LineaAla> guias;
  for (const auto& l : ls) {
    LineaAla g{};
    if (std::sscanf(l.c_str(), "LEADER %lf,%lf,%lf,%lf,", &g.x1, &g.y1, &g.x2, &g.y2) == 4)
      guias.push_back(g);
  }
  ASSERT_EQ(guias.size(), 6u);
  EXPECT_TRUE(hay_linea_ala(guias, 30.0, 0.5, 30.0, -0.05));
  EXPECT_TRUE(hay_linea_ala(guias, 30.0, -1.7, 30.0, -1.15));

  EXPECT_EQ(cuenta_patillas_ala(rs), 4);
  EXPECT_TRUE(hay_linea_ala(rs, 36.0 + a25, -0.05, 36.05 + a25, -0.15));
  EXPECT_TRUE(hay_linea_ala(rs, 24.0 - a16, -0.05, 23.95 - a16, -0.15));
  EXPECT_TRUE(hay_linea_ala(rs, 36.0 + a16, -1.15, 36.05 + a16, -1.05));
  EXPECT_TRUE(hay_linea_ala(rs, 24.0 - a20, -1.15, 23.95 - a20, -1.05));
  // The blocks add up to the deck length: the checks report nothing.
  for (const auto& m : memo_tablero) EXPECT_EQ(m.find("longitudes"), std::string::npos) << m;

  struct Caso {
    std::vector<std::string> bloque;
    int barras;
  };
  for (const Caso& c :
       {Caso{{"1", "23 í16 60.00"}, 1}, Caso{{"2", "23 í16 30.00", "24 í25 30.00"}, 2}}) {
    escribe_bloque_central_superior(c.bloque);
    f.asigna(sistema("a.cdl"));
    ASSERT_TRUE(f.crea());
    dibuja_armadura_central_superior(f, atrib, lista, luces, 0.0);
    const auto l2 = lineas();
    EXPECT_EQ(cuenta_patillas_ala(lineas_ala(l2)), 0) << c.barras;
    int circulos = 0;
    for (const auto& l : l2) circulos += l.rfind("CIRCLE ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(circulos, c.barras);
  }
}

// A block whose lengths fall short of the deck length is reported by the block check and still
// drawn; a data file without the block draws nothing.
TEST_F(PruebaArmaduraLongitudinalAlzado, BloqueQueNoSumaLaLongitudDelTablero) {
  lee_obra();
  escribe_bloque_central_superior({"3", "23 í16 24.00", "24 í25 12.00", "25 í16 20.00"});
  memo_tablero.clear();
  dibuja_armadura_central_superior(f, atrib, lista, luces, 0.0);
  auto ls = lineas();
  EXPECT_TRUE(memo_tiene_tablero("Suma total longitudes: 56.0000  Luz total 60.0000"));
  EXPECT_TRUE(hay_texto_ala(textos_ala(ls), "25", 46.0 - 0.2 - 2 * 0.09, 0.46));

  escribe_bloque_central_superior({});
  f.asigna(sistema("a.cdl"));
  ASSERT_TRUE(f.crea());
  memo_tablero.clear();
  dibuja_armadura_central_superior(f, atrib, lista, luces, 0.0);
  EXPECT_TRUE(lineas().empty());
  EXPECT_TRUE(memo_tablero.empty());
}

// The entry labels: an entry from 0 starts over the seat (a + 0.1 - s), a diaphragm's first and
// last entries reach over the seats; on a skewed deck the last intermediate entry reaches L + s,
// the diaphragm labels move by 0.1 and the diaphragm marks sit at 1.7 instead of 2.0. The label
// is bar line 3 (top) or 5 (bottom) of the entry's typology.
TEST_F(PruebaArmaduraLongitudinalAlzado, RotulosDeLasEntradas) {
  for (const bool esviada : {false, true}) {
    SCOPED_TRACE(esviada);
    lee_obra({.esviada = esviada});
    f.asigna(sistema("a.cdl"));
    ASSERT_TRUE(f.crea());
    lee_situacion_secc_int(*armadura);
    lee_situacion_secc_riostra(*armadura);
    int tipologias = 0;
    lee_tipologia_secc_transversal(kGruposObraArmadoTablero, tipologias, *armadura);
    const double canto = calcula_canto_maximo_secciones(*secciones);
    const double k = esviada ? 0.1 : 0.0;
    rotula_tipologias_int_sup(f, atrib, *armadura, 3, 0.0);
    rotula_tipologias_rio_sup(f, atrib, *armadura, 3, 0.0, esviada);
    rotula_barras_familias_int(f, atrib, *armadura, 3, lista, 0.0, 0.6, 60.0, esviada);
    rotula_barras_familias_rio(f, atrib, *armadura, 3, lista, 0.0, 0.6, esviada);
    rotula_tipologias_int_inf(f, atrib, *armadura, 3, 0.0, canto);
    rotula_barras_familias_int_inf(f, atrib, *armadura, 3, lista, 0.0, 0.6, 60.0, canto,
                                   *secciones, cable_px);
    rotula_barras_familias_rio_inf(f, atrib, *armadura, 3, lista, 0.0, 0.6, canto, *secciones,
                                   cable_px);
    const auto ls = lineas();
    const auto rs = lineas_ala(ls);
    const auto ts = textos_ala(ls);

    // Typology marks: A at the middle of 0-20, R at the middle of 29-31.
    EXPECT_TRUE(hay_linea_ala(rs, 10.0, 2.0, 10.0, 2.0 + 2.0 / 3));
    EXPECT_TRUE(hay_texto_ala(ts, "A", 10.05, 2.0 + 1.0 / 3 - 0.15));
    const double h = esviada ? 1.7 : 2.0;
    EXPECT_TRUE(hay_linea_ala(rs, 30.0, h, 30.0, h + h / 3));
    EXPECT_TRUE(hay_linea_ala(rs, 10.0, -3.1, 10.0, -4.05));

    // Top labels: A 0-20 from over the seat, the last A to 60 (or L + s skewed); mark "2" of A.
    EXPECT_TRUE(hay_linea_ala(rs, -0.5, -0.025, 10.0, 1.1));
    EXPECT_TRUE(hay_linea_ala(rs, 50.0, 1.1, esviada ? 60.6 : 60.0, -0.025));
    EXPECT_TRUE(hay_texto_ala(ts, "2", 10.0 - 0.2 - 0.09, 1.3 - 0.09));
    EXPECT_TRUE(hay_texto_ala(ts, "8", 30.0 - 0.2 - 0.09, 1.3 - 0.09));  // B
    // Diaphragms: the first from 0.15 - s, the last to b + s - 0.08, the middle 29.1-30.97.
    EXPECT_TRUE(hay_linea_ala(rs, -0.45, -0.025 - k, 0.5, 1.1 + k));
    EXPECT_TRUE(hay_linea_ala(rs, 59.5, 1.1 + k, 60.52, -0.025 - k));
    EXPECT_TRUE(hay_linea_ala(rs, 29.1, -0.025 - k, 30.0, 1.1 + k));
    EXPECT_TRUE(hay_linea_ala(rs, 30.0, 1.1 + k, 30.97, -0.025 - k));
    EXPECT_TRUE(hay_texto_ala(ts, "14", 30.0 - 0.2 - 0.18, 1.3 + k - 0.09));
    // Bottom labels end on the soffit (0.025 over it) and carry bar line 5.
    EXPECT_TRUE(hay_linea_ala(rs, -0.5, -1.175, 10.0, -2.3));
    EXPECT_TRUE(hay_texto_ala(ts, "4", 10.0 - 0.2 - 0.09, -2.45 - 0.09));
    EXPECT_TRUE(hay_linea_ala(rs, 29.1, -1.175, 30.0, -2.3 - k));
    EXPECT_TRUE(hay_texto_ala(ts, "16", 30.0 - 0.2 - 0.18, -2.45 - k - 0.09));
  }
}

// An entry whose code no typology has gets an empty label, not the bars of the entry before it.
TEST_F(PruebaArmaduraLongitudinalAlzado, EntradaSinTipologiaNoHeredaLasBarras) {
  armadura->numero_tipologias = 1;
  armadura->tipologias[1].codigo = "A";
  for (int g = 1; g <= 6; ++g) {
    armadura->tipologias[1].enteros[g] = g;
    armadura->tipologias[1].barras[g] = " í16 a 0.20";
  }
  armadura->secciones_intermedias[1] = tramo_ala("A", 0.0, 20.0);
  armadura->secciones_intermedias[2] = tramo_ala("Z", 20.0, 40.0);
  rotula_barras_familias_int(f, atrib, *armadura, 2, lista, 0.0, 0.6, 40.0, false);
  const auto ts = textos_ala(lineas());
  EXPECT_TRUE(hay_texto_ala(ts, "2", 10.0 - 0.29, 1.21));
  for (const TextoAla& t : ts) {
    if (cerca_ala(t.y, 1.21) && t.x > 20.0) {
      EXPECT_EQ(t.texto, "") << t.x;
    }
  }
}

// The bottom bar level on either side of a pier diaphragm runs from the pier's faces (the pier
// 2.00 wide at x = 10), the soffit level of the labels from the section itself.
TEST_F(PruebaArmaduraLongitudinalAlzado, NivelesJuntoAUnaPila) {
  secciones->numero_secciones = 3;
  const double cantos[] = {1.0, 2.0, 1.0};
  for (int i = 1; i <= 3; ++i) {
    secciones->secciones[i].geometria[5] = cantos[i - 1];
    secciones->secciones[i].riostra = true;
  }
  apoyos->bloques_pilas[1] = std::make_shared<BloquePilaApoyoTablero>();
  apoyos->bloques_pilas[1]->ancho = 2.0;
  inicializa_cable_px(cable_px, 5);
  for (int k = 1; k <= 5; ++k) (*cable_px)[k] = 5.0 * (k - 1);
  struct Caso {
    double x, armadura, rotulo;
  };
  for (const Caso& c : {Caso{5.0, -0.95 - 5.0 / 9, -1.475}, Caso{11.0, -1.95, -1.875},
                        Caso{15.5, -1.45, -1.425}, Caso{20.0, -0.95, -0.975}}) {
    EXPECT_NEAR(nivel_armadura_inferior_alzado(c.x, 0.0, *secciones, cable_px, *apoyos),
                c.armadura, 1e-9)
        << c.x;
    EXPECT_NEAR(nivel_intrados_rotulo_alzado(c.x, 0.0, *secciones, cable_px), c.rotulo, 1e-9)
        << c.x;
  }
}

// The outline step: between its REM lines, with the support labels at the program's level, the
// supports and voids without dimensions; the records are released afterwards.
TEST_F(PruebaArmaduraLongitudinalAlzado, ContornoDelAlzado) {
  prepara_obra_armado_tablero();
  LimitesProgramaTablero limites;
  inicializa_limites_programa_tablero(limites, "ZIZE2");
  lee_cantidades_generales_programa_tablero(limites);
  lee_cantidades_aligeramientos_programa_tablero(limites);
  auto aligeramientos = std::make_unique<Reg_AligeramientosTablero>();
  auto huecos = std::make_unique<Reg_HuecosTablero>();
  memo_tablero.clear();
  dibuja_alzado_armadura_tablero(f, atrib, extremos, limites, 0.0, 0.0, *aligeramientos, *huecos,
                                 *secciones, luces, *apoyos, cable_px);
  const auto ls = lineas();
  ASSERT_GE(ls.size(), 2u);
  EXPECT_EQ(ls.front(), "REM ALZADO");
  EXPECT_EQ(ls.back(), "REM FINAL.ALZADO");
  EXPECT_TRUE(memo_tiene_tablero("Dibujando Alzado"));
  EXPECT_EQ(memo_tablero.back(), "<borra>");
  const auto ts = textos_ala(ls);
  bool pila = false;
  for (const auto& t : ts) {
    pila = pila || t.texto == "PILA - 1";
    EXPECT_NE(t.texto, "0.60");  // no dimensions
    EXPECT_NE(t.texto, "60.00");
  }
  EXPECT_TRUE(pila);
  EXPECT_TRUE(hay_linea_ala(lineas_ala(ls), 0.0, -1.2, 60.0, -1.2));  // the soffit
  EXPECT_FALSE(cable_px);
  EXPECT_EQ(secciones->numero_secciones, 0);
}

}  // namespace
