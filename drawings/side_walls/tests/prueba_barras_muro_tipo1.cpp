// The type-1 bar definitions of side-wall pieces: the files of a two-piece left wall and of its
// right mirror byte for byte against blocks written by hand (points, angles and anchorages typed
// from the sections below and the anchorage table of the detailing fixture, concrete 300), then
// the frame's stops and the files that cannot be created.
//
// Sections (x across the wall, z level, m). Left wall, tall piece: crest back (0.3, 6), foot back
// (0.8, 1), heel end (3, 1)-(3, 0), footing bottom (0.8, 0) and (0, 0), toe end (-1, 0)-(-1, 1),
// foot front (0, 1), crest front (0, 6). Short piece: the same with the crest at 1.5 and the back
// crest at x 0.75. Every end section is its start section moved by (+0.02, -0.5). The right wall
// mirrors x (and its end sections move by -0.02).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "drawings/side_walls/barras_muro_tipo1.hpp"
#include "drawings/side_walls/tests/ayuda_muros.hpp"

using namespace ayuda_barras_be;

namespace {

struct PuntoBm1 {
  double x, z;
};
using SeccionBm1 = std::vector<PuntoBm1>;  // points 1..10 of the start section

// The twenty points of a piece: the start section and its end counterpart moved by (dx, dz).
std::vector<PuntoBm1> pieza_bm1(const SeccionBm1& inicio, double dx, double dz) {
  std::vector<PuntoBm1> p = inicio;
  for (const PuntoBm1& q : inicio) p.push_back({q.x + dx, q.z + dz});
  return p;
}
// The start section of the left wall with its crest at `cresta` and the back crest at `x1`;
// `signo` -1 mirrors it for the right wall.
SeccionBm1 seccion_bm1(double x1, double cresta, double signo) {
  const SeccionBm1 s = {{x1, cresta}, {0.8, 1}, {3, 1},  {3, 0}, {0.8, 0},
                        {0, 0},       {-1, 0},  {-1, 1}, {0, 1}, {0, cresta}};
  SeccionBm1 r;
  // + 0.0 turns a mirrored -0 into 0, which is written without a sign.
  for (const PuntoBm1& q : s) r.push_back({signo * q.x + 0.0, q.z});
  return r;
}

familia_barras familia_bm1(int phi, double s, int phi2 = -1000, double s2 = -1000.0,
                           int num1 = -1000) {
  familia_barras f;
  f.L = -1000.0;
  f.capas = -1000;
  f.num1 = num1;
  f.sep_v = -1000.0;
  f.phi1 = phi;
  f.s1 = s;
  f.num2 = -1000;
  f.phi2 = phi2;
  f.s2 = s2;
  f.veces = 1;
  return f;
}

ColumnasBe columnas_bm1(const familia_barras& f, const std::string& cara, char l1, char l2) {
  ColumnasBe c;
  c.phi1 = f.phi1;
  c.s1 = f.s1;
  c.n1 = f.num1;
  c.l = f.L;
  c.capas = f.capas;
  c.sep_v = f.sep_v;
  c.cara = cara;
  c.phi2 = f.phi2;
  c.s2 = f.s2;
  c.n2 = f.num2;
  c.veces = f.veces;
  c.lado_inicial = l1;
  c.lado_final = l2;
  return c;
}

// Types 2 (tall piece: Lr 2.0, cover 0 so 0.05) and 3 (short piece: Lr 0, cover 0.04, perimeter
// "4Ø12" without spacing, main bottom bars without a second group).
void tipos_bm1(MURO_armadura& a) {
  datos_muros_ARMADURA& t2 = a.armadura[2];
  t2.cimentacion = "DIR";
  t2.armadura_zapatas.principal_inferior = familia_bm1(16, 0.20, 12, 0.20);
  t2.armadura_zapatas.principal_superior = familia_bm1(20, 0.20);
  t2.armadura_zapatas.reparto_inferior = familia_bm1(16, 0.25);
  t2.armadura_zapatas.reparto_superior = familia_bm1(16, 0.15);
  t2.armadura_zapatas.perimetral = familia_bm1(12, 0.20);
  t2.armadura_muro.v_cara_tierras = familia_bm1(20, 0.20);
  t2.armadura_muro.espera_v_cara_tierras = familia_bm1(20, 0.20);
  t2.armadura_muro.refuerzo_cara_tierras = familia_bm1(25, 0.20);
  t2.armadura_muro.refuerzo_cara_tierras.L = 2.0;
  t2.armadura_muro.espera_refuerzo_cara_tierras = familia_bm1(25, 0.20);
  t2.armadura_muro.vertical_cara_exterior = familia_bm1(20, 0.15);
  t2.armadura_muro.h_cara_tierras = familia_bm1(16, 0.20);
  t2.armadura_muro.h_cara_exterior = familia_bm1(12, 0.25);
  t2.armadura_muro.piel_laterales = familia_bm1(12, 0.30);

  datos_muros_ARMADURA& t3 = a.armadura[3];
  t3.recubrimiento = 0.04;
  t3.armadura_zapatas.principal_inferior = familia_bm1(12, 0.15);
  t3.armadura_zapatas.principal_superior = familia_bm1(12, 0.30);
  t3.armadura_zapatas.reparto_inferior = familia_bm1(10, 0.20);
  t3.armadura_zapatas.reparto_superior = familia_bm1(10, 0.25);
  t3.armadura_zapatas.perimetral = familia_bm1(12, -1000.0, -1000, -1000.0, 4);
  t3.armadura_muro.v_cara_tierras = familia_bm1(10, 0.20);
  t3.armadura_muro.espera_v_cara_tierras = familia_bm1(10, 0.20);
  t3.armadura_muro.refuerzo_cara_tierras = familia_bm1(20, 0.20);
  t3.armadura_muro.refuerzo_cara_tierras.L = 0.0;
  t3.armadura_muro.espera_refuerzo_cara_tierras = familia_bm1(20, 0.20);
  t3.armadura_muro.vertical_cara_exterior = familia_bm1(10, 0.25);
  t3.armadura_muro.h_cara_tierras = familia_bm1(12, 0.20);
  t3.armadura_muro.h_cara_exterior = familia_bm1(12, 0.20);
  t3.armadura_muro.piel_laterales = familia_bm1(10, 0.30);
}

std::string pt_bm1(double x, double z) { return f203_be(x) + f203_be(z); }
std::string puntos_bm1(const std::vector<PuntoBm1>& p) {
  std::vector<std::string> items;
  for (const PuntoBm1& q : p) items.push_back(pt_bm1(q.x, q.z));
  return g1_be(items);
}

// One expected block: a vertical one has its two shape lines, a horizontal one its line three.
struct BloqueBm1 {
  int pos;
  std::string etiqueta;
  const familia_barras* familia;
  std::string cara;
  char l1, l2;
  std::vector<PuntoBm1> s1_o_linea3;
  std::vector<PuntoBm1> s2;  // empty for a horizontal block
  double h1, a1, h2, a2;
};

struct EsperadoBm1 {
  std::string tmp1, aux;
};

// `l1` is the piece length as the vertical blocks write it, `l2` with 3 decimals.
EsperadoBm1 esperado_bm1(const std::string& l1, const std::string& l2,
                         const std::vector<BloqueBm1>& bloques) {
  EsperadoBarrasBe e("MURO_armadura.armadura[n_TIPO].");
  e.tmp1 = {"[nro_posi]", titulos_definicion_barras()};
  for (const BloqueBm1& b : bloques) {
    const std::string datos = linea_datos_be(columnas_bm1(*b.familia, b.cara, b.l1, b.l2));
    const std::string ganchos = patillas_be(b.h1, b.a1, b.h2, b.a2);
    if (b.s2.empty())
      e.bloque(b.pos, b.etiqueta, datos,
               {{puntos_bm1(b.s1_o_linea3), anclada_be(l2), marca_be(), ganchos}});
    else
      e.bloque(b.pos, b.etiqueta, datos,
               {{"    1," + l1 + ">0," + l1 + ">0", puntos_bm1(b.s1_o_linea3), puntos_bm1(b.s2),
                 ganchos}});
  }
  return {une_crlf_be(e.tmp1), une_crlf_be(e.aux)};
}

class BarrasMuroTipo1 : public PruebaMuros {
 protected:
  void SetUp() override {
    PruebaMuros::SetUp();
    escribe_lineas_muros("obra.cpa", lineas_tablas_despiece());
    escribe_lineas_muros("obra.dat", lineas_puntos_despiece());
    ArchivoCpa = sistema("obra.cpa");
    tipos_bm1(armadura);
    puntos.numero = 200;
  }
  // Appends a piece's twenty points to the table (y 0) and runs the writer of the side.
  void pieza(bool izquierda, const std::vector<PuntoBm1>& p, double L, int t) {
    for (const PuntoBm1& q : p) {
      ++puntos.numero;
      puntos.x[puntos.numero] = q.x;
      puntos.y[puntos.numero] = 0.0;
      puntos.z[puntos.numero] = q.z;
    }
    int contador = puntos.numero;
    if (izquierda)
      escribe_barras_muroest_tipo1_izq(1, armadura, contador, primer, L, puntos, t);
    else
      escribe_barras_muroest_tipo1_der(1, armadura, contador, primer, L, puntos, t);
  }
  void compara(const EsperadoBm1& e) {
    EXPECT_EQ(lee_bytes("obraMed1.tMp1"), e.tmp1);
    EXPECT_EQ(lee_bytes("obra1Barra.Aux"), e.aux);
  }
  MURO_armadura armadura{};
  puntos_muro puntos{};
  int primer = 0;
};

const char* const kZiBm1 = "armadura_zapatas.principal_inferior";
const char* const kZsBm1 = "armadura_zapatas.principal_superior";
const char* const kVtBm1 = "armadura_muro.v_cara_tierras";
const char* const kRtBm1 = "armadura_muro.refuerzo_cara_tierras";
const char* const kEvBm1 = "armadura_muro.espera_v_cara_tierras";
const char* const kErBm1 = "armadura_muro.espera_refuerzo_cara_tierras";
const char* const kVeBm1 = "armadura_muro.vertical_cara_exterior";
const char* const kHtBm1 = "armadura_muro.h_cara_tierras";
const char* const kHeBm1 = "armadura_muro.h_cara_EXTERIOR";
const char* const kRiBm1 = "armadura_zapatas.reparto_inferior";
const char* const kRsBm1 = "armadura_zapatas.reparto_SUPerior";
const char* const kPeBm1 = "armadura_zapatas.perimetral";
const char* const kPlBm1 = "armadura_muro.piel_laterales";

}  // namespace

TEST_F(BarrasMuroTipo1, MuroIzquierdoDeDosPiezasByteAByte) {
  const datos_muros_ARMADURA& t2 = armadura.armadura[2];
  const datos_muros_ARMADURA& t3 = armadura.armadura[3];
  const auto& z2 = t2.armadura_zapatas;
  const auto& m2 = t2.armadura_muro;
  const auto& z3 = t3.armadura_zapatas;
  const auto& m3 = t3.armadura_muro;

  // Tall piece: every position (anchorages Ø20 SUP 1.04, Ø25 SUP 1.30; INF Ø16 0.58, Ø12 0.44).
  pieza(true, pieza_bm1(seccion_bm1(0.3, 6, 1), 0.02, -0.5), 12.5, 2);
  EXPECT_EQ(primer, 200);
  EXPECT_EQ(memo_muros.back(), "**************************2");
  const std::vector<BloqueBm1> alta = {
      {1, kZiBm1, &z2.principal_inferior, "SUP", '+', '-', {{-1, 1}, {-1, 0}, {3, 0}, {3, 1}},
       {{-0.98, 0.5}, {-0.98, -0.5}, {3.02, -0.5}, {3.02, 0.5}}, 0.70, 90, 0.70, 90},
      {2, kZsBm1, &z2.principal_superior, "INF", '+', '-', {{3, 0}, {3, 1}, {-1, 1}, {-1, 0}},
       {{3.02, -0.5}, {3.02, 0.5}, {-0.98, 0.5}, {-0.98, -0.5}}, 0.70, 270, 0.70, 270},
      {3, kVtBm1, &m2.v_cara_tierras, "SUP", '+', '+', {{0, 1}, {0.8, 1}, {0.3, 6}, {0, 6}},
       {{0.02, 5.5}, {0.32, 5.5}, {0.82, 0.5}, {0.02, 0.5}}, 0, 0, 0.2, 180},
      // Lr 2 over a back face that runs 0.5 in 5: dx 0.2.
      {4, kRtBm1, &m2.refuerzo_cara_tierras, "SUP", '+', '-', {{0, 1}, {0.8, 1}, {0.6, 3}, {-0.4, 3}},
       {{0.02, 0.5}, {0.82, 0.5}, {0.62, 2.5}, {-0.38, 2.5}}, 0, 0, 0, 0},
      // Up 1.04 + the footing's 1 from the footing bottom; foot 0.35 × 1.04.
      {5, kEvBm1, &m2.espera_v_cara_tierras, "SUP", '+', '-',
       {{-1, 0}, {0.8, 0}, {0.8, 2.04}, {-0.2, 2.04}},
       {{-0.98, -0.5}, {0.82, -0.5}, {0.82, 1.54}, {-0.18, 1.54}}, 0.364, 180, 0, 90},
      {6, kErBm1, &m2.espera_refuerzo_cara_tierras, "SUP", '+', '-',
       {{-1, 0}, {0.8, 0}, {0.8, 2.3}, {-0.2, 2.3}},
       {{-0.98, -0.5}, {0.82, -0.5}, {0.82, 1.8}, {-0.18, 1.8}}, 0.455, 180, 0, 90},
      {7, kVeBm1, &m2.vertical_cara_exterior, "SUP", '+', '-', {{0.3, 6}, {0, 6}, {0, 1}, {0.8, 1}},
       {{0.32, 5.5}, {0.02, 5.5}, {0.02, 0.5}, {0.82, 0.5}}, 0.2, 0, 0, 0},
      {8, kVeBm1, &m2.vertical_cara_exterior, "SUP", '+', '-',
       {{0, 1}, {0, 0}, {0.364, 0}, {0.364, 1}},
       {{0.02, 0.5}, {0.02, -0.5}, {0.384, -0.5}, {0.384, 0.5}}, 2.04, 90, 0, 0},
      {9, kHtBm1, &m2.h_cara_tierras, "INF", '+', '+', {{0.3, 6}, {0.8, 1}, {0.32, 5.5}, {0.82, 0.5}},
       {}, 0.58, 0, 0.58, 0},
      {10, kHeBm1, &m2.h_cara_exterior, "INF", '+', '+', {{0, 6}, {0, 1}, {0.02, 5.5}, {0.02, 0.5}},
       {}, 0.44, 0, 0.44, 0},
      {11, kRiBm1, &z2.reparto_inferior, "INF", '+', '+',
       {{3, 0}, {-1, 0}, {3.02, -0.5}, {-0.98, -0.5}}, {}, 0.58, 0, 0.58, 0},
      {12, kRsBm1, &z2.reparto_superior, "INF", '+', '+',
       {{-1, 1}, {0, 1}, {-0.98, 0.5}, {0.02, 0.5}}, {}, 0.58, 0, 0.58, 0},
      {13, kRsBm1, &z2.reparto_superior, "INF", '+', '+', {{0.8, 1}, {3, 1}, {0.82, 0.5}, {3.02, 0.5}},
       {}, 0.58, 0, 0.58, 0},
      // Half the spacing 0.20 inside the heel end's corners.
      {14, kPeBm1, &z2.perimetral, "INF", '+', '+', {{3, 0.9}, {3, 0.1}, {3, 0.1}, {3, 0.9}}, {},
       0.44, 0, 0.44, 0},
      {15, kPlBm1, &m2.piel_laterales, "INF", '+', '+', {{0.3, 6}, {0, 6}, {0, 6}, {0.3, 6}}, {},
       0.44, 0, 0.44, 0},
  };
  EXPECT_EQ(z2.perimetral.veces, 2);
  EXPECT_EQ(m2.piel_laterales.veces, 2);
  compara(esperado_bm1("12.5", "12.500", alta));

  // Short piece (height 0.5 < Ø10's 0.52): no 4 and 6 (Lr 0), no starters 5 and 8, bars 3 and 7
  // down to the footing bottom, the end line of 3 the counterpart of its start line; cover 0.04.
  pieza(true, pieza_bm1(seccion_bm1(0.75, 1.5, 1), 0.02, -0.5), 4.25, 3);
  EXPECT_EQ(primer, 220);
  const std::vector<BloqueBm1> baja = {
      {1, kZiBm1, &z3.principal_inferior, "SUP", '+', '-', {{-1, 1}, {-1, 0}, {3, 0}, {3, 1}},
       {{-0.98, 0.5}, {-0.98, -0.5}, {3.02, -0.5}, {3.02, 0.5}}, 0.71, 90, 0.71, 90},
      {2, kZsBm1, &z3.principal_superior, "INF", '+', '-', {{3, 0}, {3, 1}, {-1, 1}, {-1, 0}},
       {{3.02, -0.5}, {3.02, 0.5}, {-0.98, 0.5}, {-0.98, -0.5}}, 0.71, 270, 0.71, 270},
      {3, kVtBm1, &m3.v_cara_tierras, "SUP", '+', '+', {{0, 0}, {0.8, 0}, {0.75, 1.5}, {0, 1.5}},
       {{0.02, -0.5}, {0.82, -0.5}, {0.77, 1.0}, {0.02, 1.0}}, 0.182, 180, 0.67, 180},
      {7, kVeBm1, &m3.vertical_cara_exterior, "SUP", '+', '-',
       {{0.75, 1.5}, {0, 1.5}, {0, 0}, {0.8, 0}},
       {{0.77, 1.0}, {0.02, 1.0}, {0.02, -0.5}, {0.82, -0.5}}, 0.67, 0, 0.182, 0},
      {9, kHtBm1, &m3.h_cara_tierras, "INF", '+', '+',
       {{0.75, 1.5}, {0.8, 1}, {0.77, 1.0}, {0.82, 0.5}}, {}, 0.44, 0, 0.44, 0},
      {10, kHeBm1, &m3.h_cara_exterior, "INF", '+', '+',
       {{0, 1.5}, {0, 1}, {0.02, 1.0}, {0.02, 0.5}}, {}, 0.44, 0, 0.44, 0},
      {11, kRiBm1, &z3.reparto_inferior, "INF", '+', '+',
       {{3, 0}, {-1, 0}, {3.02, -0.5}, {-0.98, -0.5}}, {}, 0.37, 0, 0.37, 0},
      {12, kRsBm1, &z3.reparto_superior, "INF", '+', '+',
       {{-1, 1}, {0, 1}, {-0.98, 0.5}, {0.02, 0.5}}, {}, 0.37, 0, 0.37, 0},
      {13, kRsBm1, &z3.reparto_superior, "INF", '+', '+', {{0.8, 1}, {3, 1}, {0.82, 0.5}, {3.02, 0.5}},
       {}, 0.37, 0, 0.37, 0},
      // "4Ø12" has no spacing: the bars stay at the corners.
      {14, kPeBm1, &z3.perimetral, "INF", '+', '+', {{3, 1}, {3, 0}, {3, 0}, {3, 1}}, {}, 0.44, 0,
       0.44, 0},
      {15, kPlBm1, &m3.piel_laterales, "INF", '+', '+', {{0.75, 1.5}, {0, 1.5}, {0, 1.5}, {0.75, 1.5}},
       {}, 0.37, 0, 0.37, 0},
  };
  compara(esperado_bm1("4.25", "4.250", baja));
}

TEST_F(BarrasMuroTipo1, MuroDerechoEspejoByteAByte) {
  const datos_muros_ARMADURA& t2 = armadura.armadura[2];
  const datos_muros_ARMADURA& t3 = armadura.armadura[3];
  const auto& z2 = t2.armadura_zapatas;
  const auto& m2 = t2.armadura_muro;
  const auto& z3 = t3.armadura_zapatas;
  const auto& m3 = t3.armadura_muro;

  // All positions "SUP" (Ø16 0.83, Ø12 0.63, Ø10 0.52).
  pieza(false, pieza_bm1(seccion_bm1(0.3, 6, -1), -0.02, -0.5), 12.5, 2);
  EXPECT_EQ(memo_muros.back(), "**************************2");
  const std::vector<BloqueBm1> alta = {
      {1, kZiBm1, &z2.principal_inferior, "SUP", '+', '+', {{-3, 1}, {-3, 0}, {1, 0}, {1, 1}},
       {{0.98, 0.5}, {0.98, -0.5}, {-3.02, -0.5}, {-3.02, 0.5}}, 0.70, 90, 0.70, 90},
      {2, kZsBm1, &z2.principal_superior, "SUP", '+', '+', {{1, 0}, {1, 1}, {-3, 1}, {-3, 0}},
       {{-3.02, -0.5}, {-3.02, 0.5}, {0.98, 0.5}, {0.98, -0.5}}, 0.70, 270, 0.70, 270},
      {3, kVtBm1, &m2.v_cara_tierras, "SUP", '+', '+', {{0, 6}, {-0.3, 6}, {-0.8, 1}, {0, 1}},
       {{-0.02, 0.5}, {-0.82, 0.5}, {-0.32, 5.5}, {-0.02, 5.5}}, 0.2, 0, 0, 0},
      {4, kRtBm1, &m2.refuerzo_cara_tierras, "SUP", '-', '+', {{0, 1}, {-0.8, 1}, {-0.6, 3}, {0.4, 3}},
       {{-0.02, 0.5}, {-0.82, 0.5}, {-0.62, 2.5}, {0.38, 2.5}}, 0, 0, 0, 0},
      {5, kEvBm1, &m2.espera_v_cara_tierras, "SUP", '+', '-',
       {{-0.8, 1}, {-0.8, 0}, {-0.436, 0}, {-0.436, 1}},
       {{-0.82, 0.5}, {-0.82, -0.5}, {-0.456, -0.5}, {-0.456, 0.5}}, 2.04, 90, 0, 0},
      {6, kErBm1, &m2.espera_refuerzo_cara_tierras, "SUP", '+', '+',
       {{-0.8, 1}, {-0.8, 0}, {-0.345, 0}, {-0.345, 1}},
       {{-0.82, 0.5}, {-0.82, -0.5}, {-0.365, -0.5}, {-0.365, 0.5}}, 2.3, 90, 0, 0},
      {7, kVeBm1, &m2.vertical_cara_exterior, "SUP", '+', '+', {{-0.8, 1}, {0, 1}, {0, 6}, {-0.3, 6}},
       {{-0.82, 0.5}, {-0.02, 0.5}, {-0.02, 5.5}, {-0.32, 5.5}}, 0, 0, 0.2, 180},
      // Up 1.04 + 1 along the front face from the footing bottom.
      {8, kVeBm1, &m2.vertical_cara_exterior, "SUP", '+', '-',
       {{-0.8, 0}, {0, 0}, {0, 2.04}, {-1, 2.04}},
       {{-0.82, -0.5}, {-0.02, -0.5}, {-0.02, 1.54}, {-1.02, 1.54}}, 0.364, 180, 0, 90},
      {9, kHtBm1, &m2.h_cara_tierras, "SUP", '+', '+',
       {{-0.3, 6}, {-0.8, 1}, {-0.32, 5.5}, {-0.82, 0.5}}, {}, 0.83, 0, 0.83, 0},
      {10, kHeBm1, &m2.h_cara_exterior, "SUP", '+', '+',
       {{0, 6}, {0, 1}, {-0.02, 5.5}, {-0.02, 0.5}}, {}, 0.63, 0, 0.63, 0},
      {11, kRiBm1, &z2.reparto_inferior, "SUP", '+', '+',
       {{-3, 0}, {1, 0}, {-3.02, -0.5}, {0.98, -0.5}}, {}, 0.83, 0, 0.83, 0},
      {12, kRsBm1, &z2.reparto_superior, "SUP", '+', '+',
       {{1, 1}, {0, 1}, {0.98, 0.5}, {-0.02, 0.5}}, {}, 0.83, 0, 0.83, 0},
      {13, kRsBm1, &z2.reparto_superior, "SUP", '+', '+',
       {{-0.8, 1}, {-3, 1}, {-0.82, 0.5}, {-3.02, 0.5}}, {}, 0.83, 0, 0.83, 0},
      {14, kPeBm1, &z2.perimetral, "SUP", '+', '+', {{-3, 0.9}, {-3, 0.1}, {-3, 0.1}, {-3, 0.9}},
       {}, 0.63, 0, 0.63, 0},
      {15, kPlBm1, &m2.piel_laterales, "SUP", '+', '+', {{-0.3, 6}, {0, 6}, {0, 6}, {-0.3, 6}}, {},
       0.63, 0, 0.63, 0},
  };
  compara(esperado_bm1("12.5", "12.500", alta));

  pieza(false, pieza_bm1(seccion_bm1(0.75, 1.5, -1), -0.02, -0.5), 4.25, 3);
  const std::vector<BloqueBm1> baja = {
      {1, kZiBm1, &z3.principal_inferior, "SUP", '+', '+', {{-3, 1}, {-3, 0}, {1, 0}, {1, 1}},
       {{0.98, 0.5}, {0.98, -0.5}, {-3.02, -0.5}, {-3.02, 0.5}}, 0.71, 90, 0.71, 90},
      {2, kZsBm1, &z3.principal_superior, "SUP", '+', '+', {{1, 0}, {1, 1}, {-3, 1}, {-3, 0}},
       {{-3.02, -0.5}, {-3.02, 0.5}, {0.98, 0.5}, {0.98, -0.5}}, 0.71, 270, 0.71, 270},
      // The end line is the counterpart of the start line, down to the footing bottom.
      {3, kVtBm1, &m3.v_cara_tierras, "SUP", '+', '+', {{0, 1.5}, {-0.75, 1.5}, {-0.8, 0}, {1, 0}},
       {{-0.02, 1.0}, {-0.77, 1.0}, {-0.82, -0.5}, {0.98, -0.5}}, 0.67, 0, 0.182, 0},
      {7, kVeBm1, &m3.vertical_cara_exterior, "SUP", '+', '+',
       {{-0.8, 0}, {0, 0}, {0, 1.5}, {-0.75, 1.5}},
       {{-0.82, -0.5}, {-0.02, -0.5}, {-0.02, 1.0}, {-0.77, 1.0}}, 0.182, 180, 0.67, 180},
      {9, kHtBm1, &m3.h_cara_tierras, "SUP", '+', '+',
       {{-0.75, 1.5}, {-0.8, 1}, {-0.77, 1.0}, {-0.82, 0.5}}, {}, 0.63, 0, 0.63, 0},
      {10, kHeBm1, &m3.h_cara_exterior, "SUP", '+', '+',
       {{0, 1.5}, {0, 1}, {-0.02, 1.0}, {-0.02, 0.5}}, {}, 0.63, 0, 0.63, 0},
      {11, kRiBm1, &z3.reparto_inferior, "SUP", '+', '+',
       {{-3, 0}, {1, 0}, {-3.02, -0.5}, {0.98, -0.5}}, {}, 0.52, 0, 0.52, 0},
      {12, kRsBm1, &z3.reparto_superior, "SUP", '+', '+',
       {{1, 1}, {0, 1}, {0.98, 0.5}, {-0.02, 0.5}}, {}, 0.52, 0, 0.52, 0},
      {13, kRsBm1, &z3.reparto_superior, "SUP", '+', '+',
       {{-0.8, 1}, {-3, 1}, {-0.82, 0.5}, {-3.02, 0.5}}, {}, 0.52, 0, 0.52, 0},
      {14, kPeBm1, &z3.perimetral, "SUP", '+', '+', {{-3, 1}, {-3, 0}, {-3, 0}, {-3, 1}}, {}, 0.63,
       0, 0.63, 0},
      {15, kPlBm1, &m3.piel_laterales, "SUP", '+', '+',
       {{-0.75, 1.5}, {0, 1.5}, {0, 1.5}, {-0.75, 1.5}}, {}, 0.52, 0, 0.52, 0},
  };
  compara(esperado_bm1("4.25", "4.250", baja));
}

// A wall exactly as high as its anchorage: the vertical bars take their full-height shape and
// there are no starter bars (5, 8); Lr 0 drops 4 and 6.
TEST_F(BarrasMuroTipo1, AlturaIgualAlAnclajeSinEsperas) {
  for (const bool izquierda : {true, false}) {
    datos_muros_ARMADURA& t3 = armadura.armadura[3];
    t3.armadura_muro.v_cara_tierras = t3.armadura_muro.espera_v_cara_tierras =
        t3.armadura_muro.vertical_cara_exterior = familia_bm1(10, 0.20);
    const double s = izquierda ? 1 : -1;
    // Crest at 0.52 above a foot at 0 (the footing from -1 to 0).
    SeccionBm1 sec = {{s * 0.3, 0.52}, {s * 0.8, 0}, {s * 3, 0},  {s * 3, -1}, {s * 0.8, -1},
                      {0, -1},         {-s, -1},     {-s, 0},     {0, 0},      {0, 0.52}};
    puntos.numero = 200;
    pieza(izquierda, pieza_bm1(sec, 0, 0), 3.0, 3);
    const std::vector<std::string> lineas = lineas_host(host("obraMed1.tMp1"));
    EXPECT_EQ(lineas_posicion_be(lineas),
              (std::vector<std::string>{"#1", "#2", "#3", "#7", "#9", "#10", "#11", "#12", "#13",
                                        "#14", "#15"}))
        << izquierda;
    // #3 ends at the foot of the front face (P9), not at the footing bottom.
    const auto p3 = std::find(lineas.begin(), lineas.end(), "#3");
    ASSERT_NE(p3, lineas.end());
    EXPECT_NE(p3[3].find("," + pt_bm1(0, 0)), std::string::npos) << izquierda;
  }
}

struct CasoParadaBm1 {
  const char* nombre;
  std::string cimentacion;
  double L;
  int t;
  bool archivos;       // both files written
  bool solo_cabecera;  // the definition file holds only its two head lines
};

TEST_F(BarrasMuroTipo1, ParadasDelMarco) {
  const CasoParadaBm1 casos[] = {
      {"cimentacion vacia", "", 12.5, 2, true, false},
      {"pilotes", "PIL", 12.5, 2, true, true},
      {"longitud nula", "DIR", 0.0, 2, false, false},
      {"longitud negativa", "DIR", -1.0, 2, false, false},
      {"tipo 0", "DIR", 12.5, 0, false, false},
      {"tipo 51", "DIR", 12.5, 51, false, false},
  };
  for (const CasoParadaBm1& c : casos) {
    for (const bool izquierda : {true, false}) {
      std::filesystem::remove(host("obraMed1.tMp1"));
      std::filesystem::remove(host("obra1Barra.Aux"));
      memo_muros.clear();
      puntos.numero = 200;
      armadura.armadura[2].cimentacion = c.cimentacion;
      armadura.armadura[2].armadura_zapatas.perimetral.veces = 1;
      pieza(izquierda, pieza_bm1(seccion_bm1(0.3, 6, izquierda ? 1 : -1), 0, 0), c.L, c.t);
      SCOPED_TRACE(std::string(c.nombre) + (izquierda ? " izq" : " der"));
      EXPECT_EQ(primer, 200);
      EXPECT_EQ(std::filesystem::exists(host("obraMed1.tMp1")), c.archivos);
      EXPECT_EQ(std::filesystem::exists(host("obra1Barra.Aux")), c.archivos);
      if (c.archivos && c.solo_cabecera) {
        EXPECT_EQ(lee_bytes("obraMed1.tMp1"),
                  une_crlf_be({"[nro_posi]", titulos_definicion_barras()}));
        EXPECT_EQ(lee_bytes("obra1Barra.Aux"), "");
      }
      if (c.archivos && !c.solo_cabecera) {
        EXPECT_EQ(lineas_posicion_be(lineas_host(host("obraMed1.tMp1"))).size(), 15u);
        EXPECT_EQ(armadura.armadura[2].armadura_zapatas.perimetral.veces, 2);
      }
      // A type the tables cannot hold is named on the memo and skipped.
      if (c.t < 1 || c.t > 50) {
        EXPECT_EQ(memo_muros.back(),
                  "Armadura no generada: muro 1 pieza tipo " + std::to_string(c.t));
      }
    }
  }
}

// A file that cannot be created: its warning, and nothing further.
TEST_F(BarrasMuroTipo1, ArchivosQueNoSePuedenCrear) {
  const std::string base = BaseObra;
  // The label file in a folder that does not exist.
  BaseObra = sistema("falta") + "\\obra";
  pieza(true, pieza_bm1(seccion_bm1(0.3, 6, 1), 0, 0), 12.5, 2);
  EXPECT_EQ(ultimo_aviso(), "File access error; Asignando Archivo barar.aux");
  pieza(false, pieza_bm1(seccion_bm1(0.3, 6, -1), 0, 0), 12.5, 2);
  EXPECT_EQ(ultimo_aviso(), "File access error; Asignando Archivo barra.aux");
  // The definition file's name taken by a folder.
  BaseObra = base;
  std::filesystem::create_directory(host("obraMed1.tMp1"));
  pieza(true, pieza_bm1(seccion_bm1(0.3, 6, 1), 0, 0), 12.5, 2);
  EXPECT_EQ(ultimo_aviso(), "File access error; Asignando Archivo .tmp1");
  EXPECT_EQ(lee_bytes("obra1Barra.Aux"), "");
  // The warning has taken the failed creation's error: nothing is left pending for later opens.
  EXPECT_EQ(error_es_pendiente(), 0);
}
