// The distribution drawers against hand coordinates of a hand-written cutting schedule: the
// middle bar piece by piece (hook tick, lap, piece shift, label dot and extent line) from the
// worked example of a second piece of 6 m at 90 degrees after a piece ending at (2, 5) with a
// lap of 0.8; the reference point and label placement of the fraction drawer; the midpoints and
// factors of the line drawers; a missing position and a bar of one or two bars.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/distribucion_barras_estribo.hpp"
#include "drawings/detailing/tests/ayuda_ajustes_etiquetas.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

// A segment record of the measurement block.
std::string dbe_segmento(int posicion, const std::string& letra, int piezas, int barra, int n,
                         double longitud, double angulo) {
  const auto e = [](int v) { return alinea_derecha(entero_a_texto(v), 5); };
  return e(posicion) + " " + alinea_derecha(letra, 5) + " " + e(piezas) + " " + e(barra) + " " +
         e(16) + " " + e(n) + " " + formatea_fijo(longitud, 3, 10) + " " +
         formatea_fijo(angulo, 3, 10);
}

// One position block, Ø16 every 0.20 of the body (EST, bond INF), its transversal line (by default
// (0,0)-(3,0) written as the chain writes it: two pairs, the second not taken), then its bars.
std::vector<std::string> dbe_posicion(int posicion, const std::vector<std::string>& barras,
                                      const std::vector<PuntoDespiece>& transversal = {
                                          {0, 0}, {3, 0}, {0, 0}, {3, 0}}) {
  DatosBarraDespiece d;
  d.phi1 = 16;
  d.s1 = 0.20;
  d.h = "EST";
  std::vector<std::string> l = {"BARRA",
                                "#" + entero_a_texto(posicion),
                                "DATOS",
                                titulos_definicion_barras(),
                                d.linea(),
                                "DATOS TRANSVERSALES",
                                linea_puntos_despiece(transversal),
                                "PTOS LONGITUDINALES INICIALES, REPLANTEO",
                                "MED"};
  l.insert(l.end(), barras.begin(), barras.end());
  l.push_back("0");
  return l;
}

// Bars 0, 1, 2 (N = 2, the middle one is bar 1); each of two pieces: A a hook of 0.3 at 270 and
// a leg of 4 at 90, B one segment of 6 at 90. Bars 0 and 2 are turned to 0 degrees, so any line
// of theirs would show.
std::vector<std::string> dbe_barras_dos_piezas(int posicion) {
  const std::string p = entero_a_texto(posicion);
  std::vector<std::string> b;
  for (int barra = 0; barra <= 2; ++barra) {
    const double giro = barra == 1 ? 0.0 : 90.0;
    b.push_back(dbe_segmento(posicion, "A", 2, barra, 2, 0.3, 270.0 - giro));
    b.push_back(dbe_segmento(posicion, "A", 2, barra, 2, 4.0, 90.0 - giro));
    b.push_back("MED," + p + ",    A,     4.300");
    b.push_back(dbe_segmento(posicion, "B", 2, barra, 2, 6.0, 90.0 - giro));
    b.push_back("MED," + p + ",    B,     6.000");
  }
  b.push_back("AEH500        ,  " + p + "A,    2,   16 ,     4.300,");
  return b;
}

// #21: the bars of two pieces. #22: bars 0 and 1 (N = 1, middle index 0), one piece: the hook and
// the 4 m leg; bar 1 turned. #23 and #24: the bars of two pieces over the transversal lines
// (1,1)-(4,1), (1,6)-(4,6) (5 fields) and the same with a third pair (7 fields).
std::vector<std::string> dbe_despiece() {
  const std::vector<std::string> b21 = dbe_barras_dos_piezas(21);
  std::vector<std::string> b22 = {dbe_segmento(22, "A", 1, 0, 1, 0.3, 270.0),
                                  dbe_segmento(22, "A", 1, 0, 1, 4.0, 90.0),
                                  "MED,22,    A,     4.300",
                                  dbe_segmento(22, "A", 1, 1, 1, 0.3, 180.0),
                                  dbe_segmento(22, "A", 1, 1, 1, 4.0, 0.0),
                                  "MED,22,    A,     4.300"};
  std::vector<std::string> l = dbe_posicion(21, b21);
  const auto p22 = dbe_posicion(22, b22);
  l.insert(l.end(), p22.begin(), p22.end());
  const auto p23 = dbe_posicion(23, dbe_barras_dos_piezas(23), {{1, 1}, {4, 1}, {1, 6}, {4, 6}});
  l.insert(l.end(), p23.begin(), p23.end());
  const auto p24 = dbe_posicion(24, dbe_barras_dos_piezas(24),
                                {{1, 1}, {4, 1}, {1, 6}, {4, 6}, {9, 9}, {9, 12}});
  l.insert(l.end(), p24.begin(), p24.end());
  return l;
}

using DibujanteDistribucion = void (*)(TArchivoTexto&, int, int, Reg_AtribDXF&, double, double,
                                       double, double, double, double, double, double,
                                       const TArmadurasEstribos&, double, double, double,
                                       const std::string&);

struct PuntoDbe {
  double x, y;
};
struct LineaDbe {
  PuntoDbe p, q;
};

class DistribucionBarrasEstribo : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_ajustes_dxf();
    fija_ajustes_etiquetas_prueba();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    // The body concrete (300) with an anchorage of 0.40 for Ø16 in bond position I: a lap of 0.8.
    auto tablas = lineas_tablas_despiece();
    for (auto& t : tablas)
      if (t == "16 0.58 0.83") t = "16 0.40 0.83";
    escribe_lineas_despiece("obra.cpa", tablas);
    escribe_lineas_despiece("obraMed1.des", dbe_despiece());
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaDespiece::TearDown();
  }

  std::vector<EntidadDxfLeida> dibuja(DibujanteDistribucion dibujante, int posicion, PuntoDbe a,
                                      PuntoDbe b, PuntoDbe c, PuntoDbe d, double r1,
                                      const std::string& capa = "Def_Dis_Vertical_Interior") {
    TArchivoTexto f;
    f.asigna(sistema("distribucion.ent"));
    EXPECT_TRUE(f.crea());
    Reg_AtribDXF atrib;
    atrib.Capa = capa;
    dibujante(f, posicion, 1, atrib, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, armaduras, r1, 1.0,
              1.0, "INT");
    f.cierra();
    return lee_entidades_dxf(lineas_host(host("distribucion.ent")));
  }

  static bool hay_linea(const std::vector<EntidadDxfLeida>& e, const LineaDbe& l) {
    for (const auto& u : e) {
      if (u.tipo == "LINE" && std::abs(u.x1 - l.p.x) < 1e-6 && std::abs(u.y1 - l.p.y) < 1e-6 &&
          std::abs(u.x2 - l.q.x) < 1e-6 && std::abs(u.y2 - l.q.y) < 1e-6) {
        return true;
      }
    }
    return false;
  }
  // The dots at the label points (circles of radius 0.02), in drawing order.
  static std::vector<PuntoDbe> puntos(const std::vector<EntidadDxfLeida>& e) {
    std::vector<PuntoDbe> p;
    for (const auto& u : e)
      if (u.tipo == "CIRCLE" && std::abs(u.altura - 0.02) < 1e-9) p.push_back({u.x1, u.y1});
    return p;
  }
  static void comprueba(const std::vector<EntidadDxfLeida>& e, const std::vector<LineaDbe>& lineas,
                        const std::vector<PuntoDbe>& esperados) {
    for (const auto& l : lineas)
      EXPECT_TRUE(hay_linea(e, l))
          << "(" << l.p.x << ", " << l.p.y << ") - (" << l.q.x << ", " << l.q.y << ")";
    const auto p = puntos(e);
    ASSERT_EQ(p.size(), esperados.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(p[i].x, esperados[i].x, 1e-6) << i;
      EXPECT_NEAR(p[i].y, esperados[i].y, 1e-6) << i;
    }
  }
  // The y of the first text that reads `texto`.
  static double y_texto(const std::vector<EntidadDxfLeida>& e, const std::string& texto) {
    for (const auto& u : e)
      if (u.tipo == "TEXT" && u.texto == texto) return u.y1;
    ADD_FAILURE() << "no text " << texto;
    return 0.0;
  }
};

// The middle bar from R = M_CD = (2, 1), w = 1: piece A shows its 0.2 tick at 225 degrees and
// its leg (2, 1)-(2, 5), annotated at (2, 3); piece B the lap (2, 5)-(2, 4.2), the leg shortened
// to 5.2, (2, 5)-(2, 10.2), annotated at the midpoint of the shifted ends (2.05, 5.05) and
// (2.05, 10.25). Extent lines reach w to each side. Both leaders draw the same bar; the mark
// "21B INT" stands above the dot with the leader up and below it with the leader down.
TEST_F(DistribucionBarrasEstribo, BarraCentralPiezaAPiezaConSolape) {
  const std::vector<LineaDbe> lineas = {{{2, 1}, {1.859, 0.859}},
                                        {{2, 1}, {2, 5}},
                                        {{2, 3}, {1, 3}},
                                        {{2, 3}, {3, 3}},
                                        {{2, 5}, {2, 4.2}},
                                        {{2, 5}, {2, 10.2}},
                                        {{2.05, 7.65}, {1.05, 7.65}},
                                        {{2.05, 7.65}, {3.05, 7.65}}};
  struct Caso {
    const char* nombre;
    DibujanteDistribucion dibujante;
    bool arriba;
  };
  const Caso casos[] = {{"arriba", dibuja_distribucion_barra, true},
                        {"abajo", dibuja_distribucion_barra_abajo, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const auto e = dibuja(k.dibujante, 21, {1, 1}, {3, 1}, {1, 1}, {3, 1}, 1.0);
    comprueba(e, lineas, {{2, 3}, {2.05, 7.65}});
    // No line of the other bars (turned to 0 degrees) and no second leg of a piece.
    EXPECT_FALSE(hay_linea(e, {{2, 1}, {6, 1}}));
    EXPECT_FALSE(hay_linea(e, {{2, 1}, {2, 0.7}}));
    EXPECT_EQ(y_texto(e, "21B INT") > 7.65, k.arriba);
    EXPECT_EQ(y_texto(e, "21A INT") > 3.0, k.arriba);
  }
  EXPECT_TRUE(LineasMenu.empty());
}

// The fraction drawer: R = M_AB + 0.8 (M_CD - M_AB). A = (1, 1): R = (9, 3), the bar starts there
// and piece A is labelled at R. A = (1, 0): R = (9, 2.9), the bar starts at M_CD = (11, 3), the
// label of piece A still at R. Piece B (segments at 90 with r1 < 1 make r3 = 0.8) is labelled at
// (xS, yS + 5.2 / 2 x 0.8) of its shifted ends: 7.05 + 2.08 = 9.13; w = |AB| / 2.
TEST_F(DistribucionBarrasEstribo, FraccionColocaReferenciaYRotulos) {
  struct Caso {
    const char* nombre;
    PuntoDbe a;
    std::vector<LineaDbe> lineas;
    std::vector<PuntoDbe> puntos;
  };
  const Caso casos[] = {
      {"A sin ceros",
       {1, 1},
       {{{9, 3}, {8.859, 2.859}},
        {{9, 3}, {9, 7}},
        {{9, 3}, {7, 3}},
        {{9, 7}, {9, 6.2}},
        {{9, 7}, {9, 12.2}},
        {{9.05, 9.13}, {11.05, 9.13}}},
       {{9, 3}, {9.05, 9.13}}},
      {"yA nula",
       {1, 0},
       {{{11, 3}, {10.859, 2.859}},
        {{11, 3}, {11, 7}},
        {{9, 2.9}, {6.5, 2.9}},
        {{11, 7}, {11, 6.2}},
        {{11, 7}, {11, 12.2}},
        {{11.05, 9.13}, {8.55, 9.13}}},
       {{9, 2.9}, {11.05, 9.13}}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const auto e = dibuja(dibuja_distribucion_barra_fraccion, 21, k.a, {1, 5}, {11, 1}, {11, 5},
                          0.8, "Def_Dis_Horizontal_Interior");
    comprueba(e, k.lineas, k.puntos);
  }
}

// The line drawers: M'_AB = (xA + (xB - xA)/2 r2, yA + (yB - yA)/2 r3), likewise M'_CD, with r1 < 1
// replacing r2 on a "Vertical" layer and r3 on a "Horizontal" one; R = M'_AB + r1 (M'_CD - M'_AB).
// The extent line is oriented by the longest segment of the middle bar (piece B, 6 m at 90), whose
// letter the mark shows: horizontal, w = |AB| / 2 to each side.
TEST_F(DistribucionBarrasEstribo, LineasEntrePuntosMediosConFactores) {
  struct Caso {
    const char* nombre;
    DibujanteDistribucion dibujante;
    const char* capa;
    PuntoDbe a, b, c, d;
    double r1;
    LineaDbe linea;
    PuntoDbe r;
    double w;
  };
  const Caso casos[] = {
      {"horizontal: r3 = 0.7",
       dibuja_linea_distribucion,
       "Def_Dis_Horizontal_Interior",
       {0, 0},
       {0, 4},
       {10, 0},
       {10, 4},
       0.7,
       {{0, 1.4}, {10, 1.4}},
       {7, 1.4},
       2},
      {"texto de posicion: sin cambio",
       dibuja_linea_distribucion_abajo,
       "21",
       {0, 0},
       {0, 4},
       {10, 0},
       {10, 4},
       0.7,
       {{0, 2}, {10, 2}},
       {7, 2},
       2},
      {"vertical: r2 = 0.5",
       dibuja_linea_distribucion,
       "Def_Dis_Vertical_Exterior",
       {0, 0},
       {4, 0},
       {0, 10},
       {4, 10},
       0.5,
       {{1, 0}, {1, 10}},
       {1, 5},
       2},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const auto e = dibuja(k.dibujante, 21, k.a, k.b, k.c, k.d, k.r1, k.capa);
    comprueba(e, {k.linea, {k.r, {k.r.x - k.w, k.r.y}}, {k.r, {k.r.x + k.w, k.r.y}}}, {k.r});
    y_texto(e, "21B INT");
    // No bar is drawn.
    EXPECT_FALSE(hay_linea(e, {{k.r.x, k.r.y}, {k.r.x, k.r.y + 4}}));
  }
}

// Points passed as 0: AB and CD come from the transversal line, each pair set back by
// d = 0.008 + 0.05 (a line drawn left to right moves up). With 5 fields CD is the first pair again,
// R = M_AB = (2.5, 1.058); with 7 fields CD is the pair of fields 4 and 5, R = (2.5, 6.058), and AB
// stays the first pair, so w = 1.5 in both. The bar starts at R.
TEST_F(DistribucionBarrasEstribo, SegmentosDesdeLaLineaTransversal) {
  struct Caso {
    const char* nombre;
    int posicion;
    double y;  // y of R
  };
  for (const Caso& k : {Caso{"5 campos", 23, 1.058}, Caso{"7 campos", 24, 6.058}}) {
    SCOPED_TRACE(k.nombre);
    const double y = k.y;
    const auto e =
        dibuja(dibuja_distribucion_barra, k.posicion, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 1.0);
    comprueba(e,
              {{{2.5, y}, {2.359, y - 0.141}},
               {{2.5, y}, {2.5, y + 4}},
               {{2.5, y + 2}, {1.0, y + 2}},
               {{2.5, y + 2}, {4.0, y + 2}},
               {{2.55, y + 6.65}, {1.05, y + 6.65}}},
              {{2.5, y + 2}, {2.55, y + 6.65}});
  }
}

// A position missing from the schedule: the header check's memo line and nothing drawn, by every
// drawer. A position of two bars (N = 1) draws its bar 0 whole, hook tick and leg, and nothing of
// bar 1 or of the position before.
TEST_F(DistribucionBarrasEstribo, PosicionQueFaltaYBarraCeroCentral) {
  for (DibujanteDistribucion dibujante :
       {dibuja_distribucion_barra, dibuja_distribucion_barra_abajo,
        dibuja_distribucion_barra_fraccion, dibuja_linea_distribucion,
        dibuja_linea_distribucion_abajo}) {
    reinicia_menu_planos();
    const auto e = dibuja(dibujante, 99, {1, 1}, {3, 1}, {1, 1}, {3, 1}, 1.0);
    EXPECT_TRUE(e.empty());
    ASSERT_EQ(LineasMenu.size(), 1u);
    EXPECT_EQ(LineasMenu[0], "No existe la cabecera #99");
  }
  reinicia_menu_planos();
  const auto e = dibuja(dibuja_distribucion_barra, 22, {1, 1}, {3, 1}, {1, 1}, {3, 1}, 1.0);
  comprueba(e, {{{2, 1}, {1.859, 0.859}}, {{2, 1}, {2, 5}}}, {{2, 3}});
  EXPECT_FALSE(hay_linea(e, {{2, 1}, {6, 1}}));
  EXPECT_TRUE(LineasMenu.empty());
}

}  // namespace
