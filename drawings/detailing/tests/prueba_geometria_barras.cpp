// The bar geometry helpers against values worked by hand: directions in the four quadrants, slopes
// truncated to thousandths with the vertical markers, polar steps rounded to whole millimetres
// (halves to even), every case of the vertex offset and the hook lengths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Shared by two tables of the next test: `esperado` is an angle in degrees in the first and a
// slope in the second.
struct GeoSegmento {
  double x1, y1, x2, y2, esperado;
};

TEST(GeometriaBarras, DireccionYPendienteDeUnSegmento) {
  // Angles run from 0 up to 360, so a segment pointing straight down gives 270 and not -90. A
  // segment of zero length gives 0.
  const std::vector<GeoSegmento> angulos = {
      {0, 0, 1, 0, 0},     {0, 0, 0, 1, 90},    {0, 0, -1, 0, 180},  {0, 0, 0, -1, 270},
      {2, 2, 2, 2, 0},     {0, 0, 1, 1, 45},    {0, 0, -1, 1, 135},  {0, 0, -1, -1, 225},
      {0, 0, 1, -1, 315},  {1, 1, 1.5, 1 - 0.5 * 1.7320508075688772, 300},
  };
  for (const auto& c : angulos) {
    EXPECT_NEAR(calcula_angulo_grados(c.x1, c.y1, c.x2, c.y2), c.esperado, 1e-9)
        << c.x2 << "," << c.y2;
  }
  // Truncated toward zero, not rounded; vertical lines by the sense of y.
  const std::vector<GeoSegmento> pendientes = {
      {0, 0, 3, 1, 0.333},     {0, 0, 3, 2, 0.666},    {0, 0, -3, 1, -0.333},
      {0, 0, 3, -2, -0.666},   {0, 0, 0, -2, -1e8},    {0, 0, 0, 2, 1e8},
      {1, 1, 1, 1, 0},         {0, 0, 1, 0, 0},        {0, 0, 2, -1, -0.5},
  };
  // 2/3 = 0.6667 gives 0.666 and -2/3 gives -0.666, where rounding down would give -0.667.
  // Coincident points also share their x but must yield 0, not a vertical marker.
  for (const auto& c : pendientes) {
    EXPECT_DOUBLE_EQ(calcula_pendiente_recta(c.x1, c.y1, c.x2, c.y2), c.esperado)
        << c.x2 << "," << c.y2;
  }
  // The tables write the marker as a literal 1e8, so the constant is held to that value here.
  EXPECT_DOUBLE_EQ(kPendienteVertical, 1e8);
  EXPECT_DOUBLE_EQ(calcula_distancia_puntos(1, 1, 4, 5), 5.0);
}

TEST(GeometriaBarras, PendienteDeUnAnguloLoLlevaSobreCero) {
  struct Caso {
    double angulo, pendiente, angulo_final;
  };
  const std::vector<Caso> casos = {
      {90, 1e8, 90},  {270, -1e8, 270}, {-90, -1e8, 270}, {45, 1.0, 45},
      {-405, -1.0, 315}, {0, 0.0, 0},   {-360, 0.0, 0},   {405, 1.0, 405},
  };
  for (const auto& c : casos) {
    // The helper takes the angle by reference and rewrites it into the 0 to 360 range (-405 + 720
    // = 315), hence the working copy.
    double a = c.angulo;
    // Near 1e8 adjacent doubles lie about 1.5e-8 apart, so this tolerance demands the exact marker
    // there, while still absorbing the rounding of a tangent at 45.
    EXPECT_NEAR(calcula_pendiente_angulo(a), c.pendiente, 1e-12) << c.angulo;
    EXPECT_DOUBLE_EQ(a, c.angulo_final) << c.angulo;
  }
}

TEST(GeometriaBarras, PuntoPolarEnMilimetrosConMitadesAlPar) {
  struct Caso {
    double l, x0, y0, a, x, y;
  };
  const std::vector<Caso> casos = {
      {1.0, 0, 0, 30, 0.866, 0.5},
      {2.0, 10, 20, 90, 10.0, 22.0},
      {1.0, 0, 0, 225, -0.707, -0.707},
      {0.0025, 0, 0, 0, 0.002, 0.0},    // 2.5 mm -> 2
      {0.0035, 0, 0, 0, 0.004, 0.0},    // 3.5 mm -> 4
      {0.0125, 1, 1, 180, 0.988, 1.0},  // -12.5 mm -> -12
  };
  for (const auto& c : casos) {
    // No row expects -1, so an output the helper failed to write would show up.
    double x = -1, y = -1;
    calcula_punto_polar(x, y, c.l, c.x0, c.y0, c.a);
    EXPECT_NEAR(x, c.x, 1e-12) << c.l << " a " << c.a;
    EXPECT_NEAR(y, c.y, 1e-12) << c.l << " a " << c.a;
  }
}

TEST(GeometriaBarras, DesplazamientoDelVerticeEnCadaCaso) {
  // d = 0.05. k(1) = 1.41421356, k(0.5) = 1.11803399.
  struct Caso {
    const char* nombre;
    double mb, ab, ma, aa, dx, dy;
  };
  // Here k(m) = sqrt(1 + m²). The order of the two bars matters: inclined then vertical has its
  // own formula for dy, whereas vertical then inclined keeps d on both axes.
  const std::vector<Caso> casos = {
      {"horizontal-horizontal", 0, 180, 0, 0, 0.0, 0.05},
      {"vertical-vertical", -1e8, 270, 1e8, 90, 0.05, 0.0},
      {"horizontal-vertical", 0, 180, 1e8, 90, 0.05, 0.05},
      {"vertical-horizontal", 1e8, 90, 0, 0, 0.05, 0.05},
      // T: 0 - 45 <= |0 - 180 - 45|: (k d + d) / m = 0.12071068
      {"horizontal-inclinada, giro", 0, 0, 1, 45, 0.120710678, 0.05},
      // T fails: 180 - 45 > |180 - 180 - 45|: |d - k d| / m = 0.02071068
      {"horizontal-inclinada", 0, 180, 1, 45, 0.020710678, 0.05},
      {"inclinada-horizontal", 1, 225, 0, 0, 0.020710678, 0.05},
      // f(1/2) with T failing: |(0.05 - 1.11803399 * 0.05) / 0.5| = 0.01180340
      {"inclinada-vertical", 2, 243.43494882, 1e8, 90, 0.05, 0.011803399},
      // T holds: dx = f(-1) = 0.12071068, dy = f(1/2) = (1.11803399 * 0.05 + 0.05) / 0.5
      {"inclinada-inclinada", 2, 63.43494882, -1, 135, 0.120710678, 0.211803399},
      {"vertical-inclinada: sin caso", 1e8, 90, 1, 45, 0.05, 0.05},
  };
  for (const auto& c : casos) {
    double dx = -1, dy = -1;
    // The expected offsets follow from the slopes, angles and d alone; 7.0 and 3.0 enter none of
    // them.
    calcula_desplazamiento_vertice(dx, dy, 7.0, c.mb, c.ab, 3.0, c.ma, c.aa, 0.05);
    EXPECT_NEAR(dx, c.dx, 1e-9) << c.nombre;
    EXPECT_NEAR(dy, c.dy, 1e-9) << c.nombre;
  }
}

TEST(GeometriaBarras, PatillaYEjeDeLaBarra) {
  reinicia_menu_planos();
  struct Caso {
    int diametro;
    double predefinida, esperada;
  };
  // The length is 7 diameters for 16 and 19 (7 × 0.016 = 0.112) and 8.5 for 20 and 32 (8.5 × 0.020
  // = 0.17). The last row presets exactly the computed length.
  const std::vector<Caso> casos = {
      {16, 0.0, 0.112}, {19, 0.0, 0.133}, {20, 0.0, 0.17}, {32, 0.0, 0.272}, {16, 0.112, 0.112},
  };
  for (const auto& c : casos) {
    EXPECT_NEAR(obten_longitud_patilla(c.diametro, c.predefinida, "P1"), c.esperada, 1e-12)
        << c.diametro;
  }
  // A preset of zero, or one equal to the computed length, must leave the memo silent; a differing
  // one wins and is reported.
  EXPECT_TRUE(LineasMenu.empty());
  EXPECT_DOUBLE_EQ(obten_longitud_patilla(16, 0.20, "P7"), 0.20);
  EXPECT_EQ(LineasMenu, std::vector<std::string>{"la barra P7tiene longitud predefinida :0.2"});
  // The memo is global, so the line just provoked is cleared.
  reinicia_menu_planos();

  // 1.0 + 30/1000 + half of 20/1000 = 1.04: the first two arguments are in millimetres, the
  // position in metres.
  EXPECT_NEAR(calcula_posicion_eje_barra(20, 30.0, 1.0), 1.04, 1e-12);
}

}  // namespace
