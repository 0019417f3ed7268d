// The right wall's bar drawers against a recording of their drawing calls: every call of type 1
// on a hand-made right section (points, label options, layers, memo lines, scale), the rows that
// type 2 changes for a face below and above "ALTURA MAXIMA SIN ESPERA", the half-diameter shift
// of the earth-face horizontal bars, the scale rule, the "Med" folder and the bad setting.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"
#include "drawings/side_walls/dibujo_barras_muro_der.hpp"

namespace {

// A right section (earth face and heel toward -x). Start section P1..P10 and end section
// Q1..Q10; the end section's crest slopes (Q1 below Q10) so that rows naming either differ.
struct PuntoDbmd {
  double x, z;
};
const PuntoDbmd kInicioDbmd[10] = {{-0.4, 5.0}, {-1.2, 1.0}, {-3.0, 1.0}, {-3.0, 0.0},
                                   {-1.2, 0.0}, {0.0, 0.0},  {0.8, 0.0},  {0.8, 1.0},
                                   {0.0, 1.0},  {0.0, 5.0}};
const PuntoDbmd kFinalDbmd[10] = {{39.5, 4.25}, {38.9, 1.0}, {37.2, 1.0}, {37.2, 0.0},
                                  {38.9, 0.0},  {40.0, 0.0}, {40.7, 0.0}, {40.7, 1.0},
                                  {40.0, 1.0},  {40.0, 4.5}};

// A position drawn: group letter (A/B through the schedule-coordinate service, C/D from a start
// point), position, point, label options, face text, memo lines before it, layer and scale.
struct PosicionDbmd {
  char grupo;
  int posicion;
  double x, y;
  int arriba, izquierda;
  double fraccion;
  std::string cara;
  int memo;
};
// A row of bars in section: position, first and second point, the label switches it ran with.
struct CorteDbmd {
  int posicion;
  double x1, y1, x2, y2;
  int izquierda;
  int memo;
  int arriba = -1;
};
struct CotaDbmd {
  std::string operacion;
  double L, X, Y;
  int fila;
};

struct PosicionLeidaDbmd : PosicionDbmd {
  bool detalle, rotulo, radio, longitud;
  std::string capa;
  double escala;
};
struct CorteLeidoDbmd : CorteDbmd {
  std::string capa;
  double escala;
};
struct CotaLeidaDbmd : CotaDbmd {
  std::string capa;
  double escala;
};

class DibujoBarrasMuroDer : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    reinicia_ajustes_dxf();
    CarpetaProyecto = sistema() + "\\";
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    armadura.armadura[kMuro].recubrimiento = 0.05;
    armadura.armadura[kMuro].armadura_muro.refuerzo_cara_tierras.L = 2.0;
    pon_puntos(kInicioDbmd, kFinalDbmd);
    servicios = grabadora();
  }
  void TearDown() override {
    reinicia_menu_planos();
    reinicia_ajustes_dxf();
    EscalaDibujo = 1.0;
    PruebaConCarpeta::TearDown();
  }

  // The piece's points 201..220 (piece 1), other points around them.
  void pon_puntos(const PuntoDbmd (&inicio)[10], const PuntoDbmd (&fin)[10]) {
    for (int i = 1; i <= 230; ++i) {
      puntos.x[i] = 1000.0 + i;
      puntos.z[i] = 1000.0 + i;
    }
    for (int i = 0; i < 10; ++i) {
      puntos.x[201 + i] = inicio[i].x;
      puntos.z[201 + i] = inicio[i].z;
      puntos.x[211 + i] = fin[i].x;
      puntos.z[211 + i] = fin[i].z;
    }
    puntos.numero = 230;
  }

  // Memo lines since the previous call, all of them the announcement of `posicion`.
  int memo_desde_ultima(int posicion) {
    int lineas = 0;
    for (; memo_leido < memo.size(); ++memo_leido) {
      EXPECT_EQ(memo[memo_leido], "Dibujando Barra  :  " + std::to_string(posicion));
      ++lineas;
    }
    return lineas;
  }

  // Services that record their calls and leave the options as the real ones do: the position
  // services put them back at their defaults; the section service clears its two label switches.
  ServiciosDibujoMuro grabadora() {
    ServiciosDibujoMuro s;
    const auto posicion = [this](char tipo) {
      return [this, tipo](TArchivoTexto&, int p, int n, Reg_AtribDXF& atrib, double x, double y,
                          const std::string& cara, OpcionesDibujoBarra& op) {
        EXPECT_EQ(n, kMuro);
        orden += std::string(tipo == 'd' ? "des " : "muro ") + std::to_string(p) + ";";
        PosicionLeidaDbmd r;
        static_cast<PosicionDbmd&>(r) = {tipo, p, x, y, op.rotulo_arriba, op.rotulo_izquierda,
                                         op.fraccion_rotulo, cara, memo_desde_ultima(p)};
        r.detalle = op.modo_detalle;
        r.rotulo = op.dibuja_rotulo;
        r.radio = op.dibuja_doblados;
        r.longitud = op.longitud_en_rotulo;
        EXPECT_EQ(op.barra_a_dibujar, 0);
        EXPECT_EQ(op.escala_barra, 1.0);
        EXPECT_FALSE(op.alarga_doblados);
        r.capa = atrib.Capa;
        r.escala = EscalaDibujo;
        posiciones.push_back(r);
        op = OpcionesDibujoBarra{};
        EscalaDibujo = 1.0;
        // An arrow label moves the record to its own layer.
        atrib.Capa = "flechas";
      };
    };
    s.posicion_des = posicion('d');
    s.posicion_des_muro = posicion('m');
    s.barras_en_corte = [this](TArchivoTexto&, int p, int n, Reg_AtribDXF& atrib, double x1,
                               double y1, double x2, double y2, const MURO_armadura& a,
                               std::string&, bool& izquierda, bool&, bool&, bool& arriba) {
      EXPECT_EQ(n, kMuro);
      EXPECT_EQ(&a, &armadura);
      orden += "corte " + std::to_string(p) + ";";
      CorteLeidoDbmd r;
      static_cast<CorteDbmd&>(r) = {p, x1, y1, x2, y2, izquierda, memo_desde_ultima(p), arriba};
      r.capa = atrib.Capa;
      r.escala = EscalaDibujo;
      cortes.push_back(r);
      izquierda = false;
      arriba = false;
    };
    s.lee_posicion = [this](int p, int n, double& phi1, double& s1, double&, double&, int&,
                            std::string&) {
      EXPECT_EQ(n, kMuro);
      orden += "lee " + std::to_string(p) + ";";
      if (p == 9) phi1 = 16.0;
      if (p == 14) {
        phi1 = 12.0;
        s1 = 0.30;
      }
    };
    const auto cota = [this](const char* nombre) {
      return [this, nombre](TArchivoTexto&, double, double, Reg_AtribDXF& atrib, double L,
                            double X, double Y, double, double, int fila) {
        orden += "cota;";
        CotaLeidaDbmd r;
        static_cast<CotaDbmd&>(r) = {nombre, L, X, Y, fila};
        r.capa = atrib.Capa;
        r.escala = EscalaDibujo;
        cotas.push_back(r);
      };
    };
    s.vertical_izq = cota("vi");
    s.vertical_der = cota("vd");
    s.horizontal_sup = cota("hs");
    s.horizontal_inf = cota("hi");
    return s;
  }

  void dibuja(bool tipo2) {
    int contador = 220;
    Reg_AtribDXF atrib;
    if (tipo2)
      dibuja_barras_muroest_tipo2_der_con_servicios(f, kMuro, 1, atrib, puntos, contador,
                                                    armadura, servicios);
    else
      dibuja_barras_muroest_der_con_servicios(f, kMuro, 1, atrib, puntos, contador, armadura,
                                              servicios);
    capa_final = atrib.Capa;
    EXPECT_EQ(contador, 220);
  }

  const PosicionLeidaDbmd* busca(char grupo, int p) const {
    // Each group has positions 1..8 in order: A 0..7, B 8..15, C 16..23, D 24..31.
    const std::size_t i = static_cast<std::size_t>((grupo - 'A') * 8 + p - 1);
    return i < posiciones.size() ? &posiciones[i] : nullptr;
  }

  static constexpr int kMuro = 3;
  TArchivoTexto f;
  puntos_muro puntos;
  MURO_armadura armadura;
  ServiciosDibujoMuro servicios;
  std::vector<std::string> memo;
  std::size_t memo_leido = 0;
  std::string orden;
  std::vector<PosicionLeidaDbmd> posiciones;
  std::vector<CorteLeidoDbmd> cortes;
  std::vector<CotaLeidaDbmd> cotas;
  std::string capa_final;
};

constexpr double kTolDbmd = 1e-9;

// Every call of type 1, in order, from the right-wall tables worked out by hand on the section
// above (c = 0.05, piece 1: y = z - 100; position 9 of diameter 16, position 14 of diameter 12
// every 0.30).
TEST_F(DibujoBarrasMuroDer, Tipo1LlamadasEnOrden) {
  dibuja(false);

  std::string esperado;
  for (const char* s : {"des ", "des ", "muro ", "muro "})
    for (int p = 1; p <= 8; ++p) esperado += s + std::to_string(p) + ";";
  for (int i = 0; i < 2; ++i) {
    esperado += "lee 9;";
    for (int p : {9, 10, 11, 12, 13}) esperado += "corte " + std::to_string(p) + ";";
    esperado += "lee 14;corte 14;corte 14;";
    if (i == 0) esperado += "corte 15;corte 15;";
  }
  for (int i = 0; i < 18; ++i) esperado += "cota;";
  EXPECT_EQ(orden, esperado);

  const std::vector<PosicionDbmd> pos = {
      {'A', 1, 0, -100, 0, 0, 2, "", 1},          {'A', 2, 0, -100, 1, 0, 1, "", 1},
      {'A', 3, 0, -100, 1, 1, 0.2, "", 1},        {'A', 4, 0.1, -100, 1, 1, 1, "", 1},
      {'A', 5, 0, -100, 0, 1, 0, "", 1},          {'A', 6, 0, -100, 1, 1, 2, "", 1},
      {'A', 7, 0, -100, 1, 0, 1.8, "", 1},        {'A', 8, 0, -100, 0, 0, 0, "", 1},
      {'B', 1, 0, -101.5, 1, 1, 1, "", 2},        {'B', 2, 0, -102, 1, 1, 1, "", 2},
      {'B', 3, -3, -100, 1, 1, 1, "INT", 2},      {'B', 4, -5, -100, 1, 1, 1, "INT", 1},
      {'B', 5, -4, -100, 1, 1, 1, "INT", 1},      {'B', 6, -6, -100, 1, 1, 1, "INT", 1},
      {'B', 7, 3, -100, 1, 1, 1, "EXT", 1},       {'B', 8, 4, -100, 1, 1, 1, "EXT", 1},
      {'C', 1, 37.25, -99.95, 0, 0, 2, "", 2},    {'C', 2, 40.65, -99.05, 1, 0, 0, "", 2},
      {'C', 3, 39.55, -95.8, 1, 1, 0.2, "", 2},   {'C', 4, 38.95, -98.95, 1, 1, 2, "", 2},
      {'C', 5, 38.95, -99.95, 0, 0, 0, "", 2},    {'C', 6, 38.95, -99.95, 0, 1, 0, "", 2},
      {'C', 7, 39.95, -99.05, 1, 0, 1, "", 2},    {'C', 8, 39.95, -99.95, 1, 0, 2, "", 2},
      {'D', 1, 37.25, -100.95, 1, 1, 1, "", 1},   {'D', 2, 40.65, -100.55, 1, 1, 0, "", 1},
      {'D', 3, 35.85, -95.5, 1, 1, 1, "INT", 1},  {'D', 4, 34.85, -98.95, 1, 1, 1, "INT", 1},
      {'D', 5, 33.85, -98.95, 1, 1, 0, "INT", 1}, {'D', 6, 32.85, -98.95, 1, 1, 1, "INT", 1},
      {'D', 7, 43.05, -99.05, 1, 1, 1, "EXT", 1}, {'D', 8, 44.05, -99, 1, 1, 1, "EXT", 1},
  };
  ASSERT_EQ(posiciones.size(), pos.size());
  for (std::size_t i = 0; i < pos.size(); ++i) {
    const PosicionDbmd& e = pos[i];
    const PosicionLeidaDbmd& r = posiciones[i];
    SCOPED_TRACE(std::string(1, e.grupo) + std::to_string(e.posicion));
    EXPECT_EQ(r.grupo, e.grupo <= 'B' ? 'd' : 'm');
    EXPECT_EQ(r.posicion, e.posicion);
    EXPECT_NEAR(r.x, e.x, kTolDbmd);
    EXPECT_NEAR(r.y, e.y, kTolDbmd);
    EXPECT_EQ(r.arriba, e.arriba);
    EXPECT_EQ(r.izquierda, e.izquierda);
    EXPECT_DOUBLE_EQ(r.fraccion, e.fraccion);
    EXPECT_EQ(r.cara, e.cara);
    EXPECT_EQ(r.memo, e.memo);
    // Groups A and C in place and labelled, B and D detailed with bends and lengths.
    const bool detalle = e.grupo == 'B' || e.grupo == 'D';
    EXPECT_EQ(r.detalle, detalle);
    EXPECT_EQ(r.rotulo, !detalle);
    EXPECT_EQ(r.radio, detalle);
    EXPECT_EQ(r.longitud, detalle);
    // Named again before every call, so no position lands on the arrow labels' layer.
    EXPECT_EQ(r.capa, "Def_Longitudinal");
    // The toe end's top and the exterior face's foot lie at one level: half scale.
    EXPECT_EQ(r.escala, 0.5);
  }

  // The label-above switch is never set here: 1 as group D's service left it, then cleared.
  const std::vector<CorteDbmd> corte = {
      {9, 38.958, -98.95, 39.558, -95.7, 1, 2, 1},     {10, 40, -99, 40, -95.5, 0, 2, 0},
      {11, 40.65, -99.9, 37.15, -99.9, 1, 1, 0},       {12, 40.05, -99.1, 40.75, -99.1, 0, 1, 0},
      {13, 37.25, -99.1, 38.95, -99.1, 1, 1, 0},       {14, 40.65, -99.8, 40.65, -99.1, 0, 1, 0},
      {14, 37.25, -99.8, 37.25, -99.1, 1, 1, 0},       {15, 39.55, -95.85, 40.05, -95.6, 0, 1, 0},
      {15, -0.35, -95.1, 0.05, -95.1, 0, 2, 0},        {9, -1.142, -98.95, -0.342, -94.95, 1, 2, 0},
      {10, 0, -99, 0, -95, 0, 2, 0},                   {11, 0.75, -99.9, -3.05, -99.9, 1, 2, 0},
      {12, 0.05, -99.1, 0.85, -99.1, 0, 2, 0},         {13, -2.95, -99.1, -1.15, -99.1, 1, 2, 0},
      {14, 0.75, -99.8, 0.75, -99.1, 0, 2, 0},         {14, -2.95, -99.8, -2.95, -99.1, 1, 2, 0},
  };
  ASSERT_EQ(cortes.size(), corte.size());
  for (std::size_t i = 0; i < corte.size(); ++i) {
    const CorteDbmd& e = corte[i];
    const CorteLeidoDbmd& r = cortes[i];
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(r.posicion, e.posicion);
    EXPECT_NEAR(r.x1, e.x1, kTolDbmd);
    EXPECT_NEAR(r.y1, e.y1, kTolDbmd);
    EXPECT_NEAR(r.x2, e.x2, kTolDbmd);
    EXPECT_NEAR(r.y2, e.y2, kTolDbmd);
    EXPECT_EQ(r.izquierda, e.izquierda);
    EXPECT_EQ(r.arriba, e.arriba);
    EXPECT_EQ(r.memo, e.memo);
    EXPECT_EQ(r.capa, "Def_Transversal");
    EXPECT_EQ(r.escala, 0.5);
  }

  // End section, then start section; none of length 0 here.
  const std::vector<CotaDbmd> cota = {
      {"vi", 1, 37.2, -99, 1},   {"vi", 3.25, 37.2, -95.75, 1}, {"vd", 1, 40.7, -99, 1},
      {"vd", 3.5, 40.7, -95.5, 1}, {"hs", 0.5, 39.5, -95.5, 1}, {"hi", 1.7, 37.2, -100, 1},
      {"hi", 1.1, 38.9, -100, 1}, {"hi", 0.7, 40, -100, 1},     {"hi", 3.5, 37.2, -100, 2},
      {"vi", 1, -3, -99, 1},     {"vi", 4, -3, -95, 1},         {"vd", 1, 0.8, -99, 1},
      {"vd", 4, 0.8, -95, 1},    {"hs", 0.4, -0.4, -95, 1},     {"hi", 1.8, -3, -100, 1},
      {"hi", 1.2, -1.2, -100, 1}, {"hi", 0.8, 0, -100, 1},      {"hi", 3.8, -3, -100, 2},
  };
  ASSERT_EQ(cotas.size(), cota.size());
  for (std::size_t i = 0; i < cota.size(); ++i) {
    SCOPED_TRACE("dimension " + std::to_string(i + 1));
    EXPECT_EQ(cotas[i].operacion, cota[i].operacion);
    EXPECT_NEAR(cotas[i].L, cota[i].L, kTolDbmd);
    EXPECT_NEAR(cotas[i].X, cota[i].X, kTolDbmd);
    EXPECT_NEAR(cotas[i].Y, cota[i].Y, kTolDbmd);
    EXPECT_EQ(cotas[i].fila, cota[i].fila);
    EXPECT_EQ(cotas[i].capa, "COTAS");
    // The scale the last section row ran with.
    EXPECT_EQ(cotas[i].escala, 0.5);
  }
  EXPECT_EQ(capa_final, "COTAS");
  EXPECT_EQ(EscalaDibujo, 1.0);
  // No opening line: the memo holds the announcements only.
  EXPECT_EQ(memo_leido, memo.size());
}

// Type 2 changes group A's options, the start points of positions 3, 4, 5 and 7 on the end
// section (5 and, in group D, 3 by the earth face's height H = 3.25 against hse), reads no
// diameter of position 9 and lays its rows on the cover lines themselves. dx = 0.8 * 2.0 / 4.0,
// d(P7, P8) = 1.0, Lr = 2.0.
TEST_F(DibujoBarrasMuroDer, Tipo2SegunAlturaSinEspera) {
  struct Caso {
    const char* hse;
    double c5_y, d3_y, d5_y;
  };
  // hse equal to H takes the points for H <= hse; hse = 0 the starter-top ones.
  for (const Caso& caso :
       {Caso{"3.25", -99.95, -95.8, -99.95}, Caso{"0", -99.05, -95.55, -99.05}}) {
    SCOPED_TRACE(caso.hse);
    posiciones.clear();
    cortes.clear();
    orden.clear();
    memo_leido = memo.size();
    AjustesDXF.FijaTexto("Edit494", caso.hse);
    dibuja(true);
    ASSERT_EQ(posiciones.size(), 32u);

    struct Fila {
      char grupo;
      int p;
      double x, y;
      int arriba, izquierda;
      double fraccion;
    };
    const std::vector<Fila> filas = {
        {'A', 2, 0, -100, 1, 0, 0},     {'A', 4, 0, -100, 1, 1, 1},
        {'A', 5, 0, -100, 1, 1, 0},     {'A', 7, 0, -100, 1, 0, 0.35},
        {'A', 8, 0, -100, 0, 1, 0},     {'C', 3, 39.95, -95.8, 1, 1, 0.2},
        {'C', 4, 39.35, -97.05, 1, 1, 1}, {'C', 5, 38.95, caso.c5_y, 1, 1, 0},
        {'C', 7, 39.95, -95.55, 1, 0, 0.5}, {'D', 3, 35.85, caso.d3_y, 1, 1, 1},
        {'D', 4, 35.25, -97, 1, 1, 1},  {'D', 5, 33.95, caso.d5_y, 1, 1, 0},
        {'D', 7, 43.05, -95.55, 1, 1, 1},
    };
    for (const Fila& e : filas) {
      SCOPED_TRACE(std::string(1, e.grupo) + std::to_string(e.p));
      const PosicionLeidaDbmd* r = busca(e.grupo, e.p);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->posicion, e.p);
      EXPECT_NEAR(r->x, e.x, kTolDbmd);
      EXPECT_NEAR(r->y, e.y, kTolDbmd);
      EXPECT_EQ(r->arriba, e.arriba);
      EXPECT_EQ(r->izquierda, e.izquierda);
      EXPECT_DOUBLE_EQ(r->fraccion, e.fraccion);
    }
    // Position 6 is still called (the type-2 schedule lacks it: its service draws nothing).
    EXPECT_EQ(busca('C', 6)->posicion, 6);
    EXPECT_EQ(orden.find("lee 9"), std::string::npos);
    EXPECT_NE(orden.find("lee 14"), std::string::npos);
    ASSERT_EQ(cortes.size(), 16u);
    EXPECT_NEAR(cortes[0].x1, 38.95, kTolDbmd);
    EXPECT_NEAR(cortes[0].x2, 39.55, kTolDbmd);
    EXPECT_NEAR(cortes[9].x1, -1.15, kTolDbmd);
    EXPECT_NEAR(cortes[9].x2, -0.35, kTolDbmd);
    EXPECT_EQ(capa_final, "COTAS");
    EXPECT_EQ(EscalaDibujo, 1.0);
  }
}

// Type 2 on a start section whose earth face has no height: no run over Lr (positions 3 and 4 of
// the end section start on their own lines), never a coordinate that is not finite.
TEST_F(DibujoBarrasMuroDer, Tipo2CaraSinAlturaSinRecorrido) {
  PuntoDbmd inicio[10];
  std::copy(std::begin(kInicioDbmd), std::end(kInicioDbmd), inicio);
  inicio[0].z = inicio[1].z;  // P1 level with P2
  pon_puntos(inicio, kFinalDbmd);
  AjustesDXF.FijaTexto("Edit494", "0");
  dibuja(true);
  ASSERT_EQ(posiciones.size(), 32u);
  EXPECT_NEAR(busca('C', 3)->x, 39.5 + 0.05, kTolDbmd);
  EXPECT_NEAR(busca('C', 4)->x, 38.9 + 0.05, kTolDbmd);
  EXPECT_NEAR(busca('D', 4)->x, 38.9 - 0.05 - 4.0, kTolDbmd);
  for (const auto& r : posiciones) EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
}

// The earth-face horizontal bars of type 1 lie half a diameter of position 9 toward +x of the
// cover line, on both sections; with a diameter of 16 that is 0.008.
TEST_F(DibujoBarrasMuroDer, Tipo1DesplazaPosicion9MedioDiametro) {
  dibuja(false);
  ASSERT_EQ(cortes.size(), 16u);
  const CorteLeidoDbmd& fin = cortes[0];
  const CorteLeidoDbmd& inicio = cortes[9];
  ASSERT_EQ(fin.posicion, 9);
  ASSERT_EQ(inicio.posicion, 9);
  EXPECT_NEAR(fin.x1 - (38.9 + 0.05), 0.008, kTolDbmd);
  EXPECT_NEAR(fin.x2 - (39.5 + 0.05), 0.008, kTolDbmd);
  EXPECT_NEAR(inicio.x1 - (-1.2 + 0.05), 0.008, kTolDbmd);
  EXPECT_NEAR(inicio.x2 - (-0.4 + 0.05), 0.008, kTolDbmd);
  EXPECT_NEAR(fin.y1, 1.0 + 0.05 - 100.0, kTolDbmd);
}

// A toe step of 1.5 or more between Q8 and Q9 draws at full scale; a dimension of length 0 is
// skipped.
TEST_F(DibujoBarrasMuroDer, EscalaPorEscalonDelPie) {
  PuntoDbmd fin[10];
  std::copy(std::begin(kFinalDbmd), std::end(kFinalDbmd), fin);
  fin[7].z = 2.5;  // Q8 1.5 above Q9
  fin[6].z = 2.5;  // Q7 level with Q8: toe end of no height
  pon_puntos(kInicioDbmd, fin);
  dibuja(false);
  for (const auto& r : posiciones) EXPECT_EQ(r.escala, 1.0);
  for (const auto& r : cortes) EXPECT_EQ(r.escala, 1.0);
  // The end section's |Q8.z - Q7.z| dimension is gone: 17 of 18.
  EXPECT_EQ(cotas.size(), 17u);
  for (const auto& r : cotas) EXPECT_EQ(r.escala, 1.0);
  EXPECT_EQ(EscalaDibujo, 1.0);
}

// The "Med" folder: made when missing, left alone when there, and a folder that cannot be made
// stops the drawing before any call.
TEST_F(DibujoBarrasMuroDer, CarpetaMed) {
  const std::filesystem::path med = host("Med");
  ASSERT_FALSE(std::filesystem::exists(med));
  dibuja(false);
  EXPECT_TRUE(std::filesystem::is_directory(med));
  EXPECT_EQ(posiciones.size(), 32u);

  // Already there: drawn again, nothing else on the memo than the announcements.
  posiciones.clear();
  dibuja(false);
  EXPECT_EQ(posiciones.size(), 32u);
  EXPECT_EQ(memo_leido, memo.size());

  std::filesystem::remove_all(med);
  escribe_bytes("Med", "a file in the way");
  posiciones.clear();
  orden.clear();
  for (bool tipo2 : {false, true}) {
    try {
      dibuja(tipo2);
      ADD_FAILURE() << "no error";
    } catch (const ErrorPeticion& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Cannot create ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find("Med"), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(orden.empty()) << orden;
}

// "ALTURA MAXIMA SIN ESPERA" that is not a number: the conversion error before anything is drawn.
TEST_F(DibujoBarrasMuroDer, Tipo2AlturaSinEsperaNoNumerica) {
  AjustesDXF.FijaTexto("Edit494", "dos");
  EXPECT_THROW(dibuja(true), ErrorConversion);
  EXPECT_TRUE(orden.empty()) << orden;
  EXPECT_TRUE(memo.empty());
}

// Through the real drawing services with no bar schedule for the wall: every position reports
// and draws nothing, the dimensions of both sections are drawn, and the drawing ends on "COTAS"
// at full scale.
TEST_F(DibujoBarrasMuroDer, SinDespieceSoloCotas) {
  BaseObra = sistema("obra");
  AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
  AjustesDXF.FijaTexto("Edit494", "0");
  for (bool tipo2 : {false, true}) {
    SCOPED_TRACE(tipo2);
    TArchivoTexto f2d;
    f2d.asigna(sistema("der2d.ent"));
    ASSERT_TRUE(f2d.crea());
    int contador = 220;
    Reg_AtribDXF atrib;
    if (tipo2)
      dibuja_barras_muroest_tipo2_der(f2d, kMuro, 1, atrib, puntos, contador, armadura);
    else
      dibuja_barras_muroest_der(f2d, kMuro, 1, atrib, puntos, contador, armadura);
    f2d.cierra();
    EXPECT_EQ(atrib.Capa, "COTAS");
    EXPECT_EQ(EscalaDibujo, 1.0);
    const auto entidades = lee_entidades_dxf(lee_bytes("der2d.ent"));
    EXPECT_FALSE(entidades.empty());
    for (const auto& e : entidades) EXPECT_EQ(e.capa, "COTAS") << e.tipo;
  }
  // The missing schedule is reported on the memo.
  EXPECT_NE(std::find_if(memo.begin(), memo.end(),
                         [](const std::string& l) {
                           return l.find("obraMed3.des") != std::string::npos;
                         }),
            memo.end());
}

}  // namespace
