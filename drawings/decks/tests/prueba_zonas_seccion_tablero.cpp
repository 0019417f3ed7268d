// The zone bar sketches of a deck cross-section: the label of a zone bar, the lines each zone
// draws, the two-bar detail of a long central bar, the length texts, the outline check file and
// the typology code at an abscissa.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/zonas_seccion_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

class PruebaZonasSeccion : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    inicializa_atributos_tablero(atrib);
    lista[1] = "1";
    lista[2] = "12,5í16,3.45";
  }

  void abre_cdl_zonas() {
    cdl.asigna(sistema("zonas.cdl"));
    ASSERT_TRUE(cdl.crea());
  }
  // The lines of the script written so far (closes it).
  std::vector<std::string> lineas_cdl_zonas() {
    cdl.cierra();
    std::vector<std::string> v;
    std::istringstream s(cp1252_a_utf8(lee_bytes("zonas.cdl")));
    for (std::string l; std::getline(s, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      v.push_back(l);
    }
    return v;
  }
  static int cuenta_lineas_zonas(const std::vector<std::string>& v, const std::string& orden) {
    int k = 0;
    for (const auto& l : v) k += l.rfind(orden + " ", 0) == 0 ? 1 : 0;
    return k;
  }
  // Point record whose outline (as escribe_ptosxy_txt orders it) is qx, qy.
  static Reg_Simbolos puntos_de_contorno_zonas(const std::vector<double>& qx,
                                               const std::vector<double>& qy) {
    Reg_Simbolos p;
    p.numero_puntos = 12;
    p.x[1] = qx[0];
    p.y[1] = qy[0];
    for (int k = 2; k <= 10; ++k) {
      p.x[12 - k] = qx[k - 1];
      p.y[12 - k] = qy[k - 1];
    }
    return p;
  }
  // A voided-slab outline: top 0..10, cantilever roots at x 2 and 8, bottom 3.5..6.5 at -1.5.
  static Reg_Simbolos losa_zonas() {
    return puntos_de_contorno_zonas({0, 10, 10, 8, 7, 6.5, 3.5, 3, 2, 0},
                                    {0, 0, -0.2, -0.5, -0.5, -1.5, -1.5, -0.5, -0.5, -0.2});
  }

  TArchivoTexto cdl;
  Reg_AtribDXF atrib;
  Reg_ListaBarras lista;
};

// A top-cantilever bar of three points by hand: its sketch shifted 1 up, the label over the
// middle of the main run (description ending at the leader end, mark circle 0.2 before it).
TEST_F(PruebaZonasSeccion, RotuloDeVoladizoSuperiorAMano) {
  abre_cdl_zonas();
  TPuntosBarraZona x, y, xd, yd;
  x[1] = 0;
  y[1] = 0;
  x[2] = 0;
  y[2] = -0.3;
  x[3] = 2;
  y[3] = 0;
  double xf = 0, yf = 0, xr = 0, yr = 0;
  dibuja_rotulo_zona_armadura(cdl, xf, yf, x, y, 3, 0.0, 1.0, "VoIzSuTr", atrib, lista, 2, 0, false,
                              xr, yr, xd, yd);
  EXPECT_EQ(lineas_cdl_zonas(), (std::vector<std::string>{
                                    "LINE 0.0000,1.0000,0.0000,0.0000,0.7000,0.0000,6,0,1,0,0,6,0",
                                    "LINE 0.0000,1.0000,0.0000,2.0000,1.0000,0.0000,6,0,1,0,0,6,0",
                                    "TEXT 0.6000,1.5500,`5Ø16`,0.0000,0.1000,1.0000,0,1,0,0,0,0,1",
                                    "LINE 1.0000,1.0000,0.0000,1.0000,1.5000,0.0000,1,0,1,0,0,1,0",
                                    "LINE 0.6000,1.5000,0.0000,1.0000,1.5000,0.0000,1,0,1,0,0,1,0",
                                    "CIRCLE 0.4000,1.5000,0.0000,0.1700,0,1,0,1,0,0,1,0",
                                    "TEXT 0.3000,1.4500,\"12\",0.0000,0.1000,1.0000,0,1,0,0,0,0,1",
                                }));
  EXPECT_DOUBLE_EQ(xf, 2.0);
  EXPECT_DOUBLE_EQ(yf, 1.0);
  EXPECT_DOUBLE_EQ(xr, 1.0);
  EXPECT_DOUBLE_EQ(yr, 1.5);
  EXPECT_DOUBLE_EQ(yd[2], 0.7);
}

// Along a sloping bar the shift, the leader and the description follow the angle; a description
// of 17 characters starts 1.7 before the leader end.
TEST_F(PruebaZonasSeccion, RotuloSiguiendoElAnguloDeLaBarra) {
  lista[2] = "7,12í20+12í16 a.200,1.00";  // a description of 17 characters
  abre_cdl_zonas();
  const double a = std::numbers::pi / 6;
  TPuntosBarraZona x, y, xd, yd;
  x[1] = 0;
  y[1] = 0;
  x[2] = 2 * std::cos(a);
  y[2] = 2 * std::sin(a);
  double xf = 0, yf = 0, xr = 0, yr = 0;
  dibuja_rotulo_zona_armadura(cdl, xf, yf, x, y, 2, a, 1.0, "InterInf", atrib, lista, 2, 0, false,
                              xr, yr, xd, yd);
  const auto v = lineas_cdl_zonas();
  EXPECT_NEAR(xd[1], -0.5, 1e-12);
  EXPECT_NEAR(yd[1], std::cos(a), 1e-12);
  // Anchor: the middle of P'1 P'2, then 0.5 normal to the bar.
  const double mx = xd[1] + std::cos(a), my = yd[1] + std::sin(a);
  EXPECT_NEAR(xr, mx - 0.5 * std::sin(a), 1e-12);
  EXPECT_NEAR(yr, my + 0.5 * std::cos(a), 1e-12);
  EXPECT_NEAR(atrib.AnguloTexto, 30.0, 1e-12);
  ASSERT_EQ(v.size(), 6u);
  const double tx = xr - 1.7 * std::cos(a), ty = yr - 1.7 * std::sin(a);
  EXPECT_EQ(v[1], "TEXT " + real_cdl_w1(tx) + "," + real_cdl_w1(ty + 0.05) +
                      ",`12Ø20+12Ø16 a.200`,30.0000,0.1000,1.0000,0,1,0,0,0,0,1");
}

// The lines each zone draws for the bar P1 (0,0), P2 (0,-1), P3 (2,-1), P4 (2,0), its end point
// and where its label hangs (a = 0, r = 0, so the label is 0.5 above or below the anchor).
TEST_F(PruebaZonasSeccion, LineasFinYRotuloDeCadaZona) {
  struct Caso {
    std::string zona;
    int n, codigo;
    bool sin_patillas;
    int lineas;  // sketch lines, hooks included
    double xf, yf, xr, yr;
  };
  const std::vector<Caso> casos = {
      {"VoIzSuTr", 4, 0, false, 3, 2, 0, 1, 0},      // 1-2, 1-3, 3-4; over mid 1-3
      {"VoDrSuTr", 3, 0, false, 2, 2, -1, 1, 0},     // three points: two lines
      {"VoDrInTr", 4, 0, false, 3, 2, 0, 1, -1.5},   // under mid 2-3
      {"InterSup", 4, 0, false, 3, 0, 0, 0, 0},      // ends at P1
      {"InterInf", 2, 0, false, 1, 0, -1, 0, 0},     // two points: one line
      {"ZoCeSuTr", 4, 0, false, 4, 0, 0, 0, 0},      // 1-2, 3-4 and the two hooks
      {"ZoCeSuTr", 2, 0, false, 3, 0, 0, 0, 0},      // hooks also with two points
      {"ZoCeSuTr", 4, 0, true, 2, 0, 0, 0, 0},       // straight ends
      {"ZoCeSuTr", 4, 1, false, 2, 2, -1, 0, 0},     // no hooks; ends at P(n-1)
      {"ZoCeInTr", 4, 0, false, 3, 0, 0, 1, -1.5},   // 1-2, 2-3, 3-4; under mid 2-3
      {"ZoCeInTr", 4, 1, false, 2, 2, -1, 0, -1.0},  // 1-2, 3-4; under mid 1-2
  };
  for (const auto& c : casos) {
    abre_cdl_zonas();
    TPuntosBarraZona x, y, xd, yd;
    x[1] = 0;
    y[1] = 0;
    x[2] = 0;
    y[2] = -1;
    x[3] = 2;
    y[3] = -1;
    x[4] = 2;
    y[4] = 0;
    double xf = 9, yf = 9, xr = 9, yr = 9;
    dibuja_rotulo_zona_armadura(cdl, xf, yf, x, y, c.n, 0.0, 0.0, c.zona, atrib, lista, 2, c.codigo,
                                c.sin_patillas, xr, yr, xd, yd);
    const auto v = lineas_cdl_zonas();
    EXPECT_EQ(cuenta_lineas_zonas(v, "LINE") - 2, c.lineas) << c.zona << " n " << c.n;
    EXPECT_EQ(cuenta_lineas_zonas(v, "CIRCLE"), 1) << c.zona;
    EXPECT_DOUBLE_EQ(xf, c.xf) << c.zona;
    EXPECT_DOUBLE_EQ(yf, c.yf) << c.zona;
    EXPECT_DOUBLE_EQ(xr, c.xr) << c.zona;
    EXPECT_DOUBLE_EQ(yr, c.yr) << c.zona;
  }
  {
    abre_cdl_zonas();
    TPuntosBarraZona x, y, xd, yd;
    double xf = 0, yf = 0, xr = 0, yr = 0;
    EXPECT_THROW(dibuja_rotulo_zona_armadura(cdl, xf, yf, x, y, 21, 0.0, 0.0, "InterInf", atrib,
                                             lista, 2, 0, false, xr, yr, xd, yd),
                 ErrorRango);
    cdl.cierra();
  }
  // The hooks of a central top bar hang |y'1 - y'2| + 0.05 below P'1 and below P'2's abscissa.
  abre_cdl_zonas();
  TPuntosBarraZona x, y, xd, yd;
  x[2] = 4;
  y[2] = -0.2;
  double xf = 0, yf = 0, xr = 0, yr = 0;
  dibuja_rotulo_zona_armadura(cdl, xf, yf, x, y, 2, 0.0, 0.0, "ZoCeSuTr", atrib, lista, 2, 0, false,
                              xr, yr, xd, yd);
  const auto v = lineas_cdl_zonas();
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[1], "LINE 0.0000,0.0000,0.0000,0.0000,-0.2500,0.0000,6,0,1,0,0,6,0");
  EXPECT_EQ(v[2], "LINE 4.0000,0.0000,0.0000,4.0000,-0.2500,0.0000,6,0,1,0,0,6,0");
}

// A central top bar over 12 m drawn as two bars: bar A 0.25 above bar B, hooks as long as the
// fifth y, extensions at the inner ends, both labelled; then its lengths with one anchorage and
// the hook length.
TEST_F(PruebaZonasSeccion, BarraCentralSuperiorDeMasDeDoceMetrosEnDosBarras) {
  abre_cdl_zonas();
  TPuntosBarraZona x, y, xd, yd;
  x[1] = 0;
  x[2] = 5;
  x[3] = 4;
  x[4] = 9;
  y[5] = 0.4;
  xd[5] = 7.0;  // past the points: kept
  double xra = 0, yra = 0, xrb = 0, yrb = 0;
  dibuja_barras_zona_central(cdl, 0, 0, x, y, 4, 0.0, 3.5, "ZoCeSuTr", atrib, lista, 2, 0, false,
                             0.3, 0.0, 1, xra, yra, xrb, yrb, xd, yd);
  auto v = lineas_cdl_zonas();
  ASSERT_EQ(v.size(), 16u);  // 6 sketch lines and two labels of 5 lines
  EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 6),
            (std::vector<std::string>{
                "LINE 0.0000,3.7500,0.0000,5.0000,3.7500,0.0000,6,0,1,0,0,6,0",
                "LINE 4.0000,3.5000,0.0000,9.0000,3.5000,0.0000,6,0,1,0,0,6,0",
                "LINE 0.0000,3.7500,0.0000,0.0000,3.3500,0.0000,6,0,1,0,0,6,0",
                "LINE 9.0000,3.5000,0.0000,9.0000,3.1000,0.0000,6,0,1,0,0,6,0",
                "LINE 5.0000,3.7500,0.0000,5.3000,3.7500,0.0000,6,0,1,0,0,6,0",
                "LINE 3.7000,3.5000,0.0000,4.0000,3.5000,0.0000,6,0,1,0,0,6,0",
            }));
  EXPECT_DOUBLE_EQ(xra, 2.5);
  EXPECT_DOUBLE_EQ(yra, 4.25);
  EXPECT_DOUBLE_EQ(xrb, 6.5);
  EXPECT_DOUBLE_EQ(yrb, 4.0);
  EXPECT_DOUBLE_EQ(xd[5], 7.0);

  // The caller stores the hook length in the fifth y of the sketch, then writes the lengths.
  yd[5] = 0.4;
  abre_cdl_zonas();
  double a = 0.0;
  calcula_barra_zona_seccion(cdl, xd, yd, 4, a, "ZoCeSuTr", atrib, 0, false, xra, yra, 0.6, 13.0,
                             0.0, 0.0, 1, losa_zonas());
  v = lineas_cdl_zonas();
  EXPECT_EQ(v, (std::vector<std::string>{
                   "TEXT 2.5000,4.3000,\" - 5.60\",0.0000,0.1000,1.0000,0,1,0,0,0,0,1",
                   "LINE 2.5000,4.2500,0.0000,3.2000,4.2500,0.0000,1,0,1,0,0,1,0",
                   "TEXT -0.4500,3.4000,\"0.40\",0.0000,0.1000,1.0000,0,1,0,0,0,0,1",
               }));
}

// A central bottom bar over 12 m as two bars: bar A (1-2-3) 0.25 below bar B (4-5-6), the outer
// ends extended along the web in a section with webs (class > 4) and horizontally otherwise, the
// inner ends lapped; the labels under the bottom pieces (under the first pieces with the
// section-code switch set).
TEST_F(PruebaZonasSeccion, BarraCentralInferiorEnDosBarras) {
  struct Caso {
    int clase, codigo;
    std::string ext1, ext6;
    double xra, yra;
  };
  const std::string sufijo = ",0.0000,6,0,1,0,0,6,0";
  const std::vector<Caso> casos = {
      {6, 0, "LINE -0.3000,0.1500,0.0000,0.0000,-0.2500", "LINE 5.3000,0.4000,0.0000,5.0000,0.0000",
       1.875, -1.75},
      {1, 0, "LINE -0.5000,-0.2500,0.0000,0.0000,-0.2500",
       "LINE 5.5000,0.0000,0.0000,5.0000,0.0000", 1.875, -1.75},
      {1, 1, "LINE -0.5000,-0.2500,0.0000,0.0000,-0.2500",
       "LINE 5.5000,0.0000,0.0000,5.0000,0.0000", 0.375, -1.25},
  };
  for (const auto& c : casos) {
    abre_cdl_zonas();
    TPuntosBarraZona x, y, xd, yd;
    const double px[] = {0, 0.75, 3, 2, 4.25, 5}, py[] = {0, -1, -1, -1, -1, 0};
    for (int i = 1; i <= 6; ++i) {
      x[i] = px[i - 1];
      y[i] = py[i - 1];
    }
    double xra = 0, yra = 0, xrb = 0, yrb = 0;
    dibuja_barras_zona_central(cdl, 0, 0, x, y, 6, 0.0, 0.0, "ZoCeInTr", atrib, lista, 2, c.codigo,
                               false, 0.5, 0.3, c.clase, xra, yra, xrb, yrb, xd, yd);
    const auto v = lineas_cdl_zonas();
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 8),
              (std::vector<std::string>{
                  "LINE 0.0000,-0.2500,0.0000,0.7500,-1.2500" + sufijo,
                  "LINE 0.7500,-1.2500,0.0000,3.0000,-1.2500" + sufijo,
                  "LINE 2.0000,-1.0000,0.0000,4.2500,-1.0000" + sufijo,
                  "LINE 4.2500,-1.0000,0.0000,5.0000,0.0000" + sufijo,
                  c.ext1 + sufijo,
                  c.ext6 + sufijo,
                  "LINE 3.0000,-1.2500,0.0000,3.3000,-1.2500" + sufijo,
                  "LINE 2.0000,-1.0000,0.0000,1.7000,-1.0000" + sufijo,
              }))
        << c.clase;
    EXPECT_DOUBLE_EQ(xra, c.xra);
    EXPECT_DOUBLE_EQ(yra, c.yra);
    EXPECT_DOUBLE_EQ(xrb, 3.125);
    EXPECT_DOUBLE_EQ(yrb, -1.5);
  }
  // A first piece of no length has no slope: the outer strokes lie flat, no undefined number.
  abre_cdl_zonas();
  TPuntosBarraZona x, y, xd, yd;
  x[3] = 3;
  x[4] = 2;
  x[5] = 5;
  x[6] = 5;
  double xra = 0, yra = 0, xrb = 0, yrb = 0;
  dibuja_barras_zona_central(cdl, 0, 0, x, y, 6, 0.0, 0.0, "ZoCeInTr", atrib, lista, 2, 0, false,
                             0.5, 0.3, 6, xra, yra, xrb, yrb, xd, yd);
  const auto v = lineas_cdl_zonas();
  ASSERT_GE(v.size(), 5u);
  EXPECT_EQ(v[4], "LINE -0.5000,-0.2500,0.0000,0.0000,-0.2500,0.0000,6,0,1,0,0,6,0");
  for (const auto& l : v) EXPECT_EQ(l.find("nan"), std::string::npos) << l;
}

// The total of a central top bar by its total length and end form: over 12 m one anchorage and
// the hook text; at 12 m exactly the segment alone, or with two anchorages when straight.
TEST_F(PruebaZonasSeccion, LongitudDeBarraCentralSuperiorSegunDoceMetros) {
  struct Caso {
    double Lt;
    bool sin_patillas;
    std::string total;
    int textos;
  };
  for (const Caso& c : std::vector<Caso>{{13.0, false, " - 5.60", 2},
                                         {13.0, true, " - 5.60", 2},
                                         {12.0, false, " - 5.00", 1},
                                         {12.0, true, " - 6.20", 1}}) {
    abre_cdl_zonas();
    TPuntosBarraZona xd, yd;
    xd[2] = 3;
    yd[2] = 4;  // |P'1 P'2| = 5
    yd[5] = 0.3;
    double a = 0.0, xr = 1, yr = 1;
    calcula_barra_zona_seccion(cdl, xd, yd, 2, a, "ZoCeSuTr", atrib, 0, c.sin_patillas, xr, yr, 0.6,
                               c.Lt, 0.0, 0.0, 1, losa_zonas());
    const auto v = lineas_cdl_zonas();
    ASSERT_FALSE(v.empty());
    EXPECT_NE(v[0].find("\"" + c.total + "\""), std::string::npos) << v[0];
    EXPECT_EQ(cuenta_lineas_zonas(v, "TEXT"), c.textos) << c.Lt;
  }
}

// The first (underlined) length of each zone, rounded up to the hundredth; the bottom cantilevers
// and the bottom central zone of a section with webs are written horizontally, and the angle
// passed in comes back unchanged.
TEST_F(PruebaZonasSeccion, LongitudTotalDeCadaZonaRedondeada) {
  struct Caso {
    std::string zona;
    double x2, E;
    int clase;
    std::string texto;
    double angulo;  // of the text and its underline, degrees
  };
  const double a = std::numbers::pi / 18;  // 10 degrees
  const std::vector<Caso> casos = {
      {"VoIzSuTr", 1.0, 0.0, 1, " - 3.85", 10},     // |7-1| = 3.5 - 0.05 + 0.4
      {"VoDrInTr", 1.0, 0.0, 1, " - 2.38", 0},      // |Q9 Q10| 2.0224 - 0.05 -> 1.98, + 0.4
      {"ZoCeInTr", 1.0, 0.3, 1, " - 3.20", 10},     // 3 - 0.1 + E
      {"ZoCeInTr", 1.0, 0.3, 5, " - 2.90", 0},      // with webs: without E
      {"InterSup", 2.3101, 0.0, 1, " - 2.31", 10},  // a remainder below 0.05 is dropped
      {"InterSup", 2.3106, 0.0, 1, " - 2.32", 10}, {"InterSup", 2.0, 0.25, 1, " - 2.25", 10},
  };
  for (const auto& c : casos) {
    abre_cdl_zonas();
    TPuntosBarraZona xd, yd;
    xd[2] = c.x2;
    xd[4] = 1.0;
    double ang = a, xr = 0, yr = 0;
    calcula_barra_zona_seccion(cdl, xd, yd, 4, ang, c.zona, atrib, 0, false, xr, yr, 0.4, 5.0, c.E,
                               0.0, c.clase, losa_zonas());
    const auto v = lineas_cdl_zonas();
    ASSERT_GE(v.size(), 2u) << c.zona;
    EXPECT_EQ(v[0], "TEXT 0.0000,0.0500,\"" + c.texto + "\"," + real_cdl_w1(c.angulo) +
                        ",0.1000,1.0000,0,1,0,0,0,0,1")
        << c.zona;
    const double largo = 0.1 * static_cast<double>(c.texto.size());
    const double r = c.angulo * std::numbers::pi / 180;
    EXPECT_EQ(v[1], "LINE 0.0000,0.0000,0.0000," + real_cdl_w1(std::cos(r) * largo) + "," +
                        real_cdl_w1(std::sin(r) * largo) + ",0.0000,1,0,0,0,0,1,0")
        << c.zona;
    EXPECT_DOUBLE_EQ(ang, a) << c.zona;
  }
}

// The piece lengths: a cantilever's leg beside it (that point becomes the label point), the
// anchorage of an intermediate bar, the legs of a central bottom bar with webs.
TEST_F(PruebaZonasSeccion, LongitudesDeLosTramos) {
  {
    abre_cdl_zonas();
    TPuntosBarraZona xd, yd;
    xd[1] = 1;
    yd[1] = 2;
    xd[2] = 1;
    yd[2] = 1.75;  // leg 0.25
    double a = 0.3, xr = 0, yr = 0;
    calcula_barra_zona_seccion(cdl, xd, yd, 3, a, "VoIzSuTr", atrib, 0, false, xr, yr, 0.4, 5.0,
                               0.0, 0.0, 1, losa_zonas());
    const auto v = lineas_cdl_zonas();
    ASSERT_EQ(v.size(), 3u);
    // Left of the leg's middle (1, 1.875) by its width and 0.04, horizontal.
    EXPECT_EQ(v[2], "TEXT 0.5600,1.8750,\"0.25\",0.0000,0.1000,1.0000,0,1,0,0,0,0,1");
    EXPECT_NEAR(xr, 0.56, 1e-12);
    EXPECT_NEAR(yr, 1.875, 1e-12);
  }
  {
    abre_cdl_zonas();
    TPuntosBarraZona xd, yd;
    xd[2] = 2;
    xd[4] = 3;
    yd[1] = 1;
    double a = 0.0, xr = 0, yr = 0;
    calcula_barra_zona_seccion(cdl, xd, yd, 4, a, "InterSup", atrib, 0, false, xr, yr, -0.451, 5.0,
                               0.0, 0.0, 1, losa_zonas());
    const auto v = lineas_cdl_zonas();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2], "TEXT 1.3000,1.0500,\"0.46\",0.0000,0.1000,1.0000,0,1,0,0,0,0,1");
  }
  {
    abre_cdl_zonas();
    TPuntosBarraZona xd, yd;
    xd[1] = 0;
    yd[1] = 0;
    xd[2] = 0;
    yd[2] = -1.2;
    xd[4] = 3;
    double a = 0.0, xr = 0, yr = 0;
    calcula_barra_zona_seccion(cdl, xd, yd, 6, a, "ZoCeInTr", atrib, 0, false, xr, yr, 0.5, 5.0,
                               0.0, 0.0, 5, losa_zonas());
    const auto v = lineas_cdl_zonas();
    ASSERT_EQ(v.size(), 4u);
    // 0.5 + 1.2 = 1.70 beside both legs, 0.85 above P'2.
    EXPECT_EQ(v[2], "TEXT -0.4500,-0.3500,\"1.70\",0.0000,0.1000,1.0000,0,1,0,0,0,0,1");
    EXPECT_EQ(v[3], "TEXT 3.0500,-0.3500,\"1.70\",0.0000,0.1000,1.0000,0,1,0,0,0,0,1");
  }
}

// The sloping web bar of a central bottom bar without webs, between the covers of the outline,
// and the anchorage above its stroke; an outline with points 4 and 6 at one height has no web bar
// (nothing to divide by): only the anchorage is written.
TEST_F(PruebaZonasSeccion, BarraDeAlmaDeLaZonaCentralInferior) {
  struct Caso {
    Reg_Simbolos puntos;
    std::vector<std::string> textos;
  };
  const std::string cola = ",0.0000,0.1000,1.0000,0,1,0,0,0,0,1";
  const std::vector<Caso> casos = {
      // d1 = |(0 - 0.05) - (-1.5 + 0.05)| = 1.4, d2 = |8 - 6.5| 1.4 / 1 = 2.1: 2.5239 -> 2.53
      // along atan(1.4 / 2.1), 0.5 (five characters) across it from the middle of P'1 P'2.
      {losa_zonas(),
       {"TEXT -0.2357,-0.4438,\"2.53\"" + cola, "TEXT -0.4500,0.0700,\"0.50\"" + cola}},
      {puntos_de_contorno_zonas({0, 10, 10, 8, 7, 6.5, 3.5, 3, 2, 0},
                                {0, 0, -0.2, -0.5, -0.5, -0.5, -0.5, -0.5, -0.5, -0.2}),
       {"TEXT -0.4500,0.0700,\"0.50\"" + cola}},
  };
  for (const auto& c : casos) {
    abre_cdl_zonas();
    TPuntosBarraZona xd, yd;
    double a = 0.0, xr = 0, yr = 0;
    calcula_barra_zona_seccion(cdl, xd, yd, 6, a, "ZoCeInTr", atrib, 0, false, xr, yr, 0.5, 5.0,
                               0.0, 0.0, 1, c.puntos);
    const auto v = lineas_cdl_zonas();
    ASSERT_EQ(v.size(), 2 + c.textos.size());
    EXPECT_EQ(std::vector<std::string>(v.begin() + 2, v.end()), c.textos);
  }
}

// The outline points in the order of the point record (1, then 10 down to 2) and the check file
// in the current folder, byte for byte; then moved.
TEST_F(PruebaZonasSeccion, PuntosDelContornoYFicheroDeComprobacion) {
  Reg_Simbolos p;
  p.numero_puntos = 12;
  for (int k = 1; k <= 12; ++k) {
    p.x[k] = k;
    p.y[k] = -0.125 * k;
  }
  TContornoSeccion qx, qy;
  escribe_ptosxy_txt(p, qx, qy);
  EXPECT_EQ(lee_bytes("ptosxy.txt"),
            "j    x     y\r\n"
            "1  1.00  -0.13\r\n"
            "2  10.00  -1.25\r\n"
            "3  9.00  -1.13\r\n"
            "4  8.00  -1.00\r\n"
            "5  7.00  -0.88\r\n"
            "6  6.00  -0.75\r\n"
            "7  5.00  -0.63\r\n"
            "8  4.00  -0.50\r\n"
            "9  3.00  -0.38\r\n"
            "10  2.00  -0.25\r\n");
  EXPECT_DOUBLE_EQ(qx[2], 10.0);
  EXPECT_DOUBLE_EQ(qy[10], -0.25);
  traslada_puntos_contorno(1.5, -2.0, qx, qy);
  EXPECT_DOUBLE_EQ(qx[1], 2.5);
  EXPECT_DOUBLE_EQ(qy[10], -2.25);
}

// The typology code at an abscissa: the last matching stretch, a diaphragm over every
// intermediate one; no match leaves a blank and the switch as it was.
TEST(BuscaTipoArmadoAbscisa, UltimoTramoYRiostra) {
  Reg_ArmaduraPasivaTransversal arm;
  arm.secciones_intermedias[1] = {"A", 0.0, 10.0};
  arm.secciones_intermedias[2] = {"B", 10.0, 20.0};
  arm.secciones_intermedias[3] = {"C", 20.0, 30.0};
  arm.diafragmas[1] = {"R", 0.0, 1.0};
  arm.diafragmas[2] = {"S", 29.0, 30.0};
  struct Caso {
    double x;
    int riostras;
    std::string codigo;
    bool es_riostra;
  };
  for (const Caso& c : std::vector<Caso>{{5.0, 2, "A", false},
                                         {10.0, 2, "B", false},  // common end: the later
                                         {20.0, 2, "C", false},
                                         {0.5, 2, "R", true},  // diaphragm wins
                                         {30.0, 2, "S", true},
                                         {30.0, 0, "C", false},     // no diaphragm entries
                                         {30.5, 2, " ", false}}) {  // nothing holds x
    bool riostra = false;
    EXPECT_EQ(busca_tipo_armado_abscisa(c.x, arm, 3, c.riostras, 0, riostra), c.codigo) << c.x;
    EXPECT_EQ(riostra, c.es_riostra) << c.x;
  }
  bool riostra = true;  // never cleared here
  EXPECT_EQ(busca_tipo_armado_abscisa(5.0, arm, 3, 2, 0, riostra), "A");
  EXPECT_TRUE(riostra);
  EXPECT_THROW(busca_tipo_armado_abscisa(5.0, arm, 81, 0, 0, riostra), ErrorRango);
}

}  // namespace
