// Tendon layout and prestress force after the instantaneous losses: the stretch curves (the
// parabolas of the layout, the two-parabola stretch between horizontal ends, the flat stretch),
// the force against the closed form P0 e^-(mu theta + k x) on parabolic layouts, the anchorage-set
// zone against the area rule of its triangular loss diagram, the degenerate tendons, and the
// head and lines of the .DEP listing.
// Units: m, t, kg/cm2 (Ep), cm2 (Ap), mm (penetration).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"

namespace {

struct Punto {
  double x, y, pendiente;
};

class PretensadoVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    reinicia_avisos_pretensado();
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    reinicia_avisos_pretensado();
    TituloTrabajo.clear();
    PruebaConCarpeta::TearDown();
  }

  static void define_familia(int f, const std::vector<Punto>& puntos, double P1, double P2,
                             double Ep = 1.95e6, double Ap = 10) {
    familia_pretensado& fam = Familias[f];
    fam.num_puntos = static_cast<int>(puntos.size());
    for (int k = 1; k <= fam.num_puntos; ++k) {
      fam.x[k] = puntos[k - 1].x;
      fam.y[k] = puntos[k - 1].y;
      fam.pendiente[k] = puntos[k - 1].pendiente;
    }
    fam.P1 = P1;
    fam.P2 = P2;
    fam.Ep = Ep;
    fam.Ap = Ap;
  }
  static void rozamiento(double mu, double k, double penetracion) {
    CoefRozamiento = mu;
    CoefRozamientoParasito = k;
    PenetracionAnclaje = penetracion;
  }
};

TEST_F(PretensadoVasmo, StretchCurvesFollowTheirEndSlopes) {
  // Vertex at point 1 (n_c = m2 (x2 - x1) / (y2 - y1) = 2) and at point 2; a straight line.
  const curva_tramo p1 = calcula_curva_tramo_trazado(0, 0, 0, 10, 1, 0.2);
  EXPECT_DOUBLE_EQ(p1.primera.n_c, 2);
  EXPECT_DOUBLE_EQ(ordenada_curva_tramo(p1, 5), 0.25);
  EXPECT_DOUBLE_EQ(pendiente_curva_tramo(p1, 5, 0), 0.1);
  const curva_tramo p2 = calcula_curva_tramo_trazado(0, 1, -0.2, 10, 0, 0);
  EXPECT_DOUBLE_EQ(ordenada_curva_tramo(p2, 5), 0.25);
  EXPECT_DOUBLE_EQ(pendiente_curva_tramo(p2, 5, -0.2), -0.1);
  const curva_tramo recta = calcula_curva_tramo_trazado(2, 1, 0.5, 4, 2, 0.5);
  EXPECT_DOUBLE_EQ(ordenada_curva_tramo(recta, 3), 1.5);
  // At the origin of a straight stretch the slope is the stored slope of its first point.
  EXPECT_DOUBLE_EQ(pendiente_curva_tramo(recta, 2, 0.7), 0.7);
}

TEST_F(PretensadoVasmo, StretchBetweenHorizontalEndsIsTwoParabolasAndAFlatOneStaysFlat) {
  // Rising and falling by 2 over 10: half the rise at mid-stretch, zero end slopes, one slope at
  // the joint (2 · rise / length).
  for (const double dy : {2.0, -2.0}) {
    SCOPED_TRACE(dy);
    const curva_tramo c = calcula_curva_tramo_trazado(0, 1, 0, 10, 1 + dy, 0);
    EXPECT_DOUBLE_EQ(ordenada_curva_tramo(c, 0), 1);
    EXPECT_DOUBLE_EQ(ordenada_curva_tramo(c, 2.5), 1 + dy / 8);
    EXPECT_NEAR(ordenada_curva_tramo(c, 5 - 1e-9), 1 + dy / 2, 1e-8);
    EXPECT_NEAR(ordenada_curva_tramo(c, 5 + 1e-9), 1 + dy / 2, 1e-8);
    EXPECT_DOUBLE_EQ(ordenada_curva_tramo(c, 7.5), 1 + 7 * dy / 8);
    EXPECT_DOUBLE_EQ(ordenada_curva_tramo(c, 10), 1 + dy);
    EXPECT_DOUBLE_EQ(pendiente_curva_tramo(c, 0, 9), 0);
    EXPECT_DOUBLE_EQ(pendiente_curva_tramo(c, 10, 9), 0);
    EXPECT_NEAR(pendiente_curva_tramo(c, 5 - 1e-9, 9), dy / 5, 1e-9);
    EXPECT_NEAR(pendiente_curva_tramo(c, 5 + 1e-9, 9), dy / 5, 1e-9);
  }
  const curva_tramo plano = calcula_curva_tramo_trazado(0, 1, 0, 10, 1, 0);
  for (const double x : {0.0, 3.0, 10.0}) {
    EXPECT_DOUBLE_EQ(ordenada_curva_tramo(plano, x), 1);
    EXPECT_DOUBLE_EQ(pendiente_curva_tramo(plano, x, 0), 0);
  }
  // Through the family: the stretch search and the mended curve together; an abscissa within
  // 0.03 m before a point belongs to the stretch that ends there.
  define_familia(1, {{0, 0, 0}, {10, 2, 0}, {20, 2, 0}}, 100, 0);
  double y = 0, m = 0;
  calcula_trazado_familia(1, 2.5, y, m);
  EXPECT_DOUBLE_EQ(y, 0.25);
  calcula_trazado_familia(1, 9.98, y, m);
  EXPECT_NEAR(y, 2 - 0.02 * 0.02 * 0.04, 1e-12);
  calcula_trazado_familia(1, 15, y, m);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_THROW(calcula_trazado_familia(151, 0, y, m), ErrorRango);
}

TEST_F(PretensadoVasmo, FrictionCountsTheTurnsInsideAStretchOfTwoParabolas) {
  // From (0, 0) to (10, 1) with both ends horizontal, then flat to 20: the tendon rises to the
  // slope 0.2 at x = 5 and turns back to 0 at x = 10, an angle change of 0.4 that friction from
  // end 1 must count at every point past it.
  rozamiento(0.2, 0.0, 0.0);
  define_familia(1, {{0, 0, 0}, {10, 1, 0}, {20, 1, 0}}, 100, 0);
  const struct {
    double x, giro;
  } casos[] = {{2.5, 0.1}, {5, 0.2}, {7.5, 0.3}, {10, 0.4}, {15, 0.4}, {20, 0.4}};
  for (const auto& c : casos)
    EXPECT_NEAR(calcula_tension_inicial_familia(1, c.x), 100 * std::exp(-0.2 * c.giro), 1e-9)
        << c.x;
}

TEST_F(PretensadoVasmo, FrictionFollowsTheClosedFormOnParabolicLayouts) {
  // y = ((x - 10) / 10)² over two stretches (vertex at point 2): the slope x / 50 - 0.2 turns by
  // x / 50 from end 1, so P(x) = P0 e^-(mu x / 50 + k x). Without penetration there is no set.
  const double mu = 0.2, k = 0.002, P0 = 100;
  rozamiento(mu, k, 0);
  define_familia(1, {{0, 1, -0.2}, {10, 0, 0}, {20, 1, 0.2}}, P0, 0);
  for (const double x : {0.0, 4.0, 10.0, 15.0, 20.0}) {
    SCOPED_TRACE(x);
    double y = 0, m = 0;
    calcula_trazado_familia(1, x, y, m);
    EXPECT_NEAR(y, std::pow((x - 10) / 10, 2), 1e-12);
    EXPECT_NEAR(m, x / 50 - 0.2, 1e-12);
    EXPECT_NEAR(calcula_tension_inicial_familia(1, x), P0 * std::exp(-(mu * x / 50 + k * x)), 1e-9);
  }
  // Jacked at end 2 only: the same from the other end.
  define_familia(1, {{0, 1, -0.2}, {10, 0, 0}, {20, 1, 0.2}}, 0, P0);
  EXPECT_NEAR(calcula_tension_inicial_familia(1, 5), P0 * std::exp(-(mu * 15 / 50 + k * 15)), 1e-9);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PretensadoVasmo, AnchorageSetZoneFollowsTheAreaRuleFromOneAndFromBothEnds) {
  // A flat tendon with wobble friction only. The set's shortening times Ep Ap (t·m) equals the
  // area p Lp² of the triangular loss diagram, p the mean friction loss per metre.
  const double k = 0.0005, P = 100, pen = 1, Ep = 1.95e6, Ap = 10;
  const double acortamiento = pen / 1000 * Ep * 10 * Ap / 10000;
  rozamiento(0.2, k, pen);
  for (const bool ambos : {false, true}) {
    SCOPED_TRACE(ambos);
    const double L = ambos ? 60 : 40;
    define_familia(1, {{0, 0, 0}, {L, 0, 0}}, P, ambos ? P : 0, Ep, Ap);
    const double p = P * (1 - std::exp(-k * L)) / L;
    const double Lp = std::sqrt(acortamiento / p);
    ASSERT_LT(Lp, ambos ? L / 2 : L);
    auto fuerza = [](double x) { return calcula_tension_inicial_familia(1, x); };
    auto friccion = [&](double x) { return P * std::exp(-k * x); };

    EXPECT_NEAR(fuerza(0), P - 2 * p * Lp, 1e-9);
    // The loss diagram between the friction curve and the force after the set has the area of
    // the shortening, to the linearisation of the friction by its mean over the length (a
    // relative error below k L / 2).
    double area = 0;
    const int n = 2000;
    for (int j = 0; j < n; ++j) {
      const double x = (j + 0.5) * Lp / n;
      area += (friccion(x) - fuerza(x)) * Lp / n;
    }
    EXPECT_NEAR(area, acortamiento, k * L / 2 * acortamiento);
    // Past the zone, the friction curve; the force is continuous where they meet.
    EXPECT_DOUBLE_EQ(fuerza(1.1 * Lp), friccion(1.1 * Lp));
    EXPECT_NEAR(fuerza(0.999 * Lp), fuerza(1.001 * Lp), 0.01);
    if (ambos) {
      for (const double x : {0.0, 10.0, 25.0}) EXPECT_NEAR(fuerza(x), fuerza(L - x), 1e-9) << x;
      EXPECT_NEAR(fuerza(30), friccion(30), 1e-9);
    }
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PretensadoVasmo, ASetZoneLongerThanTheTendonTakesUpTheWholeShortening) {
  // A short flat tendon jacked at end 1: the zone the triangle would need (Lp) is longer than
  // the tendon, so the whole tendon slips and the loss diagram over it must still hold the area of
  // the shortening (the triangle's 2 p Lp at the anchorage would take up less).
  const double k = 0.0005, P = 100, pen = 6, Ep = 1.95e6, Ap = 10, L = 12;
  const double acortamiento = pen / 1000 * Ep * 10 * Ap / 10000;
  rozamiento(0.2, k, pen);
  define_familia(1, {{0, 0, 0}, {L, 0, 0}}, P, 0, Ep, Ap);
  const double p = P * (1 - std::exp(-k * L)) / L;
  ASSERT_GT(std::sqrt(acortamiento / p), L);
  auto fuerza = [](double x) { return calcula_tension_inicial_familia(1, x); };
  EXPECT_NEAR(fuerza(0), P - (acortamiento / L + p * L), 1e-9);
  double area = 0;
  const int n = 2000;
  for (int j = 0; j < n; ++j) {
    const double x = (j + 0.5) * L / n;
    area += (P * std::exp(-k * x) - fuerza(x)) * L / n;
  }
  EXPECT_NEAR(area, acortamiento, k * L / 2 * acortamiento);
}

TEST_F(PretensadoVasmo, DegenerateTendonsKeepTheirJackingForceAndAreReportedOnce) {
  struct Caso {
    std::vector<Punto> puntos;
    double mu, k;
    double esperada;
    std::string mensaje;
  };
  const std::string nula =
      "Familia nº 2: el trazado del pretensado tiene longitud nula; se toma la fuerza de tesado "
      "sin pérdidas.";
  const std::string sin_rozamiento =
      "Familia nº 2: sin rozamiento (coeficientes de rozamiento nulos) la penetración de "
      "anclaje no tiene zona de influencia; se toma la fuerza de tesado sin pérdidas.";
  const Caso casos[] = {
      {{{5, 0, 0}, {5, 0, 0}}, 0.2, 0.002, 100, nula},
      {{{5, 0, 0}}, 0.2, 0.002, 100, nula},
      {{}, 0.2, 0.002, 100, nula},
      {{{0, 1, -0.2}, {10, 0, 0}, {20, 1, 0.2}}, 0, 0, 100, sin_rozamiento},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje + " " + std::to_string(c.puntos.size()));
    avisos_registrados().limpia();
    reinicia_avisos_pretensado();
    rozamiento(c.mu, c.k, 5);
    define_familia(2, c.puntos, 100, 80);
    for (const double x : {0.0, 5.0, 12.0}) {
      const double F = calcula_tension_inicial_familia(2, x);
      EXPECT_TRUE(std::isfinite(F));
      EXPECT_DOUBLE_EQ(F, c.esperada);
    }
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{c.mensaje});
  }
  // Without friction and without penetration nothing is lost and nothing needs saying.
  avisos_registrados().limpia();
  reinicia_avisos_pretensado();
  rozamiento(0, 0, 0);
  define_familia(2, {{0, 0, 0}, {10, 1, 0.2}}, 0, 80);
  EXPECT_DOUBLE_EQ(calcula_tension_inicial_familia(2, 3), 80);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PretensadoVasmo, DepListingHasItsHeadAndOneLinePerStepClampedToTheLastPoint) {
  TituloObra = sistema("obra");
  TituloTrabajo = "Puente de prueba";
  SalidaResultados[8] = true;
  NumFamilias = 3;
  LongitudBarra[1] = 12;
  rozamiento(0.2, 0, 0);
  define_familia(1, {{0, 0, 0}, {10, 1, 0.2}}, 100, 0);
  Familias[1].num_barras = 1;
  Familias[1].barras[1] = 1;
  // A tendon of zero length and a family without jacking forces: no NaN in the listing.
  define_familia(2, {{0, 0, 0}, {0, 0, 0}}, 50, 0);
  Familias[2].num_barras = 1;
  Familias[2].barras[1] = 1;
  define_familia(3, {{0, 0, 0}, {10, 0, 0}}, 0, 0);
  escribe_trazado_pretensado_dep(3);

  const std::vector<std::string> l = lineas_host(host("obra.DEP"));
  std::size_t i = 0;
  while (i < l.size() && l[i] != "Definici\xF3n del trazado del pretensado") ++i;
  ASSERT_LT(i + 13, l.size());
  EXPECT_EQ(l[0].rfind("Programa VASMO", 0), 0u);
  EXPECT_NE(std::find(l.begin(), l.begin() + i, "Obra: Puente de prueba"), l.begin() + i);
  const std::vector<std::string> esperadas = {
      std::string(70, '-'),
      "     x          y        dy/dx          Fp          Fp/Fo",
      "    [m]        [m]                      [t]          [%]",
      std::string(70, '-'),
      "",
      "Familia n\xBA"
      "1",
      "",
      "     0.000     0.000     0.000       100.000       100.000",
      "     4.000     0.160     0.080        98.413        98.413",
      "     8.000     0.640     0.160        96.851        96.851",
      "    10.000     1.000     0.200        96.079        96.079",
  };
  EXPECT_EQ(std::vector<std::string>(l.begin() + i + 1, l.begin() + i + 1 + esperadas.size()),
            esperadas);
  const std::string todo = lee_bytes("obra.DEP");
  EXPECT_EQ(todo.find("NAN"), std::string::npos);
  EXPECT_NE(todo.find("Familia n\xBA"
                      "3\r\n\r\n     0.000     0.000     0.000         0.000"
                      "         0.000\r\n"),
            std::string::npos);
  EXPECT_EQ(todo.substr(todo.size() - 2), "\r\n");

  // With the .DEP switch off nothing is written.
  SalidaResultados[8] = false;
  TituloObra = sistema("otra");
  escribe_trazado_pretensado_dep(3);
  EXPECT_FALSE(std::filesystem::exists(host("otra.DEP")));
}

}  // namespace
