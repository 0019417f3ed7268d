#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/texto.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

using namespace prueba_seccion;

namespace {


class SeccionObjeto : public ::testing::Test {
 protected:
  void SetUp() override {
    instala_servicio_avisos(nullptr);
    avisos_registrados().limpia();
  }
};

void espera_punto(const parte& p, int i, double y, double z) {
  EXPECT_NEAR(p.y[i], y, 1e-12) << "punto " << i;
  EXPECT_NEAR(p.z[i], z, 1e-12) << "punto " << i;
}

// Whether two edges cross at a point inside both (touching ends and collinear overlaps do not).
bool se_cruzan(double ay, double az, double by, double bz, double cy, double cz, double dy,
               double dz) {
  auto orienta = [](double py, double pz, double qy, double qz, double ry, double rz) {
    const double v = (qy - py) * (rz - pz) - (qz - pz) * (ry - py);
    return std::abs(v) < 1e-12 ? 0 : (v > 0 ? 1 : -1);
  };
  return orienta(ay, az, by, bz, cy, cz) * orienta(ay, az, by, bz, dy, dz) < 0 &&
         orienta(cy, cz, dy, dz, ay, az) * orienta(cy, cz, dy, dz, by, bz) < 0;
}

bool contorno_se_cruza(const parte& p) {
  const int n = p.num_puntos;
  for (int i = 1; i < n; ++i)
    for (int j = i + 2; j < n; ++j)
      if (se_cruzan(p.y[i], p.z[i], p.y[i + 1], p.z[i + 1], p.y[j], p.z[j], p.y[j + 1],
                    p.z[j + 1]))
        return true;
  return false;
}

}  // namespace

TEST_F(SeccionObjeto, NaceVaciaConElRegistroDeMateriales) {
  TSeccion s;
  EXPECT_EQ(s.materiales.archivo_log, "RUd.log");
  EXPECT_EQ(s.datos.num_partes, 0);
  EXPECT_TRUE(s.carpeta_seccion.empty());
  EXPECT_TRUE(s.mc_momentos.empty());
  EXPECT_EQ(s.esfuerzos.num_esfuerzos, 0);
}

TEST_F(SeccionObjeto, PilaDeTrapecios) {
  TSeccion s;
  parte& p = anade_parte(s, u'T', 1, {});
  p.num_trapecios = 1;
  p.b_sup[1] = 0.3;
  p.b_inf[1] = 0.2;
  p.canto[1] = 0.5;
  s.GeneraPuntosParte(1);
  ASSERT_EQ(p.num_puntos, 5);
  espera_punto(p, 1, -0.15, 0);
  espera_punto(p, 2, -0.1, 0.5);
  espera_punto(p, 3, 0.1, 0.5);
  espera_punto(p, 4, 0.15, 0);
  espera_punto(p, 5, -0.15, 0);
  // The saved outline is a copy of the generated one.
  EXPECT_EQ(p.num_puntos_contorno, 5);
  ASSERT_EQ(p.contorno_y.longitud(), 5);
  EXPECT_DOUBLE_EQ(p.contorno_y[1], -0.1);
  EXPECT_DOUBLE_EQ(p.contorno_z[1], 0.5);

  // Two trapezoids below ysup 1: the outline goes down the left side and back up the right one.
  p.ysup = 1.0;
  p.num_trapecios = 2;
  p.b_sup[2] = 0.2;
  p.b_inf[2] = 0.6;
  p.canto[2] = 0.1;
  s.GeneraPuntosParte(1);
  ASSERT_EQ(p.num_puntos, 9);
  espera_punto(p, 3, -0.1, 1.5);
  espera_punto(p, 4, -0.3, 1.6);
  espera_punto(p, 5, 0.3, 1.6);
  espera_punto(p, 6, 0.1, 1.5);
  espera_punto(p, 8, 0.15, 1.0);
  espera_punto(p, 9, -0.15, 1.0);
  EXPECT_DOUBLE_EQ(p.y[10], 0.0);  // nothing is left behind the closing point
  EXPECT_NEAR(s.CalculaAreaParte(1), 0.25 * 0.5 + 0.4 * 0.1, 1e-12);
}

// A circle runs counter-clockwise from angle 0 as drawn in the frame its points stand in: with z
// upwards in a "Gen" section as built (its second point at +z), with z downwards in a "GEN" one
// and in a "Gen" one once turned over (at -z). Either way it adds its area.
TEST_F(SeccionObjeto, CirculoYOtrosTipos) {
  TSeccion s;
  s.datos.tipo = "Gen";
  parte& c = anade_parte(s, u'C', 1, {});
  c.num_puntos = 4;
  c.radio = 1;
  s.GeneraPuntosParte(1);
  ASSERT_EQ(c.num_puntos, 5);
  espera_punto(c, 1, 1, 0);
  espera_punto(c, 2, 0, 1);
  espera_punto(c, 3, -1, 0);
  espera_punto(c, 4, 0, -1);
  espera_punto(c, 5, 1, 0);
  s.InvierteOrdenadas();
  EXPECT_NEAR(s.CalculaAreaParte(1), 2.0, 1e-12);  // the square of diagonal 2
  c.num_puntos = 4;
  s.GeneraPuntosParte(1);  // turned over: generated in the frame it now stands in
  espera_punto(c, 2, 0, 0.0);
  EXPECT_NEAR(s.CalculaAreaParte(1), 2.0, 1e-12);
  for (const char* tipo : {"GEN", "PDef", "Pten", "PMet"}) {
    SCOPED_TRACE(tipo);
    TSeccion t;
    t.datos.tipo = tipo;
    parte& d = anade_parte(t, u'C', 1, {});
    d.num_puntos = 4;
    d.radio = 1;
    t.GeneraPuntosParte(1);
    espera_punto(d, 2, 0, -1);
    EXPECT_NEAR(t.CalculaAreaParte(1), 2.0, 1e-12);
  }

  // A polygon keeps its points; only its saved outline is filled.
  parte& x = anade_parte(s, u'X', 1, {{0, 0}, {0, 1}, {1, 1}, {0, 0}});
  s.GeneraPuntosParte(2);
  EXPECT_EQ(x.num_puntos, 4);
  espera_punto(x, 3, 1, 1);
  EXPECT_EQ(x.num_puntos_contorno, 4);
  EXPECT_DOUBLE_EQ(x.contorno_y[2], 1.0);
}

TEST_F(SeccionObjeto, AnilloDelCasoDeReferencia) {
  TSeccion s;
  s.datos.tipo = "Gen";  // z upwards
  parte& a = anade_parte(s, u'A', 1, {});
  a.num_puntos = 4;
  a.num_lados_interior = 4;
  a.radio = 1;
  a.reduccion_radio = 0.1;
  a.area_anillo = std::numbers::pi * (0.81 - 0.25);
  s.GeneraPuntosParte(1);
  ASSERT_EQ(a.num_puntos, 11);
  EXPECT_NEAR(a.radio, 0.5, 1e-12);
  espera_punto(a, 1, 0.9, 0);
  espera_punto(a, 2, 0, 0.9);
  espera_punto(a, 5, 0.9, 0);
  espera_punto(a, 6, 0.5, 0);    // inner circle at angle 0, on the slit
  espera_punto(a, 7, 0, -0.5);   // run the other way round
  espera_punto(a, 10, 0.5, 0);   // inner circle closed
  espera_punto(a, 11, 0.9, 0);   // back to the outer circle
  // Two squares of half-diagonals 0.9 and 0.5.
  EXPECT_NEAR(std::abs(s.CalculaAreaParte(1)), 2 * (0.81 - 0.25), 1e-12);
}

// Whatever the two numbers of sides, the ring keeps its radii, runs the inner circle side by side,
// has the area of the two polygons and never crosses itself.
TEST_F(SeccionObjeto, AnilloSinCrucesParaCualquierNumeroDeLados) {
  const std::vector<std::pair<int, int>> lados = {{36, 36}, {36, 12}, {12, 36}, {7, 5},
                                                   {5, 7},   {3, 8},   {4, 3},   {64, 1}};
  for (const auto& [m, q] : lados) {
    SCOPED_TRACE(testing::Message() << m << " lados exteriores, " << q << " interiores");
    TSeccion s;
    parte& a = anade_parte(s, u'A', 1, {});
    a.num_puntos = m;
    a.num_lados_interior = q;
    a.radio = 2.0;
    a.yc = 0.3;
    a.zc = -0.2;
    a.area_anillo = 10.0;  // inner radius 0.90: inside even the outer triangle
    s.GeneraPuntosParte(1);
    ASSERT_EQ(a.num_puntos, m + q + 3);
    const double ri = std::sqrt(4.0 - 10.0 / std::numbers::pi);
    EXPECT_NEAR(a.radio, ri, 1e-12);
    for (int k = m + 2; k <= m + q + 2; ++k)
      EXPECT_NEAR(std::hypot(a.y[k] - 0.3, a.z[k] + 0.2), ri, 1e-12);
    // The inner circle is run side by side from the slit, never across the hole.
    for (int k = m + 2; k <= m + q + 1; ++k)
      EXPECT_NEAR(std::hypot(a.y[k + 1] - a.y[k], a.z[k + 1] - a.z[k]),
                  2 * ri * std::sin(std::numbers::pi / q), 1e-12)
          << "lado interior desde el punto " << k;
    const double area = m / 2.0 * 4.0 * std::sin(2 * std::numbers::pi / m) -
                        q / 2.0 * ri * ri * std::sin(2 * std::numbers::pi / q);
    EXPECT_NEAR(std::abs(s.CalculaAreaParte(1)), area, 1e-9);
    EXPECT_FALSE(contorno_se_cruza(a));
  }
  // The crossing check itself sees a bow tie.
  TSeccion s;
  const parte& lazo = anade_parte(s, u'X', 1, {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}});
  EXPECT_TRUE(contorno_se_cruza(lazo));
}

TEST_F(SeccionObjeto, AnilloImposibleSeRechazaSinTocarLaParte) {
  struct Caso {
    double radio, reduccion, area;
  };
  // Area larger than the outer circle, a radius reduced to nothing, a negative area.
  for (const Caso& c : {Caso{1.0, 0.0, 3.2}, Caso{1.0, 1.0, 0.0}, Caso{1.0, 0.0, -0.1}}) {
    avisos_registrados().limpia();
    TSeccion s;
    s.datos.nombre = "Pila";
    anade_rectangulo(s, 1, 0, 0, 1, 1);
    parte& a = anade_parte(s, u'A', 1, {});
    a.num_puntos = 8;
    a.num_lados_interior = 8;
    a.radio = c.radio;
    a.reduccion_radio = c.reduccion;
    a.area_anillo = c.area;
    const parte antes = a;
    EXPECT_THROW(s.GeneraPuntosParte(2), Detencion);
    ASSERT_EQ(avisos_registrados().avisos.size(), 1u);
    const std::string texto = avisos_registrados().avisos[0].texto;
    EXPECT_TRUE(contiene(texto, "parte 2 de la sección Pila")) << texto;
    EXPECT_TRUE(a == antes);
  }
  // The full disc (inner radius 0) is a possible ring.
  TSeccion s;
  parte& a = anade_parte(s, u'A', 1, {});
  a.num_puntos = 8;
  a.num_lados_interior = 8;
  a.radio = 1.0;
  a.area_anillo = std::numbers::pi;
  s.GeneraPuntosParte(1);
  EXPECT_NEAR(a.radio, 0.0, 1e-7);
}

TEST_F(SeccionObjeto, UnaGeneracionQuePasariaDe500PuntosSeRechaza) {
  TSeccion s;
  parte& c = anade_parte(s, u'C', 1, {});
  c.num_puntos = 499;  // 500 points: the most a part holds
  c.radio = 1;
  s.GeneraPuntosParte(1);
  EXPECT_EQ(c.num_puntos, 500);

  parte& c2 = anade_parte(s, u'C', 1, {});
  c2.num_puntos = 500;
  c2.radio = 1;
  EXPECT_THROW(s.GeneraPuntosParte(2), Detencion);
  EXPECT_EQ(c2.num_puntos, 500);
  parte& a = anade_parte(s, u'A', 1, {});
  a.num_puntos = 400;
  a.num_lados_interior = 98;  // 501 points
  a.radio = 1;
  EXPECT_THROW(s.GeneraPuntosParte(3), Detencion);
  const auto textos = avisos_registrados().textos();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_TRUE(contiene(textos[0], "parte 2")) << textos[0];
  EXPECT_TRUE(contiene(textos[1], "parte 3")) << textos[1];
  EXPECT_TRUE(contiene(textos[1], "501")) << textos[1];
}

TEST_F(SeccionObjeto, LimitesDeParteYDeSeccion) {
  TSeccion s;
  double ymin, ymax, zmin, zmax;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  EXPECT_EQ(ymin, 10000);
  EXPECT_EQ(ymax, -10000);
  EXPECT_EQ(zmin, 10000);
  EXPECT_EQ(zmax, -10000);

  anade_rectangulo(s, 1, -0.2, 0.0, 0.4, 0.6);
  parte& barras = anade_parte(s, u'P', 2, {{-0.25, 0.55}, {0.15, 0.65}});
  barras.diametro = 0.02;
  anade_parte(s, u'f', 3, {{5.0, 7.0}});
  for (int n : {0, 3, 51}) {
    s.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
    EXPECT_EQ(ymin, 10000) << n;
    EXPECT_EQ(zmax, -10000) << n;
  }
  s.CalculaLimitesParte(2, ymin, ymax, zmin, zmax);
  EXPECT_DOUBLE_EQ(ymin, -0.25);
  EXPECT_DOUBLE_EQ(zmax, 0.65);
  // Bars count, fictitious bars do not.
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  EXPECT_DOUBLE_EQ(ymin, -0.25);
  EXPECT_DOUBLE_EQ(ymax, 0.2);
  EXPECT_DOUBLE_EQ(zmin, 0.0);
  EXPECT_DOUBLE_EQ(zmax, 0.65);
  EXPECT_EQ(s.NumeroPuntosParte(1), 5);
  barras.num_puntos = 0;
  EXPECT_EQ(s.NumeroPuntosParte(2), 2);
}

TEST_F(SeccionObjeto, AnchosEnLasFibrasExtremas) {
  TSeccion s;
  double a_zmax, a_zmin;
  s.CalculaAnchosExtremos(a_zmax, a_zmin);
  EXPECT_EQ(a_zmax, -2000);
  EXPECT_EQ(a_zmin, -2000);

  parte& t = anade_parte(s, u'T', 1, {});
  t.num_trapecios = 1;
  t.b_sup[1] = 0.3;
  t.b_inf[1] = 0.2;
  t.canto[1] = 0.5;
  s.GeneraPuntosParte(1);
  s.CalculaAnchosParte(1, a_zmax, a_zmin);
  EXPECT_NEAR(a_zmax, 0.2, 1e-12);  // bottom of the trapezoid (largest z)
  EXPECT_NEAR(a_zmin, 0.3, 1e-12);
  // Bars on the bottom fibre widen it; a fibre holding one point has no width.
  anade_parte(s, u'P', 1, {{-0.4, 0.5}, {0.4, 0.5}});
  anade_parte(s, u'X', 1, {{0, -0.1}, {0.01, 0.0}, {-0.01, 0.0}, {0, -0.1}});
  s.CalculaAnchosExtremos(a_zmax, a_zmin);
  EXPECT_NEAR(a_zmax, 0.8, 1e-12);
  EXPECT_NEAR(a_zmin, 0.0, 1e-12);
  anade_parte(s, u'f', 1, {{0, 0}});
  anade_parte(s, u'X', 1, {});
  for (int n : {0, 4, 5, 51}) {
    s.CalculaAnchosParte(n, a_zmax, a_zmin);
    EXPECT_EQ(a_zmax, -2000) << n;
    EXPECT_EQ(a_zmin, -2000) << n;
  }
}

TEST_F(SeccionObjeto, FibrasDeLaSeccionGiradaSinMoverla) {
  TSeccion s;
  anade_rectangulo(s, 1, -0.3, 0.0, 0.6, 0.01);   // thin plate at 0.005
  anade_rectangulo(s, 1, -0.015, 0.01, 0.03, 0.8);  // web: no level
  anade_rectangulo(s, 1, -0.3, 0.81, 0.6, 0.01);  // thin plate at 0.815
  anade_parte(s, u'P', 2, {{-0.2, 0.1}, {0.2, 0.1}, {-0.2, 0.7}, {0.2, 0.7}});
  anade_parte(s, u'P', 2, {{0.0, 0.4}});  // one row
  const seccion antes = s.datos;
  int num = -1;
  s.GiraYCuentaFibras(num, 0.0);
  EXPECT_EQ(num, 5);
  s.GiraYCuentaFibras(num, 0.3);
  EXPECT_EQ(num, 3);  // turned, the plates are deeper than 0.02; the bar rows still count
  EXPECT_TRUE(s.datos == antes);

  TReales niveles(5);
  double canto, dmin, dmax, nmax, nmin, zmin, zmax;
  s.CalculaLimitesGirada(canto, dmin, 0.002, 0.4, dmax, num, niveles, nmax, nmin, zmin, zmax,
                         0.0);
  EXPECT_EQ(num, 5);
  EXPECT_NEAR(canto, 0.82, 1e-12);
  EXPECT_NEAR(dmin, (0.0 - 0.4) * 0.002, 1e-15);
  EXPECT_NEAR(dmax, (0.82 - 0.4) * 0.002, 1e-15);
  const std::vector<double> esperados = {0.005, 0.815, 0.1, 0.7, 0.4};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(niveles[i], esperados[i], 1e-12) << i;
  EXPECT_NEAR(nmin, 0.005, 1e-12);
  EXPECT_NEAR(nmax, 0.815, 1e-12);
  EXPECT_NEAR(zmax, 0.82, 1e-12);

  // A quarter turn: z' = -y, so the depth is the width and the bars fall into two rows.
  s.CalculaLimitesGirada(canto, dmin, 1.0, 0.0, dmax, num, niveles, nmax, nmin, zmin, zmax,
                         std::numbers::pi / 2);
  EXPECT_NEAR(canto, 0.6, 1e-12);
  EXPECT_NEAR(zmin, -0.3, 1e-12);
  EXPECT_EQ(num, 3);
  EXPECT_NEAR(niveles[0], -0.2, 1e-12);
  EXPECT_NEAR(niveles[1], 0.2, 1e-12);
  EXPECT_NEAR(niveles[2], 0.0, 1e-12);
  EXPECT_TRUE(s.datos == antes);

  // A caller's array too short for the levels is a range error.
  TReales corto(4);
  EXPECT_THROW(s.CalculaLimitesGirada(canto, dmin, 1.0, 0.0, dmax, num, corto, nmax, nmin, zmin,
                                      zmax, 0.0),
               ErrorRango);
  // No level at all: both extreme levels are 0.
  TSeccion maciza;
  anade_rectangulo(maciza, 1, 0, 0, 1, 1);
  TReales vacio;
  maciza.CalculaLimitesGirada(canto, dmin, 1.0, 0.0, dmax, num, vacio, nmax, nmin, zmin, zmax,
                              0.0);
  EXPECT_EQ(num, 0);
  EXPECT_EQ(nmin, 0.0);
  EXPECT_EQ(nmax, 0.0);
}

TEST_F(SeccionObjeto, InvierteOrdenadasYCentraAbscisas) {
  TSeccion s;
  anade_parte(s, u'X', 1, {{1.0, 0.0}, {1.0, 2.0}, {3.0, 2.0}, {3.0, 0.0}, {1.0, 0.0}});
  parte& barras = anade_parte(s, u'P', 2, {{1.5, 0.5}});
  barras.diametro = 0.02;
  anade_parte(s, u'H', 1, {{2.0, 0.5}, {2.5, 1.0}});
  s.InvierteOrdenadas();
  EXPECT_DOUBLE_EQ(s.datos.partes[1].z[1], 2.0);
  EXPECT_DOUBLE_EQ(s.datos.partes[1].z[2], 0.0);
  EXPECT_DOUBLE_EQ(s.datos.partes[2].z[1], 1.5);
  EXPECT_DOUBLE_EQ(s.datos.partes[3].z[1], 1.5);  // a hole turns over with its section
  // The smallest z (0) is held by points 2 and 3 of part 1: the last one, y = 3, is the origin.
  s.CentraAbscisas();
  EXPECT_DOUBLE_EQ(s.datos.partes[1].y[1], -2.0);
  EXPECT_DOUBLE_EQ(s.datos.partes[1].y[3], 0.0);
  EXPECT_DOUBLE_EQ(s.datos.partes[2].y[1], -1.5);
  EXPECT_DOUBLE_EQ(s.datos.partes[3].y[1], -1.0);
  EXPECT_DOUBLE_EQ(s.datos.partes[1].z[1], 2.0);

  // A stack whose depths do not add up exactly in binary still comes back to its top level
  // exactly on the right side.
  TSeccion pila;
  parte& t = anade_parte(pila, u'T', 1, {});
  t.num_trapecios = 2;
  t.b_sup[1] = t.b_inf[1] = 0.4;
  t.b_sup[2] = t.b_inf[2] = 0.2;
  t.canto[1] = 0.1;
  t.canto[2] = 0.2;
  pila.GeneraPuntosParte(1);
  EXPECT_EQ(t.z[8], 0.0);
  EXPECT_EQ(t.z[7], t.z[2]);
  // The last point on the top fibre is the closing one: the origin is the top left corner.
  pila.CentraAbscisas();
  EXPECT_DOUBLE_EQ(t.y[1], 0.0);
  EXPECT_DOUBLE_EQ(t.y[8], 0.4);
}

TEST_F(SeccionObjeto, PartesInactivasFueraDeLimitesSinPerderSuGeometria) {
  TSeccion s;
  fija_ley(s, 1, 30e6);
  anade_rectangulo(s, 1, 0, 0, 1, 1);
  parte& fuera = anade_rectangulo(s, 1, 5, 5, 1, 1);
  parte& barras = anade_parte(s, u'P', 1, {{9, 9}});
  barras.diametro = 0.02;
  fuera.inactiva = true;
  barras.inactiva = true;
  const seccion antes = s.datos;
  double ymin, ymax, zmin, zmax;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  EXPECT_DOUBLE_EQ(ymax, 1.0);
  EXPECT_DOUBLE_EQ(zmax, 1.0);
  double a_zmax, a_zmin;
  s.CalculaAnchosExtremos(a_zmax, a_zmin);
  EXPECT_DOUBLE_EQ(a_zmax, 1.0);
  int num;
  s.GiraYCuentaFibras(num, 0.0);
  EXPECT_EQ(num, 0);
  EXPECT_TRUE(s.datos == antes);  // the inactive parts keep every point and the diameter
  // Cleared only when asked for (read again: the copy above shares the parts until written).
  s.AnulaPartesInactivas();
  EXPECT_EQ(s.datos.partes[2].num_puntos, 5);
  EXPECT_EQ(s.datos.partes[2].y[3], 0.0);
  EXPECT_EQ(s.datos.partes[2].z[3], 0.0);
  EXPECT_EQ(s.datos.partes[3].diametro, 0.0);
  EXPECT_DOUBLE_EQ(s.datos.partes[1].y[3], 1.0);
}

TEST_F(SeccionObjeto, GruposDePartesYDiametros) {
  TSeccion s;
  for (int g : {2, 1, 2}) anade_parte(s, u'X', 1, {}).grupo = g;
  TEnteros lista{7, 7};
  s.ListaGrupos(lista);
  EXPECT_EQ(lista, (TEnteros{2, 1}));
  s.AsignaGrupoPartes(2, 3, 5);
  s.AsignaGrupoPartes(3, 2, 9);  // nothing when hasta < desde
  s.ListaGrupos(lista);
  EXPECT_EQ(lista, (TEnteros{2, 5}));
  struct Caso {
    TEnteros lista;
    int libre;
  };
  for (const Caso& c : {Caso{{1, 3}, 2}, Caso{{2}, 1}, Caso{{}, 1}, Caso{{3, 1, 2}, 4}})
    EXPECT_EQ(s.PrimerGrupoLibre(c.lista), c.libre);

  anade_parte(s, u'P', 1, {{0, 0}}).diametro = 0.02;
  anade_parte(s, u'p', 1, {{0, 0}}).diametro = 0.01;
  anade_parte(s, u'f', 1, {{0, 0}}).diametro = 0.03;
  s.EscalaDiametros(0.5);
  EXPECT_DOUBLE_EQ(s.datos.partes[4].diametro, 0.01);
  EXPECT_DOUBLE_EQ(s.datos.partes[5].diametro, 0.005);
  EXPECT_DOUBLE_EQ(s.datos.partes[6].diametro, 0.03);
}

// The law of a plate is adjusted to the plate's thickness, its shortest side.
TEST_F(SeccionObjeto, LeyesAjustadasAlEspesorDeLaChapa) {
  TSeccion s;
  s.materiales.DefineAceroElastoplastico(1, true, 210000, 355);
  ecuacion_constitutiva& ley = s.materiales.leyes[1];
  ley.coef_parcial = 1.0;
  ley.tabla_espesores = {0.016, 0.040, 0.080};
  ley.tabla_resistencias = {355000, 345000, 335000};
  s.materiales.leyes[2] = ley;
  TMateriales esperado = s.materiales;
  esperado.AjustaLeyEspesor(1, 0.02);
  TMateriales sin_cambio = s.materiales;

  anade_rectangulo(s, 1, 0, 0, 0.4, 0.02).es_chapa = true;
  anade_rectangulo(s, 2, 0, 1, 0.4, 0.02);  // not a plate
  s.AjustaLeyesEspesor();
  EXPECT_TRUE(s.materiales.leyes[1] == esperado.leyes[1]);
  EXPECT_FALSE(s.materiales.leyes[1] == sin_cambio.leyes[1]);
  EXPECT_TRUE(s.materiales.leyes[2] == sin_cambio.leyes[2]);
}
