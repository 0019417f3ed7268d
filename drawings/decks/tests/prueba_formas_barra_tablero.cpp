// The bending-shape sketches of the deck bar schedule, checked on the CDL lines they write.
//
// Sizes as the schedule passes them: half-width a = 0.5, hook rise h = 0.15. Elements are read
// back from the script as legs and dimension lines (with the measured points of their two end
// marks), texts, arcs and circles, in the order written; the expected points were worked by hand
// from the sketch's layout.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "drawings/decks/reinforcement/formas_barra_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"

namespace {

constexpr double kAFormas = 0.5;
constexpr double kHFormas = 0.15;

// One element of a sketch: 'L' leg, 'C' dimension line (then one 'M' per end mark, at its
// measured point), 'T' text (x, y, angle), 'A' arc (x, y, radius, start, end), 'O' circle (x, y,
// radius).
struct ElementoFormaTablero {
  char clase;
  std::vector<double> n;
  std::string texto;
};

class PruebaFormasBarraTablero : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    // What the schedule sets before the sketch; the sketch must leave these fields alone.
    atrib.Entero1 = 11;
    atrib.Entero3 = 13;
    atrib.Entero4 = 14;
    atrib.Entero5 = 15;
    atrib.Entero6 = 16;
    atrib.Entero8 = 18;
    atrib.Capa = "DESPIECE";
    for (int i = 1; i <= 20; ++i) v[i] = i + 0.05;  // "1.05", "2.05" …: four characters each
  }

  // The script lines written by the sketch of `tipo` through the dispatcher.
  std::vector<std::string> dibuja(int tipo, double x = 0.0, double y = 0.0, double anclaje = 0.0) {
    return escribe([&](TArchivoTexto& f) {
      dibuja_forma_barra_tablero(f, atrib, tipo, x, y, kAFormas, kHFormas, v, anclaje);
    });
  }
  template <class F>
  std::vector<std::string> escribe(F dibujo) {
    TArchivoTexto f;
    f.asigna(sistema("forma.cdl"));
    EXPECT_TRUE(f.crea());
    dibujo(f);
    f.cierra();
    auto ls = lineas_host(host("forma.cdl"));
    for (auto& l : ls) l = cp1252_a_utf8(l);
    return ls;
  }

  static std::vector<ElementoFormaTablero> elementos(const std::vector<std::string>& ls) {
    std::vector<ElementoFormaTablero> r;
    for (std::size_t i = 0; i < ls.size(); ++i) {
      const char* l = ls[i].c_str();
      double a[6];
      int c;
      if (std::sscanf(l, "LINE %lf,%lf,%lf,%lf,%lf,%lf,%d", &a[0], &a[1], &a[2], &a[3], &a[4],
                      &a[5], &c) == 7) {
        r.push_back({c == 1 ? 'C' : 'L', {a[0], a[1], a[3], a[4]}, ""});
        if (c != 1) continue;
        // Two marks of two strokes each: the first stroke is centred on the measured point.
        for (int m = 0; m < 2 && i + 2 < ls.size(); ++m, i += 2) {
          double b[6];
          if (std::sscanf(ls[i + 1].c_str(), "LINE %lf,%lf,%lf,%lf,%lf", &b[0], &b[1], &b[2],
                          &b[3], &b[4]) == 5)
            r.push_back({'M', {0.5 * (b[0] + b[3]), 0.5 * (b[1] + b[4])}, ""});
        }
      } else if (std::sscanf(l, "TEXT %lf,%lf,", &a[0], &a[1]) == 2) {
        const std::string s = ls[i];
        const auto p = s.find('"');
        const auto q = s.find('"', p + 1);
        std::sscanf(s.c_str() + q + 2, "%lf", &a[2]);
        r.push_back({'T', {a[0], a[1], a[2]}, s.substr(p + 1, q - p - 1)});
      } else if (std::sscanf(l, "ARC %lf,%lf,%lf,%lf,%lf,%lf", &a[0], &a[1], &a[2], &a[3], &a[4],
                             &a[5]) == 6) {
        r.push_back({'A', {a[0], a[1], a[3], a[4], a[5]}, ""});
      } else if (std::sscanf(l, "CIRCLE %lf,%lf,%lf,%lf", &a[0], &a[1], &a[2], &a[3]) == 4) {
        r.push_back({'O', {a[0], a[1], a[3]}, ""});
      } else {
        r.push_back({'?', {}, ls[i]});
      }
    }
    return r;
  }

  static void compara(const std::vector<ElementoFormaTablero>& obtenidos,
                      const std::vector<ElementoFormaTablero>& esperados) {
    ASSERT_EQ(obtenidos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
      SCOPED_TRACE("element " + std::to_string(i + 1));
      EXPECT_EQ(obtenidos[i].clase, esperados[i].clase);
      EXPECT_EQ(obtenidos[i].texto, esperados[i].texto);
      ASSERT_EQ(obtenidos[i].n.size(), esperados[i].n.size());
      for (std::size_t k = 0; k < esperados[i].n.size(); ++k)
        EXPECT_NEAR(obtenidos[i].n[k], esperados[i].n[k], 1e-4) << "number " << k + 1;
    }
  }

  static std::vector<std::string> sin_textos(const std::vector<std::string>& ls) {
    std::vector<std::string> r;
    for (const auto& l : ls)
      if (l.rfind("TEXT ", 0) != 0) r.push_back(l);
    return r;
  }

  Reg_AtribDXF atrib;
  ValoresFormaTablero v;
};

// Type 7 is the fully worked sketch: every line, attribute field and number, at the origin the
// schedule gives a row (x already advanced past the text columns).
TEST_F(PruebaFormasBarraTablero, BarraLevantadaConGanchoLineaALinea) {
  const double valores[] = {1.1, 0.2, 3.3, 1.4, 0.5, 0.6, 2.7};
  for (int i = 1; i <= 7; ++i) v[i] = valores[i - 1];
  const std::vector<std::string> esperadas = {
      "LINE 6.2500,-3.0000,0.0000,6.2500,-2.8500,0.0000,5,13,14,15,16,5,18",
      "TEXT 6.2200,-3.0850,\"0.20\",90.0000,0.0800,1.0000,11,1,13,0,15,16,1",
      "LINE 6.2500,-3.0000,0.0000,6.7500,-3.1500,0.0000,5,13,14,15,16,5,18",
      "TEXT 6.3467,-2.9990,\"1.10\",343.3008,0.0800,1.0000,11,1,13,0,15,16,1",
      "LINE 6.7500,-3.1500,0.0000,7.0000,-3.1500,0.0000,5,13,14,15,16,5,18",
      "TEXT 6.7150,-3.2600,\"3.30\",0.0000,0.0800,1.0000,11,1,13,0,15,16,1",
      "LINE 7.0000,-3.1500,0.0000,7.2500,-2.8500,0.0000,5,13,14,15,16,5,18",
      "TEXT 7.0226,-3.0929,\"1.40\",50.1944,0.0800,1.0000,11,1,13,0,15,16,1",
      "LINE 5.9800,-2.9700,0.0000,5.9800,-3.1800,0.0000,1,13,14,15,16,1,18",
      "LINE 6.0550,-3.0000,0.0000,5.9050,-3.0000,0.0000,1,13,14,15,16,1,18",
      "LINE 6.0012,-2.9788,0.0000,5.9588,-3.0212,0.0000,5,13,14,15,16,5,18",
      "LINE 6.0550,-3.1500,0.0000,5.9050,-3.1500,0.0000,1,13,14,15,16,1,18",
      "LINE 6.0012,-3.1288,0.0000,5.9588,-3.1712,0.0000,5,13,14,15,16,5,18",
      "TEXT 5.8200,-3.1800,\"0.50\",90.0000,0.0800,1.0000,11,1,13,0,15,16,1",
      "LINE 7.6000,-3.1800,0.0000,7.6000,-2.8200,0.0000,1,13,14,15,16,1,18",
      "LINE 7.6750,-3.1500,0.0000,7.5250,-3.1500,0.0000,1,13,14,15,16,1,18",
      "LINE 7.6212,-3.1288,0.0000,7.5788,-3.1712,0.0000,5,13,14,15,16,5,18",
      "LINE 7.6750,-2.8500,0.0000,7.5250,-2.8500,0.0000,1,13,14,15,16,1,18",
      "LINE 7.6212,-2.8288,0.0000,7.5788,-2.8712,0.0000,5,13,14,15,16,5,18",
      "TEXT 7.7100,-3.1600,\"0.60\",90.0000,0.0800,1.0000,11,1,13,0,15,16,1",
      "LINE 7.2500,-2.8500,0.0000,7.5000,-2.8500,0.0000,5,13,14,15,16,5,18",
      "TEXT 7.2150,-2.8200,\"3.10\",0.0000,0.0800,1.0000,11,1,13,0,15,16,1",
  };
  EXPECT_EQ(dibuja(7, 6.25, -3.0, 0.4), esperadas);
  // The record keeps what the last text set, and the caller's own fields.
  EXPECT_EQ(atrib.Entero2, 1);
  EXPECT_EQ(atrib.Entero7, 1);
  EXPECT_DOUBLE_EQ(atrib.AnguloTexto, 0.0);
  EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.08);
  EXPECT_DOUBLE_EQ(atrib.FactorAncho, 1.0);
  EXPECT_EQ(atrib.Capa, "DESPIECE");
  EXPECT_EQ(atrib.Entero1, 11);
}

TEST_F(PruebaFormasBarraTablero, TiposSinDibujoYTiposQueCompartenBoceto) {
  for (int tipo : {0, 35, 50, 53, -1, 100}) {
    SCOPED_TRACE(tipo);
    EXPECT_TRUE(dibuja(tipo, 6.25, -3.0, 0.4).empty());
  }
  const auto tipo34 = dibuja(34, 6.25, -3.0, 0.4);
  EXPECT_FALSE(tipo34.empty());
  EXPECT_EQ(dibuja(51, 6.25, -3.0, 0.4), tipo34);
  EXPECT_EQ(dibuja(52, 6.25, -3.0, 0.4), tipo34);

  // Types 18 and 24: the same sketch but for the end points of the last leg.
  auto tipo18 = dibuja(18);
  auto tipo24 = dibuja(24);
  ASSERT_EQ(tipo18.size(), tipo24.size());
  const auto ultima = [](std::vector<std::string>& ls) -> std::string& {
    for (auto it = ls.rbegin(); it != ls.rend(); ++it)
      if (it->rfind("LINE ", 0) == 0) return *it;
    return ls.back();
  };
  EXPECT_EQ(ultima(tipo24), "LINE 0.8500,0.2500,0.0000,0.6000,0.2500,0.0000,5,13,14,15,16,5,18");
  EXPECT_EQ(ultima(tipo18), "LINE 0.6000,0.2500,0.0000,0.8500,0.2500,0.0000,5,13,14,15,16,5,18");
  ultima(tipo18) = ultima(tipo24);
  EXPECT_EQ(tipo18, tipo24);
}

// Every type 1 … 34 has a sketch of its own, reached through the dispatcher, and its geometry
// does not depend on the values: only the texts change.
TEST_F(PruebaFormasBarraTablero, GeometriaFijaParaCadaTipo) {
  std::vector<std::vector<std::string>> vistos;
  for (int tipo = 1; tipo <= 34; ++tipo) {
    SCOPED_TRACE(tipo);
    for (int i = 1; i <= 20; ++i) v[i] = 0.5;
    const auto cortos = dibuja(tipo, 6.25, 2.0, 0.4);
    for (int i = 1; i <= 20; ++i) v[i] = 12.75;
    const auto largos = dibuja(tipo, 6.25, 2.0, 0.4);
    EXPECT_FALSE(cortos.empty());
    EXPECT_EQ(sin_textos(cortos), sin_textos(largos));
    EXPECT_NE(cortos, largos);
    for (const auto& otro : vistos) EXPECT_NE(sin_textos(cortos), sin_textos(otro));
    vistos.push_back(cortos);
  }
  // The same geometry wherever the row stands: (x, y) only moves it.
  v[1] = 2.0;
  const auto en_origen = elementos(dibuja(12));
  const auto desplazado = elementos(dibuja(12, 6.25, -3.0));
  ASSERT_EQ(en_origen.size(), desplazado.size());
  for (std::size_t i = 0; i < en_origen.size(); ++i) {
    EXPECT_NEAR(desplazado[i].n[0] - en_origen[i].n[0], 6.25, 1e-4);
    EXPECT_NEAR(desplazado[i].n[1] - en_origen[i].n[1], -3.0, 1e-4);
  }
}

// Texts along inclined legs: a falling leg never gets a negative angle.
TEST_F(PruebaFormasBarraTablero, AngulosDeTextoDePiernasInclinadas) {
  struct Caso {
    int tipo;
    std::string texto;  // the leg's printed value (v[i] = i + 0.05, A = 0.4)
    double angulo;
  };
  const Caso casos[] = {
      {6, "1.05", 343.3008}, {6, "4.45", 50.1944},  // falling v[1]; rising v[4] + A
      {7, "1.05", 343.3008}, {7, "4.05", 50.1944},  //
      {8, "4.45", 343.3008}, {8, "1.05", 50.1944},  // falling v[4] + A; rising v[1]
      {9, "4.05", 343.3008}, {9, "1.05", 50.1944},  // falling v[4] without A
      {20, "1.45", 343.3008},                       // v[1] + A
      {21, "1.45", 16.6992},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.texto);
    int hallados = 0;
    for (const auto& e : elementos(dibuja(c.tipo, 0.0, 0.0, 0.4)))
      if (e.clase == 'T' && e.texto == c.texto) {
        ++hallados;
        EXPECT_NEAR(e.n[2], c.angulo, 1e-4);
      }
    EXPECT_EQ(hallados, 1);
  }
}

// The printed value: two decimals, centred by its character count, with the anchorage only on
// the end legs of straight and hooked bars.
TEST_F(PruebaFormasBarraTablero, TextosDeValorDeBarrasRectasYConGancho) {
  struct Caso {
    int tipo;
    double v1, anclaje;
    std::string texto;
    double x, y;  // insertion of the bar's text, relative to the origin
  };
  const double a = kAFormas;
  const Caso casos[] = {
      {3, 12.75, 0.0, "12.75", a - 0.2, -0.17},  // n = 5
      {3, 0.15, 0.0, "0.15", a - 0.16, -0.17},   // n = 4
      {3, -0.2, 0.0, "-0.20", a - 0.2, -0.17},   // printed as it stands
      {3, 2.1, 0.4, "2.90", a - 0.16, -0.17},    // twice the anchorage
      {1, 2.1, 0.4, "2.50", a - 0.16, -0.17},    // hook at the start: once
      {1, 2.1, 0.0, "2.10", a - 0.16, -0.17},
      {4, 2.1, 0.4, "2.50", a - 0.16, 0.01},     // text over the bar
      {25, 2.1, 0.4, "2.50", a - 0.16, 0.01},
      {10, 2.1, 0.4, "2.10", a - 0.16, -0.17},   // hooks at both ends: no anchorage
      {14, 2.1, 0.4, "2.10", a - 0.16, -0.17},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.texto);
    v[1] = c.v1;
    bool hallado = false;
    for (const auto& e : elementos(dibuja(c.tipo, 0.0, 0.0, c.anclaje)))
      if (e.clase == 'T' && e.texto == c.texto) {
        hallado = true;
        EXPECT_NEAR(e.n[0], c.x, 1e-4);
        EXPECT_NEAR(e.n[1], c.y, 1e-4);
        EXPECT_NEAR(e.n[2], 0.0, 1e-4);
      }
    EXPECT_TRUE(hallado);
  }
  // The hook's own value beside it, upright and centred on its height (type 2: at 2a + 0.09).
  v[2] = 0.3;
  const auto tipo2 = elementos(dibuja(2, 0.0, 0.0, 0.4));
  ASSERT_EQ(tipo2.size(), 4u);
  compara({tipo2[2], tipo2[3]}, {{'L', {2 * a, 0, 2 * a, 0.15}, ""},
                                 {'T', {2 * a + 0.09, 0.075 - 0.16, 90}, "0.30"}});
}

// Whole sketches worked by hand (a = 0.5, h = 0.15, v[i] = i + 0.05, anchorage 0.4 never used).
TEST_F(PruebaFormasBarraTablero, BocetosCompletosAMano) {
  const double r = 0.125, c75 = std::cos(75.0 * std::numbers::pi / 180.0),
               s75 = std::sin(75.0 * std::numbers::pi / 180.0);
  const double d16 = 0.5 * std::sqrt(0.25 + 0.0225) - 0.03, l16 = std::hypot(0.15, 0.25);
  const struct {
    double x, y;
  } s16{d16 * 0.15 / l16, -0.1 + d16 * 0.25 / l16};
  struct Caso {
    int tipo;
    std::vector<ElementoFormaTablero> esperados;
  };
  const std::vector<Caso> casos = {
      {12,  // hoop: circle, its diameter dimension, two ticks at 75 and 105 degrees
       {{'O', {0, 0, r}, ""},
        {'C', {0.225, 0.175, 0.225, -0.175}, ""},
        {'M', {0.225, 0.125}, ""},
        {'M', {0.225, -0.125}, ""},
        {'T', {0.265, -0.04, 0}, "1.05"},
        {'L', {r * c75, r * s75, 0.075 * c75, 0.075 * s75}, ""},
        {'L', {-r * c75, r * s75, -0.075 * c75, 0.075 * s75}, ""},
        {'T', {-0.16, 0.205, 0}, "2.05"}}},
      {13,  // straight bar with 180-degree hooks: the second arc runs 270 to 450
       {{'L', {0, 0, 1, 0}, ""},
        {'T', {0.34, -0.11, 0}, "3.05"},
        {'L', {0, 0.15, 0.15, 0.15}, ""},
        {'T', {0.075 - 0.32, 0.26, 0}, "1.05"},
        {'L', {1, 0.15, 0.85, 0.15}, ""},
        {'T', {0.925, 0.26, 0}, "1.05"},
        {'A', {0, 0.075, 0.075, 90, 270}, ""},
        {'A', {1, 0.075, 0.075, 270, 450}, ""}}},
      {24,  // trapezoid with inward lips: T = 0.25, B = -0.25, X1 = 0.05, X2 = 0.85
       {{'L', {0.05, 0.25, 0.3, 0.25}, ""},
        {'T', {0.175 - 0.16, 0.28, 0}, "1.05"},
        {'L', {0.05, 0.25, 0.2, -0.25}, ""},
        {'C', {-0.3, 0.3, -0.3, -0.3}, ""},
        {'M', {-0.3, 0.25}, ""},
        {'M', {-0.3, -0.25}, ""},
        {'T', {-0.41, -0.16, 90}, "5.05"},
        {'C', {0.0, -0.35, 0.25, -0.35}, ""},
        {'M', {0.05, -0.35}, ""},
        {'M', {0.2, -0.35}, ""},
        {'T', {0.125 - 0.16, -0.52, 0}, "4.05"},
        {'L', {0.2, -0.25, 0.7, -0.25}, ""},
        {'T', {0.45 - 0.16, -0.22, 0}, "2.05"},
        {'L', {0.7, -0.25, 0.85, 0.25}, ""},
        {'C', {1.2, 0.3, 1.2, -0.3}, ""},
        {'M', {1.2, 0.25}, ""},
        {'M', {1.2, -0.25}, ""},
        {'T', {1.31, -0.16, 90}, "5.05"},
        {'C', {0.65, -0.35, 0.9, -0.35}, ""},
        {'M', {0.7, -0.35}, ""},
        {'M', {0.85, -0.35}, ""},
        {'T', {0.775 - 0.16, -0.52, 0}, "4.05"},
        {'L', {0.85, 0.25, 0.6, 0.25}, ""},
        {'T', {0.725 - 0.16, 0.28, 0}, "3.05"}}},
      {16,  // closed trapezoid, lowered by 0.1; the second hook stroke starts on the left side's
            // direction at 0.5 * sqrt(a^2 + h^2) - 0.03 from its foot
       {{'L', {0, -0.1, 1, -0.1}, ""},
        {'T', {0.34, -0.21, 0}, "1.05"},
        {'L', {1, -0.1, 0.85, 0.15}, ""},
        {'T', {1.0, 0.065, 0}, "3.05"},
        {'L', {0.85, 0.15, 0.15, 0.15}, ""},
        {'T', {0.34, 0.18, 0}, "2.05"},
        {'L', {0, -0.1, 0.15, 0.15}, ""},
        {'T', {-0.32, 0.065, 0}, "3.05"},
        {'L', {0.1875, 0.15, 0.225, 0.075}, ""},
        {'L', {s16.x, s16.y, s16.x + 0.0375, s16.y - 0.075}, ""},
        {'T', {0.255, 0.075, 0}, "4.05"}}},
      {32,  // L: vertical side and bottom, no lips
       {{'L', {0.05, 0.25, 0.05, -0.25}, ""},
        {'C', {-0.3, 0.3, -0.3, -0.3}, ""},
        {'M', {-0.3, 0.25}, ""},
        {'M', {-0.3, -0.25}, ""},
        {'T', {-0.41, -0.16, 90}, "4.05"},
        {'L', {0.05, -0.25, 0.85, -0.25}, ""},
        {'T', {0.45 - 0.16, -0.22, 0}, "2.05"}}},
      {17,  // closed stirrup with a semicircular end, lowered by 0.3
       {{'L', {0, 0.2, 1, 0.2}, ""},
        {'T', {0.34, 0.23, 0}, "2.05"},
        {'L', {0, -0.3, 1, -0.3}, ""},
        {'L', {1, -0.225, 0.925, -0.075}, ""},
        {'L', {0.925, -0.3, 0.85, -0.15}, ""},
        {'T', {0.85 - 0.32 - 0.03, -0.15, 0}, "3.05"},
        {'L', {1, -0.3, 1, 0.2}, ""},
        {'T', {1.03, -0.09, 0}, "1.05"},
        {'A', {0, -0.05, 0.25, 90, 270}, ""}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    compara(elementos(dibuja(c.tipo, 0.0, 0.0, 0.4)), c.esperados);
  }
  // The last circle or arc stays in the record.
  dibuja(12);
  EXPECT_DOUBLE_EQ(atrib.Radio, 0.125);
  EXPECT_EQ(atrib.Entero2, 1);  // the last element was a text
}

}  // namespace
