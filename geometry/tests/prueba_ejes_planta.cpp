#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/ejes_planta.hpp"
#include "common/errores.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

// An axis of one element with its chainages given.
eje_planta eje_un_tramo(double xs, double ys, double xe, double ye, double radio, double campo_8,
                        double pk_fin) {
  eje_planta eje;
  eje.num_tramos = 1;
  tramo_eje& t = eje.tramos[1];
  t.pk_fin = pk_fin;
  t.x_inicio = xs;
  t.y_inicio = ys;
  t.x_fin = xe;
  t.y_fin = ye;
  t.radio = radio;
  t.a_entrada = campo_8;
  return eje;
}

struct Interseccion {
  double pk_a = 0, pk_b = 0, x_a = 0, y_a = 0, x_b = 0, y_b = 0, az_a = 0, az_b = 0;
  bool encontrado = false;
};

Interseccion corta(const eje_planta& a, const eje_planta& b, double d_a = 0.0, double d_b = 0.0) {
  Interseccion r;
  calcula_interseccion_ejes(a, b, d_a, d_b, r.pk_a, r.pk_b, r.x_a, r.y_a, r.x_b, r.y_b, r.az_a,
                            r.az_b, r.encontrado);
  return r;
}

}  // namespace

TEST(EjesPlanta, EjeAuxiliarEsUnaRectaProlongadaPorAmbosExtremos) {
  eje_planta eje;
  genera_eje_auxiliar(eje, 1.0, 2.0, 4.0, 6.0, 2.5);  // |P2 - P1| = 5
  EXPECT_EQ(eje.nombre, "Eje auxiliar");
  ASSERT_EQ(eje.num_tramos, 1);
  const tramo_eje& t = eje.tramos[1];
  EXPECT_DOUBLE_EQ(t.pk_inicio, 0.0);
  EXPECT_DOUBLE_EQ(t.pk_fin, 10.0);
  EXPECT_NEAR(t.x_inicio, 1.0 - 1.5, 1e-12);
  EXPECT_NEAR(t.y_inicio, 2.0 - 2.0, 1e-12);
  EXPECT_NEAR(t.x_fin, 4.0 + 1.5, 1e-12);
  EXPECT_NEAR(t.y_fin, 6.0 + 2.0, 1e-12);
  EXPECT_EQ(t.radio, 0.0);
  EXPECT_EQ(t.a_entrada, 0.0);
  EXPECT_EQ(t.a_salida, 0.0);
  // P1 lies at chainage e, P2 at e + |P2 - P1|.
  double x = 0, y = 0, az = 0;
  evalua_eje_pk(eje, 2.5, x, y, az);
  EXPECT_NEAR(x, 1.0, 1e-12);
  EXPECT_NEAR(y, 2.0, 1e-12);
  evalua_eje_pk(eje, 7.5, x, y, az);
  EXPECT_NEAR(x, 4.0, 1e-12);
  EXPECT_NEAR(y, 6.0, 1e-12);
}

TEST(EjesPlanta, EjeAuxiliarDePuntosCoincidentesSeRechaza) {
  eje_planta eje;
  genera_eje_auxiliar(eje, 0.0, 0.0, 1.0, 0.0, 1.0);
  const eje_planta antes = eje;
  EXPECT_THROW(genera_eje_auxiliar(eje, 3.0, 3.0, 3.0, 3.0, 1.0), ErrorCalculo);
  EXPECT_EQ(eje, antes);
}

TEST(EjesPlanta, EvaluaRectasArcosYPuntosDesplazados) {
  double x = 0, y = 0, az = 0;
  // North-bound straight: azimuth 0; an offset of 2 lies to the right (east).
  const eje_planta norte = eje_un_tramo(0, 0, 0, 100, 0, 0, 100);
  calcula_punto_eje(norte, 50.0, 0.0, x, y, az);
  EXPECT_NEAR(x, 0.0, 1e-12);
  EXPECT_NEAR(y, 50.0, 1e-12);
  EXPECT_NEAR(az, 0.0, 1e-12);
  calcula_punto_eje(norte, 50.0, 2.0, x, y, az);
  EXPECT_NEAR(x, 2.0, 1e-12);
  EXPECT_NEAR(y, 50.0, 1e-12);

  // East-bound straight: azimuth 100; past its end every output is -1000.
  const eje_planta este = eje_un_tramo(0, 0, 100, 0, 0, 0, 100);
  evalua_eje_pk(este, 30.0, x, y, az);
  EXPECT_NEAR(az, 100.0, 1e-12);
  evalua_eje_pk(este, 100.0001, x, y, az);
  EXPECT_EQ(x, -1000.0);
  EXPECT_EQ(y, -1000.0);
  EXPECT_EQ(az, -1000.0);

  // Clockwise quarter circle of radius 100 from (0, 0) heading north to (100, 100) heading east.
  const eje_planta arco = eje_un_tramo(0, 0, 100, 100, 100, 0, 50.0 * kPi);
  evalua_eje_pk(arco, 25.0 * kPi, x, y, az);
  EXPECT_NEAR(x, 100.0 - 100.0 * std::cos(kPi / 4), 1e-9);
  EXPECT_NEAR(y, 100.0 * std::sin(kPi / 4), 1e-9);
  EXPECT_NEAR(az, 50.0, 1e-9);
  evalua_eje_pk(arco, 50.0 * kPi, x, y, az);
  EXPECT_NEAR(x, 100.0, 1e-9);
  EXPECT_NEAR(y, 100.0, 1e-9);
  EXPECT_NEAR(az, 100.0, 1e-9);

  // A zero-length straight gives its point and its stored azimuth.
  const eje_planta punto = eje_un_tramo(5, 7, 5, 7, 0, 37.5, 0);
  evalua_eje_pk(punto, 0.0, x, y, az);
  EXPECT_EQ(x, 5.0);
  EXPECT_EQ(y, 7.0);
  EXPECT_EQ(az, 37.5);
}

TEST(EjesPlanta, InterseccionDeRectasQueSeCortan) {
  struct Caso {
    const char* nombre;
    double a[5];  // x1, y1, x2, y2, e
    double b[5];
    double d_a, d_b;
    double x, y, pk_a, pk_b, az_a, az_b;
  };
  const double r2 = std::sqrt(2.0);
  const double r5 = std::sqrt(5.0);
  const double az_b_oblicuo = std::atan2(6.0, -3.0) * 200.0 / kPi;  // direction (6, -3)
  const Caso casos[] = {
      {"en angulo recto", {0, 0, 10, 0, 5}, {3, -4, 3, 6, 2}, 0, 0, 3, 0, 8, 6, 100, 0},
      {"oblicuas", {0, 0, 4, 4, 1}, {0, 3, 6, 0, 1}, 0, 0, 2, 2, 1 + 2 * r2, 1 + r5, 50,
       az_b_oblicuo},
      // A offset 1 to its right (south of an east-bound axis): the crossing moves to y = -1.
      {"con desplazamiento", {0, 0, 10, 0, 5}, {3, -4, 3, 6, 2}, 1, 0, 3, -1, 8, 5, 100, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    eje_planta a, b;
    genera_eje_auxiliar(a, c.a[0], c.a[1], c.a[2], c.a[3], c.a[4]);
    genera_eje_auxiliar(b, c.b[0], c.b[1], c.b[2], c.b[3], c.b[4]);
    const Interseccion r = corta(a, b, c.d_a, c.d_b);
    EXPECT_TRUE(r.encontrado);
    EXPECT_NEAR(r.pk_a, c.pk_a, 0.0003);
    EXPECT_NEAR(r.pk_b, c.pk_b, 0.0003);
    EXPECT_NEAR(r.x_a, c.x, 0.0003);
    EXPECT_NEAR(r.y_a, c.y, 0.0003);
    EXPECT_NEAR(r.x_b, c.x, 0.0003);
    EXPECT_NEAR(r.y_b, c.y, 0.0003);
    EXPECT_NEAR(r.az_a, c.az_a, 1e-9);
    EXPECT_NEAR(r.az_b, c.az_b, 1e-9);
  }
}

TEST(EjesPlanta, InterseccionDeUnArcoConUnaRecta) {
  // The quarter circle above cut by the line y = 50: sin t = 1/2.
  const eje_planta arco = eje_un_tramo(0, 0, 100, 100, 100, 0, 50.0 * kPi);
  eje_planta recta;
  genera_eje_auxiliar(recta, -10, 50, 110, 50, 0);
  const Interseccion r = corta(arco, recta);
  EXPECT_TRUE(r.encontrado);
  EXPECT_NEAR(r.pk_a, 100.0 * kPi / 6.0, 0.0003);
  EXPECT_NEAR(r.x_a, 100.0 - 100.0 * std::cos(kPi / 6.0), 0.0003);
  EXPECT_NEAR(r.y_a, 50.0, 0.0003);
  EXPECT_NEAR(r.pk_b, 10.0 + r.x_a, 0.0003);
}

TEST(EjesPlanta, RectasQueNoSeCortanNoSeEncuentran) {
  struct Caso {
    const char* nombre;
    double a[5];
    double b[5];
  };
  const Caso casos[] = {
      {"paralelas", {0, 0, 10, 0, 1}, {0, 1, 10, 1, 1}},
      {"paralelas oblicuas", {0, 0, 10, 5, 2}, {0, 1, 10, 6, 3}},
      {"se cortarian mas alla de sus extremos", {0, 0, 1, 0, 0}, {5, -1, 5, 1, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    eje_planta a, b;
    genera_eje_auxiliar(a, c.a[0], c.a[1], c.a[2], c.a[3], c.a[4]);
    genera_eje_auxiliar(b, c.b[0], c.b[1], c.b[2], c.b[3], c.b[4]);
    const Interseccion r = corta(a, b);
    EXPECT_FALSE(r.encontrado);
    // Without any crossing the outputs are the middles of the two axes.
    EXPECT_NEAR(r.pk_a, a.tramos[1].pk_fin / 2.0, 1e-9);
    EXPECT_NEAR(r.pk_b, b.tramos[1].pk_fin / 2.0, 1e-9);
    EXPECT_NEAR(r.x_a, (a.tramos[1].x_inicio + a.tramos[1].x_fin) / 2.0, 1e-9);
    EXPECT_NEAR(r.y_b, (b.tramos[1].y_inicio + b.tramos[1].y_fin) / 2.0, 1e-9);
  }
}

TEST(EjesPlanta, InterseccionConUnEjeSinTramosNoSeEncuentra) {
  eje_planta a, vacio;
  genera_eje_auxiliar(a, 0, 0, 1, 1, 1);
  const Interseccion r = corta(a, vacio);
  EXPECT_FALSE(r.encontrado);
  EXPECT_EQ(r.pk_a, -1000.0);
  EXPECT_EQ(r.x_b, -1000.0);
}
