#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "geometry/ejes_planta.hpp"

namespace {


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

// Simpson's rule over [0, l] with n (even) intervals.
template <class F>
double simpson(F f, double l, int n) {
  const double h = l / n;
  double suma = f(0.0) + f(l);
  for (int i = 1; i < n; ++i) suma += (i % 2 ? 4.0 : 2.0) * f(i * h);
  return suma * h / 3.0;
}

// Reference geometry of an axis traced by its curvature: pieces of linearly varying curvature
// (a straight, an arc or a spiral), integrated numerically, independent of the code under test.
// Azimuth in radians from +Y toward +X; a positive curvature turns clockwise.
class Trazado {
 public:
  Trazado(double x, double y, double azimut) { estados_.push_back({0.0, x, y, azimut}); }
  // A piece of length l whose curvature goes from k1 to k2.
  void anade(double l, double k1, double k2) {
    piezas_.push_back({longitud(), l, k1, k2});
    const Estado e = evalua(longitud() + l, piezas_.size() - 1);
    estados_.push_back(e);
  }
  double longitud() const { return estados_.back().s; }
  // x, y, azimuth (radians) at distance s from the start.
  void punto(double s, double& x, double& y, double& azimut) const {
    std::size_t i = 0;
    while (i + 1 < piezas_.size() && s > piezas_[i].inicio + piezas_[i].l) ++i;
    const Estado e = piezas_.empty() ? estados_[0] : evalua(s, i);
    x = e.x;
    y = e.y;
    azimut = e.azimut;
  }

 private:
  struct Estado {
    double s, x, y, azimut;
  };
  struct Pieza {
    double inicio, l, k1, k2;
  };
  Estado evalua(double s, std::size_t i) const {
    const Pieza& p = piezas_[i];
    const Estado& e0 = estados_[i];
    const double u = s - p.inicio;
    auto tita = [&](double t) { return e0.azimut + p.k1 * t + (p.k2 - p.k1) * t * t / (2 * p.l); };
    const double x = e0.x + simpson([&](double t) { return std::sin(tita(t)); }, u, 400);
    const double y = e0.y + simpson([&](double t) { return std::cos(tita(t)); }, u, 400);
    return {s, x, y, tita(u)};
  }
  std::vector<Estado> estados_;
  std::vector<Pieza> piezas_;
};

// Builds an axis whose elements' points are the traced tangent points: a list of elements, each
// a straight (radio 0) or an arc of length l, with the spirals between them given by the elements'
// parameters (the spiral lengths of the chainage rules).
struct ElementoTrazado {
  double l, radio, a_entrada, a_salida;
};

eje_planta traza_eje(const std::vector<ElementoTrazado>& elementos, double pk_inicial,
                     Trazado& trazado) {
  eje_planta eje;
  eje.nombre = "Eje trazado";
  eje.pk_inicial = pk_inicial;
  eje.num_tramos = static_cast<int>(elementos.size());
  auto curvatura = [](double r) { return r == 0.0 ? 0.0 : 1.0 / r; };
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    const ElementoTrazado& p = elementos[i];
    if (i > 0) {
      const ElementoTrazado& q = elementos[i - 1];
      const double kq = curvatura(q.radio);
      const double kp = curvatura(p.radio);
      if (q.radio != 0.0 && p.radio != 0.0 && (q.radio > 0) == (p.radio > 0)) {
        const double a = p.a_entrada != 0.0 ? p.a_entrada : q.a_salida;
        trazado.anade(a * a * std::abs(kp - kq), kq, kp);
      } else {
        if (q.a_salida != 0.0) trazado.anade(q.a_salida * q.a_salida * std::abs(kq), kq, 0.0);
        if (p.a_entrada != 0.0) trazado.anade(p.a_entrada * p.a_entrada * std::abs(kp), 0.0, kp);
      }
    }
    tramo_eje& t = eje.tramos[static_cast<int>(i) + 1];
    double az = 0.0;
    trazado.punto(trazado.longitud(), t.x_inicio, t.y_inicio, az);
    trazado.anade(p.l, curvatura(p.radio), curvatura(p.radio));
    trazado.punto(trazado.longitud(), t.x_fin, t.y_fin, az);
    t.radio = p.radio;
    t.a_entrada = p.a_entrada;
    t.a_salida = p.a_salida;
  }
  calcula_pk_tramos_eje(eje);
  return eje;
}

// Difference of two azimuths in grads, brought into (-200, 200].
double diferencia_azimut(double a, double b) {
  double d = std::fmod(a - b, 400.0);
  if (d > 200.0) d -= 400.0;
  if (d <= -200.0) d += 400.0;
  return d;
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
  const eje_planta arco = eje_un_tramo(0, 0, 100, 100, 100, 0, 50.0 * std::numbers::pi);
  evalua_eje_pk(arco, 25.0 * std::numbers::pi, x, y, az);
  EXPECT_NEAR(x, 100.0 - 100.0 * std::cos(std::numbers::pi / 4), 1e-9);
  EXPECT_NEAR(y, 100.0 * std::sin(std::numbers::pi / 4), 1e-9);
  EXPECT_NEAR(az, 50.0, 1e-9);
  evalua_eje_pk(arco, 50.0 * std::numbers::pi, x, y, az);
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
  const double az_b_oblicuo = std::atan2(6.0, -3.0) * 200.0 / std::numbers::pi;  // direction (6, -3)
  const Caso casos[] = {
      {"en angulo recto", {0, 0, 10, 0, 5}, {3, -4, 3, 6, 2}, 0, 0, 3, 0, 8, 6, 100, 0},
      {"oblicuas",
       {0, 0, 4, 4, 1},
       {0, 3, 6, 0, 1},
       0,
       0,
       2,
       2,
       1 + 2 * r2,
       1 + r5,
       50,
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
  // The quarter circle above (centre (100, 0)) cut by the line y = 50 running east. An offset d_a
  // to the right of the clockwise arc is the circle of radius 100 - d_a; d_b to the right of the
  // line is y = 50 - d_b. Where the circle of radius r meets y = h: sin t = h / r.
  const eje_planta arco = eje_un_tramo(0, 0, 100, 100, 100, 0, 50.0 * std::numbers::pi);
  eje_planta recta;
  genera_eje_auxiliar(recta, -10, 50, 110, 50, 0);
  struct Caso {
    double d_a, d_b;
  };
  for (const Caso& c : {Caso{0, 0}, Caso{10, 5}, Caso{-20, -10}, Caso{40, 0}}) {
    SCOPED_TRACE(std::to_string(c.d_a) + " " + std::to_string(c.d_b));
    const double r = 100.0 - c.d_a;
    const double h = 50.0 - c.d_b;
    const double t = std::asin(h / r);
    const Interseccion i = corta(arco, recta, c.d_a, c.d_b);
    EXPECT_TRUE(i.encontrado);
    EXPECT_NEAR(i.pk_a, 100.0 * t, 0.0003);
    EXPECT_NEAR(i.x_a, 100.0 - r * std::cos(t), 0.0003);
    EXPECT_NEAR(i.y_a, h, 0.0003);
    EXPECT_NEAR(i.pk_b, 10.0 + i.x_a, 0.0003);
    EXPECT_NEAR(i.az_a, t * 200.0 / std::numbers::pi, 0.001);
    EXPECT_NEAR(i.az_b, 100.0, 1e-9);
  }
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

TEST(EjesPlanta, ClotoideSegunLasIntegralesDeFresnel) {
  // x = int cos(t^2 / (2 A^2)), y = int sin(t^2 / (2 A^2)) from 0 to L; the series is summed to
  // convergence, so the coordinates are the integrals' to a micrometre also for long spirals
  // (three terms alone were 0.13 mm off at L / A = 1 and 13 mm at 1.5 with A = 80).
  const double a = 80.0;
  for (const double k : {0.1, 0.4, 0.7, 1.0, 1.5, 2.5}) {
    SCOPED_TRACE(k);
    const double l = k * a;
    const double xr = simpson([&](double t) { return std::cos(t * t / (2 * a * a)); }, l, 2000);
    const double yr = simpson([&](double t) { return std::sin(t * t / (2 * a * a)); }, l, 2000);
    double x = 0, y = 0, tau = 0;
    calcula_clotoide(a, l, x, y, tau);
    EXPECT_NEAR(x, xr, 1e-6);
    EXPECT_NEAR(y, yr, 1e-6);
    EXPECT_NEAR(tau, l * l / (2 * a * a) * 200.0 / std::numbers::pi, 1e-12);
    // A negative parameter is its absolute value.
    double xn = 0, yn = 0, taun = 0;
    calcula_clotoide(-a, l, xn, yn, taun);
    EXPECT_EQ(xn, x);
    EXPECT_EQ(yn, y);
    EXPECT_EQ(taun, tau);
  }
  // At the end of a spiral reaching radius R (A^2 = R L) the tangent has turned L / (2R).
  double x = 0, y = 0, tau = 0;
  calcula_clotoide(50.0, 10.0, x, y, tau);  // R = 250
  EXPECT_NEAR(tau, 10.0 / 500.0 * 200.0 / std::numbers::pi, 1e-12);
}

TEST(EjesPlanta, ClotoideDeParametroNuloAdoptaDiez) {
  avisos_registrados().limpia();
  double x = 0, y = 0, tau = 0, x10 = 0, y10 = 0, tau10 = 0;
  calcula_clotoide(0.0, 5.0, x, y, tau);
  ASSERT_EQ(avisos_registrados().avisos.size(), 1u);
  EXPECT_EQ(avisos_registrados().avisos[0].texto,
            "El parámetro de la clotoide,A, es nulo. Se adopta A=10. Revise los datos de "
            "trazado...");
  calcula_clotoide(10.0, 5.0, x10, y10, tau10);
  EXPECT_EQ(x, x10);
  EXPECT_EQ(y, y10);
  EXPECT_EQ(tau, tau10);
  avisos_registrados().limpia();
}

TEST(EjesPlanta, GiroDeVectores) {
  struct Caso {
    double angulo, x, y, xg, yg;
  };
  const double r2 = std::sqrt(2.0);
  const Caso casos[] = {
      {100, 1, 0, 0, 1},   {-100, 1, 0, 0, -1}, {50, 0, 2, -r2, r2},
      {200, 3, 4, -3, -4}, {0, -1, -1, -1, -1}, {33, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    double xg = 0, yg = 0;
    gira_vector(c.angulo, c.x, c.y, xg, yg);
    EXPECT_NEAR(xg, c.xg, 1e-12) << c.angulo;
    EXPECT_NEAR(yg, c.yg, 1e-12) << c.angulo;
  }
}

TEST(EjesPlanta, EjeAuxiliarPorAzimutCentradoEnElPunto) {
  eje_planta eje;
  eje.tramos[1].a_salida = 7.0;
  genera_eje_auxiliar_azimut(eje, 1.0, 2.0, 50.0, std::sqrt(2.0));
  EXPECT_EQ(eje.nombre, "Eje auxiliar");
  ASSERT_EQ(eje.num_tramos, 1);
  EXPECT_EQ(eje.pk_inicial, 0.0);
  const tramo_eje& t = eje.tramos[1];
  EXPECT_EQ(t.pk_inicio, 0.0);
  EXPECT_NEAR(t.pk_fin, 2.0 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(t.x_inicio, 0.0, 1e-12);
  EXPECT_NEAR(t.y_inicio, 1.0, 1e-12);
  EXPECT_NEAR(t.x_fin, 2.0, 1e-12);
  EXPECT_NEAR(t.y_fin, 3.0, 1e-12);
  EXPECT_EQ(t.radio, 0.0);
  EXPECT_EQ(t.a_entrada, 0.0);
  EXPECT_EQ(t.a_salida, 0.0);
  double x = 0, y = 0, az = 0;
  evalua_eje_pk(eje, std::sqrt(2.0), x, y, az);
  EXPECT_NEAR(x, 1.0, 1e-12);
  EXPECT_NEAR(y, 2.0, 1e-12);
  EXPECT_NEAR(az, 50.0, 1e-12);
}

TEST(EjesPlanta, LongitudesDeTransicionYTramoImposible) {
  // Element q then element p, chords of 10 (straights) or arcs through (0,0)-(0,10).
  struct Caso {
    const char* nombre;
    double r_q, a_salida_q, r_p, a_entrada_p, hueco;
  };
  const Caso casos[] = {
      {"recta y curva", 0, 0, 250, 50, 10},
      {"curva y recta", -200, 40, 0, 0, 8},
      {"curvas de signo contrario", 100, 20, -250, 50, 4 + 10},
      {"curvas del mismo signo", 500, 30, 250, 100, 20},
      {"mismo signo, parametro de salida", -500, 100, -250, 0, 20},
      {"sin espirales", 100, 0, -250, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    eje_planta eje;
    eje.num_tramos = 2;
    eje.pk_inicial = 100.0;
    tramo_eje& q = eje.tramos[1];
    tramo_eje& p = eje.tramos[2];
    q.y_fin = p.y_fin = 10.0;
    q.radio = c.r_q;
    q.a_salida = c.a_salida_q;
    p.radio = c.r_p;
    p.a_entrada = c.a_entrada_p;
    calcula_pk_tramos_eje(eje);
    auto longitud = [](double r) {
      return r == 0 ? 10.0 : 2 * std::abs(r) * std::asin(5 / std::abs(r));
    };
    EXPECT_DOUBLE_EQ(q.pk_inicio, 100.0);
    EXPECT_NEAR(q.pk_fin, 100.0 + longitud(c.r_q), 1e-9);
    EXPECT_NEAR(p.pk_inicio, q.pk_fin + c.hueco, 1e-9);
    EXPECT_NEAR(p.pk_fin, p.pk_inicio + longitud(c.r_p), 1e-9);
  }

  // A quarter circle of radius 100 is 50 pi long; a chord over 200 has no arc of radius 100.
  eje_planta eje = eje_un_tramo(0, 0, 100, 100, 100, 0, 0);
  eje.nombre = "Eje 7";
  eje.num_tramos = 2;
  eje.tramos[2] = eje.tramos[1];
  eje.tramos[2].x_fin = 200.0;
  eje.tramos[2].y_fin = 0.5;
  avisos_registrados().limpia();
  try {
    calcula_pk_tramos_eje(eje);
    ADD_FAILURE() << "sin detención";
  } catch (const Detencion&) {
    ASSERT_EQ(avisos_registrados().avisos.size(), 1u);
    EXPECT_EQ(avisos_registrados().avisos[0].texto, "Error en tramo 2 del eje \"Eje 7\"");
  }
  EXPECT_NEAR(eje.tramos[1].pk_fin, 50.0 * std::numbers::pi, 1e-9);
  avisos_registrados().limpia();
}

TEST(EjesPlanta, ArcosDeVariosAngulosYDesplazamientos) {
  // Arcs about the origin starting heading north: clockwise from (-R, 0), counter-clockwise from
  // (R, 0). At an angle f swept: clockwise (-R cos f, R sin f), azimuth f; counter-clockwise
  // (R cos f, R sin f), azimuth -f. The right-hand offset points toward the centre on a
  // clockwise arc and away from it on a counter-clockwise one.
  for (const double angulo : {30.0, 100.0, 170.0, 199.0}) {
    for (const double radio : {80.0, -80.0}) {
      SCOPED_TRACE(std::to_string(angulo) + " " + std::to_string(radio));
      const double r = std::abs(radio);
      const double f = angulo * std::numbers::pi / 200.0;
      const double signo = radio > 0 ? -1.0 : 1.0;
      eje_planta eje =
          eje_un_tramo(signo * r, 0, signo * r * std::cos(f), r * std::sin(f), radio, 0, 0);
      eje.pk_inicial = 10.0;
      calcula_pk_tramos_eje(eje);
      EXPECT_NEAR(eje.tramos[1].pk_fin, 10.0 + r * f, 1e-9);
      for (const double fraccion : {0.0, 0.5, 1.0}) {
        const double g = f * fraccion;
        for (const double d : {0.0, 3.0, -3.0}) {
          double x = 0, y = 0, az = 0;
          calcula_punto_eje(eje, 10.0 + r * g, d, x, y, az);
          const double rd = radio > 0 ? r - d : r + d;
          EXPECT_NEAR(x, signo * rd * std::cos(g), 1e-9);
          EXPECT_NEAR(y, rd * std::sin(g), 1e-9);
          EXPECT_NEAR(diferencia_azimut(az, (radio > 0 ? g : -g) * 200.0 / std::numbers::pi), 0.0, 1e-9);
          EXPECT_GE(az, 0.0);
          EXPECT_LE(az, 400.0);
        }
      }
    }
  }
  // Straights in the four quadrants: azimuth and a right-hand offset.
  struct Recta {
    double xe, ye, az, xd, yd;  // end of a straight from (0, 0); the point at chainage 5 offset 1
  };
  const double r2 = std::sqrt(2.0);
  const Recta rectas[] = {{10, 10, 50, 5 / r2 + 1 / r2, 5 / r2 - 1 / r2},
                          {10, -10, 150, 5 / r2 - 1 / r2, -5 / r2 - 1 / r2},
                          {-10, -10, 250, -5 / r2 - 1 / r2, -5 / r2 + 1 / r2},
                          {-10, 10, 350, -5 / r2 + 1 / r2, 5 / r2 + 1 / r2}};
  for (const Recta& c : rectas) {
    SCOPED_TRACE(c.az);
    eje_planta eje = eje_un_tramo(0, 0, c.xe, c.ye, 0, 0, 0);
    calcula_pk_tramos_eje(eje);
    EXPECT_NEAR(eje.tramos[1].pk_fin, 10 * r2, 1e-12);
    double x = 0, y = 0, az = 0;
    calcula_punto_eje(eje, 5.0, 1.0, x, y, az);
    EXPECT_NEAR(az, c.az, 1e-9);
    EXPECT_NEAR(x, c.xd, 1e-9);
    EXPECT_NEAR(y, c.yd, 1e-9);
  }
}

TEST(EjesPlanta, FueraDelEjeTodoEsMenosMil) {
  eje_planta eje = eje_un_tramo(0, 0, 100, 0, 0, 0, 0);
  eje.pk_inicial = 20.0;
  calcula_pk_tramos_eje(eje);
  for (const double pk : {19.9999, 120.0001}) {
    for (const double d : {0.0, 2.5, -4.0}) {
      double x = 0, y = 0, az = 0;
      calcula_punto_eje(eje, pk, d, x, y, az);
      EXPECT_EQ(x, -1000.0);
      EXPECT_EQ(y, -1000.0);
      EXPECT_EQ(az, -1000.0);
    }
  }
}

namespace {

// Straight, entry spiral, arc, S-curve (exit and entry spirals), arc, spiral to a smaller radius
// of the same sign, spiral to a larger one (from the exit parameter), exit spiral, straight:
// every kind of transition. `s` = 1 or -1 mirrors every curve.
std::vector<ElementoTrazado> elementos_transiciones(double s) {
  return {{40, 0, 0, 0},          {60, s * 300, 120, 100}, {50, -s * 400, 110, 0},
          {40, -s * 200, 90, 70}, {45, -s * 500, 0, 150},  {30, 0, 0, 0}};
}

}  // namespace

TEST(EjesPlanta, TransicionesContinuasYFielesAlTrazado) {
  for (const double s : {1.0, -1.0}) {
    SCOPED_TRACE(s);
    Trazado trazado(50.0, -20.0, 0.3);
    const eje_planta eje = traza_eje(elementos_transiciones(s), 1000.0, trazado);
    const int n = eje.num_tramos;
    EXPECT_NEAR(eje.tramos[n].pk_fin - 1000.0, trazado.longitud(), 1e-9);
    const double paso = 0.05;
    double x_ant = 0, y_ant = 0, az_ant = 0;
    double peor_paso = 0, peor_giro = 0, peor_punto = 0, peor_azimut = 0;
    const int pasos = static_cast<int>(trazado.longitud() / paso);
    for (int k = 0; k <= pasos; ++k) {
      const double dist = k * paso;
      double x = 0, y = 0, az = 0;
      evalua_eje_pk(eje, 1000.0 + dist, x, y, az);
      ASSERT_NE(az, -1000.0) << dist;
      double xr = 0, yr = 0, azr = 0;
      trazado.punto(dist, xr, yr, azr);
      peor_punto = std::max(peor_punto, std::hypot(x - xr, y - yr));
      peor_azimut = std::max(peor_azimut, std::abs(diferencia_azimut(az, azr * 200.0 / std::numbers::pi)));
      if (k > 0) {
        peor_paso = std::max(peor_paso, std::abs(std::hypot(x - x_ant, y - y_ant) - paso));
        peor_giro = std::max(peor_giro, std::abs(diferencia_azimut(az, az_ant)));
      }
      x_ant = x;
      y_ant = y;
      az_ant = az;
    }
    EXPECT_LT(peor_paso, 1e-5);
    EXPECT_LT(peor_giro, paso / 200.0 * 200.0 / std::numbers::pi * 1.01);  // the sharpest radius is 200
    EXPECT_LT(peor_punto, 1e-5);
    EXPECT_LT(peor_azimut, 1e-5);
  }
}

TEST(EjesPlanta, LaNormalPorUnPuntoDesplazadoVuelveASuPk) {
  Trazado trazado(0.0, 0.0, 0.0);
  const eje_planta eje = traza_eje(elementos_transiciones(1.0), 0.0, trazado);
  // Chainages in each kind of spiral, an arc and a straight; the normal through the offset point
  // (an auxiliary axis across the axis) meets the axis at the chainage, at the offset's distance
  // from the point.
  for (const double pk : {45.0, 150.0, 190.0, 230.0, 270.0, 333.0, 400.0, 450.0}) {
    for (const double d : {4.0, -6.0}) {
      SCOPED_TRACE(std::to_string(pk) + " " + std::to_string(d));
      double x = 0, y = 0, az = 0;
      calcula_punto_eje(eje, pk, d, x, y, az);
      eje_planta normal;
      genera_eje_auxiliar_azimut(normal, x, y, az + 100.0, 10.0);
      const Interseccion r = corta(eje, normal);
      EXPECT_TRUE(r.encontrado);
      EXPECT_NEAR(r.pk_a, pk, 0.001);
      EXPECT_NEAR(r.pk_b, 10.0 - d, 0.001);
      EXPECT_NEAR(diferencia_azimut(r.az_b, r.az_a), 100.0, 0.01);
    }
  }
}
