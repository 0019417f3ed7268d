// Effective widths of plate panels, plate dimensions, effective plate parts and the class strain
// limits of the national parameters.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/chapas.hpp"
#include "section/limites_clase.hpp"
#include "section/rutinas_seccion.hpp"

namespace {


// Axis-aligned rectangle outline, closed by its first point, starting at (y0, z0) and running
// first along the given direction.
parte rectangulo(double y0, double z0, double y1, double z1, bool primero_en_y) {
  parte p;
  p.tipo = u'X';
  p.num_puntos = 5;
  const double ys[5] = {y0, primero_en_y ? y1 : y0, y1, primero_en_y ? y0 : y1, y0};
  const double zs[5] = {z0, primero_en_y ? z0 : z1, z1, primero_en_y ? z1 : z0, z0};
  for (int i = 1; i <= 5; ++i) {
    p.y[i] = ys[i - 1];
    p.z[i] = zs[i - 1];
  }
  return p;
}

// A slender S355 plate: the panels and the thickness in m.
void hazla_chapa(parte& p, double c1, double eint1, double b1, double c2, double e1) {
  p.es_chapa = true;
  p.material = "S355";
  p.ley = 1;
  p.chapa_c1 = c1;
  p.chapa_eint1 = eint1;
  p.chapa_b1 = b1;
  p.chapa_c2 = c2;
  p.chapa_e1 = e1;
  p.chapa_bt = c1 + eint1 + b1 + c2;
  p.chapa_ancho_libre = 0.0;
}

ecuaciones leyes_s355() {
  ecuaciones l;
  l[1].resistencia = 355000.0;
  l[1].modulo = 2.1e8;
  return l;
}

double area(const parte& p) {
  return std::fabs(calcula_momento_parte(p.tipo, p.num_puntos, p.y, p.diametro, p.z, 0, 0));
}

bool tiene_ordenada(const parte& p, double z) {
  for (int i = 1; i <= p.num_puntos; ++i)
    if (std::fabs(p.z[i] - z) < 1e-5) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Effective widths of one panel. Hand numbers for S355: epsilon = sqrt(235/355) = 0.813617,
// lambda_p = (b/t) / (28.4 epsilon sqrt(k_sigma)).

TEST(AnchosEficacesChapa, TablaDeCasos) {
  struct Caso {
    const char* nombre;
    bool voladizo, libre_al_inicio;
    double d_ini, d_fin, b, t;
    bool al_menos, mas;
    double inicio, fin, beff;
  };
  const Caso casos[] = {
      // Internal, psi = 1: k = 4, lambda = 2.163874, rho = (2.163874 - 0.22)/2.163874^2 =
      // 0.415149; half of beff at each edge.
      {"interna_psi_1", false, false, -1e-3, -1e-3, 1.0, 0.01, false, false, 0.207575, 0.207575,
       0.415149},
      // Internal, psi = 0: k = 8.2/1.05 = 7.809524, lambda = 1.548637, rho = 0.576930; the
      // compressed edge gets 2 beff/5 = 0.230772, the other 0.346158.
      {"interna_psi_0", false, false, -1e-3, 0.0, 1.0, 0.01, false, false, 0.230772, 0.346158,
       0.576930},
      {"interna_psi_0_al_reves", false, false, 0.0, -1e-3, 1.0, 0.01, false, false, 0.346158,
       0.230772, 0.576930},
      // Internal, psi = -1 (web 1000 x 10 bent about its middle): k = 23.88, lambda = 0.885615,
      // rho = (0.885615 - 0.11)/0.885615^2 = 0.988909, bc = 0.5, beff = 0.494455: 0.4 beff =
      // 0.197782 at the compressed edge, 0.6 beff + 0.5 = 0.796673 at the tension edge.
      {"interna_psi_menos_1", false, false, -1e-3, 1e-3, 1.0, 0.01, false, false, 0.197782,
       0.796673, 0.494455},
      // Internal, psi = -2.5, t = 4 mm: k held at 53.82, lambda = 1.474790, rho = (1.474790 -
      // 0.055 x 0.5)/1.474790^2 = 0.665419, bc = 1/3.5 = 0.285714, beff = 0.190120.
      {"interna_psi_menos_2_5", false, false, -1e-3, 2.5e-3, 1.0, 0.004, false, false, 0.076048,
       0.828358, 0.190120},
      // Nothing compressed: wholly effective, beff 0.
      {"interna_traccion", false, false, 1e-3, 2e-3, 1.0, 0.01, false, false, 0.5, 0.5, 0.0},
      {"voladizo_traccion_libre_inicio", true, true, 1e-3, 2e-3, 0.2, 0.01, true, true, 0.2, 0.0,
       0.0},
      {"voladizo_traccion_libre_fin", true, false, 1e-3, 2e-3, 0.2, 0.01, true, true, 0.0, 0.2,
       0.0},
      // Outstand, uniform compression (the routine sets the second switch): k = 0.578/1.34 =
      // 0.431343, lambda = 1.317894, rho = (1.317894 - 0.188)/1.317894^2 = 0.650544, beff =
      // 0.130109 next to the supported edge.
      {"voladizo_uniforme", true, true, -1e-3, -1e-3, 0.2, 0.01, true, false, 0.0, 0.130109,
       0.130109},
      // Outstand, free edge more compressed, psi = 0.5: k = 0.57 - 0.105 + 0.0175 = 0.4825,
      // lambda = 1.246072, rho = 0.681442, beff = 0.136288 at the supported edge.
      {"voladizo_libre_mas_comprimido", true, true, -1e-3, -0.5e-3, 0.2, 0.01, false, false, 0.0,
       0.136288, 0.136288},
      // Outstand, supported edge more compressed, psi = 0.5: k = 0.578/0.84 = 0.688095, lambda =
      // 1.043440, rho = 0.785696, beff = 0.157139.
      {"voladizo_apoyo_mas_comprimido", true, true, -0.5e-3, -1e-3, 0.2, 0.01, true, true, 0.0,
       0.157139, 0.157139},
      // Outstand, supported edge compressed and free edge in tension, psi = -1, t = 2 mm:
      // k = 23.8, lambda = 0.887102, rho = 0.888369, bc = 0.1: rho bc = 0.088837 at the supported
      // edge, b - bc = 0.1 at the free edge.
      {"voladizo_libre_en_traccion", true, true, 1e-3, -1e-3, 0.2, 0.002, true, true, 0.1,
       0.088837, 0.088837},
      // Outstand, free edge (at the end) compressed and supported edge in tension, psi = -1,
      // t = 5 mm: k = 0.85, lambda = 1.877640, rho = 0.479258, bc = 0.1: rho bc + (b - bc) =
      // 0.147926 at the supported edge, nothing at the free edge.
      {"voladizo_apoyo_en_traccion", true, false, 1e-3, -1e-3, 0.2, 0.005, false, false, 0.147926,
       0.0, 0.047926},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    bool mas = c.mas;
    double li = -1.0, lf = -1.0;
    const double beff = calcula_anchos_eficaces_chapa(c.voladizo, c.libre_al_inicio, c.d_ini,
                                                      c.d_fin, c.b, c.t, 355.0, c.al_menos, mas,
                                                      li, lf);
    EXPECT_NEAR(li, c.inicio, 2e-6);
    EXPECT_NEAR(lf, c.fin, 2e-6);
    EXPECT_NEAR(beff, c.beff, 2e-6);
  }
}

TEST(AnchosEficacesChapa, FijaElSegundoInterruptorEnUnVoladizoUniforme) {
  bool mas = false;
  double li, lf;
  calcula_anchos_eficaces_chapa(true, false, -2e-3, -2e-3 + 5e-6, 0.2, 0.01, 355.0, true, mas, li,
                                lf);
  EXPECT_TRUE(mas);
  // Strains that differ by more than 1e-5 leave it as the caller set it.
  mas = false;
  calcula_anchos_eficaces_chapa(true, false, -2e-3, -1e-3, 0.2, 0.01, 355.0, false, mas, li, lf);
  EXPECT_FALSE(mas);
}

TEST(AnchosEficacesChapa, ExtremoLibreMasComprimidoDentroDeLaTolerancia) {
  // The caller says the supported edge is at least as compressed, yet the free edge is lower by
  // a tiny amount: the lengths change edges above 1e-8 (free edge at the start) or from 1e-7
  // (free edge at the end); with a tension part, whenever it is lower.
  struct Caso {
    bool libre_al_inicio;
    double d_ini, d_fin, b, t;
    double inicio, fin;
  };
  const double ef = 0.130109;  // rho b of the uniform outstand above
  const Caso casos[] = {
      {true, -1.0 - 1e-9, -1.0, 0.2, 0.01, 0.0, ef},
      {true, -1.0 - 1e-7, -1.0, 0.2, 0.01, ef, 0.0},
      {false, -1.0, -1.0 - 5e-8, 0.2, 0.01, ef, 0.0},
      {false, -1.0, -1.0 - 2e-7, 0.2, 0.01, 0.0, ef},
      // psi = -1, t = 2 mm: rho bc = 0.088837 moves to the free edge, b - bc to the supported.
      {true, -4e-6, 4e-6, 0.2, 0.002, 0.088837, 0.1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.d_ini);
    bool mas = false;
    double li, lf;
    calcula_anchos_eficaces_chapa(true, c.libre_al_inicio, c.d_ini, c.d_fin, c.b, c.t, 355.0, true,
                                  mas, li, lf);
    EXPECT_NEAR(li, c.inicio, 1e-5);
    EXPECT_NEAR(lf, c.fin, 1e-5);
  }
}

TEST(AnchosEficacesChapa, EspesorOLimiteElasticoNuloTerminaLaPeticion) {
  bool mas = false;
  double li, lf;
  EXPECT_THROW(calcula_anchos_eficaces_chapa(false, false, -1e-3, -1e-3, 1.0, 0.0, 355.0, false,
                                             mas, li, lf),
               ErrorCalculo);
  EXPECT_THROW(calcula_anchos_eficaces_chapa(true, true, -1e-3, -1e-3, 0.2, 0.01, 0.0, true, mas,
                                             li, lf),
               ErrorCalculo);
}

// ---------------------------------------------------------------------------------------------
// Plate dimensions

TEST(DimensionesChapa, AnchoEspesorLadosYAngulo) {
  parte alma = rectangulo(0.0, 0.0, 0.01, 1.0, true);  // short side first, long side along z
  hazla_chapa(alma, 0.0, 0.0, 1.0, 0.0, 0.01);
  double ancho, espesor, angulo;
  int corto, largo;
  ASSERT_TRUE(calcula_dimensiones_chapa(alma, ancho, espesor, corto, largo, angulo));
  EXPECT_NEAR(ancho, 1.0, 1e-12);
  EXPECT_NEAR(espesor, 0.01, 1e-12);
  EXPECT_EQ(corto, 1);
  EXPECT_EQ(largo, 2);
  EXPECT_NEAR(angulo, 0.0, 1e-12);  // along z: 0 or pi

  parte ala = rectangulo(-0.21, 0.0, 0.21, 0.01, true);
  hazla_chapa(ala, 0.2, 0.02, 0.0, 0.2, 0.01);
  ASSERT_TRUE(calcula_dimensiones_chapa(ala, ancho, espesor, corto, largo, angulo));
  EXPECT_EQ(largo, 1);
  EXPECT_EQ(corto, 2);
  EXPECT_NEAR(angulo, std::numbers::pi / 2.0, 1e-12);  // along y: pi/2 or 3 pi/2

  // Equal sides: the first wins both.
  parte cuadrado = rectangulo(0.0, 0.0, 1.0, 1.0, true);
  cuadrado.es_chapa = true;
  ASSERT_TRUE(calcula_dimensiones_chapa(cuadrado, ancho, espesor, corto, largo, angulo));
  EXPECT_EQ(largo, 1);
  EXPECT_EQ(corto, 1);
}

TEST(DimensionesChapa, SoloChapasOAceros) {
  parte p = rectangulo(0.0, 0.0, 0.3, 0.5, true);
  p.material = "HA-25";
  double ancho = 0, espesor = 0, angulo = 0;
  int corto = 0, largo = 0;
  EXPECT_FALSE(calcula_dimensiones_chapa(p, ancho, espesor, corto, largo, angulo));
  EXPECT_EQ(ancho, -1000000.0);
  EXPECT_EQ(espesor, 1000000.0);
  p.material = "s275";
  EXPECT_TRUE(calcula_dimensiones_chapa(p, ancho, espesor, corto, largo, angulo));
  EXPECT_NEAR(ancho, 0.5, 1e-12);

  // A rounded plate of more than five points reports its panels and its plate thickness.
  p.es_chapa = true;
  p.num_puntos = 7;
  p.y[6] = 0.0;
  p.z[6] = -0.1;
  p.y[7] = 0.0;
  p.z[7] = 0.0;
  p.chapa_c1 = 0.1;
  p.chapa_eint1 = 0.05;
  p.chapa_b1 = 0.2;
  p.chapa_c2 = 0.1;
  p.chapa_e1 = 0.012;
  ASSERT_TRUE(calcula_dimensiones_chapa(p, ancho, espesor, corto, largo, angulo));
  EXPECT_NEAR(ancho, 0.4, 1e-12);
  EXPECT_NEAR(espesor, 0.012, 1e-12);
}

TEST(DimensionesChapa, AnguloYExtremos) {
  parte alma = rectangulo(0.0, 0.0, 0.01, 1.0, true);
  hazla_chapa(alma, 0.0, 0.0, 1.0, 0.0, 0.01);
  bool valido = false;
  // First side shorter: the second side (0.01,0)->(0.01,1) gives (dy, -dz) = (0, -1).
  EXPECT_NEAR(calcula_angulo_chapa(alma, valido), 3.0 * std::numbers::pi / 2.0, 1e-12);
  EXPECT_TRUE(valido);
  parte ala = rectangulo(-0.21, 0.0, 0.21, 0.01, true);
  hazla_chapa(ala, 0.2, 0.02, 0.0, 0.2, 0.01);
  EXPECT_NEAR(calcula_angulo_chapa(ala, valido), 0.0, 1e-12);
  ala.num_puntos = 6;
  EXPECT_NEAR(calcula_angulo_chapa(ala, valido), std::numbers::pi / 2.0, 1e-12);
  EXPECT_FALSE(valido);

  double zmin, zmax, ymin, ymax;
  ASSERT_TRUE(calcula_extremos_chapa(alma, zmin, zmax, ymin, ymax));
  EXPECT_NEAR(zmin, 0.0, 1e-12);
  EXPECT_NEAR(zmax, 1.0, 1e-12);
  EXPECT_NEAR(ymin, 0.005, 1e-12);
  EXPECT_NEAR(ymax, 0.005, 1e-12);
  alma.es_chapa = false;
  EXPECT_FALSE(calcula_extremos_chapa(alma, zmin, zmax, ymin, ymax));
  EXPECT_EQ(zmin, -99.0);
  EXPECT_EQ(ymax, -99.0);
}

// ---------------------------------------------------------------------------------------------
// Effective plate parts

TEST(ParteEficaz, AlmaEnFlexionPura) {
  // Web 1000 x 10 of S355, z downwards, neutral axis at mid-depth, top compressed (psi = -1).
  // Hand numbers (EN 1993-1-5 Table 4.1): k = 23.88, lambda = 0.885615, rho = 0.988909,
  // beff = rho bc = 0.494455; 0.4 beff = 0.197782 from the compressed edge, 0.6 beff = 0.296673
  // next to the neutral axis, so the strip runs from 0.197782 to 0.203327 and the panel keeps
  // 1 - 0.005545 = 0.994455.
  const ecuaciones leyes = leyes_s355();
  parte alma = rectangulo(0.0, 0.0, 0.01, 1.0, true);
  hazla_chapa(alma, 0.0, 0.0, 1.0, 0.0, 0.01);
  double c1 = 7, b1 = 7, c2 = 7;
  calcula_parte_eficaz(leyes, alma, 1e-3, 0.5, 0.0, c1, b1, c2);
  EXPECT_NEAR(b1, 0.994455, 1e-6);
  EXPECT_EQ(c1, 0.0);
  EXPECT_EQ(c2, 0.0);
  EXPECT_EQ(alma.tipo, u'X');
  EXPECT_EQ(alma.num_puntos, 9);
  EXPECT_TRUE(tiene_ordenada(alma, 0.197782));
  EXPECT_TRUE(tiene_ordenada(alma, 0.203327));
  EXPECT_NEAR(area(alma), 0.01 * 0.9944546, 1e-9);
  EXPECT_EQ(alma.num_puntos_contorno, 5);

  restaura_puntos_parte(alma);
  EXPECT_EQ(alma.num_puntos, 5);
  EXPECT_NEAR(area(alma), 0.01, 1e-12);
  EXPECT_EQ(alma.y[6], 0.0);  // nothing stale past the restored count
  EXPECT_EQ(alma.z[9], 0.0);
}

// The web above drawn with more than four corners: once with extra points along its long sides,
// once with the flanges' core (0.05 x 0.02) at both ends, as the plate version of a rolled profile
// draws its web. The panel is the same 1 m between z = 0 and 1 (its total width), so the same strip
// comes out (the hand numbers above) at the compressed end of either sense, and the rest of the
// outline (the cores) is kept whole.
TEST(ParteEficaz, AlmaDeMasDeCuatroEsquinasPierdeLaMismaFranja) {
  const ecuaciones leyes = leyes_s355();
  const auto dibuja = [](std::initializer_list<std::pair<double, double>> puntos) {
    parte p;
    p.tipo = u'X';
    int i = 0;
    for (const auto& [y, z] : puntos) {
      ++i;
      p.y[i] = y;
      p.z[i] = z;
    }
    p.num_puntos = i;
    return p;
  };
  const parte con_puntos = dibuja({{0.0, 0.0}, {0.01, 0.0}, {0.01, 0.3}, {0.01, 0.7}, {0.01, 1.0},
                                   {0.0, 1.0}, {0.0, 0.6}, {0.0, 0.0}});
  const parte con_nucleos =
      dibuja({{-0.02, -0.02}, {0.03, -0.02}, {0.03, 0.0}, {0.01, 0.0}, {0.01, 1.0}, {0.03, 1.0},
              {0.03, 1.02}, {-0.02, 1.02}, {-0.02, 1.0}, {0.0, 1.0}, {0.0, 0.0}, {-0.02, 0.0},
              {-0.02, -0.02}});
  const double nucleos = 2 * 0.05 * 0.02;
  struct Caso {
    const parte* p;
    double area_resto;
  };
  for (const Caso& caso : {Caso{&con_puntos, 0.0}, Caso{&con_nucleos, nucleos}}) {
    for (const double curvatura : {1e-3, -1e-3}) {
      SCOPED_TRACE(std::to_string(caso.area_resto) + " " + std::to_string(curvatura));
      parte alma = *caso.p;
      hazla_chapa(alma, 0.0, 0.0, 1.0, 0.0, 0.01);
      double c1 = 7, b1 = 7, c2 = 7;
      calcula_parte_eficaz(leyes, alma, curvatura, 0.5, 0.0, c1, b1, c2);
      EXPECT_NEAR(b1, 0.994455, 1e-6);
      EXPECT_NEAR(area(alma), caso.area_resto + 0.01 * 0.9944546, 1e-9);
      // The strip at the compressed end: the top for a positive curvature.
      const double a = curvatura > 0.0 ? 0.197782 : 1.0 - 0.203327;
      const double b = curvatura > 0.0 ? 0.203327 : 1.0 - 0.197782;
      EXPECT_TRUE(tiene_ordenada(alma, a));
      EXPECT_TRUE(tiene_ordenada(alma, b));
      // Nothing of the outline is left inside the strip.
      for (int i = 1; i <= alma.num_puntos; ++i)
        EXPECT_FALSE(alma.z[i] > a + 1e-5 && alma.z[i] < b - 1e-5) << i;
      restaura_puntos_parte(alma);
      EXPECT_EQ(alma.num_puntos, caso.p->num_puntos);
      EXPECT_NEAR(area(alma), caso.area_resto + 0.01, 1e-12);
    }
  }
}

TEST(ParteEficaz, AlmaGiradaPorElAnguloDeFlexion) {
  // The same web lying along y, bent about an axis turned by pi/2: in the turned frame it spans
  // z' = -y from -1 to 0, compressed at y = 1; the strip lies at 0.796673 .. 0.802218 in y.
  const ecuaciones leyes = leyes_s355();
  parte alma = rectangulo(0.0, 0.0, 1.0, 0.01, true);
  hazla_chapa(alma, 0.0, 0.0, 1.0, 0.0, 0.01);
  double c1 = 0, b1 = 0, c2 = 0;
  calcula_parte_eficaz(leyes, alma, 1e-3, -0.5, std::numbers::pi / 2.0, c1, b1, c2);
  EXPECT_NEAR(b1, 0.994455, 1e-6);
  EXPECT_NEAR(area(alma), 0.01 * 0.9944546, 1e-9);
  bool en_y = false;
  for (int i = 1; i <= alma.num_puntos; ++i)
    if (std::fabs(alma.y[i] - 0.802218) < 1e-5) en_y = true;
  EXPECT_TRUE(en_y);
}

TEST(ParteEficaz, AlmaEnTraccionNoCambia) {
  const ecuaciones leyes = leyes_s355();
  parte alma = rectangulo(0.0, 0.0, 0.01, 1.0, true);
  hazla_chapa(alma, 0.0, 0.0, 1.0, 0.0, 0.01);
  double c1 = 0, b1 = 0, c2 = 0;
  calcula_parte_eficaz(leyes, alma, 1e-3, -10.0, 0.0, c1, b1, c2);
  EXPECT_NEAR(b1, 1.0, 1e-12);
  EXPECT_EQ(alma.num_puntos, 5);
  EXPECT_NEAR(area(alma), 0.01, 1e-12);
}

TEST(ParteEficaz, AlaEnCompresionUniforme) {
  // Flange 420 x 10 of S355 (outstands of 200, gap 20), uniformly compressed. Hand numbers (EN
  // 1993-1-5 Table 4.2, psi = 1): k = 0.578/1.34 = 0.431343, lambda = (200/10)/(28.4 x 0.813617
  // x 0.656767) = 1.317894, rho = (1.317894 - 0.188)/1.317894^2 = 0.650544, so each outstand
  // keeps 0.130109 next to the gap and loses its tip of 0.069891.
  const ecuaciones leyes = leyes_s355();
  parte ala = rectangulo(-0.21, 0.0, 0.21, 0.01, true);
  hazla_chapa(ala, 0.2, 0.02, 0.0, 0.2, 0.01);
  double c1 = 0, b1 = 7, c2 = 0;
  calcula_parte_eficaz(leyes, ala, 1e-3, 10.0, 0.0, c1, b1, c2);
  EXPECT_NEAR(c1, 0.130109, 1e-6);
  EXPECT_NEAR(c2, 0.130109, 1e-6);
  EXPECT_EQ(b1, 0.0);
  EXPECT_EQ(ala.num_puntos, 13);
  EXPECT_NEAR(area(ala), 0.01 * (0.42 - 2 * 0.069891), 1e-8);
  // The strips end at |y| = 0.21 - 0.069891.
  int en_corte = 0;
  for (int i = 1; i <= ala.num_puntos; ++i)
    if (std::fabs(std::fabs(ala.y[i]) - 0.140109) < 1e-5) ++en_corte;
  EXPECT_EQ(en_corte, 4);
}

TEST(ParteEficaz, CompactaYNoChapa) {
  const ecuaciones leyes = leyes_s355();
  parte p = rectangulo(0.0, 0.0, 0.01, 1.0, true);
  hazla_chapa(p, 0.1, 0.0, 0.8, 0.1, 0.01);
  p.chapa_compacta = true;
  const parte antes = p;
  double c1 = 0, b1 = 0, c2 = 0;
  calcula_parte_eficaz(leyes, p, 1e-3, 0.5, 0.0, c1, b1, c2);
  EXPECT_EQ(c1, 0.1);
  EXPECT_EQ(b1, 0.8);
  EXPECT_EQ(c2, 0.1);
  EXPECT_EQ(p, antes);

  p.es_chapa = false;
  c1 = b1 = c2 = 7.0;
  calcula_parte_eficaz(leyes, p, 1e-3, 0.5, 0.0, c1, b1, c2);
  EXPECT_EQ(c1, 7.0);
  EXPECT_EQ(b1, 7.0);
  EXPECT_EQ(c2, 7.0);
  parte esperado = antes;
  esperado.es_chapa = false;
  EXPECT_EQ(p, esperado);
}

TEST(ParteEficaz, QuitaDosZonasDeUnContornoQueEmpiezaPorElLadoCorto) {
  parte p = rectangulo(0.0, 0.0, 0.01, 1.0, true);
  hazla_chapa(p, 0.0, 0.0, 1.0, 0.0, 0.01);
  TReales zonas;
  int n = 0;
  anade_zona_no_eficaz(zonas, n, 0.1, 0.2);
  anade_zona_no_eficaz(zonas, n, 0.5, 0.6);
  ASSERT_EQ(n, 4);
  quita_zonas_no_eficaces(p, n, zonas);
  EXPECT_EQ(p.num_puntos, 13);
  EXPECT_NEAR(area(p), 0.01 * 0.8, 1e-12);
  ASSERT_EQ(p.num_puntos_contorno, 5);
  EXPECT_EQ(p.contorno_y[1], 0.01);  // the saved outline is the one given
  EXPECT_EQ(p.contorno_z[2], 1.0);
  restaura_puntos_parte(p);
  EXPECT_NEAR(area(p), 0.01, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Class strain limits

namespace {

class LimitesClase : public PruebaConCarpeta {
 protected:
  void TearDown() override {
    reinicia_limites_clase();
    PruebaConCarpeta::TearDown();
  }
  void escribe_ndps(const std::string& texto) { escribe_bytes("Normas/NDPs.txt", texto); }
  static std::vector<double> limites() {
    std::vector<double> v;
    for (int i = 1; i <= 8; ++i) v.push_back(LimitesDeformacionClase[i]);
    return v;
  }
};

const std::vector<double> kDefectoEn = {0.05, 0.05, 5, 5, 5, 2, 1, 1};
const std::vector<double> kDefectoEae = {0.02, 0.02, 5, 5, 5, 2, 1, 1};

}  // namespace

TEST_F(LimitesClase, SinArchivoQuedanLosValoresPorDefectoDelCodigo) {
  lee_limites_deformacion(sistema(), true);
  EXPECT_EQ(limites(), kDefectoEae);
  lee_limites_deformacion(sistema(), false);
  EXPECT_EQ(limites(), kDefectoEn);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(LimitesClase, LeeElBloqueDelCodigo) {
  escribe_ndps(
      "Cabecera de prueba\r\n"
      "[1993-1-5:2007 C.8(1)]\r\n"
      "a = 0.04\r\nb = 0.03\r\nc = 6\r\nd = 7\r\ne = 8\r\nf = 3\r\ng = 1.5\r\nh = 1.2\r\n"
      "EOCab\r\n"
      "[EAE 19.5.1]\r\n"
      "a = 0.01\r\nb = 0.015\r\nEOCab\r\n");
  lee_limites_deformacion(sistema(), false);
  EXPECT_EQ(limites(), (std::vector<double>{0.04, 0.03, 6, 7, 8, 3, 1.5, 1.2}));
  EXPECT_EQ(DeformacionLimitePlastica, 0.05) << "only the EAE block is copied";
  // EAE: its own defaults first, then its block, which ends early; its first value is copied.
  lee_limites_deformacion(sistema(), true);
  EXPECT_EQ(limites(), (std::vector<double>{0.01, 0.015, 5, 5, 5, 2, 1, 1}));
  EXPECT_EQ(DeformacionLimitePlastica, 0.01);
  // Without the EAE block the copy keeps what it held.
  escribe_ndps("[1993-1-5:2007 C.8(1)]\r\nx = 0.04\r\nEOCab\r\n");
  lee_limites_deformacion(sistema(), true);
  EXPECT_EQ(limites(), kDefectoEae);
  EXPECT_EQ(DeformacionLimitePlastica, 0.01);
}

TEST_F(LimitesClase, BloqueAusenteEOCabTempranoYUltimaLinea) {
  // Only the EAE block: the EN reading keeps its defaults.
  escribe_ndps("[EAE 19.5.1]\r\nx = 0.03\r\nEOCab\r\n");
  lee_limites_deformacion(sistema(), false);
  EXPECT_EQ(limites(), kDefectoEn);
  // A header that only begins the line is not the block.
  escribe_ndps("[1993-1-5:2007 C.8(1)] nota\r\nx = 0.03\r\nEOCab\r\n");
  lee_limites_deformacion(sistema(), false);
  EXPECT_EQ(limites(), kDefectoEn);
  // A block that runs into the end of the file: its last line is not a value.
  escribe_ndps("[1993-1-5:2007 C.8(1)]\r\nx = 0.04\r\ny = 0.03\r\n");
  lee_limites_deformacion(sistema(), false);
  EXPECT_EQ(limites(), (std::vector<double>{0.04, 0.05, 5, 5, 5, 2, 1, 1}));
}

TEST_F(LimitesClase, UnaLineaIlegibleConservaElValorPorDefecto) {
  escribe_ndps("[1993-1-5:2007 C.8(1)]\r\nx = 0.04\r\nsin signo igual\r\nz = abc\r\nw = 9\r\nEOCab\r\n");
  lee_limites_deformacion(sistema(), false);
  EXPECT_EQ(limites(), (std::vector<double>{0.04, 0.05, 5, 9, 5, 2, 1, 1}));
}

TEST_F(LimitesClase, ArchivoDelProgramaConSusCuatroBloques) {
  const std::filesystem::path programa =
      std::filesystem::path(DATOS_PRUEBA).parent_path().parent_path().parent_path() / "data";
  ASSERT_TRUE(std::filesystem::exists(programa / "Normas" / "NDPs.txt"));
  lee_limites_deformacion(ruta_sistema(programa), false);
  EXPECT_EQ(limites(), kDefectoEn);
  lee_limites_deformacion(ruta_sistema(programa), true);
  EXPECT_EQ(limites(), kDefectoEae);

  // The eta blocks: rows "fy", "<" or ">", a strength, "=", eta, up to "EOCab".
  for (const std::string cab : {"[1993-1-5:2006 5.1]", "[EAE 35.5.1]"}) {
    SCOPED_TRACE(cab);
    TArchivoTexto f;
    f.asigna(ruta_sistema(programa / "Normas" / "NDPs.txt"));
    ASSERT_TRUE(f.abre_lectura());
    std::string linea;
    while (!f.fin_archivo() && linea != cab) linea = f.lee_linea();
    ASSERT_EQ(linea, cab);
    EXPECT_EQ(f.lee_linea(), "fy < 460 = 1.20");
    EXPECT_EQ(f.lee_linea(), "fy > 460 = 1.00");
    EXPECT_EQ(f.lee_linea(), "EOCab");
  }
}
