// The underpass's plan alignment engine against hand calculations: a straight with its Pk origin,
// the clothoid against the Fresnel integrals, a sharp transition (L/A = 1) against the exact
// clothoid, a whole S-shaped axis (straight, clothoid, arc, two clothoids, arc, clothoid,
// straight) against the same axis integrated numerically, the offset point, the crossing of two straights and the chord intersection; then the listing job.P01
// of the shared fixture, line by line.
//
// Axes: X east, Y north, azimuths in grads clockwise from +Y, positive radius turning clockwise,
// positive offset to the right.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/listados.hpp"
#include "drawings/culverts/planta_paso_inferior.hpp"
#include "drawings/culverts/tests/ayuda_paso_inferior.hpp"

using paso_inferior::eje_planta;
using paso_inferior::elemento_planta;

namespace {

elemento_planta elemento_planta_prueba_pi(double x1, double y1, double x2, double y2,
                                          double radio = 0.0, double a_entrada = 0.0,
                                          double a_salida = 0.0) {
  elemento_planta e;
  e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
  e.radio = radio, e.a_entrada = a_entrada, e.a_salida = a_salida;
  return e;
}

eje_planta eje_prueba_pi(double pk_origen, const std::vector<elemento_planta>& elementos) {
  eje_planta eje;
  eje.nombre = "Eje de prueba";
  eje.pk_origen = pk_origen;
  eje.num_elementos = static_cast<std::int32_t>(elementos.size());
  for (std::size_t i = 0; i < elementos.size(); ++i)
    eje.elementos[static_cast<long long>(i) + 1] = elementos[i];
  calcula_pk_elementos_pi(eje);
  return eje;
}

// The S-shaped axis: north along x = 0 for 100 m, a clothoid A 50 into an arc R +100 (40 m), a
// clothoid A 50 out to the point of inflection and one A 50 into an arc R -100 (40 m), a clothoid
// A 50 out and 100 m straight. Every clothoid is 50²/100 = 25 m long. The element ends were
// obtained by integrating the curvature (linear along each clothoid) with Simpson's rule, 4000
// steps a piece (python3), as were the checkpoints of the test below.
eje_planta eje_en_s_pi() {
  return eje_prueba_pi(
      0.0, {elemento_planta_prueba_pi(0.0, 0.0, 0.0, 100.0),
            elemento_planta_prueba_pi(1.040504670, 124.960965747, 13.727877231, 162.614792876,
                                      100.0, 50.0, 50.0),
            elemento_planta_prueba_pi(42.283293698, 203.616232293, 54.970666259, 241.270059422,
                                      -100.0, 50.0, 50.0),
            elemento_planta_prueba_pi(56.011170929, 266.231025169, 56.011170929, 366.231025169)});
}

// The difference of two azimuths brought into -200..200 grads.
double diferencia_azimut_pi(double a, double b) {
  double d = std::fmod(a - b, 400.0);
  if (d > 200.0) d -= 400.0;
  if (d < -200.0) d += 400.0;
  return d;
}

}  // namespace

TEST(PlantaPasoInferior, AStraightStartsAtItsOriginPkAndExtendsBeyondBothEnds) {
  // (10, 20) to (70, 100): 100 m long, direction (0.6, 0.8), azimuth atan2(0.6, 0.8) in grads.
  const eje_planta eje = eje_prueba_pi(1000.0, {elemento_planta_prueba_pi(10, 20, 70, 100)});
  EXPECT_DOUBLE_EQ(eje.elementos[1].pk_inicio, 1000.0);
  EXPECT_DOUBLE_EQ(eje.elementos[1].pk_fin, 1100.0);
  const double az = std::atan2(0.6, 0.8) * 200.0 / M_PI;
  struct Caso {
    double pk, x, y;
  };
  for (const Caso& c : {Caso{1000, 10, 20}, Caso{1050, 40, 60}, Caso{1100, 70, 100},
                        Caso{1150, 100, 140}, Caso{990, 4, 12}}) {
    double x = 0, y = 0, a = 0;
    evalua_eje_planta_pi(eje, c.pk, x, y, a);
    EXPECT_NEAR(x, c.x, 1e-9) << c.pk;
    EXPECT_NEAR(y, c.y, 1e-9) << c.pk;
    EXPECT_NEAR(a, az, 1e-9) << c.pk;
  }
  // To the right of (0.6, 0.8) is (0.8, -0.6).
  double x = 0, y = 0, a = 0;
  calcula_punto_desplazado_pi(eje, 1050.0, 5.0, x, y, a);
  EXPECT_NEAR(x, 44.0, 1e-9);
  EXPECT_NEAR(y, 57.0, 1e-9);
  EXPECT_NEAR(a, az, 1e-9);
  calcula_punto_desplazado_pi(eje, 1050.0, -5.0, x, y, a);
  EXPECT_NEAR(x, 36.0, 1e-9);
  EXPECT_NEAR(y, 63.0, 1e-9);
}

TEST(PlantaPasoInferior, AZeroLengthStraightGivesItsPointAndStoredAzimuth) {
  const eje_planta eje = eje_prueba_pi(5.0, {elemento_planta_prueba_pi(3, 4, 3, 4, 0, 137.5)});
  double x = 0, y = 0, a = 0;
  evalua_eje_planta_pi(eje, 5.0, x, y, a);
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_DOUBLE_EQ(y, 4.0);
  EXPECT_DOUBLE_EQ(a, 137.5);
}

TEST(PlantaPasoInferior, TheClothoidIsTheFresnelIntegralsWithinATenthOfAMillimetre) {
  // x = integral of cos(s²/2A²), y = integral of sin(s²/2A²) from 0 to L, by Simpson's rule with
  // 20000 steps (python3); tau = L²/2A² radians in grads. A two-term series (x = L(1 - k⁴/40),
  // k = L/A) would be 0.29 mm short in x at k = 0.6 and 14.4 mm short at k = 1 (A 50, L 50), and
  // three terms 0.13 mm long at A 80, L 80.
  struct Caso {
    double A, L, x, y, tau;
  };
  for (const Caso& c : {Caso{100, 25, 24.9975587041, 0.2603985020, 1.9894367886},
                        Caso{100, 50, 49.9219314937, 2.0810093402, 7.9577471546},
                        Caso{100, 60, 59.8058913821, 3.5916771555, 11.4591559026},
                        Caso{-50, 50, 48.7643844100, 8.1857023688, 31.8309886184},
                        Caso{80, 80, 78.0230150560, 13.0971237901, 31.8309886184}}) {
    double x = 0, y = 0, tau = 0;
    calcula_clotoide_pi(c.A, c.L, x, y, tau);
    EXPECT_NEAR(x, c.x, 1e-4) << c.L;
    EXPECT_NEAR(y, c.y, 1e-4) << c.L;
    EXPECT_NEAR(tau, c.tau, 1e-9) << c.L;
  }
  // No parameter or no length: the origin, with no message.
  for (const auto& [a, l] : {std::pair{0.0, 10.0}, std::pair{50.0, 0.0}, std::pair{50.0, -5.0}}) {
    double x = 1, y = 1, tau = 1;
    calcula_clotoide_pi(a, l, x, y, tau);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(tau, 0.0);
  }
}

TEST(PlantaPasoInferior, ASharpTransitionFollowsTheExactClothoid) {
  // North along x = 0 for 100 m, then a clothoid A 50 into an arc R +50 (L/A = 1, 50 m) and 20 m
  // of arc. The checkpoints are the Fresnel integrals of the test above turned onto the axis
  // (python3); the arc starts where the exact clothoid ends.
  const eje_planta eje = eje_prueba_pi(
      0.0, {elemento_planta_prueba_pi(0.0, 0.0, 0.0, 100.0),
            elemento_planta_prueba_pi(8.185702369, 148.764384410, 20.984332050, 163.959452961,
                                      50.0, 50.0)});
  struct Caso {
    double pk, x, y, az;
  };
  for (const Caso& c : {Caso{125, 1.040504670, 124.960965747, 7.957747155},
                        Caso{140, 4.235560546, 139.592337225, 20.371832716},
                        Caso{149.9, 8.137847547, 148.676578302, 31.703791988},
                        Caso{150, 8.185702369, 148.764384410, 31.830988618}}) {
    double x = 0, y = 0, az = 0;
    evalua_eje_planta_pi(eje, c.pk, x, y, az);
    EXPECT_NEAR(x, c.x, 1e-4) << c.pk;
    EXPECT_NEAR(y, c.y, 1e-4) << c.pk;
    EXPECT_NEAR(az, c.az, 1e-6) << c.pk;
  }
}

TEST(PlantaPasoInferior, ElementPksLeaveTheClothoidGapsBetweenElements) {
  const eje_planta eje = eje_en_s_pi();
  // Straight 0-100, clothoid 25, arc 40, two clothoids 25 + 25, arc 40, clothoid 25, straight 100.
  const double pk_inicio[] = {0, 125, 215, 280};
  const double pk_fin[] = {100, 165, 255, 380};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(eje.elementos[i].pk_inicio, pk_inicio[i - 1], 1e-6) << i;
    EXPECT_NEAR(eje.elementos[i].pk_fin, pk_fin[i - 1], 1e-6) << i;
  }
  // Two straights in a row meet with no gap (no transition lies between them).
  const eje_planta dos_rectas = eje_prueba_pi(
      0.0, {elemento_planta_prueba_pi(0, 0, 0, 10), elemento_planta_prueba_pi(0, 10, 5, 20)});
  EXPECT_DOUBLE_EQ(dos_rectas.elementos[2].pk_inicio, 10.0);
}

TEST(PlantaPasoInferior, TheSShapedAxisFollowsItsClothoidsOnEverySideOfItsArcs) {
  const eje_planta eje = eje_en_s_pi();
  // Checkpoints of the integrated axis: 112.5 half-way along the clothoid entering the first arc,
  // 177.5 and 202.5 half-way along the two clothoids between the arcs, 190 the point of
  // inflection, 267.5 half-way along the clothoid leaving the second arc, and the element ends.
  struct Caso {
    double pk, x, y, az;
  };
  for (const Caso& c : {Caso{112.5, 0.130199251, 112.498779352, 1.989436789},
                        Caso{125, 1.040504670, 124.960965747, 7.957747155},
                        Caso{165, 13.727877231, 162.614792876, 33.422538049},
                        Caso{177.5, 20.545143627, 173.086642024, 39.390848415},
                        Caso{190, 28.005585465, 183.115512584, 41.380285204},
                        Caso{202.5, 35.466027302, 193.144383145, 39.390848415},
                        Caso{215, 42.283293698, 203.616232293, 33.422538049},
                        Caso{267.5, 55.880971678, 253.732245817, 1.989436789},
                        Caso{330, 56.011170929, 316.231025169, 0.0}}) {
    double x = 0, y = 0, az = 0;
    evalua_eje_planta_pi(eje, c.pk, x, y, az);
    EXPECT_NEAR(x, c.x, 2e-4) << c.pk;
    EXPECT_NEAR(y, c.y, 2e-4) << c.pk;
    EXPECT_NEAR(diferencia_azimut_pi(az, c.az), 0.0, 1e-5) << c.pk;
    // A transition's azimuth is kept in 0..400.
    if (c.pk > 165 && c.pk < 215) {
      EXPECT_GE(az, 0.0) << c.pk;
      EXPECT_LE(az, 400.0) << c.pk;
    }
  }
  // No step at the arcs' ends nor at the point of inflection: the arcs' ends are the integrated
  // ones and the clothoids are exact to far below a micrometre at L/A = 0.5 (a two-term series
  // left steps of about 3e-5 m here).
  for (double pk : {100.0, 125.0, 165.0, 190.0, 215.0, 255.0, 280.0}) {
    double xa = 0, ya = 0, aa = 0, xb = 0, yb = 0, ab = 0;
    evalua_eje_planta_pi(eje, pk - 1e-7, xa, ya, aa);
    evalua_eje_planta_pi(eje, pk + 1e-7, xb, yb, ab);
    EXPECT_LT(std::hypot(xb - xa, yb - ya), 1e-6) << pk;
    EXPECT_NEAR(diferencia_azimut_pi(ab, aa), 0.0, 1e-5) << pk;
  }
}

TEST(PlantaPasoInferior, TwoPerpendicularOffsetStraightsCrossWithinTheTolerance) {
  // A east along y = 0 from Pk 0, offset 2 to its right: y = -2. B north along x = 30 from Pk 10
  // (y from -50), offset 5 to its left: x = 25. They cross at (25, -2): Pk 25 on A, 58 on B.
  const eje_planta a = eje_prueba_pi(0.0, {elemento_planta_prueba_pi(0, 0, 100, 0)});
  const eje_planta b = eje_prueba_pi(10.0, {elemento_planta_prueba_pi(30, -50, 30, 50)});
  const cruce_ejes_pi c = interseca_ejes_pi(a, 2.0, b, -5.0);
  EXPECT_TRUE(c.encontrado);
  EXPECT_NEAR(c.pk_a, 25.0, 1e-4);
  EXPECT_NEAR(c.pk_b, 58.0, 1e-4);
  EXPECT_NEAR(c.x_a, 25.0, 1e-4);
  EXPECT_NEAR(c.y_a, -2.0, 1e-9);
  EXPECT_NEAR(c.x_b, 25.0, 1e-9);
  EXPECT_NEAR(c.y_b, -2.0, 1e-4);
  EXPECT_NEAR(c.az_a, 100.0, 1e-9);
  EXPECT_NEAR(c.az_b, 0.0, 1e-9);

  // Parallel lines never cross: after 2, 3 and 4 parts the Pks are the middles of the axes.
  const eje_planta paralela = eje_prueba_pi(10.0, {elemento_planta_prueba_pi(0, 5, 100, 5)});
  const cruce_ejes_pi p = interseca_ejes_pi(a, 0.0, paralela, 0.0);
  EXPECT_FALSE(p.encontrado);
  EXPECT_DOUBLE_EQ(p.pk_a, 50.0);
  EXPECT_DOUBLE_EQ(p.pk_b, 60.0);
  EXPECT_DOUBLE_EQ(p.x_b, 50.0);
}

TEST(PlantaPasoInferior, LongAxesCrossWithinTheTolerance) {
  // Axes of 10 km and 4 km (50 passes reached the tolerance only up to about 3 km), and two of
  // 10 km each.
  struct Caso {
    double largo_b;
    double pk_a, pk_b;
  };
  for (const Caso& k : {Caso{4000.0, 7321.5, 2000.0}, Caso{10000.0, 7321.5, 5000.0},
                        Caso{10000.0, 123.25, 5000.0}}) {
    SCOPED_TRACE(k.pk_a);
    const eje_planta a = eje_prueba_pi(0.0, {elemento_planta_prueba_pi(0, 0, 10000, 0)});
    const eje_planta b = eje_prueba_pi(
        0.0, {elemento_planta_prueba_pi(k.pk_a, -k.pk_b, k.pk_a, k.largo_b - k.pk_b)});
    const cruce_ejes_pi c = interseca_ejes_pi(a, 0.0, b, 0.0);
    EXPECT_TRUE(c.encontrado);
    EXPECT_NEAR(c.pk_a, k.pk_a, 1e-4);
    EXPECT_NEAR(c.pk_b, k.pk_b, 1e-4);
    EXPECT_NEAR(c.x_a, k.pk_a, 1e-4);
    EXPECT_NEAR(c.y_b, 0.0, 1e-4);
  }
}

TEST(PlantaPasoInferior, ChordsCrossOnlyInsideBothBoundingBoxes) {
  struct Caso {
    const char* que;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool cruza;
    double x, y;
  };
  for (const Caso& c : {
           Caso{"oblique", 0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5},
           Caso{"vertical first", 4, -1, 4, 9, 0, 0, 10, 5, true, 4, 2},
           Caso{"vertical second", 0, 0, 10, 5, 4, 9, 4, -1, true, 4, 2},
           Caso{"touching at an end", 0, 0, 10, 0, 10, 0, 10, 7, true, 10, 0},
           Caso{"lines cross beyond the chords", 0, 0, 1, 1, 5, 0, 4, 1, false, 0, 0},
           Caso{"parallel", 0, 0, 10, 10, 0, 1, 10, 11, false, 0, 0},
           Caso{"both vertical", 2, 0, 2, 5, 3, 0, 3, 5, false, 0, 0},
       }) {
    double x = 0, y = 0;
    EXPECT_EQ(interseca_segmentos_pi(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y),
              c.cruza)
        << c.que;
    if (c.cruza) {
      EXPECT_NEAR(x, c.x, 1e-12) << c.que;
      EXPECT_NEAR(y, c.y, 1e-12) << c.que;
    }
  }
}

namespace {

// The page head of a plan or vertical listing of job "obra", down to the axis line.
std::vector<std::string> cabecera_pagina_pi(const std::string& titulo,
                                            const std::vector<std::string>& columnas,
                                            const std::string& eje) {
  const std::string raya = "     " + std::string(74, '_');
  std::vector<std::string> l = {"      " + LineaOrganizacion,
                                "      Programa - Definición Geométrica y Encaje de Cajones "
                                "(Versión )",
                                "",
                                "      obra",
                                "",
                                "     " + titulo,
                                "",
                                raya};
  l.insert(l.end(), columnas.begin(), columnas.end());
  l.insert(l.end(), {raya, "", "     " + eje, ""});
  return l;
}

std::string texto_archivo_pi(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return utf8_a_cp1252(t);
}

}  // namespace

class ListadoPlantaPasoInferior : public PruebaPasoInferior {};

TEST_F(ListadoPlantaPasoInferior, ThePlanListingShowsEveryElementOfBothAxes) {
  genera_listado_planta_pi("obra", CarpetaProyecto);
  const std::vector<std::string> columnas = {
      "       Pk        Long.      x1          y1         Az1         R       A_ant ",
      "                            x2          y2         Az2                 A_post       "
      "           ",
      "                            xc          yc                                         "
      "       ",
      "       [m]        [m]      [m]         [m]         [g]        [m]       [m]    "};
  // Pks with the clothoid gaps (60²/300 = 12, 50²/250 = 10), arc lengths 2R·asin(c/2R), the arc
  // azimuths from the chord's azimuth and half the central angle, the centres R to the right of
  // the arcs' starts (python3).
  std::vector<std::string> l =
      cabecera_pagina_pi("LISTADO DE PUNTOS SINGULARES EJES EN PLANTA", columnas,
                         "Eje sup no. 1: Eje superior");
  l.insert(l.end(), {
      "        0.000    0.000        0.000        0.000 100.0000     0.00",
      "      100.000  100.000      100.000        0.000 100.0000",
      "      112.000   12.000      112.000       -0.080 101.2731   300.00    60.00",
      "      202.000   90.000      200.370      -15.249 120.3716             60.00",
      "                            106.001     -300.020",
      "      214.000   12.000      211.709      -19.176 121.6445     0.00",
      "      314.000  100.000      305.985      -52.524 121.6445",
      "\f",
  });
  const std::vector<std::string> inferior = cabecera_pagina_pi(
      "LISTADO DE PUNTOS SINGULARES EJES EN PLANTA", columnas, "Eje inf no. 1: Eje inferior");
  l.insert(l.end(), inferior.begin(), inferior.end());
  l.insert(l.end(), {
      "        0.000    0.000       50.000      -60.000   0.0000     0.00",
      "      100.000  100.000       50.000       40.000   0.0000",
      "      110.000   10.000       49.933       50.000 398.7271  -250.00    50.00",
      "      209.999   99.999       28.256      146.940 373.2625             50.00",
      "                           -200.017       45.002",
      "      219.999   10.000       24.057      156.016 371.9887     0.00",
      "      319.999  100.000      -18.537      246.491 371.9887",
  });
  EXPECT_EQ(lee_bytes("obra.P01"), texto_archivo_pi(l));
}

TEST_F(ListadoPlantaPasoInferior, ThePlanListingIsNotWrittenWithoutAxes) {
  escribe_lineas_pi("obra", {"Sin ejes", "**DEF_EJES_PLANTA_SUP", "0", "**DEF_EJES_PLANTA_INF",
                             "0"});
  genera_listado_planta_pi("obra", CarpetaProyecto);
  EXPECT_FALSE(existe_archivo_pi(CarpetaProyecto, "obra", "P01"));
}

TEST_F(ListadoPlantaPasoInferior, AnArcWhoseChordExceedsItsDiameterIsToldAndTakenAsAHalfCircle) {
  const eje_planta eje =
      eje_prueba_pi(0.0, {elemento_planta_prueba_pi(0, 0, 30, 0, 10.0, 0, 0),
                          elemento_planta_prueba_pi(30, 0, 40, 0)});
  EXPECT_NEAR(eje.elementos[1].pk_fin, 10.0 * M_PI, 1e-12);
  EXPECT_EQ(memo_pi, std::vector<std::string>{"Error en tramo 1 del eje Eje de prueba: la cuerda "
                                              "es mayor que el diámetro del arco"});
}
