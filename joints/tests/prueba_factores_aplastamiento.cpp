// Bearing factors, long-joint factor and pin-plate distances of the distance checks, worked by
// hand for an M20 bolt with d0 = 22 mm. Its limits (whole mm, rounded up): e1,min = e2,min = 27,
// p1,min = 49, p2,min = 53, p2 of full bearing 66. Factors: ae = e/66, ai = p/66 - 0.25,
// ke = (2.8 e/22 - 1.7)/2.5, ki = (1.4 p/22 - 1.7)/2.5; for instance ae(66) = 1, ai(80) = 0.962,
// ke(40) = 1.356, ke(30) = ki(60) = 0.847.
//
// Rows of a bearing-factor table (0-based): a section without title is the alpha header, one row
// per alpha factor (end, inner, between), the k header, one row per k factor, the product; the
// splices put a title row before each section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/tests/ayuda_uniones.hpp"

namespace {

using joints::TNivel_TR;
using Niveles = std::vector<TNivel_TR*>;

class FactoresAplastamiento : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    auto t = std::make_unique<joints::TTornilloTR>();
    t->d = 20;
    t->d0 = 22;
    dm->ListaTR.Add(std::move(t));
    dm->ListaAceros.Clear();
    dm->ListaAceros.Add(joints::TAcero{"S 275t40", 275, 430});
    app::GammaM0 = 1.0;
  }

  // The checked rows of the joint type, with the bolt and every distance 0.
  Niveles crea_niveles(int tipo) {
    vista.Tipo = tipo;
    std::vector<int> mensajes;
    if (tipo == joints::kUnionFB)
      mensajes = {49, 50, 51};
    else if (tipo == joints::kUnionF10B || tipo == joints::kUnionF20B)
      mensajes = {49, 50};
    else if (joints::es_union_frontal(tipo))
      mensajes = {74, 75};
    else if (joints::es_empalme(tipo))
      mensajes = {79, 80};
    else
      mensajes = {1, 2};
    Niveles v;
    for (int m : mensajes) {
      auto n = std::make_unique<TNivel_TR>();
      n->Nombre = "m" + std::to_string(m);
      n->Tornillo = dm->ListaTR.First();
      v.push_back(n.get());
      dm->ListaNivelesTR.Add(std::move(n));
    }
    return v;
  }
  void placa_bulon(const std::string& nombre, double t, const std::string& acero) {
    joints::TChapa c;
    c.Nombre = nombre;
    c.t = t;
    c.ClaveAcero = acero;
    dm->ListaCubrejuntas.Add(std::move(c));
  }
  void comprueba() {
    dm->UnionCargada = true;
    dm->CompruebaDistancias();
  }
  ui::DataSet& tabla(int fila, int clase) {
    const std::vector<std::vector<ui::DataSet*>> t = {
        {dm->DistanciasF1_1, dm->DistanciasF1_2, dm->DistanciasF1_3, dm->DistanciasF1_4},
        {dm->DistanciasF2_1, dm->DistanciasF2_2, dm->DistanciasF2_3, dm->DistanciasF2_4},
        {dm->DistanciasF3_1, dm->DistanciasF3_2, dm->DistanciasF3_3, dm->DistanciasF3_4}};
    return *t[static_cast<size_t>(fila - 1)][static_cast<size_t>(clase - 1)];
  }
  // Every record of a table, columns C01 … C0<columnas>.
  static std::vector<std::vector<std::string>> registros(ui::DataSet& t, int columnas) {
    std::vector<std::vector<std::string>> v;
    t.First();
    while (!t.Eof()) {
      std::vector<std::string> r;
      for (int c = 0; c < columnas; ++c) r.push_back(t.Fields[c].AsString());
      v.push_back(r);
      t.Next();
    }
    t.First();
    return v;
  }
};

using Celdas = std::vector<std::tuple<int, int, std::string>>;  // row, column (0 = C01), text

struct CasoAplastamiento {
  const char* nombre;
  int tipo;
  int fila;  // the checked row whose table is looked at
  void (*prepara)(const Niveles&, joints::TSolicitaciones&);
  int registros;
  Celdas celdas;
  double TNivel_TR::*factor;
  double valor;
};

const std::vector<CasoAplastamiento>& casos() {
  using joints::kUnionF00B, joints::kUnionFB, joints::kUnionL00B, joints::kUnionP00P;
  static const std::vector<CasoAplastamiento> c = {
      // A2: ai < ae, so the inner factor governs both bolts; py 0 lets the edge bolts govern k.
      {"A2_interior_gobierna", kUnionFB, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ez = 66, n[0]->pz = 80, n[0]->nz = 2, n[0]->ey = 40, n[0]->ny = 2;
       },
       7,
       {{0, 1, "Alpha1"}, {0, 2, "AlphaMed"}, {1, 0, "0"}, {1, 1, "1.00"}, {1, 2, "0.96"},
        {2, 0, "2"}, {2, 1, "0.96"}, {3, 1, "Alpha2"}, {3, 2, "Alpha2med"}, {4, 0, "2"},
        {4, 1, "1.36"}, {4, 2, "1.00"}, {5, 0, "0"}, {5, 1, "0.00"}, {6, 1, "Alpha="},
        {6, 2, "0.96"}},
       &TNivel_TR::AlphaK1Perfil, 80.0 / 66 - 0.25},
      // End distance below its minimum: ae 0 governs one bolt.
      {"A2_extremo_bajo_minimo", kUnionFB, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ez = 20, n[0]->pz = 80, n[0]->nz = 3, n[0]->ey = 40, n[0]->ny = 2;
       },
       7, {{1, 0, "1"}, {1, 1, "0.00"}, {1, 2, "0.64"}, {2, 0, "2"}, {6, 2, "0.64"}},
       &TNivel_TR::AlphaK1Perfil, 2 * (80.0 / 66 - 0.25) / 3},
      // ae = ai = 0.5: no end bolt on an end plate.
      {"A2_empate_chapa_frontal", kUnionFB, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ez = 33, n[0]->pz = 49.5, n[0]->nz = 2, n[0]->ey = 40, n[0]->ny = 2;
       },
       7, {{1, 0, "0"}, {2, 0, "2"}, {1, 2, "0.50"}}, &TNivel_TR::AlphaK1Perfil, 0.5},
      // The same tie on a splice counts one end bolt; the profile's exb 20 gives ae 0.
      {"A2_empate_empalme_y_K2b", kUnionL00B, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ex = 33, n[0]->exb = 20, n[0]->px = 49.5, n[0]->nx = 4, n[0]->ez = 40,
         n[0]->nz = 2;
       },
       16,
       {{0, 0, "CUBREJUNTAS"}, {1, 1, "Alpha"}, {2, 0, "1"}, {3, 0, "1"}, {2, 2, "0.50"},
        {4, 1, "k1/2.5"}, {4, 2, "k1med/2.5"}, {5, 0, "2"}, {5, 2, "1.00"},
        {7, 1, "Alpha\u00B7k1/2.5="}, {7, 2, "0.50"}, {8, 0, "PERFIL"}, {10, 1, "0.00"},
        {10, 2, "0.25"}, {15, 2, "0.25"}},
       &TNivel_TR::AlphaK1Perfil, 0.25},
      // K2b does not look at the edge distance: ez 0 still gives the edge bolts (ke 0).
      {"K2b_sin_borde", kUnionL00B, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ex = 66, n[0]->exb = 66, n[0]->px = 80, n[0]->nx = 4, n[0]->pz = 70,
         n[0]->nz = 3;
       },
       16, {{5, 0, "2"}, {6, 0, "1"}, {6, 1, "1.10"}, {5, 2, "0.33"}, {7, 2, "0.32"}},
       &TNivel_TR::AlphaK1Cubrejuntas, (80.0 / 66 - 0.25) / 3},
      // FB row 2: the first alpha factor is ai of row 1's pz; its empty inner k shows "  --".
      {"FB_fila2", kUnionFB, 2,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->pz = 60;
         n[1]->pz = 80, n[1]->nz = 2, n[1]->ey = 40, n[1]->ny = 2;
       },
       7, {{1, 0, "1"}, {1, 1, "0.66"}, {1, 2, "0.81"}, {5, 1, "  --"}, {6, 2, "0.81"}},
       &TNivel_TR::AlphaK1Perfil, (60.0 / 66 - 0.25 + 80.0 / 66 - 0.25) / 2},
      // A3 over three bolts: end, inner and between (ai of row 2's pz) one each.
      {"A3_tres_tornillos", kUnionFB, 3,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[1]->pz = 60;
         n[2]->ez = 40, n[2]->pz = 70, n[2]->nz = 3, n[2]->ey = 40, n[2]->ny = 2;
       },
       8,
       {{1, 0, "1"}, {1, 1, "0.61"}, {1, 2, "0.69"}, {2, 0, "1"}, {2, 1, "0.81"}, {3, 0, "1"},
        {3, 1, "0.66"}, {6, 1, "  --"}, {7, 2, "0.69"}},
       &TNivel_TR::AlphaK1Perfil, (40.0 / 66 + 70.0 / 66 - 0.25 + 60.0 / 66 - 0.25) / 3},
      // A3 with one bolt: ae < ab, the end factor alone.
      {"A3_un_tornillo", kUnionFB, 3,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[1]->pz = 60;
         n[2]->ez = 40, n[2]->pz = 70, n[2]->nz = 1, n[2]->ey = 40, n[2]->ny = 2;
       },
       8, {{1, 0, "1"}, {2, 0, "0"}, {3, 0, "0"}, {1, 2, "0.61"}}, &TNivel_TR::AlphaK1Perfil,
       40.0 / 66},
      // K2 with ey 0: all four bolts with ki, which shows 1.10 and enters the mean as 1.
      {"K2_sin_borde", kUnionFB, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ez = 66, n[0]->pz = 80, n[0]->nz = 2, n[0]->py = 70, n[0]->ny = 4;
       },
       7, {{4, 0, "0"}, {5, 0, "4"}, {5, 1, "1.10"}, {4, 2, "1.00"}},
       &TNivel_TR::AlphaK1Perfil, 80.0 / 66 - 0.25},
      // K2 tie ki = ke: the edge bolts count.
      {"K2_empate", kUnionFB, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ez = 66, n[0]->pz = 80, n[0]->nz = 2, n[0]->ey = 30, n[0]->py = 60, n[0]->ny = 4;
       },
       7, {{4, 0, "2"}, {5, 0, "2"}, {4, 2, "0.85"}}, &TNivel_TR::AlphaK1Perfil,
       (80.0 / 66 - 0.25) * (2.8 * 30 / 22 - 1.7) / 2.5},
      // F00B row 1: A3 with pz12 (ab 1.27 shown, capped), K2a with no spacing: edge bolts.
      {"A3_pz12_y_K2a_sin_separacion", kUnionF00B, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ez = 66, n[0]->pz = 80, n[0]->pz12 = 100, n[0]->nz = 3, n[0]->ey = 30,
         n[0]->ny = 2;
       },
       8,
       {{0, 1, "Alpha"}, {1, 0, "0"}, {2, 0, "3"}, {3, 0, "0"}, {3, 1, "1.27"}, {1, 2, "0.96"},
        {4, 1, "k1/2.5"}, {5, 0, "2"}, {5, 2, "0.85"}, {6, 1, "0.00"}, {7, 2, "0.82"}},
       &TNivel_TR::AlphaK1Perfil, (80.0 / 66 - 0.25) * (2.8 * 30 / 22 - 1.7) / 2.5},
      // K2a with a spacing and ey 0: no edge bolts.
      {"K2a_sin_borde", kUnionF00B, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ez = 66, n[0]->pz = 80, n[0]->pz12 = 100, n[0]->nz = 3, n[0]->py = 70,
         n[0]->ny = 4;
       },
       8, {{5, 0, "0"}, {6, 0, "4"}, {5, 2, "1.00"}}, &TNivel_TR::AlphaK1Perfil,
       80.0 / 66 - 0.25},
      // F00B row 2 is K2: ey 0 and no spacing leave no edge bolts and an inner "  --".
      {"K2_fila2_sin_nada", kUnionF00B, 2,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[1]->ez = 66, n[1]->pz = 80, n[1]->nz = 2, n[1]->ny = 2;
       },
       8, {{5, 0, "0"}, {6, 0, "2"}, {6, 1, "  --"}, {5, 2, "0.00"}, {7, 2, "0.00"}},
       &TNivel_TR::AlphaK1Perfil, 0},
      // Flange splice with spacings: K3e with gap and graded inner factor, K3i and K2p inner.
      {"K3e_K3i_K2p", kUnionL00B, 2,
       [](const Niveles& n, joints::TSolicitaciones&) {
         TNivel_TR& r = *n[1];
         r.ex = 66, r.exb = 66, r.px = 80, r.nx = 4, r.ey = 40, r.py0 = 55, r.py = 56,
         r.eyi = 40, r.eyb = 40, r.ny = 4;
       },
       26,
       {{0, 0, "CUBREJUNTAS"}, {0, 1, "EXTERIOR"}, {5, 0, "0"}, {6, 0, "2"}, {6, 1, "0.72"},
        {7, 0, "2"}, {7, 1, "0.74"}, {5, 2, "0.73"}, {8, 2, "0.70"}, {9, 1, "INTERIOR"},
        {14, 0, "0"}, {15, 0, "0"}, {16, 0, "2"}, {14, 2, "0.75"}, {18, 0, "PERFILES"},
        {23, 0, "0"}, {24, 0, "4"}, {23, 2, "0.75"}},
       &TNivel_TR::AlphaK1Cubrejuntas,
       (80.0 / 66 - 0.25) * (2 * 0.72 + 2 * (1 - 10.0 / 39)) / 4},
      // Interior plates with ke = kq = ki: weights 1, 0, 1 over 2 bolts, mean 1.
      {"K3i_iguales", kUnionL00B, 2,
       [](const Niveles& n, joints::TSolicitaciones&) {
         TNivel_TR& r = *n[1];
         r.ex = 66, r.exb = 66, r.px = 80, r.nx = 4, r.ey = 40, r.py0 = 80, r.py = 80,
         r.eyi = 40, r.eyb = 40, r.ny = 4;
       },
       26, {{14, 0, "1"}, {15, 0, "0"}, {16, 0, "1"}, {14, 2, "1.00"}, {5, 2, "1.00"}},
       &TNivel_TR::AlphaK1Interior, 80.0 / 66 - 0.25},
      // Flange splice without py: gap factors govern, inner factors show "  --".
      {"K3_K2p_sin_py", kUnionL00B, 2,
       [](const Niveles& n, joints::TSolicitaciones&) {
         TNivel_TR& r = *n[1];
         r.ex = 66, r.exb = 66, r.px = 80, r.nx = 4, r.ey = 40, r.py0 = 60, r.eyi = 30,
         r.eyb = 30, r.ny = 2;
       },
       26,
       {{5, 0, "0"}, {6, 0, "2"}, {7, 0, "0"}, {7, 1, "  --"}, {5, 2, "0.85"}, {14, 0, "0"},
        {15, 0, "1"}, {16, 1, "  --"}, {14, 2, "0.85"}, {23, 0, "2"}, {24, 0, "0"},
        {24, 1, "  --"}, {23, 2, "0.85"}},
       &TNivel_TR::AlphaK1Perfil, (80.0 / 66 - 0.25) * (2.8 * 30 / 22 - 1.7) / 2.5},
      // Pinned joint in tension: the end row and the edge row only.
      {"P_traccion", kUnionP00P, 1,
       [](const Niveles& n, joints::TSolicitaciones& s) {
         n[0]->ex = 40, n[0]->nx = 4, n[0]->ez = 40, n[0]->nz = 2;
         s.NEd = 100;
       },
       5,
       {{0, 1, "Alpha"}, {1, 0, "1"}, {1, 1, "0.61"}, {1, 2, "0.80"}, {2, 1, "k1/2.5"},
        {3, 0, "1"}, {3, 1, "1.36"}, {3, 2, "0.50"}, {4, 2, "0.40"}},
       &TNivel_TR::AlphaK1Cubrejuntas, (40.0 / 66 + 1) / 2 * 0.5},
      {"P_compresion", kUnionP00P, 1,
       [](const Niveles& n, joints::TSolicitaciones& s) {
         n[0]->ex = 40, n[0]->nx = 4, n[0]->ez = 40, n[0]->nz = 2;
         s.NEd = -100;
       },
       5, {{1, 2, "1.00"}, {3, 2, "1.00"}, {4, 2, "1.00"}}, &TNivel_TR::AlphaK1Cubrejuntas, 1},
      // No bolts along the load: no mean; mean and product 0, shown "  --".
      {"sin_tornillos", kUnionFB, 1,
       [](const Niveles& n, joints::TSolicitaciones&) {
         n[0]->ez = 66, n[0]->pz = 80, n[0]->ey = 40, n[0]->ny = 2;
       },
       7, {{1, 2, "  --"}, {4, 2, "1.00"}, {6, 2, "  --"}}, &TNivel_TR::AlphaK1Perfil, 0},
  };
  return c;
}

TEST_F(FactoresAplastamiento, ReglasDePesoYMedias) {
  for (const CasoAplastamiento& c : casos()) {
    SCOPED_TRACE(c.nombre);
    dm->ListaNivelesTR.Clear();
    dm->ListaCubrejuntas.Clear();
    dm->SolicitacionesUnion = joints::TSolicitaciones{};
    placa_bulon("Cartela interior", 10, "S 275t40");
    placa_bulon("Cartelas exteriores", 8, "S 275t40");
    const Niveles n = crea_niveles(c.tipo);
    n[static_cast<size_t>(c.fila - 1)]->AlphaK1Perfil = -1;  // must be overwritten
    c.prepara(n, dm->SolicitacionesUnion);
    comprueba();
    const auto r = registros(tabla(c.fila, 2), 3);
    ASSERT_EQ(static_cast<int>(r.size()), c.registros);
    for (const auto& [fila, columna, texto] : c.celdas)
      EXPECT_EQ(r[static_cast<size_t>(fila)][static_cast<size_t>(columna)], texto)
          << "registro " << fila << ", columna " << columna + 1;
    const TNivel_TR& nivel = *n[static_cast<size_t>(c.fila - 1)];
    EXPECT_FALSE(std::isnan(nivel.*c.factor));
    EXPECT_NEAR(nivel.*c.factor, c.valor, 1e-9);
  }
}

// Each bolt bears with alpha_b = min(alpha_d, fub/fu, 1.0) (EN 1993-1-8 Table 3.4), fu of the
// end plate's steel. FB row 1 (ez 66, pz 80, nz 2; ey 40, ny 2: k mean 1): both bolts take
// ai = 0.962. F00B row 1 (ez 66, pz 80, pz12 100, nz 3; ey 30, ny 2): the three bolts take ai,
// k mean 0.847. FB row 1 with ez 40: the end bolt takes ae = 0.606, the other ai.
TEST_F(FactoresAplastamiento, AlfaBLimitadoPorFubSobreFuEnChapaFrontal) {
  dm->ListaAceros.Add(joints::TAcero{"S 355t40", 355, 510});
  dm->ListaAceros.Add(joints::TAcero{"S 355t80", 335, 470});
  dm->ListaAceros.Add(joints::TAcero{"S 460t40", 460, 540});
  const double ai = 80.0 / 66 - 0.25, ae = 40.0 / 66, k00b = (2.8 * 30 / 22 - 1.7) / 2.5;
  struct CasoFub {
    const char* nombre;
    int tipo;
    double ez, fub;
    const char* acero;
    const char* media;  // AlphaMed as shown
    double producto;
  };
  const std::vector<CasoFub> casos = {
      // Bolts stronger than the plate, or factors below fub/fu: as without the bound.
      {"8.8_S355", joints::kUnionFB, 66, 800, "S 355t40", "0.96", ai},
      {"5.6_S355_factores_menores", joints::kUnionFB, 66, 500, "S 355t40", "0.96", ai},
      {"8.8_S355_F00B", joints::kUnionF00B, 66, 800, "S 355t40", "0.96", ai * k00b},
      // fub/fu governs: 400/510 = 0.784, 400/470 = 0.851, 500/540 = 0.926.
      {"4.6_S355", joints::kUnionFB, 66, 400, "S 355t40", "0.78", 400.0 / 510},
      {"4.6_S355_grueso", joints::kUnionFB, 66, 400, "S 355t80", "0.85", 400.0 / 470},
      {"5.6_S460", joints::kUnionFB, 66, 500, "S 460t40", "0.93", 500.0 / 540},
      {"4.6_S355_F00B", joints::kUnionF00B, 66, 400, "S 355t40", "0.78", 400.0 / 510 * k00b},
      // Bolt by bolt: the end bolt keeps its 0.606, the inner one takes 0.784 (not 0.962).
      {"4.6_S355_extremo", joints::kUnionFB, 40, 400, "S 355t40", "0.70", (ae + 400.0 / 510) / 2},
  };
  for (const CasoFub& c : casos) {
    SCOPED_TRACE(c.nombre);
    dm->ListaNivelesTR.Clear();
    joints::FubTornillo = c.fub;
    dm->ChapaUnion.ClaveAcero = c.acero;
    dm->ChapaUnion.t = 15;
    const Niveles n = crea_niveles(c.tipo);
    n[0]->ez = c.ez, n[0]->pz = 80, n[0]->pz12 = 100, n[0]->nz = c.tipo == joints::kUnionFB ? 2 : 3;
    n[0]->ey = c.tipo == joints::kUnionFB ? 40 : 30, n[0]->ny = 2;
    comprueba();
    const auto r = registros(tabla(1, 2), 3);
    EXPECT_EQ(r[1][2], c.media);
    EXPECT_EQ(r[2][1], "0.96");  // the factor itself is shown as computed
    EXPECT_NEAR(n[0]->AlphaK1Perfil, c.producto, 1e-9);
  }
}

// On a splice every alpha mean takes fu of the plate it is applied to: the web and flange cover
// plates by name, the profile by the steel of the profile combo. Rows: web ex = exb = 66,
// px 80, nx 4, ez 40, nz 2; flanges ex = exb = 66, px 80, nx 4, ey = eyi = eyb = 40,
// py0 = py = 80, ny 4. Every k mean is 1 and every alpha factor is ai = 0.962, so each stored
// product is min(0.962, fub/fu): with a 4.6 bolt 400/510 = 0.784 (S 355), 400/430 = 0.930
// (S 275) and 400/540 = 0.741 (S 460); with an 8.8 bolt 0.962 everywhere.
TEST_F(FactoresAplastamiento, AlfaBLimitadoPorFubSobreFuEnEmpalme) {
  dm->ListaAceros.Add(joints::TAcero{"S 355t40", 355, 510});
  dm->ListaAceros.Add(joints::TAcero{"S 460t40", 460, 540});
  vista.Combos[1] = "S-460";
  const double ai = 80.0 / 66 - 0.25;
  for (double fub : {400.0, 800.0}) {
    SCOPED_TRACE(fub);
    dm->ListaNivelesTR.Clear();
    dm->ListaCubrejuntas.Clear();
    joints::FubTornillo = fub;
    placa_bulon("Alma", 10, "S 275t40");
    placa_bulon("Alas exteriores", 10, "S 355t40");
    placa_bulon("Alas interiores", 10, "S 275t40");
    const Niveles n = crea_niveles(joints::kUnionL00B);
    TNivel_TR& w = *n[0];
    w.ex = 66, w.exb = 66, w.px = 80, w.nx = 4, w.ez = 40, w.nz = 2;
    TNivel_TR& f = *n[1];
    f.ex = 66, f.exb = 66, f.px = 80, f.nx = 4, f.ey = 40, f.py0 = 80, f.py = 80, f.eyi = 40,
    f.eyb = 40, f.ny = 4;
    comprueba();
    const auto cota = [&](double fu) { return std::min(ai, fub / fu); };
    EXPECT_NEAR(w.AlphaK1Cubrejuntas, cota(430), 1e-9);
    EXPECT_NEAR(w.AlphaK1Perfil, cota(540), 1e-9);
    EXPECT_NEAR(f.AlphaK1Cubrejuntas, cota(510), 1e-9);
    EXPECT_NEAR(f.AlphaK1Interior, cota(430), 1e-9);
    EXPECT_NEAR(f.AlphaK1Perfil, cota(540), 1e-9);
  }
}

// A bolt read without dimensions (d and d0 0) gives factors of 0, never NaN.
TEST_F(FactoresAplastamiento, TornilloSinDiametroDaCero) {
  const Niveles n = crea_niveles(joints::kUnionF10B);
  dm->ListaTR.First()->d = 0;
  dm->ListaTR.First()->d0 = 0;
  for (TNivel_TR* r : n) r->ez = 66, r->pz = 80, r->nz = 2, r->ey = 40, r->ny = 2;
  n[1]->z = 400;
  comprueba();
  for (TNivel_TR* r : n) {
    EXPECT_EQ(r->AlphaK1Perfil, 0);
    EXPECT_EQ(r->BetaLj, 0);
  }
  EXPECT_EQ(registros(tabla(1, 4), 4)[1][3], "  --");
}

// BetaLj = 1 - (Lj - 15 d)/(200 d) within 0.75 ... 1 (d 20: 15 d = 300, 65 d = 1300).
TEST_F(FactoresAplastamiento, FactorUnionLargaEnSusLimites) {
  const std::vector<std::tuple<double, std::string, std::string>> casos = {
      {300, "300", "1.00"}, {1300, "1300", "0.75"}, {2000, "2000", "0.75"},
      {-50, "-50", "1.00"}, {200, "200", "1.00"},   {500, "500", "0.95"}};
  for (const auto& [Lj, texto_Lj, texto] : casos) {
    SCOPED_TRACE(Lj);
    dm->ListaNivelesTR.Clear();
    const Niveles n = crea_niveles(joints::kUnionF10B);
    n[0]->z = 100;
    n[1]->z = 100 + Lj;
    n[1]->nz = 3, n[1]->pz = 80;  // spacings play no part in F10B
    comprueba();
    for (int g = 1; g <= 2; ++g) {
      const auto r = registros(tabla(g, 4), 4);
      ASSERT_EQ(r.size(), 2u);
      EXPECT_EQ(r[0], (std::vector<std::string>{"", "", "Lmax", "BetaLj"}));
      EXPECT_EQ(r[1], (std::vector<std::string>{"Lj", texto_Lj, "300", texto}));
      EXPECT_NEAR(n[static_cast<size_t>(g - 1)]->BetaLj, std::stod(texto), 1e-12);
    }
  }
}

// Lj of the other families: FB from row 1 to the last bolt of row 3, F00B to the last bolt of
// row 2, splices along their own bolts (web: the longer of both directions); each row with its
// own bolt's d. The factor is written with the system's separator.
TEST_F(FactoresAplastamiento, LongitudDeUnionPorFamilia) {
  {
    const Niveles n = crea_niveles(joints::kUnionFB);
    auto m16 = std::make_unique<joints::TTornilloTR>();
    m16->d = 16;
    m16->d0 = 18;
    n[1]->Tornillo = m16.get();
    dm->ListaTR.Add(std::move(m16));
    n[0]->z = 50, n[2]->z = 400, n[2]->nz = 3, n[2]->pz = 80;  // Lj 350 + 160 = 510
    comprueba();
    EXPECT_EQ(registros(tabla(3, 4), 4)[1], (std::vector<std::string>{"Lj", "510", "300", "0.95"}));
    EXPECT_NEAR(n[0]->BetaLj, 1 - 210.0 / 4000, 1e-12);
    EXPECT_NEAR(n[1]->BetaLj, 1 - 270.0 / 3200, 1e-12);  // M16: 15 d = 240
    EXPECT_EQ(registros(tabla(2, 4), 4)[1][2], "240");
    EXPECT_NEAR(n[2]->BetaLj, 1 - 210.0 / 4000, 1e-12);
  }
  {
    dm->ListaNivelesTR.Clear();
    const Niveles n = crea_niveles(joints::kUnionF00B);
    n[0]->z = 50, n[1]->z = 250, n[1]->nz = 4, n[1]->pz = 100;  // 200 + 300 = 500
    comprueba();
    EXPECT_NEAR(n[0]->BetaLj, 0.95, 1e-12);
    EXPECT_NEAR(n[1]->BetaLj, 0.95, 1e-12);
  }
  {
    dm->ListaNivelesTR.Clear();
    const Niveles n = crea_niveles(joints::kUnionL00B);
    n[0]->nz = 3, n[0]->pz = 80, n[0]->nx = 8, n[0]->px = 70;     // max(160, 210)
    n[1]->nz = 9, n[1]->pz = 100, n[1]->nx = 10, n[1]->px = 125;  // 4·125 only
    fija_separador_decimal_sistema(',');
    comprueba();
    const auto web = registros(tabla(1, 4), 4);
    const auto alas = registros(tabla(2, 4), 4);
    fija_separador_decimal_sistema('.');
    EXPECT_EQ(web[1], (std::vector<std::string>{"Lj", "210", "300", "1,00"}));
    EXPECT_EQ(alas[1], (std::vector<std::string>{"Lj", "500", "300", "0,95"}));
    EXPECT_NEAR(n[1]->BetaLj, 0.95, 1e-12);
  }
}

// Pin plates, fd = 275 N/mm²: row 1 on the 10 mm plate with F = |NEd|, row 2 on the 8 mm plate
// with |NEd|/2. NEd 200 kN: F/(2 t fd) = 36.36 and 22.73 mm; plus 2 d0/3 = 14.67 (a) or
// d0/3 = 7.33 (c).
TEST_F(FactoresAplastamiento, PlacasDeBulonConNEdEnValorAbsoluto) {
  for (double NEd : {200.0, -200.0}) {
    SCOPED_TRACE(NEd);
    dm->ListaNivelesTR.Clear();
    dm->ListaCubrejuntas.Clear();
    placa_bulon("Cartela interior", 10, "S 275t40");
    placa_bulon("Cartelas exteriores", 8, "S 275t40");
    const Niveles n = crea_niveles(joints::kUnionP00P);
    dm->SolicitacionesUnion.NEd = NEd;
    n[0]->a = 52, n[0]->c = 40;
    n[1]->a = 0, n[1]->c = 31;
    comprueba();
    using F = std::vector<std::string>;
    EXPECT_EQ(registros(tabla(1, 4), 4),
              (std::vector<F>{{"Eje x", "", "", ""},
                              {"52", "  >", "51.03", "V\u00C1LIDO"},
                              {"Eje z", "", "", ""},
                              {"40", "  >", "43.70", "NO V\u00C1LIDO"}}));
    EXPECT_EQ(registros(tabla(2, 4), 4), (std::vector<F>{{"Eje x", "", "", ""},
                                                         {"0", "  >", "37.39", "  --"},
                                                         {"Eje z", "", "", ""},
                                                         {"31", "  >", "30.06", "V\u00C1LIDO"}}));
  }
}

// A pin row whose plate or plate steel is missing ends the request naming it.
TEST_F(FactoresAplastamiento, PlacaDeBulonAusenteSeNombra) {
  const Niveles n = crea_niveles(joints::kUnionP00P);
  placa_bulon("Cartela interior", 10, "S 275t40");
  try {
    comprueba();
    ADD_FAILURE() << "sin error";
  } catch (const ErrorPeticion& e) {
    EXPECT_NE(std::string(e.what()).find(n[1]->Nombre), std::string::npos) << e.what();
  }
  placa_bulon("Cartelas exteriores", 8, "S 999t40");
  try {
    comprueba();
    ADD_FAILURE() << "sin error";
  } catch (const ErrorPeticion& e) {
    EXPECT_NE(std::string(e.what()).find("S 999t40"), std::string::npos) << e.what();
  }
}

}  // namespace
