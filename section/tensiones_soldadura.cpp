// Weld stresses and seam checks: stresses of a weld group under the design forces of a joint,
// their throat components sigma_perp, tau_perp and tau_par, and the equivalent stress
// sqrt(sigma_perp^2 + 3 (tau_perp^2 + tau_par^2)).
//
// A load on a group (or a seam) that has no area, no second moment or no extent cannot be carried:
// the stress is then +-infinity rather than a division by zero, so that the check fails. A zero
// load on it gives 0.

#include "section/tensiones_soldadura.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "common/numericos.hpp"
#include "common/tabla.hpp"

namespace {

constexpr double kRadianesPorGrado = std::numbers::pi / 180.0;
constexpr double kInfinito = std::numeric_limits<double>::infinity();

// a / b with the rule above for b = 0.
double divide(double a, double b) {
  if (b != 0.0) return a / b;
  return a == 0.0 ? 0.0 : std::copysign(kInfinito, a);
}

// f * v, 0 when the factor is 0 (so that an infinite stress times a zero direction cosine does
// not become NaN).
double escala(double f, double v) { return f == 0.0 ? 0.0 : f * v; }

// Number of samples between the ends of a seam; both ends are sampled.
constexpr int kMuestras = 100;

// Whether seam i belongs to a lateral weld: only the lateral weld sizes the per-seam situations.
bool es_cordon_lateral(const TSoldaduraFr& s, int i) { return i < s.SitInteger.longitud(); }

}  // namespace

double calcula_beta_w_soldadura(double fy) {
  TReales x{235.0, 275.0, 355.0, 420.0, 460.0};
  TReales y{0.8, 0.85, 0.9, 1.0, 1.0};
  return interpola_tabla(x, y, fy);
}

double calcula_resistencia_soldadura(double fu, double beta_w, double gamma_m2) {
  return fu / gamma_m2 / beta_w;
}

bool cumple_cordon(double tension_comparacion, double sigma_perp, double fu, double beta_w,
                   double gamma_m2) {
  return std::fabs(tension_comparacion) <= calcula_resistencia_soldadura(fu, beta_w, gamma_m2) &&
         std::fabs(sigma_perp) <= 0.9 * fu / gamma_m2;
}

// ---------------------------------------------------------------------------------------------
// Frontal weld

double TSoldaduraFr::TensionNormal(double N, double M, double z) const {
  if (z > zmax || z < zmin) return 0.0;
  const double axil = divide(N, Area) / 1e-6;
  const double flexion = escala(z - zg, divide(M, InerciaZ) / 1e-12) / 1000.0;
  return (axil + flexion) / 1000.0;
}

// The shear force V along z is shared among the seams in proportion to their weights, so that
// the shares add up to V.
// A frontal seam is checked for the part of its stress along it (tau_par = tau sin alpha): its
// weight is its projected length along z, |zf - z0|, and a mirror copy weighs as much as its seam.
// A seam along y takes no share (weighted by its throat, its share would never be checked).
// A lateral seam is checked for the whole of its stress (TensionesCortante splits it across and
// along the seam): its weight is the extent of its throat section along z, the throat for a seam
// without extent along z, and a seam and its mirror copy share one portion.
double TSoldaduraFr::LongitudProyectada(int i) const {
  if (!es_cordon_lateral(*this, i)) return std::fabs(zf[i] - z0[i]);
  const double ang = alpha[i] * kRadianesPorGrado;
  return std::fabs(std::cos(ang) * a[i]) + std::fabs(std::sin(ang) * std::fabs(zf[i] - z0[i]));
}

double TSoldaduraFr::SumaLongitudesProyectadas() const {
  double suma = 0.0;
  for (int i = 0; i < NumCordones; ++i) {
    const double copias = Simetria[i] && !es_cordon_lateral(*this, i) ? 2.0 : 1.0;
    suma += copias * LongitudProyectada(i);
  }
  return suma;
}

double TSoldaduraFr::TensionCordon(int i, double F) const {
  const double k = Simetria[i] && es_cordon_lateral(*this, i) ? 2.0 : 1.0;
  const double suma = SumaLongitudesProyectadas();
  const double parte = LongitudProyectada(i) * (F / k);
  // A shear force on a group without extent along z has nowhere to go.
  if (parte == 0.0) return suma == 0.0 && F != 0.0 ? std::copysign(kInfinito, F) : 0.0;
  return divide(divide(divide(parte, suma), L[i]), a[i]) * 1000.0;
}

void TSoldaduraFr::DescomponeTensiones(double sigma, double tau, double angulo_cordon,
                                       double angulo_chapa, double& sigma_perp, double& tau_perp,
                                       double& tau_par) const {
  const double th = angulo_chapa * kRadianesPorGrado;
  const double X = sigma * std::sin(th) - tau * std::cos(th);
  const double Y = sigma * std::cos(th) + tau * std::sin(th);
  sigma_perp = X / std::numbers::sqrt2 - Y * std::cos(th) / std::numbers::sqrt2;
  tau_perp = X / std::numbers::sqrt2 + Y * std::cos(th) / std::numbers::sqrt2;
  tau_par = Y * std::sin(angulo_cordon * kRadianesPorGrado);
}

double TSoldaduraFr::TensionComparacion(double sigma_perp, double tau_perp,
                                        double tau_par) const {
  const double r =
      std::sqrt(sigma_perp * sigma_perp + 3.0 * (tau_par * tau_par + tau_perp * tau_perp));
  return std::isnan(r) ? kInfinito : r;
}

double TSoldaduraFr::CompruebaCordon(int cordon, double N, double M, double V, double z_a,
                                     double z_b, double& posicion, double& sigma_perp,
                                     double& tau_perp, double& tau_par) const {
  const int i = cordon - 1;
  const double tau = TensionCordon(i, V);
  auto evalua = [&](double z, double& sp, double& tp, double& tpar) {
    DescomponeTensiones(TensionNormal(N, M, z), tau, alpha[i], 90.0, sp, tp, tpar);
    return TensionComparacion(sp, tp, tpar);
  };
  if (std::fabs(z_b - z_a) <= 0.01) {
    posicion = z_a;
    return evalua(z_a, sigma_perp, tau_perp, tau_par);
  }
  // Both ends are sampled: with a moment the stress peaks at one of them.
  double maximo = 0.0;
  for (int k = 0; k <= kMuestras; ++k) {
    const double z = z_a + k * (z_b - z_a) / kMuestras;
    double sp = 0.0, tp = 0.0, tpar = 0.0;
    const double valor = std::fabs(evalua(z, sp, tp, tpar));
    if (valor > maximo) {
      maximo = valor;
      posicion = z;
      sigma_perp = sp;
      tau_perp = tp;
      tau_par = tpar;
    }
  }
  return maximo;
}

// ---------------------------------------------------------------------------------------------
// Lateral weld

void TSoldaduraLat::TensionesAxil(int i, double N, double& c1, double& c2, double& c3) const {
  const double sigma = divide(N, Area) / 1e-6 * 0.001;
  const double ang = alpha[i] * kRadianesPorGrado;
  c1 = escala(std::sin(ang), sigma);
  c2 = 0.0;
  c3 = escala(std::cos(ang), sigma);
}

void TSoldaduraLat::TensionesCortante(int i, double /*t*/, double V, double& c1, double& c2,
                                      double& c3) const {
  const double tau = TensionCordon(i, V);
  const double ang = alpha[i] * kRadianesPorGrado;
  c1 = 0.0;
  c2 = escala(std::fabs(std::cos(ang)), tau);
  c3 = escala(std::fabs(std::sin(ang)), tau);
}

void TSoldaduraLat::TensionesEnPunto(int i, double t, double M, double& c1, double& c2,
                                     double& c3) {
  CalculaInerciaX();  // computes xg
  CalculaInerciaZ();  // computes zg
  const double ip = InerciaX + InerciaZ;

  const double xp = x0[i] + t * (xf[i] - x0[i]);
  const double zp = z0[i] + t * (zf[i] - z0[i]);
  const double d[3] = {xf[i] - x0[i], yf[i] - y0[i], zf[i] - z0[i]};

  // Lever from the centroid: to the point for a web seam, to the flange's height for a flange
  // seam.
  const char16_t letra = Situacion[i];
  const bool alma = letra == u'W' || letra == u'w';
  const bool ala_sup = letra == u'S' || letra == u's';
  const bool ala_inf = letra == u'I' || letra == u'i';
  double r[3] = {0.0, 0.0, 0.0};
  if (alma) {
    r[0] = xp - xg;
    r[2] = zp - zg;
  } else if (ala_sup) {
    r[2] = zg - zTF;
  } else if (ala_inf) {
    r[2] = zBF - zg;
  }
  const double modulo_r = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
  const double tau = divide(M * (modulo_r / 1000.0), ip) / 1e-12 * 0.001;

  const double modulo_d = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  double c = 0.0;
  if (modulo_r > 0.0 && modulo_d > 0.0)
    c = std::fabs((r[0] * d[0] + r[1] * d[1] + r[2] * d[2]) / (modulo_r * modulo_d));
  if (c > 1.0) c = 1.0;
  const double s = std::sqrt(1.0 - c * c);

  const double ang = alpha[i] * kRadianesPorGrado;
  if (alma) {
    c1 = 0.0;
    c2 = escala(c, tau);
    c3 = escala(s, tau);
  } else if (ala_sup || ala_inf) {
    c1 = escala(std::fabs(std::sin(ang)), tau);
    c2 = 0.0;
    c3 = escala(std::fabs(std::cos(ang)), tau);
  }
}

void TSoldaduraLat::DescomponeTensiones(double suma1, double suma2, double suma3,
                                        double& sigma_perp, double& tau_perp,
                                        double& tau_par) const {
  sigma_perp = suma1 / std::numbers::sqrt2 + suma2 / std::numbers::sqrt2;
  tau_perp = sigma_perp;
  tau_par = suma3;
}

double TSoldaduraLat::CompruebaCordon(int i, double N, double M, double V, double& posicion,
                                      double& sigma_perp, double& tau_perp, double& tau_par) {
  double maximo = 0.0;
  for (int k = 0; k <= kMuestras; ++k) {
    const double t = static_cast<double>(k) / kMuestras;
    // A seam without a situation gets no moment components: they stay 0.
    double m1 = 0.0, m2 = 0.0, m3 = 0.0;
    double v1 = 0.0, v2 = 0.0, v3 = 0.0;
    double n1 = 0.0, n2 = 0.0, n3 = 0.0;
    TensionesEnPunto(i, t, M, m1, m2, m3);
    TensionesCortante(i, t, V, v1, v2, v3);
    TensionesAxil(i, N, n1, n2, n3);
    double sp = 0.0, tp = 0.0, tpar = 0.0;
    DescomponeTensiones(m1 + v1 + n1, m2 + v2 + n2, m3 + v3 + n3, sp, tp, tpar);
    const double valor = std::fabs(TensionComparacion(sp, tp, tpar));
    if (valor > maximo) {
      maximo = valor;
      posicion = z0[i] + t * (zf[i] - z0[i]);
      sigma_perp = sp;
      tau_perp = tp;
      tau_par = tpar;
    }
  }
  return maximo;
}
