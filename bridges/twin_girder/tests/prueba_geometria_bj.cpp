// Geometry helpers of the twin-girder steps: stretch search, depth law, diaphragm profile,
// shear-lag factors, sort, rectangles, plan radius and the line lookups.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

constexpr double geo_pi = std::numbers::pi;

// Stretches [0, 10], [10, 20], [20, 30], [30, 40] and a fifth, [40, 50], past spans x divisions.
TEST(GeometriaBJ, TramoQueContieneLaAbscisaSegunElModo) {
  AbscisasTramos inicios, finales;
  for (int i = 1; i <= 5; ++i) {
    inicios[i] = 10.0 * (i - 1);
    finales[i] = 10.0 * i;
  }
  struct Caso {
    double x;
    int ambos, sin_inicio, sin_final;  // (false), (true, false), (true, true)
  };
  const Caso casos[] = {
      {15.0, 2, 2, 2},
      {30.0, 3, 3, 4},    // a shared end
      {30.04, 3, 3, 4},   // within the tolerance of it
      {-0.03, 1, 0, 1},   // just before the first start
      {40.04, 4, 4, 0},   // just past the last end
      {45.0, 0, 0, 0},    // only in the fifth stretch, not searched
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.x);
    int i = -1;
    busca_tramo_abscisa_bj(2, 2, inicios, finales, c.x, i, false, false);
    EXPECT_EQ(i, c.ambos);
    busca_tramo_abscisa_bj(2, 2, inicios, finales, c.x, i, true, false);
    EXPECT_EQ(i, c.sin_inicio);
    busca_tramo_abscisa_bj(2, 2, inicios, finales, c.x, i, true, true);
    EXPECT_EQ(i, c.sin_final);
  }
}

TEST(GeometriaBJ, CantoSegunElTipoDeVariacion) {
  CantoBJ cantos;
  cantos.definiciones[1] = {0, 2.5, 0.0, 2.5, 40.0, 0.0, 0.0};
  cantos.definiciones[2] = {1, 2.0, 10.0, 3.0, 30.0, 0.0, 0.0};
  cantos.definiciones[3] = {2, 3.0, 0.0, 1.8, 20.0, 1.8, 20.0};  // vertex at the end
  cantos.definiciones[4] = {2, 1.8, 0.0, 3.0, 20.0, 1.8, 0.0};   // vertex at the start
  struct Caso {
    int n;
    double x, h;
  };
  const Caso casos[] = {{1, 0.0, 2.5},  {1, 17.0, 2.5}, {1, 40.0, 2.5}, {2, 15.0, 2.25},
                        {3, 10.0, 2.1}, {3, 0.0, 3.0},  {3, 20.0, 1.8}, {4, 10.0, 2.1},
                        {4, 20.0, 3.0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.n) + " x=" + std::to_string(c.x));
    EXPECT_NEAR(interpola_canto_BJ(cantos, c.n, c.x), c.h, 1e-12);
  }
}

TEST(GeometriaBJ, TipoDeCantoNoValidoAvisaYDaCero) {
  instala_servicio_avisos(nullptr);
  avisos_registrados().limpia();
  CantoBJ cantos;
  cantos.definiciones[1] = {3, 2.0, 0.0, 2.0, 10.0, 0.0, 0.0};
  EXPECT_EQ(interpola_canto_BJ(cantos, 1, 5.0), 0.0);
  ASSERT_FALSE(avisos_registrados().textos().empty());
  EXPECT_EQ(avisos_registrados().textos().back(), "Tipo de variación de canto no válido");
}

// Dimensions 1, 3, 5 in metres; 2, 4, 6 spread: 2 diaphragms over 5 - 1 division bars.
TEST(GeometriaBJ, PerfilDeDiafragmaEnMetrosYRepartido) {
  TablaFija<PerfilDiafragma, 1, 4> perfiles;
  const int d[] = {100, 200, 300, 400, 500, 600};
  for (int k = 1; k <= 6; ++k) perfiles[2].d[k] = d[k - 1];
  SeisReales s{-1.0};
  convierte_perfil_diafragma_bj(5, perfiles, 2, s, 2);
  const double esperado[] = {0.1, 0.1, 0.3, 0.2, 0.5, 0.3};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(s[k], esperado[k - 1], 1e-12) << k;

  SeisReales intacto{-1.0};
  convierte_perfil_diafragma_bj(5, perfiles, 5, intacto, 2);
  EXPECT_EQ(intacto, SeisReales{-1.0});
}

// The program's own laws and EN 1993-1-5 Table 3.1 (kappa = b0 / Le, alpha0 = 1), worked by hand;
// each factor is the smaller of the two. EN: kappa <= 0.02 gives 1; up to 0.7 sagging
// 1 / (1 + 6.4 k²) and hogging 1 / (1 + 6 (k - 1 / 2500 k) + 1.6 k²); beyond, 1 / 5.9 k and
// 1 / 8.6 k; end support (0.55 + 0.025 / k) beta1, not above beta1.
TEST(GeometriaBJ, FactoresDeAnchoEficaz) {
  struct Caso {
    double k, beta;
  };
  // Span, k = b0 / (0.7 L), L = 40.
  for (const Caso& c : {Caso{0.019, 1.0},
                        Caso{0.021, 1.0 / (1.0 + 6.4 * 0.021 * 0.021)},  // program 1
                        Caso{0.049, 0.984866},                            // program 1
                        Caso{0.05, 1.0 / 1.016},
                        Caso{0.1, 1.0 / 1.064},
                        Caso{0.7, 0.241779},
                        Caso{0.71, 0.236617},      // EN 1 / 5.9 k = 0.238720
                        Caso{1.0, 1.0 / 7.4}}) {   // EN 1 / 5.9 = 0.169492
    EXPECT_NEAR(calcula_beta_ancho_eficaz_vano(0.7 * 40 * c.k, 40.0), c.beta, 1e-6) << c.k;
  }
  // Interior support, k = b0 / (0.25 (L1 + L2)) with L1 + L2 = 80, so 0.25 (L1 + L2) = 20.
  for (const Caso& c : {Caso{0.02, 1.0},
                        Caso{0.021, 0.987732},  // program 1 - 0.001 x 0.233 / 0.03 = 0.992233
                        Caso{0.03, 0.907902},   // program 0.922333
                        Caso{0.04, 1.0 - 0.02 * 0.233 / 0.03},  // EN 0.845623
                        Caso{0.05, 1.0 / 1.304},                 // EN 0.796178
                        Caso{0.1, 1.0 / 1.616},                  // EN 0.628141
                        Caso{1.0, 1.0 / 8.6},
                        Caso{2.0, 1.0 / 19.4}}) {                // EN 1 / 17.2
    EXPECT_NEAR(calcula_beta_ancho_eficaz_apoyo(20 * c.k, 30.0, 50.0), c.beta, 1e-6) << c.k;
  }
  // End support, Le = 0.85 L = 34, k = b0 / Le.
  for (const Caso& c : {Caso{0.01, 1.0},
                        Caso{0.03, 1.0 / (1.0 + 6.4 * 0.03 * 0.03)},  // program 1
                        Caso{0.049, 0.984866},                          // program 1
                        Caso{0.06, 0.944896},   // 0.55 + 0.025 / k = 0.967 < 1 from k = 0.0556
                        Caso{0.1, 0.8 / 1.064},
                        Caso{1.0, 0.575 / 7.4}}) {  // EN 0.575 / 5.9
    EXPECT_NEAR(calcula_beta_ancho_eficaz_extremo(34 * c.k, 40.0), c.beta, 1e-6) << c.k;
  }
}

TEST(GeometriaBJ, OrdenaRealesEntreLosIndicesDados) {
  RealesOrdenados v;
  const double datos[] = {5, -1, 3, 3, 9, 0, 2};
  for (int i = 1; i <= 7; ++i) v[i] = datos[i - 1];
  ordena_reales_bj(2, 6, v, 7);
  const double esperado[] = {5, -1, 0, 3, 3, 9, 2};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(v[i], esperado[i - 1]) << i;
  ordena_reales_bj(1, 7, v, 7);
  for (int i = 1; i < 7; ++i) EXPECT_LE(v[i], v[i + 1]);
  EXPECT_THROW(ordena_reales_bj(1, 8, v, 7), ErrorRango);
}

// Corners (0, 0), (2, 0), (2, -1), (0, -1).
TEST(GeometriaBJ, AreaYMomentosDeUnRectangulo) {
  PuntosContorno r;
  const double x[] = {0, 2, 2, 0}, y[] = {0, 0, -1, -1};
  for (int i = 1; i <= 4; ++i) {
    r.x[i] = x[i - 1];
    r.y[i] = y[i - 1];
  }
  EXPECT_DOUBLE_EQ(calcula_area_rect_bj(r, 1.0), 2.0);
  EXPECT_DOUBLE_EQ(calcula_momento_est_rect_bj(r, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(calcula_inercia_rect_bj(r, 1.0, 0.0), 0.25 * 2.0 + 2.0 / 12.0);
  // Factor 2 about level 1: centroid 0.5 from it.
  EXPECT_DOUBLE_EQ(calcula_area_rect_bj(r, 2.0), 4.0);
  EXPECT_DOUBLE_EQ(calcula_momento_est_rect_bj(r, 2.0), 2.0);
  EXPECT_DOUBLE_EQ(calcula_inercia_rect_bj(r, 2.0, 1.0), 0.25 * 4.0 + 4.0 / 12.0);
}

// Radius = arc length / turned angle, over stations k - 1 and k + 1 (pK 0, 50, 100).
TEST(GeometriaBJ, RadioEnPlanta) {
  const double R4 = 100.0 / (4.0 * geo_pi / 200.0);
  struct Caso {
    const char* nombre;
    double az[3];
    int k;
    double radio;
  };
  const Caso casos[] = {
      {"recta", {37.0, 37.0, 37.0}, 2, 200000.0},
      {"curva a la derecha", {10.0, 12.0, 14.0}, 2, R4},
      {"curva a la izquierda", {14.0, 12.0, 10.0}, 2, -R4},
      {"a traves del norte", {398.0, 0.0, 2.0}, 2, R4},
      {"a traves del norte a la izquierda", {2.0, 0.0, 398.0}, 2, -R4},
      {"primera estacion como segunda", {10.0, 12.0, 14.0}, 1, R4},
      {"ultima estacion como penultima", {10.0, 12.0, 14.0}, 3, R4},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    TablaReplanteo t;
    for (int i = 1; i <= 3; ++i) {
      t[i][kReplanteoPK] = 50.0 * (i - 1);
      t[i][kReplanteoAzEje] = c.az[i - 1];
    }
    double radio = 0.0;
    calcula_radio_planta_bj(t, c.k, 1, radio, 2);
    EXPECT_NEAR(radio, c.radio, 1e-6);
  }
}

class LineaBJ : public PruebaConCarpeta {};

// A bar listing: label, then start and end points.
TEST_F(LineaBJ, CampoYRealesDeLaPrimeraLineaQueContieneElTexto) {
  escribe_bytes("obra.CBA",
                "Barras\r\n"
                "101001 0.0 1.5 100.0 5.0 1.5 99.5 resto\r\n"
                "101002 5.0 1.5 99.5 10.0 x 99.0\r\n"
                "101001 9 9 9 9 9 9\r\n"
                "fin\r\n");
  bool hallado = false;
  std::string campo;
  lee_campo_linea_bj(sistema("obra.CBA"), "101001", hallado, campo, 5);
  EXPECT_TRUE(hallado);
  EXPECT_EQ(campo, "5.0");

  SeisReales v;
  lee_reales_linea_bj(sistema("obra.CBA"), "101002", hallado, v);
  EXPECT_TRUE(hallado);
  const double esperado[] = {5.0, 1.5, 99.5, 10.0, -1000.0, 99.0};  // an unreadable field: -1000
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(v[k], esperado[k - 1]) << k;

  lee_campo_linea_bj(sistema("obra.CBA"), "999999", hallado, campo, 1);
  EXPECT_FALSE(hallado);
  EXPECT_EQ(campo, "fin");  // the last line read
}

}  // namespace
