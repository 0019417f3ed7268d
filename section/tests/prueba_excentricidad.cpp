// Total eccentricity of slender concrete columns, against values worked by hand.
//
// The column of every case: 0.4 x 0.4 m, d = 0.35 m, d' = 0.05 m (d - d' = 0.3, h = 0.4),
// ic = 0.4 / sqrt(12) = 0.1154700538 m, Ic = 0.4^4 / 12 = 0.0021333 m4, l0 = 6 m, e1 = 0.05 m,
// eps_y = 2 per mille, nu = 0.5, Ncp = 600 kN, beta = 3, phi = 2, fck = 19 MPa (fck + 8 = 27, so
// Ec = 8500 * 3 * 1000 = 25.5e6 kN/m2).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/errores.hpp"
#include "section/excentricidad.hpp"

namespace {

struct Soporte {
  int metodo = 0;
  double e1 = 0.05, l0 = 6.0, eps_y = 2.0, nu = 0.5, Ncp = 600.0, rho_cp = 0.6, beta = 3.0;
  double d = 0.35, d_prima = 0.05, ic = 0.4 / std::sqrt(12.0), Ic = 0.0256 / 12.0, phi = 2.0;
  double fck = 19.0, c = 10.0;
};

struct Salida {
  double k1 = -1.0, k2 = -2.0, k = -3.0, ea = -4.0, et = -5.0;  // marks: left untouched
};

Salida calcula(const Soporte& s) {
  Salida o;
  calcula_excentricidad_total_soporte(s.metodo, o.k1, o.k2, s.e1, s.l0, s.eps_y, s.nu, s.Ncp,
                                      s.rho_cp, s.beta, s.d, s.d_prima, s.ic, s.Ic, s.phi, s.fck,
                                      o.k, o.ea, o.et, s.c);
  return o;
}

// Hand values of method 0 for the column above:
//   K  = 4 * 3 * (0.1 * 36 * 0.002 + 0.05 * 0.3) / 0.09 = 12 * 0.0222 / 0.09 = 2.96
//   k1 = (0.004 / 0.3) * (1 + 1.48) / (1 + 1.48 + 2 * 0.2) = (1/75) * 2.48 / 2.88 = 31/2700
//   D  = 36 * 600 / 10 / 25.5e6 / 0.0021333 = 2160 / 54400 = 27/680 = 0.0397058824
//   k2 = 8 * 2 * D / (1 - 1.4 D) * 0.05 / 36 = 0.0009342884
//   F  = 1 + 0.2 * 3 / 1e6 / (0.002 * 0.1154700538 * 31/2700) = 1.2262840571
//   et = (0.05 + 36 / c * (k1 + k2)) * F
constexpr double kK1 = 31.0 / 2700.0;
constexpr double kK2 = 0.0009342883836810959;
constexpr double kF = 1.2262840571178695;

}  // namespace

TEST(ExcentricidadSoporte, CurvaturaValoresAMano) {
  for (double c : {10.0, 8.0, std::numbers::pi * std::numbers::pi}) {
    SCOPED_TRACE(c);
    Soporte s;
    s.c = c;
    const Salida o = calcula(s);
    EXPECT_NEAR(o.k1, kK1, 1e-15);
    EXPECT_NEAR(o.k2, kK2, 1e-15);
    EXPECT_NEAR(o.k, kK1 + kK2, 1e-15);
    const double et = (0.05 + 36.0 / c * (kK1 + kK2)) * kF;
    EXPECT_NEAR(o.et, et, 1e-13);
    EXPECT_NEAR(o.ea, et - 0.05, 1e-13);
  }
  Soporte s;
  EXPECT_NEAR(calcula(s).et, 0.11612514116886954, 1e-13);
}

TEST(ExcentricidadSoporte, CurvaturaDeFluencia) {
  Soporte s;
  s.phi = 0.0;  // no creep
  EXPECT_EQ(calcula(s).k2, 0.0);
  s = Soporte{};
  s.Ncp = 0.0;  // D = 0
  EXPECT_EQ(calcula(s).k2, 0.0);
  s = Soporte{};
  s.Ncp = 11000.0;  // D = 0.728 > 1/1.4: the fixed creep curvature
  const Salida o = calcula(s);
  EXPECT_EQ(o.k2, 10.0);
  EXPECT_NEAR(o.et, (0.05 + 3.6 * (kK1 + 10.0)) * kF, 1e-12);
}

TEST(ExcentricidadSoporte, ValoresAbsolutos) {
  for (int metodo : {0, 1}) {
    Soporte s;
    s.metodo = metodo;
    const Salida a = calcula(s);
    s.e1 = -s.e1;
    s.nu = -s.nu;
    s.Ncp = -s.Ncp;
    s.rho_cp = -s.rho_cp;
    const Salida b = calcula(s);
    EXPECT_EQ(a.k1, b.k1);
    EXPECT_EQ(a.k2, b.k2);
    EXPECT_EQ(a.ea, b.ea);
    EXPECT_EQ(a.et, b.et);
  }
}

TEST(ExcentricidadSoporte, ExcentricidadAdicional) {
  // ea = 36 * ((1 + 0.36) (2 + eps) / 1000) * (0.4 + 20 e1) / (0.4 + 10 e1) / 50 / ic, with the
  // creep strain eps = 3 per mille when Ncp/Nk is below 0.7 and 4 otherwise; ratio 14/9 for
  // e1 = 0.05, 1 for e1 = 0 and 2 for e1 without bound.
  const double ic = 0.4 / std::sqrt(12.0);
  struct Caso {
    double rho_cp, e1, eps, razon;
  };
  for (const Caso& k : {Caso{0.6, 0.05, 3.0, 14.0 / 9.0}, Caso{0.69, 0.05, 3.0, 14.0 / 9.0},
                        Caso{0.7, 0.05, 4.0, 14.0 / 9.0}, Caso{0.8, 0.05, 4.0, 14.0 / 9.0},
                        Caso{0.6, 0.0, 3.0, 1.0}, Caso{0.6, 1e12, 3.0, 2.0}}) {
    SCOPED_TRACE(testing::Message() << k.rho_cp << " " << k.e1);
    Soporte s;
    s.metodo = 1;
    s.rho_cp = k.rho_cp;
    s.e1 = k.e1;
    s.nu = 0.0;  // not used by this method
    const Salida o = calcula(s);
    const double ea = 36.0 * (1.36 * (2.0 + k.eps) / 1000.0) * k.razon / 50.0 / ic;
    EXPECT_NEAR(o.ea, ea, 1e-12 * ea);
    EXPECT_DOUBLE_EQ(o.et, ea + k.e1);
    // The curvatures are left as they were.
    EXPECT_EQ(o.k1, -1.0);
    EXPECT_EQ(o.k2, -2.0);
    EXPECT_EQ(o.k, -3.0);
  }
  Soporte s;
  s.metodo = 1;
  EXPECT_NEAR(calcula(s).ea, 0.06595649475222283, 1e-14);
}

TEST(ExcentricidadSoporte, OtroMetodoNoEscribeNada) {
  for (int metodo : {2, -1}) {
    Soporte s;
    s.metodo = metodo;
    s.ic = 0.0;  // not even checked
    const Salida o = calcula(s);
    EXPECT_EQ(o.k1, -1.0);
    EXPECT_EQ(o.k2, -2.0);
    EXPECT_EQ(o.k, -3.0);
    EXPECT_EQ(o.ea, -4.0);
    EXPECT_EQ(o.et, -5.0);
  }
}

TEST(ExcentricidadSoporte, DatosNoValidosTerminanLaPeticion) {
  // Each would divide by zero or give a meaningless curvature; the outputs stay as they were.
  auto d_igual = [](Soporte& s) { s.d = s.d_prima; };
  auto sin_ic = [](Soporte& s) { s.ic = 0.0; };
  auto sin_Ic = [](Soporte& s) { s.Ic = 0.0; };
  auto sin_l0 = [](Soporte& s) { s.l0 = 0.0; };
  auto sin_eps = [](Soporte& s) { s.eps_y = 0.0; };
  auto sin_c = [](Soporte& s) { s.c = 0.0; };
  auto fck_mala = [](Soporte& s) { s.fck = -8.0; };
  auto sin_canto = [](Soporte& s) { s.metodo = 1, s.d = 0.0, s.d_prima = 0.0; };
  auto ic_neg = [](Soporte& s) { s.metodo = 1, s.ic = -0.1; };
  for (auto cambia : {+d_igual, +sin_ic, +sin_Ic, +sin_l0, +sin_eps, +sin_c, +fck_mala,
                      +sin_canto, +ic_neg}) {
    Soporte s;
    cambia(s);
    Salida o;
    EXPECT_THROW(calcula_excentricidad_total_soporte(s.metodo, o.k1, o.k2, s.e1, s.l0, s.eps_y,
                                                     s.nu, s.Ncp, s.rho_cp, s.beta, s.d,
                                                     s.d_prima, s.ic, s.Ic, s.phi, s.fck, o.k,
                                                     o.ea, o.et, s.c),
                 ErrorCalculo);
    EXPECT_EQ(o.et, -5.0);
    EXPECT_EQ(o.k1, -1.0);
  }
  // Method 1 does not use d - d', Ic or eps_y.
  Soporte s;
  s.metodo = 1;
  s.d = s.d_prima = 0.2;
  s.Ic = 0.0;
  s.eps_y = 0.0;
  EXPECT_NO_THROW(calcula(s));
}
