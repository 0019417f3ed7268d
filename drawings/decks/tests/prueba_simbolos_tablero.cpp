// The drawn marks of the deck drawings, checked on the CDL lines they write: the end mark of a
// dimension line by size code, the bracket with one or two dimensions (a text that fits and one
// that does not), the six symbols turned and moved, the text fitting with its floor, the sort and
// the releases.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/decks/simbolos_tablero.hpp"

namespace {

constexpr double PiSim = std::numbers::pi;

// One LINE of the script read back: its two ends and its colour.
struct LineaSimbolo {
  double x1, y1, x2, y2;
  int color;
};

class PruebaSimbolosTablero : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    f.asigna(sistema("s.cdl"));
    ASSERT_TRUE(f.crea());
  }
  std::vector<std::string> lineas() {
    f.cierra();
    return lineas_host(host("s.cdl"));
  }
  static std::vector<LineaSimbolo> segmentos(const std::vector<std::string>& ls) {
    std::vector<LineaSimbolo> r;
    for (const std::string& l : ls) {
      LineaSimbolo s{};
      double z1 = 0.0, z2 = 0.0;
      if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf,%d", &s.x1, &s.y1, &z1, &s.x2,
                      &s.y2, &z2, &s.color) == 7) {
        r.push_back(s);
      }
    }
    return r;
  }
  static int cuenta_inicio(const std::vector<std::string>& ls, const std::string& inicio) {
    int n = 0;
    for (const std::string& l : ls) n += l.rfind(inicio, 0) == 0 ? 1 : 0;
    return n;
  }

  TArchivoTexto f;
  Reg_AtribDXF atrib;
  std::unique_ptr<Reg_Simbolos> simbolos = std::make_unique<Reg_Simbolos>();
};

TEST_F(PruebaSimbolosTablero, TrazoDeCotaPorCodigoDeTamano) {
  dibuja_trazo_cota(f, atrib, 1.0, 2.0, 0.0, 1.0);
  EXPECT_EQ(atrib.Entero2, 5);
  EXPECT_EQ(atrib.Entero7, 5);
  struct Caso {
    double codigo, largo, corto;
  };
  const Caso casos[] = {{2, 0.15, 0.03}, {3, 0.075, 0.03}, {4, 0.05, 0.02}, {5, 0.06, 0.012},
                        {0, 0.3, 0.06}};
  for (const Caso& c : casos) dibuja_trazo_cota(f, atrib, 0.0, 0.0, PiSim / 2.0, c.codigo);
  const auto ls = lineas();
  ASSERT_EQ(ls.size(), 12u);
  EXPECT_EQ(ls[0], "LINE 1.3000,2.0000,0.0000,0.7000,2.0000,0.0000,1,0,0,0,0,1,0");
  EXPECT_EQ(ls[1], "LINE 1.0424,2.0424,0.0000,0.9576,1.9576,0.0000,5,0,0,0,0,5,0");
  const auto seg = segmentos(ls);
  for (std::size_t k = 0; k < std::size(casos); ++k) {
    const LineaSimbolo& largo = seg[2 + 2 * k];
    const LineaSimbolo& corto = seg[3 + 2 * k];
    // Vertical dimension line: the long stroke along it, the short one at 45 degrees.
    EXPECT_NEAR(largo.y1 - largo.y2, 2 * casos[k].largo, 2e-4) << casos[k].codigo;
    EXPECT_NEAR(std::fabs(largo.x1 - largo.x2), 0.0, 2e-4);
    EXPECT_NEAR(std::hypot(corto.x1 - corto.x2, corto.y1 - corto.y2), 2 * casos[k].corto, 2e-4);
    EXPECT_NEAR(std::fabs(corto.x1 - corto.x2), std::fabs(corto.y1 - corto.y2), 2e-4);
    EXPECT_EQ(largo.color, 1);
    EXPECT_EQ(corto.color, 5);
  }
}

TEST_F(PruebaSimbolosTablero, AnchoConCotaConTextoQueCabeYQueNoCabe) {
  Reg_ExtremosDibujo extremos;
  extremos[2] = -1.0;  // dimension line at -1.4
  dibuja_ancho_con_cota(f, atrib, extremos, 0.0, 0.0, 1.25, PiSim / 2.0, 1.0, true);
  dibuja_ancho_con_cota(f, atrib, extremos, 0.0, 0.0, 0.5, PiSim / 2.0, 1.0, true);
  dibuja_ancho_con_cota(f, atrib, extremos, 0.0, 0.0, 1.25, PiSim / 2.0, 1.0, false);
  const auto ls = lineas();
  ASSERT_EQ(ls.size(), 21u);
  const std::vector<std::string> corchete = {
      "LINE -0.6750,0.0000,0.0000,-0.6250,-0.0400,0.0000,1,0,0,0,0,1,0",
      "LINE -0.6250,-0.0400,0.0000,0.6250,-0.0400,0.0000,1,0,0,0,0,1,0",
      "LINE 0.6250,-0.0400,0.0000,0.6750,0.0000,0.0000,1,0,0,0,0,1,0",
  };
  EXPECT_EQ(std::vector<std::string>(ls.begin(), ls.begin() + 3), corchete);
  // "1.25" is 0.8 long and fits: line from xl - 0.2 to xl + w + 0.2, text at xl + 0.225.
  EXPECT_EQ(ls[7], "LINE -0.8250,-1.4000,0.0000,0.8250,-1.4000,0.0000,1,0,0,0,0,1,0");
  EXPECT_EQ(ls[8], "TEXT -0.4000,-1.3300,\"1.25\",0.0000,0.2000,1.0000,0,1,0,0,0,0,1");
  // "0.50" does not fit: the line reaches the text standing left of it.
  EXPECT_EQ(ls[16], "LINE -1.2500,-1.4000,0.0000,0.4500,-1.4000,0.0000,1,0,0,0,0,1,0");
  EXPECT_EQ(ls[17], "TEXT -1.2500,-1.3300,\"0.50\",0.0000,0.2000,1.0000,0,1,0,0,0,0,1");
  // Without the dimension flag: the bracket alone.
  EXPECT_EQ(std::vector<std::string>(ls.begin() + 18, ls.end()), corchete);
}

TEST_F(PruebaSimbolosTablero, DosAnchosConSusDosCotas) {
  Reg_ExtremosDibujo extremos;
  extremos[2] = -1.0;
  // Size code 2: text height and extension 0.1; "1.00" (0.4) fits in 1.0, "0.30" not in 0.3.
  dibuja_dos_anchos_con_cota(f, atrib, extremos, 0.0, 0.0, 1.0, 0.3, PiSim / 2.0, 2.0, true);
  const auto ls = lineas();
  ASSERT_EQ(ls.size(), 15u);
  EXPECT_EQ(ls[1], "LINE -1.0000,-0.0400,0.0000,0.3000,-0.0400,0.0000,1,0,0,0,0,1,0");
  EXPECT_EQ(ls[7], "LINE -1.1000,-1.4000,0.0000,0.1000,-1.4000,0.0000,1,0,0,0,0,1,0");
  EXPECT_EQ(ls[8], "TEXT -0.7000,-1.3300,\"1.00\",0.0000,0.1000,1.0000,0,1,0,0,0,0,1");
  EXPECT_EQ(ls[13], "LINE 0.0000,-1.4000,0.0000,0.8000,-1.4000,0.0000,1,0,0,0,0,1,0");
  EXPECT_EQ(ls[14], "TEXT 0.4000,-1.3300,\"0.30\",0.0000,0.1000,1.0000,0,1,0,0,0,0,1");
}

TEST_F(PruebaSimbolosTablero, SimbolosPorCodigoGiradosYTrasladados) {
  dibuja_simbolo_codigo(f, PiSim / 2.0, 1.0, 1.0, *simbolos, atrib, 2);
  struct Caso {
    int codigo;
    std::size_t lineas, circulos;
  };
  const Caso casos[] = {{1, 16, 0}, {2, 1, 0}, {5, 16, 1}};
  for (const Caso& c : casos) dibuja_simbolo_codigo(f, 0.0, 0.0, 0.0, *simbolos, atrib, c.codigo);
  const auto ls = lineas();
  // The stroke turned a quarter: horizontal, 0.3 long, centred on (1, 1), colour 6, line type 1.
  EXPECT_EQ(ls[0], "LINE 0.8500,1.0000,0.0000,1.1500,1.0000,0.0000,6,0,1,0,0,6,0");
  EXPECT_EQ(cuenta_inicio(ls, "LINE "), 1 + 16 + 1 + 16);
  EXPECT_EQ(cuenta_inicio(ls, "CIRCLE "), 1);
  EXPECT_EQ(ls.back(), "CIRCLE -0.0500,0.0000,0.0000,0.0500,0,6,0,1,0,0,6,0");
  EXPECT_EQ(ls[1], "LINE -0.0001,0.0000,0.0000,-0.4000,0.0000,0.0000,6,0,1,0,0,6,0");
  // The record is left with the untransformed definition of the last symbol.
  EXPECT_EQ(simbolos->numero_puntos, 64);
  EXPECT_EQ(simbolos->x[1], -0.1);
  EXPECT_EQ(simbolos->centro_x, -0.05);
  EXPECT_THROW(dibuja_simbolo_codigo(f, 0.0, 0.0, 0.0, *simbolos, atrib, 3), ErrorRango);
}

TEST_F(PruebaSimbolosTablero, FlechaGruesaYBanderasConSusColores) {
  dibuja_flecha_gruesa(f, atrib, *simbolos, 2.0, 3.0);
  dibuja_bandera_arriba(f, atrib, *simbolos, 0.0, 0.0, 0.0);
  dibuja_bandera_abajo(f, atrib, *simbolos, 0.0, 0.0, 0.0);
  dibuja_bandera_arriba(f, atrib, *simbolos, 5.0, 5.0, PiSim);
  const auto seg = segmentos(lineas());
  ASSERT_EQ(seg.size(), 37u + 3 * 17u);
  // Block arrow: hatch in colour 5, outline in colour 1, moved (not turned) to (2, 3).
  for (int k = 0; k < 37; ++k) EXPECT_EQ(seg[k].color, k < 30 ? 5 : 1) << k;
  EXPECT_NEAR(seg[32].x1, 2.0, 1e-9);
  EXPECT_NEAR(seg[32].y1, 3.0, 1e-9);
  EXPECT_NEAR(seg[32].y2, 3.0 - 0.4517, 1e-9);
  // The flag down is the flag up mirrored in the x axis, its segments in reverse order.
  for (int k = 0; k < 17; ++k) {
    const LineaSimbolo& arriba = seg[37 + k];
    const LineaSimbolo& abajo = seg[37 + 17 + 16 - k];
    EXPECT_EQ(arriba.color, 5);
    EXPECT_DOUBLE_EQ(abajo.x1, arriba.x1);
    EXPECT_DOUBLE_EQ(abajo.y1, -arriba.y1);
    EXPECT_DOUBLE_EQ(abajo.x2, arriba.x2);
    EXPECT_DOUBLE_EQ(abajo.y2, -arriba.y2);
  }
  // Turned half a turn about its foot, which stands at (5, 5): the mast points down.
  EXPECT_NEAR(seg[37 + 34].x2, 5.0, 1e-9);
  EXPECT_NEAR(seg[37 + 34].y2, 5.0 - 0.8426, 1e-9);
  EXPECT_EQ(simbolos->numero_puntos, 68);
  EXPECT_EQ(simbolos->y[2], 0.8426);
}

TEST(SimbolosTablero, AjusteDelFactorDeAnchoDeUnTexto) {
  struct Caso {
    const char* texto;
    double ancho, disponible, factor, caracter;
    double ancho_final, factor_final;
  };
  const Caso casos[] = {
      {"ABCD", 0.8, 2.0, 1.0, 0.2, 0.8, 1.0},                 // fits: kept
      {"ABCD", 0.8, 0.7, 1.0, 0.2, 0.672, 0.84},              // narrowed below 0.68
      {"ABCDEFGHIJKLMN", 1.4, 1.0, 1.0, 0.1, 0.972, 0.81},    // counted as 12 characters
      {"ABCD", 0.8, 0.0, 1.0, 0.2, 0.08, 0.1},                // no room: stops at 0.1
      {"", 0.5, 0.01, 1.0, 0.2, 0.0, 1.0},                    // empty text: at once
  };
  for (const Caso& c : casos) {
    Reg_AtribDXF atrib;
    const double t =
        ajusta_factor_ancho_texto(c.texto, atrib, c.ancho, c.disponible, c.factor, c.caracter);
    EXPECT_NEAR(t, c.ancho_final, 1e-9) << c.texto << " " << c.disponible;
    EXPECT_NEAR(atrib.FactorAncho, c.factor_final, 1e-9) << c.texto << " " << c.disponible;
  }
}

TEST(SimbolosTablero, OrdenAscendenteSinTocarLaEntradaCero) {
  std::vector<double> v = {100.0, 9.0, 3.0, 7.0, 3.0, -1.0};
  ordena_valores_ascendente(v, 3);
  EXPECT_EQ(v, (std::vector<double>{100.0, 3.0, 7.0, 9.0, 3.0, -1.0}));
  ordena_valores_ascendente(v, 5);
  EXPECT_EQ(v, (std::vector<double>{100.0, -1.0, 3.0, 3.0, 7.0, 9.0}));
}

TEST(SimbolosTablero, LiberacionesDeTablasYApoyos) {
  auto tabla = std::make_unique<Reg_TablaPuntosSeccion>();
  inicializa_tabla_puntos_seccion(*tabla, 3, 100);
  libera_tabla_puntos_seccion(2, *tabla);
  EXPECT_FALSE((*tabla)[1]);
  EXPECT_FALSE((*tabla)[2]);
  EXPECT_TRUE((*tabla)[3]);

  auto apoyos = std::make_unique<Reg_ApoyosTablero>();
  inicializa_apoyos_tablero(*apoyos, 2, 3, 2);
  ASSERT_TRUE(apoyos->bloques_aparatos[2][2][3]);
  libera_apoyos_tablero(*apoyos, 2, 2, 3);
  for (int a = 1; a <= 2; ++a) {
    EXPECT_FALSE(apoyos->bloques_pilas[a]);
    for (int r = 1; r <= 2; ++r) {
      for (int b = 1; b <= 3; ++b) EXPECT_FALSE(apoyos->bloques_aparatos[a][r][b]);
    }
  }

  auto placas = std::make_unique<Reg_PlacasTablero>();
  placas->ancho_placa = 0.3;
  placas->alto_placa = 0.2;
  libera_tabla_placas(*placas);
  EXPECT_EQ(placas->ancho_placa, 0.0);
  EXPECT_EQ(placas->alto_placa, 0.0);
}

}  // namespace
