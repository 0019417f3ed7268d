// Concrete properties of EN 1992-1-1: Table 3.1, strength development with age (3.1.2),
// modulus (3.1.3), shrinkage (3.1.4 and Annex B.2) and creep (Annex B.1).

#include "section/hormigon.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Upper-case letter of a cement class given in either case.
char16_t clase_mayuscula(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

}  // namespace

double THormigon::CoeficienteS() const {
  switch (clase_mayuscula(clase_cemento)) {
    case u'N':
      return 0.25;
    case u'R':
      return 0.2;
    case u'S':
      return 0.38;
    default:
      return 0.0;
  }
}

// 1 at 28 days for every cement, and at any age without a cement class. An age of 0 days (or a
// meaningless negative one) has no strength.
double THormigon::CalculaBetaCC(double t) const {
  if (t <= 0.0) return 0.0;
  return std::exp(CoeficienteS() * (1.0 - std::sqrt(28.0 / t)));
}

double THormigon::CalculaFck(double t) const {
  if (!definido()) return 0.0;
  return CalculaBetaCC(t) * fck;
}

double THormigon::CalculaFcm(double t) const {
  if (!definido() || t <= 0.0) return 0.0;
  return CalculaBetaCC(t) * fck + 8.0;
}

double THormigon::CalculaEcm(double t) const {
  if (!definido() || t <= 0.0) return 0.0;
  return 22.0 * std::pow(CalculaFcm(t) / 10.0, 0.3);
}

double THormigon::CalculaEc(double t) const { return 1.05 * CalculaEcm(t); }

// Above C50/60 the mean tensile strength follows fcm at the same age, and the age factor of
// 3.1.2(9) applies on top of it.
double THormigon::CalculaFctm(double t) const {
  if (!definido() || t <= 0.0) return 0.0;
  const double a =
      fck <= 50.0 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1.0 + CalculaFcm(t) / 10.0);
  const double b = CalculaBetaCC(t);
  return t >= 28.0 ? a * std::pow(b, 2.0 / 3.0) : a * b;
}

double THormigon::CalculaFctk005(double t) const { return 0.7 * CalculaFctm(t); }

double THormigon::CalculaFctk095(double t) const { return 1.3 * CalculaFctm(t); }

// The strains answer from fck whatever the kind: fcm at 28 days is fck + 8.
double THormigon::CalculaEpsC1() const {
  return std::min(0.0007 * std::pow(fck + 8.0, 0.31), 0.0028);
}

double THormigon::CalculaEpsCu1() const {
  if (fck <= 50.0) return 0.0035;
  const double fcm = fck + 8.0;
  return 0.0028 + 0.027 * std::pow((98.0 - fcm) / 100.0, 4);
}

double THormigon::CalculaEpsC2() const {
  if (fck <= 50.0) return 0.002;
  return 0.002 + 0.000085 * std::pow(fck - 50.0, 0.53);
}

// 90.01 keeps eps_cu2 slightly above 0.0026 at fck = 90.
double THormigon::CalculaEpsCu2() const {
  if (fck <= 50.0) return 0.0035;
  return 0.0026 + 0.035 * std::pow((90.01 - fck) / 100.0, 4);
}

double THormigon::CalculaExponenteN() const {
  if (fck <= 50.0) return 2.0;
  return 1.4 + 23.4 * std::pow((90.0 - fck) / 100.0, 4);
}

// ---------------------------------------------------------------------------------------------
// Shrinkage and creep

double THormigon::CalculaRetraccionAutogena(double t) const {
  if (t <= 0.0) return 0.0;
  return (1.0 - std::exp(-0.2 * std::sqrt(t))) * 2.5 * (fck - 10.0);
}

// eps_cd(t) = beta_ds(t, ts) kh eps_cd,0 (3.9), with eps_cd,0 of (B.11) and kh of Table 3.3
// interpolated linearly. Drying starts at ts: before it beta_ds would be negative.
double THormigon::CalculaRetraccionSecado(double t, double ts, double h0, double humedad) const {
  if (t <= ts) return 0.0;
  double alfa_ds1 = 0.0;
  double alfa_ds2 = 0.0;
  switch (clase_mayuscula(clase_cemento)) {
    case u'N':
      alfa_ds1 = 4.0;
      alfa_ds2 = 0.12;
      break;
    case u'R':
      alfa_ds1 = 6.0;
      alfa_ds2 = 0.11;
      break;
    case u'S':
      alfa_ds1 = 3.0;
      alfa_ds2 = 0.13;
      break;
    default:
      break;
  }
  double kh = 0.70;
  if (h0 <= 100.0)
    kh = 1.0;
  else if (h0 <= 200.0)
    kh = 1.0 - 0.15 * (h0 - 100.0) / 100.0;
  else if (h0 <= 300.0)
    kh = 0.85 - 0.10 * (h0 - 200.0) / 100.0;
  else if (h0 <= 500.0)
    kh = 0.75 - 0.05 * (h0 - 300.0) / 200.0;

  const double beta_rh = 1.55 * (1.0 - std::pow(humedad / 100.0, 3));
  const double eps_cd0 =
      0.85 * (220.0 + 110.0 * alfa_ds1) * std::exp(-alfa_ds2 * CalculaFcm(28.0) / 10.0) * beta_rh;
  const double d = t - ts;
  const double beta_ds = d / (d + 0.04 * std::pow(h0, 1.5));
  return beta_ds * kh * eps_cd0;
}

// phi(t, t0) = phi_RH beta(fcm) beta(t0) beta_c(t, t0) (B.1 to B.8); for kind 0 the loading age of
// beta(t0) is corrected for temperature (B.10) and cement (B.9), while beta_c keeps the real one.
double THormigon::CalculaFluencia(double t, double t0, double h0, double humedad,
                                  double temperatura) const {
  const double fcm = CalculaFcm(28.0);
  if (fcm <= 0.0) return 0.0;  // no strength, no creep (and no division by zero)
  const double a1 = std::pow(35.0 / fcm, 0.7);
  const double a2 = std::pow(35.0 / fcm, 0.2);
  const double a3 = std::pow(35.0 / fcm, 0.5);

  const double x = (1.0 - humedad / 100.0) / 0.1;
  const double raiz_h0 = std::cbrt(h0);
  const double base_h = 1.5 * (1.0 + std::pow(0.012 * humedad, 18)) * h0;
  double phi_rh = 0.0;
  double beta_h = 0.0;
  if (fcm <= 35.0) {
    phi_rh = 1.0 + x / raiz_h0;
    beta_h = std::min(base_h + 250.0, 1500.0);
  } else {
    phi_rh = (1.0 + a1 * x / raiz_h0) * a2;
    beta_h = std::min(base_h + 250.0 * a3, 1500.0 * a3);
  }

  const double beta_c = t > t0 ? std::pow((t - t0) / (beta_h + t - t0), 0.3) : 0.0;

  double t0_ajustada = t0;
  if (tipo == 0) {
    double alfa = 0.0;
    switch (clase_mayuscula(clase_cemento)) {
      case u'S':
        alfa = -1.0;
        break;
      case u'R':
        alfa = 1.0;
        break;
      default:
        break;
    }
    const double t0_t = t0 * std::exp(-(4000.0 / (temperatura + 273.0) - 13.65));
    t0_ajustada = std::max(0.5, t0_t * std::pow(9.0 / (2.0 + std::pow(t0_t, 1.2)) + 1.0, alfa));
  }
  return beta_c * (1.0 / (0.1 + std::pow(t0_ajustada, 0.2))) * (16.8 / std::sqrt(fcm)) * phi_rh;
}

// ---------------------------------------------------------------------------------------------
// Ages of the deferred table

std::vector<double> edades_propiedades_diferidas(double t0, double t_final) {
  std::vector<double> edades{t0, t0 + 0.1};
  const double factor = std::pow(10.0, 0.1);
  while (static_cast<int>(edades.size()) < kMaxEdadesDiferidas) {
    const double edad = t0 + factor * (edades.back() - t0);
    // Written so that a t_final that is not a number also ends the list.
    if (!(edad <= t_final)) {
      edades.push_back(t_final);
      break;
    }
    edades.push_back(edad);
  }
  return edades;
}
