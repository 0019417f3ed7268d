// Extents, plane geometry and hidden points of the pier outlines, against values worked by hand:
// small point sets and solids, feet of perpendiculars, a twelve-point circle seen from the front
// and from the side, and a footing edge with a shaft standing before it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"

namespace {

struct PuntoOcultosPilas {
  double x, y;
};

PuntosContornoPilas contorno_ocultos_pilas(const std::vector<PuntoOcultosPilas>& v) {
  PuntosContornoPilas p;
  for (int i = 1; i <= static_cast<int>(v.size()); ++i) p[i] = {1, v[i - 1].x, v[i - 1].y, 0.0};
  return p;
}

Reg_CaraSolido cara_ocultos_pilas(const std::vector<PuntoOcultosPilas>& v) {
  Reg_CaraSolido c;
  c.visible = 1;
  c.num_puntos = static_cast<int>(v.size());
  c.puntos = contorno_ocultos_pilas(v);
  return c;
}

// n points on the circle of radius r about (cx, cy), the first at angle 0, counter-clockwise.
std::vector<PuntoOcultosPilas> circulo_ocultos_pilas(int n, double r, double cx, double cy) {
  std::vector<PuntoOcultosPilas> v;
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * std::numbers::pi * i / n;
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return v;
}

std::set<int> ocultos_de_pilas(const Reg_CaraSolido& c) {
  std::set<int> s;
  for (int i = 1; i <= c.num_puntos; ++i)
    if (c.puntos[i].visible == 0) s.insert(i);
  return s;
}

class PruebaOcultosPilas : public ::testing::Test {
 protected:
  void TearDown() override { vacia_solidos_pila(); }
};

TEST_F(PruebaOcultosPilas, LosExtremosDeUnContornoCuentanTodosSusPuntos) {
  PuntosContornoPilas p = contorno_ocultos_pilas({{2.0, -1.0}, {-3.0, 4.0}, {5.0, 0.5}});
  p[2].visible = 0;  // a hidden point still counts
  struct Caso {
    int n;
    double x_min, x_max, y_min, y_max;
  };
  const Caso casos[] = {
      {3, -3.0, 5.0, -1.0, 4.0},
      {2, -3.0, 2.0, -1.0, 4.0},
      {1, 2.0, 2.0, -1.0, -1.0},  // below 2 points: point 1's value
      {0, 2.0, 2.0, -1.0, -1.0},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(calcula_x_minima(c.n, p), c.x_min) << c.n;
    EXPECT_EQ(calcula_x_maxima(c.n, p), c.x_max) << c.n;
    EXPECT_EQ(calcula_y_minima(c.n, p), c.y_min) << c.n;
    EXPECT_EQ(calcula_y_maxima(c.n, p), c.y_max) << c.n;
  }
  EXPECT_THROW(calcula_x_minima(101, p), ErrorRango);
}

TEST_F(PruebaOcultosPilas, LosExtremosDeLosElementosRecorrenTodasSusCaras) {
  // Shaft 2: two faces and an empty one between them; footing: one face; bearing 1: a circle.
  const std::int32_t f = nuevo_solido_pila();
  Reg_SolidoPila& fuste = solido_pila(f);
  fuste.num_caras = 3;
  fuste.caras[1] = cara_ocultos_pilas({{-1.0, -0.5}, {1.0, -0.5}, {1.0, 0.5}, {-1.0, 0.5}});
  fuste.caras[3] = cara_ocultos_pilas({{-0.5, 2.0}, {1.5, 7.0}});
  const std::int32_t a = nuevo_solido_pila();
  Reg_SolidoPila& apoyo = solido_pila(a);
  apoyo.num_caras = 1;
  apoyo.caras[1] = cara_ocultos_pilas(circulo_ocultos_pilas(4, 0.3, 4.0, 1.0));
  Reg_SolidoPila zapata;
  zapata.num_caras = 1;
  zapata.caras[1] = cara_ocultos_pilas({{-3.0, -2.0}, {3.0, -2.0}, {3.0, 2.0}, {-3.0, 2.0}});

  TablaFija<std::int32_t, 1, kMaxFustesPila> fustes;
  fustes[2] = f;
  TablaFija<std::int32_t, 1, kMaxApoyosElementos> apoyos;
  apoyos[1] = a;
  Reg_ExtremosCotaPila e;
  e.pilote = {9.0, 9.0, 9.0, 9.0};
  calcula_extremos_fuste(fustes, e, 2);
  calcula_extremos_zapata(zapata, e);
  calcula_extremos_neopreno(apoyos, e, 1);
  const auto igual = [](const ExtremosElementoPila& x, std::vector<double> v) {
    EXPECT_DOUBLE_EQ(x.x_min, v[0]);
    EXPECT_DOUBLE_EQ(x.y_min, v[1]);
    EXPECT_DOUBLE_EQ(x.x_max, v[2]);
    EXPECT_DOUBLE_EQ(x.y_max, v[3]);
  };
  igual(e.fuste, {-1.0, -0.5, 1.5, 7.0});
  igual(e.zapata, {-3.0, -2.0, 3.0, 2.0});
  igual(e.neopreno, {3.7, 0.7, 4.3, 1.3});
  igual(e.pilote, {9.0, 9.0, 9.0, 9.0});

  // An empty slot leaves the quadruple as it was; a number outside the list is refused.
  calcula_extremos_fuste(fustes, e, 1);
  igual(e.fuste, {-1.0, -0.5, 1.5, 7.0});
  EXPECT_THROW(calcula_extremos_fuste(fustes, e, 21), ErrorRango);
  EXPECT_THROW(calcula_extremos_neopreno(apoyos, e, 11), ErrorRango);
  zapata.num_caras = 11;
  EXPECT_THROW(calcula_extremos_zapata(zapata, e), ErrorRango);
}

TEST_F(PruebaOcultosPilas, ElPuntoDentroDelRectanguloHaDeEstarloEstrictamente) {
  struct Caso {
    double px, py;
    bool dentro;
  };
  const Caso casos[] = {{1.0, 1.0, true}, {0.0, 1.0, false}, {3.0, 1.0, false},
                        {1.0, 2.0, false}, {-1.0, 1.0, false}, {2.999, 0.001, true}};
  for (const auto& c : casos) {
    EXPECT_EQ(punto_dentro_rectangulo(c.px, c.py, 0.0, 0.0, 3.0, 2.0), c.dentro)
        << c.px << " " << c.py;
    // The corners in either order.
    EXPECT_EQ(punto_dentro_rectangulo(c.px, c.py, 3.0, 2.0, 0.0, 0.0), c.dentro)
        << c.px << " " << c.py;
  }
}

TEST_F(PruebaOcultosPilas, LaInterseccionDeDosRectas) {
  double x = 0.0;
  double y = 0.0;
  interseccion_rectas(x, y, 2.0, 1.0, -1.0, 4.0);  // y = 2x + 1 and y = -x + 4
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 3.0);
  interseccion_rectas(x, y, 0.5, -2.0, 0.0, 1.0);  // y = x/2 - 2 and y = 1
  EXPECT_DOUBLE_EQ(x, 6.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  EXPECT_THROW(interseccion_rectas(x, y, 1.5, 0.0, 1.5, 2.0), ErrorCalculo);
}

TEST_F(PruebaOcultosPilas, LaProyeccionEsElPieDeLaPerpendicular) {
  struct Caso {
    const char* que;
    double ax, ay, bx, by, px, py, x, y;
  };
  const Caso casos[] = {
      // (1, 3) onto the line through the origin along (4, 2): t = (4 + 6) / 20.
      {"general", 0.0, 0.0, 4.0, 2.0, 1.0, 3.0, 2.0, 1.0},
      {"general, lejos del origen", 1.0, 1.0, 3.0, 3.0, 3.0, 1.0, 2.0, 2.0},
      {"horizontal", 0.0, 1.0, 5.0, 1.0, 2.0, 4.0, 2.0, 1.0},
      {"casi horizontal", 0.0, 1.0, 5.0, 1.0005, -2.0, -4.0, -2.0, 1.0},
      {"vertical", 3.0, 0.0, 3.0, 7.0, 1.0, 2.0, 3.0, 2.0},
      {"casi vertical, fuera del tramo", 3.0, 0.0, 3.0005, 10.0, 1.0, 12.0, 3.0, 12.0},
      {"puntos coincidentes", 3.0, 4.0, 3.0, 4.0, 1.0, 2.0, 3.0, 4.0},
  };
  for (const auto& c : casos) {
    double x = -99.0;
    double y = -99.0;
    proyecta_punto_recta(x, y, c.ax, c.ay, c.bx, c.by, c.px, c.py);
    EXPECT_NEAR(x, c.x, 1e-12) << c.que;
    EXPECT_NEAR(y, c.y, 1e-12) << c.que;
  }
}

TEST_F(PruebaOcultosPilas, UnCirculoOcultaSuMitadTraseraEnCadaAlzado) {
  // Twelve points 30 degrees apart (point 1 at 0 degrees). From the front (the viewer below, at
  // least y) the points at 30 to 150 degrees lie behind the front arc; from the side (the viewer
  // to the right, at greatest x) those at 120 to 240 degrees. The points on the silhouette (0 and
  // 180 degrees from the front, 90 and 270 from the side) stay. Each face takes its own near line.
  struct Caso {
    std::string vista;
    std::set<int> ocultos;
  };
  const Caso casos[] = {
      {"FRONTAL", {2, 3, 4, 5, 6}},
      {"LATERAL", {5, 6, 7, 8, 9}},
      {"PLANTA", {}},
  };
  for (const auto& c : casos) {
    CarasSolidoPila caras;
    caras[1] = cara_ocultos_pilas(circulo_ocultos_pilas(12, 1.0, 0.0, 0.0));
    caras[2] = cara_ocultos_pilas(circulo_ocultos_pilas(12, 2.0, 10.0, 5.0));
    caras[3] = cara_ocultos_pilas(circulo_ocultos_pilas(12, 2.0, 10.0, 5.0));  // beyond the count
    oculta_puntos_vista(2, caras, c.vista);
    EXPECT_EQ(ocultos_de_pilas(caras[1]), c.ocultos) << c.vista;
    EXPECT_EQ(ocultos_de_pilas(caras[2]), c.ocultos) << c.vista;
    EXPECT_EQ(ocultos_de_pilas(caras[3]), std::set<int>{}) << c.vista;
  }
}

TEST_F(PruebaOcultosPilas, ElBordeDeLaZapataTrasElFusteQuedaOculto) {
  // Frontal view, the viewer below. A footing edge (y = 2) with a shaft standing before it
  // (x from 2 to 4, down to the near line y = 0); the footing's front edge is at y = 1.
  //   11 (0,2) 10 (1,2)  9 (3,2)  8 (5,2)  7 (6,2)
  //    1 (0,1)  2 (2,1)            5 (4,1)  6 (6,1)
  //             3 (2,0)            4 (4,0)
  // The edge's inner points 8, 9 and 10 are covered (9 by the shaft, right through to the near
  // line); its ends 7 and 11 stand on the silhouette; 2 and 5 look down along the shaft's sides.
  const std::vector<PuntoOcultosPilas> v = {{0, 1}, {2, 1}, {2, 0}, {4, 0}, {4, 1}, {6, 1},
                                            {6, 2}, {5, 2}, {3, 2}, {1, 2}, {0, 2}};
  for (int inicio = 0; inicio < static_cast<int>(v.size()); ++inicio) {
    // The result does not depend on where the outline starts.
    std::vector<PuntoOcultosPilas> w;
    for (std::size_t k = 0; k < v.size(); ++k) w.push_back(v[(inicio + k) % v.size()]);
    CarasSolidoPila caras;
    caras[1] = cara_ocultos_pilas(w);
    oculta_puntos_vista(1, caras, "FRONTAL");
    std::set<int> esperado;
    for (int i : {8, 9, 10}) esperado.insert((i - 1 - inicio + 11) % 11 + 1);
    EXPECT_EQ(ocultos_de_pilas(caras[1]), esperado) << "inicio " << inicio;
  }
}

TEST_F(PruebaOcultosPilas, LaCaraMasAnchaQueLaPrimeraDescartaLaAnterior) {
  // Widths in x: 2, 3, 1, 4, 2 (face 1 is 2 wide): faces 2 and 4 are wider, so faces 1 and 3
  // are left out; face 5 is not wider and keeps face 4.
  CarasSolidoPila caras;
  const double anchos[] = {2.0, 3.0, 1.0, 4.0, 2.0};
  for (int f = 1; f <= 5; ++f) {
    const double a = anchos[f - 1] / 2.0;
    caras[f] = cara_ocultos_pilas({{-a, -1.0}, {a, -1.0}, {a, 1.0}, {-a, 1.0}});
  }
  CarasSolidoPila una = caras;
  descarta_caras_estrechas(5, caras);
  const int visibles[] = {0, 1, 0, 1, 1};
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(caras[f].visible, visibles[f - 1]) << "cara " << f;
  descarta_caras_estrechas(1, una);
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(una[f].visible, 1) << "cara " << f;
}

}  // namespace
