// Concrete properties of EN 1992-1-1 Table 3.1 and 3.1.2 (strength development with age).

#include "section/hormigon.hpp"

#include <algorithm>
#include <cmath>

double THormigon::beta_cc(double t) const {
  double s = 0.0;
  switch (clase_cemento) {
    case u'N':
    case u'n':
      s = 0.25;
      break;
    case u'R':
    case u'r':
      s = 0.2;
      break;
    case u'S':
    case u's':
      s = 0.38;
      break;
    default:
      s = 0.0;
  }
  // 1 at 28 days for every cement, and at any age without a cement class.
  return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

// An age of 0 days (or a meaningless negative one) has no strength.
double THormigon::CalculaFcm(double t) const {
  if (!definido() || t <= 0.0) return 0.0;
  return beta_cc(t) * fck + 8.0;
}

double THormigon::CalculaEcm(double t) const {
  if (!definido() || t <= 0.0) return 0.0;
  return 22.0 * std::pow(CalculaFcm(t) / 10.0, 0.3);
}

double THormigon::CalculaFctm(double t) const {
  if (!definido() || t <= 0.0) return 0.0;
  const double a =
      fck <= 50.0 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1.0 + CalculaFcm(t) / 10.0);
  const double b = beta_cc(t);
  return t >= 28.0 ? a * std::pow(b, 2.0 / 3.0) : a * b;
}

double THormigon::CalculaEpsC1() const {
  if (!definido()) return 0.0;
  return std::min(0.0007 * std::pow(CalculaFcm(28.0), 0.31), 0.0028);
}

// Table 3.1 gives eps_cu1 from fcm; this law takes fck in its place.
double THormigon::CalculaEpsCu1() const {
  if (!definido()) return 0.0;
  if (fck <= 50.0) return 0.0035;
  return 0.0028 + 0.027 * std::pow((98.0 - fck) / 100.0, 4);
}

double THormigon::CalculaEpsC2() const {
  if (!definido()) return 0.0;
  if (fck <= 50.0) return 0.002;
  return 0.002 + 0.000085 * std::pow(fck - 50.0, 0.53);
}

// 90.01 keeps eps_cu2 slightly above 0.0026 at fck = 90.
double THormigon::CalculaEpsCu2() const {
  if (!definido()) return 0.0;
  if (fck <= 50.0) return 0.0035;
  return 0.0026 + 0.035 * std::pow((90.01 - fck) / 100.0, 4);
}

double THormigon::CalculaExponenteN() const {
  if (!definido()) return 0.0;
  if (fck <= 50.0) return 2.0;
  return 1.4 + 23.4 * std::pow((90.0 - fck) / 100.0, 4);
}
