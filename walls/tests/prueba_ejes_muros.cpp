// The road axes of the walls program: plan axes checked against paths built independently by
// integrating their curvature (straights, arcs and every kind of clothoid transition), the clothoid
// series against the Fresnel integrals, offset points on an arc, the projection of a point, the
// intersection of two offset axes, the grades and levels of an elevation axis, and the readers of
// the fixture walls/tests/data/ejes/ejes.CPA with their halts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "walls/ejes_muros.hpp"

using namespace walls;

namespace {


// Difference of two azimuths in grads, brought into (-200, 200].
double diferencia_azimut(double a, double b) {
  double d = std::fmod(a - b, 400.0);
  if (d > 200.0) d -= 400.0;
  if (d <= -200.0) d += 400.0;
  return d;
}

// A plan axis built by walking its path: the heading (radians, clockwise from +y) follows a
// curvature that is constant on the elements and linear on the clothoids between them, and the
// position is its integral (3-point Gauss rule on 5 cm steps). Every point walked is kept with its
// chainage, to be compared with the evaluation of the axis.
class Trazado {
 public:
  struct Muestra {
    double pk, x, y, azimut;  // azimuth in grads
  };

  Trazado(double pk, double x, double y, double azimut_grados)
      : pk_(pk), x_(x), y_(y), rumbo_(azimut_grados * std::numbers::pi / 200.0) {
    eje_.nombre = "Trazado";
    eje_.pk_inicial = pk;
  }

  void recta(double l) { elemento(0.0, l, 0.0, 0.0); }
  // An arc of signed radius r and length l, with the parameters of its entry and exit clothoids.
  void arco(double r, double l, double a_entrada = 0.0, double a_salida = 0.0) {
    elemento(r, l, a_entrada, a_salida);
  }
  // A zero-length straight holding the heading of the path there.
  void punto() {
    transicion(0.0, 0.0);
    tramo_eje& t = nuevo();
    t.x_fin = t.x_inicio;
    t.y_fin = t.y_inicio;
    t.a_entrada = rumbo_ * 200.0 / std::numbers::pi;
    pk_esperado_.push_back({pk_, pk_});
  }

  eje_planta& eje() { return eje_; }
  const std::vector<Muestra>& muestras() const { return muestras_; }
  // Expected start and end chainage of each element.
  const std::vector<std::pair<double, double>>& pk_esperados() const { return pk_esperado_; }

 private:
  static double curvatura(double r) { return r == 0.0 ? 0.0 : 1.0 / r; }

  tramo_eje& nuevo() {
    tramo_eje& t = eje_.tramos[++eje_.num_tramos];
    t = tramo_eje{};
    t.x_inicio = x_;
    t.y_inicio = y_;
    return t;
  }

  // The clothoids that lead into an element of radius r with entry parameter a from the last one.
  void transicion(double r, double a_entrada) {
    if (eje_.num_tramos == 0) return;
    const tramo_eje& q = eje_.tramos[eje_.num_tramos];
    const double kq = curvatura(q.radio);
    const double kp = curvatura(r);
    const bool punto_q = q.radio == 0.0 && q.x_inicio == q.x_fin && q.y_inicio == q.y_fin;
    if (q.radio == 0.0 || r == 0.0 || kq * kp > 0.0) {
      const double a = a_entrada != 0.0 ? a_entrada : (punto_q ? 0.0 : q.a_salida);
      recorre(a * a * std::abs(kp - kq), kq, kp);
    } else {
      // Opposite hands: down to the inflection point, then up to the next curvature.
      recorre(q.a_salida * q.a_salida * std::abs(kq), kq, 0.0);
      recorre(a_entrada * a_entrada * std::abs(kp), 0.0, kp);
    }
  }

  void elemento(double r, double l, double a_entrada, double a_salida) {
    transicion(r, a_entrada);
    tramo_eje& t = nuevo();
    t.radio = r;
    t.a_entrada = a_entrada;
    t.a_salida = a_salida;
    const double inicio = pk_;
    recorre(l, curvatura(r), curvatura(r));
    t.x_fin = x_;
    t.y_fin = y_;
    pk_esperado_.push_back({inicio, pk_});
  }

  // Walks a length l whose curvature goes linearly from k0 to k1.
  void recorre(double l, double k0, double k1) {
    if (!(l > 0.0)) return;
    const int pasos = static_cast<int>(std::ceil(l / 0.05));
    const double h = l / pasos;
    const double inicio = pk_;
    const double rumbo0 = rumbo_;
    const auto rumbo = [&](double s) { return rumbo0 + k0 * s + (k1 - k0) * s * s / (2.0 * l); };
    const double g = std::sqrt(0.6);
    const double nodos[3] = {-g, 0.0, g};
    const double pesos[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    muestra();
    for (int i = 0; i < pasos; ++i) {
      const double centro = (i + 0.5) * h;
      for (int k = 0; k < 3; ++k) {
        const double t = rumbo(centro + nodos[k] * h / 2.0);
        x_ += pesos[k] * h / 2.0 * std::sin(t);
        y_ += pesos[k] * h / 2.0 * std::cos(t);
      }
      rumbo_ = rumbo((i + 1) * h);
      pk_ = inicio + (i + 1) * h;
      if ((i + 1) % 37 == 0) muestra();
    }
    pk_ = inicio + l;
    muestra();
  }
  void muestra() { muestras_.push_back({pk_, x_, y_, rumbo_ * 200.0 / std::numbers::pi}); }

  eje_planta eje_;
  double pk_, x_, y_, rumbo_;
  std::vector<Muestra> muestras_;
  std::vector<std::pair<double, double>> pk_esperado_;
};

// Element chainages and every point walked, evaluated on the axis.
void comprueba_trazado(Trazado& t) {
  calcula_pk_elementos_eje(t.eje());
  const eje_planta& eje = t.eje();
  ASSERT_EQ(eje.num_tramos, static_cast<int>(t.pk_esperados().size()));
  for (int i = 1; i <= eje.num_tramos; ++i) {
    EXPECT_NEAR(eje.tramos[i].pk_inicio, t.pk_esperados()[i - 1].first, 1e-6) << "tramo " << i;
    EXPECT_NEAR(eje.tramos[i].pk_fin, t.pk_esperados()[i - 1].second, 1e-6) << "tramo " << i;
  }
  for (const auto& m : t.muestras()) {
    double x = 0.0, y = 0.0, az = 0.0;
    // The walked end may lie a rounding beyond the computed one.
    evalua_eje_planta(eje, std::min(m.pk, eje.tramos[eje.num_tramos].pk_fin), x, y, az);
    EXPECT_NEAR(x, m.x, 1e-5) << "pk " << m.pk;
    EXPECT_NEAR(y, m.y, 1e-5) << "pk " << m.pk;
    EXPECT_NEAR(diferencia_azimut(az, m.azimut), 0.0, 1e-5) << "pk " << m.pk;
    EXPECT_GE(az, 0.0);
    EXPECT_LE(az, 400.0);
  }
}

}  // namespace

TEST(EjesMuros, ClotoideFrenteALasIntegralesDeFresnel) {
  struct Caso {
    double a, l;
  };
  for (const Caso c : {Caso{100.0, 30.0}, Caso{50.0, 50.0}, Caso{200.0, 10.0}, Caso{80.0, 64.0}}) {
    // u = integral of cos(s^2 / 2A^2), v = integral of sin(s^2 / 2A^2), Simpson on 20000 steps.
    const int n = 20000;
    const double h = c.l / n;
    double u = 0.0, v = 0.0;
    for (int i = 0; i <= n; ++i) {
      const double s = i * h;
      const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
      const double t = s * s / (2.0 * c.a * c.a);
      u += w * std::cos(t);
      v += w * std::sin(t);
    }
    u *= h / 3.0;
    v *= h / 3.0;
    double uc = 0.0, vc = 0.0, tau = 0.0;
    coordenadas_clotoide(c.a, c.l, uc, vc, tau);
    SCOPED_TRACE(c.l / c.a);
    EXPECT_NEAR(uc, u, 1e-5 * c.l);
    EXPECT_NEAR(vc, v, 1e-5 * c.l);
    EXPECT_NEAR(tau, c.l * c.l / (2.0 * c.a * c.a) * 200.0 / std::numbers::pi, 1e-12);
  }
}

// Every kind of transition, both hands, walked and evaluated.
TEST(EjesMuros, EjeEnPlantaSigueAlTrazadoEnCadaTransicion) {
  struct Caso {
    const char* nombre;
    std::function<void(Trazado&)> construye;
  };
  std::vector<Caso> casos;
  for (const double mano : {1.0, -1.0}) {
    casos.push_back({"recta-clotoide-arco-clotoide-recta", [mano](Trazado& t) {
                       t.recta(40.0);
                       t.arco(mano * 200.0, 60.0, 100.0, 80.0);
                       t.recta(30.0);
                     }});
    casos.push_back(
        {"arcos del mismo sentido, curvatura creciente y decreciente", [mano](Trazado& t) {
           // Rising with the entry parameter, falling with the previous exit one.
           t.arco(mano * 300.0, 40.0);
           t.arco(mano * 200.0, 50.0, 120.0, 100.0);
           t.arco(mano * 400.0, 30.0);
         }});
    casos.push_back({"arcos de sentido contrario con las dos clotoides", [mano](Trazado& t) {
                       t.arco(mano * 250.0, 40.0, 0.0, 100.0);
                       t.arco(-mano * 200.0, 40.0, 90.0, 0.0);
                     }});
    casos.push_back({"arcos de sentido contrario con una sola clotoide", [mano](Trazado& t) {
                       t.arco(mano * 250.0, 40.0, 0.0, 100.0);
                       t.arco(-mano * 200.0, 40.0);
                       t.arco(mano * 300.0, 40.0, 90.0, 0.0);
                     }});
    casos.push_back({"clotoides que se encuentran en un punto", [mano](Trazado& t) {
                       t.arco(mano * 250.0, 40.0, 0.0, 100.0);
                       t.punto();
                       t.arco(-mano * 200.0, 40.0, 90.0, 0.0);
                     }});
  }
  casos.push_back({"rectas seguidas y un punto entre rectas", [](Trazado& t) {
                     t.recta(30.0);
                     t.recta(20.0);
                     t.punto();
                     t.recta(10.0);
                   }});
  for (std::size_t k = 0; k < casos.size(); ++k) {
    SCOPED_TRACE(std::string(casos[k].nombre) + (k < 5 ? " (a la derecha)" : ""));
    auto trazado = std::make_unique<Trazado>(1000.0, 500.0, -200.0, 37.0);
    casos[k].construye(*trazado);
    comprueba_trazado(*trazado);
  }
}

TEST(EjesMuros, FueraDelEjeYPuntoDesplazadoEnUnArco) {
  // Quarter circles of radius 100 starting at (0, 0) heading north, turning right (centre
  // (100, 0)) and left (centre (-100, 0)), from chainage 10.
  for (const double r : {100.0, -100.0}) {
    SCOPED_TRACE(r);
    auto eje = std::make_unique<eje_planta>();
    eje->num_tramos = 1;
    eje->pk_inicial = 10.0;
    eje->tramos[1].x_fin = r;
    eje->tramos[1].y_fin = 100.0;
    eje->tramos[1].radio = r;
    calcula_pk_elementos_eje(*eje);
    const double fin = 10.0 + 50.0 * std::numbers::pi;
    EXPECT_NEAR(eje->tramos[1].pk_fin, fin, 1e-9);

    for (const double pk : {10.0 - 1e-9, fin + 1e-6}) {
      double x = 0.0, y = 0.0, az = 0.0;
      evalua_eje_planta(*eje, pk, x, y, az);
      EXPECT_EQ(x, -1000.0);
      EXPECT_EQ(y, -1000.0);
      EXPECT_EQ(az, -1000.0);
    }

    // A third of the way along: the angle turned is (pk - 10)/100.
    const double pk = 10.0 + 50.0 * std::numbers::pi / 3.0;
    const double giro = std::numbers::pi / 6.0;
    double x = 0.0, y = 0.0, az = 0.0;
    evalua_eje_planta(*eje, pk, x, y, az);
    EXPECT_NEAR(x, r - r * std::cos(giro), 1e-9);
    EXPECT_NEAR(y, 100.0 * std::sin(giro), 1e-9);
    EXPECT_NEAR(az, r > 0.0 ? 100.0 / 3.0 : 400.0 - 100.0 / 3.0, 1e-9);
    for (const double d : {4.0, -4.0}) {
      double xd = 0.0, yd = 0.0, azd = 0.0;
      punto_desplazado_eje_planta(*eje, d, pk, xd, yd, azd);
      EXPECT_EQ(azd, az);
      // Positive offsets to the right: towards the centre of a right-hand curve.
      EXPECT_NEAR(distancia_entre_puntos(xd, yd, r, 0.0), 100.0 - signo_real(r) * d, 1e-9) << d;
      EXPECT_NEAR(distancia_entre_puntos(xd, yd, x, y), 4.0, 1e-9);
    }
  }
}

// A point off the axis at each element kind (straight, clothoid, arc) and near both ends of the
// axis (where the search bracket is kept on the axis): its projection gives back
// the chainage whose normal passes through it.
TEST(EjesMuros, ProyeccionDeUnPuntoSobreCadaTipoDeTramo) {
  auto t = std::make_unique<Trazado>(0.0, 0.0, 0.0, 50.0);
  t->recta(60.0);
  t->arco(-150.0, 80.0, 90.0, 0.0);
  calcula_pk_elementos_eje(t->eje());
  const eje_planta& eje = t->eje();
  ASSERT_NEAR(eje.tramos[2].pk_inicio, 114.0, 1e-9);  // 90^2/150 of clothoid
  for (const double pk : {1.0, 25.0, 87.0, 150.0, 193.0}) {
    for (const double d : {6.0, -9.0}) {
      SCOPED_TRACE(std::to_string(pk) + " " + std::to_string(d));
      double xq = 0.0, yq = 0.0, az = 0.0;
      punto_desplazado_eje_planta(eje, d, pk, xq, yq, az);
      double pk_p = 0.0, xe = 0.0, ye = 0.0, az_p = 0.0, dist = 0.0;
      bool encontrado = false;
      proyecta_punto_eje_planta(eje, xq, yq, pk_p, xe, ye, az_p, dist, encontrado);
      EXPECT_TRUE(encontrado);
      EXPECT_NEAR(pk_p, pk, 0.01);
      EXPECT_NEAR(dist, std::abs(d), 1e-3);
      // The direction to the point is normal to the axis there.
      const double a = az_p * std::numbers::pi / 200.0;
      EXPECT_LT(std::abs((xq - xe) * std::sin(a) + (yq - ye) * std::cos(a)), 0.0005 * std::abs(d));
    }
  }

  // Beyond either end no normal passes through the point.
  for (const double pk : {-3.0, 197.0}) {
    SCOPED_TRACE(pk);
    double xq = 0.0, yq = 0.0, az = 0.0;
    const double extremo = pk < 0.0 ? 0.0 : eje.tramos[2].pk_fin;
    punto_desplazado_eje_planta(eje, 2.0, extremo, xq, yq, az);
    const double a = az * std::numbers::pi / 200.0;
    xq += (pk - extremo) * std::sin(a);
    yq += (pk - extremo) * std::cos(a);
    double pk_p = 0.0, xe = 0.0, ye = 0.0, az_p = 0.0, dist = 0.0;
    bool encontrado = true;
    proyecta_punto_eje_planta(eje, xq, yq, pk_p, xe, ye, az_p, dist, encontrado);
    EXPECT_FALSE(encontrado);
  }
}

TEST(EjesMuros, InterseccionDeEjesDesplazados) {
  // A: eastward along y = 0 from x = 0 to 200. B1: northward along x = 30 from y = -50 to 50.
  // B2: a right-hand quarter circle of radius 100 from (0, -60) heading north (centre (100, -60)).
  auto a = std::make_unique<eje_planta>();
  genera_eje_auxiliar_muro(*a, 100.0, 100.0, 100.0, 0.0);
  EXPECT_EQ(a->nombre, "Eje auxiliar");
  EXPECT_EQ(a->tramos[1].pk_fin, 200.0);
  auto b1 = std::make_unique<eje_planta>();
  genera_eje_auxiliar_muro(*b1, 50.0, 0.0, 30.0, 0.0);
  auto b2 = std::make_unique<eje_planta>();
  b2->num_tramos = 1;
  b2->tramos[1] = tramo_eje{0, 0, 0.0, -60.0, 100.0, 40.0, 100.0, 0, 0};
  calcula_pk_elementos_eje(*b2);

  struct Caso {
    const eje_planta* b;
    double d_a, d_b, pk_a, pk_b;
  };
  // B1 offset 3 to the right is x = 33; A offset 2 to the right is y = -2. The arc offset 5 to the
  // right has radius 95 about its centre; A offset 2 to the left is y = 2.
  const double x_arco = 100.0 - std::sqrt(95.0 * 95.0 - 62.0 * 62.0);
  const double pk_arco = 100.0 * std::atan2(62.0, 100.0 - x_arco);
  for (const Caso& c :
       {Caso{b1.get(), 2.0, 3.0, 33.0, 48.0}, Caso{b2.get(), -2.0, 5.0, x_arco, pk_arco}}) {
    SCOPED_TRACE(c.pk_a);
    double pk_a = 0.0, pk_b = 0.0, xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
    bool encontrado = false;
    interseccion_ejes_muros(*a, *c.b, c.d_a, c.d_b, pk_a, pk_b, xa, ya, xb, yb, encontrado);
    EXPECT_TRUE(encontrado);
    EXPECT_NEAR(pk_a, c.pk_a, 0.001);
    EXPECT_NEAR(pk_b, c.pk_b, 0.001);
    EXPECT_NEAR(xa, c.pk_a, 0.001);
    EXPECT_NEAR(ya, -c.d_a, 0.001);
    EXPECT_NEAR(distancia_entre_puntos(xa, ya, xb, yb), 0.0, 0.002);
  }

  // Parallel axes never cross.
  auto paralelo = std::make_unique<eje_planta>();
  genera_eje_auxiliar_muro(*paralelo, 100.0, 100.0, 100.0, 10.0);
  double pk_a = 0.0, pk_b = 0.0, xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
  bool encontrado = true;
  interseccion_ejes_muros(*a, *paralelo, 0.0, 0.0, pk_a, pk_b, xa, ya, xb, yb, encontrado);
  EXPECT_FALSE(encontrado);
}

namespace {

const std::string kPlantaInf = "**DEF_EJES_PLANTA_INF";
const std::string kAlzadoInf = "**TRAZADO_ALZADO_INF";

class LecturaEjesMuros : public PruebaConCarpeta {
 protected:
  void usa(const Cambios& cambios = {}) {
    copia_fixture("ejes/ejes.CPA", cambios);
    ArchivoDatos = sistema("ejes.CPA");
  }
  // Too large for the stack.
  std::unique_ptr<TEjesPlanta> plantas_ = std::make_unique<TEjesPlanta>();
  std::unique_ptr<TEjesAlzado> alzados_ = std::make_unique<TEjesAlzado>();
  int num_ = 0;
};

}  // namespace

TEST_F(LecturaEjesMuros, EjeEnPlantaLeidoYEvaluado) {
  usa();
  lee_ejes_planta_muros(kPlantaInf, num_, *plantas_);
  ASSERT_EQ(num_, 1);
  calcula_pk_ejes(num_, *plantas_);
  const eje_planta& e = (*plantas_)[1];
  EXPECT_EQ(e.nombre, "Eje inferior");
  ASSERT_EQ(e.num_tramos, 2);
  EXPECT_EQ(e.alzado_asociado, 2);
  ASSERT_EQ(e.num_ejes_asociados, 1);
  EXPECT_EQ(e.d_as[1], -3.5);
  EXPECT_EQ(e.lado_peralte[1], 'D');
  // A straight north from (0, 0), then a right-hand quarter circle of radius 50 with no clothoid:
  // the two meet at the same chainage, which belongs to the straight.
  EXPECT_EQ(e.tramos[1].pk_fin, 150.0);
  EXPECT_EQ(e.tramos[2].pk_inicio, 150.0);
  EXPECT_NEAR(e.tramos[2].pk_fin, 150.0 + 25.0 * std::numbers::pi, 1e-9);
  double x = 0.0, y = 0.0, az = 0.0;
  evalua_eje_planta(e, 150.0, x, y, az);
  EXPECT_NEAR(x, 0.0, 1e-12);
  EXPECT_NEAR(y, 50.0, 1e-12);
  EXPECT_NEAR(az, 0.0, 1e-12);
  evalua_eje_planta(e, 150.0 + 12.5 * std::numbers::pi, x, y, az);
  EXPECT_NEAR(x, 50.0 - 50.0 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(y, 50.0 + 50.0 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(az, 50.0, 1e-9);
}

// Grades and curve lengths by hand; crest and sag levels against their parabolas through the
// shared level evaluation; superelevations inside and outside their lists.
TEST_F(LecturaEjesMuros, EjesEnAlzadoPendientesCotasYPeraltes) {
  usa();
  lee_ejes_alzado(kAlzadoInf, num_, *alzados_);
  ASSERT_EQ(num_, 2);
  eje_alzado& r = (*alzados_)[1];
  EXPECT_EQ(r.nombre, "Rasante inferior");
  ASSERT_EQ(r.num_vertices, 4);
  calcula_pendientes_alzado(r);
  struct Vertice {
    double entrada, salida, longitud;
  };
  const Vertice esperados[] = {{0, 0, 0}, {0.01, -0.01, 20.0}, {-0.01, 0.02, 60.0}, {0, 0, 0}};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(r.vertices[k].pendiente_entrada, esperados[k - 1].entrada, 1e-12);
    EXPECT_NEAR(r.vertices[k].pendiente_salida, esperados[k - 1].salida, 1e-12);
    EXPECT_NEAR(r.vertices[k].longitud_acuerdo, esperados[k - 1].longitud, 1e-9);
  }

  // Crest at 100 (K 1000, from 90 to 110) and sag at 200 (K 2000, from 170 to 230): level at the
  // start of the curve, plus the incoming grade, plus or minus (x - T)^2 / 2K.
  const auto parabola = [](double x, double t, double z_t, double g, double s, double k) {
    return z_t + g * (x - t) + s * (x - t) * (x - t) / (2.0 * k);
  };
  struct Punto {
    double pk, cota, pendiente;
  };
  const Punto puntos[] = {
      {-50.0, 99.5, 0.01},
      {50.0, 100.5, 0.01},
      {95.0, parabola(95.0, 90.0, 100.9, 0.01, -1.0, 1000.0), 0.005},
      {100.0, parabola(100.0, 90.0, 100.9, 0.01, -1.0, 1000.0), 0.0},
      {108.0, parabola(108.0, 90.0, 100.9, 0.01, -1.0, 1000.0), -0.008},
      {150.0, 100.5, -0.01},
      {185.0, parabola(185.0, 170.0, 100.3, -0.01, 1.0, 2000.0), -0.0025},
      {200.0, parabola(200.0, 170.0, 100.3, -0.01, 1.0, 2000.0), 0.005},
      {229.0, parabola(229.0, 170.0, 100.3, -0.01, 1.0, 2000.0), 0.0195},
      {300.0, 102.0, 0.02},
      {300.5, -1000.0, -1000.0},
  };
  for (const Punto& p : puntos) {
    SCOPED_TRACE(p.pk);
    double cota = 0.0, pendiente = 0.0;
    calcula_cota_pendiente_alzado(r, p.pk, cota, pendiente);
    EXPECT_NEAR(cota, p.cota, 1e-9);
    EXPECT_NEAR(pendiente, p.pendiente, 1e-9);
  }

  // A single straight keeps its grade.
  eje_alzado& recta = (*alzados_)[2];
  calcula_pendientes_alzado(recta);
  double cota = 0.0, pendiente = 0.0;
  calcula_cota_pendiente_alzado(recta, 50.0, cota, pendiente);
  EXPECT_NEAR(cota, 11.0, 1e-12);
  EXPECT_NEAR(pendiente, 0.02, 1e-12);

  // Left (0, 2 %), (100, 4 %); right (50, -2 %).
  bool encontrado = false;
  EXPECT_NEAR(interpola_peralte(r.peraltes_izq, r.num_peraltes_izq, 25.0, encontrado), 0.025,
              1e-12);
  EXPECT_TRUE(encontrado);
  EXPECT_EQ(interpola_peralte(r.peraltes_izq, r.num_peraltes_izq, 100.5, encontrado), -1000.0);
  EXPECT_FALSE(encontrado);
  EXPECT_NEAR(interpola_peralte(r.peraltes_der, r.num_peraltes_der, 50.0, encontrado), -0.02,
              1e-12);
  EXPECT_TRUE(encontrado);

  // Vertices out of order are refused.
  r.vertices[3].pk = 100.0;
  EXPECT_EQ(detencion([&] { calcula_pendientes_alzado(r); }),
            "Los P.K. de los vértices del eje en alzado \"Rasante inferior\" no son "
            "estrictamente crecientes");
}

TEST_F(LecturaEjesMuros, DatosDelPlanoGeneral) {
  usa();
  datos_plano_general d;
  lee_datos_plano_general(d);
  for (int k = 0; k < 14; ++k) EXPECT_EQ(d.reales[k], k + 1.5) << k;
  for (int k = 0; k < 16; ++k) EXPECT_EQ(d.enteros[k], k + 1) << k;
}

TEST_F(LecturaEjesMuros, MensajesDeLosLectores) {
  struct Caso {
    Cambios cambios;
    std::function<void()> lectura;
    std::string mensaje;
  };
  datos_plano_general d;
  const auto planta = [&] { lee_ejes_planta_muros(kPlantaInf, num_, *plantas_); };
  const auto alzado = [&] { lee_ejes_alzado(kAlzadoInf, num_, *alzados_); };
  const std::vector<Caso> casos = {
      {{{"**DATOS_PLANO_GENERAL", "**DATOS_PLANO"}},
       [&] { lee_datos_plano_general(d); },
       "No se encontró **DATOS_PLANO_GENERAL en " + ruta_pantalla(sistema("ejes.CPA"))},
      {{{"2", "1292"}},
       planta,
       "Número de elementos 1292 fuera de rango (0 a 1291) en el eje 1 en " + kPlantaInf},
      {{{"-3.5 0.0 D", "-3.5 0.0 x"}},
       planta,
       "Error leyendo peralte asociado en cabecera\n" + kPlantaInf + ". Revise los datos."},
      {{{"4", "101"}},
       alzado,
       "Número de vértices 101 fuera de rango (0 a 100) en el eje en alzado 1 en " + kAlzadoInf},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    usa(c.cambios);
    EXPECT_EQ(detencion(c.lectura), c.mensaje);
  }

  // A malformed number ends the reading with the input/output error.
  usa({{"7.5", "7,5x"}});
  try {
    lee_datos_plano_general(d);
    ADD_FAILURE() << "sin excepción";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
  }
}
