// Bolt-row geometry, bolt positions and the position tables, one joint per family worked by hand.
// End plates: b across, h down, positions X from the plate's vertical centre line and Y down from
// its top edge. Base profile: h 300, b 150, tw 8, tf 10, r 15, hi 280. Splices: X along the member
// and Y vertical from the plate's centre.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/tests/ayuda_uniones.hpp"

namespace {

using joints::TNivel_TR;
using Puntos = std::vector<std::pair<double, double>>;

class GeometriaNiveles : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    joints::MiDM1 = nullptr;
    auto p = std::make_unique<joints::TPerfil>();
    p->Nombre = "IPE 300";
    p->Real[2] = 300;
    p->Real[3] = 150;
    p->Real[4] = 8;
    p->Real[5] = 10;
    p->Real[6] = 15;
    p->Real[9] = 280;
    dm->ListaPerfiles.Add(std::move(p));
    vista.Combos[2] = "IPE 300";
    auto t = std::make_unique<joints::TTornilloTR>();
    t->d = 20;
    t->d0 = 21.5;
    dm->ListaTR.Add(std::move(t));
  }
  TNivel_TR& nivel(int mensaje) {
    auto n = std::make_unique<TNivel_TR>();
    n->Nombre = "m" + std::to_string(mensaje);
    n->Tornillo = dm->ListaTR.First();
    TNivel_TR& r = *n;
    dm->ListaNivelesTR.Add(std::move(n));
    return r;
  }
  static Puntos puntos(const TNivel_TR& n) {
    Puntos v;
    for (int i = 0; i < n.Coordenadas.Count(); ++i)
      v.emplace_back(n.Coordenadas.GetItem(i)->X, n.Coordenadas.GetItem(i)->Y);
    return v;
  }
  void calcula() {
    dm->CalculaGeometriaNiveles();
    dm->CalculaCoordenadasTR();
  }
  void placa(double b, double h, double zsup) {
    dm->ChapaUnion.b = b;
    dm->ChapaUnion.h = h;
    dm->Zsup = zsup;
  }
  void cubrejunta(const std::string& nombre, double b, double h) {
    joints::TChapa c;
    c.Nombre = nombre;
    c.b = b;
    c.h = h;
    dm->ListaCubrejuntas.Add(std::move(c));
  }
};

TEST_F(GeometriaNiveles, FBConFilaImparYFilaPar) {
  vista.Tipo = joints::kUnionFB;
  placa(200, 400, 50);  // Zinf 50, Zcdg 200
  TNivel_TR& r1 = nivel(49);
  TNivel_TR& r2 = nivel(50);
  TNivel_TR& r3 = nivel(51);
  r1.ny = 3, r1.ey = 30, r1.ez = 20;
  r2.ny = 4, r2.ey = 30, r2.my = 20, r2.pz = 60, r2.mz = 40;
  r3.ny = 2, r3.ey = 30, r3.my = 20, r3.nz = 2, r3.mz = 40;
  calcula();
  EXPECT_DOUBLE_EQ(dm->Zinf, 50);
  EXPECT_DOUBLE_EQ(dm->Zcdg, 200);
  // R2: (100 - 4 - 30 - 20)/(4/2 - 1); R1: ny differs from R2's, so (200 - 60)/(3 - 1).
  EXPECT_DOUBLE_EQ(r2.py, 46);
  EXPECT_DOUBLE_EQ(r1.py, 70);
  EXPECT_DOUBLE_EQ(r1.mz, 30);   // |50 - 20|
  EXPECT_DOUBLE_EQ(r1.pz, 80);   // 40 + 30 + 10
  EXPECT_DOUBLE_EQ(r1.z, -180);  // 20 - 200
  EXPECT_DOUBLE_EQ(r2.z, -100);
  EXPECT_DOUBLE_EQ(r3.py, 0);
  EXPECT_DOUBLE_EQ(r3.ez, 100);  // 10 + 40 + 50
  EXPECT_DOUBLE_EQ(r3.pz, 140);  // (280 - 40 - 40 - 60)/(2 - 1)
  EXPECT_DOUBLE_EQ(r3.z, -40);   // 400 - 100 - 200 - 140
  // R1: one line of three from the left edge; R2: two pairs 100 below; R3: a pair per bolt line.
  EXPECT_EQ(puntos(r1), (Puntos{{-70, 20}, {0, 20}, {70, 20}}));
  EXPECT_EQ(puntos(r2), (Puntos{{-70, 100}, {70, 100}, {-24, 100}, {24, 100}}));
  EXPECT_EQ(puntos(r3), (Puntos{{-70, 160}, {70, 160}, {-70, 300}, {70, 300}}));

  // Equal counts in R1 and R2: R1 takes the smaller of R2's pitch and what is left between them.
  r1.ny = 4;
  calcula();
  EXPECT_DOUBLE_EQ(r1.py, 46);  // min(46, 200 - 60 - 2·46 = 48)
}

TEST_F(GeometriaNiveles, F00BConUnaFilaPorGrupoYNyImpar) {
  vista.Tipo = joints::kUnionF00B;
  placa(200, 500, 60);  // Zinf 140, Zcdg 210
  TNivel_TR& g1 = nivel(74);
  TNivel_TR& g2 = nivel(75);
  g1.ny = 4, g1.ey = 30, g1.my = 20, g1.nz = 1, g1.pz = 0, g1.mz = 40;
  g2.ny = 3, g2.ey = 30, g2.my = 20, g2.nz = 1, g2.pz = 0, g2.mz = 40;
  calcula();
  EXPECT_DOUBLE_EQ(g1.py, 46);
  EXPECT_DOUBLE_EQ(g2.py, 92);  // 46/(3/2 - 1)
  EXPECT_DOUBLE_EQ(g1.ez, 110);
  EXPECT_DOUBLE_EQ(g2.ez, 190);
  EXPECT_DOUBLE_EQ(g1.pz12, 200);  // 500 - 110 - 190
  EXPECT_DOUBLE_EQ(g2.pz12, 200);
  EXPECT_DOUBLE_EQ(g1.z, -100);
  EXPECT_DOUBLE_EQ(g2.z, 100);
  EXPECT_EQ(puntos(g1), (Puntos{{-70, 110}, {70, 110}, {-24, 110}, {24, 110}}));
  // Three bolts across give one pair only.
  EXPECT_EQ(puntos(g2), (Puntos{{-70, 310}, {70, 310}}));
}

TEST_F(GeometriaNiveles, F10BYF20BDistanciaAlAla) {
  struct CasoAla {
    int tipo;
    double py, mz;
  };
  // R1 ez 52 with Zsup 50 and tf 10: X = -2, mz = -(10 - 2); F20B takes min(8, 2) and the
  // haunch width 20 instead of tw in the side pitch.
  for (const CasoAla& c : {CasoAla{joints::kUnionF10B, 46, -8}, CasoAla{joints::kUnionF20B, 40, 2}}) {
    SCOPED_TRACE(c.tipo);
    vista.Tipo = c.tipo;
    dm->ListaNivelesTR.Clear();
    placa(200, 400, 50);
    dm->RefuerzoChapa.t = 20;
    TNivel_TR& r1 = nivel(49);
    TNivel_TR& r2 = nivel(50);
    r1.ny = 4, r1.ey = 30, r1.my = 20, r1.ez = 52;
    r2.ny = 4, r2.ey = 30, r2.my = 20, r2.ez = 40;
    calcula();
    EXPECT_DOUBLE_EQ(r1.py, c.py);
    EXPECT_DOUBLE_EQ(r1.mz, c.mz);
    EXPECT_DOUBLE_EQ(r2.mz, -20);  // 40 - 50 - 10
    EXPECT_DOUBLE_EQ(r1.z, -148);
    EXPECT_DOUBLE_EQ(r2.z, 160);
    EXPECT_DOUBLE_EQ(r1.pz, 308);
    EXPECT_DOUBLE_EQ(r2.pz, 308);
    EXPECT_EQ(puntos(r2).size(), 4u);
    EXPECT_DOUBLE_EQ(puntos(r2)[0].second, 360);  // 52 + 308
  }
}

TEST_F(GeometriaNiveles, EmpalmeConUnaColumnaYRedondeoAUnDecimal) {
  vista.Tipo = joints::kUnionL00B;
  dm->g = 12.5;
  cubrejunta("Alma", 200, 200);
  cubrejunta("Alas exteriores", 300, 150);
  TNivel_TR& w = nivel(79);
  TNivel_TR& f = nivel(80);
  w.nx = 1, w.ex = 40, w.nz = 3, w.ez = 35;
  f.nx = 3, f.ex = 40, f.ny = 4, f.ey = 25, f.py0 = 70;
  calcula();
  EXPECT_DOUBLE_EQ(w.px, 0);
  EXPECT_DOUBLE_EQ(w.exb, -6.3);  // -12.5/2, half away from zero
  EXPECT_DOUBLE_EQ(w.pz, 65);
  EXPECT_DOUBLE_EQ(w.mz, 75);  // (280 - 200)/2 + 35
  EXPECT_DOUBLE_EQ(w.ezb, 85);
  EXPECT_DOUBLE_EQ(f.px, 110);
  EXPECT_DOUBLE_EQ(f.exb, 48.8);  // 55 - 6.25
  EXPECT_DOUBLE_EQ(f.py, 15);     // (150 - 50 - 70)/(4 - 2)
  EXPECT_DOUBLE_EQ(f.eyi, 19.8);  // min(25, (70 - 8 - 22.5)/2)
  EXPECT_DOUBLE_EQ(f.my, 31);
  EXPECT_DOUBLE_EQ(f.eyb, 25);
  EXPECT_EQ(puntos(w), (Puntos{{-60, -65}, {-60, 0}, {-60, 65}}));
  EXPECT_EQ(puntos(f), (Puntos{{-110, 0}, {0, 0}, {110, 0}}));
}

TEST_F(GeometriaNiveles, PasadorSinPosiciones) {
  vista.Tipo = joints::kUnionP00P;
  cubrejunta("Cartela interior", 120, 200);
  cubrejunta("Cartelas exteriores", 101, 180);
  TNivel_TR& a = nivel(249);
  TNivel_TR& b = nivel(250);
  a.ex = 50;
  b.ex = 45;
  calcula();
  EXPECT_EQ((std::vector<double>{a.nx, a.a, a.mx, a.nz, a.ez, a.c}),
            (std::vector<double>{1, 39.25, 150, 1, 60, 49.3}));
  EXPECT_EQ((std::vector<double>{b.a, b.mx, b.ez, b.c}),
            (std::vector<double>{34.25, 135, 50.5, 39.8}));
  EXPECT_EQ(a.Coordenadas.Count() + b.Coordenadas.Count(), 0);
}

TEST_F(GeometriaNiveles, TablasDePosiciones) {
  fija_separador_decimal_sistema(',');
  vista.Tipo = joints::kUnionFB;
  dm->Zsup = 50;
  dm->MuestraPosicionesTornillos();
  EXPECT_TRUE(dm->Distancias1->IsEmpty());
  EXPECT_EQ(columna(*dm->Distancias2, "Elemento"), std::vector<std::string>{"Perfil base"});
  EXPECT_EQ(columna(*dm->Distancias2, "Zsup"), std::vector<std::string>{"50"});

  TNivel_TR& r = nivel(49);
  r.z = 12.346;
  r.ey = 12.346;
  dm->MuestraPosicionesTornillos();
  EXPECT_EQ(columna(*dm->Distancias1, "z"), std::vector<std::string>{"12,35"});
  EXPECT_EQ(columna(*dm->Distancias1, "ey"), std::vector<std::string>{"12,346"});
  EXPECT_EQ(dm->Distancias2->RecordCount(), 1);

  // A splice: the web row and the flange row with their own columns.
  vista.Tipo = joints::kUnionL00BC;
  nivel(80).py0 = 70;
  dm->MuestraPosicionesTornillos();
  EXPECT_EQ(columna(*dm->Distancias1, "Elemento"), (std::vector<std::string>{"m49", "m80"}));
  EXPECT_EQ(columna(*dm->Distancias1, "py0"), (std::vector<std::string>{"", "70"}));
  EXPECT_EQ(columna(*dm->Distancias1, "ezb"), (std::vector<std::string>{"0", ""}));
  EXPECT_TRUE(dm->Distancias2->IsEmpty());

  for (int tipo : {0, 300}) {
    vista.Tipo = tipo;
    dm->MuestraPosicionesTornillos();
    EXPECT_TRUE(dm->Distancias1->IsEmpty());
    EXPECT_TRUE(dm->Distancias2->IsEmpty());
  }
  fija_separador_decimal_sistema('.');
}

TEST_F(GeometriaNiveles, FaltasQueTerminanLaPeticion) {
  dm->UnionCargada = true;
  vista.Tipo = joints::kUnionFB;
  placa(200, 400, 50);
  TNivel_TR& r1 = nivel(49);
  nivel(50).ny = 4;
  const auto mensaje = [&] {
    try {
      dm->CalculaGeometriaNiveles();
    } catch (const ErrorPeticion& e) {
      return std::string(e.what());
    }
    return std::string("sin error");
  };
  EXPECT_EQ(mensaje(), "No se encontró la fila de tornillos m51");
  nivel(51);
  // One bolt in R1 with a different count in R2: no pitch to divide by.
  r1.ny = 1;
  EXPECT_EQ(mensaje(),
            "La fila de tornillos m49 no permite calcular py: el número de tornillos no deja "
            "separación entre ellos");
  vista.Combos[2] = "IPE 999";
  EXPECT_EQ(mensaje(), "No se encontró el perfil IPE 999");

  vista.Tipo = joints::kUnionP00P;
  dm->ListaNivelesTR.Clear();
  cubrejunta("Cartela interior", 120, 200);
  cubrejunta("Cartelas exteriores", 101, 180);
  nivel(249).Tornillo = nullptr;
  nivel(250);
  EXPECT_EQ(mensaje(), "La fila de tornillos m249 no tiene tornillo");

  // While a template is still filling the tables the step is left undone, without a message.
  dm->UnionCargada = false;
  EXPECT_NO_THROW(calcula());
}

}  // namespace
