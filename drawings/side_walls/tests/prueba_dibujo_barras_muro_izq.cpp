// The left wall's bar drawing: the calls it makes (recorded through stand-in services that behave
// like the real ones toward the options: reset after a position, an arrow label leaving the
// record on "flechas", the section service clearing its switches) against hand-computed start
// points, options, layers and dimensions of a fixture piece; then one run through the real
// services with a schedule that has no position at all.
//
// Fixture piece k = 2 (drawing y = z - 200), cover c = 0.05, points 221..240. Left wall: earth
// face and heel toward +x.
//   end section Q:   1 (0.4, 5)  2 (1, 1)  3 (3, 1)  4 (3, 0)  5 (1.15, 0)  6 (0, 0)  7 (-1, 0)
//                    8 (-1, 1)  9 (0, 1)  10 (0, 5)
//   start section P: 1 (0.3, 4)  2 (0.9, 1)  3 (2.5, 1)  4 (2.5, 0)  5 (1.1, 0)  6 (0, 0)
//                    7 (-0.8, 0)  8 (-0.8, 1)  9 (0, 1)  10 (0, 4)
// Position 14 reads as Ø12 at 0.20.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/dibujo_barras_muro_izq.hpp"
#include "drawings/side_walls/tests/ayuda_muros.hpp"

namespace {

// One recorded call.
struct LlamadaDbi {
  std::string servicio;  // "des", "muro", "corte", "vi", "vd", "hs", "hi"
  int posicion = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // point (x1, y1); section rows and dimensions more
  OpcionesDibujoBarra op;
  std::string texto_cara;
  bool izq = false, arriba = false;  // section switches as handed in
  std::string capa;
  double escala = 0;
  int fila = 0;
  int memo = 0;  // "Dibujando Barra" lines written since the previous call
};

class PruebaDibujoBarrasMuroIzq : public PruebaMuros {
 protected:
  void SetUp() override {
    PruebaMuros::SetUp();
    reinicia_ajustes_dxf();
    const double q[10][2] = {{0.4, 5}, {1, 1}, {3, 1},  {3, 0}, {1.15, 0},
                             {0, 0},   {-1, 0}, {-1, 1}, {0, 1}, {0, 5}};
    const double p[10][2] = {{0.3, 4}, {0.9, 1}, {2.5, 1},  {2.5, 0}, {1.1, 0},
                             {0, 0},   {-0.8, 0}, {-0.8, 1}, {0, 1}, {0, 4}};
    for (int i = 0; i < 10; ++i) {
      pts.x[221 + i] = p[i][0];
      pts.z[221 + i] = p[i][1];
      pts.x[231 + i] = q[i][0];
      pts.z[231 + i] = q[i][1];
    }
    pts.numero = 240;
    arm.armadura[1].recubrimiento = 0.05;
    srv.posicion_des = [this](TArchivoTexto&, int pos, int, Reg_AtribDXF& a, double x, double y,
                              const std::string& cara, OpcionesDibujoBarra& op) {
      registra_posicion("des", pos, a, x, y, cara, op);
    };
    srv.posicion_des_muro = [this](TArchivoTexto&, int pos, int, Reg_AtribDXF& a, double x,
                                   double y, const std::string& cara, OpcionesDibujoBarra& op) {
      registra_posicion("muro", pos, a, x, y, cara, op);
    };
    srv.barras_en_corte = [this](TArchivoTexto&, int pos, int, Reg_AtribDXF& a, double x1,
                                 double y1, double x2, double y2, const MURO_armadura&,
                                 std::string& texto, bool& izq, bool& f2, bool& sin, bool& arr) {
      LlamadaDbi l = nueva("corte", pos, a);
      l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2, l.izq = izq, l.arriba = arr;
      llamadas.push_back(l);
      texto.clear();
      izq = false;  // cleared on return; the label it draws clears the other two
      f2 = true;
      sin = false;
      arr = false;
    };
    srv.lee_posicion = [this](int pos, int, double& phi1, double& s1, double&, double&, int&,
                              std::string&) {
      leidas.push_back(pos);
      if (pos == 14 && !sin_14) phi1 = 12, s1 = s14_leida;
    };
    auto cota = [this](const char* tipo) {
      return [this, tipo](TArchivoTexto&, double, double, Reg_AtribDXF& a, double L, double X,
                          double Y, double, double, int fila) {
        LlamadaDbi l = nueva(tipo, 0, a);
        l.x1 = X, l.y1 = Y, l.x2 = L, l.fila = fila;
        llamadas.push_back(l);
      };
    };
    srv.vertical_izq = cota("vi");
    srv.vertical_der = cota("vd");
    srv.horizontal_sup = cota("hs");
    srv.horizontal_inf = cota("hi");
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    EscalaDibujo = 1.0;
    PruebaMuros::TearDown();
  }

  LlamadaDbi nueva(const char* servicio, int pos, const Reg_AtribDXF& a) {
    LlamadaDbi l;
    l.servicio = servicio;
    l.posicion = pos;
    l.capa = a.Capa;
    l.escala = EscalaDibujo;
    int m = 0;
    for (size_t i = memo_visto; i < memo_muros.size(); ++i)
      if (memo_muros[i].rfind("Dibujando Barra  :  ", 0) == 0) ++m;
    memo_visto = memo_muros.size();
    l.memo = m;
    return l;
  }
  void registra_posicion(const char* servicio, int pos, Reg_AtribDXF& a, double x, double y,
                         const std::string& cara, OpcionesDibujoBarra& op) {
    LlamadaDbi l = nueva(servicio, pos, a);
    l.x1 = x, l.y1 = y, l.op = op, l.texto_cara = cara;
    llamadas.push_back(l);
    // An arrow label puts the record on its own layer; the options go back to their defaults.
    if (op.dibuja_rotulo && op.rotulo_izquierda && !op.modo_detalle) a.Capa = "flechas";
    op = OpcionesDibujoBarra{};
    EscalaDibujo = 1.0;
  }
  std::vector<LlamadaDbi> de(const std::string& servicio) const {
    std::vector<LlamadaDbi> r;
    for (const auto& l : llamadas)
      if (l.servicio == servicio) r.push_back(l);
    return r;
  }
  void dibuja(bool tipo2) {
    TArchivoTexto f;
    int contador = 240;
    if (tipo2)
      dibuja_barras_muroest_tipo2_izq_con_servicios(f, 1, 2, atrib, pts, contador, arm, srv);
    else
      dibuja_barras_muroest_izq_con_servicios(f, 1, 2, atrib, pts, contador, arm, srv);
  }

  puntos_muro pts;
  MURO_armadura arm;
  Reg_AtribDXF atrib;
  ServiciosDibujoMuro srv;
  std::vector<LlamadaDbi> llamadas;
  std::vector<int> leidas;
  size_t memo_visto = 0;
  bool sin_14 = false;
  double s14_leida = 0.20;  // the spacing the schedule gives position 14
};

constexpr double kTolDbi = 1e-9;

TEST_F(PruebaDibujoBarrasMuroIzq, GruposEnSitioYDetallesDeLaSeccionInicial) {
  dibuja(false);
  ASSERT_EQ(memo_muros.front(), "procedimiento de delineacion");
  const auto des = de("des");
  ASSERT_EQ(des.size(), 16u);
  struct {
    double dx, dy;
    bool arriba, izq;
    double pe;
    const char* cara;
    int memo;
  } const esperado[16] = {
      // group A: in place, label options of the position
      {0, 0, 0, 0, 2.0, "", 1}, {0, 0, 1, 0, 0.0, "", 1},  {0, 0, 1, 0, 1.75, "", 2},
      {0, 0, 1, 0, 1.0, "", 2}, {0, 0, 1, 0, 2.0, "", 2},  {0, 0, 1, 0, 1.0, "", 2},
      {0, 0, 1, 1, 1.5, "", 2}, {0, 0, 0, 1, 1.0, "", 2},
      // group B: details, footing below, earth face to +x, exterior face to -x
      {0, -1.5, 1, 1, 1.0, "", 2}, {0, -2.0, 1, 1, 1.0, "", 2}, {3, 0, 1, 1, 1.0, "INT", 2},
      {5, 0, 1, 1, 1.0, "INT", 1}, {4, 0, 1, 1, 1.0, "INT", 1},  {6, 0, 1, 1, 1.0, "INT", 1},
      {-3, 0, 1, 1, 1.0, "EXT", 1}, {-4, 0, 1, 1, 1.0, "EXT", 1}};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const auto& l = des[i];
    const bool b = i >= 8;
    EXPECT_EQ(l.posicion, i % 8 + 1);
    EXPECT_NEAR(l.x1, esperado[i].dx, kTolDbi);
    EXPECT_NEAR(l.y1, -200 + esperado[i].dy, kTolDbi);
    EXPECT_EQ(l.op.rotulo_arriba, esperado[i].arriba);
    EXPECT_EQ(l.op.rotulo_izquierda, esperado[i].izq);
    EXPECT_DOUBLE_EQ(l.op.fraccion_rotulo, esperado[i].pe);
    EXPECT_EQ(l.texto_cara, esperado[i].cara);
    EXPECT_EQ(l.memo, esperado[i].memo);
    EXPECT_EQ(l.op.modo_detalle, b);
    EXPECT_EQ(l.op.dibuja_rotulo, !b);
    EXPECT_EQ(l.op.dibuja_doblados, b);
    EXPECT_EQ(l.op.longitud_en_rotulo, b);
    EXPECT_EQ(l.op.barra_a_dibujar, 0);
    EXPECT_FALSE(l.op.alarga_doblados);
    EXPECT_DOUBLE_EQ(l.op.escala_barra, 1.0);
    // Q8 and Q9 at one level: every call at half scale.
    EXPECT_DOUBLE_EQ(l.escala, 0.5);
    // Position 8 of group A comes after the arrow label of 7 and still goes on its layer.
    EXPECT_EQ(l.capa, "Def_Longitudinal");
  }
}

TEST_F(PruebaDibujoBarrasMuroIzq, GruposDesdePuntosDeLaSeccionFinal) {
  dibuja(false);
  const auto muro = de("muro");
  ASSERT_EQ(muro.size(), 16u);
  struct {
    double x, y;
    bool arriba, izq;
    double pe;
    const char* cara;
  } const esperado[16] = {
      // group C
      {-0.95, -199.95, 0, 0, 2.0, ""}, {2.95, -199.05, 1, 0, 0.0, ""},
      {0.95, -198.95, 1, 0, 1.75, ""}, {0.95, -199.05, 1, 0, 1.0, ""},
      {1.10, -199.95, 1, 0, 2.0, ""},  {1.10, -199.95, 1, 0, 1.0, ""},
      {0.05, -195.05, 1, 1, 1.5, ""},  {0.05, -199.95, 0, 1, 1.0, ""},
      // group D
      {-0.95, -201.45, 1, 1, 1.0, ""},    {2.95, -201.05, 1, 1, 0.0, ""},
      {3.95, -198.95, 1, 1, 1.0, "INT"},  {4.95, -199.05, 1, 1, 1.0, "INT"},
      {6.10, -199.95, 1, 1, 0.0, "INT"},  {7.10, -199.95, 1, 1, 1.0, "INT"},
      {-2.95, -195.05, 1, 1, 1.0, "EXT"}, {-3.95, -199.0, 1, 1, 1.0, "EXT"}};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const auto& l = muro[i];
    EXPECT_EQ(l.posicion, i % 8 + 1);
    EXPECT_NEAR(l.x1, esperado[i].x, kTolDbi);
    EXPECT_NEAR(l.y1, esperado[i].y, kTolDbi);
    EXPECT_EQ(l.op.rotulo_arriba, esperado[i].arriba);
    EXPECT_EQ(l.op.rotulo_izquierda, esperado[i].izq);
    EXPECT_DOUBLE_EQ(l.op.fraccion_rotulo, esperado[i].pe);
    EXPECT_EQ(l.texto_cara, esperado[i].cara);
    EXPECT_EQ(l.op.modo_detalle, i >= 8);
    EXPECT_EQ(l.memo, 1);
    EXPECT_EQ(l.capa, "Def_Longitudinal");
  }
}

TEST_F(PruebaDibujoBarrasMuroIzq, BarrasEnCorteDeAmbasSeccionesConSusInterruptores) {
  dibuja(false);
  const auto corte = de("corte");
  ASSERT_EQ(corte.size(), 16u);
  // x1, y1 -> x2, y2 (section coordinates), switches as handed in: the unset ones hold what the
  // previous call left (group D's reset gives etiqueta_arriba 1 at the first row).
  struct {
    int pos;
    double x1, z1, x2, z2;
    bool izq, arriba;
  } const esperado[16] = {
      {9, 1, 1, 0.4, 5, 0, 1},          {10, 0, 5, 0, 1, 1, 0},
      {11, 2.95, 0.1, -1.05, 0.1, 1, 0}, {12, -0.9, 0.9, 0.1, 0.9, 1, 1},
      {13, 1, 0.9, 3, 0.9, 0, 1},        {14, -1, 0.9, -1, 0.1, 1, 0},
      {14, 2.894, 0.9, 2.894, 0.1, 0, 0}, {15, 0.05, 4.9, 0.45, 4.9, 0, 0},
      {15, 0.05, 3.9, 0.35, 3.9, 0, 0},
      // start section: a whole diameter off the heel end in row 7
      {9, 0.9, 1, 0.3, 4, 0, 0},         {10, 0, 4, 0, 1, 1, 0},
      {11, 2.45, 0.1, -0.85, 0.1, 1, 0}, {12, -0.7, 0.9, 0.1, 0.9, 1, 0},
      {13, 0.9, 0.9, 2.5, 0.9, 0, 0},    {14, -0.8, 0.9, -0.8, 0.1, 1, 0},
      {14, 2.388, 0.9, 2.388, 0.1, 0, 0}};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const auto& l = corte[i];
    EXPECT_EQ(l.posicion, esperado[i].pos);
    EXPECT_NEAR(l.x1, esperado[i].x1, kTolDbi);
    EXPECT_NEAR(l.y1, esperado[i].z1 - 200, kTolDbi);
    EXPECT_NEAR(l.x2, esperado[i].x2, kTolDbi);
    EXPECT_NEAR(l.y2, esperado[i].z2 - 200, kTolDbi);
    EXPECT_EQ(l.izq, esperado[i].izq);
    EXPECT_EQ(l.arriba, esperado[i].arriba);
    EXPECT_EQ(l.capa, "Def_Transversal");
    EXPECT_EQ(l.memo, 1);
    EXPECT_DOUBLE_EQ(l.escala, 0.5);
  }
  EXPECT_EQ(leidas, (std::vector<int>{14, 14}));
}

TEST_F(PruebaDibujoBarrasMuroIzq, CotasDeAmbasSeccionesYLaDeLongitudNulaNoSeDibuja) {
  // A crest of the end section without batter: its top dimension has length 0.
  pts.x[231] = 0.0;
  dibuja(false);
  std::vector<LlamadaDbi> cotas;
  for (const auto& l : llamadas)
    if (l.servicio.size() == 2) cotas.push_back(l);
  struct {
    const char* tipo;
    double L, X, Y;
    int fila;
  } const esperado[] = {
      {"vi", 1, -1, -199, 1},     {"vi", 4, -1, -195, 1},     {"vd", 4, 3, -195, 1},
      {"vd", 1, 3, -199, 1},      {"hi", 1, -1, -200, 1},     {"hi", 1.15, 0, -200, 1},
      {"hi", 1.85, 1.15, -200, 1}, {"hi", 4, -1, -200, 2},
      // start section
      {"vi", 1, -0.8, -199, 1},   {"vi", 3, -0.8, -196, 1},   {"vd", 3, 2.5, -196, 1},
      {"vd", 1, 2.5, -199, 1},    {"hs", 0.3, 0, -196, 1},    {"hi", 0.8, -0.8, -200, 1},
      {"hi", 1.1, 0, -200, 1},    {"hi", 1.4, 1.1, -200, 1},  {"hi", 3.3, -0.8, -200, 2}};
  ASSERT_EQ(cotas.size(), std::size(esperado));
  for (size_t i = 0; i < cotas.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cotas[i].servicio, esperado[i].tipo);
    EXPECT_NEAR(cotas[i].x2, esperado[i].L, kTolDbi);
    EXPECT_NEAR(cotas[i].x1, esperado[i].X, kTolDbi);
    EXPECT_NEAR(cotas[i].y1, esperado[i].Y, kTolDbi);
    EXPECT_EQ(cotas[i].fila, esperado[i].fila);
    EXPECT_EQ(cotas[i].capa, "COTAS");
    // The scale the last section row ran with.
    EXPECT_DOUBLE_EQ(cotas[i].escala, 0.5);
  }
  EXPECT_EQ(atrib.Capa, "COTAS");
  EXPECT_DOUBLE_EQ(EscalaDibujo, 1.0);
}

TEST_F(PruebaDibujoBarrasMuroIzq, EscalaEnteraConEscalonAltoYSinPosicion14) {
  // Q9 1.5 above Q8: full scale; position 14 missing: its rows run with S14 = Ø14 = 0.
  pts.z[239] = 2.5;
  sin_14 = true;
  dibuja(false);
  for (const auto& l : llamadas) {
    if (l.servicio == "des" || l.servicio == "muro" || l.servicio == "corte") {
      EXPECT_DOUBLE_EQ(l.escala, 1.0) << l.servicio << " " << l.posicion;
    }
  }
  const auto corte = de("corte");
  EXPECT_NEAR(corte[5].y1, 1 - 200, kTolDbi);
  EXPECT_NEAR(corte[6].x1, 2.9, kTolDbi);
  EXPECT_DOUBLE_EQ(EscalaDibujo, 1.0);

  // Position 14 given as a count of bars ("4Ø12"): no spacing (-1000) places its rows as a
  // missing spacing does, at the section's corners, not a thousand metres away.
  llamadas.clear();
  sin_14 = false;
  s14_leida = -1000.0;
  dibuja(false);
  const auto corte_cuenta = de("corte");
  EXPECT_NEAR(corte_cuenta[5].y1, 1 - 200, kTolDbi);
}

TEST_F(PruebaDibujoBarrasMuroIzq, Tipo2ArrancaDesdeLasEsperasSoloCuandoElMuroSuperaHse) {
  // H = |5 - 1| = 4. E3 = polar(Q5, Q5->Q2, d(Q7,Q8) + hse) and E4 = polar(Q6, Q6->Q9, same).
  // With hse 3: E3 = (0.557, 3.956) (face 0.15 over 1), E4 = (0, 4).
  struct {
    const char* hse;
    double c3_z, c8_z, d3_z, d8_z;
  } const casos[] = {
      {"3", 3.956 + 0.05, 4 - 0.075, 3.956 + 0.05, 4 - 0.05},  // H > hse: from the tops
      {"0", 0.989 + 0.05, 1 - 0.075, 0.989 + 0.05, 1 - 0.05},  // hse 0: tops at the toe depth
      {"4", 0.05, 0.05, 0.05, 1.0},                            // H = hse: the footing points
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.hse);
    llamadas.clear();
    memo_muros.clear();
    memo_visto = 0;
    AjustesDXF.FijaTexto("Edit494", caso.hse);
    dibuja(true);
    const auto muro = de("muro");
    ASSERT_EQ(muro.size(), 16u);
    EXPECT_NEAR(muro[2].x1, 0.95, kTolDbi);
    EXPECT_NEAR(muro[2].y1, caso.c3_z - 200, kTolDbi);
    EXPECT_NEAR(muro[7].x1, 0.05, kTolDbi);
    EXPECT_NEAR(muro[7].y1, caso.c8_z - 200, kTolDbi);
    EXPECT_NEAR(muro[10].x1, 3.95, kTolDbi);
    EXPECT_NEAR(muro[10].y1, caso.d3_z - 200, kTolDbi);
    EXPECT_NEAR(muro[15].x1, -3.95, kTolDbi);
    EXPECT_NEAR(muro[15].y1, caso.d8_z - 200, kTolDbi);
    // Position 4 from the heel bottom in C and D, whatever hse.
    EXPECT_NEAR(muro[3].y1, 0.05 - 200, kTolDbi);
    EXPECT_NEAR(muro[11].x1, 4.95, kTolDbi);
    EXPECT_NEAR(muro[11].y1, 0.05 - 200, kTolDbi);
  }
  // Options that type 2 changes (last case): A 1/4/6/8 and C 1/4/5/7/8, skin rows label left.
  const auto des = de("des");
  const auto muro = de("muro");
  EXPECT_DOUBLE_EQ(des[0].op.fraccion_rotulo, 1.0);
  EXPECT_DOUBLE_EQ(des[3].op.fraccion_rotulo, 0.5);
  EXPECT_DOUBLE_EQ(des[5].op.fraccion_rotulo, 2.0);
  EXPECT_TRUE(des[7].op.rotulo_arriba);
  EXPECT_DOUBLE_EQ(muro[0].op.fraccion_rotulo, 1.0);
  EXPECT_DOUBLE_EQ(muro[3].op.fraccion_rotulo, 0.5);
  EXPECT_DOUBLE_EQ(muro[4].op.fraccion_rotulo, 0.0);
  EXPECT_DOUBLE_EQ(muro[6].op.fraccion_rotulo, 0.5);
  EXPECT_TRUE(muro[7].op.rotulo_arriba);
  const auto corte = de("corte");
  EXPECT_TRUE(corte[7].izq);
  EXPECT_TRUE(corte[8].izq);
  EXPECT_FALSE(corte[9].izq);
}

TEST_F(PruebaDibujoBarrasMuroIzq, Tipo2ConHseNoNumericoFallaAntesDeDibujar) {
  AjustesDXF.FijaTexto("Edit494", "dos");
  EXPECT_THROW(dibuja(true), ErrorConversion);
  EXPECT_EQ(memo_muros, (std::vector<std::string>{"procedimiento de delineacion"}));
  EXPECT_TRUE(llamadas.empty());
}

TEST_F(PruebaDibujoBarrasMuroIzq, EsquemaSinPosicionesSoloAvisaYAcota) {
  // The real services with a schedule that has no position: each call leaves its memo line and
  // draws nothing; the dimensions are drawn.
  AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
  escribe_lineas_muros("obraMed1.des", {"MURO 1", ""});
  TArchivoTexto f;
  f.asigna(sistema("barras.tmf"));
  ASSERT_TRUE(f.crea());
  int contador = 240;
  dibuja_barras_muroest_izq(f, 1, 2, atrib, pts, contador, arm);
  f.cierra();
  for (int p : {1, 6, 8, 9, 14, 15})
    EXPECT_TRUE(memo_tiene_muros("No existe la cabecera #" + std::to_string(p))) << p;
  const std::string tmf = lee_bytes("barras.tmf");
  EXPECT_NE(tmf.find("COTAS"), std::string::npos);
  EXPECT_EQ(tmf.find("Def_Longitudinal"), std::string::npos);
  EXPECT_EQ(tmf.find("Def_Transversal"), std::string::npos);
  EXPECT_EQ(atrib.Capa, "COTAS");
  EXPECT_DOUBLE_EQ(EscalaDibujo, 1.0);
}

}  // namespace
