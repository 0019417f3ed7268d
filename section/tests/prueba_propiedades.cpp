#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/errores.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

using namespace prueba_seccion;

namespace {


// A stack of one trapezoid of constant width b, top at ysup.
void anade_placa(TSeccion& s, double ysup, double b, double canto) {
  parte& p = anade_parte(s, u'T', 1, {});
  p.ysup = ysup;
  p.num_trapecios = 1;
  p.b_sup[1] = p.b_inf[1] = b;
  p.canto[1] = canto;
  s.GeneraPuntosParte(s.datos.num_partes);
}

double area_barra_propiedades(double d) { return std::numbers::pi * d * d / 4; }

}  // namespace

TEST(Propiedades, Rectangulo) {
  const double b = 0.3, h = 0.5;
  TSeccion s;
  fija_ley(s, 1, 30e6);
  anade_rectangulo(s, 1, -b / 2, 0.0, b, h);
  EXPECT_NEAR(s.CalculaArea(), b * h, 1e-15);
  EXPECT_NEAR(s.CalculaAreaBruta(), b * h, 1e-15);
  EXPECT_NEAR(s.CalculaAreaParte(1), b * h, 1e-15);
  EXPECT_NEAR(s.CalculaZg(0, 0, 0), h / 2, 1e-15);
  EXPECT_NEAR(s.CalculaYg(0, 0, 0), 0.0, 1e-15);
  EXPECT_NEAR(s.CalculaInerciaY(), b * h * h * h / 12, 1e-15);
  EXPECT_NEAR(s.CalculaInerciaZ(), h * b * b * b / 12, 1e-15);
  EXPECT_NEAR(s.CalculaInerciaPolar(), b * h * (b * b + h * h) / 12, 1e-15);
  EXPECT_NEAR(s.CalculaPerimetroParte(1), 2 * (b + h), 1e-15);
  EXPECT_NEAR(s.CalculaZgParte(1, 0, 0, 0), h / 2, 1e-15);
  EXPECT_EQ(s.CalculaAreaArmadura(), 0.0);
}

// A circle of 72 sides, generated with z upwards in a "Gen" section and turned over as the reader
// does, or generated in a "GEN" section as it stands (about the same centre): the regular
// polygon's closed forms, and close to the circle's.
TEST(Propiedades, Circulo) {
  for (const char* tipo : {"Gen", "GEN"}) {
    SCOPED_TRACE(tipo);
    const int m = 72;
    const double r = 0.4;
    TSeccion s;
    s.datos.tipo = tipo;
    fija_ley(s, 1, 30e6);
    parte& c = anade_parte(s, u'C', 1, {});
    c.num_puntos = m;
    c.radio = r;
    if (s.PuntosConZHaciaArriba()) {
      s.GeneraPuntosParte(1);
      s.InvierteOrdenadas();
    } else {
      c.zc = r;
      s.GeneraPuntosParte(1);
    }
    const double t = 2 * std::numbers::pi / m;
    const double area = m / 2.0 * r * r * std::sin(t);
    const double inercia = m * std::pow(r, 4) * std::sin(t) * (2 + std::cos(t)) / 24;
    EXPECT_NEAR(s.CalculaArea(), area, 1e-14);
    EXPECT_NEAR(s.CalculaInerciaY(), inercia, 1e-15);
    EXPECT_NEAR(s.CalculaInerciaZ(), inercia, 1e-15);
    EXPECT_NEAR(s.CalculaZg(0, 0, 0), r, 1e-14);  // turned over about its top, z = 2r - z
    EXPECT_NEAR(s.CalculaYg(0, 0, 0), 0.0, 1e-14);
    EXPECT_NEAR(s.CalculaPerimetroParte(1), 2 * m * r * std::sin(t / 2), 1e-14);
    EXPECT_NEAR(s.CalculaArea() / (std::numbers::pi * r * r), 1.0, 2e-3);
    EXPECT_NEAR(s.CalculaInerciaY() / (std::numbers::pi * std::pow(r, 4) / 4), 1.0, 3e-3);
  }
}

TEST(Propiedades, SeccionEnIPorPartes) {
  const double B = 0.3, H = 0.6, tf = 0.02, tw = 0.01, hw = H - 2 * tf;
  TSeccion s;
  fija_ley(s, 1, 210e6);
  anade_placa(s, 0.0, B, tf);
  anade_placa(s, tf, tw, hw);
  anade_placa(s, tf + hw, B, tf);
  EXPECT_NEAR(s.CalculaArea(), 2 * B * tf + tw * hw, 1e-15);
  EXPECT_NEAR(s.CalculaZg(0, 0, 0), H / 2, 1e-14);
  EXPECT_NEAR(s.CalculaYg(0, 0, 0), 0.0, 1e-15);
  EXPECT_NEAR(s.CalculaInerciaY(), (B * std::pow(H, 3) - (B - tw) * std::pow(hw, 3)) / 12, 1e-15);
  EXPECT_NEAR(s.CalculaInerciaZ(), 2 * tf * std::pow(B, 3) / 12 + hw * std::pow(tw, 3) / 12,
              1e-15);
  EXPECT_NEAR(s.CalculaZgParte(3, 0, 0, 0), H - tf / 2, 1e-14);
}

// Concrete rectangle with two top and three bottom bars of a steel law: the bars weigh the
// modulus ratio n; their area is counted on top of the concrete's.
TEST(Propiedades, RectanguloArmadoHomogeneizado) {
  const double b = 0.3, h = 0.5, ec = 30e6, es = 200e6, n = es / ec;
  const double a1 = area_barra_propiedades(0.012), a2 = area_barra_propiedades(0.016);
  TSeccion s;
  fija_ley(s, 1, ec);
  fija_ley(s, 2, es);
  anade_rectangulo(s, 1, -b / 2, 0.0, b, h);
  anade_parte(s, u'P', 2, {{-0.1, 0.05}, {0.1, 0.05}}).diametro = 0.012;
  anade_parte(s, u'P', 2, {{-0.1, 0.45}, {0.0, 0.45}, {0.1, 0.45}}).diametro = 0.016;

  const double area = b * h + n * (2 * a1 + 3 * a2);
  const double zg = (b * h * h / 2 + n * (2 * a1 * 0.05 + 3 * a2 * 0.45)) / area;
  const double iy = b * h * h * h / 12 + b * h * std::pow(h / 2 - zg, 2) +
                    n * (2 * a1 * std::pow(0.05 - zg, 2) + 3 * a2 * std::pow(0.45 - zg, 2));
  const double iz = h * b * b * b / 12 + n * (2 * a1 * 0.01 + a2 * 0.02);
  EXPECT_NEAR(s.CalculaArea(), area, 1e-15);
  EXPECT_NEAR(s.CalculaAreaBruta(), b * h + 2 * a1 + 3 * a2, 1e-15);
  EXPECT_NEAR(s.CalculaZg(0, 0, 0), zg, 1e-15);
  EXPECT_GT(s.CalculaZg(0, 0, 0), h / 2);  // pulled towards the heavier bottom bars
  EXPECT_NEAR(s.CalculaInerciaY(), iy, 1e-15);
  EXPECT_NEAR(s.CalculaInerciaZ(), iz, 1e-15);
  EXPECT_NEAR(s.CalculaAreaParte(3), 3 * a2, 1e-15);
  EXPECT_NEAR(s.CalculaAreaArmadura(), 2 * std::numbers::pi * 1.2 * 1.2 / 4 + 3 * std::numbers::pi * 1.6 * 1.6 / 4, 1e-12);

  TSeccion cuatro;
  anade_parte(cuatro, u'P', 1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}).diametro = 0.016;
  anade_parte(cuatro, u'p', 1, {{0, 0}}).diametro = 0.01;
  anade_parte(cuatro, u'f', 1, {{0, 0}}).diametro = 0.01;  // fictitious bars are no reinforcement
  EXPECT_NEAR(cuatro.CalculaAreaArmadura(), 4 * std::numbers::pi * 1.6 * 1.6 / 4 + std::numbers::pi / 4, 1e-12);
  EXPECT_NEAR(4 * std::numbers::pi * 1.6 * 1.6 / 4, 8.04, 0.005);
}

TEST(Propiedades, HomogeneizacionYCentroideGirado) {
  TSeccion s;
  fija_ley(s, 1, 10e6);
  fija_ley(s, 2, 20e6);
  anade_rectangulo(s, 1, 0, 0, 1, 1);
  anade_rectangulo(s, 2, 2, 0, 1, 1);
  EXPECT_NEAR(s.CalculaArea(), 3.0, 1e-15);
  EXPECT_NEAR(s.CalculaAreaBruta(), 2.0, 1e-15);
  const double yg = (0.5 + 2 * 2.5) / 3;
  EXPECT_NEAR(s.CalculaYg(0, 0, 0), yg, 1e-15);
  EXPECT_NEAR(s.CalculaZg(0, 0, 0), 0.5, 1e-15);
  // Iz about the centroid: each part's own b^3 h / 12 plus its weighted offset.
  EXPECT_NEAR(s.CalculaInerciaZ(),
              3.0 / 12 + 1 * std::pow(0.5 - yg, 2) + 2 * std::pow(2.5 - yg, 2), 1e-14);

  // Turned a quarter: z' = -y and y' = z; the section itself does not move.
  const seccion antes = s.datos;
  EXPECT_NEAR(s.CalculaZg(7, 9, std::numbers::pi / 2), -yg, 1e-14);
  EXPECT_NEAR(s.CalculaYg(7, 9, std::numbers::pi / 2), 0.5, 1e-14);
  EXPECT_NEAR(s.CalculaZgParte(2, 0, 0, std::numbers::pi / 2), -2.5, 1e-14);
  EXPECT_NEAR(s.CalculaZgParte(2, 0, 0, 0), 0.5, 1e-15);
  EXPECT_TRUE(s.datos == antes);
}

// An inactive part adds nothing to the sums over the section and keeps its points, so that the
// section can still be written whole after the query. The bar area counts every bar part, active
// or not.
TEST(Propiedades, ParteInactivaFueraDeLasSumasConSuGeometria) {
  TSeccion s;
  fija_ley(s, 1, 10e6);
  anade_rectangulo(s, 1, -0.5, 0, 1, 2);
  anade_rectangulo(s, 1, 3, 3, 1, 1).inactiva = true;
  anade_parte(s, u'P', 1, {{0, 0.1}}).diametro = 0.02;
  s.datos.partes[3].inactiva = true;
  const seccion antes = s.datos;
  EXPECT_NEAR(s.CalculaArea(), 2.0, 1e-15);
  EXPECT_NEAR(s.CalculaAreaBruta(), 2.0, 1e-15);
  EXPECT_NEAR(s.CalculaZg(0, 0, 0), 1.0, 1e-15);
  EXPECT_NEAR(s.CalculaYg(0, 0, 0), 0.0, 1e-15);
  EXPECT_NEAR(s.CalculaInerciaY(), 8.0 / 12, 1e-15);
  EXPECT_NEAR(s.CalculaInerciaZ(), 2.0 / 12, 1e-15);
  EXPECT_NEAR(s.CalculaAreaArmadura(), std::numbers::pi * 2.0 * 2.0 / 4, 1e-12);  // one bar of 2 cm
  EXPECT_TRUE(s.datos == antes);
  // Its own values are still there to be asked for.
  EXPECT_NEAR(s.CalculaAreaParte(2), 1.0, 1e-15);
  EXPECT_NEAR(s.CalculaPerimetroParte(2), 4.0, 1e-15);
}

TEST(Propiedades, PerimetroYNumerosDeParteFueraDeRango) {
  TSeccion s;
  anade_rectangulo(s, 1, 0, 0, 1, 1);
  anade_parte(s, u'X', 1, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});  // not closed: no closing side
  EXPECT_NEAR(s.CalculaPerimetroParte(1), 4.0, 1e-15);
  EXPECT_NEAR(s.CalculaPerimetroParte(2), 3.0, 1e-15);
  for (int n : {0, 51}) {
    EXPECT_EQ(s.CalculaPerimetroParte(n), 0.0);
    EXPECT_EQ(s.CalculaAreaParte(n), 0.0);
  }
}

TEST(Propiedades, DivisionesPorCeroYLeyesFueraDeRango) {
  TSeccion vacia;
  EXPECT_EQ(vacia.CalculaArea(), 0.0);
  EXPECT_THROW(vacia.CalculaInerciaY(), ErrorCalculo);
  EXPECT_THROW(vacia.CalculaInerciaZ(), ErrorCalculo);
  EXPECT_THROW(vacia.CalculaZg(0, 0, 0), ErrorCalculo);
  EXPECT_THROW(vacia.CalculaYg(0, 0, 0), ErrorCalculo);

  TSeccion s;
  anade_rectangulo(s, 1, 0, 0, 1, 1);  // law 1 has modulus 0
  EXPECT_THROW(s.CalculaArea(), ErrorCalculo);
  EXPECT_NEAR(s.CalculaAreaBruta(), 1.0, 1e-15);
  anade_parte(s, u'X', 1, {});
  EXPECT_THROW(s.CalculaZgParte(2, 0, 0, 0), ErrorCalculo);
  s.datos.partes[1].ley = 0;
  EXPECT_THROW(s.CalculaArea(), ErrorRango);
}
