// The points of the frame page's result diagrams and their proposed scales, on frames built by
// hand. X to the right, Z upwards, metres.

#include "handbook/diagramas_portico.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "frame/tests/ayuda_portico.hpp"

namespace {

using prueba_portico::anade;
using prueba_portico::barra;
using prueba_portico::nudo;
constexpr double pi = std::numbers::pi;

// A point force of 10 kN across the bar at `a`.
TCargaP puntual(double a) {
  TCargaP c;
  c.Tipo = 'P';
  c.PosicionInicial = a;
  c.LongitudCargada = 0.0;
  c.Qz1 = c.Qz2 = 10.0;
  return c;
}

TBarra viga(double l, const std::vector<TCargaP>& cargas) {
  TBarra b = barra(nudo(0, 0, 0, 1), nudo(l, 0, 0, 2));
  for (const TCargaP& c : cargas) b.Cargas.push_back(c);
  b.NumCargas = b.Cargas.longitud();
  return b;
}

TEST(DiagramasPortico, PuntosDeNudosYExtremosEnUnPortico) {
  // Left column up, beam to the right, right column down: 1 (0,0) 2 (0,4) 3 (6,4) 4 (6,0).
  TEstructura e;
  const TNudo n1 = nudo(0, 0, 0, 1), n2 = nudo(0, 0, 4, 2), n3 = nudo(6, 0, 4, 3),
              n4 = nudo(6, 0, 0, 4);
  anade(e, barra(n1, n2));
  anade(e, barra(n2, n3));
  anade(e, barra(n3, n4));
  for (const TNudo& n : {n1, n2, n3, n4}) e.Nudos.push_back(n);

  Arreglo<double> x, z, angulo;
  Arreglo<std::int32_t> signo;
  app::puntos_nudos_diagrama(e, x, z, signo, angulo);
  ASSERT_EQ(x.longitud(), 4);
  const struct {
    double x, z, angulo;
    int signo;
  } esperados[] = {{0, 0, 0.0, 1}, {0, 4, 1.75 * pi, 1}, {6, 4, 0.25 * pi, 1}, {6, 0, pi, -1}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(x[k], esperados[k].x);
    EXPECT_DOUBLE_EQ(z[k], esperados[k].z);
    EXPECT_NEAR(angulo[k], esperados[k].angulo, 1e-12);
    EXPECT_EQ(signo[k], esperados[k].signo);
  }

  // The portal as the templates trace it: every force drawn with the sign +1.
  for (int componente : {0, 2, 4}) {
    app::puntos_extremos_barras(e, componente, x, z, angulo, signo);
    ASSERT_EQ(x.longitud(), 6);
    EXPECT_DOUBLE_EQ(z[1], 4.0);  // second end of the first bar
    EXPECT_DOUBLE_EQ(x[4], 6.0);
    EXPECT_NEAR(angulo[0], 0.0, 1e-12);
    EXPECT_NEAR(angulo[2], -pi / 2, 1e-12);
    EXPECT_NEAR(angulo[5], pi, 1e-12);
    for (int s : signo) EXPECT_EQ(s, 1);
  }
}

// A bar drawn from right to left has its local z turned clockwise from its direction: its N and
// My change sign so as to land where the bar drawn left to right draws them (their values are the
// same both ways), its Vz does not (its value changes sign with the direction, as the ordinates'
// direction does). Its node points are those of the bar drawn left to right. Vertical bars keep
// their signs, upwards and downwards.
TEST(DiagramasPortico, UnaBarraTrazadaDeDerechaAIzquierdaSeDibujaComoTrazadaAlReves) {
  const struct {
    const char* nombre;
    double x1, z1, x2, z2;
    int n, vz, my;
  } casos[] = {
      {"viga 0 -> 6", 0, 0, 6, 0, 1, 1, 1},       {"viga 6 -> 0", 6, 0, 0, 0, -1, 1, -1},
      {"sube a la derecha", 0, 0, 4, 3, 1, 1, 1}, {"baja a la izquierda", 4, 3, 0, 0, -1, 1, -1},
      {"baja a la derecha", 0, 3, 4, 0, 1, 1, 1}, {"sube a la izquierda", 4, 0, 0, 3, -1, 1, -1},
      {"pilar hacia arriba", 0, 0, 0, 4, 1, 1, 1}, {"pilar hacia abajo", 0, 4, 0, 0, 1, 1, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    TEstructura e;
    const TNudo a = nudo(c.x1, 0, c.z1, 1), b = nudo(c.x2, 0, c.z2, 2);
    anade(e, barra(a, b));
    e.Nudos.push_back(a);
    e.Nudos.push_back(b);
    Arreglo<double> x, z, angulo;
    Arreglo<std::int32_t> signo;
    const int esperados[3] = {c.n, c.vz, c.my};
    for (int k = 0; k < 3; ++k) {
      app::puntos_extremos_barras(e, 2 * k, x, z, angulo, signo);
      ASSERT_EQ(signo.longitud(), 2);
      EXPECT_EQ(signo[0], esperados[k]);
      EXPECT_EQ(signo[1], esperados[k]);
      EXPECT_NEAR(angulo[0], e.Barras[0].Alfa - pi / 2, 1e-15);  // the angles as before
    }

    // Each node's ordinate (sign times the direction of the angle) against that of the same bar
    // drawn from its left end (from its foot when vertical).
    TEstructura izquierda;
    const bool al_reves = c.x2 < c.x1 || (c.x2 == c.x1 && c.z2 < c.z1);
    anade(izquierda, al_reves ? barra(b, a) : barra(a, b));
    izquierda.Nudos = e.Nudos;
    Arreglo<double> x0, z0, angulo0;
    Arreglo<std::int32_t> signo0;
    app::puntos_nudos_diagrama(e, x, z, signo, angulo);
    app::puntos_nudos_diagrama(izquierda, x0, z0, signo0, angulo0);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(signo[k] * std::cos(angulo[k]), signo0[k] * std::cos(angulo0[k]), 1e-12);
      EXPECT_NEAR(signo[k] * std::sin(angulo[k]), signo0[k] * std::sin(angulo0[k]), 1e-12);
    }
  }

  // The middle node of a beam in two bars drawn towards it keeps the angle of a straight beam:
  // across it, so the deformed shape shows its vertical movement there.
  TEstructura e;
  const TNudo n1 = nudo(0, 0, 0, 1), n2 = nudo(3, 0, 0, 2), n3 = nudo(6, 0, 0, 3);
  anade(e, barra(n1, n2));
  anade(e, barra(n3, n2));
  for (const TNudo& n : {n1, n2, n3}) e.Nudos.push_back(n);
  Arreglo<double> x, z, angulo;
  Arreglo<std::int32_t> signo;
  app::puntos_nudos_diagrama(e, x, z, signo, angulo);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(angulo[k], 1.5 * pi, 1e-12);
    EXPECT_EQ(signo[k], 1);
  }
}

TEST(DiagramasPortico, DosCargasPuntualesDanLosMismosPuntosEnCualquierOrden) {
  const std::vector<double> esperadas = {0, 0.999, 1, 1.001, 2.999, 3, 3.001, 6};
  for (const auto& orden : {std::vector<double>{1, 3}, std::vector<double>{3, 1}}) {
    SCOPED_TRACE(orden[0]);
    const TBarra b = viga(6, {puntual(orden[0]), puntual(orden[1])});
    Arreglo<double> t, x, z, v;
    ASSERT_EQ(app::puntos_intermedios_barra(b, 2, t, x, z, v), 8);
    for (int i = 0; i < 8; ++i) {
      EXPECT_NEAR(t[i], esperadas[i], 1e-12);
      EXPECT_NEAR(x[i], esperadas[i], 1e-12);  // X follows its abscissa once sorted
      EXPECT_DOUBLE_EQ(z[i], 0.0);
      EXPECT_DOUBLE_EQ(v[i], b.CalculaEsfuerzoEnX(2, t[i]));
    }
    // The shear jumps by the load across each of them.
    EXPECT_NEAR(std::abs(v[3] - v[1]), 10.0, 1e-9);
    EXPECT_NEAR(std::abs(v[6] - v[4]), 10.0, 1e-9);
  }
}

TEST(DiagramasPortico, SinCargasPuntualesNoHayPuntosYOchoCargasCabenEnLasMatrices) {
  Arreglo<double> t, x, z, v;
  TCargaP repartida = puntual(0);
  repartida.Tipo = 'q';
  repartida.LongitudCargada = 6.0;
  EXPECT_EQ(app::puntos_intermedios_barra(viga(6, {}), 4, t, x, z, v), 0);
  EXPECT_EQ(app::puntos_intermedios_barra(viga(6, {repartida}), 4, t, x, z, v), 0);
  EXPECT_EQ(t.longitud(), 0);

  std::vector<TCargaP> ocho;
  for (int i = 1; i <= 8; ++i) ocho.push_back(puntual(0.5 * i));
  TEstructura e;
  anade(e, viga(6, {repartida}));
  EXPECT_EQ(app::puntos_por_barra_diagrama(e), 20);
  anade(e, viga(6, ocho));
  EXPECT_EQ(app::puntos_intermedios_barra(e.Barras[1], 4, t, x, z, v), 26);
  EXPECT_EQ(app::puntos_por_barra_diagrama(e), 26);
  for (int i = 1; i < 26; ++i) EXPECT_LE(t[i - 1], t[i]);
}

TEST(DiagramasPortico, EscalasPropuestas) {
  const struct {
    double extension, rango, factor_nulo, escala;
  } casos[] = {
      {10, 0.02, 0.1, 100.0},      // 0.2 E / R
      {10, 50, 0.001, 0.04},       // forces
      {10, 1e-5, 0.1, 1.0},        // no movement: 0.1 E
      {10, 0.0, 0.001, 0.01},      // no forces: 0.001 E
      {10, 1e6, 0.1, 0.001},       // floor
      {0.5, 0.0, 0.001, 0.001},    // floor of the null case
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(app::escala_propuesta(c.extension, c.rango, c.factor_nulo), c.escala)
        << c.extension << " " << c.rango;
}

}  // namespace
