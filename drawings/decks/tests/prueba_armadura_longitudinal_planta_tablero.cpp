// The longitudinal bars of a block in the deck face plans, against hand values on a straight
// 40 m deck along x (five sections 10 m apart, square, axis at y = -50 in the plan): the lap
// extensions and the lap dimension between two stretches, the second-pass labels with the bar
// length worked by hand, a single stretch covering the deck, which blocks and sides draw their
// stretch lines, and the bearing-seat readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/decks/armadura_longitudinal_planta_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// Anchorages of the deck concrete (300): Ø12 0.40 bottom / 0.55 top, Ø16 0.58 / 0.83. Bearing
// seat 0.80, so that a bar end over it (0.80 - 0.05 = 0.75) differs from an anchorage.
class ArmaduraLongitudinalPlantaLp : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    cpa_anterior_ = ArchivoCpa;
    ArchivoCpa = sistema("obra.cpa");
    escribe_lineas_tablero("obra.cpa",
                           {"**ANCLAJES_TOLVEX", "300", "12 0.40 0.55", "16 0.58 0.83"});
    datos({"**ENTREGA_MAS_JUNTA", "0.90", "0.80", "**ENTREGA", "0.80"});
    // The setting-out of a square deck: azimuths 100 and 200.
    escribe_lineas_tablero("obra.RE1", {"**REPLANTEO_EN_PLANTA", "1 0 1000 2000 100 200"});
    // Box-girder plan widths, for the decks with the section code set.
    escribe_lineas_tablero("obra.caj", {"W1 W2 W3 W4 W5 W6 W7 W8 W9",
                                        "4.5 3.5 2.5 2.4 0 4.5 4.4 2.5 2.5"});
    secciones_.numero_secciones = 5;
    for (int k = 1; k <= 5; ++k) {
      Reg_SeccionTablero& s = secciones_.secciones[k];
      s.replanteo[2] = 1000.0 + 10.0 * (k - 1);
      s.replanteo[3] = 2000.0;
      s.acimut_eje = 100.0;       // east
      s.acimut_seccion = 200.0;   // square to the axis
      // Top width 12, cantilever roots 8, webs 6 wide and 1 high with slope 0.5: W1 = 4, W2 = 3.
      s.geometria[1] = 12.0;
      s.geometria[2] = 8.0;
      s.geometria[7] = 6.0;
      s.geometria[8] = 1.0;
      s.geometria[9] = 0.5;
    }
  }
  void TearDown() override {
    ArchivoCpa = cpa_anterior_;
    PruebaTablero::TearDown();
  }
  // The data file: the materials block (deck concrete 300), then `resto`.
  void datos(const std::vector<std::string>& resto) {
    std::vector<std::string> l = {"**DATOS_GENERALES", "4 1", "**CARACTERISTICAS_MATERIALES",
                                  "1.0 HP-40", "150 300 250 250 1.5", "5100 1.15"};
    l.insert(l.end(), resto.begin(), resto.end());
    escribe_lineas_tablero("obra.dat", l);
  }

  struct Bloque {
    std::vector<std::string> tramos;  // "mark,description,length"
    int capa = 10;                    // the caller's layer: 2 or 3 is the second pass
    int codigo = 0;
    std::string zona = "VOL";
    std::string cara = "SUP";
    int tipo = 1;
    std::string posicion = "SUP";
  };
  // Draws the block into a script and returns its lines; `tipo_final` gets the position type.
  std::vector<std::string> dibuja(const Bloque& b, int* tipo_final = nullptr) {
    Reg_ListaBarras lista;
    lista[1] = std::to_string(b.tramos.size());
    for (std::size_t i = 0; i < b.tramos.size(); ++i) lista[static_cast<int>(i) + 2] = b.tramos[i];
    Reg_AtribDXF atrib;
    atrib.Entero3 = b.capa;
    Reg_AnchosPlanta anchos;
    int tipo = b.tipo;
    {
      TArchivoTexto f;
      f.asigna(sistema("lp.cdl"));
      EXPECT_TRUE(f.crea());
      dibuja_armadura_longitudinal_planta(f, secciones_, atrib, false, 40.0, false, b.codigo, 'S',
                                          b.zona, b.cara, tipo, anchos, 0.80, lista, b.posicion);
      f.cierra();
    }
    EXPECT_EQ(atrib.Entero3, b.capa) << "the caller's layer is restored";
    if (tipo_final != nullptr) *tipo_final = tipo;
    TArchivoTexto f;
    f.asigna(sistema("lp.cdl"));
    EXPECT_TRUE(f.abre_lectura());
    std::vector<std::string> lineas;
    while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
    return lineas;
  }
  static bool tiene(const std::vector<std::string>& lineas, const std::string& inicio) {
    return std::any_of(lineas.begin(), lineas.end(),
                       [&](const std::string& l) { return l.rfind(inicio, 0) == 0; });
  }
  static int cuenta(const std::vector<std::string>& lineas, const std::string& inicio) {
    return static_cast<int>(std::count_if(lineas.begin(), lineas.end(), [&](const std::string& l) {
      return l.rfind(inicio, 0) == 0;
    }));
  }
  // The texts of TEXT lines, between their quotes.
  static std::vector<std::string> textos(const std::vector<std::string>& lineas) {
    std::vector<std::string> r;
    for (const auto& l : lineas) {
      if (l.rfind("TEXT ", 0) != 0) continue;
      const auto a = l.find_first_of("\"`");
      const auto b = l.find(l[a], a + 1);
      r.push_back(l.substr(a + 1, b - a - 1));
    }
    return r;
  }

  Reg_SeccionesTablero secciones_;
  std::string cpa_anterior_;
};

// Two stretches, 25 m of Ø12 then 15 m of Ø16, on the left cantilever of the top face (offsets
// from calcula_ext_barra_a_pinf: start 6, end 5, label 4; the second stretch, on an odd line,
// ends 0.1 nearer the axis: 4.9).
const std::vector<std::string> kDosTramosLp = {"5,10í12,25.00", "6,8í16,15.00"};

TEST_F(ArmaduraLongitudinalPlantaLp, DosTramosSolapeYSuCota) {
  const auto l = dibuja({kDosTramosLp});
  // Each stretch is one line along the deck (ia != ib: a polyline).
  EXPECT_EQ(cuenta(l, "POLYLINE"), 2);
  // Stretch 1 (sections 1 to 3, 0 to 25) at y = -50 - 5, on the side of the transverse bars: no
  // extension at the deck start, one of 0.55 (Ø12 top) past its end, on layer 20 in colour 5.
  EXPECT_TRUE(tiene(l, "LINE 25.0000,-55.0000,0.0000,25.5500,-55.0000,0.0000,5,20,1,"));
  EXPECT_FALSE(tiene(l, "LINE 0.0000,-55.0000,0.0000,"));
  // Stretch 2 (section 3 to the last, 25 to 40) at y = -54.9: 0.83 (Ø16 top) back from its start,
  // none past the deck end.
  EXPECT_TRUE(tiene(l, "LINE 25.0000,-54.9000,0.0000,24.1700,-54.9000,0.0000,5,20,1,"));
  EXPECT_FALSE(tiene(l, "LINE 40.0000,-54.9000,0.0000,"));
  // The lap 0.55 + 0.83 = 1.38 from the extension's end (24.17) to 25.55, 0.45 to the side.
  EXPECT_TRUE(tiene(l, "LINE 24.1700,-54.4500,0.0000,25.5500,-54.4500,0.0000,1,20,1,"));
  // Its text centred on the line (half of 4 characters x 0.2 back) and 0.07 above it, along the
  // axis (azimuth 100: 360 degrees).
  EXPECT_TRUE(tiene(l, "TEXT 24.4600,-54.3800,\"1.38\",360.0000,0.2000,1.0000,"));
  // First pass: the labels are the bare descriptions.
  const auto t = textos(l);
  EXPECT_EQ(std::count(t.begin(), t.end(), "10Ø12"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "8Ø16"), 1);
}

TEST_F(ArmaduraLongitudinalPlantaLp, SegundaPasadaRotulaLaLongitudDeCadaBarra) {
  Bloque b{kDosTramosLp};
  b.capa = 2;
  const auto l = dibuja(b);
  // By hand: stretch 1 runs from 0.05 short of the deck start (seat 0.80: x = -0.75) to the end
  // of its lap extension (25.55): 26.30. Stretch 2 from 24.17 to 0.05 short of the deck end
  // (40.75): 16.58.
  const auto t = textos(l);
  EXPECT_EQ(std::count(t.begin(), t.end(), "10Ø12-26.30"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "8Ø16-16.58"), 1);
  // Stretch lines, laps and the lap dimension are drawn again on the caller's layer.
  EXPECT_TRUE(tiene(l, "LINE 25.0000,-55.0000,0.0000,25.5500,-55.0000,0.0000,5,2,1,"));
  EXPECT_TRUE(tiene(l, "LINE 24.1700,-54.4500,0.0000,25.5500,-54.4500,0.0000,1,2,1,"));
  EXPECT_TRUE(memo_tablero.empty());
}

TEST_F(ArmaduraLongitudinalPlantaLp, TramoIntermedioConDosSolapes) {
  Bloque b{{"5,10í12,10.00", "6,8í16,15.00", "7,9í12,15.00"}};
  b.capa = 2;
  const auto t = textos(dibuja(b));
  // The middle stretch laps at both ends: 15 + 2 x 0.83; the second and third stretches each get
  // the lap dimension at their start (0.55 + 0.83 and 0.83 + 0.55).
  EXPECT_EQ(std::count(t.begin(), t.end(), "8Ø16-16.66"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "10Ø12-11.30"), 1);  // 10 + 0.55 + 0.75
  EXPECT_EQ(std::count(t.begin(), t.end(), "9Ø12-16.30"), 1);   // 15 + 0.55 + 0.75
  EXPECT_EQ(std::count(t.begin(), t.end(), "1.38"), 2);
}

TEST_F(ArmaduraLongitudinalPlantaLp, UnTramoDeTodoElTableroSinSolapes) {
  Bloque b{{"7,12í12,40.00"}};
  b.capa = 3;
  const auto l = dibuja(b);
  EXPECT_EQ(cuenta(l, "POLYLINE"), 1);
  // Both ends on deck ends: no lap extension and no lap dimension (every LINE of colour 5 on
  // the layer would be one; the bar's own strokes are written in colour 1).
  for (const auto& s : l) {
    if (s.rfind("LINE ", 0) == 0) {
      EXPECT_EQ(s.find(",5,3,1,"), std::string::npos) << s;
    }
  }
  // The bar runs over both bearing seats to 0.05 short of the two deck ends: 40 + 2 x 0.75.
  EXPECT_TRUE(tiene(l, real_cdl_w9(-0.75) + "," + real_cdl_w1(-55.0) + ","));
  EXPECT_TRUE(tiene(l, real_cdl_w9(40.75) + "," + real_cdl_w1(-55.0) + ","));
  const auto t = textos(l);
  EXPECT_EQ(std::count(t.begin(), t.end(), "12Ø12-41.50"), 1);
}

TEST_F(ArmaduraLongitudinalPlantaLp, BloquesYLadosQueTrazanSusTramos) {
  // The central block is drawn once per side with its stretch lines on the first only; with the
  // section code set, the right cantilever (type 2 on side "INF") keeps its stretch lines.
  const struct {
    const char* que;
    int codigo;
    std::string zona, cara;
    int tipo;
    std::string posicion;
    int lineas;
    int tipo_final;
  } casos[] = {
      {"central, first side", 0, "CEN", "SUP", 2, "SUP", 2, 2},
      {"central, second side", 0, "CEN", "INF", 2, "SUP", 0, 2},
      {"central bottom, second side", 0, "CEN", "INF", 4, "INF", 0, 4},
      {"right cantilever", 0, "VOL", "INF", 1, "SUP", 2, 1},
      {"lateral of the bottom face becomes type 5", 0, "LAT", "INF", 4, "INF", 2, 5},
      {"boxed central, second side", 1, "CEN", "INF", 5, "SUP", 0, 5},
      {"boxed right cantilever", 1, "VOL", "INF", 2, "SUP", 2, 2},
      {"boxed right cantilever, bottom face", 1, "VOL", "INF", 4, "INF", 2, 4},
  };
  for (const auto& c : casos) {
    Bloque b{kDosTramosLp};
    b.codigo = c.codigo;
    b.zona = c.zona;
    b.cara = c.cara;
    b.tipo = c.tipo;
    b.posicion = c.posicion;
    int tipo = -1;
    const auto l = dibuja(b, &tipo);
    EXPECT_EQ(cuenta(l, "POLYLINE"), c.lineas) << c.que;
    EXPECT_EQ(tipo, c.tipo_final) << c.que;
    // Every stretch keeps its label, but on the central block's second side (the bar drawer
    // labels nothing there).
    const auto t = textos(l);
    const bool rotulado = !(c.zona == "CEN" && c.cara == "INF");
    EXPECT_EQ(std::count(t.begin(), t.end(), "8Ø16"), rotulado ? 1 : 0) << c.que;
  }
}

TEST_F(ArmaduraLongitudinalPlantaLp, LecturaDeEntregaYJunta) {
  double v[6] = {9, 9, 9, 9, 9, 9};
  lee_entrega_mas_junta("**ENTREGA_MAS_JUNTA", v[0], v[1], v[2], v[3], v[4], v[5]);
  // a = 0.90, b = 0.80: b, b, a - b twice.
  EXPECT_EQ((std::vector<double>(v, v + 6)),
            (std::vector<double>{0.80, 0.80, 0.90 - 0.80, 0.80, 0.80, 0.90 - 0.80}));
  double e = 0.0;
  lee_valor_entrega("**ENTREGA", e);
  EXPECT_DOUBLE_EQ(e, 0.80);
  EXPECT_TRUE(memo_tablero.empty());

  // Only the first five characters count; anything else there ends the run.
  datos({"**ENTREGA_MAS_JUNTA", "1.2345678", "0.50 m", "**ENTREGA", "0.80"});
  lee_entrega_mas_junta("**ENTREGA_MAS_JUNTA", v[0], v[1], v[2], v[3], v[4], v[5]);
  EXPECT_DOUBLE_EQ(v[2], 1.234 - 0.50);
  datos({"**ENTREGA_MAS_JUNTA", "0.8x", "0.50"});
  EXPECT_THROW(lee_entrega_mas_junta("**ENTREGA_MAS_JUNTA", v[0], v[1], v[2], v[3], v[4], v[5]),
               ErrorConversion);
}

TEST_F(ArmaduraLongitudinalPlantaLp, SinBloquesDeEntregaSeAvisaYSigue) {
  // Neither block: the second pass reports both missing headers and goes on with a seat of 0.
  datos({});
  Bloque b{{"7,12í12,40.00"}};
  b.capa = 2;
  const auto l = dibuja(b);
  EXPECT_TRUE(memo_tiene_tablero("Falta **ENTREGA_MAS_JUNTA                    "));
  EXPECT_TRUE(memo_tiene_tablero("Falta **ENTREGA                    "));
  EXPECT_TRUE(memo_tiene_tablero("Error"));
  const auto t = textos(l);
  // Over a seat of 0 each end stops 0.05 short of the end section: 40 - 2 x 0.05.
  EXPECT_EQ(std::count(t.begin(), t.end(), "12Ø12-39.90"), 1);
}

}  // namespace
