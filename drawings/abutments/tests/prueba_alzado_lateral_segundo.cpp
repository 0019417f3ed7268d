#include "drawings/abutments/alzado_lateral_segundo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawings/abutments/pilotes_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"

namespace {

using ConstruccionSegundo = bool (*)(datos_hoja_estribo&, const valores_alzado_lateral&);

struct PuntoSegundo {
  int n;
  double x, y;
};

// Data of every case, chosen so that the hand values are short: origin (50, 10), Ht1 6, he1 4,
// resguardo_longitudinal 0.5, Hz 1, Hl1 2, Hl2 1.5, angulo_inf 45 (slope 1), alt_muro 1, deck
// depth g3 0.95 (seat 1 under the origin); wing L 8, Ca 1, Cp 3, Cf 0.5, ba 0.5, p 2, ly 1.5;
// Lt_e 3, Lp_e 1, bi_e 1.5, bs_e 1, ecej_e 0.5, excentricidad_e 0.25, bt_e 0.5, bl_e 0.25;
// dzA12 0.5.
valores_alzado_lateral valores_segundo(double dzA12 = 0.5) {
  return {.aleta = 2,
          .dzA12 = dzA12,
          .dzA34 = 0.0,
          .Lt_e = 3.0,
          .Lp_e = 1.0,
          .bi_e = 1.5,
          .bs_e = 1.0,
          .ecej_e = 0.5,
          .excentricidad_e = 0.25,
          .bt_e = 0.5,
          .bl_e = 0.25};
}

class PruebaAlzadoSegundo : public PruebaHojasEstribo {
 protected:
  // Layers keep their own names in the entity file.
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    for (int j = 1; j <= 8; ++j) AjustesDXF.FijaTexto("ComboBox" + std::to_string(j), "");
  }
  void TearDown() override {
    if (seccion_tocada_ > 0) secciones_tablero_est.seccion[seccion_tocada_].geometria[3] = g3_;
    PruebaHojasEstribo::TearDown();
  }

  // The sheet record of abutment k with the data above and the given body type and foundation.
  datos_hoja_estribo& hoja_segundo(int k, const std::string& cuerpo,
                                   const std::string& cimentacion) {
    datos_hoja_estribo& h = hoja_estribo(k);
    x0 = 50.0;
    y0 = 10.0;
    datos_geometria& g = copia->geometria[k];
    g.tipo = cuerpo;
    g.cimentacion = cimentacion;
    g.Ht1 = 6.0;
    g.he1 = 4.0;
    g.resguardo_longitudinal = 0.5;
    g.Hz = "1";
    g.Hl1 = "2";
    g.Hl2 = "1.5";
    g.angulo_inf = "45";
    g.alt_muro = "1";
    datos_geometria_aletas& a = copia->aletas[2];
    a.L = "8";
    a.Ca = "1";
    a.Cp = "3";
    a.Cf = "0.5";
    a.ba = "0.5";
    a.p = "2";
    a.ly = "1.5";
    seccion_tocada_ = h.seccion;
    g3_ = secciones_tablero_est.seccion[h.seccion].geometria[3];
    secciones_tablero_est.seccion[h.seccion].geometria[3] = 0.95;
    return h;
  }

  void comprueba_puntos(const std::vector<PuntoSegundo>& esperados, const std::string& caso) {
    for (const auto& e : esperados) {
      EXPECT_NEAR(ptos_est.Ptos_x[e.n], e.x, 1e-9) << caso << " x" << e.n;
      EXPECT_NEAR(ptos_est.Ptos_y[e.n], e.y, 1e-9) << caso << " y" << e.n;
    }
  }

  int seccion_tocada_ = 0;
  double g3_ = 0.0;
};

struct CasoSegundo {
  const char* nombre;
  ConstruccionSegundo construye;
  const char* cuerpo;
  std::vector<PuntoSegundo> puntos;
  double x46;  // right edge of the extents
};

// Hand geometry of every wing type with every body type.
const std::vector<CasoSegundo>& casos_segundo() {
  static const std::vector<CasoSegundo> casos = {
      // "ALE": wing from the origin to x 58, seat 1 below, wall foot at y 4.
      {"ALE EC1", dibuja_alzado_lateral_ale_2, "EC1",
       {{41, 50, 9.5}, {42, 58, 10}, {51, 58, 9}, {50, 58.75, 9}, {54, 57.5, 8},
        {55, 57.25, 8}, {65, 57.25, 6.5}, {56, 57.75, 6}, {58, 57.75, 4}, {48, 58.75, 4},
        {47, 59.75, 4}, {46, 59.75, 3}, {49, 58.75, 8}, {57, 58, 8}, {45, 58.5, 8},
        {59, 54.25, 4}, {60, 54.25, 3}, {62, 50, 8.5}, {63, 57.75, 6.5}, {69, 58.75, 8}},
       59.75},
      {"ALE EC2", dibuja_alzado_lateral_ale_2, "EC2",
       {{65, 57.25, 6.5}, {56, 57, 6.25}, {58, 56.5, 4}, {48, 58.75, 4}, {47, 59, 4},
        {59, 53.5, 4}, {63, 57, 6.5}, {69, 58.75, 8}},
       59.0},
      {"ALE EAB", dibuja_alzado_lateral_ale_2, "EAB",
       {{56, 57.75, 6}, {58, 57.75, 4}, {48, 59.25, 4}, {47, 60.25, 4}, {59, 54.75, 4},
        {63, 57.75, 6.5}, {69, 58.75, 8}},
       60.25},
      {"ALE SAB", dibuja_alzado_lateral_ale_2, "SAB",
       {{56, 57.75, 6}, {48, 59.25, 4}, {47, 60.25, 4}, {69, 58.75, 5.5}}, 60.25},
      {"ALE EFL", dibuja_alzado_lateral_ale_2, "EFL",
       {{65, 57.25, 4}, {56, 57.25, 4}, {58, 57.25, 4}, {48, 58.75, 4}, {47, 59.75, 4},
        {59, 54.25, 4}, {63, 57.25, 6.5}},
       59.75},
      // "MVL": the wall face at the origin, body to the right.
      {"MVL EC1", dibuja_alzado_lateral_mvl_2, "EC1",
       {{41, 50, 9.5}, {42, 50, 9.5}, {43, 50, 4}, {44, 50, 3}, {45, 55.5, 3}, {46, 55.5, 4},
        {47, 54.5, 4}, {48, 54.5, 8}, {49, 54.5, 9}, {50, 53.75, 9}, {51, 53.75, 10},
        {52, 53.25, 10}, {53, 53.25, 8}, {54, 53, 8}, {55, 53, 6.5}, {56, 53.5, 6},
        {57, 53.5, 4}, {58, 53.75, 8}, {59, 49.5, 4}, {60, 49.5, 3}, {69, 54.5, 8},
        {741, 63.25, 10}, {742, 66.5, 10}, {743, 63.75, 15.5}, {744, 63.25, 15.5},
        {746, 71.75, 10}, {747, 68.75, 16}, {750, 76.625, 10}, {751, 73.75, 15.75}},
       55.5},
      {"MVL EC2", dibuja_alzado_lateral_mvl_2, "EC2",
       {{45, 56.25, 3}, {47, 55.25, 4}, {48, 55.25, 8}, {49, 55.25, 8}, {50, 54.5, 8},
        {55, 53.75, 6.5}, {56, 53.5, 6.25}, {57, 53, 4}, {58, 54.5, 8}, {59, 49.5, 4}},
       56.25},
      {"MVL EAB", dibuja_alzado_lateral_mvl_2, "EAB",
       {{45, 55.5, 3}, {48, 54, 8}, {49, 54, 9}, {50, 53.25, 9}, {55, 52.5, 6.5},
        {56, 53, 6}, {57, 53, 4}, {58, 53.25, 8}, {69, 54, 8}},
       55.5},
      {"MVL SAB", dibuja_alzado_lateral_mvl_2, "SAB", {{48, 54, 8}, {69, 54, 5.5}}, 55.5},
      {"MVL EFL", dibuja_alzado_lateral_mvl_2, "EFL",
       {{45, 58.75, 3}, {47, 57.75, 4}, {49, 57.75, 9}, {55, 56.25, 6.5}, {56, 56.25, 6.5},
        {59, 52.75, 4}, {60, 52.75, 3}},
       58.75},
      // "A+M": the wall stretch from the origin, the wing ending at x 58; 50 and 51 moved.
      {"A+M EC1", dibuja_alzado_lateral_am_2, "EC1",
       {{41, 50, 9.5}, {42, 50, 9.5}, {43, 50, 4}, {44, 50, 3}, {45, 58.5, 8}, {52, 58, 10},
        {51, 58, 8}, {50, 58.75, 8}, {48, 58.75, 4}, {47, 59.75, 4}, {46, 59.75, 3},
        {49, 58.75, 8}, {53, 57.5, 10}, {61, 57.5, 8}, {54, 57.25, 8}, {55, 57.25, 6.5},
        {56, 57.25, 6.5}, {57, 58, 8}, {58, 57.25, 4}, {59, 54.25, 4}, {60, 54.25, 3},
        {62, 50, 8.5}, {63, 51.5, 6.5}, {64, 51.5, 4}, {69, 58.75, 8},
        {761, 68, 9.5}, {763, 68.5, 10.5}, {767, 73.5, 10}, {771, 78.5, 10.25},
        {741, 83, 10}, {742, 86.25, 10}, {743, 83.5, 15.5}, {746, 91.5, 10}, {747, 88.5, 16},
        {750, 96.375, 10}},
       59.75},
      {"A+M EC2", dibuja_alzado_lateral_am_2, "EC2",
       {{48, 58.75, 4}, {47, 59, 4}, {56, 57, 6.25}, {58, 56.5, 4}, {59, 53.5, 4}}, 59.0},
      {"A+M EAB", dibuja_alzado_lateral_am_2, "EAB",
       {{48, 59.25, 4}, {47, 60.25, 4}, {49, 58.75, 8}, {56, 57.75, 6}, {58, 57.75, 4},
        {59, 54.75, 4}, {69, 58.75, 8}},
       60.25},
      {"A+M SAB", dibuja_alzado_lateral_am_2, "SAB", {{56, 57.75, 6}, {69, 58.75, 5.5}},
       60.25},
      {"A+M EFL", dibuja_alzado_lateral_am_2, "EFL",
       {{48, 58.75, 4}, {56, 57.25, 6.5}, {58, 57.25, 4}, {59, 54.25, 4}}, 59.75},
  };
  return casos;
}

TEST_F(PruebaAlzadoSegundo, PuntosYSeccionesDeCadaAletaYCuerpo) {
  for (const auto& caso : casos_segundo()) {
    datos_hoja_estribo& h = hoja_segundo(1, caso.cuerpo, "DIR");
    ASSERT_TRUE(caso.construye(h, valores_segundo())) << caso.nombre;
    comprueba_puntos(caso.puntos, caso.nombre);
    // The box runs from the left foot of the footing (or the wing tip) to the footing's right
    // edge, under the lowered tip.
    const bool am = std::string(caso.nombre).starts_with("A+M");
    EXPECT_NEAR(extremos_dibujo_est.x_max_sin_margen, caso.x46, 1e-9) << caso.nombre;
    EXPECT_NEAR(extremos_dibujo_est.y_max_sin_margen, 9.5, 1e-9) << caso.nombre;
    EXPECT_NEAR(extremos_dibujo_est.y_min_sin_margen, 3.0, 1e-9) << caso.nombre;
    EXPECT_NEAR(extremos_dibujo_est.x_max, am ? caso.x46 + 1.0 : caso.x46, 1e-9) << caso.nombre;
    EXPECT_DOUBLE_EQ(extremos_dibujo_est.x0, 50.0);
    EXPECT_DOUBLE_EQ(extremos_dibujo_est.y0, 10.0);
  }
}

// The "ALE" wing sections: rectangles of width ba and heights Ca, Cf and their mean on the wing's
// top (never lowered), 10, 15 and 20 beyond its end.
TEST_F(PruebaAlzadoSegundo, SeccionesRectangularesDeAle) {
  datos_hoja_estribo& h = hoja_segundo(1, "EC1", "DIR");
  ASSERT_TRUE(dibuja_alzado_lateral_ale_2(h, valores_segundo()));
  comprueba_puntos({{741, 68, 10},
                    {742, 68.5, 10},
                    {743, 68.5, 11},
                    {744, 68, 11},
                    {745, 73, 10},
                    {747, 73.5, 10.5},
                    {749, 78, 10},
                    {750, 78.5, 10},
                    {751, 78.5, 10.75},
                    {752, 78, 10.75}},
                   "ALE");
}

// Without a level difference nothing is lowered: the tip stays at the origin's level.
TEST_F(PruebaAlzadoSegundo, SinDesnivelNadaBaja) {
  datos_hoja_estribo& h = hoja_segundo(1, "EC1", "DIR");
  ASSERT_TRUE(dibuja_alzado_lateral_am_2(h, valores_segundo(0.0)));
  comprueba_puntos({{41, 50, 10}, {42, 50, 10}, {62, 50, 9}, {63, 51.5, 7}, {761, 68, 10}},
                   "A+M");
  ASSERT_TRUE(dibuja_alzado_lateral_mvl_2(h, valores_segundo(0.0)));
  comprueba_puntos({{41, 50, 10}, {42, 50, 10}, {741, 63.25, 10}, {743, 63.75, 16}}, "MVL");
}

// Lines by layer, the blinding concrete (5 lines) only outside the reinforcement drawing and
// never for EFL bodies, and the memo's announcements.
TEST_F(PruebaAlzadoSegundo, LineasPorCapaYHormigonDeLimpieza) {
  struct Caso {
    ConstruccionSegundo construye;
    const char* cuerpo;
    bool armadura;
    int contorno, oculto;
    int pilotes_en_memo;
  };
  const Caso casos[] = {
      {dibuja_alzado_lateral_ale_2, "EC1", false, 12 + 15 + 5, 5, 1},
      {dibuja_alzado_lateral_ale_2, "EC1", true, 12 + 15, 5, 1},
      {dibuja_alzado_lateral_ale_2, "EFL", false, 12 + 10, 5, 1},
      {dibuja_alzado_lateral_mvl_2, "EC1", false, 12 + 19 + 5, 5, 2},
      {dibuja_alzado_lateral_mvl_2, "EC2", false, 12 + 16 + 5, 5, 2},
      {dibuja_alzado_lateral_am_2, "EC2", false, 24 + 18 + 5, 5, 0},
      {dibuja_alzado_lateral_am_2, "EC1", true, 24 + 16, 5, 0},
  };
  for (const auto& c : casos) {
    datos_hoja_estribo& h = hoja_segundo(1, c.cuerpo, "DIR");
    h.con_armadura = c.armadura;
    memo_estribos.clear();
    ASSERT_TRUE(c.construye(h, valores_segundo()));
    int contorno = 0, oculto = 0;
    for (const auto& e : entidades_hoja()) {
      ASSERT_EQ(e.tipo, "LINE");
      if (e.capa == "CONTORNO") ++contorno;
      if (e.capa == "CONTORNO OCULTO") ++oculto;
      else if (e.capa != "CONTORNO") ADD_FAILURE() << "capa " << e.capa;
    }
    const std::string caso = std::string(c.cuerpo) + (c.armadura ? " armadura" : "");
    EXPECT_EQ(contorno, c.contorno) << caso;
    EXPECT_EQ(oculto, c.oculto) << caso;
    EXPECT_EQ(std::count(memo_estribos.begin(), memo_estribos.end(), "Procesando:Pilotes"),
              c.pilotes_en_memo)
        << caso;
    EXPECT_TRUE(memo_tiene_estribos("Procesando:Ptos[41]")) << caso;
    EXPECT_FALSE(memo_tiene_estribos("Procesando:Ptos[69]")) << caso;
    lee_datos_hojas();
  }
}

// A pile foundation: under a footing the row hangs from its bottom between the corners 60 and 46
// (the last pile D/2 inside 46), and the "A+M" box gets its pile margin; under an EFL body one
// pile is centred between 56 and 49 and hangs from 56.
TEST_F(PruebaAlzadoSegundo, PilotesBajoElCuerpo) {
  double D = 0.0;
  {
    datos_hoja_estribo& h = hoja_segundo(2, "EAB", "PIL");
    ASSERT_TRUE(convierte_real(copia->geometria[2].diametro, D));
    ASSERT_TRUE(dibuja_alzado_lateral_am_2(h, valores_segundo()));
    EXPECT_NEAR(ptos_est.Ptos_x[561], 60.25 - D / 2.0, 1e-9);
    EXPECT_NEAR(ptos_est.Ptos_y[561], 3.0, 1e-9);
    EXPECT_NEAR(ptos_est.Ptos_y[562], 3.0 - kLongitudPiloteEstribo, 1e-9);
    EXPECT_NEAR(extremos_dibujo_est.y_min, -2.0, 1e-9);
    EXPECT_NEAR(extremos_dibujo_est.y_min_sin_margen, -1.0, 1e-9);
    EXPECT_NEAR(extremos_dibujo_est.x_min, 49.0, 1e-9);
  }
  lee_datos_hojas();
  datos_hoja_estribo& h = hoja_segundo(2, "EFL", "PIL");
  ASSERT_TRUE(dibuja_alzado_lateral_ale_2(h, valores_segundo()));
  EXPECT_NEAR(ptos_est.Ptos_x[561], 58.0 - D / 2.0, 1e-9);
  EXPECT_NEAR(ptos_est.Ptos_x[563], 58.0 + D / 2.0, 1e-9);
  EXPECT_NEAR(ptos_est.Ptos_y[561], 4.0, 1e-9);
  // The "ALE" box has no margins, piles or not.
  EXPECT_NEAR(extremos_dibujo_est.y_min, 3.0, 1e-9);
}

// Bad data: one memo line naming the abutment, nothing stored or drawn.
TEST_F(PruebaAlzadoSegundo, DatosNoValidosNoDibujanNada) {
  struct Caso {
    ConstruccionSegundo construye;
    void (*estropea)(DatosEstribos&);
    const char* mensaje;
  };
  const Caso casos[] = {
      {dibuja_alzado_lateral_ale_2, [](DatosEstribos& d) { d.geometria[1].Hl1 = "dos"; },
       "Segundo alzado lateral del estribo 1 no dibujado: Hl1 no es un número (dos)"},
      {dibuja_alzado_lateral_ale_2, [](DatosEstribos& d) { d.aletas[2].Ca = ""; },
       "Segundo alzado lateral del estribo 1 no dibujado: Ca no es un número ()"},
      {dibuja_alzado_lateral_mvl_2, [](DatosEstribos& d) { d.geometria[1].angulo_inf = "x"; },
       "Segundo alzado lateral del estribo 1 no dibujado: angulo_inf no es un número (x)"},
      {dibuja_alzado_lateral_am_2, [](DatosEstribos& d) { d.aletas[2].ly = "1.5.0"; },
       "Segundo alzado lateral del estribo 1 no dibujado: ly no es un número (1.5.0)"},
      {dibuja_alzado_lateral_am_2, [](DatosEstribos& d) { d.geometria[1].tipo = "EC9"; },
       "Segundo alzado lateral del estribo 1 no dibujado: tipo de estribo no dibujable (EC9)"},
  };
  for (const auto& c : casos) {
    datos_hoja_estribo& h = hoja_segundo(1, "SAB", "DIR");
    c.estropea(*copia);
    memo_estribos.clear();
    EXPECT_FALSE(c.construye(h, valores_segundo()));
    EXPECT_EQ(memo_estribos, std::vector<std::string>{c.mensaje});
    EXPECT_TRUE(entidades_hoja().empty()) << c.mensaje;
    EXPECT_DOUBLE_EQ(ptos_est.Ptos_x[41], 0.0) << c.mensaje;
    lee_datos_hojas();
  }
  // A wing that MVL does not read (Ca) may hold anything.
  datos_hoja_estribo& h = hoja_segundo(1, "EC1", "DIR");
  copia->aletas[2].Ca = "-";
  EXPECT_TRUE(dibuja_alzado_lateral_mvl_2(h, valores_segundo()));
}

}  // namespace
