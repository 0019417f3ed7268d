#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "section/hormigon.hpp"

namespace {

THormigon hormigon(double fck, char16_t clase = 0, int tipo = 0) {
  THormigon h;
  h.fck = fck;
  h.clase_cemento = clase;
  h.tipo = tipo;
  return h;
}

}  // namespace

// EN 1992-1-1 Table 3.1, within half a unit of the table's last digit.
TEST(Hormigon, PropiedadesDeLaTabla31) {
  struct Caso {
    double fck, fcm, ecm, fctm, eps_c1, eps_c2, eps_cu2, n;
  };
  const std::vector<Caso> casos = {
      {30.0, 38.0, 33.0, 2.9, 2.2e-3, 2.0e-3, 3.5e-3, 2.0},
      {70.0, 78.0, 41.0, 4.6, 2.7e-3, 2.4e-3, 2.7e-3, 1.45},
  };
  for (const Caso& c : casos) {
    const THormigon h = hormigon(c.fck);
    SCOPED_TRACE(c.fck);
    EXPECT_DOUBLE_EQ(h.CalculaFcm(28.0), c.fcm);
    EXPECT_NEAR(h.CalculaEcm(28.0), c.ecm, 0.5);
    EXPECT_NEAR(h.CalculaFctm(28.0), c.fctm, 0.05);
    EXPECT_NEAR(h.CalculaEpsC1(), c.eps_c1, 0.05e-3);
    EXPECT_NEAR(h.CalculaEpsC2(), c.eps_c2, 0.05e-3);
    EXPECT_NEAR(h.CalculaEpsCu2(), c.eps_cu2, 0.05e-3);
    EXPECT_NEAR(h.CalculaExponenteN(), c.n, 0.015);
  }
  // Worked values of the formulas.
  const THormigon c30 = hormigon(30.0);
  EXPECT_NEAR(c30.CalculaEcm(28.0), 32.836568, 1e-6);
  EXPECT_NEAR(c30.CalculaFctm(28.0), 2.896468, 1e-6);
  EXPECT_NEAR(c30.CalculaEpsC1(), 0.00216188, 1e-8);
  EXPECT_DOUBLE_EQ(c30.CalculaEpsCu1(), 0.0035);
  const THormigon c70 = hormigon(70.0);
  EXPECT_NEAR(c70.CalculaFctm(28.0), 4.610474, 1e-6);  // 2.12 ln(1 + fcm/10)
  EXPECT_NEAR(c70.CalculaEpsC2(), 0.00241588, 1e-8);
  EXPECT_NEAR(c70.CalculaEpsCu2(), 0.00265611, 1e-8);  // with 90.01
  EXPECT_NEAR(c70.CalculaExponenteN(), 1.43744, 1e-8);
  // The ultimate strain of the nonlinear law takes fck where the table takes fcm (2.8 per mille):
  // 0.0028 + 0.027 (0.28)^4.
  EXPECT_NEAR(c70.CalculaEpsCu1(), 0.00296596, 1e-8);
  // Boundaries: fck = 50 still takes the constant values; eps_c1 is capped at 0.0028.
  const THormigon c50 = hormigon(50.0);
  EXPECT_DOUBLE_EQ(c50.CalculaEpsC2(), 0.002);
  EXPECT_DOUBLE_EQ(c50.CalculaEpsCu2(), 0.0035);
  EXPECT_DOUBLE_EQ(c50.CalculaExponenteN(), 2.0);
  EXPECT_DOUBLE_EQ(hormigon(90.0).CalculaEpsC1(), 0.0028);
}

TEST(Hormigon, EdadClaseDeCementoYTipo) {
  // beta_cc(7) = exp(s (1 - 2)) for the cement classes; any other letter gives 1.
  struct Caso {
    char16_t clase;
    double s;
  };
  for (const Caso& c : std::vector<Caso>{{u'N', 0.25}, {u'n', 0.25}, {u'R', 0.2}, {u'r', 0.2},
                                         {u'S', 0.38}, {u's', 0.38}, {u'X', 0.0}, {0, 0.0}}) {
    const THormigon h = hormigon(30.0, c.clase);
    const double beta = std::exp(-c.s);
    EXPECT_NEAR(h.CalculaFcm(7.0), beta * 30.0 + 8.0, 1e-12) << static_cast<int>(c.clase);
    EXPECT_DOUBLE_EQ(h.CalculaFcm(28.0), 38.0);
    // Below 28 days fctm follows beta_cc, from 28 days beta_cc^(2/3).
    EXPECT_NEAR(h.CalculaFctm(7.0), 0.3 * std::pow(30.0, 2.0 / 3.0) * beta, 1e-12);
    EXPECT_NEAR(h.CalculaFctm(112.0),
                0.3 * std::pow(30.0, 2.0 / 3.0) * std::pow(std::exp(c.s * 0.5), 2.0 / 3.0),
                1e-12);
  }
  // No age, no strength; kinds above 1 have no properties.
  const THormigon n = hormigon(30.0, u'N');
  EXPECT_EQ(n.CalculaFcm(0.0), 0.0);
  EXPECT_EQ(n.CalculaEcm(0.0), 0.0);
  EXPECT_EQ(n.CalculaFctm(0.0), 0.0);
  const THormigon otro = hormigon(30.0, u'N', 2);
  EXPECT_EQ(otro.CalculaFcm(28.0), 0.0);
  EXPECT_EQ(otro.CalculaEcm(28.0), 0.0);
  EXPECT_EQ(otro.CalculaFctm(28.0), 0.0);
  EXPECT_EQ(otro.CalculaEpsC1(), 0.0);
  EXPECT_EQ(otro.CalculaEpsCu1(), 0.0);
  EXPECT_EQ(otro.CalculaEpsC2(), 0.0);
  EXPECT_EQ(otro.CalculaEpsCu2(), 0.0);
  EXPECT_EQ(otro.CalculaExponenteN(), 0.0);
  EXPECT_DOUBLE_EQ(hormigon(30.0, u'N', 1).CalculaFcm(28.0), 38.0);
}
